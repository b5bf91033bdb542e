// The range-report dialog: the conditions its filters add, the dates, the look-ups its
// buttons open, the preview over the company's rows, and every registered range report
// preparing its statement on the engine.
#include "EmpresaObjetosDatos.h"
#include "dialogs/TdRng0131.h"
#include "dialogs/TdSelFrame.h"
#include "platform/report/Reporte.h"
#include "platform/report/ReporteRango.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/FechaNula.h"
#include "runtime/RegistroClases.h"
#include "runtime/Vldrutinas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A derived range report as the modules write them: caption, filters, statement, layout.
class TdRngPruebaCompras : public TdRng0131 {
public:
    explicit TdRngPruebaCompras(QWidget* padre = nullptr) : TdRng0131(padre)
    {
        setWindowTitle(QStringLiteral("Compras por Artículo"));
        muestraFiltro(QStringLiteral("vLinea"), false);
        muestraFiltro(QStringLiteral("vSucursal"), true);
    }
    QString sentenciaReporte(QString& descr) override
    {
        QString where;
        dameWhereDiarios(where, descr);
        return QStringLiteral("select m.CodArt, a.Nombre, sum(m.MNMonto) as Monto from %1 m "
                              "join %2 d on (d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto) "
                              "left join %3 a on (a.Codigo=m.CodArt) left join %4 c on (c.Codigo=d.CliPro) "
                              "where m.Tipo=200 %5 group by m.CodArt, a.Nombre")
            .arg(tabla("MOVTO_"), tabla("DOCTO_"), tabla("ARTIC_"), tabla("CLIEN_"), where);
    }
    std::unique_ptr<ReporteRango> creaReporte() override
    {
        auto r = std::make_unique<ReporteRango>(QStringLiteral("TrPrnPrueba"), windowTitle());
        r->agregaColumna(QStringLiteral("CODART"), QStringLiteral("Artículo"), QStringLiteral("CODART"), 30);
        r->agregaColumna(QStringLiteral("MONTO"), QStringLiteral("Importe"), QStringLiteral("MONTO"), 25, "#,0.00");
        return r;
    }
};
VALDRIK_REGISTRA_RANGO(TdRngPruebaCompras);

// One whose statement the engine refuses.
class TdRngPruebaFalla : public TdRng0131 {
public:
    QString sentenciaReporte(QString&) override { return QStringLiteral("select * from NO_EXISTE_TABLA"); }
};

// The supplier and customer look-up the caption decides between.
class TdSelProveedorPrueba : public TdSelFrame {
public:
    explicit TdSelProveedorPrueba(QWidget* p) : TdSelFrame(sel::Declaracion{}, p) {}
};
const bool proveedorRegistrado = RegistroClases::instancia().registraClase(
    QStringLiteral("TdSelProveedor"),
    [](QObject* p) -> QObject* { return new TdSelProveedorPrueba(qobject_cast<QWidget*>(p)); });

class Rangos : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        leeInstalacion();
        TdRng0131::setPresentador([this](Reporte& r) {
            ++previas;
            textos = r.Prepare().textos();
        });
    }
    void TearDown() override
    {
        TdRng0131::setPresentador({});
        TdRng0131::setEjecutor({});
        EmpresaObjetosDatos::TearDown();
    }
    int previas = 0;
    QStringList textos;
};

TEST_F(Rangos, condicionesDeLosFiltrosEnSuOrdenConSusDescripciones)
{
    TdRng0131 d;
    QString where, descr;
    d.vFecIni->setFecha(QDate(2024, 1, 1));
    d.vFecFin->setFecha(QDate(2024, 1, 31));
    EXPECT_EQ(d.dameWhereDiarios(where, descr), " and d.FECHA>=20240101 AND d.FECHA<=20240131");
    EXPECT_TRUE(descr.isEmpty());

    d.filtro("vCodArt")->setText("A1,B2");
    d.filtro("vAlmacen")->setText("1-3");
    descr.clear();
    where = d.dameWhereDiarios(where, descr);
    const QString almacen = Rango2Where("1-3", "m.ALMCEN");
    const QString articulos = c2Rango2Where("A1,B2", "m.codart");
    EXPECT_EQ(where, " and d.FECHA>=20240101 AND d.FECHA<=20240131 AND " + almacen + " AND " + articulos);
    EXPECT_EQ(descr, ", Almacén(es): 1-3, Articulo(s): A1,B2");

    // without dates, after what the caller already has
    QString propio = " and m.Tipo=600";
    QString d2;
    d.vFecIni->limpia();
    d.vFecFin->limpia();
    EXPECT_EQ(d.dameWhereDiariosSFec(propio, d2), " and m.Tipo=600 AND " + almacen + " AND " + articulos);
    QString w3;
    EXPECT_EQ(d.dameWhereDiarios(w3, d2), " AND " + almacen + " AND " + articulos);
}

TEST_F(Rangos, unElementoQueNoEsRangoSeNombraYNoHaySentencia)
{
    TdRng0131 d;
    d.filtro("vAlmacen")->setText("1,X");
    QString where, descr;
    try {
        d.dameWhereDiarios(where, descr);
        FAIL() << "a text that is not a range must not become a condition";
    } catch (const ErrorRango& e) {
        EXPECT_TRUE(e.mensaje().startsWith("Almacén:")) << e.mensaje().toStdString();
        EXPECT_TRUE(e.mensaje().contains("X"));
    }
    d.bVistaClick();
    EXPECT_EQ(previas, 0);
    EXPECT_TRUE(mensajes.contiene("Almacén"));
    EXPECT_TRUE(d.bVista->isEnabled());
}

TEST_F(Rangos, laFechaFinalEsElUltimoDiaDelMesDeInicio)
{
    TdRng0131 d;
    const std::pair<QDate, QDate> casos[] = {{QDate(2024, 2, 15), QDate(2024, 2, 29)},
                                             {QDate(2023, 4, 10), QDate(2023, 4, 30)},
                                             {QDate(2023, 12, 1), QDate(2023, 12, 31)}};
    for (const auto& [inicio, fin] : casos) {
        d.vFecIni->setFecha(inicio);
        EXPECT_EQ(d.vFecFin->fecha(), fin);
    }
    d.vFecIni->limpia();  // an empty start has no month: the end stays
    EXPECT_EQ(d.vFecFin->fecha(), QDate(2023, 12, 31));
}

TEST_F(Rangos, elCaptionDelCuartoFiltroDecideClientesOProveedores)
{
    QString clase, tablaVista;
    TdRng0131::setEjecutor([&](TdSelFrame& s) {
        clase = QString::fromLatin1(s.metaObject()->className());
        tablaVista = s.tabla;
        s.seleccion = "4,9";
        return 1;
    });
    const std::pair<const char*, const char*> casos[] = {
        {"Cliente:", "CLIEN_"}, {"proveedor:", "PROVE_"}, {"Proveedor:", "PROVE_"}, {"Hoja:", "CLIEN_"}};
    for (const auto& [caption, codigo] : casos) {
        TdRng0131 d;
        d.muestraFiltro("vCliPro", true, QString::fromLatin1(caption));
        d.pulsaBoton("vCliPro");
        EXPECT_EQ(tablaVista, tabla(codigo)) << caption;
        EXPECT_EQ(d.filtro("vCliPro")->text(), "4,9");
    }
    // a look-up that came back with anything but 1 leaves the field
    TdRng0131::setEjecutor([](TdSelFrame&) { return 2; });
    TdRng0131 d;
    d.filtro("vCliPro")->setText("1");
    d.pulsaBoton("vCliPro");
    EXPECT_EQ(d.filtro("vCliPro")->text(), "1");
}

TEST_F(Rangos, vistaPreviaDeComprasMenosDevolucionesPorImpuesto)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'IVA 16')").arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Impto1, OperanEntr) values ('A1', 'TORNILLO', 1, 1)")
                .arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (200, 'A', 1, 20240110, 5)")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (300, 'A', 2, 20240115, 5)")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Cant1, MNMonto, CostoP) "
                           "values (200, 'A', 1, 1, 'A1', 1, 10, 1000, 60)").arg(tabla("MOVTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Cant1, MNMonto, CostoP) "
                           "values (300, 'A', 2, 1, 'A1', 1, 2, 200, 60)").arg(tabla("MOVTO_")));
    TdRng0131 d;
    d.vSubTit->setText("Primer mes");
    d.vFecIni->setFecha(QDate(2024, 1, 1));
    d.filtro("vAlmacen")->setText("1");
    d.bVistaClick();
    ASSERT_EQ(previas, 1) << mensajes.textos().join('\n').toStdString();
    EXPECT_TRUE(textos.contains("800.00")) << textos.join('|').toStdString();   // sub-total
    EXPECT_TRUE(textos.contains("480.00")) << textos.join('|').toStdString();   // cost 600 - 120
    EXPECT_TRUE(textos.contains("IVA 16"));
    EXPECT_TRUE(textos.contains("Primer mes"));
    EXPECT_TRUE(textos.contains("Fecha: 01/enero/2024->31/enero/2024, Almacén(es): 1"))
        << textos.join('|').toStdString();
    EXPECT_TRUE(d.bVista->isEnabled());

    // a statement the engine refuses: its error, no preview, the button back
    TdRngPruebaFalla f;
    f.bVistaClick();
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(mensajes.contiene("NO_EXISTE_TABLA"));
    EXPECT_TRUE(f.bVista->isEnabled());
}

TEST_F(Rangos, unReporteDerivadoPreviaPorElMarco)
{
    TdRngPruebaCompras d;
    d.vFecIni->setFecha(QDate(2024, 1, 1));
    d.bVistaClick();
    EXPECT_EQ(previas, 1) << mensajes.textos().join('\n').toStdString();
    EXPECT_TRUE(textos.contains("Compras por Artículo"));
}

// Every range report registered: its visible filters filled, its statement prepared.
TEST_F(Rangos, cadaReporteRegistradoPreparaSuSentencia)
{
    ASSERT_TRUE(TdRng0131::registrados().contains("TdRng0131"));
    for (const QString& nombre : TdRng0131::registrados()) {
        std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(nombre));
        auto* d = qobject_cast<TdRng0131*>(o.get());
        ASSERT_NE(d, nullptr) << nombre.toStdString();
        d->show();
        for (const rango::Filtro& f : rango::kFiltros) {
            if (!d->item(QString::fromLatin1(f.campo))->isVisibleTo(d)) continue;
            d->filtro(QString::fromLatin1(f.campo))
                ->setText(f.rutina == rango::Rutina::Numeros ? "1-3,!2" : "A%,B");
        }
        d->vFecIni->setFecha(QDate(2024, 1, 1));
        QString descr;
        const QString sql = d->sentenciaReporte(descr);
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        EXPECT_NO_THROW(q.prepare()) << nombre.toStdString() << "\n" << sql.toStdString();
        d->close();
    }
}

}  // namespace
