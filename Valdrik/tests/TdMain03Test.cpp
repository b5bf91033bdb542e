// The main window of a session: the ribbon fitted to the company's module switches, the
// rights greying items for a user who is not an administrator, screens of a package
// opened by name through the ribbon and menu tables, and the end of the session.
#include "PruebaPrograma.h"

#include "Cinta.h"
#include "TdMain03.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdBaseModuloForm.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

// A module form as a package registers it: its screen opens as a child window of the
// main window, or comes forward when it is open already.
class TdValdrikPrbForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikPrbForm(QObject* owner = nullptr) : TdBaseModuloForm(owner) { ++creadas; }
    Q_INVOKABLE void muestraFormaTdPantallaPrb()
    {
        QMdiArea* area = dMain03->areaMdi;
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget()->objectName() == QLatin1String("dPantallaPrb")) {
                s->showNormal();
                area->setActiveSubWindow(s);
                return;
            }
        auto* w = new QLabel(QStringLiteral("Pantalla de prueba"));
        w->setObjectName(QStringLiteral("dPantallaPrb"));
        w->setWindowTitle(QStringLiteral("Pantalla de Prueba"));
        QMdiSubWindow* s = area->addSubWindow(w);
        s->show();
        ++pantallas;
    }
    Q_INVOKABLE void muestraFormaTdOtraPrb()
    {
        auto* w = new QLabel(QStringLiteral("Otra"));
        w->setObjectName(QStringLiteral("dOtraPrb"));
        w->setWindowTitle(QStringLiteral("Otra"));
        dMain03->areaMdi->addSubWindow(w)->show();
    }
    static inline int creadas = 0;
    static inline int pantallas = 0;
};
VALDRIK_REGISTRA_CLASE(TdValdrikPrbForm);

namespace {

class MainTest : public prueba::EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        agregaEmpresa(QStringLiteral("ACME"), {QStringLiteral("Inventario"), QStringLiteral("Facturación"),
                                               QStringLiteral("Cuentas por Cobrar")});
        main_ = std::make_unique<TdMain03>();
    }
    void TearDown() override
    {
        main_.reset();
        EntornoPrograma::TearDown();
    }
    void entra(const QString& usuario, int administrador)
    {
        sesion(QStringLiteral("ACME"), usuario, administrador);
        main_->iniciaSesion();
    }
    // The right's state, also of an item the module switches hide (a hidden action always
    // reports itself disabled).
    bool habilitado(const char* item)
    {
        QAction* a = main_->dxRibbon1->item(QLatin1String(item));
        const bool visto = a->isVisible();
        a->setVisible(true);
        const bool si = a->isEnabled();
        a->setVisible(visto);
        return si;
    }
    bool visible(const char* item) { return main_->dxRibbon1->item(QLatin1String(item))->isVisible(); }
    std::unique_ptr<TdMain03> main_;
};

TEST_F(MainTest, SesionAbreLaEmpresaYMuestraLosTabsDeSusModulos)
{
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), 1);
    EXPECT_TRUE(DMValdrik->IBBasesD1->connected());
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("ACME (*** ACME S.A. de C.V. ***)"));
    EXPECT_EQ(main_->paneles[1]->text(), QStringLiteral("Matriz"));
    EXPECT_EQ(main_->paneles[4]->text(), QStringLiteral("Usr: ADMIN"));
    EXPECT_EQ(main_->paneles[4]->minimumWidth(), 70);
    Cinta* c = main_->dxRibbon1;
    for (const char* tab : {"tabMenuInvent", "tabMenuVentas", "tabMenuCxC", "tabMenuInfContable",
                            "tabMenuConsulta", "tabUtilerias", "tabMenuIntegraciones", "tabMenuPersonalizacion"})
        EXPECT_TRUE(c->tabVisible(QLatin1String(tab))) << tab;
    for (const char* tab : {"tabMenuP", "tabMenuCxP", "tabMenuContabilidad", "tabCFD", "tabMenuPymes",
                            "tabMenuRastro", "tabAcuicola", "tabMenuEngorda"})
        EXPECT_FALSE(c->tabVisible(QLatin1String(tab))) << tab;
    EXPECT_EQ(c->tabActivo(), QStringLiteral("tabMenuInvent")) << "the first visible tab";
    EXPECT_TRUE(main_->dxNavBar1->isVisibleTo(main_.get()));
    EXPECT_FALSE(visible("dxBBCPReaplica")) << "payables are off";
    EXPECT_TRUE(visible("dxBBCCReaplica"));
    EXPECT_TRUE(main_->TimerStats->isActive());
    EXPECT_GE(main_->TimerStats->interval(), 2400000);
    EXPECT_LE(main_->TimerStats->interval(), 2400000 + 19 * 60000);
    EXPECT_FALSE(main_->TimerDescMasiva->isActive());
}

TEST_F(MainTest, FacturacionElectronicaEsLaPestanaPrincipal)
{
    IniFile(ini_).WriteString(QStringLiteral("ACME"), QStringLiteral("Facturación Electrónica"), QStringLiteral("Si"));
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), 1);
    EXPECT_EQ(main_->dxRibbon1->tabActivo(), QStringLiteral("tabCFD"));
    EXPECT_FALSE(main_->dxNavBar1->isVisibleTo(main_.get()));
    main_->FormClose();
}

TEST_F(MainTest, DerechosGrisanLosItemsDeUnUsuarioQueNoEsAdministrador)
{
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("JUAN"), QStringLiteral("X"),
                  {{QStringLiteral("Kardex"), QStringLiteral("Si")},
                   {QStringLiteral("Facturación"), QStringLiteral("no")},
                   {QStringLiteral("Utilerias"), QStringLiteral("No")},
                   {QStringLiteral("Ordenes de Compra"), QStringLiteral("No")},
                   {QStringLiteral("Orden de Compra: Relación de Ordenes de Compra"), QStringLiteral("S")},
                   {QStringLiteral("KV4 - Reproceso de articulos"), QStringLiteral("No")},
                   {QStringLiteral("Producción: Reproceso de Articulos"), QStringLiteral("S")},
                   {QStringLiteral("Activar Bloqueo de Clientes"), QStringLiteral("Si")}});
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("JUAN"), 0);
    EXPECT_TRUE(habilitado("dxBBVldPrn060"));
    EXPECT_TRUE(habilitado("dxBBKardexSec"));
    EXPECT_FALSE(habilitado("dxBSIMenuFacturC"));
    EXPECT_FALSE(habilitado("dxNBIManttoFactur"));
    EXPECT_FALSE(habilitado("dxBBConfGral")) << "a right never stored is refused";
    EXPECT_FALSE(main_->dxRibbon1->tabVisible(QStringLiteral("tabUtilerias")));
    EXPECT_TRUE(habilitado("dxBSIMenuOrdCompras"));
    EXPECT_TRUE(habilitado("dxBBVldPrn048"));
    EXPECT_FALSE(habilitado("dxBBManttoOrdCom"));
    EXPECT_FALSE(habilitado("dxNBIManttOrdComp"));
    EXPECT_TRUE(habilitado("dxBBReproceso"));
    EXPECT_TRUE(habilitado("dxBBAcercaDe")) << "items no right governs stay usable";
    EXPECT_EQ(bloqueaClte, 1);

    // The next login of the run, an administrator: everything comes back.
    main_->FormClose();
    entra(QStringLiteral("ADMIN"), 1);
    EXPECT_TRUE(habilitado("dxBSIMenuFacturC"));
    EXPECT_TRUE(habilitado("dxBBConfGral"));
    EXPECT_TRUE(main_->dxRibbon1->tabVisible(QStringLiteral("tabUtilerias")));
}

TEST_F(MainTest, PantallaDeUnPaqueteSeAbrePorNombreUnaSolaVez)
{
    DMValdrik->registrarClaseMenu(QStringLiteral("TdValdrikPrb"), QStringLiteral("TdPantallaPrb"),
                                  QStringLiteral("Pantalla de Prueba"));
    DMValdrik->registrarClaseMenu(QStringLiteral("TdValdrikPrb"), QStringLiteral("TdOtraPrb"),
                                  QStringLiteral("Otra"));
    for (const auto& [boton, pantalla] : {std::pair{"dxBBConsArticulos", "TdPantallaPrb"},
                                          std::pair{"dxBBReAplic01", "TdOtraPrb"}}) {
        TablaMemoria* t = DMValdrik->dxMDMenuPrincipal;
        t->append();
        t->fieldByName(QStringLiteral("Boton")).setString(QLatin1String(boton));
        t->fieldByName(QStringLiteral("Pantalla")).setString(QLatin1String(pantalla));
        t->post();
    }
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), 1);
    TdValdrikPrbForm::creadas = 0;
    TdValdrikPrbForm::pantallas = 0;
    QAction* item = main_->dxRibbon1->item(QStringLiteral("dxBBConsArticulos"));
    item->trigger();
    item->trigger();
    EXPECT_EQ(TdValdrikPrbForm::creadas, 1) << "one module form per package, reused";
    EXPECT_EQ(TdValdrikPrbForm::pantallas, 1);
    ASSERT_EQ(main_->areaMdi->subWindowList().size(), 1);
    EXPECT_EQ(main_->areaMdi->activeSubWindow(), main_->areaMdi->subWindowList().first());
    const auto ventanas = main_->dxNavBar1->entradas(QStringLiteral("dxNBGVentanas"));
    ASSERT_EQ(ventanas.size(), 1);
    EXPECT_EQ(ventanas[0]->objectName(), QStringLiteral("dxNBIFdPantallaPrb"));
    // Each click of the ribbon is queued for the usage statistics.
    {
        FbTransaction tr(*DMValdrik->IBBasesD1);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        q.setSQL(QStringLiteral("select count(*) as n from GRSTA_GRSTA where NOMCONTROL = 'dxBBConsArticulos' "
                                "and NOMPANTALLA = 'dMain03 - dxRibbon1'"));
        q.open();
        EXPECT_EQ(q.fieldByName(QStringLiteral("n")).asInteger(), 2);
    }
    // An exclusive item closes every screen and module form first.
    main_->dxRibbon1->item(QStringLiteral("dxBBReAplic01"))->trigger();
    EXPECT_EQ(TdValdrikPrbForm::creadas, 2);
    ASSERT_EQ(main_->areaMdi->subWindowList().size(), 1);
    EXPECT_EQ(main_->areaMdi->subWindowList().first()->widget()->objectName(), QStringLiteral("dOtraPrb"));
    EXPECT_TRUE(captura.registros().empty()) << captura.textos().join('\n').toStdString();
    // An item without a row in the ribbon table opens nothing and says so, by its caption.
    main_->dxRibbon1->item(QStringLiteral("dxBarButton3"))->trigger();
    EXPECT_EQ(main_->areaMdi->subWindowList().size(), 1);
    EXPECT_EQ(captura.textos(), QStringList{QStringLiteral("La pantalla «Calcular Biorritmo» aún no está disponible.")});
}

// The core package's templates, dollar rates and segment prices open from their ribbon
// buttons, each greyed by its own right for a user who is not an administrator.
TEST_F(MainTest, TemplatesTiposDeCambioYSegmentosSeAbrenDesdeLaCinta)
{
    struct Caso {
        const char* item;
        const char* derecho;
        bool concedido;
        const char* ventana;
    };
    const Caso casos[] = {
        {"dxBBdTemplateC", "Templates", true, "dTemplateC"},
        {"dxBBManttoTCambios", "Tipos de Cambios de Dolar", false, "dDolaresC2"},
        {"dxBBdSegmentosC", "Inventarios - Articulos - Precios Segmentos", true, "dSegmentosC"},
    };
    std::map<QString, QString> derechos;
    for (const Caso& c : casos)
        derechos[QString::fromUtf8(c.derecho)] = c.concedido ? QStringLiteral("Si") : QStringLiteral("No");
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("LUIS"), QStringLiteral("X"), derechos);
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("LUIS"), 0);
    for (const Caso& c : casos) EXPECT_EQ(habilitado(c.item), c.concedido) << c.item;
    main_->FormClose();

    entra(QStringLiteral("ADMIN"), 1);
    captura.limpia();
    EXPECT_EQ(main_->dxRibbon1->item(QStringLiteral("dxBBManttoTCambios"))->text(),
              QStringLiteral("Tipos de Cambio del Dólar"));
    for (const Caso& c : casos) {
        QAction* a = main_->dxRibbon1->item(QLatin1String(c.item));
        ASSERT_TRUE(a) << c.item;
        EXPECT_TRUE(a->isVisible()) << c.item;
        a->trigger();
        QStringList abiertas;
        for (QMdiSubWindow* s : main_->areaMdi->subWindowList()) abiertas << s->widget()->objectName();
        EXPECT_TRUE(abiertas.contains(QLatin1String(c.ventana))) << c.item << ": " << abiertas.join(u',').toStdString();
    }
    EXPECT_TRUE(captura.textos().isEmpty()) << captura.textos().join(u'|').toStdString();
    main_->cierraVentanas();
}

TEST_F(MainTest, CerrarLaSesionGuardaOpcionesDetieneServiciosYDesconecta)
{
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), 1);
    main_->dxBarButton2Click();  // the navigation bar to the right
    main_->dxNavBar1->setGrupoActivo(1);
    main_->iniciaServicio(QStringLiteral("400"));
    main_->FormClose();
    EXPECT_EQ(main_->serviciosEnCurso(), 0);
    EXPECT_FALSE(DMValdrik->IBBasesD1->connected());
    EXPECT_FALSE(main_->TimerStats->isActive());
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("ADMIN"), QStringLiteral("posMenuLeft")), QStringLiteral("1"));
    EXPECT_EQ(leeStore(QStringLiteral("ACME"), QStringLiteral("ADMIN"), QStringLiteral("opcMenuLeft")), QStringLiteral("1"));
    entra(QStringLiteral("ADMIN"), 1);
    EXPECT_EQ(main_->dockWidgetArea(main_->dxNavBar1), Qt::RightDockWidgetArea);
    EXPECT_EQ(main_->dxNavBar1->grupoActivo(), 1);
}

}  // namespace

#include "TdMain03Test.moc"
