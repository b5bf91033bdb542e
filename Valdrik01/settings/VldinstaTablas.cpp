// Company table naming: the name part of every company table, read and saved with the
// other settings, and the look-up from a table code to its physical name.
#include "settings/VldinstaAjustes.h"

#include <QHash>

namespace ajustes {

// A derived part copies its source when read (the sources come earlier in the order);
// the key saved for it is read by no one. A part in one of the groups below names every
// table of its group: renaming fDocto renames the documents and the tables derived
// from them together.
std::vector<Ajuste> nombresTablas(const std::vector<Ajuste>& otras)
{
    std::vector<Ajuste> t = {
        // Articles, stock, partners, documents, movements, general catalogues
        AJ_PARTE(fArtic, "ARTICULOS"),
        AJ_PARTE(fArtiP, "ARTICPROV"),
        AJ_COPIA(fArtCl, fArtic).grabaDe(&Instalacion::fArtic),
        AJ_PARTE(fArtiE, "ARTICEQUIVAL"),
        AJ_PARTE(fArtPr, "TABLAPRECIOS"),
        AJ_PARTE(fArtFo, "IMAGENES"),
        AJ_PARTE(fExist, "EXISTENCIAS"),
        AJ_PARTE(fTablas, "TABLASGRAL"),
        AJ_PARTE(fProve, "PROVEEDORES"),
        AJ_PARTE(fClien, "CLIENTES"),
        AJ_COPIA(fCliEM, fClien),
        AJ_PARTE(fDocto, "DOCUMENTOS"),
        AJ_PARTE(fMovto, "MOVIMIENTOS"),
        AJ_PARTE(fSerie, "SERIES"),
        AJ_PARTE(fCFDCe, "CERTIFICADOS"),
        AJ_PARTE(fFisic, "FISICOS"),
        AJ_PARTE(fEtiqu, "ETIQUETAS"),
        AJ_PARTE(fUnida, "UNIDADES"),
        AJ_PARTE(fImpto, "IMPUESTOS"),
        AJ_PARTE(fFamil, "LINEAS"),
        AJ_PARTE(fDivis, "MONEDAS"),
        AJ_PARTE(fDscto, "TBLDSCTOS"),
        AJ_PARTE(fClasi, "CLASIFICACIONES"),
        AJ_PARTE(fCarac, "CARACTERISTICAS"),
        AJ_PARTE(fAlmac, "ALMACEN"),
        AJ_PARTE(fPaque, "PAQUETES"),
        AJ_PARTE(fCPror, "CONCPRORRATEABLES"),
        AJ_PARTE(fCEntr, "CONCENTRADAS"),
        AJ_PARTE(fCSali, "CONCSALIDAS"),
        // Geography, directory, e-invoicing series and folios, payment types, weighing
        // tickets, attached files, cascade discounts and commissions
        AJ_PARTE(fCntry, "ESTRUCPOLITICA"),
        AJ_PARTE(fDirec, "DIRECTORIO"),
        AJ_COPIA(fMimRe, fMovto).sinClave(),
        AJ_PARTE(fFESer, "FESERIES"),
        AJ_PARTE(fFEFol, "FEFOLIOSRFC"),
        AJ_PARTE(fFENCe, "FENOCERTRFC"),
        AJ_PARTE(fTpPgo, "TIPOSDEPAGO"),
        AJ_PARTE(fBolet, "BOLETASBASCULA"),
        AJ_PARTE(fArchi, "ARCHIVOS"),
        AJ_PARTE(fArDoc, "ARCHIVOSDOCUMENTOS"),
        AJ_COPIA(fVPpto, fDocto),
        AJ_COPIA(fDoRIP, fDocto),
        AJ_PARTE(fDsCas, "DESCUENTOSENCASCADA"),
        AJ_PARTE(fCmDPr, "COMISDISTPORPROD"),
        AJ_PARTE(fCmDPG, "COMISDISTPRODGENC"),
        AJ_PARTE(fCmDPD, "COMISDISTPRODGDET"),
        // Accounting and electronic accounting
        AJ_PARTE(fConCf, "CONFIGURACIONCONTABLE"),
        AJ_PARTE(fConCu, "CATALOGODECUENTAS"),
        AJ_PARTE(fConPE, "POLIZAS"),
        AJ_PARTE(fConPD, "POLIZAS"),
        AJ_COPIA(fConP2, fConPD).grabaDe(&Instalacion::fConPD),
        AJ_PARTE(fConCE, "EJERCICIOS"),
        AJ_PARTE(fConSd, "SALDOSCONTABLES"),
        AJ_PARTE(fConAF, "ACTIVOSFIJOS"),
        AJ_PARTE(fCINPC, "INPC"),
        AJ_PARTE(fCTPDe, "TIPOSDEPOLIZA"),
        AJ_PARTE(fConBa, "BANCOS"),
        AJ_PARTE(fConIC, "INFOCHEQUERA").leeDeClave("fConBa"),
        AJ_PARTE(fCoPrs, "PRESUPUESTOS"),
        AJ_PARTE(fCoDIO, "DIOT"),
        AJ_COPIA(fCoDID, fCoDIO).sinClave(),
        AJ_PARTE(fCOCFL, "FLUJOEFECTIVO"),
        AJ_COPIA(fCOFFE, fConPD).grabaDe(&Instalacion::fConPD),
        AJ_COPIA(fCOFFL, fConPD).grabaDe(&Instalacion::fConPD),
        AJ_COPIA(fCOFDF, fConPD).grabaDe(&Instalacion::fConPD),
        AJ_COPIA(fCOFDP, fConPD).grabaDe(&Instalacion::fConPD),
        AJ_PARTE(fCoImp, "IMPORTESBASE"),
        AJ_PARTE(fCoCFi, "CREDFISCALES"),
        AJ_PARTE(fCTasa, "TASAIETU"),
        AJ_PARTE(fCIETU, "IETU"),
        AJ_PARTE(fPolOr, "POLIZAS"),
        AJ_PARTE(fConEC, "ESTADODECUENTAS"),
        AJ_PARTE(fConEP, "PARAMETROSEDOCTA"),
        AJ_PARTE(fConCC, "CENTRODECOSTOS"),
        AJ_PARTE(fConPA, "POLIZAANTERIOR"),
        AJ_PARTE(fConfi, "CONFIGURACION"),
        AJ_PARTE(fConCA, "AGRUPACUENTAS"),
        AJ_PARTE(fBASat, "BANCOS"),
        AJ_PARTE(fCEXEN, "CUENTASEN"),
        AJ_PARTE(fCEXCC, "CUENTASCC"),
        AJ_PARTE(fCEXBC, "CUENTASBC"),
        AJ_COPIA(fCEChe, fConP2),
        AJ_COPIA(fCETra, fConP2),
        AJ_COPIA(fCECom, fConP2),
        AJ_COPIA(fCECoE, fConP2),
        AJ_COPIA(fCEOMP, fConP2),
        AJ_COPIA(fCEPCo, fConP2),
        AJ_COPIA(fCPTe2, fConP2),
        AJ_COPIA(fCPTM2, fConP2),
        AJ_COPIA(fCPDCo, fConP2),
        AJ_PARTE(fCECMP, "METODOSPAGO"),
        AJ_PARTE(fCECMo, "SATMONEDAS"),
        AJ_PARTE(fConTs, "TRANSFERENCIAS"),
        AJ_PARTE(fConLE, "LISTACHEQUES"),
        AJ_PARTE(fConLD, "LISTACHEQUES"),
        // Branches, point-of-sale supervisors, financing and pawnshop
        AJ_PARTE(fSucur, "SUCURSALES"),
        AJ_PARTE(fSuper, "SUPERVISORES"),
        AJ_PARTE(fFSoCr, "SOLICITUDES"),
        AJ_PARTE(fFSCGA, "GARANTIAS"),
        AJ_PARTE(fFCent, "CENTROS"),
        AJ_COPIA(fFGrup, fFCent),
        AJ_PARTE(fFLsCa, "LISTACAMPO"),
        AJ_PARTE(fFCInt, "INTERESES"),
        AJ_PARTE(fFICAT, "CAT"),
        AJ_PARTE(fFFeVa, "VACACIONES"),
        AJ_COPIA(fFClAB, fClien),
        AJ_PARTE(fFTpPl, "PLAZOS"),
        AJ_PARTE(fFPLDP, "PARAMETROS"),
        AJ_PARTE(fFPLDA, "ALERTAS"),
        AJ_COPIA(fFCoPr, fFSoCr),
        AJ_COPIA(fFCoDP, fFSoCr),
        AJ_PARTE(fFDeAr, "DETARTPRENDAS"),
        AJ_PARTE(fDetLE, "LIQESPECIAL"),
        AJ_PARTE(fMultD, "DETMULTAS"),
        AJ_PARTE(fConsC, "CONSCLIENTES"),
        AJ_PARTE(fFCEPB, "CERTIFICADOS"),
        AJ_PARTE(fFPEBL, "PERSONAS"),
        AJ_PARTE(fFGRDA, "SOVANTIREPORT"),
        AJ_COPIA(fFCLHI, fClien).grabaDe(&Instalacion::fClien),
        AJ_PARTE(fFPETR, "PERFILES"),
        AJ_COPIA(fFPETE, fFPETR).grabaDe(&Instalacion::fFPETR),
        AJ_VACIA(fFONID).grabaDe(&Instalacion::fFApor),
        AJ_PARTE(fCliAc, "ACTIVIDADES"),
        AJ_PARTE(fFMoCa, "MOTIVOSCANC"),
        AJ_PARTE(fFMoRe, "MOTIVOSRECHAZO"),
        AJ_PARTE(fFTpAs, "ASISTENCIA"),
        AJ_PARTE(fNacio, "NACIONALIDADES"),
        AJ_PARTE(fFAcCN, "ACTIVCNBV"),
        AJ_PARTE(fExpIE, "EXPORTACION"),
        AJ_COPIA(fExIEE, fExpIE).grabaDe(&Instalacion::fExpIE),
        AJ_PARTE(fForDo, "DOCUMENTOS"),
        AJ_COPIA(fForVa, fForDo).grabaDe(&Instalacion::fForDo),
        AJ_COPIA(fCliAB, fClien).grabaDe(&Instalacion::fClien),
        AJ_PARTE(fFPLDQ, "RESULTADOS"),
        AJ_PARTE(fFBCEn, "BUROCREDITO"),
        AJ_COPIA(fFDBDe, fFBCEn).grabaDe(&Instalacion::fFBCEn),
        // Partner types and classes, general sales and company catalogues
        AJ_PARTE(fTipPr, "TIPOPROVS"),
        AJ_PARTE(fClaPr, "CLASEPROVS"),
        AJ_PARTE(fTipCl, "TIPOCLTES"),
        AJ_PARTE(fClaCl, "CLASECLTES"),
        AJ_PARTE(fTipDi, "TIPOCONTACTO"),
        AJ_PARTE(fClaDi, "CLASECONTACTO"),
        AJ_PARTE(fGiros, "GIROS"),
        AJ_PARTE(fTPrec, "TIPOSPRECIOS"),
        AJ_PARTE(fUsosC, "USOS"),
        AJ_PARTE(fCondP, "CONDICIONESDEPAGO"),
        AJ_PARTE(fCondE, "CONDICIONESDEENTREGA"),
        AJ_PARTE(fVende, "VENDEDORES"),
        AJ_PARTE(fCajon, "CAJON"),
        AJ_PARTE(fStats, "STATUS"),
        AJ_PARTE(fProfe, "PROFESIONES"),
        AJ_PARTE(fDepEm, "DEPARTAMENTOSEMPRESA"),
        AJ_PARTE(fPueEm, "PUESTOSEMPRESA"),
        AJ_PARTE(fTipAr, "TIPOSDEARTICULOS"),
        AJ_PARTE(fNvoPr, "NUEVOSPRECIOS"),
        AJ_PARTE(fCieCo, "CIERRESCOBRANZA"),
        AJ_PARTE(fNotaS, "NOTASDESERVICIO"),
        AJ_PARTE(fInvFi, "INVENTARIOFISICO"),
        AJ_PARTE(fDolar, "CAMBIOSDOLARES"),
        AJ_PARTE(fCenCo, "CENTROSDECOSTO"),
        AJ_PARTE(fUbica, "UBICACIONES"),
        AJ_PARTE(fRProE, "RPRODUCCIONENC"),
        AJ_PARTE(fRProD, "RPRODUCCIONDET"),
        // Reception ranges and customer profile catalogues
        AJ_PARTE(fRanRe, "RANGOSRECEPCION"),
        AJ_PARTE(fNEstu, "ESTUDIOS"),
        AJ_PARTE(fCOcup, "OCUPACION"),
        AJ_PARTE(fTInmu, "INMUEBLE"),
        AJ_PARTE(fTLicC, "LICENCIA"),
        AJ_PARTE(fGarPr, "PROCEDENCIA"),
        AJ_PARTE(fCliBC, "CLIENTES"),
        AJ_PARTE(fTipCB, "CTABANCARIA"),
        AJ_PARTE(fTipID, "IDENTIFICACION"),
        AJ_PARTE(fFGINM, "GARANTIA"),
        AJ_PARTE(fCliFo, "IMAGENES"),
        // Receivables and payables
        AJ_PARTE(fCCSdo, "SALDOS"),
        AJ_PARTE(fCCMov, "MOVIMIENTOS"),
        AJ_PARTE(fCCCon, "CONCEPTOS"),
        AJ_PARTE(fCCLog, "MOVIMIENTOS"),
        AJ_PARTE(fCCLCl, "OBSERVACIONES"),
        AJ_PARTE(fCCMOl, "FACTURAS"),
        AJ_COPIA(fFCCMC, fCCMov).grabaDe(&Instalacion::fCCMov),
        AJ_PARTE(fCPSdo, "SALDOS"),
        AJ_PARTE(fCPMov, "MOVIMIENTOS"),
        AJ_PARTE(fCPCon, "CONCEPTOS"),
        // Foreign trade, authorisations, production and the secondary installation
        AJ_PARTE(fPedim, "PEDIMENTOS"),
        AJ_PARTE(fAduan, "ADUANAS"),
        AJ_PARTE(fDocAu, "AUTORIZACIONES"),
        AJ_PARTE(fIncot, "INCOTERMS").sinGrabar(),
        AJ_PARTE(fFormu, "FORMULAS"),
        AJ_PARTE(fProdM, "MOVTOSPROD"),
        AJ_PARTE(fSecDocto, "DOCUMENTOS"),
        AJ_PARTE(fSecMovto, "MOVIMIENTOS"),
    };
    t.insert(t.end(), otras.begin(), otras.end());
    t.insert(t.end(), {
        // Hat-shop catalogues: always saved as their defaults
        AJ_PARTE(fMarca, "MARCAS").grabaOmision(),
        AJ_PARTE(fTipoP, "TIPOSPRODUCTO").grabaOmision(),
        AJ_PARTE(fTejid, "TEJIDOS").grabaOmision(),
        AJ_PARTE(fColor, "COLORES").grabaOmision(),
        AJ_PARTE(fFalda, "TIPOSFALDAS").grabaOmision(),
        AJ_PARTE(fEstil, "ESTILOS").grabaOmision(),
        AJ_PARTE(fToqui, "TOQUILLAS").grabaOmision(),
        AJ_PARTE(fForro, "TIPOSFORROS").grabaOmision(),
        // Aquaculture
        AJ_PARTE(fAcuEs, "ESTANQUES"),
        AJ_PARTE(fAcuGr, "GRANJAS"),
        AJ_PARTE(fAcuTP, "TIPOPRODUCCION"),
        AJ_PARTE(fAcuSP, "SISTEMAPRODUCCION"),
        AJ_PARTE(fAcuSi, "SIEMBRAS"),
        AJ_PARTE(fAcuEp, "ESPECIES"),
        AJ_PARTE(fAcuBi, "BIOMETRIAS"),
        AJ_PARTE(fAcuAn, "ANALISIS"),
        AJ_PARTE(fAcuCa, "CARCAMOS"),
        AJ_PARTE(fAcuTL, "TIPOSDELARVAS"),
        AJ_PARTE(fAcuB2, "HOJADEVIDA"),
        AJ_PARTE(fAcuBS, "BIOSEMANAL"),
        AJ_PARTE(fAcuAl, "ALIMENTOS"),
        AJ_PARTE(fAcuFe, "FERTILIZANTES"),
        AJ_PARTE(fARWSi, "SIEMBRAS"),
        AJ_PARTE(fARWay, "RACEWAYS"),
        AJ_PARTE(fARWHV, "HOJADEVIDA"),
        AJ_PARTE(fARWSe, "SEMANAL"),
        AJ_PARTE(fARWAb, "ANTIBIOTICOS"),
        AJ_PARTE(fARWAl, "ALIMENTOS"),
        AJ_PARTE(fARWAn, "ANALISIS"),
        AJ_PARTE(fARWCG, "COSECHA"),
        AJ_PARTE(fARWCD, "COSECHA"),
        AJ_PARTE(fAPyLv, "LARVAS"),
        AJ_PARTE(fAPyAl, "ALIMENTOS"),
        AJ_PARTE(fAPyFe, "FERTILIZANTES"),
        AJ_PARTE(fAPyDi, "DIESEL"),
        AJ_PARTE(fAPyGa, "GASOLINA"),
        AJ_PARTE(fAPyGG, "GASGRANJAS"),
        AJ_PARTE(fAPyIn, "INSUMOS"),
        AJ_PARTE(fAPyMa, "MANTENIMIENTOS"),
        AJ_PARTE(fAPyGt, "GASTOS"),
        AJ_PARTE(fAPyIv, "INVERSIONES"),
        AJ_PARTE(fAPyMO, "MANODEOBRA"),
        AJ_PARTE(fAPyOC, "OPERACIONCARCAMO"),
        AJ_PARTE(fAPyDG, "DIESELGRANJA"),
        AJ_PARTE(fAGtLv, "LARVAS"),
        AJ_PARTE(fAGtAl, "ALIMENTOS"),
        AJ_PARTE(fAGtFe, "FERTILIZANTES"),
        AJ_PARTE(fAGtDi, "DIESEL"),
        AJ_PARTE(fAGtGa, "GASOLINA"),
        AJ_PARTE(fAGtGG, "GASGRANJAS"),
        AJ_PARTE(fAGtIn, "INSUMOS"),
        AJ_PARTE(fAGtMa, "MANTENIMIENTOS"),
        AJ_PARTE(fAGtGt, "GASTOS"),
        AJ_PARTE(fAGtIv, "INVERSIONES"),
        AJ_PARTE(fAGtMO, "MANODEOBRA"),
        AJ_PARTE(fAGtOC, "OPERACIONCARCAMO"),
        AJ_PARTE(fAGtDG, "DIESELGRANJA"),
        AJ_PARTE(fADETr, "TRAZABILIDAD"),
        AJ_PARTE(fAExTr, "TRAZABILIDAD"),
        AJ_COPIA(fAEtAl, fAExTr).sinClave(),
        AJ_PARTE(fACult, "CULTIVOS"),
        AJ_PARTE(fATAli, "ALIMENTOS"),
        AJ_PARTE(fAOriL, "ORIGENLARVA"),
        AJ_PARTE(fAExAM, "EXPEDIENTEAM"),
        AJ_PARTE(fATemp, "MONTEMPERATURAS"),
        // Payroll, vehicle rental, additional customer data, maintenance, expense concepts
        AJ_PARTE(fNoEmp, "EMPLEADOS"),
        AJ_PARTE(fNoPpt, "PRESUPUESTOPAGO"),
        AJ_PARTE(fTrnEq, "EQUIPOS"),
        AJ_PARTE(fTrnMv, "MOVIMIENTOS"),
        AJ_PARTE(fFabri, "FABRICANTES"),
        AJ_PARTE(fTrnTp, "TIPOSCATEGORIAS"),
        AJ_PARTE(fTrnTa, "TARIFAS"),
        AJ_PARTE(fTrnER, "ENRESERVACION"),
        AJ_PARTE(fTrnDR, "DERESERVACION"),
        AJ_PARTE(fTrnCT, "COSTOTARIFAEQUIPO"),
        AJ_PARTE(fTrnCP, "CLIFMAPGO"),
        AJ_PARTE(fTrnCO, "CONTRATO"),
        AJ_PARTE(fTrnDC, "DETCONTRATO"),
        AJ_PARTE(fTrnCF, "CONFMAPAGO"),
        AJ_PARTE(fTrnTT, "TIPOTARIFAS"),
        AJ_PARTE(fTrnCE, "CATEQUIPO"),
        AJ_PARTE(fTrnEM, "CONCEEQUIPOMOVTO"),
        AJ_PARTE(fTrnTE, "TIPOEQUIPO"),
        AJ_PARTE(fTrnSE, "STATUSEQUIPO"),
        AJ_PARTE(fTrnFA, "FABRICANTE"),
        AJ_PARTE(fTrnMA, "MARCA"),
        AJ_PARTE(fTrnCL, "COLOR"),
        AJ_PARTE(fTrnTF, "TIPOFMAPAGO"),
        AJ_PARTE(fTrnTJ, "TIPOTARJETA"),
        AJ_PARTE(fTrnTD, "DETTARIFAEQ"),
        AJ_PARTE(fCliAd, "CLIENTESADICIONALES"),
        AJ_COPIA(fCliHu, fClien).grabaDe(&Instalacion::fClien),
        AJ_COPIA(fCliHI, fClien).grabaDe(&Instalacion::fClien),
        AJ_PARTE(fTMant, "TIPOSMANTENIMIENTOS"),
        AJ_PARTE(fCGtos, "CONCEPTOSDEGASTOS"),
        // Slaughterhouse, cutting room and logistics
        AJ_PARTE(fRCalR, "CANALES"),
        AJ_PARTE(fRPriR, "PRIMARIOS"),
        AJ_PARTE(fRCorR, "CORTE"),
        AJ_PARTE(fRUsua, "USUARIOS"),
        AJ_PARTE(fRAdic, "ADICIONALES"),
        AJ_PARTE(fRRenO, "RENDIMIENTOS"),
        AJ_PARTE(fRRenG, "RENDGRANJA"),
        AJ_PARTE(fRLect, "LECTORA"),
        AJ_PARTE(fRLecM, "LECTORA"),
        AJ_PARTE(fRSCla, "SUBCLASIFICACIONES"),
        AJ_PARTE(fRGran, "GRANJAS"),
        AJ_PARTE(fRLRng, "RNGLIQUIDACIONES"),
        AJ_PARTE(fRLiqu, "LIQUIDACIONES"),
        AJ_PARTE(fRReAn, "RECEPCION"),
        AJ_PARTE(fRLiqE, "ENCABEZADOS"),
        AJ_PARTE(fRClas, "CLASIFICACIONES"),
        AJ_PARTE(fRLiqR, "RESUMEN"),
        AJ_PARTE(fRCtoP, "ENCABEZADOS"),
        AJ_PARTE(fRPPGr, "PESOPIEGRP").sinGrabar(),
        AJ_PARTE(fRProg, "PROGRAMASACRIFICIO"),
        AJ_PARTE(fRGaJu, "FACTORES"),
        AJ_PARTE(fRCoEm, "CONTROLDEEMBARQUES"),
        AJ_PARTE(fRCTeo, "COSTEOS"),
        AJ_PARTE(fRInsD, "INSUMOSDIA"),
        AJ_PARTE(fRLEnc, "RNGLIQENCABEZADO"),
        AJ_PARTE(fRTari, "TARIMAS"),
        AJ_PARTE(fRCtLE, "COSTOLISTAPRECIOS"),
        AJ_PARTE(fRCtRe, "COSTOREPROCESO"),
        AJ_COPIA(fRCTRV, fRCTeo),
        AJ_PARTE(fRInTb, "INSUMOSTABLA"),
        AJ_COPIA(fRCRes, fRCtoP).grabaDe(&Instalacion::fRCtoP),
        AJ_PARTE(fRCont, "CONTADORES"),
        AJ_PARTE(fRTiAn, "TIPOANIMALES"),
        // Supplies database
        AJ_PARTE(fIArti, "ARTICULOS"),
        AJ_PARTE(fIArFo, "IMAGENES"),
        AJ_PARTE(fIExis, "EXISTENCIAS"),
        AJ_PARTE(fIDoct, "DOCUMENTOS"),
        AJ_EXTRA("fIDocO", fIDoct),
        AJ_PARTE(fIMovt, "MOVIMIENTOS"),
        AJ_PARTE(fIUnid, "UNIDADES"),
        AJ_PARTE(fIImpt, "IMPUESTOS"),
        AJ_PARTE(fIFami, "LINEAS"),
        AJ_PARTE(fIDivi, "MONEDAS"),
        AJ_PARTE(fIDsct, "MONEDAS"),
        AJ_PARTE(fIAlma, "ALMACEN"),
        AJ_PARTE(fICEnt, "CONCENTRADAS"),
        AJ_PARTE(fICSal, "CONCSALIDAS"),
        // Other taxes, containers, land lots, notary register, social clubs
        AJ_PARTE(fCatOI, "CATOTROIMP"),
        AJ_PARTE(fCliOI, "CLIOTROIMP"),
        AJ_PARTE(fOtImp, "OTROIMP"),
        AJ_PARTE(fMCBAd, "ADICIONALES"),
        AJ_PARTE(fMCBMv, "MOVIMIENTOS"),
        AJ_PARTE(fMCBEs, "ESTADOS"),
        AJ_PARTE(fSolCo, "CONTRATOS"),
        AJ_PARTE(fSolLo, "LOTES"),
        AJ_PARTE(fSolPr, "PROSPECTOS"),
        AJ_PARTE(fSolFr, "FRACCIONAMIENTOS"),
        AJ_PARTE(fSolTi, "TIPOSCONTRATOS"),
        AJ_PARTE(fNotRe, "REGISTROUNICO"),
        AJ_PARTE(fCSInv, "INVITADOS"),
        AJ_PARTE(fCSInM, "INVITADOS"),
        AJ_PARTE(fCSGAF, "CONFACAU"),
        AJ_PARTE(fCSTCo, "TIPOCONTRATO"),
        AJ_PARTE(fCSSoM, "SOCIOS"),
        // Warehouse lines, deductions, labels, addenda, events, processed meat, route sales
        AJ_PARTE(fAlmFa, "ALMLINEAS"),
        AJ_PARTE(fCliDe, "DEDUCCIONES"),
        AJ_PARTE(fEtCfg, "ETIQUETAS"),
        AJ_PARTE(fEtiDe, "ETIQUETASDETALLE"),
        AJ_PARTE(fASTie, "SORIANA").sinGrabar(),
        AJ_PARTE(fASEMe, "SORIANA").sinGrabar(),
        AJ_PARTE(fOxxoT, "OXXO").sinGrabar(),
        AJ_PARTE(fEvent, "EVENTOS"),
        AJ_PARTE(fEvPre, "EVENTOSPRECIO"),
        AJ_PARTE(fEvAdj, "EVENTOSADJUNTOS"),
        AJ_PARTE(fEvCli, "EVENTOSCLIENTES"),
        AJ_PARTE(fEvTip, "TIPOEVENTOS"),
        AJ_PARTE(fRegis, "REGISTRO"),
        AJ_PARTE(fSolMe, "SOLICITUDMERITO"),
        AJ_PARTE(fCompr, "COMPRSOLICMERITO"),
        AJ_PARTE(fClaFo, "FOTOSCLASIFICACION"),
        AJ_PARTE(fTipMe, "TIPOMERITO"),
        AJ_PARTE(fCalif, "CALIFICACIONES"),
        AJ_PARTE(fJurCF, "JURADOSCATEGORIA"),
        AJ_PARTE(fEmCto, "COSTEOEMBUTIDOS"),
        AJ_PARTE(fEmCCa, "COSTEOCARNICOS"),
        AJ_PARTE(fEmCMP, "COSTEOMATERIAPRIMA"),
        AJ_PARTE(fEmCIn, "COSTEOINSUMOS"),
        AJ_PARTE(fEmCRe, "COSTEOREPROCESO"),
        AJ_PARTE(fEmCEn, "COSTEORESUMEN"),
        AJ_PARTE(fEmFor, "FORMULAS"),
        AJ_PARTE(fEmDFo, "DETALLEFORMULAS"),
        AJ_PARTE(fEmFAr, "FORMULARTICULOS"),
        AJ_PARTE(fLVtas, "LIQUIDACIONVENTAS"),
        AJ_PARTE(fLVTMo, "TIPOMONEDAS"),
        AJ_PARTE(fLVTGa, "TIPOGASTOS"),
        AJ_PARTE(fLVTDc, "DOCUMENTOSTMP"),
        AJ_PARTE(fLVTMv, "MOVIMIENTOTMP"),
        AJ_PARTE(fSQLCa, "SQLCATEGORIAS"),
        // Feedlot
        AJ_PARTE(fEClRe, "CLASIFICACIONES"),
        AJ_PARTE(fEEtap, "ETAPAS"),
        AJ_PARTE(fETipL, "TIPOSLOTES"),
        AJ_PARTE(fELote, "LOTES"),
        AJ_PARTE(fEConv, "CONVERSIONES"),
        AJ_PARTE(fERaza, "RAZAS"),
        AJ_PARTE(fETrat, "TRATAMIENTOS"),
        AJ_COPIA(fEdTra, fETrat),
        AJ_PARTE(fETipE, "TIPOSENFERMEDAD"),
        AJ_PARTE(fECort, "CORTERECEPCION"),
        AJ_PARTE(fECorD, "DETCORTERECEPCION"),
        AJ_PARTE(fEReHL, "HISTLOTESREGISTRO"),
        AJ_PARTE(fEReHP, "HISTPESOREGISTRO"),
        AJ_PARTE(fERece, "RECEPCION"),
        AJ_PARTE(fEReCl, "CLASIFRECEPCION"),
        AJ_PARTE(fEReAp, "APLICACIONESREG"),
        AJ_PARTE(fERegi, "REGISTRO"),
        AJ_PARTE(fEComp, "COMPRAGANADO"),
        AJ_PARTE(fEDCom, "DETCOMPRAGANADO"),
        AJ_PARTE(fEPrRL, "PROGRAMREIMPLANTESLOTE"),
        AJ_PARTE(fEEtLo, "ETAPASLOTE"),
        AJ_PARTE(fELotH, "LOTEHISTORICO"),
        AJ_PARTE(fECoGr, "CORTEGRANJA"),
        AJ_PARTE(fECoGD, "DETCORTEGRANJA"),
        AJ_PARTE(fEReMv, "REGISTROMOVTOS"),
        AJ_PARTE(fEConE, "CONCENTRADAS"),
        AJ_PARTE(fEConS, "CONCSALIDAS"),
        AJ_PARTE(fETAEn, "ENCABEZADOS"),
        AJ_COPIA(fETADe, fETAEn).grabaDe(&Instalacion::fETAEn),
        AJ_PARTE(fEServ, "SERVIDAS"),
        AJ_PARTE(fEGrLt, "GRANJALOTES"),
        AJ_PARTE(fEArCl, "ARTICTIPOSGANADO"),
        AJ_PARTE(fECoMu, "CONCMUERTE"),
        AJ_PARTE(fELect, "LECTURAS"),
        AJ_PARTE(fEVREn, "ENVIOVENTARASTRO"),
        AJ_PARTE(fEMaqu, "MAQUILAS"),
        AJ_PARTE(fEPrSe, "").omisionDe(&Instalacion::fEServ),
        AJ_PARTE(fECORR, "").omisionDe(&Instalacion::fEServ),
        AJ_PARTE(fEGtoO, "GASTOSOPERACION"),
        AJ_PARTE(fEGUIE, "GUIAS"),
        AJ_PARTE(fEGUID, "").omisionDe(&Instalacion::fEGUIE),
        AJ_PARTE(fEEQEF, "ETAPAFOR"),
        // Customers' employees, stock levels, storage, more financing tables, deposits
        AJ_PARTE(fClEmp, "EMPLEADOSCLIENTES"),
        AJ_PARTE(fNivIn, "NIVELESINVENTARIO"),
        AJ_PARTE(fLPreP, "ALMACENAJE"),
        AJ_PARTE(fLPCoE, "ALMACENAJE"),
        AJ_COPIA(fLPCoD, fLPCoE).grabaDe(&Instalacion::fLPCoE),
        AJ_COPIA(fLPCoR, fLPCoE).grabaDe(&Instalacion::fLPCoE),
        AJ_PARTE(fRaemE, "ENCABEZADO"),
        AJ_PARTE(fRaemD, "DETALLE"),
        AJ_PARTE(fCodMantto, "CODIGOMANTENIMIENTO"),
        AJ_PARTE(fFinCR, "REUNION"),
        AJ_PARTE(fDEPOE, "DEPOSITOS"),
        AJ_PARTE(fRVBAN, "BANCOS"),
        AJ_PARTE(fFMaRi, "MATRIZRIESGO"),
        AJ_PARTE(fFREda, "RANGOEDAD"),
        AJ_PARTE(fFRIng, "RANGOINGRESOMENSUAL"),
        AJ_PARTE(fFRTra, "RANGOTRANSACCIONES"),
        AJ_PARTE(fFRPCo, "RANGOPORCENTAJE"),
        AJ_PARTE(fFTrim, "TRIMESTRE"),
        AJ_PARTE(fFLOGR, "GRADORIESGO"),
        AJ_PARTE(fFComi, "COMISIONES").sinGrabar(),
        AJ_PARTE(fFApor, "APORTACIONES").sinGrabar(),
        AJ_PARTE(fFSCHI, "ENCABEZADO").releeAlGrabar(),
        // SAT catalogues and downloads, reconciliation, XML import, templates, online store
        AJ_PARTE(fSATUN, "UNIDADES"),
        AJ_PARTE(fSATAR, "ARTICULOS"),
        AJ_PARTE(fSATMO, "MONEDAS"),
        AJ_PARTE(fSATFP, "FORMASPAGO"),
        AJ_PARTE(fSATRF, "REGIMENFISCAL"),
        AJ_PARTE(fSATUC, "USOSCFDI"),
        AJ_PARTE(fSATPA, "PAISES"),
        AJ_PARTE(fSATTR, "TIPORELACION"),
        AJ_PARTE(fSATMP, "MATERIALPELIGROSO"),
        AJ_PARTE(fSATRE, "REMOLQUES"),
        AJ_PARTE(fDMESA, "DESCARGAMASIVAS"),
        AJ_PARTE(fDMDSA, "DESCARGAMASIVAS"),
        AJ_COPIA(fDSACA, fDocto).grabaDe(&Instalacion::fDocto),
        AJ_COPIA(fDSAPC, fDocto).grabaDe(&Instalacion::fDocto),
        AJ_PARTE(fREPMV, "INSTALACIONES"),
        AJ_COPIA(fREPDO, fREPMV),
        AJ_COPIA(fREPMR, fREPMV),
        AJ_COPIA(fDOCDR, fDocto).grabaDe(&Instalacion::fDocto),
        AJ_PARTE(fCSXEN, "CONCILIACION"),
        AJ_COPIA(fCSXDE, fCSXEN),
        AJ_COPIA(fCSXDD, fCSXEN),
        AJ_COPIA(fCSXDP, fCSXEN),
        AJ_COPIA(fCSXDR, fCSXEN),
        AJ_COPIA(fCSXVE, fCSXEN),
        AJ_COPIA(fCSXDA, fCSXEN),
        AJ_COPIA(fCSXDN, fCSXEN),
        AJ_COPIA(fCSXND, fCSXEN),
        AJ_COPIA(fCSXNN, fCSXEN),
        AJ_PARTE(fEqReI, "EQUIVALENCIAS"),
        AJ_PARTE(fAdxAr, "XMLARCHIVOS"),
        AJ_COPIA(fAdxEn, fAdxAr).grabaDe(&Instalacion::fAdxAr),
        AJ_COPIA(fAdxDe, fAdxAr).grabaDe(&Instalacion::fAdxAr),
        AJ_PARTE(fTempl, "TEMPLATES"),
        AJ_PARTE(fLifor, "LINEAFORMATO"),
        AJ_COPIA(fARTEC, fArtic).grabaDe(&Instalacion::fArtic),
        AJ_PARTE(fCPDIS, "DISTANCIAS"),
        AJ_COPIA(fDOCRE, fDocto).grabaDe(&Instalacion::fDocto),
        AJ_COPIA(fDOCCA, fDocto).grabaDe(&Instalacion::fDocto),
    });
    return t;
}

std::vector<Ajuste> nombresUsuariosAlmacen()
{
    return {
        AJ_PARTE(fUsrAr, "USRARTICULOS"),
        AJ_PARTE(fAlmAr, "ALMARTICULOS"),
    };
}

std::vector<Ajuste> nombresReportes()
{
    return {
        AJ_PARTE(fCLSEG, "SEGMENTO"),
        AJ_PARTE(fDOCRP, "DOCUMENTOSREPORTES"),
        AJ_PARTE(fMOVRP, "MOVIMIENTOSREPORTES"),
    };
}

// One blank reads as empty: these tables carry the bare code as their name.
std::vector<Ajuste> nombresClasifClientes()
{
    return {
        AJ_PARTE(fCLCLA, " "), AJ_PARTE(fCLCL2, " "), AJ_PARTE(fCLCL3, " "),
        AJ_PARTE(fCLCL4, " "), AJ_PARTE(fCLCL5, " "), AJ_PARTE(fCLCL6, " "),
        AJ_PARTE(fCLCL7, " "), AJ_PARTE(fCLCL8, " "), AJ_PARTE(fCLCL9, " "),
        AJ_PARTE(fCLCL0, " "),
    };
}

}  // namespace ajustes

namespace {

using I = Instalacion;

struct CodigoParte {
    const char* codigo;
    QString Instalacion::* parte;
};

// Every company table code with the member whose text follows it in the table's name.
const CodigoParte kEmpresa[] = {
    {"ARTIC_", &I::fArtic}, {"ARTDP_", &I::fArtic}, {"ARTIP_", &I::fArtiP}, {"ARTCL_", &I::fArtCl},
    {"ARTIE_", &I::fArtiE}, {"ARTPR_", &I::fArtPr}, {"ARTFO_", &I::fArtFo}, {"EXIST_", &I::fExist},
    {"PROVE_", &I::fProve}, {"PRVEM_", &I::fProve}, {"PRVBC_", &I::fProve}, {"CLIEN_", &I::fClien},
    {"CLIEM_", &I::fClien}, {"DOCTO_", &I::fDocto}, {"DOCFL_", &I::fDocto}, {"DOCAC_", &I::fDocto},
    {"DOCOR_", &I::fDocto}, {"DOCEX_", &I::fDocto}, {"MOVTO_", &I::fMovto}, {"MOVSE_", &I::fMovto},
    {"MOVPL_", &I::fMovto}, {"MOVDE_", &I::fMovto}, {"MOVOR_", &I::fMovto}, {"LECTM_", &I::fMovto},
    {"SERIE_", &I::fSerie}, {"CFDCE_", &I::fCFDCe}, {"UNIDA_", &I::fUnida}, {"IMPTO_", &I::fImpto},
    {"FAMIL_", &I::fFamil}, {"DIVIS_", &I::fDivis}, {"DSCTO_", &I::fDscto}, {"CLASI_", &I::fClasi},
    {"CLAS2_", &I::fClasi}, {"CLAS3_", &I::fClasi}, {"CLAS4_", &I::fClasi}, {"CLAS5_", &I::fClasi},
    {"CARAC_", &I::fCarac}, {"CARA2_", &I::fCarac}, {"CARA3_", &I::fCarac}, {"CARA4_", &I::fCarac},
    {"CARA5_", &I::fCarac}, {"CARA6_", &I::fCarac}, {"ALMAC_", &I::fAlmac}, {"PAQUE_", &I::fPaque},
    {"CPROR_", &I::fCPror}, {"CENTR_", &I::fCEntr}, {"CSALI_", &I::fCSali}, {"CNTRY_", &I::fCntry},
    {"DIREC_", &I::fDirec}, {"MIMRE_", &I::fMimRe}, {"FESER_", &I::fFESer}, {"FEFOL_", &I::fFEFol},
    {"FENCE_", &I::fFENCe}, {"TPPGO_", &I::fTpPgo}, {"BOLET_", &I::fBolet}, {"ARCHI_", &I::fArchi},
    {"ARDO2_", &I::fArDoc}, {"VPPTO_", &I::fVPpto}, {"DORIP_", &I::fDoRIP}, {"DSCAS_", &I::fDsCas},
    {"CMDPR_", &I::fCmDPr}, {"CMDPG_", &I::fCmDPG}, {"CMDPD_", &I::fCmDPD}, {"CONCF_", &I::fConCf},
    {"CONCU_", &I::fConCu}, {"CONPE_", &I::fConPE}, {"CONPD_", &I::fConPD}, {"CONP2_", &I::fConP2},
    {"CONCE_", &I::fConCE}, {"CONSD_", &I::fConSd}, {"CONAF_", &I::fConAF}, {"CINPC_", &I::fCINPC},
    {"CTPDE_", &I::fCTPDe}, {"CONBA_", &I::fConBa}, {"CONIC_", &I::fConIC}, {"COPRS_", &I::fCoPrs},
    {"CODIO_", &I::fCoDIO}, {"CODID_", &I::fCoDID}, {"COCFL_", &I::fCOCFL}, {"COFFE_", &I::fCOFFE},
    {"COFFL_", &I::fCOFFL}, {"COFDF_", &I::fCOFDF}, {"COFDP_", &I::fCOFDP}, {"COIMP_", &I::fCoImp},
    {"COCFI_", &I::fCoCFi}, {"CTASA_", &I::fCTasa}, {"CIETU_", &I::fCIETU}, {"POLOR_", &I::fPolOr},
    {"CONEC_", &I::fConEC}, {"CONEP_", &I::fConEP}, {"CONCC_", &I::fConCC}, {"CONPA_", &I::fConPA},
    {"CONFI_", &I::fConfi}, {"CONCA_", &I::fConCA}, {"BASAT_", &I::fBASat}, {"CEXEN_", &I::fCEXEN},
    {"CEXCC_", &I::fCEXCC}, {"CEXBC_", &I::fCEXBC}, {"CECHE_", &I::fCEChe}, {"CETRA_", &I::fCETra},
    {"CECOM_", &I::fCECom}, {"CECOE_", &I::fCECoE}, {"CEOMP_", &I::fCEOMP}, {"CEPCO_", &I::fCEPCo},
    {"CPTE3_", &I::fCPTe2}, {"CPTM2_", &I::fCPTM2}, {"CPDCO_", &I::fCPDCo}, {"CECMP_", &I::fCECMP},
    {"CECMO_", &I::fCECMo}, {"CONTS_", &I::fConTs}, {"CONLE_", &I::fConLE}, {"CONLD_", &I::fConLD},
    {"SUCUR_", &I::fSucur}, {"POS_SUPER_", &I::fSuper}, {"FSOCR_", &I::fFSoCr},
    {"FSCGA_", &I::fFSCGA}, {"FCENT_", &I::fFCent}, {"FGRUP_", &I::fFGrup}, {"FLSC2_", &I::fFLsCa},
    {"FCINT_", &I::fFCInt}, {"FICAT_", &I::fFICAT}, {"FFEVA_", &I::fFFeVa}, {"FCLAB_", &I::fFClAB},
    {"FTPPL_", &I::fFTpPl}, {"FPLDP_", &I::fFPLDP}, {"FPLAL_", &I::fFPLDA}, {"FCOPR_", &I::fFCoPr},
    {"FCODP_", &I::fFCoDP}, {"FDART_", &I::fFDeAr}, {"DETLE_", &I::fDetLE}, {"MULTD_", &I::fMultD},
    {"CONSC_", &I::fConsC}, {"FCEPB_", &I::fFCEPB}, {"FPEBL_", &I::fFPEBL}, {"FGRDA_", &I::fFGRDA},
    {"FCLHI_", &I::fFCLHI}, {"FPETR_", &I::fFPETR}, {"FPETE_", &I::fFPETE}, {"FONID_", &I::fFONID},
    {"CLIAC_", &I::fCliAc}, {"FMOCA_", &I::fFMoCa}, {"FMORE_", &I::fFMoRe}, {"FTPAS_", &I::fFTpAs},
    {"NACIO_", &I::fNacio}, {"FACCN_", &I::fFAcCN}, {"EXPIE_", &I::fExpIE}, {"EXIEE_", &I::fExIEE},
    {"FORDO_", &I::fForDo}, {"FORVA_", &I::fForVa}, {"FPLDQ_", &I::fFPLDQ}, {"FBCEN_", &I::fFBCEn},
    {"FBCDE_", &I::fFDBDe}, {"TIPPR_", &I::fTipPr}, {"CLAPR_", &I::fClaPr}, {"TIPCL_", &I::fTipCl},
    {"CLACL_", &I::fClaCl}, {"TIPDI_", &I::fTipDi}, {"CLADI_", &I::fClaDi}, {"GIROS_", &I::fGiros},
    {"TPREC_", &I::fTPrec}, {"USOSC_", &I::fUsosC}, {"CONDP_", &I::fCondP}, {"CONDE_", &I::fCondE},
    {"VENDE_", &I::fVende}, {"CAJON_", &I::fCajon}, {"STATS_", &I::fStats}, {"PROFE_", &I::fProfe},
    {"DEPEM_", &I::fDepEm}, {"PUEEM_", &I::fPueEm}, {"TIPAR_", &I::fTipAr}, {"NVOPR_", &I::fNvoPr},
    {"CIECO_", &I::fCieCo}, {"NOTAS_", &I::fNotaS}, {"INVFI_", &I::fInvFi}, {"DOLAR_", &I::fDolar},
    {"CENCO_", &I::fCenCo}, {"RPROE_", &I::fRProE}, {"RPROD_", &I::fRProD}, {"RANRE_", &I::fRanRe},
    {"NESTU_", &I::fNEstu}, {"COCUP_", &I::fCOcup}, {"TINMU_", &I::fTInmu}, {"TLICC_", &I::fTLicC},
    {"GARPR_", &I::fGarPr}, {"CLIBC_", &I::fCliBC}, {"TIPCB_", &I::fTipCB}, {"TIPID_", &I::fTipID},
    {"FGINM_", &I::fFGINM}, {"CLIFO_", &I::fCliFo}, {"CCSDO_", &I::fCCSdo}, {"CCMOV_", &I::fCCMov},
    {"CCCON_", &I::fCCCon}, {"CCLOG_", &I::fCCLog}, {"CCLCL_", &I::fCCLCl}, {"CCMOL_", &I::fCCMOl},
    {"FCCMC_", &I::fFCCMC}, {"CPSDO_", &I::fCPSdo}, {"CPMOV_", &I::fCPMov}, {"CPCON_", &I::fCPCon},
    {"PEDIM_", &I::fPedim}, {"ADUAN_", &I::fAduan}, {"DOCAU_", &I::fDocAu}, {"INCOT_", &I::fIncot},
    {"MARCA_", &I::fMarca}, {"TIPOP_", &I::fTipoP}, {"TEJID_", &I::fTejid}, {"COLOR_", &I::fColor},
    {"FALDA_", &I::fFalda}, {"ESTIL_", &I::fEstil}, {"TOQUI_", &I::fToqui}, {"FORRO_", &I::fForro},
    {"ACUES_", &I::fAcuEs}, {"ACUGR_", &I::fAcuGr}, {"ACUTP_", &I::fAcuTP}, {"ACUSP_", &I::fAcuSP},
    {"ACUSI_", &I::fAcuSi}, {"ACUEP_", &I::fAcuEp}, {"ACUBI_", &I::fAcuBi}, {"ACUAN_", &I::fAcuAn},
    {"ACUCA_", &I::fAcuCa}, {"ACUTL_", &I::fAcuTL}, {"ACUB2_", &I::fAcuB2}, {"ACUBS_", &I::fAcuBS},
    {"ACUAL_", &I::fAcuAl}, {"ACUFE_", &I::fAcuFe}, {"ARWSI_", &I::fARWSi}, {"ARWAY_", &I::fARWay},
    {"ARWHV_", &I::fARWHV}, {"ARWSE_", &I::fARWSe}, {"ARWAB_", &I::fARWAb}, {"ARWAL_", &I::fARWAl},
    {"ARWAN_", &I::fARWAn}, {"ARWCG_", &I::fARWCG}, {"ARWCD_", &I::fARWCD}, {"APYLV_", &I::fAPyLv},
    {"APYAL_", &I::fAPyAl}, {"APYFE_", &I::fAPyFe}, {"APYDI_", &I::fAPyDi}, {"APYGA_", &I::fAPyGa},
    {"APYGG_", &I::fAPyGG}, {"APYIN_", &I::fAPyIn}, {"APYMA_", &I::fAPyMa}, {"APYGT_", &I::fAPyGt},
    {"APYIV_", &I::fAPyIv}, {"APYMO_", &I::fAPyMO}, {"APYOC_", &I::fAPyOC}, {"APYDG_", &I::fAPyDG},
    {"AGTDI_", &I::fAGtDi}, {"AGTGA_", &I::fAGtGa}, {"AGTGG_", &I::fAGtGG}, {"AGTMA_", &I::fAGtMa},
    {"AGTGT_", &I::fAGtGt}, {"AGTIV_", &I::fAGtIv}, {"AGTOC_", &I::fAGtOC}, {"ADETR_", &I::fADETr},
    {"AEXTR_", &I::fAExTr}, {"AETAL_", &I::fAEtAl}, {"ACULT_", &I::fACult}, {"ATALI_", &I::fATAli},
    {"AORIL_", &I::fAOriL}, {"AEXAM_", &I::fAExAM}, {"ATEMP_", &I::fATemp}, {"NOEMP_", &I::fNoEmp},
    {"TRNEQ_", &I::fTrnEq}, {"TRNMV_", &I::fTrnMv}, {"FABRI_", &I::fFabri}, {"TRNTP_", &I::fTrnTp},
    {"TRNTA_", &I::fTrnTa}, {"TRNER_", &I::fTrnER}, {"TRNDR_", &I::fTrnDR}, {"TRNCT_", &I::fTrnCT},
    {"TRNCP_", &I::fTrnCP}, {"TRNCO_", &I::fTrnCO}, {"TRNDC_", &I::fTrnDC}, {"TRNCF_", &I::fTrnCF},
    {"TRNTT_", &I::fTrnTT}, {"TRNCE_", &I::fTrnCE}, {"TRNEM_", &I::fTrnEM}, {"TRNTE_", &I::fTrnTE},
    {"TRNSE_", &I::fTrnSE}, {"TRNFA_", &I::fTrnFA}, {"TRNMA_", &I::fTrnMA}, {"TRNCL_", &I::fTrnCL},
    {"TRNTF_", &I::fTrnTF}, {"TRNTJ_", &I::fTrnTJ}, {"TRNTD_", &I::fTrnTD}, {"CLIAD_", &I::fCliAd},
    {"CLIHU_", &I::fCliHu}, {"CLIHI_", &I::fCliHI}, {"TMANT_", &I::fTMant}, {"CGTOS_", &I::fCGtos},
    {"RCALR_", &I::fRCalR}, {"RPRIR_", &I::fRPriR}, {"RCORR_", &I::fRCorR}, {"RUSUA_", &I::fRUsua},
    {"RADIC_", &I::fRAdic}, {"RRENO_", &I::fRRenO}, {"RRENG_", &I::fRRenG}, {"RLECT_", &I::fRLect},
    {"RLECM_", &I::fRLecM}, {"RSCLA_", &I::fRSCla}, {"RGRAN_", &I::fRGran}, {"RLRNG_", &I::fRLRng},
    {"RLIQU_", &I::fRLiqu}, {"RREAN_", &I::fRReAn}, {"RLIQE_", &I::fRLiqE}, {"RLIQD_", &I::fRLiqE},
    {"RCLAS_", &I::fRClas}, {"RLIQR_", &I::fRLiqR}, {"RCTOP_", &I::fRCtoP}, {"RPPGR_", &I::fRPPGr},
    {"RPROG_", &I::fRProg}, {"RGAJU_", &I::fRGaJu}, {"RCOEM_", &I::fRCoEm}, {"RCTEO_", &I::fRCTeo},
    {"RINSD_", &I::fRInsD}, {"RLENC_", &I::fRLEnc}, {"RTARI_", &I::fRTari}, {"RCTLE_", &I::fRCtLE},
    {"RCTRE_", &I::fRCtRe}, {"RCTRV_", &I::fRCTRV}, {"RINTB_", &I::fRInTb}, {"RCRES_", &I::fRCRes},
    {"RCONT_", &I::fRCont}, {"RTIAN_", &I::fRTiAn}, {"CATOI_", &I::fCatOI}, {"CLIOI_", &I::fCliOI},
    {"OTIMP_", &I::fOtImp}, {"MCBAD_", &I::fMCBAd}, {"MCBMV_", &I::fMCBMv}, {"MCBES_", &I::fMCBEs},
    {"SOLCO_", &I::fSolCo}, {"SOLLO_", &I::fSolLo}, {"SOLPR_", &I::fSolPr}, {"SOLFR_", &I::fSolFr},
    {"SOLTI_", &I::fSolTi}, {"NOTRE_", &I::fNotRe}, {"CSINV_", &I::fCSInv}, {"CSINM_", &I::fCSInM},
    {"CSGAF_", &I::fCSGAF}, {"CSTCO_", &I::fCSTCo}, {"CSSOM_", &I::fCSSoM}, {"ALMFA_", &I::fAlmFa},
    {"CLIDE_", &I::fCliDe}, {"ETCFG_", &I::fEtCfg}, {"ETIDE_", &I::fEtiDe}, {"ASTIE_", &I::fASTie},
    {"ASEME_", &I::fASEMe}, {"OXXOT_", &I::fOxxoT}, {"EVENT_", &I::fEvent}, {"EVPRE_", &I::fEvPre},
    {"EVADJ_", &I::fEvAdj}, {"EVCLI_", &I::fEvCli}, {"EVTIP_", &I::fEvTip},
    {"FP_REGIS_", &I::fRegis}, {"FP_SOLME_", &I::fSolMe}, {"FP_COMPR_", &I::fCompr},
    {"FP_CLAFO_", &I::fClaFo}, {"FP_TIPME_", &I::fTipMe}, {"FP_CALIF_", &I::fCalif},
    {"FP_JURCF_", &I::fJurCF}, {"EMCTO_", &I::fEmCto}, {"EMCCA_", &I::fEmCCa},
    {"EMCMP_", &I::fEmCMP}, {"EMCIN_", &I::fEmCIn}, {"EMCRE_", &I::fEmCRe}, {"EMCEN_", &I::fEmCEn},
    {"EMFOR_", &I::fEmFor}, {"EMDFO_", &I::fEmDFo}, {"EMFAR_", &I::fEmFAr}, {"LVTAS_", &I::fLVtas},
    {"LVTMO_", &I::fLVTMo}, {"LVTGA_", &I::fLVTGa}, {"LVTDC_", &I::fLVTDc}, {"LVTMV_", &I::fLVTMv},
    {"SQLCA_", &I::fSQLCa}, {"ECLRE_", &I::fEClRe}, {"EETAP_", &I::fEEtap}, {"ETIPL_", &I::fETipL},
    {"ELOTE_", &I::fELote}, {"ECONV_", &I::fEConv}, {"ERAZA_", &I::fERaza}, {"ETRAT_", &I::fETrat},
    {"EDTRA_", &I::fEdTra}, {"ETIPE_", &I::fETipE}, {"ECORT_", &I::fECort}, {"ECORD_", &I::fECorD},
    {"EREHL_", &I::fEReHL}, {"EREHP_", &I::fEReHP}, {"ERECE_", &I::fERece}, {"ERECL_", &I::fEReCl},
    {"EREAP_", &I::fEReAp}, {"EREGI_", &I::fERegi}, {"ECOMP_", &I::fEComp}, {"EDCOM_", &I::fEDCom},
    {"EPRRL_", &I::fEPrRL}, {"EETLO_", &I::fEEtLo}, {"ELOTH_", &I::fELotH}, {"ECOGR_", &I::fECoGr},
    {"ECOGD_", &I::fECoGD}, {"EREMV_", &I::fEReMv}, {"ECONE_", &I::fEConE}, {"ECONS_", &I::fEConS},
    {"ETAEN_", &I::fETAEn}, {"ETADE_", &I::fETADe}, {"ESER2_", &I::fEServ}, {"EGRLT_", &I::fEGrLt},
    {"EARCL_", &I::fEArCl}, {"ECOMU_", &I::fECoMu}, {"ELECT_", &I::fELect}, {"EVREN_", &I::fEVREn},
    {"EVRDE_", &I::fEVREn}, {"EMAQE_", &I::fEMaqu}, {"EMAQA_", &I::fEMaqu}, {"EMAQS_", &I::fEMaqu},
    {"EPRSE_", &I::fEPrSe}, {"ECORR_", &I::fECORR}, {"EGTOO_", &I::fEGtoO}, {"EGUIE_", &I::fEGUIE},
    {"EGUID_", &I::fEGUID}, {"EEQEF_", &I::fEEQEF}, {"CLEMP_", &I::fClEmp}, {"NIVIN_", &I::fNivIn},
    {"LPREP_", &I::fLPreP}, {"LPCOE_", &I::fLPCoE}, {"LPCOD_", &I::fLPCoD}, {"LPCOR_", &I::fLPCoR},
    {"RAEME_", &I::fRaemE}, {"RAEMD_", &I::fRaemD}, {"FINCR_", &I::fFinCR}, {"DEPOE_", &I::fDEPOE},
    {"RVBAN_", &I::fRVBAN}, {"FMARI_", &I::fFMaRi}, {"FREDA_", &I::fFREda}, {"FRING_", &I::fFRIng},
    {"FRTRA_", &I::fFRTra}, {"FRPCO_", &I::fFRPCo}, {"FTRIM_", &I::fFTrim}, {"FLOGR_", &I::fFLOGR},
    {"FCOMI_", &I::fFComi}, {"FAPOR_", &I::fFApor}, {"FSCHI_", &I::fFSCHI}, {"SATUN_", &I::fSATUN},
    {"SATAR_", &I::fSATAR}, {"SATMO_", &I::fSATMO}, {"SATFP_", &I::fSATFP}, {"SATRF_", &I::fSATRF},
    {"SATUC_", &I::fSATUC}, {"SATPA_", &I::fSATPA}, {"SATTR_", &I::fSATTR}, {"SATMP_", &I::fSATMP},
    {"SATRE_", &I::fSATRE}, {"DMESA_", &I::fDMESA}, {"DMDSA_", &I::fDMDSA}, {"DSACA_", &I::fDSACA},
    {"DSAPC_", &I::fDSAPC}, {"REPMV_", &I::fREPMV}, {"REPDO_", &I::fREPDO}, {"REPMR_", &I::fREPMR},
    {"DOCDR_", &I::fDOCDR}, {"CSXEN_", &I::fCSXEN}, {"CSXDE_", &I::fCSXDE}, {"CSXDD_", &I::fCSXDD},
    {"CSXDP_", &I::fCSXDP}, {"CSXDR_", &I::fCSXDR}, {"CSXVE_", &I::fCSXVE}, {"CSXDA_", &I::fCSXDA},
    {"CSXDN_", &I::fCSXDN}, {"CSXND_", &I::fCSXND}, {"CSXNN_", &I::fCSXNN}, {"EQREI_", &I::fEqReI},
    {"ADXAR_", &I::fAdxAr}, {"ADXEN_", &I::fAdxEn}, {"ADXDE_", &I::fAdxDe}, {"TEMPL_", &I::fTempl},
    {"LIFOR_", &I::fLifor}, {"ARTEC_", &I::fARTEC}, {"CPDIS_", &I::fCPDIS}, {"DOCRE_", &I::fDOCRE},
    {"DOCCA_", &I::fDOCCA}, {"USRAR_", &I::fUsrAr}, {"ALMAR_", &I::fAlmAr}, {"CLSEG_", &I::fCLSEG},
    {"DOCRP_", &I::fDOCRP}, {"MOVRP_", &I::fMOVRP}, {"CLCLA_", &I::fCLCLA}, {"CLCL2_", &I::fCLCL2},
    {"CLCL3_", &I::fCLCL3}, {"CLCL4_", &I::fCLCL4}, {"CLCL5_", &I::fCLCL5}, {"CLCL6_", &I::fCLCL6},
    {"CLCL7_", &I::fCLCL7}, {"CLCL8_", &I::fCLCL8}, {"CLCL9_", &I::fCLCL9}, {"CLCL0_", &I::fCLCL0},
};

// The same codes in the other installation's database and in the supplies database.
const CodigoParte kSecundaria[] = {{"DOCTO_", &I::fSecDocto}, {"MOVTO_", &I::fSecMovto}};
const CodigoParte kInsumos[] = {
    {"ARTIC_", &I::fIArti}, {"EXIST_", &I::fIExis}, {"DOCTO_", &I::fIDoct},
    {"MOVTO_", &I::fIMovt}, {"UNIDA_", &I::fIUnid}, {"ALMAC_", &I::fIAlma},
    {"FAMIL_", &I::fIFami}, {"CENTR_", &I::fICEnt}, {"CSALI_", &I::fICSal},
};

template <std::size_t N>
QHash<QString, QString Instalacion::*> indice(const CodigoParte (&lista)[N])
{
    QHash<QString, QString Instalacion::*> h;
    for (const CodigoParte& c : lista) h.insert(QString::fromLatin1(c.codigo), c.parte);
    return h;
}

const QHash<QString, QString Instalacion::*>& indicePorBase(BaseTablas base)
{
    static const auto empresa = indice(kEmpresa);
    static const auto secundaria = indice(kSecundaria);
    static const auto insumos = indice(kInsumos);
    switch (base) {
    case BaseTablas::Secundaria: return secundaria;
    case BaseTablas::Insumos: return insumos;
    case BaseTablas::Empresa: break;
    }
    return empresa;
}

QString nombreBase(BaseTablas base)
{
    switch (base) {
    case BaseTablas::Secundaria: return QStringLiteral(" en la instalación secundaria");
    case BaseTablas::Insumos: return QStringLiteral(" en la base de insumos");
    case BaseTablas::Empresa: break;
    }
    return QString();
}

// The member's name, which is the key a configuration screen shows for it.
QString claveParte(QString Instalacion::* parte)
{
    for (const ajustes::Ajuste& a : ajustes::tabla()) {
        const auto* m = std::get_if<QString Instalacion::*>(&a.miembro);
        if (a.parteNombre && m && *m == parte) return QString::fromLatin1(a.claveEscrita());
    }
    return QString();
}

}  // namespace

bool Instalacion::esParteNombreValida(const QString& parte)
{
    // Firebird reads an unquoted name made of ASCII letters, digits and '_' as one
    // identifier; any other character could change the statement the name is put in.
    for (const QChar c : parte) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                        || u == '_';
        if (!ok) return false;
    }
    return true;
}

QString Instalacion::nombreTabla(const QString& codigo, BaseTablas base) const
{
    const auto parte = indicePorBase(base).value(codigo, nullptr);
    if (!parte)
        throw ErrorInstalacion(QStringLiteral("No existe una tabla con el código %1%2.")
                                   .arg(codigo, nombreBase(base)));
    const QString& valor = this->*parte;
    if (!esParteNombreValida(valor))
        throw ErrorInstalacion(ajustes::mensajeParteInvalida(claveParte(parte), valor)
                               + QStringLiteral(" No se puede usar la tabla %1.").arg(codigo));
    return codigo + valor;
}

QStringList Instalacion::codigosTabla(BaseTablas base)
{
    QStringList codigos;
    auto agrega = [&codigos](const auto& lista) {
        for (const CodigoParte& c : lista) codigos << QString::fromLatin1(c.codigo);
    };
    switch (base) {
    case BaseTablas::Secundaria: agrega(kSecundaria); break;
    case BaseTablas::Insumos: agrega(kInsumos); break;
    case BaseTablas::Empresa: agrega(kEmpresa); break;
    }
    return codigos;
}
