#pragma once
// The fiscal year and period selector. The caller sets Periodo (below 1: the fiscal
// years are listed; 1 or more: the periods of Ejercicio), shows it modally and, on Ok
// (1), reads Ejercicio, Periodo and Nombre of the chosen row. Esc cancels and leaves
// the three members as they were.

#include "screens/Pantalla.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

class TdSelEjePer : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSelEjePer(QWidget* owner = nullptr);

    int Ejercicio = 0;
    int Periodo = 0;
    QString Nombre;

    void busca();
    // Takes the current row and closes with Ok; nothing on an empty list.
    void toma();

    QLineEdit* cxTBuscar;
    QPushButton* cxButton1;
    QTableWidget* cxGrid;
    QPushButton* cxButton2;

protected:
    void alMostrar() override;

private:
    QTimer* Timer1;
};

extern TdSelEjePer* dSelEjePer;
