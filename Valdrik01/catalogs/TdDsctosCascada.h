#pragma once
// Applies a sequence of discount percentages one after another to an amount. The line
// entry gives the line's subtotal and writes back amount minus net; the price screen
// gives 100, so 100 minus the net is the one percentage worth the whole cascade.

#include "screens/Pantalla.h"

class GridDatos;
class QLabel;
class QPushButton;
class QStandardItemModel;

class TdDsctosCascada : public PantallaModal {
    Q_OBJECT
public:
    explicit TdDsctosCascada(QWidget* padre = nullptr);

    double importe = 0;  // set before showing
    double neto = 0;     // read after "Tomar"

    // Rows that are empty, 0 or negative are skipped; nothing is rounded.
    static double aplica(double importe, const QList<QVariant>& porcentajes);

    void cxAceptarClick();
    QStandardItemModel* modelo() const { return modelo_; }
    GridDatos* grid() const { return grid_; }
    QLabel* etiquetaImporte() const { return lImporte_; }

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* lImporte_;
    GridDatos* grid_;
    QStandardItemModel* modelo_;
    QPushButton* tomar_;
};
