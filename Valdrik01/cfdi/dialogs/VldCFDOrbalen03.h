#pragma once
// The stamping and cancellation dialog: shows the progress and the raw answer of the
// provider, keeps the choice of environment, and hands the outcome back in its public
// members. The SOAP exchange, the reading of the stamp and the cancellation rules are the
// headless objects' (cfdi::OficinaFoliosSoap, cfdi::leeTimbre, cfdi::cancela); the
// dialog writes nothing into the document tables.

#include "cfdi/Cancelacion.h"
#include "cfdi/OficinaFolios.h"
#include "cfdi/Timbre.h"
#include "screens/Pantalla.h"

#include <QElapsedTimer>

class FbDatabase;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class TdCFDOrbalen03 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdCFDOrbalen03(QWidget* padre = nullptr);
    ~TdCFDOrbalen03() override;

    // --- inputs
    FbDatabase* baseDatos = nullptr;   // the company database (settings, queue)
    cfdi::ConfigServicio servicio;     // where the provider is
    QByteArray xmlEnviar;
    int tipoDocto = 0;
    QString rfcEmisor, rfcReceptor;
    bool modoCancelacion = false;
    QString uuid;
    int tipoDoctoCancelar = 0;
    QByteArray archivoPFX;
    QString passwordPFX;

    // --- outputs
    QString resultado;
    QString mensajeError;
    cfdi::retornoTimbrado retorno;     // the provider's reply of the last stamping
    cfdi::DatosTimbre timbre;
    QByteArray codigoQR;
    int ambiente = 0;
    QString acuse;

    // --- controls
    QLineEdit* cxSerie;
    QLineEdit* cxNoDocto;
    QLabel* cxModalidad;
    QGroupBox* dxLGProceso;
    QLineEdit* cxStatus;
    QLineEdit* cxRespuesta;
    QPlainTextEdit* cxMensajes;
    QPushButton* cxVerDetalle;
    QGroupBox* grupoBruto;
    QPlainTextEdit* cxBruto;
    QRadioButton* cxIntUsar;
    QRadioButton* cxProdUsar;
    QLineEdit* cxIntegracion;
    QLineEdit* cxProduccion;
    QLineEdit* cxSAIntegracion;
    QLineEdit* cxSAProduccion;
    QPushButton* cxEnviar;
    QPushButton* cxCancelar;
    QGroupBox* dxLCGCancelacion;
    QComboBox* cxMotivo;
    QLineEdit* cxRelacionSerie;
    QLineEdit* cxRelacionNoDocto;
    QLineEdit* cxRelacionUUID;
    QListWidget* navegacion;
    QStackedWidget* paginas;

    void leeConfig();
    void guardaConfig();
    // Stamps xmlEnviar; the outcome in resultado ("true" / "false" / "False").
    void enviarTimbrado();
    void cxEnviarClick();
    void cxCancelarClick();
    // Sets the reason shown ("01" .. "04"; anything else clears it).
    void setMotivo(const QString& codigo);

protected:
    // What the stamped XML says and the verification text of its QR: the CFDI 3.3 / 4.0
    // (or retention) forms here; the CFDI 3.2 dialog reads its own attribute names.
    virtual cfdi::DatosTimbre leeRespuesta(const QByteArray& xml, bool retencion) const;
    virtual QString textoQR(const cfdi::DatosTimbre& t, bool retencion) const;
    void alMostrar() override;
    void done(int r) override;

private:
    void actualizaModalidad();
    void motivoCambiado();
    void relacionCambiada();
};
