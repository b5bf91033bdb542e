// The look-ups over a copy of the template company: the word search against real
// catalogs, taking one row or several, Esc, one search per pause, Agregar through the
// class registry, and the checks some look-ups make when a row is taken.
#include "EmpresaObjetosDatos.h"
#include "dialogs/MantenimientoCatalogo.h"
#include "dialogs/SelComun.h"
#include "dialogs/SelDocumentos.h"
#include "dialogs/SelGenericos.h"
#include "dialogs/SelGeografia.h"
#include "dialogs/SelImpuestos.h"
#include "dialogs/SelPartes.h"
#include "dialogs/SelRenta.h"
#include "dialogs/TdSelFrame.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "screens/Derechos.h"
#include "runtime/RegistroClases.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// The maintenance screen a test registers as "TdGirosC": it records what the look-up
// gave it and adds one row through the statements it received.
class TdGirosCFalso : public QDialog, public MantenimientoCatalogo {
public:
    explicit TdGirosCFalso(QWidget* padre) : QDialog(padre), tr(*DMValdrik->IBBasesD1)
    {
        datos = new ConjuntoDatos(*DMValdrik->IBBasesD1, &tr, this);
    }
    QDialog* dialogo() override { return this; }
    void setTabla(const QString& t) override { tabla = t; }
    ConjuntoDatos* conjunto() override { return datos; }

    static inline std::function<void(TdGirosCFalso&)> alAbrir;
    QString tabla;
    FbTransaction tr;
    ConjuntoDatos* datos;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] {
            if (alAbrir) alAbrir(*this);
            accept();
        });
    }
};

const bool registrado = RegistroClases::instancia().registraClase(
    QStringLiteral("TdGirosC"),
    [](QObject* p) -> QObject* { return new TdGirosCFalso(qobject_cast<QWidget*>(p)); });

class Selecciones : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        administrador = Administrador;
        Administrador = 0;
        TdSelFrame::setBitacora([this](const QString& s) { sentencias << s; });
    }
    void TearDown() override
    {
        TdSelFrame::setBitacora({});
        TdGirosCFalso::alAbrir = {};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TdSelFrame*>(w)) delete w;
        Administrador = administrador;
        EmpresaObjetosDatos::TearDown();
    }

    // The codes the list shows now, in order.
    static QStringList codigos(TdSelFrame& d)
    {
        d.modelo()->fetchMore({});
        QStringList l;
        const QString campo = d.declaracion().campoCodigo;
        for (int f = 0; f < d.modelo()->rowCount(); ++f) l << d.modelo()->valor(f, campo).toString();
        return l;
    }
    static void busca(TdSelFrame& d, const QString& texto)
    {
        d.buscador()->setText(texto);
        d.sbBuscarClick();
    }
    static void selecciona(TdSelFrame& d, const QStringList& cods)
    {
        QItemSelectionModel* s = d.grid()->vista()->selectionModel();
        s->clearSelection();
        for (int f = 0; f < d.modelo()->rowCount(); ++f)
            if (cods.contains(d.modelo()->valor(f, d.declaracion().campoCodigo).toString()))
                s->select(d.modelo()->index(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QStringList sentencias;
    int administrador = 0;
};

// One family of look-ups: how its rows are stored and what the dialog needs before
// showing. Codes 1, 3 and 7 are "NUEVO LEON", "O'HIGGINS" and "LEON VIEJO".
struct Familia {
    const char* nombre;
    std::function<TdSelFrame*()> crea;
    std::function<QString(int codigo, const QString& nombre)> inserta;  // one statement
    bool tecleoBusca;  // typing searches by itself after a pause
};

QString texto(const QString& s) { return QStringLiteral("'%1'").arg(QString(s).replace("'", "''")); }

std::vector<Familia> familias()
{
    auto generico = [](const char* codigo) {
        return [codigo](int c, const QString& n) {
            return QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (%2, %3, 'C')")
                .arg(instal.nombreTabla(QLatin1String(codigo)))
                .arg(c)
                .arg(texto(n));
        };
    };
    return {
        {"geografia",
         [] {
             auto* d = new TdSelEstado;
             d->pais = 1;
             return d;
         },
         [](int c, const QString& n) {
             return QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values "
                                   "(1, %2, 0, 0, 0, %3)")
                 .arg(instal.nombreTabla(QStringLiteral("CNTRY_")))
                 .arg(c)
                 .arg(texto(n));
         },
         true},
        {"generico", [] { return new TdSelGiros; }, generico("GIROS_"), true},
        {"financiamiento", [] { return new TdSelActividades; }, generico("CLIAC_"), true},
        {"impuestos", [] { return new TdSelImpto; }, generico("IMPTO_"), true},
        {"divisas", [] { return new TdSelDivisa; }, generico("DIVIS_"), true},
        {"unidades", [] { return new TdSelUnidad; }, generico("UNIDA_"), true},
        {"descuentos", [] { return new TdSelDsctos; },
         [](int c, const QString& n) {
             return QStringLiteral("insert into %1 (NoTabla, Codigo, Nombre) values (%2, 0, %3)")
                 .arg(instal.nombreTabla(QStringLiteral("DSCTO_")))
                 .arg(c)
                 .arg(texto(n));
         },
         true},
        {"conceptos",
         [] {
             auto* d = new TdSelCCCon;
             d->tabla = instal.nombreTabla(QStringLiteral("CCCON_"));
             return d;
         },
         generico("CCCON_"), true},
        {"tarifas", [] { return new TdSelTarifas; },
         [](int c, const QString& n) {
             return QStringLiteral("insert into %1 (Codigo, Nombre) values (%2, %3)")
                 .arg(instal.nombreTabla(QStringLiteral("TRNTA_")))
                 .arg(c)
                 .arg(texto(n));
         },
         false},
    };
}

[[maybe_unused]] void PrintTo(const Familia& f, std::ostream* os) { *os << f.nombre; }

class LookUps : public Selecciones, public ::testing::WithParamInterface<Familia> {};

TEST_P(LookUps, buscaTomaYCancelaComoElMarco)
{
    const Familia& f = GetParam();
    const QString tabla = [&] {
        const QString s = f.inserta(0, QString());
        return s.section(' ', 2, 2);
    }();
    ejecuta(QStringLiteral("delete from %1").arg(tabla));
    ejecuta(f.inserta(1, QStringLiteral("NUEVO LEON")));
    ejecuta(f.inserta(3, QStringLiteral("O'HIGGINS")));
    ejecuta(f.inserta(7, QStringLiteral("LEON VIEJO")));

    std::unique_ptr<TdSelFrame> d(f.crea());
    d->setSeleccionMultiple(false);
    d->show();
    ASSERT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(codigos(*d).size(), 3);

    busca(*d, QStringLiteral("NUE LEON&VO"));
    EXPECT_EQ(codigos(*d), QStringList{"1"});
    busca(*d, QStringLiteral("O'HIGGINS"));
    EXPECT_EQ(codigos(*d), QStringList{"3"});
    busca(*d, QStringLiteral("') or 1=1 --"));
    EXPECT_TRUE(codigos(*d).isEmpty());
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();

    // Esc: result 2, the caller's values as they were
    d->seleccion = QStringLiteral("9");
    busca(*d, QString());
    d->EscExecute();
    EXPECT_EQ(d->result(), 2);
    EXPECT_EQ(d->seleccion, "9");

    // several rows taken: their codes in the grid's order, no comma at either end
    std::unique_ptr<TdSelFrame> m(f.crea());
    m->setSeleccionMultiple(true);
    m->show();
    busca(*m, QString());
    selecciona(*m, {"1", "3", "7"});
    m->sbTomarClick();
    EXPECT_EQ(m->result(), 1);
    QStringList tomados = m->seleccion.split(',');
    tomados.sort();
    EXPECT_EQ(tomados, (QStringList{"1", "3", "7"}));

    // one search per pause in typing (the pause made long here, then ended)
    std::unique_ptr<TdSelFrame> t(f.crea());
    t->show();
    t->timer()->setInterval(60000);
    sentencias.clear();
    t->buscador()->setFocus();
    QTest::keyClicks(t->buscador(), QStringLiteral("LEO"));
    EXPECT_EQ(sentencias.size(), 0);
    EXPECT_EQ(t->timer()->isActive(), f.tecleoBusca);
    if (f.tecleoBusca) {
        t->timer()->setInterval(0);
        t->timer()->start();
        QTRY_VERIFY(!t->timer()->isActive());
        EXPECT_EQ(sentencias.size(), 1);
        QStringList c = codigos(*t);
        c.sort();
        EXPECT_EQ(c, (QStringList{"1", "7"}));
    } else {
        t->sbBuscarClick();
        EXPECT_EQ(sentencias.size(), 1);
    }
    EXPECT_TRUE(sentencias.join('\n').contains(QStringLiteral(":pb0"))) << "the typed text is bound";
}

INSTANTIATE_TEST_SUITE_P(Familias, LookUps, ::testing::ValuesIn(familias()),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Every look-up registered in the core: shown (the tables its caller would set, set),
// searched, and each statement it ran prepared again on the engine, so a declaration
// whose statement the engine refuses fails here even where the look-up stays silent.
TEST_F(Selecciones, cadaLookUpRegistradoArmaSentenciasQueElMotorAcepta)
{
    const QHash<QString, QString> tablasDelLlamador = {
        {"TdSelLinea", "FAMIL_"}, {"TdSelSLinea", "FAMIL_"}, {"TdSelTipoPrec", "TPREC_"}, {"TdSelCCCon", "CCCON_"}};
    // Tables the schema does not define yet; when it does, they leave this list.
    const QHash<QString, QString> sinTabla = {{"TdSelCondEntr", "CONDE_"}, {"TdSelCondPag", "CONDP_"}};
    QStringList probados;
    for (const QString& clase : RegistroClases::instancia().clases()) {
        std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(clase));
        auto* d = qobject_cast<TdSelFrame*>(o.get());
        if (!d || QString::fromLatin1(d->metaObject()->className()) != clase) continue;
        if (sinTabla.contains(clase)) {
            EXPECT_FALSE(db().existeTabla(tabla(sinTabla.value(clase).toLatin1().constData()))) << clase.toStdString();
            continue;
        }
        probados << clase;
        if (auto* p2 = qobject_cast<TdSelProveedor2*>(d))  // the FROM clause is the caller's
            p2->origen = QStringLiteral("FROM %1 clipro left outer join %2 sdo on (sdo.cliente = clipro.codigo)")
                             .arg(tabla("CLIEN_"), tabla("CCSDO_"));
        if (tablasDelLlamador.contains(clase)) d->tabla = tabla(tablasDelLlamador.value(clase).toLatin1().constData());
        sentencias.clear();
        d->show();
        if (d->buscador()) busca(*d, QStringLiteral("A&B C"));
        d->aplicaTabla();
        ASSERT_FALSE(sentencias.isEmpty()) << clase.toStdString();
        for (const QString& sql : sentencias) {
            FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
            FbQuery q(db(), &tr);
            q.setSQL(sql);
            EXPECT_NO_THROW(q.prepare()) << clase.toStdString() << "\n" << sql.toStdString();
        }
        d->close();
    }
    for (const char* c : {"TdSelPais", "TdSelGiros", "TdSelFinGrupos", "TdSelEquipos", "TdSFmaPago", "TdSelMantto",
                          "TdSelTemplate", "TdSEngFolioVR", "TdSelSeries", "TdSelTCambioDLL", "TdSLoteCodArt2",
                          "TdSelArtic", "TdSelAlmacen", "TdSelAlmacenConExist", "TdSelProveedor2", "TdSelDirec"})
        EXPECT_TRUE(probados.contains(QLatin1String(c))) << c;
}

TEST_F(Selecciones, sinRenglonActualTomarEnterYDobleClicNoHacenNada)
{
    ejecuta(QStringLiteral("delete from %1").arg(tabla("GIROS_")));
    TdSelGiros d;
    d.show();
    d.seleccion = QStringLiteral("5");
    d.sbTomarClick();
    d.grid()->vista()->setFocus();
    d.EnterExecute();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.seleccion, "5");
}

TEST_F(Selecciones, elRenglonTomadoSeLeeDespuesDeCerrar)
{
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, Corto) values "
                           "(52, 0, 0, 0, 0, 'MEXICO', 'MX')").arg(tabla("CNTRY_")));
    TdSelPais d;
    d.show();
    busca(d, QStringLiteral("mex"));
    ASSERT_EQ(codigos(d), QStringList{"52"});
    d.grid()->vista()->setFocus();
    d.EnterExecute();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccion, "52");
    EXPECT_EQ(d.FieldByName(QStringLiteral("CORTO")).asString(), "MX");
}

// The keys as the user presses them: Enter in the search box searches while the text
// changed, then takes; the dialog's own default handling never closes it; Esc cancels.
TEST_F(Selecciones, lasTeclasDelBuscadorBuscanMuevenYToman)
{
    const QString g = tabla("GIROS_");
    ejecuta(QStringLiteral("delete from %1").arg(g));
    for (int i = 1; i <= 3; ++i)
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (%2, 'GIRO %2')").arg(g).arg(i));
    TdSelGiros d;
    d.show();
    QApplication::setActiveWindow(&d);
    d.buscador()->setFocus();
    QTest::keyClicks(d.buscador(), QStringLiteral("GIRO"));
    sentencias.clear();
    QTest::keyClick(d.buscador(), Qt::Key_Return);  // before the timer: searches at once
    EXPECT_EQ(sentencias.size(), 1);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.buscador(), Qt::Key_Down);  // moves the list, the focus stays
    EXPECT_TRUE(d.buscador()->hasFocus());
    const QString esperado = d.modelo()->valor(d.grid()->filaActual(), "CODIGO").toString();
    QTest::keyClick(d.buscador(), Qt::Key_Return);  // nothing pending: takes
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccion, esperado);

    TdSelGiros e;
    e.show();
    QApplication::setActiveWindow(&e);
    e.seleccion = "8";
    e.grid()->vista()->setFocus();
    QTest::keyClick(e.grid()->vista(), Qt::Key_Escape);
    EXPECT_EQ(e.result(), 2);
    EXPECT_EQ(e.seleccion, "8");
}

// A caller may point the look-up at another database (another company, the supplies
// copy): the list then comes from there.
TEST_F(Selecciones, otraBaseDeDatosDaSuPropiaLista)
{
    std::unique_ptr<FbDatabase> otra = prueba::abreLocal(prueba::copiaPlantilla("otra"));
    {
        FbTransaction tr(*otra);
        FbQuery q(*otra, &tr);
        q.setSQL(QStringLiteral("insert into %1 (Codigo, Nombre) values (91, 'DE LA OTRA')").arg(tabla("GIROS_")));
        q.execute();
        tr.commit();
    }
    {
        TdSelGiros d;
        d.setBaseDatos(*otra);
        d.show();
        EXPECT_TRUE(codigos(d).contains("91"));
        TdSelGiros propia;
        propia.show();
        EXPECT_FALSE(codigos(propia).contains("91"));
    }
    otra->close();
}

TEST_F(Selecciones, losPadresSeMuestranArribaYUnoInexistenteLoDice)
{
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values "
                           "(1, 0, 0, 0, 0, 'MEXICO')").arg(tabla("CNTRY_")));
    TdSelMunicipio d;
    d.pais = 1;
    d.estado = 5;
    d.show();
    EXPECT_EQ(d.findChild<QLabel*>("txtNombre")->text(), "MEXICO");
    EXPECT_EQ(d.findChild<QLabel*>("txtNombre2")->text(), "*** NO REGISTRADO ***");
}

// "Agregar" with the screen a test registered: what it receives, and the row it adds
// listed on return. A modal look-up steps aside meanwhile; one hosted as a screen does not.
TEST_F(Selecciones, agregarAbreElMantenimientoRegistradoYListaLoAgregado)
{
    const QString giros = tabla("GIROS_");
    ejecuta(QStringLiteral("delete from %1").arg(giros));
    bool visibleMientras = true;
    QString caption, tablaRecibida, insert;
    TdGirosCFalso::alAbrir = [&](TdGirosCFalso& m) {
        caption = m.windowTitle();
        tablaRecibida = m.tabla;
        insert = m.datos->insertSQL();
        visibleMientras = m.parentWidget()->isVisible();
        m.datos->append();
        m.datos->fieldByName("CODIGO").setInteger(44);
        m.datos->fieldByName("NOMBRE").setString("ROJO");
        m.datos->post();
    };
    TdSelGiros d;
    d.titulo = QStringLiteral("Color");
    d.show();
    ASSERT_TRUE(d.agregarVisible());
    d.agregarClick();
    EXPECT_EQ(caption, "Mantenimiento a Color");
    EXPECT_EQ(tablaRecibida, giros);
    EXPECT_TRUE(insert.contains(QStringLiteral("insert into %1").arg(giros)));
    EXPECT_FALSE(visibleMientras);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(codigos(d), QStringList{"44"});

    // as a catalog screen of the main window
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    Pantalla::setAreaMDI(&area);
    TdSelGiros* pantalla = TdSelGiros::abreCatalogo(QStringLiteral("Marca"), QStringLiteral("TRNMA_"));
    EXPECT_EQ(pantalla->windowTitle(), "Selección de Marca");
    EXPECT_EQ(TdSelGiros::abreCatalogo(QStringLiteral("Color"), QStringLiteral("TRNCL_")), pantalla);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(pantalla->windowTitle(), "Selección de Color");
    visibleMientras = false;
    TdGirosCFalso::alAbrir = [&](TdGirosCFalso&) { visibleMientras = pantalla->isVisible(); };
    pantalla->agregarClick();
    EXPECT_TRUE(visibleMientras);
    Pantalla::setAreaMDI(nullptr);
    area.closeAllSubWindows();

    // nobody registered the screen: no "Agregar"
    sel::Declaracion ninguna = sel::especGiros();
    ninguna.agregar = QStringLiteral("TdPantallaQueNadieRegistra");
    TdSelFrame sin(ninguna);
    EXPECT_FALSE(sin.agregarVisible());
}

// The thirteen ribbon catalogs share one window, which lists each one's table.
TEST_F(Selecciones, losCatalogosDelRibbonCompartenUnaVentana)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    Pantalla::setAreaMDI(&area);
    TdSelGiros* primera = nullptr;
    for (const TdSelGiros::CatalogoRibbon& c : TdSelGiros::catalogosRibbon()) {
        TdSelGiros* g = TdSelGiros::abreCatalogo(QString::fromUtf8(c.titulo), QLatin1String(c.codigoTabla));
        if (!primera) primera = g;
        EXPECT_EQ(g, primera) << c.metodo;
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Selección de ") + QString::fromUtf8(c.titulo));
        EXPECT_EQ(g->tabla, tabla(c.codigoTabla));
    }
    EXPECT_EQ(TdSelGiros::catalogosRibbon().size(), 13u);
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    Pantalla::setAreaMDI(nullptr);
    area.closeAllSubWindows();
}

// A look-up that remembers the last code chosen opens on it and stores a single take.
TEST_F(Selecciones, laUltimaEleccionSeRecuerdaPorEmpresa)
{
    const QString g = tabla("GIROS_");
    ejecuta(QStringLiteral("delete from %1").arg(g));
    for (int i = 1; i <= 5; ++i)
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (%2, 'G%2')").arg(g).arg(i));
    sel::Declaracion s;
    s.columnas = {{"CODIGO", "Código"}, {"NOMBRE", "Nombre"}};
    s.campoCodigo = "CODIGO";
    s.sentencia = "select codigo, nombre from {tabla} where 1=1 {cond} order by codigo";
    s.memoriaSeccion = "Sel. Ultimo Giro";
    s.memoriaClave = "vSelUltGiro";
    {
        TdSelFrame d(s);
        d.tabla = g;
        d.show();
        EXPECT_EQ(d.grid()->filaActual(), 0);
        d.grid()->setFilaActual(3);
        d.sbTomarClick();
        EXPECT_EQ(d.seleccion, "4");
    }
    TdSelFrame otra(s);
    otra.tabla = g;
    otra.show();
    EXPECT_EQ(otra.grid()->filaActual(), 3);
}

struct CasoDerecho {
    const char* valor;  // nullptr: not stored
    Derechos::Regla regla;
    bool admin;
    bool adminPasa;
    bool esperado;
};

TEST_F(Selecciones, unDerechoSeLeeSegunSuRegla)
{
    using R = Derechos::Regla;
    const CasoDerecho casos[] = {
        {nullptr, R::NoEmpiezaConN, false, true, false},  // missing reads "No"
        {"no", R::NoEmpiezaConN, false, true, false},     {"Quizá", R::NoEmpiezaConN, false, true, true},
        {"si", R::EmpiezaConS, false, true, true},        {"Nunca", R::EmpiezaConS, false, true, false},
        {"si", R::EsSi, false, true, false},              {"Si", R::EsSi, false, true, true},
        {"no", R::NoEsNo, false, true, true},             {"No", R::NoEsNo, false, true, false},
        {"No", R::EmpiezaConS, true, true, true},         // administrators pass
        {"No", R::EmpiezaConS, true, false, false},       // unless the key says they do not
        {"Si", R::EmpiezaConS, true, false, true},
    };
    const QString clave = QStringLiteral("Pruebas: Derecho");
    for (const CasoDerecho& c : casos) {
        TIniFirebird ini(EmpresaActual, &db(), QString());
        ini.WriteString(UsuarioActual, clave, c.valor ? QString::fromUtf8(c.valor) : QStringLiteral("No"));
        Administrador = c.admin ? 1 : 0;
        EXPECT_EQ(Derechos::derecho(clave, c.regla, c.adminPasa), c.esperado)
            << (c.valor ? c.valor : "(none)") << " rule " << int(c.regla) << " admin " << c.admin;
    }
    Administrador = 0;
}

TEST_F(Selecciones, unVehiculoNoDisponibleNoSeTomaNiEnSeleccionMultiple)
{
    const QString eq = tabla("TRNEQ_");
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Status, Sucursal) values ('V1', 'SEDAN', 1, 7)").arg(eq));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Status, Sucursal) values ('V2', 'PICKUP', 3, 7)").arg(eq));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Status, Sucursal) values ('V3', 'VAN', 3, 8)").arg(eq));
    TdSelEquipos d;
    d.sucursal = 7;
    d.setSeleccionMultiple(true);
    d.show();
    EXPECT_EQ(codigos(d), (QStringList{"V1", "V2"}));
    d.grid()->setFilaActual(0);  // the current row is available, the other one is not
    selecciona(d, {"V1", "V2"});
    d.sbTomarClick();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("Vehículo no disponible, verifica!")));
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.seleccion.isEmpty());

    // an administrator whose own switch begins with S takes it
    Administrador = 1;
    TIniFirebird(EmpresaActual, &db(), QString())
        .WriteString(UsuarioActual, QStringLiteral("Renta Autos - Verificacion disponible en Reservación"),
                     QStringLiteral("si"));
    d.sbTomarClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.seleccion, "V1,V2");
}

TEST_F(Selecciones, unTipoDePrecioSinUnidadesNoVaciaLaLista)
{
    ejecuta(QStringLiteral("insert into %1 (Tipo, Nombre, Unidades) values (1, 'PUBLICO', 1)").arg(tabla("TPREC_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Nombre, Unidades) values (2, 'CAJA', 0)").arg(tabla("TPREC_")));
    ejecuta(QStringLiteral("insert into %1 (CodArt, Tipo, Precio) values ('A1', 1, 10)").arg(tabla("ARTPR_")));
    ejecuta(QStringLiteral("insert into %1 (CodArt, Tipo, Precio) values ('A1', 2, 120)").arg(tabla("ARTPR_")));
    TdSelPrecio d;
    d.codArt = QStringLiteral(" a1 ");
    d.show();
    EXPECT_TRUE(mensajes.textos().isEmpty());
    ASSERT_EQ(d.modelo()->rowCount(), 2);
    const int caja = d.modelo()->valor(0, "NOMBRE").toString() == "CAJA" ? 0 : 1;
    d.grid()->setFilaActual(1 - caja);
    d.EnterExecute();
    EXPECT_DOUBLE_EQ(d.precio, 10.0);
    TdSelPrecio e;
    e.codArt = QStringLiteral("A1");
    e.show();
    e.grid()->setFilaActual(caja);
    e.EnterExecute();
    EXPECT_EQ(e.result(), 1);
    EXPECT_DOUBLE_EQ(e.precio, 0.0);  // no unit price for a type of 0 units

    // the base price is bound: a comma-decimal locale cannot change the statement
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, Nombre, DsctoxC) values (4, 2, 'MAYOREO', 10)")
                .arg(tabla("DSCTO_")));
    TdSelPrecDscto p;
    p.noTabla = 4;
    p.precio = 1234.5;
    p.show();
    ASSERT_EQ(p.modelo()->rowCount(), 1);
    p.EnterExecute();
    EXPECT_NEAR(p.precio, 1111.05, 1e-9);
}

}  // namespace
