// The ribbon set-up of every login: tabs, groups and items by the company's module
// switches, the main tab, the rights and the user's view options. The window is reused
// from one login to the next, so every state governed here is set both ways.
#include "Cinta.h"
#include "TdMain03.h"

#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QAction>

namespace {

bool empiezaConS(const QString& v) { return !v.isEmpty() && v.at(0).toUpper() == QLatin1Char('S'); }

}  // namespace

void TdMain03::aplicaModulosYDerechos()
{
    TIniFirebird ini(EmpresaActual, DMValdrik ? DMValdrik->IBBasesD1 : nullptr, QString());
    auto lee = [&](const QString& clave) {
        return ini.ReadString(UsuarioActual, clave, QStringLiteral("No"));
    };
    // Shows or hides tabs, groups, items, navigation entries and the navigation bar.
    auto pon = [this](const QStringList& nombres, bool visible) {
        for (const QString& n : nombres) {
            if (dxRibbon1->existeTab(n))
                dxRibbon1->setTabVisible(n, visible);
            else if (dxRibbon1->existeBarra(n))
                dxRibbon1->setBarraVisible(n, visible);
            else if (n == QLatin1String("dxNavBar1"))
                dxNavBar1->setVisible(visible);
            else if (QAction* a = dxRibbon1->item(n))
                a->setVisible(visible);
        }
    };
    auto fila = [&](bool condicion, const QStringList& nombres) { pon(nombres, condicion); };

    if (empiezaConS(lee(QStringLiteral("Administrador")))) Administrador = 1;

    pon({"tabMenuP", "tabMenuPymes", "tabMenuInvent", "tabMenuVentas", "tabMenuCxC", "tabMenuCxP",
         "tabMenuComision", "tabMenuConsulta", "tabMenuRastro", "tabMenuInfContable",
         "tabMenuContabilidad", "tabMenuNotarias", "tabMenuSolares", "tabMenuClubes", "tabUtilerias",
         "tabCFD", "tabMenuCorvana", "tabCRM", "tabEmbutidos", "tabMenuEngorda", "tabVentaRuta",
         "tabMenuOtros", "tabMineria", "tabConsolida", "tabLogistica", "tabCasaEmpeno",
         "tabContenedores", "tabRentaAutos"},
        false);

    const bool inventario = Instalacion::esInventario();
    const bool ventas = Instalacion::esVentas();
    const bool cxc = Instalacion::esCxC();
    const bool cxp = Instalacion::esCxP();
    const bool rastro = Instalacion::esRastro();
    const bool salaCorte = Instalacion::esSalaCorte();
    const bool liqCanales = Instalacion::esLiqCanales();
    const bool pyme = Instalacion::esPyme();
    const bool notarias = Instalacion::esNotariaEscrituraciones();

    fila(instal.FEUsar != 0, {"dxBarSubItem32", "dxBBdImporCFDFolNoCert"});
    if (Instalacion::esCodBidimensional()) {
        instal.FEVersion = 0;
        instal.FEBidimUsar = 1;
        instal.FENombreFiscal = CiaNom;
        instal.Graba();
    }
    fila(inventario, {"tabMenuInvent", "dxBSIInventarios", "dxBSIAutorizaciones", "dxNBIManttoCompras",
                      "dxNBIManttoDevProvs", "dxNBIManttOrdComp", "dxNBIManttoEntrConc",
                      "dxNBIManttoSalConc", "dxNBIManttoRequis"});
    fila(ventas, {"tabMenuVentas", "tabMenuInfContable", "dxBSIVentas", "dxBSIPrecios", "dxBSIContab",
                  "dxBBConsGrafVtas", "dxNBIManttoFactur", "dxNBIManttDevCltes", "dxNBIManttoRemis",
                  "dxNBIManttoPedidos", "dxNBIManttoNtasCgo", "dxNBIManttoNtasCred",
                  "dxNBIManttoCotiza", "dxNBIManttoApartados", "dxNBIConsGrafVtas"});
    fila(cxc, {"tabMenuCxC", "dxBSICxC", "dxBBConsSdosCltes", "dxBBConsResGralCxC", "dxBBCCReaplica",
               "dxNBIConsSdosCltes", "dxNBIConsResGralCxC", "dxNBIManttoCxC", "dxNBIManttoRecPgo"});
    fila(cxp, {"tabMenuCxP", "dxBSICxP", "dxBBConsSdosProvs", "dxBBCPReaplica", "dxNBIConsSdosProvs",
               "dxNBIManttoCxP"});
    fila(Instalacion::esComVend(), {"tabMenuComision", "dxBSIComisiones"});
    fila(Instalacion::esSombrereria(), {"dxBSIMenuServicio"});
    fila(Instalacion::esAcuicola(), {"dxBSIAcuicolas", "dxBBConsAcuCltesTallas", "dxBSIValorisaciones"});
    fila(Instalacion::esContabilidad(),
         {"tabMenuContabilidad", "dxBBConCuentasC", "dxBBConPolizasC", "dxBBConAnalisis",
          "dxBBConEjercicios", "dxBBConReaplic01", "dxBBActivoFijo", "dxBBChePol", "dxBBConTipoPol",
          "dxBBGenContab", "dxBSContab", "dxBBConBancos", "dxBBdConConSaldos", "dxBSPresupuestos",
          "dxBBConRng0001", "dxBBConRng0002", "dxBBConRng0003", "dxBBConRng0005", "dxBBConRng0006",
          "dxBBConRng0012", "dxBBConRng0013", "dxBSDIOT", "dxBBConConcilPol", "dxBBUtil0008"});
    fila(notarias, {"tabMenuNotarias", "dxBSINotarias", "dxNotCons001", "dxNBINotCons001"});
    fila(Instalacion::esProduccion() || rastro || salaCorte || liqCanales,
         {"dxBBReproceso", "dxBBRepProduccion"});
    fila(rastro || salaCorte || liqCanales,
         {"tabMenuRastro", "dxBSIRastros", "dxBBKv3ConsInvFis01", "dxBBConsKv3ResProd", "dxBBKv3Rng001",
          "dxBBManttoKv3Etiqs", "dxBBUtilKv3BorraEtiqs", "dxBBKv4EntraVsProd", "dxBBRastrea",
          "dxBBAvProd", "dxBBKv4ConsRend", "dxBBdKv4APesoStdRealP", "dxBBdKv4APesosDoctos",
          "dxBBRelCajas", "dxBBRemisCEtiq"});
    fila((rastro || salaCorte || liqCanales) && Administrador != 0, {"dxBBKv3RecuperaEtiqs"});
    fila(liqCanales, {"dxBSIKv3Liquidac"});
    fila(rastro, {"dxBBManttoKv3Canales", "dxBBManttoKv3RecAnim", "dxBBManttoKv3ProgSacr",
                  "dxBBManttoKv3CatArt", "dxBBManttoKv3CatArtInsD", "dxBBKv4InsumosTblC",
                  "dxBBKv3Rng003", "dxBBKv3Rng002", "dxBBKv3Rng011", "dxBBKv3Rng012", "dxBBKv3Rng013",
                  "dxBBKv3Kv2ToCan", "dxBBKv4LectorC", "dxBBFacGan", "dxBBConsN60", "dxBBManttoPPG",
                  "dxBBManttoKv3UsuariosC", "dxBBKv4RendO", "dxBarButton11", "dxBBKv40015",
                  "dxBBKv4ConsRend", "dxBBKV3ManttoProvs"});
    fila(salaCorte, {"dxBBManttoKv3CatArt", "dxBBKv3CosteoProd", "dxBBManttoKv3CatArtInsD",
                     "dxBBKv4InsumosTblC", "dxBBTrasKv3Prod2Inv", "dxBBKv3Prod2Falcon", "dxBBKv3MarcaCjas",
                     "dxBBConsKv3ExistArtics", "dxBBConsKv3AnaEtiProd", "dxBBConsKv3BuscaEtiquetas",
                     "dxBBConsKv3MovsEti", "dxBBKv4CnPesoPieGrp", "dxBBControlEmb", "dxBBEtiqAnul",
                     "dxBBUbicarCaja", "dxBBKv4AsignaTarCajas", "dxBBKv4LibrePed", "dxBBKv4ManttoTar",
                     "dxBBKv4ManttoEtiqCfg", "dxBBKv4Config"});
    fila(inventario || ventas || pyme, {"dxBBConsArticulos", "dxBBConsArtFoto", "dxNBIConsArtic", "dxNBICatArtic"});
    fila(inventario || cxp, {"dxNBICatProvs"});
    fila(inventario || cxc || notarias, {"dxNBICatCltes"});
    fila(Instalacion::esSolares(), {"tabMenuSolares", "dxBSISolares"});
    fila(Instalacion::esPorcionados(), {"dxBSIPorcionados"});
    fila(Instalacion::esClubesSoc(), {"tabMenuClubes", "dxBSIClubesSoc"});

    // The main tab: the first case that holds.
    if (Instalacion::esCFD()) {
        pon({"tabCFD"}, true);
        dxRibbon1->setTabActivo(QStringLiteral("tabCFD"));
        pon({"dxNavBar1", "dxBarButton4", "dxBarButton2", "dxBBConReaplic01", "dxBBIBSQLTbls", "dxBBVldFtp"},
            false);
        dxRibbon1->setBarraVisible(QStringLiteral("dxBMMenuPBar2DataInteg"), false);
        dxRibbon1->setBarraVisible(QStringLiteral("dxBMMenuPBar2Especiales"), false);
    } else if (EmpresaActual.contains(QLatin1String("CORVANA"), Qt::CaseSensitive)) {
        pon({"tabMenuCorvana"}, true);
        dxRibbon1->setTabActivo(QStringLiteral("tabMenuCorvana"));
        pon({"dxNavBar1", "dxBarButton4", "dxBarButton2"}, false);
        pon({"dxBBVldPrn009", "dxBBVldPrn013", "dxBBConReaplic01", "dxBBIBSQLTbls", "dxBBVldFtp"}, true);
        dxRibbon1->setBarraVisible(QStringLiteral("dxBMMenuPBar2DataInteg"), true);
        dxRibbon1->setBarraVisible(QStringLiteral("dxBMMenuPBar2Especiales"), true);
    } else if (pyme) {
        pon({"tabMenuPymes"}, true);
        dxRibbon1->setTabActivo(QStringLiteral("tabMenuPymes"));
        pon({"dxNavBar1", "dxBarButton4", "dxBarButton2"}, false);
        pon({"dxBBCPReaplica", "dxBBCCReaplica", "dxBBConsSdosCltes", "dxBarSubItem38"}, true);
        pon({"dxBBConReaplic01", "dxBBdReaplicPaq"}, false);
    } else {
        pon({"tabMenuConsulta"}, true);
        dxRibbon1->setTabActivo(dxRibbon1->tabVisibleNumero(0));
        pon({"dxNavBar1", "dxBarButton4", "dxBarButton2", "dxBBConReaplic01", "dxBBdReaplicPaq"}, true);
    }

    fila(Instalacion::esCRM(), {"tabCRM"});
    fila(Instalacion::esEmbutidos(), {"tabEmbutidos"});
    fila(Instalacion::esVentaEnRuta(), {"tabVentaRuta"});
    fila(Instalacion::esEngorda(), {"tabMenuEngorda", "dxBBEngUtil0001", "dxBBdEngReaplicCostos"});
    pon({"tabMenuRecibos", "dxBSIRecArrenda", "dxBSIRecHonorario"}, false);
    if (Instalacion::esRecArrenda()) pon({"tabMenuRecibos", "dxBSIRecArrenda"}, true);
    if (Instalacion::esRecHonorario()) pon({"tabMenuRecibos", "dxBSIRecHonorario"}, true);
    fila(Instalacion::esAcuicolaBasico(),
         {"dxBBdABExpediente", "dxBBABExpAnalisisMB", "dxBBRng0177", "dxBSIAnalisisEmb"});
    if (Instalacion::esAbonosCartera()) pon({"tabMenuOtros"}, true);
    dxRibbon1->setBarraVisible(QStringLiteral("dxBMMenuPBAbonosCartera"), Instalacion::esAbonosCartera());
    dxRibbon1->setBarraVisible(QStringLiteral("tabNivInventario"), Instalacion::esNivelInventarios());
    fila(Instalacion::esMineria(), {"tabMineria"});
    fila(Instalacion::esConsolidaciones(), {"tabConsolida"});
    fila(Instalacion::esDODIVES(), {"tabDODIVE"});
    fila(Instalacion::esCasaEmpeno(), {"tabCasaEmpeno"});
    fila(Instalacion::esRetInfPagos(), {"tabRetInfPago"});
    fila(Instalacion::esRentaAutos(), {"tabRentaAutos"});
    if (Instalacion::esLogistica())
        pon({"tabLogistica", "dxBBUbicarCaja", "dxBBKv4AsignaTarCajas", "dxBBKv4LibrePed",
             "dxBBKv4ManttoTar", "dxBBKv4ManttoEtiqCfg", "dxBBKv4Config"},
            true);
    if (Instalacion::esContenedores()) pon({"tabContenedores"}, true);
    fila(Instalacion::esAuditoriaSAT(), {"dxBBdXMLSATConcil", "dxBBdXMLSATConcilCons"});
    fila(Instalacion::esCardova(), {"dxBBCardova"});
    fila(Instalacion::esCartaPorte(), {"dxBBdTrasladosC"});

    aplicaDerechos(ini);

    if (empiezaConS(lee(QStringLiteral("Seleccionar Menu de Engorda"))))
        dxRibbon1->setTabActivo(QStringLiteral("tabMenuEngorda"));
    if (DMValdrik)
        DMValdrik->pantallasMaximizadas =
            empiezaConS(lee(QStringLiteral("Mostrar pantallas/capturas maximizadas"))) ? 1 : 0;
    mostrarActividadesEngorda =
        (empiezaConS(lee(QStringLiteral("Engorda: Mostrar Actividades programadas al iniciar"))) ||
         Administrador != 0) &&
        Instalacion::esEngorda();
    const int lado = ini.ReadInteger(UsuarioActual, QStringLiteral("posMenuLeft"), 0);
    const bool barraVisible = dxNavBar1->isVisibleTo(this);
    addDockWidget(lado == 0 ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, dxNavBar1);
    dxNavBar1->setVisible(barraVisible);
    dxNavBar1->setGrupoActivo(ini.ReadInteger(UsuarioActual, QStringLiteral("opcMenuLeft"), 0));
}
