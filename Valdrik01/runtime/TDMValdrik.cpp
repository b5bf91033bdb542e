#include "runtime/TDMValdrik.h"

#include "Valdrik01form.h"

#include "platform/db/FbDatabase.h"
#include "platform/memtable/TablaMemoria.h"
#include "helpers/Vldponenombres.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TIniFirebird.h"
#include "runtime/TdConectando.h"
#include "runtime/TextosNombrados.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMdiSubWindow>
#include <QMutex>
#include <QWidget>

TDMValdrik* DMValdrik = nullptr;



const std::array<const char*, TDMValdrik::kPaquetes> TDMValdrik::kOrdenPaquetes = {
    VALDRIK_PAQUETES};

struct TDMValdrik::Privado {
    std::unique_ptr<FbDatabase> principal = std::make_unique<FbDatabase>();
    std::unique_ptr<FbDatabase> secundaria = std::make_unique<FbDatabase>();
    std::unique_ptr<FbDatabase> insumos = std::make_unique<FbDatabase>();
    std::unique_ptr<FbDatabase> adicional = std::make_unique<FbDatabase>();
    std::unique_ptr<FbTransaction> tr1, tr2, trQuery2, trQuery3, trNombres;
    std::unique_ptr<FbQuery> q1, q2, q3, nombres, dataSet1;
    std::unique_ptr<TablaMemoria> opcionesMenu, menuPrincipal, memProced;
    std::unique_ptr<cLog> log;
    std::unique_ptr<cLogDocUsr> logDoc;
    std::unique_ptr<cLogStats> stats;
    std::unique_ptr<cPNombres> nombresCompartidos;
    QMutex menuMutex;  // packages register their screens from the loader thread
};

TDMValdrik::TDMValdrik(QObject* owner) : QObject(owner), d(std::make_unique<Privado>())
{
    setObjectName(QStringLiteral("DMValdrik"));
    IBBasesD1 = d->principal.get();
    IBBasesSecundaria = d->secundaria.get();
    IBBasesInsumos = d->insumos.get();
    IBBasesAdicional = d->adicional.get();
    d->tr1 = std::make_unique<FbTransaction>(*IBBasesD1);
    d->tr2 = std::make_unique<FbTransaction>(*IBBasesD1);
    d->trQuery2 = std::make_unique<FbTransaction>(*IBBasesD1);
    d->trQuery3 = std::make_unique<FbTransaction>(*IBBasesD1);
    d->trNombres = std::make_unique<FbTransaction>(*IBBasesD1);
    IBTransaction1 = d->tr1.get();
    IBTransaction2 = d->tr2.get();
    d->q1 = std::make_unique<FbQuery>(*IBBasesD1, IBTransaction1);
    d->q2 = std::make_unique<FbQuery>(*IBBasesD1, d->trQuery2.get());
    d->q3 = std::make_unique<FbQuery>(*IBBasesD1, d->trQuery3.get());
    d->nombres = std::make_unique<FbQuery>(*IBBasesD1, d->trNombres.get());
    d->dataSet1 = std::make_unique<FbQuery>(*IBBasesD1, IBTransaction1);
    IBQuery1 = d->q1.get();
    IBQuery2 = d->q2.get();
    IBQuery3 = d->q3.get();
    IBSQLNombres = d->nombres.get();
    IBDataSet1 = d->dataSet1.get();

    abreTablasMemoria();
    // The core package is linked in, not loaded: its screens are listed with the module.
    TdValdrik01Form::registerValdrik01Form(*this);

    d->log = std::make_unique<cLog>();
    d->logDoc = std::make_unique<cLogDocUsr>();
    d->stats = std::make_unique<cLogStats>();
    logActividad = d->log.get();
    logDocUsr = d->logDoc.get();
    logStats = d->stats.get();
    d->nombresCompartidos = std::make_unique<cPNombres>(*IBSQLNombres);
    pNombres = d->nombresCompartidos.get();

    // The connection's registry row goes with the connection.
    IBBasesD1->setBeforeDisconnect([this] {
        try {
            FbTransaction tr(*IBBasesD1);
            FbQuery q(*IBBasesD1, &tr);
            q.setSQL(QStringLiteral("delete from GRSIS_GRSIS\nwhere idconexion = current_connection\n"));
            q.execute();
            tr.commit();
        } catch (const FbError&) {
            // a company without the registry table yet: nothing to remove
        }
    });

    if (!DMValdrik) DMValdrik = this;
}

TDMValdrik::~TDMValdrik()
{
    IBBasesD1->setBeforeDisconnect({});
    pNombres = nullptr;
    d->nombresCompartidos.reset();
    for (auto* db : {IBBasesAdicional, IBBasesInsumos, IBBasesSecundaria}) db->close();
    d->dataSet1.reset();
    d->nombres.reset();
    d->q3.reset();
    d->q2.reset();
    d->q1.reset();
    d->tr1.reset();
    d->tr2.reset();
    d->trQuery2.reset();
    d->trQuery3.reset();
    d->trNombres.reset();
    IBBasesD1->close();
    if (DMValdrik == this) DMValdrik = nullptr;
}

void TDMValdrik::abreTablasMemoria()
{
    d->opcionesMenu = std::make_unique<TablaMemoria>();
    dxMDOpcionesMenu = d->opcionesMenu.get();
    dxMDOpcionesMenu->setObjectName(QStringLiteral("dxMDOpcionesMenu"));
    for (const char* c : {"Paquete", "Pantalla", "Nombre", "Menu", "SubMenu01", "SubMenu02",
                          "SubMenu03", "SubMenu04", "SubMenu05"})
        dxMDOpcionesMenu->agregaColumna(QLatin1String(c), TipoCampo::Texto, 255);
    dxMDOpcionesMenu->open();

    d->menuPrincipal = std::make_unique<TablaMemoria>();
    dxMDMenuPrincipal = d->menuPrincipal.get();
    dxMDMenuPrincipal->setObjectName(QStringLiteral("dxMDMenuPrincipal"));
    dxMDMenuPrincipal->agregaColumna(QStringLiteral("Boton"), TipoCampo::Texto, 80);
    dxMDMenuPrincipal->agregaColumna(QStringLiteral("Pantalla"), TipoCampo::Texto, 80);
    dxMDMenuPrincipal->open();

    d->memProced = std::make_unique<TablaMemoria>();
    dxMemProced = d->memProced.get();
    dxMemProced->setObjectName(QStringLiteral("dxMemProced"));
    dxMemProced->agregaColumna(QStringLiteral("Nombre"), TipoCampo::Texto, 80);
    dxMemProced->agregaColumna(QStringLiteral("Datos"), TipoCampo::Memo, 0);
    dxMemProced->open();
    for (const auto& [nombre, texto] : textosNombrados::todos()) agregaTextoNombrado(nombre, texto);
}

int TDMValdrik::indicePaquete(const QString& clave)
{
    for (int i = 0; i < kPaquetes; ++i)
        if (clave.compare(QLatin1String(kOrdenPaquetes[i]), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TDMValdrik::cargaPaquete(const QString& carpeta, const QString& archivo)
{
    const QString base = QFileInfo(archivo).completeBaseName();  // "ValdrikVt"
    const int slot = indicePaquete(base.mid(7));
    auto* lib = new QLibrary(carpeta + "/" + archivo);
    // Packages are never unloaded while the program runs their code: the registry keeps
    // factories that point into them.
    lib->setLoadHints(QLibrary::ExportExternalSymbolsHint | QLibrary::PreventUnloadHint);
    if (!lib->load()) {
        const QString error = lib->errorString();
        delete lib;
        throw std::runtime_error(error.toStdString());
    }
    if (slot >= 0) modulos[slot] = lib;
}

void TDMValdrik::descargaModulos()
{
    // The slots keep their values. Packages were loaded never to be unmapped (classes
    // they registered may still be referenced), so this only releases the handles.
    for (QLibrary* lib : modulos)
        if (lib) lib->unload();
}

void TDMValdrik::registrarClaseMenu(const QString& paquete, const QString& pantalla,
                                    const QString& nombre, const QString& menu,
                                    const QString& subMenu01, const QString& subMenu02,
                                    const QString& subMenu03, const QString& subMenu04,
                                    const QString& subMenu05)
{
    QMutexLocker l(&d->menuMutex);
    dxMDOpcionesMenu->append();
    dxMDOpcionesMenu->fieldByName(QStringLiteral("Paquete")).setString(paquete);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("Pantalla")).setString(pantalla);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("Nombre")).setString(nombre);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("Menu")).setString(menu);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("SubMenu01")).setString(subMenu01);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("SubMenu02")).setString(subMenu02);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("SubMenu03")).setString(subMenu03);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("SubMenu04")).setString(subMenu04);
    dxMDOpcionesMenu->fieldByName(QStringLiteral("SubMenu05")).setString(subMenu05);
    dxMDOpcionesMenu->post();
}

void TDMValdrik::registrarBotonMenu(const QString& boton, const QString& pantalla)
{
    QMutexLocker l(&d->menuMutex);
    dxMDMenuPrincipal->append();
    dxMDMenuPrincipal->fieldByName(QStringLiteral("Boton")).setString(boton);
    dxMDMenuPrincipal->fieldByName(QStringLiteral("Pantalla")).setString(pantalla);
    dxMDMenuPrincipal->post();
}

bool TDMValdrik::ventanaAbierta(const QString& nombre) const
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != nombre || !w->isVisible()) continue;
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return true;
    }
    return false;
}

void TDMValdrik::maximizaPantallas(bool si) { pantallasMaximizadas = si ? 1 : 0; }

QString TDMValdrik::textoNombrado(const QString& nombre) const
{
    const QString buscado = nombre.toUpper();
    for (dxMemProced->first(); !dxMemProced->eof(); dxMemProced->next())
        if (dxMemProced->fieldByName(QStringLiteral("Nombre")).asString().toUpper() == buscado)
            return dxMemProced->fieldByName(QStringLiteral("Datos")).asString();
    return QString();
}

void TDMValdrik::agregaTextoNombrado(const QString& nombre, const QString& datos)
{
    dxMemProced->append();
    dxMemProced->fieldByName(QStringLiteral("Nombre")).setString(nombre);
    dxMemProced->fieldByName(QStringLiteral("Datos")).setString(datos);
    dxMemProced->post();
}
