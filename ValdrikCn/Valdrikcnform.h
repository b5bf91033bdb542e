#pragma once
// Module form of the ValdrikCn package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikCnForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikCnForm(QObject* owner = nullptr);
};
