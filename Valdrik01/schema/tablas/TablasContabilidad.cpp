// The general ledger: generated entries and accounting codifications (present in every
// company), the chart of accounts, journal entries and their lines, the fiscal calendar,
// balances, fixed assets, journal types, budgets, origin entries and cost centres.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia contabilidad(esquema::Conjunto::Empresa, "contabilidad", {
    DefTabla{.codigo = "CONPD_", .verifica = "siempre",
             .campos = "`Poliza` VARCHAR(80) PK; `Fecha` INTEGER PK; `Linea` INTEGER PK; "
                       "`CtaMayor` INTEGER; `SubCta` INTEGER; `SSubCta` INTEGER; "
                       "`SSSubCta` INTEGER; `SubCta05` INTEGER; `SubCta06` INTEGER; "
                       "`SubCta07` INTEGER; `SubCta08` INTEGER; `SubCta09` INTEGER; "
                       "`SubCta10` INTEGER; `CenCos` INTEGER; `Depto` INTEGER; "
                       "`ConFlujo` INTEGER; `Divisa` INTEGER; `Importe` DOUBLE PRECISION; "
                       "`ImpDiv` DOUBLE PRECISION; `TCambio` DOUBLE PRECISION; `CgoAbo` INTEGER; "
                       "`Observ` VARCHAR(80); `TipoDoc` INTEGER; `NoDocto` INTEGER; "
                       "`Serie` VARCHAR(5); `Factura` VARCHAR(40); `CliPro` INTEGER; "
                       "`Tasa` DOUBLE PRECISION; `MNMonto` DOUBLE PRECISION; `NumPol` INTEGER; "
                       "`TipoPol` VARCHAR(5)."},
    DefTabla{.codigo = "CONCF_", .verifica = "siempre",
             .campos = "`Fuente` INTEGER PK; `CodigoNum` INTEGER PK; `CodigoAlf` VARCHAR(40) PK; "
                       "`CodAux` INTEGER PK; `SubLinea` INTEGER PK; `Tipo` INTEGER PK; "
                       "`CodConC01` VARCHAR(80); `CodConC02` VARCHAR(80); "
                       "`CodConC03` VARCHAR(80); `CodConC04` VARCHAR(80); "
                       "`CodConC05` VARCHAR(80); `CodConC06` VARCHAR(80); "
                       "`CodConC07` VARCHAR(80); `CodConC08` VARCHAR(80); "
                       "`CodConC09` VARCHAR(80); `CodConC10` VARCHAR(80); "
                       "`CodConA01` VARCHAR(80); `CodConA02` VARCHAR(80); "
                       "`CodConA03` VARCHAR(80); `CodConA04` VARCHAR(80); "
                       "`CodConA05` VARCHAR(80); `CodConA06` VARCHAR(80); "
                       "`CodConA07` VARCHAR(80); `CodConA08` VARCHAR(80); "
                       "`CodConA09` VARCHAR(80); `CodConA10` VARCHAR(80); "
                       "`CodConC11` VARCHAR(80); `CodConC12` VARCHAR(80); "
                       "`CodConC13` VARCHAR(80); `CodConC14` VARCHAR(80); "
                       "`CodConC15` VARCHAR(80); `CodConC16` VARCHAR(80); "
                       "`CodConC17` VARCHAR(80); `CodConC18` VARCHAR(80); "
                       "`CodConC19` VARCHAR(80); `CodConC20` VARCHAR(80); "
                       "`CodConA11` VARCHAR(80); `CodConA12` VARCHAR(80); "
                       "`CodConA13` VARCHAR(80); `CodConA14` VARCHAR(80); "
                       "`CodConA15` VARCHAR(80); `CodConA16` VARCHAR(80); "
                       "`CodConA17` VARCHAR(80); `CodConA18` VARCHAR(80); "
                       "`CodConA19` VARCHAR(80); `CodConA20` VARCHAR(80)."},
    DefTabla{.codigo = "CONCU_", .verifica = "esContabilidad",
             .campos = "`CtaMayor` INTEGER PK; `SubCta` INTEGER PK; `SSubCta` INTEGER PK; "
                       "`SSSubCta` INTEGER PK; `SubCta05` INTEGER PK; `SubCta06` INTEGER PK; "
                       "`SubCta07` INTEGER PK; `SubCta08` INTEGER PK; `SubCta09` INTEGER PK; "
                       "`SubCta10` INTEGER PK; `Nombre` VARCHAR(80); `NomExt` VARCHAR(80); "
                       "`TipoCta` INTEGER; `NivCap` INTEGER; `OperAdic` INTEGER; "
                       "`CenCos` INTEGER; `Depto` INTEGER; `Clase` INTEGER; `ConFlujo` INTEGER; "
                       "`Divisa` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`tomaCat` INTEGER; `Naturaleza` INTEGER; `SubTipo` INTEGER; "
                       "`AgrupaSAT` VARCHAR(20); `CEANNIO` INTEGER; `CEMES` INTEGER; "
                       "`CECONS` INTEGER; `CECTA01` VARCHAR(100); `CECTA02` VARCHAR(100)."},
    DefTabla{.codigo = "CONPE_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Concepto` VARCHAR(512); "
                       "`Beneficiario` VARCHAR(512); `Observ` BLOB SUB_TYPE 1; "
                       "`Elaboro` INTEGER; `Impreso` INTEGER; `TipoDocto` INTEGER; "
                       "`SerieDocto` VARCHAR(5) PK; `NoDocto` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `Importe` DOUBLE PRECISION; `CodBenef` INTEGER; "
                       "`TipoBenef` INTEGER; `PagoProve` INTEGER; `NoCheque` VARCHAR(80); "
                       "`CtaCheque` VARCHAR(80); `Facturas` VARCHAR(255); `Conciliada` INTEGER; "
                       "`FecConcil` INTEGER; `HorConcil` INTEGER; `RefFacturas` BLOB SUB_TYPE 1; "
                       "`AbonoCtaBenef` INTEGER.",
             .indices = "`PX2` (TIPOPOL, FECHAPOL, CLASEPOL, NUMPOL)."},
    DefTabla{.codigo = "CONP2_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `CtaMayor` INTEGER; "
                       "`SubCta` INTEGER; `SSubCta` INTEGER; `SSSubCta` INTEGER; "
                       "`SubCta05` INTEGER; `SubCta06` INTEGER; `SubCta07` INTEGER; "
                       "`SubCta08` INTEGER; `SubCta09` INTEGER; `SubCta10` INTEGER; "
                       "`Concepto` VARCHAR(80); `Observ` BLOB SUB_TYPE 1; `TMovto` INTEGER; "
                       "`Divisa` INTEGER; `TCambio` DOUBLE PRECISION; "
                       "`Importe` DOUBLE PRECISION; `CxRefer` VARCHAR(20); `CxCliPro` INTEGER; "
                       "`CxFecha` INTEGER; `CxFecVto` INTEGER; `CenCos` INTEGER; "
                       "`Depto` INTEGER; `TipoDocto` INTEGER; `SerieDocto` VARCHAR(5); "
                       "`NoDocto` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Borrado` INTEGER; `CxTasa` DOUBLE PRECISION; "
                       "`CxImporte` DOUBLE PRECISION; `Unidades` DOUBLE PRECISION; "
                       "`DllImporte` DOUBLE PRECISION; `ConcilBanc` INTEGER; "
                       "`NoCheque` VARCHAR(80); `Depto01` INTEGER; `Depto02` INTEGER; "
                       "`Depto03` INTEGER; `Depto04` INTEGER; `Depto05` INTEGER; "
                       "`Depto06` INTEGER; `Depto07` INTEGER; `Depto08` INTEGER; "
                       "`Depto09` INTEGER; `FecConcil` INTEGER; `CEANNIO` INTEGER; "
                       "`CEMES` INTEGER; `CECONS` INTEGER; `CxTipoBenef` INTEGER.",
             .indices = "`PX2` (CTAMAYOR, SUBCTA, SSUBCTA, SSSUBCTA, SUBCTA05, FECHAPOL, "
                        "CLASEPOL, TIPOPOL, NUMPOL, RENGLON)."},
    DefTabla{.codigo = "CONCE_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `Periodo` INTEGER PK; `Nombre` VARCHAR(80); "
                       "`FecIni` INTEGER PK; `FecFin` INTEGER PK; `Mes` INTEGER."},
    DefTabla{.codigo = "CONSD_", .verifica = "esContabilidad",
             .campos = "`Ejercicio` INTEGER PK; `CtaMayor` INTEGER PK; `SubCta` INTEGER PK; "
                       "`SSubCta` INTEGER PK; `SSSubCta` INTEGER PK; `SubCta05` INTEGER PK; "
                       "`SubCta06` INTEGER PK; `SubCta07` INTEGER PK; `SubCta08` INTEGER PK; "
                       "`SubCta09` INTEGER PK; `SubCta10` INTEGER PK; `PolApC` DOUBLE PRECISION; "
                       "`PolApA` DOUBLE PRECISION; `Per01C` DOUBLE PRECISION; "
                       "`Per01A` DOUBLE PRECISION; `Per02C` DOUBLE PRECISION; "
                       "`Per02A` DOUBLE PRECISION; `Per03C` DOUBLE PRECISION; "
                       "`Per03A` DOUBLE PRECISION; `Per04C` DOUBLE PRECISION; "
                       "`Per04A` DOUBLE PRECISION; `Per05C` DOUBLE PRECISION; "
                       "`Per05A` DOUBLE PRECISION; `Per06C` DOUBLE PRECISION; "
                       "`Per06A` DOUBLE PRECISION; `Per07C` DOUBLE PRECISION; "
                       "`Per07A` DOUBLE PRECISION; `Per08C` DOUBLE PRECISION; "
                       "`Per08A` DOUBLE PRECISION; `Per09C` DOUBLE PRECISION; "
                       "`Per09A` DOUBLE PRECISION; `Per10C` DOUBLE PRECISION; "
                       "`Per10A` DOUBLE PRECISION; `Per11C` DOUBLE PRECISION; "
                       "`Per11A` DOUBLE PRECISION; `Per12C` DOUBLE PRECISION; "
                       "`Per12A` DOUBLE PRECISION; `TraspC` DOUBLE PRECISION; "
                       "`TraspA` DOUBLE PRECISION; `CierrC` DOUBLE PRECISION; "
                       "`CierrA` DOUBLE PRECISION; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Borrado` INTEGER."},
    DefTabla{.codigo = "CONAF_", .verifica = "esContabilidad",
             .campos = "`CtaMayor` INTEGER PK; `SubCta` INTEGER PK; `SSubCta` INTEGER PK; "
                       "`SSSubCta` INTEGER PK; `SubCta05` INTEGER PK; `SubCta06` INTEGER PK; "
                       "`SubCta07` INTEGER PK; `SubCta08` INTEGER PK; `SubCta09` INTEGER PK; "
                       "`SubCta10` INTEGER PK; `Nombre` VARCHAR(80); `NomExt` VARCHAR(80); "
                       "`TipoNivel` INTEGER; `AdqFec` INTEGER; `AdqPol` VARCHAR(40); "
                       "`AdqPolFec` INTEGER; `BajaFec` INTEGER; `BajaPol` VARCHAR(40); "
                       "`BajaPolFec` INTEGER; `ImporteDed` DOUBLE PRECISION; "
                       "`PorcDepre` DOUBLE PRECISION; `VidaUtil` INTEGER; "
                       "`CtoRepo` DOUBLE PRECISION; `AcumEjAnt` DOUBLE PRECISION; "
                       "`ImporteNoDed` DOUBLE PRECISION; `ValTotal` DOUBLE PRECISION; "
                       "`MesesDepr` DOUBLE PRECISION; `EjeDepre` DOUBLE PRECISION; "
                       "`FactorAct` DOUBLE PRECISION; `PorDeprecias` DOUBLE PRECISION; "
                       "`GastosCargo` VARCHAR(40); `GastosAbono` VARCHAR(40); "
                       "`OrdDepActCgo` VARCHAR(40); `OrdDepActAbo` VARCHAR(40); "
                       "`CenCos` INTEGER; `Depto` INTEGER; `FecActivo` INTEGER; "
                       "`FecAsigna` INTEGER; `VehMarca` VARCHAR(40); `VehModelo` VARCHAR(40); "
                       "`VehNoPlaca` VARCHAR(40); `VehSerie` VARCHAR(40); "
                       "`VehMotor` VARCHAR(40); `VehChasis` VARCHAR(40)."},
    DefTabla{.codigo = "CTPDE_", .verifica = "esContabilidad",
             .campos = "`Codigo` VARCHAR(5) PK; `Nombre` VARCHAR(80); `Grupo` INTEGER."},
    DefTabla{.codigo = "COPRS_", .verifica = "esContabilidad",
             .campos = "`Linea` INTEGER PK; `CtaMayor` INTEGER; `SubCta` INTEGER; "
                       "`SSubCta` INTEGER; `SSSubCta` INTEGER; `SubCta05` INTEGER; "
                       "`SubCta06` INTEGER; `SubCta07` INTEGER; `SubCta08` INTEGER; "
                       "`SubCta09` INTEGER; `SubCta10` INTEGER; `Ejercicio` INTEGER; "
                       "`Periodo` INTEGER; `CenCos` INTEGER; `Depto01` INTEGER; "
                       "`Depto02` INTEGER; `Depto03` INTEGER; `Depto04` INTEGER; "
                       "`Depto05` INTEGER; `Depto06` INTEGER; `Depto07` INTEGER; "
                       "`Depto08` INTEGER; `Depto09` INTEGER; `Importe` DOUBLE PRECISION; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "POLOR_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `OriClasePol` INTEGER PK; `OriFechaPol` INTEGER PK; "
                       "`OriTipoPol` VARCHAR(5) PK; `OriNumPol` INTEGER PK; `IAdic` INTEGER."},
    DefTabla{.codigo = "CONCC_", .verifica = "esContabilidad",
             .campos = "`CenCos` INTEGER PK; `Depto01` INTEGER PK; `Depto02` INTEGER PK; "
                       "`Depto03` INTEGER PK; `Depto04` INTEGER PK; `Depto05` INTEGER PK; "
                       "`Depto06` INTEGER PK; `Depto07` INTEGER PK; `Depto08` INTEGER PK; "
                       "`Depto09` INTEGER PK; `Nombre` VARCHAR(80); `Corto` VARCHAR(20)."},
});

}  // namespace
