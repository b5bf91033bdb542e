#pragma once
// Bands, groups and totals of a layout.
//
// A band is a strip of the page as wide as the page's body (or as one column of a
// report printed in columns) holding items; its height is fixed unless a stretching item
// needs more, and then the band grows with it. A band prints when it is enabled and its
// before-print handler leaves the print flag set; its child band (and the child's child)
// prints right after it, and only when it printed.
//
// A group breaks when its key changes from one row to the next; a break of an outer group
// breaks every group inside it. Footers print innermost first, with the last row of the
// group; headers outermost first, with the first row of the new group.
//
// A total (Agregado) takes every row read, whether the detail band prints or not, and
// starts again after the footer of its group; a total of no group runs over the report.

#include "platform/report/Elementos.h"

#include <functional>
#include <memory>
#include <vector>

class Reporte;
class Grupo;

enum class TipoBanda {
    Titulo,  // once, first page, after the page header
    EncabezadoPagina,
    EncabezadoColumna,  // at the top of every page (and column)
    EncabezadoGrupo,
    Detalle,  // once per row
    PieGrupo,
    Resumen,    // once, after the last row
    PiePagina,  // at the bottom of every page
    Hija        // printed after its parent band
};

class Banda {
public:
    using AntesDeImprimir = std::function<void(bool& imprime)>;

    Banda(Reporte* reporte, TipoBanda tipo, const QString& nombre, double alto);
    ~Banda();
    Banda(const Banda&) = delete;
    Banda& operator=(const Banda&) = delete;

    const QString& nombre() const { return nombre_; }
    TipoBanda tipo() const { return tipo_; }
    Reporte* reporte() const { return reporte_; }
    // The band whose child this is (null for the others).
    Banda* padre() const { return padre_; }
    // The type of the band a chain of children hangs from.
    TipoBanda tipoRaiz() const;

    double alto() const { return alto_; }
    void setAlto(double mm) { alto_ = mm; }
    bool habilitada() const { return habilitada_; }
    void setHabilitada(bool si) { habilitada_ = si; }
    // Starts a new page before printing, unless nothing has printed on the page yet.
    bool nuevaPagina() const { return nuevaPagina_; }
    void setNuevaPagina(bool si) { nuevaPagina_ = si; }
    // Prints at the bottom of the page's body (a summary under the last page's rows).
    bool alineaAbajo() const { return alineaAbajo_; }
    void setAlineaAbajo(bool si) { alineaAbajo_ = si; }

    // The before-print handler: may clear the flag so the band (and its children) do
    // not print this time.
    void setAntesDeImprimir(AntesDeImprimir f) { antes_ = std::move(f); }
    const AntesDeImprimir& antesDeImprimir() const { return antes_; }

    Banda* hija() const { return hija_.get(); }
    // Creates the child band (replacing any previous one).
    Banda* agregaHija(const QString& nombre, double alto);

    // --- items (created in the band, owned by it, found by name through the report)
    ElementoTexto* agregaTexto(const QString& nombre, const QRectF& rect, const QString& texto);
    ElementoCampo* agregaCampo(const QString& nombre, const QRectF& rect, const QString& campo,
        const QString& mascara = QString());
    ElementoExpresion* agregaExpresion(const QString& nombre, const QRectF& rect,
        ElementoExpresion::Funcion funcion, const QString& mascara = QString());
    ElementoSistema* agregaSistema(const QString& nombre, const QRectF& rect, DatoSistema dato,
        const QString& prefijo = QString());
    ElementoTextoEnriquecido* agregaTextoEnriquecido(const QString& nombre, const QRectF& rect);
    ElementoForma* agregaForma(const QString& nombre, const QRectF& rect, TipoForma tipo);
    ElementoImagen* agregaImagen(const QString& nombre, const QRectF& rect);
    ElementoQR* agregaQR(const QString& nombre, const QRectF& rect);
    ElementoCodigoBarras* agregaCodigoBarras(
        const QString& nombre, const QRectF& rect, Simbologia simbologia);

    const std::vector<std::unique_ptr<Elemento>>& elementos() const { return elementos_; }
    Elemento* elemento(const QString& nombre) const;

private:
    template <class T, class... A> T* agrega(const QString& nombre, A&&... args);

    Reporte* reporte_;
    TipoBanda tipo_;
    QString nombre_;
    double alto_;
    bool habilitada_ = true;
    bool nuevaPagina_ = false;
    bool alineaAbajo_ = false;
    AntesDeImprimir antes_;
    Banda* padre_ = nullptr;
    std::unique_ptr<Banda> hija_;
    std::vector<std::unique_ptr<Elemento>> elementos_;
};

class Grupo {
public:
    using Clave = std::function<QVariant(const Registro&)>;

    Grupo(Reporte* reporte, const QString& nombre, double alto);
    ~Grupo();

    const QString& nombre() const { return encabezado_->nombre(); }
    // The header band (named as the group) and the footer band, when there is one.
    Banda* encabezado() const { return encabezado_.get(); }
    Banda* pie() const { return pie_.get(); }
    Banda* agregaPie(const QString& nombre, double alto);

    // The key: a callback, or the values of some fields taken together.
    void setClave(Clave clave) { clave_ = std::move(clave); }
    void setCampos(const QStringList& campos);
    QVariant clave(const Registro& r) const { return clave_ ? clave_(r) : QVariant(); }

    // The header prints again at the top of every page (and column) the group continues on.
    bool reimprimeEnNuevaPagina() const { return reimprime_; }
    void setReimprimeEnNuevaPagina(bool si) { reimprime_ = si; }

private:
    std::unique_ptr<Banda> encabezado_;
    std::unique_ptr<Banda> pie_;
    Clave clave_;
    bool reimprime_ = false;
};

enum class TipoAgregado { Suma, Cuenta, Promedio, Minimo, Maximo };

// A total over rows of a callback's values; rows whose value is null are left out (a
// count counts the rows with a value).
class Agregado {
public:
    using Funcion = std::function<QVariant(const Registro&)>;

    Agregado(TipoAgregado tipo, Funcion funcion, Grupo* reinicio);

    TipoAgregado tipo() const { return tipo_; }
    Grupo* reinicio() const { return reinicio_; }
    // The total so far: 0 while no row counted (an average of no rows is 0).
    double valor() const;
    int cuenta() const { return cuenta_; }

    void acumula(const Registro& r);
    void reinicia();

private:
    TipoAgregado tipo_;
    Funcion funcion_;
    Grupo* reinicio_;
    double suma_ = 0;
    double minimo_ = 0;
    double maximo_ = 0;
    int cuenta_ = 0;
};
