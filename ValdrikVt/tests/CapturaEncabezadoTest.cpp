// The invoice header rules that need no window: customer texts, save buttons and the
// certificate warning.
#include "encabezado/CapturaEncabezado.h"

#include <gtest/gtest.h>

namespace {

using namespace factura;

struct CasoTexto {
    const char* nombre;
    FilaCliente fila;
    ReglasDomicilio reglas;
    const char* domicilio;
    const char* poblacion;
};
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }

class TextosCliente : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextosCliente, domicilioYPoblacionSegunLaEmpresa)
{
    const CasoTexto& c = GetParam();
    EXPECT_EQ(domicilioCompleto(c.fila, c.reglas), QString::fromUtf8(c.domicilio));
    EXPECT_EQ(poblacion(c.fila, c.reglas), QString::fromUtf8(c.poblacion));
}

FilaCliente fila(const char* dom, int noExt, const char* noInt, const char* col, const char* ciudad,
                 const char* mun, const char* edo, const char* cp, const char* cpEx)
{
    FilaCliente f;
    f.domicilio = dom;
    f.noExt = noExt;
    f.noInt = noInt;
    f.colNom = col;
    f.ciudad = ciudad;
    f.nomMun = mun;
    f.entFed = edo;
    f.codPos = cp;
    f.codPosEx = cpEx;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextosCliente,
    ::testing::Values(
        CasoTexto{"numerosSinInterior", fila("CALLE UNO", 120, "", "CENTRO", "", "", "", "0", ""),
                  {true, false, false, false}, "CALLE UNO 120  ", ""},
        CasoTexto{"numerosYColonia", fila("CALLE UNO", 120, "", "CENTRO", "", "", "", "0", ""),
                  {true, true, false, false}, "CALLE UNO 120, Col. CENTRO", ""},
        CasoTexto{"sinReglasQuedaComoEsta", fila("CALLE UNO ", 120, "B", "CENTRO", "CULIACAN", "CULIACAN",
                                                "SINALOA", "80000", ""),
                  {}, "CALLE UNO ", "CULIACAN, SINALOA"},
        CasoTexto{"municipioYCodigo", fila("X", 0, "", "", "CULIACAN", "CULIACAN", "SINALOA", "80000", ""),
                  {false, false, true, true}, "X", "CULIACAN, CULIACAN, SINALOA, C.P. 80000"},
        CasoTexto{"codigoConCeros", fila("X", 0, "", "", "", "", "SINALOA", "1234", ""),
                  {false, false, false, true}, "X", "SINALOA, C.P. 01234"},
        CasoTexto{"codigoExtranjero", fila("X", 0, "", "", "", "", "TEXAS", "1234", "TX-77001"),
                  {false, false, false, true}, "X", "TEXAS, C.P. TX-77001"},
        CasoTexto{"codigoCeroNoAgrega", fila("X", 0, "", "", "", "", "TEXAS", "0", "TX-77001"),
                  {false, false, false, true}, "X", "TEXAS"},
        CasoTexto{"soloCodigoConBlancoInicial", fila("X", 0, "", "", "", "", "", "80000", ""),
                  {false, false, false, true}, "X", " C.P. 80000"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglaGrabar, botonesSegunLimiteYVentasSoloACredito)
{
    const struct {
        bool nuevo, fe, modificar, supervisor;
        double limite;
        int soloCredito;
        bool cambia, contado, credito;
    } casos[] = {
        {true, true, false, false, 0, 0, true, true, false},    // no credit: cash only
        {true, true, false, false, 500, 0, true, true, true},   // credit limit: both
        {true, true, false, false, 500, 1, true, false, true},  // sales on credit only
        {true, false, false, false, 0, 1, true, false, true},   // credit only without limit
        {false, true, true, false, 500, 0, false, false, false},  // stamped series: untouched
        {false, false, true, false, 0, 0, true, true, false},   // paper invoice, may modify
        {false, false, false, false, 0, 0, false, false, false},
        {false, true, false, true, 0, 0, true, true, false},    // supervisor mode
    };
    for (const auto& c : casos) {
        const BotonesGrabar b = reglaGrabar(c.nuevo, c.fe, c.modificar, c.supervisor, c.limite, c.soloCredito);
        EXPECT_EQ(b.cambia, c.cambia) << c.nuevo << c.fe << c.modificar << c.supervisor << c.limite;
        EXPECT_EQ(b.contado, c.contado) << c.nuevo << c.fe << c.modificar << c.supervisor << c.limite;
        EXPECT_EQ(b.credito, c.credito) << c.nuevo << c.fe << c.modificar << c.supervisor << c.limite;
    }
}

TEST(AvisoCertificado, unaSemanaAntesYDespuesDeVencer)
{
    const int hoy = 20260315;
    EXPECT_EQ(avisoCertificado(20260322, hoy).value_or(""),
              QStringLiteral("Tu certificado vencerá en 7 día(s), ¡Ponte en contacto con tu contador!"));
    EXPECT_EQ(avisoCertificado(20260316, hoy).value_or(""),
              QStringLiteral("Tu certificado vencerá en 1 día(s), ¡Ponte en contacto con tu contador!"));
    EXPECT_FALSE(avisoCertificado(20260323, hoy).has_value());
    const QString vencido = QStringLiteral("Tu certificado ya venció, ¡Ponte en contacto con tu contador!");
    for (int fin : {20260315, 20250101, 0}) EXPECT_EQ(avisoCertificado(fin, hoy).value_or(""), vencido) << fin;
}

TEST(UsoCfdi, delDocumentoDelClienteOP01)
{
    EXPECT_EQ(usoCfdi("G01", "G03"), "G01");
    EXPECT_EQ(usoCfdi("  ", "G03"), "G03");
    EXPECT_EQ(usoCfdi("", " "), "P01");
}

}  // namespace
