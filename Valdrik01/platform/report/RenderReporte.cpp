#include "platform/report/RenderReporte.h"

#include "platform/report/ErrorReporte.h"
#include "platform/report/Mascara.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <xlsxwriter.h>

namespace {

constexpr double kDpiPdf = 300.0;

// The page as a device wants it: the paper given upright, turned when wider than tall.
QPageLayout disposicion(const Pagina& pagina)
{
    const QSizeF t = pagina.tamano.isValid() ? pagina.tamano : QSizeF(215.9, 279.4);
    const bool apaisada = t.width() > t.height();
    const QSizeF vertical = apaisada ? t.transposed() : t;
    return QPageLayout(QPageSize(vertical, QPageSize::Millimeter),
        apaisada ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
        QPageLayout::Millimeter);
}

QRectF escala(const QRectF& r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

void pintaTexto(QPainter& p, const Primitiva& t, double k)
{
    QFont f = t.fuente;
    // Point sizes are physical: scale them to the device and the zoom being painted.
    const double dpi = p.device()->logicalDpiY();
    f.setPointSizeF(t.fuente.pointSizeF() * k * 25.4 / (dpi > 0 ? dpi : 96.0));
    p.setFont(f);
    p.setPen(t.color.isValid() ? t.color : QColor(Qt::black));
    const QStringList lineas = t.texto.split(u'\n');
    const double alto = static_cast<double>(lineas.size()) * t.altoLinea;
    double y = t.rect.y();
    if (t.alineacion & Qt::AlignVCenter)
        y += (t.rect.height() - alto) / 2;
    else if (t.alineacion & Qt::AlignBottom)
        y += t.rect.height() - alto;
    const int horizontal = static_cast<int>(t.alineacion & Qt::AlignHorizontal_Mask);
    for (int i = 0; i < lineas.size(); ++i) {
        const QRectF r(
            t.rect.x() * k, (y + i * t.altoLinea) * k, t.rect.width() * k, t.altoLinea * k);
        p.drawText(
            r, horizontal | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, lineas.at(i));
    }
}

}  // namespace

void pintaPagina(QPainter& p, const Pagina& pagina, double k)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Primitiva& x : pagina.primitivas) {
        switch (x.tipo) {
        case Primitiva::Tipo::Texto:
            pintaTexto(p, x, k);
            break;
        case Primitiva::Tipo::Linea:
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(x.color.isValid() ? x.color : QColor(Qt::black), x.grosor * k));
            p.drawLine(QLineF(x.linea.p1() * k, x.linea.p2() * k));
            break;
        case Primitiva::Tipo::Rectangulo:
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setBrush(x.relleno.isValid() ? QBrush(x.relleno) : QBrush(Qt::NoBrush));
            p.setPen(x.color.isValid() ? QPen(x.color, x.grosor * k) : QPen(Qt::NoPen));
            p.drawRect(escala(x.rect, k));
            break;
        case Primitiva::Tipo::Imagen:
            p.setRenderHint(QPainter::SmoothPixmapTransform, x.suavizada);
            p.drawImage(escala(x.rect, k), x.imagen);
            break;
        case Primitiva::Tipo::Figura:
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillPath(QTransform::fromScale(k, k).map(x.figura),
                x.color.isValid() ? x.color : QColor(Qt::black));
            break;
        }
    }
    p.restore();
}

void escribePdf(const Documento& documento, const QString& ruta)
{
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\": %2")
                               .arg(QDir::toNativeSeparators(ruta), archivo.errorString()));
    {
        QPdfWriter pdf(&archivo);
        pdf.setResolution(static_cast<int>(kDpiPdf));
        pdf.setTitle(documento.titulo);
        pdf.setCreator(QStringLiteral("Valdrik"));
        Pagina vacia;
        vacia.tamano = QSizeF(215.9, 279.4);
        const Pagina& primera = documento.paginas.empty() ? vacia : documento.paginas.front();
        pdf.setPageLayout(disposicion(primera));
        QPainter p;
        if (!p.begin(&pdf))
            throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\".")
                                   .arg(QDir::toNativeSeparators(ruta)));
        const double k = kDpiPdf / 25.4;
        for (size_t i = 0; i < documento.paginas.size(); ++i) {
            if (i > 0) {
                pdf.setPageLayout(disposicion(documento.paginas[i]));
                pdf.newPage();
            }
            pintaPagina(p, documento.paginas[i], k);
        }
        p.end();
    }
    if (!archivo.commit())
        throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\": %2")
                               .arg(QDir::toNativeSeparators(ruta), archivo.errorString()));
}

void imprimeDocumento(const Documento& documento, QPrinter& impresora, int copias)
{
    if (documento.paginas.empty()) return;
    copias = std::max(1, copias);
    impresora.setFullPage(true);
    impresora.setDocName(documento.titulo);
    // A PDF "printer" (and a system without copy support) gets every copy painted.
    const bool repite = copias > 1 &&
        (impresora.outputFormat() == QPrinter::PdfFormat || !impresora.supportsMultipleCopies());
    impresora.setCopyCount(repite ? 1 : copias);
    impresora.setCollateCopies(true);
    impresora.setPageLayout(disposicion(documento.paginas.front()));
    QPainter p;
    if (!p.begin(&impresora))
        throw ErrorReporte(QStringLiteral("No se pudo iniciar la impresión en \"%1\".")
                               .arg(impresora.printerName()));
    const double k = impresora.resolution() / 25.4;
    bool primera = true;
    for (int c = 0; c < (repite ? copias : 1); ++c) {
        for (const Pagina& pagina : documento.paginas) {
            if (!primera) {
                impresora.setPageLayout(disposicion(pagina));
                impresora.newPage();
            }
            primera = false;
            pintaPagina(p, pagina, k);
        }
    }
    p.end();
}

void imprimeDocumento(const Documento& documento, const QString& nombre, int copias)
{
    const QPrinterInfo info =
        nombre.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(nombre);
    if (info.isNull()) {
        throw ErrorReporte(nombre.isEmpty()
                ? QStringLiteral("No hay una impresora predeterminada.")
                : QStringLiteral("La impresora \"%1\" no está disponible.").arg(nombre));
    }
    QPrinter impresora(info, QPrinter::HighResolution);
    imprimeDocumento(documento, impresora, copias);
}

// --- spreadsheet

namespace {

bool esNumero(const QVariant& v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
        v.typeId() == QMetaType::LongLong;
}

// Column places: the items' left edges, those closer than 2 mm taken as one column.
std::vector<double> columnasHoja(const Documento& d)
{
    std::vector<double> xs;
    for (const FilaHoja& f : d.filasHoja)
        for (const CeldaHoja& c : f.celdas) xs.push_back(c.x);
    std::sort(xs.begin(), xs.end());
    std::vector<double> r;
    for (const double x : xs)
        if (r.empty() || x - r.back() > 2.0) r.push_back(x);
    return r;
}

int columnaDe(const std::vector<double>& columnas, double x)
{
    int mejor = 0;
    for (int i = 1; i < static_cast<int>(columnas.size()); ++i)
        if (std::fabs(columnas[i] - x) < std::fabs(columnas[mejor] - x)) mejor = i;
    return mejor;
}

// A file name beside the target, so that the finished file replaces the old one whole.
QString temporalJunto(const QString& ruta)
{
    QTemporaryFile t(QFileInfo(ruta).absolutePath() + QStringLiteral("/.valdrik-XXXXXX"));
    t.setAutoRemove(false);
    if (!t.open())
        throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\": %2")
                               .arg(QDir::toNativeSeparators(ruta), t.errorString()));
    const QString nombre = t.fileName();
    t.close();
    return nombre;
}

void reemplaza(const QString& temporal, const QString& ruta)
{
    QFile::remove(ruta);
    if (!QFile::rename(temporal, ruta)) {
        QFile::remove(temporal);
        throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\".")
                               .arg(QDir::toNativeSeparators(ruta)));
    }
}

}  // namespace

void exportaHoja(const Documento& documento, const QString& ruta)
{
    const std::vector<double> columnas = columnasHoja(documento);
    const QString temporal = temporalJunto(ruta);
    const QByteArray rutaTemporal = QFile::encodeName(temporal);
    lxw_workbook* libro = workbook_new(rutaTemporal.constData());
    if (!libro) {
        QFile::remove(temporal);
        throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\".")
                               .arg(QDir::toNativeSeparators(ruta)));
    }
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Reporte");
    lxw_format* negrita = workbook_add_format(libro);
    format_set_bold(negrita);
    std::map<QString, lxw_format*> formatos;
    auto formato = [&](const QString& mascara) -> lxw_format* {
        const QString f = mascaraHoja(mascara);
        if (f.isEmpty()) return nullptr;
        auto it = formatos.find(f);
        if (it != formatos.end()) return it->second;
        lxw_format* x = workbook_add_format(libro);
        format_set_num_format(x, f.toUtf8().constData());
        formatos.emplace(f, x);
        return x;
    };
    lxw_row_t fila = 0;
    for (const FilaHoja& f : documento.filasHoja) {
        if (f.celdas.empty()) continue;
        // Two items that fall in one column share the cell as text.
        std::map<int, std::pair<QVariant, QString>> celdas;
        for (const CeldaHoja& c : f.celdas) {
            const int col = columnaDe(columnas, c.x);
            auto it = celdas.find(col);
            if (it == celdas.end()) {
                celdas.emplace(col, std::make_pair(c.valor, c.mascara));
            } else {
                it->second.first = formateaValor(it->second.first, it->second.second) + u' ' +
                    formateaValor(c.valor, c.mascara);
            }
        }
        for (const auto& [col, celda] : celdas) {
            const auto c = static_cast<lxw_col_t>(col);
            if (esNumero(celda.first)) {
                worksheet_write_number(
                    hoja, fila, c, celda.first.toDouble(), formato(celda.second));
            } else {
                worksheet_write_string(hoja, fila, c, celda.first.toString().toUtf8().constData(),
                    f.encabezado ? negrita : nullptr);
            }
        }
        ++fila;
    }
    const lxw_error error = workbook_close(libro);
    if (error != LXW_NO_ERROR) {
        QFile::remove(temporal);
        throw ErrorReporte(
            QStringLiteral("No se pudo escribir el archivo \"%1\": %2")
                .arg(QDir::toNativeSeparators(ruta), QString::fromUtf8(lxw_strerror(error))));
    }
    reemplaza(temporal, ruta);
}

// --- RTF

namespace {

QByteArray rtfEscapa(const QString& s)
{
    QByteArray r;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            r += '\\';
            r += static_cast<char>(u);
        } else if (c == u'\t') {
            r += "\\tab ";
        } else if (u < 128) {
            r += static_cast<char>(u);
        } else {
            r += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
        }
    }
    return r;
}

}  // namespace

void exportaRtf(const Documento& documento, const QString& ruta)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\n";
    for (size_t i = 0; i < documento.paginas.size(); ++i) {
        if (i > 0) rtf += "\\page\n";
        // Every printed line at its height, read left to right.
        std::multimap<std::pair<long, double>, QString> lineas;
        for (const Primitiva& p : documento.paginas[i].primitivas) {
            if (p.tipo != Primitiva::Tipo::Texto || p.texto.isEmpty()) continue;
            const QStringList partes = p.texto.split(u'\n');
            for (int k = 0; k < partes.size(); ++k) {
                const long y = std::lround(p.rect.y() + k * p.altoLinea);
                lineas.emplace(std::make_pair(y, p.rect.x()), partes.at(k));
            }
        }
        long actual = std::numeric_limits<long>::min();
        QString renglon;
        for (const auto& [pos, texto] : lineas) {
            if (pos.first != actual) {
                if (actual != std::numeric_limits<long>::min())
                    rtf += rtfEscapa(renglon) + "\\par\n";
                renglon.clear();
                actual = pos.first;
            } else {
                renglon += u'\t';
            }
            renglon += texto;
        }
        if (actual != std::numeric_limits<long>::min()) rtf += rtfEscapa(renglon) + "\\par\n";
    }
    rtf += "}\n";
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(rtf) != rtf.size() ||
        !archivo.commit())
        throw ErrorReporte(QStringLiteral("No se pudo escribir el archivo \"%1\": %2")
                               .arg(QDir::toNativeSeparators(ruta), archivo.errorString()));
}
