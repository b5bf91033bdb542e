#pragma once
// Base of the models shown by GridDatos whose rows belong to a data source with a
// current row (a query, an editable dataset, an in-memory table). The grid makes the
// focused row the source's current row, so code reading the source's fields reads
// the row the user stands on, and follows the source when code moves it.
//
// Columns carry an optional MascaraColumna (the display format of the column); views read it
// through headerData(column, Qt::Horizontal, rolgrid::Mascara), so the grid's
// footer and the spreadsheet export format values as the cells do.

#include "platform/grid/MascaraColumna.h"

#include <QAbstractTableModel>
#include <QHash>

class ModeloCursor : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The view row the source stands on; -1 when none.
    virtual int filaCursor() const = 0;
    // Makes the view row the source's current row.
    virtual void posiciona(int fila) = 0;

    // Columns numbered as the model shows them; an empty MascaraColumna removes it.
    void setMascara(int columna, const MascaraColumna& mascara);
    const MascaraColumna* mascara(int columna) const;

    // Subclasses answer their titles and pass other roles here.
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;

signals:
    // The source moved to another row (by code, not by the view).
    void cursorMovido(int fila);

protected:
    // data() for one cell of a column, through its mask.
    QVariant dato(int columna, const QVariant& valor, int rol) const
    {
        return datoConMascara(valor, mascara(columna), rol);
    }

private:
    QHash<int, MascaraColumna> mascaras_;
};

// The mask of a column of any model (empty when it has none).
MascaraColumna mascaraDeColumna(const QAbstractItemModel& modelo, int columna);

// The first row, from `desde` on, whose shown text in the column begins with the text
// (without regard to case); fetches more rows of a lazy model while it looks. -1 when
// none does or the text is empty.
int buscaPrefijo(QAbstractItemModel& modelo, int columna, const QString& texto, int desde = 0);
