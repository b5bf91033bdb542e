// The slaughterhouse, cutting room and logistics service: receptions, carcasses,
// settlements, production labels and their readings, pallets, costings, label data and
// storage charges; the production report types, present in every company, come first.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia rastro(esquema::Conjunto::Empresa, "rastro", {
    DefTabla{.codigo = "RPROE_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `TipoProd` VARCHAR(512)."},
    DefTabla{.codigo = "RPROD_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Renglon` INTEGER PK; `NomCol` VARCHAR(512); "
                       "`Artic` BLOB SUB_TYPE 1; `MCant1` INTEGER; `MCant2` INTEGER; "
                       "`MAcumCant1` INTEGER; `MAcumCant2` INTEGER; `MCosto` INTEGER; "
                       "`TipoRenglon` INTEGER; `NomMCant1` VARCHAR(80); `NomMCant2` VARCHAR(80); "
                       "`NomMAcumCant1` VARCHAR(80); `NomMAcumCant2` VARCHAR(80); "
                       "`NomMCosto` VARCHAR(80); `DocFactura` INTEGER; `DocRemision` INTEGER; "
                       "`DocEntrada` INTEGER; `DocSalida` INTEGER; `DocCompra` INTEGER; "
                       "`DocDevCliente` INTEGER; `DocDevCompra` INTEGER; `ColTipoRend` INTEGER; "
                       "`RendCodArtTot` BLOB SUB_TYPE 1; `TipoSummary` INTEGER; "
                       "`MSubTotal` INTEGER; `MImpto1` INTEGER; `MImpto2` INTEGER; "
                       "`MTotal` INTEGER; `NomMSubTotal` VARCHAR(80); `NomMImpto1` VARCHAR(80); "
                       "`NomMImpto2` VARCHAR(80); `NomMTotal` VARCHAR(80); "
                       "`MAcumCant1F` INTEGER; `MAcumCant2F` INTEGER; "
                       "`NomMAcumCant1F` VARCHAR(80); `NomMAcumCant2F` VARCHAR(80); "
                       "`MAcumSubTotal` INTEGER; `MAcumImpto1` INTEGER; `MAcumImpto2` INTEGER; "
                       "`MAcumTotal` INTEGER; `NomMNomSubTotal` VARCHAR(80); "
                       "`NomMNomImpto1` VARCHAR(80); `NomMNomImpto2` VARCHAR(80); "
                       "`NomMNomTotal` VARCHAR(80); `MAcumSubTotalF` INTEGER; "
                       "`MAcumImpto1F` INTEGER; `MAcumImpto2F` INTEGER; `MAcumTotalF` INTEGER; "
                       "`NomMNomSubTotalF` VARCHAR(80); `NomMNomImpto1F` VARCHAR(80); "
                       "`NomMNomImpto2F` VARCHAR(80); `NomMNomTotalF` VARCHAR(80); "
                       "`RenDocFactura` INTEGER; `RenDocRemision` INTEGER; "
                       "`RenDocEntrada` INTEGER; `RenDocSalida` INTEGER; `RenDocCompra` INTEGER; "
                       "`RenDocDevCliente` INTEGER; `RenDocDevCompra` INTEGER."},
    DefTabla{.codigo = "RPROG_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Fecha` INTEGER PK; `Lote` INTEGER PK; `Introductor` INTEGER; "
                       "`Cantidad` DOUBLE PRECISION; `Tipo` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `Borrado` INTEGER."},
    DefTabla{.codigo = "RCTOP_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoCtoProd` INTEGER PK; `Descripcion` VARCHAR(80); `FecProd` INTEGER; "
                       "`Tipo` INTEGER; `FecProDel` INTEGER; `FecProAl` INTEGER; "
                       "`Proveedor` INTEGER; `RngGranja` VARCHAR(80); `RngLote` VARCHAR(80); "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Borrado` INTEGER; "
                       "`ImpRep` DOUBLE PRECISION; `ImpxKg` DOUBLE PRECISION; "
                       "`ImpxCaja` DOUBLE PRECISION; `RepTipoDoc` INTEGER; "
                       "`RepSerie` VARCHAR(5); `RepNoDocto` INTEGER; "
                       "`ImpMaqxCanal` DOUBLE PRECISION; `ImpMaqCorte` DOUBLE PRECISION; "
                       "`ImpMaqNac` DOUBLE PRECISION; `ImpMaqNacPre` DOUBLE PRECISION; "
                       "`ImpMaqExp` DOUBLE PRECISION; `ImpMaqExpPre` DOUBLE PRECISION; "
                       "`UtiPrecio` INTEGER; `FecIni` INTEGER; `FecFin` INTEGER; "
                       "`TipoDoc` INTEGER; `PorcIns` DOUBLE PRECISION; `CostoKgCanal` INTEGER; "
                       "`CodArtCanal` VARCHAR(20); `InsSerie` VARCHAR(5); `InsNoDocto` INTEGER; "
                       "`InsAlmacen` INTEGER; `InsConcepto` INTEGER; `SacFecha` INTEGER; "
                       "`SacRngLote` VARCHAR(80); `SacRngCanales` VARCHAR(512); "
                       "`RepOpcRend` INTEGER; `NoTablaIns` INTEGER."},
    DefTabla{.codigo = "RLIQR_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoLiqui` INTEGER PK; `Clasif` INTEGER PK; `Tabla` INTEGER PK; "
                       "`RngInicial` DOUBLE PRECISION PK; `RngFinal` DOUBLE PRECISION PK; "
                       "`Canales` DOUBLE PRECISION; `KgRastro` DOUBLE PRECISION; "
                       "`KgCaliente` DOUBLE PRECISION; `PgoTotKgm` DOUBLE PRECISION; "
                       "`PorTotMer` DOUBLE PRECISION; `PorTotCom` DOUBLE PRECISION; "
                       "`PgoTotCan` DOUBLE PRECISION; `PgoTotVis` DOUBLE PRECISION; "
                       "`PgoTotCue` DOUBLE PRECISION; `PgoTotGui` DOUBLE PRECISION; "
                       "`PgoTotCla` DOUBLE PRECISION; `PgoTotMat` DOUBLE PRECISION; "
                       "`PgoTotTub` DOUBLE PRECISION; `PgoTotFle` DOUBLE PRECISION; "
                       "`Borrado` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`PgoTotCor` DOUBLE PRECISION; `PgoTotPre` DOUBLE PRECISION; "
                       "`PgoSobrePrecio` DOUBLE PRECISION."},
    DefTabla{.codigo = "RLIQE_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoLiqui` INTEGER PK; `Descripcion` VARCHAR(80); `FecLiqui` INTEGER; "
                       "`Tipo` INTEGER; `CualPeso` INTEGER; `FecSacDel` INTEGER; "
                       "`FecSacAl` INTEGER; `Proveedor` INTEGER; `TblClasCan` INTEGER; "
                       "`TblClasVis` INTEGER; `TblClasCue` INTEGER; `TblEstCan` INTEGER; "
                       "`TblEstVis` INTEGER; `TblEstCue` INTEGER; `TblExpCan` INTEGER; "
                       "`TblExpVis` INTEGER; `TblExpCue` INTEGER; `RngGranja` VARCHAR(80); "
                       "`RngLote` VARCHAR(80); `CtosGuias` DOUBLE PRECISION; "
                       "`CtosClasif` DOUBLE PRECISION; `CtosMatanza` DOUBLE PRECISION; "
                       "`CtosCamTub` DOUBLE PRECISION; `KgmCueClas` DOUBLE PRECISION; "
                       "`KgmCueEst` DOUBLE PRECISION; `KgmCueExp` DOUBLE PRECISION; "
                       "`KgmVisClas` DOUBLE PRECISION; `KgmVisEst` DOUBLE PRECISION; "
                       "`KgmVisExp` DOUBLE PRECISION; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `Borrado` INTEGER; `KgmGranja` DOUBLE PRECISION; "
                       "`KgmPie` DOUBLE PRECISION; `CtosCorte` DOUBLE PRECISION; "
                       "`CtosFlete` DOUBLE PRECISION; `PrecioKgm` DOUBLE PRECISION; "
                       "`RngPLote` VARCHAR(80); `RngCLote` VARCHAR(80); `RngFLote` VARCHAR(80); "
                       "`TblSClasCan` INTEGER; `TblSClasVis` INTEGER; `TblSClasCue` INTEGER; "
                       "`TblVaToCan` INTEGER; `TblVaToVis` INTEGER; `TblVaToCue` INTEGER; "
                       "`KgmCueSCla` DOUBLE PRECISION; `KgmCueVaTo` DOUBLE PRECISION; "
                       "`KgmVisSCla` DOUBLE PRECISION; `KgmVisVaTo` DOUBLE PRECISION; "
                       "`AnimalesEnv` DOUBLE PRECISION; `MrtosCorral` DOUBLE PRECISION; "
                       "`MrtosCamion` DOUBLE PRECISION; `AnimalesRet` DOUBLE PRECISION; "
                       "`PrecioCla` DOUBLE PRECISION; `PrecioEst` DOUBLE PRECISION; "
                       "`PrecioExp` DOUBLE PRECISION; `PrecioVaT` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1; `EInvFecha` INTEGER; `EInvSerie` VARCHAR(5); "
                       "`EInvNoDoc` INTEGER; `EInvCodArt` VARCHAR(20); `EPolFecha` INTEGER; "
                       "`EPolTipoP` VARCHAR(5); `EPolNoPol` INTEGER; `EPolArchC` VARCHAR(80); "
                       "`EPolTblPol` VARCHAR(20); `EInvConc` INTEGER; `EInvAlmacen` INTEGER; "
                       "`ECueCodArt` VARCHAR(20); `EVisCodArt` VARCHAR(20); "
                       "`EInvCodArtSC` VARCHAR(20); `EInvCodArtCl` VARCHAR(20); "
                       "`EInvCodArtEs` VARCHAR(20); `EInvCodArtEx` VARCHAR(20); "
                       "`EInvCodArtVT` VARCHAR(20); `DeducGlobal` DOUBLE PRECISION; "
                       "`RngCanales` VARCHAR(512); `ECueFecha` INTEGER; `ECueSerie` VARCHAR(5); "
                       "`ECueNoDoc` INTEGER; `ECueAlmacen` INTEGER; "
                       "`SobrePrecio` DOUBLE PRECISION."},
    DefTabla{.codigo = "RADIC_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`CodArt` VARCHAR(20) PK; `Tara` DOUBLE PRECISION; `DiasCad` INTEGER; "
                       "`Copias` INTEGER; `PesoMin` DOUBLE PRECISION; "
                       "`PesoMax` DOUBLE PRECISION; `PesoFijo` DOUBLE PRECISION; "
                       "`Rendimiento` DOUBLE PRECISION; `PzasCaja` DOUBLE PRECISION; "
                       "`PzasAnimal` DOUBLE PRECISION; `Mensaje01` VARCHAR(40); "
                       "`Mensaje02` VARCHAR(40); `Mensaje03` VARCHAR(40); `Flag01` INTEGER; "
                       "`Flag02` INTEGER; `Flag03` INTEGER; `Flag04` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `LimSubLoteN60` VARCHAR(20); "
                       "`LimConsN60` INTEGER; `LimXSubLoteN60` VARCHAR(80); "
                       "`Mensaje04` VARCHAR(40); `FmtoFecha` VARCHAR(40); "
                       "`FmtoEtiqueta` VARCHAR(40); `Ingredientes` BLOB SUB_TYPE 1; "
                       "`Flag05` INTEGER; `Almacen` INTEGER; `Mensaje05` VARCHAR(40); "
                       "`Flag06` INTEGER; `Flag07` INTEGER; `Mensaje06` VARCHAR(50); "
                       "`Flag08` INTEGER; `Flag09` INTEGER; "
                       "`DeclaraNutrimental` BLOB SUB_TYPE 1; `Status` INTEGER; "
                       "`DiasCadCongelado` INTEGER; `SubLoteActivo` INTEGER; "
                       "`Mensaje07` VARCHAR(40); `Flag10` INTEGER."},
    DefTabla{.codigo = "RCALR_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Tipo` INTEGER PK; `Fecha` INTEGER PK; `NumCanal` INTEGER PK; "
                       "`Etiqueta` VARCHAR(20); `Granja` INTEGER; `Hora` INTEGER; "
                       "`Bascula` INTEGER; `Usuario` INTEGER; `Lote` INTEGER; "
                       "`Peso` DOUBLE PRECISION; `CmGrasa` DOUBLE PRECISION; `Status` INTEGER; "
                       "`Clasif` INTEGER; `CFecha` INTEGER; `CHora` INTEGER; `CBasc` INTEGER; "
                       "`CUsuario` INTEGER; `CLote` INTEGER; `CPeso` DOUBLE PRECISION; "
                       "`CStatus` INTEGER; `FFecha` INTEGER; `FHora` INTEGER; `FBasc` INTEGER; "
                       "`FUsuario` INTEGER; `FLote` INTEGER; `FPeso` DOUBLE PRECISION; "
                       "`FStatus` INTEGER; `StatusInv` INTEGER; `Borrado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `NoCosteo` VARCHAR(20); "
                       "`Costo` DOUBLE PRECISION; `NoMatanza` INTEGER; "
                       "`PesoGranja` DOUBLE PRECISION; `GLote` INTEGER; "
                       "`DiasAlim` DOUBLE PRECISION; `SubClas` INTEGER; `Lisiado` INTEGER; "
                       "`Decomisado` INTEGER; `TipoAnim` INTEGER; `fracAnimal` INTEGER; "
                       "`CNoChiller` INTEGER; `Destino` VARCHAR(80); `ClaveEspecie` INTEGER; "
                       "`SubLote` INTEGER.",
             .indices = "`PX2` (ffecha, flote); `PX3` (fecha, clasif)."},
    DefTabla{.codigo = "RPRIR_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Tipo` INTEGER PK; `Fecha` INTEGER PK; `Folio` INTEGER PK; "
                       "`Hora` INTEGER; `Granja` INTEGER; `Lote` INTEGER; `Bascula` INTEGER; "
                       "`Usuario` INTEGER; `CodArt` VARCHAR(20); `PesoCal` DOUBLE PRECISION; "
                       "`Status` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Borrado` INTEGER."},
    DefTabla{.codigo = "RCORR_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Tipo` INTEGER PK; `Fecha` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`NumFolio` INTEGER PK; `Granja` INTEGER; `Lote` INTEGER; `Hora` INTEGER; "
                       "`Usuario` INTEGER; `Peso` DOUBLE PRECISION; `Tara` DOUBLE PRECISION; "
                       "`PesoReal` DOUBLE PRECISION; `Bascula` INTEGER; `Clasif` INTEGER; "
                       "`Status` INTEGER; `StatusInv` INTEGER; `EntTipo` INTEGER; "
                       "`EntDocto` INTEGER; `EntSerie` VARCHAR(10); `SalTipo` INTEGER; "
                       "`SalDocto` INTEGER; `SalSerie` VARCHAR(10); `FacTipo` INTEGER; "
                       "`FacDocto` INTEGER; `FacSerie` VARCHAR(10); `RemTipo` INTEGER; "
                       "`RemDocto` INTEGER; `RemSerie` VARCHAR(10); `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `NoCosteo` VARCHAR(20); `Costo` DOUBLE PRECISION; "
                       "`Borrado` INTEGER; `Almacen` INTEGER; `Vendido` INTEGER; "
                       "`CanalFecha` INTEGER; `CanalFolio` INTEGER; `NoPiezas` INTEGER; "
                       "`NormaN60` VARCHAR(20); `NormaN60C` INTEGER; `Cuarto` INTEGER; "
                       "`Fila` INTEGER; `Columna` INTEGER; `Fondo` INTEGER; "
                       "`TarimaFecha` INTEGER; `TarimaNumero` INTEGER; "
                       "`PInsumos` DOUBLE PRECISION; `PrecioVenta` DOUBLE PRECISION; "
                       "`TipoPrecio` INTEGER; `FecSacrificio` INTEGER; "
                       "`EtiProvCodBarra` VARCHAR(512); `EtiProvProve` INTEGER; "
                       "`LoteRec` VARCHAR(20); `Cliente` INTEGER; `FecCad` INTEGER; "
                       "`FecCadCongelado` INTEGER; `SubLote` VARCHAR(20).",
             .indices = "`PX2` (fecha, numfolio); `PX3` (tarimafecha, tarimanumero); "
                        "`PX4` (fecha, bascula, numfolio); "
                        "`PX5` (nocosteo, lote, fecha, numfolio)."},
    DefTabla{.codigo = "RLECM_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(10) PK; `NoDocto` INTEGER PK; "
                       "`Fecha` INTEGER PK; `NumFolio` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`EmpPeso` DOUBLE PRECISION; `LctFecha` INTEGER; `NumLector` INTEGER; "
                       "`LctHora` INTEGER; `LctLote` INTEGER; `Usuario` VARCHAR(20); "
                       "`Status` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Borrado` INTEGER; `Almacen` INTEGER; `Tarima` INTEGER; "
                       "`Cuarto` INTEGER; `Fila` INTEGER; `Columna` INTEGER; `Fondo` INTEGER; "
                       "`TarimaFecha` INTEGER; `TarimaNumero` INTEGER.",
             .indices = "`PX2` (fecha, numfolio, codart, Tipo)."},
    DefTabla{.codigo = "RLECT_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Tipo` INTEGER PK; `Fecha` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`NumFolio` INTEGER PK; `LctFecha` INTEGER PK; `LctLote` INTEGER PK; "
                       "`EmpPeso` DOUBLE PRECISION; `NumLector` INTEGER; `LctHora` INTEGER; "
                       "`Usuario` VARCHAR(20); `EntTipo` INTEGER; `EntDocto` INTEGER; "
                       "`EntSerie` VARCHAR(10); `SalTipo` INTEGER; `SalDocto` INTEGER; "
                       "`SalSerie` VARCHAR(10); `FacTipo` INTEGER; `FacDocto` INTEGER; "
                       "`FacSerie` VARCHAR(10); `Status` INTEGER; `StatusInv` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Borrado` INTEGER; "
                       "`Cuarto` INTEGER; `Fila` INTEGER; `Columna` INTEGER; `Fondo` INTEGER; "
                       "`TarimaFecha` INTEGER; `TarimaNumero` INTEGER; `GrpTarima` INTEGER; "
                       "`CodCajaOriginal` VARCHAR(180); `CodProveedor` INTEGER; "
                       "`IdEtiqueta` INTEGER.",
             .indices = "`PX2` (lctfecha, lctlote)."},
    DefTabla{.codigo = "RLRNG_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoTablaA` INTEGER PK; `NoLinea` INTEGER PK; "
                       "`RangoDel` DOUBLE PRECISION; `RangoAl` DOUBLE PRECISION; "
                       "`PorcPagar` DOUBLE PRECISION; `PremioKg` DOUBLE PRECISION; "
                       "`Borrado` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`NoCosteo` VARCHAR(20); `Costo` DOUBLE PRECISION; "
                       "`PagoKg` DOUBLE PRECISION; `PorcMerma` DOUBLE PRECISION; "
                       "`PorcComerc` DOUBLE PRECISION; `PagoCanal` DOUBLE PRECISION; "
                       "`PremAlPrec` DOUBLE PRECISION."},
    DefTabla{.codigo = "RLIQU_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoLiqui` INTEGER PK; `NoLinea` INTEGER PK; `FecLiqui` INTEGER; "
                       "`Granja` VARCHAR(80); `Lote` VARCHAR(80); `Tipo` INTEGER; "
                       "`NoTablaA` INTEGER; `RangoDel` DOUBLE PRECISION; "
                       "`RangoAl` DOUBLE PRECISION; `PrecBase` DOUBLE PRECISION; "
                       "`PorcPagar` DOUBLE PRECISION; `PremioKg` DOUBLE PRECISION; "
                       "`ImpPremio` DOUBLE PRECISION; `NoPiezas` INTEGER; "
                       "`KgPesoVivo` DOUBLE PRECISION; `KgPesoCal` DOUBLE PRECISION; "
                       "`PrePagarRng` DOUBLE PRECISION; `FecSacriDel` INTEGER; "
                       "`FecSacriAl` INTEGER; `FecRecep` INTEGER; `Borrado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `NoCosteo` VARCHAR(20); "
                       "`Costo` DOUBLE PRECISION."},
    DefTabla{.codigo = "RREAN_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Folio` INTEGER PK; `Granja` INTEGER PK; `Lote` INTEGER PK; "
                       "`Fecha` INTEGER PK; `Tipo` INTEGER PK; `NoCabezas` DOUBLE PRECISION; "
                       "`Corral` VARCHAR(40); `CPlacas` VARCHAR(20); `HoraEnt` INTEGER; "
                       "`HoraSal` INTEGER; `Senalados` INTEGER; `Muertos` INTEGER; "
                       "`DescCamion` VARCHAR(40); `CertZooSan` VARCHAR(40); "
                       "`NoGuia` VARCHAR(40); `Chofer` VARCHAR(40); `PBruto` DOUBLE PRECISION; "
                       "`PTara` DOUBLE PRECISION; `PNeto` DOUBLE PRECISION; `FecSacri` INTEGER; "
                       "`OrdenSacri` INTEGER; `Borrado` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `NoCosteo` VARCHAR(20); `Costo` DOUBLE PRECISION; "
                       "`Observ` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "RPPGR_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Fecha` INTEGER PK; `Folio` INTEGER PK; `Hora` INTEGER; `Lote` INTEGER; "
                       "`CantNovillos` INTEGER; `CantToros` INTEGER; `CantBueyes` INTEGER; "
                       "`CantVacas` INTEGER; `PesoGrp` DOUBLE PRECISION; `Granja` INTEGER; "
                       "`Borrado` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Usuario` INTEGER."},
    DefTabla{.codigo = "RGAJU_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Codigo` INTEGER PK; `FactorPro` DOUBLE PRECISION."},
    DefTabla{.codigo = "RCOEM_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Fecha` INTEGER PK; `Lote` INTEGER PK; `CodArt` VARCHAR(20) PK; "
                       "`Cajas` DOUBLE PRECISION; `Peso` DOUBLE PRECISION."},
    DefTabla{.codigo = "RCTEO_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`Tipo` INTEGER PK; `NoCosteo` INTEGER PK; `Nombre` VARCHAR(80); "
                       "`SalSerie` VARCHAR(5); `SalNoDocto` INTEGER; `DevSerie` VARCHAR(5); "
                       "`DevNoDocto` INTEGER; `EntSerie` VARCHAR(5); `EntNoDocto` INTEGER; "
                       "`ICant1` DOUBLE PRECISION; `ICant2` DOUBLE PRECISION; "
                       "`LoteProd` VARCHAR(50); `UsaPesoStd` INTEGER; `UtiPrecio` INTEGER; "
                       "`FecIni` INTEGER; `FecFin` INTEGER."},
    DefTabla{.codigo = "RLIQD_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoLiqui` INTEGER PK; `Clasif` INTEGER PK; `TblClas` INTEGER; "
                       "`TblClasVis` INTEGER; `TblClasCue` INTEGER; `KgmCue` DOUBLE PRECISION; "
                       "`KgmVis` DOUBLE PRECISION; `PrecioKgm` DOUBLE PRECISION; "
                       "`EInvCodArt` VARCHAR(20); `CgoCanales` VARCHAR(20); "
                       "`AboProvs` VARCHAR(20); `AboMatanza` VARCHAR(20); "
                       "`CgoVisceras` VARCHAR(20); `CgoCueros` VARCHAR(20); "
                       "`CgoCompras` VARCHAR(20); `AboCompras` VARCHAR(20); "
                       "`CgoGastos` VARCHAR(20); `AboGastos` VARCHAR(20); "
                       "`ImpXKilo` DOUBLE PRECISION; `ImpXCaja` DOUBLE PRECISION; "
                       "`ImpMedic` DOUBLE PRECISION."},
    DefTabla{.codigo = "RINSD_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`FecIni` INTEGER PK; `FecFin` INTEGER PK; `HoraIni` INTEGER PK; "
                       "`HoraFin` INTEGER PK; `CodArt` VARCHAR(20) PK; `CodIns` VARCHAR(20) PK; "
                       "`Cantidad` DOUBLE PRECISION; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`Almacen` INTEGER."},
    DefTabla{.codigo = "RTARI_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`FecTarima` INTEGER PK; `NumTarima` INTEGER PK; `Cuarto` INTEGER; "
                       "`Fila` INTEGER; `Columna` INTEGER; `Fondo` INTEGER; "
                       "`TotKgms` DOUBLE PRECISION; `TotCajas` INTEGER; `Borrado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "RCTLE_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`CODART` VARCHAR(20) PK; `PRECIO` DOUBLE PRECISION; `DIVISA` INTEGER; "
                       "`TCAMBIO` DOUBLE PRECISION; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "RCTRV_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoCosteo` INTEGER PK; `CODART` VARCHAR(20) PK; `LINEA` INTEGER PK; "
                       "`Empresa` VARCHAR(4096); `Importe` DOUBLE PRECISION; "
                       "`Cant1` DOUBLE PRECISION; `Cant2` DOUBLE PRECISION; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "RCTRE_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoCtoProd` INTEGER PK; `DOCTIPO` INTEGER PK; `DOCSERIE` VARCHAR(5) PK; "
                       "`DOCNODOCTO` INTEGER PK."},
    DefTabla{.codigo = "ETCFG_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`CodProveedor` INTEGER PK; `IdEtiqueta` INTEGER PK; "
                       "`MaxCaracteres` INTEGER; `Tipo` INTEGER; `NoCodBarras` INTEGER."},
    DefTabla{.codigo = "ETIDE_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`CodProveedor` INTEGER PK; `IdEtiqueta` INTEGER PK; "
                       "`IdDetalle` INTEGER PK; `IniCaracter` INTEGER; `FinCaracter` INTEGER; "
                       "`TipoDato` VARCHAR(20); `Decimales` INTEGER; "
                       "`DivisionPeso` DOUBLE PRECISION; `Unidad` INTEGER; "
                       "`DatoFijo` VARCHAR(20)."},
    DefTabla{.codigo = "RINTB_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoTabla` INTEGER PK; `Codigo` VARCHAR(20) PK; `CodArt` VARCHAR(20) PK; "
                       "`Descripcion` VARCHAR(80); `Almacen` INTEGER; "
                       "`Cantidad` DOUBLE PRECISION; `PUnitario` DOUBLE PRECISION; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "RCRES_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`NoCtoProd` INTEGER PK; `TotRep` DOUBLE PRECISION."},
    DefTabla{.codigo = "RCONT_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`UUID` VARCHAR(255) PK; `Fecha` INTEGER; `Hora` INTEGER; "
                       "`IdContador` INTEGER; `Cuantos` INTEGER; `Borrado` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "LPREP_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`CLIENTE` INTEGER PK; `CONCEPTO` INTEGER PK; `CODART` VARCHAR(20) PK; "
                       "`PUNIT` DOUBLE PRECISION; `TIVA` INTEGER; `ESCANT1` INTEGER; "
                       "`FACCODART` VARCHAR(20); `PORETIQUETA` INTEGER."},
    DefTabla{.codigo = "LPCOE_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`FOLIO` INTEGER PK; `RNGCLIENTE` VARCHAR(255); "
                       "`RNGTIPOCLTE` VARCHAR(255); `FECORTE` INTEGER; `TIPOCOBRO` INTEGER; "
                       "`FACSERIE` VARCHAR(5); `FACTURAR` VARCHAR(5)."},
    DefTabla{.codigo = "LPCOD_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`FOLIO` INTEGER NN; `MOVTIPO` INTEGER PK; `MOVSERIE` VARCHAR(5) PK; "
                       "`MOVNODOCTO` INTEGER PK; `MOVRENGLON` INTEGER PK; "
                       "`MOVCODART` VARCHAR(20); `MOVCANT1` DOUBLE PRECISION; "
                       "`MOVCANT2` DOUBLE PRECISION; `MOVALMACEN` INTEGER; `MOVLOTE` INTEGER; "
                       "`DOCCLIENTE` INTEGER; `CONCEPTO` INTEGER; `FMAPGOCTO` INTEGER; "
                       "`CANT1` DOUBLE PRECISION; `CANT2` DOUBLE PRECISION; "
                       "`PUNIT` DOUBLE PRECISION; `MONTO` DOUBLE PRECISION; "
                       "`IMPTO1` DOUBLE PRECISION; `IMPTO2` DOUBLE PRECISION; "
                       "`FACCODART` VARCHAR(20); `FACTIPO` INTEGER; `FACSERIE` VARCHAR(5); "
                       "`FACNODOCTO` INTEGER."},
    DefTabla{.codigo = "LPCOR_", .verifica = "esRastro|esSalaCorte|esLogistica",
             .campos = "`FOLIO` INTEGER PK; `RENGLON` INTEGER PK; `ETITIPO` INTEGER; "
                       "`ETISERIE` VARCHAR(5); `ETINODOCTO` INTEGER; `ETINUMFOLIO` INTEGER; "
                       "`ETIFECHA` INTEGER; `ETICODART` VARCHAR(20); `ETIPESO` DOUBLE PRECISION; "
                       "`FECINGRESO` INTEGER."},
});

}  // namespace
