#include "platform/dataset/ModeloConjunto.h"

#include "platform/dataset/ConjuntoDatos.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"

ModeloConjunto::ModeloConjunto(ConjuntoDatos* conjunto, QObject* padre)
    : ModeloCursor(padre), c_(conjunto)
{
    connect(c_, &ConjuntoDatos::antesDeInsertar, this, &ModeloConjunto::alAntesDeInsertar);
    connect(c_, &ConjuntoDatos::insertada, this, &ModeloConjunto::alInsertada);
    connect(c_, &ConjuntoDatos::antesDeEliminar, this, [this](int f) {
        beginRemoveRows(QModelIndex(), filaVista(f), filaVista(f));
    });
    connect(c_, &ConjuntoDatos::eliminada, this, [this](int) { endRemoveRows(); });
    connect(c_, &ConjuntoDatos::filaCambiada, this, [this](int f) {
        if (columnCount() > 0)
            emit dataChanged(index(filaVista(f), 0), index(filaVista(f), columnCount() - 1));
    });
    // the dataset tells only the current row of a change to the row being added
    connect(c_, &ConjuntoDatos::campoCambiado, this, [this](int) {
        if (filaNueva_ >= 0 && !convirtiendo_ && columnCount() > 0)
            emit dataChanged(index(filaNueva_, 0), index(filaNueva_, columnCount() - 1));
    });
    connect(c_, &ConjuntoDatos::estadoCambiado, this, &ModeloConjunto::alCambiarEstado);
    connect(c_, &ConjuntoDatos::antesDeReiniciar, this, [this] { beginResetModel(); });
    connect(c_, &ConjuntoDatos::reiniciado, this, [this] {
        filaNueva_ = c_ ? c_->filaNueva() : -1;
        convirtiendo_ = false;
        endResetModel();
    });
    connect(c_, &ConjuntoDatos::registroCambiado, this,
            [this] { emit cursorMovido(filaCursor()); });
    connect(c_, &QObject::destroyed, this, [this] {
        beginResetModel();
        filaNueva_ = -1;
        convirtiendo_ = false;
        endResetModel();
    });
    if (c_) filaNueva_ = c_->filaNueva();
}

int ModeloConjunto::filaConjunto(int fila) const
{
    if (filaNueva_ < 0) return fila;
    if (fila == filaNueva_) return -1;
    return fila > filaNueva_ ? fila - 1 : fila;
}

int ModeloConjunto::filaVista(int fila) const
{
    return filaNueva_ >= 0 && fila >= filaNueva_ ? fila + 1 : fila;
}

bool ModeloConjunto::estaEn(int fila) const
{
    if (!c_) return false;
    return filaNueva_ >= 0 ? fila == filaNueva_ : fila + 1 == c_->recNo();
}

void ModeloConjunto::alCambiarEstado()
{
    const bool inserta = c_ && c_->estado() == ConjuntoDatos::Estado::Insertando;
    if (inserta && filaNueva_ < 0) {
        const int f = c_->filaNueva();
        // the view may shift its focused row while rows change: that is no move of the user's
        cambiandoFilas_ = true;
        beginInsertRows(QModelIndex(), f, f);
        filaNueva_ = f;
        endInsertRows();
        cambiandoFilas_ = false;
    } else if (!inserta && filaNueva_ >= 0 && !convirtiendo_) {
        const int f = filaNueva_;
        cambiandoFilas_ = true;
        beginRemoveRows(QModelIndex(), f, f);
        filaNueva_ = -1;
        endRemoveRows();
        cambiandoFilas_ = false;
    }
}

void ModeloConjunto::alAntesDeInsertar(int fila)
{
    if (filaNueva_ >= 0 && fila == filaNueva_) {
        // the added row is already on screen where the post puts it: it only becomes stored
        convirtiendo_ = true;
        return;
    }
    if (filaNueva_ >= 0) {
        const int f = filaNueva_;
        cambiandoFilas_ = true;
        beginRemoveRows(QModelIndex(), f, f);
        filaNueva_ = -1;
        endRemoveRows();
        cambiandoFilas_ = false;
    }
    beginInsertRows(QModelIndex(), fila, fila);
}

void ModeloConjunto::alInsertada(int fila)
{
    if (!convirtiendo_) {
        endInsertRows();
        return;
    }
    convirtiendo_ = false;
    filaNueva_ = -1;
    // the refresh may have filled in what the database adds to the row
    if (columnCount() > 0) emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
}

void ModeloConjunto::vuelveAlCursor()
{
    QMetaObject::invokeMethod(
        this, [this] { emit cursorMovido(filaCursor()); }, Qt::QueuedConnection);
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

int ModeloConjunto::filaCursor() const
{
    if (!c_ || !c_->active()) return -1;
    return filaNueva_ >= 0 ? filaNueva_ : c_->recNo() - 1;
}

void ModeloConjunto::posiciona(int fila)
{
    if (!c_ || !c_->active() || fila < 0 || cambiandoFilas_ || convirtiendo_ || estaEn(fila))
        return;
    try {
        // leaving the added row posts it first; it keeps its place, so once it is stored
        // the view's rows are the dataset's
        if (filaNueva_ >= 0) c_->post();
        const int destino = filaConjunto(fila);
        if (destino >= 0 && !estaEn(fila)) c_->setRecNo(destino + 1);
    } catch (const FbError& e) {
        // the edited row could not be posted: the grid goes back to it
        mensajes::error(e.mensaje());
        vuelveAlCursor();
    }
}

int ModeloConjunto::rowCount(const QModelIndex& padre) const
{
    if (padre.isValid() || !c_) return 0;
    return c_->recordCount() + (filaNueva_ >= 0 ? 1 : 0);
}

int ModeloConjunto::columnCount(const QModelIndex& padre) const
{
    if (padre.isValid() || !c_) return 0;
    return columnas_.empty() ? c_->fieldCount() : static_cast<int>(columnas_.size());
}

QVariant ModeloConjunto::data(const QModelIndex& indice, int rol) const
{
    if (!c_ || !indice.isValid()) return QVariant();
    const int campo = indiceCampo(indice.column());
    const int fila = filaConjunto(indice.row());
    if (fila >= 0) return dato(indice.column(), c_->valor(fila, campo), rol);
    // the row being added: what was typed so far
    return dato(indice.column(),
                campo >= 0 ? c_->fieldByName(c_->fieldName(campo)).valor() : QVariant(), rol);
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
        if (!estaEn(indice.row())) return false;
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
