#pragma once
// Re-coding of accounts: the accounts written (several separated by ",") take the new
// key in every accounting table, all in one transaction.

#include "screens/Pantalla.h"

class EditBusqueda;
class GridDatos;
class ListaMayor;
class QLabel;
class QLineEdit;
class QPushButton;

class TdConCambiCuent : public Pantalla {
    Q_OBJECT
public:
    TdConCambiCuent();
    ~TdConCambiCuent() override;

    void mostrarCuentas();
    void generar();

    EditBusqueda* cxCuentaOri;
    QLineEdit* cxCuentaNueva;
    GridDatos* grid;
    QPushButton* cxMcuenta;
    QPushButton* cxButton1;
    QLabel* barraEstado;

private:
    std::unique_ptr<ListaMayor> lista_;
};

extern TdConCambiCuent* dConCambiCuent;
