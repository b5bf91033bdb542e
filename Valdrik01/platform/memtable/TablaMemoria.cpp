#include "platform/memtable/TablaMemoria.h"

#include "platform/ui/Mensajes.h"

#include <algorithm>
#include <cmath>
#include <utility>

ErrorTablaMemoria::ErrorTablaMemoria(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

namespace {

bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool esTexto(TipoCampo t) { return t == TipoCampo::Texto || t == TipoCampo::Memo; }

QDateTime leeFecha(const QString& texto)
{
    QDateTime t = QDateTime::fromString(texto, Qt::ISODate);
    if (t.isValid()) return t;
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        t = QDateTime::fromString(texto, QString::fromLatin1(formato));
        if (t.isValid()) return t;
    }
    const QDate d = QDate::fromString(texto, Qt::ISODate);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

// The value as the type asks, or an ErrorTablaMemoria that names the value. Texts that
// are empty become null for the other types, as a dataset's fields do.
QVariant convierteA(TipoCampo tipo, int tamano, const QVariant& v)
{
    if (esNulo(v)) return QVariant();
    const int id = v.typeId();
    const bool esCadena = id == QMetaType::QString || id == QMetaType::QChar;
    const QString texto = esCadena ? v.toString().trimmed() : QString();
    auto falla = [&](const char* que) -> QVariant {
        throw ErrorTablaMemoria(
            QStringLiteral("'%1' no es %2").arg(v.toString(), QString::fromUtf8(que)));
    };
    switch (tipo) {
    case TipoCampo::Texto: {
        QString s = v.toString();
        if (tamano > 0 && s.size() > tamano) s.truncate(tamano);
        return s;
    }
    case TipoCampo::Memo:
        return id == QMetaType::QByteArray ? v : QVariant(v.toString());
    case TipoCampo::Entero: {
        if (esCadena) {
            if (texto.isEmpty()) return QVariant();
            bool ok = false;
            const qint64 n = texto.toLongLong(&ok);
            return ok ? QVariant::fromValue(n) : falla("un valor entero válido");
        }
        if (id == QMetaType::Bool) return QVariant::fromValue<qint64>(v.toBool() ? 1 : 0);
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = v.toDouble();
            if (!std::isfinite(d)) return falla("un valor entero válido");
            return QVariant::fromValue<qint64>(std::llround(d));
        }
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        return ok ? QVariant::fromValue(n) : falla("un valor entero válido");
    }
    case TipoCampo::Doble: {
        if (esCadena) {
            if (texto.isEmpty()) return QVariant();
            bool ok = false;
            const double d = texto.toDouble(&ok);
            return ok && std::isfinite(d) ? QVariant(d) : falla("un número válido");
        }
        if (id == QMetaType::Bool) return QVariant(v.toBool() ? 1.0 : 0.0);
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            return falla("un número válido");
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && std::isfinite(d) ? QVariant(d) : falla("un número válido");
    }
    case TipoCampo::FechaHora: {
        if (id == QMetaType::QDateTime) {
            const QDateTime t = v.toDateTime();
            return t.isValid() ? QVariant(t) : QVariant();
        }
        if (id == QMetaType::QDate) {
            const QDate d = v.toDate();
            return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
        }
        if (esCadena) {
            if (texto.isEmpty()) return QVariant();
            const QDateTime t = leeFecha(texto);
            return t.isValid() ? QVariant(t) : falla("una fecha válida");
        }
        return falla("una fecha válida");
    }
    case TipoCampo::Booleano: {
        if (id == QMetaType::Bool) return v;
        if (esCadena) {
            const QString t = texto.toLower();
            if (t.isEmpty()) return QVariant();
            static const QStringList si = {"true", "t", "1", "s", "si", QString::fromUtf8("sí"),
                                           "verdadero"};
            static const QStringList no = {"false", "f", "0", "n", "no", "falso"};
            if (si.contains(t)) return true;
            if (no.contains(t)) return false;
            return falla("un valor lógico válido");
        }
        if (id == QMetaType::QDateTime || id == QMetaType::QDate)
            return falla("un valor lógico válido");
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QVariant(d != 0.0) : falla("un valor lógico válido");
    }
    }
    return QVariant();
}

QString textoDe(TipoCampo tipo, const QVariant& v)
{
    if (esNulo(v)) return QString();
    switch (tipo) {
    case TipoCampo::Doble:
        return QString::number(v.toDouble(), 'g', 15);
    case TipoCampo::FechaHora: {
        const QDateTime t = v.toDateTime();
        return t.time() == QTime(0, 0) ? t.toString(QStringLiteral("dd/MM/yyyy"))
                                       : t.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case TipoCampo::Booleano:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TipoCampo::Memo:
        return v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray())
                                                   : v.toString();
    default:
        return v.toString();
    }
}

// Order of two values of a column: nulls first, texts without regard to case.
int compara(TipoCampo tipo, const QVariant& a, const QVariant& b)
{
    const bool na = esNulo(a), nb = esNulo(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    auto signo = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        return QString::compare(textoDe(tipo, a), textoDe(tipo, b), Qt::CaseInsensitive);
    case TipoCampo::Entero:
        return signo(a.toLongLong(), b.toLongLong());
    case TipoCampo::Doble:
        return signo(a.toDouble(), b.toDouble());
    case TipoCampo::FechaHora:
        return signo(a.toDateTime(), b.toDateTime());
    case TipoCampo::Booleano:
        return signo(a.toBool(), b.toBool());
    }
    return 0;
}

bool mismoDoble(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

}  // namespace

// ---------------------------------------------------------------- RegistroMemoria

QVariant RegistroMemoria::valor(const QString& columna) const
{
    return valores_->value(tabla_->columnaPorNombre(columna));
}

// ---------------------------------------------------------------- CampoMemoria

QString CampoMemoria::nombre() const { return tabla_->columnas_.at(columna_).nombre; }
TipoCampo CampoMemoria::tipo() const { return tabla_->columnas_.at(columna_).tipo; }
QVariant CampoMemoria::valor() const { return tabla_->leeCampo(columna_); }
bool CampoMemoria::isNull() const { return esNulo(valor()); }
QString CampoMemoria::asString() const { return textoDe(tipo(), valor()); }

int CampoMemoria::asInteger() const
{
    return static_cast<int>(convierteA(TipoCampo::Entero, 0, valor()).toLongLong());
}

double CampoMemoria::asDouble() const
{
    return convierteA(TipoCampo::Doble, 0, valor()).toDouble();
}

QDateTime CampoMemoria::asDateTime() const
{
    return convierteA(TipoCampo::FechaHora, 0, valor()).toDateTime();
}

bool CampoMemoria::asBoolean() const
{
    return convierteA(TipoCampo::Booleano, 0, valor()).toBool();
}

void CampoMemoria::set(const QVariant& v) { tabla_->escribeCampo(columna_, v); }

// ---------------------------------------------------------------- TablaMemoria

TablaMemoria::TablaMemoria(QObject* parent) : QObject(parent) {}

TablaMemoria::~TablaMemoria() = default;

void TablaMemoria::agregaColumna(const QString& nombre, TipoCampo tipo, int tamano,
                                 const QString& titulo)
{
    if (active())
        throw ErrorTablaMemoria(
            QStringLiteral("No se pueden agregar columnas a una tabla abierta"));
    if (nombre.trimmed().isEmpty())
        throw ErrorTablaMemoria(QStringLiteral("La columna necesita un nombre"));
    if (indiceColumna(nombre) >= 0)
        throw ErrorTablaMemoria(QStringLiteral("La columna '%1' ya existe").arg(nombre));
    reinicia([&] { columnas_.push_back({nombre, tipo, std::max(0, tamano), titulo}); });
}

int TablaMemoria::indiceColumna(const QString& nombre) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (columnas_[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TablaMemoria::columnaPorNombre(const QString& nombre) const
{
    const int i = indiceColumna(nombre);
    if (i < 0) throw ErrorTablaMemoria(QStringLiteral("No existe la columna '%1'").arg(nombre));
    return i;
}

void TablaMemoria::setTitulo(const QString& columna, const QString& titulo)
{
    const int c = columnaPorNombre(columna);
    reinicia([&] { columnas_[c].titulo = titulo; });
}

void TablaMemoria::exigeActiva() const
{
    if (!active()) throw ErrorTablaMemoria(QStringLiteral("La tabla no está abierta"));
}

void TablaMemoria::reinicia(const std::function<void()>& cambio)
{
    emit antesDeReiniciar();
    cambio();
    emit reiniciada();
}

void TablaMemoria::open()
{
    if (active()) return;
    reinicia([&] {
        estado_ = Estado::Navegando;
        rehaceVista();
    });
    actual_ = 0;
    ajustaBandera();
}

void TablaMemoria::close()
{
    if (!active()) return;
    reinicia([&] {
        filas_.clear();
        vista_.clear();
        buffer_.clear();
        estado_ = Estado::Inactiva;
    });
    actual_ = 0;
    bof_ = eof_ = true;
}

void TablaMemoria::emptyTable()
{
    if (!active()) return;
    reinicia([&] {
        filas_.clear();
        vista_.clear();
        buffer_.clear();
        estado_ = Estado::Navegando;
    });
    actual_ = 0;
    bof_ = eof_ = true;
}

void TablaMemoria::clear()
{
    reinicia([&] {
        filas_.clear();
        vista_.clear();
        buffer_.clear();
        columnas_.clear();
        filtro_ = nullptr;
        estado_ = Estado::Inactiva;
    });
    actual_ = 0;
    bof_ = eof_ = true;
}

bool TablaMemoria::pasa(const Fila& f) const
{
    return !filtro_ || filtro_(RegistroMemoria(this, &f.valores));
}

void TablaMemoria::rehaceVista()
{
    vista_.clear();
    for (int i = 0; i < static_cast<int>(filas_.size()); ++i)
        if (pasa(filas_[i])) vista_.push_back(i);
}

void TablaMemoria::ajustaBandera()
{
    // At rest on a row after a change: neither end is flagged unless there are no rows.
    if (vista_.empty()) {
        actual_ = 0;
        bof_ = eof_ = true;
        return;
    }
    actual_ = std::clamp(actual_, 0, static_cast<int>(vista_.size()) - 1);
    bof_ = eof_ = false;
}

void TablaMemoria::asegura()
{
    if (estado_ == Estado::Editando || estado_ == Estado::Insertando) post();
}

// --- navigation

void TablaMemoria::first()
{
    exigeActiva();
    asegura();
    actual_ = 0;
    bof_ = true;
    eof_ = vista_.empty();
}

void TablaMemoria::last()
{
    exigeActiva();
    asegura();
    actual_ = std::max(0, static_cast<int>(vista_.size()) - 1);
    eof_ = true;
    bof_ = vista_.empty();
}

void TablaMemoria::next()
{
    exigeActiva();
    asegura();
    if (actual_ + 1 < static_cast<int>(vista_.size())) {
        ++actual_;
        bof_ = eof_ = false;
    } else {
        eof_ = true;
        bof_ = vista_.empty();
    }
}

void TablaMemoria::prior()
{
    exigeActiva();
    asegura();
    if (actual_ > 0) {
        --actual_;
        bof_ = eof_ = false;
    } else {
        bof_ = true;
        eof_ = vista_.empty();
    }
}

void TablaMemoria::setRecNo(int n)
{
    exigeActiva();
    asegura();
    actual_ = n - 1;
    ajustaBandera();
}

// --- changes

void TablaMemoria::append()
{
    exigeActiva();
    asegura();
    buffer_ = QVector<QVariant>(columnCount());
    posicionInsercion_ = -1;
    estado_ = Estado::Insertando;
}

void TablaMemoria::insert()
{
    exigeActiva();
    asegura();
    buffer_ = QVector<QVariant>(columnCount());
    posicionInsercion_ = vista_.empty() ? -1 : vista_[actual_];
    estado_ = Estado::Insertando;
}

void TablaMemoria::edit()
{
    exigeActiva();
    if (estado_ == Estado::Editando || estado_ == Estado::Insertando) return;
    if (vista_.empty()) {
        // editing an empty table starts a new row, as a dataset does
        append();
        return;
    }
    buffer_ = filas_[vista_[actual_]].valores;
    estado_ = Estado::Editando;
}

void TablaMemoria::post()
{
    exigeActiva();
    if (estado_ == Estado::Editando) {
        estado_ = Estado::Navegando;
        filas_[vista_[actual_]].valores = buffer_;
        buffer_.clear();
        if (!pasa(filas_[vista_[actual_]])) {
            // the change takes the row out of the filter: the next row becomes current
            const int v = actual_;
            emit antesDeEliminar(v);
            vista_.erase(vista_.begin() + v);
            emit eliminada(v);
        } else {
            emit filaCambiada(actual_);
        }
        ajustaBandera();
    } else if (estado_ == Estado::Insertando) {
        estado_ = Estado::Navegando;
        const int p = posicionInsercion_ < 0 ? static_cast<int>(filas_.size()) : posicionInsercion_;
        filas_.insert(filas_.begin() + p, Fila{siguienteId_++, buffer_});
        buffer_.clear();
        for (int& i : vista_)
            if (i >= p) ++i;
        if (pasa(filas_[p])) {
            const int v = static_cast<int>(std::lower_bound(vista_.begin(), vista_.end(), p) -
                                           vista_.begin());
            emit antesDeInsertar(v);
            vista_.insert(vista_.begin() + v, p);
            emit insertada(v);
            actual_ = v;
        }
        ajustaBandera();
    }
}

void TablaMemoria::cancel()
{
    if (estado_ != Estado::Editando && estado_ != Estado::Insertando) return;
    buffer_.clear();
    estado_ = Estado::Navegando;
}

void TablaMemoria::remove()
{
    exigeActiva();
    if (estado_ == Estado::Insertando) {
        cancel();
        return;
    }
    if (vista_.empty())
        throw ErrorTablaMemoria(
            QStringLiteral("La tabla está vacía: no hay registro que eliminar"));
    buffer_.clear();
    estado_ = Estado::Navegando;
    const int v = actual_;
    const int p = vista_[v];
    emit antesDeEliminar(v);
    filas_.erase(filas_.begin() + p);
    vista_.erase(vista_.begin() + v);
    for (int& i : vista_)
        if (i > p) --i;
    emit eliminada(v);
    ajustaBandera();
}

// --- fields

CampoMemoria TablaMemoria::fieldByName(const QString& nombre)
{
    return CampoMemoria(this, columnaPorNombre(nombre));
}

QVariant TablaMemoria::leeCampo(int columna) const
{
    if (estado_ == Estado::Editando || estado_ == Estado::Insertando) return buffer_.value(columna);
    if (!active() || vista_.empty()) return QVariant();
    return filas_[vista_[actual_]].valores.value(columna);
}

void TablaMemoria::escribeCampo(int columna, const QVariant& v)
{
    if (estado_ != Estado::Editando && estado_ != Estado::Insertando)
        throw ErrorTablaMemoria(
            QStringLiteral("No se puede asignar '%1': la tabla no está en edición")
                .arg(columnas_.at(columna).nombre));
    buffer_[columna] = convierte(columna, v);
}

QVariant TablaMemoria::convierte(int columna, const QVariant& valor) const
{
    const ColumnaMemoria& c = columnas_.at(columna);
    try {
        return convierteA(c.tipo, c.tamano, valor);
    } catch (const ErrorTablaMemoria& e) {
        throw ErrorTablaMemoria(QStringLiteral("%1 (columna %2)").arg(e.mensaje(), c.nombre));
    }
}

double TablaMemoria::suma(const QString& columna) const
{
    const int c = columnaPorNombre(columna);
    const TipoCampo tipo = columnas_[c].tipo;
    if (tipo != TipoCampo::Entero && tipo != TipoCampo::Doble)
        throw ErrorTablaMemoria(QStringLiteral("La columna '%1' no es numérica").arg(columna));
    double total = 0;
    for (int i : vista_) {
        const QVariant& v = filas_[i].valores.at(c);
        if (!esNulo(v)) total += v.toDouble();
    }
    return total;
}

QVariant TablaMemoria::valor(int fila, int columna) const
{
    if (fila < 0 || fila >= recordCount() || columna < 0 || columna >= columnCount())
        return QVariant();
    return filas_[vista_[fila]].valores.value(columna);
}

// --- locate, sort, filter

bool TablaMemoria::coincide(int columna, const QVariant& guardado, const QVariant& buscado,
                            OpcionesLocate opciones) const
{
    if (esNulo(buscado)) return esNulo(guardado);
    if (esNulo(guardado)) return false;
    const TipoCampo tipo = columnas_[columna].tipo;
    if (esTexto(tipo)) {
        const QString g = textoDe(tipo, guardado);
        const QString b = buscado.toString();
        const Qt::CaseSensitivity cs =
            opciones.testFlag(SinMayusculas) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return opciones.testFlag(Parcial) ? g.startsWith(b, cs) : g.compare(b, cs) == 0;
    }
    QVariant b;
    try {
        b = convierteA(tipo, 0, buscado);
    } catch (const ErrorTablaMemoria&) {
        return false;  // a value the column cannot hold matches no row
    }
    if (esNulo(b)) return false;
    if (tipo == TipoCampo::Doble) return mismoDoble(guardado.toDouble(), b.toDouble());
    return compara(tipo, guardado, b) == 0;
}

bool TablaMemoria::locate(const QStringList& columnas, const QVariantList& valores,
                          OpcionesLocate opciones)
{
    exigeActiva();
    if (columnas.size() != valores.size() || columnas.isEmpty())
        throw ErrorTablaMemoria(QStringLiteral("La búsqueda necesita un valor por columna"));
    std::vector<int> indices;
    for (const QString& c : columnas) indices.push_back(columnaPorNombre(c));
    asegura();
    for (int v = 0; v < recordCount(); ++v) {
        const QVector<QVariant>& fila = filas_[vista_[v]].valores;
        bool todas = true;
        for (int k = 0; k < static_cast<int>(indices.size()) && todas; ++k)
            todas = coincide(indices[k], fila.value(indices[k]), valores.at(k), opciones);
        if (todas) {
            actual_ = v;
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

bool TablaMemoria::locate(const QString& columna, const QVariant& valor, OpcionesLocate opciones)
{
    return locate(QStringList{columna}, QVariantList{valor}, opciones);
}

void TablaMemoria::colocaEn(quint64 id)
{
    for (int v = 0; v < recordCount(); ++v)
        if (filas_[vista_[v]].id == id) {
            actual_ = v;
            break;
        }
    ajustaBandera();
}

void TablaMemoria::ordena(const std::vector<CriterioOrden>& criterios)
{
    exigeActiva();
    std::vector<std::pair<int, bool>> orden;
    for (const CriterioOrden& c : criterios)
        orden.emplace_back(columnaPorNombre(c.columna), c.descendente);
    asegura();
    const quint64 id = vista_.empty() ? 0 : filas_[vista_[actual_]].id;
    reinicia([&] {
        std::stable_sort(filas_.begin(), filas_.end(), [&](const Fila& a, const Fila& b) {
            for (const auto& [c, desc] : orden) {
                const int r = compara(columnas_[c].tipo, a.valores.value(c), b.valores.value(c));
                if (r != 0) return desc ? r > 0 : r < 0;
            }
            return false;
        });
        rehaceVista();
    });
    colocaEn(id);
}

void TablaMemoria::ordena(const QString& columna, bool descendente)
{
    ordena(std::vector<CriterioOrden>{{columna, descendente}});
}

void TablaMemoria::setFiltro(Predicado predicado)
{
    asegura();
    // Run the new filter before any view hears of it: a predicate that throws leaves
    // the table as it was.
    Predicado anterior = std::exchange(filtro_, std::move(predicado));
    std::vector<int> nueva;
    try {
        for (int i = 0; i < static_cast<int>(filas_.size()); ++i)
            if (pasa(filas_[i])) nueva.push_back(i);
    } catch (...) {
        filtro_ = std::move(anterior);
        throw;
    }
    reinicia([&] { vista_ = std::move(nueva); });
    actual_ = 0;
    bof_ = true;
    eof_ = vista_.empty();
}

void TablaMemoria::setFiltro(const QString& columna, const QVariant& valor)
{
    const int c = columnaPorNombre(columna);
    const QVariant buscado = esTexto(columnas_[c].tipo) ? valor : convierte(c, valor);
    setFiltro([this, c, buscado](const RegistroMemoria& r) {
        return coincide(c, r.valor(c), buscado, {});
    });
}

void TablaMemoria::quitaFiltro() { setFiltro(Predicado()); }

// ---------------------------------------------------------------- ModeloTablaMemoria

ModeloTablaMemoria::ModeloTablaMemoria(TablaMemoria* tabla, QObject* parent)
    : ModeloCursor(parent), tabla_(tabla)
{
    connect(tabla, &TablaMemoria::antesDeInsertar, this,
            [this](int f) { beginInsertRows(QModelIndex(), f, f); });
    connect(tabla, &TablaMemoria::insertada, this, [this](int) { endInsertRows(); });
    connect(tabla, &TablaMemoria::antesDeEliminar, this,
            [this](int f) { beginRemoveRows(QModelIndex(), f, f); });
    connect(tabla, &TablaMemoria::eliminada, this, [this](int) { endRemoveRows(); });
    connect(tabla, &TablaMemoria::filaCambiada, this, [this](int f) {
        emit dataChanged(index(f, 0), index(f, std::max(0, columnCount() - 1)));
    });
    connect(tabla, &TablaMemoria::antesDeReiniciar, this, [this] { beginResetModel(); });
    connect(tabla, &TablaMemoria::reiniciada, this, [this] { endResetModel(); });
    // a table that goes away leaves an empty model behind
    connect(tabla, &QObject::destroyed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ModeloTablaMemoria::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !tabla_ ? 0 : tabla_->recordCount();
}

int ModeloTablaMemoria::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !tabla_ ? 0 : tabla_->columnCount();
}

QVariant ModeloTablaMemoria::data(const QModelIndex& index, int role) const
{
    if (!tabla_ || !index.isValid()) return QVariant();
    const TipoCampo tipo = tabla_->columna(index.column()).tipo;
    const QVariant v = tabla_->valor(index.row(), index.column());
    if (const MascaraColumna* m = mascara(index.column()); m && role != Qt::CheckStateRole)
        return dato(index.column(), v, role);
    switch (role) {
    case rolgrid::Valor:
        return v;
    case Qt::DisplayRole:
        if (tipo == TipoCampo::Booleano) return QVariant();
        if (tipo == TipoCampo::FechaHora || tipo == TipoCampo::Memo) return textoDe(tipo, v);
        return v;
    case Qt::EditRole:
        return v;
    case Qt::CheckStateRole:
        if (tipo != TipoCampo::Booleano) return QVariant();
        return v.toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (tipo == TipoCampo::Entero || tipo == TipoCampo::Doble)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ModeloTablaMemoria::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == rolgrid::Mascara) return ModeloCursor::headerData(section, orientation, role);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !tabla_) return QVariant();
    if (section < 0 || section >= tabla_->columnCount()) return QVariant();
    const ColumnaMemoria& c = tabla_->columna(section);
    return c.titulo.isEmpty() ? c.nombre : c.titulo;
}

void ModeloTablaMemoria::sort(int column, Qt::SortOrder order)
{
    if (!tabla_ || !tabla_->active() || column < 0 || column >= tabla_->columnCount()) return;
    try {
        tabla_->ordena(tabla_->columna(column).nombre, order == Qt::DescendingOrder);
    } catch (const ErrorTablaMemoria& e) {
        mensajes::error(e.mensaje());
    }
}

void ModeloTablaMemoria::setMascara(const QString& columna, const MascaraColumna& mascara)
{
    if (!tabla_) return;
    const int c = tabla_->indiceColumna(columna);
    if (c < 0) throw ErrorTablaMemoria(QStringLiteral("No existe la columna '%1'").arg(columna));
    setMascara(c, mascara);
}

int ModeloTablaMemoria::filaCursor() const
{
    return tabla_ && tabla_->active() ? tabla_->recNo() - 1 : -1;
}

void ModeloTablaMemoria::posiciona(int fila)
{
    if (!tabla_ || !tabla_->active() || fila < 0 || fila + 1 == tabla_->recNo()) return;
    try {
        tabla_->setRecNo(fila + 1);
    } catch (const ErrorTablaMemoria& e) {
        // the row being edited could not be posted: the grid goes back to it
        mensajes::error(e.mensaje());
        QMetaObject::invokeMethod(this, [this] { emit cursorMovido(filaCursor()); },
                                  Qt::QueuedConnection);
    }
}
