// Display masks, the check digits of the bar codes and rich text as plain text.
#include "ReportePrueba.h"

#include "platform/report/CodigosBarras.h"
#include "platform/report/Mascara.h"
#include "platform/report/TextoEnriquecido.h"

#include <gtest/gtest.h>

namespace {

struct CasoNumero {
    const char* nombre;
    double valor;
    const char* mascara;
    const char* esperado;
};
void PrintTo(const CasoNumero& c, std::ostream* os) { *os << c.nombre; }

class MascaraNumero : public ::testing::TestWithParam<CasoNumero> { };

TEST_P(MascaraNumero, formatea)
{
    const CasoNumero& c = GetParam();
    EXPECT_EQ(formateaNumero(c.valor, QString::fromUtf8(c.mascara)).toStdString(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Mascaras, MascaraNumero,
    ::testing::Values(CasoNumero{"miles_y_dos_decimales", 1234.5, "#,0.00", "1,234.50"},
        CasoNumero{"negativo_con_signo", -1234.5, "#,0.00", "-1,234.50"},
        CasoNumero{"redondea_el_decimal_pensado", 2.675, "#,0.00", "2.68"},
        CasoNumero{"redondea_mitad_hacia_arriba", 1.005, "0.00", "1.01"},
        CasoNumero{"negativo_que_redondea_a_cero_sin_signo", -0.004, "#,0.00", "0.00"},
        CasoNumero{"tres_decimales_y_millones", 1234567.891, "#,0.000", "1,234,567.891"},
        CasoNumero{"ceros_a_la_izquierda", 42, "0000000000", "0000000042"},
        CasoNumero{"signo_de_pesos", 1234.5, "$,0.00", "$1,234.50"},
        CasoNumero{"entero_con_acarreo", 999999.5, "#,0", "1,000,000"},
        CasoNumero{"seccion_de_negativos", -5, "#,##0.00;(#,##0.00)", "(5.00)"},
        CasoNumero{"seccion_de_cero", 0, "#,##0.00;(#,##0.00);Cero", "Cero"},
        CasoNumero{"sin_entero_obligatorio", 0.5, "#.##", ".5"},
        CasoNumero{"decimales_opcionales", 12.3, "0.0#", "12.3"},
        CasoNumero{"decimales_opcionales_redondeados", 12.345, "0.0#", "12.35"},
        CasoNumero{"numero_grande", 1e15, "#,0", "1,000,000,000,000,000"},
        CasoNumero{"texto_entre_comillas", 7, "'No. '0", "No. 7"},
        CasoNumero{"porcentaje_como_texto", 16, "0.00 %", "16.00 %"},
        CasoNumero{"sin_mascara_formato_general", 1234.5, "", "1234.5"}),
    [](const ::testing::TestParamInfo<CasoNumero>& i) { return std::string(i.param.nombre); });

struct CasoFecha {
    const char* nombre;
    QDateTime valor;
    const char* mascara;
    const char* esperado;
};
void PrintTo(const CasoFecha& c, std::ostream* os) { *os << c.nombre; }

class MascaraFecha : public ::testing::TestWithParam<CasoFecha> { };

TEST_P(MascaraFecha, formatea)
{
    const CasoFecha& c = GetParam();
    EXPECT_EQ(formateaFechaHora(c.valor, QString::fromUtf8(c.mascara)).toStdString(), c.esperado);
}

const QDateTime kTarde(QDate(2024, 2, 9), QTime(13, 5, 9));
const QDateTime kManana(QDate(2024, 12, 1), QTime(0, 7, 0));

INSTANTIATE_TEST_SUITE_P(Mascaras, MascaraFecha,
    ::testing::Values(CasoFecha{"mes_corto", kTarde, "dd/mmm/yyyy", "09/feb/2024"},
        CasoFecha{"fecha_larga", kTarde, "dd 'de' mmmm 'de' yyyy", "09 de febrero de 2024"},
        CasoFecha{"texto_citado_en_mayusculas", kTarde, "dd 'DE' mmmm 'DEL' yyyy",
            "09 DE febrero DEL 2024"},
        CasoFecha{"doce_horas_tarde", kTarde, "hh:nn:ss ampm", "01:05:09 p.m."},
        CasoFecha{"doce_horas_medianoche", kManana, "hh:nn:ss ampm", "12:07:00 a.m."},
        CasoFecha{"m_tras_hora_son_minutos", kTarde, "hh:mm", "13:05"},
        CasoFecha{"sin_ceros", kTarde, "d/m/yy", "9/2/24"},
        CasoFecha{"dia_de_la_semana", kTarde, "dddd d", "viernes 9"},
        CasoFecha{"numero_de_fecha", kTarde, "yyyymmdd", "20240209"},
        CasoFecha{"compacta", kManana, "ddmmmyy", "01dic24"},
        CasoFecha{"guiones_citados", kTarde, "dd'-'mmm'-'yyyy", "09-feb-2024"}),
    [](const ::testing::TestParamInfo<CasoFecha>& i) { return std::string(i.param.nombre); });

TEST(MascaraValor, sinMascaraYConElTipoDelValor)
{
    EXPECT_EQ(formateaValor(QVariant()), "");
    EXPECT_EQ(formateaValor(1234.5), "1234.5");
    EXPECT_EQ(formateaValor(QVariant::fromValue<qint64>(20240209)), "20240209");
    EXPECT_EQ(formateaValor(QDateTime(QDate(2024, 2, 9), QTime(0, 0))), "09/02/2024");
    EXPECT_EQ(formateaValor(kTarde), "09/02/2024 13:05:09");
    EXPECT_EQ(formateaValor(kTarde, "dd/mmm/yyyy"), "09/feb/2024");
    EXPECT_EQ(formateaValor(QString("0012"), "#,0.00"), "0012");
    EXPECT_EQ(formateaValor(QVariant::fromValue<qint64>(1500), "#,0.00"), "1,500.00");
}

TEST(MascaraValor, formatoDeHojaEquivalente)
{
    EXPECT_EQ(mascaraHoja("#,0.00"), "#,##0.00");
    EXPECT_EQ(mascaraHoja("#,0"), "#,##0");
    EXPECT_EQ(mascaraHoja("#,0.0##"), "#,##0.0##");
    EXPECT_EQ(mascaraHoja("0000000000"), "0000000000");
    EXPECT_EQ(mascaraHoja("$,0.00"), "\"$\"#,##0.00");
    EXPECT_EQ(mascaraHoja("dd/mm/yyyy"), "");
    EXPECT_EQ(mascaraHoja(""), "");
}

struct CasoEan {
    const char* nombre;
    const char* texto;
    bool automatico;
    const char* esperado;
};
void PrintTo(const CasoEan& c, std::ostream* os) { *os << c.nombre; }

class DigitosEan : public ::testing::TestWithParam<CasoEan> { };

TEST_P(DigitosEan, digitoDeControl)
{
    const CasoEan& c = GetParam();
    EXPECT_EQ(digitosEan13(c.texto, c.automatico).toStdString(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Ean13, DigitosEan,
    ::testing::Values(
        CasoEan{"doce_digitos_reciben_el_suyo", "750123456789", false, "7501234567893"},
        CasoEan{"trece_correctos", "7501234567893", false, "7501234567893"},
        CasoEan{"trece_erroneos_se_corrigen", "7501234567890", true, "7501234567893"},
        CasoEan{"trece_erroneos_se_respetan", "7501234567890", false, "7501234567890"},
        CasoEan{"once_digitos", "75012345678", true, ""},
        CasoEan{"con_letras", "75012345678A", true, ""}),
    [](const ::testing::TestParamInfo<CasoEan>& i) { return std::string(i.param.nombre); });

TEST(CodigoBarras, code128TieneInicioControlYParada)
{
    // Start B, 'A' (33), check (104 + 33) % 103 = 34, stop: 4 symbols of 11 modules and
    // the 13-module stop.
    const std::vector<bool> m = modulosCode128("A");
    ASSERT_EQ(m.size(), 3u * 11 + 13);
    const auto patron = [&](size_t desde, size_t n) {
        std::string s;
        for (size_t i = desde; i < desde + n; ++i) s += m[i] ? '1' : '0';
        return s;
    };
    EXPECT_EQ(patron(0, 11), "11010010000");   // start B
    EXPECT_EQ(patron(11, 11), "10100011000");  // 'A'
    EXPECT_EQ(patron(22, 11), "10001011000");  // check value 34
    EXPECT_EQ(patron(33, 13), "1100011101011");
    // Digits go in pairs (set C): 8 digits are 4 symbols besides start, check and stop.
    EXPECT_EQ(modulosCode128("12345678").size(), 6u * 11 + 13);
    EXPECT_TRUE(modulosCode128(QString::fromUtf8("Año")).empty());
}

TEST(CodigoBarras, qrDeUnaDireccionConAmpersand)
{
    const auto m =
        matrizQR("https://verificacfdi.facturaelectronica.sat.gob.mx/default.aspx?id=1&re=A&rr=B");
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.size(), m.front().size());
    EXPECT_EQ((m.size() - 21) % 4, 0u);  // versions grow by 4 modules
    EXPECT_TRUE(matrizQR(QByteArray()).empty());
}

TEST(TextoEnriquecidoTest, rtfComoTextoPlano)
{
    const QString rtf =
        QString::fromLatin1("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil "
                            "Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                            "{\\*\\generator Riched20;}\\viewkind4\\uc1\\pard\\f0\\fs20 Caf\\'e9 "
                            "con \\b le\\u241?e\\b0\\par "
                            "Segunda l\\'ednea\\tab fin \\{llaves\\}\\par\n}");
    EXPECT_EQ(
        textoPlanoDeRtf(rtf), QString::fromUtf8("Café con leñe\nSegunda línea\tfin {llaves}"));
    EXPECT_EQ(textoPlanoDeRtf("texto sin formato {}"), "texto sin formato {}");
    EXPECT_TRUE(esRtf("  {\\rtf1 x}"));
}

}  // namespace
