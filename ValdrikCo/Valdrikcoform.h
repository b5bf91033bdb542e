#pragma once
// Module form of the ValdrikCo package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikCoForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCoForm(QObject* owner = nullptr);
};
