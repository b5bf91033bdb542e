// Segment prices: customers found by the words typed (bound, so a quote means itself),
// their rows per line and price type saved and changed by their previous key.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdSegmentosC.h"
#include "platform/dataset/ConjuntoDatos.h"

#include <QLineEdit>
#include <QStandardItemModel>

namespace {

class Segmentos : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        c = tabla("CLIEN_");
        s = tabla("CLSEG_");
        if (!db().existeTabla(s)) generaTablas({"CLSEG_"});
        ejecuta(QStringLiteral("delete from %1").arg(s));
        ejecuta(QStringLiteral("delete from %1").arg(c));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, RFC) values (1, 0, 'FERRETERIA O''BRIEN', 'OBR010101AAA')").arg(c));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Telefono) values (2, 0, 'ABARROTES LUNA', '555')").arg(c));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (3, 0, 'LUNA FERRETERIA')").arg(c));
    }
    QString c, s;
};

TEST_F(Segmentos, buscaPorPalabrasYGuardaPorLineaYTipo)
{
    TdSegmentosC d;
    d.show();
    EXPECT_EQ(d.clientes()->rowCount(), 3);
    d.cxBuscar->setText("o'brien");
    ASSERT_EQ(d.clientes()->rowCount(), 1);
    EXPECT_EQ(d.clientes()->item(0, 0)->text(), "1");
    d.cxBuscar->setText("luna ferre");
    ASSERT_EQ(d.clientes()->rowCount(), 1);
    EXPECT_EQ(d.clientes()->item(0, 0)->text(), "3");
    d.cxBuscar->setText("luna&555");
    ASSERT_EQ(d.clientes()->rowCount(), 1);
    EXPECT_EQ(d.clientes()->item(0, 0)->text(), "2");

    ASSERT_EQ(d.cliente(), 2);
    ConjuntoDatos& g = *d.segmentos();
    g.append();
    g.fieldByName("LINEA").setInteger(5);
    g.fieldByName("TIPOPRECIO").setInteger(1);
    g.fieldByName("PORCENTAJE").setDouble(-7.5);
    ASSERT_TRUE(d.grabaSegmento()) << mensajes.textos().join('\n').toStdString();
    g.edit();
    g.fieldByName("TIPOPRECIO").setInteger(2);
    ASSERT_TRUE(d.grabaSegmento());
    auto r = filas(QStringLiteral("select * from %1").arg(s));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("CLIENTE").toInt(), 2);
    EXPECT_EQ(r[0].value("TIPOPRECIO").toInt(), 2);
    // the same line and type again is refused by the key
    g.append();
    g.fieldByName("LINEA").setInteger(5);
    g.fieldByName("TIPOPRECIO").setInteger(2);
    mensajes.limpia();
    EXPECT_FALSE(d.grabaSegmento());
    EXPECT_FALSE(mensajes.textos().isEmpty());
}

}  // namespace
