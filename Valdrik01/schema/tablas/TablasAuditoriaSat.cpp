// The monthly reconciliation of the CFDI the SAT holds for the company with its own
// documents, journal entries and payroll receipts: the month's header, the CFDI as the
// mass download delivered them, and what each search found.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia auditoria(esquema::Conjunto::Empresa, "auditoria-sat", {
    DefTabla{.codigo = "CSXEN_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`IdSolicitudCFDIRec` VARCHAR(80); `IdSolicitudMetadataRec` VARCHAR(80); "
                       "`IdSolicitudCFDIEmi` VARCHAR(80); `IdSolicitudMetadataEmi` VARCHAR(80); "
                       "`CantXml` INTEGER; `FechaConciliacion` TIMESTAMP; `MFecha` TIMESTAMP; "
                       "`MUsuario` VARCHAR(20)."},
    DefTabla{.codigo = "CSXDE_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `XmlSerie` VARCHAR(20); `XmlFolio` INTEGER; "
                       "`XmlEmisorRfc` VARCHAR(20); `XmlEmisorNombre` VARCHAR(512); "
                       "`XmlReceptorRfc` VARCHAR(20); `XmlReceptorNombre` VARCHAR(512); "
                       "`XmlTipoComprobante` VARCHAR(5); `XmlSello` VARCHAR(4096); "
                       "`XmlFechaEmision` TIMESTAMP; `XmlFechaTimbrado` TIMESTAMP; "
                       "`ValidacionEFOSEDOS` VARCHAR(20); `ExisteXmlSat` INTEGER; "
                       "`ValidacionSatStatus` VARCHAR(80); `ValidacionSatFecha` TIMESTAMP; "
                       "`XmlFechaCancelado` TIMESTAMP; `xmlMetoPago` VARCHAR(20); "
                       "`xmlMoneda` VARCHAR(20); `xmlTipoCambio` DOUBLE PRECISION; "
                       "`XmlSubTotal` DOUBLE PRECISION; `XmlTotal` DOUBLE PRECISION; "
                       "`xmlDescto` DOUBLE PRECISION; `XmlTImpto` DOUBLE PRECISION; "
                       "`XmlTRetencion` DOUBLE PRECISION; `XmlNoCertificadoSat` VARCHAR(512); "
                       "`XmlNoCertificadoEmisor` VARCHAR(512); `IdSolicitud` VARCHAR(80); "
                       "`IdPaquete` VARCHAR(80); `MFecha` TIMESTAMP; `MUsuario` VARCHAR(20).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXDD_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Renglon` INTEGER PK; `DocTipo` INTEGER; "
                       "`DocSerie` VARCHAR(10); `DocNoDocto` INTEGER; `DocCliPro` INTEGER; "
                       "`DocSello` VARCHAR(4096); `DocRfc` VARCHAR(20); "
                       "`DocNombre` VARCHAR(512); `IgualXmlSat` INTEGER; "
                       "`DocTCambio` DOUBLE PRECISION; `DocTotal` DOUBLE PRECISION; "
                       "`DocDescto` DOUBLE PRECISION; `DocTImpto` DOUBLE PRECISION; "
                       "`DocTRetencion` DOUBLE PRECISION; `Diferencia` DOUBLE PRECISION; "
                       "`DocMFecha` TIMESTAMP; `DocMUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`MUsuario` VARCHAR(20); `Empresa` VARCHAR(4096).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXDP_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Renglon` INTEGER PK; `PolClase` INTEGER; "
                       "`PolTipo` VARCHAR(5); `PolNum` INTEGER; `PolFecha` INTEGER; "
                       "`PolRenglon` INTEGER; `PolImporte` DOUBLE PRECISION; "
                       "`PolRfc` VARCHAR(20); `PolMFecha` TIMESTAMP; `PolMUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `MUsuario` VARCHAR(20); `Empresa` VARCHAR(4096).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXDR_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Renglon` INTEGER PK; "
                       "`tipoRelacion` VARCHAR(20) NN; `docSerie` VARCHAR(80); "
                       "`docNoDocto` INTEGER; `oriUUID` VARCHAR(80) NN; "
                       "`docMonto` DOUBLE PRECISION; `MFecha` TIMESTAMP; `MUsuario` VARCHAR(20).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXVE_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Empresa` VARCHAR(512) PK; `DocBuscado` INTEGER; "
                       "`PolBuscada` INTEGER; `NomBuscada` INTEGER.",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXDA_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `XmlRegPatronal` VARCHAR(20); "
                       "`XmlTipoNomina` VARCHAR(20); `XmlFechaPago` VARCHAR(20); "
                       "`XmlFechaIniPago` VARCHAR(20); `XmlFechaFinPago` VARCHAR(20); "
                       "`XmlDiasPagados` VARCHAR(20); `XmlPuesto` VARCHAR(20); "
                       "`XmlPeriodicidad` VARCHAR(20); `XmlTotalPercepciones` DOUBLE PRECISION; "
                       "`XmlTotalDeducciones` DOUBLE PRECISION; "
                       "`XmlTotalOtrosPagos` DOUBLE PRECISION; "
                       "`XmlTotalGravado` DOUBLE PRECISION; `XmlTotalExento` DOUBLE PRECISION; "
                       "`XmlTotalSueldos` DOUBLE PRECISION; "
                       "`XmlTotalOtrasDeducciones` DOUBLE PRECISION; "
                       "`XmlTotalImpuestosRetenidos` DOUBLE PRECISION; "
                       "`XmlReintegro` DOUBLE PRECISION; `XmlSubsidioEmpleo` DOUBLE PRECISION; "
                       "`MFecha` TIMESTAMP; `MUsuario` VARCHAR(20).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXDN_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Renglon` INTEGER PK; `NOEMPLE` INTEGER; "
                       "`RECANNIO` INTEGER; `TIPOPER` INTEGER; `NUMPER` INTEGER; "
                       "`FESERIE` VARCHAR(20); `FEFOLIO` INTEGER; `NOMPERIODO` VARCHAR(255); "
                       "`RecRegPatronal` VARCHAR(20); `RecTipoNomina` VARCHAR(20); "
                       "`RecFechaPago` INTEGER; `RecFechaIniPago` INTEGER; "
                       "`RecFechaFinPago` INTEGER; `RecDiasPagados` DOUBLE PRECISION; "
                       "`RecPuesto` VARCHAR(255); `RecPeriodicidad` VARCHAR(20); "
                       "`RecTotalPercepciones` DOUBLE PRECISION; "
                       "`RecTotalDeducciones` DOUBLE PRECISION; "
                       "`RecTotalOtrosPagos` DOUBLE PRECISION; "
                       "`RecTotalGravado` DOUBLE PRECISION; `RecTotalExento` DOUBLE PRECISION; "
                       "`RecTotalSueldos` DOUBLE PRECISION; "
                       "`RecTotalOtrasDeducciones` DOUBLE PRECISION; "
                       "`RecTotalImpuestosRetenidos` DOUBLE PRECISION; "
                       "`RecReintegro` DOUBLE PRECISION; `RecSubsidioEmpleo` DOUBLE PRECISION; "
                       "`IgualXmlSat` INTEGER; `Diferencia` DOUBLE PRECISION; "
                       "`MFecha` TIMESTAMP; `MUsuario` VARCHAR(20); `Empresa` VARCHAR(4096).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXND_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Renglon` INTEGER PK; `TipoConcepto` INTEGER; "
                       "`XmlClasificadorSAT` VARCHAR(5); `XmlClave` VARCHAR(80); "
                       "`XmlImporteExento` DOUBLE PRECISION; "
                       "`XmlImporteGravado` DOUBLE PRECISION; "
                       "`XmlImporteTotal` DOUBLE PRECISION; `XmlConcepto` VARCHAR(255); "
                       "`MFecha` TIMESTAMP; `MUsuario` VARCHAR(20).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
    DefTabla{.codigo = "CSXNN_", .verifica = "esAuditoriaSAT",
             .campos = "`Mes` INTEGER PK; `Annio` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUID` VARCHAR(80) PK; `Renglon` INTEGER PK; `NomRENGLON` INTEGER; "
                       "`NomHISTEMP` INTEGER; `NomCONCCOD` INTEGER; `NomNOMCONCCOD` VARCHAR(40); "
                       "`NomNUMPER` INTEGER; `NomTIPOPER` INTEGER; `NomANNIO` INTEGER; "
                       "`PAGO` DOUBLE PRECISION; `ISPTGRAVADO` DOUBLE PRECISION; "
                       "`ISPTEXENTO` DOUBLE PRECISION; `MFecha` TIMESTAMP; "
                       "`MUsuario` VARCHAR(20); `Empresa` VARCHAR(4096).",
             .indices = "`PX2` (UUID); `PX3` computed by (upper(UUID))."},
});

}  // namespace
