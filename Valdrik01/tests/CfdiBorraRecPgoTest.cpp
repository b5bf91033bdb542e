// The payment-receipt deletion dialog: its keys, its look-ups and its confirmation.
#include "cfdi/dialogs/VldBorraRecPgo.h"
#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(BorraRecPgo, escEnElNumeroRegresaALaSerieYEnLaSerieCierra)
{
    TdBorraRecPgo d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.cxNoDocto->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d.cxNoDocto);
    QTest::keyClick(d.cxNoDocto, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.cxSerie);
    QTest::keyClick(d.cxSerie, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), PantallaModal::Cancelar);
}

TEST(BorraRecPgo, lasBusquedasSoloCambianLoQueSeEligio)
{
    TdBorraRecPgo d;
    d.cxSerie->setText(QStringLiteral("R"));
    d.cxNoDocto->setText(QStringLiteral("3"));
    bool elegir = false;
    d.buscaSerie = [&](QString& s) { s = QStringLiteral("RP"); return elegir; };
    d.buscaDocumento = [&](QString& s, long& n) { s = QStringLiteral("RX"); n = 77; return elegir; };
    d.cxSerieBoton();
    d.cxNoDoctoBoton();
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("R"));
    EXPECT_EQ(d.cxNoDocto->text(), QStringLiteral("3"));
    elegir = true;
    d.cxSerieBoton();
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("RP"));
    d.cxNoDoctoBoton();
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("RX"));
    EXPECT_EQ(d.cxNoDocto->text(), QStringLiteral("77"));
}

TEST(BorraRecPgo, borrarPreguntaYSoloSiCierraConOk)
{
    mensajes::CapturaMensajes c;
    TdBorraRecPgo d;
    d.show();
    c.responde(mensajes::No);
    d.cxTomar->click();
    EXPECT_TRUE(d.isVisible());
    c.responde(mensajes::Si);
    d.cxTomar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), PantallaModal::Ok);
    ASSERT_EQ(c.textos().size(), 2);
    EXPECT_EQ(c.textos().first(), QStringLiteral("Está seguro de realizar esta operación?"));
    const QString carpeta = qEnvironmentVariable("VALDRIK_CAPTURAS");
    if (!carpeta.isEmpty()) {
        TdBorraRecPgo v;
        v.show();
        v.grab().save(QDir(carpeta).filePath(QStringLiteral("borrarecpgo.png")));
    }
}

}  // namespace

// The re-application dialog keeps the deletion dialog's fields and keys but returns at once.
#include "catalogs/TdReapRecPgo1.h"

namespace {

TEST(ReapRecPgo, reaplicarDevuelveOkSinPreguntarYConLoTecleado)
{
    mensajes::CapturaMensajes c;
    for (const char* serie : {"", "RP"}) {
        TdReapRecPgo1 d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Reaplica Recibo de Pago"));
        EXPECT_EQ(d.cxTomar->text(), QStringLiteral("Reaplicar"));
        d.show();
        d.cxSerie->setText(QString::fromLatin1(serie));
        d.cxNoDocto->setText(*serie ? QStringLiteral("15") : QString());
        d.cxTomar->click();
        EXPECT_FALSE(d.isVisible()) << serie;
        EXPECT_EQ(d.result(), PantallaModal::Ok) << serie;
        EXPECT_EQ(d.cxSerie->text(), QString::fromLatin1(serie));
    }
    EXPECT_TRUE(c.textos().isEmpty()) << c.textos().join(u'|').toStdString();
}

TEST(ReapRecPgo, escEnLaSerieCancela)
{
    TdReapRecPgo1 d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.cxSerie->setFocus();
    QTest::keyClick(d.cxSerie, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), PantallaModal::Cancelar);
}

}  // namespace
