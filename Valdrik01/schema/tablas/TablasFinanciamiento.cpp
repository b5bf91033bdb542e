// The financing business: credit applications and contracts with their guarantees and
// pledged goods, centres and groups of borrowers, field collection lists, interest and
// term tables, funders' contributions, anti-money-laundering monitoring, the credit-bureau
// report and the vehicle maintenance orders.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia financiamiento(esquema::Conjunto::Empresa, "financiamiento", {
    DefTabla{.codigo = "FACCN_", .verifica = "siempre",
             .campos = "`Codigo` VARCHAR(20) PK; `Nombre` VARCHAR(255)."},
    DefTabla{.codigo = "FGINM_", .verifica = "siempre",
             .campos = "`CODIGO` INTEGER PK; `NOMBRE` VARCHAR(80); `UBICACION` VARCHAR(80); "
                       "`seniasPart` VARCHAR(80); `nombrePropietario` VARCHAR(80); "
                       "`numEscrPublica` VARCHAR(80); `cdRegistroRPPyC` VARCHAR(50); "
                       "`FecRegistroRPPyC` INTEGER."},
    DefTabla{.codigo = "FCOMI_", .verifica = "siempre",
             .campos = "`CODART` VARCHAR(20) PK; `CODARTCOMI` VARCHAR(20) PK."},
    DefTabla{.codigo = "FTPAS_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(255); `Corto` VARCHAR(40); "
                       "`Costo` DOUBLE PRECISION; `ConIVA` INTEGER; `CodArt` VARCHAR(20)."},
    DefTabla{.codigo = "FFEVA_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Renglon` INTEGER PK; `FecIni` INTEGER PK; `FecFin` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FCLAB_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Cliente` INTEGER PK; `Renglon` INTEGER PK; `Fecha` INTEGER; "
                       "`Hora` INTEGER; `TipoMovto` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `MFecha2` TIMESTAMP."},
    DefTabla{.codigo = "FCINT_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `Interes` DOUBLE PRECISION; "
                       "`IntMensual` DOUBLE PRECISION; `IntDiario` DOUBLE PRECISION; "
                       "`DiasIntDiario` INTEGER; `ConIVA` INTEGER; "
                       "`DescImpresion` BLOB SUB_TYPE 1; `MorInteres` DOUBLE PRECISION; "
                       "`MorIntMensual` DOUBLE PRECISION; `MorIntDiario` DOUBLE PRECISION; "
                       "`MorDiasIntDiario` INTEGER; `MorConIVA` INTEGER; "
                       "`MorDescImpresion` BLOB SUB_TYPE 1; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `diasNat` INTEGER; `recalcula` INTEGER; "
                       "`PorcMinCapital` DOUBLE PRECISION."},
    DefTabla{.codigo = "FICAT_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CodArt` VARCHAR(20) PK; `TblInteres` INTEGER PK; "
                       "`CAT` DOUBLE PRECISION; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FLSC2_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`FechaPago` INTEGER PK; `Cliente` INTEGER PK; `Factura` VARCHAR(20) PK; "
                       "`Plazo` INTEGER PK; `FecVto` INTEGER; `NoSucursal` INTEGER; "
                       "`Centro` INTEGER; `Grupo` INTEGER; `Promotor` INTEGER; "
                       "`SdoAnt` DOUBLE PRECISION; `ImpTotal` DOUBLE PRECISION; "
                       "`ImpCap` DOUBLE PRECISION; `ImpInt` DOUBLE PRECISION; "
                       "`ImpIntIva` DOUBLE PRECISION; `ImpFonGar` DOUBLE PRECISION; "
                       "`ImpManCta` DOUBLE PRECISION; `ImpManCtaIva` DOUBLE PRECISION; "
                       "`CgoTarjeta` DOUBLE PRECISION; `CgoAsistencia` DOUBLE PRECISION; "
                       "`TipoAsis` INTEGER; `PgoSolidario` INTEGER; `Desembolso` INTEGER; "
                       "`ImpDesembolso` DOUBLE PRECISION; `ActitudCliente` INTEGER; "
                       "`Fallecimiento` INTEGER; `Mora` INTEGER; `Baja` INTEGER; "
                       "`Liquidacion` INTEGER; `TipoLiquida` INTEGER; `Tarjeta` INTEGER; "
                       "`SdoNvo` DOUBLE PRECISION; `FGDepEfeImporte` DOUBLE PRECISION; "
                       "`FGRetImporte` DOUBLE PRECISION; `TotalPago` DOUBLE PRECISION; "
                       "`RecPgoTipo` INTEGER; `RecPgoSerie` VARCHAR(5); `RecPgoNoDoc` INTEGER; "
                       "`RecPgoCxCRef` VARCHAR(20); `RecPgoCxCFec` INTEGER; "
                       "`TarjCgoTipo` INTEGER; `TarjCgoSerie` VARCHAR(5); "
                       "`TarjCgoNoDoc` INTEGER; `TarjAboCxCRef` VARCHAR(20); "
                       "`TarjAboCxCFec` INTEGER; `TarjAboCxCRen` INTEGER; `MultaTipo` INTEGER; "
                       "`MultaSerie` VARCHAR(5); `MultaNoDoc` INTEGER; "
                       "`MultaAboCxCRef` VARCHAR(20); `MultaAboCxCFec` INTEGER; "
                       "`MultaAboCxCRen` INTEGER; `FGImpPagoCxCRef` VARCHAR(20); "
                       "`FGImpPagoCxCFec` INTEGER; `FGImpPagoCxCRen` INTEGER; "
                       "`FGDepEfeCxCRef` VARCHAR(20); `FGDepEfeCxCFec` INTEGER; "
                       "`FGDepEfeCxCRen` INTEGER; `FGRetCxCRef` VARCHAR(20); "
                       "`FGRetCxCFec` INTEGER; `FGRetCxCRen` INTEGER; `Aplicado` INTEGER; "
                       "`AplUsuario` VARCHAR(20); `AplFecha` TIMESTAMP; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `SinAbono` INTEGER; "
                       "`ImpLiquidacion` DOUBLE PRECISION; `SdoFonGarAct` DOUBLE PRECISION; "
                       "`PgoAdicional` DOUBLE PRECISION; `ObservMalaActitud` VARCHAR(100).",
             .indices = "`PX2` (fechapago, nosucursal, centro, grupo); "
                        "`PX3` (cliente, fechapago, factura)."},
    DefTabla{.codigo = "FGRUP_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`NoSucursal` INTEGER PK; `Centro` INTEGER PK; `Grupo` INTEGER PK; "
                       "`Nombre` VARCHAR(512); `JefaGrupo` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FCENT_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`NoSucursal` INTEGER PK; `Centro` INTEGER PK; `Nombre` VARCHAR(512) NN; "
                       "`Domicilio` VARCHAR(512) NN; `Pais` INTEGER; `Estado` INTEGER; "
                       "`Municipio` INTEGER; `Poblacion` INTEGER; `Colonia` INTEGER; "
                       "`Presidente` INTEGER; `Tesorero` INTEGER; `Secretario` INTEGER; "
                       "`DiaReunion` INTEGER; `HoraReunion` INTEGER; `Promotor` INTEGER; "
                       "`PerioReunion` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FSOCR_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`SolNo` INTEGER PK; `SolSerie` VARCHAR(5) PK; `SolFecha` INTEGER; "
                       "`NoSucursal` INTEGER; `Cliente` INTEGER; `Centro` INTEGER; "
                       "`Grupo` INTEGER; `CodArt` VARCHAR(20); `TipoPlazo` INTEGER; "
                       "`Periodicidad` INTEGER; `PerDiaDelMes` INTEGER; `NoPagos` INTEGER; "
                       "`NoCiclo` INTEGER; `TblInteres` INTEGER; `MontoSol` DOUBLE PRECISION; "
                       "`PInteres` DOUBLE PRECISION; `IntConIVA` INTEGER; "
                       "`DescImpresion` BLOB SUB_TYPE 1; `CAT` DOUBLE PRECISION; "
                       "`Promotor` INTEGER; `DestCredito` INTEGER; `Status` INTEGER; "
                       "`FecRegistro` INTEGER; `FecEntrega` INTEGER; `FecPrimPago` INTEGER; "
                       "`FecContrato` INTEGER; `FecVencimiento` INTEGER; "
                       "`FecDesembolso` INTEGER; `MotivoRechazo` INTEGER; "
                       "`Observaciones` BLOB SUB_TYPE 0; `NoContrato` VARCHAR(20); "
                       "`FuenteFondeo` INTEGER; `DocSolTipo` INTEGER; `DocSolSerie` VARCHAR(5); "
                       "`DocSolNodocto` INTEGER; `DocConTipo` INTEGER; `DocConSerie` VARCHAR(5); "
                       "`DocConNodocto` INTEGER; `MotivoCanc` INTEGER; `FecCancelacion` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`PorcFonGar` DOUBLE PRECISION; `Validado` INTEGER; "
                       "`FecValidacion` INTEGER; `UsuarioValido` VARCHAR(20); "
                       "`Desembolsado` INTEGER; `ManCta` DOUBLE PRECISION; `ManCtaIva` INTEGER; "
                       "`TipoFinContrato` INTEGER; `Mora` INTEGER; `Fallecida` INTEGER; "
                       "`PorcPrestamoSAvaluo` DOUBLE PRECISION; `FecIniComer` INTEGER; "
                       "`ContratoOriSolNo` INTEGER; `ContratoOriSolSerie` VARCHAR(5); "
                       "`FecLimFiniquito` INTEGER; `PesoTotal` DOUBLE PRECISION; "
                       "`PrestamoTotal` DOUBLE PRECISION; `ObserDesSB` VARCHAR(100); "
                       "`FecDesem` INTEGER; `MontoAvaluo` DOUBLE PRECISION; `FecMora` INTEGER; "
                       "`noRenov` INTEGER; `NOSOLORIGINAL` INTEGER.",
             .indices = "`PX2` (nocontrato, cliente); "
                        "`PX3` (cliente, nosucursal, centro, grupo, promotor); "
                        "`PX4` (feccontrato, solno, solserie); "
                        "`PX5` (fecdesembolso, solno, solserie); "
                        "`PX6` (fecentrega, solno, solserie)."},
    DefTabla{.codigo = "FSCGA_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`SolNo` INTEGER PK; `SolSerie` VARCHAR(5) PK; `NoSucursal` INTEGER PK; "
                       "`Linea` INTEGER PK; `Codigo` INTEGER PK; `TipoGarantia` VARCHAR(20); "
                       "`MontoEfectivo` DOUBLE PRECISION; `TipoPrenda` VARCHAR(20)."},
    DefTabla{.codigo = "FTPPL_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(80); `PeriodoDef` INTEGER; "
                       "`NoPagoDef` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`NoMeses` INTEGER; `Interes` INTEGER; `PTNoPagos` INTEGER; "
                       "`PTPorcDifSueldo` DOUBLE PRECISION; `tipoCobro` INTEGER; "
                       "`diaDelMes` INTEGER."},
    DefTabla{.codigo = "FPLDP_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`TipoPlazo` INTEGER PK; `LiqAntPorc` DOUBLE PRECISION; "
                       "`VecesPagoDiario` INTEGER; `TransMes` INTEGER; `TransDia` INTEGER; "
                       "`TransMesCap` INTEGER; `TransDiaCap` INTEGER; `TransMesInt` INTEGER; "
                       "`TransDiaInt` INTEGER; `TransMesMan` INTEGER; `TransDiaMan` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FPLAL_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`IdTrans` INTEGER PK; `Fecha` INTEGER PK; `Hora` INTEGER; "
                       "`PatronAlerta` INTEGER; `TipoOperacion` INTEGER; `Cliente` INTEGER; "
                       "`NomCliente` VARCHAR(512); `Factura` VARCHAR(20); "
                       "`Monto` DOUBLE PRECISION; `Sucursal` INTEGER; "
                       "`NomSucursal` VARCHAR(255); `IdFuncionario` INTEGER; "
                       "`NomFuncionario` VARCHAR(80); `FechaCierre` INTEGER; "
                       "`HoraCierre` INTEGER; `UsuarioCierre` VARCHAR(20); "
                       "`Descripcion` BLOB SUB_TYPE 1; `Razon` BLOB SUB_TYPE 1; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; `Status` INTEGER."},
    DefTabla{.codigo = "FPLDQ_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Cliente` INTEGER PK; `Fecha` INTEGER PK; `Linea` INTEGER PK; "
                       "`ProvListas` INTEGER; `Vacio` INTEGER; `qeqid_persona` VARCHAR(80); "
                       "`qeqpeso1` DOUBLE PRECISION; `qeqpeso2` DOUBLE PRECISION; "
                       "`qeqnombre` VARCHAR(255); `qeqpaterno` VARCHAR(255); "
                       "`qeqmaterno` VARCHAR(255); `qeqcurp` VARCHAR(80); `qeqrfc` VARCHAR(20); "
                       "`qeqfecha_nacimiento` INTEGER; `qeqlista` VARCHAR(80); "
                       "`qeqestatus` VARCHAR(80); `qeqpais` VARCHAR(80); "
                       "`qeqxmlpersona` BLOB SUB_TYPE 1; `qeqseleccionado` INTEGER; "
                       "`qeqverificado` INTEGER; `qeqobserv` BLOB SUB_TYPE 1; "
                       "`MUsuario` VARCHAR(10); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "FBCEN_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Folio` INTEGER PK; `FecFin` INTEGER; `TipoReporte` INTEGER; "
                       "`FecIni` INTEGER; `VersionArchivo` INTEGER; `Codigo` INTEGER; "
                       "`Nombre` VARCHAR(80); `Corto` VARCHAR(80)."},
    DefTabla{.codigo = "FBCDE_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Folio` INTEGER PK; `Linea` INTEGER PK; `ApeMat` VARCHAR(40); "
                       "`ApePat` VARCHAR(40); `PrimerNombre` VARCHAR(40); "
                       "`SegundoNombre` VARCHAR(40); `FecNac` INTEGER; `RFC` VARCHAR(20); "
                       "`CURP` VARCHAR(40); `ClavePais` VARCHAR(4); `FecDef` INTEGER; "
                       "`Direccion` VARCHAR(80); `Colonia` VARCHAR(40); `Municipio` VARCHAR(40); "
                       "`Ciudad` VARCHAR(40); `Estado` VARCHAR(40); `CodPos` INTEGER; "
                       "`NumCuenta` VARCHAR(20); `TipoResponsabilidad` VARCHAR(5); "
                       "`TipoContrato` VARCHAR(3); `Moneda` VARCHAR(2); `NoPagos` INTEGER; "
                       "`FrecuenciaPagos` VARCHAR(5); `PagoNivelado` DOUBLE PRECISION; "
                       "`FecIniCredito` INTEGER; `FecUltPago` INTEGER; `FecCierre` INTEGER; "
                       "`MontoCredito` DOUBLE PRECISION; `SdoActual` DOUBLE PRECISION; "
                       "`SdoVencido` DOUBLE PRECISION; `NoPagosVencidos` INTEGER; "
                       "`MOP` VARCHAR(5); `ClaveObserv` VARCHAR(5); `FecPrimerIncump` INTEGER; "
                       "`CaracterInicial` INTEGER; `CaracterFinal` INTEGER; "
                       "`TotalCarRenglon` INTEGER; `AcumCarAnterior` INTEGER; "
                       "`TextoRenglon` BLOB SUB_TYPE 1; `NoIFE` VARCHAR(40); "
                       "`TipoCuenta` VARCHAR(5); `FecUltCompra` INTEGER; "
                       "`SaldoInsoluto` DOUBLE PRECISION; `Pais` VARCHAR(40); "
                       "`PlazoMeses` INTEGER; `Correo` VARCHAR(90); "
                       "`TotalInteres` DOUBLE PRECISION; `empleoNombre` VARCHAR(40); "
                       "`empleoDireccion` VARCHAR(80); `empleoColonia` VARCHAR(40); "
                       "`empleoMunicipio` VARCHAR(40); `empleoCiudad` VARCHAR(40); "
                       "`empleoEstado` VARCHAR(40); `empleoCodPos` INTEGER; "
                       "`empleoPais` VARCHAR(40); `telefono` VARCHAR(80)."},
    DefTabla{.codigo = "DETLE_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`contrato` VARCHAR(40) PK; `cliente` INTEGER PK; `plazo` INTEGER PK; "
                       "`fecha` INTEGER PK; `impcapital` DOUBLE PRECISION; "
                       "`impinteres` DOUBLE PRECISION; `impmancta` DOUBLE PRECISION; "
                       "`impfongar` DOUBLE PRECISION; `capital` INTEGER; `interes` INTEGER; "
                       "`mancta` INTEGER; `fongar` INTEGER; `sdofongar` DOUBLE PRECISION; "
                       "`pagofongar` DOUBLE PRECISION; `pagoefectivo` DOUBLE PRECISION; "
                       "`faltante` DOUBLE PRECISION; `impinteresiva` DOUBLE PRECISION; "
                       "`impmanctaiva` DOUBLE PRECISION; `fecmovto` INTEGER; `fecvto` INTEGER; "
                       "`conccxc` INTEGER; `tiporenglon` INTEGER."},
    DefTabla{.codigo = "MULTD_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`contrato` VARCHAR(40) PK; `cliente` INTEGER PK; `serie` VARCHAR(5) PK; "
                       "`plazo` INTEGER PK; `fecha` INTEGER PK; `tipo` INTEGER PK; "
                       "`importe` DOUBLE PRECISION."},
    DefTabla{.codigo = "CONSC_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`sucursal` INTEGER PK; `annio` INTEGER PK; `tipo` INTEGER PK; "
                       "`inicio` INTEGER; `final` INTEGER."},
    DefTabla{.codigo = "FCOPR_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`SolNo` INTEGER PK; `SolSerie` VARCHAR(5) PK; `Linea` INTEGER PK; "
                       "`Descripcion` BLOB SUB_TYPE 1; `Caracteristicas` BLOB SUB_TYPE 1; "
                       "`Avaluo` DOUBLE PRECISION; `Prestamo` DOUBLE PRECISION; "
                       "`PorcPrestamoSAvaluo` DOUBLE PRECISION."},
    DefTabla{.codigo = "FCODP_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`SolNo` INTEGER PK; `SolSerie` VARCHAR(5) PK; `Linea` INTEGER PK; "
                       "`FecVto` INTEGER; `Interes` DOUBLE PRECISION; "
                       "`InteresIva` DOUBLE PRECISION; `ImpMutuo` DOUBLE PRECISION; "
                       "`PorcInteres` DOUBLE PRECISION."},
    DefTabla{.codigo = "FCEPB_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `PUBLICKEY` BLOB SUB_TYPE 0; "
                       "`PRIVATEKEY` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "FPEBL_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `APEPATERNO_S` BLOB SUB_TYPE 0; "
                       "`APEMATERNO_S` BLOB SUB_TYPE 0; `NOMBRE_S` BLOB SUB_TYPE 0; "
                       "`CURP_S` BLOB SUB_TYPE 0; `RFC_S` BLOB SUB_TYPE 0; "
                       "`FECNAC_S` BLOB SUB_TYPE 0; `APEPATERNO_E` BLOB SUB_TYPE 0; "
                       "`APEMATERNO_E` BLOB SUB_TYPE 0; `NOMBRE_E` BLOB SUB_TYPE 0; "
                       "`CURP_E` BLOB SUB_TYPE 0; `RFC_E` BLOB SUB_TYPE 0; "
                       "`FECNAC_E` BLOB SUB_TYPE 0; `MUSUARIO` VARCHAR(20); `MFECHA` TIMESTAMP; "
                       "`PARLLAVE` INTEGER."},
    DefTabla{.codigo = "FGRDA_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Sucursal` INTEGER PK; `Fecha` INTEGER PK; `Linea` INTEGER PK; "
                       "`ACUMBAJAS` DOUBLE PRECISION; `ACUMMONTODESPC` DOUBLE PRECISION; "
                       "`ACUMMONTODESIO` DOUBLE PRECISION; `ACUMCREDPAG` DOUBLE PRECISION; "
                       "`ACUMMONTOREC` DOUBLE PRECISION; `PAGOSMAS4SEM` DOUBLE PRECISION; "
                       "`INTPAGOSNOCUB` DOUBLE PRECISION; `FONGAR` DOUBLE PRECISION; "
                       "`SDOCTAFONGAR` DOUBLE PRECISION; `SDPCTABAN` DOUBLE PRECISION; "
                       "`MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(255); "
                       "`NUMACUMMES` DOUBLE PRECISION."},
    DefTabla{.codigo = "FCLHI_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Cliente` INTEGER PK; `Fecha` INTEGER PK; `Linea` INTEGER PK; "
                       "`Ingreso` DOUBLE PRECISION."},
    DefTabla{.codigo = "FPETR_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`FechaReporte` INTEGER PK; `Contrato` VARCHAR(20) PK; "
                       "`Cliente` INTEGER PK; `FecContrato` INTEGER; `FecUltRev` INTEGER; "
                       "`NoPagos` INTEGER; `IngAnt` DOUBLE PRECISION; "
                       "`IngNuevo` DOUBLE PRECISION; `PorDifIng` DOUBLE PRECISION; "
                       "`GradoRiesgoAct` INTEGER; `PLDIdTrans` INTEGER; `PLDFecha` INTEGER; "
                       "`Status` INTEGER; `CfgNoPagos` DOUBLE PRECISION; "
                       "`CfgDifIng` DOUBLE PRECISION; `MFECHA` TIMESTAMP; "
                       "`MUSUARIO` VARCHAR(255).",
             .indices = "`PX2` (cliente, contrato)."},
    DefTabla{.codigo = "FPETE_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`FechaReporte` INTEGER PK; `TotalClientes` INTEGER PK; "
                       "`TotalAnalizados` INTEGER PK; `TotalAlertas` INTEGER PK; "
                       "`MFECHA` TIMESTAMP; `MUSUARIO` VARCHAR(255)."},
    DefTabla{.codigo = "FSCHI_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`FECCAMBIO` INTEGER; `FECANTERIOR` INTEGER; `FECNUEVA` INTEGER; "
                       "`FECLIMCOMANT` INTEGER; `FECLIMCOMNUE` INTEGER; "
                       "`OBSERVACIONES` BLOB SUB_TYPE 1; `SUCURSAL` INTEGER."},
    DefTabla{.codigo = "FINCR_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`SUCURSAL` INTEGER PK; `CENTRO` INTEGER PK; `PROXREUNION` INTEGER; "
                       "`PERIODICIDAD` INTEGER."},
    DefTabla{.codigo = "FMARI_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `PROBABILIDAD` DOUBLE PRECISION PK; "
                       "`IMPACTO` DOUBLE PRECISION PK; `ACCION` INTEGER; `MUSUARIO` VARCHAR(20); "
                       "`MFECHA` TIMESTAMP."},
    DefTabla{.codigo = "FREDA_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `LINEA` INTEGER PK; `RNGINI` DOUBLE PRECISION; "
                       "`RNGFIN` DOUBLE PRECISION; `PONDERACION` DOUBLE PRECISION."},
    DefTabla{.codigo = "FRING_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `LINEA` INTEGER PK; `RNGINI` DOUBLE PRECISION; "
                       "`RNGFIN` DOUBLE PRECISION; `PONDERACION` DOUBLE PRECISION."},
    DefTabla{.codigo = "FRTRA_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `LINEA` INTEGER PK; `RNGINI` DOUBLE PRECISION; "
                       "`RNGFIN` DOUBLE PRECISION; `PONDERACION` DOUBLE PRECISION."},
    DefTabla{.codigo = "FRPCO_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CODIGO` INTEGER PK; `LINEA` INTEGER PK; `RNGINI` DOUBLE PRECISION; "
                       "`RNGFIN` DOUBLE PRECISION; `PONDERACION` DOUBLE PRECISION."},
    DefTabla{.codigo = "FTRIM_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`ANNIO` INTEGER PK; `TRIMESTRE` INTEGER PK; `IMPORTE` DOUBLE PRECISION; "
                       "`MUSUARIO` VARCHAR(20); `MFECHA` TIMESTAMP."},
    DefTabla{.codigo = "FLOGR_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`CLIENTE` INTEGER PK; `RENGLON` INTEGER PK; `GRADOANT` INTEGER; "
                       "`GRADONVO` INTEGER; `FECHA` INTEGER."},
    DefTabla{.codigo = "FAPOR_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`SolNo` INTEGER PK; `SolSerie` VARCHAR(5) PK; `SolFecha` INTEGER; "
                       "`NoSucursal` INTEGER; `Cliente` INTEGER; `Centro` INTEGER; "
                       "`Grupo` INTEGER; `CodArt` VARCHAR(20); `TipoPlazo` INTEGER; "
                       "`Periodicidad` INTEGER; `PerDiaDelMes` INTEGER; `NoPagos` INTEGER; "
                       "`NoCiclo` INTEGER; `TblInteres` INTEGER; `MontoSol` DOUBLE PRECISION; "
                       "`PInteres` DOUBLE PRECISION; `IntConIVA` INTEGER; "
                       "`DescImpresion` BLOB SUB_TYPE 1; `CAT` DOUBLE PRECISION; "
                       "`Promotor` INTEGER; `DestCredito` INTEGER; `Status` INTEGER; "
                       "`FecRegistro` INTEGER; `FecEntrega` INTEGER; `FecPrimPago` INTEGER; "
                       "`FecContrato` INTEGER; `FecVencimiento` INTEGER; "
                       "`FecDesembolso` INTEGER; `MotivoRechazo` INTEGER; "
                       "`Observaciones` BLOB SUB_TYPE 0; `NoContrato` VARCHAR(20); "
                       "`FuenteFondeo` INTEGER; `DocSolTipo` INTEGER; `DocSolSerie` VARCHAR(5); "
                       "`DocSolNodocto` INTEGER; `DocConTipo` INTEGER; `DocConSerie` VARCHAR(5); "
                       "`DocConNodocto` INTEGER; `MotivoCanc` INTEGER; `FecCancelacion` INTEGER; "
                       "`MUsuario` VARCHAR(20); `MFecha` TIMESTAMP; "
                       "`PorcFonGar` DOUBLE PRECISION; `Validado` INTEGER; "
                       "`FecValidacion` INTEGER; `UsuarioValido` VARCHAR(20); "
                       "`Desembolsado` INTEGER; `ManCta` DOUBLE PRECISION; `ManCtaIva` INTEGER; "
                       "`TipoFinContrato` INTEGER; `Mora` INTEGER; `Fallecida` INTEGER; "
                       "`PorcPrestamoSAvaluo` DOUBLE PRECISION; `FecIniComer` INTEGER; "
                       "`ContratoOriSolNo` INTEGER; `ContratoOriSolSerie` VARCHAR(5); "
                       "`FecLimFiniquito` INTEGER; `PesoTotal` DOUBLE PRECISION; "
                       "`PrestamoTotal` DOUBLE PRECISION; `ObserDesSB` VARCHAR(100); "
                       "`FecDesem` INTEGER; `MontoAvaluo` DOUBLE PRECISION; `FecMora` INTEGER; "
                       "`noRenov` INTEGER.",
             .indices = "`PX2` (nocontrato, cliente); "
                        "`PX3` (cliente, nosucursal, centro, grupo, promotor); "
                        "`PX4` (feccontrato, solno, solserie); "
                        "`PX5` (fecdesembolso, solno, solserie); "
                        "`PX6` (fecentrega, solno, solserie)."},
    DefTabla{.codigo = "FONID_", .verifica = "esDODIVES|esCasaEmpeno",
             .campos = "`Sucursal` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`ConSerie` VARCHAR(5); `ConNodocto` INTEGER; `ConTipoPlazo` INTEGER; "
                       "`ConPeriodicidad` INTEGER; `ConPerDiaDelMes` INTEGER; "
                       "`ConNoPagos` INTEGER; `ConTblInteres` INTEGER; "
                       "`ConPInteres` DOUBLE PRECISION; `ConIntConIVA` INTEGER; "
                       "`FecIncDec` INTEGER; `TipoOperacion` INTEGER; "
                       "`MontoIncDec` DOUBLE PRECISION; `CxPRefer` VARCHAR(20); "
                       "`CxPFecha` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "RAEME_", .verifica = "esDODIVES|esCasaEmpeno;esRentaAutos",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`CODVEHICULO` VARCHAR(20) PK; `CODTALLER` INTEGER PK; "
                       "`FECENVIO` INTEGER NN; `HORAENVIO` INTEGER; `FECRETOR` INTEGER; "
                       "`HORARETOR` INTEGER; `KMACTUAL` DOUBLE PRECISION; "
                       "`KMCIERRE` DOUBLE PRECISION; `CODMECANICO` INTEGER PK; "
                       "`SUCURSAL` INTEGER; `CODORDENTALLER` VARCHAR(80); "
                       "`OBSERVACIONES` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "RAEMD_", .verifica = "esDODIVES|esCasaEmpeno;esRentaAutos",
             .campos = "`Tipo` INTEGER PK; `Serie` VARCHAR(5) PK; `NoDocto` INTEGER PK; "
                       "`CODIGOMTTO` INTEGER PK; `Linea` INTEGER; `FOLIOEN` INTEGER; "
                       "`CODVEHICULO` VARCHAR(20); `CODTALLER` INTEGER; `CONCEPTO` VARCHAR(80); "
                       "`DESCRIPCION` VARCHAR(200); `COSTOEST` DOUBLE PRECISION; "
                       "`COSTOREAL` DOUBLE PRECISION."},
    DefTabla{.codigo = "FDEAR_", .verifica = "nunca",
             .campos = "`SolNo` INTEGER PK; `SolSerie` VARCHAR(5) PK; `LineaPrenda` INTEGER PK; "
                       "`Articulo` INTEGER PK; `Descripcion` VARCHAR(50); "
                       "`Precio` DOUBLE PRECISION; `Cantidad` DOUBLE PRECISION; "
                       "`Costo` DOUBLE PRECISION."},
});

}  // namespace
