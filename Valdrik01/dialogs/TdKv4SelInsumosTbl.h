#pragma once
// "Seleccione Liquidación": one production-input table of the slaughterhouse. A table is
// stored as many rows (one per article) that repeat its number and description, so it is
// listed once per number and description.

#include "dialogs/TdSelFrame.h"

class TdKv4SelInsumosTbl : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdKv4SelInsumosTbl(QWidget* padre = nullptr);

    qint32 noTabla = 0;   // out
    QString descripcion;  // out

protected:
    bool alTomar(const QList<int>& filas) override;
};
