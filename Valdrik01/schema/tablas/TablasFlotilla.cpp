// The fleet of units (also the vehicle data of the bill-of-lading complement) and the
// vehicle rental: tariffs and their costs, reservations, contracts, payments and movements.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia flotilla(esquema::Conjunto::Empresa, "flotilla", {
    DefTabla{.codigo = "TRNEQ_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(80); `Fabricante` INTEGER; "
                       "`Marca` INTEGER; `Modelo` VARCHAR(40); `Serie` VARCHAR(80); "
                       "`TipoCateg` INTEGER; `Color` INTEGER; `AsignadoA` INTEGER; "
                       "`FecAdq` INTEGER; `FecBaja` INTEGER; `Status` INTEGER; "
                       "`Importancia` INTEGER; `Notas` BLOB SUB_TYPE 1; `FileFoto` VARCHAR(120); "
                       "`CenCos` INTEGER; `Depto` INTEGER; `Ubicacion` INTEGER; `Ano` INTEGER; "
                       "`KmActuales` INTEGER; `KmBase` INTEGER; `FecKmBase` INTEGER; "
                       "`Placas` VARCHAR(20); `CompProv` INTEGER; `CompKms` INTEGER; "
                       "`CompCosto` DOUBLE PRECISION; `CompNotas` VARCHAR(80); "
                       "`CompVida` INTEGER; `GarCon` INTEGER; `GarVencto` INTEGER; "
                       "`GarProv` INTEGER; `GarPeriodo` INTEGER; `GarDMKm` INTEGER; "
                       "`Sucursal` INTEGER; `Pasajeros` INTEGER; `CapTanque` DOUBLE PRECISION; "
                       "`Rendimiento` DOUBLE PRECISION; `Categoria` INTEGER; "
                       "`Transmision` INTEGER; `TipoGas` INTEGER; `Foto` BLOB SUB_TYPE 1; "
                       "`Puertas` INTEGER; `TipoEquipo` INTEGER; `TarGasRep` INTEGER; "
                       "`GasActual` INTEGER; `HechoEn` VARCHAR(20); `NoMotor` VARCHAR(20); "
                       "`TarjetaCirculacion` VARCHAR(20); `NoPolizaSeguro` VARCHAR(50); "
                       "`VentoPoliza` INTEGER; `NoSistemaGPS` VARCHAR(20); "
                       "`CompaniaSeguros` VARCHAR(255); `FecVentoGPS` INTEGER; "
                       "`CompFecFactura` INTEGER; `CompFactura` VARCHAR(20); "
                       "`CaPoNumPermisoSCT` VARCHAR(50); `CaPoPermSCT` VARCHAR(20); "
                       "`CaPoConfigVehicular` VARCHAR(20); `CaPoSubTipoRem` VARCHAR(20); "
                       "`CaPoPesoBrutoVehicular` DOUBLE PRECISION; `CargaPolPoliza` VARCHAR(50); "
                       "`CargaPolCompania` VARCHAR(255); `CargaPolVencimiento` INTEGER; "
                       "`MedioPolPoliza` VARCHAR(50); `MedioPolCompania` VARCHAR(255); "
                       "`MedioPolVencimiento` INTEGER."},
    DefTabla{.codigo = "TRNTA_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); "
                       "`CantAPartir` DOUBLE PRECISION; `RentSTiempo` DOUBLE PRECISION; "
                       "`RentHrPDia` DOUBLE PRECISION; `Tipo` INTEGER; "
                       "`GasRepLt` DOUBLE PRECISION; `RentArtSTiempo` VARCHAR(20); "
                       "`GasArtRep` VARCHAR(20); `TarifaHora` INTEGER; `TarifaSTiempo` INTEGER; "
                       "`FmaCalculo` INTEGER; `TarNocheLibre` INTEGER; `FmaOperacion` INTEGER; "
                       "`TarifaBase` INTEGER; `Status` INTEGER."},
    DefTabla{.codigo = "TRNER_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`EntregarEn` INTEGER; `DevolverEn` INTEGER; `FechaIni` INTEGER; "
                       "`HoraIni` INTEGER; `FechaFin` INTEGER; `HoraFin` INTEGER; "
                       "`Vehiculo` VARCHAR(20); `Cliente` INTEGER; `Sucursal` INTEGER; "
                       "`FechaReserv` INTEGER; `FactOtro` INTEGER; `CliFacturar` INTEGER; "
                       "`Observ` BLOB SUB_TYPE 1; `CxCRef` VARCHAR(20); `CxCFecha` INTEGER; "
                       "`CxCLinea` INTEGER."},
    DefTabla{.codigo = "TRNDR_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `CodTarifa` INTEGER; `PUnit` DOUBLE PRECISION; "
                       "`Monto` DOUBLE PRECISION; `Descto` DOUBLE PRECISION; "
                       "`Impto1` DOUBLE PRECISION; `IMpto2` DOUBLE PRECISION; "
                       "`CodArt` VARCHAR(20); `Cantidad` DOUBLE PRECISION; `FacTipo` INTEGER; "
                       "`FacSerie` VARCHAR(5); `FacNoDocto` INTEGER."},
    DefTabla{.codigo = "TRNCT_", .verifica = "siempre",
             .campos = "`TipoEq` INTEGER PK; `CodTarifa` INTEGER PK; `Costo` DOUBLE PRECISION; "
                       "`CodArt` VARCHAR(20); `CostoConIVA` INTEGER; `Facturable` INTEGER."},
    DefTabla{.codigo = "TRNCP_", .verifica = "siempre",
             .campos = "`Cliente` INTEGER PK; `Linea` INTEGER PK; `TipoFmaPago` INTEGER; "
                       "`TarTipoTarjeta` INTEGER; `TarNumero` VARCHAR(255); "
                       "`TarFecExpira` INTEGER; `TarNombre` VARCHAR(255); "
                       "`TarNoVerificacion` VARCHAR(255)."},
    DefTabla{.codigo = "TRNCO_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`ApeFecha` INTEGER; `ApeHora` INTEGER; `DevFecha` INTEGER; "
                       "`DevHora` INTEGER; `DevolverEn` INTEGER; `Vehiculo` VARCHAR(20); "
                       "`ApeKms` DOUBLE PRECISION; `ApeTanque` DOUBLE PRECISION; "
                       "`Cliente` INTEGER; `CliFmaPgos` INTEGER; `Facturar` INTEGER; "
                       "`FacTipo` INTEGER; `FacSerie` VARCHAR(5); `FacNoDocto` INTEGER; "
                       "`CliFactura` INTEGER; `CieKms` DOUBLE PRECISION; "
                       "`CieTanque` DOUBLE PRECISION; `ResTipo` INTEGER; `ResSerie` VARCHAR(5); "
                       "`ResNoDocto` INTEGER; `Sucursal` INTEGER; `Observ` BLOB SUB_TYPE 1; "
                       "`CxCRef` VARCHAR(20); `CxCFecha` INTEGER; `CxCLinea` INTEGER; "
                       "`CieRealFecha` INTEGER; `CieRealHora` INTEGER; "
                       "`CieRealSucursal` INTEGER; `MUsuarioApe` VARCHAR(20); "
                       "`MUsuarioCie` VARCHAR(20); `FEFecCan` INTEGER."},
    DefTabla{.codigo = "TRNDC_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `CodTarifa` INTEGER; `PUnit` DOUBLE PRECISION; "
                       "`Monto` DOUBLE PRECISION; `Descto` DOUBLE PRECISION; "
                       "`Impto1` DOUBLE PRECISION; `Impto2` DOUBLE PRECISION; "
                       "`CodArt` VARCHAR(20); `Cantidad` DOUBLE PRECISION; `FacTipo` INTEGER; "
                       "`FacSerie` VARCHAR(5); `FacNoDocto` INTEGER; `MontoSiniestro` INTEGER; "
                       "`ObservSiniestro` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "TRNCF_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `CodFmaPgo` INTEGER; `Monto` DOUBLE PRECISION; "
                       "`DocTipo` INTEGER; `DocSerie` VARCHAR(5); `DocNoDocto` INTEGER; "
                       "`CxCRef` VARCHAR(20); `CxCFecha` INTEGER; `CxCRenglon` INTEGER; "
                       "`DepDocTipo` INTEGER; `DepDocSerie` VARCHAR(5); `DepDocNoDocto` INTEGER; "
                       "`DepCxCRef` VARCHAR(20); `DepCxCFecha` INTEGER; `DepCxCRenglon` INTEGER."},
    DefTabla{.codigo = "TRNMV_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Fecha` INTEGER PK; `Linea` INTEGER PK; "
                       "`Solicito` INTEGER; `Proveedor` INTEGER; `Docto` VARCHAR(20); "
                       "`FecDoc` INTEGER; `Kilometraje` INTEGER; `Cantidad` DOUBLE PRECISION; "
                       "`Importe` DOUBLE PRECISION; `Concepto` INTEGER; `Notas` BLOB SUB_TYPE 1; "
                       "`Tipo` INTEGER; `Status` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP."},
    DefTabla{.codigo = "TRNTD_", .verifica = "siempre",
             .campos = "`Sucursal` INTEGER PK; `Cliente` INTEGER PK; `TipoEquipo` INTEGER PK; "
                       "`Tarifa` INTEGER PK; `CodArt` VARCHAR(20); `Costo` DOUBLE PRECISION; "
                       "`CostoCIVA` INTEGER."},
});

}  // namespace
