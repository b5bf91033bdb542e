// The feedlot: treatments, lots and their programmes, receptions, registered animals and
// their movements, servings, shipments, contract feeding and operating expenses; last,
// the weighing and application histories that a utility moves into the movements, which
// the verification never names.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia engorda(esquema::Conjunto::Empresa, "engorda", {
    DefTabla{.codigo = "EDTRA_", .verifica = "esEngorda",
             .campos = "`Codigo` VARCHAR(20) PK; `Linea` INTEGER PK; `Medicamento` VARCHAR(20); "
                       "`UnidadAplicar` INTEGER; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `CantxKilos` DOUBLE PRECISION; "
                       "`Observaciones` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ETRAT_", .verifica = "esEngorda",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(80); `TipoEnfermedad` INTEGER; "
                       "`Descripcion` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ECONV_", .verifica = "esEngorda",
             .campos = "`UnidadDe` INTEGER PK; `UnidadPara` INTEGER PK; "
                       "`Factor` DOUBLE PRECISION."},
    DefTabla{.codigo = "ELOTE_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Lote` INTEGER PK; `TipoLote` INTEGER; "
                       "`MaxCabezas` DOUBLE PRECISION; `Etapa` INTEGER; `Sexo` INTEGER; "
                       "`PesoRngIni` DOUBLE PRECISION; `PesoRngFin` DOUBLE PRECISION; "
                       "`Ganancia` DOUBLE PRECISION; `Status` INTEGER; `FechaApertura` INTEGER; "
                       "`EtapaLote` VARCHAR(10); `Mixto` INTEGER."},
    DefTabla{.codigo = "EETAP_", .verifica = "esEngorda",
             .campos = "`Codigo` VARCHAR(10) PK; `Nombre` VARCHAR(80); `Kilos` DOUBLE PRECISION; "
                       "`Corto` VARCHAR(10)."},
    DefTabla{.codigo = "ECLRE_", .verifica = "esEngorda",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `Observ` BLOB SUB_TYPE 1; "
                       "`PrecxRes` DOUBLE PRECISION; `Sexo` INTEGER; `Corto` VARCHAR(10)."},
    DefTabla{.codigo = "ECORT_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Corte` INTEGER PK; `Sexo` INTEGER; "
                       "`PesoRngIni` DOUBLE PRECISION; `PesoRngFin` DOUBLE PRECISION; "
                       "`MetodoSepara` INTEGER."},
    DefTabla{.codigo = "ECORD_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Corte` INTEGER PK; `Arete` VARCHAR(20) PK; "
                       "`Enviado` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "ERECE_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Fecha` INTEGER; `Maquila` INTEGER; "
                       "`Procedencia` INTEGER; `HPesoLlegada` DOUBLE PRECISION; "
                       "`MPesoLlegada` DOUBLE PRECISION; `HPesoEmbarque` DOUBLE PRECISION; "
                       "`MPesoEmbarque` DOUBLE PRECISION; `Chofer` VARCHAR(180); "
                       "`GranjaRecibe` INTEGER; `Observ` BLOB SUB_TYPE 1; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Serie` VARCHAR(5); "
                       "`NoDocto` INTEGER; `Proveedor` INTEGER; `PorMaquila` INTEGER."},
    DefTabla{.codigo = "ERECL_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Clasif` INTEGER PK; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION."},
    DefTabla{.codigo = "EREGI_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; `Siniga` VARCHAR(20); "
                       "`Sexo` INTEGER; `Raza` DOUBLE PRECISION; `Temperatura` DOUBLE PRECISION; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; `Granja` INTEGER; "
                       "`Lote` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Clasif` INTEGER; `FechaApertura` INTEGER; `DadoDeBaja` INTEGER; "
                       "`Fecha` INTEGER; `OriClave` VARCHAR(20); `OriArete` VARCHAR(20); "
                       "`Ganancia` DOUBLE PRECISION; `Tapon` INTEGER; `NoGuia` VARCHAR(255); "
                       "`Dictamen` VARCHAR(255); `Comparativa2da` VARCHAR(255); "
                       "`FechaInyeccion` INTEGER; `Productor` INTEGER; `ClasifA` VARCHAR(255).",
             .indices = "`PX2` (granja, lote, fechaapertura)."},
    DefTabla{.codigo = "ECOMP_", .verifica = "esEngorda",
             .campos = "`Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; `Clave` VARCHAR(20); "
                       "`NoCheque` VARCHAR(80); `CtaCheque` VARCHAR(80); `Fecha` INTEGER."},
    DefTabla{.codigo = "EDCOM_", .verifica = "esEngorda",
             .campos = "`Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; `Clasif` INTEGER PK; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`PDescto` DOUBLE PRECISION; `PImpto1` DOUBLE PRECISION; "
                       "`PImpto2` DOUBLE PRECISION; `MnPUnit` DOUBLE PRECISION; "
                       "`MnIDescto` DOUBLE PRECISION; `MnImpto1` DOUBLE PRECISION; "
                       "`MnImpto2` DOUBLE PRECISION; `MnMonto` DOUBLE PRECISION; "
                       "`PUnit` DOUBLE PRECISION; `IDescto` DOUBLE PRECISION; "
                       "`Impto1` DOUBLE PRECISION; `Impto2` DOUBLE PRECISION; "
                       "`Monto` DOUBLE PRECISION; `TCambio` DOUBLE PRECISION; `Divisa` INTEGER."},
    DefTabla{.codigo = "EPRRL_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Lote` INTEGER PK; `FechaApertura` INTEGER PK; "
                       "`Consecutivo` INTEGER PK; `FechaAplicacion` INTEGER PK; "
                       "`Medicamento` VARCHAR(20); `Dias` INTEGER; `MUSuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP."},
    DefTabla{.codigo = "EETLO_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Lote` INTEGER PK; `FechaApertura` INTEGER PK; "
                       "`Consecutivo` INTEGER PK; `Etapa` INTEGER; `FecIni` INTEGER; "
                       "`Dias` INTEGER; `FecFin` INTEGER; `EtapaLote` VARCHAR(10)."},
    DefTabla{.codigo = "ELOTH_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Lote` INTEGER PK; `FechaApertura` INTEGER PK; "
                       "`Consecutivo` INTEGER PK; `FechaCierre` INTEGER; `Borrado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `TipoLote` INTEGER; "
                       "`Sexo` INTEGER; `MaxCabezas` DOUBLE PRECISION; "
                       "`PesoRngIni` DOUBLE PRECISION; `PesoRngFin` DOUBLE PRECISION; "
                       "`Ganancia` DOUBLE PRECISION; `EtapaLote` VARCHAR(10); `Mixto` INTEGER."},
    DefTabla{.codigo = "ECOGR_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Lote` INTEGER PK; `FechaApertura` INTEGER PK; "
                       "`ProgReimplante` INTEGER PK; `Corte` INTEGER PK; `TipoCorte` INTEGER PK; "
                       "`Sexo` INTEGER; `PesoRngIni` DOUBLE PRECISION; "
                       "`PesoRngFin` DOUBLE PRECISION; `MetodoSepara` INTEGER."},
    DefTabla{.codigo = "ECOGD_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Lote` INTEGER PK; `FechaApertura` INTEGER PK; "
                       "`ProgReimplante` INTEGER PK; `Corte` INTEGER PK; `TipoCorte` INTEGER PK; "
                       "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; `Enviado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "EREMV_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; `TMovto` INTEGER PK; "
                       "`Linea` INTEGER PK; `Fecha` INTEGER; `Hora` INTEGER; `Granja` INTEGER; "
                       "`Lote` INTEGER; `FechaApertura` INTEGER; `NoReimplante` INTEGER; "
                       "`CodArt` VARCHAR(20); `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1; `Borrado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Concepto` INTEGER; "
                       "`Tratamiento` VARCHAR(20); `DiasTratamiento` INTEGER; "
                       "`ConceptoMuerte` INTEGER; `RefGranja` INTEGER; `RefLote` INTEGER; "
                       "`RefFechaApertura` INTEGER; `TMovtoGral` INTEGER; `DocTipo` INTEGER; "
                       "`DocSerie` VARCHAR(5); `DocNoDocto` INTEGER; "
                       "`DocMonto` DOUBLE PRECISION; `FolioVR` INTEGER.",
             .indices = "`PX2` (granja, lote, fechaapertura, tmovto); "
                        "`PX3` (Fecha, TMovto, clave, arete); `PX4` (CLAVE, ARETE, TMOVTO, "
                        "FECHA, GRANJA, LOTE, FECHAAPERTURA, TMOVTOGRAL); "
                        "`PX5` (FOLIOVR, CLAVE, ARETE)."},
    DefTabla{.codigo = "ESER2_", .verifica = "esEngorda",
             .campos = "`Fecha` INTEGER PK; `Granja` INTEGER PK; `Lote` INTEGER PK; "
                       "`FechaApertura` INTEGER PK; `Corral` INTEGER PK; `CodArt01` VARCHAR(20); "
                       "`Hora01` INTEGER; `Serv01` DOUBLE PRECISION; `CodArt02` VARCHAR(20); "
                       "`Hora02` INTEGER; `Serv02` DOUBLE PRECISION; `CodArt03` VARCHAR(20); "
                       "`Hora03` INTEGER; `Serv03` DOUBLE PRECISION; `CodArt04` VARCHAR(20); "
                       "`Hora04` INTEGER; `Serv04` DOUBLE PRECISION; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `Cabezas01` INTEGER; `Cabezas02` INTEGER; "
                       "`Cabezas03` INTEGER; `Cabezas04` INTEGER; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ETADE_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; "
                       "`Tratamiento` VARCHAR(20) PK; `Fecha` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `Linea` INTEGER PK; `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `Folio` INTEGER."},
    DefTabla{.codigo = "ETAEN_", .verifica = "esEngorda",
             .campos = "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; "
                       "`Tratamiento` VARCHAR(20) PK; `Fecha` INTEGER PK; "
                       "`Diagnostico` BLOB SUB_TYPE 1; `Peso` DOUBLE PRECISION; "
                       "`Temp` DOUBLE PRECISION; `Grado` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `Folio` INTEGER."},
    DefTabla{.codigo = "EGRLT_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `LoteIni` INTEGER PK; `LoteFin` INTEGER PK."},
    DefTabla{.codigo = "EARCL_", .verifica = "esEngorda",
             .campos = "`CodArt` VARCHAR(20) PK; `Clasif` INTEGER PK."},
    DefTabla{.codigo = "EPRSE_", .verifica = "esEngorda",
             .campos = "`Fecha` INTEGER PK; `Granja` INTEGER PK; `Lote` INTEGER PK; "
                       "`FechaApertura` INTEGER PK; `Lectura` INTEGER; `CodArt01` VARCHAR(20); "
                       "`Cant01` DOUBLE PRECISION; `CodArt02` VARCHAR(20); "
                       "`Cant02` DOUBLE PRECISION; `CodArt03` VARCHAR(20); "
                       "`Cant03` DOUBLE PRECISION; `CodArt04` VARCHAR(20); "
                       "`Cant04` DOUBLE PRECISION; `MUSuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`CantTotal` DOUBLE PRECISION; `UltAnimales` DOUBLE PRECISION; "
                       "`NoAjustar` INTEGER; `AnimManual` DOUBLE PRECISION; `Corral` INTEGER; "
                       "`Calle` VARCHAR(10)."},
    DefTabla{.codigo = "ELECT_", .verifica = "esEngorda",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `Corto` VARCHAR(40); "
                       "`Porcentaje` DOUBLE PRECISION."},
    DefTabla{.codigo = "EVREN_", .verifica = "esEngorda",
             .campos = "`Folio` INTEGER PK; `Fecha` INTEGER; `CliPro` INTEGER; "
                       "`DocEntSerie` VARCHAR(5); `DocEntNoDocto` INTEGER; "
                       "`DocSalSerie` VARCHAR(5); `DocSalNoDocto` INTEGER; "
                       "`DocRemSerie` VARCHAR(5); `DocRemNoDocto` INTEGER; `Finalizado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "EVRDE_", .verifica = "esEngorda",
             .campos = "`Folio` INTEGER PK; `Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; "
                       "`Granja` INTEGER; `Lote` INTEGER; `FechaApertura` INTEGER; "
                       "`Peso` DOUBLE PRECISION; `FechaSalida` INTEGER; `Clasif` INTEGER; "
                       "`Precio` DOUBLE PRECISION; `PesoCanal` DOUBLE PRECISION; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "EMAQE_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Folio` INTEGER PK; `Fecha` INTEGER; "
                       "`CliPro` INTEGER; `HCant1` DOUBLE PRECISION; `HCant2` DOUBLE PRECISION; "
                       "`MCant1` DOUBLE PRECISION; `MCant2` DOUBLE PRECISION; "
                       "`TCambio` DOUBLE PRECISION; `HPUnit` DOUBLE PRECISION; "
                       "`MPUnit` DOUBLE PRECISION; `HMnPUnit` DOUBLE PRECISION; "
                       "`MMnPUnit` DOUBLE PRECISION; `Ganancia` DOUBLE PRECISION; "
                       "`KgAumPUnit` DOUBLE PRECISION; `KgAumMNPUnit` DOUBLE PRECISION; "
                       "`HCant1Saldo` DOUBLE PRECISION; `HCant2Saldo` DOUBLE PRECISION; "
                       "`MCant1Saldo` DOUBLE PRECISION; `MCant2Saldo` DOUBLE PRECISION."},
    DefTabla{.codigo = "EMAQA_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Folio` INTEGER PK; `EFolio` INTEGER PK; "
                       "`Fecha` INTEGER; `SCodArt` VARCHAR(20); `SCant1` DOUBLE PRECISION; "
                       "`SCant2` DOUBLE PRECISION; `TCambio` DOUBLE PRECISION; "
                       "`SPUnit` DOUBLE PRECISION; `SMnPUnit` DOUBLE PRECISION; "
                       "`SPDescto` DOUBLE PRECISION; `SIDescto` DOUBLE PRECISION; "
                       "`SMnIDescto` DOUBLE PRECISION; `SCant1PorAnimal` DOUBLE PRECISION; "
                       "`SCant2PorAnimal` DOUBLE PRECISION."},
    DefTabla{.codigo = "EMAQS_", .verifica = "esEngorda",
             .campos = "`Granja` INTEGER PK; `Folio` INTEGER PK; `EFolio` INTEGER PK; "
                       "`Fecha` INTEGER; `HCant1` DOUBLE PRECISION; `HCant2` DOUBLE PRECISION; "
                       "`MCant1` DOUBLE PRECISION; `MCant2` DOUBLE PRECISION; "
                       "`Clave` VARCHAR(20)."},
    DefTabla{.codigo = "EGTOO_", .verifica = "esEngorda",
             .campos = "`Annio` INTEGER PK; `Mes` INTEGER PK; `Granja` INTEGER PK; "
                       "`Costo` DOUBLE PRECISION; `FecIniMes` INTEGER; `FecFinMes` INTEGER; "
                       "`DiasMes` INTEGER."},
    DefTabla{.codigo = "EGUIE_", .verifica = "esEngorda",
             .campos = "`NumGuia` VARCHAR(20) PK; `Fecha` INTEGER; `Proveedor` INTEGER; "
                       "`MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(20)."},
    DefTabla{.codigo = "EGUID_", .verifica = "esEngorda",
             .campos = "`NumGuia` VARCHAR(20) PK; `SINIIGA` VARCHAR(80) PK; `MFECHA` TIMESTAMP; "
                       "`MUSUARIO` VARCHAR(20)."},
    DefTabla{.codigo = "EEQEF_", .verifica = "esEngorda",
             .campos = "`Fecha` INTEGER PK; `Etapa` VARCHAR(10) PK; `Formula` VARCHAR(20); "
                       "`MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(20)."},
    DefTabla{.codigo = "EREHP_", .verifica = "nunca",
             .campos = "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; "
                       "`Consecutivo` INTEGER PK; `FechaPesaje` INTEGER; `HoraPesaje` INTEGER; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Temperatura` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Borrado` INTEGER; "
                       "`GranjaPesaje` INTEGER; `LotePesaje` INTEGER."},
    DefTabla{.codigo = "EREAP_", .verifica = "nunca",
             .campos = "`Clave` VARCHAR(20) PK; `Arete` VARCHAR(20) PK; "
                       "`Consecutivo` INTEGER PK; `Fecha` INTEGER; `Hora` INTEGER; "
                       "`Codigo` VARCHAR(20); `Cant1` DOUBLE PRECISION; "
                       "`Cant2` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
});

}  // namespace
