// The free routines that need no database: lists, integer dates and times, rounding,
// texts, amounts in words and the workstation's identity.

#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"

#include <QSysInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QDate& d, std::ostream* os)
{
    *os << d.toString(Qt::ISODate).toStdString();
}

namespace {

template <typename Caso>
std::string nombreCaso(const ::testing::TestParamInfo<Caso>& info)
{
    return info.param.nombre;
}

// ---------------------------------------------------------------------------------------

struct CasoDameOpcion {
    const char* nombre;
    char separador;
    const char* lista;
    int n;
    std::optional<QString> esperado;
};

void PrintTo(const CasoDameOpcion& c, std::ostream* os) { *os << c.nombre; }

class DameOpcionCasos : public ::testing::TestWithParam<CasoDameOpcion> {};

TEST_P(DameOpcionCasos, DevuelveElElemento)
{
    const auto& c = GetParam();
    const auto r = DameOpcion(QLatin1Char(c.separador), QString::fromUtf8(c.lista), c.n);
    ASSERT_EQ(r.has_value(), c.esperado.has_value()) << (r ? r->toStdString() : "nulo");
    if (r) {
        EXPECT_EQ(*r, *c.esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, DameOpcionCasos,
    ::testing::Values(
        CasoDameOpcion{"primero", ',', "a,b,c", 0, QString("a")},
        CasoDameOpcion{"medio", ',', "a,b,c", 1, QString("b")},
        CasoDameOpcion{"ultimo", ',', "a,b,c", 2, QString("c")},
        CasoDameOpcion{"pasado_el_final", ',', "a,b,c", 3, std::nullopt},
        CasoDameOpcion{"separadores_al_inicio", ',', ",,a,b", 0, QString("a")},
        CasoDameOpcion{"separadores_al_inicio_no_cuentan", ',', ",,a,b", 1, QString("b")},
        CasoDameOpcion{"vacio_entre_separadores_es_nulo", ',', "a,,c", 1, std::nullopt},
        CasoDameOpcion{"tras_un_vacio_conserva_numero", ',', "a,,c", 2, QString("c")},
        CasoDameOpcion{"coma_final_no_agrega", ',', "a,b,", 2, std::nullopt},
        CasoDameOpcion{"lista_vacia_da_texto_vacio", ',', "", 0, QString("")},
        CasoDameOpcion{"lista_vacia_cualquier_indice", ',', "", 7, QString("")},
        CasoDameOpcion{"solo_separadores_es_nulo", ',', ",,,", 0, std::nullopt},
        CasoDameOpcion{"sin_recortar", ',', " a , b ", 1, QString(" b ")},
        CasoDameOpcion{"otro_separador", '|', "601|612|626", 1, QString("612")},
        CasoDameOpcion{"coma_con_otro_separador", '|', "a,b|c", 0, QString("a,b")},
        CasoDameOpcion{"indice_negativo_da_el_primero", ',', "x,y", -1, QString("x")},
        CasoDameOpcion{"acentos", ',', "Año,Niño", 1, QString::fromUtf8("Niño")}),
    nombreCaso<CasoDameOpcion>);

TEST(Vldrutinas, DameOpcionCortaA254Caracteres)
{
    const QString largo(300, QLatin1Char('x'));
    const auto r = DameOpcion(QLatin1Char(','), "a," + largo + ",b", 1);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->size(), 254);
    EXPECT_EQ(DameOpcion(QLatin1Char(','), "a," + largo + ",b", 2), QString("b"));
}

TEST(Vldrutinas, DameOpcionSinSeparadorUsaLaComa)
{
    EXPECT_EQ(DameOpcion("uno,dos", 1), QString("dos"));
    EXPECT_EQ(DameOpcion("uno,dos", 2), std::nullopt);
    // Walking the indices until null yields every item of a list without empty items.
    QStringList vistos;
    for (int i = 0;; ++i) {
        const auto r = DameOpcion("10,20,30", i);
        if (!r) break;
        vistos << *r;
    }
    EXPECT_EQ(vistos, QStringList({"10", "20", "30"}));
}

// ---------------------------------------------------------------------------------------

struct CasoFecha {
    const char* nombre;
    int fecha;
    int anio, mes, dia;  // 0: today (7 August 2026 on the test's clock)
};

void PrintTo(const CasoFecha& c, std::ostream* os) { *os << c.nombre; }

class Fec2DateCasos : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(Fec2DateCasos, DaLaFecha)
{
    const auto& c = GetParam();
    reloj::RelojFijo dia(QDate(2026, 8, 7));
    const QDate esperada = c.anio == 0 ? QDate(2026, 8, 7) : QDate(c.anio, c.mes, c.dia);
    EXPECT_EQ(Fec2Date(c.fecha), esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, Fec2DateCasos,
    ::testing::Values(CasoFecha{"normal", 20260515, 2026, 5, 15},
                      CasoFecha{"bisiesto", 20240229, 2024, 2, 29},
                      CasoFecha{"primer_dia_valido", 10000101, 1000, 1, 1},
                      CasoFecha{"anio_de_dos_cifras", 991231, 1999, 12, 31},
                      CasoFecha{"anio_de_una_cifra", 10101, 1901, 1, 1},
                      CasoFecha{"cero_es_hoy", 0, 0, 0, 0},
                      CasoFecha{"solo_mes_y_dia_es_hoy", 1231, 0, 0, 0},
                      CasoFecha{"negativo_es_hoy", -20260101, 0, 0, 0},
                      CasoFecha{"justo_debajo_del_minimo", 10000100, 0, 0, 0},
                      CasoFecha{"mes_trece", 20261301, 1900, 1, 1},
                      CasoFecha{"mes_cero", 20260015, 1900, 1, 1},
                      CasoFecha{"dia_cero", 20260500, 1900, 1, 1},
                      CasoFecha{"dia_32", 20260532, 1900, 1, 1},
                      CasoFecha{"treinta_de_febrero", 20260230, 1900, 1, 1},
                      CasoFecha{"29_febrero_no_bisiesto", 20230229, 1900, 1, 1},
                      CasoFecha{"31_de_abril", 20260431, 1900, 1, 1},
                      CasoFecha{"imposible_de_dos_cifras", 990230, 1900, 1, 1}),
    nombreCaso<CasoFecha>);

struct CasoDifDias {
    const char* nombre;
    int a, b, dias;
};

void PrintTo(const CasoDifDias& c, std::ostream* os) { *os << c.nombre; }

class DifDiasCasos : public ::testing::TestWithParam<CasoDifDias> {};

TEST_P(DifDiasCasos, CuentaLosDias)
{
    const auto& c = GetParam();
    EXPECT_EQ(DifDias(c.a, c.b), c.dias);
    EXPECT_EQ(DifDias(c.b, c.a), c.dias);
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, DifDiasCasos,
    ::testing::Values(CasoDifDias{"mismo_dia", 20260515, 20260515, 0},
                      CasoDifDias{"un_mes", 20260101, 20260131, 30},
                      CasoDifDias{"febrero_bisiesto", 20240228, 20240301, 2},
                      CasoDifDias{"febrero_normal", 20230228, 20230301, 1},
                      CasoDifDias{"cambio_de_anio", 20231231, 20240101, 1},
                      CasoDifDias{"varios_anios", 20000101, 20260101, 9497},
                      CasoDifDias{"anio_de_dos_cifras", 991231, 20000101, 1}),
    nombreCaso<CasoDifDias>);

TEST(Vldrutinas, DifDiasConCeroCuentaDesdeHoy)
{
    reloj::RelojFijo dia(QDate(2026, 3, 5));
    EXPECT_EQ(DifDias(0, 20260223), 10);
    EXPECT_EQ(DifDias(20260315, 0), 10);
}

TEST(Vldrutinas, Fec2AMDLeeDiaPrimero)
{
    EXPECT_EQ(Fec2AMD("15052026"), 20260515);
    EXPECT_EQ(Fec2AMD("150526"), 260515);
    EXPECT_EQ(Fec2AMD("1052026"), 20260501);
    EXPECT_EQ(Fec2AMD(""), 0);
    EXPECT_EQ(Fec2AMD("x150526"), 0);
}

struct CasoHora {
    const char* nombre;
    int hora;
    int h, m, s;  // h < 0: invalid
};

void PrintTo(const CasoHora& c, std::ostream* os) { *os << c.nombre; }

class Hora2DateCasos : public ::testing::TestWithParam<CasoHora> {};

TEST_P(Hora2DateCasos, DaLaHora)
{
    const auto& c = GetParam();
    const QTime t = Hora2Date(c.hora);
    if (c.h < 0) {
        EXPECT_FALSE(t.isValid()) << t.toString().toStdString();
    } else {
        EXPECT_EQ(t, QTime(c.h, c.m, c.s));
        EXPECT_EQ(t.msec(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Vldrutinas, Hora2DateCasos,
                         ::testing::Values(CasoHora{"medianoche", 0, 0, 0, 0},
                                           CasoHora{"manana", 93005, 9, 30, 5},
                                           CasoHora{"ultimo_segundo", 235959, 23, 59, 59},
                                           CasoHora{"hhnn_por_cien", 123000, 12, 30, 0},
                                           CasoHora{"hora_24", 240000, -1, 0, 0},
                                           CasoHora{"minuto_60", 126000, -1, 0, 0},
                                           CasoHora{"segundo_60", 120060, -1, 0, 0},
                                           CasoHora{"negativa", -1, -1, 0, 0}),
                         nombreCaso<CasoHora>);

// ---------------------------------------------------------------------------------------

struct CasoRedondea {
    const char* nombre;
    double valor;
    int decimales;
    double esperado;
};

void PrintTo(const CasoRedondea& c, std::ostream* os) { *os << c.nombre; }

class RedondeaCasos : public ::testing::TestWithParam<CasoRedondea> {};

TEST_P(RedondeaCasos, Redondea)
{
    const auto& c = GetParam();
    // The result must be the double nearest to the decimal answer, not merely close.
    EXPECT_EQ(Redondea(c.valor, c.decimales), c.esperado);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, RedondeaCasos,
    ::testing::Values(CasoRedondea{"binario_por_debajo_2_675", 2.675, 2, 2.68},
                      CasoRedondea{"binario_por_debajo_1_005", 1.005, 2, 1.01},
                      CasoRedondea{"binario_0_285", 0.285, 2, 0.29},
                      CasoRedondea{"negativo_simetrico", -2.675, 2, -2.68},
                      CasoRedondea{"mitad_a_cero_decimales", 2.5, 0, 3.0},
                      CasoRedondea{"mitad_par_no_se_queda", 0.125, 2, 0.13},
                      CasoRedondea{"mitad_negativa", -2.5, 0, -3.0},
                      CasoRedondea{"abajo", 1.234, 2, 1.23},
                      CasoRedondea{"acarreo", 9.995, 2, 10.0},
                      CasoRedondea{"suma_binaria", 0.1 + 0.2, 2, 0.3},
                      CasoRedondea{"tres_decimales", 1.23456, 3, 1.235},
                      CasoRedondea{"seis_decimales", 0.1234565, 6, 0.123457},
                      CasoRedondea{"decimales_negativos", 1234.5678, -2, 1200.0},
                      CasoRedondea{"menos_de_media_unidad", 0.004, 2, 0.0},
                      CasoRedondea{"media_unidad_exacta", 0.005, 2, 0.01},
                      CasoRedondea{"sin_cambio_a_mas_precision", 123.456, 10, 123.456},
                      CasoRedondea{"grande", 123456789.125, 2, 123456789.13},
                      CasoRedondea{"cero", 0.0, 2, 0.0},
                      CasoRedondea{"nan_da_cero", std::nan(""), 2, 0.0},
                      CasoRedondea{"infinito_da_cero", kInf, 2, 0.0},
                      CasoRedondea{"menos_infinito_da_cero", -kInf, 2, 0.0}),
    nombreCaso<CasoRedondea>);

// ---------------------------------------------------------------------------------------

struct CasoStrnochr {
    const char* nombre;
    const char* texto;
    char caracter;
    const char* esperado;
};

void PrintTo(const CasoStrnochr& c, std::ostream* os) { *os << c.nombre; }

class StrnochrCasos : public ::testing::TestWithParam<CasoStrnochr> {};

TEST_P(StrnochrCasos, QuitaElCaracter)
{
    const auto& c = GetParam();
    const QString texto = QString::fromUtf8(c.texto);
    const QString r = strnochr(texto, QLatin1Char(c.caracter));
    EXPECT_EQ(r, QString::fromUtf8(c.esperado));
    EXPECT_EQ(r.size(), texto.size());
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, StrnochrCasos,
    ::testing::Values(CasoStrnochr{"comas_de_miles", "1,234,567.89", ',', "  1234567.89"},
                      CasoStrnochr{"sin_el_caracter", "abc", 'x', "abc"},
                      CasoStrnochr{"vacio", "", ',', ""},
                      CasoStrnochr{"todo_el_texto", ",,,", ',', "   "},
                      CasoStrnochr{"al_final", "12-", '-', " 12"},
                      CasoStrnochr{"acentos_se_conservan", "ñ-á-é", '-', "  ñáé"}),
    nombreCaso<CasoStrnochr>);

// ---------------------------------------------------------------------------------------

struct CasoLetras {
    const char* nombre;
    double importe;
    bool sinCon;
    const char* esperado;
};

void PrintTo(const CasoLetras& c, std::ostream* os) { *os << c.nombre; }

class Num2TextCasos : public ::testing::TestWithParam<CasoLetras> {};

TEST_P(Num2TextCasos, EscribeElImporte)
{
    const auto& c = GetParam();
    EXPECT_EQ(Num2Text(c.importe, c.sinCon), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, Num2TextCasos,
    ::testing::Values(
        CasoLetras{"cero", 0, false, "Cero Pesos con 00/100 M.N."},
        CasoLetras{"uno", 1, false, "Un Pesos con 00/100 M.N."},
        CasoLetras{"centavos", 1234.56, false,
                   "Mil Doscientos Treinta y Cuatro Pesos con 56/100 M.N."},
        CasoLetras{"sin_con", 1234.56, true, "Mil Doscientos Treinta y Cuatro Pesos 56/100 M.N."},
        CasoLetras{"centavos_binarios", 0.29, false, "Cero Pesos con 29/100 M.N."},
        CasoLetras{"medio_milesimo_sube", 10.9996, false, "Once Pesos con 00/100 M.N."},
        CasoLetras{"no_redondea_centavos", 10.994, false, "Diez Pesos con 99/100 M.N."},
        CasoLetras{"cien", 100, false, "Cien Pesos con 00/100 M.N."},
        CasoLetras{"ciento_uno", 101, false, "Ciento Un Pesos con 00/100 M.N."},
        CasoLetras{"quince", 15, false, "Quince Pesos con 00/100 M.N."},
        CasoLetras{"veintiuno", 21, false, "Veintiun Pesos con 00/100 M.N."},
        CasoLetras{"veintiseis", 26, false, "Veintiseis Pesos con 00/100 M.N."},
        CasoLetras{"treinta_y_uno", 31, false, "Treinta y Un Pesos con 00/100 M.N."},
        CasoLetras{"mil_uno", 1001, false, "Mil Un Pesos con 00/100 M.N."},
        CasoLetras{"veintiun_mil", 21000, false, "Veintiun Mil Pesos con 00/100 M.N."},
        CasoLetras{"cien_mil", 100000, false, "Cien Mil Pesos con 00/100 M.N."},
        CasoLetras{"quinientos_mil", 500000.5, false, "Quinientos Mil Pesos con 50/100 M.N."},
        CasoLetras{"un_millon", 1000000, false, "Un Millon de Pesos con 00/100 M.N."},
        CasoLetras{"millones_y_mas", 2500000, false,
                   "Dos Millones Quinientos Mil Pesos con 00/100 M.N."},
        CasoLetras{"millon_mil", 1001000, false, "Un Millon Mil Pesos con 00/100 M.N."},
        CasoLetras{"mil_millones", 1000000000, false, "Mil Millones de Pesos con 00/100 M.N."},
        CasoLetras{"un_billon", 1e12, false, "Un Billon de Pesos con 00/100 M.N."},
        CasoLetras{"billones_y_millon", 2000001000000.0, false,
                   "Dos Billones Un Millon de Pesos con 00/100 M.N."},
        CasoLetras{"completo", 987654321.07, false,
                   "Novecientos Ochenta y Siete Millones Seiscientos Cincuenta y Cuatro Mil "
                   "Trescientos Veintiun Pesos con 07/100 M.N."},
        CasoLetras{"negativo", -5.5, false, "Menos Cinco Pesos con 50/100 M.N."},
        CasoLetras{"nan", std::nan(""), false, "Cero Pesos con 00/100 M.N."}),
    nombreCaso<CasoLetras>);

TEST(Vldrutinas, Num2Text2OtraMoneda)
{
    EXPECT_EQ(Num2Text2(1234.5, "Dolares", "USCY"),
              QString("Mil Doscientos Treinta y Cuatro Dolares con 50/100 USCY"));
    EXPECT_EQ(Num2Text2(1234.5, "DOLARES", "DLLS", true),
              QString("Mil Doscientos Treinta y Cuatro DOLARES 50/100 DLLS"));
    // No half-thousandth is added, but the binary fraction does not lose a cent either.
    EXPECT_EQ(Num2Text2(0.29, "Dolares", "USCY"), QString("Cero Dolares con 29/100 USCY"));
    EXPECT_EQ(Num2Text2(10.9996, "Dolares", "USCY"), QString("Diez Dolares con 99/100 USCY"));
    EXPECT_EQ(Num2Text2(3000000, "Euros", "EUR"), QString("Tres Millones de Euros con 00/100 EUR"));
}

TEST(Vldrutinas, Num2Text3NumeroSolo)
{
    EXPECT_EQ(Num2Text3(2026), QString("Dos Mil Veintiseis"));
    EXPECT_EQ(Num2Text3(1), QString("Uno"));
    EXPECT_EQ(Num2Text3(21), QString("Veintiuno"));
    EXPECT_EQ(Num2Text3(31), QString("Treinta y Uno"));
    EXPECT_EQ(Num2Text3(21000), QString("Veintiun Mil"));
    EXPECT_EQ(Num2Text3(1999.99), QString("Mil Novecientos Noventa y Nueve"));
    EXPECT_EQ(Num2Text3(0), QString("Cero"));
    EXPECT_EQ(Num2Text3(1000000), QString("Un Millon"));
}

// ---------------------------------------------------------------------------------------

TEST(Vldrutinas, NombreDeLaComputadora)
{
    QString esperado = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
    esperado = esperado.left(15).toUpper();
    const QString nombre = dameNombreComputadora();
    EXPECT_FALSE(nombre.isEmpty());
    EXPECT_LE(nombre.size(), 15);
    EXPECT_EQ(nombre, nombre.toUpper());
    EXPECT_EQ(nombre, esperado);
}

TEST(Vldrutinas, UsuarioDeLaComputadora)
{
    const QString usuario = dameUsuarioComputadora();
    EXPECT_FALSE(usuario.isEmpty());
    const QString env = qEnvironmentVariable("USER");
    if (!env.isEmpty()) {
        EXPECT_EQ(usuario, env);
    }
}

}  // namespace
