#pragma once
// Free routines shared by every package: lists, integer dates and times and rounding
// (platform/rutinas, which this header brings in), amounts in words, the workstation's
// identity and the SQL conditions built from the range texts that users type in report
// and query screens.
//
// Range conditions. A range text is a comma-separated list; each item is trimmed, an
// item that is exactly empty (",,", a trailing comma) is skipped, and an item that
// begins with "!" is an exclusion. The condition is always one parenthesised term:
//
//     (I1 OR I2 ...)                         only included items
//     (NOT E1 AND NOT E2 ...)                only excluded items
//     ((I1 OR I2 ...) AND NOT E1 AND NOT E2) both
//
// so an exclusion removes its values whatever its place in the list ("1-10,20-30,!5"
// leaves 5 out). The terms are
//
//     col=V                  a single value
//     (col>=A AND col<=B)    a span "a-b"
//     col IS NULL            the words NULL, NADA or NULO (numeric routines)
//     upper(col) like upper('P')   an item holding "%" (text routines)
//     (col=' ' OR col IS NULL)     a blank item, or "!" alone (sRango2Where)
//
// Numbers are written only after they read as a plain decimal number; texts only as
// literals in single quotes with every quote doubled. Anything else raises ErrorRango,
// whose message names the item, so that no typed text becomes part of a statement.
// Column names come from code; one that is not a plain identifier (an optional
// "alias." in front) is refused the same way.

#include "platform/rutinas/RutinasBase.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <stdexcept>

// A range text (or a column name) that cannot become an SQL condition. The message is
// the Spanish text the screen shows.
class ErrorRango : public std::invalid_argument {
public:
    explicit ErrorRango(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// Item n (from 0) of a list split at the separator, at most 254 characters. Separators
// at the start are skipped; an empty item, or one past the end, is absent (nullopt);
// items after an empty one keep their number; an empty list gives an empty text for
// every n; a negative n reads item 0.
std::optional<QString> DameOpcion(QChar separador, const QString& lista, int n);
std::optional<QString> DameOpcion(const QString& lista, int n);

// The text without any occurrence of the character, blanks in front keeping its length.
QString strnochr(const QString& texto, QChar caracter);

// Amounts in Spanish words. Num2Text: the amount plus 0.0005, "... Pesos con 05/100 M.N."
// ("Pesos 05/100 M.N." with sinCon). Num2Text2: another currency, "%1 con %2/100 %3".
// Num2Text3: the whole part alone ("Dos Mil Veintiseis").
QString Num2Text(double importe, bool sinCon = false);
QString Num2Text2(double importe, const QString& moneda, const QString& cierre,
                  bool sinCon = false);
QString Num2Text3(double numero);

// The workstation's name (upper case, at most 15 characters) and the system user's name.
QString dameNombreComputadora();
QString dameUsuarioComputadora();

// Numeric column: numbers, spans "a-b" (negative ends allowed), NULL/NADA/NULO.
QString Rango2Where(const QString& rango, const QString& columna);
// Text column holding a prefix followed by a number ("A17"): whole numbers and spans,
// each number compared as the prefix followed by it; NULL/NADA/NULO.
QString Rango2Where(const QString& rango, const QString& columna, const QString& prefijo);
// Text column: values, spans of texts, "%" patterns, blank items.
QString sRango2Where(const QString& rango, const QString& columna);
// Text column of codes that may hold "-": values and "%" patterns, no spans.
QString c2Rango2Where(const QString& rango, const QString& columna);
QString caRango2Where(const QString& rango, const QString& columna);
// Integer date column: day-first dates (ddmmyy or ddmmyyyy), compared as yyyymmdd.
QString feRango2Where(const QString& rango, const QString& columna);
// Accounts "mayor-sub-ssub..." (at most five whole-number levels) compared with the
// columns CtaMayor, SubCta, SSubCta, SSSubCta and SubCta05 behind the prefix ("p2." or
// empty); one group per account, the groups joined by OR.
QString cuRango2Where(const QString& cuentas, const QString& prefijo);

// The aging buckets of open receivables, shared by the balance look-ups and the aging
// graphs: days overdue from-to (inclusive) and the balance gathered in each; a row whose
// from-days is 0 ends the table.
struct RangoAntiguedad {
    int desde;
    int hasta;
    double saldo;
};
extern RangoAntiguedad grafAntSdo[6];
