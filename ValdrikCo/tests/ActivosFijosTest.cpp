// Fixed assets and their straight-line depreciation.
#include "PruebaContab.h"

#include "activos/ActivosFijos.h"
#include "comun/ErrorContable.h"
#include "ejercicios/Ejercicios.h"

namespace {

TEST(Depreciacion, lineaRectaPorMesesHastaElPeriodoActual)
{
    reloj::RelojFijo reloj(QDate(2024, 5, 10));
    struct Caso {
        int adquisicion;
        double porc, importe;
        int mesesActual;
        double anterior, actual, porDepreciar;
    } casos[] = {
        {20210701, 10, 120000, 6, 29000, 6000, 85000},
        {20100315, 10, 120000, 0, 120000, 0, 0},
        {20240815, 10, 120000, 0, 0, 0, 120000},   // acquired after the period
        {20240301, 10, 120000, 3, 0, 3000, 117000}, // inside the year: months from A to P
        {20210701, 0, 120000, 0, 0, 0, 120000},     // no rate
        {20210701, 10, 0, 0, 0, 0, 0},              // no amount
    };
    for (const Caso& c : casos) {
        const Depreciacion d = ActivosFijos::calcula(c.adquisicion, c.porc, c.importe, 20240101, 20240630, true);
        EXPECT_EQ(d.mesesActual, c.mesesActual) << c.adquisicion;
        EXPECT_DOUBLE_EQ(d.anterior, c.anterior) << c.adquisicion;
        EXPECT_DOUBLE_EQ(d.actual, c.actual) << c.adquisicion;
        EXPECT_DOUBLE_EQ(d.porDepreciar, c.porDepreciar) << c.adquisicion;
    }
    const Depreciacion d = ActivosFijos::calcula(20210701, 10, 120000, 20240101, 20240630, true);
    EXPECT_DOUBLE_EQ(d.mensual, 1000);
    EXPECT_EQ(d.vidaMeses, 120);
    EXPECT_EQ(d.mesesAnteriores, 29);
    EXPECT_DOUBLE_EQ(d.acumulado(), 35000);
    EXPECT_EQ(ActivosFijos::calcula(20210701, 35, 1000, 20240101, 20240630, true).vidaMeses, 34);
}

using Activos = PruebaContab;

TEST_F(Activos, elPeriodoActualSaleDelCatalogoDeEjerciciosYLaClaveRepetidaSeNiega)
{
    Ejercicios e(db(), instal);
    e.grabaEjercicio({2024, 0, "Ejercicio 2024", 20240101, 20241231}, true);
    e.generaPeriodos(2024);
    ActivosFijos af(db(), instal);
    ActivoFijo a;
    a.clave = {1201, 3};
    a.nombre = "CAMIONETA";
    a.tipoNivel = 1;
    a.adqFec = 20210701;
    a.importeDed = 120000;
    a.porcDepre = 10;
    af.graba(a, true);
    EXPECT_THROW(af.graba(a, true), ErrorContable);
    a.porcDepre = 120;
    EXPECT_THROW(af.graba(a, false), ErrorContable);
    const auto leido = af.lee({1201, 3});
    ASSERT_TRUE(leido.has_value());
    EXPECT_DOUBLE_EQ(leido->porcDepre, 10);
    const Depreciacion d = af.calcula(leido->adqFec, leido->porcDepre, leido->importeDed, 2024, 6);
    EXPECT_DOUBLE_EQ(d.porDepreciar, 85000);
    af.borra({1201, 3});
    EXPECT_FALSE(af.lee({1201, 3}).has_value());
}

}  // namespace

#include "pantallas/TdActivoFijo.h"
#include "platform/widgets/EditBusqueda.h"

#include <QLabel>
#include <QLineEdit>

namespace {

TEST_F(Activos, unNivelNuevoSeGrabaComoAgrupadorYUnActivoMuestraSuDepreciacion)
{
    Ejercicios e(db(), instal);
    e.grabaEjercicio({2024, 0, "Ejercicio 2024", 20240101, 20241231}, true);
    e.generaPeriodos(2024);
    instal.ConEjercicioActual = 2024;
    instal.ConPeriodoActual = 6;
    ActivoFijo a;
    a.clave = {1201, 3};
    a.nombre = "CAMIONETA";
    a.tipoNivel = 1;
    a.adqFec = 20210701;
    a.importeDed = 120000;
    a.porcDepre = 10;
    ActivosFijos(db(), instal).graba(a, true);

    auto* p = new TdActivoFijo();
    p->show();
    p->niveles[0]->setText("1500");
    p->enterNivel(0);
    EXPECT_TRUE(p->esNuevo());
    p->cxNombre->setText("MOBILIARIO");
    p->grabar();
    const auto grupo = ActivosFijos(db(), instal).lee({1500});
    ASSERT_TRUE(grupo.has_value());
    EXPECT_EQ(grupo->tipoNivel, 0);

    p->niveles[0]->setText("1201");
    p->enterNivel(0);
    p->niveles[1]->setText("3");
    p->enterNivel(1);
    EXPECT_EQ(p->cxNombre->text(), "CAMIONETA");
    EXPECT_EQ(p->ejercicioAnterior->text(), "29,000.00");
    EXPECT_EQ(p->mesesActual->text(), "6");
    EXPECT_EQ(p->porDepreciar->text(), "85,000.00");
    p->close();
}

}  // namespace
