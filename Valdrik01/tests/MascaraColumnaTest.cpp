#include "platform/grid/MascaraColumna.h"
#include "platform/reloj/Reloj.h"

#include <QDate>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CasoColumna {
    const char* nombre;
    MascaraColumna mascara;
    QVariant valor;
    QString esperado;
};

void PrintTo(const CasoColumna& c, std::ostream* os) { *os << c.nombre; }

class MascaraColumnaCasos : public ::testing::TestWithParam<CasoColumna> {};

TEST_P(MascaraColumnaCasos, muestraElValorComoLaPantalla)
{
    const CasoColumna& c = GetParam();
    reloj::RelojFijo dia(QDate(2026, 8, 7));
    EXPECT_EQ(c.mascara.texto(c.valor).toStdString(), c.esperado.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Columnas, MascaraColumnaCasos,
    ::testing::Values(
        CasoColumna{"montoConMiles", MascaraColumna::numero(",0.00;-,0.00; "), 1234.5, "1,234.50"},
        CasoColumna{"montoNegativo", MascaraColumna::numero(",0.00;-,0.00; "), -1234.5,
                    "-1,234.50"},
        CasoColumna{"montoCeroEnBlanco", MascaraColumna::numero(",0.00;-,0.00; "), 0, " "},
        CasoColumna{"montoEnteroGuardado", MascaraColumna::numero("#,0.00"),
                    QVariant::fromValue<qint64>(7), "7.00"},
        CasoColumna{"montoNuloVacio", MascaraColumna::numero("#,0.00"), QVariant(), ""},
        CasoColumna{"cuatroDecimales", MascaraColumna::decimales(4), 19.5, "19.5000"},
        CasoColumna{"fechaMesAbreviado", MascaraColumna::fechaEntera(), 20240229, "29/feb/2024"},
        CasoColumna{"fechaMesEnNumero", MascaraColumna::fechaEntera("dd/mm/yyyy"), 20240105,
                    "05/01/2024"},
        CasoColumna{"fechaCeroEsHoy", MascaraColumna::fechaEntera(), 0, "07/ago/2026"},
        CasoColumna{"fechaNulaEsHoy", MascaraColumna::fechaEntera(), QVariant(),
                    "07/ago/2026"},
        CasoColumna{"fechaDeSeisDigitos", MascaraColumna::fechaEntera("dd/mm/yyyy"), 991231,
                    "31/12/1999"},
        CasoColumna{"fechaVaciaHastaElLimite", MascaraColumna::fechaEntera().vaciaHasta(19000101),
                    19000101, ""},
        CasoColumna{"fechaVaciaCero", MascaraColumna::fechaEntera().vaciaHasta(19000101), 0, ""},
        CasoColumna{"fechaTrasElLimite", MascaraColumna::fechaEntera().vaciaHasta(19000101),
                    19000102, "02/ene/1900"},
        CasoColumna{"horaYMinutos", MascaraColumna::horaEntera(), 143005, "14:30"},
        CasoColumna{"horaConSegundos", MascaraColumna::horaEntera("hh:nn:ss"), 90705, "09:07:05"},
        CasoColumna{"horaNulaVacia", MascaraColumna::horaEntera(), QVariant(), ""},
        CasoColumna{"momento", MascaraColumna::fechaHora("dd/mm/yyyy hh:nn"),
                    QDateTime(QDate(2026, 3, 4), QTime(17, 5)), "04/03/2026 17:05"},
        CasoColumna{"funcion", MascaraColumna::funcion([](const QVariant& v) {
                        return v.toInt() ? "Si" : "No";
                    }),
                    0, "No"},
        CasoColumna{"sinMascaraFechaSinHora", MascaraColumna(),
                    QDateTime(QDate(2026, 3, 4), QTime(0, 0)), "04/03/2026"}),
    [](const ::testing::TestParamInfo<CasoColumna>& i) { return std::string(i.param.nombre); });

TEST(MascaraColumna, laHojaDeCalculoRecibeElValorYUnFormatoEquivalente)
{
    const MascaraColumna montos = MascaraColumna::numero("#,0.00");
    EXPECT_EQ(montos.valorCelda(QVariant::fromValue<qint64>(12)).typeId(), QMetaType::Double);
    EXPECT_EQ(montos.formatoExcel(), "#,##0.00");
    const MascaraColumna fecha = MascaraColumna::fechaEntera().vaciaHasta(0);
    EXPECT_EQ(fecha.valorCelda(20240229).toDate(), QDate(2024, 2, 29));
    EXPECT_FALSE(fecha.valorCelda(0).isValid());
    EXPECT_EQ(fecha.formatoExcel(), "dd/mmm/yyyy");
    EXPECT_EQ(MascaraColumna::horaEntera("hh:nn").formatoExcel(), "hh:mm");
    EXPECT_EQ(MascaraColumna::horaEntera().valorCelda(143005).toTime(), QTime(14, 30, 5));
    EXPECT_EQ(
        MascaraColumna::funcion([](const QVariant&) { return QStringLiteral("Si"); }).valorCelda(1),
        "Si");
}

TEST(MascaraColumna, ordenaNulosPrimeroNumerosPorValorYTextosSinMayusculas)
{
    EXPECT_LT(comparaValores(QVariant(), 0), 0);
    EXPECT_LT(comparaValores(9, 10.5), 0);
    EXPECT_GT(comparaValores(QVariant::fromValue<qint64>(100), 99), 0);
    EXPECT_EQ(comparaValores(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(comparaValores(QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
                             QDateTime(QDate(2024, 1, 2), QTime(0, 0))),
              0);
}

TEST(MascaraColumna, datoConMascaraDaTextoValorYAlineacion)
{
    const MascaraColumna m = MascaraColumna::numero("#,0.00");
    EXPECT_EQ(datoConMascara(1500.0, &m, Qt::DisplayRole).toString(), "1,500.00");
    EXPECT_EQ(datoConMascara(1500.0, &m, rolgrid::Valor).toDouble(), 1500.0);
    EXPECT_EQ(datoConMascara(1500.0, &m, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(datoConMascara(QStringLiteral("x"), nullptr, Qt::TextAlignmentRole), QVariant());
    EXPECT_EQ(
        datoConMascara(QVariant::fromValue<qint64>(3), nullptr, Qt::TextAlignmentRole).toInt(),
        int(Qt::AlignRight | Qt::AlignVCenter));
}

}  // namespace
