// Tables around the documents and the settings several modules share: payments, tax
// breakdowns, stored files, print formats, templates, saved layouts and queries, weighing
// tickets, the IEPS export, discounts, budgets, distances and point-of-sale supervisors.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia satelites(esquema::Conjunto::Empresa, "documentos-satelites", {
    DefTabla{.codigo = "NOTAS_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`DoctoImp` INTEGER; `Fecha` INTEGER; `CliPro` INTEGER; "
                       "`Vendedor` INTEGER; `EntregaEn` INTEGER; `TipoServ` INTEGER; "
                       "`AsignarA` INTEGER; `FecIni` INTEGER; `HoraIni` INTEGER; "
                       "`FecFin` INTEGER; `HoraFin` INTEGER; `Nombre` VARCHAR(80); "
                       "`Domici` VARCHAR(80); `Poblac` VARCHAR(40); `Telefono` VARCHAR(40); "
                       "`RegFed` VARCHAR(20); `CostoTotal` DOUBLE PRECISION; "
                       "`Anticipo` DOUBLE PRECISION; `Impreso` INTEGER; `Status` INTEGER; "
                       "`Observ` BLOB SUB_TYPE 1; `Estado` BLOB SUB_TYPE 1; `Marca` INTEGER; "
                       "`TipoProd` INTEGER; `Tejido` INTEGER; `Color` INTEGER; `Falda` INTEGER; "
                       "`Estilo` INTEGER; `Toquilla` INTEGER; `Forro` INTEGER; `AltCopa` INTEGER; "
                       "`Pluma` INTEGER; `Placa` INTEGER; `Herraje` INTEGER; "
                       "`MedAnt` VARCHAR(20); `MedAct` VARCHAR(20); `OtraAlt` VARCHAR(20); "
                       "`FecEntProm` INTEGER; `HoraEntProm` INTEGER; `Entrego` INTEGER; "
                       "`FecEntReal` INTEGER; `HoraEntReal` INTEGER; `Recibio` VARCHAR(80)."},
    DefTabla{.codigo = "PAQUE_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `CodArt` VARCHAR(20) PK; `Almacen` INTEGER; "
                       "`Cantidad` DOUBLE PRECISION; `PUnitario` DOUBLE PRECISION."},
    DefTabla{.codigo = "USRAR_", .verifica = "siempre",
             .campos = "`CodArt` VARCHAR(20) PK; `Usuario` VARCHAR(40) PK; `HoraEnt` INTEGER; "
                       "`HoraSal` INTEGER."},
    DefTabla{.codigo = "DSCTO_", .verifica = "siempre",
             .campos = "`NoTabla` INTEGER PK; `Codigo` INTEGER PK; `Nombre` VARCHAR(20); "
                       "`Corto` VARCHAR(6); `RangoInf` DOUBLE PRECISION; "
                       "`RangoSub` DOUBLE PRECISION; `DsctoxR` DOUBLE PRECISION; "
                       "`DsctoxC` DOUBLE PRECISION."},
    DefTabla{.codigo = "CAJON_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`TipoPago` INTEGER PK; `MontoPago` DOUBLE PRECISION; `Ident` VARCHAR(60); "
                       "`Banco` VARCHAR(30); `Cuenta` VARCHAR(30); `NoCheque` VARCHAR(30); "
                       "`Beneficiario` VARCHAR(60); `FecVto` INTEGER; `Autoriz` VARCHAR(30); "
                       "`TipoCambio` DOUBLE PRECISION; `Status` INTEGER."},
    DefTabla{.codigo = "LECTM_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(10) PK; `NoDocto` INTEGER PK; "
                       "`CodBar` VARCHAR(40) PK; `Consecutivo` INTEGER PK; `Almacen` INTEGER; "
                       "`Lote` INTEGER; `Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Lctfecha` INTEGER; `Lcthora` INTEGER; `Lctlote` INTEGER."},
    DefTabla{.codigo = "MIMRE_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Linea` INTEGER PK; `Renglon` INTEGER PK; `TImRe` INTEGER; "
                       "`CodImpRet` INTEGER; `Base` DOUBLE PRECISION; `MNBase` DOUBLE PRECISION; "
                       "`Tasa` DOUBLE PRECISION; `Importe` DOUBLE PRECISION; "
                       "`MNImporte` DOUBLE PRECISION; `TCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "SQLCA_", .verifica = "siempre",
             .campos = "`CATEGORIA` VARCHAR(180) PK; `CONSECUTIVO` INTEGER PK; "
                       "`TITULO` VARCHAR(180); `DESCRIPCION` BLOB SUB_TYPE 1; "
                       "`QUERY` BLOB SUB_TYPE 1; `MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(20)."},
    DefTabla{.codigo = "BOLET_", .verifica = "siempre",
             .campos = "`Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; `Fecha` INTEGER; "
                       "`Cliente` INTEGER; `Chofer` VARCHAR(180); `Placas` VARCHAR(10); "
                       "`CodArt` VARCHAR(20); `PBFecha` INTEGER; `PBHora` INTEGER; "
                       "`PesoBruto` DOUBLE PRECISION; `PTFecha` INTEGER; `PTHora` INTEGER; "
                       "`PesoTara` DOUBLE PRECISION; `TicketSerie` VARCHAR(5); "
                       "`TicketNoDocto` INTEGER; `RemSerie` VARCHAR(5); `RemNoDocto` INTEGER; "
                       "`Status` INTEGER; `EntSerie` VARCHAR(5); `EntNoDocto` INTEGER; "
                       "`Proveedor` INTEGER; `Almacen` INTEGER; `Lote` INTEGER; "
                       "`ComSerie` VARCHAR(5); `ComNoDocto` INTEGER."},
    DefTabla{.codigo = "DSCAS_", .verifica = "siempre",
             .campos = "`Cliente` INTEGER PK; `Articulo` VARCHAR(20) PK; `FecAlta` INTEGER; "
                       "`FecVtoIni` INTEGER; `FecVtoFin` INTEGER; `Precio` DOUBLE PRECISION; "
                       "`Descto01` DOUBLE PRECISION; `Descto02` DOUBLE PRECISION; "
                       "`Descto03` DOUBLE PRECISION; `Descto04` DOUBLE PRECISION; "
                       "`Descto05` DOUBLE PRECISION; `Activo` INTEGER; `Autoriza` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `SobreSubtotal` INTEGER; "
                       "`txtDescto01` VARCHAR(80); `txtDescto02` VARCHAR(80); "
                       "`txtDescto03` VARCHAR(80); `txtDescto04` VARCHAR(80); "
                       "`txtDescto05` VARCHAR(80)."},
    DefTabla{.codigo = "ARCHI_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Fecha` INTEGER; `Hora` INTEGER; "
                       "`NomArch` VARCHAR(255); `Extension` VARCHAR(20); "
                       "`Observ` BLOB SUB_TYPE 1; `Archivo` BLOB SUB_TYPE 0; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "ARDO2_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `Codigo` INTEGER PK; `Fecha` INTEGER; "
                       "`Hora` INTEGER; `Usuario` VARCHAR(20)."},
    DefTabla{.codigo = "VPPTO_", .verifica = "siempre",
             .campos = "`Annio` INTEGER PK; `Mes` INTEGER PK; `Ppto` DOUBLE PRECISION; "
                       "`FecIniMes` INTEGER; `FecFinMes` INTEGER; `DiasMes` INTEGER."},
    DefTabla{.codigo = "EQREI_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Codigo` INTEGER PK; `Cliente` INTEGER; "
                       "`CodArt` VARCHAR(20)."},
    DefTabla{.codigo = "CONFI_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Forma` VARCHAR(80) PK; `Grupo` VARCHAR(80); "
                       "`Nombre` VARCHAR(255); `Descripcion` VARCHAR(255); "
                       "`Datos` BLOB SUB_TYPE 0; `MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(20)."},
    DefTabla{.codigo = "EXPIE_", .verifica = "siempre",
             .campos = "`Referencia` VARCHAR(20) PK; `Fecha` INTEGER PK; `Renglon` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `FolioGen` INTEGER; `FechaGen` INTEGER; "
                       "`Cliente` INTEGER; `MNImporte` DOUBLE PRECISION; "
                       "`TotalDocto` DOUBLE PRECISION; `MNMonto` DOUBLE PRECISION; "
                       "`MNIDescto` DOUBLE PRECISION; `MNImpto1` DOUBLE PRECISION; "
                       "`MNImpto2` DOUBLE PRECISION; `TImpto1` INTEGER; `TImpto2` INTEGER; "
                       "`PImpto1` DOUBLE PRECISION; `PImpto2` DOUBLE PRECISION; "
                       "`AboMNMonto` DOUBLE PRECISION; `AboMNIDescto` DOUBLE PRECISION; "
                       "`AboMNImpto1` DOUBLE PRECISION; `AboMNImpto2` DOUBLE PRECISION; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`AboCant1` DOUBLE PRECISION; `AboCant2` DOUBLE PRECISION."},
    DefTabla{.codigo = "EXIEE_", .verifica = "siempre",
             .campos = "`FolioGen` INTEGER PK; `RngClientes` VARCHAR(255); "
                       "`RngArtic` VARCHAR(255); `RngLineas` VARCHAR(255); "
                       "`RngConcCxC` VARCHAR(255); `RngFecIni` INTEGER; `RngFecFin` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FORDO_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `Archivo` VARCHAR(512); "
                       "`TipoDocto` INTEGER; `ArchivoBlob` BLOB SUB_TYPE 1; "
                       "`Descripcion` BLOB SUB_TYPE 1; `TipoArchivo` INTEGER; `Imprimir` INTEGER; "
                       "`GuardarPDF` INTEGER; `Copias` INTEGER; `DirGuardarPDF` VARCHAR(512); "
                       "`GuardarOri` INTEGER; `DirGuardarOri` VARCHAR(512); `Corto` VARCHAR(20)."},
    DefTabla{.codigo = "FORVA_", .verifica = "siempre",
             .campos = "`CodDocto` VARCHAR(20) PK; `codVariable` INTEGER PK."},
    DefTabla{.codigo = "DORIP_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`Ejercicio` INTEGER; `MesIni` INTEGER; `MesFin` INTEGER; "
                       "`TipoRet` INTEGER; `TotOper` DOUBLE PRECISION; "
                       "`TotExento` DOUBLE PRECISION; `TotGrav` DOUBLE PRECISION; "
                       "`TotRet` DOUBLE PRECISION; `DivTipoDiv` INTEGER; `DivTipoSoc` INTEGER; "
                       "`DivMontISRAcredRetMexico` DOUBLE PRECISION; "
                       "`DivMontISRAcredRetExtranjero` DOUBLE PRECISION; "
                       "`DivMontRetExtDivExt` DOUBLE PRECISION; "
                       "`DivMontISRAcredNal` DOUBLE PRECISION; "
                       "`DivMontDivAcumNal` DOUBLE PRECISION; "
                       "`DivMontDivAcumExt` DOUBLE PRECISION; `DivRemanente` DOUBLE PRECISION."},
    DefTabla{.codigo = "RANRE_", .verifica = "siempre",
             .campos = "`codart` VARCHAR(20) PK; `almacen` INTEGER PK; `lote` INTEGER PK; "
                       "`rangomax` DOUBLE PRECISION; `rangomin` DOUBLE PRECISION; "
                       "`oricto` INTEGER; `oriprecio` INTEGER; `costobase` DOUBLE PRECISION; "
                       "`costomin` DOUBLE PRECISION; `costomax` DOUBLE PRECISION."},
    DefTabla{.codigo = "TEMPL_", .verifica = "siempre",
             .campos = "`Tipo` INTEGER PK; `Codigo` INTEGER PK; `Nombre` VARCHAR(80); "
                       "`Identificador` VARCHAR(10); `Template` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "LIFOR_", .verifica = "siempre",
             .campos = "`Cencos` INTEGER PK; `Depto` INTEGER PK; `Formato` INTEGER; "
                       "`Nombre` VARCHAR(80); `Descripcion` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CPDIS_", .verifica = "siempre",
             .campos = "`TipoTransporte` INTEGER PK; `OtroOrigen` INTEGER PK; "
                       "`Cliente` INTEGER PK; `OtroDestino` INTEGER PK; "
                       "`DistanciaKM` DOUBLE PRECISION."},
    DefTabla{.codigo = "CLSEG_", .verifica = "siempre",
             .campos = "`Cliente` INTEGER PK; `Linea` INTEGER PK; `TipoPrecio` INTEGER PK; "
                       "`Porcentaje` DOUBLE PRECISION; `Comentario` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CSTCO_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "SUPER_", .verifica = "nunca",
             .campos = "`CODIGO` INTEGER PK; `NOMBRE` VARCHAR(80); `NOMCORTO` VARCHAR(10); "
                       "`CLAVEACCESO` VARCHAR(30); `CONFIRMCLAVE` VARCHAR(30); "
                       "`PEMISOS` VARCHAR(30); `NOCREDENCIAL` INTEGER; `ACTIVO` INTEGER; "
                       "`DIAS` VARCHAR(50); `HORARIO` VARCHAR(50); `EXCEPCIONES` VARCHAR(255); "
                       "`FOTO` BLOB SUB_TYPE 1."},
});

}  // namespace
