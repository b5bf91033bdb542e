#pragma once
// Module form of the ValdrikRa package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikRaForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikRaForm(QObject* owner = nullptr);
};
