#pragma once
// The generator of every company table.

#include "schema/dmTablas.h"

class VldTablas01 : public dmTablas {
public:
    explicit VldTablas01(FbDatabase& baseDatos) : dmTablas(baseDatos, esquema::Conjunto::Empresa) {}
};
