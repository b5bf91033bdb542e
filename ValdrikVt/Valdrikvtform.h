#pragma once
// Module form of the ValdrikVt package (sales). When the package loads it publishes the
// package's 125 screens in the menu table under the module key "TdValdrikVt"; the main
// window then opens a screen through showForma with its class name, which runs the
// launcher "muestraForma" + class. Screens not built yet have no launcher, so showForma
// answers false and the main window says they are not available.

#include "runtime/TdBaseModuloForm.h"

#include <utility>
#include <vector>

class TDMValdrik;

class TdValdrikVtForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikVtForm(QObject* owner = nullptr);

    // The screens in registration order: class name and caption.
    static const std::vector<std::pair<const char*, const char*>>& catalogo();
    // The sales ribbon items and the screen each one opens.
    static const std::vector<std::pair<const char*, const char*>>& botones();
    // Writes the 125 menu rows and the ribbon pairs once per process; later calls
    // register nothing.
    static void registraPantallas(TDMValdrik& dm);

    Q_INVOKABLE void muestraFormaTdFactur2C();
    Q_INVOKABLE void muestraFormaTdFacturGlobalCFDI33();
};
