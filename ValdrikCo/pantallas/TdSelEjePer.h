#pragma once
// The fiscal year and period selector. The caller sets Periodo (below 1: the fiscal
// years are listed; 1 or more: the periods of Ejercicio), shows it modally and, on Ok
// (1), reads Ejercicio, Periodo and Nombre of the chosen row. Esc cancels and leaves
// the three members as they were; a take on an empty list chooses nothing.

#include "dialogs/TdSelFrame.h"

class TdSelEjePer : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelEjePer(QWidget* owner = nullptr);

    int Ejercicio = 0;
    int Periodo = 0;
    QString Nombre;

    void busca() { sbBuscarClick(); }
    // Takes the current row and closes with Ok; nothing on an empty list.
    void toma() { sbTomarClick(); }

    QLineEdit* cxTBuscar;
    QToolButton* cxButton1;
    GridDatos* cxGrid;
    QPushButton* cxButton2;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    void alMostrarAntes() override;
    bool alTomar(const QList<int>& filas) override;

private:
    void ocultaPeriodo();
};

extern TdSelEjePer* dSelEjePer;
