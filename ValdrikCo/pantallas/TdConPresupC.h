#pragma once
// Budget capture: the account level by level, the cost centre when the account takes
// one, the fiscal year whose periods become the rows, then the amounts.

#include "presupuestos/Presupuestos.h"
#include "screens/Pantalla.h"

#include <array>

class EditBusqueda;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

class TdConPresupC : public Pantalla {
    Q_OBJECT
public:
    TdConPresupC();

    void enterNivel(int n);
    void enterCentro(int n);
    // Builds the period rows of the typed year and loads a stored budget.
    void saleEjercicio();
    void grabar();
    void borrar();
    ClavePresupuesto clave() const;

    std::array<EditBusqueda*, 5> cuenta{};
    QLabel* cxLNomCta;
    QWidget* filaCentro;
    std::array<EditBusqueda*, 5> centro{};
    QLabel* cxLNomCenCos;
    EditBusqueda* vEjercicio;
    QPlainTextEdit* vObserv;
    QTableWidget* vTableView;
    QLabel* pie;
    QPushButton* bGrabar;
    QPushButton* bBorrar;

protected:
    void alMostrar() override;

private:
    int numero(QWidget* e) const;
    void cierraPeriodos();
    void muestraPeriodos();
    void leeGrid();
    void totales();
    std::vector<PeriodoPresupuesto> periodos_;
    bool llenando_ = false;
};

extern TdConPresupC* dConPresupC;
