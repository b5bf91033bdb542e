// The current accounting year and period.
#include "PruebaContab.h"

#include "ejercicios/Ejercicios.h"
#include "pantallas/TdGenContab.h"
#include "platform/widgets/EditBusqueda.h"

#include <QLabel>

namespace {

using GenContab = PruebaContab;

TEST_F(GenContab, muestraLosNombresYGuardaElEjercicioYPeriodoActuales)
{
    Ejercicios e(db(), instal);
    e.grabaEjercicio({2026, 0, "Ejercicio 2026", 20260101, 20261231}, true);
    e.generaPeriodos(2026);
    EXPECT_EQ(instal.ConEjercicioActual, 1);
    EXPECT_EQ(instal.ConPeriodoActual, 1);

    auto* p = new TdGenContab();
    p->show();
    EXPECT_EQ(p->vEjercicioActual->text(), "1");
    EXPECT_EQ(p->cxLEjercicio->text(), "*** NO REGISTRADO ***");
    p->vEjercicioActual->setText("2026");
    p->vPeriodoActual->setText("3");
    p->refrescaEjercicio();
    p->refrescaPeriodo();
    EXPECT_EQ(p->cxLEjercicio->text(), "Ejercicio 2026");
    EXPECT_EQ(p->cxLPeriodo->text(), "Per. del 01/03/2026 al 31/03/2026 - Marzo");
    p->guardar();
    EXPECT_EQ(instal.ConEjercicioActual, 2026);
    EXPECT_EQ(instal.ConPeriodoActual, 3);
    instal.Lee();
    EXPECT_EQ(instal.ConEjercicioActual, 2026);
    EXPECT_EQ(instal.ConPeriodoActual, 3);
}

}  // namespace
