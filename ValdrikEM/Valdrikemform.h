#pragma once
// Module form of the ValdrikEM package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikEmForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikEmForm(QObject* owner = nullptr);
};
