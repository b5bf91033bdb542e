// The layout run: walks the source once and places the bands on pages.
//
// The page's body runs from the top margin to the bottom margin less the page footer's
// height, which every page keeps free. A band that no longer fits goes to the next
// column or page; on a page (or column) where nothing has printed yet it is placed
// anyway, so that a band taller than a page can never make the run loop. The page number
// and page count of system items are written once the run knows both.

#include "platform/report/ErrorReporte.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/Reporte.h"

#include <algorithm>
#include <map>

namespace {

constexpr double kHolgura = 1e-6;

bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool mismaClave(const QVariant& a, const QVariant& b)
{
    if (esNulo(a) || esNulo(b)) return esNulo(a) && esNulo(b);
    if (a.typeId() == QMetaType::QVariantList && b.typeId() == QMetaType::QVariantList) {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size()) return false;
        for (int i = 0; i < x.size(); ++i)
            if (!mismaClave(x.at(i), y.at(i))) return false;
        return true;
    }
    return a == b;
}

// Bands that run in the columns of a report printed in columns.
bool fluye(const Banda& b)
{
    switch (b.tipoRaiz()) {
    case TipoBanda::EncabezadoColumna:
    case TipoBanda::EncabezadoGrupo:
    case TipoBanda::Detalle:
    case TipoBanda::PieGrupo:
        return true;
    default:
        return false;
    }
}

bool vaAHoja(const Banda& b)
{
    switch (b.tipoRaiz()) {
    case TipoBanda::EncabezadoColumna:
    case TipoBanda::EncabezadoGrupo:
    case TipoBanda::Detalle:
    case TipoBanda::PieGrupo:
    case TipoBanda::Resumen:
        return true;
    default:
        return false;
    }
}

Primitiva desplazada(Primitiva p, double dx, double dy)
{
    p.rect.translate(dx, dy);
    p.linea.translate(dx, dy);
    if (!p.figura.isEmpty()) p.figura.translate(dx, dy);
    return p;
}

}  // namespace

class Maquetador {
public:
    explicit Maquetador(Reporte& r) : r_(r) { }
    Documento corre();

private:
    struct Compuesta {
        std::vector<Pieza> piezas;
        double alto = 0;
    };
    struct Fijo {
        size_t pagina;
        size_t primitiva;
        const ElementoSistema* elemento;
        int numero;
    };

    Registro lee(const std::shared_ptr<const QHash<QString, int>>& indices);
    void usa(const Registro& reg)
    {
        reg_ = &reg;
        r_.registroActual_ = &reg;
    }
    bool prepara(Banda& b);
    Compuesta compone(Banda& b);
    void emite(const Compuesta& c, double x, double y);
    void registraHoja(const Banda& b);
    bool coloca(Banda* b);
    void abrePagina();
    void abreColumna();
    void nuevaColumna();
    void nuevaPagina();
    void cierraPagina(bool ultima);
    void abreGrupo(size_t g);
    void cierraGrupo(size_t g);
    double xDe(const Banda& b) const
    {
        return r_.margenes_.left() +
            (fluye(b) ? col_ * (r_.anchoColumna() + r_.espacioColumnas_) : 0.0);
    }

    Reporte& r_;
    Documento doc_;
    QDateTime inicio_;
    QSizeF pagina_;
    double inferior_ = 0;  // bottom of the page's body with no footer
    double altoPie_ = 0;
    int numero_ = 0;
    bool paginaAbierta_ = false;
    double y_ = 0;
    double yFondo_ = 0;
    double yColumna_ = 0;      // top of the columns on this page
    double yInicioFlujo_ = 0;  // first place for rows in this column
    double yMaxColumnas_ = 0;
    int col_ = 0;
    bool forzando_ = false;  // page and column headers: placed whatever room is left
    bool hayFlujo_ = false;  // rows have printed in this page (any column)
    const Registro* reg_ = nullptr;
    std::vector<bool> activos_;
    std::vector<Fijo> fijos_;
    bool encabezadoHoja_ = false;
};

Registro Maquetador::lee(const std::shared_ptr<const QHash<QString, int>>& indices)
{
    Registro x = r_.datos_ ? Registro::copia(*r_.datos_, indices) : Registro();
    if (r_.calcula_) {
        const Registro* antes = r_.registroActual_;
        r_.registroActual_ = &x;
        r_.calcula_(x);
        r_.registroActual_ = antes;
    }
    return x;
}

bool Maquetador::prepara(Banda& b)
{
    if (!b.habilitada()) return false;
    bool imprime = true;
    if (b.antesDeImprimir()) b.antesDeImprimir()(imprime);
    return imprime;
}

Maquetador::Compuesta Maquetador::compone(Banda& b)
{
    const ContextoImpresion ctx{*reg_, inicio_, r_.titulo()};
    const auto& elementos = b.elementos();
    std::vector<bool> preparado(elementos.size(), false);
    for (size_t i = 0; i < elementos.size(); ++i) {
        if (!elementos[i]->habilitado()) continue;
        elementos[i]->preparaImpresion(ctx);
        preparado[i] = true;
    }
    // An item a sibling's handler enabled just now still needs this row's text.
    for (size_t i = 0; i < elementos.size(); ++i)
        if (!preparado[i] && elementos[i]->habilitado()) elementos[i]->preparaImpresion(ctx);
    Compuesta c;
    c.alto = b.alto();
    for (const auto& e : b.elementos()) {
        if (!e->habilitado()) continue;
        const double fondo = e->compone(ctx, c.piezas);
        const double crece = fondo - e->rect().bottom();
        if (crece > kHolgura) c.alto = std::max(c.alto, b.alto() + crece);
    }
    return c;
}

void Maquetador::emite(const Compuesta& c, double x, double y)
{
    Pagina& p = doc_.paginas.back();
    for (const Pieza& pieza : c.piezas) {
        p.primitivas.push_back(desplazada(pieza.primitiva, x, y));
        if (pieza.sistema)
            fijos_.push_back(
                {doc_.paginas.size() - 1, p.primitivas.size() - 1, pieza.sistema, numero_});
    }
}

void Maquetador::registraHoja(const Banda& b)
{
    if (!vaAHoja(b)) return;
    const bool encabezado = b.tipoRaiz() == TipoBanda::EncabezadoColumna;
    if (encabezado && encabezadoHoja_) return;
    std::map<long, FilaHoja> filas;  // one row per line of items in the band
    for (const auto& e : b.elementos()) {
        if (!e->habilitado()) continue;
        const QVariant v = e->valorHoja();
        if (!v.isValid()) continue;
        FilaHoja& f = filas[std::lround(e->rect().y() * 2)];
        f.encabezado = encabezado;
        f.celdas.push_back({e->rect().x(), v, e->mascaraHoja()});
    }
    for (auto& [y, f] : filas) {
        std::sort(f.celdas.begin(), f.celdas.end(),
            [](const CeldaHoja& a, const CeldaHoja& b) { return a.x < b.x; });
        doc_.filasHoja.push_back(std::move(f));
    }
    if (encabezado && !filas.empty()) encabezadoHoja_ = true;
}

bool Maquetador::coloca(Banda* b)
{
    if (!b || !prepara(*b)) return false;
    const bool flujo = fluye(*b);
    if (b->nuevaPagina() && !forzando_ && hayFlujo_) nuevaPagina();
    const Compuesta c = compone(*b);
    if (b->alineaAbajo()) {
        if (y_ + c.alto > yFondo_ + kHolgura && y_ > yInicioFlujo_ + kHolgura) nuevaPagina();
        y_ = std::max(y_, yFondo_ - c.alto);
    } else if (!forzando_ && y_ + c.alto > yFondo_ + kHolgura && y_ > yInicioFlujo_ + kHolgura) {
        if (flujo && col_ + 1 < r_.columnas())
            nuevaColumna();
        else
            nuevaPagina();
    }
    emite(c, xDe(*b), y_);
    registraHoja(*b);
    y_ += c.alto;
    if (flujo && !forzando_) hayFlujo_ = true;
    if (b->hija()) coloca(b->hija());
    return true;
}

void Maquetador::abrePagina()
{
    ++numero_;
    r_.paginaActual_ = numero_;
    Pagina p;
    p.tamano = pagina_;
    p.numero = numero_;
    p.reporte = r_.nombre();
    if (!r_.fondo_.isNull()) {
        Primitiva f;
        f.tipo = Primitiva::Tipo::Imagen;
        f.rect = r_.rectFondo_;
        f.imagen = r_.fondo_;
        p.primitivas.push_back(std::move(f));
    }
    doc_.paginas.push_back(std::move(p));
    paginaAbierta_ = true;
    hayFlujo_ = false;
    y_ = r_.margenes_.top();
    yFondo_ = inferior_ - altoPie_;
    const bool antes = forzando_;
    forzando_ = true;
    if (numero_ > 1 || r_.encabezadoPrimera_) coloca(r_.banda(TipoBanda::EncabezadoPagina));
    if (numero_ == 1) coloca(r_.banda(TipoBanda::Titulo));
    forzando_ = antes;
    col_ = 0;
    yColumna_ = y_;
    yMaxColumnas_ = y_;
    abreColumna();
}

void Maquetador::abreColumna()
{
    const bool antes = forzando_;
    forzando_ = true;
    coloca(r_.banda(TipoBanda::EncabezadoColumna));
    for (size_t g = 0; g < r_.grupos_.size(); ++g) {
        Grupo& grupo = *r_.grupos_[g];
        if (activos_[g] && grupo.reimprimeEnNuevaPagina()) coloca(grupo.encabezado());
    }
    forzando_ = antes;
    yInicioFlujo_ = y_;
}

void Maquetador::nuevaColumna()
{
    yMaxColumnas_ = std::max(yMaxColumnas_, y_);
    ++col_;
    y_ = yColumna_;
    abreColumna();
}

void Maquetador::nuevaPagina()
{
    if (paginaAbierta_) cierraPagina(false);
    abrePagina();
}

void Maquetador::cierraPagina(bool ultima)
{
    Banda* pie = r_.banda(TipoBanda::PiePagina);
    if (pie && !(ultima && !r_.pieUltima_) && prepara(*pie)) {
        const Compuesta c = compone(*pie);
        emite(c, r_.margenes_.left(), inferior_ - c.alto);
    }
    paginaAbierta_ = false;
}

void Maquetador::abreGrupo(size_t g)
{
    coloca(r_.grupos_[g]->encabezado());
    activos_[g] = true;
}

void Maquetador::cierraGrupo(size_t g)
{
    Grupo* grupo = r_.grupos_[g].get();
    // Its header is not reprinted on a page its own footer opens.
    activos_[g] = false;
    coloca(grupo->pie());
    for (const auto& a : r_.agregados_)
        if (a->reinicio() == grupo) a->reinicia();
}

Documento Maquetador::corre()
{
    inicio_ = reloj::ahora();
    pagina_ = r_.tamanoPagina();
    inferior_ = pagina_.height() - r_.margenes_.bottom();
    Banda* pie = r_.banda(TipoBanda::PiePagina);
    altoPie_ = pie && pie->habilitada() ? pie->alto() : 0.0;
    doc_.titulo = r_.titulo();
    activos_.assign(r_.grupos_.size(), false);
    for (const auto& a : r_.agregados_) a->reinicia();

    // Handlers see the first row from the report's own before-print on; a report with no
    // source prints its bands once.
    FuenteDatos* fuente = r_.datos_;
    if (fuente) fuente->primero();
    const auto indices = fuente ? Registro::indices(*fuente) : nullptr;
    Registro actual =
        (!fuente || !fuente->fin()) ? lee(indices) : Registro::copia(*fuente, indices);
    Registro anterior;
    usa(actual);
    if (r_.antes_) r_.antes_();
    const bool vacia = fuente && fuente->fin();
    if (vacia && !r_.imprimeSiVacio_) return std::move(doc_);

    abrePagina();
    const size_t n = r_.grupos_.size();
    std::vector<QVariant> claves(n);
    bool primera = true;
    while (!vacia) {
        if (!primera) actual = lee(indices);
        usa(actual);
        size_t nivel = n;
        for (size_t g = 0; g < n; ++g) {
            const QVariant k = r_.grupos_[g]->clave(actual);
            if (nivel == n && (primera || !mismaClave(k, claves[g]))) nivel = g;
            claves[g] = k;
        }
        if (!primera && nivel < n) {
            usa(anterior);
            for (size_t g = n; g-- > nivel;) cierraGrupo(g);
            usa(actual);
        }
        for (size_t g = nivel; g < n; ++g) abreGrupo(g);
        for (const auto& a : r_.agregados_) a->acumula(actual);
        coloca(r_.banda(TipoBanda::Detalle));
        anterior = actual;
        primera = false;
        if (!fuente) break;
        fuente->siguiente();
        if (fuente->fin()) break;
    }
    if (!primera) {
        usa(anterior);
        for (size_t g = n; g-- > 0;) cierraGrupo(g);
    }
    if (Banda* resumen = r_.banda(TipoBanda::Resumen)) {
        y_ = std::max(y_, yMaxColumnas_);
        col_ = 0;
        coloca(resumen);
    }
    cierraPagina(true);

    const int total = numero_;
    for (const Fijo& f : fijos_)
        doc_.paginas[f.pagina].primitivas[f.primitiva].texto =
            f.elemento->textoPagina(f.numero, total);
    r_.ultimo_ = primera ? actual : anterior;
    return std::move(doc_);
}

Documento Reporte::Prepare()
{
    struct Restaura {
        Reporte& r;
        ~Restaura() { r.registroActual_ = nullptr; }
    } restaura{*this};
    Maquetador m(*this);
    return m.corre();
}
