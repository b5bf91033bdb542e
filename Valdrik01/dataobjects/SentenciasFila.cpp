#include "dataobjects/SentenciasFila.h"

#include "platform/db/FbDatabase.h"
#include "schema/DefTabla.h"

namespace sentencias {

namespace {

// The columns an object names, checked against the declaration.
QStringList comprueba(const Fila& f, const QStringList& columnas)
{
    QStringList r;
    for (const QString& c : columnas) {
        const QString n = c.trimmed().toUpper();
        if (!f.columnas.contains(n))
            throw FbError(QStringLiteral("La tabla %1 no declara la columna %2").arg(f.tabla, c));
        r << n;
    }
    return r;
}

QStringList asignaciones(const QStringList& columnas, const QString& alias = QString())
{
    QStringList a;
    const QString prefijo = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    for (const QString& c : columnas) a << QStringLiteral("%1%2 = :%2").arg(prefijo, c);
    return a;
}

}  // namespace

Fila de(const char* codigo, const QString& tablaFisica)
{
    const esquema::Definicion* d =
        esquema::busca(esquema::Conjunto::Empresa, QString::fromLatin1(codigo));
    // A declaration may take its fields from another ("como").
    for (int saltos = 0; d && !d->como.isEmpty() && saltos < 8; ++saltos)
        d = esquema::busca(esquema::Conjunto::Empresa, d->como);
    if (!d || !d->errores.isEmpty())
        throw FbError(QStringLiteral("La tabla %1 no está declarada").arg(QLatin1String(codigo)));
    Fila f;
    f.tabla = tablaFisica;
    const QList<esquema::Campo> campos = d->generica ? esquema::camposGenericos() : d->campos;
    for (const esquema::Campo& c : campos) {
        f.columnas << c.nombre.toUpper();
        if (c.llave) f.llave << c.nombre.toUpper();
    }
    return f;
}

QString inserta(const Fila& f, const QStringList& columnas)
{
    const QStringList c = columnas.isEmpty() ? f.columnas : comprueba(f, columnas);
    return QStringLiteral("insert into %1 (%2)\nvalues (:%3)")
        .arg(f.tabla, c.join(QStringLiteral(", ")), c.join(QStringLiteral(", :")));
}

QString condicionLlave(const Fila& f, const QString& alias)
{
    return asignaciones(f.llave, alias).join(QStringLiteral(" and "));
}

QString actualiza(const Fila& f, const QStringList& columnas)
{
    QStringList c;
    if (columnas.isEmpty()) {
        for (const QString& n : f.columnas)
            if (!f.llave.contains(n)) c << n;
    } else {
        c = comprueba(f, columnas);
    }
    return QStringLiteral("update %1 set %2\nwhere %3")
        .arg(f.tabla, asignaciones(c).join(QStringLiteral(", ")), condicionLlave(f));
}

QString borra(const Fila& f)
{
    return QStringLiteral("delete from %1\nwhere %2").arg(f.tabla, condicionLlave(f));
}

QString selecciona(const Fila& f)
{
    return QStringLiteral("select * from %1\nwhere %2").arg(f.tabla, condicionLlave(f));
}

}  // namespace sentencias
