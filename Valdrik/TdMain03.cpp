#include "TdMain03.h"

#include "Cinta.h"
#include "CintaIconos.h"
#include "IniPrograma.h"
#include "THServicios.h"
#include "TdEmpresas.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "screens/Pantalla.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

TdMain03* dMain03 = nullptr;

namespace {

// A label that reports a click or a double click (the maker's address).
class PanelPulsable : public QLabel {
public:
    explicit PanelPulsable(QWidget* padre, std::function<void()> alPulsar)
        : QLabel(padre), alPulsar_(std::move(alPulsar))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { alPulsar_(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) alPulsar_();
    }

private:
    std::function<void()> alPulsar_;
};

int sorteo(int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); }

QString nombreArchivo(const QString& ruta)
{
    const qsizetype i = qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? ruta : ruta.mid(i + 1);
}

}  // namespace

TdMain03::TdMain03(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("dMain03"));
    setWindowTitle(QStringLiteral("Valdrik"));
    construye();
    mostrarActividadesEngorda = false;
    if (DMValdrik) DMValdrik->pantallasMaximizadas = 0;
    FormCreate();
    if (!dMain03) dMain03 = this;
}

TdMain03::~TdMain03()
{
    detieneServicios();
    if (Pantalla::areaMDI() == areaMdi) Pantalla::setAreaMDI(nullptr);
    if (dMain03 == this) dMain03 = nullptr;
}

void TdMain03::construye()
{
    dxRibbon1 = new Cinta(this);
    setMenuWidget(dxRibbon1);
    connect(dxRibbon1, &Cinta::itemPulsado, this, &TdMain03::pulsado);

    areaMdi = new QMdiArea(this);
    areaMdi->setObjectName(QStringLiteral("areaMdi"));
    setCentralWidget(areaMdi);
    // the screens the packages open from the menus are children of this area
    Pantalla::setAreaMDI(areaMdi);

    dxNavBar1 = new BarraNavegacion(dxRibbon1, this);
    addDockWidget(Qt::LeftDockWidgetArea, dxNavBar1);
    connect(dxNavBar1, &BarraNavegacion::entradaPulsada, this, &TdMain03::pulsado);

    // The open screens stay reachable when the navigation bar is hidden (as it is for
    // every company with electronic invoicing): the same entries, from the quick-access bar.
    ventanasActivas = new QAction(cintaIconos::icono(QStringLiteral("Ventanas Activas"), 'S'),
                                  QStringLiteral("Ventanas Activas"), this);
    ventanasActivas->setObjectName(QStringLiteral("ventanasActivas"));
    auto* lista = new QMenu(this);
    lista->setObjectName(QStringLiteral("ventanasActivasMenu"));
    ventanasActivas->setMenu(lista);
    connect(lista, &QMenu::aboutToShow, this, [this, lista] {
        lista->clear();
        const QList<QAction*> entradas = dxNavBar1->entradas(QStringLiteral("dxNBGVentanas"));
        if (entradas.isEmpty()) lista->addAction(QStringLiteral("(ninguna ventana abierta)"))->setEnabled(false);
        for (QAction* a : entradas) lista->addAction(a);
    });
    QToolBar* rapido = dxRibbon1->accesoRapido();
    rapido->addAction(ventanasActivas);
    if (auto* b = qobject_cast<QToolButton*>(rapido->widgetForAction(ventanasActivas))) {
        b->setPopupMode(QToolButton::InstantPopup);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }

    dxStatusBar1 = new QStatusBar(this);
    dxStatusBar1->setObjectName(QStringLiteral("dxStatusBar1"));
    // The panels keep their widths, but never push the window past the screen: on a
    // narrow screen the last ones are cut, as the panels of a status bar are.
    dxStatusBar1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setStatusBar(dxStatusBar1);
    const int anchos[9] = {120, 120, 120, 120, 100, 100, 100, 120, 80};
    for (int i = 0; i < 9; ++i) {
        if (i == 8)
            paneles[i] = new PanelPulsable(dxStatusBar1, [this] { dxStatusBar1Panels8DblClick(); });
        else
            paneles[i] = new QLabel(dxStatusBar1);
        paneles[i]->setObjectName(QStringLiteral("dxStatusBar1Panel%1").arg(i));
        paneles[i]->setMinimumWidth(anchos[i]);
        dxStatusBar1->addPermanentWidget(paneles[i]);
    }
    paneles[8]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto timer = [this](const char* nombre, void (TdMain03::*f)()) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(nombre));
        connect(t, &QTimer::timeout, this, f);
        return t;
    };
    TimerStats = timer("TimerStats", &TdMain03::TimerStatsTimer);
    TimerVerCanc = timer("TimerVerCanc", &TdMain03::TimerVerCancTimer);
    TimerDescMasiva = timer("TimerDescMasiva", &TdMain03::TimerDescMasivaTimer);
    TimerTCANC = timer("TimerTCANC", &TdMain03::TimerTCANCTimer);

    // The developers' listing of the ribbon: never shown to users.
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    connect(Button1, &QPushButton::clicked, this, &TdMain03::Button1Click);
    resize(1398, 761);
}

void TdMain03::FormCreate()
{
    // The ribbon stays above the screens; nothing else of the frame needs setting here.
    dxRibbon1->raise();
    aplicaColorCinta();
}

void TdMain03::aplicaColorCinta()
{
    dxRibbon1->setAutoFillBackground(true);
    QPalette p = dxRibbon1->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    dxRibbon1->setPalette(p);
}

void TdMain03::ponPanel(int i, const QString& texto)
{
    paneles[i]->setText(texto);
    paneles[i]->setMinimumWidth(i == 8 ? qMax(80, 7 * static_cast<int>(texto.size()))
                                       : 7 * static_cast<int>(texto.size()));
}

void TdMain03::iniciaSesion()
{
    for (QTimer* t : {TimerStats, TimerVerCanc, TimerDescMasiva, TimerTCANC}) t->stop();
    // The selected tab's groups show at once; a double click on its header folds them.
    dxRibbon1->setMostrarGrupos(true);
    setWindowTitle(QStringLiteral("%1 (*** %2 ***)").arg(EmpresaActual, CiaNom));
    ponPanel(6, QStringLiteral("%1.%2").arg(asRelease, QStringLiteral("12")));
    ponPanel(1, SucursalRemota != 0 ? QStringLiteral("Sucursal") : QStringLiteral("Matriz"));
    if (DMValdrik) DMValdrik->conectaDataBase();
    ponPanel(2, QStringLiteral("Srv: ") + instal.dameServidor().toUpper());
    ponPanel(3, QStringLiteral("BD: ") + nombreArchivo(instal.DBBaseDatos).toUpper());
    ponPanel(4, QStringLiteral("Usr: ") + UsuarioActual);
    ponPanel(8, iniprograma::paginaWeb());

    iniciaServicio(QStringLiteral("200"));
    TimerStats->setInterval(2400000 + 60000 * sorteo(20));
    TimerStats->start();
    TimerTCANC->setInterval(2400000 + 60000 * sorteo(20));
    TimerTCANC->start();
    TimerVerCanc->setInterval(3600000 + 60000 * sorteo(60));
    TimerVerCanc->start();
    if (instal.restDescargarXMLAutomatico != 0) {
        TimerDescMasiva->setInterval(60000);
        TimerDescMasiva->start();
    }
    conectaVentanaActiva(true);
    aplicaColorCinta();
    aplicaModulosYDerechos();
    if (mostrarActividadesEngorda)
        if (QAction* a = dxRibbon1->item(QStringLiteral("dxBLBActProgramadas"))) {
            // Opened for the user, not asked for: a screen not built yet stays quiet.
            avisar_ = false;
            a->trigger();
            avisar_ = true;
        }
}

void TdMain03::conectaVentanaActiva(bool si)
{
    if (ventanaActiva_) disconnect(ventanaActiva_);
    ventanaActiva_ = {};
    if (si)
        ventanaActiva_ = connect(areaMdi, &QMdiArea::subWindowActivated, this,
                                 &TdMain03::informaVentanaActiva);
}

void TdMain03::closeEvent(QCloseEvent* e)
{
    // Closing never closes the window: it ends the session.
    e->ignore();
    try {
        FormClose();
    } catch (const std::exception& ex) {
        mensajes::error(QString::fromLocal8Bit(ex.what()));
    }
}

void TdMain03::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &TdMain03::ajustaAPantalla);
}

void TdMain03::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    ajustaAPantalla();
}

void TdMain03::ajustaAPantalla()
{
    if (isMaximized() || isMinimized() || isFullScreen()) return;
    QScreen* pantalla = screen();
    if (!pantalla) return;
    const QRect libre = pantalla->availableGeometry();
    // The frame (title bar and borders) counts too: the buttons of the title bar and the
    // end of the status bar must stay on screen.
    const QRect marco = frameGeometry();
    const QRect dentro = geometry();
    const int extraAncho = qMax(0, marco.width() - dentro.width());
    const int extraAlto = qMax(0, marco.height() - dentro.height());
    const QSize maximo(libre.width() - extraAncho, libre.height() - extraAlto);
    QSize tam = dentro.size().boundedTo(maximo).expandedTo(minimumSizeHint().boundedTo(maximo));
    if (tam != dentro.size()) resize(tam);
    QRect r = frameGeometry();
    int x = qBound(libre.left(), r.left(), qMax(libre.left(), libre.right() - r.width() + 1));
    int y = qBound(libre.top(), r.top(), qMax(libre.top(), libre.bottom() - r.height() + 1));
    if (x != r.left() || y != r.top()) move(x, y);
}

void TdMain03::FormClose()
{
    cierraVentanas();
    conectaVentanaActiva(false);
    if (DMValdrik && DMValdrik->IBBasesD1->connected()) {
        // The user's window options; a company that could not be written keeps the old
        // ones, and the session still ends.
        try {
            TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
            ini.WriteInteger(UsuarioActual, QStringLiteral("posMenuLeft"),
                             dockWidgetArea(dxNavBar1) == Qt::LeftDockWidgetArea ? 0 : 1);
            ini.WriteInteger(UsuarioActual, QStringLiteral("opcMenuLeft"), dxNavBar1->grupoActivo());
            ini.WriteBool(UsuarioActual, QStringLiteral("transparentarFondo"), false);
        } catch (const std::exception& ex) {
            registraErrorArchivo(QStringLiteral("Opciones de ventana de %1: %2")
                                     .arg(UsuarioActual, QString::fromLocal8Bit(ex.what())));
        }
    }
    for (QTimer* t : {TimerStats, TimerVerCanc, TimerDescMasiva, TimerTCANC}) t->stop();
    // No services thread may work on the company once it is closed.
    detieneServicios();
    try {
        if (DMValdrik) DMValdrik->desconectaDataBase();
    } catch (const std::exception&) {
        // the login dialog comes back all the same
    }
    if (dEmpresas) muestraEmpresas(false);
}

// --- background services

void TdMain03::iniciaServicio(const QString& tarea)
{
    ParametrosServicio p;
    if (DMValdrik && DMValdrik->IBBasesD1->connected()) {
        p.baseDatos = DMValdrik->IBBasesD1->databaseName();
        p.log = DMValdrik->logActividad;
    }
    p.urlEstadisticas = iniprograma::urlEstadisticas();
    p.rfc = RFCFiscal;
    try {
        p.tablaDocto = instal.nombreTabla(QStringLiteral("DOCTO_"));
        p.tablaMovto = instal.nombreTabla(QStringLiteral("MOVTO_"));
    } catch (const std::exception&) {
        // a name part that cannot be a table name: the clean-up has nothing to work on
    }
    auto* t = new THServicios(tarea, p);
    t->OnMensajeTexto = [this](QObject* s, const QString& texto) { THMensajeTexto(s, texto); };
    t->setReceptor(this);
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    servicios_.removeAll(nullptr);
    servicios_ << t;
    t->start();
}

void TdMain03::THMensajeTexto(QObject*, const QString& texto) { paneles[7]->setText(texto); }

void TdMain03::TimerStatsTimer() { iniciaServicio(QStringLiteral("200")); }
void TdMain03::TimerTCANCTimer() { iniciaServicio(QStringLiteral("700")); }
void TdMain03::TimerVerCancTimer() { iniciaServicio(QStringLiteral("400")); }

void TdMain03::TimerDescMasivaTimer()
{
    if (TimerDescMasiva->interval() == 60000) {
        TimerDescMasiva->setInterval(1800000 + 60000 * sorteo(60));
        TimerDescMasiva->start();
    }
    iniciaServicio(QStringLiteral("600"));
}

void TdMain03::detieneServicios()
{
    for (const QPointer<THServicios>& t : servicios_)
        if (t) t->requestInterruption();
    for (const QPointer<THServicios>& t : servicios_) {
        if (!t) continue;
        while (!t->wait(50)) mensajes::atiendePendientes();
    }
    servicios_.removeAll(nullptr);
}

int TdMain03::serviciosEnCurso() const
{
    int n = 0;
    for (const QPointer<THServicios>& t : servicios_)
        if (t && t->isRunning()) ++n;
    return n;
}
