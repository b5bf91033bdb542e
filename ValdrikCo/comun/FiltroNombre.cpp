#include "comun/FiltroNombre.h"

#include "platform/db/FbDatabase.h"
#include "runtime/Vldrutinas.h"

CondicionPalabras condicionAlternativas(const QString& texto, const QString& columna, const QString& prefijo)
{
    CondicionPalabras r;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return r;
    QStringList alternativas;
    // Items are taken while there is one: two separators in a row end the list, as the
    // option lists of the rest of the system read.
    for (int i = 0;; ++i) {
        const auto alt = DameOpcion(QLatin1Char(' '), t, i);
        if (!alt || alt->isEmpty()) break;
        CondicionPalabras a = condicionPalabras(*alt, {columna}, QStringLiteral("%1%2_").arg(prefijo).arg(i));
        if (a.vacia()) continue;
        alternativas << a.sql;
        for (auto& v : a.valores) r.valores.push_back(std::move(v));
    }
    if (!alternativas.isEmpty()) r.sql = QStringLiteral("(") + alternativas.join(QStringLiteral(" or ")) + QStringLiteral(")");
    return r;
}

QString yCondicion(const CondicionPalabras& c)
{
    return c.vacia() ? QString() : QStringLiteral(" AND ") + c.sql;
}

void asignaValores(FbQuery& q, const CondicionPalabras& c)
{
    for (const auto& [nombre, valor] : c.valores) q.paramByName(nombre).set(valor);
}
