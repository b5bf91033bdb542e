// The payment-receipt deletion dialog: its keys, its look-ups and its confirmation.
#include "EmpresaObjetosDatos.h"
#include "cfdi/dialogs/VldBorraRecPgo.h"
#include "dialogs/SelDoctos.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TIniFirebird.h"
#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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

// The series is written in capitals as it is typed, also in the middle of what is there.
TEST(BorraRecPgo, laSerieSeEscribeEnMayusculas)
{
    TdBorraRecPgo d;
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.cxSerie->setFocus();
    QTest::keyClicks(d.cxSerie, QStringLiteral("rp-"));
    QTest::sendKeyEvent(QTest::Click, d.cxSerie, Qt::Key_unknown, QStringLiteral("ñ"), Qt::NoModifier);
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("RP-Ñ"));
    d.cxSerie->setCursorPosition(2);
    QTest::keyClicks(d.cxSerie, QStringLiteral("x"));
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("RPX-Ñ"));
    EXPECT_EQ(d.cxSerie->cursorPosition(), 3);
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

// Without a look-up of the opener's, the document button opens the document selection on
// the company's payment receipts; the receipt checked fills both fields, and a selection
// left without a choice changes neither.
namespace {

class BorraRecPgoEmpresa : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        administrador = Administrador;
        Administrador = 0;
        const QString d = instal.nombreTabla("DOCTO_");
        db().ejecuta(QStringLiteral("delete from %1").arg(d));
        db().ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (3, 0, 'CLIENTE TRES')")
                         .arg(instal.nombreTabla("CLIEN_")));
        const struct {
            int tipo;
            const char* serie;
            int no;
        } ds[] = {{300004, "RP", 41}, {300004, "RP", 42}, {600, "RP", 43}};
        for (const auto& x : ds)
            db().ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (%2, '%3', %4, "
                                        "20260309, 3)")
                             .arg(d)
                             .arg(x.tipo)
                             .arg(QLatin1String(x.serie))
                             .arg(x.no));
    }
    void TearDown() override
    {
        Administrador = administrador;
        EmpresaObjetosDatos::TearDown();
    }
    // Runs the button with the selection answered by `elige` once it is open.
    void conSeleccion(TdBorraRecPgo& d, std::function<void(TdSelDoctos&)> elige)
    {
        bool vista = false;
        QTimer::singleShot(0, [&] {
            auto* sel = qobject_cast<TdSelDoctos*>(QApplication::activeModalWidget());
            ASSERT_NE(sel, nullptr);
            vista = true;
            elige(*sel);
        });
        d.btnNoDocto->click();
        EXPECT_TRUE(vista);
    }
    reloj::RelojFijo hoy{QDate(2026, 3, 10)};
    int administrador = 0;
};

TEST_F(BorraRecPgoEmpresa, elDocumentoSeEligeEnLaSeleccionDeRecibos)
{
    TdBorraRecPgo d;
    d.show();
    ASSERT_TRUE(d.btnNoDocto->isEnabled());
    d.cxSerie->setText(QStringLiteral("X"));
    d.cxNoDocto->setText(QStringLiteral("1"));

    conSeleccion(d, [](TdSelDoctos& s) {
        EXPECT_EQ(s.tipo, 300004);
        EXPECT_EQ(s.clLista->count(), 2);  // the invoice of the same series is not listed
        s.reject();
    });
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("X"));
    EXPECT_EQ(d.cxNoDocto->text(), QStringLiteral("1"));

    conSeleccion(d, [](TdSelDoctos& s) {
        ASSERT_EQ(s.clLista->count(), 2);
        for (int i = 0; i < s.clLista->count(); ++i) {
            QString serie;
            int no = 0;
            ASSERT_TRUE(TdSelDoctos::leeLinea(s.clLista->item(i)->text(), serie, no));
            if (no == 42) s.clLista->item(i)->setCheckState(Qt::Checked);
        }
        s.bTomar->click();
    });
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("RP"));
    EXPECT_EQ(d.cxNoDocto->text(), QStringLiteral("42"));
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
}

// An opener that works on a database of its own (not the data module's company
// connection) gets the receipts of that database in the document selection, as the
// series look-up gives its series.
TEST_F(BorraRecPgoEmpresa, laSeleccionLeeLaBaseDelQueAbre)
{
    std::unique_ptr<FbDatabase> otra = prueba::abreLocal(prueba::copiaPlantilla(QStringLiteral("otra")));
    TIniFirebird(kEmpresa, otra.get(), QString()).verificarTabla();
    otra->ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla("DOCTO_")));
    otra->ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (300004, 'RQ', 77, "
                                 "20260309, 3)")
                      .arg(instal.nombreTabla("DOCTO_")));
    TdBorraRecPgo d;
    d.baseDatos = otra.get();
    d.show();
    conSeleccion(d, [](TdSelDoctos& s) {
        ASSERT_EQ(s.clLista->count(), 1);
        s.clLista->item(0)->setCheckState(Qt::Checked);
        s.bTomar->click();
    });
    EXPECT_EQ(d.cxSerie->text(), QStringLiteral("RQ"));
    EXPECT_EQ(d.cxNoDocto->text(), QStringLiteral("77"));
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    otra->close();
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
