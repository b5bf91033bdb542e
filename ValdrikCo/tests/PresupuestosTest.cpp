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

#include "pantallas/TdConPresupC.h"
#include "platform/widgets/EditBusqueda.h"

#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

TEST_F(PresupuestosPrueba, capturaDeUnaCuentaSinCentroDeCostosPorLaPantalla)
{
    cuenta({5101}, "Gastos de venta");
    cuenta({5101, 2}, "Publicidad");
    auto* p = new TdConPresupC();
    p->show();
    p->cuenta[0]->setText("5101");
    p->enterNivel(0);
    EXPECT_TRUE(p->cuenta[1]->isEnabled());
    p->cuenta[1]->setText("9");  // not in the chart: emptied
    p->enterNivel(1);
    EXPECT_TRUE(p->cuenta[1]->text().isEmpty());
    p->cuenta[1]->setText("2");
    p->enterNivel(1);
    EXPECT_FALSE(p->filaCentro->isVisible());
    EXPECT_EQ(p->cxLNomCta->text(), "GASTOS DE VENTA, PUBLICIDAD");
    p->vEjercicio->setText("2026");
    p->saleEjercicio();
    ASSERT_EQ(p->vTableView->rowCount(), 12);
    p->vTableView->item(1, 1)->setText("1,250.50");
    p->vTableView->item(2, 2)->setText("");
    p->vObserv->setPlainText("Campaña");
    p->grabar();
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CtaMayor = 5101 AND SubCta = 2 AND CenCos = 0")
                         .arg(tabla("COPRS_"))),
              12);
    auto leidos = Presupuestos(db(), instal).periodos(2026);
    EXPECT_EQ(Presupuestos(db(), instal).carga({{5101, 2}, 2026, {}}, leidos), "Campaña");
    EXPECT_DOUBLE_EQ(leidos[1].importe, 1250.50);
    p->close();
}

}  // namespace
