// A document's files by e-mail through the CFDI mail screen, shown to the user or driven
// without showing it; and the names of the document types that the result text uses.
#include "helpers/Vldponenombres.h"

#include "cfdi/dialogs/VldCFDEnvEMail.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"

#include <QLineEdit>
#include <map>

QString cPNombres::dameTipoDoc(int tipo)
{
    struct Tipo {
        const char* nombre;
        const char* corto;
    };
    static const std::map<int, Tipo> tipos = {
        {100, {"Entrada", "ENT."}},
        {200, {"Compra de Mercancía", "COM."}},
        {300, {"Devolución de Compra", "DCOM"}},
        {400, {"Traspaso de Artículos", "TRA."}},
        {500, {"Salida", "SAL."}},
        {550, {"Salidas a Proyectos", "SPR."}},
        {600, {"Factura", "FAC."}},
        {610, {"Cancelación de Facturas", "CFA."}},
        {700, {"Remisión", "REM."}},
        {800, {"Devolución de Cliente", "DCLT"}},
        {1000, {"Orden de Compra", "ORD."}},
        {2000, {"Pedido", "PED."}},
        {3000, {"Cotización", "COT."}},
        {4000, {"Apartado", "APA."}},
        {100000, {"Producción", "PRD."}},
        {200000, {"Requisición", "REQ."}},
        {300001, {"Nota de Cargo", "NCGO"}},
        {300002, {"Nota de Crédito", "NCRE"}},
        {300003, {"Nota de Pago", "NPGO"}},
        {300004, {"Recibo de Pago", "RPGO"}},
        {300005, {"Nota de Crédito (M)", "NCRM"}},
        {300006, {"Orden de Producción", "ORDP"}},
        {300007, {"REP - Consolidado", "REPC"}},
        {310000, {"Rec. de Arrendamiento", "RARR"}},
        {310001, {"Rec. de Honorario", "RHON"}},
        {320001, {"Gastos", "GTOS"}},
        {900000, {"Inventario Físico", "INFI"}},
    };
    const auto it = tipos.find(tipo);
    nombre = it == tipos.end() ? QString() : QString::fromUtf8(it->second.nombre);
    corto = it == tipos.end() ? QString() : QString::fromUtf8(it->second.corto);
    return nombre;
}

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
