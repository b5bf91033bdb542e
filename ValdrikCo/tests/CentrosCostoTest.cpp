// The accounting cost centres: a tree keyed like the accounts.
#include "PruebaContab.h"

#include "cencos/CentrosCostoContables.h"
#include "comun/ErrorContable.h"
#include "pantallas/TdConCenCosC.h"
#include "platform/widgets/EditBusqueda.h"

#include <QLineEdit>

namespace {

using CentrosCosto = PruebaContab;

TEST_F(CentrosCosto, altaRenombradoYBorradoConSusNegativas)
{
    CentrosCostoContables c(db(), instal);
    c.graba({{5, 0, 0, 0, 0}, "Planta", "PL"}, true);
    c.graba({{5, 1, 0, 0, 0}, "Producción", "PR"}, true);
    try {
        c.graba({{5, 1, 0, 0, 0}, "Otra", "OT"}, true);
        FAIL() << "clave repetida aceptada";
    } catch (const ErrorContable& e) {
        EXPECT_EQ(e.mensaje(), "El centro de costos 5-1 ya existe.");
    }
    c.graba({{5, 1, 0, 0, 0}, "Producción y Ensamble", "PE"}, false);
    EXPECT_EQ(c.lee({5, 1, 0, 0, 0})->nombre, "Producción y Ensamble");
    EXPECT_THROW(c.borra({5, 0, 0, 0, 0}), ErrorContable);
    c.borra({5, 1, 0, 0, 0});
    c.borra({5, 0, 0, 0, 0});
    EXPECT_FALSE(c.lee({5, 0, 0, 0, 0}).has_value());
}

TEST_F(CentrosCosto, conElNivelSinNombreLaPantallaQuedaDesactivada)
{
    instal.CenCos = QStringLiteral("Sin Nombre");
    auto* p = new TdConCenCosC();
    p->show();
    EXPECT_FALSE(p->isEnabled());
    EXPECT_TRUE(captura.contiene("Los Niveles de Centro de Costos Estan Desactivados"));
    p->close();
}

TEST_F(CentrosCosto, unDepartamentoNuevoBajoUnCentroExistenteLlevaCeroEnLosNivelesInferiores)
{
    instal.CenCos = QStringLiteral("Centro");
    instal.Depto01 = QStringLiteral("Departamento");
    CentrosCostoContables(db(), instal).graba({{5, 0, 0, 0, 0}, "Planta", ""}, true);
    auto* p = new TdConCenCosC();
    p->show();
    // an earlier, deeper key must not leak into the new row
    p->niveles[2]->setText("7");
    p->enterNivel(2);
    p->niveles[0]->setText("5");
    p->enterNivel(0);
    p->niveles[1]->setText("3");
    p->enterNivel(1);
    EXPECT_TRUE(p->esNuevo());
    p->cxNombre->setText("Almacén");
    p->grabar();
    const auto n = CentrosCostoContables(db(), instal).lee({5, 3, 0, 0, 0});
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->nombre, "Almacén");
    p->close();
}

}  // namespace
