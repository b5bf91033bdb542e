// The warehouse catalog over a copy of the template company: the proposed code, upper
// case as typed, the columns other screens own left as they were, a refused duplicate
// code that keeps the row in editing, and a delete that a look-up no longer lists.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdAlmacenC.h"
#include "dialogs/SelArticulos.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/widgets/EditNumerico.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AlmacenCatalogo : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ejecuta(QStringLiteral("delete from %1").arg(tabla("ALMAC_")));
    }
};

TEST_F(AlmacenCatalogo, proponeElSiguienteCodigoYGrabaEnMayusculas)
{
    {
        TdAlmacenC d;
        d.show();
        d.AdicionarClick();
        EXPECT_EQ(d.datos()->fieldByName("CODIGO").asInteger(), 1) << "no warehouses yet";
        d.datos()->cancel();
    }
    for (int c : {1, 2, 7})
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Capacidad, CodigoAdi) values (%2, 'A%2', 500, 'X%2')")
                    .arg(tabla("ALMAC_"))
                    .arg(c));
    TdAlmacenC d;
    d.show();
    d.AdicionarClick();
    EXPECT_EQ(d.datos()->fieldByName("CODIGO").asInteger(), 8);
    EXPECT_FALSE(d.bAdicionar()->isEnabled());
    QTest::keyClicks(d.vNombre, QStringLiteral("bodega sur"));
    ASSERT_TRUE(d.GrabarClick());
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 8").arg(tabla("ALMAC_"))).value("NOMBRE").toString(),
              "BODEGA SUR");

    // a change keeps what other screens keep in the row
    ASSERT_TRUE(d.datos()->locate("CODIGO", 2));
    d.datos()->edit();
    d.datos()->fieldByName("NOMBRE").setString("PATIO");
    ASSERT_TRUE(d.GrabarClick());
    const QVariantMap r = fila(QStringLiteral("select Nombre, Capacidad, CodigoAdi from %1 where Codigo = 2").arg(tabla("ALMAC_")));
    EXPECT_EQ(r.value("NOMBRE").toString(), "PATIO");
    EXPECT_EQ(r.value("CAPACIDAD").toDouble(), 500);
    EXPECT_EQ(r.value("CODIGOADI").toString(), "X2");

    // a code that exists is refused; the row stays in editing for another code
    d.AdicionarClick();
    d.datos()->fieldByName("CODIGO").setInteger(7);
    d.datos()->fieldByName("NOMBRE").setString("REPETIDO");
    EXPECT_FALSE(d.GrabarClick());
    EXPECT_FALSE(mensajes.textos().isEmpty());
    EXPECT_TRUE(d.datos()->editando());
    d.datos()->fieldByName("CODIGO").setInteger(9);
    EXPECT_TRUE(d.GrabarClick());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ALMAC_"))), 5);
}

TEST_F(AlmacenCatalogo, loBorradoSeConfirmaYDejaDeListarse)
{
    for (int c : {1, 2})
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (%2, 'A%2')").arg(tabla("ALMAC_")).arg(c));
    {
        TdAlmacenC d;
        d.show();
        ASSERT_TRUE(d.datos()->locate("CODIGO", 1));
        mensajes.responde(mensajes::No);
        EXPECT_FALSE(d.BorrarClick());
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ALMAC_"))), 2);
        mensajes.responde(mensajes::Si);
        EXPECT_TRUE(d.BorrarClick());
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("ALMAC_"))), 1) << "committed at once";
    }
    TdSelAlmacen s;
    s.show();
    ASSERT_EQ(s.modelo()->rowCount(), 1);
    EXPECT_EQ(s.modelo()->valor(0, "CODIGO").toInt(), 2);
}

}  // namespace
