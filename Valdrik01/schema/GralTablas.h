#pragma once
// The generator of the system tables: the connection registry GRSIS_GRSIS, the
// usage-statistics queue GRSTA_GRSTA and the two tables of the SAT mass download.

#include "schema/dmTablas.h"

class GralTablas : public dmTablas {
public:
    explicit GralTablas(FbDatabase& baseDatos) : dmTablas(baseDatos, esquema::Conjunto::Sistema) {}
};
