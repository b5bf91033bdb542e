#pragma once
// Module form of the ValdrikSo package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikSoForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikSoForm(QObject* owner = nullptr);
};
