#include "presupuestos/Presupuestos.h"

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

namespace {
const char* const kCentro[] = {"CenCos", "Depto01", "Depto02", "Depto03", "Depto04"};

void asigna(FbQuery& q, const ClavePresupuesto& k)
{
    for (int i = 0; i < 5; ++i) {
        q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(k.cuenta.nivel[i]);
        q.paramByName(QStringLiteral("d%1").arg(i)).setInteger(k.cenCos[i]);
    }
    q.paramByName("eje").setInteger(k.ejercicio);
}
}  // namespace

Presupuestos::Presupuestos(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

QString Presupuestos::condicion() const
{
    // The budget of an account without cost centre is its rows without cost centre: the
    // budgets kept by cost centre are other budgets and stay as they are.
    QStringList c;
    for (int i = 0; i < 5; ++i) c << QStringLiteral("%1 = :c%2").arg(ClaveCuenta::columnas()[i]).arg(i);
    for (int i = 0; i < 5; ++i) c << QStringLiteral("%1 = :d%2").arg(QLatin1String(kCentro[i])).arg(i);
    c << QStringLiteral("Ejercicio = :eje");
    return c.join(QStringLiteral(" AND "));
}

std::vector<PeriodoPresupuesto> Presupuestos::periodos(int ejercicio) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Periodo, Nombre FROM %1 WHERE Codigo = :e AND Periodo > 0 ORDER BY Periodo")
                 .arg(inst_.nombreTabla(QStringLiteral("CONCE_"))));
    q.paramByName("e").setInteger(ejercicio);
    std::vector<PeriodoPresupuesto> r;
    for (q.open(); !q.eof(); q.next()) r.push_back({q.field(0).asInteger(), q.field(1).asString()});
    return r;
}

bool Presupuestos::existe(const ClavePresupuesto& k) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    QStringList c;
    for (int i = 0; i < 5; ++i) c << QStringLiteral("%1 = :c%2").arg(ClaveCuenta::columnas()[i]).arg(i);
    q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND Ejercicio = :eje")
                 .arg(inst_.nombreTabla(QStringLiteral("COPRS_")), c.join(QStringLiteral(" AND "))));
    for (int i = 0; i < 5; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(k.cuenta.nivel[i]);
    q.paramByName("eje").setInteger(k.ejercicio);
    q.open();
    return q.field(0).asInteger() > 0;
}

QString Presupuestos::carga(const ClavePresupuesto& k, std::vector<PeriodoPresupuesto>& periodos) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Periodo, Importe, Cant1, Cant2, Observ FROM %1 WHERE %2 ORDER BY Periodo, Linea")
                 .arg(inst_.nombreTabla(QStringLiteral("COPRS_")), condicion()));
    asigna(q, k);
    QString observ;
    bool primera = true;
    for (q.open(); !q.eof(); q.next()) {
        if (primera) observ = q.field(4).asString();
        primera = false;
        for (PeriodoPresupuesto& p : periodos)
            if (p.periodo == q.field(0).asInteger()) {
                p.importe = q.field(1).asDouble();
                p.cant1 = q.field(2).asDouble();
                p.cant2 = q.field(3).asDouble();
            }
    }
    return observ;
}

void Presupuestos::graba(const ClavePresupuesto& k, const std::vector<PeriodoPresupuesto>& periodos, const QString& observ)
{
    const QString t = inst_.nombreTabla(QStringLiteral("COPRS_"));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t, condicion()));
    asigna(q, k);
    unidad.ejecuta([&] { q.execute(); });
    q.setSQL(QStringLiteral("SELECT COALESCE(MAX(Linea), 0) FROM %1").arg(t));
    q.open();
    int linea = q.field(0).asInteger();
    q.close();
    q.setSQL(QStringLiteral("INSERT INTO %1 (Linea, CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, "
                            "SubCta08, SubCta09, SubCta10, Ejercicio, Periodo, CenCos, Depto01, Depto02, Depto03, "
                            "Depto04, Depto05, Depto06, Depto07, Depto08, Depto09, Importe, Cant1, Cant2, Observ) "
                            "VALUES (:l, :c0, :c1, :c2, :c3, :c4, 0, 0, 0, 0, 0, :eje, :p, :d0, :d1, :d2, :d3, :d4, "
                            "0, 0, 0, 0, 0, :imp, :c1v, :c2v, :obs)")
                 .arg(t));
    for (const PeriodoPresupuesto& p : periodos) {
        asigna(q, k);
        q.paramByName("l").setInteger(++linea);
        q.paramByName("p").setInteger(p.periodo);
        q.paramByName("imp").setDouble(p.importe);
        q.paramByName("c1v").setDouble(p.cant1);
        q.paramByName("c2v").setDouble(p.cant2);
        q.paramByName("obs") = observ;
        unidad.ejecuta([&] { q.execute(); });
    }
    unidad.commit();
}

void Presupuestos::borra(const ClavePresupuesto& k)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(inst_.nombreTabla(QStringLiteral("COPRS_")), condicion()));
    asigna(q, k);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}

bool Presupuestos::llevaCentroCosto(const ClaveCuenta& cuenta) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT CenCos FROM %1 WHERE CtaMayor = :m AND SubCta = 0 AND SSubCta = 0 AND SSSubCta = 0 "
                            "AND SubCta05 = 0 AND SubCta06 = 0 AND SubCta07 = 0 AND SubCta08 = 0 AND SubCta09 = 0 "
                            "AND SubCta10 = 0")
                 .arg(inst_.nombreTabla(QStringLiteral("CONCU_"))));
    q.paramByName("m").setInteger(cuenta.nivel[0]);
    q.open();
    return !q.eof() && q.field(0).asInteger() == 1;
}
