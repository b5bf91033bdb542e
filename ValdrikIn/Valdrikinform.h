#pragma once
// Module form of the ValdrikIn package (inventory and purchasing). When the package loads
// it publishes the package's 83 screens in the menu table under the module key
// "TdValdrikIn"; the main window then opens a screen through showForma with its name,
// which runs the launcher "muestraForma" + name. Screens not built yet have no launcher,
// so showForma answers false and the main window says they are not available.

#include "runtime/TdBaseModuloForm.h"

#include <utility>
#include <vector>

class TDMValdrik;

class TdValdrikInForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikInForm(QObject* owner = nullptr);

    // The screens in registration order: screen name and caption.
    static const std::vector<std::pair<const char*, const char*>>& catalogo();
    // The inventory ribbon items and the screen each one opens.
    static const std::vector<std::pair<const char*, const char*>>& botones();
    // Writes the 83 menu rows and the ribbon pairs once per process; later calls
    // register nothing.
    static void registraPantallas(TDMValdrik& dm);
};
