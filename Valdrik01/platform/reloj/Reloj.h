#pragma once
// The one source of "now" for the whole system. Production code never asks the
// operating system for the date or time: documents, logs, numbering by time of day
// and every default date read it here, so a test can fix "today" and get the same
// rows on any machine, in any time zone.

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace reloj {

// The local date and time (the workstation's clock unless a test fixed it).
QDateTime ahora();
QDate hoy();
QTime hora();

// Fixes the clock at a moment; with corre, the clock then runs from it at the real
// pace (for code that measures intervals). An invalid moment gives the system clock back.
void fija(const QDateTime& momento, bool corre = false);
void libera();
bool fijo();

// Fixes the clock for a scope and gives back what was there before.
class RelojFijo {
public:
    explicit RelojFijo(const QDateTime& momento, bool corre = false);
    explicit RelojFijo(const QDate& dia) : RelojFijo(QDateTime(dia, QTime(12, 0))) {}
    ~RelojFijo();
    RelojFijo(const RelojFijo&) = delete;
    RelojFijo& operator=(const RelojFijo&) = delete;

private:
    QDateTime anterior_;
    bool anteriorCorre_;
};

}  // namespace reloj
