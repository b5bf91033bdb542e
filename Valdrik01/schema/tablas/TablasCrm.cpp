// The small modules: the notary's register of deeds, land-lot sales, club members' billing
// and entries, events with their prices, attachments and customers, and the grading tables
// of the photo contest (served under the FP_ names).
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia crm(esquema::Conjunto::Empresa, "crm", {
    DefTabla{.codigo = "NOTRE_", .verifica = "esNotariaEscrituraciones",
             .campos = "`Consecutivo` INTEGER PK; `Fecha` INTEGER; `Cliente` INTEGER; "
                       "`Contratante` INTEGER; `Promotor` INTEGER; `Receptor` INTEGER; "
                       "`InfCompleta` INTEGER; `FecInfCom` INTEGER; `EncServicio` INTEGER; "
                       "`NoEscritura` VARCHAR(40); `FecEscritura` INTEGER; "
                       "`FecEntExped` INTEGER; `ImpHonorarios` DOUBLE PRECISION; "
                       "`FecPgoHonor` INTEGER; `ImpGastos` DOUBLE PRECISION; "
                       "`FecPgoGtos` INTEGER; `TipoPago` INTEGER; `EncCobranza` INTEGER; "
                       "`FecCob01` INTEGER; `RazCob01` BLOB SUB_TYPE 1; `FecCob02` INTEGER; "
                       "`RazCob02` BLOB SUB_TYPE 1; `FecCob03` INTEGER; "
                       "`RazCob03` BLOB SUB_TYPE 1; `Ges01Gestor` INTEGER; "
                       "`Ges01FecEnt` INTEGER; `Ges01FecIng` INTEGER; `Ges01FecTer` INTEGER; "
                       "`Ges01Retrazos` BLOB SUB_TYPE 1; `Ges02Gestor` INTEGER; "
                       "`Ges02FecEnt` INTEGER; `Ges02FecIng` INTEGER; `Ges02FecTer` INTEGER; "
                       "`Ges02Retrazos` BLOB SUB_TYPE 1; `TesFecEntTes` INTEGER; "
                       "`TesFecRecTes` INTEGER; `TesRecRetrazos` BLOB SUB_TYPE 1; "
                       "`TesFecEntRev` INTEGER; `TesFecEntEncNot` INTEGER; `TesGestor` INTEGER; "
                       "`TesGesRetrazos` BLOB SUB_TYPE 1; `TesFecIngReg` INTEGER; "
                       "`TesFecTerReg` INTEGER; `TesFecEntClte` INTEGER; "
                       "`TesNoVolumen` VARCHAR(40); `TesFecRegVol` INTEGER."},
    DefTabla{.codigo = "SOLPR_", .verifica = "esSolares",
             .campos = "`NOMBRE` VARCHAR(80) PK; `TELEFONO` VARCHAR(80); "
                       "`DIRECCION` BLOB SUB_TYPE 1; `EMAIL` VARCHAR(80); "
                       "`OBSERV` BLOB SUB_TYPE 0; `FECHA` TIMESTAMP; `FRACCIONAMIENTO` INTEGER; "
                       "`MANZANA` INTEGER; `LOTE` INTEGER; `PRECIO` DOUBLE PRECISION; "
                       "`PLAZO` INTEGER; `TIPO` INTEGER; `ANTICIPO` DOUBLE PRECISION; "
                       "`FECPPGO` INTEGER; `NOPAGOS` INTEGER; `CAPITALIZA` INTEGER; "
                       "`TASAANUAL` DOUBLE PRECISION; `PERIODICIDAD` INTEGER; "
                       "`MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(80); `NOCONTRATO` VARCHAR(80)."},
    DefTabla{.codigo = "SOLCO_", .verifica = "esSolares",
             .campos = "`Fraccionamiento` INTEGER PK; `Manzana` INTEGER PK; `Lote` INTEGER PK; "
                       "`Tipo` INTEGER PK; `Fecha` INTEGER; `CliPro` INTEGER; "
                       "`Nombre` VARCHAR(80); `Direccion` VARCHAR(80); `Telefono` VARCHAR(80); "
                       "`email` VARCHAR(80); `Precio` DOUBLE PRECISION; "
                       "`Anticipo` DOUBLE PRECISION; `FecPPgo` INTEGER; `NoPagos` INTEGER; "
                       "`Capitaliza` INTEGER; `TasaAnual` DOUBLE PRECISION; "
                       "`Periodicidad` INTEGER; `Observ` BLOB SUB_TYPE 0; `MFecha` TIMESTAMP; "
                       "`MUsuario` VARCHAR(80); `NoContrato` VARCHAR(80)."},
    DefTabla{.codigo = "SOLLO_", .verifica = "esSolares",
             .campos = "`FRACCIONAMIENTO` INTEGER PK; `MANZANA` INTEGER PK; `LOTE` INTEGER PK; "
                       "`CALLES` BLOB SUB_TYPE 1; `SERVICIOS` INTEGER; "
                       "`DESCSERVICIOS` BLOB SUB_TYPE 1; `PRECIO` DOUBLE PRECISION; "
                       "`METROS2` DOUBLE PRECISION; `LARGO` DOUBLE PRECISION; "
                       "`ANCHO` DOUBLE PRECISION; `FOTO` BLOB SUB_TYPE 0; "
                       "`COLINDAN` BLOB SUB_TYPE 1; `COLINDAS` BLOB SUB_TYPE 1; "
                       "`COLINDAE` BLOB SUB_TYPE 1; `COLINDAO` BLOB SUB_TYPE 1; "
                       "`COLINDANE` BLOB SUB_TYPE 1; `COLINDASE` BLOB SUB_TYPE 1; "
                       "`COLINDASO` BLOB SUB_TYPE 1; `COLINDANO` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CSINV_", .verifica = "esClubesSoc",
             .campos = "`Nombre` VARCHAR(80) PK; `Direccion` VARCHAR(100); "
                       "`Ciudad` VARCHAR(100); `Telefono` VARCHAR(80); `Email` VARCHAR(50); "
                       "`Limite` INTEGER."},
    DefTabla{.codigo = "CSINM_", .verifica = "esClubesSoc",
             .campos = "`Nombre` VARCHAR(80) PK; `FecEnt` INTEGER PK; `HorEnt` INTEGER PK; "
                       "`FecSal` INTEGER; `HorSal` INTEGER; `Socio` INTEGER."},
    DefTabla{.codigo = "CSGAF_", .verifica = "esClubesSoc",
             .campos = "`TipoTbl` INTEGER PK; `CliPro` INTEGER PK; `Codart` VARCHAR(20) PK; "
                       "`NomTbl` VARCHAR(80); `Almacen` INTEGER; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `Importe` DOUBLE PRECISION; "
                       "`IncluIva` INTEGER; `BaseCalc` DOUBLE PRECISION; "
                       "`UniCalc` DOUBLE PRECISION; `DiasCred` INTEGER; `Vendedor` INTEGER; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CSSOM_", .verifica = "esClubesSoc",
             .campos = "`Socio` INTEGER PK; `FecEnt` INTEGER PK; `HorEnt` INTEGER PK; "
                       "`FecSal` INTEGER; `HorSal` INTEGER."},
    DefTabla{.codigo = "EVENT_", .verifica = "esCRM",
             .campos = "`CodEvento` INTEGER PK; `CodPadreEvento` INTEGER; `TipoEvento` INTEGER; "
                       "`Nombre` VARCHAR(80); `MaxParti` INTEGER; `Sede` VARCHAR(80); "
                       "`FecEventoIni` INTEGER; `FecEventoFin` INTEGER; `Conferencista` INTEGER; "
                       "`Requerimientos` BLOB SUB_TYPE 1; `CodArt` VARCHAR(20); "
                       "`SoloUno` INTEGER; `Depende` INTEGER; `TipoDato` INTEGER."},
    DefTabla{.codigo = "EVPRE_", .verifica = "esCRM",
             .campos = "`CodEvento` INTEGER PK; `TipoCliente` INTEGER PK; "
                       "`Precio` DOUBLE PRECISION."},
    DefTabla{.codigo = "EVADJ_", .verifica = "esCRM",
             .campos = "`CodEvento` INTEGER PK; `Linea` INTEGER PK; `Adjunto` BLOB SUB_TYPE 1; "
                       "`nArchivo` VARCHAR(255)."},
    DefTabla{.codigo = "EVCLI_", .verifica = "esCRM",
             .campos = "`CodEvento` INTEGER PK; `CodCliente` INTEGER PK; `DocTipo` INTEGER PK; "
                       "`DocSerie` VARCHAR(5) PK; `DocNoDocto` INTEGER PK; `RefCxC` VARCHAR(20)."},
    DefTabla{.codigo = "CALIF_", .verifica = "nunca",
             .campos = "`Socio` INTEGER PK; `Evento` INTEGER PK; `Foto` INTEGER PK; "
                       "`Fase` INTEGER PK; `Jurado` INTEGER PK; `Status` INTEGER; "
                       "`Calif` DOUBLE PRECISION."},
    DefTabla{.codigo = "JURCF_", .verifica = "nunca",
             .campos = "`Evento` INTEGER PK; `FotoClasif` INTEGER PK; `Jurado` INTEGER PK."},
});

}  // namespace
