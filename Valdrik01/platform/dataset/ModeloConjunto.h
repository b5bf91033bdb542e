#pragma once
// Shows an editable dataset in a grid: one row per row of the dataset, the row being
// edited with the values typed so far, the dataset's current row as the grid's focused
// row. Columns marked editable take typed values in the cell: the dataset goes into edit
// (when its auto-edit allows) and the field is written; moving to another row posts,
// as the dataset does. Failures are shown with the system's message box.
//
// A row being added is in the dataset only once posted, yet the user has to see it to
// type into it: while the dataset inserts, the model shows one more row, where the post
// will put it, holding the values typed so far, and the grid stands on it. The post
// turns it into the stored row in place; a cancel takes it away; a failed post leaves
// it as it was typed.

#include "platform/grid/ModeloCursor.h"

#include <QPointer>
#include <vector>

class ConjuntoDatos;

class ModeloConjunto : public ModeloCursor {
    Q_OBJECT
public:
    explicit ModeloConjunto(ConjuntoDatos* conjunto, QObject* padre = nullptr);
    ConjuntoDatos* conjunto() const { return c_; }

    // Every field of the dataset until columns are defined here.
    void agregaColumna(const QString& campo, const QString& titulo = QString(),
                       const MascaraColumna& mascara = MascaraColumna(), bool editable = false);
    void quitaColumnas();
    int columnaDeCampo(const QString& campo) const;

    int filaCursor() const override;
    void posiciona(int fila) override;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;
    void sort(int columna, Qt::SortOrder sentido = Qt::AscendingOrder) override;

private:
    struct Columna {
        QString campo;
        QString titulo;
        bool editable = false;
    };
    int indiceCampo(int columna) const;
    // The dataset's row shown at a view row; -1 for the row being added.
    int filaConjunto(int fila) const;
    // The view row of a row of the dataset.
    int filaVista(int fila) const;
    // The dataset stands on the view row (the row being added included).
    bool estaEn(int fila) const;
    void alCambiarEstado();
    void alAntesDeInsertar(int fila);
    void alInsertada(int fila);
    void vuelveAlCursor();

    QPointer<ConjuntoDatos> c_;
    std::vector<Columna> columnas_;
    int filaNueva_ = -1;        // view row of the row being added; -1 when none
    bool convirtiendo_ = false;  // a post is turning the added row into a stored one
    bool cambiandoFilas_ = false;
};
