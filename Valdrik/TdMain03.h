#pragma once
// The main window: the ribbon of every module, the navigation bar, the screens of the
// packages as child windows and the status bar of the session. Created once and reused
// for every login: each login runs iniciaSesion (company, caption, status bar, services,
// ribbon by module switches and rights); a request to close it ends the session instead,
// disconnects the company and brings the login dialog back.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

class BarraNavegacion;
class Cinta;
class QAction;
class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TIniFirebird;
class THServicios;
class TdBaseModuloForm;

class TdMain03 : public QMainWindow {
    Q_OBJECT
public:
    explicit TdMain03(QWidget* parent = nullptr);
    ~TdMain03() override;

    Cinta* dxRibbon1;
    BarraNavegacion* dxNavBar1;
    QMdiArea* areaMdi;
    QStatusBar* dxStatusBar1;
    QLabel* paneles[9];
    QTimer* TimerStats;
    QTimer* TimerVerCanc;
    QTimer* TimerDescMasiva;
    QTimer* TimerTCANC;
    QPushButton* Button1;
    QPlainTextEdit* Memo1;

    bool mostrarActividadesEngorda = false;

    // --- life cycle
    void FormCreate();
    void iniciaSesion();
    // The close handler: ends the session and shows the login dialog again (the window
    // itself stays).
    void FormClose();

    // --- ribbon by module switches and rights
    void aplicaModulosYDerechos();
    void aplicaDerechos(TIniFirebird& ini);
    // The ribbon's colours follow the application's skin.
    void aplicaColorCinta();

    // --- opening screens and the window's commands
    void dxBBAcercaDeClick(QAction* item);
    void dxBBReAplic01Click(QAction* item);
    void dxBMMenuPClickItem(QAction* item);
    void abrePantalla(QAction* item, bool exclusivo);
    void cierraVentanas();
    void minimizaVentanas();
    void actualizaVentanasActivas();
    void muestraVentana(QAction* item);
    void informaVentanaActiva();
    void dxBBCerrarVentanasClick();
    void dxBBConfGralClick();
    void dxBBArchivosClick();
    void dxBarButton2Click();
    void dxBarButton4Click();
    void dxBarButton5Click();
    void dxBarButton7Click();
    void dxStatusBar1Panels8DblClick();
    void dxBBdRepUsrClick();
    void Button1Click();

    // --- background services
    void iniciaServicio(const QString& tarea);
    void THMensajeTexto(QObject* sender, const QString& texto);
    void TimerStatsTimer();
    void TimerTCANCTimer();
    void TimerVerCancTimer();
    void TimerDescMasivaTimer();
    // Asks every running services thread to stop and waits for them.
    void detieneServicios();
    int serviciosEnCurso() const;

    // The one answer of an option whose screen is not built yet, naming it by its caption.
    static QString textoNoDisponible(const QString& titulo);
    // Keeps a window that is not maximised inside the screen's free area.
    void ajustaAPantalla();
    // The quick-access drop-down listing the open screens (the same entries as the
    // navigation bar's "Ventanas Activas", reachable when that bar is hidden).
    QAction* ventanasActivas = nullptr;

    // The module form of a package when one exists (its class name, as "TdValdrikUtForm").
    static TdBaseModuloForm* moduloForm(const QString& clase);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construye();
    void pulsado(QAction* item);
    void avisaNoDisponible(QAction* item);
    void conectaVentanaActiva(bool si);
    void ponPanel(int i, const QString& texto);
    QVector<QPointer<THServicios>> servicios_;
    QMetaObject::Connection ventanaActiva_;
    bool avisar_ = true;
};

extern TdMain03* dMain03;
