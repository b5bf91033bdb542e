#pragma once
// The company list and login dialog: lists the companies of the program INI file, takes
// the user name and password, logs the user into the selected company, and opens the
// company configuration for an administrator. While it is shown the module packages load
// on a thread of their own; the Enter button waits for them.

#include <QDialog>
#include <QString>

#include "IniPrograma.h"

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class QTimer;
class QToolButton;
class TablaMemoria;
class ModeloTablaMemoria;
class THModulos;

class TdEmpresas : public QDialog {
    Q_OBJECT
public:
    explicit TdEmpresas(QWidget* parent = nullptr);
    ~TdEmpresas() override;

    TablaMemoria* dxMDEmpresas;
    QTableView* cxGrid1;
    QToolButton* cxAddEmpresa;
    QToolButton* cxDelEmpresa;
    QToolButton* cxButton8;
    QMenu* dxBarPopupMenu1;
    QLabel* cxImage1;
    QLabel* lRFCFiscal;
    QLabel* lEmpresa;
    QLineEdit* vUsuario;
    QLineEdit* vClave;
    QPushButton* vEntrar;
    QProgressBar* vProgresoCarga;
    QWidget* dxLCIProgresoCarga;
    QStatusBar* dxStatusBar1;
    QLabel* panelesEstado[4];
    QTimer* Timer1;

    // --- handlers
    void FormShow();
    void Timer1Timer();
    void dxMDEmpresasAfterScroll();
    void cxButton2Click();   // add a company
    void cxButton4Click();   // delete the selected company
    void cxGrid1DBTableView1ConfiguracionPropertiesButtonClick();
    void cxGrid1DBTableView1UsuariosPropertiesButtonClick();
    void cxGrid1DBTableView1CellDblClick();
    void dxBBSkinsBlackClick(const QString& skin);
    void vEntrarClick();
    void vClaveKeyDown(int tecla);

    // --- operations
    void LeeEmpresas();
    void aplicarSkin(const QString& nombre);
    void cargaModulosActivado(THModulos* sender, const QString& modulo, const QString& mensaje,
                              bool cargado);
    void cargaTerminada(THModulos* sender);
    void ShowMessageEmpresas(const QString& texto);
    // The password is right for the user in the selected company (both upper-cased). A
    // password of an earlier release that matches is stored salted at once.
    bool CveUsuario(const QString& usuario, const QString& clave);
    static QString dameMD5(const QString& texto);

    // After a password of an earlier release was stored salted: asks whether to rebuild
    // the database from a backup (so the old clear-text version leaves the file) and does
    // it on a worker with the connecting window, which can cancel it.
    void ofreceLimpieza(const QString& baseDatos);

    // The selected row as the list loaded it.
    iniprograma::Empresa empresaSeleccionada() const;

    // Selects the row at that position of the list (0 = first) as a click would.
    void seleccionaFila(int fila);
    int filaSeleccionada() const;

    // Where the loader looks for the packages (the executable's folder by default).
    QString carpetaModulos;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    // Checks the typed key against the selected company's administrator key; on failure
    // shows the message. Then, whatever the answer, reloads the list.
    bool claveAdministrador();
    void abreConfiguracion(const QString& modoTexto, int tab);
    void terminaAccion();
    void ponBotonesFila();
    void protege(const std::function<void()>& f);
    ModeloTablaMemoria* modelo_;
    bool cargandoGrid_ = false;
    int filaBotones_ = -1;
};

extern TdEmpresas* dEmpresas;

// Shows the dialog modally; on a login runs the main window's post-login set-up and
// shows it, otherwise asks the application to end. inicio is true at start-up. Returns
// the dialog's result (1 for a login).
int muestraEmpresas(bool inicio);
