// The receivables and payables ledgers with their concepts and balances, the forms of
// payment, collection side tables and the sellers' commissions by product.
// The payables tables take the form of their receivables twins.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia cuentasPorCobrar(esquema::Conjunto::Empresa, "cuentas-por-cobrar", {
    DefTabla{.codigo = "CPCON_", .verifica = "siempre", .como = "CCCON_"},
    DefTabla{.codigo = "CPMOV_", .verifica = "siempre", .como = "CCMOV_"},
    DefTabla{.codigo = "CPSDO_", .verifica = "siempre", .como = "CCSDO_"},
    DefTabla{.codigo = "CCLCL_", .verifica = "siempre",
             .campos = "`Cliente` INTEGER PK; `Fecha` INTEGER PK; `Hora` INTEGER PK; "
                       "`MontoCobr` DOUBLE PRECISION; `Comentarios` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CCLOG_", .verifica = "siempre",
             .campos = "`Cobrador` INTEGER PK; `Fecha` INTEGER PK; `CliPro` INTEGER PK; "
                       "`Factura` VARCHAR(40) PK; `ConRec` VARCHAR(40); `PagoCon` VARCHAR(40); "
                       "`MontoPago` DOUBLE PRECISION; `Status` INTEGER; "
                       "`Comentarios` BLOB SUB_TYPE 1; `FecEntr` INTEGER; `StatAsigna` INTEGER; "
                       "`ComentGlobal` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CCSDO_", .verifica = "siempre",
             .campos = "`Cliente` INTEGER PK; `Factura` VARCHAR(20) PK; `Plazo` INTEGER PK; "
                       "`Tipo` INTEGER; `Fecha` INTEGER; `FecVto` INTEGER; `TipoDoc` INTEGER; "
                       "`NoDocto` INTEGER; `Serie` VARCHAR(5); `Referencia` VARCHAR(20); "
                       "`Observaciones` VARCHAR(80); `Importe` DOUBLE PRECISION; "
                       "`Cargos` DOUBLE PRECISION; `Abonos` DOUBLE PRECISION; "
                       "`Saldo` DOUBLE PRECISION; `Divisa` INTEGER; `TCambio` DOUBLE PRECISION; "
                       "`MNImporte` DOUBLE PRECISION; `MNCargos` DOUBLE PRECISION; "
                       "`MNAbonos` DOUBLE PRECISION; `MNSaldo` DOUBLE PRECISION; "
                       "`FecUltC` INTEGER; `MUltCgo` DOUBLE PRECISION; `FecUltA` INTEGER; "
                       "`MUltAbo` DOUBLE PRECISION; `DllImporte` DOUBLE PRECISION; "
                       "`DllCargos` DOUBLE PRECISION; `DllAbonos` DOUBLE PRECISION; "
                       "`DllSaldo` DOUBLE PRECISION."},
    DefTabla{.codigo = "CCCON_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`CargoAbono` VARCHAR(1); `GenConc` INTEGER; `Opcs` INTEGER; "
                       "`TipMov` INTEGER; `CodCont` VARCHAR(80); `CodCont2` VARCHAR(80); "
                       "`CCSImpC` VARCHAR(80); `CCSImpA` VARCHAR(80); `CCImpC` VARCHAR(80); "
                       "`CCImpA` VARCHAR(80); `TDocto` INTEGER; `CFDIFormaPago` INTEGER."},
    DefTabla{.codigo = "CCMOV_", .verifica = "siempre",
             .campos = "`Referencia` VARCHAR(20) PK; `Fecha` INTEGER PK; `Renglon` INTEGER PK; "
                       "`Cliente` INTEGER; `Tipo` INTEGER; `Factura` VARCHAR(20); "
                       "`TipoDoc` INTEGER; `NoDocto` INTEGER; `Serie` VARCHAR(5); "
                       "`Plazo` INTEGER; `FecVto` INTEGER; `Observaciones` VARCHAR(80); "
                       "`Importe` DOUBLE PRECISION; `MNImporte` DOUBLE PRECISION; "
                       "`CveCobra` INTEGER; `CobrComi` INTEGER; `Divisa` INTEGER; "
                       "`TCambio` DOUBLE PRECISION; `Bonificacion` DOUBLE PRECISION; "
                       "`PINTERES` DOUBLE PRECISION; `PINTMORATORIO` DOUBLE PRECISION; "
                       "`MONTOINTERES` DOUBLE PRECISION; `MONTOINTMOR` DOUBLE PRECISION; "
                       "`MNMONTOINTERES` DOUBLE PRECISION; `MNMONTOINTMOR` DOUBLE PRECISION; "
                       "`FINTBLINTERES` INTEGER; `MontoFonGar` DOUBLE PRECISION; "
                       "`MontoManejoCta` DOUBLE PRECISION; `MontoIvaInt` DOUBLE PRECISION; "
                       "`MontoIvaManCta` DOUBLE PRECISION; `MontoIvaIntMor` DOUBLE PRECISION; "
                       "`MNMontoFonGar` DOUBLE PRECISION; `MNMontoManejoCta` DOUBLE PRECISION; "
                       "`MNMontoIvaInt` DOUBLE PRECISION; `MNMontoIvaManCta` DOUBLE PRECISION; "
                       "`MNMontoIvaIntMor` DOUBLE PRECISION; `Capital` DOUBLE PRECISION; "
                       "`MNCapital` DOUBLE PRECISION; `MontoISRRetInt` DOUBLE PRECISION; "
                       "`MNMontoISRRetInt` DOUBLE PRECISION; `MontoTotComis` DOUBLE PRECISION; "
                       "`MNMontoTotComis` DOUBLE PRECISION; `MontoTotComisIVA` DOUBLE PRECISION; "
                       "`MNMontoTotComisIVA` DOUBLE PRECISION; `FormaPago` INTEGER; "
                       "`REPDivisaPrincipal` INTEGER; `FechaPago` INTEGER; `AGRUPADOR` INTEGER.",
             .indices = "`PX2` (factura, tipo); `PX3` (fecha, tipo, factura, referencia); "
                        "`PX4` (cliente, fecha, referencia, renglon); "
                        "`PX5` (factura, cliente, fecha); `PX6` (FECVTO, tipo, plazo); "
                        "`PX7` (tipodoc, serie, nodocto, fecha, referencia, renglon)."},
    DefTabla{.codigo = "TPPGO_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(255); `Corto` VARCHAR(20); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 1; `ConcCxP` INTEGER; `ClaveSAT` VARCHAR(20); "
                       "`ConcCxC` INTEGER."},
    DefTabla{.codigo = "CMDPR_", .verifica = "siempre",
             .campos = "`Articulo` VARCHAR(20) PK; `Vendedor` INTEGER PK; "
                       "`TipoCliente` INTEGER PK; `DiasVenc01` INTEGER; "
                       "`Comision01` DOUBLE PRECISION; `DiasVenc02` INTEGER; "
                       "`Comision02` DOUBLE PRECISION; `DiasVenc03` INTEGER; "
                       "`Comision03` DOUBLE PRECISION; `DiasVenc04` INTEGER; "
                       "`Comision04` DOUBLE PRECISION; `DiasVenc05` INTEGER; "
                       "`Comision05` DOUBLE PRECISION; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP."},
    DefTabla{.codigo = "CMDPG_", .verifica = "siempre",
             .campos = "`Folio` INTEGER PK; `FecGen` INTEGER; `FecIniUltPgo` INTEGER; "
                       "`FecFinUltPgo` INTEGER; `RngArtics` VARCHAR(512); "
                       "`RngConCxCFac` VARCHAR(512); `RngConCxCPgo` VARCHAR(512); "
                       "`RngCli` VARCHAR(512); `RngTpCli` VARCHAR(512); "
                       "`RngVendrs` VARCHAR(512); `RngTpVendrs` VARCHAR(512); "
                       "`RngFacSerie` VARCHAR(512); `RngFacNoDocto` VARCHAR(512); "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Descrip` VARCHAR(100); "
                       "`FECBASE` INTEGER; `UTILIZACANT` INTEGER."},
    DefTabla{.codigo = "CMDPD_", .verifica = "siempre",
             .campos = "`Referencia` VARCHAR(20) PK; `Fecha` INTEGER PK; `Renglon` INTEGER PK; "
                       "`ComArt` VARCHAR(20) PK; `Linea` INTEGER PK; `Folio` INTEGER; "
                       "`Vendedor` INTEGER; `ImportePgo` DOUBLE PRECISION; "
                       "`ImporteCom` DOUBLE PRECISION; `FacFecEmi` INTEGER; `FacFecVto` INTEGER; "
                       "`PropPago` DOUBLE PRECISION; `DiasVenc` INTEGER; "
                       "`Cantidad` DOUBLE PRECISION; `FacImporte` DOUBLE PRECISION; "
                       "`ComVend` INTEGER; `ComTpClte` INTEGER; `ComDias` INTEGER; "
                       "`ComImporte` DOUBLE PRECISION; `ComAPagar` DOUBLE PRECISION; "
                       "`FacTipo` INTEGER; `FacSerie` VARCHAR(5); `FacNoDoc` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FCCMC_", .verifica = "siempre",
             .campos = "`Referencia` VARCHAR(20) PK; `Fecha` INTEGER PK; `Renglon` INTEGER PK; "
                       "`Linea` INTEGER PK; `Codart` VARCHAR(20); `Impto1` DOUBLE PRECISION; "
                       "`Impto2` DOUBLE PRECISION; `Ret1` DOUBLE PRECISION; "
                       "`Ret2` DOUBLE PRECISION; `Monto` DOUBLE PRECISION."},
    DefTabla{.codigo = "CCMOL_", .verifica = "esCxC",
             .campos = "`Factura` VARCHAR(20) PK; `Fecha` INTEGER; `Nombre` VARCHAR(80); "
                       "`Observ` VARCHAR(80); `SubTotal` DOUBLE PRECISION; "
                       "`Impuesto` DOUBLE PRECISION; `Total` DOUBLE PRECISION."},
});

}  // namespace
