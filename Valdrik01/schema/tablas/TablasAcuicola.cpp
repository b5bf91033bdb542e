// The shrimp farms: ponds and raceways with their records and the weekly amounts per
// cycle (full module), then the traceability of purchased product (basic module).
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia acuicola(esquema::Conjunto::Empresa, "acuicola", {
    DefTabla{.codigo = "AGTDI_", .verifica = "esAcuicola",
             .campos = "`Docto` VARCHAR(20) PK; `Fecha` INTEGER PK; `Ciclo` INTEGER; "
                       "`Estanque` INTEGER; `Proveedor` INTEGER; `EquipTrans` INTEGER; "
                       "`Litros` DOUBLE PRECISION; `CostoLto` DOUBLE PRECISION; "
                       "`TotalNota` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "AGTGT_", .verifica = "esAcuicola",
             .campos = "`Docto` VARCHAR(20) PK; `Fecha` INTEGER PK; `Ciclo` INTEGER; "
                       "`Tipo` INTEGER; `Concepto` INTEGER; `CenCos` INTEGER; `Depto` INTEGER; "
                       "`Cantidad` DOUBLE PRECISION; `Unitario` DOUBLE PRECISION; "
                       "`Costo` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ARWCD_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Modulo` VARCHAR(10) PK; "
                       "`RaceWays` INTEGER PK; `Estanque` INTEGER PK; "
                       "`Cantidad` DOUBLE PRECISION; `Lote` VARCHAR(20)."},
    DefTabla{.codigo = "ARWCG_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Modulo` VARCHAR(10) PK; "
                       "`RaceWays` INTEGER PK; `PLCosechado` VARCHAR(20); "
                       "`PesoMG` DOUBLE PRECISION; `FecCosecha` TIMESTAMP; "
                       "`PorcSobreV` DOUBLE PRECISION; `Lotes` VARCHAR(40)."},
    DefTabla{.codigo = "ACUAL_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Fecha` INTEGER PK; "
                       "`Estanque` INTEGER PK; `CodArt` VARCHAR(20) PK; `Hora` INTEGER PK; "
                       "`Cantidad` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ARWAB_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Modulo` VARCHAR(10) PK; "
                       "`RaceWays` INTEGER PK; `CodArt` VARCHAR(20) PK; `Fecha` INTEGER PK; "
                       "`Hora` INTEGER PK; `Cantidad` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ARWAN_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Modulo` VARCHAR(10) PK; "
                       "`RaceWays` INTEGER PK; `Analisis` INTEGER PK; `Fecha` INTEGER PK; "
                       "`Hora` INTEGER PK; `Cantidad` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ARWSE_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Semana` INTEGER PK; "
                       "`Modulo` VARCHAR(10) PK; `RaceWays` INTEGER PK; `FecSemIni` INTEGER; "
                       "`FecSemFin` INTEGER; `Peso` DOUBLE PRECISION; "
                       "`PorcSobreV` DOUBLE PRECISION."},
    DefTabla{.codigo = "ARWHV_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Modulo` VARCHAR(10) PK; "
                       "`RaceWays` INTEGER PK; `Fecha` INTEGER PK; `EstadioPL` VARCHAR(10); "
                       "`Peso` DOUBLE PRECISION; `PFQAgTemAm` DOUBLE PRECISION; "
                       "`PFQAgTemPm` DOUBLE PRECISION; `PFQAgOxiH01` DOUBLE PRECISION; "
                       "`PFQAgOxiH02` DOUBLE PRECISION; `PFQAgPH01` DOUBLE PRECISION; "
                       "`PFQAgPH02` DOUBLE PRECISION; `PFQAgRecamb` INTEGER; "
                       "`PFQAgRecHora` INTEGER; `PFQAgRecCant` DOUBLE PRECISION; "
                       "`Sobrevivencia` DOUBLE PRECISION; `Notas` BLOB SUB_TYPE 1; "
                       "`PFQMCCH` DOUBLE PRECISION."},
    DefTabla{.codigo = "ARWSI_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Modulo` VARCHAR(10) PK; "
                       "`RaceWays` INTEGER PK; `Nombre` VARCHAR(40); `Area` DOUBLE PRECISION; "
                       "`TipoProduc` INTEGER; `SistProd` INTEGER; `Especie` INTEGER; "
                       "`FecPrep` INTEGER; `FecProd` INTEGER; `FecCose` INTEGER; "
                       "`FecLimp` INTEGER; `Laboratorio` INTEGER; `OrgsM2` DOUBLE PRECISION; "
                       "`OrgsTot` DOUBLE PRECISION; `EstadioPL` VARCHAR(10); "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ACUBS_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Semana` INTEGER PK; "
                       "`Estanque` INTEGER PK; `FecSemIni` INTEGER; `FecSemFin` INTEGER; "
                       "`Peso` DOUBLE PRECISION; `PorcSobreV` DOUBLE PRECISION."},
    DefTabla{.codigo = "ACUB2_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Estanque` INTEGER PK; "
                       "`Fecha` INTEGER PK; `AliCodArt` VARCHAR(20); "
                       "`AliCanH1` DOUBLE PRECISION; `AliCanH2` DOUBLE PRECISION; "
                       "`AliCanH3` DOUBLE PRECISION; `PFQAgTemAm` DOUBLE PRECISION; "
                       "`PFQAgTemPm` DOUBLE PRECISION; `PFQAgOxiH01` DOUBLE PRECISION; "
                       "`PFQAgOxiH02` DOUBLE PRECISION; `PFQAgOxiH03` DOUBLE PRECISION; "
                       "`PFQAgOxiH04` DOUBLE PRECISION; `PFQAgOxiH05` DOUBLE PRECISION; "
                       "`PFQAgOxiH06` DOUBLE PRECISION; `PFQAgOxiH07` DOUBLE PRECISION; "
                       "`PFQAgSECCHI` DOUBLE PRECISION; `PFQAgAmonia` DOUBLE PRECISION; "
                       "`PFQAgRecamb` INTEGER; `FerCodArt` VARCHAR(20); "
                       "`FerCant1` DOUBLE PRECISION; `Mortalidad` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `PFQAgRecHora` INTEGER; "
                       "`PFQAgRecCant` DOUBLE PRECISION."},
    DefTabla{.codigo = "APYMO_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `CenCos` INTEGER PK; `Depto` INTEGER PK; "
                       "`Semana` INTEGER PK; `Puesto` INTEGER PK; `Costo` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `Cantidad` DOUBLE PRECISION."},
    DefTabla{.codigo = "APYDG_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Estanque` INTEGER PK; `Semana` INTEGER PK; "
                       "`PorcRecambio` DOUBLE PRECISION; `HorasDia` DOUBLE PRECISION; "
                       "`LtosHora` DOUBLE PRECISION; `CostoLto` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYIV_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Concepto` VARCHAR(40) PK; `Ene` DOUBLE PRECISION; "
                       "`Feb` DOUBLE PRECISION; `Mar` DOUBLE PRECISION; `Abr` DOUBLE PRECISION; "
                       "`May` DOUBLE PRECISION; `Jun` DOUBLE PRECISION; `Jul` DOUBLE PRECISION; "
                       "`Ago` DOUBLE PRECISION; `Sep` DOUBLE PRECISION; `Oct` DOUBLE PRECISION; "
                       "`Nov` DOUBLE PRECISION; `Dic` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYGT_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Tipo` INTEGER PK; `Concepto` INTEGER PK; "
                       "`CenCos` INTEGER PK; `Depto` INTEGER PK; `Semana` INTEGER PK; "
                       "`Costo` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYMA_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `CenCos` INTEGER PK; `Depto` INTEGER PK; "
                       "`TipoMantto` INTEGER PK; `Semana` INTEGER PK; "
                       "`Cantidad` DOUBLE PRECISION; `Costo` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYIN_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `CodArt` VARCHAR(20) PK; `Semana` INTEGER PK; "
                       "`Cantidad` DOUBLE PRECISION; `Costo` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYGG_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Vehiculo` INTEGER PK; `Semana` INTEGER PK; "
                       "`CostoSem` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYGA_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Vehiculo` INTEGER PK; `Semana` INTEGER PK; "
                       "`CostoSem` DOUBLE PRECISION; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYDI_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Estanque` INTEGER PK; `Semana` INTEGER PK; "
                       "`PorcRecambio` DOUBLE PRECISION; `HorasDia` DOUBLE PRECISION; "
                       "`LtosHora` DOUBLE PRECISION; `CostoLto` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "APYFE_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Estanque` INTEGER PK; `Semana` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `Cantidad` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `PrecioUnit` DOUBLE PRECISION."},
    DefTabla{.codigo = "APYAL_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Estanque` INTEGER PK; `Semana` INTEGER PK; "
                       "`CodArt` VARCHAR(20) PK; `KgsAlimento` DOUBLE PRECISION; "
                       "`KgsMin` DOUBLE PRECISION; `KgsMax` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `PrecioUnit` DOUBLE PRECISION."},
    DefTabla{.codigo = "APYLV_", .verifica = "esAcuicola",
             .campos = "`Ciclo` INTEGER PK; `Estanque` INTEGER PK; `NoLarvas` INTEGER; "
                       "`Laboratorio` INTEGER; `CostoxMillar` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `MesAplica` INTEGER."},
    DefTabla{.codigo = "ACUAN_", .verifica = "esAcuicola",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `Corto` VARCHAR(10); "
                       "`Minimo` DOUBLE PRECISION; `Maximo` DOUBLE PRECISION; "
                       "`Unidad` VARCHAR(20)."},
    DefTabla{.codigo = "ACUSI_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Estanque` INTEGER PK; "
                       "`Nombre` VARCHAR(40); `Area` DOUBLE PRECISION; `TipoProduc` INTEGER; "
                       "`SistProd` INTEGER; `Especie` INTEGER; `FecPrep` INTEGER; "
                       "`FecProd` INTEGER; `FecCose` INTEGER; `FecLimp` INTEGER; "
                       "`Larvas` DOUBLE PRECISION; `Laboratorio` INTEGER; `RaceWays` INTEGER; "
                       "`OrgsM2` DOUBLE PRECISION; `OrgsTot` DOUBLE PRECISION; "
                       "`TipoLarva` INTEGER; `Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "ACUBI_", .verifica = "esAcuicola",
             .campos = "`Granja` INTEGER PK; `Ano` INTEGER PK; `Estanque` INTEGER PK; "
                       "`Analisis` INTEGER PK; `FecBio` INTEGER PK; `Valor` DOUBLE PRECISION."},
    DefTabla{.codigo = "AETAL_", .verifica = "esAcuicolaBasico",
             .campos = "`Cultivo` INTEGER PK; `Proveedor` INTEGER PK; `Granja` INTEGER PK; "
                       "`Estanque` VARCHAR(20) PK; `Linea` INTEGER PK; `TipoAli` INTEGER; "
                       "`FecAli` INTEGER; `LoteAli` INTEGER; `OriAlimento` INTEGER."},
    DefTabla{.codigo = "AEXTR_", .verifica = "esAcuicolaBasico",
             .campos = "`Cultivo` INTEGER PK; `Proveedor` INTEGER PK; `Granja` INTEGER PK; "
                       "`Estanque` VARCHAR(20) PK; `OriLarva` INTEGER; `TipoLarva` VARCHAR(5); "
                       "`LoteLarva` INTEGER; `FecLoteLarva` INTEGER; `FecSieLarva` INTEGER."},
    DefTabla{.codigo = "ADETR_", .verifica = "esAcuicolaBasico",
             .campos = "`DocTipo` INTEGER PK; `DocSerie` VARCHAR(5) PK; `DocNo` INTEGER PK; "
                       "`Linea` INTEGER PK; `Bin` VARCHAR(20); `FecLavado` INTEGER; "
                       "`NoFleje` VARCHAR(20); `Kilos` DOUBLE PRECISION; `Cultivo` INTEGER; "
                       "`Proveedor` INTEGER; `Granja` INTEGER; `Estanque` VARCHAR(20); "
                       "`LoteHielo` INTEGER; `FecHielo` INTEGER; `ProvHielo` INTEGER; "
                       "`Temperatura` DOUBLE PRECISION; `TiempoMata` DOUBLE PRECISION; "
                       "`Gramaje` VARCHAR(20); `ProdLavadoBin` VARCHAR(80); "
                       "`Observ` BLOB SUB_TYPE 1; `AnalisisBact` INTEGER; `AnalisisFQ` INTEGER."},
    DefTabla{.codigo = "AEXAM_", .verifica = "esAcuicolaBasico",
             .campos = "`Codigo` INTEGER PK; `fecha` INTEGER; `Archivo` BLOB SUB_TYPE 1; "
                       "`NomArchivo` VARCHAR(255); `ExtArchivo` VARCHAR(10); "
                       "`Observ` BLOB SUB_TYPE 0; `NoAnalisis` INTEGER; `Vigencia` INTEGER; "
                       "`TipoAnalisis` INTEGER."},
    DefTabla{.codigo = "ATEMP_", .verifica = "esAcuicolaBasico",
             .campos = "`DocTipo` INTEGER PK; `DocSerie` VARCHAR(5) PK; `DocNo` INTEGER PK; "
                       "`Linea` INTEGER PK; `NoHuevo` INTEGER; `MinLimite` DOUBLE PRECISION; "
                       "`Temp1` DOUBLE PRECISION; `Temp2` DOUBLE PRECISION."},
});

}  // namespace
