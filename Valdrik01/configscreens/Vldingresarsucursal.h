#pragma once
// "Ingresar Sucursal para el Usuario Actual": asks for a branch code when the user has
// none; the caller reads sucursalIngresada after the modal loop. Stores nothing.

#include "screens/Pantalla.h"

class QLabel;
class QLineEdit;

class TdIngresarSucursal : public PantallaModal {
    Q_OBJECT
public:
    explicit TdIngresarSucursal(QWidget* padre = nullptr);

    long sucursalIngresada = 0;

    Q_INVOKABLE void cxIngresarClick();
    void cxSucursalPropertiesButtonClick();
    void cxSucursalPropertiesChange();
    QLineEdit* cxSucursal = nullptr;
    QLabel* cxLSucursal = nullptr;

    // Closing the window any way is OK: the caller looks at sucursalIngresada.
    void reject() override { done(Ok); }
};
