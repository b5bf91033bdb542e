#pragma once
// "Seleccione Sucursal": which companies of the installation are active branches and
// which is the head office of the company in use, with their short names, kept in the
// program INI for the screens that work across companies.

#include "screens/Pantalla.h"

class QLabel;
class QTableWidget;

class TdSelecSucursal : public Pantalla {
    Q_OBJECT
public:
    explicit TdSelecSucursal(QWidget* padre = nullptr);

    Q_INVOKABLE void FormShow();
    Q_INVOKABLE void cxGrabarClick();
    QTableWidget* grid() const { return grid_; }

protected:
    void alMostrar() override { FormShow(); }

private:
    void actualizaPie();
    QTableWidget* grid_;
    QLabel* pie_;
};
