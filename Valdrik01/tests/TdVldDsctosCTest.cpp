// Discount tables: a header per table (code 0) and its lines by customer class.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdVldDsctosC.h"
#include "platform/dataset/ConjuntoDatos.h"

namespace {

class Descuentos : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        t = tabla("DSCTO_");
        ejecuta(QStringLiteral("delete from %1").arg(t));
    }
    QString t;
};

TEST_F(Descuentos, tablaNuevaConSusLineasYBorradaConEllas)
{
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, Nombre) values (4, 0, 'MAYOREO')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, DsctoxC) values (4, 2, 5)").arg(t));
    TdVldDsctosC d;
    d.setTabla(t);
    d.show();
    EXPECT_EQ(d.encabezado()->recordCount(), 1);
    EXPECT_EQ(d.detalle()->recordCount(), 1);

    d.AdicionarClick();
    EXPECT_EQ(d.encabezado()->fieldByName("NOTABLA").asInteger(), 5);  // over every table
    d.encabezado()->fieldByName("NOMBRE").setString("MENUDEO");
    ASSERT_TRUE(d.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(fila(QStringLiteral("select Codigo from %1 where NoTabla = 5").arg(t)).value("CODIGO").toInt(), 0);

    ASSERT_TRUE(d.encabezado()->locate("NOTABLA", 5));
    d.preparaDetalle();
    EXPECT_TRUE(d.detalle()->isEmpty());
    for (int clase : {1, 3}) {
        d.detalle()->append();
        d.detalle()->fieldByName("CODIGO").setInteger(clase);
        d.detalle()->fieldByName("DSCTOXC").setDouble(clase * 2.5);
        ASSERT_TRUE(d.grabaDetalle()) << mensajes.textos().join('\n').toStdString();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NoTabla = 5 and Codigo <> 0").arg(t)), 2);
    // a line with code 0 collides with the header
    d.detalle()->append();
    d.detalle()->fieldByName("CODIGO").setInteger(0);
    mensajes.limpia();
    EXPECT_FALSE(d.grabaDetalle());
    EXPECT_FALSE(mensajes.textos().isEmpty());
    d.detalle()->cancel();

    mensajes.responde(mensajes::Si);
    ASSERT_TRUE(d.encabezado()->locate("NOTABLA", 5));
    ASSERT_TRUE(d.BorrarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NoTabla = 5").arg(t)), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NoTabla = 4").arg(t)), 2);
}

}  // namespace
