// A document's files by e-mail through the CFDI mail screen, shown to the user or driven
// without showing it.
#include "helpers/Vldponenombres.h"

#include "cfdi/dialogs/VldCFDEnvEMail.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"

#include <QLineEdit>

QString cPNombres::EnviaPorCorreo(const QString& titulo, int tipo, const QString& serie, int folio, int cliPro,
                                  const QString& xml, const QString& pdf, const QString& pdfCliente,
                                  const QString& adicional, const QString& nombreCte, const QString& direccion,
                                  const QString& rfc, int fecha, const QString& destinatarios, int interactivo,
                                  bool sinVerificarArchivos)
{
    QString resultado;
    TdCFDEnvEMail d;
    if (!titulo.trimmed().isEmpty()) d.setWindowTitle(titulo);
    d.cliente = cliPro;
    d.tipoDocto = tipo;
    d.serie = serie;
    d.noDocto = folio;
    d.archivoXML = xml.trimmed();
    d.archivoPDF = pdf.trimmed();
    d.archivoPDFCliente = pdfCliente.trimmed();
    d.archivoAdicional = adicional.trimmed();
    d.nombreCliente = nombreCte.trimmed();
    d.direccionCliente = direccion.trimmed();
    d.rfcCliente = rfc.trimmed();
    d.fechaDocto = fecha;
    d.automatico = interactivo == 0;
    d.sinXML = false;
    const bool dados = !destinatarios.trimmed().isEmpty();
    if (dados) d.cxDestinatarios->setText(destinatarios);
    d.iniciarForma(!dados, sinVerificarArchivos);

    auto registra = [&](const char* mensaje, const QString& para) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, QString::fromUtf8(mensaje).arg(para),
                                                    QStringLiteral("VldPoneNombres"), 17201,
                                                    QString::number(cliPro), tipo, serie.trimmed(), folio);
    };
    if (interactivo != 0) {
        d.exec();
        if (d.enviado == 1)
            registra("Envio interactivo de CFDI a los siguientes destinatarios: %1", d.cxDestinatarios->text().trimmed());
        return resultado;
    }
    const QString para = d.cxDestinatarios->text().trimmed();
    if (para.isEmpty())
        return QStringLiteral("*** CFDI \"%1%2\" SIN CORREO DE DESTINO ***").arg(serie).arg(folio);
    d.enviarCorreo();  // a failure to connect or send reaches the caller
    if (d.enviado == 1) {
        resultado = QStringLiteral("*** CFDI \"%1 %2%3\" enviado a: %4 ***").arg(dameTipoDoc(tipo), serie).arg(folio).arg(para);
        registra("Envio automatico de CFDI a los siguientes destinatarios: %1", para);
    }
    return resultado;
}
