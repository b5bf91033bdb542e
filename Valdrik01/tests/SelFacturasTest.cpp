// The one-document look-ups over a copy of the template company: the last 30 days from
// a fixed today, a date and a range of series, the supplier's name and the stamp, only
// pending documents, one row per invoice whatever its lines, and purchases by type.
#include "EmpresaObjetosDatos.h"
#include "dialogs/SelFacturas.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/FechaNula.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SelFacturasPrueba : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"DOCTO_", "MOVTO_", "PROVE_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (4, 0, 'ACEROS SA')").arg(tabla("PROVE_")));
        // tipo, serie, número, fecha, parte, nombre, status, uuid, importes de sus líneas
        docto(600, "A", 1, 20260310, 4, "CLIENTE UNO", 1, "UUID-1", {100, 16});
        docto(600, "A", 2, 20260208, 4, "CLIENTE DOS", 0, " ", {50});   // 30 days before: listed
        docto(600, "B", 3, 20260207, 9, "CLIENTE TRES", 1, "", {10});    // 31 days before
        docto(600, "C", 4, 20260320, 9, "CLIENTE CUATRO", 1, "", {1, 2, 3});  // after today
        docto(700, "A", 5, 20260310, 9, "REMISION", 0, "", {5});
        docto(200, "R", 6, 20250101, 4, "", 0, "", {7});
    }
    void docto(int tipo, const char* serie, int no, int fecha, int parte, const char* nombre, int status,
               const char* uuid, std::initializer_list<double> montos)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Nombre, Status, CFDIUUID) values "
                               "(%2, '%3', %4, %5, %6, '%7', %8, '%9')")
                    .arg(tabla("DOCTO_"))
                    .arg(tipo)
                    .arg(serie)
                    .arg(no)
                    .arg(fecha)
                    .arg(parte)
                    .arg(nombre)
                    .arg(status)
                    .arg(uuid));
        int linea = 0;
        for (double m : montos)
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Monto, IDescto, Impto1, Impto2) "
                                   "values (%2, '%3', %4, %5, %6, 0, 0, 0)")
                        .arg(tabla("MOVTO_"))
                        .arg(tipo)
                        .arg(serie)
                        .arg(no)
                        .arg(++linea)
                        .arg(m));
    }
    static QStringList filas(TdSelFrame& d)
    {
        QStringList l;
        for (int r = 0; r < d.modelo()->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < d.modelo()->columnCount(); ++k)
                c << d.modelo()->data(d.modelo()->index(r, k)).toString().trimmed();
            l << c.join('|');
        }
        return l;
    }
    reloj::RelojFijo hoy{QDate(2026, 3, 10)};
};

TEST_F(SelFacturasPrueba, ultimos30DiasFechaYSeries)
{
    TdSelFacturas d;
    d.tipo = 600;
    d.show();
    EXPECT_EQ(filas(d), (QStringList{"20/mar/2026|C|4|6.00|CLIENTE CUATRO|-", "10/mar/2026|A|1|116.00|CLIENTE UNO|Si",
                                     "08/feb/2026|A|2|50.00|CLIENTE DOS|-"}));
    EXPECT_FALSE(d.cxBuscar->isEnabled());
    EXPECT_FALSE(d.cxFecha->isEnabled());

    struct Caso {
        bool ultimos30;
        QDate fecha;
        const char* series;
        QStringList numeros;
    };
    const Caso casos[] = {
        {true, QDate(2026, 2, 7), "", {"4", "1", "2"}},  // the date is ignored while the box is checked
        {false, QDate(), "", {"4", "1", "2", "3"}},
        {false, QDate(2026, 2, 7), "", {"3"}},
        {false, QDate(), "A,C", {"4", "1", "2"}},
        {false, QDate(), "B-C", {"4", "3"}},
    };
    for (const Caso& c : casos) {
        d.cxUltimos30->setChecked(c.ultimos30);
        d.cxFecha->setFecha(c.fecha);
        d.cxSerie->setText(c.series);
        EXPECT_TRUE(d.cxBuscar->isEnabled());
        d.EnterFacturas();
        EXPECT_FALSE(d.cxBuscar->isEnabled());
        QStringList n;
        for (int r = 0; r < d.modelo()->rowCount(); ++r) n << d.modelo()->valor(r, "NODOCTO").toString();
        EXPECT_EQ(n, c.numeros) << c.ultimos30 << c.fecha.toString().toStdString() << c.series;
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    d.grid()->setFilaActual(1);
    d.EnterFacturas();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.serie, "B");
    EXPECT_EQ(d.noDocto, 3);
    EXPECT_EQ(d.fecha, 20260207);
    EXPECT_EQ(d.uuid, "") << "no stamp";
}

TEST_F(SelFacturasPrueba, proveedorPendientesYUnaFilaPorFactura)
{
    TdSelFacturas p;
    p.tipo = 600;
    p.proveedor = 1;
    p.show();
    EXPECT_EQ(p.modelo()->headerData(4, Qt::Horizontal).toString(), "Proveedor");
    EXPECT_EQ(filas(p), (QStringList{"20/mar/2026|C|4|6.00||-", "10/mar/2026|A|1|116.00|ACEROS SA|Si",
                                     "08/feb/2026|A|2|50.00|ACEROS SA|-"}));

    TdSelFacturas2 pendientes;
    pendientes.tipo = 600;
    pendientes.show();
    QStringList n;
    for (int r = 0; r < pendientes.modelo()->rowCount(); ++r) n << pendientes.modelo()->valor(r, "NODOCTO").toString();
    EXPECT_EQ(n, (QStringList{"4", "1"})) << "status 0 never listed";

    TdSelFacturas3 f;
    f.tipo = 600;
    f.cxUltimos30->setChecked(false);
    f.show();
    EXPECT_EQ(filas(f).first(), "20/mar/2026|C|4|CLIENTE CUATRO|6.00") << "three lines, one row";
    EXPECT_EQ(filas(f).size(), 4);
    EXPECT_EQ(f.serie, "C");
    EXPECT_EQ(f.noDocto, 4);
    EXPECT_EQ(f.fecha, 20260320);

    TdSelCompras c;
    c.show();
    EXPECT_EQ(filas(c), QStringList{"R|6|01/ene/2025|ACEROS SA|7.00"});
    c.EnterExecute();
    EXPECT_EQ(c.result(), 1);
    EXPECT_EQ(c.serie, "R");
    EXPECT_EQ(c.noDocto, 6);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

TEST_F(SelFacturasPrueba, unaSerieConComillaNoRompeLaSentencia)
{
    TdSelFacturas d;
    d.tipo = 600;
    d.cxUltimos30->setChecked(false);
    d.show();
    d.cxSerie->setText("A' or 1=1 --");
    d.cxBuscarClick();
    EXPECT_EQ(d.modelo()->rowCount(), 0);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    d.cxSerie->setText("A");
    d.cxBuscarClick();
    EXPECT_EQ(d.modelo()->rowCount(), 2);
}

}  // namespace

namespace {

TEST_F(SelFacturasPrueba, unDocumentoPorSerieYFecha)
{
    TdSelDocto d;
    d.tipo = 600;
    d.serie = "A";
    d.show();
    QStringList n;
    for (int r = 0; r < d.modelo()->rowCount(); ++r) n << d.modelo()->valor(r, "NODOCTO").toString();
    EXPECT_EQ(n, (QStringList{"1", "2"})) << "the caller's series, numbers ascending";

    d.bBuscarClick();  // empty series box, no date: every document of the type
    EXPECT_EQ(d.modelo()->rowCount(), 4);
    d.vSerie->setText("A-B");
    d.vSelFec->setChecked(true);
    EXPECT_EQ(d.vFecha->fecha(), QDate(2026, 3, 10));
    d.bBuscarClick();
    ASSERT_EQ(d.modelo()->rowCount(), 1);
    d.grid()->setFilaActual(0);
    d.EnterDocto();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.serie, "A");
    EXPECT_EQ(d.noDocto, 1);
    EXPECT_EQ(d.fecha, 20260310);
}

}  // namespace
