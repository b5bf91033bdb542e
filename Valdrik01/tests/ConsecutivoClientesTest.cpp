// The ranges of customer codes per branch, year and kind, as the consecutive screen keeps
// them.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdConsecutivoCtes.h"
#include "platform/grid/GridDatos.h"
#include "platform/widgets/EditNumerico.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace {

class ConsecutivoClientes : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"CONSC_"});
    }
    QList<QVariantMap> rangos()
    {
        return filas(QStringLiteral("select * from %1 order by sucursal, tipo, annio").arg(tabla("CONSC_")));
    }
};

TEST_F(ConsecutivoClientes, mostrarPideSucursalYTipoYLosRenglonesVanALaSucursalMostrada)
{
    TdConsecutivoCtes p;
    p.MostrarClick();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("Favor de Ingresar la sucursal!")));
    p.cxSucursal->setText(QStringLiteral("0"));  // branch 0 is a branch
    p.MostrarClick();
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("Favor de Ingresar el consecutivo!")));
    mensajes.limpia();
    p.cxSucursal->setValor(3);
    p.cxTipo->setCurrentIndex(1);
    p.MostrarClick();
    EXPECT_TRUE(mensajes.textos().isEmpty());

    p.agregarClick();
    p.modelo->item(0, 0)->setText(QStringLiteral("2026"));
    p.modelo->item(0, 1)->setText(QStringLiteral("3000"));
    p.modelo->item(0, 2)->setText(QStringLiteral("3999"));
    ASSERT_TRUE(p.grabarClick());
    // the branch editor changed without "Mostrar": the next row still goes to branch 3
    p.cxSucursal->setValor(9);
    p.agregarClick();
    p.grid->setFilaActual(1);
    p.modelo->item(1, 0)->setText(QStringLiteral("2027"));
    p.modelo->item(1, 1)->setText(QStringLiteral("4000"));
    p.modelo->item(1, 2)->setText(QStringLiteral("4999"));
    ASSERT_TRUE(p.grabarClick());
    auto r = rangos();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1]["SUCURSAL"].toInt(), 3);
    EXPECT_EQ(r[1]["TIPO"].toInt(), 1);

    // moving a row to a year another row has fails on the key and overwrites nothing
    p.grid->setFilaActual(1);
    p.modelo->item(1, 0)->setText(QStringLiteral("2026"));
    EXPECT_FALSE(p.grabarClick());
    r = rangos();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["INICIO"].toInt(), 3000);
    // a year changed to a free one moves the row
    p.modelo->item(1, 0)->setText(QStringLiteral("2028"));
    ASSERT_TRUE(p.grabarClick());
    r = rangos();
    EXPECT_EQ(r[1]["ANNIO"].toInt(), 2028);
    p.grid->setFilaActual(0);
    p.borrarClick();
    EXPECT_EQ(rangos().size(), 1);
    EXPECT_EQ(p.modelo->rowCount(), 1);
}

}  // namespace
