#include "platform/report/Banda.h"

#include "platform/report/ErrorReporte.h"
#include "platform/report/FuenteDatos.h"
#include "platform/report/Reporte.h"

#include <limits>

// --- Banda

Banda::Banda(Reporte* reporte, TipoBanda tipo, const QString& nombre, double alto)
    : reporte_(reporte), tipo_(tipo), nombre_(nombre), alto_(alto)
{
}

Banda::~Banda() = default;

TipoBanda Banda::tipoRaiz() const
{
    const Banda* b = this;
    while (b->padre_) b = b->padre_;
    return b->tipo_;
}

Banda* Banda::agregaHija(const QString& nombre, double alto)
{
    hija_ = std::make_unique<Banda>(reporte_, TipoBanda::Hija, nombre, alto);
    hija_->padre_ = this;
    return hija_.get();
}

template <class T, class... A> T* Banda::agrega(const QString& nombre, A&&... args)
{
    // Names are how handlers find items: two items of one name would make that a guess.
    if (!nombre.isEmpty() && reporte_ && reporte_->elemento(nombre))
        throw ErrorReporte(QStringLiteral("El elemento \"%1\" ya existe en el reporte \"%2\".")
                               .arg(nombre, reporte_->nombre()));
    auto e = std::make_unique<T>(this, nombre, std::forward<A>(args)...);
    T* r = e.get();
    elementos_.push_back(std::move(e));
    return r;
}

ElementoTexto* Banda::agregaTexto(const QString& nombre, const QRectF& rect, const QString& texto)
{
    return agrega<ElementoTexto>(nombre, rect, texto);
}

ElementoCampo* Banda::agregaCampo(
    const QString& nombre, const QRectF& rect, const QString& campo, const QString& mascara)
{
    return agrega<ElementoCampo>(nombre, rect, campo, mascara);
}

ElementoExpresion* Banda::agregaExpresion(const QString& nombre, const QRectF& rect,
    ElementoExpresion::Funcion funcion, const QString& mascara)
{
    return agrega<ElementoExpresion>(nombre, rect, std::move(funcion), mascara);
}

ElementoSistema* Banda::agregaSistema(
    const QString& nombre, const QRectF& rect, DatoSistema dato, const QString& prefijo)
{
    return agrega<ElementoSistema>(nombre, rect, dato, prefijo);
}

ElementoTextoEnriquecido* Banda::agregaTextoEnriquecido(const QString& nombre, const QRectF& rect)
{
    return agrega<ElementoTextoEnriquecido>(nombre, rect);
}

ElementoForma* Banda::agregaForma(const QString& nombre, const QRectF& rect, TipoForma tipo)
{
    return agrega<ElementoForma>(nombre, rect, tipo);
}

ElementoImagen* Banda::agregaImagen(const QString& nombre, const QRectF& rect)
{
    return agrega<ElementoImagen>(nombre, rect);
}

ElementoQR* Banda::agregaQR(const QString& nombre, const QRectF& rect)
{
    return agrega<ElementoQR>(nombre, rect);
}

ElementoCodigoBarras* Banda::agregaCodigoBarras(
    const QString& nombre, const QRectF& rect, Simbologia simbologia)
{
    return agrega<ElementoCodigoBarras>(nombre, rect, simbologia);
}

Elemento* Banda::elemento(const QString& nombre) const
{
    for (const auto& e : elementos_)
        if (e->nombre().compare(nombre, Qt::CaseInsensitive) == 0) return e.get();
    return hija_ ? hija_->elemento(nombre) : nullptr;
}

// --- Grupo

Grupo::Grupo(Reporte* reporte, const QString& nombre, double alto)
    : encabezado_(std::make_unique<Banda>(reporte, TipoBanda::EncabezadoGrupo, nombre, alto))
{
}

Grupo::~Grupo() = default;

Banda* Grupo::agregaPie(const QString& nombre, double alto)
{
    pie_ = std::make_unique<Banda>(encabezado_->reporte(), TipoBanda::PieGrupo, nombre, alto);
    return pie_.get();
}

void Grupo::setCampos(const QStringList& campos)
{
    clave_ = [campos](const Registro& r) -> QVariant {
        if (campos.size() == 1) return r.valor(campos.front());
        QVariantList valores;
        for (const QString& c : campos) valores << r.valor(c);
        return valores;
    };
}

// --- Agregado

Agregado::Agregado(TipoAgregado tipo, Funcion funcion, Grupo* reinicio)
    : tipo_(tipo), funcion_(std::move(funcion)), reinicio_(reinicio)
{
}

double Agregado::valor() const
{
    switch (tipo_) {
    case TipoAgregado::Suma:
        return suma_;
    case TipoAgregado::Cuenta:
        return cuenta_;
    case TipoAgregado::Promedio:
        return cuenta_ ? suma_ / cuenta_ : 0.0;
    case TipoAgregado::Minimo:
        return minimo_;
    case TipoAgregado::Maximo:
        return maximo_;
    }
    return 0;
}

void Agregado::acumula(const Registro& r)
{
    const QVariant v = funcion_ ? funcion_(r) : QVariant();
    if (!v.isValid() || v.isNull()) return;
    const double x = v.toDouble();
    if (cuenta_ == 0) {
        minimo_ = x;
        maximo_ = x;
    } else {
        minimo_ = std::min(minimo_, x);
        maximo_ = std::max(maximo_, x);
    }
    suma_ += x;
    ++cuenta_;
}

void Agregado::reinicia()
{
    suma_ = 0;
    minimo_ = 0;
    maximo_ = 0;
    cuenta_ = 0;
}
