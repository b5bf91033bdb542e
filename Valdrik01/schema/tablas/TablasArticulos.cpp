// What the company buys, keeps and sells: articles and their prices and codes, units,
// lines, warehouses, stock per warehouse and lot, physical counts and inventory levels.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia articulos(esquema::Conjunto::Empresa, "articulos", {
    DefTabla{.codigo = "INVFI_", .verifica = "siempre",
             .campos = "`Fecha` INTEGER PK; `Hoja` INTEGER PK; `Linea` INTEGER PK; "
                       "`CodArt` VARCHAR(20); `Almacen` INTEGER; `Lote` INTEGER; "
                       "`Ubicacion` VARCHAR(20); `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `Status` INTEGER."},
    DefTabla{.codigo = "ARTFO_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Foto` BLOB SUB_TYPE 1; `fnFoto` VARCHAR(80)."},
    DefTabla{.codigo = "NVOPR_", .verifica = "siempre",
             .campos = "`Fecha` INTEGER PK; `Codigo` VARCHAR(20) PK; `NoPrecio` INTEGER PK; "
                       "`Precio` DOUBLE PRECISION; `TipoBase` INTEGER; "
                       "`PrecioBase` DOUBLE PRECISION; `Base` DOUBLE PRECISION."},
    DefTabla{.codigo = "TPREC_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Nombre` VARCHAR(40); `Unidades` DOUBLE PRECISION."},
    DefTabla{.codigo = "ARTIE_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Proveedor` INTEGER PK; "
                       "`CodProv` VARCHAR(20) PK; `DiasSurtido` DOUBLE PRECISION; "
                       "`Descuento` DOUBLE PRECISION; `DiasCred` DOUBLE PRECISION; "
                       "`Categoria` INTEGER."},
    DefTabla{.codigo = "ARTIP_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Proveedor` INTEGER PK; "
                       "`CodProv` VARCHAR(20) PK; `DiasSurtido` DOUBLE PRECISION; "
                       "`Descuento` DOUBLE PRECISION; `DiasCred` DOUBLE PRECISION."},
    DefTabla{.codigo = "ARTCL_", .verifica = "siempre",
             .campos = "`CODART` VARCHAR(20) PK; `PROVEEDOR` INTEGER PK; "
                       "`CODPROV` VARCHAR(20) PK; `DIASSURTIDO` DOUBLE PRECISION; "
                       "`DESCUENTO` DOUBLE PRECISION; `DIASCRED` DOUBLE PRECISION; "
                       "`NOMPROV` VARCHAR(80)."},
    DefTabla{.codigo = "ARTPR_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Tipo` INTEGER PK; `Precio` DOUBLE PRECISION; "
                       "`Margen` DOUBLE PRECISION; `FecUltMod` INTEGER; `FecUltCom` INTEGER; "
                       "`FecUltVta` INTEGER; `TipoBase` INTEGER; `PrecioBase` DOUBLE PRECISION; "
                       "`UnidadesMinVenta` DOUBLE PRECISION; `FecCad` DOUBLE PRECISION."},
    DefTabla{.codigo = "ALMAR_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Almacen` INTEGER PK; `HoraEnt` INTEGER; "
                       "`HoraSal` INTEGER."},
    DefTabla{.codigo = "FAMIL_", .verifica = "siempre",
             .campos = "`CENCOS` INTEGER PK; `DEPTO` INTEGER PK; `Nombre` VARCHAR(40); "
                       "`COMISIONVTA` DOUBLE PRECISION."},
    DefTabla{.codigo = "EXIST_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Almacen` INTEGER PK; `Lote` INTEGER PK; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Costo` DOUBLE PRECISION; `PrecMin` DOUBLE PRECISION; "
                       "`PrecPub` DOUBLE PRECISION; `SalIniUni1` DOUBLE PRECISION; "
                       "`SalIniUni2` DOUBLE PRECISION; `SalIniImp` DOUBLE PRECISION; "
                       "`SalIniFec` DOUBLE PRECISION; `TotEntUni1` DOUBLE PRECISION; "
                       "`TotEntUni2` DOUBLE PRECISION; `TotEntImp` DOUBLE PRECISION; "
                       "`TotEntFec` DOUBLE PRECISION; `TotSalUni1` DOUBLE PRECISION; "
                       "`TotSalUni2` DOUBLE PRECISION; `TotSalImp` DOUBLE PRECISION; "
                       "`TotSalFec` DOUBLE PRECISION; `SaldoUni1` DOUBLE PRECISION; "
                       "`SaldoUni2` DOUBLE PRECISION; `SaldoImp` DOUBLE PRECISION; "
                       "`SaldoFec` DOUBLE PRECISION; `CantPed1` DOUBLE PRECISION; "
                       "`CantPed2` DOUBLE PRECISION; `CantRem1` DOUBLE PRECISION; "
                       "`CantRem2` DOUBLE PRECISION; `CantOrd1` DOUBLE PRECISION; "
                       "`CantOrd2` DOUBLE PRECISION; `DevProv1` DOUBLE PRECISION; "
                       "`DevProv2` DOUBLE PRECISION; `DevProvC` DOUBLE PRECISION; "
                       "`DevClte1` DOUBLE PRECISION; `DevClte2` DOUBLE PRECISION; "
                       "`DevClteC` DOUBLE PRECISION; `Apartad1` DOUBLE PRECISION; "
                       "`Apartad2` DOUBLE PRECISION; `ApartadC` DOUBLE PRECISION; "
                       "`EntSCos1` DOUBLE PRECISION; `EntSCos2` DOUBLE PRECISION; "
                       "`SalSCos1` DOUBLE PRECISION; `SalSCos2` DOUBLE PRECISION; "
                       "`Fisico1` DOUBLE PRECISION; `Fisico2` DOUBLE PRECISION; "
                       "`FisicoC` DOUBLE PRECISION; `Ventas1` DOUBLE PRECISION; "
                       "`Ventas2` DOUBLE PRECISION; `VentasC` DOUBLE PRECISION; "
                       "`VentasV` DOUBLE PRECISION; `Requis1` DOUBLE PRECISION; "
                       "`Requis2` DOUBLE PRECISION; `RequisC` DOUBLE PRECISION; "
                       "`RequisV` DOUBLE PRECISION; `Garant1` DOUBLE PRECISION; "
                       "`Garant2` DOUBLE PRECISION; `GarantC` DOUBLE PRECISION; "
                       "`GarantV` DOUBLE PRECISION; `DllSalIni` DOUBLE PRECISION; "
                       "`DllTotEnt` DOUBLE PRECISION; `DllTotSal` DOUBLE PRECISION; "
                       "`DllSaldo` DOUBLE PRECISION; `Apartados1` DOUBLE PRECISION; "
                       "`Apartados2` DOUBLE PRECISION; `ApartadosC` DOUBLE PRECISION; "
                       "`ApartadosV` DOUBLE PRECISION."},
    DefTabla{.codigo = "UNIDA_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(20); `Corto` VARCHAR(6); "
                       "`UniEmbar` DOUBLE PRECISION; `UniCompl` DOUBLE PRECISION; "
                       "`FacConver` DOUBLE PRECISION; `OperaDecimales` INTEGER; "
                       "`IEPSEmpaque` INTEGER; `IEPSPresent` DOUBLE PRECISION; "
                       "`IEPSUnidadM` INTEGER; `ClaveSAT` VARCHAR(20); `ClaveCCE` VARCHAR(20); "
                       "`ClaveCartaPorte` VARCHAR(20)."},
    DefTabla{.codigo = "ALMAC_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Direccion` VARCHAR(80); "
                       "`Poblacion` VARCHAR(40); `Telefono` VARCHAR(40); "
                       "`Responsable` VARCHAR(40); `TelMovil` VARCHAR(40); `email` VARCHAR(80); "
                       "`imessenger` VARCHAR(80); `Opciones` INTEGER; `HoraEnt` INTEGER; "
                       "`HoraSal` INTEGER; `Renta` DOUBLE PRECISION; "
                       "`Capacidad` DOUBLE PRECISION; `Asignado` DOUBLE PRECISION; "
                       "`CodigoAdi` VARCHAR(80)."},
    DefTabla{.codigo = "ARTIC_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(80); `Corto` VARCHAR(20); "
                       "`Recod` VARCHAR(20); `UAdq` INTEGER; `UVta` INTEGER; `Linea` INTEGER; "
                       "`SubLinea` INTEGER; `Serie` VARCHAR(1); `Impto1` INTEGER; "
                       "`Impto2` INTEGER; `LimImptoA` DOUBLE PRECISION; `ImptoA1` INTEGER; "
                       "`ImptoA2` INTEGER; `RetImp1` INTEGER; `RetImp2` INTEGER; "
                       "`StockMin` DOUBLE PRECISION; `StockMax` DOUBLE PRECISION; "
                       "`StockReo` DOUBLE PRECISION; `Divisa` INTEGER; "
                       "`Precio` DOUBLE PRECISION; `PrecioMin` DOUBLE PRECISION; "
                       "`DesctoPub` INTEGER; `DesctoPrv` INTEGER; `CtoPro` DOUBLE PRECISION; "
                       "`CtoUlt` DOUBLE PRECISION; `CtoRep` DOUBLE PRECISION; "
                       "`CtoServicio` DOUBLE PRECISION; `Margen` DOUBLE PRECISION; "
                       "`CodProv` VARCHAR(20); `CodCentra` VARCHAR(20); `TipoArt` INTEGER; "
                       "`OperanEntr` VARCHAR(1); `CtlPeso` VARCHAR(1); `UCtlPeso` VARCHAR(5); "
                       "`Paquete` VARCHAR(1); `TblDescto` INTEGER; `TblDesctoPP` INTEGER; "
                       "`Clasif1` INTEGER; `Clasif2` INTEGER; `Clasif3` INTEGER; "
                       "`Clasif4` INTEGER; `Clasif5` INTEGER; `Caracter1` INTEGER; "
                       "`Caracter2` INTEGER; `Caracter3` INTEGER; `Caracter4` INTEGER; "
                       "`Caracter5` INTEGER; `Caracter6` INTEGER; `Descr` BLOB SUB_TYPE 1; "
                       "`PrecAnt1` DOUBLE PRECISION; `PrecAntF` INTEGER; `Lotes` VARCHAR(1); "
                       "`Usuarios` VARCHAR(1); `AutUsrs` VARCHAR(1); `AutAlmac` VARCHAR(1); "
                       "`MedAlto` DOUBLE PRECISION; `MedAncho` DOUBLE PRECISION; "
                       "`MedFondo` DOUBLE PRECISION; `MedPeso` DOUBLE PRECISION; "
                       "`Almacenes` VARCHAR(80); `CodBarra` VARCHAR(40); `GarDias` INTEGER; "
                       "`DiasCaduc` INTEGER; `DiasSurtido` INTEGER; `NivelAut` INTEGER; "
                       "`Status` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Borrado` INTEGER; `DstoGral` DOUBLE PRECISION; `NomEx` VARCHAR(80); "
                       "`UsaBascula` INTEGER; `CtrlCaducidad` INTEGER; `Ubicacion` VARCHAR(255); "
                       "`EngCantidad` DOUBLE PRECISION; `EngKilos` DOUBLE PRECISION; "
                       "`PredialCuenta` VARCHAR(255); `PredialUbi` VARCHAR(255); "
                       "`EngFinalizador` INTEGER; `EngImpTiempo` INTEGER; "
                       "`EngPorcHumedad` DOUBLE PRECISION; "
                       "`EngPorcMateriaSeca` DOUBLE PRECISION; `ProduceCant` DOUBLE PRECISION; "
                       "`EngTipoGanado` INTEGER; `Retencion` INTEGER; `CicloCredito` INTEGER; "
                       "`MontoCredito` DOUBLE PRECISION; `TblInteresDef` INTEGER; "
                       "`TipoPlazoDef` INTEGER; `NoPagosDef` INTEGER; "
                       "`PorcFonGar` DOUBLE PRECISION; `FinPonderacion` DOUBLE PRECISION; "
                       "`IEPSTipoProd` DOUBLE PRECISION; `IEPSClaveGen` VARCHAR(3); "
                       "`FINTipoProducto` VARCHAR(3); `RAUnidadP` INTEGER; "
                       "`ClaveSAT` VARCHAR(20); `CCEFraccionArancelaria` VARCHAR(20); "
                       "`OtrosImptos` INTEGER; `FinTipoCalculo` INTEGER; "
                       "`FinPorcAvaluoIni` DOUBLE PRECISION; "
                       "`FinPorcAvaluoFin` DOUBLE PRECISION; `CCEEnviarCantS` INTEGER; "
                       "`CCEUnidadUtilizar` INTEGER; `CaPoBienesTransp` VARCHAR(20); "
                       "`CaPoUnidadUtilizar` INTEGER; `CaPoPesoEnKgCantS` INTEGER; "
                       "`CFDIDescripcion` BLOB SUB_TYPE 0; `EngImplanteUnico` INTEGER; "
                       "`CaPoMatPel` VARCHAR(5); `CaPoCodMatPel` VARCHAR(10); "
                       "`Precio1Prov` DOUBLE PRECISION; `Descto1Prov` DOUBLE PRECISION; "
                       "`Precio2Prov` DOUBLE PRECISION; `Descto2Prov` DOUBLE PRECISION; "
                       "`Precio3Prov` DOUBLE PRECISION; `Descto3Prov` DOUBLE PRECISION."},
    DefTabla{.codigo = "ARTDP_", .verifica = "siempre",
             .campos = "`Pais` INTEGER PK; `Estado` INTEGER PK; `Municipio` INTEGER PK; "
                       "`Poblacion` INTEGER PK; `Colonia` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`Nombre` VARCHAR(512); `Corto` VARCHAR(20)."},
    DefTabla{.codigo = "ALMFA_", .verifica = "siempre",
             .campos = "`ALMACEN` INTEGER PK; `CENCOS` INTEGER PK; `DEPTO` INTEGER PK; "
                       "`CODART` VARCHAR(20)."},
    DefTabla{.codigo = "NIVIN_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Annio` INTEGER PK; `Mes` INTEGER PK; "
                       "`Almacen` INTEGER PK; `FecIniMes` INTEGER; `FecFinMes` INTEGER; "
                       "`DiasMes` INTEGER; `Maximo` DOUBLE PRECISION; `Minimo` DOUBLE PRECISION; "
                       "`Reorden` DOUBLE PRECISION."},
    DefTabla{.codigo = "ARTEC_", .verifica = "esEcommerce",
             .campos = "`CodArt` VARCHAR(20) PK; `Tienda` INTEGER PK; `IdTienda` VARCHAR(80) PK; "
                       "`NoEnviar` INTEGER."},
});

}  // namespace
