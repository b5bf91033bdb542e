#pragma once
// Module form of the ValdrikCC package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikCCForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCCForm(QObject* owner = nullptr);
};
