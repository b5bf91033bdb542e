#pragma once
// The conversions the configuration screens apply between their controls and the
// settings: the whole-number and decimal readings of a text as the screens have always
// done them ("12abc" is 12, "abc" is 0, never an error) and the general notation of a
// real (up to 15 significant digits, no trailing zeros).

#include <QString>

namespace conversion {

// Leading blanks skipped, an optional sign, then the digits up to the first other
// character; 0 when there are none.
long enteroTexto(const QString& texto);
// The same for a decimal number with '.' as the decimal point; 0.0 when there is none.
double decimalTexto(const QString& texto);
// Up to 15 significant digits, no trailing zeros, '.' as the decimal point.
QString generalDecimal(double valor);

}  // namespace conversion
