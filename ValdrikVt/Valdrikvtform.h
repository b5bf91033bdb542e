#pragma once
// Module form of the ValdrikVt package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikVtForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikVtForm(QObject* owner = nullptr);
};
