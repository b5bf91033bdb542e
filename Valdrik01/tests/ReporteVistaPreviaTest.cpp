// The preview window, driven as a user would: pages, zoom, export, e-mail, printing,
// and the layout that hides a button of the window while it is laid out.
#include "ReportePrueba.h"

#include "PruebaBD.h"
#include "platform/report/ErrorReporte.h"
#include "platform/report/TdQzCustomQRPreview.h"
#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace prueba_reporte;

namespace {

// Ten documents on 100 x 100 mm pages: six rows fit a page, so two pages.
class DosPaginas : public Reporte {
public:
    explicit DosPaginas(TablaMemoria& t) : Reporte("TrPrnVista")
    {
        setTitulo(QString::fromUtf8("Relación de prueba"));
        setPapel(QSizeF(100, 100));
        setDatos(t);
        agregaBanda(TipoBanda::EncabezadoPagina, "PageHeaderBand1", 10)
            ->agregaSistema("QRSysData1", QRectF(0, 0, 80, 5), DatoSistema::PaginaDeTotal,
                QString::fromUtf8("Página "));
        agregaBanda(TipoBanda::Detalle, "DetailBand1", 10)
            ->agregaCampo("QRDBText1", QRectF(0, 0, 40, 5), "NODOCTO");
        agregaBanda(TipoBanda::PiePagina, "PageFooterBand1", 10);
    }
};

class VistaPrevia : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        defineLineas(tabla);
        for (int i = 1; i <= 10; ++i) agrega(tabla, Linea{"A", "A", i, 1.0 * i});
        TdQzCustomQRPreview::setEligeArchivo(
            [this](QWidget*, const QString&, const QString& sugerido, const QString&) {
                sugeridos << sugerido;
                return respuesta;
            });
    }
    void TearDown() override
    {
        TdQzCustomQRPreview::setEligeArchivo({});
        TdQzCustomQRPreview::setEnvioCorreo({});
        for (TdQzCustomQRPreview* v : TdQzCustomQRPreview::abiertas()) delete v;
    }
    static QString pagina(TdQzCustomQRPreview* v)
    {
        return v->findChild<QLabel*>("lPagina")->text();
    }
    // Runs f on the modal window once it is shown, and closes it whatever f did.
    void conModal(const std::function<void(TdQzCustomQRPreview*)>& f)
    {
        QTimer::singleShot(0, [f] {
            const auto abiertas = TdQzCustomQRPreview::abiertas();
            struct Cierra {
                QList<TdQzCustomQRPreview*> v;
                ~Cierra()
                {
                    for (auto* x : v) x->reject();
                }
            } cierra{abiertas};
            ASSERT_EQ(abiertas.size(), 1);
            f(abiertas.front());
        });
    }
    QTemporaryDir dir{prueba::dirPruebas() + "/vista-XXXXXX"};
    TablaMemoria tabla;
    QString respuesta;
    QStringList sugeridos;
};

TEST_F(VistaPrevia, modalNavegaExportaYLaFormaOcultaUnBotonPorNombre)
{
    DosPaginas r(tabla);
    int vistasAlPreparar = -1;
    // The reprint rule of the invoices: hide the print button of every open preview.
    r.setAntesDeImprimir([&vistasAlPreparar] {
        const auto abiertas = TdQzCustomQRPreview::abiertas();
        vistasAlPreparar = abiertas.size();
        for (TdQzCustomQRPreview* v : abiertas) v->ocultaBoton("dxBBPrint");
    });
    respuesta = dir.filePath("vista");
    bool revisada = false;
    conModal([&](TdQzCustomQRPreview* v) {
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(v->isModal());
        EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Vista Previa - Relación de prueba"));
        EXPECT_EQ(pagina(v), QString::fromUtf8("Página 1 de 2"));
        EXPECT_FALSE(v->boton("dxBBAnterior")->isEnabled());
        v->boton("dxBBSiguiente")->click();
        EXPECT_EQ(v->indicePagina(), 1);
        EXPECT_EQ(pagina(v), QString::fromUtf8("Página 2 de 2"));
        EXPECT_FALSE(v->boton("dxBBSiguiente")->isEnabled());
        v->boton("dxBBAnterior")->click();
        EXPECT_EQ(pagina(v), QString::fromUtf8("Página 1 de 2"));
        v->boton("dxBBUltima")->click();
        EXPECT_EQ(v->indicePagina(), 1);
        v->boton("dxBBPrimera")->click();
        EXPECT_EQ(v->indicePagina(), 0);
        v->boton("dxBBZoomMas")->click();
        EXPECT_DOUBLE_EQ(v->zoom(), 1.25);
        EXPECT_TRUE(v->boton("dxBBPrint")->isHidden());
        EXPECT_FALSE(v->boton("dxBBExportPDF")->isHidden());
        v->boton("dxBBExportPDF")->click();
        revisada = true;
    });
    r.PreviewModal();
    EXPECT_TRUE(revisada);
    EXPECT_EQ(vistasAlPreparar, 1);
    EXPECT_TRUE(TdQzCustomQRPreview::abiertas().isEmpty());
    EXPECT_EQ(sugeridos, QStringList({QString::fromUtf8("Relación de prueba.pdf")}));
    // The extension is added to the name the user typed.
    EXPECT_EQ(paginasPdf(dir.filePath("vista.pdf")), 2);
    EXPECT_TRUE(textoPdf(dir.filePath("vista.pdf")).contains(QString::fromUtf8("Página 2 de 2")));
}

TEST_F(VistaPrevia, sinModalRegresaEnseguidaYNoDependeDelReporte)
{
    {
        DosPaginas r(tabla);
        r.Preview();
    }
    const auto abiertas = TdQzCustomQRPreview::abiertas();
    ASSERT_EQ(abiertas.size(), 1);
    TdQzCustomQRPreview* v = abiertas.front();
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->isModal());
    EXPECT_EQ(v->documento().numeroPaginas(), 2);
    // Printing from the window prints the pages it holds, the report being gone.
    v->impresora().setOutputFormat(QPrinter::PdfFormat);
    v->impresora().setOutputFileName(dir.filePath("impresa.pdf"));
    v->boton("dxBBPrint")->click();
    EXPECT_EQ(paginasPdf(dir.filePath("impresa.pdf")), 2);
    QPointer<TdQzCustomQRPreview> cuidada(v);
    v->close();
    EXPECT_TRUE(TdQzCustomQRPreview::abiertas().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(cuidada.isNull());
}

TEST_F(VistaPrevia, unaFormaQueFallaCierraLaVentanaYEntregaElError)
{
    DosPaginas r(tabla);
    r.bandaPorNombre("DetailBand1")->setAntesDeImprimir([](bool&) {
        throw ErrorReporte(QString::fromUtf8("No se encontró la imagen del código QR."));
    });
    try {
        r.PreviewModal();
        FAIL() << "debió fallar";
    } catch (const ErrorReporte& e) {
        EXPECT_EQ(e.mensaje(), QString::fromUtf8("No se encontró la imagen del código QR."));
    }
    EXPECT_TRUE(TdQzCustomQRPreview::abiertas().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TdQzCustomQRPreview*>(w), nullptr);
}

TEST_F(VistaPrevia, correoConElPdfDeLasPaginasYExportacionesQueDependenDeLosRenglones)
{
    DosPaginas r(tabla);
    QString enviado;
    bool existia = false;
    conModal([&](TdQzCustomQRPreview* v) {
        // No mail code installed: no e-mail.
        EXPECT_FALSE(v->boton("dxBBEmailPDF")->isEnabled());
        TdQzCustomQRPreview::setEnvioCorreo(
            [&](const QString& pdf, const QString& titulo, QWidget*) {
                enviado = titulo;
                existia = paginasPdf(pdf) == 2;
                throw ErrorReporte(QString::fromUtf8("El servidor de correo rechazó el mensaje."));
            });
        EXPECT_TRUE(v->boton("dxBBEmailPDF")->isEnabled());
        mensajes::CapturaMensajes captura;
        v->boton("dxBBEmailPDF")->click();
        EXPECT_TRUE(
            captura.contiene(QString::fromUtf8("El servidor de correo rechazó el mensaje.")));
        // The detail printed values: the spreadsheet export is offered.
        EXPECT_TRUE(v->boton("dxBBExportXLS")->isEnabled());
        respuesta = dir.filePath("no-existe/hoja.xlsx");
        v->boton("dxBBExportXLS")->click();
        EXPECT_TRUE(captura.contiene("No se pudo escribir el archivo"));
        respuesta.clear();  // a cancelled dialog writes nothing and says nothing
        captura.limpia();
        v->boton("dxBBExportRtf")->click();
        EXPECT_TRUE(captura.textos().isEmpty());
    });
    r.PreviewModal();
    EXPECT_EQ(enviado, QString::fromUtf8("Relación de prueba"));
    EXPECT_TRUE(existia);

    // A layout that prints no rows of data offers no spreadsheet.
    Reporte portada("Portada");
    portada.agregaBanda(TipoBanda::EncabezadoPagina, "PageHeaderBand1", 10)
        ->agregaTexto("QRLabel1", QRectF(0, 0, 80, 5), "Portada");
    conModal([](TdQzCustomQRPreview* v) { EXPECT_FALSE(v->boton("dxBBExportXLS")->isEnabled()); });
    portada.PreviewModal();
}

}  // namespace
