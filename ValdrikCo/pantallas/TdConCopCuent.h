#pragma once
// Copy of a branch of the chart of accounts under another account of the same depth.

#include "cuentas/ClaveCuenta.h"
#include "screens/Pantalla.h"

class EditBusqueda;
class GridDatos;
class ListaMayor;
class QLabel;
class QPushButton;

class TdConCopCuent : public Pantalla {
    Q_OBJECT
public:
    TdConCopCuent();
    ~TdConCopCuent() override;

    void mostrarCuentas();
    void generar();
    // Sets one side's key as a pick of the selector would.
    void ponCuenta(bool origen, const ClaveCuenta& clave);

    EditBusqueda* cxCuentaOri;
    EditBusqueda* cxCuentaCop;
    GridDatos* gridOri;
    GridDatos* gridCop;
    QPushButton* cxMcuenta;
    QPushButton* cxButton1;
    QLabel* barraEstado;

private:
    void elige(bool origen);
    ClaveCuenta origen_;
    ClaveCuenta destino_;
    std::unique_ptr<ListaMayor> ori_, cop_;
};

extern TdConCopCuent* dConCopCuent;
