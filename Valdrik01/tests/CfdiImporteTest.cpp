// Fiscal amounts: exact decimals, one rounding, text without the locale.
#include "cfdi/Importe.h"

#include <QLocale>
#include <gtest/gtest.h>

using cfdi::Importe;

namespace {

Importe imp(const char* t)
{
    return Importe::deTexto(QString::fromLatin1(t)).value();
}

TEST(ImporteCfdi, redondeoDelProveedorADosDecimales)
{
    const struct {
        const char* valor;
        const char* esperado;
    } casos[] = {{"1.005", "1.01"}, {"1.004999", "1.00"}, {"2.675", "2.68"}, {"0.125", "0.13"},
                 {"-1.005", "-1.01"}, {"100.049999", "100.05"}, {"16.008", "16.01"},
                 {"0.0049", "0.00"}, {"7", "7.00"}};
    for (const auto& c : casos)
        EXPECT_EQ(cfdi::redondeoPac(imp(c.valor)).texto(2), QLatin1String(c.esperado)) << c.valor;
}

TEST(ImporteCfdi, sumasExactasYTextoSinLocale)
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Importe suma;
    for (int i = 0; i < 6; ++i) suma += imp("100.05");
    EXPECT_EQ(suma.texto(2), QStringLiteral("600.30"));
    EXPECT_EQ((imp("0.1") + imp("0.2")).texto(2), QStringLiteral("0.30"));
    EXPECT_EQ(imp("1234567.5").texto(6), QStringLiteral("1234567.500000"));
    EXPECT_EQ(imp("17.5").por(imp("100.05")).texto(6), QStringLiteral("1750.875000"));
    EXPECT_EQ(imp("100.05").por(imp("0.16")).texto(6), QStringLiteral("16.008000"));
    EXPECT_EQ(imp("-0.004").texto(2), QStringLiteral("0.00"));
    EXPECT_EQ(imp("-0.005").texto(2), QStringLiteral("-0.01"));
    EXPECT_EQ(imp("1").entre(imp("3"))->texto(6), QStringLiteral("0.333333"));
    EXPECT_FALSE(imp("1").entre(Importe()).has_value());
    EXPECT_EQ(imp("0.0000005").micros(), 1);
    EXPECT_EQ(Importe::deDouble(0.1 + 0.2).texto(6), QStringLiteral("0.300000"));
    QLocale::setDefault(QLocale::c());
}

TEST(ImporteCfdi, textosQueNoSonImportes)
{
    for (const char* t : {"", "-", ".", "1,50", "1.2.3", "1e5", " 1", "abc", "99999999999999"})
        EXPECT_FALSE(Importe::deTexto(QString::fromLatin1(t)).has_value()) << t;
    EXPECT_EQ(imp("+.5").texto(1), QStringLiteral("0.5"));
}

}  // namespace

#include "cfdi/Comprobante40.h"
#include "cfdi/VldCFD.h"

namespace {

TEST(ImporteCfdi, redondeoPacYDecimalesDeLasMonedas)
{
    const struct {
        double valor;
        double esperado;
    } casos[] = {{0, 0}, {2.004999, 2.00}, {2.005, 2.01}, {2.0049996, 2.01}, {1.005, 1.01}, {99.995, 100.00}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(cCFD::redondeoPac(c.valor), c.esperado) << c.valor;
    const struct {
        const char* moneda;
        int decimales;
    } monedas[] = {{"JPY", 0}, {"KWD", 3}, {"CLF", 4}, {"MXN", 2}, {"jpy", 2}, {"", 2}, {"USD", 2}};
    for (const auto& m : monedas) EXPECT_EQ(cCFD::numeroDecimales(QString::fromLatin1(m.moneda)), m.decimales) << m.moneda;
}

}  // namespace
