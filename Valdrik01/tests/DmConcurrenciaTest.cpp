// Two workstations moving the stock of one article at the same moment: each with its own
// attachment to the company database and its own stock object, in threads of their own.
// Every movement must land exactly once: a write conflict is run again, never lost.
#include "DmExistPrueba.h"

#include <chrono>
#include <cmath>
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
            auto conexion = otraEstacion();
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
    for (const auto& e : errores()) ADD_FAILURE() << e["ERROR"].toString().toStdString();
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

// Two workstations through the server, each receiving 500 lines of one article, each line
// in a unit of its own: the average cost every line records must come from a serial order
// of the 1,000 lines (no line may have read the stock before a line it came after).
class ConcurrenciaServidor : public Concurrencia {
protected:
    bool porServidor() const override { return true; }
};

TEST_F(ConcurrenciaServidor, CostosDeLineaDeDosEstacionesSiguenUnOrdenSerial)
{
    constexpr int n = 500;
    constexpr double kCostoA = 10, kCostoB = 30;  // every line: one unit at this cost
    articulo(QStringLiteral("ART1"), 0);
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, "
                                "Lote, Cant1, Cant2, MNMonto) values (200, :s, 1, :l, 'ART1', 1, "
                                "0, 1, 0, :m)")
                     .arg(t("MOVTO_")));
        for (const char* serie : {"A", "B"})
            for (int i = 1; i <= n; ++i) {
                q.paramByName("s").setString(QLatin1String(serie));
                q.paramByName("l").setInteger(i);
                q.paramByName("m").setDouble(*serie == 'A' ? kCostoA : kCostoB);
                q.execute();
            }
        tr.commit();
    }
    auto aplica = [](const char* serie, double costo) {
        return [serie, costo](cDMExist& ex) {
            for (int i = 1; i <= n; ++i)
                ex.aplicaMovto(200, QLatin1String(serie), 1, i, QStringLiteral("ART1"), 1, 0, 1,
                               0, costo, 0, kDia);
        };
    };
    const auto [fa, fb] = enParalelo(aplica("A", kCostoA), aplica("B", kCostoB));
    EXPECT_EQ(fa + fb, 0) << "lines given up";

    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_DOUBLE_EQ(r["SALDOUNI1"].toDouble(), 2.0 * n);
    EXPECT_NEAR(r["SALDOIMP"].toDouble(), n * (kCostoA + kCostoB), 1e-6);

    // The recorded average of each line, per workstation in its order.
    std::vector<double> costoA(n + 1), costoB(n + 1);
    for (const auto& f : filas(QStringLiteral("select Serie, Linea, CostoP from %1 "
                                              "where Tipo = 200 and NoDocto = 1")
                                   .arg(t("MOVTO_")))) {
        auto& v = f["SERIE"].toString().trimmed() == QLatin1String("A") ? costoA : costoB;
        v.at(f["LINEA"].toInt()) = f["COSTOP"].toDouble();
    }
    // After i lines of A and j of B the average is (10 i + 30 j) / (i + j): a serial order
    // exists when the grid can be walked from (0, 0) to (n, n), each step taking the next
    // line of one workstation whose recorded cost is the average it leads to.
    auto cabe = [](double registrado, int i, int j) {
        return std::abs(registrado - (kCostoA * i + kCostoB * j) / (i + j)) < 1e-4;
    };
    std::vector<std::vector<char>> alcanzable(n + 1, std::vector<char>(n + 1, 0));
    alcanzable[0][0] = 1;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            if (!alcanzable[i][j]) continue;
            if (i < n && cabe(costoA[i + 1], i + 1, j)) alcanzable[i + 1][j] = 1;
            if (j < n && cabe(costoB[j + 1], i, j + 1)) alcanzable[i][j + 1] = 1;
        }
    EXPECT_TRUE(alcanzable[n][n]) << "line costs fit no serial order";
    EXPECT_NEAR(fila(QStringLiteral("select CtoPro from %1 where Codigo = 'ART1'")
                         .arg(t("ARTIC_")))["CTOPRO"]
                    .toDouble(),
                (kCostoA + kCostoB) / 2, 1e-4);
}

}  // namespace
