// The parties: customers and suppliers, the directory, branches, the political structure,
// employees and the satellites and small catalogs of a customer.
#include "schema/DefTabla.h"

namespace {

using esquema::DefTabla;

const esquema::Familia partes(esquema::Conjunto::Empresa, "partes", {
    DefTabla{.codigo = "NOEMP_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `ApePat` VARCHAR(40); "
                       "`ApeMat` VARCHAR(40); `Direccion` VARCHAR(80); `Puesto` VARCHAR(40); "
                       "`Telefonos` VARCHAR(80); `email` VARCHAR(80); `TipoSan` VARCHAR(20); "
                       "`RFC` VARCHAR(20); `RIMSS` VARCHAR(20); `CURP` VARCHAR(20); "
                       "`FecAlta` INTEGER; `FecBaja` INTEGER; `SalMin` INTEGER; "
                       "`DiasAgui` INTEGER; `DiasVac` INTEGER; `FecSdo` INTEGER; "
                       "`SdoVar` DOUBLE PRECISION; `Sueldo` DOUBLE PRECISION; "
                       "`SalInt` DOUBLE PRECISION; `Nomina` INTEGER; `CentCos` INTEGER; "
                       "`Depto` INTEGER; `ClaseLab` INTEGER; `Categoria` INTEGER; "
                       "`SuperNom` VARCHAR(255); `DirFoto` VARCHAR(255); `NoCreden` INTEGER; "
                       "`FecCred` INTEGER; `Alergias` VARCHAR(80); `Comedor` INTEGER; "
                       "`Domingos` VARCHAR(20); `NivelTur` INTEGER; `Vacaciones` VARCHAR(80); "
                       "`NoCheca` INTEGER; `Status` INTEGER; `NomiPaqId` INTEGER; "
                       "`Transporte` INTEGER; `EsTransportista` INTEGER."},
    DefTabla{.codigo = "PRVEM_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `EMail` VARCHAR(80) PK; `Site` VARCHAR(80); "
                       "`Publicidad` VARCHAR(1); `Observ` VARCHAR(80)."},
    DefTabla{.codigo = "PRVBC_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Cuenta` VARCHAR(80) PK; `Banco` VARCHAR(80); "
                       "`Sucursal` VARCHAR(80); `CLAVE` VARCHAR(80); `Observ` VARCHAR(80); "
                       "`CtaPrincipal` INTEGER; `AgrupaSAT` INTEGER."},
    DefTabla{.codigo = "SUCUR_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(255); `Corto` VARCHAR(20); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 1; `ConcCxCAboImpPagoFonGar` INTEGER; "
                       "`ConcCxCDepEfeFonGar` INTEGER; `ConcCxCRetFonGar` INTEGER; "
                       "`SerieCgoTarjetas` VARCHAR(5); `SerieCgoMultas` VARCHAR(5); "
                       "`SerieRecPagos` VARCHAR(5); `ManejoCta` DOUBLE PRECISION; "
                       "`ManejoCtaCIva` INTEGER; `Impto` INTEGER; `SerieSolContrato` VARCHAR(5); "
                       "`SerieContrato` VARCHAR(5); `ConcCxCAboParcialPlazo` INTEGER; "
                       "`ConcCxCAboLiquiPlazo` INTEGER; `ConcCxCAboMuertePlazo` INTEGER; "
                       "`ConcCxCRetFonGarLiqui` INTEGER; `ConcCxCAboFonGarLiquiPlazo` INTEGER; "
                       "`ArtTarjeta` VARCHAR(20); `TipoAsisPresente` INTEGER; "
                       "`ImpTarjeta` DOUBLE PRECISION; `ImpTarjetaCIva` INTEGER; "
                       "`FmtoContrato` INTEGER; `FmtoCaratula` INTEGER; `FmtoAvisoPriv` INTEGER; "
                       "`FmtoAutBuro` INTEGER; `LugarSucursal` VARCHAR(255); "
                       "`statusfallecida` INTEGER; `statusbaja` INTEGER; `domicilio` VARCHAR(80); "
                       "`CAEAboXPgoCap` INTEGER; `CAEAboXDesempeno` INTEGER; "
                       "`CAECgoIntAlDia` INTEGER; `CAEAboAjuInteres` INTEGER; "
                       "`CAEAboXPgoComer` INTEGER; `ConcCxCAboxComer` INTEGER; "
                       "`ConcCxCAboxPagoCap` INTEGER; `ConcCxCAboNormal` INTEGER; "
                       "`ConcCxCCargoxContrato` INTEGER; `ConcCxCCargoxPgoCap` INTEGER; "
                       "`ConcCxCAboCapital` INTEGER; `ConcCxCAboDesempeno` INTEGER; "
                       "`FinPonderacion` DOUBLE PRECISION; `CAESerieContrato` VARCHAR(5); "
                       "`ConcCxCCargoxInt` INTEGER; `ConcCxCCargoxRem` INTEGER; "
                       "`RASerieReserva` VARCHAR(5); `RASerieContrato` VARCHAR(5); "
                       "`RAHoraNormalIni` INTEGER; `RAHoraNormalFin` INTEGER; "
                       "`RAHoraNocLibreIni` INTEGER; `RAHoraNocLibreFin` INTEGER; "
                       "`RAHoraPorDia` INTEGER; `RASerieRecPgo` VARCHAR(5); "
                       "`RASerieFac` VARCHAR(5); `RAMinGraciaEnt` INTEGER; "
                       "`RAMinGraciaIniNocLibre` INTEGER; `RAMinCobroxHora` INTEGER; "
                       "`RACgoContrato` INTEGER; `RAAboDeposito` INTEGER; "
                       "`RACgoDeposito` INTEGER; `RACgoReserv` INTEGER; `StatusMora` INTEGER; "
                       "`CAESerieRecPgo` VARCHAR(5); `TipoPromotor` INTEGER; "
                       "`RASiniestroTar` INTEGER; `RASiniestroCodArt` VARCHAR(20); "
                       "`CONCCXPFONDAPORT` INTEGER; `SerieAportacion` VARCHAR(5); "
                       "`FmtoSolCredPF` INTEGER; `FmtoSolCredPM` INTEGER; "
                       "`FmtoContratoPM` INTEGER; `FmtoCaratulaPM` INTEGER; "
                       "`FmtoAvisoPrivPM` INTEGER; `FmtoAutBuroPM` INTEGER; "
                       "`FmtoTablaPagos` INTEGER; `ConcCxPFondPago` INTEGER; "
                       "`FmtoSolCredINMPF` INTEGER; `FmtoSolCredINMPM` INTEGER; "
                       "`ConcCxCCargoMoratorio` INTEGER; `ConcCxCAbonoRestrPlazo` INTEGER; "
                       "`ConcCxCCargoAmpliacion` INTEGER; `ConcCxCAbonoRenovacion` INTEGER; "
                       "`GerenteNombre` VARCHAR(255)."},
    DefTabla{.codigo = "CNTRY_", .verifica = "siempre",
             .campos = "`Pais` INTEGER PK; `Estado` INTEGER PK; `Municipio` INTEGER PK; "
                       "`Poblacion` INTEGER PK; `Colonia` INTEGER PK; `CodPos` INTEGER; "
                       "`Nombre` VARCHAR(255); `Corto` VARCHAR(20); `Divisa` INTEGER; "
                       "`Refer` VARCHAR(40); `ClaveCNBV` VARCHAR(20); "
                       "`Ponderacion` DOUBLE PRECISION; `PonderacionNac` DOUBLE PRECISION; "
                       "`ClaveBuro` VARCHAR(5); `ClaveSAT` VARCHAR(5); `ClaveCCE` VARCHAR(5); "
                       "`ClaveCartaPorte` VARCHAR(5)."},
    DefTabla{.codigo = "CLIEM_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `EMail` VARCHAR(80) PK; `Site` VARCHAR(80); "
                       "`Publicidad` VARCHAR(1); `Observ` VARCHAR(80)."},
    DefTabla{.codigo = "DIREC_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(100) PK; `NickName` VARCHAR(40); "
                       "`Domicilio` VARCHAR(80); `Colonia` INTEGER; `CodPos` INTEGER; "
                       "`CodPosEx` VARCHAR(20); `Poblacion` INTEGER; `Municipio` INTEGER; "
                       "`Estado` INTEGER; `Pais` INTEGER; `Telefono` VARCHAR(40); "
                       "`e_mail` VARCHAR(80); `SitioHTTP` VARCHAR(80); `RFC` VARCHAR(25); "
                       "`CURP` VARCHAR(20); `IMSS` VARCHAR(15); `FecAlt` INTEGER; `Tipo` INTEGER; "
                       "`Clase` INTEGER; `Grupo` INTEGER; `GrupoRel` INTEGER; "
                       "`Profesion` INTEGER; `Empresa` INTEGER; `TrabDepto` INTEGER; "
                       "`TrabPuesto` INTEGER; `TrabJefe` INTEGER; `TrabAsist` INTEGER; "
                       "`Observ` BLOB SUB_TYPE 1; `Status` INTEGER; `SEXO` VARCHAR(1); "
                       "`TAMZAPATO` DOUBLE PRECISION; `PANTALONW` DOUBLE PRECISION; "
                       "`PANTALONH` DOUBLE PRECISION; `CAMISAW` DOUBLE PRECISION; "
                       "`CAMISAH` DOUBLE PRECISION; `SOMBRERO` DOUBLE PRECISION; "
                       "`COLORPIEL` INTEGER; `TIPOPELO` INTEGER; `ALTO` DOUBLE PRECISION; "
                       "`PESO` DOUBLE PRECISION; `ALERGIAS` VARCHAR(80); "
                       "`TIPOSANGRE` VARCHAR(20); `MessengerUsr` VARCHAR(40); "
                       "`MessengerType` INTEGER; `Saludo` VARCHAR(20); `CveWeb` VARCHAR(40); "
                       "`DirWeb` VARCHAR(80); `UsrWeb` VARCHAR(20); `DerWeb` VARCHAR(80); "
                       "`CMglnSucursal` VARCHAR(40); `CMNoSucursal` INTEGER; "
                       "`EngAlmacen` INTEGER; `ContactoPrincipal` INTEGER; "
                       "`NoLicCond` VARCHAR(20); `FecVtoLicCond` INTEGER; "
                       "`CCENumRegIdTrib` VARCHAR(20); `RVSeriePed` VARCHAR(5); "
                       "`RVSerieRecPgo` VARCHAR(5); `RVSerieDepo` VARCHAR(5); "
                       "`RVSerieRemision` VARCHAR(5); `RVEmpresa` VARCHAR(4096); "
                       "`RVLineaArt` VARCHAR(80); `RVAlmacen` INTEGER; `RVVtaContado` INTEGER; "
                       "`NoExt` VARCHAR(20); `NoInt` VARCHAR(20); `NumID` VARCHAR(20); "
                       "`TipoID` INTEGER; `Nacionalidad` INTEGER; `TrabajaPara` INTEGER."},
    DefTabla{.codigo = "CLIEN_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `TipoReg` INTEGER NN; `Nombre` VARCHAR(100) NN; "
                       "`Comercial` VARCHAR(80); `Domicilio` VARCHAR(80); `Colonia` INTEGER; "
                       "`CodPos` INTEGER; `CodPosEx` VARCHAR(20); `Poblacion` INTEGER; "
                       "`Municipio` INTEGER; `Estado` INTEGER; `Pais` INTEGER; "
                       "`Telefono` VARCHAR(80); `Fax` VARCHAR(80); `RFC` VARCHAR(25); "
                       "`CURP` VARCHAR(20); `IMSS` VARCHAR(15); `FecAlt` INTEGER; `Tipo` INTEGER; "
                       "`Clase` INTEGER; `Cabecera` INTEGER; `Giro` INTEGER; "
                       "`DiaRev` VARCHAR(10); `DiaPag` VARCHAR(10); `AgenteVtas` INTEGER; "
                       "`AgenteCobr` INTEGER; `Limite` DOUBLE PRECISION; `DiasCred` INTEGER; "
                       "`DiasGracia` INTEGER; `CodPrvCli` VARCHAR(20); `Observ` BLOB SUB_TYPE 1; "
                       "`RutaCob` INTEGER; `RutaEnt` INTEGER; `SHCP` INTEGER; `RepLegal` INTEGER; "
                       "`TblInter` INTEGER; `DarCredito` VARCHAR(1); `AlmConsig` INTEGER; "
                       "`Nivel` INTEGER; `Status` INTEGER; `Margen` DOUBLE PRECISION; "
                       "`Descto` DOUBLE PRECISION; `CxCBonif` DOUBLE PRECISION; "
                       "`CveWeb` VARCHAR(20); `DirWeb` VARCHAR(80); `UsrWeb` VARCHAR(20); "
                       "`FolioRFC` VARCHAR(20); `Sucursal` INTEGER; `MetCxcBon` INTEGER; "
                       "`porcAntReq` DOUBLE PRECISION; `porComision` DOUBLE PRECISION; "
                       "`CuotaUnidad` DOUBLE PRECISION; `TipoCtrato` INTEGER; "
                       "`FecVtoCtrato` INTEGER; `IDFiscal` VARCHAR(40); `TipoTercero` INTEGER; "
                       "`TipoOper` INTEGER; `TipoContribuyente` INTEGER; `Deduccion` INTEGER; "
                       "`SorCodProv` VARCHAR(40); `SorTienda` INTEGER; `SorEntMerc` INTEGER; "
                       "`UsaAddenda` INTEGER; `NoExt` INTEGER; `NoInt` VARCHAR(10); "
                       "`AdNombre` VARCHAR(80); `AdApePat` VARCHAR(80); `AdApeMat` VARCHAR(80); "
                       "`FecNac` INTEGER; `Saludo` VARCHAR(80); `OxxoglnReceptor` VARCHAR(80); "
                       "`OxxoglnEmisor` VARCHAR(80); `OxxoPlaza` INTEGER; `OxxoTipoProv` INTEGER; "
                       "`OxxoLocType` INTEGER; `Deduccion2` INTEGER; `EngClase` INTEGER; "
                       "`CMglnReceptor` VARCHAR(40); `CMglnEmisor` VARCHAR(40); "
                       "`CMSucursal` INTEGER; `MetodoPago` INTEGER; `NumCtaPago` VARCHAR(20); "
                       "`CMCodProv` VARCHAR(20); `EngVentaRastro` INTEGER; `Empleados` INTEGER; "
                       "`CLEYCodProv` VARCHAR(20); `CLEYCodProvSAP` VARCHAR(20); "
                       "`CLEYNoCentro` VARCHAR(20); `CLEYNomProvSAP` VARCHAR(160); "
                       "`CLEYTipoProdDef` INTEGER; `CLEYTipoProdMerDef` INTEGER; "
                       "`CLEYTipoProdAFySDef` INTEGER; `CLEYCorreo` VARCHAR(80); "
                       "`CodImportacion` VARCHAR(80); `ValorF` DOUBLE PRECISION; "
                       "`PCOIdProveedor` VARCHAR(30); `SAHIdProve` VARCHAR(80); "
                       "`SAHQualProve` VARCHAR(80); `SAHGLNCompra` VARCHAR(80); "
                       "`SAHGLNProve` VARCHAR(80); `FinNoSucursal` INTEGER; `FinCentro` INTEGER; "
                       "`FinGrupo` INTEGER; `FecFallecida` INTEGER; `NacPais` INTEGER; "
                       "`NacEstado` INTEGER; `NacMunicipio` INTEGER; `NacPoblacion` INTEGER; "
                       "`Nacionalidad` INTEGER; `Actividad` INTEGER; `FinPerPolExp` INTEGER; "
                       "`FinStaLisNeg` INTEGER; `FinGradoRiesgo` INTEGER; `NoIFE` VARCHAR(80); "
                       "`Sexo` INTEGER; `StatusKYC` INTEGER; `FechaBaja` INTEGER; "
                       "`FEMSANoSociedad` VARCHAR(20); `FEMSANoProveedor` VARCHAR(20); "
                       "`FEMSAemailResp` VARCHAR(255); `RefCliPro` INTEGER; `logconeti` INTEGER; "
                       "`NoLicCond` VARCHAR(20); `FecVtoLicCond` INTEGER; "
                       "`TipoLicCond` VARCHAR(20); `FinPerBloqueada` INTEGER; "
                       "`SATUsoCFDI` VARCHAR(20); `CCEConComplemento` INTEGER; "
                       "`CCENumRegIdTrib` VARCHAR(20); `CCENumRegIdTribCli` VARCHAR(20); "
                       "`CCERegFiscal` VARCHAR(20); `CCENumExportConfiable` VARCHAR(20); "
                       "`FINFondImpto1` INTEGER; `FINFondImpto2` INTEGER; `FINFondRet01` INTEGER; "
                       "`FINFondRet02` INTEGER; `EstadoCivil` INTEGER; `NivelEstudios` INTEGER; "
                       "`DomAnniosResid` DOUBLE PRECISION; `TipoVivienda` INTEGER; "
                       "`DependEcon` INTEGER; `Empresa` INTEGER; `AntiguedadEmpleo` INTEGER; "
                       "`AntiguedadEmpMes` INTEGER; `Depto` INTEGER; `Puesto` INTEGER; "
                       "`Ocupacion` INTEGER; `ProcedenciaArt` INTEGER; `ActComplem` INTEGER; "
                       "`IngreComplem` DOUBLE PRECISION; `FecEntEmpleo` INTEGER; "
                       "`TipoEmpleo` INTEGER; `PMGiroComercial` INTEGER; `PMFecConst` INTEGER; "
                       "`PMFecInicioOper` INTEGER; `PMNumEscritura` VARCHAR(50); "
                       "`PMNumInscrRPP` VARCHAR(20); `PMCiudadInscr` INTEGER; "
                       "`PMNombreNotario` VARCHAR(100); `PMNumNotario` VARCHAR(50); "
                       "`PMDomicilio` VARCHAR(80); `PMColonia` INTEGER; `PMCodPos` INTEGER; "
                       "`PMPoblacion` INTEGER; `PMMunicipio` INTEGER; `PMEstado` INTEGER; "
                       "`PMPais` INTEGER; `PMTelefono` VARCHAR(80); `PMFax` VARCHAR(80); "
                       "`PMCodPosEx` VARCHAR(20); `PMNoExt` INTEGER; `PMNoInt` VARCHAR(10); "
                       "`PMEmail` VARCHAR(80); `PMAntiguedadDomFis` INTEGER; "
                       "`PMAntiguedadDomFisMes` INTEGER; `PMTipoInmuebleDomFis` VARCHAR(80); "
                       "`PMCiudadPrincipal` VARCHAR(80); `PMNumSucDirectas` INTEGER; "
                       "`PMTipoVivienda` INTEGER; `tipoPersona` INTEGER; `NSS` INTEGER; "
                       "`FacultadSuscribirCred` INTEGER; `NumEscrituraPoder` INTEGER; "
                       "`valorVivienda` DOUBLE PRECISION; `PMCiudadInscripcion` VARCHAR(80); "
                       "`AWMNumeroProveedor` VARCHAR(80); `CFDIRegFiscal` VARCHAR(5); "
                       "`CFDIRazonSocial` VARCHAR(250); `KV4ClaveGranja` VARCHAR(20); "
                       "`KV4NoIntroductor` INTEGER; `Segmento` INTEGER; `Clasif01` INTEGER; "
                       "`Clasif02` INTEGER; `Clasif03` INTEGER; `Clasif04` INTEGER; "
                       "`Clasif05` INTEGER.",
             .indices = "`PX2` (finnosucursal, fincentro, fingrupo); `PX3` (fecalt, codigo)."},
    DefTabla{.codigo = "PROVE_", .verifica = "siempre", .como = "CLIEN_"},
    DefTabla{.codigo = "CLIDE_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(20); `Corto` VARCHAR(6); "
                       "`ImptoN` DOUBLE PRECISION; `Limite` DOUBLE PRECISION; "
                       "`ImptoA` DOUBLE PRECISION; `ClaveSAT` VARCHAR(20); "
                       "`FactorSAT` VARCHAR(20)."},
    DefTabla{.codigo = "CLIAD_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Limite` DOUBLE PRECISION; `DiasCred` INTEGER; "
                       "`DiasGracia` INTEGER."},
    DefTabla{.codigo = "CLIHI_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `NoDedo` INTEGER PK; `NoImg` INTEGER PK; "
                       "`FID` BLOB SUB_TYPE 1; `Tamano` INTEGER; `MUsuario` VARCHAR(20); "
                       "`MFecha` TIMESTAMP; `Imagen` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CLIHU_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `NoDedo` INTEGER PK; `FMD` BLOB SUB_TYPE 1; "
                       "`Tamano` INTEGER; `MUsuario` VARCHAR(20); `MFecha` TIMESTAMP."},
    DefTabla{.codigo = "NACIO_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(255); `Corto` VARCHAR(40); "
                       "`ClaveCNBV` VARCHAR(20); `Ponderacion` DOUBLE PRECISION."},
    DefTabla{.codigo = "CLIAC_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(255); `Corto` VARCHAR(40); "
                       "`ClaveCNBV` VARCHAR(20); `Ponderacion` DOUBLE PRECISION."},
    DefTabla{.codigo = "CLIOI_", .verifica = "siempre",
             .campos = "`CodigoClie` INTEGER PK; `CodigoOImpto` INTEGER PK."},
    DefTabla{.codigo = "NESTU_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "COCUP_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "TINMU_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "TLICC_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "GARPR_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "CLIBC_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Cuenta` VARCHAR(80) PK; `Banco` VARCHAR(80); "
                       "`Sucursal` VARCHAR(80); `CLAVE` VARCHAR(80); `Observ` VARCHAR(80); "
                       "`CtaPrincipal` INTEGER; `AgrupaSAT` INTEGER; `TipoCuenta` INTEGER; "
                       "`FechaApertura` INTEGER."},
    DefTabla{.codigo = "TIPCB_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "TIPID_", .verifica = "siempre",
             .campos = "`Codigo` INTEGER PK; `Nombre` VARCHAR(40); `Corto` VARCHAR(10); "
                       "`ValInt` INTEGER; `ValFloat` DOUBLE PRECISION; `ValStr` VARCHAR(80); "
                       "`ValBlob` BLOB SUB_TYPE 0."},
    DefTabla{.codigo = "CLIFO_", .verifica = "siempre",
             .campos = "`CodCli` INTEGER PK; `Fecha` INTEGER PK; `Hora` INTEGER PK; "
                       "`Nombre` VARCHAR(255); `Foto` BLOB SUB_TYPE 1."},
    DefTabla{.codigo = "CLIAB_", .verifica = "nunca",
             .campos = "`Cliente` INTEGER PK; `Renglon` INTEGER PK; `Fecha` INTEGER; "
                       "`Hora` INTEGER; `TipoMovto` INTEGER; `Musuario` VARCHAR(20); "
                       "`MFecha` INTEGER."},
});

}  // namespace
