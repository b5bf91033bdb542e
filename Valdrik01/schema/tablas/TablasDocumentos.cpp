// Document headers and lines, the satellites keyed by the document key, serial numbers,
// saved restocking reports and the catalogs that documents name: exchange rates,
// currencies, taxes, customs offices, customs entries and Incoterms.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia documentos(esquema::Conjunto::Empresa, "documentos", {
    DefTabla{.codigo = "MOVSE_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `NoSerie` VARCHAR(30) PK."},
    DefTabla{.codigo = "DOLAR_", .verifica = "siempre",
             .campos = "`FECHA` INTEGER PK; `TCAMBIOC` DOUBLE PRECISION; "
                       "`TCAMBIOV` DOUBLE PRECISION; `TCAMBIOE` DOUBLE PRECISION."},
    DefTabla{.codigo = "DOCAU_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Autorizo` VARCHAR(80); `Denegado` INTEGER; `Fecha` INTEGER; "
                       "`Hora` INTEGER; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "MOVPL_", .verifica = "siempre",
             .campos = "`Fecha` INTEGER PK; `CodArt` VARCHAR(20) PK; `NumFolio` INTEGER PK; "
                       "`Lote` INTEGER PK; `Granja` INTEGER; `Hora` INTEGER; "
                       "`Usuario` VARCHAR(10); `Peso` DOUBLE PRECISION; `Tara` DOUBLE PRECISION; "
                       "`PesoReal` DOUBLE PRECISION; `Indicador` INTEGER; `Status` INTEGER; "
                       "`StatusInv` INTEGER; `EntTipo` INTEGER; `EntDocto` INTEGER; "
                       "`EntSerie` VARCHAR(10); `SalTipo` INTEGER; `SalDocto` INTEGER; "
                       "`SalSerie` VARCHAR(10); `FacTipo` INTEGER; `FacDocto` INTEGER; "
                       "`FacSerie` VARCHAR(10)."},
    DefTabla{.codigo = "ADUAN_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `Direccion` VARCHAR(80); "
                       "`Poblacion` VARCHAR(40); `Observ` VARCHAR(80)."},
    DefTabla{.codigo = "PEDIM_", .verifica = "siempre",
             .campos = "`Pedimento` VARCHAR(20) PK; `Importo` INTEGER; `Fecha` INTEGER; "
                       "`Aduana` INTEGER; `Tipo` INTEGER; `Serie` VARCHAR(5); `NoDocto` INTEGER; "
                       "`Observ` BLOB SUB_TYPE 1; `Divisa` INTEGER; `TCambio` DOUBLE PRECISION; "
                       "`Aranceles` DOUBLE PRECISION; `Impto1` DOUBLE PRECISION; "
                       "`Impto2` DOUBLE PRECISION."},
    DefTabla{.codigo = "DOCFL_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`TipoCgo` INTEGER PK; `CliPro` INTEGER PK; `Divisa` INTEGER; "
                       "`TCambio` DOUBLE PRECISION; `Monto` DOUBLE PRECISION; "
                       "`Impto1` DOUBLE PRECISION; `Impto2` DOUBLE PRECISION; `Aplica` INTEGER."},
    DefTabla{.codigo = "DOCAC_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`CliPro` INTEGER; `PDctoPP` DOUBLE PRECISION; `PDctoNo` DOUBLE PRECISION; "
                       "`CondPag` VARCHAR(80); `CondEnt` VARCHAR(80); `EntrEn` INTEGER; "
                       "`FecReq` INTEGER; `FecSol` INTEGER; `FecCot` INTEGER; `FecVig` INTEGER; "
                       "`FecAce` INTEGER; `FecEmb` INTEGER; `FecEnt` INTEGER; `FecRec` INTEGER; "
                       "`FecRecReal` INTEGER; `Transp` INTEGER; `NombEntr` INTEGER; "
                       "`CotizaFue` INTEGER; `Solicito` INTEGER; `UsoMerc` INTEGER; "
                       "`Moneda` INTEGER; `TCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "INCOT_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(80); `aImprimir` VARCHAR(80); "
                       "`Version` VARCHAR(20); `ClaveSAT` VARCHAR(20)."},
    DefTabla{.codigo = "DOCOR_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`OriTipo` INTEGER PK; `OriSerie` VARCHAR(5) PK; `OriNoDocto` INTEGER PK; "
                       "`IAdic` INTEGER; `Empresa` VARCHAR(255).",
             .indices = "`PX2` (OriTipo, OriSerie, OriNoDocto, tipo)."},
    DefTabla{.codigo = "MOVOR_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `CodArt` VARCHAR(20) PK; `Almacen` INTEGER PK; "
                       "`Lote` INTEGER PK; `OriTipo` INTEGER PK; `OriSerie` VARCHAR(5) PK; "
                       "`OriNoDocto` INTEGER PK; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION."},
    DefTabla{.codigo = "SERIE_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Serie` VARCHAR(30) PK; `EntTipo` INTEGER; "
                       "`EntSerie` VARCHAR(5); `EntNoDocto` INTEGER; `EntFecha` INTEGER; "
                       "`EntProv` INTEGER; `SalTipo` INTEGER; `SalSerie` VARCHAR(5); "
                       "`SalNoDocto` INTEGER; `SalFecha` INTEGER; `SalClte` INTEGER; "
                       "`FecBaja` INTEGER; `VenceGar` INTEGER; `RazonBaja` INTEGER; "
                       "`Status` INTEGER."},
    DefTabla{.codigo = "MOVTO_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `CodArt` VARCHAR(20); `Almcen` INTEGER; "
                       "`Lote` INTEGER; `Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Divisa` INTEGER; `TCambio` DOUBLE PRECISION; `PUnit` DOUBLE PRECISION; "
                       "`Monto` DOUBLE PRECISION; `IDescto` DOUBLE PRECISION; "
                       "`Impto1` DOUBLE PRECISION; `Impto2` DOUBLE PRECISION; "
                       "`PDescto` DOUBLE PRECISION; `pImpto1` DOUBLE PRECISION; "
                       "`pImpto2` DOUBLE PRECISION; `MNPUnit` DOUBLE PRECISION; "
                       "`MNMonto` DOUBLE PRECISION; `MNIDescto` DOUBLE PRECISION; "
                       "`MNImpto1` DOUBLE PRECISION; `MNImpto2` DOUBLE PRECISION; "
                       "`CostoP` DOUBLE PRECISION; `CostoU` DOUBLE PRECISION; "
                       "`Flete` DOUBLE PRECISION; `PrcVta` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `ExTipo` INTEGER; `ExSerie` VARCHAR(5); "
                       "`ExNoDocto` INTEGER; `CampoP` INTEGER; `Campo1` INTEGER; "
                       "`Campo2` INTEGER; `Campo3` INTEGER; `Campo4` INTEGER; `Status` INTEGER; "
                       "`AcuEstanque` INTEGER; `AcuCosecha` INTEGER; `AcuPeso` DOUBLE PRECISION; "
                       "`AcuCliente` INTEGER; `AcuExpNac` INTEGER; `AcuCalidad` INTEGER; "
                       "`AcuPesoEmp` DOUBLE PRECISION; `AcuUniPeso` VARCHAR(5); "
                       "`AcuTipoVta` INTEGER; `AcuPAntic` DOUBLE PRECISION; "
                       "`AcuAnticipo` DOUBLE PRECISION; `CtaContable` VARCHAR(80); "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `CodKit` VARCHAR(20); "
                       "`KitSerieES` VARCHAR(5); `KitNoDoctoES` INTEGER; `KitTipoDocES` INTEGER; "
                       "`PDescto1` DOUBLE PRECISION; `PDescto2` DOUBLE PRECISION; "
                       "`MtoDesc1` DOUBLE PRECISION; `MtoDesc2` DOUBLE PRECISION; "
                       "`MnMtoDesc1` DOUBLE PRECISION; `MnMtoDesc2` DOUBLE PRECISION; "
                       "`TImpto1` INTEGER; `TImpto2` INTEGER; `LoteProd` VARCHAR(255); "
                       "`RVDepoTipo` INTEGER; `RVDepoSerie` VARCHAR(5); `RVDepoNoDocto` INTEGER; "
                       "`Ret1` DOUBLE PRECISION; `Ret2` DOUBLE PRECISION; "
                       "`pRet1` DOUBLE PRECISION; `pRet2` DOUBLE PRECISION; `TRet1` INTEGER; "
                       "`TRet2` INTEGER; `MNRet1` DOUBLE PRECISION; `MNRet2` DOUBLE PRECISION; "
                       "`RPTipo` INTEGER; `RPSerie` VARCHAR(5); `RPNoDocto` INTEGER; "
                       "`RPSaldoAnt` DOUBLE PRECISION; `RPNumPago` DOUBLE PRECISION; "
                       "`RPSaldoNvo` DOUBLE PRECISION; `OriTipo` INTEGER; `OriSerie` VARCHAR(5); "
                       "`OriNoDocto` INTEGER; `FechaPago` INTEGER; `FormaPago` INTEGER.",
             .indices = "`PX2` (codart); `PX3` (linea)."},
    DefTabla{.codigo = "DOCTO_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`DoctoImp` INTEGER; `Fecha` INTEGER; `CliPro` INTEGER; "
                       "`Vendedor` INTEGER; `EntregaEn` INTEGER; `AlmOri` INTEGER; "
                       "`AlmDes` INTEGER; `FPago` INTEGER; `Observ` BLOB SUB_TYPE 1; "
                       "`HoraIni` INTEGER; `HoraFin` INTEGER; `OriTipo` INTEGER; "
                       "`OriSerie` VARCHAR(5); `OriNoDocto` INTEGER; `Nombre` VARCHAR(512); "
                       "`Domici` VARCHAR(512); `Poblac` VARCHAR(512); `RegFed` VARCHAR(25); "
                       "`Refer` VARCHAR(40); `RefTipo` INTEGER; `RefFec` INTEGER; "
                       "`RefDias` INTEGER; `Vehiculo` VARCHAR(20); `Chofer` VARCHAR(40); "
                       "`Placas` VARCHAR(20); `IdChofer` VARCHAR(20); `Pedimento` VARCHAR(50); "
                       "`Enganche` DOUBLE PRECISION; `Impreso` INTEGER; `RefFecPgo` INTEGER; "
                       "`Deduccion` DOUBLE PRECISION; `Divisa` INTEGER; "
                       "`TCambio` DOUBLE PRECISION; `AplicCxC` INTEGER; `Refer2` VARCHAR(30); "
                       "`Refer3` VARCHAR(30); `Refer4` VARCHAR(30); `FiscCPgo` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `DsctoApl` DOUBLE PRECISION; "
                       "`Status` INTEGER; `FEXml` BLOB SUB_TYPE 1; `FECadOrig` BLOB SUB_TYPE 1; "
                       "`FESello` VARCHAR(4096); `FENoAprob` INTEGER; `PEDLibre` INTEGER; "
                       "`PEDLiMUsuario` VARCHAR(20); `PEDLiMFecha` TIMESTAMP; "
                       "`PEDTerminado` INTEGER; `FENoCert` VARCHAR(255); `FEAnioAprob` INTEGER; "
                       "`FEMonto` DOUBLE PRECISION; `FEImpto` DOUBLE PRECISION; "
                       "`FEFecCan` INTEGER; `Retencion` DOUBLE PRECISION; "
                       "`PRetencion` DOUBLE PRECISION; `SorCita` VARCHAR(40); "
                       "`SorFolioNotaEnt` VARCHAR(40); `SorFecEntMerc` INTEGER; "
                       "`SorTienda` INTEGER; `SorEntMerc` INTEGER; `SorFolioPed` VARCHAR(40); "
                       "`CodBarraBidi` BLOB SUB_TYPE 1; `CFDISerie` VARCHAR(5); "
                       "`CFDINoDocto` INTEGER; `CFDIFecha` INTEGER; `CFDIHora` INTEGER; "
                       "`CFDILeyenda` VARCHAR(80); `CFDIVersionTimbre` DOUBLE PRECISION; "
                       "`CFDIUUID` VARCHAR(80); `CFDIFechaTimbrado` INTEGER; "
                       "`CFDIHoraTimbrado` INTEGER; `CFDINoCertSAT` VARCHAR(255); "
                       "`CFDISelloSAT` VARCHAR(4096); `CFDICadOrigTimbre` BLOB SUB_TYPE 1; "
                       "`FecEntrega` INTEGER; `FecRecepcion` INTEGER; "
                       "`CFDIAcuse` BLOB SUB_TYPE 1; `OxxocrTienda` INTEGER; "
                       "`OxxoPedidoAdic` VARCHAR(40); `OxxoRemision` VARCHAR(40); "
                       "`OxxoPlaza` INTEGER; `OxxoOrdCompra` VARCHAR(40); `OxxoLocType` INTEGER; "
                       "`OxxoFolioPago` VARCHAR(40); `Retencion2` DOUBLE PRECISION; "
                       "`PRetencion2` DOUBLE PRECISION; `CMOrdCompra` VARCHAR(40); "
                       "`CMOrdCompraFec` INTEGER; `CMRecibo` VARCHAR(40); `CMReciboFec` INTEGER; "
                       "`CMSucursal` INTEGER; `FEVersion` DOUBLE PRECISION; `MetodoPago` INTEGER; "
                       "`NumCtaPago` VARCHAR(20); `SerieFolioFiscalOrig` VARCHAR(5); "
                       "`FolioFiscalOrig` INTEGER; `FechaFolioFiscalOrig` INTEGER; "
                       "`HoraFolioFiscalOrig` INTEGER; `MontoFolioFiscalOrig` DOUBLE PRECISION; "
                       "`CMCodProv` VARCHAR(20); `NoGuia` VARCHAR(20); "
                       "`AvisoCosecha` VARCHAR(20); `AvisoArrivo` VARCHAR(20); "
                       "`MargenMNPUnit` DOUBLE PRECISION; `Cant1Recepcion` DOUBLE PRECISION; "
                       "`Cant2Recepcion` DOUBLE PRECISION; `FEProveedor` BLOB SUB_TYPE 1; "
                       "`FEAmbiente` INTEGER; `ChoferTelefono` VARCHAR(40); "
                       "`ChoferRadio` VARCHAR(40); `CLEYEmailContacto` VARCHAR(80); "
                       "`CLEYNoCentro` VARCHAR(20); `CLEYNoRemision` VARCHAR(20); "
                       "`CLEYNoEntrada` VARCHAR(20); `CLEYFecEntrada` INTEGER; "
                       "`CLEYNoPedido` VARCHAR(20); `CLEYTipoPedido` INTEGER; "
                       "`CLEYTipoPedidoMer` INTEGER; `CLEYTipoPedidoAFyS` INTEGER; "
                       "`UNIDADENTREGA` INTEGER; `BOLEMPRESA` INTEGER; `BOLCICLO` INTEGER; "
                       "`BOLNUMBOLE` INTEGER; `PHORDENPROD` INTEGER; `PolClase` INTEGER; "
                       "`PolTipoPol` VARCHAR(5); `PolNoPoliza` INTEGER; `PolFecha` INTEGER; "
                       "`PCOIdPedido` VARCHAR(30); `PCOIdSolPago` VARCHAR(30); "
                       "`PCOReferencia` VARCHAR(30); `PCOIdProveedor` VARCHAR(30); "
                       "`PCOIdRecepcion` VARCHAR(30); `SAHRemision` VARCHAR(80); "
                       "`SAHGLTTienda` VARCHAR(80); `SAHOrdenCompra` VARCHAR(80); "
                       "`RefCliPro` INTEGER; `PHSERORDENPROD` VARCHAR(5); "
                       "`LastValRes` VARCHAR(80); `LastValFec` INTEGER; `LastValUsu` VARCHAR(20); "
                       "`FEMSANoPedido` VARCHAR(20); `FEMSANoEntrada` VARCHAR(20); "
                       "`FEMSANoRemision` VARCHAR(20); `CCEMotivoTraslado` VARCHAR(20); "
                       "`CCEClavePedimento` VARCHAR(20); `CFDI33UsoCFDI` VARCHAR(20); "
                       "`CCESubdivision` VARCHAR(20); `REPDivisaPrincipal` INTEGER; "
                       "`AutoZoneTexto01` BLOB SUB_TYPE 1; `CFDITipoRelacion` VARCHAR(5); "
                       "`AWMAnio` VARCHAR(10); `AWMordenCompra` VARCHAR(20); "
                       "`AWMnumeroProveedor` VARCHAR(20); `AWMunidadCEDIS` VARCHAR(20); "
                       "`AWMFolioRecibo` VARCHAR(20); `CaPoFechaSalida` TIMESTAMP; "
                       "`CaPoFechaLlegada` TIMESTAMP; `CaPoTipoTransporte` INTEGER; "
                       "`CaPoDistanciaTotal` DOUBLE PRECISION; `CAPOCONDUCTOR` INTEGER; "
                       "`CAPOOTROORIGEN` INTEGER; `CAPOOTRODESTINO` INTEGER; "
                       "`CAPOVEHICULO` VARCHAR(20); `CAPOActivo` INTEGER; "
                       "`CAPOIdCCP` VARCHAR(80); `FACGLOAnnio` INTEGER; "
                       "`FACGLOPeriodo` VARCHAR(5); `FACGLOMeses` VARCHAR(5); "
                       "`ANetoOrdenCompra` VARCHAR(80); `CCPCodBarra` BLOB SUB_TYPE 1; "
                       "`NombreDocto` VARCHAR(512); `DesgloseKit` INTEGER.",
             .indices = "`PX2` (fecha, tipo, serie, nodocto); "
                        "`PX3` (clipro, tipo, serie, nodocto); `PX4` (cfdiuuid); "
                        "`PX5` (orinodocto, oriserie, oritipo, tipo); `PX6` descending (nodocto); "
                        "`PX7` descending (fecha); `PX8` (tipo, PHSERORDENPROD, PHORDENPROD); "
                        "`PX9` computed by (upper(cfdiuuid))."},
    DefTabla{.codigo = "IMPTO_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(20); `Corto` VARCHAR(6); "
                       "`ImptoN` DOUBLE PRECISION; `Limite` DOUBLE PRECISION; "
                       "`ImptoA` DOUBLE PRECISION; `Exento` INTEGER; `NoAcredit` INTEGER; "
                       "`TasaReportar` DOUBLE PRECISION; `ClaveSAT` VARCHAR(20); "
                       "`FactorSAT` VARCHAR(20)."},
    DefTabla{.codigo = "DIVIS_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(20); `Corto` VARCHAR(6); "
                       "`Descr` VARCHAR(40); `Abrev` VARCHAR(5); `Simbolo` VARCHAR(5); "
                       "`MonedaSAT` VARCHAR(20); `CCEMoneda` VARCHAR(20)."},
    DefTabla{.codigo = "DOCEX_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`AduSal` INTEGER; `AduEnt` INTEGER; `AgeAdua` INTEGER; `PtoEnt` INTEGER; "
                       "`PtoSal` INTEGER; `Destino` INTEGER; `NomBarco` INTEGER; "
                       "`INCOTERM` VARCHAR(25); `Convenido` VARCHAR(40); "
                       "`LugarExped` VARCHAR(40); `FechaExped` INTEGER; `FecEmb` INTEGER; "
                       "`FecArribo` INTEGER; `ViaEmb` INTEGER; `OrdExp` VARCHAR(20); "
                       "`LoteExp` VARCHAR(20); `NoFurgon` VARCHAR(20); `SelloMag` VARCHAR(20); "
                       "`TaraCam` DOUBLE PRECISION; `NomBarcoI` VARCHAR(40)."},
    DefTabla{.codigo = "DOCDR_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`OriTipo` INTEGER PK; `OriSerie` VARCHAR(5) PK; `OriNoDocto` INTEGER PK; "
                       "`UUID` VARCHAR(255) PK; `MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(20)."},
    DefTabla{.codigo = "DOCRE_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`CodRemolque` VARCHAR(20) PK."},
    DefTabla{.codigo = "DOCCA_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Motivo` VARCHAR(10); `RelacionTipo` INTEGER; `RelacionSerie` VARCHAR(5); "
                       "`RelacionNoDocto` INTEGER; `RelacionUUID` VARCHAR(80); "
                       "`MFecha` TIMESTAMP; `MUsuario` VARCHAR(20)."},
    DefTabla{.codigo = "DOCRP_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Nodocto` INTEGER PK; `STitulo` VARCHAR(256); "
                       "`MesDiv` INTEGER; `MesMul` INTEGER; `FLineas` BLOB SUB_TYPE 1; "
                       "`FCodart` BLOB SUB_TYPE 1; `FecInicio` INTEGER NN; `FecFin` INTEGER NN; "
                       "`MUsuario` VARCHAR(20) NN; `MFecha` TIMESTAMP NN."},
    DefTabla{.codigo = "MOVRP_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Nodocto` INTEGER PK; `Codigo` VARCHAR(20) PK; "
                       "`APedir` INTEGER NN; `Opcion` INTEGER; `MUsuario` VARCHAR(20) NN; "
                       "`MFecha` TIMESTAMP NN."},
});

}  // namespace
