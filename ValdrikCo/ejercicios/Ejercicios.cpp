#include "ejercicios/Ejercicios.h"

#include "comun/FiltroNombre.h"
#include "platform/db/FbDatabase.h"
#include "settings/Vldinsta.h"

Ejercicios::Ejercicios(FbDatabase& db, const Instalacion& inst) : db_(db), inst_(inst) {}

std::vector<FilaEjercicio> Ejercicios::lista(int ejercicio, int periodo, const QString& filtro) const
{
    const FiltroNombre f(filtro, QStringLiteral("Nombre"));
    QString sql = QStringLiteral("SELECT Codigo, Periodo, Nombre, FecIni, FecFin FROM %1 WHERE ")
                      .arg(inst_.nombreTabla(QStringLiteral("CONCE_")));
    sql += periodo < 1 ? QStringLiteral("Periodo = 0") : QStringLiteral("Codigo = :eje AND Periodo > 0");
    sql += f.condicion() + QStringLiteral(" ORDER BY Codigo, Periodo");
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(sql);
    if (periodo >= 1) q.paramByName("eje").setInteger(ejercicio);
    f.asigna(q);
    q.open();
    std::vector<FilaEjercicio> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asString(),
                     q.field(3).asInteger(), q.field(4).asInteger()});
    tr.commit();
    return r;
}
