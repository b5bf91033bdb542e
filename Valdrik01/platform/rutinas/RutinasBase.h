#pragma once
// The routines with no session behind them that screens, grids and every package share:
// integer dates and times as the tables store them, and rounding. "Today" is the one
// clock of the system (platform/reloj).

#include <QDate>
#include <QString>
#include <QTime>

// Integer dates yyyymmdd. A year part of 1 to 99 is a year of the 1900s; below
// 10000101 (0 included) is today; a date that does not exist is 1 January 1900.
QDate Fec2Date(int fecha);
// Day-first digits (ddmmyy or ddmmyyyy) to yymmdd or yyyymmdd; 0 without digits.
int Fec2AMD(const QString& fecha);
// Integer time hhnnss; an impossible time gives an invalid QTime.
QTime Hora2Date(int hora);
// Whole days between two integer dates (read as Fec2Date does), never negative.
int DifDias(int fecha1, int fecha2);

// The value rounded half away from zero at the given decimals (negative decimals round
// to tens, hundreds ...), as the decimal the value was meant to be: 2.675 gives 2.68.
// 0 for a value that is not a finite number.
double Redondea(double valor, int decimales);

// The value rounded at the given decimals with ties to even on the scaled binary value
// (2.5 gives 2, 3.5 gives 4, 0.125 at 2 decimals gives 0.12), as the line and payment
// figures of documents round. 0 for a value or a result that is not a finite number.
double RedondeaPar(double valor, int decimales);
