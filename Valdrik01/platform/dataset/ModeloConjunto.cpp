#include "platform/dataset/ModeloConjunto.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"

ModeloConjunto::ModeloConjunto(ConjuntoDatos* conjunto, QObject* padre)
    : ModeloCursor(padre), c_(conjunto)
{
    connect(c_, &ConjuntoDatos::antesDeInsertar, this,
            [this](int f) { beginInsertRows(QModelIndex(), f, f); });
    connect(c_, &ConjuntoDatos::insertada, this, [this](int) { endInsertRows(); });
    connect(c_, &ConjuntoDatos::antesDeEliminar, this,
            [this](int f) { beginRemoveRows(QModelIndex(), f, f); });
    connect(c_, &ConjuntoDatos::eliminada, this, [this](int) { endRemoveRows(); });
    connect(c_, &ConjuntoDatos::filaCambiada, this, [this](int f) {
        if (columnCount() > 0) emit dataChanged(index(f, 0), index(f, columnCount() - 1));
    });
    connect(c_, &ConjuntoDatos::antesDeReiniciar, this, [this] { beginResetModel(); });
    connect(c_, &ConjuntoDatos::reiniciado, this, [this] { endResetModel(); });
    connect(c_, &ConjuntoDatos::registroCambiado, this,
            [this] { emit cursorMovido(filaCursor()); });
    connect(c_, &QObject::destroyed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

void ModeloConjunto::agregaColumna(const QString& campo, const QString& titulo,
                                   const MascaraColumna& mascara, bool editable)
{
    beginResetModel();
    columnas_.push_back({campo.trimmed().toUpper(), titulo, editable});
    endResetModel();
    if (!mascara.vacia()) setMascara(static_cast<int>(columnas_.size()) - 1, mascara);
}

void ModeloConjunto::quitaColumnas()
{
    const int antes = columnCount();
    beginResetModel();
    columnas_.clear();
    endResetModel();
    for (int c = 0; c < antes; ++c) setMascara(c, MascaraColumna());
}

int ModeloConjunto::columnaDeCampo(const QString& campo) const
{
    const QString buscado = campo.trimmed().toUpper();
    if (columnas_.empty()) return c_ ? c_->indiceCampo(buscado) : -1;
    for (int c = 0; c < static_cast<int>(columnas_.size()); ++c)
        if (columnas_[c].campo == buscado) return c;
    return -1;
}

int ModeloConjunto::indiceCampo(int columna) const
{
    if (!c_) return -1;
    if (columnas_.empty()) return columna;
    return columna >= 0 && columna < static_cast<int>(columnas_.size())
               ? c_->indiceCampo(columnas_[columna].campo)
               : -1;
}

int ModeloConjunto::filaCursor() const { return c_ && c_->active() ? c_->recNo() - 1 : -1; }

void ModeloConjunto::posiciona(int fila)
{
    if (!c_ || !c_->active() || fila < 0 || fila + 1 == c_->recNo()) return;
    try {
        c_->setRecNo(fila + 1);
    } catch (const FbError& e) {
        // the edited row could not be posted: the grid goes back to it
        mensajes::error(e.mensaje());
        QMetaObject::invokeMethod(
            this, [this] { emit cursorMovido(filaCursor()); }, Qt::QueuedConnection);
    }
}

int ModeloConjunto::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() || !c_ ? 0 : c_->recordCount();
}

int ModeloConjunto::columnCount(const QModelIndex& padre) const
{
    if (padre.isValid() || !c_) return 0;
    return columnas_.empty() ? c_->fieldCount() : static_cast<int>(columnas_.size());
}

QVariant ModeloConjunto::data(const QModelIndex& indice, int rol) const
{
    if (!c_ || !indice.isValid()) return QVariant();
    return dato(indice.column(), c_->valor(indice.row(), indiceCampo(indice.column())), rol);
}

QVariant ModeloConjunto::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole) {
        if (!c_ || seccion < 0 || seccion >= columnCount()) return QVariant();
        if (columnas_.empty()) return c_->fieldName(seccion);
        return columnas_[seccion].titulo.isEmpty() ? columnas_[seccion].campo
                                                   : columnas_[seccion].titulo;
    }
    return ModeloCursor::headerData(seccion, orientacion, rol);
}

Qt::ItemFlags ModeloConjunto::flags(const QModelIndex& indice) const
{
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = !columnas_.empty() && columnas_[indice.column()].editable;
    if (editable && c_ && c_->puedeModificar() && (c_->autoEdit() || c_->editando()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeloConjunto::setData(const QModelIndex& indice, const QVariant& valor, int rol)
{
    if (!c_ || !indice.isValid() || rol != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    try {
        posiciona(indice.row());
        if (c_->recNo() != indice.row() + 1) return false;
        if (!c_->editando()) c_->edit();
        c_->fieldByName(columnas_[indice.column()].campo).set(valor);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
    return true;
}

void ModeloConjunto::sort(int columna, Qt::SortOrder sentido)
{
    const int i = indiceCampo(columna);
    if (!c_ || !c_->active() || i < 0) return;
    try {
        c_->ordena(c_->fieldName(i), sentido == Qt::DescendingOrder);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
}
