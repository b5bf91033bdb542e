#pragma once
// "Adicionar Certificado": takes a .cer, a .key and the key's password, validates them
// and adds the certificate to the company's certificate table. All the work is done by
// cfdi::Certificados; the dialog shows what it found and what failed.

#include "cfdi/Certificados.h"
#include "screens/Pantalla.h"

class FbDatabase;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TdAdicionarCert01 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdAdicionarCert01(QWidget* padre = nullptr);
    ~TdAdicionarCert01() override;

    // Set by the opener before showing.
    QString nombreTabla;
    QString rfcSistema;
    FbDatabase* baseDatos = nullptr;

    // The controls, for the opener and the tests.
    QLineEdit* cxArchivoCer;
    QLineEdit* cxArchivoKey;
    QLineEdit* cxPassword;
    QPushButton* btnValidar;
    QPushButton* btnAceptar;
    QLineEdit* cxNoSerie;
    QLineEdit* cxRFC;
    QLineEdit* cxSonPares;
    QLineEdit* cxFechaInicio;
    QLineEdit* cxFechaFin;
    QLineEdit* cxTipo;
    QLineEdit* cxRazonSocial;
    QPlainTextEdit* cxObservaciones;
    QPlainTextEdit* cxErrores;

    void validar();
    void aceptar();

protected:
    void alMostrar() override;

private:
    void buscaArchivo(QLineEdit* destino, const QString& filtro, QWidget* siguiente);

    cfdi::ValidacionCertificado validacion_;
};
