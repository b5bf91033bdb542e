#pragma once
// Module form of the ValdrikNP package: opens its screens and runs its processes by name.

#include "runtime/TdBaseModuloForm.h"

class TdValdrikNPForm : public TdBaseModuloForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdValdrikNPForm(QObject* owner = nullptr);
};
