#include "platform/grid/ModeloCursor.h"

void ModeloCursor::setMascara(int columna, const MascaraColumna& mascara)
{
    if (mascara.vacia())
        mascaras_.remove(columna);
    else
        mascaras_.insert(columna, mascara);
    if (columna >= 0 && columna < columnCount() && rowCount() > 0)
        emit dataChanged(index(0, columna), index(rowCount() - 1, columna));
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

const MascaraColumna* ModeloCursor::mascara(int columna) const
{
    const auto i = mascaras_.constFind(columna);
    return i == mascaras_.constEnd() ? nullptr : &i.value();
}

QVariant ModeloCursor::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion == Qt::Horizontal && rol == rolgrid::Mascara) {
        const MascaraColumna* m = mascara(seccion);
        return m ? QVariant::fromValue(*m) : QVariant();
    }
    return QAbstractTableModel::headerData(seccion, orientacion, rol);
}

MascaraColumna mascaraDeColumna(const QAbstractItemModel& modelo, int columna)
{
    const QVariant v = modelo.headerData(columna, Qt::Horizontal, rolgrid::Mascara);
    return v.canConvert<MascaraColumna>() ? v.value<MascaraColumna>() : MascaraColumna();
}

int buscaPrefijo(QAbstractItemModel& modelo, int columna, const QString& texto, int desde)
{
    if (texto.isEmpty() || columna < 0 || columna >= modelo.columnCount()) return -1;
    for (int fila = std::max(0, desde);; ++fila) {
        while (fila >= modelo.rowCount() && modelo.canFetchMore(QModelIndex())) {
            const int antes = modelo.rowCount();
            modelo.fetchMore(QModelIndex());
            if (modelo.rowCount() == antes) break;
        }
        if (fila >= modelo.rowCount()) return -1;
        const QString visto = modelo.data(modelo.index(fila, columna), Qt::DisplayRole).toString();
        if (visto.startsWith(texto, Qt::CaseInsensitive)) return fila;
    }
}
