#pragma once
// The sales invoice screen (document type 600). It gathers the header and shows what the
// headless objects answer: the header rules (encabezado/CapturaEncabezado), the shared
// look-up helper and the headless invoice (factura/Factura), which writes the lines, the
// saves and the sections of the pages embedded in the tabs. The number field is the gate between
// documents: entering it leaves the document on screen (removing it when it has no
// lines), confirming a number opens that document or creates it.

#include "screens/Pantalla.h"

#include <QDate>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolBar;
class FbQuery;
class FbTransaction;
class cCFD;
class cPNombres;
class TdAcuiFacturD2;
class TdManttoDet;
class PaginaAddenda;
class PaginaBoletas;
class PaginaCartaPorte;
class PaginaDoctosRelacionados;
class PaginasExportacion;
namespace factura {
class ErrorFactura;
class Factura;
struct RenglonFactura;
class OtrosImpuestosFactura;
class SeccionAddenda;
class SeccionCartaPorte;
class SeccionDoctosRelacionados;
class SeccionExportacion;
}  // namespace factura

class TdFactur2C : public Pantalla {
    Q_OBJECT
public:
    explicit TdFactur2C(QWidget* padre = nullptr);
    ~TdFactur2C() override;

    // --- state read and written by every part of the screen
    bool puedeModificar = false, puedeCancelar = false, puedeModificarPrecios = false;
    bool sinValidarUltimaFecha = false, puedeAltaDatosCliente = false, puedeModificarDatosCliente = false;
    bool vencidoAutorizado = true, soloInsercion = false, soloPrecioDistintoCero = false;
    int tipoGrabacion = 0;
    double limiteCredito = 0;
    bool esDoctoNuevo = false, hayDatosExportacion = false;
    int fechaAsignada = 0;
    int almacenPredefinido = 1;
    bool modoSupervisor = false, soloMesActual = false;
    bool sinLimitePorSaldo = false, sinLimitePorEstado = false;
    QString archivoXML, archivoPDF, archivoPDFCliente, archivoPDFCartaPorte;

    // --- routines other screens call
    void FormShow();
    // Opens the document of the series and number fields. A refusal shows its message and
    // answers false (the caller treats the opening as failed).
    bool abreDocumento();
    void habilitaGrabar();
    void restringeCampo(int campo, bool soloLectura, int tecla);
    void muestraAddenda(int codigo);
    void poneTipoCambio();
    void muestraDetalle();

    // --- handlers
    void cxNoDoctoEnter();
    void cxNoDoctoConfirma();  // Enter or Tab in the number field
    void cxNoDoctoPropertiesButtonClick();
    void cxSeriePropertiesButtonClick();
    void cxFechaPropertiesChange();
    void dxBarButton1Click();  // "Nuevo"
    void dxBarButton2Click();  // "Alta Clts."
    void dxBarButton4Click();  // "Asigna Fecha"
    void cxButton1Click();     // "Grabar" of "Configuración"
    void cxCliProExit();
    void poneDatosCliente(bool desdeOrigen);
    void cxCliProPropertiesButtonClick();
    void cxVendedorExit();
    void cxVendedorPropertiesButtonClick();
    void cxAlmacenExit();
    void cxAlmacenPropertiesButtonClick();
    void cxEnviarAExit();
    void cxEnviarAPropertiesButtonClick();
    void cxDivisaExit();
    void cxDivisaPropertiesButtonClick();
    void cxButton2Click();  // "Aplicar"
    void cxOrigenClick();
    void cxCargosPropertiesButtonClick();
    void noDisponible(const QString& titulo);
    // --- end of the invoice's life
    void dxBorraClick();     // "Borra Docto."
    void dxCancelarClick();  // "Cancela Docto."
    // --- stamping and printing
    void cxImprimirClick();
    void imprimeDocumento();
    // Stamps (the engine's electronic step) and prints the invoice in one format; false when
    // the stamp was refused or failed (its message shown), and nothing was printed then.
    bool timbraImprime(int formato, bool sinVistaPrevia, bool soloPDF);
    void dxBBCFDEnvEMailClick();  // "Enviar por Correo"
    void dxBBArchivosClick();     // "Archivos Adjuntos"
    // The retail-chain addenda question after printing.
    void enviaAddenda();
    // The screen's CFDI engine (its hooks let the provider's dialogs take part).
    cCFD& motorCfd() { return *cfd; }

    // --- lines (modes: 1 insert, 2 delete, 3 modify; the result is the dialog's)
    void cxGrid1Enter();
    void dxInsertRecClick();
    void dxModifyRecClick();
    void dxBorrarRecClick();
    int capturaDetalle(int modo);
    int capturaDetalleGeneral(int modo);
    int capturaDetalleAcuicola(int modo);
    bool operaRenglon(int modo, int lineaAnterior, const factura::RenglonFactura& r);
    void terminaRenglon(bool escrito, int modo, int resultado, int fila);
    void poneTotales();
    // --- saves
    void cxGrabarContadoClick();
    void cxGrabarCreditoClick();
    // A refused save or line operation: its text, caption, icon and focus.
    void muestraRechazo(const factura::ErrorFactura& e);

    factura::Factura& factura() { return *factura_; }

    // The state text of status panel 1.
    QString estadoDocumento() const;
    QString serie() const;  // trimmed; " " for an empty series where the tables need it
    int noDocto() const;

    // --- controls (names of the design)
    QDateEdit* cxFecha;
    QLineEdit *cxSerie, *cxNoDocto;
    QPushButton* cxOrigen;
    QTabWidget* cxPageControl1;
    QWidget *cxTabSheet1, *tabAdicionales, *tabExportacion, *tabAdicExportacion, *cxTBAddenda, *cxTBBoletas,
        *tabDoctoRelacionado, *tabCartaPorte;
    QGroupBox* grpDatosGenerales;
    QLineEdit *cxCliPro, *cxNombre, *cxDomicilio, *cxPoblacion, *cxRFC, *cxVendedor, *cxAlmacen, *cxCargos;
    QLabel *cxLVendedor, *cxLAlmacen, *cxLEnviarA, *cxLDivisa;
    QLineEdit *cxEnviarA, *cxDivisa, *cxTCambio, *cxDeduccion, *cxVehiculo, *cxChofer, *cxRefer;
    QPushButton* cxButton2;
    QTableView *cxGrid1, *cxGrid2;
    QStandardItemModel *modeloRenglones, *modeloUnidades;
    TdManttoDet* manttoDet;
    TdAcuiFacturD2* acuiFacturD2;
    PaginaCartaPorte* paginaCartaPorte;
    PaginaDoctosRelacionados* paginaDoctosRelacionados;
    PaginasExportacion* paginasExportacion;
    PaginaAddenda* paginaAddenda;
    PaginaBoletas* paginaBoletas;
    QTabWidget* cxPageControl2;
    QWidget *cxTabSheet2, *tabObservaciones, *cxTabSheet4;
    QPushButton *cxGrabarContado, *cxGrabarCredito, *cxImprimir, *cxButton1;
    QComboBox *cxCondPago, *cxUsoCFDI, *cxFormato, *cxFormatoPDF;
    QLabel *lbCondPago, *lbRetenciones, *cxRetenciones;
    QLabel *cxSubTotal, *cxDescuentos, *cxImpuestos, *cxTotal;
    QPlainTextEdit* cxObserv;
    QLabel* dxStatusBar1[3];
    QToolBar *tbEspeciales, *tbGenerales, *tbDetalle, *tbCFDEMail;
    QAction *dxBarButton1, *dxTransfer, *dxBBArchivos, *dxPackList, *dxBarButton2, *dxBBN60, *dxBBModExp,
        *dxBarButton4, *dxBorra, *dxCancelar, *dxReimprimir, *dxInsertRec, *dxModifyRec, *dxBorrarRec,
        *dxBBCFDEnvEMail;

protected:
    void alMostrar() override { FormShow(); }
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void construyeEncabezado(QWidget* arriba);
    void construyeInferior();
    void bloquea();
    void habilitaCaptura(bool si);
    void datosClienteEditables(bool si);
    void muestraDocto();
    void creaDocumento();
    // The header fields on screen into the invoice (before a save).
    void tomaEncabezado();
    // Puts the pages into their sections; false (message shown) when one refuses.
    bool vuelcaPaginas();
    void muestraPaginas();
    void guarda(bool contado);
    bool reglasFecha();
    bool reglasElectronicas();
    int siguienteNumero();
    bool sinGuardar() const;
    void aviso(const QString& texto, int linea);
    void error(const QString& texto, const QString& titulo, QWidget* foco);

    std::unique_ptr<FbTransaction> trDocto_;
    std::unique_ptr<FbQuery> qNombres_;
    std::unique_ptr<factura::Factura> factura_;
    std::unique_ptr<factura::OtrosImpuestosFactura> otrosImpuestos_;
    std::unique_ptr<factura::SeccionCartaPorte> seccionCartaPorte_;
    std::unique_ptr<factura::SeccionDoctosRelacionados> seccionDoctosRelacionados_;
    std::unique_ptr<factura::SeccionExportacion> seccionExportacion_;
    std::unique_ptr<factura::SeccionAddenda> seccionAddenda_;
    std::unique_ptr<cCFD> cfd;
    cPNombres* nombres = nullptr;
    std::unique_ptr<cPNombres> nombresPropio_;
    int usaAddendaCliente_ = 0;
    bool mostrado_ = false;
};

// The open invoice screen (nullptr while none is open).
extern TdFactur2C* dFactur2C;
