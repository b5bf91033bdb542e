// The global invoice screen offscreen: a new number creates its header, the customer fills
// the global-information defaults, "Filtrar" lists the notes, "Grabar" refuses the month
// "00" and then keeps the invoice, which opens again read-only; leaving an empty header
// removes it, and only an administrator may list notes already invoiced.
#include "PruebaVtPantalla.h"

#include "screens/TdFacturGlobalCFDI33.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <functional>

namespace {

class PantallaFacturaGlobal : public PruebaVtPantalla {
protected:
    void SetUp() override
    {
        PruebaVtPantalla::SetUp();
        instal.FEUsar = 0;
        instal.FEVersion = 5;
        instal.fmaPgoCont = 0;
        instal.restVerSdoVenc = 0;
        instal.facGlobalPeriodicidadDefault = QStringLiteral("04");
        cliente(1, QStringLiteral("PUBLICO EN GENERAL"));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (91, 'IVA 16', 16)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Impto1) values ('GL1', 'ARTICULO', 91)").arg(tabla("ARTIC_")));
        nota(1, 20260310, 100);
        nota(2, 20260312, 50);
    }
    void nota(int numero, int fecha, double monto)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, RegFed) "
                               "values (700, 'RG', :p0, :p1, 1, 'XAXX010101000')")
                    .arg(tabla("DOCTO_")),
                {numero, fecha});
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, TCambio, Monto, MNMonto, "
                               "MNIDescto, MNImpto1, MNImpto2) values (700, 'RG', :p0, 1, 'GL1', 1, 1, :p1, :p1, 0, :p2, 0)")
                    .arg(tabla("MOVTO_")),
                {numero, monto, monto * 0.16});
    }
    TdFacturGlobalCFDI33* abre(const QString& serie, int numero)
    {
        auto* f = new TdFacturGlobalCFDI33();
        f->setObjectName("dFacturGlobalCFDI33");
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        f->cxSerie->setText(serie);
        f->cxNoDocto->setText(QString::number(numero));
        return f;
    }
    // Closes every modal dialog that opens while `accion` runs, counting them.
    int cerrandoDialogos(const std::function<void()>& accion)
    {
        int cerrados = 0;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                ++cerrados;
                m->close();
            }
        });
        t.start(10);
        accion();
        return cerrados;
    }
    int cuenta(const char* codigo, const QString& condicion)
    {
        return valor(QStringLiteral("select count(*) from %1 where %2").arg(tabla(codigo), condicion)).toInt();
    }
};

TEST_F(PantallaFacturaGlobal, unaFacturaGlobalSeCreaFiltraGrabaYSeAbreSoloLectura)
{
    TdFacturGlobalCFDI33* f = abre("g", 3);
    EXPECT_FALSE(f->dxLayoutControl1Group3->isEnabled());
    EXPECT_TRUE(f->cxMeses->isVisible());  // CFDI 4.0
    f->cxNoDoctoConfirma();
    EXPECT_EQ(f->estadoDocumento(), "CREANDO NUEVO DOCUMENTO");
    EXPECT_TRUE(f->documentoNuevo);
    EXPECT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = 'G' and NoDocto = 3 and Fecha = 20260315"), 1);
    EXPECT_TRUE(f->cxGrabar->isEnabled());
    EXPECT_FALSE(f->cxImprimir->isEnabled());
    EXPECT_TRUE(f->cxSoloVivos->isChecked());
    EXPECT_EQ(f->cxFecIni->date(), QDate(2026, 3, 15));

    f->cxCliPro->setText("1");
    f->cxCliProConfirma();
    EXPECT_EQ(f->cxNombre->text(), "PUBLICO EN GENERAL");
    EXPECT_EQ(f->cxRFC->text(), "ABC010101XY1");  // dashes and blanks removed
    EXPECT_EQ(f->cxPeriodicidad->currentData().toString(), "04");
    EXPECT_EQ(f->cxMeses->currentIndex(), -1);  // "00": in neither list
    EXPECT_EQ(f->cxAnnio->value(), 2026);
    EXPECT_EQ(f->cxFormaPago->currentText(), "<Seleccione método de pago>");

    f->cxFecIni->setDate(QDate(2026, 3, 1));
    EXPECT_EQ(f->cxFecFin->date(), QDate(2026, 3, 1));  // the first date is copied
    f->cxFecFin->setDate(QDate(2026, 3, 31));
    f->cxFiltrarClick();
    ASSERT_EQ(f->dxMDResultados->rowCount(), 2);
    EXPECT_EQ(f->dxMDResultados->item(0, 7)->text(), "116.00");
    EXPECT_TRUE(f->cxPie->text().contains("Total: 174.00"));

    captura.limpia();
    f->cxGrabarClick();
    EXPECT_TRUE(captura.contiene("Seleccione los meses de la factura global"));
    EXPECT_EQ(cuenta("MOVTO_", "Tipo = 600 and Serie = 'G' and NoDocto = 3"), 0);
    EXPECT_TRUE(f->cxGrabar->isEnabled());

    f->cxMeses->setCurrentIndex(f->cxMeses->findData("03"));
    f->cxGrabarClick();
    EXPECT_TRUE(captura.contiene("¡Generación de Factura Global Completada!"));
    EXPECT_EQ(cuenta("MOVTO_", "Tipo = 600 and Serie = 'G' and NoDocto = 3"), 2);
    EXPECT_EQ(cuenta("DOCOR_", "Tipo = 600 and Serie = 'G' and NoDocto = 3 and OriTipo = 700"), 2);
    EXPECT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = 'G' and NoDocto = 3 and FacGloMeses = '03' and CliPro = 1"), 1);
    EXPECT_FALSE(f->cxGrabar->isEnabled());
    EXPECT_TRUE(f->cxImprimir->isEnabled());

    // Leaving keeps it (it has lines) and proposes the next number; opening it again
    // shows it read-only with its lines.
    f->cxNoDoctoEnter();
    EXPECT_EQ(f->cxNoDocto->text(), "4");
    EXPECT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = 'G' and NoDocto = 3"), 1);
    f->cxNoDocto->setText("3");
    f->cxNoDoctoConfirma();
    EXPECT_EQ(f->estadoDocumento(), "MODIFICANDO DOCUMENTO");
    EXPECT_FALSE(f->dxLayoutControl2Group_Root->isEnabled());
    EXPECT_FALSE(f->dxLayoutControl1Group3->isEnabled());
    EXPECT_FALSE(f->cxGrabar->isEnabled());
    EXPECT_EQ(f->cxMeses->currentData().toString(), "03");
    EXPECT_EQ(f->dxMDResultados->rowCount(), 2);

    // The notes are gone from a new selection.
    f->cxNoDoctoEnter();
    f->cxNoDocto->setText("4");
    f->cxNoDoctoConfirma();
    f->cxFecIni->setDate(QDate(2026, 3, 1));
    f->cxFecFin->setDate(QDate(2026, 3, 31));
    f->cxFiltrarClick();
    EXPECT_EQ(f->dxMDResultados->rowCount(), 0);
}

TEST_F(PantallaFacturaGlobal, unEncabezadoVacioSeBorraAlSalirYUnaFechaPosteriorLoRechaza)
{
    TdFacturGlobalCFDI33* f = abre("", 8);
    f->cxNoDoctoConfirma();
    ASSERT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = ' ' and NoDocto = 8"), 1);
    f->cxNoDoctoEnter();
    EXPECT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = ' ' and NoDocto = 8"), 0);
    EXPECT_TRUE(f->estadoDocumento().isEmpty());
    EXPECT_FALSE(f->dxLayoutControl2Group_Root->isEnabled());
    // A second entry without opening anything examines no other number.
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha) values (600, ' ', 9, 20260301)").arg(tabla("DOCTO_")));
    f->cxNoDocto->setText("9");
    f->cxNoDoctoEnter();
    EXPECT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = ' ' and NoDocto = 9"), 1);

    // An invoice dated after today: a new number is refused and its header removed.
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha) values (600, 'Z', 1, 20260320)").arg(tabla("DOCTO_")));
    captura.limpia();
    f->cxNoDocto->setText("10");
    f->cxNoDoctoConfirma();
    EXPECT_TRUE(captura.contiene("Existen documentos generados en fechas posteriores al dia de hoy"));
    EXPECT_EQ(cuenta("DOCTO_", "Tipo = 600 and Serie = ' ' and NoDocto = 10"), 0);
    EXPECT_FALSE(f->cxGrabar->isEnabled());
}

TEST_F(PantallaFacturaGlobal, soloUnAdministradorMuestraRemisionesFacturadas)
{
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto, IAdic) "
                           "values (600, 'H', 1, 700, 'RG', 2, 0)")
                .arg(tabla("DOCOR_")));
    for (int admin : {0, 1}) {
        Administrador = admin;
        TdFacturGlobalCFDI33* f = abre("g", 20 + admin);
        f->cxNoDoctoConfirma();
        f->cxFecIni->setDate(QDate(2026, 3, 1));
        f->cxFecFin->setDate(QDate(2026, 3, 31));
        captura.limpia();
        f->cxSoloVivos->setChecked(false);
        EXPECT_EQ(f->cxSoloVivos->isChecked(), admin == 0) << admin;
        EXPECT_EQ(captura.textos().size(), 1) << admin;
        f->cxFiltrarClick();
        EXPECT_EQ(f->dxMDResultados->rowCount(), admin == 0 ? 1 : 2) << admin;
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PantallaFacturaGlobal, unRangoInvalidoAvisaYConservaLosResultados)
{
    TdFacturGlobalCFDI33* f = abre("g", 30);
    f->cxNoDoctoConfirma();
    f->cxFecIni->setDate(QDate(2026, 3, 1));
    f->cxFecFin->setDate(QDate(2026, 3, 31));
    f->cxRFCRem->setText("XAXX010101000");  // the note's own tax id
    f->cxFiltrarClick();
    ASSERT_EQ(f->dxMDResultados->rowCount(), 2);
    captura.limpia();
    f->cxNoDoctoRem->setText("1;drop");
    f->cxFiltrarClick();
    EXPECT_EQ(captura.textos().size(), 1);
    EXPECT_EQ(f->dxMDResultados->rowCount(), 2);
}

TEST_F(PantallaFacturaGlobal, losSaldosVencidosDelClienteSeMuestranAntesDeSeguir)
{
    cliente(12, "CLIENTE VENCIDO", 0);
    saldo(12, "FACB1", 50, 20260301);
    TdFacturGlobalCFDI33* f = abre("g", 40);
    f->cxNoDoctoConfirma();
    f->cxCliPro->setText("12");
    EXPECT_EQ(cerrandoDialogos([f] { f->cxCliProConfirma(); }), 0);  // the setting is off
    instal.restVerSdoVenc = 1;
    EXPECT_EQ(cerrandoDialogos([f] { f->cxCliProConfirma(); }), 1);
    EXPECT_EQ(f->cxNombre->text(), "CLIENTE VENCIDO");  // the customer is still taken
    saldo(13, "FACB2", 80, 20260401);  // not due yet
    cliente(13, "AL CORRIENTE", 0);
    f->cxCliPro->setText("13");
    EXPECT_EQ(cerrandoDialogos([f] { f->cxCliProConfirma(); }), 0);
}

}  // namespace
