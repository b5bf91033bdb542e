#include "platform/report/Reporte.h"

#include "platform/report/ErrorReporte.h"
#include "platform/report/RenderReporte.h"
#include "platform/report/TdQzCustomQRPreview.h"

// --- Reporte

Reporte::Reporte(const QString& nombre) : nombre_(nombre)
{
    fuente_ = fuenteImpresa(QFont(QStringLiteral("Arial")));
    fuente_.setPointSizeF(10);
}

Reporte::~Reporte() = default;

void Reporte::setPapel(QPageSize::PageSizeId papel)
{
    papel_ = QPageSize(papel).size(QPageSize::Millimeter);
}

void Reporte::setPapel(const QSizeF& mm) { papel_ = mm; }

void Reporte::setColumnas(int columnas, double espacio)
{
    columnas_ = std::max(1, columnas);
    espacioColumnas_ = std::max(0.0, espacio);
}

QSizeF Reporte::tamanoPagina() const
{
    return orientacion_ == QPageLayout::Landscape ? papel_.transposed() : papel_;
}

double Reporte::anchoColumna() const
{
    const double cuerpo = tamanoPagina().width() - margenes_.left() - margenes_.right();
    return (cuerpo - (columnas_ - 1) * espacioColumnas_) / columnas_;
}

void Reporte::setImagenFondo(const QImage& imagen, const QRectF& mm)
{
    fondo_ = imagen;
    rectFondo_ = mm;
}

Banda* Reporte::agregaBanda(TipoBanda tipo, const QString& nombre, double alto)
{
    if (tipo == TipoBanda::EncabezadoGrupo || tipo == TipoBanda::PieGrupo ||
        tipo == TipoBanda::Hija)
        throw ErrorReporte(
            QStringLiteral("La banda \"%1\" pertenece a un grupo o a otra banda.").arg(nombre));
    if (Banda* b = banda(tipo)) return b;
    bandas_.push_back(std::make_unique<Banda>(this, tipo, nombre, alto));
    return bandas_.back().get();
}

Banda* Reporte::banda(TipoBanda tipo) const
{
    for (const auto& b : bandas_)
        if (b->tipo() == tipo) return b.get();
    return nullptr;
}

Grupo* Reporte::agregaGrupo(const QString& nombre, double alto, const QStringList& campos)
{
    grupos_.push_back(std::make_unique<Grupo>(this, nombre, alto));
    if (!campos.isEmpty()) grupos_.back()->setCampos(campos);
    return grupos_.back().get();
}

Agregado* Reporte::agregaAgregado(TipoAgregado tipo, Agregado::Funcion funcion, Grupo* reinicio)
{
    agregados_.push_back(std::make_unique<Agregado>(tipo, std::move(funcion), reinicio));
    return agregados_.back().get();
}

Agregado* Reporte::agregaSuma(const QString& campo, Grupo* reinicio)
{
    return agregaAgregado(
        TipoAgregado::Suma, [campo](const Registro& r) { return r.valor(campo); }, reinicio);
}

void Reporte::setDatos(FuenteDatos& fuente)
{
    datosPropios_.reset();
    datos_ = &fuente;
}

void Reporte::setDatos(FbQuery& consulta)
{
    datosPropios_ = std::make_unique<FuenteConsulta>(consulta);
    datos_ = datosPropios_.get();
}

void Reporte::setDatos(TablaMemoria& tabla)
{
    datosPropios_ = std::make_unique<FuenteTablaMemoria>(tabla);
    datos_ = datosPropios_.get();
}

const Registro& Reporte::registro() const { return registroActual_ ? *registroActual_ : ultimo_; }

QVariant Reporte::valor(const QString& campo) const { return registro().valor(campo); }

void Reporte::recorreBandas(const std::function<void(Banda&)>& f) const
{
    auto conHijas = [&f](Banda* b) {
        for (; b; b = b->hija()) f(*b);
    };
    for (const auto& b : bandas_) conHijas(b.get());
    for (const auto& g : grupos_) {
        conHijas(g->encabezado());
        conHijas(g->pie());
    }
}

Elemento* Reporte::elemento(const QString& nombre) const
{
    Elemento* r = nullptr;
    recorreBandas([&](Banda& b) {
        if (r) return;
        for (const auto& e : b.elementos())
            if (e->nombre().compare(nombre, Qt::CaseInsensitive) == 0) {
                r = e.get();
                return;
            }
    });
    return r;
}

Banda* Reporte::bandaPorNombre(const QString& nombre) const
{
    Banda* r = nullptr;
    recorreBandas([&](Banda& b) {
        if (!r && b.nombre().compare(nombre, Qt::CaseInsensitive) == 0) r = &b;
    });
    return r;
}

void Reporte::exportaPDF(const QString& ruta) { escribePdf(Prepare(), ruta); }

void Reporte::PreviewModal()
{
    TdQzCustomQRPreview::muestra([this] { return Prepare(); }, true);
}

void Reporte::Preview()
{
    TdQzCustomQRPreview::muestra([this] { return Prepare(); }, false);
}

void Reporte::Print() { imprimeDocumento(Prepare(), QString(), 1); }

void Reporte::imprime(const QString& impresora, int copias)
{
    imprimeDocumento(Prepare(), impresora, copias);
}

// --- ReporteCompuesto

Documento ReporteCompuesto::Prepare()
{
    Documento d;
    d.titulo = titulo_;
    for (Reporte* r : reportes_) d.agrega(r->Prepare());
    return d;
}

void ReporteCompuesto::exportaPDF(const QString& ruta) { escribePdf(Prepare(), ruta); }

void ReporteCompuesto::PreviewModal()
{
    TdQzCustomQRPreview::muestra([this] { return Prepare(); }, true);
}

void ReporteCompuesto::Preview()
{
    TdQzCustomQRPreview::muestra([this] { return Prepare(); }, false);
}

void ReporteCompuesto::Print() { imprimeDocumento(Prepare(), QString(), 1); }

void ReporteCompuesto::imprime(const QString& impresora, int copias)
{
    imprimeDocumento(Prepare(), impresora, copias);
}
