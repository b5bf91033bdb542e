#pragma once
// How long headless work tells its progress: the step just done (from 1), the number of
// steps and a text of what it did. A screen passes one that moves a progress window
// (TdBarraAvance::avance); headless callers pass none.

#include <QString>
#include <functional>

using AvanceProceso = std::function<void(int paso, int total, const QString& texto)>;
