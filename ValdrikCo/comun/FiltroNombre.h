#pragma once
// The name search of the accounting selectors, over the look-ups' word condition: the
// trimmed text is split at blanks into alternatives and each alternative at "&" into
// terms; a row matches when, for one alternative, its name holds every term whatever
// the case. The terms reach the database only as bound values.

#include "dialogs/SelPalabras.h"

// columna: the name column as the statement writes it; prefijo names the parameters, so
// several searches can live in one statement. The condition is empty when nothing was
// typed; otherwise one parenthesised OR of the alternatives.
CondicionPalabras condicionAlternativas(const QString& texto, const QString& columna,
                                        const QString& prefijo = QStringLiteral("fn"));

// " AND (...)" to append to a WHERE, or empty text for an empty condition.
QString yCondicion(const CondicionPalabras& c);

class FbQuery;
// Binds the condition's values to a query whose statement holds it.
void asignaValores(FbQuery& q, const CondicionPalabras& c);
