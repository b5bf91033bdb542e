#pragma once
// Module form of the ValdrikCS package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikCSForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCSForm(QObject* owner = nullptr);
};
