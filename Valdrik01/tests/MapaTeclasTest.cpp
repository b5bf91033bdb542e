#include "platform/grid/GridDatos.h"
#include "platform/memtable/TablaMemoria.h"
#include "screens/Pantalla.h"
#include "platform/widgets/MapaTeclas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Dialogo : public PantallaModal {
public:
    Dialogo()
    {
        auto* caja = new QVBoxLayout(this);
        auto pon = [&](auto* w) {
            caja->addWidget(w);
            return w;
        };
        e1 = pon(new QLineEdit(this));
        e2 = pon(new QLineEdit(this));
        oculto = pon(new QLineEdit(this));
        apagado = pon(new QLineEdit(this));
        e3 = pon(new QLineEdit(this));
        memo = pon(new QPlainTextEdit(this));
        grid = pon(new GridDatos(this));
        aceptar = pon(new QPushButton("Aceptar", this));
        oculto->hide();
        apagado->setEnabled(false);
        aceptar->setDefault(true);  // the map switches the dialog's default button off
        connect(aceptar, &QPushButton::clicked, this, [this] { ++pulsado; });
    }
    QLineEdit *e1, *e2, *oculto, *apagado, *e3;
    QPlainTextEdit* memo;
    GridDatos* grid;
    QPushButton* aceptar;
    int pulsado = 0;
};

class Teclas : public ::testing::Test {
protected:
    void SetUp() override
    {
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.e1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), d.e1);
    }
    // A key pressed where the focus is, as the keyboard would.
    void pulsa(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla), mods);
    }
    Dialogo d;
};

TEST_F(Teclas, enterPasaAlSiguienteControlVisibleYHabilitado)
{
    pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.e2);
    pulsa(Qt::Key_Enter);  // the keypad's Enter too
    EXPECT_EQ(QApplication::focusWidget(), d.e3);
    pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.memo);
    pulsa(Qt::Key_Return, Qt::ControlModifier);  // Ctrl+Enter stays in the text
    EXPECT_EQ(QApplication::focusWidget(), d.memo);
    pulsa(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.grid->vista());
    EXPECT_EQ(d.pulsado, 0);  // no default button was pressed on the way
    EXPECT_FALSE(d.aceptar->isDefault());
    d.aceptar->setFocus();
    pulsa(Qt::Key_Return);  // Enter on a button presses it
    EXPECT_EQ(d.pulsado, 1);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Teclas, escCierraConCancelarSalvoDondeElControlDiceOtraCosa)
{
    d.teclas()->setTecla(d.e2, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
    d.e2->setFocus();
    pulsa(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), d.e1);
    EXPECT_TRUE(d.isVisible());
    pulsa(Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), PantallaModal::Cancelar);
}

TEST_F(Teclas, lasTeclasDeLaVentanaActuanDondeEsteElFocoYLasDelControlPrimero)
{
    int abajo = 0, f5 = 0;
    d.teclas()->setAccion(Qt::Key_Down, [&] { ++abajo; });
    d.teclas()->setTecla(d.e3, Qt::Key_F5, [&] { ++f5; });
    d.teclas()->setTecla(d.e3, Qt::Key_Down, MapaTeclas::Accion::Pasa);
    pulsa(Qt::Key_Down);
    d.memo->setFocus();
    pulsa(Qt::Key_Down);
    EXPECT_EQ(abajo, 2);
    d.e3->setFocus();
    pulsa(Qt::Key_Down);  // e3 keeps Down for itself
    EXPECT_EQ(abajo, 2);
    pulsa(Qt::Key_F5);
    d.e1->setFocus();
    pulsa(Qt::Key_F5);  // only e3 knows F5
    EXPECT_EQ(f5, 1);
}

TEST_F(Teclas, laRejillaSeQuedaConSuEnterYLaVentanaPuedeTomarlo)
{
    TablaMemoria t;
    t.agregaColumna("CODIGO", TipoCampo::Texto);
    t.open();
    t.append();
    t.fieldByName("CODIGO").setString("A");
    t.post();
    ModeloTablaMemoria m(&t);
    d.grid->setModelo(&m);
    QSignalSpy activada(d.grid, &GridDatos::filaActivada);
    d.grid->vista()->setFocus();
    pulsa(Qt::Key_Return);
    EXPECT_EQ(activada.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), d.grid->vista());
    EXPECT_TRUE(d.isVisible());  // and the dialog's default handling never saw it

    int tomado = 0;
    d.teclas()->setAccion(Qt::Key_Return, [&] { ++tomado; });
    pulsa(Qt::Key_Return);
    EXPECT_EQ(tomado, 1);
    EXPECT_EQ(activada.count(), 1);
}

}  // namespace
