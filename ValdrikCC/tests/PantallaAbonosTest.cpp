// The payment screen: a row captured by hand, the list applied or kept on a failure, the
// import's rows and messages, the configuration kept per user.
#include "PruebaCartera.h"

#include "Valdrikccform.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditBusqueda.h"
#include "screens/TdAbonosC.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class PantallaAbonos : public PruebaCartera {
protected:
    void SetUp() override
    {
        PruebaCartera::SetUp();
        instalmento(7, QStringLiteral("FAC100"), 1, 20241031, 1000);
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (7, 0, 'Ferretería Lupita')").arg(tabla("CLIEN_")));
        p = new TdAbonosC;
        p->show();
    }
    void TearDown() override
    {
        delete p;
        TdAbonosC::setSelectorArchivo({});
        PruebaCartera::TearDown();
    }
    void captura(const char* cliente, const char* docto, const char* plazo, int concepto, const char* importe)
    {
        p->iniciaCaptura();
        p->cxCliente->setText(QLatin1String(cliente));
        p->cxDocto->setText(QLatin1String(docto));
        p->cxPlazo->setText(QLatin1String(plazo));
        p->cxConcepto->setText(QString::number(concepto));
        p->cxImporte->setText(QLatin1String(importe));
        p->bAgregarClick();
    }
    reloj::RelojFijo dia{QDate(2024, 10, 15)};
    TdAbonosC* p = nullptr;
};

TEST_F(PantallaAbonos, unRenglonCapturadoSeAplicaYLaListaSeVacia)
{
    EXPECT_TRUE(p->grpNuevo->isHidden());
    captura("x", "FAC999", "1", kAbono, "10");
    EXPECT_TRUE(mensajes.contiene(QStringLiteral("Atención, no se ha podido encontrar registro de cartera para los "
                                                 "datos ingresados, verifique.")));
    EXPECT_EQ(mensajes.registros().back().titulo, QStringLiteral("Datos invalidos"));
    EXPECT_TRUE(p->capturaManual);
    EXPECT_FALSE(p->bGenerar->isEnabled());
    p->bCancelarClick();
    EXPECT_TRUE(p->MDCCMovtos->isEmpty());

    captura("7", " FAC100 ", "1", kAbono, "250.50");
    ASSERT_EQ(p->MDCCMovtos->recordCount(), 1);
    EXPECT_TRUE(p->grpNuevo->isHidden());
    EXPECT_TRUE(p->bGenerar->isEnabled());
    const auto r = p->renglones().front();
    EXPECT_EQ(r.referencia, QStringLiteral("CAMFAC100"));
    EXPECT_EQ(r.fecha, 20241015);
    EXPECT_MONTO(r.cargo, 1000);
    EXPECT_MONTO(r.abono, 250.50);
    EXPECT_EQ(p->MDCCMovtos->fieldByName(QStringLiteral("NOMCLIENTE")).asString(), QStringLiteral("Ferretería Lupita"));
    EXPECT_EQ(p->MDCCMovtos->fieldByName(QStringLiteral("NOMCONCEPTO")).asString(), QStringLiteral("Abono"));
    // F5 in the grid pays the instalment in full.
    p->F5Execute();
    EXPECT_MONTO(p->renglones().front().abono, 250.50);
    p->gridConFoco = true;
    p->F5Execute();
    EXPECT_MONTO(p->renglones().front().abono, 1000);

    mensajes.limpia();
    p->bGenerarClick();
    EXPECT_EQ(mensajes.textos(), QStringList{QStringLiteral("Se aplicaron los abonos correctamente.")});
    EXPECT_TRUE(p->MDCCMovtos->isEmpty());
    EXPECT_MONTO(saldo(7, QStringLiteral("FAC100"), 1)["MNSALDO"].toDouble(), 0);
    EXPECT_TRUE(prueba::saldosCuadran(db()));
    // Applying again has nothing left to apply.
    p->bGenerarClick();
    EXPECT_EQ(movimientos(), 2);
}

TEST_F(PantallaAbonos, unaFallaAlAplicarConservaLaListaYNoEscribeNada)
{
    instalmento(9, QStringLiteral("FAC200"), 1, 20241031, 800);
    captura("7", "FAC100", "1", kAbono, "100");
    captura("9", "FAC200", "1", kAbono, "100");
    // Another workstation removes the second balance before the list is applied.
    ejecuta(QStringLiteral("delete from %1 where Factura='FAC200'").arg(tabla("CCMOV_")));
    ejecuta(QStringLiteral("delete from %1 where Factura='FAC200'").arg(tabla("CCSDO_")));
    mensajes.limpia();
    p->bGenerarClick();
    ASSERT_EQ(mensajes.registros().size(), 1u);
    EXPECT_EQ(mensajes.registros()[0].tipo, mensajes::Tipo::Error);
    EXPECT_TRUE(mensajes.textos()[0].contains(QStringLiteral("renglón (2)")));
    EXPECT_EQ(p->MDCCMovtos->recordCount(), 2);
    EXPECT_EQ(movimientos(), 1);
    EXPECT_MONTO(saldo(7, QStringLiteral("FAC100"), 1)["MNSALDO"].toDouble(), 1000);
    EXPECT_TRUE(prueba::saldosCuadran(db()));
}

TEST_F(PantallaAbonos, laImportacionLlenaLaListaMuestraMensajesYUsaLaConfiguracionGuardada)
{
    p->dxBBConfig->setChecked(true);
    EXPECT_EQ(p->paginas->currentWidget(), p->tabConfig);
    EXPECT_EQ(p->cxConfigSerie->text(), QStringLiteral("FAC"));
    p->cxConfigSerie->setText(QStringLiteral(" FAC "));
    p->cxConfigConce->setText(QString::number(kAbono));
    p->bGuardarConfigClick();
    EXPECT_FALSE(p->dxBBConfig->isChecked());
    EXPECT_EQ(p->paginas->currentWidget(), p->tabImportacion);
    TIniFirebird ini(kEmpresa, dm->IBBasesD1, QString());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Serie Predefinida (ANA)"), QStringLiteral("Importacion de Abonos de Cartera"), QString()),
              QStringLiteral("FAC"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Concepto Predefinido (ANA)"), QStringLiteral("Importacion de Abonos de Cartera"), 0),
              kAbono);

    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("oxxo.txt"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray a(96, ' '), b(96, ' ');
        // 300.00 to customer 7, document 100; 50.00 to a document without balance.
        a.replace(0, 2, "01").replace(29, 8, "20241015").replace(38, 2, "14").replace(41, 2, "30")
            .replace(44, 10, "0000700100").replace(62, 7, "0000003").replace(70, 2, "00").replace(72, 2, "00");
        b.replace(0, 2, "01").replace(29, 8, "20241015").replace(38, 2, "15").replace(41, 2, "00")
            .replace(44, 10, "0000700777").replace(62, 7, "0000000").replace(70, 2, "50").replace(72, 2, "00");
        f.write(a + "300.00\r\n" + b + "50.00\r\n");
    }
    captura("7", "FAC100", "1", kAbono, "1");  // a row typed before the import goes
    TdAbonosC::setSelectorArchivo([&](QWidget*) { return archivo; });
    p->dxBBImpOXXOClick();
    ASSERT_EQ(p->MDCCMovtos->recordCount(), 1);
    EXPECT_EQ(p->renglones().front().referencia, QStringLiteral("OXXO20241015143000"));
    EXPECT_MONTO(p->renglones().front().abono, 300);
    EXPECT_EQ(p->paginas->currentWidget(), p->tabMensajes);
    EXPECT_TRUE(p->memMensajes->toPlainText().contains(QStringLiteral("FAC777 Plz. 0")));
    p->bRegresarClick();
    EXPECT_EQ(p->paginas->currentWidget(), p->tabImportacion);

    p->bGenerarClick();
    EXPECT_TRUE(prueba::saldosCuadran(db()));
    // The same file again: nothing to apply, the payment reported as applied.
    p->dxBBImpOXXOClick();
    EXPECT_TRUE(p->MDCCMovtos->isEmpty());
    EXPECT_TRUE(p->memMensajes->toPlainText().contains(QStringLiteral("YA FUE APLICADO")));
}

TEST_F(PantallaAbonos, elModuloAbreUnaSolaPantalla)
{
    TdValdrikCCForm forma;
    forma.muestraFormaTdAbonosC();
    forma.muestraFormaTdAbonosC();
    int abiertas = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("dAbonosC")) ++abiertas;
    EXPECT_EQ(abiertas, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("dAbonosC")) delete w;
}

}  // namespace
