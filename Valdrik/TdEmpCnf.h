#pragma once
// The company configuration dialog: adds a company to the program INI file, changes its
// entries (legal name, tax id, database, remote branch, module switches, administrator
// key) or removes it; its third tab keeps the company's users, their passwords and their
// rights in the company's settings store. The caller sets the mode in vStatus
// ("Adicionando...", "Modificando...", "Borrando..."; the first letter counts) and, for
// the last two, the company in EmpresaActual.

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

class TdEmpCnf : public QDialog {
    Q_OBJECT
public:
    explicit TdEmpCnf(QWidget* parent = nullptr);
    ~TdEmpCnf() override;

    QLineEdit* vNombre;
    QLineEdit* vDesc;
    QLineEdit* vRFC;
    QTabWidget* cxPageControl1;
    QWidget* cxTabSheet1;
    QWidget* cxTabSheet2;
    QWidget* cxTabSheet3;
    QListWidget* vModulos;
    QPushButton* cxModAlf;
    QPushButton* cxModClear;
    QSpinBox* cxModCols;
    QLineEdit* cxDBServidor;
    QLineEdit* cxDBBaseDatos;
    QCheckBox* sbSucRem;
    QLineEdit* vCveAdm;
    QLineEdit* vCveVer;
    QPushButton* cxGrabar;
    QLabel* vStatus;
    QGroupBox* dxLCGNombres;
    QWidget* dxLCGConfig;

    // users tab
    QListWidget* vLstUsuarios;
    QLineEdit* vUsuario;
    QLineEdit* vClave;
    QPushButton* cxGrabarUsuario;
    QPushButton* cxBorrarUsuario;
    QListWidget* vLstDerechos;

    // --- handlers
    void FormShow();
    void cxGrabarClick();
    void vModulosExit();
    void cxModAlfClick();
    void cxModClearClick();
    void cxModColsPropertiesChange();

    // --- users and rights
    void cargaDerechos();
    void LeeUsuarios();
    void poneDatosUsr();
    void vLstUsuariosClick();
    void cxGrabarUsuarioClick();
    void cxBorrarUsuarioClick();

    // The MD5 digest of earlier releases (32 upper-case hexadecimal digits); keys are
    // stored salted now, and this only recognises the old entries.
    static QString dameMD5(const QString& texto);

    // The database file offered to a new company: a file of the user's data folder,
    // opened by the embedded engine (empty server), that no company uses and that does
    // not exist yet.
    static QString baseDatosLocalPorOmision(const QString& nombre);

    // The company of the INI file whose database is that one (the same server and file),
    // apart from excepto; empty when none.
    static QString empresaQueUsaBase(const QString& servidor, const QString& base,
                                     const QString& excepto);
    // The listed company with that name in any letter case; empty when none.
    static QString empresaConNombre(const QString& nombre);

    // The mode's letter: 'A' add, 'M' modify, 'B' delete.
    QChar modo() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    QWidget* construyeUsuarios();
    void sugiereBaseDatos(const QString& nombre);
    bool moduloMarcado(const QString& caption) const;
    QString claveRecordada_;   // the stored entry of the user last shown
    bool claveTocada_ = false;
    bool mostrado_ = false;
    bool baseSugerida_ = true;  // the file box still holds the suggestion
};

extern TdEmpCnf* dEmpCnf;
