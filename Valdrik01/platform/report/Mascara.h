#pragma once
// Display masks as the layouts write them: numbers with "#,0.00", "0000000000" or
// "$,0.00", dates with "dd/mmm/yyyy", "dd 'de' mmmm 'de' yyyy" or "hh:nn:ss ampm".
// The separators, month and day names are those of Mexican Spanish whatever the
// workstation's locale: "," groups thousands, "." marks decimals, months "enero"/"ene".
// Every date the system writes as text with a month name goes through here.
//
// Number masks: '0' a digit always written, '#' a digit written when significant, the
// first '.' the decimal point, a ',' anywhere in the whole part groups by thousands,
// text in quotes and any other character is written as it stands. Up to three sections
// "positive;negative;zero"; without a negative section a negative value is written with
// the positive section and a leading "-". Rounding is half away from zero on the decimal
// the value was meant to be (2.675 with two decimals gives 2.68). An empty mask writes the
// value with up to 15 significant digits.
//
// Date masks: d dd ddd dddd, m mm mmm mmmm (minutes when they follow an hour), yy yyyy,
// h hh, n nn, s ss, z zzz, ampm, am/pm, a/p, '/' and ':' as written, quoted text.

#include <QDateTime>
#include <QString>
#include <QVariant>

QString formateaNumero(double valor, const QString& mascara);
QString formateaFechaHora(const QDateTime& fechaHora, const QString& mascara);
QString formateaFechaHora(const QDate& fecha, const QString& mascara);

// A value as a printed item shows it: numbers through a number mask, dates and times
// through a date mask, anything else as text; without a mask numbers print with up to
// 15 significant digits and dates as "dd/mm/yyyy" (with the time when it is not 0:00).
QString formateaValor(const QVariant& valor, const QString& mascara = QString());

// The spreadsheet number format that shows a number as the mask does ("#,0.00" gives
// "#,##0.00"); empty for a mask that is not a number mask.
QString mascaraHoja(const QString& mascara);

// Month and day names in Spanish (1-based month, 1 = Monday as QDate numbers).
QString nombreMes(int mes, bool corto);
QString nombreDia(int dia, bool corto);
