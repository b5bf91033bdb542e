// Fiscal years and their periods.
#include "PruebaContab.h"

#include "comun/ErrorContable.h"
#include "ejercicios/Ejercicios.h"

namespace {

using EjerciciosPrueba = PruebaContab;

TEST_F(EjerciciosPrueba, generarPeriodosUnoPorMesMientrasElDiaInicialSeaAnteriorAlFin)
{
    struct Caso {
        int inicio, fin, cuantos;
        int ultimoFin;
    } casos[] = {
        {20260101, 20261231, 12, 20261231},
        {20260701, 20270630, 12, 20270630},
        {20260115, 20261210, 11, 20261130},
        {20260131, 20261231, 11, 20261130},
        {20261231, 20260101, 0, 0},
    };
    Ejercicios e(db(), instal);
    int codigo = 1;
    for (const Caso& c : casos) {
        e.grabaEjercicio({codigo, 0, "Ejercicio", std::min(c.inicio, c.fin), std::max(c.inicio, c.fin)}, true);
        // the catalogue refuses inverted dates; the walk itself must still cope with them
        if (c.inicio > c.fin)
            ejecuta(QStringLiteral("UPDATE %1 SET FecIni = :p0, FecFin = :p1 WHERE Codigo = :p2").arg(tabla("CONCE_")),
                    {c.inicio, c.fin, codigo});
        e.grabaPeriodo({codigo, 40, "A mano", 20260101, 20260102}, 0, true);
        EXPECT_EQ(e.generaPeriodos(codigo), c.cuantos) << c.inicio;
        const auto p = e.periodos(codigo);
        ASSERT_EQ(static_cast<int>(p.size()), c.cuantos) << c.inicio;
        for (int i = 0; i < c.cuantos; ++i) EXPECT_EQ(p[i].periodo, i + 1);
        if (c.cuantos) EXPECT_EQ(p.back().fecFin, c.ultimoFin) << c.inicio;
        ++codigo;
    }
    const auto anual = e.periodos(1);
    EXPECT_EQ(anual.front().nombre, "Per. del 01/01/2026 al 31/01/2026");
    EXPECT_EQ(entero(QStringLiteral("SELECT Mes FROM %1 WHERE Codigo = 2 AND Periodo = 7").arg(tabla("CONCE_"))), 7);
    EXPECT_EQ(entero(QStringLiteral("SELECT FecIni FROM %1 WHERE Codigo = 2 AND Periodo = 7").arg(tabla("CONCE_"))),
              20270101);
}

TEST_F(EjerciciosPrueba, unCodigoRepetidoOFechasInvertidasSeNiegan)
{
    Ejercicios e(db(), instal);
    e.grabaEjercicio({2026, 0, "Ejercicio 2026", 20260101, 20261231}, true);
    EXPECT_THROW(e.grabaEjercicio({2026, 0, "Otro", 20270101, 20271231}, true), ErrorContable);
    EXPECT_THROW(e.grabaEjercicio({2027, 0, "Al revés", 20271231, 20270101}, true), ErrorContable);
    e.grabaPeriodo({2026, 1, "Enero", 20260101, 20260131}, 1, true);
    EXPECT_THROW(e.grabaPeriodo({2026, 1, "Enero bis", 20260101, 20260131}, 1, true), ErrorContable);
    e.grabaEjercicio({2026, 0, "Ejercicio fiscal 2026", 20260101, 20261231}, false);
    EXPECT_EQ(e.dameNombreEjercicio(2026, 0), "Ejercicio fiscal 2026");
    EXPECT_EQ(e.dameNombreEjercicio(2026, 1), "Enero");
    EXPECT_EQ(e.dameNombreEjercicio(2030, 0), "*** NO REGISTRADO ***");
    e.borraEjercicio(2026);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Codigo = 2026").arg(tabla("CONCE_"))), 0);
}

}  // namespace
