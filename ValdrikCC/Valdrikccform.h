#pragma once
// Module form of the ValdrikCC package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikCCForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCCForm(QObject* owner = nullptr);

    Q_INVOKABLE void muestraFormaTdCCElimSalComp();
    Q_INVOKABLE void muestraFormaTdCPElimSalComp();
    Q_INVOKABLE void muestraFormaTdRngCCElimSalComp();
    Q_INVOKABLE void muestraFormaTdRngCPElimSalComp();
};
