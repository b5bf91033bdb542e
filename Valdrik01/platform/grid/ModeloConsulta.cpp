#include "platform/grid/ModeloConsulta.h"

#include "platform/db/FbDatabase.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace {

// Leaves the query on the row it stood on when the scope began: reading cells for the
// view must not move the row the caller reads fields from.
class ConservaFila {
public:
    explicit ConservaFila(FbQuery* q) : q_(q), fila_(q->recNo()) {}
    ~ConservaFila() { q_->setRecNo(fila_); }

private:
    FbQuery* q_;
    int fila_;
};

}  // namespace

ModeloConsulta::ModeloConsulta(FbQuery* consulta, QObject* parent)
    : ModeloCursor(parent), q_(consulta)
{
    reinicia();
}

void ModeloConsulta::agregaColumna(const QString& campo, const QString& titulo,
                                   const MascaraColumna& mascara)
{
    beginResetModel();
    definidas_.push_back({campo.trimmed().toUpper(), titulo, -1});
    resuelveColumnas();
    endResetModel();
    if (!mascara.vacia()) setMascara(static_cast<int>(definidas_.size()) - 1, mascara);
}

void ModeloConsulta::quitaColumnas()
{
    const int antes = columnCount();
    beginResetModel();
    definidas_.clear();
    resuelveColumnas();
    endResetModel();
    for (int c = 0; c < antes; ++c) setMascara(c, MascaraColumna());
}

void ModeloConsulta::setTitulo(int columna, const QString& titulo)
{
    if (columna < 0 || columna >= columnCount()) return;
    if (!definidas_.empty()) definidas_[columna].titulo = titulo;
    columnas_[columna].titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

int ModeloConsulta::columnaDeCampo(const QString& campo) const
{
    const QString buscado = campo.trimmed().toUpper();
    for (int c = 0; c < static_cast<int>(columnas_.size()); ++c)
        if (columnas_[c].campo == buscado) return c;
    return -1;
}

QString ModeloConsulta::campoDeColumna(int columna) const
{
    return columna >= 0 && columna < columnCount() ? columnas_[columna].campo : QString();
}

void ModeloConsulta::setTamanoPagina(int filas) { pagina_ = std::max(1, filas); }

void ModeloConsulta::resuelveColumnas()
{
    columnas_.clear();
    const bool abierta = q_ && q_->active();
    if (definidas_.empty()) {
        if (!abierta) return;
        for (int i = 0; i < q_->fieldCount(); ++i) columnas_.push_back({q_->fieldName(i), {}, i});
        return;
    }
    for (const Columna& d : definidas_) {
        Columna c = d;
        c.indice = -1;
        if (abierta)
            for (int i = 0; i < q_->fieldCount(); ++i)
                if (q_->fieldName(i).compare(d.campo, Qt::CaseInsensitive) == 0) c.indice = i;
        columnas_.push_back(c);
    }
}

void ModeloConsulta::abre()
{
    q_->open();
    reinicia();
}

void ModeloConsulta::cierra()
{
    q_->close();
    reinicia();
}

void ModeloConsulta::reinicia()
{
    beginResetModel();
    orden_.clear();
    inverso_.clear();
    columnaOrden_ = -1;
    conocidas_ = 0;
    fin_ = !(q_ && q_->active());
    resuelveColumnas();
    if (!fin_) conocidas_ = lee(pagina_);
    endResetModel();
}

int ModeloConsulta::lee(int cuantas)
{
    if (fin_ || cuantas <= 0) return conocidas_;
    ConservaFila conserva(q_);
    const int objetivo = cuantas > INT_MAX - conocidas_ ? INT_MAX : conocidas_ + cuantas;
    q_->setRecNo(objetivo - 1);
    if (!q_->eof()) return objetivo;
    fin_ = true;
    return q_->recNo();
}

void ModeloConsulta::leeTodas()
{
    if (fin_) return;
    const int total = [&] {
        ConservaFila conserva(q_);
        q_->setRecNo(INT_MAX);
        return q_->recNo();
    }();
    fin_ = true;
    if (total > conocidas_) {
        beginInsertRows(QModelIndex(), conocidas_, total - 1);
        conocidas_ = total;
        if (!orden_.empty())
            for (int k = static_cast<int>(orden_.size()); k < total; ++k) {
                orden_.push_back(k);
                inverso_.push_back(k);
            }
        endInsertRows();
    }
}

bool ModeloConsulta::canFetchMore(const QModelIndex& padre) const
{
    return !padre.isValid() && !fin_;
}

void ModeloConsulta::fetchMore(const QModelIndex& padre)
{
    if (padre.isValid() || fin_) return;
    const int antes = conocidas_;
    // find out first how many there are, then tell the view
    const int hay = lee(pagina_);
    if (hay <= antes) return;
    beginInsertRows(QModelIndex(), antes, hay - 1);
    conocidas_ = hay;
    if (!orden_.empty())
        for (int k = antes; k < hay; ++k) {
            orden_.push_back(k);
            inverso_.push_back(k);
        }
    endInsertRows();
}

int ModeloConsulta::filaConsulta(int fila) const
{
    if (fila < 0 || fila >= conocidas_) return -1;
    return orden_.empty() ? fila : orden_[fila];
}

QVariant ModeloConsulta::valorConsulta(int filaQ, int indiceCampo) const
{
    if (filaQ < 0 || indiceCampo < 0 || !q_->active() || indiceCampo >= q_->fieldCount())
        return QVariant();
    ConservaFila conserva(q_);
    q_->setRecNo(filaQ);
    if (q_->eof()) return QVariant();
    return q_->field(indiceCampo).variant();
}

QVariant ModeloConsulta::valor(int fila, const QString& campo) const
{
    if (!q_->active() || !q_->hasField(campo)) return QVariant();
    const int filaQ = filaConsulta(fila);
    if (filaQ < 0) return QVariant();
    ConservaFila conserva(q_);
    q_->setRecNo(filaQ);
    if (q_->eof()) return QVariant();
    return q_->fieldByName(campo).variant();
}

int ModeloConsulta::localiza(int columna, const QString& texto, int desde)
{
    return buscaPrefijo(*this, columna, texto, desde);
}

int ModeloConsulta::filaCursor() const
{
    if (!q_->active() || conocidas_ == 0) return -1;
    const int k = q_->recNo();
    if (k < 0 || k >= conocidas_) return -1;
    return inverso_.empty() ? k : inverso_[k];
}

void ModeloConsulta::posiciona(int fila)
{
    const int filaQ = filaConsulta(fila);
    if (filaQ >= 0) q_->setRecNo(filaQ);
}

int ModeloConsulta::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : conocidas_;
}

int ModeloConsulta::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloConsulta::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.column() >= columnCount()) return QVariant();
    if (rol != Qt::DisplayRole && rol != Qt::EditRole && rol != rolgrid::Valor
        && rol != Qt::TextAlignmentRole)
        return QVariant();
    const QVariant v = valorConsulta(filaConsulta(indice.row()), columnas_[indice.column()].indice);
    return dato(indice.column(), v, rol);
}

QVariant ModeloConsulta::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole) {
        if (seccion < 0 || seccion >= columnCount()) return QVariant();
        const Columna& c = columnas_[seccion];
        return c.titulo.isEmpty() ? c.campo : c.titulo;
    }
    return ModeloCursor::headerData(seccion, orientacion, rol);
}

Qt::ItemFlags ModeloConsulta::flags(const QModelIndex& indice) const
{
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModeloConsulta::sort(int columna, Qt::SortOrder sentido)
{
    if (columna >= columnCount()) return;
    if (columna < 0 && orden_.empty()) {  // already in the query's order
        columnaOrden_ = -1;
        return;
    }
    if (columna >= 0) leeTodas();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> anterior = orden_;
    if (columna < 0) {
        orden_.clear();
        inverso_.clear();
    } else {
        const int indice = columnas_[columna].indice;
        std::vector<QVariant> valores(conocidas_);
        {
            ConservaFila conserva(q_);
            for (int k = 0; k < conocidas_ && indice >= 0; ++k) {
                q_->setRecNo(k);
                valores[k] = q_->field(indice).variant();
            }
        }
        std::vector<int> nuevo(conocidas_);
        std::iota(nuevo.begin(), nuevo.end(), 0);
        std::stable_sort(nuevo.begin(), nuevo.end(), [&](int a, int b) {
            const int r = comparaValores(valores[a], valores[b]);
            return sentido == Qt::DescendingOrder ? r > 0 : r < 0;
        });
        orden_ = std::move(nuevo);
        inverso_.assign(conocidas_, 0);
        for (int v = 0; v < conocidas_; ++v) inverso_[orden_[v]] = v;
    }
    columnaOrden_ = columna;
    sentido_ = sentido;
    // the views keep their current and selected rows where those rows went
    const QModelIndexList viejos = persistentIndexList();
    QModelIndexList nuevos;
    for (const QModelIndex& i : viejos) {
        const int filaQ = anterior.empty() ? i.row() : anterior[i.row()];
        const int nueva = inverso_.empty() ? filaQ : inverso_[filaQ];
        nuevos << index(nueva, i.column());
    }
    changePersistentIndexList(viejos, nuevos);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
