// The invoice screen offscreen: rights and defaults, the number field as the gate
// between documents, the customer checks and the refusal to leave an unsaved invoice.
#include "PruebaVtPantalla.h"

#include "PruebaBD.h"
#include "screens/TdFactur2C.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>

namespace {

class PantallaFactura : public PruebaVtPantalla {
protected:
    void SetUp() override
    {
        PruebaVtPantalla::SetUp();
        instal.FEUsar = 0;
        instal.restModifFac = 1;
        instal.restVtasSoloCredito = 0;
        instal.restDocumentosModificarMaximoMeses = 0;
        instal.restFacRemSLim = 0;  // the credit limit is checked
    }
    // A shown screen with the series and number typed.
    TdFactur2C* abre(const QString& serie, int numero)
    {
        auto* f = new TdFactur2C();
        f->setObjectName("dFactur2C");
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        f->cxSerie->setText(serie);
        f->cxNoDocto->setText(QString::number(numero));
        return f;
    }
    int encabezados(const QString& serie, int numero)
    {
        return valor(QStringLiteral("select count(*) from %1 where Tipo = 600 and Serie = :p0 and NoDocto = :p1")
                         .arg(tabla("DOCTO_")),
                     {serie, numero})
            .toInt();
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
};

TEST_F(PantallaFactura, unNumeroNuevoCreaElEncabezadoYVacioSeBorraAlSalir)
{
    TdFactur2C* f = abre("a", 5);
    // The template company has no certificate: the screen warns on creation.
    EXPECT_TRUE(captura.contiene("Tu certificado ya venció, ¡Ponte en contacto con tu contador!"));
    f->cxNoDoctoConfirma();
    EXPECT_EQ(f->estadoDocumento(), "CREANDO NUEVO DOCUMENTO");
    EXPECT_TRUE(f->esDoctoNuevo);
    ASSERT_EQ(encabezados("A", 5), 1);
    EXPECT_EQ(valor(QStringLiteral("select AlmOri from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 5")
                        .arg(tabla("DOCTO_")))
                  .toInt(),
              1);
    EXPECT_EQ(valor(QStringLiteral("select MUsuario from %1 where Tipo = 600 and Serie = 'A' and NoDocto = 5")
                        .arg(tabla("DOCTO_")))
                  .toString()
                  .trimmed(),
              "VENTAS");
    // No credit limit: cash only; printing waits for the save.
    EXPECT_TRUE(f->cxGrabarContado->isEnabled());
    EXPECT_FALSE(f->cxGrabarCredito->isEnabled());
    EXPECT_FALSE(f->cxImprimir->isEnabled());
    EXPECT_TRUE(f->cxPageControl1->isEnabled());

    // Leaving it without lines removes it and locks the screen again.
    f->cxNoDoctoEnter();
    EXPECT_EQ(encabezados("A", 5), 0);
    EXPECT_TRUE(f->estadoDocumento().isEmpty());
    EXPECT_FALSE(f->cxGrabarContado->isEnabled());
    EXPECT_FALSE(f->cxPageControl1->isEnabled());
    EXPECT_TRUE(f->dxBarButton1->isEnabled());
}

TEST_F(PantallaFactura, unDocumentoConRenglonesSeConservaYElNumeroAvanza)
{
    TdFactur2C* f = abre("", 7);
    f->cxNoDoctoConfirma();
    ASSERT_EQ(encabezados(" ", 7), 1);  // an empty series is stored as one blank
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, Monto) "
                           "values (600, ' ', 7, 1, 'A1', 1, 10)")
                .arg(tabla("MOVTO_")));
    f->cxNoDoctoEnter();
    EXPECT_EQ(encabezados(" ", 7), 1);
    EXPECT_EQ(f->cxNoDocto->text(), "8");
    // Opening it again is a modification; a paper invoice the user may modify can be saved.
    f->cxNoDocto->setText("7");
    f->cxNoDoctoConfirma();
    EXPECT_EQ(f->estadoDocumento(), "MODIFICANDO DOCUMENTO");
    EXPECT_FALSE(f->esDoctoNuevo);
    EXPECT_TRUE(f->cxImprimir->isEnabled());
    EXPECT_EQ(f->modeloRenglones->rowCount(), 1);
}

TEST_F(PantallaFactura, fechaDeOtroMesSinDerechoSeRechazaYElNuevoSeQuita)
{
    derecho("Modificar Doctos otros meses", "No");
    TdFactur2C* f = abre("B", 1);
    f->fechaAsignada = 20260210;  // "Asigna Fecha": a date of last month
    f->cxNoDoctoConfirma();
    EXPECT_TRUE(captura.contiene("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, Gracias!"));
    EXPECT_EQ(encabezados("B", 1), 0);
    EXPECT_TRUE(f->estadoDocumento().isEmpty());
}

TEST_F(PantallaFactura, clienteInexistenteYLimiteDeCreditoExcedido)
{
    cliente(10, "CLIENTE CON DEUDA", 100);
    saldo(10, "FACA1", 500, 20260401);
    cliente(11, "CLIENTE CON CREDITO", 1000);
    TdFactur2C* f = abre("C", 1);
    f->cxNoDoctoConfirma();

    captura.limpia();
    f->cxCliPro->setText("77");
    f->cxCliProExit();
    ASSERT_FALSE(captura.registros().empty());
    EXPECT_EQ(captura.registros().back().texto, "NO EXISTE EL CLIENTE, Verifique por Favor, Gracias!");
    EXPECT_EQ(captura.registros().back().titulo, "NO EXISTE EL CLIENTE");
    EXPECT_EQ(f->cxCliPro->text(), "0");
    EXPECT_FALSE(f->cxGrabarContado->isEnabled());

    captura.limpia();
    f->cxCliPro->setText("10");
    f->cxCliProExit();
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_EQ(captura.registros().back().texto, "Límite de Crédito EXCEDIDO, Verifique por Favor, Gracias!");
    EXPECT_EQ(captura.registros().back().titulo, "LIMITE EXCEDIDO");
    EXPECT_EQ(f->cxNombre->text(), "CLIENTE CON DEUDA");
    EXPECT_EQ(f->cxRFC->text(), "ABC010101XY1");
    EXPECT_EQ(f->cxVendedor->text(), "4");
    EXPECT_DOUBLE_EQ(f->limiteCredito, 100);

    // The user exempt from the balance rule is not stopped; with a limit both saves open.
    captura.limpia();
    f->cxCliPro->setText("11");
    f->cxCliProExit();
    EXPECT_TRUE(captura.registros().empty());
    EXPECT_TRUE(f->cxGrabarContado->isEnabled());
    EXPECT_TRUE(f->cxGrabarCredito->isEnabled());
    EXPECT_EQ(f->cxUsoCFDI->currentText(), "P01");
}

TEST_F(PantallaFactura, saldosVencidosSinAprobacionDelSupervisor)
{
    instal.restVerSdoVenc = 1;
    instal.restAbrobSdo = 1;
    cliente(12, "CLIENTE VENCIDO", 0);
    saldo(12, "FACB1", 50, 20260301);   // overdue
    saldo(12, "FACB2", 80, 20260401);   // not due yet
    TdFactur2C* f = abre("D", 1);
    f->cxNoDoctoConfirma();
    f->cxCliPro->setText("12");
    // The list of overdue balances, then the supervisor's approval, closed unapproved.
    EXPECT_EQ(cerrandoDialogos([f] { f->cxCliProExit(); }), 2);
    EXPECT_FALSE(f->vencidoAutorizado);
    EXPECT_TRUE(captura.contiene("No puede facturar a este cliente porque tiene saldos vencidos."));

    // With approval not required the list only informs.
    instal.restAbrobSdo = 0;
    captura.limpia();
    EXPECT_EQ(cerrandoDialogos([f] { f->cxCliProExit(); }), 1);
    EXPECT_TRUE(f->vencidoAutorizado);
    EXPECT_TRUE(captura.registros().empty());
}

TEST_F(PantallaFactura, derechosDelUsuarioYDelAdministrador)
{
    derecho("Modificar Facturas", "No");
    derecho("Facturación: No aplicar limites de credito en base al saldo del cliente", "Si");
    derecho("Facturación: Restringe Serie-NoDocto", "Si");
    TdFactur2C* f = abre("E", 1);
    EXPECT_FALSE(f->puedeModificar);
    EXPECT_TRUE(f->sinLimitePorSaldo);
    EXPECT_TRUE(f->cxSerie->isReadOnly());
    EXPECT_TRUE(f->cxFecha->isReadOnly());
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An administrator holds every right and gets no restriction or exemption...
    Administrador = 1;
    TdFactur2C* a = abre("E", 1);
    EXPECT_TRUE(a->puedeModificar);
    EXPECT_FALSE(a->sinLimitePorSaldo);
    EXPECT_FALSE(a->cxSerie->isReadOnly());
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // ...but a company that forbids modifying invoices binds administrators too.
    instal.restModifFac = 0;
    TdFactur2C* b = abre("E", 1);
    EXPECT_FALSE(b->puedeModificar);
    EXPECT_FALSE(b->puedeCancelar);
}

TEST_F(PantallaFactura, losPredeterminadosDelUsuarioSeGrabanYSeLeen)
{
    TdFactur2C* f = abre("", 1);
    f->cxSerie->setText(" Z ");
    f->cxAlmacen->setText("3x");
    f->cxButton1Click();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TdFactur2C* g = abre("", 1);
    g->FormShow();
    EXPECT_EQ(g->cxSerie->text(), "Z");
    EXPECT_EQ(g->almacenPredefinido, 3);
}

TEST_F(PantallaFactura, noSeSaleDeUnaFacturaSinGrabar)
{
    TdFactur2C* f = abre("F", 1);
    f->cxNoDoctoConfirma();
    ASSERT_TRUE(f->cxGrabarContado->isEnabled());
    captura.limpia();
    QPointer<TdFactur2C> viva(f);
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(viva.isNull());
    EXPECT_TRUE(f->isVisible());
    const QStringList textos = captura.textos();
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(textos[0], "Está seguro de salir?");
    EXPECT_EQ(textos[1], "El documento NO ha sido grabado,\nPor Favor proceda a GRABARLO!! Gracias!");
    // The buttons waiting for the next stage say so by their caption.
    captura.limpia();
    f->cxImprimir->setEnabled(true);
    f->cxImprimir->click();
    EXPECT_EQ(captura.textos(), QStringList{"La pantalla «Imprimir» aún no está disponible."});
}

TEST_F(PantallaFactura, facturaLlenaALaMedidaDeLaPantalla)
{
    cliente(20, "COMERCIALIZADORA DEL PACIFICO SA DE CV", 50000);
    TdFactur2C* f = abre("F", 20);
    f->cxNoDoctoConfirma();
    const struct {
        int linea;
        const char* art;
        const char* nombre;
        double cant, precio;
    } lineas[] = {{1, "CAM-001", "CAMARON CONGELADO 21/25", 12, 185.5},
                  {2, "KIT-010", "PAQUETE MARISCOS SURTIDOS", 3, 420},
                  {3, "FIL-002", "FILETE DE TILAPIA", 25.5, 96.8}};
    for (const auto& l : lineas) {
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values (:p0, :p1)").arg(tabla("ARTIC_")),
                {l.art, l.nombre});
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, Cant2, PUnit, Monto, "
                               "IDescto, Impto1, Impto2) values (600, 'F', 20, :p0, :p1, :p2, 0, :p3, :p4, 0, 0, 0)")
                    .arg(tabla("MOVTO_")),
                {l.linea, l.art, l.cant, l.precio, l.cant * l.precio});
    }
    f->cxCliPro->setText("20");
    f->cxCliProExit();
    f->muestraDetalle();
    f->resize(1366, 768);
    QApplication::processEvents();
    EXPECT_EQ(f->modeloRenglones->rowCount(), 3);
    // Nothing the user needs is squeezed out of the window.
    for (QWidget* w : std::initializer_list<QWidget*>{f->cxGrabarContado, f->cxGrabarCredito, f->cxImprimir,
                                                      f->cxTotal, f->cxNombre, f->cxGrid1}) {
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    }
    const QString archivo = QDir(prueba::dirPruebas()).filePath("factura-1366x768.png");
    ASSERT_TRUE(f->grab().save(archivo));
    EXPECT_EQ(QImage(archivo).size(), QSize(1366, 768));
}

}  // namespace
