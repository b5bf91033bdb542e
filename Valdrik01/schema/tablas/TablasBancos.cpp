// Accounting beyond the ledger: bank accounts, cheque books and lists, transfers, bank
// statements and reconciliation, DIOT, IETU and INPC, cash-flow statements, and what SAT
// electronic accounting asks for per journal line and per submitted month.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia bancos(esquema::Conjunto::Empresa, "bancos", {
    DefTabla{.codigo = "CINPC_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `Mes01` DOUBLE PRECISION; `Mes02` DOUBLE PRECISION; "
                       "`Mes03` DOUBLE PRECISION; `Mes04` DOUBLE PRECISION; "
                       "`Mes05` DOUBLE PRECISION; `Mes06` DOUBLE PRECISION; "
                       "`Mes07` DOUBLE PRECISION; `Mes08` DOUBLE PRECISION; "
                       "`Mes09` DOUBLE PRECISION; `Mes10` DOUBLE PRECISION; "
                       "`Mes11` DOUBLE PRECISION; `Mes12` DOUBLE PRECISION."},
    DefTabla{.codigo = "CONBA_", .verifica = "esContabilidad",
             .campos = "`CtaMayor` INTEGER PK; `SubCta` INTEGER PK; `SSubCta` INTEGER PK; "
                       "`SSSubCta` INTEGER PK; `SubCta05` INTEGER PK; `SubCta06` INTEGER PK; "
                       "`SubCta07` INTEGER PK; `SubCta08` INTEGER PK; `SubCta09` INTEGER PK; "
                       "`SubCta10` INTEGER PK; `Nombre` VARCHAR(80); `NomExt` VARCHAR(80); "
                       "`NomBanco` VARCHAR(80); `NumeroCta` VARCHAR(255); "
                       "`NomEjecu` VARCHAR(80); `TelEjecu` VARCHAR(50); `DirBanco` VARCHAR(100); "
                       "`Observ` BLOB SUB_TYPE 1; `ClasificaSAT` INTEGER."},
    DefTabla{.codigo = "CONIC_", .verifica = "esContabilidad",
             .campos = "`CtaMayor` INTEGER PK; `SubCta` INTEGER PK; `SSubCta` INTEGER PK; "
                       "`SSSubCta` INTEGER PK; `SubCta05` INTEGER PK; `SubCta06` INTEGER PK; "
                       "`SubCta07` INTEGER PK; `SubCta08` INTEGER PK; `SubCta09` INTEGER PK; "
                       "`SubCta10` INTEGER PK; `Consec` INTEGER PK; `FecCheq` INTEGER; "
                       "`FolioIni` INTEGER; `FolioFin` INTEGER."},
    DefTabla{.codigo = "CODIO_", .verifica = "esContabilidad",
             .campos = "`CliPro` INTEGER PK; `Factura` VARCHAR(20) PK; `Linea` INTEGER PK; "
                       "`ClasePol` INTEGER; `TipoPol` VARCHAR(5); `NumPol` INTEGER; "
                       "`FecPol` INTEGER; `TipoOper` INTEGER; `TipoTercero` INTEGER; "
                       "`TipoIVA` INTEGER; `MtoIVAActos` DOUBLE PRECISION; "
                       "`MtoIVAIBYS` DOUBLE PRECISION; `MtoIVANoAcre` DOUBLE PRECISION; "
                       "`IVATasa0` DOUBLE PRECISION; `IVAExeIBYS` DOUBLE PRECISION; "
                       "`IVAExe` DOUBLE PRECISION; `IVARetCon` DOUBLE PRECISION; "
                       "`IVADevBon` DOUBLE PRECISION; `IVATraslado` DOUBLE PRECISION; "
                       "`IVAPagaIBYS` DOUBLE PRECISION; `Tipo` INTEGER; `Serie` VARCHAR(5); "
                       "`NoDocto` INTEGER; `MtoSubtFact` DOUBLE PRECISION; "
                       "`MtoTasa1516Nac` DOUBLE PRECISION; `MtoTasa15Nac` DOUBLE PRECISION; "
                       "`IVANaTasa1516Nac` DOUBLE PRECISION; `MtoTasa1011Nac` DOUBLE PRECISION; "
                       "`MtoTasa10Nac` DOUBLE PRECISION; `IVANaTasa1011Nac` DOUBLE PRECISION; "
                       "`MtoTasa1516Ext` DOUBLE PRECISION; `IVANaTasa1516Ext` DOUBLE PRECISION; "
                       "`MtoTasa1011Ext` DOUBLE PRECISION; `IVANaTasa1011Ext` DOUBLE PRECISION; "
                       "`MtoExentosExt` DOUBLE PRECISION; `MtoTasa0Nac` DOUBLE PRECISION; "
                       "`MtoExentosNac` DOUBLE PRECISION; `IVADevolDescBoni` DOUBLE PRECISION; "
                       "`FecGenDiot` INTEGER; `RenglonPol` INTEGER; "
                       "`MtoEstimuloFrontera` DOUBLE PRECISION; "
                       "`IVAESTIMULOFRONTERANOAC` DOUBLE PRECISION."},
    DefTabla{.codigo = "COIMP_", .verifica = "esContabilidad",
             .campos = "`Ejercicio` INTEGER PK; `Mes` INTEGER PK; `SalGrav` DOUBLE PRECISION; "
                       "`ImssAcum` DOUBLE PRECISION; `InfonAcum` DOUBLE PRECISION; "
                       "`RcvAcum` DOUBLE PRECISION; `DosXCAcum` DOUBLE PRECISION; "
                       "`ISRPagoProv` DOUBLE PRECISION; `ISRRetenido` DOUBLE PRECISION; "
                       "`IETUPagoProv` DOUBLE PRECISION; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP."},
    DefTabla{.codigo = "COCFI_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `Inver9807` DOUBLE PRECISION; "
                       "`InvenDic07` DOUBLE PRECISION."},
    DefTabla{.codigo = "CTASA_", .verifica = "esContabilidad",
             .campos = "`Anio` INTEGER PK; `Tasa` DOUBLE PRECISION."},
    DefTabla{.codigo = "CIETU_", .verifica = "esContabilidad",
             .campos = "`Ejercicio` INTEGER PK; `Periodo` INTEGER PK; "
                       "`Ingresos` DOUBLE PRECISION; `Deducciones` DOUBLE PRECISION; "
                       "`DedAdic` DOUBLE PRECISION; `TasaIETU` DOUBLE PRECISION; "
                       "`CFDedSupIng` DOUBLE PRECISION; `CFSalySS` DOUBLE PRECISION; "
                       "`CFInv9807` DOUBLE PRECISION; `CFPerdFisc` DOUBLE PRECISION; "
                       "`CFInventDic07` DOUBLE PRECISION; `ISRPagoProv` DOUBLE PRECISION; "
                       "`ISRRetenido` DOUBLE PRECISION; `IETUPagar` DOUBLE PRECISION; "
                       "`IETUPagoProv` DOUBLE PRECISION; `IETUCargo` DOUBLE PRECISION."},
    DefTabla{.codigo = "CONEC_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `CtaMayor` INTEGER PK; `SubCta` INTEGER PK; "
                       "`SSubCta` INTEGER PK; `SSSubCta` INTEGER PK; `SubCta05` INTEGER PK; "
                       "`SubCta06` INTEGER PK; `SubCta07` INTEGER PK; `SubCta08` INTEGER PK; "
                       "`SubCta09` INTEGER PK; `SubCta10` INTEGER PK; `FecMov` INTEGER; "
                       "`Descr` BLOB SUB_TYPE 1; `Autorizado` INTEGER; "
                       "`Importe` DOUBLE PRECISION; `SaldoFin` DOUBLE PRECISION; "
                       "`TMovto` INTEGER; `Conciliada` INTEGER; `NoCheque` VARCHAR(80); "
                       "`NoCuenta` VARCHAR(80); `Diferencia` INTEGER; `FecConcil` INTEGER."},
    DefTabla{.codigo = "CONEP_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `Banco` VARCHAR(80); `Separador` VARCHAR(5); "
                       "`FecA` INTEGER; `FecB` INTEGER; `DescrA` INTEGER; `DescrB` INTEGER; "
                       "`RefA` INTEGER; `RefB` INTEGER; `importeA` INTEGER; `ImporteB` INTEGER; "
                       "`SaldoA` INTEGER; `SaldoB` INTEGER; `NoCuentaA` INTEGER; "
                       "`NoCuentaB` INTEGER; `CarFec` INTEGER; `CarDescr` INTEGER; "
                       "`CarRef` INTEGER; `Carimporte` INTEGER; `CarSaldo` INTEGER; "
                       "`CarNoCuenta` INTEGER; `SepFec` INTEGER; `SepDescr` INTEGER; "
                       "`SepRef` INTEGER; `Sepimporte` INTEGER; `SepSaldo` INTEGER; "
                       "`SepNoCuenta` INTEGER; `DiaA` INTEGER; `DiaB` INTEGER; `MesA` INTEGER; "
                       "`MesB` INTEGER; `AnioA` INTEGER; `AnioB` INTEGER; `CarDia` INTEGER; "
                       "`CarMes` INTEGER; `CarAnio` INTEGER; `SepDia` INTEGER; `SepMes` INTEGER; "
                       "`SepAnio` INTEGER; `Renglon` INTEGER; `SepEspecial` VARCHAR(5); "
                       "`ActivarLinea` INTEGER; `RengxLin` INTEGER; `SaldoA2` INTEGER; "
                       "`SaldoB2` INTEGER; `CarSaldo2` INTEGER; `SepSaldo2` INTEGER; "
                       "`SepTab` INTEGER; `AbonoA` INTEGER; `AbonoB` INTEGER; "
                       "`CarAbono` INTEGER; `SepAbono` INTEGER; `IdenCoA` VARCHAR(5); "
                       "`SepIdenCoA` INTEGER; `Decimales` INTEGER; `IdenCoAA` INTEGER."},
    DefTabla{.codigo = "CONPA_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `CtaMayor` INTEGER; "
                       "`SubCta` INTEGER; `SSubCta` INTEGER; `SSSubCta` INTEGER; "
                       "`SubCta05` INTEGER; `SubCta06` INTEGER; `SubCta07` INTEGER; "
                       "`SubCta08` INTEGER; `SubCta09` INTEGER; `SubCta10` INTEGER; "
                       "`Concepto` VARCHAR(80); `TMovto` INTEGER; `Importe` DOUBLE PRECISION; "
                       "`ConcilBanc` INTEGER; `NoCheque` VARCHAR(80); `FecConcil` INTEGER."},
    DefTabla{.codigo = "CECHE_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `Linea` INTEGER PK; "
                       "`Num` VARCHAR(20); `Banco` INTEGER; `CtaOri` VARCHAR(50); "
                       "`Fecha` INTEGER; `Monto` DOUBLE PRECISION; `Benef` INTEGER; "
                       "`RFC` VARCHAR(25); `NomBenef` VARCHAR(255); `Moneda` INTEGER; "
                       "`TipoCambio` DOUBLE PRECISION; `BanEmisExt` VARCHAR(150)."},
    DefTabla{.codigo = "CETRA_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `Linea` INTEGER PK; "
                       "`CtaOri` VARCHAR(50); `BancoOri` INTEGER; `Monto` DOUBLE PRECISION; "
                       "`CtaDest` VARCHAR(50); `BancoDest` INTEGER; `Fecha` INTEGER; "
                       "`Benef` INTEGER; `RFC` VARCHAR(25); `NomBenef` VARCHAR(255); "
                       "`Moneda` INTEGER; `TipoCambio` DOUBLE PRECISION; "
                       "`BanOriExt` VARCHAR(150); `BanDestExt` VARCHAR(150)."},
    DefTabla{.codigo = "CECOM_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `Linea` INTEGER PK; "
                       "`UUIDCFDI` VARCHAR(36); `Monto` DOUBLE PRECISION; `RFC` VARCHAR(25); "
                       "`Moneda` INTEGER; `TipoCambio` DOUBLE PRECISION.",
             .indices = "`PX2` computed by (upper(UUIDCFDI))."},
    DefTabla{.codigo = "CONTS_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `CtaBanco` VARCHAR(80); "
                       "`Fecha` INTEGER; `Benef` INTEGER; `Factura` VARCHAR(20); "
                       "`Improte` DOUBLE PRECISION; `SubTotalIVA16` DOUBLE PRECISION; "
                       "`IVA16` DOUBLE PRECISION; `RetencionISR` DOUBLE PRECISION; "
                       "`RetencionIVA` DOUBLE PRECISION; `SubTotalIVA0` DOUBLE PRECISION; "
                       "`Tipo` INTEGER; `CtaBenef` VARCHAR(50); `Observ` BLOB SUB_TYPE 1; "
                       "`CPRefer` VARCHAR(20); `CPFecha` INTEGER; `CPRenglon` INTEGER."},
    DefTabla{.codigo = "CONLE_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(512); `FechaLista` INTEGER; "
                       "`Musuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "CONLD_", .verifica = "esContabilidad",
             .campos = "`Codigo` INTEGER PK; `Linea` INTEGER PK; `ClasePol` INTEGER; "
                       "`TipoPol` VARCHAR(5); `NumPol` INTEGER; `FechaPol` INTEGER; "
                       "`CtaBancos` INTEGER; `Beneficiario` INTEGER; `NoCheque` VARCHAR(80); "
                       "`ConceCXP` INTEGER; `Importe` DOUBLE PRECISION; `Factura` INTEGER; "
                       "`CXPRef` VARCHAR(20); `CXPFec` INTEGER; `CXPRen` INTEGER; "
                       "`Musuario` VARCHAR(20); `MFecha` TIMESTAMP; `FechaCheque` INTEGER; "
                       "`NomBenef` VARCHAR(512); `CtaCheques` VARCHAR(80); "
                       "`CxPFactura` VARCHAR(20); `ConcPoliza` VARCHAR(512); "
                       "`NoSumarizar` INTEGER."},
    DefTabla{.codigo = "CODID_", .verifica = "esContabilidad",
             .campos = "`CliPro` INTEGER PK; `Factura` VARCHAR(20) PK; `Linea` INTEGER PK; "
                       "`ClasePol` INTEGER; `TipoPol` VARCHAR(5); `NumPol` INTEGER; "
                       "`FecPol` INTEGER; `TipoOper` INTEGER; `TipoTercero` INTEGER; "
                       "`TipoIVA` INTEGER; `MtoIVAActos` DOUBLE PRECISION; "
                       "`MtoIVAIBYS` DOUBLE PRECISION; `MtoIVANoAcre` DOUBLE PRECISION; "
                       "`IVATasa0` DOUBLE PRECISION; `IVAExeIBYS` DOUBLE PRECISION; "
                       "`IVAExe` DOUBLE PRECISION; `IVARetCon` DOUBLE PRECISION; "
                       "`IVADevBon` DOUBLE PRECISION; `IVATraslado` DOUBLE PRECISION; "
                       "`IVAPagaIBYS` DOUBLE PRECISION; `Tipo` INTEGER; `Serie` VARCHAR(5); "
                       "`NoDocto` INTEGER; `MtoSubtFact` DOUBLE PRECISION; "
                       "`MtoTasa1516Nac` DOUBLE PRECISION; `MtoTasa15Nac` DOUBLE PRECISION; "
                       "`IVANaTasa1516Nac` DOUBLE PRECISION; `MtoTasa1011Nac` DOUBLE PRECISION; "
                       "`MtoTasa10Nac` DOUBLE PRECISION; `IVANaTasa1011Nac` DOUBLE PRECISION; "
                       "`MtoTasa1516Ext` DOUBLE PRECISION; `IVANaTasa1516Ext` DOUBLE PRECISION; "
                       "`MtoTasa1011Ext` DOUBLE PRECISION; `IVANaTasa1011Ext` DOUBLE PRECISION; "
                       "`MtoExentosExt` DOUBLE PRECISION; `MtoTasa0Nac` DOUBLE PRECISION; "
                       "`MtoExentosNac` DOUBLE PRECISION; `IVADevolDescBoni` DOUBLE PRECISION; "
                       "`FecGenDiot` INTEGER; `RenglonPol` INTEGER."},
    DefTabla{.codigo = "COFFL_", .verifica = "esContabilidad",
             .campos = "`FlujoId` INTEGER PK; `FlujoLinea` INTEGER PK; `Categoria` INTEGER; "
                       "`Importe` DOUBLE PRECISION; `TipoImporte` INTEGER."},
    DefTabla{.codigo = "COFFE_", .verifica = "esContabilidad",
             .campos = "`FlujoId` INTEGER PK; `Nombre` VARCHAR(255); "
                       "`RngCuentaBanco` VARCHAR(255); `RngFecIni` INTEGER; `RngFecFin` INTEGER."},
    DefTabla{.codigo = "COFDF_", .verifica = "esContabilidad",
             .campos = "`FlujoId` INTEGER PK; `FlujoLinea` INTEGER PK; "
                       "`DetalleLinea` INTEGER PK; `ClasePol` INTEGER; `FechaPol` INTEGER; "
                       "`TipoPol` VARCHAR(5); `NumPol` INTEGER; `Renglon` INTEGER; "
                       "`CategoriaOriginal` INTEGER; `CategoriaAplicada` INTEGER; "
                       "`TipoImporteOriginal` INTEGER; `TipoImporteAplicada` INTEGER; "
                       "`Importe` DOUBLE PRECISION; `CategoriaClasePol` INTEGER; "
                       "`CategoriaFechaPol` INTEGER; `CategoriaTipoPol` VARCHAR(5); "
                       "`CategoriaNumPol` INTEGER; `CategoriaRenglon` INTEGER."},
    DefTabla{.codigo = "COFDP_", .verifica = "esContabilidad",
             .campos = "`FlujoId` INTEGER PK; `FlujoLinea` INTEGER PK; "
                       "`DetalleLinea` INTEGER PK; `ProvisionLinea` INTEGER PK; "
                       "`ClasePol` INTEGER; `FechaPol` INTEGER; `TipoPol` VARCHAR(5); "
                       "`NumPol` INTEGER; `Renglon` INTEGER; `CategoriaOriginal` INTEGER; "
                       "`CategoriaAplicada` INTEGER; `TipoImporteOriginal` INTEGER; "
                       "`TipoImporteAplicada` INTEGER; `Importe` DOUBLE PRECISION."},
    DefTabla{.codigo = "CEOMP_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `Linea` INTEGER PK; "
                       "`MetPagoPol` INTEGER; `Fecha` VARCHAR(30); `Benef` VARCHAR(300); "
                       "`RFC` VARCHAR(20); `Monto` DOUBLE PRECISION; `Moneda` INTEGER; "
                       "`TipoCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "CECOE_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Renglon` INTEGER PK; `Linea` INTEGER PK; "
                       "`NumFactExt` VARCHAR(36); `TaxID` VARCHAR(30); `Monto` DOUBLE PRECISION; "
                       "`Moneda` INTEGER; `TipoCambio` DOUBLE PRECISION."},
    DefTabla{.codigo = "CEPCO_", .verifica = "esContabilidad",
             .campos = "`ClasePol` INTEGER PK; `FechaPol` INTEGER PK; `TipoPol` VARCHAR(5) PK; "
                       "`NumPol` INTEGER PK; `Linea` INTEGER PK; `TipoComp` INTEGER; "
                       "`UUIDCFDI` VARCHAR(36); `Monto` DOUBLE PRECISION; `RFC` VARCHAR(25); "
                       "`NumFactExt` VARCHAR(36); `TaxID` VARCHAR(30); `Moneda` INTEGER; "
                       "`TipoCambio` DOUBLE PRECISION.",
             .indices = "`PX2` computed by (upper(UUIDCFDI))."},
    DefTabla{.codigo = "CPTM2_", .verifica = "esContabilidad",
             .campos = "`CLASEPOL` INTEGER PK; `FECHAPOL` INTEGER PK; `TIPOPOL` VARCHAR(5) PK; "
                       "`NUMPOL` INTEGER PK; `LINEA` INTEGER PK; `TIPOCOMP` INTEGER; "
                       "`UUIDCFDI` VARCHAR(36); `MONTO` DOUBLE PRECISION; `RFC` VARCHAR(25); "
                       "`NUMFACTEXT` VARCHAR(36); `TAXID` VARCHAR(30); `MONEDA` INTEGER; "
                       "`TIPOCAMBIO` DOUBLE PRECISION."},
    DefTabla{.codigo = "CEXEN_", .verifica = "esContabilidad",
             .campos = "`CEAnnio` INTEGER PK; `CEMes` INTEGER PK; `CECons` INTEGER PK; "
                       "`Status` INTEGER; `TipoEnvio` INTEGER; `FechaModBal` INTEGER; "
                       "`FechaGen` INTEGER."},
    DefTabla{.codigo = "CEXCC_", .verifica = "esContabilidad",
             .campos = "`CEAnnio` INTEGER PK; `CEMes` INTEGER PK; `CECons` INTEGER PK; "
                       "`Renglon` INTEGER PK; `CtaMayor` INTEGER; `SubCta` INTEGER; "
                       "`SSubCta` INTEGER; `SSSubCta` INTEGER; `SubCta05` INTEGER; "
                       "`Nombre` VARCHAR(400); `Naturaleza` INTEGER; `CodAgrupador` VARCHAR(20); "
                       "`CECta01` VARCHAR(100); `CECta02` VARCHAR(100).",
             .indices = "`PX2` (CEANNIO, CEMES, CECONS, CTAMAYOR, SUBCTA, SSUBCTA, SSSUBCTA, "
                        "SUBCTA05)."},
    DefTabla{.codigo = "CEXBC_", .verifica = "esContabilidad",
             .campos = "`CEAnnio` INTEGER PK; `CEMes` INTEGER PK; `CECons` INTEGER PK; "
                       "`Renglon` INTEGER PK; `CECta01` VARCHAR(100); `CECta02` VARCHAR(100); "
                       "`SaldoIni` DOUBLE PRECISION; `Debe` DOUBLE PRECISION; "
                       "`Haber` DOUBLE PRECISION; `SaldoFin` DOUBLE PRECISION."},
});

}  // namespace
