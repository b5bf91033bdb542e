// The article, warehouse and party look-ups over copies of the template company: prices
// before and after taxes by the company's setting, the two search boxes and the range of
// lines, the last article found again, grid mode on a large catalog, the warehouses of
// one article and its stock in branch databases (one of them missing), and the party
// look-ups' filters and memory.
#include "EmpresaObjetosDatos.h"
#include "dialogs/SelArticulos.h"
#include "dialogs/SelPartes.h"
#include "dialogs/TdSelFrame.h"
#include "helpers/ExistenciasSucursales.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/widgets/EditTexto.h"
#include "runtime/RegistroClases.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class SelArticulos : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        administrador = Administrador;
        Administrador = 0;
        precIncIva = instal.restPrecIncIVA;
        gridMode = instal.restGridModeSelArtic;
        TdSelFrame::setBitacora([this](const QString& s) { sentencias << s; });
        for (const char* t : {"ARTIC_", "EXIST_", "FAMIL_", "IMPTO_", "ALMAC_"})
            ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (1, 'IVA', 16)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (2, 'EXENTO', 0)").arg(tabla("IMPTO_")));
    }
    void TearDown() override
    {
        TdSelFrame::setBitacora({});
        instal.restPrecIncIVA = precIncIva;
        instal.restGridModeSelArtic = gridMode;
        Administrador = administrador;
        EmpresaObjetosDatos::TearDown();
    }

    void articulo(const QString& codigo, const QString& nombre, double precio, int linea = 1, int impto1 = 1,
                  int impto2 = 2)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (Codigo, Nombre, Precio, Linea, Impto1, Impto2) values "
                                "(:c, :n, :p, :l, :i1, :i2)")
                     .arg(tabla("ARTIC_")));
        q.paramByName("c").set(codigo);
        q.paramByName("n").set(nombre);
        q.paramByName("p").set(precio);
        q.paramByName("l").set(linea);
        q.paramByName("i1").set(impto1);
        q.paramByName("i2").set(impto2);
        q.execute();
        tr.commit();
    }

    static QStringList codigos(TdSelFrame& d)
    {
        while (d.modelo()->canFetchMore({})) d.modelo()->fetchMore({});
        QStringList l;
        for (int f = 0; f < d.modelo()->rowCount(); ++f) l << d.modelo()->valor(f, d.declaracion().campoCodigo).toString();
        return l;
    }
    static QString celda(TdSelFrame& d, int fila, const QString& campo)
    {
        return d.modelo()->data(d.modelo()->index(fila, d.modelo()->columnaDeCampo(campo))).toString();
    }

    QStringList sentencias;
    int administrador = 0;
    int precIncIva = 0;
    int gridMode = 0;
};

// The price columns as the company stores prices: before taxes (the other is computed
// with both taxes) or taxes included.
TEST_F(SelArticulos, preciosAntesYDespuesDeImpuestosSegunElAjuste)
{
    articulo("P1", "PRODUCTO", 100);
    struct Caso {
        int incluyeIva;
        const char* sinIva;
        const char* conIva;
    };
    for (const Caso c : {Caso{0, "100.00", "116.00"}, Caso{1, "86.21", "100.00"}}) {
        instal.restPrecIncIVA = c.incluyeIva;
        TdSelArtic d;
        d.show();
        ASSERT_EQ(codigos(d), QStringList{"P1"});
        EXPECT_EQ(celda(d, 0, "PRECSIVA"), c.sinIva) << c.incluyeIva;
        EXPECT_EQ(celda(d, 0, "PRECIVA"), c.conIva) << c.incluyeIva;
        EXPECT_EQ(celda(d, 0, "EXISTENCIAS").trimmed(), "") << "no stock rows: blank";
    }
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values ('P1', 1, 0, 3)").arg(tabla("EXIST_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) values ('P1', 2, 5, 4.5)").arg(tabla("EXIST_")));
    TdSelArtic d;
    d.show();
    EXPECT_EQ(celda(d, 0, "EXISTENCIAS"), "7.50");
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

TEST_F(SelArticulos, codigoNombreYLineasFiltranJuntos)
{
    articulo("AB-C1", "TUBO COBRE 1/2", 10, 3);
    articulo("BXA-C", "Tubo PVC 1/2", 10, 4);
    articulo("AB-X", "TUBO 3/4", 10, 5);
    articulo("O1", "O'RING 2 PULG", 10, 6);
    articulo("Z9", "CODO 1/2", 10, 9);
    struct Caso {
        const char* codigo;
        const char* nombre;
        const char* lineas;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"", "", " ", {"AB-C1", "AB-X", "BXA-C", "O1", "Z9"}},
        {"A&B C", "", " ", {"AB-C1", "BXA-C"}},
        {"", "tubo 1/2", " ", {"AB-C1", "BXA-C"}},
        {"", "o'ring", " ", {"O1"}},
        {"", "", "3-5", {"AB-C1", "AB-X", "BXA-C"}},
        {"A", "1/2", "4,9", {"BXA-C"}},
        {"') or 1=1 --", "", " ", {}},
    };
    for (const Caso& c : casos) {
        TdSelArtic d;
        d.lineas = QString::fromUtf8(c.lineas);
        d.show();
        d.cxCodigo()->setText(QString::fromUtf8(c.codigo));
        d.cxNombre()->setText(QString::fromUtf8(c.nombre));
        d.sbBuscarClick();
        EXPECT_EQ(codigos(d), c.esperados) << c.codigo << " / " << c.nombre << " / " << c.lineas;
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    EXPECT_FALSE(sentencias.join('\n').contains(QStringLiteral("ring"), Qt::CaseInsensitive))
        << "typed text is bound, never part of the statement";
}

// The last article taken belongs to the company: another user opening the look-up
// finds the cursor on it; multiple selection leaves the memory alone.
TEST_F(SelArticulos, elUltimoArticuloSeEncuentraDeNuevoParaOtroUsuario)
{
    for (const char* c : {"A1", "A2", "A3"}) articulo(c, QStringLiteral("ART %1").arg(c), 5);
    {
        TdSelArtic d;
        d.show();
        d.grid()->setFilaActual(1);
        d.sbTomarClick();
        EXPECT_EQ(d.result(), 1);
        EXPECT_EQ(d.seleccion, "A2");
        EXPECT_EQ(d.FieldByName("NOMBRE").asString(), "ART A2");
    }
    UsuarioActual = QStringLiteral("BETO");
    {
        TdSelArtic d;
        d.show();
        EXPECT_EQ(d.grid()->filaActual(), 1);
        d.setSeleccionMultiple(true);
        QItemSelectionModel* s = d.grid()->vista()->selectionModel();
        s->clearSelection();
        for (int f : {0, 2}) s->select(d.modelo()->index(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d.sbTomarClick();
        EXPECT_EQ(d.seleccion, "A1,A3");
    }
    TdSelArtic d;
    d.show();
    EXPECT_EQ(d.grid()->filaActual(), 1) << "a multiple take does not move the memory";
    ejecuta(QStringLiteral("delete from %1 where Codigo='A2'").arg(tabla("ARTIC_")));
    TdSelArtic e;
    e.show();
    EXPECT_EQ(e.grid()->filaActual(), 0);
}

TEST_F(SelArticulos, escEnterYElTimerDelArticulo)
{
    articulo("A1", "UNO", 1);
    articulo("B1", "DOS", 1);
    TdSelArtic d;
    d.show();
    QApplication::setActiveWindow(&d);
    d.cxNombre()->setFocus();
    d.EscArticulo();
    EXPECT_TRUE(d.cxCodigo()->hasFocus());
    EXPECT_TRUE(d.isVisible());
    // typing only restarts the timer; the timer enables Buscar and searches
    d.timer()->setInterval(60000);
    QTest::keyClicks(d.cxCodigo(), QStringLiteral("B"));
    EXPECT_TRUE(d.timer()->isActive());
    EXPECT_FALSE(d.botonBuscar()->isEnabled());
    // Enter before the timer ran takes the row the list shows
    d.EnterArticulo();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccion, "A1");

    TdSelArtic e;
    e.show();
    QApplication::setActiveWindow(&e);
    e.cxCodigo()->setFocus();
    QTest::keyClicks(e.cxCodigo(), QStringLiteral("B"));
    e.timer()->setInterval(0);
    e.timer()->start();
    QTRY_VERIFY(!e.timer()->isActive());
    EXPECT_EQ(codigos(e), QStringList{"B1"});
    e.EscArticulo();
    EXPECT_EQ(e.result(), 2);
}

// Grid mode reads only the rows the grid shows; without it the whole list is read.
TEST_F(SelArticulos, modoGridNoLeeTodoElCatalogo)
{
    db().ejecuta(QStringLiteral("execute block as declare i integer = 0; begin while (i < 50000) do begin "
                           "insert into %1 (Codigo, Nombre, Precio, Linea) values ('X' || lpad(:i, 6, '0'), "
                           "'ARTICULO', 1, 1); i = i + 1; end end")
                .arg(tabla("ARTIC_")));
    instal.restGridModeSelArtic = 1;
    TdSelArtic g;
    ASSERT_TRUE(g.modoGrid());
    g.show();
    EXPECT_GT(g.modelo()->rowCount(), 0);
    EXPECT_LT(g.modelo()->rowCount(), 1000) << "rows fetched on opening";
    EXPECT_FALSE(g.modelo()->todasLeidas());

    instal.restGridModeSelArtic = 0;
    TdSelArtic d;
    d.lineas = QStringLiteral(" ");
    d.show();
    d.cxCodigo()->setText(QStringLiteral("X0001"));  // 100 rows: X000100 .. X000199
    d.sbBuscarClick();
    EXPECT_EQ(d.modelo()->rowCount(), 100);
    d.cxCodigo()->setText(QStringLiteral("X001"));  // 1,000 rows, more than one page
    d.sbBuscarClick();
    EXPECT_EQ(d.modelo()->rowCount(), 1000);
    EXPECT_TRUE(d.modelo()->todasLeidas());
}

TEST_F(SelArticulos, almacenesPorNombreYDerechoDeMantenimiento)
{
    const QString a = tabla("ALMAC_");
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'PLANTA NORTE')").arg(a));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, 'NORTE PLANTA')").arg(a));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (3, 'Bodega O''Neil')").arg(a));
    TdSelAlmacen d;
    d.tituloForma = QStringLiteral("Almacenes de Insumos");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Almacenes de Insumos");
    EXPECT_EQ(codigos(d), (QStringList{"1", "2", "3"}));
    // the whole text is one part; each change lists again at once
    d.buscador()->setFocus();
    QTest::keyClicks(d.buscador(), QStringLiteral("planta n"));
    EXPECT_EQ(codigos(d), QStringList{"1"});
    EXPECT_TRUE(d.botonBuscar()->isEnabled());
    d.buscador()->setText(QStringLiteral("o'neil"));
    d.sbBuscarClick();
    EXPECT_EQ(codigos(d), QStringList{"3"});
    d.limpiaClick();
    EXPECT_EQ(codigos(d).size(), 3);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    // the maintenance button follows the right, the administrator and sinMantenimiento
    struct Caso {
        const char* valor;
        int admin;
        bool sinMantenimiento;
        bool habilitado;
    };
    for (const Caso c : {Caso{"No", 0, false, false}, Caso{"Si", 0, false, true}, Caso{"No", 1, false, true},
                         Caso{"Si", 0, true, false}}) {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(UsuarioActual, "Modificar Almacenes", c.valor);
        Administrador = c.admin;
        TdSelAlmacen s;
        s.sinMantenimiento = c.sinMantenimiento;
        s.show();
        EXPECT_EQ(s.accionAgregar()->isEnabled(), c.habilitado) << c.valor << c.admin << c.sinMantenimiento;
        TdSelAlmacenConExist e;
        e.show();
        EXPECT_EQ(e.accionAgregar()->isEnabled(), c.valor[0] == 'S' || c.admin) << c.valor << c.admin;
    }
}

// A branch is another company database named in the program INI; one that cannot be
// opened is reported and the others are still read.
TEST_F(SelArticulos, existenciasPorAlmacenYEnLasSucursales)
{
    const QString e = tabla("EXIST_");
    const QString a = tabla("ALMAC_");
    articulo("PZ-1", "PIEZA UNO", 1);
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (1, 'MATRIZ')").arg(a));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (4, 'PATIO')").arg(a));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('PZ-1', 1, 1, 2, 1)").arg(e));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('PZ-1', 1, 2, 3, 1)").arg(e));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('PZ-1', 4, 0, 7.25, 2)").arg(e));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('OTRO', 4, 0, 9, 9)").arg(e));

    // two branches with their own stock, and one whose file is missing
    auto sucursal = [](double cant, const QString& almacen) {
        const QString archivo = prueba::copiaPlantilla(almacen.left(3));
        FbDatabase b;
        b.setDatabaseName(archivo);
        b.open();
        const QString ex = instal.nombreTabla("EXIST_");
        const QString al = instal.nombreTabla("ALMAC_");
        b.ejecuta(QStringLiteral("delete from %1").arg(ex));
        b.ejecuta(QStringLiteral("delete from %1").arg(al));
        b.ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (2, '%2')").arg(al, almacen));
        b.ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2) values ('PZ-1', 2, 0, %2, 0)")
                      .arg(ex)
                      .arg(cant));
        b.close();
        return archivo;
    };
    const QString norte = sucursal(11, QStringLiteral("NORTE CENTRO"));
    const QString sur = sucursal(22, QStringLiteral("SUR CENTRO"));
    IniFile f(ini);
    f.WriteString("Empresas", "SUC1", "Norte");
    f.WriteString("Empresas", "SUC2", "Perdida");
    f.WriteString("Empresas", "SUC3", "Sur");
    f.WriteString("Empresas", "SUC4", "No sucursal");
    const struct {
        const char* seccion;
        const char* corto;
        QString archivo;
        int activo;
    } secciones[] = {{"SUC1", "NTE", norte, 1}, {"SUC2", "PERD", norte + ".no-existe", 1}, {"SUC3", "SUR", sur, 2},
                     {"SUC4", "OTRA", sur, 0}};
    for (const auto& s : secciones) {
        f.WriteString(s.seccion, kEmpresa + "ssActivo", QString::number(s.activo));
        f.WriteString(s.seccion, kEmpresa + "ssCorto", s.corto);
        f.WriteString(s.seccion, "DBServidor", "");
        f.WriteString(s.seccion, "DBBaseDatos", s.archivo);
    }

    TdSelAlmacenConExist d;
    d.articulo = QStringLiteral(" pz-1 ");
    d.show();
    ASSERT_EQ(codigos(d), (QStringList{"1", "4"}));
    EXPECT_EQ(celda(d, 0, "SALDOUNI1"), "5.00");
    EXPECT_EQ(d.grid()->textoResumen(2), "12.25");
    EXPECT_EQ(d.findChild<QLabel*>("lArticulo")->text(), "PIEZA UNO");
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    d.paginas()->setCurrentIndex(1);
    QTableWidget* t = d.otrasSucursales();
    ASSERT_EQ(t->rowCount(), 2);
    QStringList filas;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList c;
        for (int k = 0; k < t->columnCount(); ++k) c << t->item(r, k)->text();
        filas << c.join('|');
    }
    EXPECT_EQ(filas, (QStringList{"NTE|PZ-1|NORTE CENTRO|11.00|0.00", "SUR|PZ-1|SUR CENTRO|22.00|0.00"}));
    ASSERT_EQ(mensajes.textos().size(), 1);
    EXPECT_TRUE(mensajes.textos().first().contains("PERD")) << mensajes.textos().first().toStdString();

    d.paginas()->setCurrentIndex(0);
    d.grid()->setFilaActual(1);
    d.sbTomarClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.almacen, "4");
    EXPECT_EQ(d.nombreAlmacen, "PATIO");

    // the reader by itself: the failing branch named, counted, the rest read
    const LecturaSucursales l = ExistenciasSucursales(ini, kEmpresa).lee("pz-1");
    EXPECT_EQ(l.sucursales, 3);
    EXPECT_EQ(l.filas.size(), 2u);
    ASSERT_EQ(l.errores.size(), 1);
    EXPECT_TRUE(l.errores.first().startsWith("PERD: "));
}

// ------------------------------------------------------------------ parties

class SelPartesPrueba : public SelArticulos {};

TEST_F(SelPartesPrueba, proveedorFiltraPorClaseYRecuerdaPorUsuario)
{
    const QString p = tabla("PROVE_");
    ejecuta(QStringLiteral("delete from %1").arg(p));
    const struct {
        int codigo;
        const char* nombre;
        const char* rfc;
        int clase;
    } filas[] = {{1, "ACEROS DEL NORTE", "ANO010101AAA", 1}, {12, "PAPELERA SUR", "PSU020202BBB", 2},
                 {21, "ACEITES O'BRIEN", "AOB030303CCC", 1}};
    for (const auto& f : filas) {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, RFC, Clase, Comercial) values (:c, 0, :n, :r, :cl, 'X')").arg(p));
        q.paramByName("c").set(f.codigo);
        q.paramByName("n").set(QString::fromUtf8(f.nombre));
        q.paramByName("r").set(QString::fromUtf8(f.rfc));
        q.paramByName("cl").set(f.clase);
        q.execute();
        tr.commit();
    }
    {
        TdSelProveedor d;
        d.tabla = p;
        d.clase = 1;
        d.show();
        EXPECT_EQ(codigos(d), (QStringList{"1", "21"}));
        d.buscador()->setText("psu02");
        d.sbBuscarClick();
        EXPECT_TRUE(codigos(d).isEmpty()) << "the class still holds";
        d.clase = 0;
        d.sbBuscarClick();
        EXPECT_EQ(codigos(d), QStringList{"12"});
        EXPECT_TRUE(d.grid()->vista()->isColumnHidden(3)) << "no trade name for suppliers";
        d.sbTomarClick();
        EXPECT_EQ(d.seleccion, "12");
    }
    {
        TdSelProveedor d;
        d.tabla = p;
        d.show();
        EXPECT_EQ(d.modelo()->valor(d.grid()->filaActual(), "CODIGO").toInt(), 12);
    }
    UsuarioActual = QStringLiteral("BETO");
    TdSelProveedor d;
    d.tabla = p;
    d.show();
    EXPECT_EQ(d.grid()->filaActual(), 0) << "the memory is the user's";
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

// The range reports set the firm through the property; -1 lists every firm, 0 only the
// contacts without one.
TEST_F(SelPartesPrueba, directorioPorEmpresaClaseYTipo)
{
    const QString t = tabla("DIREC_");
    ejecuta(QStringLiteral("delete from %1").arg(t));
    const struct {
        int codigo, empresa, clase, tipo;
    } filas[] = {{1, 0, 1, 2}, {2, 5, 1, 2}, {3, 5, 2, 3}, {4, 0, 2, 2}};
    for (const auto& f : filas)
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Empresa, Clase, Tipo) values (%2, 'CONTACTO %2', %3, %4, %5)")
                    .arg(t)
                    .arg(f.codigo)
                    .arg(f.empresa)
                    .arg(f.clase)
                    .arg(f.tipo));
    struct Caso {
        int empresa, clase, tipo;
        QStringList esperados;
    };
    const Caso casos[] = {{-1, 0, 0, {"1", "2", "3", "4"}},
                          {0, 0, 0, {"1", "4"}},
                          {5, 0, 3, {"3"}},
                          {-1, 2, 2, {"4"}}};
    for (const Caso& c : casos) {
        std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase("TdSelDirec"));
        auto* d = qobject_cast<TdSelDirec*>(o.get());
        ASSERT_NE(d, nullptr);
        if (c.empresa != -1) d->setProperty("empresa", c.empresa);
        d->clase = c.clase;
        d->tipo = c.tipo;
        d->show();
        EXPECT_EQ(codigos(*d), c.esperados) << c.empresa << ' ' << c.clase << ' ' << c.tipo;
    }
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

TEST_F(SelPartesPrueba, clienteConSaldoSumaYRecuerdaPorEmpresa)
{
    const QString c = tabla("CLIEN_");
    const QString s = tabla("CCSDO_");
    ejecuta(QStringLiteral("delete from %1").arg(c));
    ejecuta(QStringLiteral("delete from %1").arg(s));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (1, 0, 'UNO')").arg(c));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (2, 0, 'DOS')").arg(c));
    ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, MNSaldo) values (2, 'R1', 1, 10.004)").arg(s));
    ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, MNSaldo) values (2, 'R2', 1, 5)").arg(s));
    const QString origen = QStringLiteral("FROM %1 clipro left outer join %2 sdo on (sdo.cliente = clipro.codigo)").arg(c, s);
    {
        TdSelProveedor2 d;
        d.origen = origen;
        d.tabla = c;
        d.show();
        ASSERT_EQ(codigos(d), (QStringList{"1", "2"}));
        EXPECT_EQ(celda(d, 0, "SALDO"), "0.00");
        EXPECT_EQ(celda(d, 1, "SALDO"), "15.00");
        d.grid()->setFilaActual(1);
        d.sbTomarClick();
        EXPECT_EQ(d.seleccion, "2");
    }
    UsuarioActual = QStringLiteral("BETO");
    TdSelProveedor2 d;
    d.origen = origen;
    d.tabla = c;
    d.show();
    EXPECT_EQ(d.grid()->filaActual(), 1) << "the memory is the company's";
}

}  // namespace
