#include "platform/report/Elementos.h"

#include "platform/report/Banda.h"
#include "platform/report/CodigosBarras.h"
#include "platform/report/FuenteDatos.h"
#include "platform/report/Mascara.h"
#include "platform/report/Reporte.h"
#include "platform/report/TextoEnriquecido.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <cmath>

namespace {

// Text is measured at the resolution the PDF is written, so that where a line breaks
// on paper is where it broke when the page was laid out.
constexpr double kDpiMedida = 300.0;
constexpr double kMmPorPx = 25.4 / kDpiMedida;

const QImage& medidor()
{
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int ppm = static_cast<int>(std::lround(kDpiMedida / 0.0254));
        i.setDotsPerMeterX(ppm);
        i.setDotsPerMeterY(ppm);
        return i;
    }();
    return img;
}

bool esNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

QByteArray bytesDe(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    return formateaValor(v).toUtf8();
}

// The horizontal runs of dark modules of each row as one figure (no seams between
// modules when it is filled).
void agregaFila(QPainterPath& figura, const std::vector<bool>& fila, double x0, double y,
    double modulo, double alto)
{
    const size_t n = fila.size();
    size_t i = 0;
    while (i < n) {
        if (!fila[i]) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < n && fila[j]) ++j;
        figura.addRect(QRectF(
            x0 + static_cast<double>(i) * modulo, y, static_cast<double>(j - i) * modulo, alto));
        i = j;
    }
}

}  // namespace

QFont fuenteImpresa(QFont fuente)
{
    static const std::pair<const char*, const char*> kEquivalentes[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    const QString familia = fuente.family().trimmed();
    for (const auto& [diseno, impresa] : kEquivalentes)
        if (familia.compare(QLatin1String(diseno), Qt::CaseInsensitive) == 0) {
            fuente.setFamilies({QString::fromLatin1(impresa)});
            break;
        }
    return fuente;
}

double altoLineaMm(const QFont& fuente)
{
    static QHash<QString, double> cache;
    const QString clave = fuente.key();
    const auto it = cache.constFind(clave);
    if (it != cache.constEnd()) return it.value();
    const double alto = QFontMetricsF(fuente, &medidor()).lineSpacing() * kMmPorPx;
    cache.insert(clave, alto);
    return alto;
}

QStringList parteLineas(const QString& texto, const QFont& fuente, double anchoMm)
{
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.remove(u'\r');
    const double anchoPx = std::max(1.0, anchoMm / kMmPorPx);
    QStringList r;
    for (const QString& parrafo : t.split(u'\n')) {
        if (parrafo.trimmed().isEmpty()) {
            r << QString();
            continue;
        }
        QTextLayout capa(parrafo, fuente, &medidor());
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        capa.setTextOption(opcion);
        capa.beginLayout();
        for (;;) {
            QTextLine linea = capa.createLine();
            if (!linea.isValid()) break;
            linea.setLineWidth(anchoPx);
            QString s = parrafo.mid(linea.textStart(), linea.textLength());
            while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
            r << s;
        }
        capa.endLayout();
    }
    return r;
}

// --- Elemento

Elemento::Elemento(Banda* banda, const QString& nombre, const QRectF& rect)
    : banda_(banda), nombre_(nombre), rect_(rect)
{
}

Elemento::~Elemento() = default;

Primitiva Elemento::base(Primitiva::Tipo tipo) const
{
    Primitiva p;
    p.tipo = tipo;
    p.elemento = nombre_;
    if (banda_) p.banda = banda_->nombre();
    return p;
}

// --- ElementoTexto

ElementoTexto::ElementoTexto(
    Banda* banda, const QString& nombre, const QRectF& rect, const QString& texto)
    : Elemento(banda, nombre, rect), texto_(texto)
{
    if (banda && banda->reporte()) fuente_ = banda->reporte()->fuente();
}

QString ElementoTexto::textoPara(const ContextoImpresion&) { return texto_; }

void ElementoTexto::preparaImpresion(const ContextoImpresion& ctx)
{
    crudo_ = QVariant();
    formateado_ = textoPara(ctx);
    impreso_ = formateado_;
    if (alImprimir_) alImprimir_(impreso_);
}

double ElementoTexto::compone(const ContextoImpresion&, std::vector<Pieza>& piezas) const
{
    return componeTexto(impreso_, piezas, nullptr);
}

double ElementoTexto::componeTexto(
    const QString& texto, std::vector<Pieza>& piezas, const ElementoSistema* sistema) const
{
    const QRectF r = rect();
    const double lh = altoLineaMm(fuente_);
    QStringList lineas =
        (estira_ || ajusta_) ? parteLineas(texto, fuente_, r.width()) : texto.split(u'\n');
    double alto = r.height();
    if (estira_) {
        alto = std::max(r.height(), static_cast<double>(lineas.size()) * lh);
    } else {
        const int caben = std::max(1, static_cast<int>(std::floor(r.height() / lh + 1e-6)));
        if (lineas.size() > caben) lineas = lineas.mid(0, caben);
    }
    const QRectF area(r.x(), r.y(), r.width(), alto);
    if (fondo_.isValid()) {
        Pieza f{base(Primitiva::Tipo::Rectangulo)};
        f.primitiva.rect = area;
        f.primitiva.relleno = fondo_;
        f.primitiva.color = QColor();
        piezas.push_back(std::move(f));
    }
    if (!texto.isEmpty() || sistema) {
        Pieza t{base(Primitiva::Tipo::Texto), sistema};
        t.primitiva.rect = area;
        t.primitiva.texto = lineas.join(u'\n');
        t.primitiva.fuente = fuente_;
        t.primitiva.alineacion = alineacion_;
        t.primitiva.altoLinea = lh;
        t.primitiva.color = color_;
        piezas.push_back(std::move(t));
    }
    if (marco_) {
        Pieza m{base(Primitiva::Tipo::Rectangulo)};
        m.primitiva.rect = area;
        m.primitiva.grosor = grosorMarco_;
        piezas.push_back(std::move(m));
    }
    return area.bottom();
}

QVariant ElementoTexto::valorHoja() const
{
    if (impreso_.isEmpty()) return {};
    if (impreso_ == formateado_ && esNumero(crudo_)) return crudo_.toDouble();
    return impreso_;
}

// --- ElementoCampo

ElementoCampo::ElementoCampo(Banda* banda, const QString& nombre, const QRectF& rect,
    const QString& campo, const QString& mascara)
    : ElementoTexto(banda, nombre, rect), campo_(campo)
{
    mascara_ = mascara;
}

QString ElementoCampo::textoPara(const ContextoImpresion& ctx)
{
    crudo_ = ctx.registro.valor(campo_);
    return formateaValor(crudo_, mascara_);
}

// --- ElementoExpresion

ElementoExpresion::ElementoExpresion(Banda* banda, const QString& nombre, const QRectF& rect,
    Funcion funcion, const QString& mascara)
    : ElementoTexto(banda, nombre, rect), funcion_(std::move(funcion))
{
    mascara_ = mascara;
}

QString ElementoExpresion::textoPara(const ContextoImpresion& ctx)
{
    crudo_ = funcion_ ? funcion_(ctx.registro) : QVariant();
    return formateaValor(crudo_, mascara_);
}

// --- ElementoSistema

ElementoSistema::ElementoSistema(Banda* banda, const QString& nombre, const QRectF& rect,
    DatoSistema dato, const QString& prefijo)
    : ElementoTexto(banda, nombre, rect, prefijo), dato_(dato)
{
}

bool ElementoSistema::dependeDePagina() const
{
    return dato_ == DatoSistema::NumeroPagina || dato_ == DatoSistema::TotalPaginas ||
        dato_ == DatoSistema::PaginaDeTotal;
}

QString ElementoSistema::textoPara(const ContextoImpresion& ctx)
{
    switch (dato_) {
    case DatoSistema::Fecha:
        return texto_ +
            formateaFechaHora(
                ctx.inicio, mascara_.isEmpty() ? QStringLiteral("dd/mm/yyyy") : mascara_);
    case DatoSistema::Hora:
        return texto_ +
            formateaFechaHora(
                ctx.inicio, mascara_.isEmpty() ? QStringLiteral("hh:nn:ss") : mascara_);
    case DatoSistema::FechaHora:
        return texto_ +
            formateaFechaHora(
                ctx.inicio, mascara_.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : mascara_);
    case DatoSistema::Titulo:
        return texto_ + ctx.titulo;
    default:
        return texto_;
    }
}

QString ElementoSistema::textoPagina(int pagina, int total) const
{
    QString s = texto_;
    if (dato_ == DatoSistema::NumeroPagina)
        s += QString::number(pagina);
    else if (dato_ == DatoSistema::TotalPaginas)
        s += QString::number(total);
    else
        s += QStringLiteral("%1 de %2").arg(pagina).arg(total);
    if (alImprimir_) alImprimir_(s);
    return s;
}

double ElementoSistema::compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const
{
    if (dependeDePagina()) return componeTexto(QString(), piezas, this);
    return ElementoTexto::compone(ctx, piezas);
}

// --- ElementoTextoEnriquecido

ElementoTextoEnriquecido::ElementoTextoEnriquecido(
    Banda* banda, const QString& nombre, const QRectF& rect)
    : ElementoTexto(banda, nombre, rect)
{
    setEstira(true);
    setAjusta(true);
}

QString ElementoTextoEnriquecido::textoPara(const ContextoImpresion& ctx)
{
    if (campo_.isEmpty()) return textoPlanoDeRtf(texto_);
    return textoPlanoDeRtf(formateaValor(ctx.registro.valor(campo_)));
}

// --- ElementoForma

ElementoForma::ElementoForma(
    Banda* banda, const QString& nombre, const QRectF& rect, TipoForma tipo)
    : Elemento(banda, nombre, rect), tipo_(tipo)
{
}

double ElementoForma::compone(const ContextoImpresion&, std::vector<Pieza>& piezas) const
{
    const QRectF r = rect();
    if (tipo_ == TipoForma::Rectangulo) {
        Pieza p{base(Primitiva::Tipo::Rectangulo)};
        p.primitiva.rect = r;
        p.primitiva.color = color_;
        p.primitiva.relleno = relleno_;
        p.primitiva.grosor = grosor_;
        piezas.push_back(std::move(p));
    } else {
        Pieza p{base(Primitiva::Tipo::Linea)};
        p.primitiva.linea = tipo_ == TipoForma::LineaHorizontal
            ? QLineF(r.left(), r.center().y(), r.right(), r.center().y())
            : QLineF(r.center().x(), r.top(), r.center().x(), r.bottom());
        p.primitiva.color = color_;
        p.primitiva.grosor = grosor_;
        piezas.push_back(std::move(p));
    }
    return r.bottom();
}

// --- ElementoImagen

ElementoImagen::ElementoImagen(Banda* banda, const QString& nombre, const QRectF& rect)
    : Elemento(banda, nombre, rect)
{
}

bool ElementoImagen::cargaArchivo(const QString& ruta)
{
    imagen_ = QImage();
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return false;
    QImage img(ruta);
    if (img.isNull()) return false;
    imagen_ = img;
    return true;
}

bool ElementoImagen::setDatos(const QByteArray& datos)
{
    imagen_ = QImage::fromData(datos);
    return !imagen_.isNull();
}

double ElementoImagen::compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const
{
    const QRectF r = rect();
    const QImage img =
        campo_.isEmpty() ? imagen_ : QImage::fromData(bytesDe(ctx.registro.valor(campo_)));
    if (img.isNull()) return r.bottom();
    const auto mm = [](int px, int ppm) { return px * 1000.0 / (ppm > 0 ? ppm : 3780); };
    const QSizeF natural(
        mm(img.width(), img.dotsPerMeterX()), mm(img.height(), img.dotsPerMeterY()));
    QRectF destino = r;
    switch (modo_) {
    case ModoImagen::Natural:
        destino = QRectF(r.topLeft(), natural);
        break;
    case ModoImagen::Centrada:
        destino = QRectF(
            QPointF(r.center().x() - natural.width() / 2, r.center().y() - natural.height() / 2),
            natural);
        break;
    case ModoImagen::Estirada:
        break;
    case ModoImagen::Proporcional: {
        const QSizeF t = natural.scaled(r.size(), Qt::KeepAspectRatio);
        destino =
            QRectF(QPointF(r.center().x() - t.width() / 2, r.center().y() - t.height() / 2), t);
        break;
    }
    }
    Pieza p{base(Primitiva::Tipo::Imagen)};
    p.primitiva.rect = destino;
    p.primitiva.imagen = img;
    piezas.push_back(std::move(p));
    return r.bottom();
}

// --- ElementoQR

ElementoQR::ElementoQR(Banda* banda, const QString& nombre, const QRectF& rect)
    : Elemento(banda, nombre, rect)
{
}

double ElementoQR::compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const
{
    const QRectF r = rect();
    const QByteArray datos = campo_.isEmpty() ? datos_ : bytesDe(ctx.registro.valor(campo_));
    const auto matriz = matrizQR(datos);
    if (matriz.empty()) return r.bottom();
    constexpr int kMargen = 4;  // quiet zone, in modules
    const double lado = std::min(r.width(), r.height());
    const double modulo = lado / static_cast<double>(matriz.size() + 2 * kMargen);
    const double x0 = r.x() + (r.width() - lado) / 2 + kMargen * modulo;
    const double y0 = r.y() + (r.height() - lado) / 2 + kMargen * modulo;
    QPainterPath figura;
    figura.setFillRule(Qt::WindingFill);
    for (size_t y = 0; y < matriz.size(); ++y)
        agregaFila(figura, matriz[y], x0, y0 + static_cast<double>(y) * modulo, modulo, modulo);
    Pieza p{base(Primitiva::Tipo::Figura)};
    p.primitiva.figura = figura;
    p.primitiva.rect = QRectF(x0 - kMargen * modulo, y0 - kMargen * modulo, lado, lado);
    piezas.push_back(std::move(p));
    return r.bottom();
}

// --- ElementoCodigoBarras

ElementoCodigoBarras::ElementoCodigoBarras(
    Banda* banda, const QString& nombre, const QRectF& rect, Simbologia s)
    : Elemento(banda, nombre, rect), simbologia_(s)
{
    if (banda && banda->reporte()) fuente_ = banda->reporte()->fuente();
}

double ElementoCodigoBarras::compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const
{
    const QRectF r = rect();
    const QString texto =
        campo_.isEmpty() ? texto_ : formateaValor(ctx.registro.valor(campo_)).trimmed();
    std::vector<bool> modulos;
    int margenIzq = 10;
    int margenDer = 10;
    QString legible = texto;
    if (simbologia_ == Simbologia::Code128) {
        modulos = modulosCode128(texto);
    } else {
        const QString digitos = digitosEan13(texto, digitoAutomatico_);
        if (!digitos.isEmpty()) {
            modulos = modulosEan13(digitos);
            legible = digitos.left(1) + u' ' + digitos.mid(1, 6) + u' ' + digitos.mid(7);
        }
        margenIzq = 11;
        margenDer = 7;
    }
    const double lh = muestraTexto_ ? altoLineaMm(fuente_) : 0.0;
    const double altoBarras = std::max(0.0, r.height() - lh);
    if (!modulos.empty() && altoBarras > 0) {
        const double modulo =
            r.width() / static_cast<double>(modulos.size() + margenIzq + margenDer);
        QPainterPath figura;
        figura.setFillRule(Qt::WindingFill);
        agregaFila(figura, modulos, r.x() + margenIzq * modulo, r.y(), modulo, altoBarras);
        Pieza p{base(Primitiva::Tipo::Figura)};
        p.primitiva.figura = figura;
        p.primitiva.rect = QRectF(r.x(), r.y(), r.width(), altoBarras);
        piezas.push_back(std::move(p));
    }
    if (muestraTexto_ && !legible.isEmpty()) {
        Pieza t{base(Primitiva::Tipo::Texto)};
        t.primitiva.rect = QRectF(r.x(), r.y() + altoBarras, r.width(), lh);
        t.primitiva.texto = legible;
        t.primitiva.fuente = fuente_;
        t.primitiva.alineacion = Qt::AlignHCenter | Qt::AlignTop;
        t.primitiva.altoLinea = lh;
        piezas.push_back(std::move(t));
    }
    return r.bottom();
}
