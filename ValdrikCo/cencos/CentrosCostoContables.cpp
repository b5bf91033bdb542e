#include "cencos/CentrosCostoContables.h"

#include "comun/ErrorContable.h"
#include "comun/FiltroNombre.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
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
    const CondicionPalabras f = condicionAlternativas(filtro, QStringLiteral("Nombre"));
    QStringList niveles;
    for (int d = 1; d <= 5; ++d) {
        QStringList c;
        for (int i = 0; i < 5; ++i) c << QStringLiteral("%1 %2 0").arg(QLatin1String(kColumnas[i]), i < d ? "<>" : "=");
        niveles << QStringLiteral("(") + c.join(QStringLiteral(" AND ")) + QStringLiteral(")");
    }
    QString sql = QStringLiteral("SELECT CenCos, Depto01, Depto02, Depto03, Depto04, Nombre, Corto FROM %1 WHERE (%2)")
                      .arg(tabla(), niveles.join(QStringLiteral(" OR ")));
    if (cenCos != 0) sql += QStringLiteral(" AND CenCos = :cc");
    sql += yCondicion(f) + QStringLiteral(" ORDER BY CenCos, Depto01, Depto02, Depto03, Depto04");
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(sql);
    if (cenCos != 0) q.paramByName("cc").setInteger(cenCos);
    asignaValores(q, f);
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

namespace {
QString condicionCompleta()
{
    QStringList c;
    for (int i = 0; i < 10; ++i) c << QStringLiteral("%1 = :k%2").arg(QLatin1String(kColumnas[i])).arg(i);
    return c.join(QStringLiteral(" AND "));
}
void asignaClave(FbQuery& q, const std::array<int, 5>& n)
{
    for (int i = 0; i < 10; ++i) q.paramByName(QStringLiteral("k%1").arg(i)).setInteger(i < 5 ? n[i] : 0);
}
QString texto(const std::array<int, 5>& n)
{
    QStringList p;
    for (int v : n) {
        if (v == 0) break;
        p << QString::number(v);
    }
    return p.join(QLatin1Char('-'));
}
}  // namespace

std::optional<CentrosCostoContables::Centro> CentrosCostoContables::lee(const std::array<int, 5>& nivel) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Nombre, Corto FROM %1 WHERE %2").arg(tabla(), condicionCompleta()));
    asignaClave(q, nivel);
    q.open();
    if (q.eof()) return std::nullopt;
    return Centro{nivel, q.field(0).asString(), q.field(1).asString()};
}

int CentrosCostoContables::coincidencias(const std::array<int, 5>& nivel) const
{
    QStringList c;
    for (int i = 0; i < 5 && nivel[i] != 0; ++i) c << QStringLiteral("%1 = :k%2").arg(QLatin1String(kColumnas[i])).arg(i);
    if (c.isEmpty()) return 0;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla(), c.join(QStringLiteral(" AND "))));
    for (int i = 0; i < c.size(); ++i) q.paramByName(QStringLiteral("k%1").arg(i)).setInteger(nivel[i]);
    q.open();
    return q.field(0).asInteger();
}

void CentrosCostoContables::graba(const Centro& c, bool esNuevo)
{
    if (c.nivel[0] == 0) throw ErrorContable(QStringLiteral("Capture el centro de costos."));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    if (esNuevo) {
        q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla(), condicionCompleta()));
        asignaClave(q, c.nivel);
        q.open();
        if (q.field(0).asInteger() > 0)
            throw ErrorContable(QStringLiteral("El centro de costos %1 ya existe.").arg(texto(c.nivel)));
        q.close();
        q.setSQL(QStringLiteral("INSERT INTO %1 (CenCos, Depto01, Depto02, Depto03, Depto04, Depto05, Depto06, Depto07, "
                                "Depto08, Depto09, Nombre, Corto) VALUES (:k0, :k1, :k2, :k3, :k4, :k5, :k6, :k7, :k8, "
                                ":k9, :n, :c)")
                     .arg(tabla()));
    } else {
        q.setSQL(QStringLiteral("UPDATE %1 SET Nombre = :n, Corto = :c WHERE %2").arg(tabla(), condicionCompleta()));
    }
    asignaClave(q, c.nivel);
    q.paramByName("n") = c.nombre;
    q.paramByName("c") = c.corto;
    unidad.ejecuta([&] { q.execute(); });
    if (!esNuevo && q.rowsAffected() == 0)
        throw ErrorContable(QStringLiteral("El centro de costos %1 ya no existe.").arg(texto(c.nivel)));
    unidad.commit();
}

void CentrosCostoContables::borra(const std::array<int, 5>& nivel)
{
    if (coincidencias(nivel) >= 2)
        throw ErrorContable(QStringLiteral("Este centro de costos tiene departamentos,\nVerifiquelo por favor, Gracias!"));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla(), condicionCompleta()));
    asignaClave(q, nivel);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}

std::vector<std::array<int, 5>> CentrosCostoContables::claves() const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT CenCos, Depto01, Depto02, Depto03, Depto04 FROM %1 "
                            "ORDER BY CenCos, Depto01, Depto02, Depto03, Depto04").arg(tabla()));
    std::vector<std::array<int, 5>> r;
    for (q.open(); !q.eof(); q.next()) {
        std::array<int, 5> k{};
        for (int i = 0; i < 5; ++i) k[i] = q.field(i).asInteger();
        r.push_back(k);
    }
    return r;
}
