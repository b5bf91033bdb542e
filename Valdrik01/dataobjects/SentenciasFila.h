#pragma once
// The row statements of a company table made from its declaration (schema/DefTabla.h):
// insert, update by key, delete by key and select by key, every value a parameter named
// as its column (":CODIGO"). The key is the declaration's; an object names the columns
// it writes when it writes fewer than the table has, and a column the declaration does
// not have is refused before any statement is made.

#include <QString>
#include <QStringList>

namespace sentencias {

struct Fila {
    QString tabla;        // the physical name
    QStringList llave;    // declared key columns, upper-case, in declaration order
    QStringList columnas; // every declared column, upper-case, in declaration order
};

// The declaration of a company table code ("CLIEN_") under its physical name. Raises
// FbError for a code that is not declared.
Fila de(const char* codigo, const QString& tablaFisica);

// "insert into T (c1, c2, ...) values (:c1, :c2, ...)": the given columns (every
// declared column when none are given).
QString inserta(const Fila& f, const QStringList& columnas = {});
// "update T set c = :c, ... where key = :key": the given columns (every column outside
// the key when none are given).
QString actualiza(const Fila& f, const QStringList& columnas = {});
QString borra(const Fila& f);
QString selecciona(const Fila& f);
// "k1 = :k1 and k2 = :k2 ..." over the key, an alias prefixing the columns when given.
QString condicionLlave(const Fila& f, const QString& alias = QString());

}  // namespace sentencias
