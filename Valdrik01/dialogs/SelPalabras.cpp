#include "dialogs/SelPalabras.h"

#include "runtime/Vldrutinas.h"

#include <QRegularExpression>

namespace {

// Long enough for the longest word DameOpcion gives (254) and its two '%'. Cast so the
// engine never shapes the value after a short column (which would refuse a long word).
constexpr int kLargoPatron = 260;

QString comparacion(const QString& columna, const QString& parametro)
{
    return QStringLiteral("UPPER(%1) LIKE UPPER(CAST(:%2 AS VARCHAR(%3) CHARACTER SET ISO8859_1))")
        .arg(columna, parametro)
        .arg(kLargoPatron);
}

}  // namespace

CondicionPalabras condicionPalabras(const QString& texto, const QStringList& columnas,
                                    const QString& prefijo)
{
    CondicionPalabras c;
    const QString limpio = texto.trimmed();
    if (limpio.isEmpty() || columnas.isEmpty()) return c;
    for (const QString& col : columnas)
        if (!esIdentificador(col)) return c;

    for (int w = 0;; ++w) {
        const std::optional<QString> palabra = DameOpcion(QChar(' '), limpio, w);
        if (!palabra || palabra->isEmpty()) break;
        QStringList partes;
        for (int p = 0;; ++p) {
            const std::optional<QString> parte = DameOpcion(QChar('&'), *palabra, p);
            if (!parte || parte->isEmpty()) break;
            const QString nombre = prefijo + QString::number(c.valores.size());
            c.valores.emplace_back(nombre, QVariant(QStringLiteral("%") + *parte + QStringLiteral("%")));
            QStringList alternativas;
            for (const QString& col : columnas) alternativas << comparacion(col, nombre);
            partes << (alternativas.size() == 1 ? alternativas.front()
                                                : QStringLiteral("(") + alternativas.join(QStringLiteral(" or ")) + QStringLiteral(")"));
        }
        if (partes.isEmpty()) break;
        const QString grupo = partes.join(QStringLiteral(" And "));
        c.sql += c.sql.isEmpty() ? QStringLiteral("(%1)").arg(grupo)
                                 : QStringLiteral(" and (%1)").arg(grupo);
    }
    return c;
}

bool esIdentificador(const QString& nombre)
{
    static const QRegularExpression re(
        QStringLiteral("^([A-Za-z][A-Za-z0-9_$]*\\.)?[A-Za-z][A-Za-z0-9_$]*$"));
    return re.match(nombre).hasMatch();
}

bool esOrden(const QString& orden)
{
    const QStringList items = orden.split(u',');
    for (const QString& item : items) {
        const QStringList p = item.simplified().split(u' ');
        if (p.isEmpty() || p.size() > 2 || !esIdentificador(p[0])) return false;
        if (p.size() == 2 && p[1].compare(QLatin1String("asc"), Qt::CaseInsensitive) != 0
            && p[1].compare(QLatin1String("desc"), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}
