#include "platform/report/TdQzCustomQRPreview.h"

#include "platform/report/ErrorReporte.h"
#include "platform/report/RenderReporte.h"
#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

// The current page on white paper at the window's zoom.
class VistaPagina : public QWidget {
public:
    explicit VistaPagina(QWidget* padre) : QWidget(padre) { }

    void muestra(const Pagina* pagina, double zoom)
    {
        pagina_ = pagina;
        zoom_ = zoom;
        const QSizeF t = pagina ? pagina->tamano : QSizeF(215.9, 279.4);
        setFixedSize(static_cast<int>(std::ceil(t.width() * pxPorMm())) + 2 * kBorde,
            static_cast<int>(std::ceil(t.height() * pxPorMm())) + 2 * kBorde);
        update();
    }
    double pxPorMm() const { return zoom_ * logicalDpiX() / 25.4; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const QRect papel = rect().adjusted(kBorde, kBorde, -kBorde, -kBorde);
        p.fillRect(papel, Qt::white);
        if (!pagina_) return;
        p.translate(papel.topLeft());
        pintaPagina(p, *pagina_, pxPorMm());
    }

private:
    static constexpr int kBorde = 8;
    const Pagina* pagina_ = nullptr;
    double zoom_ = 1.0;
};

namespace {

struct Estado {
    QList<TdQzCustomQRPreview*> ventanas;
    TdQzCustomQRPreview::EnvioCorreo envio;
    TdQzCustomQRPreview::EligeArchivo elige;
};

Estado& estado()
{
    static Estado e;
    return e;
}

constexpr double kZoomMinimo = 0.25;
constexpr double kZoomMaximo = 4.0;

QString nombreSugerido(const QString& titulo, const QString& extension)
{
    QString s = titulo.trimmed();
    static const QString prohibidos = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : s)
        if (prohibidos.contains(c) || c.unicode() < 32) c = u'_';
    if (s.isEmpty()) s = QStringLiteral("Reporte");
    return s + u'.' + extension;
}

}  // namespace

TdQzCustomQRPreview::TdQzCustomQRPreview(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("TdQzCustomQRPreview"));
    setWindowTitle(QStringLiteral("Vista Previa"));
    setSizeGripEnabled(true);
    resize(900, 700);

    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("dxBarra"));
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(4, 4, 4, 4);
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->addWidget(barra);

    auto conecta = [this](QToolButton* b, auto accion) {
        connect(b, &QToolButton::clicked, this, accion);
    };
    conecta(agregaBoton("dxBBPrint", "Imprimir", "Imprime el reporte"),
        [this] { imprimeConMensaje(); });
    conecta(
        agregaBoton("dxBBPrintSetup", "Configurar Impresora", "Elige la impresora y las copias"),
        [this] { configuraImpresora(); });
    conecta(agregaBoton("dxBBExportPDF", "PDF", "Guarda el reporte como PDF"), [this] {
        guarda(QStringLiteral("Exportar a PDF"), QStringLiteral("pdf"),
            QStringLiteral("Archivos PDF (*.pdf)"), &TdQzCustomQRPreview::exportaPDF);
    });
    conecta(agregaBoton(
                "dxBBExportXLS", "XLS", "Guarda los renglones del reporte como hoja de cálculo"),
        [this] {
            guarda(QStringLiteral("Exportar a hoja de cálculo"), QStringLiteral("xlsx"),
                QStringLiteral("Libros de Excel (*.xlsx)"), &TdQzCustomQRPreview::exportaHoja);
        });
    conecta(agregaBoton("dxBBExportRtf", "RTF", "Guarda el texto del reporte como RTF"), [this] {
        guarda(QStringLiteral("Exportar a RTF"), QStringLiteral("rtf"),
            QStringLiteral("Documentos RTF (*.rtf)"), &TdQzCustomQRPreview::exportaRtf);
    });
    conecta(agregaBoton("dxBBEmailPDF", "Enviar Correo", "Envía el PDF del reporte por correo"),
        [this] { enviaCorreo(); });
    fila->addSpacing(12);
    conecta(agregaBoton("dxBBPrimera", "|<", "Primera página"), [this] { primeraPagina(); });
    conecta(agregaBoton("dxBBAnterior", "<", "Página anterior"), [this] { anteriorPagina(); });
    lPagina_ = new QLabel(barra);
    lPagina_->setObjectName(QStringLiteral("lPagina"));
    fila->addWidget(lPagina_);
    conecta(agregaBoton("dxBBSiguiente", ">", "Página siguiente"), [this] { siguientePagina(); });
    conecta(agregaBoton("dxBBUltima", ">|", "Última página"), [this] { ultimaPagina(); });
    fila->addSpacing(12);
    conecta(agregaBoton("dxBBZoomMenos", "-", "Alejar"), [this] { setZoom(zoom_ / 1.25); });
    lZoom_ = new QLabel(barra);
    lZoom_->setObjectName(QStringLiteral("lZoom"));
    fila->addWidget(lZoom_);
    conecta(agregaBoton("dxBBZoomMas", "+", "Acercar"), [this] { setZoom(zoom_ * 1.25); });
    conecta(agregaBoton("dxBBAncho", "Ancho de página", "Ajusta la página al ancho de la ventana"),
        [this] { ajustaAncho(); });
    conecta(agregaBoton("dxBBPagina", "Página completa", "Muestra la página completa"),
        [this] { paginaCompleta(); });
    fila->addStretch();
    conecta(agregaBoton("dxBBCerrar", "Cerrar", "Cierra la vista previa"), [this] { accept(); });

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("areaPagina"));
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    vista_ = new VistaPagina(area_);
    area_->setWidget(vista_);
    layout()->addWidget(area_);

    estado().ventanas.append(this);
    actualiza();
}

TdQzCustomQRPreview::~TdQzCustomQRPreview() { estado().ventanas.removeAll(this); }

QToolButton* TdQzCustomQRPreview::agregaBoton(
    const QString& nombre, const QString& texto, const QString& ayuda)
{
    QWidget* barra = findChild<QWidget*>(QStringLiteral("dxBarra"));
    auto* b = new QToolButton(barra);
    b->setObjectName(nombre);
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    static_cast<QHBoxLayout*>(barra->layout())->addWidget(b);
    return b;
}

void TdQzCustomQRPreview::muestra(const std::function<Documento()>& prepara, bool modal)
{
    auto* v = new TdQzCustomQRPreview(QApplication::activeWindow());
    Documento d;
    try {
        d = prepara();
    } catch (...) {
        delete v;
        throw;
    }
    v->setDocumento(std::move(d));
    if (modal) {
        v->exec();
        delete v;
    } else {
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->show();
    }
}

QList<TdQzCustomQRPreview*> TdQzCustomQRPreview::abiertas()
{
    QList<TdQzCustomQRPreview*> r;
    for (TdQzCustomQRPreview* v : estado().ventanas)
        if (!v->cerrada_) r << v;
    return r;
}

void TdQzCustomQRPreview::setDocumento(Documento documento)
{
    documento_ = std::move(documento);
    indice_ = 0;
    setWindowTitle(documento_.titulo.isEmpty()
            ? QStringLiteral("Vista Previa")
            : QStringLiteral("Vista Previa - %1").arg(documento_.titulo));
    actualiza();
}

void TdQzCustomQRPreview::irAPagina(int indice)
{
    const int n = documento_.numeroPaginas();
    indice_ = n == 0 ? 0 : std::clamp(indice, 0, n - 1);
    actualiza();
    area_->verticalScrollBar()->setValue(0);
}

void TdQzCustomQRPreview::setZoom(double factor)
{
    zoom_ = std::clamp(factor, kZoomMinimo, kZoomMaximo);
    actualiza();
}

void TdQzCustomQRPreview::ajustaAncho()
{
    if (documento_.paginas.empty()) return;
    const double mm = documento_.paginas[indice_].tamano.width();
    const double px = area_->viewport()->width() - 24;
    setZoom(px / (mm * vista_->logicalDpiX() / 25.4));
}

void TdQzCustomQRPreview::paginaCompleta()
{
    if (documento_.paginas.empty()) return;
    const QSizeF t = documento_.paginas[indice_].tamano;
    const double k = vista_->logicalDpiX() / 25.4;
    const double ancho = (area_->viewport()->width() - 24) / (t.width() * k);
    const double alto = (area_->viewport()->height() - 24) / (t.height() * k);
    setZoom(std::min(ancho, alto));
}

void TdQzCustomQRPreview::actualiza()
{
    const int n = documento_.numeroPaginas();
    vista_->muestra(n ? &documento_.paginas[indice_] : nullptr, zoom_);
    lPagina_->setText(n ? QStringLiteral("Página %1 de %2").arg(indice_ + 1).arg(n)
                        : QStringLiteral("Sin páginas"));
    lZoom_->setText(QStringLiteral("%1%").arg(std::lround(zoom_ * 100)));
    boton(QStringLiteral("dxBBPrimera"))->setEnabled(indice_ > 0);
    boton(QStringLiteral("dxBBAnterior"))->setEnabled(indice_ > 0);
    boton(QStringLiteral("dxBBSiguiente"))->setEnabled(indice_ + 1 < n);
    boton(QStringLiteral("dxBBUltima"))->setEnabled(indice_ + 1 < n);
    boton(QStringLiteral("dxBBPrint"))->setEnabled(n > 0);
    boton(QStringLiteral("dxBBExportXLS"))->setEnabled(documento_.exportableAHoja());
    boton(QStringLiteral("dxBBEmailPDF"))->setEnabled(static_cast<bool>(estado().envio) && n > 0);
}

QToolButton* TdQzCustomQRPreview::boton(const QString& nombre) const
{
    return findChild<QToolButton*>(nombre);
}

void TdQzCustomQRPreview::ocultaBoton(const QString& nombre)
{
    if (QToolButton* b = boton(nombre)) b->setVisible(false);
}

void TdQzCustomQRPreview::exportaPDF(const QString& ruta) { escribePdf(documento_, ruta); }

void TdQzCustomQRPreview::exportaHoja(const QString& ruta) { ::exportaHoja(documento_, ruta); }

void TdQzCustomQRPreview::exportaRtf(const QString& ruta) { ::exportaRtf(documento_, ruta); }

QPrinter& TdQzCustomQRPreview::impresora()
{
    if (!impresora_) impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *impresora_;
}

void TdQzCustomQRPreview::imprime()
{
    QPrinter& p = impresora();
    if (p.outputFormat() == QPrinter::NativeFormat && p.printerName().isEmpty())
        throw ErrorReporte(QStringLiteral("No hay una impresora predeterminada."));
    const int copias = p.copyCount();
    imprimeDocumento(documento_, p, copias);
    p.setCopyCount(copias);
}

void TdQzCustomQRPreview::imprimeConMensaje()
{
    try {
        imprime();
    } catch (const ErrorReporte& e) {
        mensajes::error(e.mensaje());
    }
}

void TdQzCustomQRPreview::configuraImpresora()
{
    QPrintDialog dialogo(&impresora(), this);
    dialogo.setWindowTitle(QStringLiteral("Configurar Impresora"));
    dialogo.exec();
}

QString TdQzCustomQRPreview::pideArchivo(
    const QString& titulo, const QString& extension, const QString& filtro)
{
    const QString sugerido = nombreSugerido(documento_.titulo, extension);
    QString ruta = estado().elige ? estado().elige(this, titulo, sugerido, filtro)
                                  : QFileDialog::getSaveFileName(this, titulo, sugerido, filtro);
    if (ruta.isEmpty()) return ruta;
    if (!ruta.endsWith(u'.' + extension, Qt::CaseInsensitive)) ruta += u'.' + extension;
    return ruta;
}

void TdQzCustomQRPreview::guarda(const QString& titulo, const QString& extension,
    const QString& filtro, void (TdQzCustomQRPreview::*exporta)(const QString&))
{
    const QString ruta = pideArchivo(titulo, extension, filtro);
    if (ruta.isEmpty()) return;
    try {
        (this->*exporta)(ruta);
    } catch (const ErrorReporte& e) {
        mensajes::error(e.mensaje());
    }
}

void TdQzCustomQRPreview::enviaCorreo()
{
    if (!estado().envio) return;
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) {
        mensajes::error(QStringLiteral("No se pudo preparar el PDF para el correo."));
        return;
    }
    const QString ruta = carpeta.filePath(nombreSugerido(documento_.titulo, QStringLiteral("pdf")));
    try {
        escribePdf(documento_, ruta);
        estado().envio(ruta, documento_.titulo, this);
    } catch (const ErrorReporte& e) {
        mensajes::error(e.mensaje());
    } catch (const std::exception& e) {
        mensajes::error(QString::fromLocal8Bit(e.what()));
    }
}

void TdQzCustomQRPreview::setEnvioCorreo(EnvioCorreo envio)
{
    estado().envio = std::move(envio);
    for (TdQzCustomQRPreview* v : estado().ventanas) v->actualiza();
}

void TdQzCustomQRPreview::setEligeArchivo(EligeArchivo elige) { estado().elige = std::move(elige); }

void TdQzCustomQRPreview::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageDown:
        siguientePagina();
        return;
    case Qt::Key_PageUp:
        anteriorPagina();
        return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) {
            primeraPagina();
            return;
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            ultimaPagina();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

void TdQzCustomQRPreview::done(int r)
{
    cerrada_ = true;
    QDialog::done(r);
}
