#pragma once
// Shows an editable dataset in a grid: one row per row of the dataset, the row being
// edited with the values typed so far, the dataset's current row as the grid's focused
// row. Columns marked editable take typed values in the cell: the dataset goes into edit
// (when its auto-edit allows) and the field is written; moving to another row posts,
// as the dataset does. Failures are shown with the system's message box.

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

    QPointer<ConjuntoDatos> c_;
    std::vector<Columna> columnas_;
};
