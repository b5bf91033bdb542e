#pragma once
// Module form of the ValdrikCC package (receivables): when the package loads it publishes
// its built screens in the menu table under the module key "TdValdrikCC"; the main window
// opens one through showForma with its class name, which runs "muestraForma" + class.

#include "runtime/TdBaseModuloForm.h"

#include <utility>
#include <vector>

class TDMValdrik;

class TdValdrikCCForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCCForm(QObject* owner = nullptr);

    // The screens in registration order: class name and caption.
    static const std::vector<std::pair<const char*, const char*>>& catalogo();
    // The ribbon items and the screen each one opens.
    static const std::vector<std::pair<const char*, const char*>>& botones();
    // Writes the menu rows and the ribbon pairs once per process.
    static void registraPantallas(TDMValdrik& dm);

    Q_INVOKABLE void muestraFormaTdAbonosC();
    Q_INVOKABLE void muestraFormaTdCCElimSalComp();
    Q_INVOKABLE void muestraFormaTdCPElimSalComp();
    Q_INVOKABLE void muestraFormaTdRngCCElimSalComp();
    Q_INVOKABLE void muestraFormaTdRngCPElimSalComp();
};
