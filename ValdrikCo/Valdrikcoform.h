#pragma once
// Module form of the ValdrikCo package (accounting). When the package loads it
// publishes the package's 85 screens in the menu table under the module key
// "TdValdrikCo"; the main window then opens a screen through showForma with its class
// name, which runs the launcher "muestraForma" + class. Screens not built yet have no
// launcher, so showForma answers false and the main window says they are not available.

#include "runtime/TdBaseModuloForm.h"

#include <utility>
#include <vector>

class TDMValdrik;

class TdValdrikCoForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCoForm(QObject* owner = nullptr);

    // The screens in registration order: class name and registered name.
    static const std::vector<std::pair<const char*, const char*>>& catalogo();
    // Writes the 85 menu rows once per process; later calls register nothing.
    static void registraPantallas(TDMValdrik& dm);

    Q_INVOKABLE void muestraFormaTdConCuentasC();
    Q_INVOKABLE void muestraFormaTdConCopCuent();
    Q_INVOKABLE void muestraFormaTdConCambiCuent();
    Q_INVOKABLE void muestraFormaTdConEjercicios();
    Q_INVOKABLE void muestraFormaTdGenContab();
    Q_INVOKABLE void muestraFormaTdConCenCosC();
    Q_INVOKABLE void muestraFormaTdConPresupC();
    Q_INVOKABLE void muestraFormaTdActivoFijo();
    Q_INVOKABLE void muestraFormaTdConFlujoEfectivo();
    Q_INVOKABLE void muestraFormaTdConManttoFlujoEfectivo();
    Q_INVOKABLE void muestraFormaTdConPolizas3C();
    Q_INVOKABLE void muestraFormaTdConPolizas2C();
    Q_INVOKABLE void muestraFormaTdConTipoPol();
    Q_INVOKABLE void muestraFormaTdConGenTraspaso();
    Q_INVOKABLE void muestraFormaTdConReaplic01();
};
