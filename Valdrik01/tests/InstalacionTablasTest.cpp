// Physical names of the company tables: code followed by the company's name part.
#include "InstalacionPrueba.h"

namespace {

struct CasoTabla {
    const char* nombre;
    bool personalizada;  // the store holds the values of personaliza()
    BaseTablas base;
    const char* codigo;
    const char* esperado;
};
void PrintTo(const CasoTabla& c, std::ostream* os) { *os << c.nombre; }

const CasoTabla kTablas[] = {
    // a company that never stored a name part
    {"Documentos", false, BaseTablas::Empresa, "DOCTO_", "DOCTO_DOCUMENTOS"},
    {"Movimientos", false, BaseTablas::Empresa, "MOVTO_", "MOVTO_MOVIMIENTOS"},
    {"SaldosCxC", false, BaseTablas::Empresa, "CCSDO_", "CCSDO_SALDOS"},
    {"SaldosCxP", false, BaseTablas::Empresa, "CPSDO_", "CPSDO_SALDOS"},
    {"Chequera", false, BaseTablas::Empresa, "CONIC_", "CONIC_INFOCHEQUERA"},
    {"Bancos", false, BaseTablas::Empresa, "CONBA_", "CONBA_BANCOS"},
    {"Programa", false, BaseTablas::Empresa, "EPRSE_", "EPRSE_SERVIDAS"},
    {"GuiasDetalle", false, BaseTablas::Empresa, "EGUID_", "EGUID_GUIAS"},
    {"Encabezado", false, BaseTablas::Empresa, "FSCHI_", "FSCHI_ENCABEZADO"},
    {"Fonid", false, BaseTablas::Empresa, "FONID_", "FONID_"},
    {"ClasifCliente1", false, BaseTablas::Empresa, "CLCLA_", "CLCLA_"},
    {"ClasifCliente10", false, BaseTablas::Empresa, "CLCL0_", "CLCL0_"},
    {"ArticDepto", false, BaseTablas::Empresa, "ARTDP_", "ARTDP_ARTICULOS"},
    {"ArticCliente", false, BaseTablas::Empresa, "ARTCL_", "ARTCL_ARTICULOS"},
    {"Supervisores", false, BaseTablas::Empresa, "POS_SUPER_", "POS_SUPER_SUPERVISORES"},
    {"Merito", false, BaseTablas::Empresa, "FP_SOLME_", "FP_SOLME_SOLICITUDMERITO"},
    {"Jurados", false, BaseTablas::Empresa, "FP_JURCF_", "FP_JURCF_JURADOSCATEGORIA"},
    {"CopiaDeCopia", false, BaseTablas::Empresa, "CPTE3_", "CPTE3_POLIZAS"},
    {"Archivos", false, BaseTablas::Empresa, "ARDO2_", "ARDO2_ARCHIVOSDOCUMENTOS"},
    {"SecundariaDocto", false, BaseTablas::Secundaria, "DOCTO_", "DOCTO_DOCUMENTOS"},
    {"InsumosAlmacen", false, BaseTablas::Insumos, "ALMAC_", "ALMAC_ALMACEN"},
    // the store holds the company's own name parts
    {"DoctoPropio", true, BaseTablas::Empresa, "DOCTO_", "DOCTO_DOCS2"},
    {"DoctoCompartido", true, BaseTablas::Empresa, "DOCAC_", "DOCAC_DOCS2"},
    {"DoctoDerivado", true, BaseTablas::Empresa, "VPPTO_", "VPPTO_DOCS2"},
    {"DoctoDerivado2", true, BaseTablas::Empresa, "DOCCA_", "DOCCA_DOCS2"},
    {"Polizas", true, BaseTablas::Empresa, "CONPD_", "CONPD_POL9"},
    {"PolizasCopia", true, BaseTablas::Empresa, "CONP2_", "CONP2_POL9"},
    {"PolizasCadena", true, BaseTablas::Empresa, "CECHE_", "CECHE_POL9"},
    {"PolizasCadena2", true, BaseTablas::Empresa, "CPDCO_", "CPDCO_POL9"},
    {"Servidas", true, BaseTablas::Empresa, "ESER2_", "ESER2_SERV"},
    {"ServidasCorr", true, BaseTablas::Empresa, "ECORR_", "ECORR_SERV"},
    {"ServidasPropia", true, BaseTablas::Empresa, "EPRSE_", "EPRSE_PSE"},
    {"BancosGuardado", true, BaseTablas::Empresa, "CONBA_", "CONBA_BCO"},
    {"ChequeraSigueBancos", true, BaseTablas::Empresa, "CONIC_", "CONIC_BCO"},
    {"Minusculas", true, BaseTablas::Empresa, "CLCL3_", "CLCL3_cl3"},
    {"DerivadaIgnoraSuClave", true, BaseTablas::Empresa, "ARTCL_", "ARTCL_ARTICULOS"},
    {"Sombrereria", true, BaseTablas::Empresa, "MARCA_", "MARCA_SOMB"},
    {"Vacia", true, BaseTablas::Empresa, "TEMPL_", "TEMPL_"},
    {"UnBlanco", true, BaseTablas::Empresa, "LIFOR_", "LIFOR_"},
    {"SecundariaPropia", true, BaseTablas::Secundaria, "DOCTO_", "DOCTO_SECD"},
    {"SecundariaMovto", true, BaseTablas::Secundaria, "MOVTO_", "MOVTO_MOVIMIENTOS"},
    {"InsumosPropia", true, BaseTablas::Insumos, "ARTIC_", "ARTIC_IART"},
    {"InsumosDocto", true, BaseTablas::Insumos, "DOCTO_", "DOCTO_DOCUMENTOS"},
};

class NombresDeTabla : public EmpresaInstalacion, public ::testing::WithParamInterface<CasoTabla> {
protected:
    void personaliza()
    {
        guarda("fDocto", "DOCS2");
        guarda("fConPD", "POL9");
        guarda("fEServ", "SERV");
        guarda("fEPrSe", "PSE");
        guarda("fConBa", "BCO");
        guarda("fCLCL3", "cl3");
        guarda("fArtCl", "OTRO");
        guarda("fMarca", "SOMB");
        guarda("fTempl", "");
        guarda("fLifor", " ");
        guarda("fSecDocto", "SECD");
        guarda("fIArti", "IART");
    }
};

TEST_P(NombresDeTabla, elCodigoSeguidoDeSuParte)
{
    if (GetParam().personalizada) personaliza();
    const auto i = leeNueva();
    EXPECT_EQ(i->nombreTabla(GetParam().codigo, GetParam().base), GetParam().esperado);
    EXPECT_TRUE(mensajesCapturados.textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Codigos, NombresDeTabla, ::testing::ValuesIn(kTablas),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EmpresaInstalacion, cadaCodigoTieneNombreValidoParaFirebird)
{
    const auto i = leeNueva();
    for (BaseTablas base : {BaseTablas::Empresa, BaseTablas::Secundaria, BaseTablas::Insumos}) {
        const QStringList codigos = Instalacion::codigosTabla(base);
        EXPECT_FALSE(codigos.isEmpty());
        for (const QString& codigo : codigos) {
            const QString nombre = i->nombreTabla(codigo, base);
            EXPECT_TRUE(nombre.startsWith(codigo)) << codigo.toStdString();
            // Firebird 3 identifiers are at most 31 bytes.
            EXPECT_LE(nombre.size(), 31) << nombre.toStdString();
        }
    }
    // The system tables carry fixed names and no name part.
    EXPECT_FALSE(Instalacion::codigosTabla().contains("QZINI_"));
    EXPECT_THROW(i->nombreTabla("GRSIS_"), ErrorInstalacion);
    EXPECT_THROW(i->nombreTabla("docto_"), ErrorInstalacion);
    EXPECT_THROW(i->nombreTabla("ARTIC_", BaseTablas::Secundaria), ErrorInstalacion);
}

TEST_F(EmpresaInstalacion, unaParteComunRenombraTodoSuGrupo)
{
    guarda("fDocto", "D2");
    const auto i = leeNueva();
    for (const char* codigo : {"DOCTO_", "DOCFL_", "DOCAC_", "DOCOR_", "DOCEX_", "VPPTO_", "DORIP_",
                               "DSACA_", "DSAPC_", "DOCDR_", "DOCRE_", "DOCCA_"})
        EXPECT_EQ(i->nombreTabla(codigo), QString(codigo) + "D2");
    EXPECT_EQ(i->nombreTabla("MOVTO_"), "MOVTO_MOVIMIENTOS");
}

TEST_F(EmpresaInstalacion, fConICSigueAfConBaDespuesDelPrimerGraba)
{
    auto i = leeNueva();
    EXPECT_NE(i->nombreTabla("CONBA_").mid(6), i->nombreTabla("CONIC_").mid(6));
    i->Graba();
    const auto j = leeNueva();
    EXPECT_EQ(j->nombreTabla("CONIC_"), "CONIC_BANCOS");
}

TEST_F(EmpresaInstalacion, losCambiosDeMiembrosNoGrabadosSePierden)
{
    guarda("fMarca", "SOMB");
    auto i = leeNueva();
    EXPECT_EQ(i->fMarca, "SOMB");
    i->fIncot = "INC2";
    i->Graba();
    const auto j = leeNueva();
    EXPECT_EQ(j->fMarca, "MARCAS");
    EXPECT_EQ(j->fIncot, "INCOTERMS");
}

// ------------------------------------------------------------------------------------
// A name part that is not made of letters, digits and '_' never reaches SQL text.

struct CasoParte {
    const char* nombre;
    const char* parte;
    bool valida;
};
void PrintTo(const CasoParte& c, std::ostream* os) { *os << c.nombre; }

const CasoParte kPartes[] = {
    {"Vacia", "", true},
    {"Mayusculas", "DOCUMENTOS", true},
    {"MinusculasYDigitos", "docs_2026", true},
    {"SoloGuion", "_", true},
    {"Blanco", "DOC UMENTOS", false},
    {"BlancoAlFinal", "DOCUMENTOS ", false},
    {"PuntoYComa", "X;DROP TABLE CLIEN_CLIENTES", false},
    {"Comentario", "X--", false},
    {"ComentarioBloque", "X/**/", false},
    {"Comilla", "X'", false},
    {"ComillaDoble", "X\"", false},
    {"Guion", "A-B", false},
    {"Punto", "A.B", false},
    {"Parentesis", "A(B)", false},
    {"Dolar", "A$", false},
    {"SaltoDeLinea", "A\nB", false},
    {"LetraAcentuada", "AÑOS", false},
};

class PartesDeNombre : public ::testing::TestWithParam<CasoParte> {};

TEST_P(PartesDeNombre, soloLetrasDigitosYGuionBajo)
{
    EXPECT_EQ(Instalacion::esParteNombreValida(QString::fromUtf8(GetParam().parte)),
              GetParam().valida);
}

INSTANTIATE_TEST_SUITE_P(Textos, PartesDeNombre, ::testing::ValuesIn(kPartes),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EmpresaInstalacion, unaParteHostilGuardadaSeRechazaYQuedaLaOmision)
{
    const QString hostil = "DOCUMENTOS; DROP TABLE CLIEN_CLIENTES";
    guarda("fDocto", hostil);
    guarda("fEServ", "S'--");
    const auto i = leeNueva();
    EXPECT_EQ(i->fDocto, "DOCUMENTOS");
    EXPECT_EQ(i->nombreTabla("DOCTO_"), "DOCTO_DOCUMENTOS");
    EXPECT_EQ(i->nombreTabla("VPPTO_"), "VPPTO_DOCUMENTOS");
    // Parts whose default is another member's take that member's accepted value.
    EXPECT_EQ(i->nombreTabla("ESER2_"), "ESER2_SERVIDAS");
    EXPECT_EQ(i->nombreTabla("ECORR_"), "ECORR_SERVIDAS");
    EXPECT_TRUE(mensajesCapturados.textos().isEmpty()) << "the caller shows the warning";
    const QString aviso = i->avisos().join('\n');
    EXPECT_TRUE(aviso.contains("fDocto")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("fEServ")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("letras, números y guion bajo"));
}

TEST_F(EmpresaInstalacion, unaParteHostilAsignadaNoFormaNombreNiSeGraba)
{
    auto i = leeNueva();
    i->fClien = "CLIENTES WHERE 1=1";
    try {
        i->nombreTabla("CLIEM_");
        FAIL() << "se formó un nombre con una parte no válida";
    } catch (const ErrorInstalacion& e) {
        EXPECT_TRUE(e.mensaje().contains("fClien")) << e.mensaje().toStdString();
        EXPECT_TRUE(e.mensaje().contains("CLIEM_"));
    }
    const int antes = filasAlmacenadas();
    EXPECT_THROW(i->Graba(), ErrorInstalacion);
    EXPECT_EQ(filasAlmacenadas(), antes);
}

}  // namespace
