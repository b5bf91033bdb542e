// Opening the packages' screens from the ribbon, the list of open windows and the main
// window's own commands.
#include "Cinta.h"
#include "DisenoCinta.h"
#include "SisDerechos.h"
#include "TdMain03.h"

#include "platform/db/FbDatabase.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/NoDisponible.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdBaseModuloForm.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

namespace {

// The value of the column in the first row whose other column equals the key exactly.
QString busca(TablaMemoria* t, const QString& columnaClave, const QString& clave,
              const QString& columnaValor)
{
    if (!t || !t->active()) return QString();
    for (int f = 0; f < t->recordCount(); ++f) {
        if (t->valor(f, t->indiceColumna(columnaClave)).toString() == clave)
            return t->valor(f, t->indiceColumna(columnaValor)).toString();
    }
    return QString();
}

// A dialog of the core package created by its class name, shown modally and freed; the
// option's own caption names it when it is not built yet.
bool muestraDialogo(const QString& clase, const QString& opcion, QWidget* padre)
{
    QObject* o = RegistroClases::instancia().creaClase(clase, padre);
    auto* d = qobject_cast<QDialog*>(o);
    if (!d) {
        delete o;
        mensajes::informa(TdMain03::textoNoDisponible(opcion));
        return false;
    }
    d->exec();
    delete d;
    return true;
}

QString tituloDe(TdMain03* m, const char* item)
{
    QAction* a = m->dxRibbon1->item(QLatin1String(item));
    return a ? a->text() : QString();
}

}  // namespace

void TdMain03::pulsado(QAction* item)
{
    if (!item) return;
    try {
        const QString n = item->objectName();
        const QString tipo = item->property("tipo").toString();
        if (n.startsWith(QLatin1String("dxNBIF"))) {
            muestraVentana(item);
            return;
        }
        if (tipo != QLatin1String("N")) dxBMMenuPClickItem(item);
        if (n == QLatin1String("dxBBCerrarVentanas")) dxBBCerrarVentanasClick();
        else if (n == QLatin1String("dxBBConfGral")) dxBBConfGralClick();
        else if (n == QLatin1String("dxBBArchivos")) dxBBArchivosClick();
        else if (n == QLatin1String("dxBarButton2")) dxBarButton2Click();
        else if (n == QLatin1String("dxBarButton4")) dxBarButton4Click();
        else if (n == QLatin1String("dxBarButton5")) dxBarButton5Click();
        else if (n == QLatin1String("dxBarButton7")) dxBarButton7Click();
        else if (n == QLatin1String("dxBBdRepUsr")) dxBBdRepUsrClick();
        else if (diseno::exclusivos().contains(n)) dxBBReAplic01Click(item);
        else dxBBAcercaDeClick(item);
    } catch (const std::exception& e) {
        mensajes::error(QString::fromLocal8Bit(e.what()));
    }
}

void TdMain03::dxBBAcercaDeClick(QAction* item) { abrePantalla(item, false); }

void TdMain03::dxBBReAplic01Click(QAction* item) { abrePantalla(item, true); }

void TdMain03::dxBMMenuPClickItem(QAction* item)
{
    if (!DMValdrik || !DMValdrik->logStats || !DMValdrik->IBBasesD1->connected()) return;
    DMValdrik->logStats->guardaRegistro(
        objectName() + QStringLiteral(" - ") + dxRibbon1->objectName(), item->objectName());
}

TdBaseModuloForm* TdMain03::moduloForm(const QString& clase)
{
    for (QObject* o : qApp->children()) {
        auto* f = qobject_cast<TdBaseModuloForm*>(o);
        if (f && QLatin1String(f->metaObject()->className()) == clase) return f;
    }
    return nullptr;
}

QString TdMain03::textoNoDisponible(const QString& titulo) { return mensajes::textoNoDisponible(titulo); }

void TdMain03::avisaNoDisponible(QAction* item)
{
    if (avisar_) mensajes::informa(textoNoDisponible(item->text()));
}

void TdMain03::abrePantalla(QAction* item, bool exclusivo)
{
    if (!item) return;
    // An option whose screen is not built yet (no screen paired with it, its package not
    // loaded or not registering it) says so, rather than doing nothing.
    const QString boton = item->objectName();
    const QString pantalla = DMValdrik ? busca(DMValdrik->dxMDMenuPrincipal, QStringLiteral("Boton"), boton,
                                               QStringLiteral("Pantalla"))
                                       : QString();
    const QString paquete = pantalla.isEmpty() ? QString()
                                               : busca(DMValdrik->dxMDOpcionesMenu, QStringLiteral("Pantalla"),
                                                       pantalla, QStringLiteral("Paquete"));
    const QString clase = paquete + QStringLiteral("Form");
    if (paquete.isEmpty() || !RegistroClases::instancia().existeClase(clase)) {
        avisaNoDisponible(item);
        return;
    }
    if (exclusivo)
        cierraVentanas();
    else
        minimizaVentanas();
    TdBaseModuloForm* forma = moduloForm(clase);
    if (!forma) {
        QObject* o = RegistroClases::instancia().creaClase(clase, qApp);
        forma = qobject_cast<TdBaseModuloForm*>(o);
        if (!forma) {
            delete o;
            avisaNoDisponible(item);
            return;
        }
        forma->setObjectName(clase.mid(1));
    }
    if (!forma->showForma(pantalla)) avisaNoDisponible(item);
    actualizaVentanasActivas();
}

void TdMain03::cierraVentanas()
{
    // At once, without their close handlers: a screen cannot refuse, entries are lost.
    const QList<QMdiSubWindow*> hijas = areaMdi->subWindowList();
    for (QMdiSubWindow* s : hijas) {
        try {
            delete s;
        } catch (...) {
        }
    }
    const QList<QObject*> hijos = qApp->children();
    for (QObject* o : hijos) {
        auto* f = qobject_cast<TdBaseModuloForm*>(o);
        if (!f || !f->objectName().contains(QLatin1String("dValdrik"))) continue;
        try {
            delete f;
        } catch (...) {
        }
    }
}

void TdMain03::minimizaVentanas()
{
    for (QMdiSubWindow* s : areaMdi->subWindowList()) s->showMinimized();
}

void TdMain03::actualizaVentanasActivas()
{
    dxNavBar1->vaciaVentanas();
    for (QMdiSubWindow* s : areaMdi->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* w = s->widget();
        const QString nombre = w && !w->objectName().isEmpty() ? w->objectName() : s->objectName();
        QAction* a = dxNavBar1->agregaVentana(QStringLiteral("dxNBIF") + nombre, s->windowTitle());
        a->setProperty("tipo", QStringLiteral("V"));
        a->setData(w ? w->property("tag") : QVariant());
    }
}

void TdMain03::muestraVentana(QAction* item)
{
    const QString nombre = item->objectName().mid(6);
    for (QMdiSubWindow* s : areaMdi->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* w = s->widget();
        const QString n = w && !w->objectName().isEmpty() ? w->objectName() : s->objectName();
        if (n != nombre) continue;
        s->showNormal();
        areaMdi->setActiveSubWindow(s);
        return;
    }
}

void TdMain03::informaVentanaActiva()
{
    QMdiSubWindow* s = areaMdi->activeSubWindow();
    const QString titulo = s ? s->windowTitle() : QString();
    if (titulo == windowTitle()) return;
    QAction* indicador = dxRibbon1->item(QStringLiteral("dxBSVentanaActiva"));
    if (!indicador) return;
    if (!titulo.isEmpty()) {
        indicador->setText(titulo);
        indicador->setVisible(true);
    } else {
        indicador->setVisible(false);
    }
}

void TdMain03::dxBBCerrarVentanasClick() { cierraVentanas(); }

void TdMain03::dxBBConfGralClick()
{
    // Nothing is closed for a dialog that is not built yet.
    if (!RegistroClases::instancia().existeClase(QStringLiteral("TdInstalG"))) {
        mensajes::informa(textoNoDisponible(tituloDe(this, "dxBBConfGral")));
        return;
    }
    cierraVentanas();
    muestraDialogo(QStringLiteral("TdInstalG"), tituloDe(this, "dxBBConfGral"), this);
    const bool fe = instal.FEUsar != 0;
    for (const char* n : {"dxBarSubItem32", "dxBBdImporCFDFolNoCert"})
        if (QAction* a = dxRibbon1->item(QLatin1String(n))) a->setVisible(fe);
}

void TdMain03::dxBBArchivosClick()
{
    // Nor is the company disconnected for it.
    if (!RegistroClases::instancia().existeClase(QStringLiteral("TdInstalC"))) {
        mensajes::informa(textoNoDisponible(tituloDe(this, "dxBBArchivos")));
        return;
    }
    cierraVentanas();
    // The services never work on a connection that is being replaced.
    detieneServicios();
    try {
        if (DMValdrik) DMValdrik->desconectaDataBase();
    } catch (const std::exception&) {
    }
    muestraDialogo(QStringLiteral("TdInstalC"), tituloDe(this, "dxBBArchivos"), this);
    if (DMValdrik) DMValdrik->conectaDataBase();
}

void TdMain03::dxBBdRepUsrClick()
{
    // The open screens stay as they are when the dialog is not built yet.
    if (!RegistroClases::instancia().existeClase(QStringLiteral("TdRepUsr"))) {
        mensajes::informa(textoNoDisponible(tituloDe(this, "dxBBdRepUsr")));
        return;
    }
    minimizaVentanas();
    if (DMValdrik && DMValdrik->ventanaAbierta(QStringLiteral("dRepUsr"))) return;
    QObject* o = RegistroClases::instancia().creaClase(QStringLiteral("TdRepUsr"), nullptr);
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) {
        delete o;
        mensajes::informa(textoNoDisponible(tituloDe(this, "dxBBdRepUsr")));
        return;
    }
    w->setObjectName(QStringLiteral("dRepUsr"));
    w->setProperty("derechos", sisDerechos);
    QMdiSubWindow* s = areaMdi->addSubWindow(w);
    s->move(10, 10);
    if (DMValdrik && DMValdrik->pantallasMaximizadas == 1)
        s->showMaximized();
    else
        s->showNormal();
    actualizaVentanasActivas();
}

void TdMain03::dxBarButton2Click()
{
    const bool visible = dxNavBar1->isVisibleTo(this);
    addDockWidget(dockWidgetArea(dxNavBar1) == Qt::LeftDockWidgetArea ? Qt::RightDockWidgetArea
                                                                       : Qt::LeftDockWidgetArea,
                  dxNavBar1);
    dxNavBar1->setVisible(visible);
}

void TdMain03::dxBarButton4Click() { dxNavBar1->setVisible(!dxNavBar1->isVisibleTo(this)); }

void TdMain03::dxBarButton5Click()
{
    if (QMdiSubWindow* s = areaMdi->activeSubWindow()) s->showMinimized();
}

void TdMain03::dxBarButton7Click()
{
    QMdiSubWindow* s = areaMdi->activeSubWindow();
    if (!s) return;
    if (s->isMaximized())
        s->showNormal();
    else
        s->showMaximized();
}

void TdMain03::dxStatusBar1Panels8DblClick()
{
    QString direccion = paneles[8]->text().trimmed();
    if (direccion.isEmpty()) return;
    if (!direccion.contains(QLatin1String("://"))) direccion.prepend(QStringLiteral("https://"));
    QDesktopServices::openUrl(QUrl(direccion));
}

void TdMain03::Button1Click()
{
    Memo1->clear();
    std::function<void(QAction*, const QString&)> listaSubMenu = [&](QAction* sub, const QString& linea) {
        for (QAction* a : sub->menu()->actions()) {
            const QString l = QStringLiteral("%1|%2|%3").arg(a->objectName(), a->text(), linea);
            if (a->menu())
                listaSubMenu(a, l);
            else
                Memo1->appendPlainText(l);
        }
    };
    for (const QString& tab : dxRibbon1->nombresTabs()) {
        for (const QString& barra : dxRibbon1->barrasDeTab(tab)) {
            for (QAction* a : dxRibbon1->itemsDeBarra(barra)) {
                const QString l = QStringLiteral("%1|%2|%3|%4")
                                      .arg(a->objectName(), a->text(), tab, dxRibbon1->tituloTab(tab));
                if (a->menu())
                    listaSubMenu(a, l);
                else
                    Memo1->appendPlainText(l);
            }
        }
    }
}
