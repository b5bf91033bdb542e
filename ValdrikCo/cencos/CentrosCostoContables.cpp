#include "cencos/CentrosCostoContables.h"

#include "comun/FiltroNombre.h"
#include "platform/db/FbDatabase.h"
#include "settings/Vldinsta.h"

namespace {
const char* const kColumnas[] = {"CenCos", "Depto01", "Depto02", "Depto03", "Depto04",
                                 "Depto05", "Depto06", "Depto07", "Depto08", "Depto09"};
}

int FilaCentroCosto::profundidad() const
{
    int d = 0;
    while (d < 5 && nivel[d] != 0) ++d;
    return d;
}

CentrosCostoContables::CentrosCostoContables(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

QString CentrosCostoContables::tabla() const { return inst_.nombreTabla(QStringLiteral("CONCC_")); }

std::vector<FilaCentroCosto> CentrosCostoContables::listado(const QString& filtro, int cenCos) const
{
    const FiltroNombre f(filtro, QStringLiteral("Nombre"));
    QStringList niveles;
    for (int d = 1; d <= 5; ++d) {
        QStringList c;
        for (int i = 0; i < 5; ++i) c << QStringLiteral("%1 %2 0").arg(QLatin1String(kColumnas[i]), i < d ? "<>" : "=");
        niveles << QStringLiteral("(") + c.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    QString sql = QStringLiteral("SELECT CenCos, Depto01, Depto02, Depto03, Depto04, Nombre, Corto FROM %1 WHERE (%2)")
                      .arg(tabla(), niveles.join(QStringLiteral(" OR ")));
    if (cenCos != 0) sql += QStringLiteral(" AND CenCos = :cc");
    sql += f.condicion() + QStringLiteral(" ORDER BY CenCos, Depto01, Depto02, Depto03, Depto04");
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(sql);
    if (cenCos != 0) q.paramByName("cc").setInteger(cenCos);
    f.asigna(q);
    q.open();
    static const int blancos[] = {0, 0, 3, 6, 9, 11};
    std::vector<FilaCentroCosto> r;
    for (; !q.eof(); q.next()) {
        FilaCentroCosto fila;
        for (int i = 0; i < 5; ++i) fila.nivel[i] = q.field(i).asInteger();
        const QString s(blancos[fila.profundidad()], QLatin1Char(' '));
        fila.nombre = s + q.field(5).asString();
        fila.corto = s + q.field(6).asString();
        r.push_back(fila);
    }
    tr.commit();
    return r;
}

QString CentrosCostoContables::nombreCompleto(const std::array<int, 5>& nivel) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    QStringList cond;
    for (int i = 0; i < 10; ++i) cond << QStringLiteral("%1 = :k%2").arg(QLatin1String(kColumnas[i])).arg(i);
    q.setSQL(QStringLiteral("SELECT Nombre FROM %1 WHERE %2").arg(tabla(), cond.join(QStringLiteral(" AND "))));
    auto asigna = [&](int hasta) {
        for (int i = 0; i < 10; ++i)
            q.paramByName(QStringLiteral("k%1").arg(i)).setInteger(i < 5 && i < hasta ? nivel[i] : 0);
    };
    asigna(5);
    q.open();
    if (q.eof()) return QString();
    q.close();
    QStringList nombres;
    for (int n = 1; n <= 5; ++n) {
        if (n > 1 && nivel[n - 1] == 0) continue;
        asigna(n);
        q.open();
        if (!q.eof() && !q.field(0).asString().trimmed().isEmpty()) nombres << q.field(0).asString().trimmed();
        q.close();
    }
    tr.commit();
    return nombres.join(QStringLiteral(", "));
}
