#include "platform/reloj/Reloj.h"
#include "platform/widgets/BotonElipsis.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/FechaNula.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Letters outside ASCII cannot go through QTest::keyClicks: they are sent as text.
void escribe(QWidget* w, const QString& texto)
{
    for (const QChar ch : texto) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

class Editores : public ::testing::Test {
protected:
    void SetUp() override
    {
        new QVBoxLayout(&ventana);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    template <class T>
    T* agrega()
    {
        auto* w = new T(&ventana);
        ventana.layout()->addWidget(w);
        w->show();
        return w;
    }
    QWidget ventana;
};

TEST_F(Editores, laFechaNulaVaYVuelveVaciaOConUnaFecha)
{
    FechaNula* f = agrega<FechaNula>();
    QSignalSpy cambiada(f, &FechaNula::fechaCambiada);
    QSignalSpy editada(f, &FechaNula::fechaEditada);
    EXPECT_TRUE(f->esNula());
    EXPECT_FALSE(f->fecha().isValid());
    EXPECT_EQ(f->fechaEntera(), 0);
    EXPECT_TRUE(f->text().trimmed().isEmpty());

    f->setFecha(QDate(2024, 2, 29));
    EXPECT_EQ(f->fecha(), QDate(2024, 2, 29));
    EXPECT_EQ(f->fechaEntera(), 20240229);
    EXPECT_EQ(f->text(), "29/02/2024");
    f->setFechaEntera(0);
    EXPECT_TRUE(f->esNula());
    f->setFechaEntera(20231231);
    EXPECT_EQ(f->fecha(), QDate(2023, 12, 31));
    f->setFecha(QDate());
    EXPECT_TRUE(f->esNula());
    EXPECT_EQ(cambiada.count(), 4);
    EXPECT_EQ(editada.count(), 0);  // changes by code are not the user's

    // the user empties it with Delete and starts a date by typing into an empty one
    f->setFecha(QDate(2024, 5, 1));
    f->setFocus();
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_TRUE(f->esNula());
    ASSERT_EQ(editada.count(), 1);
    EXPECT_FALSE(editada.at(0).at(0).toDate().isValid());
    reloj::RelojFijo dia(QDate(2026, 8, 7));
    QTest::keyClick(f, '1');
    EXPECT_FALSE(f->esNula());
    EXPECT_EQ(f->fecha().year(), 2026);
    EXPECT_EQ(f->fecha().month(), 8);
}

TEST_F(Editores, mayusculasYCaracteresQueNoSeAceptan)
{
    EditMayusculas* e = agrega<EditMayusculas>();
    e->setRechazados(EditTexto::comillas());
    e->setRechazadosAlInicio(QStringLiteral(" ") + EditTexto::comillas());
    e->setFocus();
    QTest::keyClick(e, ' ');  // no leading blank
    EXPECT_EQ(e->text(), "");
    escribe(e, QString::fromUtf8("peña"));
    QTest::keyClick(e, '\'');  // no quotes anywhere
    escribe(e, QString::fromUtf8(" ´x`\"y"));
    EXPECT_EQ(e->text(), QString::fromUtf8("PEÑA XY"));
    e->setMayusculas(false);
    escribe(e, "z");
    EXPECT_EQ(e->text(), QString::fromUtf8("PEÑA XYz"));
}

TEST_F(Editores, laMascaraEscribeCerosALaIzquierda)
{
    EditMascara* m = agrega<EditMascara>();
    m->setMascara("00000");
    m->setEntero(123);
    EXPECT_EQ(m->text(), "00123");
    EXPECT_EQ(m->entero(), 123);
    m->clear();
    EXPECT_EQ(m->entero(), 0);
    m->setFocus();
    QTest::keyClicks(m, "4a5");  // letters do not fit the mask
    EXPECT_EQ(m->valor(), "45");
}

TEST_F(Editores, elNumericoRedondeaASusDecimalesYMuestraSuFormato)
{
    EditNumerico* n = agrega<EditNumerico>();
    EditNumerico* otro = agrega<EditNumerico>();
    n->setValor(1234.567);
    EXPECT_DOUBLE_EQ(n->valor(), 1234.57);
    EXPECT_EQ(n->text(), "1,234.57");
    EXPECT_EQ(n->textoPlano(), "1234.57");
    n->setText("1.0");  // what the screens write into quantities
    EXPECT_DOUBLE_EQ(n->valor(), 1.0);
    EXPECT_EQ(n->textoPlano(), "1");

    QSignalSpy editado(n, &EditNumerico::valorEditado);
    n->setFocus();
    n->selectAll();
    QTest::keyClicks(n, "12.345");  // a third decimal does not fit
    EXPECT_EQ(n->text(), "12.34");
    otro->setFocus();
    EXPECT_EQ(n->text(), "12.34");
    ASSERT_GE(editado.count(), 1);
    EXPECT_DOUBLE_EQ(editado.last().at(0).toDouble(), 12.34);

    n->setDecimales(4);
    n->setFormato(",0.0000;-,0.0000; ");
    n->setValor(0);
    EXPECT_EQ(n->text(), " ");
    EXPECT_FALSE(n->vacio());
    n->setValor(-19.123456);
    EXPECT_EQ(n->text(), "-19.1235");
    n->limpia();
    EXPECT_TRUE(n->vacio());
    EXPECT_EQ(n->valor(), 0);

    n->setRango(0, 100);  // no negatives: the minus is refused
    n->setValor(150);
    EXPECT_DOUBLE_EQ(n->valor(), 100);
    n->setFocus();
    n->selectAll();
    QTest::keyClicks(n, "-5");
    EXPECT_EQ(n->text(), "5");
}

TEST_F(Editores, laBusquedaAbreLaSeleccionConSuBotonOConF9)
{
    EditBusqueda* b = agrega<EditBusqueda>();
    QLabel* nombre = agrega<QLabel>();
    b->setEtiqueta(nombre);
    int veces = 0;
    bool elige = true;
    b->setSelector([&]() -> std::optional<EditBusqueda::Eleccion> {
        ++veces;
        if (!elige) return std::nullopt;
        return EditBusqueda::Eleccion{"17", QString::fromUtf8("ALMACÉN CENTRAL")};
    });
    QSignalSpy seleccionado(b, &EditBusqueda::seleccionado);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_F9);
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(b->text(), "17");
    EXPECT_EQ(nombre->text(), QString::fromUtf8("ALMACÉN CENTRAL"));
    EXPECT_EQ(seleccionado.count(), 1);

    elige = false;  // a cancelled dialog changes nothing
    b->setText("5");
    b->boton()->click();
    EXPECT_EQ(veces, 2);
    EXPECT_EQ(b->text(), "5");

    // a locked box: no click key, button disabled
    b->setTeclaBoton(EditBusqueda::SinTecla);
    b->setBotonHabilitado(false);
    QTest::keyClick(b, Qt::Key_F9);
    b->pulsaBoton();
    EXPECT_EQ(veces, 2);
    b->setBotonHabilitado(true);
    b->setBotonVisible(false);
    b->pulsaBoton();
    EXPECT_EQ(veces, 2);
}

TEST_F(Editores, unPrecioConBotonLoPulsaConF9SinTocarSuValor)
{
    EditNumerico* precio = agrega<EditNumerico>();
    int listas = 0;
    QObject::connect(precio->boton(), &BotonElipsis::pulsado, [&] { ++listas; });
    EXPECT_EQ(precio->boton(), precio->boton());  // one button
    precio->setValor(99.5);
    precio->setFocus();
    QTest::keyClick(precio, Qt::Key_F9);
    EXPECT_EQ(listas, 1);
    EXPECT_DOUBLE_EQ(precio->valor(), 99.5);
    precio->setEnabled(false);
    precio->boton()->pulsa();
    EXPECT_EQ(listas, 1);
}

}  // namespace
