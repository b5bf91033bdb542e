// Discount tables: a header per table (code 0) and its lines by customer class.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdVldDsctosC.h"
#include "platform/dataset/ConjuntoDatos.h"
#include "platform/grid/GridDatos.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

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

// The lines are typed from the keyboard: Enter walks the cells and opens a new line from
// the last one, leaving the grid keeps the line, Esc in a value gives the cell back and in
// the code leaves the grid.
TEST_F(Descuentos, lasTeclasDeLaRejillaDeLineas)
{
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, Nombre) values (4, 0, 'MAYOREO')").arg(t));
    ejecuta(QStringLiteral("insert into %1 (NoTabla, Codigo, DsctoxC) values (4, 2, 5)").arg(t));
    TdVldDsctosC d;
    d.setTabla(t);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTableView* v = d.gridDetalle()->vista();
    QAbstractItemModel* m = v->model();
    v->setFocus();
    v->setCurrentIndex(m->index(0, 0));
    for (int col = 1; col <= 4; ++col) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(v->currentIndex().column(), col);
    }
    EXPECT_EQ(QApplication::focusWidget(), v);

    // Esc in a value's open cell gives it back and stays in the grid
    v->edit(v->currentIndex());
    QWidget* celda = QApplication::focusWidget();
    ASSERT_NE(celda, v);
    QTest::keyClicks(celda, "99");
    QTest::keyClick(celda, Qt::Key_Escape);
    EXPECT_TRUE(v->hasFocus());
    EXPECT_DOUBLE_EQ(d.detalle()->fieldByName("DSCTOXC").asDouble(), 5.0);

    // from the last cell Enter opens a new line on its code
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(d.detalle()->estado(), ConjuntoDatos::Estado::Insertando);
    EXPECT_EQ(v->currentIndex().column(), 0);
    d.detalle()->fieldByName("CODIGO").setInteger(7);
    d.detalle()->fieldByName("DSCTOXC").setDouble(3);
    // Esc on the code leaves the grid, and leaving it keeps the line
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_FALSE(v->hasFocus());
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where NoTabla = 4 and Codigo = 7 and DsctoxC = 3").arg(t)),
              1);
}

}  // namespace
