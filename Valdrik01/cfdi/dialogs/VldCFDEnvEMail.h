#pragma once
// "Envío de CFDI por E-Mail": the files of one document (XML, PDF, the customer's copy,
// one more file) to the party's addresses over the company's SMTP server. Shown modally
// for the user to edit recipients, subject and message, or driven without showing it
// (automatico): then it asks and shows nothing, and the caller reads `enviado` and the
// recipients.
//
// With the user's option "Envio de Correo: Debug" the conversation goes to
// "log-email.txt" beside the executable, without what is sent while authenticating.

#include "screens/Pantalla.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TdCFDEnvEMail : public PantallaModal {
    Q_OBJECT
public:
    explicit TdCFDEnvEMail(QWidget* padre = nullptr);
    ~TdCFDEnvEMail() override;

    int cliente = 0;
    QString archivoXML, archivoPDF, archivoPDFCliente, archivoAdicional;
    bool sinXML = false;
    int tipoDocto = 0;
    QString serie = QStringLiteral(" ");
    int noDocto = 0;
    int fechaDocto = 0;
    QString nombreCliente, direccionCliente, rfcCliente;
    bool automatico = false;
    bool depurar = false;
    int enviado = 0;

    void iniciarForma(bool cargarDestinatarios, bool sinVerificarArchivos);
    void poneTituloyMsg();
    void enviarCorreo();
    // The debug file of the conversation.
    static QString archivoDepuracion();

    QLabel* lbServidor;
    QLabel* lbCuenta;
    QLineEdit* cxDestinatarios;
    QListWidget* lsDocumentos;
    QCheckBox* chkCopiaCliente;
    QLineEdit* cxTitulo;
    QPlainTextEdit* cxComentarios;
    QPushButton* btnEnviar;

protected:
    void alMostrar() override;

private:
    QString llena(QString plantilla) const;
    void avisa(const QString& texto);
};
