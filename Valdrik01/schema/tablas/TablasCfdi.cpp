// Electronic invoicing: series and certificates, imported CFDI files, the SAT catalogs,
// multi-database payment receipts, cancellations, local taxes and the CFDI of journal lines.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia cfdi(esquema::Conjunto::Empresa, "cfdi", {
    DefTabla{.codigo = "FESER_", .verifica = "siempre",
             .campos = "`AnoAprob` INTEGER PK; `NoAprob` INTEGER PK; `Serie` VARCHAR(10) PK; "
                       "`FolioIni` INTEGER PK; `FolioFin` INTEGER PK; `Tipo` INTEGER PK; "
                       "`CodigoBidim` BLOB SUB_TYPE 1; `CodigoBidimImgTipo` VARCHAR(20); "
                       "`FechaAprobacion` INTEGER; `FechaVigencia` INTEGER."},
    DefTabla{.codigo = "FEFOL_", .verifica = "siempre",
             .campos = "`RFC` VARCHAR(13) PK; `NoAprob` INTEGER PK; `AnoAprob` INTEGER PK; "
                       "`Serie` VARCHAR(20) PK; `FolioIni` INTEGER PK; `FolioFin` INTEGER."},
    DefTabla{.codigo = "FENCE_", .verifica = "siempre",
             .campos = "`RFC` VARCHAR(13) PK; `FENoCert` VARCHAR(30) PK; "
                       "`EdoCert` VARCHAR(5) PK; `FecIni` INTEGER; `FecIniHora` INTEGER; "
                       "`FecFin` INTEGER; `FecFinHora` INTEGER."},
    DefTabla{.codigo = "CPTE3_", .verifica = "siempre",
             .campos = "`CLASEPOL` INTEGER PK; `FECHAPOL` INTEGER PK; `TIPOPOL` VARCHAR(5) PK; "
                       "`NUMPOL` INTEGER PK; `LINEA` INTEGER PK; `REnglon` INTEGER PK; "
                       "`UUID` VARCHAR(80); `RFC` VARCHAR(20); `MONEDA` INTEGER; "
                       "`MONTOTOT` DOUBLE PRECISION; `TipoCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "CONCA_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(512); `Corto` VARCHAR(20)."},
    // The SAT's short bank names run past 20 characters.
    DefTabla{.codigo = "BASAT_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(512); `Corto` VARCHAR(40)."},
    DefTabla{.codigo = "CFDCE_", .verifica = "siempre",
             .campos = "`NOSERIE` VARCHAR(40) PK; `FECINI` INTEGER; `FECFIN` INTEGER; "
                       "`HORAINI` INTEGER; `HORAFIN` INTEGER; `BASE64CERT` BLOB SUB_TYPE 1; "
                       "`PFX` BLOB SUB_TYPE 0; `ARCHIVOCER` BLOB SUB_TYPE 0; "
                       "`ARCHIVOKEY` BLOB SUB_TYPE 0; `PASSWORDKEY` VARCHAR(80); "
                       "`RFCCERTIFICADO` VARCHAR(15); `TIPOCERTIFICADO` INTEGER; "
                       "`NOMBREARCHIVOKEY` VARCHAR(255); `NOMBREARCHIVOCER` VARCHAR(255); "
                       "`OBSERVACIONES` BLOB SUB_TYPE 1; `FECREVO` INTEGER; `HORAREVO` INTEGER; "
                       "`STATUS` INTEGER; `RAZONSOCIAL` VARCHAR(4096)."},
    DefTabla{.codigo = "ADXEN_", .verifica = "siempre",
             .campos = "`Sesion` VARCHAR(80) PK; `Archivo` INTEGER PK; `CliPro` INTEGER; "
                       "`Almacen` INTEGER; `FPago` INTEGER; `FecPago` INTEGER; "
                       "`ConcCxP` INTEGER; `DocTipo` INTEGER; `DocSerie` VARCHAR(5); "
                       "`DocNoDocto` INTEGER; `DocFecha` INTEGER; `UUID` VARCHAR(80); "
                       "`RFCReceptor` VARCHAR(50); `Moneda` VARCHAR(50); "
                       "`TCambio` DOUBLE PRECISION; `Ret01` DOUBLE PRECISION; "
                       "`Ret02` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1; "
                       "`Total` DOUBLE PRECISION; `Impto1` DOUBLE PRECISION; "
                       "`Impto2` DOUBLE PRECISION; `PImpto1` DOUBLE PRECISION; "
                       "`PImpto2` DOUBLE PRECISION; `TImpto1` VARCHAR(50); "
                       "`TImpto2` VARCHAR(50); `XMLSerie` VARCHAR(5); `XMLNoDocto` INTEGER; "
                       "`FESello` VARCHAR(4096); `FENoCert` VARCHAR(512); "
                       "`CFDIVersionTimbre` DOUBLE PRECISION; `CFDIFechaTimbrado` INTEGER; "
                       "`CFDIHoraTimbrado` INTEGER; `CFDINoCertSAT` VARCHAR(512); "
                       "`CFDISelloSAT` VARCHAR(4096); `FEVersion` DOUBLE PRECISION; "
                       "`CFDIFecha` INTEGER; `CFDIHora` INTEGER; "
                       "`CFDICadOrigTimbre` BLOB SUB_TYPE 1; `LastValRes` VARCHAR(80); "
                       "`LastValFec` INTEGER; `LastValUsu` VARCHAR(50); "
                       "`ArchivoPDF` BLOB SUB_TYPE 1; `Complementos` BLOB SUB_TYPE 1; "
                       "`Addenda` BLOB SUB_TYPE 1; `tipoComprobante` VARCHAR(80); "
                       "`metodoPago` VARCHAR(80); `ctaPago` VARCHAR(80); "
                       "`formaPago` VARCHAR(80); `LugarExpedicion` VARCHAR(255); "
                       "`XMLEmiNombre` VARCHAR(512); `XMLEmiRegFiscal` BLOB SUB_TYPE 1; "
                       "`XMLEmiDomCalle` VARCHAR(255); `XMLEmiDomCodPos` VARCHAR(50); "
                       "`XMLEmiDomCol` VARCHAR(255); `XMLEmiDomEstado` VARCHAR(255); "
                       "`XMLEmiDomLoc` VARCHAR(255); `XMLEmiDomMun` VARCHAR(255); "
                       "`XMLEmiDomNoExt` VARCHAR(50); `XMLEmiDomNoInt` VARCHAR(15); "
                       "`XMLEmiDomPais` VARCHAR(255); `XMLEmiDomExpCalle` VARCHAR(255); "
                       "`XMLEmiDomExpCodPos` VARCHAR(50); `XMLEmiDomExpCol` VARCHAR(255); "
                       "`XMLEmiDomExpEstado` VARCHAR(255); `XMLEmiDomExpLoc` VARCHAR(255); "
                       "`XMLEmiDomExpMun` VARCHAR(255); `XMLEmiDomExpNoExt` VARCHAR(50); "
                       "`XMLEmiDomExpNoInt` VARCHAR(15); `XMLEmiDomExpPais` VARCHAR(255); "
                       "`XMLRecNombre` VARCHAR(512); `TRet01` VARCHAR(50); `TRet02` VARCHAR(50); "
                       "`xmlSubTotal` DOUBLE PRECISION; `xmlDescto` DOUBLE PRECISION; "
                       "`CImpto1` VARCHAR(50); `CImpto2` VARCHAR(50); `CFDIRfcProv` VARCHAR(20); "
                       "`CFDICondPago` VARCHAR(1024); `XMLRecUsoCFDI` VARCHAR(5); "
                       "`NomVersion` DOUBLE PRECISION; `NomTipoNomina` VARCHAR(5); "
                       "`NomFechaPago` INTEGER; `NomFechaInicialPago` INTEGER; "
                       "`NomFechaFinalPago` INTEGER; `NomNumDiasPagados` INTEGER; "
                       "`NomTotalPercepciones` DOUBLE PRECISION; "
                       "`NomTotalDeducciones` DOUBLE PRECISION; `NomCurp` VARCHAR(40); "
                       "`NomNumSeguridadSocial` VARCHAR(50); `NomFechaInicioRelLaboral` INTEGER; "
                       "`NomAntiguedad` VARCHAR(10); `NomRiesgoPuesto` INTEGER; "
                       "`NomSalarioDiarioIntegrado` DOUBLE PRECISION; `NomTipoContrato` INTEGER; "
                       "`NomSindicalizado` VARCHAR(5); `NomTipoRegimen` INTEGER; "
                       "`NomNumEmpleado` INTEGER; `NomDepartamento` VARCHAR(100); "
                       "`NomPuesto` VARCHAR(100); `NomPeriodicidadPago` INTEGER; "
                       "`NomBanco` INTEGER; `NomCuentaBancaria` VARCHAR(512); "
                       "`NomClaveEntFed` VARCHAR(10); `NomTotalSueldos` DOUBLE PRECISION; "
                       "`NomTotalGravado` DOUBLE PRECISION; `NomTotalExento` DOUBLE PRECISION; "
                       "`NomTotalOtrasDeducciones` DOUBLE PRECISION; "
                       "`NomTotalImpuestosRetenidos` DOUBLE PRECISION; "
                       "`RecVersion` DOUBLE PRECISION; `RecFechaPago` INTEGER; "
                       "`RecFormaDePagoP` INTEGER; `RecMonedaP` VARCHAR(10); "
                       "`RecMonto` DOUBLE PRECISION.",
             .indices = "`PX2` computed by (upper(UUID)); `PX3` (UUID)."},
    DefTabla{.codigo = "ADXDE_", .verifica = "siempre",
             .campos = "`Sesion` VARCHAR(80) PK; `Archivo` INTEGER PK; `Linea` INTEGER PK; "
                       "`XMLCodArt` VARCHAR(50); `XMLNombre` VARCHAR(512); `CodArt` VARCHAR(20); "
                       "`Almacen` INTEGER; `Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`PUnit` DOUBLE PRECISION; `Monto` DOUBLE PRECISION; "
                       "`Impto1` DOUBLE PRECISION; `Impto2` DOUBLE PRECISION; "
                       "`PImpto1` DOUBLE PRECISION; `PImpto2` DOUBLE PRECISION; "
                       "`TImpto1` VARCHAR(10); `TImpto2` VARCHAR(10); `CImpto1` VARCHAR(10); "
                       "`CImpto2` VARCHAR(10); `Ret1` DOUBLE PRECISION; `Ret2` DOUBLE PRECISION; "
                       "`PRet1` DOUBLE PRECISION; `PRet2` DOUBLE PRECISION; "
                       "`TRet1` DOUBLE PRECISION; `TRet2` DOUBLE PRECISION; "
                       "`Descto` DOUBLE PRECISION; `PDescto` DOUBLE PRECISION; "
                       "`Unidad` VARCHAR(80); `Complementos` BLOB SUB_TYPE 1; "
                       "`XMLClaveUnidad` VARCHAR(80); `XMLClaveProdServ` VARCHAR(80)."},
    DefTabla{.codigo = "ADXAR_", .verifica = "siempre",
             .campos = "`Sesion` VARCHAR(80) PK; `Archivo` INTEGER PK; `NomFile` VARCHAR(255); "
                       "`FechaSes` INTEGER; `HoraSes` INTEGER; `RFCEmisor` VARCHAR(20); "
                       "`Nombre` VARCHAR(512); `ArchivoXML` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CPDCO_", .verifica = "siempre",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Linea` INTEGER PK; `TipoComp` INTEGER; "
                       "`UUIDCFDI` VARCHAR(36); `Monto` DOUBLE PRECISION; `RFC` VARCHAR(25); "
                       "`NumFactExt` VARCHAR(36); `TaxID` VARCHAR(30); `Moneda` INTEGER; "
                       "`TipoCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "SATUN_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATAR_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255); `SegCod` INTEGER; "
                       "`Segmento` VARCHAR(255); `FamilCod` INTEGER; `Familia` VARCHAR(255); "
                       "`ClaseCod` INTEGER; `Clase` VARCHAR(255)."},
    DefTabla{.codigo = "SATMO_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATFP_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATRF_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATUC_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATPA_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATTR_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "SATMP_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(512)."},
    DefTabla{.codigo = "SATRE_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(512)."},
    DefTabla{.codigo = "REPMV_", .verifica = "siempre",
             .campos = "`Referencia` VARCHAR(20) PK; `Fecha` INTEGER PK; `Renglon` INTEGER PK; "
                       "`Empresa` VARCHAR(512); `EmpReferencia` VARCHAR(20); `EmpFecha` INTEGER; "
                       "`EmpRenglon` INTEGER; `Cliente` INTEGER; `ClienteNom` VARCHAR(100); "
                       "`ClienteCfdiNom` VARCHAR(250); `ClienteRfc` VARCHAR(20); "
                       "`ClienteEmail` VARCHAR(512); `ClienteCfdiRegFiscal` VARCHAR(5); "
                       "`ClienteCodPos` VARCHAR(20); `Tipo` INTEGER; `Factura` VARCHAR(20); "
                       "`TipoDoc` INTEGER; `Serie` VARCHAR(5); `NoDocto` INTEGER; "
                       "`Observaciones` VARCHAR(80); `Importe` DOUBLE PRECISION; "
                       "`MNImporte` DOUBLE PRECISION; `Divisa` INTEGER; `NomDiv` VARCHAR(20); "
                       "`ClaveSatDiv` VARCHAR(20); `TCambio` DOUBLE PRECISION; "
                       "`REPDivisaPrincipal` INTEGER; `FechaPago` INTEGER; `AGRUPADOR` INTEGER; "
                       "`CFDIUUID` VARCHAR(80); `FormaPago` INTEGER; `NomFmaPago` VARCHAR(255); "
                       "`ClaveSATFmaPago` VARCHAR(20); `MetPagoDR` INTEGER; "
                       "`TCambioDR` DOUBLE PRECISION; `DivisaDR` INTEGER; "
                       "`NomDivDR` VARCHAR(20); `ClaveSatDivDR` VARCHAR(20); "
                       "`FormaPagoDR` INTEGER; `NomFmaPagoDR` VARCHAR(255); "
                       "`ClaveSATFmaPagoDR` VARCHAR(20); `ImporteSaldoAnt` DOUBLE PRECISION; "
                       "`NumParcialidad` INTEGER; `RecTipo` INTEGER; `RecSerie` VARCHAR(5); "
                       "`RecNoDocto` INTEGER; `RecRenglon` INTEGER."},
    DefTabla{.codigo = "REPMR_", .verifica = "siempre",
             .campos = "`Referencia` VARCHAR(20) PK; `Fecha` INTEGER PK; `Renglon` INTEGER PK; "
                       "`Linea` INTEGER PK; `TImRe` INTEGER; `CodImpRet` INTEGER; "
                       "`Base` DOUBLE PRECISION; `MNBase` DOUBLE PRECISION; "
                       "`Tasa` DOUBLE PRECISION; `Importe` DOUBLE PRECISION; "
                       "`MNImporte` DOUBLE PRECISION; `TCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "REPDO_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Empresa` VARCHAR(512); `Cliente` INTEGER; `ClienteNom` VARCHAR(100); "
                       "`ClienteRfc` VARCHAR(20); `HoraIni` INTEGER; `HoraFin` INTEGER; "
                       "`FEXml` BLOB SUB_TYPE 1; `FECadOrig` BLOB SUB_TYPE 1; "
                       "`FESello` VARCHAR(4096); `FENoCert` VARCHAR(512); `FENoAprob` INTEGER; "
                       "`FEAnioAprob` INTEGER; `FEFecCan` INTEGER; "
                       "`CodBarraBidi` BLOB SUB_TYPE 1; `CFDISerie` VARCHAR(5); "
                       "`CFDINoDocto` INTEGER; `CFDIFecha` INTEGER; `CFDIHora` INTEGER; "
                       "`CFDILeyenda` VARCHAR(80); `CFDIVersionTimbre` DOUBLE PRECISION; "
                       "`CFDIUUID` VARCHAR(80); `CFDIFechaTimbrado` INTEGER; "
                       "`CFDIHoraTimbrado` INTEGER; `CFDINoCertSAT` VARCHAR(255); "
                       "`CFDISelloSAT` VARCHAR(4096); `CFDICadOrigTimbre` BLOB SUB_TYPE 1; "
                       "`FEVersion` DOUBLE PRECISION; `FEProveedor` BLOB SUB_TYPE 1; "
                       "`FEAmbiente` INTEGER; `CFDIAcuse` BLOB SUB_TYPE 1; `Receptor` INTEGER."},
    DefTabla{.codigo = "DSACA_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `Estado` VARCHAR(255); "
                       "`EstadoCancelacion` VARCHAR(255); `FecUltEstado` TIMESTAMP; "
                       "`CanceladoSAT` INTEGER; `CanceladoSF` INTEGER; `NoCancelable` INTEGER; "
                       "`FecCanSF` TIMESTAMP; `FecAdd` TIMESTAMP."},
    DefTabla{.codigo = "DSAPC_", .verifica = "siempre",
             .campos = "`UUID` VARCHAR(80) PK; `Linea` INTEGER PK; `FecAdicion` TIMESTAMP; "
                       "`FecEstExpira` TIMESTAMP; `AceRec` INTEGER; `FecAceRec` INTEGER; "
                       "`FecAceRecC` TIMESTAMP; `Estado` INTEGER; `Revisado` INTEGER; "
                       "`Acuse` BLOB SUB_TYPE 0.",
             .indices = "`PX2` (estado, uuid, linea)."},
    DefTabla{.codigo = "CATOI_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(20); `Corto` VARCHAR(6); "
                       "`ImptoN` DOUBLE PRECISION; `Limite` DOUBLE PRECISION; "
                       "`ImptoA` DOUBLE PRECISION; `Exento` INTEGER; `NoAcredit` INTEGER; "
                       "`TasaReportar` DOUBLE PRECISION; `ClaveSAT` VARCHAR(20); "
                       "`FactorSAT` VARCHAR(20); `TIPO` INTEGER."},
    DefTabla{.codigo = "OTIMP_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `Codigo` INTEGER PK; `PImpto1` DOUBLE PRECISION; "
                       "`Divisa` INTEGER; `TCambio` DOUBLE PRECISION; `Impto1` DOUBLE PRECISION; "
                       "`MnImpto1` DOUBLE PRECISION."},
    DefTabla{.codigo = "CPTE2_", .verifica = "nunca",
             .campos = "`CFDIUUID` VARCHAR(80) PK; `FECHAPOL` INTEGER; `TIPOPOL` VARCHAR(5) PK; "
                       "`NUMPOL` INTEGER PK; `LINEA` INTEGER PK; `RFC` VARCHAR(20); "
                       "`MONEDA` INTEGER; `MONTOTOT` DOUBLE PRECISION."},
    DefTabla{.codigo = "FTS_BOSKA_", .verifica = "nunca",
             .campos = "`UUID` VARCHAR(255) PK; `TIPO` INTEGER; `SERIE` VARCHAR(5); "
                       "`NODOCTO` INTEGER; `FECREGISTRO` TIMESTAMP; `ENVIADO` INTEGER; "
                       "`FECENVIADO` TIMESTAMP; `TIPOOPERACION` INTEGER; `FACTIPO` INTEGER; "
                       "`FACSERIE` VARCHAR(5); `FACNODOCTO` INTEGER.",
             .indices = "`PX2` (ENVIADO, TIPO, SERIE, NODOCTO); "
                        "`PX3` (TIPO, SERIE, NODOCTO, UUID)."},
});

}  // namespace
