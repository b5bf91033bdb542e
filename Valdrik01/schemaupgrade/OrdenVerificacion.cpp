// The fixed order of the schema verification: every table of a company database in
// groups, each group under the module switches that must be on for it (none: always).
// A step names a table code and the settings key of its name part; the two fixed
// system names carry no key.
#include "schemaupgrade/OrdenVerificacion.h"

#include "settings/Vldinsta.h"

#include <map>

namespace verificacion {

namespace {

// clang-format off
const std::vector<Grupo> kOrden = {
    // 1
    {{}, {
        {"GRSIS_GRSIS", nullptr, true}, {"GRSTA_GRSTA", nullptr, true},
        {"DMESA_", "fDMESA", true}, {"DMDSA_", "fDMDSA", true}, {"MOVSE_", "fMovto"},
        {"CLAPR_", "fClaPr"}, {"TIPPR_", "fTipPr"}, {"CONPD_", "fConPD"}, {"CENCO_", "fCenCo"},
        {"FABRI_", "fFabri"}, {"CGTOS_", "fCGtos"}, {"TMANT_", "fTMant"}, {"NOEMP_", "fNoEmp"},
        {"PRVEM_", "fProve"}, {"PRVBC_", "fProve"}, {"DOLAR_", "fDolar"}, {"SUCUR_", "fSucur"},
        {"CONCF_", "fConCf"}, {"CPCON_", "fCPCon"}, {"CPMOV_", "fCPMov"}, {"CPSDO_", "fCPSdo"},
        {"INVFI_", "fInvFi"}, {"DOCAU_", "fDocAu"}, {"CCLCL_", "fCCLCl"}, {"MARCA_", "fMarca"},
        {"TIPOP_", "fTipoP"}, {"TEJID_", "fTejid"}, {"COLOR_", "fColor"}, {"FALDA_", "fFalda"},
        {"ESTIL_", "fEstil"}, {"TOQUI_", "fToqui"}, {"FORRO_", "fForro"}, {"NOTAS_", "fNotaS"},
        {"CIECO_", "fCieCo"}, {"CCLOG_", "fCCLog"}, {"ARTFO_", "fArtFo"}, {"NVOPR_", "fNvoPr"},
        {"TPREC_", "fTPrec"}, {"TIPAR_", "fTipAr"}, {"STATS_", "fStats"}, {"PUEEM_", "fPueEm"},
        {"DEPEM_", "fDepEm"}, {"PROFE_", "fProfe"}, {"PAQUE_", "fPaque"}, {"ARTIE_", "fArtiE"},
        {"ARTIP_", "fArtiP"}, {"ARTCL_", "fArtic"}, {"ARTPR_", "fArtPr"}, {"ALMAR_", "fAlmAr"},
        {"USRAR_", "fUsrAr"}, {"CARAC_", "fCarac"}, {"CARA2_", "fCarac"}, {"CARA3_", "fCarac"},
        {"CARA4_", "fCarac"}, {"CARA5_", "fCarac"}, {"CARA6_", "fCarac"}, {"CLASI_", "fClasi"},
        {"CLAS2_", "fClasi"}, {"CLAS3_", "fClasi"}, {"CLAS4_", "fClasi"}, {"CLAS5_", "fClasi"},
        {"DSCTO_", "fDscto"}, {"FAMIL_", "fFamil"}, {"MOVPL_", "fMovto"}, {"USOSC_", "fUsosC"},
        {"CENTR_", "fCEntr"}, {"CSALI_", "fCSali"}, {"ADUAN_", "fAduan"}, {"PEDIM_", "fPedim"},
        {"MOVDE_", "fMovto"}, {"DOCFL_", "fDocto"}, {"TIPCL_", "fTipCl"}, {"CLACL_", "fClaCl"},
        {"TIPDI_", "fTipDi"}, {"CLADI_", "fClaDi"}, {"GIROS_", "fGiros"}, {"CNTRY_", "fCntry"},
        {"CLIEM_", "fClien"}, {"DIREC_", "fDirec"}, {"DOCAC_", "fDocto"}, {"CAJON_", "fCajon"},
        {"VENDE_", "fVende"}, {"INCOT_", "fIncot"}, {"CCSDO_", "fCCSdo"}, {"CCCON_", "fCCCon"},
        {"EXIST_", "fExist"}, {"DOCOR_", "fDocto"}, {"MOVOR_", "fMovto"}, {"SERIE_", "fSerie"},
        {"MOVTO_", "fMovto"}, {"DOCTO_", "fDocto"}, {"UNIDA_", "fUnida"}, {"IMPTO_", "fImpto"},
        {"DIVIS_", "fDivis"}, {"CLIEN_", "fClien"}, {"PROVE_", "fProve"}, {"ALMAC_", "fAlmac"},
        {"ARTIC_", "fArtic"}, {"CCMOV_", "fCCMov"}, {"DOCEX_", "fDocto"}, {"ARTDP_", "fArtic"},
        {"CPROR_", "fCPror"}, {"LECTM_", "fMovto"}, {"FESER_", "fFESer"}, {"CONDP_", "fCondP"},
        {"CONDE_", "fCondE"}, {"ALMFA_", "fAlmFa"}, {"FEFOL_", "fFEFol"}, {"FENCE_", "fFENCe"},
        {"CLIDE_", "fCliDe"}, {"MIMRE_", "fMovto"}, {"SQLCA_", "fSQLCa"}, {"TPPGO_", "fTpPgo"},
        {"CLIAD_", "fCliAd"}, {"CPTE3_", "fConPD"}, {"BOLET_", "fBolet"}, {"DSCAS_", "fDsCas"},
        {"CMDPR_", "fCmDPr"}, {"CMDPG_", "fCmDPG"}, {"CMDPD_", "fCmDPD"}, {"CONCA_", "fConCA"},
        {"BASAT_", "fBASat"}, {"ARCHI_", "fArchi"}, {"ARDO2_", "fArDoc"}, {"CLEMP_", "fClEmp"},
        {"CFDCE_", "fCFDCe"}, {"VPPTO_", "fDocto"}, {"EQREI_", "fEqReI"}, {"CONFI_", "fConfi"},
        {"RPROE_", "fRProE"}, {"RPROD_", "fRProD"}, {"ADXEN_", "fAdxAr"}, {"ADXDE_", "fAdxAr"},
        {"ADXAR_", "fAdxAr"}, {"POS_SUPER_", "fSuper"}, {"CPDCO_", "fConPD"},
        {"CLIHI_", "fClien"}, {"CLIHU_", "fClien"}, {"NACIO_", "fNacio"}, {"CLIAC_", "fCliAc"},
        {"FACCN_", "fFAcCN"}, {"EXPIE_", "fExpIE"}, {"EXIEE_", "fExpIE"}, {"FORDO_", "fForDo"},
        {"FORVA_", "fForDo"}, {"DORIP_", "fDocto"}, {"RANRE_", "fRanRe"}, {"SATUN_", "fSATUN"},
        {"SATAR_", "fSATAR"}, {"SATMO_", "fSATMO"}, {"SATFP_", "fSATFP"}, {"SATRF_", "fSATRF"},
        {"SATUC_", "fSATUC"}, {"SATPA_", "fSATPA"}, {"SATTR_", "fSATTR"}, {"SATMP_", "fSATMP"},
        {"SATRE_", "fSATRE"}, {"REPMV_", "fREPMV"}, {"REPMR_", "fREPMV"}, {"REPDO_", "fREPMV"},
        {"DSACA_", "fDocto"}, {"DSAPC_", "fDocto"}, {"DOCDR_", "fDocto"}, {"CATOI_", "fCatOI"},
        {"CLIOI_", "fCliOI"}, {"OTIMP_", "fOtImp"}, {"FCCMC_", "fCCMov"}, {"NESTU_", "fNEstu"},
        {"COCUP_", "fCOcup"}, {"TINMU_", "fTInmu"}, {"TLICC_", "fTLicC"}, {"GARPR_", "fGarPr"},
        {"CLIBC_", "fCliBC"}, {"TIPCB_", "fTipCB"}, {"TIPID_", "fTipID"}, {"FGINM_", "fFGINM"},
        {"CLIFO_", "fCliFo"}, {"FCOMI_", "fFComi"}, {"TEMPL_", "fTempl"}, {"LIFOR_", "fLifor"},
        {"CPDIS_", "fCPDIS"}, {"DOCRE_", "fDocto"}, {"DOCCA_", "fDocto"}, {"TRNTP_", "fTrnTp"},
        {"TRNEQ_", "fTrnEq"}, {"TRNTA_", "fTrnTa"}, {"TRNER_", "fTrnER"}, {"TRNDR_", "fTrnDR"},
        {"TRNCT_", "fTrnCT"}, {"TRNCP_", "fTrnCP"}, {"TRNCO_", "fTrnCO"}, {"TRNDC_", "fTrnDC"},
        {"TRNCF_", "fTrnCF"}, {"TRNTT_", "fTrnTT"}, {"TRNCE_", "fTrnCE"}, {"TRNEM_", "fTrnEM"},
        {"TRNTE_", "fTrnTE"}, {"TRNSE_", "fTrnSE"}, {"TRNFA_", "fTrnFA"}, {"TRNMA_", "fTrnMA"},
        {"TRNCL_", "fTrnCL"}, {"TRNTF_", "fTrnTF"}, {"TRNTJ_", "fTrnTJ"}, {"TRNMV_", "fTrnMv"},
        {"TRNTD_", "fTrnTD"}, {"CLCLA_", "fCLCLA"}, {"CLCL2_", "fCLCL2"}, {"CLCL3_", "fCLCL3"},
        {"CLCL4_", "fCLCL4"}, {"CLCL5_", "fCLCL5"}, {"CLCL6_", "fCLCL6"}, {"CLCL7_", "fCLCL7"},
        {"CLCL8_", "fCLCL8"}, {"CLCL9_", "fCLCL9"}, {"CLCL0_", "fCLCL0"}, {"CLSEG_", "fCLSEG"},
        {"DOCRP_", "fDOCRP"}, {"MOVRP_", "fMOVRP"},
    }},
    // 2
    {{"esCxC"}, {
        {"CCMOL_", "fCCMOl"},
    }},
    // 3
    {{"esRastro", "esSalaCorte", "esLogistica"}, {
        {"RPROG_", "fRProg"}, {"RGRAN_", "fRGran"}, {"RSCLA_", "fRSCla"}, {"RCTOP_", "fRCtoP"},
        {"RLIQR_", "fRLiqR"}, {"RLIQE_", "fRLiqE"}, {"RADIC_", "fRAdic"}, {"RRENO_", "fRRenO"},
        {"RRENG_", "fRRenG"}, {"RCALR_", "fRCalR"}, {"RPRIR_", "fRPriR"}, {"RCORR_", "fRCorR"},
        {"RLECM_", "fRLecM"}, {"RLECT_", "fRLect"}, {"RLRNG_", "fRLRng"}, {"RLIQU_", "fRLiqu"},
        {"RREAN_", "fRReAn"}, {"RPPGR_", "fRPPGr"}, {"RUSUA_", "fRUsua"}, {"RGAJU_", "fRGaJu"},
        {"RCOEM_", "fRCoEm"}, {"RCTEO_", "fRCTeo"}, {"RLIQD_", "fRLiqE"}, {"RCLAS_", "fRClas"},
        {"RINSD_", "fRInsD"}, {"RLENC_", "fRLEnc"}, {"RTARI_", "fRTari"}, {"RCTLE_", "fRCtLE"},
        {"RCTRV_", "fRCTeo"}, {"RCTRE_", "fRCtRe"}, {"ETCFG_", "fEtCfg"}, {"ETIDE_", "fEtiDe"},
        {"RINTB_", "fRInTb"}, {"RCRES_", "fRCtoP"}, {"RCONT_", "fRCont"}, {"RTIAN_", "fRTiAn"},
        {"LPREP_", "fLPreP"}, {"LPCOE_", "fLPCoE"}, {"LPCOD_", "fLPCoE"}, {"LPCOR_", "fLPCoE"},
    }},
    // 4
    {{"esContenedores"}, {
        {"MCBAD_", "fMCBAd"}, {"MCBMV_", "fMCBMv"}, {"MCBES_", "fMCBEs"},
    }},
    // 5
    {{"esAcuicola"}, {
        {"ACUES_", "fAcuEs"}, {"ACUGR_", "fAcuGr"}, {"AGTOC_", "fAGtOC"}, {"AGTDI_", "fAGtDi"},
        {"AGTGG_", "fAGtGG"}, {"AGTGA_", "fAGtGa"}, {"AGTGT_", "fAGtGt"}, {"AGTIV_", "fAGtIv"},
        {"AGTMA_", "fAGtMa"}, {"ARWCD_", "fARWCD"}, {"ARWCG_", "fARWCG"}, {"ACUFE_", "fAcuFe"},
        {"ACUAL_", "fAcuAl"}, {"ARWAY_", "fARWay"}, {"ARWAL_", "fARWAl"}, {"ARWAB_", "fARWAb"},
        {"ARWAN_", "fARWAn"}, {"ARWSE_", "fARWSe"}, {"ARWHV_", "fARWHV"}, {"ARWSI_", "fARWSi"},
        {"ACUBS_", "fAcuBS"}, {"ACUB2_", "fAcuB2"}, {"ACUTL_", "fAcuTL"}, {"ACUCA_", "fAcuCa"},
        {"APYOC_", "fAPyOC"}, {"APYMO_", "fAPyMO"}, {"APYDG_", "fAPyDG"}, {"APYIV_", "fAPyIv"},
        {"APYGT_", "fAPyGt"}, {"APYMA_", "fAPyMa"}, {"APYIN_", "fAPyIn"}, {"APYGG_", "fAPyGG"},
        {"APYGA_", "fAPyGa"}, {"APYDI_", "fAPyDi"}, {"APYFE_", "fAPyFe"}, {"APYAL_", "fAPyAl"},
        {"APYLV_", "fAPyLv"}, {"ACUAN_", "fAcuAn"}, {"ACUEP_", "fAcuEp"}, {"ACUSP_", "fAcuSP"},
        {"ACUTP_", "fAcuTP"}, {"ACUSI_", "fAcuSi"}, {"ACUBI_", "fAcuBi"},
    }},
    // 6
    {{"esAcuicolaBasico"}, {
        {"ACUGR_", "fAcuGr"}, {"ACUTL_", "fAcuTL"}, {"ATALI_", "fATAli"}, {"AETAL_", "fAExTr"},
        {"AEXTR_", "fAExTr"}, {"ADETR_", "fADETr"}, {"ACULT_", "fACult"}, {"AORIL_", "fAOriL"},
        {"AEXAM_", "fAExAM"}, {"ATEMP_", "fATemp"},
    }},
    // 7
    {{"esNotariaEscrituraciones"}, {
        {"NOTRE_", "fNotRe"},
    }},
    // 8
    {{"esContabilidad"}, {
        {"CONCU_", "fConCu"}, {"CONPE_", "fConPE"}, {"CONP2_", "fConPD"}, {"CONCE_", "fConCE"},
        {"CONSD_", "fConSd"}, {"CONAF_", "fConAF"}, {"CINPC_", "fCINPC"}, {"CTPDE_", "fCTPDe"},
        {"CONBA_", "fConBa"}, {"CONIC_", "fConBa"}, {"COPRS_", "fCoPrs"}, {"CODIO_", "fCoDIO"},
        {"COIMP_", "fCoImp"}, {"COCFI_", "fCoCFi"}, {"CTASA_", "fCTasa"}, {"CIETU_", "fCIETU"},
        {"POLOR_", "fPolOr"}, {"CONEC_", "fConEC"}, {"CONEP_", "fConEP"}, {"CONCC_", "fConCC"},
        {"CONPA_", "fConPA"}, {"CECHE_", "fConPD"}, {"CETRA_", "fConPD"}, {"CECOM_", "fConPD"},
        {"CONTS_", "fConTs"}, {"CONLE_", "fConLE"}, {"CONLD_", "fConLD"}, {"CODID_", "fCoDIO"},
        {"COCFL_", "fCOCFL"}, {"COFFL_", "fConPD"}, {"COFFE_", "fConPD"}, {"COFDF_", "fConPD"},
        {"COFDP_", "fConPD"}, {"CEOMP_", "fConPD"}, {"CECOE_", "fConPD"}, {"CECMP_", "fCECMP"},
        {"CEPCO_", "fConPD"}, {"CPTM2_", "fConPD"},
        {"CECMO_", "fCECMo", false, Despues::catalogosContables}, {"CEXEN_", "fCEXEN"},
        {"CEXCC_", "fCEXCC"}, {"CEXBC_", "fCEXBC"},
    }},
    // 9
    {{"esSolares"}, {
        {"SOLPR_", "fSolPr"}, {"SOLCO_", "fSolCo"}, {"SOLLO_", "fSolLo"}, {"SOLFR_", "fSolFr"},
        {"SOLTI_", "fSolTi"},
    }},
    // 10
    {{"esClubesSoc"}, {
        {"CSINV_", "fCSInv"}, {"CSINM_", "fCSInM"}, {"CSGAF_", "fCSGAF"}, {"CSSOM_", "fCSSoM"},
    }},
    // 11
    {{"esAddendaSoriana"}, {
        {"ASTIE_", "fASTie"}, {"ASEME_", "fASEMe"},
    }},
    // 12
    {{}, {
        {"OXXOT_", "fOxxoT"},
    }},
    // 13
    {{"esCRM"}, {
        {"EVENT_", "fEvent"}, {"EVPRE_", "fEvPre"}, {"EVADJ_", "fEvAdj"}, {"EVCLI_", "fEvCli"},
        {"EVTIP_", "fEvTip"}, {"FP_CALIF_", "fCalif"}, {"FP_SOLME_", "fSolMe"},
        {"FP_REGIS_", "fRegis"}, {"FP_COMPR_", "fCompr"}, {"FP_CLAFO_", "fClaFo"},
        {"FP_TIPME_", "fTipMe"}, {"FP_JURCF_", "fJurCF"},
    }},
    // 14
    {{"esEmbutidos"}, {
        {"EMCTO_", "fEmCto"}, {"EMCCA_", "fEmCCa"}, {"EMCMP_", "fEmCMP"}, {"EMCIN_", "fEmCIn"},
        {"EMCEN_", "fEmCEn"}, {"EMCRE_", "fEmCRe"}, {"EMFOR_", "fEmFor"}, {"EMDFO_", "fEmDFo"},
        {"EMFAR_", "fEmFAr"}, {"LVTAS_", "fLVtas"}, {"LVTMO_", "fLVTMo"}, {"LVTGA_", "fLVTGa"},
        {"LVTDC_", "fLVTDc"}, {"LVTMV_", "fLVTMv"},
    }},
    // 15
    {{"esVentaEnRuta"}, {
        {"LVTAS_", "fLVtas"}, {"LVTMO_", "fLVTMo"}, {"LVTGA_", "fLVTGa"}, {"DEPOE_", "fDEPOE"},
        {"RVBAN_", "fRVBAN"}, {"LVTDC_", "fLVTDc"}, {"LVTMV_", "fLVTMv"},
    }},
    // 16
    {{}, {
        {"ECONE_", "fEConE"}, {"ECONS_", "fEConS"},
    }},
    // 17
    {{"esEngorda"}, {
        {"EDTRA_", "fETrat"}, {"ETRAT_", "fETrat"}, {"ECONV_", "fEConv"}, {"ELOTE_", "fELote"},
        {"EETAP_", "fEEtap"}, {"ECLRE_", "fEClRe"}, {"ETIPL_", "fETipL"}, {"ERAZA_", "fERaza"},
        {"ETIPE_", "fETipE"}, {"ECORT_", "fECort"}, {"ECORD_", "fECorD"}, {"ERECE_", "fERece"},
        {"ERECL_", "fEReCl"}, {"EREGI_", "fERegi"}, {"ECOMP_", "fEComp"}, {"EDCOM_", "fEDCom"},
        {"EPRRL_", "fEPrRL"}, {"EETLO_", "fEEtLo"}, {"ELOTH_", "fELotH"}, {"ECOGR_", "fECoGr"},
        {"ECOGD_", "fECoGD"}, {"EREMV_", "fEReMv"}, {"ESER2_", "fEServ"}, {"ETADE_", "fETAEn"},
        {"ETAEN_", "fETAEn"}, {"EGRLT_", "fEGrLt"}, {"EARCL_", "fEArCl"}, {"ECOMU_", "fECoMu"},
        {"RCLAS_", "fRClas"}, {"EPRSE_", "fEPrSe"}, {"ECORR_", "fECORR"}, {"ELECT_", "fELect"},
        {"EVREN_", "fEVREn"}, {"EVRDE_", "fEVREn"}, {"EMAQE_", "fEMaqu"}, {"EMAQA_", "fEMaqu"},
        {"EMAQS_", "fEMaqu"}, {"EGTOO_", "fEGtoO"}, {"EGUIE_", "fEGUIE"}, {"EGUID_", "fEGUID"},
        {"EEQEF_", "fEEQEF"},
    }},
    // 18
    {{}, {
        {"NIVIN_", "fNivIn"}, {"FTPAS_", "fFTpAs"},
    }},
    // 19
    {{"esDODIVES", "esCasaEmpeno"}, {
        {"FFEVA_", "fFFeVa"}, {"FCLAB_", "fClien"}, {"FCINT_", "fFCInt"}, {"FICAT_", "fFICAT"},
        {"FLSC2_", "fFLsCa"}, {"FGRUP_", "fFCent"}, {"FCENT_", "fFCent"}, {"FSOCR_", "fFSoCr"},
        {"FSCGA_", "fFSCGA"}, {"FMOCA_", "fFMoCa"}, {"FMORE_", "fFMoRe"}, {"FTPPL_", "fFTpPl"},
        {"FPLDP_", "fFPLDP"}, {"FPLAL_", "fFPLDA"}, {"FPLDQ_", "fFPLDQ"},
        {"FBCEN_", "fFBCEn", false, Despues::ajustaFBCEn},
        {"FBCDE_", "fFBCEn"}, {"DETLE_", "fDetLE"}, {"MULTD_", "fMultD"}, {"CONSC_", "fConsC"},
        {"FCOPR_", "fFSoCr"}, {"FCODP_", "fFSoCr"}, {"FDART_", "fFDeAr"}, {"FCEPB_", "fFCEPB"},
        {"FPEBL_", "fFPEBL"}, {"FGRDA_", "fFGRDA"}, {"FCLHI_", "fClien"}, {"FPETR_", "fFPETR"},
        {"FPETE_", "fFPETR"}, {"FSCHI_", "fFSCHI"}, {"FINCR_", "fFinCR"}, {"FMARI_", "fFMaRi"},
        {"FMARI_", "fFMaRi"}, {"FREDA_", "fFREda"}, {"FRING_", "fFRIng"}, {"FRTRA_", "fFRTra"},
        {"FRPCO_", "fFRPCo"}, {"FTRIM_", "fFTrim"}, {"FLOGR_", "fFLOGR"}, {"FAPOR_", "fFApor"},
        {"FONID_", "fFApor"}, {"RAEME_", "fRaemE"}, {"RAEMD_", "fRaemD"},
    }},
    // 20
    {{"esRentaAutos"}, {
        {"RAEME_", "fRaemE"}, {"RAEMD_", "fRaemD"},
    }},
    // 21
    {{"esAuditoriaSAT"}, {
        {"CSXEN_", "fCSXEN"}, {"CSXDE_", "fCSXEN"}, {"CSXDD_", "fCSXEN"}, {"CSXDP_", "fCSXEN"},
        {"CSXDR_", "fCSXEN"}, {"CSXVE_", "fCSXEN"}, {"CSXDA_", "fCSXEN"}, {"CSXDN_", "fCSXEN"},
        {"CSXND_", "fCSXEN"}, {"CSXNN_", "fCSXEN"},
    }},
    // 22
    {{"esEcommerce"}, {
        {"ARTEC_", "fArtic"},
    }},
    // 23
    {{}, {
        {"CSTCO_", "fCSTCo"},
    }},
};
// clang-format on

}  // namespace

const std::vector<Grupo>& orden()
{
    return kOrden;
}

bool interruptor(const QString& nombre)
{
    static const std::map<QString, bool (*)()> kInterruptores = {
        {QStringLiteral("esCxC"), &Instalacion::esCxC},
        {QStringLiteral("esRastro"), &Instalacion::esRastro},
        {QStringLiteral("esSalaCorte"), &Instalacion::esSalaCorte},
        {QStringLiteral("esLogistica"), &Instalacion::esLogistica},
        {QStringLiteral("esContenedores"), &Instalacion::esContenedores},
        {QStringLiteral("esAcuicola"), &Instalacion::esAcuicola},
        {QStringLiteral("esAcuicolaBasico"), &Instalacion::esAcuicolaBasico},
        {QStringLiteral("esNotariaEscrituraciones"), &Instalacion::esNotariaEscrituraciones},
        {QStringLiteral("esContabilidad"), &Instalacion::esContabilidad},
        {QStringLiteral("esSolares"), &Instalacion::esSolares},
        {QStringLiteral("esClubesSoc"), &Instalacion::esClubesSoc},
        {QStringLiteral("esAddendaSoriana"), &Instalacion::esAddendaSoriana},
        {QStringLiteral("esCRM"), &Instalacion::esCRM},
        {QStringLiteral("esEmbutidos"), &Instalacion::esEmbutidos},
        {QStringLiteral("esVentaEnRuta"), &Instalacion::esVentaEnRuta},
        {QStringLiteral("esEngorda"), &Instalacion::esEngorda},
        {QStringLiteral("esDODIVES"), &Instalacion::esDODIVES},
        {QStringLiteral("esCasaEmpeno"), &Instalacion::esCasaEmpeno},
        {QStringLiteral("esRentaAutos"), &Instalacion::esRentaAutos},
        {QStringLiteral("esAuditoriaSAT"), &Instalacion::esAuditoriaSAT},
        {QStringLiteral("esEcommerce"), &Instalacion::esEcommerce},
    };
    const auto it = kInterruptores.find(nombre);
    return it != kInterruptores.end() && it->second();
}

bool grupoActivo(const Grupo& grupo, const std::function<bool(const QString&)>& activo)
{
    if (grupo.modulos.empty()) return true;
    for (const char* m : grupo.modulos)
        if (activo(QString::fromLatin1(m))) return true;
    return false;
}

}  // namespace verificacion
