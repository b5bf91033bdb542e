#pragma once
// The lot chooser of a document line: the lots with stock of one article in one warehouse
// (or, without an article, of every article there, the article's code in the name
// column), with their balances in both units.

#include "dialogs/TdSelFrame.h"

class QLabel;

class TdLotes2 : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdLotes2(QWidget* padre = nullptr);
    QString articulo;  // empty: every article of the warehouse
    int almacen = 0;
    // The chosen row's lot and name (the warehouse, or the article's code without one).
    int lote = 0;
    QString nombreLote;
    QLabel* txtArticulo;
    QLabel* txtAlmacen;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};
