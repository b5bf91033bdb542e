#include "comun/FiltroNombre.h"

#include "platform/db/FbDatabase.h"
#include "runtime/Vldrutinas.h"

FiltroNombre::FiltroNombre(const QString& texto, const QString& campo, const QString& prefijo)
    : campo_(campo), prefijo_(prefijo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return;
    // Items are taken while there is one: two separators in a row end the list, as the
    // option lists of the rest of the system read.
    for (int i = 0;; ++i) {
        const auto alt = DameOpcion(QLatin1Char(' '), t, i);
        if (!alt || alt->isEmpty()) break;
        QStringList terminos;
        for (int j = 0;; ++j) {
            const auto term = DameOpcion(QLatin1Char('&'), *alt, j);
            if (!term || term->isEmpty()) break;
            terminos << term->toUpper();
        }
        if (!terminos.isEmpty()) alternativas_.push_back(terminos);
    }
}

QString FiltroNombre::condicion() const
{
    if (alternativas_.empty()) return QString();
    QStringList alts;
    for (size_t i = 0; i < alternativas_.size(); ++i) {
        QStringList ands;
        for (int j = 0; j < alternativas_[i].size(); ++j)
            // POSITION treats the term as plain text: '%', '_' and quotes match themselves.
            ands << QStringLiteral("POSITION(CAST(:%1_%2_%3 AS VARCHAR(254)) IN UPPER(%4)) > 0")
                        .arg(prefijo_).arg(i).arg(j).arg(campo_);
        alts << QStringLiteral("(") + ands.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    return QStringLiteral(" AND (") + alts.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

void FiltroNombre::asigna(FbQuery& q) const
{
    for (size_t i = 0; i < alternativas_.size(); ++i)
        for (int j = 0; j < alternativas_[i].size(); ++j)
            q.paramByName(QStringLiteral("%1_%2_%3").arg(prefijo_).arg(i).arg(j)) = alternativas_[i][j];
}
