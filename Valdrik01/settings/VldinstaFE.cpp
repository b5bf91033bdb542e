// Electronic invoicing, stamping provider, mail account and CFDI complements.
#include "settings/VldinstaAjustes.h"

namespace ajustes {

namespace {

using I = Instalacion;

QString carpetaArchivosCfdi() { return carpetaPrograma() + QLatin1Char('/'); }

}  // namespace

std::vector<Ajuste> facturaElectronica()
{
    return {
        AJ_ENTERO(FEUsar, 0),
        AJ_ENTERO(FEVersion, 0),
        AJ_ENTERO(FEBidimUsar, 0),
        AJ_TEXTO(FEProveedor, "Indique proveedor"),
        // Each provider keeps its access data in a section of its own, so changing the
        // provider on the configuration screen never carries one provider's key to another.
        AJ_TEXTO(FERFCAcceso, "").deProveedor(),
        AJ_TEXTO(FEUserAcceso, "").deProveedor(),
        AJ_TEXTO(FEClaveAcceso, "").deProveedor().comoSecreto(),
        AJ_TEXTO(FEServicioURL, "").deProveedor(),
        AJ_TEXTO(FEServicioNamespace, "").deProveedor(),
        AJ_ENTERO(FEServicioMsConexion, 120000).deProveedor(),
        AJ_ENTERO(FEServicioMsEnvio, 300000).deProveedor(),
        AJ_ENTERO(FEServicioMsRecepcion, 300000).deProveedor(),
        AJ_ENTERO(FEZonaHoraria, 1).deProveedor(),
        AJ_ENTERO(FEDecimalesXML, 2).deProveedor(),
        AJ_TEXTO(FEOxxoServidor, "http://www.oxxo.com"),
        AJ_TEXTO(MailSendPath, " "),
        AJ_TEXTO(FESMTPServidor, ""),
        AJ_ENTERO(FESMTPPuerto, 25),
        AJ_TEXTO(FESMTPCuenta, ""),
        AJ_TEXTO(FESMTPEMail, "").omisionDe(&I::FESMTPCuenta),
        AJ_TEXTO(FESMTPCc, ""),
        AJ_TEXTO(FESMTPClave, "").comoSecreto(),
        AJ_ENTERO(FESMTPAuthType, 0),
        AJ_ENTERO(FESMTPTipoSSL, 5),
        AJ_ENTERO(FESMTPRequiereSSL, 1),
        AJ_ENTERO(FESMTPNombreServicio, 0),
        AJ_ENTERO(regimenFiscal, 0),
        AJ_TEXTO(regimenFiscalNom, " "),
        AJ_TEXTO(repLegalRFC, " "),
        AJ_TEXTO(repLegalCURP, " "),
        // The tax id of the login, never stored: every CFDI is issued under it.
        fija("FERFC", &I::FERFC, Tipo::Texto, [](I& i) { i.FERFC = RFCFiscal; })
            .recalculada()
            .sinGrabar(),
        AJ_ENTERO(FINfmtoEdoCta, 0),
        AJ_TEXTO(FEDFCalle, " "),
        AJ_TEXTO(FEDFCodPos, "0"),
        AJ_TEXTO(FEDFNoExt, " "),
        AJ_TEXTO(FEDFNoInt, " "),
        AJ_TEXTO(FEDFCol, " "),
        AJ_TEXTO(FEDFPoblac, " "),
        AJ_TEXTO(FEDFMunic, " "),
        AJ_TEXTO(FEDFEstado, " "),
        AJ_TEXTO(FEDFPais, " "),
        AJ_TEXTO(FEDECalle, " "),
        AJ_TEXTO(FEDECodPos, "0"),
        AJ_ENTERO(FEDENoExt, 0),
        AJ_TEXTO(FEDENoInt, " "),
        AJ_TEXTO(FEDETel, " "),
        AJ_TEXTO(FEDECol, " "),
        AJ_TEXTO(FEDEPoblac, " "),
        AJ_TEXTO(FEDEMunic, " "),
        AJ_TEXTO(FEDEEstado, " "),
        AJ_TEXTO(FEDEPais, " "),
        AJ_TEXTO(FENombreFiscal, " "),
        AJ_TEXTO(FENombreFiscalXML, "").omisionDe(&I::FENombreFiscal),
        AJ_ENTERO(FECantFoliosAviso, 10),
        AJ_TEXTO(FERutaXML, "").omisionCalculadaCon(carpetaArchivosCfdi),
        AJ_TEXTO(FERutaPDF, "").omisionCalculadaCon(carpetaArchivosCfdi),
        AJ_DOBLE(FEMontoCBB, 2000.0),
        AJ_TEXTO(FE33RegFiscal, " "),
    };
}

std::vector<Ajuste> correoTextos()
{
    return {
        AJ_TEXTO(tituloMail, " "),
        AJ_TEXTO(comentMail, " "),
    };
}

std::vector<Ajuste> complementos()
{
    return {
        AJ_ENTERO(cfdiDonatActivar, 0),
        AJ_TEXTO(cfdiDonatnoAutorizacion, " "),
        AJ_TEXTO(cfdiDonatfechaAutorizacion, " "),
        AJ_TEXTO(cfdiDonatleyenda,
                 "Este comprobante ampara un donativo, el cual sera destinado por la donataria "
                 "a los fines propios de su objeto social. En el caso de que los bienes donados "
                 "hayan sido deducidos previamente para los efectos del impuesto sobre la renta, "
                 "este donativo no es deducible. La reproduccion no autorizada de este "
                 "comprobante constituye un delito en los terminos de las disposiciones "
                 "fiscales."),
        AJ_TEXTO(cfdiCCEEstado, " "),
        AJ_TEXTO(cfdiCCEMunicipio, " "),
        AJ_TEXTO(cfdiCCEPoblacion, " "),
        AJ_TEXTO(cfdiCCEColonia, " "),
        AJ_TEXTO(cfdiCCECodPostal, " "),
        AJ_TEXTO(cfdiCartaPorteEstado, " "),
        AJ_TEXTO(cfdiCartaPorteMunicipio, " "),
        AJ_TEXTO(cfdiCartaPortePoblacion, " "),
        AJ_TEXTO(cfdiCartaPorteColonia, " "),
        AJ_TEXTO(cfdiCartaPorteCodPostal, " "),
        // 2: the bill of lading 3.1, the only one the SAT takes for new documents.
        AJ_ENTERO(cfdiCartaPorte30, 2),
    };
}

}  // namespace ajustes

QString Instalacion::dameListaFEProveedores()
{
    // The CFDI engine decides stamping and cancellation by the position in this list.
    return QStringLiteral("Facturación En Linea\r\n"
                          "Facturación En Linea (Timbrado)\r\n"
                          "CONTPAQi\r\n"
                          "Orbalen Software\r\n"
                          "Orbalen Software(Timbrado)\r\n");
}
