#pragma once
// The words a user types in a look-up's search box, turned into a condition: every part
// of every word must appear somewhere in the searched column (or in one of them), case
// ignored. Words are separated by blanks and a word's parts by "&"; the parts reach the
// statement only as bound values ("%part%"), never inside its text, so a quote or any
// other character typed means itself (a "%" or "_" keeps its LIKE meaning).
//
// Table, column and order names that a statement is built with come from code or from
// the settings' checked naming; esIdentificador/esOrden refuse anything else.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

struct CondicionPalabras {
    QString sql;  // "(UPPER(c) LIKE UPPER(CAST(:pb0 ...)) And ...) and (...)", empty: none
    std::vector<std::pair<QString, QVariant>> valores;  // parameter name -> "%part%"
    bool vacia() const { return sql.isEmpty(); }
};

// columnas: the searched columns (alias.column allowed); a part matches when any of them
// holds it. prefijo names the parameters (prefijo0, prefijo1 ...).
CondicionPalabras condicionPalabras(const QString& texto, const QStringList& columnas,
                                    const QString& prefijo = QStringLiteral("pb"));

// A plain SQL name, optionally qualified once ("d.FECHA").
bool esIdentificador(const QString& nombre);
// An ORDER BY list: names separated by commas, each optionally followed by ASC or DESC.
bool esOrden(const QString& orden);
