#include "platform/grid/Mascara.h"

#include <QDate>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CasoNumero {
    const char* nombre;
    const char* formato;
    double valor;
    const char* esperado;
};

void PrintTo(const CasoNumero& c, std::ostream* os) { *os << c.nombre; }

class FormatoNumero : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(FormatoNumero, escribeComoElFormatoDice)
{
    const CasoNumero& c = GetParam();
    EXPECT_EQ(formatoNumero(c.valor, QString::fromUtf8(c.formato)).toStdString(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, FormatoNumero,
    ::testing::Values(
        CasoNumero{"milesConDosDecimales", "#,0.00", 1234567.891, "1,234,567.89"},
        CasoNumero{"negativoDeUnaSeccionLlevaSigno", "#,0.00", -2.5, "-2.50"},
        CasoNumero{"ceroSinSeccionDeCero", "#,0.00", 0, "0.00"},
        CasoNumero{"mitadSeRedondeaHaciaArriba", "#,0.00", 2.675, "2.68"},
        CasoNumero{"redondeoQueSubeDeMiles", "#,0", 999999.5, "1,000,000"},
        CasoNumero{"tresSeccionesPositivo", ",0.00;-,0.00; ", 1234.5, "1,234.50"},
        CasoNumero{"tresSeccionesNegativoEscribeSuSigno", ",0.00;-,0.00; ", -1234.5, "-1,234.50"},
        CasoNumero{"tresSeccionesCeroEnBlanco", ",0.00;-,0.00; ", 0, " "},
        CasoNumero{"loQueRedondeaACeroUsaLaSeccionDeCero", ",0.00;-,0.00; ", -0.004, " "},
        CasoNumero{"seccionNegativaSinSigno", "#,0.00;(#,0.00)", -3, "(3.00)"},
        CasoNumero{"cuatroDecimales", ",0.0000;-,0.0000", 19.12345, "19.1235"},
        CasoNumero{"decimalesOpcionales", "0.##", 1.5, "1.5"},
        CasoNumero{"decimalesOpcionalesEnteros", "0.##", 2, "2"},
        CasoNumero{"sinEnteroObligatorio", "#.##", 0.5, ".5"},
        CasoNumero{"cerosALaIzquierda", "00000", 123, "00123"},
        CasoNumero{"literalesAntesYDespues", "$#,0.00 'kg'", 5, "$5.00 kg"},
        CasoNumero{"formatoVacioEsGeneral", "", 0.1, "0.1"}),
    [](const ::testing::TestParamInfo<CasoNumero>& i) { return std::string(i.param.nombre); });

struct CasoFecha {
    const char* nombre;
    Mascara mascara;
    QVariant valor;
    QString esperado;
};

void PrintTo(const CasoFecha& c, std::ostream* os) { *os << c.nombre; }

class MascaraFecha : public ::testing::TestWithParam<CasoFecha> {};

TEST_P(MascaraFecha, muestraLaFechaOLaHoraComoLaPantalla)
{
    const CasoFecha& c = GetParam();
    EXPECT_EQ(c.mascara.texto(c.valor).toStdString(), c.esperado.toStdString());
}

QString hoy(const char* formato) { return formatoFecha(QDate::currentDate(), QString::fromLatin1(formato)); }

INSTANTIATE_TEST_SUITE_P(
    Fechas, MascaraFecha,
    ::testing::Values(
        CasoFecha{"mesAbreviado", Mascara::fechaEntera(), 20240229, "29/feb/2024"},
        CasoFecha{"mesEnNumero", Mascara::fechaEntera("dd/mm/yyyy"), 20240105, "05/01/2024"},
        CasoFecha{"mesCompleto", Mascara::fechaEntera("dd/mmmm/yyyy"), 20231231, "31/diciembre/2023"},
        CasoFecha{"ceroEsHoy", Mascara::fechaEntera(), 0, hoy("dd/mmm/yyyy")},
        CasoFecha{"nuloEsHoy", Mascara::fechaEntera(), QVariant(), hoy("dd/mmm/yyyy")},
        CasoFecha{"seisDigitosSonDelMilNovecientos", Mascara::fechaEntera("dd/mm/yyyy"), 991231, "31/12/1999"},
        CasoFecha{"limiteVacioCero", Mascara::fechaEntera().vaciaHasta(19000101), 0, ""},
        CasoFecha{"limiteVacioEnElLimite", Mascara::fechaEntera().vaciaHasta(19000101), 19000101, ""},
        CasoFecha{"limiteVacioDespues", Mascara::fechaEntera().vaciaHasta(19000101), 19000102, "02/ene/1900"},
        CasoFecha{"horaYMinutos", Mascara::horaEntera(), 143005, "14:30"},
        CasoFecha{"mTrasHoraSonMinutos", Mascara::horaEntera("hh:mm:ss"), 90705, "09:07:05"},
        CasoFecha{"horaNulaVacia", Mascara::horaEntera(), QVariant(), ""},
        CasoFecha{"momento", Mascara::fechaHora("dd/mm/yyyy hh:nn"),
                  QDateTime(QDate(2026, 3, 4), QTime(17, 5)), "04/03/2026 17:05"},
        CasoFecha{"funcion", Mascara::funcion([](const QVariant& v) { return v.toInt() ? "Si" : "No"; }), 0,
                  "No"}),
    [](const ::testing::TestParamInfo<CasoFecha>& i) { return std::string(i.param.nombre); });

TEST(Mascara, laHojaDeCalculoRecibeElValorYUnFormatoEquivalente)
{
    const Mascara montos = Mascara::numero(",0.00;-,0.00; ");
    EXPECT_EQ(montos.valorCelda(QVariant::fromValue<qint64>(12)).typeId(), QMetaType::Double);
    EXPECT_EQ(montos.formatoExcel(), "#,##0.00;\"-\"#,##0.00;\" \"");
    EXPECT_EQ(Mascara::numero("00000").formatoExcel(), "00000");
    const Mascara fecha = Mascara::fechaEntera().vaciaHasta(0);
    EXPECT_EQ(fecha.valorCelda(20240229).toDate(), QDate(2024, 2, 29));
    EXPECT_FALSE(fecha.valorCelda(0).isValid());
    EXPECT_EQ(fecha.formatoExcel(), "dd/mmm/yyyy");
    EXPECT_EQ(Mascara::horaEntera("hh:nn").formatoExcel(), "hh:mm");
}

TEST(Mascara, ordenaNulosPrimeroNumerosPorValorYTextosSinMayusculas)
{
    EXPECT_LT(comparaValores(QVariant(), 0), 0);
    EXPECT_LT(comparaValores(9, 10.5), 0);
    EXPECT_GT(comparaValores(QVariant::fromValue<qint64>(100), 99), 0);
    EXPECT_EQ(comparaValores(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(comparaValores(QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 1, 2), QTime(0, 0))), 0);
}

}  // namespace
