// Two workstations moving the stock of one article at the same moment: each with its own
// attachment to the company database and its own stock object, in threads of their own.
// Every movement must land exactly once: a write conflict is run again, never lost.
#include "DmExistPrueba.h"

#include <chrono>
#include <future>

namespace {

using dmprueba::Linea;

constexpr int kDia = 20240105;
constexpr auto kLimite = std::chrono::seconds(120);

class Concurrencia : public EmpresaExist {
protected:
    // Runs both jobs at once, each on an attachment of its own; returns the statements
    // each stock object gave up.
    std::pair<int, int> enParalelo(const std::function<void(cDMExist&)>& a,
                                   const std::function<void(cDMExist&)>& b)
    {
        auto trabajo = [this](const std::function<void(cDMExist&)>& f) {
            auto conexion = prueba::abreLocal(archivo);
            int fallas = 0;
            {
                cDMExist ex(*conexion);
                f(ex);
                fallas = ex.fallas();
            }
            conexion->close();
            return fallas;
        };
        auto fa = std::async(std::launch::async, trabajo, a);
        auto fb = std::async(std::launch::async, trabajo, b);
        EXPECT_EQ(fa.wait_for(kLimite), std::future_status::ready);
        EXPECT_EQ(fb.wait_for(kLimite), std::future_status::ready);
        return {fa.get(), fb.get()};
    }
};

TEST_F(Concurrencia, DosEstacionesSumanAlMismoArticuloSinPerderMovimientos)
{
    constexpr int n = 150;
    // Neither finds the row at first: both insert it, one of them must turn to an update.
    auto entradas = [](cDMExist& ex) {
        for (int i = 0; i < n; ++i) ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 1, 1, 2.5, kDia);
    };
    auto salidas = [](cDMExist& ex) {
        for (int i = 0; i < n; ++i) ex.aplicaResta(QStringLiteral("ART1"), 1, 0, 2, 0, 4, kDia);
    };
    const auto [fa, fb] = enParalelo(entradas, salidas);
    EXPECT_EQ(fa, 0);
    EXPECT_EQ(fb, 0);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_DOUBLE_EQ(r["TOTENTUNI1"].toDouble(), n);
    EXPECT_DOUBLE_EQ(r["TOTSALUNI1"].toDouble(), 2.0 * n);
    EXPECT_DOUBLE_EQ(r["SALDOUNI1"].toDouble(), -1.0 * n);
    EXPECT_NEAR(r["SALDOIMP"].toDouble(), 2.5 * n - 4.0 * n, 1e-6);
    EXPECT_TRUE(errores().isEmpty());
}

TEST_F(Concurrencia, DosDocumentosDelMismoArticuloAplicadosALaVez)
{
    constexpr int n = 100;
    articulo(QStringLiteral("ART1"), 10);
    for (int tipo : {100, 500}) {
        documento(tipo, QStringLiteral("A"), 1, kDia);
        Linea l;
        l.tipo = tipo;
        l.serie = QStringLiteral("A");
        l.cant1 = tipo == 100 ? 3 : 1;
        l.costoP = 10;
        for (int i = 1; i <= n; ++i) {
            l.linea = i;
            linea(l);
        }
    }
    const auto [fa, fb] =
        enParalelo([](cDMExist& ex) { ex.aplicaDocto(100, QStringLiteral("A"), 1, 0); },
                   [](cDMExist& ex) { ex.aplicaDocto(500, QStringLiteral("A"), 1, 0); });
    EXPECT_EQ(fa + fb, 0);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_DOUBLE_EQ(r["SALDOUNI1"].toDouble(), 3.0 * n - n);
    EXPECT_NEAR(r["SALDOIMP"].toDouble(), 30.0 * n - 10.0 * n, 1e-6);
}

// The line procedure also rewrites the article's average cost: both stations write the
// same article row as well as the same stock row.
TEST_F(Concurrencia, LineasConCostoPromedioDesdeDosEstaciones)
{
    constexpr int n = 80;
    articulo(QStringLiteral("ART1"), 10);
    for (int noDocto : {1, 2}) {
        documento(100, QStringLiteral("A"), noDocto, kDia);
        Linea l;
        l.serie = QStringLiteral("A");
        l.noDocto = noDocto;
        for (int i = 1; i <= n; ++i) {
            l.linea = i;
            linea(l);
        }
    }
    auto aplica = [](int noDocto) {
        return [noDocto](cDMExist& ex) {
            for (int i = 1; i <= n; ++i)
                ex.aplicaMovto(100, QStringLiteral("A"), noDocto, i, QStringLiteral("ART1"), 1, 0,
                               1, 0, 10, 0, kDia);
        };
    };
    const auto [fa, fb] = enParalelo(aplica(1), aplica(2));
    EXPECT_EQ(fa + fb, 0);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_DOUBLE_EQ(r["SALDOUNI1"].toDouble(), 2.0 * n);
    EXPECT_NEAR(r["SALDOIMP"].toDouble(), 20.0 * n, 1e-6);
    const auto costos =
        fila(QStringLiteral("select count(*) as N from %1 where CostoP = 10").arg(t("MOVTO_")));
    EXPECT_EQ(costos["N"].toInt(), 2 * n);
}

}  // namespace
