#pragma once
// Module form of the ValdrikEn package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikEnForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikEnForm(QObject* owner = nullptr);
};
