// Screens of fiscal years and cash flow as a user drives them.
#include "PruebaContab.h"

#include "ejercicios/Ejercicios.h"
#include "flujo/FlujoEfectivo.h"
#include "pantallas/TdConEjercicios.h"
#include "pantallas/TdConFlujoEfectivo.h"
#include "pantallas/TdConManttoFlujoEfectivo.h"
#include "platform/widgets/EditBusqueda.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using PantallasPeriodo = PruebaContab;

TEST_F(PantallasPeriodo, ejerciciosGenerarYBorrarConSusConfirmaciones)
{
    Ejercicios(db(), instal).grabaEjercicio({2026, 0, "Ejercicio 2026", 20260101, 20261231}, true);
    auto* p = new TdConEjercicios();
    p->show();
    ASSERT_EQ(p->gridEjercicios->rowCount(), 1);
    EXPECT_EQ(p->gridEjercicios->item(0, 2)->text(), "01/ene/2026");
    captura.responde(mensajes::No);
    p->generaPeriodos();
    EXPECT_EQ(p->gridPeriodos->rowCount(), 0);
    captura.responde(mensajes::Si);
    p->generaPeriodos();
    ASSERT_EQ(p->gridPeriodos->rowCount(), 12);
    EXPECT_EQ(p->gridPeriodos->item(11, 4)->text(), "Diciembre");
    EXPECT_EQ(captura.registros().back().titulo, "Generando...");
    captura.responde(mensajes::Si);
    p->borraEjercicio();
    EXPECT_EQ(p->gridEjercicios->rowCount(), 0);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla("CONCE_"))), 0);
    p->close();
}

TEST_F(PantallasPeriodo, categoriaEscritaEnLaRejillaQuedaComoPropiaDeLaCuenta)
{
    cuenta({1105}, "Clientes");
    cuenta({1105, 1}, "Nacionales");
    ejecuta(QStringLiteral("UPDATE %1 SET ConFlujo = 3 WHERE CtaMayor = 1105 AND SubCta = 0").arg(tabla("CONCU_")));
    auto* p = new TdConFlujoEfectivo();
    p->show();
    ASSERT_EQ(p->grid->rowCount(), 2);
    EXPECT_EQ(p->grid->item(1, 7)->text(), "3");  // inherited
    p->grid->item(1, 7)->setText("6");
    EXPECT_EQ(entero(QStringLiteral("SELECT ConFlujo FROM %1 WHERE CtaMayor = 1105 AND SubCta = 1").arg(tabla("CONCU_"))), 6);
    EXPECT_EQ(FlujoEfectivo(db(), instal).categoriaEfectiva({1105, 1}), 6);
    p->close();
}

TEST_F(PantallasPeriodo, flujoNuevoSeGuardaConGenerarYMuestraSuResumen)
{
    cuenta({1102}, "Bancos");
    cuenta({1102, 1}, "Banco Uno");
    cuenta({1105}, "Clientes");
    ejecuta(QStringLiteral("UPDATE %1 SET ConFlujo = 3 WHERE CtaMayor = 1105").arg(tabla("CONCU_")));
    for (const auto& [renglon, mayor, sub, tmovto] :
         std::vector<std::tuple<int, int, int, int>>{{1, 1102, 1, 0}, {2, 1105, 0, 1}})
        ejecuta(QStringLiteral("INSERT INTO %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, CtaMayor, SubCta, SSubCta, "
                               "SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, TMovto, Importe, "
                               "Concepto) VALUES (1, 20260110, 'IN', 1, :p0, :p1, :p2, 0, 0, 0, 0, 0, 0, 0, 0, :p3, 250, "
                               "'Cobro')")
                    .arg(tabla("CONP2_")),
                {renglon, mayor, sub, tmovto});
    auto* p = new TdConManttoFlujoEfectivo();
    p->show();
    p->cxCodigo->setText("7x");  // leading digits name the statement
    p->cargaEncabezado();
    EXPECT_TRUE(p->cxTitulo->isEnabled());
    EXPECT_TRUE(p->cxTitulo->text().isEmpty());
    p->cxTitulo->setText("Enero");
    p->cxCuenta->setText("1102-1");
    p->cxFecIni->setDate(QDate(2026, 1, 1));
    EXPECT_EQ(p->cxFecFin->date(), QDate(2026, 1, 31));
    p->generar();
    EXPECT_TRUE(captura.contiene("Generación Terminada"));
    ASSERT_EQ(p->gridResumen->rowCount(), 1);
    EXPECT_EQ(p->gridResumen->item(0, 2)->text(), "250.00");
    ASSERT_EQ(p->gridDetalle->rowCount(), 1);
    EXPECT_EQ(p->gridDetalle->item(0, 3)->text(), "1105");
    EXPECT_EQ(p->gridDetalle->item(0, 4)->text(), "Cobro");
    const auto e = FlujoEfectivo(db(), instal).leeEncabezado(7);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->nombre, "Enero");
    EXPECT_EQ(e->fecFin, 20260131);
    p->close();
}

}  // namespace
