// Budgets per account, year and cost centre.
#include "PruebaContab.h"

#include "ejercicios/Ejercicios.h"
#include "presupuestos/Presupuestos.h"

namespace {

class PresupuestosPrueba : public PruebaContab {
protected:
    void SetUp() override
    {
        PruebaContab::SetUp();
        Ejercicios e(db(), instal);
        e.grabaEjercicio({2026, 0, "Ejercicio 2026", 20260101, 20261231}, true);
        e.generaPeriodos(2026);
    }
    int filas(const QString& donde = QStringLiteral("1 = 1"))
    {
        return entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla("COPRS_"), donde));
    }
};

TEST_F(PresupuestosPrueba, grabarDosVecesDejaUnSoloJuegoDeRenglones)
{
    Presupuestos p(db(), instal);
    const ClavePresupuesto k{{5101, 2}, 2026, {}};
    auto periodos = p.periodos(2026);
    ASSERT_EQ(periodos.size(), 12u);
    EXPECT_EQ(periodos.front().nombre, "Per. del 01/01/2026 al 31/01/2026");
    periodos[0].importe = 1000;
    periodos[11].cant2 = 3.5;
    p.graba(k, periodos, "Plan anual");
    EXPECT_EQ(entero(QStringLiteral("SELECT MIN(Linea) FROM %1").arg(tabla("COPRS_"))), 1);
    p.graba(k, periodos, "Plan anual revisado");
    EXPECT_EQ(filas(), 12);
    EXPECT_EQ(entero(QStringLiteral("SELECT MAX(Linea) FROM %1").arg(tabla("COPRS_"))), 12);
    EXPECT_TRUE(p.existe(k));

    auto leidos = p.periodos(2026);
    EXPECT_EQ(p.carga(k, leidos), "Plan anual revisado");
    EXPECT_DOUBLE_EQ(leidos[0].importe, 1000);
    EXPECT_DOUBLE_EQ(leidos[11].cant2, 3.5);
    EXPECT_DOUBLE_EQ(leidos[5].importe, 0);
}

TEST_F(PresupuestosPrueba, elPresupuestoSinCentroDeCostosNoTocaLosDeCadaCentro)
{
    Presupuestos p(db(), instal);
    auto periodos = p.periodos(2026);
    periodos[2].importe = 50;
    p.graba({{5101, 2}, 2026, {7, 1, 0, 0, 0}}, periodos, "Planta");
    periodos[2].importe = 80;
    p.graba({{5101, 2}, 2026, {}}, periodos, "Total");
    EXPECT_EQ(filas(), 24);
    p.borra({{5101, 2}, 2026, {}});
    EXPECT_EQ(filas(), 12);
    auto leidos = p.periodos(2026);
    p.carga({{5101, 2}, 2026, {7, 1, 0, 0, 0}}, leidos);
    EXPECT_DOUBLE_EQ(leidos[2].importe, 50);
}

TEST_F(PresupuestosPrueba, losImportesSeLeenPorNumeroDePeriodoNoPorPosicion)
{
    Presupuestos p(db(), instal);
    // a stored budget that lacks January: March must stay in March
    std::vector<PeriodoPresupuesto> parciales = {{2, "", 20}, {3, "", 30}};
    p.graba({{5101}, 2026, {}}, parciales, "");
    auto leidos = p.periodos(2026);
    p.carga({{5101}, 2026, {}}, leidos);
    EXPECT_DOUBLE_EQ(leidos[0].importe, 0);
    EXPECT_DOUBLE_EQ(leidos[1].importe, 20);
    EXPECT_DOUBLE_EQ(leidos[2].importe, 30);
}

}  // namespace
