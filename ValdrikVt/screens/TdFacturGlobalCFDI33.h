#pragma once
// "Factura Global": one invoice (type 600) to the public in general that gathers delivery
// notes. The screen is thin over facturaglobal::FacturaGlobal: the number field opens or
// creates the header, "Filtrar" fills the results grid with the notes of the ranges, and
// "Grabar" saves the grid as the invoice's lines. A stored global invoice is never edited
// again. As in the invoice screen, entering the number field leaves the document on screen
// (removing it when it has no lines).

#include "facturaglobal/FacturaGlobal.h"
#include "screens/Pantalla.h"

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTabWidget;
class QToolBar;
class FbQuery;
class FbTransaction;
class cCFD;
class cPNombres;

class TdFacturGlobalCFDI33 : public Pantalla {
    Q_OBJECT
public:
    explicit TdFacturGlobalCFDI33(QWidget* padre = nullptr);
    ~TdFacturGlobalCFDI33() override;

    void FormShow();
    // --- number field, series, "Nuevo"
    void cxNoDoctoEnter();
    void cxNoDoctoConfirma();  // Enter or Tab
    void cxNoDoctoClick();
    void cxNoDoctoPropertiesButtonClick();
    void cxSeriePropertiesButtonClick();
    void dxBarButton1Click();
    bool abreDocumento();
    // --- customer and global information
    void cxCliProConfirma();  // Enter or Tab in the customer code
    void cxCliProPropertiesButtonClick();
    bool poneDatosCliente();
    // --- selection and results
    void cxFiltrarClick();
    void cxSoloVivosCambio(bool marcado);
    void cxSerieRemPropertiesButtonClick();
    void cxClienteRemPropertiesButtonClick();
    void presentaDetalle();
    // --- save
    void cxGrabarClick();

    QString estadoDocumento() const;
    QString serie() const;  // trimmed, upper case
    int noDocto() const;
    const std::vector<facturaglobal::FilaGlobal>& resultados() const { return resultados_; }

    // --- controls (names of the design)
    QDateEdit* cxFecha;
    QLineEdit *cxSerie, *cxNoDocto;
    QTabWidget* cxPageControl1;
    QWidget* cxTabSheet1;
    QGroupBox *dxLayoutControl2Group_Root, *dxLayoutControl1Group3, *dxLayoutControl1Group4;
    QLineEdit *cxCliPro, *cxNombre, *cxRFC;
    QComboBox *cxFormaPago, *cxPeriodicidad, *cxMeses;
    QSpinBox* cxAnnio;
    QLabel *lbPeriodicidad, *lbMeses, *lbAnnio;
    QPlainTextEdit* cxObserv;
    QDateEdit *cxFecIni, *cxFecFin;
    QLineEdit *cxSerieRem, *cxNoDoctoRem, *cxClienteRem, *cxRFCRem;
    QCheckBox *cxSoloVivos, *cxAjusteNeg;
    QPushButton* cxFiltrar;
    QTableView* cxGrid1DBTableView1;
    QStandardItemModel* dxMDResultados;
    QLabel* cxPie;
    QPushButton *cxGrabar, *cxImprimir;
    QLabel* dxStatusBar1[3];
    QToolBar *tbEspeciales, *tbGenerales, *tbCFDEMail;
    QAction *dxBarButton1, *dxBorra, *dxCancelar, *dxAsignaFecha, *dxReimprimir, *dxBBCFDEnvEMail;

    bool soloInsercion = false;
    bool documentoNuevo = false;

protected:
    void alMostrar() override { FormShow(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void habilitaGrupos(bool si);
    void cierraDocumento();
    void insertaDocumento();
    void presentaDocumento(const facturaglobal::EncabezadoGlobal& e);
    void llenaResultados(const std::vector<facturaglobal::FilaGlobal>& filas);
    bool reglasElectronicas();
    bool reglasFecha();
    int siguienteNumero();
    void aviso(const QString& texto, int linea);
    void falla(const std::exception& e, int linea);
    void error(const QString& texto, const QString& titulo, QWidget* foco);

    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> qNombres_;
    std::unique_ptr<cPNombres> nombresPropio_;
    cPNombres* nombres = nullptr;
    std::unique_ptr<cCFD> cfd;
    std::unique_ptr<facturaglobal::FacturaGlobal> global_;
    std::vector<facturaglobal::FilaGlobal> resultados_;
    // The number opened last: the leave step examines only that document, never a
    // number the field merely proposes.
    QString serieAbierta_;
    int noDoctoAbierto_ = 0;
};
