#pragma once
// Installation settings of the current company and the session globals that every
// package reads and the main program sets at login.
//
// Instalacion holds every setting of one company: identity texts, database locations,
// the name part of every company table, e-invoicing and mail, operation restrictions,
// sales, accounting and industry options. Lee fills it from the settings store
// (QZINI_QZINI, section asCapitulo), Graba writes it back; packages read and assign the
// members directly. `instal` is the object of the open company; other companies' objects
// are built with the three-argument or the four-text constructor and used read-only.
//
// Table names: a company table is named by its code followed by a name part held here
// (DOCTO_ + fDocto = "DOCTO_DOCUMENTOS"). Build names only through nombreTabla, which
// refuses a name part that is not made of letters, digits and '_', so no setting can
// change the text of a statement.
//
// Secrets (FESMTPClave, FEClaveAcceso, cardovaPassword) are plain in memory and stored
// enciphered (AES-256-GCM) under the installation key file beside the program's INI
// (archivoClaveInstalacion), which every workstation of the company must hold.

#include <QString>
#include <QStringList>

#include <QHash>
#include <memory>
#include <stdexcept>

class FbDatabase;
class QBuffer;

extern QString asRelease;       // release of the running program
extern QString asCapitulo;      // settings-store section of the installation settings
extern int bloqueaClte;         // blocking of inactive customers switched on
extern int Administrador;       // the logged-in user is an administrator
extern int SucursalRemota;      // this workstation works as a remote branch
extern QString CiaNom;          // name of the current company
extern QString RFCFiscal;       // tax id of the current company
extern QString EmpresaActual;   // code of the current company
extern QString UsuarioActual;   // logged-in user
extern QString ClaveUsuario;    // the password typed at login, for the session only
extern QString CriptoClave;     // scratch of the login and company dialogs
extern QString SistemaActual;   // name of the running system
extern QString EmpDBServidor;   // database server of the current company
extern QString EmpDBBaseDatos;  // database file of the current company
extern QString IdiomaSis;       // language code of the user interface

// The program INI beside the executable: its folder, its file name with the extension
// ".INI". VALDRIK_INI names another file (tests, a second installation on one machine).
QString archivoIniPrograma();
// The installation key that enciphers the stored secrets: the program INI's name with the
// extension ".key", made on first use, readable by its owner only.
QString archivoClaveInstalacion();

// A refusal of the settings layer (a table code or name part that cannot be used, an
// object with no database to read or write), with the Spanish text the user sees.
class ErrorInstalacion : public std::runtime_error {
public:
    explicit ErrorInstalacion(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Which database a table code is named for: the company's own, the secondary
// installation's (DBSecundaria) or the supplies database (DBInsumos).
enum class BaseTablas { Empresa, Secundaria, Insumos };

class Instalacion {
public:
    // Empty; bound to the open company and read when EmpresaActual is not blank.
    Instalacion();
    // Binds to the given company, open connection and system name, and reads.
    Instalacion(const QString& empresa, FbDatabase* baseDatos, const QString& sistema);
    // Reads another company's settings through a connection of its own ("servidor:base",
    // with the database administrator's account), which it closes before returning; on an
    // error shows "227 - <message>" and keeps what was read.
    Instalacion(const QString& empresa, const QString& servidor, const QString& baseDatosArchivo,
                const QString& sistema);
    ~Instalacion();
    Instalacion(const Instalacion&) = delete;
    Instalacion& operator=(const Instalacion&) = delete;

    void asigarConexion(const QString& empresa, FbDatabase* baseDatos, const QString& sistema);

    // Fills every setting from the store of the bound company. A database error ends it
    // at that key and reaches the caller. A stored name part that cannot be a table name
    // is refused with a warning (avisos()) and its default kept.
    void Lee();
    // Writes every setting for EmpresaActual on the central data module's connection. A
    // name part that cannot be a table name refuses the whole save (ErrorInstalacion,
    // nothing written).
    void Graba();
    // What the last Lee or Graba had to warn about (a refused name part, a secret this
    // workstation cannot read), for the caller to show under tituloAvisos(); nothing
    // here opens a window.
    const QStringList& avisos() const { return avisos_; }
    static QString tituloAvisos();
    // Why the constructor that opens another company's database could not read it
    // ("227 - " and the reason), empty when it could; the caller shows or records it.
    const QString& errorLectura() const { return errorLectura_; }
    // Records asRelease as the company's last release (the member keeps its value).
    void actualizaRelease();

    QString dameBaseDatos() const;    // DBTCPIP ":" DBBaseDatos
    QString dameBaseDatosBk() const;  // DBKTCPIP ":" DBKBaseDatos
    // By DBTipoBD: 1 DBServidor, 2 DBTCPIP, otherwise this workstation's name (kept in
    // DBServidor).
    QString dameServidor();

    // --- table names
    // The physical name of a table: its code followed by its name part. ErrorInstalacion
    // for an unknown code or a name part holding anything but letters, digits and '_'.
    QString nombreTabla(const QString& codigo, BaseTablas base = BaseTablas::Empresa) const;
    // Every code that nombreTabla knows for that database.
    static QStringList codigosTabla(BaseTablas base = BaseTablas::Empresa);
    // True when the text may follow a code in a table name (the empty text included).
    static bool esParteNombreValida(const QString& parte);

    // --- document types: display name and four-letter code, empty for an unknown type
    static const QString& dameTipoDocto(int tipo);
    static QString dameTipoDoctoCorto(int tipo);

    // --- module switches of the session's company, from the program INI ("Si"/"No")
    static bool buscaModulo(const QString& opcion);
    static bool esInventario();
    static bool esVentas();
    static bool esCxC();
    static bool esCxP();
    static bool esContabilidad();
    static bool esComVend();
    static bool esSombrereria();
    static bool esAcuicola();
    static bool esAcuicolaBasico();
    static bool modGastosTrans();
    static bool esRastro();
    static bool esSalaCorte();
    static bool esLiqCanales();
    static bool esContenedores();
    static bool esNotariaEscrituraciones();
    static bool esPyme();
    static bool esLigaVqx();
    static bool esSolares();
    static bool esPorcionados();
    static bool esClubesSoc();
    static bool esCFD();
    static bool esAddendaSoriana();
    static bool esCRM();
    static bool esAddendaOxxo();
    static bool esEmbutidos();
    static bool esEngorda();
    static bool esRecArrenda();
    static bool esRecHonorario();
    static bool esAddendaComercial();
    static bool esCodBidimensional();
    static bool esVentaEnRuta();
    static bool esAddendaCasaLey();
    static bool esProduccion();
    static bool esAbonosCartera();
    static bool esNivelInventarios();
    static bool esLigaVelmor();
    static bool esMineria();
    static bool esAddendaPepsiCo();
    static bool esAddendaSahuayo();
    static bool esConsolidaciones();
    static bool esDODIVES();
    static bool esAddendaFEMSA();
    static bool esRetInfPagos();
    static bool esCasaEmpeno();
    static bool esLogistica();
    static bool esRentaAutos();
    static bool esTaxUSA();
    static bool esCFDICCE();
    static bool esAddendaAutozone();
    static bool esAddendaWalmart();
    static bool esAuditoriaSAT();
    static bool esValidacionEfosEdos();
    static bool esEcommerce();
    static bool esCardova();
    static bool esCartaPorte();
    static bool esAddendaNeto();
    static bool esSeleccionSucursales();

    // --- rights of the session's user (settings store, section = the user's name)
    static bool soloConFechaDeHoy();
    static bool crearDoctosOtrosMeses();
    static bool modDoctosOtrosMeses();
    static bool engordaMostrarCostosReportes();

    // The e-invoicing providers, each followed by CR LF, in the order that decides stamping.
    static QString dameListaFEProveedores();

    // --- single settings stored at once for the session's company
    void grabaPckLstFac(int formato);
    void grabaGenContab(int ejercicio, int periodo);
    double dameInteresNormal();
    double dameInteresMoratorio();
    void grabaInteresNormal(double tasa);
    void grabaInteresMoratorio(double tasa);
    void grabaGrabaNumCanales(int clasificados, int estandar, int exportacion, int vacasToros);

    // ---------------------------------------------------------------------------------
    // The settings, in the order Lee reads them. Each member with a key bears its name.

    FbDatabase* baseDatos = nullptr;  // the connection read from; not owned

    // Company identity, the recorded and running release, the company database as the
    // session reached it (never read back) and the backup database.
    QString cianom, direcc, dirSucursal, regist, telefonos, lugarExpedicion, eMail, webPage;
    QString asMision, asVision, asOCNomS, asOCNomM, asOCNomP, asNomTck, asMsgT01, asMsg001;
    QString lastRelease, currentRelease;
    int DBTipoBD{}, DBProtocolo{};
    QString DBServidor, DBBaseDatos, DBTCPIP;
    int DBKTipoBD{}, DBKProtocolo{};
    QString DBKServidor, DBKBaseDatos, DBKTCPIP;

    // Table name parts: a table's physical name is its code followed by one of these
    // (see nombreTabla). Some are copies of others, taken again at every reading.
    QString fArtic, fArtiP, fArtCl, fArtiE, fArtPr, fArtFo, fExist, fTablas, fProve, fClien, fCliEM;
    QString fDocto, fMovto, fSerie, fCFDCe, fFisic, fEtiqu, fUnida, fImpto, fFamil, fDivis, fDscto;
    QString fClasi, fCarac, fAlmac, fPaque, fCPror, fCEntr, fCSali, fCntry, fDirec, fMimRe, fFESer;
    QString fFEFol, fFENCe, fTpPgo, fBolet, fArchi, fArDoc, fVPpto, fDoRIP, fDsCas, fCmDPr, fCmDPG;
    QString fCmDPD, fConCf, fConCu, fConPE, fConPD, fConP2, fConCE, fConSd, fConAF, fCINPC, fCTPDe;
    QString fConBa, fConIC, fCoPrs, fCoDIO, fCoDID, fCOCFL, fCOFFE, fCOFFL, fCOFDF, fCOFDP, fCoImp;
    QString fCoCFi, fCTasa, fCIETU, fPolOr, fConEC, fConEP, fConCC, fConPA, fConfi, fConCA, fBASat;
    QString fCEXEN, fCEXCC, fCEXBC, fCEChe, fCETra, fCECom, fCECoE, fCEOMP, fCEPCo, fCPTe2, fCPTM2;
    QString fCPDCo, fCECMP, fCECMo, fConTs, fConLE, fConLD, fSucur, fSuper, fFSoCr, fFSCGA, fFCent;
    QString fFGrup, fFLsCa, fFCInt, fFICAT, fFFeVa, fFClAB, fFTpPl, fFPLDP, fFPLDA, fFCoPr, fFCoDP;
    QString fFDeAr, fDetLE, fMultD, fConsC, fFCEPB, fFPEBL, fFGRDA, fFCLHI, fFPETR, fFPETE, fFONID;
    QString fCliAc, fFMoCa, fFMoRe, fFTpAs, fNacio, fFAcCN, fExpIE, fExIEE, fForDo, fForVa, fCliAB;
    QString fFPLDQ, fFBCEn, fFDBDe, fTipPr, fClaPr, fTipCl, fClaCl, fTipDi, fClaDi, fGiros, fTPrec;
    QString fUsosC, fCondP, fCondE, fVende, fCajon, fStats, fProfe, fDepEm, fPueEm, fTipAr, fNvoPr;
    QString fCieCo, fNotaS, fInvFi, fDolar, fCenCo, fUbica, fRProE, fRProD, fRanRe, fNEstu, fCOcup;
    QString fTInmu, fTLicC, fGarPr, fCliBC, fTipCB, fTipID, fFGINM, fCliFo, fCCSdo, fCCMov, fCCCon;
    QString fCCLog, fCCLCl, fCCMOl, fFCCMC, fCPSdo, fCPMov, fCPCon, fPedim, fAduan, fDocAu, fIncot;
    QString fFormu, fProdM, fSecDocto, fSecMovto;

    // Secondary installation and supplies databases ("server:file", "*" for none) and
    // the payroll system's INI file.
    QString DBSecundaria, DBInsumos, NominaIni;

    // Accounts grouped by the balance sheet ("mayor-sub-..." lists).
    QString CtaActCirc, CtaActFijo, CtaActDife, CtaPasCP, CtaPasLP, CtaCapital;

    // More table name parts.
    QString fMarca, fTipoP, fTejid, fColor, fFalda, fEstil, fToqui, fForro, fAcuEs, fAcuGr, fAcuTP;
    QString fAcuSP, fAcuSi, fAcuEp, fAcuBi, fAcuAn, fAcuCa, fAcuTL, fAcuB2, fAcuBS, fAcuAl, fAcuFe;
    QString fARWSi, fARWay, fARWHV, fARWSe, fARWAb, fARWAl, fARWAn, fARWCG, fARWCD, fAPyLv, fAPyAl;
    QString fAPyFe, fAPyDi, fAPyGa, fAPyGG, fAPyIn, fAPyMa, fAPyGt, fAPyIv, fAPyMO, fAPyOC, fAPyDG;
    QString fAGtLv, fAGtAl, fAGtFe, fAGtDi, fAGtGa, fAGtGG, fAGtIn, fAGtMa, fAGtGt, fAGtIv, fAGtMO;
    QString fAGtOC, fAGtDG, fADETr, fAExTr, fAEtAl, fACult, fATAli, fAOriL, fAExAM, fATemp, fNoEmp;
    QString fNoPpt, fTrnEq, fTrnMv, fFabri, fTrnTp, fTrnTa, fTrnER, fTrnDR, fTrnCT, fTrnCP, fTrnCO;
    QString fTrnDC, fTrnCF, fTrnTT, fTrnCE, fTrnEM, fTrnTE, fTrnSE, fTrnFA, fTrnMA, fTrnCL, fTrnTF;
    QString fTrnTJ, fTrnTD, fCliAd, fCliHu, fCliHI, fTMant, fCGtos, fRCalR, fRPriR, fRCorR, fRUsua;
    QString fRAdic, fRRenO, fRRenG, fRLect, fRLecM, fRSCla, fRGran, fRLRng, fRLiqu, fRReAn, fRLiqE;
    QString fRClas, fRLiqR, fRCtoP, fRPPGr, fRProg, fRGaJu, fRCoEm, fRCTeo, fRInsD, fRLEnc, fRTari;
    QString fRCtLE, fRCtRe, fRCTRV, fRInTb, fRCRes, fRCont, fRTiAn, fIArti, fIArFo, fIExis, fIDoct;
    QString fIMovt, fIUnid, fIImpt, fIFami, fIDivi, fIDsct, fIAlma, fICEnt, fICSal, fCatOI, fCliOI;
    QString fOtImp, fMCBAd, fMCBMv, fMCBEs, fSolCo, fSolLo, fSolPr, fSolFr, fSolTi, fNotRe, fCSInv;
    QString fCSInM, fCSGAF, fCSTCo, fCSSoM, fAlmFa, fCliDe, fEtCfg, fEtiDe, fASTie, fASEMe, fOxxoT;
    QString fEvent, fEvPre, fEvAdj, fEvCli, fEvTip, fRegis, fSolMe, fCompr, fClaFo, fTipMe, fCalif;
    QString fJurCF, fEmCto, fEmCCa, fEmCMP, fEmCIn, fEmCRe, fEmCEn, fEmFor, fEmDFo, fEmFAr, fLVtas;
    QString fLVTMo, fLVTGa, fLVTDc, fLVTMv, fSQLCa, fEClRe, fEEtap, fETipL, fELote, fEConv, fERaza;
    QString fETrat, fEdTra, fETipE, fECort, fECorD, fEReHL, fEReHP, fERece, fEReCl, fEReAp, fERegi;
    QString fEComp, fEDCom, fEPrRL, fEEtLo, fELotH, fECoGr, fECoGD, fEReMv, fEConE, fEConS, fETAEn;
    QString fETADe, fEServ, fEGrLt, fEArCl, fECoMu, fELect, fEVREn, fEMaqu, fEPrSe, fECORR, fEGtoO;
    QString fEGUIE, fEGUID, fEEQEF, fClEmp, fNivIn, fLPreP, fLPCoE, fLPCoD, fLPCoR, fRaemE, fRaemD;
    QString fCodMantto, fFinCR, fDEPOE, fRVBAN, fFMaRi, fFREda, fFRIng, fFRTra, fFRPCo, fFTrim;
    QString fFLOGR, fFComi, fFApor, fFSCHI, fSATUN, fSATAR, fSATMO, fSATFP, fSATRF, fSATUC, fSATPA;
    QString fSATTR, fSATMP, fSATRE, fDMESA, fDMDSA, fDSACA, fDSAPC, fREPMV, fREPDO, fREPMR, fDOCDR;
    QString fCSXEN, fCSXDE, fCSXDD, fCSXDP, fCSXDR, fCSXVE, fCSXDA, fCSXDN, fCSXND, fCSXNN, fEqReI;
    QString fAdxAr, fAdxEn, fAdxDe, fTempl, fLifor, fARTEC, fCPDIS, fDOCRE, fDOCCA;

    // Logos and photo folders; LogoBinario holds the bytes of the report logo to save.
    QString LogoRepo, LogoFron, LogoPost, LogoTick;
    std::unique_ptr<QBuffer> LogoBinario;
    QString DirFotos, DirFotosArticulos, DirFotosProveedores, DirFotosClientes, DirFotosDirectorio;

    // Two more table name parts.
    QString fUsrAr, fAlmAr;

    // Captions of the article classifications and characteristics ("Sin Nombre" = unused).
    QString Clasific01, Clasific02, Clasific03, Clasific04, Clasific05, Caracter01, Caracter02;
    QString Caracter03, Caracter04, Caracter05, Caracter06;

    // Current fiscal year and period, IETU, opening and closing entry ranges (yyyymmdd).
    int ConEjercicioActual{}, ConPeriodoActual{};
    QString ConIETUCtaBan, ConIETUTPol;
    int rngPolAperIni{}, rngPolAperFin{}, rngPolCierreIni{}, rngPolCierreFin{};

    // Captions of the cost centre and department levels.
    QString CenCos, Depto01, Depto02, Depto03, Depto04;

    // Electronic invoicing, stamping provider (the access data lie in the provider's
    // own section), mail account, taxpayer, fiscal and expedition addresses.
    // FESMTPClave and FEClaveAcceso are secrets: plain here, enciphered in the store.
    // FERFC always equals RFCFiscal.
    int FEUsar{}, FEVersion{}, FEBidimUsar{};
    QString FEProveedor, FERFCAcceso, FEUserAcceso, FEClaveAcceso;
    // The stamping service: its address, its namespace (the SOAP actions are the
    // namespace followed by the operation) and its time-outs in milliseconds.
    QString FEServicioURL, FEServicioNamespace;
    // The site that publishes the Oxxo addenda's namespace and schema ("http://host"):
    // both are this text followed by their paths.
    QString FEOxxoServidor;
    int FEServicioMsConexion{}, FEServicioMsEnvio{}, FEServicioMsRecepcion{};
    int FEZonaHoraria{}, FEDecimalesXML{};
    QString MailSendPath, FESMTPServidor;
    int FESMTPPuerto{};
    QString FESMTPCuenta, FESMTPEMail, FESMTPCc, FESMTPClave;
    int FESMTPAuthType{}, FESMTPTipoSSL{}, FESMTPRequiereSSL{}, FESMTPNombreServicio{};
    int regimenFiscal{};
    QString regimenFiscalNom, repLegalRFC, repLegalCURP, FERFC;
    int FINfmtoEdoCta{};
    QString FEDFCalle, FEDFCodPos, FEDFNoExt, FEDFNoInt, FEDFCol, FEDFPoblac, FEDFMunic, FEDFEstado;
    QString FEDFPais, FEDECalle, FEDECodPos;
    int FEDENoExt{};
    QString FEDENoInt, FEDETel, FEDECol, FEDEPoblac, FEDEMunic, FEDEEstado, FEDEPais;
    QString FENombreFiscal, FENombreFiscalXML;
    int FECantFoliosAviso{};
    QString FERutaXML, FERutaPDF;
    double FEMontoCBB{};
    QString FE33RegFiscal;

    // Operation restrictions: 0 off, any other value on.
    int fmaPgoCred{}, fmaPgoCont{};
    QString facGlobalPeriodicidadDefault;
    int restOrigenSExi{}, restFacArtSExi{}, restModifFac{}, restModifRemis{}, restAplicaFact{};
    int restAplicaRemis{}, restRemisSExis{}, restSalidaSExis{}, restPideCodCamPrec{};
    int restFacRemSLim{}, restVerSdoVenc{}, restAbrobSdo{}, restDsctoDet{}, restAplDsctoAut{};
    int resPrecioAutomatico{}, resPreAutUnidades{}, restModifImptos{}, restAparSExis{};
    int restPrecIncIVA{}, restProFletesUni{}, restCostoGlobal{}, restRecCobFolio{}, restResumDet{};
    int restNoDetContadoenFac{}, restSucursalRemota{}, restDivisaEnDetalle{}, resFolNotCreDev{};
    int resAdicColFac{}, resAdicMunFac{}, resAdicCodPosFac{}, resVtasBjoCosto{};
    int restVtasSoloCredito{}, restGeneraSeguro40{}, restAplicRemCxC{}, restDesglosaDescto{};
    int restEntRemAlmcen{}, restCapturaCtaContable{}, restCapturaLoteProd{};
    int restPoneLeyendaAnticipo{}, restVerFacCom{}, restNoExcePagoMasSaldo{};
    int restControlCaducidad{}, restGridModeSelArtic{}, restCFDRegenerar{}, restCFDAplicarRecPgo{};
    int restCFDCancelarFechaDocto{}, restGuardarClteSVend{}, restCFDAgruparPorDia{};
    int restVerificarFactNotaCred{}, restSoloOrdenCompraVivas{}, restIncluirNoExtNoInt{};
    int restPermitirFacMas100k{}, restNoCopyAlmOri{}, restDejarCeroSalidasPaquetes{};
    int restCancelarDoctosPaquetes{}, restGenerarPaquetesEntradas{};
    int restNoGenerarPaquetesRemFactur{}, restLimiteCreditoxEmpresa{}, restPonerUsoEnOrigen{};
    int restEMailPrint{}, restPermitirRegresaraFactura{}, restSoloOrigenDiferenteCero{};
    int restCFDUsarLimiteCBB{}, restAutoEnviarEMail{}, restUsarCodigoSucursal{};
    int restFacConvCantP2CantS{}, restValidarSupervisorTarjeta{}, restAutorizarObligarComentarios{};
    int restIgnorarBalanzasActivas{}, restValidarRFCClientes{}, restValidarCURPDuplicadas{};
    int restClienteCapturaxTipoPersona{}, restEngPrecioCompraPorAnimal{}, restEngRecSoloNumeros{};
    int restEngTransicionesAutomaticas{}, restEngQuitarDigitosIniciales{}, restNotaCred{};
    int restDescargarXMLAutomatico{}, restAjustaFecVtoPUEFacCredito{}, restValidaEfosEdos{};
    int restFechaReciboFactura{}, restKGTotales{}, restKGAct{}, restModRemiFac{};
    int restReaplicCxCCxPPorCA{}, restModObsvTempl{}, restObsv{}, restAcumObsvTempl{};
    int restPolizaGarantia{}, restCFDIJuntarObserDetalle{}, restDocumentosModificarMaximoMeses{};
    int restRecPgoCFDIValidarPUE{}, restRecPgoCFDIValidarUUIDExiste{};
    int restFacturaCreditoPUETimbrePagado{}, doctoModificarMeses{};
    double margenBajoCosto{};

    // Ticket printer and cash drawer, cost prorating, packing lists, receivables and
    // payables concept codes. restAplicaFactCopia is restAplicaFact as read at login.
    QString codCorteImpresora, codCajon;
    int abrirCjonFact{}, abrirCjonRemis{}, ProrU{}, restAplicaFactCopia{}, PLDoc{}, PkLs1{};
    int PkLs2{}, PkLs3{}, concCCFactu{}, concCCApart{}, concCCPagos{}, concCCNCgos{}, concCCNCred{};
    int concCCNPgos{}, concCCNCrMu{}, concCCEfectivo{}, concCCCheque{}, concCCTarjeta{};
    int concCCVales{}, concCCDolares{}, concCCAbonosContado{}, concCCAbonosCheque{};
    int concCCCgosAnticipos{}, concCCAbonAnticipos{}, concCCDevClientes{}, concCCConsi{};
    int concCCCgosRemision{}, concCCAboAntRemision{}, concCCCgosAntSolares{}, concCCAboAntSolares{};
    int concCCPagoSolares{}, concCCCgosRecArrenda{}, concCCAboRecArrenda{};
    int concCCCgosRecHonorario{}, concCCAboRecHonorario{}, concCPFactu{}, concCPPagos{};
    int concCPDevol{}, concCPNCgos{};

    // Cheque-voucher concepts and accounting codes.
    int concChePolAboProv{}, concChePolAboAntProv{}, concChePolCgoEmp{}, concChePolCgoSoc{};
    int concChePolTEmp{}, concChePolTSocio{};
    QString codconChePolTotCgo, codconChePolTotAbo, codconChePolTotSImptoCgo;
    QString codconChePolTotSImptoAbo, codconChePolImptoCgo, codconChePolImptoAbo;
    QString codconChePolRetencionCgo, codconChePolRetencionAbo, codconChePolImpto0Cgo;
    QString codconChePolImpto0Abo, codconChePolTotSImpto0Cgo, codconChePolTotSImpto0Abo;

    // Document options.
    QString confSeriesOrigen;
    int tipoProveedores{}, tipoClientes{}, verificaArchivos{};
    bool calcPrecioDirecto{};
    int decimalesRedondeo{};

    // Feedlot and aquaculture weighing tickets.
    QString engLineasVacuna, engLineasDesparacitante, engLineasAntibiotico, engLineasImplante;
    QString engLineasInsumos;
    int engLineaVacuna{}, engLineaDesparacitante{}, engLineaAntibiotico{}, engLineaImplante{};
    int engLineaInsumos{};
    float engTempLimiteAntib{};
    QString engUnidadTemp;
    int engClaseContactoGranja{}, engClaseMaquila{}, engClaseProcedencia{}, engClaseCliente{};
    int engConcEntReciba{}, engConcEntReimplante{}, engConcEntCierre{}, engConcEntTratamiento{};
    int engConcSalRastro{}, engConcSalCierre{}, engConcSalReimplante{}, engConcSalVenta{};
    int engConcSalMuerte{}, engConcSalTratamiento{}, engConcEntInvMuerte{}, engConcEntInvAlimento{};
    int engConcEntInvEnvioVR{}, engConcSalInvMedicamento{}, engConcSalInvImplante{};
    int engConcSalInvMuerte{}, engConcSalInvInsumo{}, engConcSalInvAlimento{};
    int engConcSalInvReciba{};
    QString engSerieEntMuerte, engSerieEntAlimento, engSerieEntEnvioVR, engSerieSalMedicamento;
    QString engSerieSalImplante, engSerieSalMuerte, engSerieSalInsumo, engSerieSalAlimento;
    QString engSerieSalReciba, engSerieRemEnvioVR, engArticArete, engArticTapon, engArticAnimal;
    int engLineaFormula{};
    float engServPorc1{}, engServPorc2{};
    int engServDiv{};
    QString engCfgTrans;
    int engVerificarUltLecturaActivo{}, engDiasDesdeUltVerificacion{}, engCodigoLecturaSinCambio{};
    QString lineasArticCultivo, serRemCultivo;
    int almRemCultivo{};
    QString serEntCultivo;
    int concEntCultivo{};

    // Payment reference and production-order concepts.
    QString PrefijoID;
    int codSucursal{};
    QString concEntrada, concSalida;

    // Subject and body templates of the e-mail dialog.
    QString tituloMail, comentMail;

    // Expense posting: concepts, accounting codes (credit set, cash set "2", a third
    // set), article, series, tax and withholding types.
    int gastosCxPCargo{}, gastosCxPAbono{}, gastosCxPCargoCredito{};
    QString gastosCodConTotalCargo, gastosCodConTotalAbono, gastosCodConSubTotalCargo;
    QString gastosCodConSubTotalAbono, gastosCodConSubTotal0Cargo, gastosCodConSubTotal0Abono;
    QString gastosCodConImpto1Cargo, gastosCodConImpto1Abono, gastosCodConImpto2Cargo;
    QString gastosCodConImpto2Abono, gastosCodConRetencionCargo, gastosCodConRetencionAbono;
    QString gastosCodConRetencion2Cargo, gastosCodConRetencion2Abono, gastosCodConTotalCargo2;
    QString gastosCodConTotalAbono2, gastosCodConSubTotalCargo2, gastosCodConSubTotalAbono2;
    QString gastosCodConSubTotal0Cargo2, gastosCodConSubTotal0Abono2, gastosCodConImpto1Cargo2;
    QString gastosCodConImpto1Abono2, gastosCodConImpto2Cargo2, gastosCodConImpto2Abono2;
    QString gastosCodConRetencionCargo2, gastosCodConRetencionAbono2, gastosCodConRetencion2Cargo2;
    QString gastosCodConRetencion2Abono2, gastosCodConCredTotalCargo, gastosCodConCredTotalAbono;
    QString gastosCodConCredSubTotalCargo, gastosCodConCredSubTotalAbono;
    QString gastosCodConCredSubTotal0Cargo, gastosCodConCredSubTotal0Abono;
    QString gastosCodConCredImpto1Cargo, gastosCodConCredImpto1Abono, gastosCodConCredImpto2Cargo;
    QString gastosCodConCredImpto2Abono, gastosCodConCredRetencionCargo;
    QString gastosCodConCredRetencionAbono, gastosCodConCredRetencion2Cargo;
    QString gastosCodConCredRetencion2Abono;
    int gastosTipoProvAlta{};
    QString gastosArticulo, gastosTipoPoliza;
    int gastosTIVA16{}, gastosTIVA0{};
    QString gastosSerie;
    int gastosTRETISR{}, gastosTRETIVA{};

    // Slaughterhouse label customer and United States sales tax (range lists).
    int clienteEtiquetaRastro{};
    QString taxusaTipoCliGob, taxusaTipoCliProd, taxusaTipoCliTipoArtProd;

    // Anti-money-laundering dollar amount and bank-transfer posting.
    double finCantDlls{};
    int TransfCxPAbono{};
    QString TransfCodConTotalCargo, TransfCodConTotalAbono, TransfCodConSubTotal16Cargo;
    QString TransfCodConSubTotal16Abono, TransfCodConSubTotal0Cargo, TransfCodConSubTotal0Abono;
    QString TransfCodConImpto1Cargo, TransfCodConImpto1Abono, TransfCodConImpto2Cargo;
    QString TransfCodConImpto2Abono, TransfCodConRetencionCargo, TransfCodConRetencionAbono;
    QString TransfCodConRetencion2Cargo, TransfCodConRetencion2Abono;

    // Salespeople's discount limits, price tables, kit customer, lines without discount.
    double vendMaximoDesctoContado{}, vendMaximoDesctoCredito{};
    int tablaPreciosPredeterminada{}, tablaPreciosMaximoDescuentoTope{}, clienteParaKits{};
    int tablaPreciosOferta{};
    QString lineasNoDescuento;

    // Table name parts of segments and report copies.
    QString fCLSEG, fDOCRP, fMOVRP;

    // Captions of the customer classifications.
    QString ClienteClasific01, ClienteClasific02, ClienteClasific03, ClienteClasific04;
    QString ClienteClasific05, ClienteClasific06, ClienteClasific07, ClienteClasific08;
    QString ClienteClasific09, ClienteClasific10;

    // Table name parts of the customer classifications (empty: the bare code).
    QString fCLCLA, fCLCL2, fCLCL3, fCLCL4, fCLCL5, fCLCL6, fCLCL7, fCLCL8, fCLCL9, fCLCL0;

    // Same-folio flags per document kind.
    int mismoFolio_ENTRADA{}, mismoFolio_COMPRA{}, mismoFolio_SALIDA{}, mismoFolio_SALOBRAS{};
    int mismoFolio_FACTURA{}, mismoFolio_REMISION{}, mismoFolio_NOTACARGO{}, mismoFolio_NOTAPAGO{};
    int mismoFolio_RECIBOPGO{}, mismoFolio_NOTACREDITO{}, mismoFolio_NOTACREDMUL{};
    int mismoFolio_DEVOLUCION{}, mismoFolio_CANCELAFAC{}, mismoFolio_PEDIDO{};
    int mismoFolio_COTIZACION{}, mismoFolio_ORDENCOMP{}, mismoFolio_APARTADOS{};
    int mismoFolio_EXPLOSION{}, mismoFolio_REQUISICION{}, mismoFolio_DEVOLCOMP{};
    int mismoFolio_TRASPASO{};

    // Livestock liquidation and the web lists of the contacts directory.
    int kv3NumClas{}, kv3NumEst{}, kv3NumExp{}, kv3NumVaTo{};
    QString kv3LotesReses, kv3LotesCerdos, kv3ResTablasSinCla, kv3ResTablasClasif;
    QString kv3ResTablasEstand, kv3ResTablasExport, kv3ResTablasVacTor, kv3CerTablasSinCla;
    QString kv3CerTablasClasif, kv3CerTablasEstand, kv3CerTablasExport, kv3CerTablasVacTor;
    QString webDirectorios, webDerechos;

    // Dollar currency code, budget reports and kits.
    int divisaDolar{}, presupImportePesos{}, presupFecUltMes{}, KitsUsar{};
    QString KitsSerieES;
    int KitsConcSal{}, KitsConcEnt{};

    // Bank commission on card payments.
    bool ComBancAvtivar{}, ComBancIncluyeIVA{};
    QString ComBancCodArt;
    double ComBancPorcent{}, ComBancMontoMin{};

    // CFDI donation, foreign-trade and bill-of-lading data.
    int cfdiDonatActivar{};
    QString cfdiDonatnoAutorizacion, cfdiDonatfechaAutorizacion, cfdiDonatleyenda, cfdiCCEEstado;
    QString cfdiCCEMunicipio, cfdiCCEPoblacion, cfdiCCEColonia, cfdiCCECodPostal;
    QString cfdiCartaPorteEstado, cfdiCartaPorteMunicipio, cfdiCartaPortePoblacion;
    QString cfdiCartaPorteColonia, cfdiCartaPorteCodPostal;
    int cfdiCartaPorte30{};

    // Online store and outside article service; cardovaPassword is a secret.
    QString ecomShopifyTienda;
    int ecomShopifyRegistrado{};
    bool cardovaActivo{};
    QString cardovaUrl, cardovaUsuario, cardovaPassword;

    // Read and written only by their own operations.
    double interesNormal{}, interesMoratorio{};

    QString empresa, sistema;  // what the object reads under

private:
    friend struct MotorAjustes;
    // Stored secrets this workstation could not decipher (section + key -> stored form):
    // kept as they are on saving, so a workstation without the key loses nothing.
    QHash<QString, QString> secretosIlegibles_;
    QStringList avisos_;
    QString errorLectura_;
};

extern Instalacion instal;
