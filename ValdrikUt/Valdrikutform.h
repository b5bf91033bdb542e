#pragma once
// Module form of the ValdrikUt package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikUtForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikUtForm(QObject* owner = nullptr);
};
