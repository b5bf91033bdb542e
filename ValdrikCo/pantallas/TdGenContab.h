#pragma once
// The current accounting year and period of the company, which the accounting screens
// start from.

#include "screens/Pantalla.h"

class EditBusqueda;
class QLabel;
class QPushButton;

class TdGenContab : public Pantalla {
    Q_OBJECT
public:
    TdGenContab();

    void refrescaEjercicio();
    void refrescaPeriodo();
    void guardar();

    EditBusqueda* vEjercicioActual;
    EditBusqueda* vPeriodoActual;
    QLabel* cxLEjercicio;
    QLabel* cxLPeriodo;
    QPushButton* cxButton1;

protected:
    void alMostrar() override;

private:
    int numero(EditBusqueda* e) const;
};

extern TdGenContab* dGenContab;
