// The dollar rates by month and by date.
#include "EmpresaObjetosDatos.h"
#include "catalogs/TdDolaresC2.h"
#include <QTest>
#include <QApplication>
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditNumerico.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardItemModel>

namespace {

class Dolares : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        t = tabla("DOLAR_");
        ejecuta(QStringLiteral("delete from %1").arg(t));
    }
    QString t;
    reloj::RelojFijo reloj{QDate(2024, 2, 10)};
};

TEST_F(Dolares, elMesSeListaPorDiaYUnDiaSeCorrigeOSeAgrega)
{
    ejecuta(QStringLiteral("insert into %1 (Fecha, TCambioC, TCambioV, TCambioE) values (20240229, 17.1, 17.2, 17.15)").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Fecha, TCambioC, TCambioV, TCambioE) values (20240301, 1, 1, 1)").arg(t));
    TdDolaresC2 d;
    d.show();
    EXPECT_EQ(d.vAnio->value(), 2024);
    EXPECT_EQ(d.vMes->currentText(), "Febrero");
    ASSERT_EQ(d.modelo()->rowCount(), 1);  // the 29th of a leap February, not March's
    EXPECT_EQ(d.modelo()->item(0, 0)->text(), "29");
    EXPECT_EQ(d.modelo()->item(0, 2)->text(), "17.2000");

    d.AdicionarClick();
    d.vDia->setText("5");
    d.vVenta->setText("18.5");
    ASSERT_TRUE(d.GrabarClick()) << mensajes.textos().join('\n').toStdString();
    EXPECT_DOUBLE_EQ(fila(QStringLiteral("select TCambioV from %1 where Fecha = 20240205").arg(t)).value("TCAMBIOV").toDouble(), 18.5);
    EXPECT_EQ(d.modelo()->rowCount(), 2);
    EXPECT_EQ(d.modelo()->item(0, 0)->text(), "5");

    // a day the month does not have
    d.vMes->setCurrentIndex(3);  // April
    d.vDia->setText("31");
    mensajes.limpia();
    EXPECT_FALSE(d.GrabarClick());
    EXPECT_TRUE(mensajes.contiene("Día INVALIDO"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(t)), 3);
}

TEST_F(Dolares, unaFechaSinRenglonMuestraVentaUnoYSeGraba)
{
    TdTCambioC2 c;
    c.show();
    EXPECT_EQ(c.calendario->selectedDate(), QDate(2024, 2, 10));
    EXPECT_EQ(c.vCompra->text(), "0.0000");
    EXPECT_EQ(c.vVenta->text(), "1.0000");
    EXPECT_FALSE(c.hayCambioHoy());
    c.vCompra->setText("17.9");
    c.vVenta->setText("18.1");
    ASSERT_TRUE(c.GrabarClick());
    EXPECT_TRUE(c.hayCambioHoy());
    auto r = fila(QStringLiteral("select * from %1 where Fecha = 20240210").arg(t));
    EXPECT_DOUBLE_EQ(r.value("TCAMBIOC").toDouble(), 17.9);
    EXPECT_DOUBLE_EQ(r.value("TCAMBIOV").toDouble(), 18.1);
}

// Esc walks back through the controls and closes only from the first one (the year, or the
// calendar).
TEST_F(Dolares, escRegresaYSoloCierraDesdeElPrimerControl)
{
    TdDolaresC2 d;
    TdTCambioC2 c;
    const struct {
        QDialog* pantalla;
        QWidget* primero;
        QWidget* otro;
    } casos[] = {{&d, d.vAnio, d.vVenta}, {&c, c.calendario, c.vVenta}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.pantalla->metaObject()->className());
        k.pantalla->show();
        QApplication::setActiveWindow(k.pantalla);
        ASSERT_TRUE(QTest::qWaitForWindowActive(k.pantalla));
        k.otro->setFocus();
        QTest::keyClick(k.otro, Qt::Key_Escape);
        EXPECT_TRUE(k.pantalla->isVisible());
        EXPECT_NE(QApplication::focusWidget(), k.otro);
        k.primero->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(k.pantalla->isVisible());
        EXPECT_EQ(k.pantalla->result(), PantallaModal::Cancelar);
    }
}

}  // namespace
