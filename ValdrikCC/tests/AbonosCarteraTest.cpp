// Applying a list of payments to receivables: the movements and balances worked out by
// hand, and a list that fails part way keeps nothing.
#include "PruebaCartera.h"

#include "platform/reloj/Reloj.h"

namespace {

using namespace abonos;

class Abonos : public PruebaCartera {};

TEST_F(Abonos, tresRenglonesDejanMovimientosYSaldosCalculadosAMano)
{
    instalmento(7, QStringLiteral("FAC100"), 1, 20241031, 1000);
    instalmento(7, QStringLiteral("FAC100"), 2, 20241130, 500);
    instalmento(9, QStringLiteral("FAC200"), 1, 20241031, 800);
    ASSERT_TRUE(prueba::saldosCuadran(db()));

    reloj::RelojFijo dia(QDate(2024, 10, 15));
    const int hoy = hoyAMD();
    ASSERT_EQ(hoy, 20241015);
    ASSERT_EQ(saldoCartera(db(), 7, QStringLiteral(" FAC100 "), 1), std::optional<double>(1000));
    ASSERT_FALSE(saldoCartera(db(), 7, QStringLiteral("FAC100"), 3).has_value());
    // Two payments of one document on one day share a reference; the third row's concept
    // is a charge written in lower case.
    std::vector<RenglonAbono> lista = {
        renglonManual(7, QStringLiteral("FAC100"), 1, kAbono, 300, 1000, hoy),
        renglonManual(7, QStringLiteral("FAC100"), 2, kAbono, 500, 500, hoy),
        renglonManual(9, QStringLiteral("FAC200"), 1, kCargoExtra, 50, 800, hoy),
    };
    aplicaAbonos(db(), lista);
    ASSERT_TRUE(prueba::saldosCuadran(db()));

    auto s = saldo(7, QStringLiteral("FAC100"), 1);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 300);
    EXPECT_MONTO(s["SALDO"].toDouble(), 700);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 700);
    EXPECT_EQ(s["FECULTA"].toInt(), 20241015);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 300);
    // The last charge stays the invoice's.
    EXPECT_EQ(s["FECULTC"].toInt(), kFechaFactura);
    EXPECT_MONTO(s["MULTCGO"].toDouble(), 1000);
    EXPECT_MONTO(saldo(7, QStringLiteral("FAC100"), 2)["MNSALDO"].toDouble(), 0);
    s = saldo(9, QStringLiteral("FAC200"), 1);
    EXPECT_MONTO(s["CARGOS"].toDouble(), 850);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 0);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 850);

    const auto m = filas(QStringLiteral("select * from %1 where Referencia='CAMFAC100' order by Renglon")
                             .arg(tabla("CCMOV_")));
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0]["RENGLON"].toInt(), 1);
    EXPECT_EQ(m[1]["RENGLON"].toInt(), 2);
    EXPECT_EQ(m[0]["FECHA"].toInt(), 20241015);
    EXPECT_EQ(m[0]["FECVTO"].toInt(), 20241015);
    EXPECT_EQ(m[0]["TIPO"].toInt(), kAbono);
    EXPECT_EQ(m[1]["PLAZO"].toInt(), 2);
    EXPECT_MONTO(m[1]["IMPORTE"].toDouble(), 500);
    EXPECT_MONTO(m[1]["MNIMPORTE"].toDouble(), 500);
    EXPECT_MONTO(m[0]["TCAMBIO"].toDouble(), 1);
    EXPECT_EQ(m[0]["TIPODOC"].toInt(), 0);
    EXPECT_EQ(m[0]["OBSERVACIONES"].toString(), QStringLiteral("Abono capturado manualmente."));
    EXPECT_EQ(fila(QStringLiteral("select count(*) as N from %1 where Referencia='CAMFAC200' and Tipo=3")
                       .arg(tabla("CCMOV_")))["N"].toInt(),
              1);
}

// A list that fails at its third row applies none of its rows.
struct CasoFalla {
    const char* nombre;
    RenglonAbono tercero;
    bool deUsuario;  // the failure is the user's to put right (ErrorAbonos), else the database's
};

[[maybe_unused]] void PrintTo(const CasoFalla& c, std::ostream* os) { *os << c.nombre; }

class AbonosFallidos : public PruebaCartera, public ::testing::WithParamInterface<CasoFalla> {};

TEST_P(AbonosFallidos, unaFallaEnElTercerRenglonNoAplicaNinguno)
{
    instalmento(7, QStringLiteral("FAC100"), 1, 20241031, 1000);
    instalmento(9, QStringLiteral("FAC200"), 1, 20241031, 800);
    const int antes = movimientos();
    std::vector<RenglonAbono> lista = {
        renglonManual(7, QStringLiteral("FAC100"), 1, kAbono, 300, 1000, 20241015),
        renglonManual(9, QStringLiteral("FAC200"), 1, kAbono, 800, 800, 20241015),
        GetParam().tercero,
    };
    if (GetParam().deUsuario) {
        try {
            aplicaAbonos(db(), lista);
            FAIL() << "se aplicó una lista con un renglón inválido";
        } catch (const ErrorAbonos& e) {
            EXPECT_TRUE(e.mensaje().contains(QStringLiteral("renglón (3)"))) << e.what();
        }
    } else {
        EXPECT_THROW(aplicaAbonos(db(), lista), FbError);
    }
    EXPECT_EQ(movimientos(), antes);
    EXPECT_MONTO(saldo(7, QStringLiteral("FAC100"), 1)["MNSALDO"].toDouble(), 1000);
    EXPECT_MONTO(saldo(9, QStringLiteral("FAC200"), 1)["MNSALDO"].toDouble(), 800);
    EXPECT_TRUE(prueba::saldosCuadran(db()));

    // Put right, the same list applies once.
    lista[2] = renglonManual(7, QStringLiteral("FAC100"), 1, kAbono, 100, 700, 20241015);
    aplicaAbonos(db(), lista);
    EXPECT_EQ(movimientos(), antes + 3);
    EXPECT_MONTO(saldo(7, QStringLiteral("FAC100"), 1)["MNSALDO"].toDouble(), 600);
    EXPECT_TRUE(prueba::saldosCuadran(db()));
}

RenglonAbono conReferencia(RenglonAbono r, const QString& referencia)
{
    r.referencia = referencia;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbonosFallidos,
    ::testing::Values(
        CasoFalla{"sinRenglonDeSaldo", renglonManual(7, QStringLiteral("FAC999"), 1, PruebaCartera::kAbono, 10, 10, 20241015), true},
        CasoFalla{"referenciaQueNoCabe",
                  conReferencia(renglonManual(7, QStringLiteral("FAC100"), 1, PruebaCartera::kAbono, 10, 1000, 20241015),
                                QStringLiteral("CAM-REFERENCIA-DEMASIADO-LARGA")),
                  false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Abonos, unaListaVaciaNoEscribeNada)
{
    instalmento(7, QStringLiteral("FAC100"), 1, 20241031, 1000);
    aplicaAbonos(db(), {});
    EXPECT_EQ(movimientos(), 1);
    EXPECT_TRUE(prueba::saldosCuadran(db()));
}

// The check itself must see a balance that its movements do not explain.
TEST_F(Abonos, laVerificacionDeSaldosVeUnSaldoDescuadrado)
{
    instalmento(7, QStringLiteral("FAC100"), 1, 20241031, 1000);
    ASSERT_TRUE(prueba::saldosCuadran(db()));
    ejecuta(QStringLiteral("update %1 set Abonos = 5, Saldo = 995").arg(tabla("CCSDO_")));
    EXPECT_FALSE(prueba::saldosCuadran(db()));
    ejecuta(QStringLiteral("update %1 set Abonos = 0, Saldo = 1000").arg(tabla("CCSDO_")));
    ASSERT_TRUE(prueba::saldosCuadran(db()));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("CCSDO_")));
    EXPECT_FALSE(prueba::saldosCuadran(db()));
}

}  // namespace
