#include "activos/ActivosFijos.h"

#include "comun/ErrorContable.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "platform/rutinas/RutinasBase.h"
#include "settings/Vldinsta.h"

#include <cmath>

namespace {

const QStringList kColumnas = {"Nombre",     "TipoNivel",   "AdqFec",       "AdqPol",       "AdqPolFec",
                               "BajaFec",    "BajaPol",     "BajaPolFec",   "ImporteDed",   "PorcDepre",
                               "VidaUtil",   "CtoRepo",     "ImporteNoDed", "GastosCargo",  "GastosAbono",
                               "OrdDepActCgo", "OrdDepActAbo", "CenCos",    "Depto",        "FecAsigna",
                               "VehMarca",   "VehModelo",   "VehNoPlaca",   "VehSerie",     "VehMotor",
                               "VehChasis"};

QString condicionClave()
{
    QStringList c;
    for (int i = 0; i < ClaveCuenta::kNiveles; ++i) c << QStringLiteral("%1 = :k%2").arg(ClaveCuenta::columnas()[i]).arg(i);
    return c.join(QStringLiteral(" AND "));
}

void asignaClave(FbQuery& q, const ClaveCuenta& c)
{
    for (int i = 0; i < ClaveCuenta::kNiveles; ++i)
        q.paramByName(QStringLiteral("k%1").arg(i)).setInteger(i < 5 ? c.nivel[i] : 0);
}

int meses(const QDate& desde, const QDate& hasta)
{
    return static_cast<int>(std::trunc(std::abs(desde.daysTo(hasta)) / 30.4375));
}

}  // namespace

ActivosFijos::ActivosFijos(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

std::optional<ActivoFijo> ActivosFijos::lee(const ClaveCuenta& clave) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(inst_.nombreTabla(QStringLiteral("CONAF_")), condicionClave()));
    asignaClave(q, clave);
    q.open();
    if (q.eof()) return std::nullopt;
    ActivoFijo a;
    a.clave = clave.recorta(5);
    auto s = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
    auto i = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
    auto d = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asDouble(); };
    a.nombre = s("Nombre");
    a.tipoNivel = i("TipoNivel");
    a.adqFec = i("AdqFec");
    a.adqPol = s("AdqPol");
    a.adqPolFec = i("AdqPolFec");
    a.bajaFec = i("BajaFec");
    a.bajaPol = s("BajaPol");
    a.bajaPolFec = i("BajaPolFec");
    a.importeDed = d("ImporteDed");
    a.porcDepre = d("PorcDepre");
    a.vidaUtil = i("VidaUtil");
    a.ctoRepo = d("CtoRepo");
    a.importeNoDed = d("ImporteNoDed");
    a.gastosCargo = s("GastosCargo");
    a.gastosAbono = s("GastosAbono");
    a.ordDepActCgo = s("OrdDepActCgo");
    a.ordDepActAbo = s("OrdDepActAbo");
    a.cenCos = i("CenCos");
    a.depto = i("Depto");
    a.fecAsigna = i("FecAsigna");
    a.vehMarca = s("VehMarca");
    a.vehModelo = s("VehModelo");
    a.vehNoPlaca = s("VehNoPlaca");
    a.vehSerie = s("VehSerie");
    a.vehMotor = s("VehMotor");
    a.vehChasis = s("VehChasis");
    return a;
}

void ActivosFijos::graba(const ActivoFijo& a, bool esNuevo)
{
    if (a.clave.vacia()) throw ErrorContable(QStringLiteral("Capture la cuenta de mayor del activo."));
    if (a.porcDepre < 0 || a.porcDepre > 100)
        throw ErrorContable(QStringLiteral("El porcentaje anual debe estar entre 0 y 100."));
    const QString t = inst_.nombreTabla(QStringLiteral("CONAF_"));
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    if (esNuevo) {
        q.setSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(t, condicionClave()));
        asignaClave(q, a.clave);
        q.open();
        if (q.field(0).asInteger() > 0)
            throw ErrorContable(QStringLiteral("El activo %1 ya existe.").arg(a.clave.texto()));
        q.close();
        QStringList cols = ClaveCuenta::columnas();
        QStringList vals;
        for (int i = 0; i < ClaveCuenta::kNiveles; ++i) vals << QStringLiteral(":k%1").arg(i);
        cols << kColumnas;
        for (const QString& c : kColumnas) vals << QStringLiteral(":") + c;
        q.setSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, cols.join(", "), vals.join(", ")));
    } else {
        QStringList sets;
        for (const QString& c : kColumnas) sets << c + QStringLiteral(" = :") + c;
        q.setSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(t, sets.join(", "), condicionClave()));
    }
    asignaClave(q, a.clave);
    q.paramByName("Nombre") = a.nombre;
    q.paramByName("TipoNivel").setInteger(a.tipoNivel);
    q.paramByName("AdqFec").setInteger(a.adqFec);
    q.paramByName("AdqPol") = a.adqPol;
    q.paramByName("AdqPolFec").setInteger(a.adqPolFec);
    q.paramByName("BajaFec").setInteger(a.bajaFec);
    q.paramByName("BajaPol") = a.bajaPol;
    q.paramByName("BajaPolFec").setInteger(a.bajaPolFec);
    q.paramByName("ImporteDed").setDouble(a.importeDed);
    q.paramByName("PorcDepre").setDouble(a.porcDepre);
    q.paramByName("VidaUtil").setInteger(a.vidaUtil);
    q.paramByName("CtoRepo").setDouble(a.ctoRepo);
    q.paramByName("ImporteNoDed").setDouble(a.importeNoDed);
    q.paramByName("GastosCargo") = a.gastosCargo;
    q.paramByName("GastosAbono") = a.gastosAbono;
    q.paramByName("OrdDepActCgo") = a.ordDepActCgo;
    q.paramByName("OrdDepActAbo") = a.ordDepActAbo;
    q.paramByName("CenCos").setInteger(a.cenCos);
    q.paramByName("Depto").setInteger(a.depto);
    q.paramByName("FecAsigna").setInteger(a.fecAsigna);
    q.paramByName("VehMarca") = a.vehMarca;
    q.paramByName("VehModelo") = a.vehModelo;
    q.paramByName("VehNoPlaca") = a.vehNoPlaca;
    q.paramByName("VehSerie") = a.vehSerie;
    q.paramByName("VehMotor") = a.vehMotor;
    q.paramByName("VehChasis") = a.vehChasis;
    unidad.ejecuta([&] { q.execute(); });
    if (!esNuevo && q.rowsAffected() == 0)
        throw ErrorContable(QStringLiteral("El activo %1 ya no existe.").arg(a.clave.texto()));
    unidad.commit();
}

void ActivosFijos::borra(const ClaveCuenta& clave)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(inst_.nombreTabla(QStringLiteral("CONAF_")), condicionClave()));
    asignaClave(q, clave);
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
}

Depreciacion ActivosFijos::calcula(int adqFec, double porcDepre, double importeDed, int ejercicio, int periodo) const
{
    int inicio = 0, fin = 0;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Periodo, FecIni, FecFin FROM %1 WHERE Codigo = :c AND (Periodo = 0 OR Periodo = :p)")
                 .arg(inst_.nombreTabla(QStringLiteral("CONCE_"))));
    q.paramByName("c").setInteger(ejercicio);
    q.paramByName("p").setInteger(periodo);
    for (q.open(); !q.eof(); q.next()) {
        if (q.field(0).asInteger() == 0) inicio = q.field(1).asInteger();
        if (q.field(0).asInteger() == periodo) fin = q.field(2).asInteger();
    }
    return calcula(adqFec, porcDepre, importeDed, inicio, fin, true);
}

Depreciacion ActivosFijos::calcula(int adqFec, double porcDepre, double importeDed, int inicioEjercicio, int finPeriodo,
                                   bool)
{
    Depreciacion r;
    const QDate a = Fec2Date(adqFec);
    const QDate e = Fec2Date(inicioEjercicio).addDays(-1);
    const QDate p = Fec2Date(finPeriodo);
    r.mensual = importeDed * porcDepre / 100.0 / 12.0;
    r.vidaMeses = r.mensual == 0 ? 0 : static_cast<int>(std::trunc(1200.0 / porcDepre));
    r.mesesAnteriores = a < e ? meses(a, e) : 0;
    r.anterior = r.mensual * std::min(r.vidaMeses, r.mesesAnteriores);
    if (a > p)
        r.mesesActual = 0;
    else if (a > e)
        r.mesesActual = meses(a, p);
    else
        r.mesesActual = meses(e, p) + 1;
    if (r.mesesAnteriores + r.mesesActual > r.vidaMeses) r.mesesActual = std::max(0, r.vidaMeses - r.mesesAnteriores);
    r.actual = r.mesesActual * r.mensual;
    r.porDepreciar = importeDed - (r.anterior + r.actual);
    return r;
}

QString ActivosFijos::nombreCatalogo(const char* codigoTabla, int codigo) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT Nombre FROM %1 WHERE Codigo = :c").arg(inst_.nombreTabla(QLatin1String(codigoTabla))));
    q.paramByName("c").setInteger(codigo);
    q.open();
    return q.eof() ? QStringLiteral("*** NO REGISTRADO ***") : q.field(0).asString();
}

std::vector<ClaveCuenta> ActivosFijos::claves() const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("SELECT CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05 FROM %1 "
                            "ORDER BY CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, "
                            "SubCta09, SubCta10").arg(inst_.nombreTabla(QStringLiteral("CONAF_"))));
    std::vector<ClaveCuenta> r;
    for (q.open(); !q.eof(); q.next()) {
        ClaveCuenta k;
        for (int i = 0; i < 5; ++i) k.nivel[i] = q.field(i).asInteger();
        r.push_back(k);
    }
    return r;
}
