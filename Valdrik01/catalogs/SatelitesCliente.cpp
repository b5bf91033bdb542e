#include "catalogs/SatelitesCliente.h"

#include "catalogs/ClienteMaestro.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QVariant>
#include <initializer_list>
#include <utility>

namespace {

QString tabla(const char* c) { return instal.nombreTabla(QLatin1String(c)); }

void exigeDerecho(bool puedeModificar)
{
    if (!puedeModificar)
        throw ErrorCliente(QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!"), QString(),
                           QString(), QStringLiteral("NO PERMITIDO"));
}

void ejecuta(FbDatabase& db, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params)
{
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    q.setSQL(sql);
    for (const auto& [n, v] : params) q.paramByName(QLatin1String(n)).set(v);
    u.ejecuta([&] { q.execute(); });
    u.commit();
}

}  // namespace

namespace otrosimpuestos {

QList<Impuesto> lista(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select o.CodigoOImpto, c.Nombre, c.TIPO from %1 o left outer join %2 c on c.Codigo = "
                            "o.CodigoOImpto where o.CodigoClie = :cliente order by o.CodigoOImpto")
                 .arg(tabla("CLIOI_"), tabla("CATOI_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.open();
    QList<Impuesto> r;
    for (; !q.eof(); q.next())
        r << Impuesto{q.field(0).asInteger(), q.field(1).asString(), q.field(2).isNull() ? -1 : q.field(2).asInteger()};
    q.close();
    tr.commit();
    return r;
}

void agrega(FbDatabase& db, int cliente, int impuesto)
{
    ejecuta(db, QStringLiteral("insert into %1 (CodigoClie, CodigoOImpto) values (:c, :i)").arg(tabla("CLIOI_")),
            {{"c", cliente}, {"i", impuesto}});
}

void cambia(FbDatabase& db, int cliente, int anterior, int nuevo, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    ejecuta(db, QStringLiteral("update %1 set CodigoOImpto = :n where CodigoClie = :c and CodigoOImpto = :a").arg(tabla("CLIOI_")),
            {{"n", nuevo}, {"c", cliente}, {"a", anterior}});
}

void borra(FbDatabase& db, int cliente, int impuesto, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    ejecuta(db, QStringLiteral("delete from %1 where CodigoClie = :c and CodigoOImpto = :i").arg(tabla("CLIOI_")),
            {{"c", cliente}, {"i", impuesto}});
}

QString nombreTipo(int tipo)
{
    if (tipo == 0) return QStringLiteral("Impuesto");
    if (tipo == 1) return QStringLiteral("Retención");
    return QString();
}

}  // namespace otrosimpuestos

namespace ingresoscliente {

QList<Ingreso> lista(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Fecha, Linea, Ingreso from %1 where Cliente = :c order by Fecha, Linea").arg(tabla("FCLHI_")));
    q.paramByName(QStringLiteral("c")).set(cliente);
    q.open();
    QList<Ingreso> r;
    for (; !q.eof(); q.next()) r << Ingreso{q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asDouble()};
    q.close();
    tr.commit();
    return r;
}

int agrega(FbDatabase& db, int cliente, int fecha, double ingreso)
{
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    q.setSQL(QStringLiteral("insert into %1 (Cliente, Fecha, Linea, Ingreso) values (:c, :f, (select coalesce(max(Linea), "
                            "0) + 1 from %1 where Cliente = :c2 and Fecha = :f2), :i) returning Linea")
                 .arg(tabla("FCLHI_")));
    q.paramByName(QStringLiteral("c")).set(cliente);
    q.paramByName(QStringLiteral("c2")).set(cliente);
    q.paramByName(QStringLiteral("f")).set(fecha);
    q.paramByName(QStringLiteral("f2")).set(fecha);
    q.paramByName(QStringLiteral("i")).set(ingreso);
    int linea = 0;
    u.ejecuta([&] {
        q.execute();
        linea = q.fieldByName(QStringLiteral("LINEA")).asInteger();
    });
    u.commit();
    return linea;
}

void cambia(FbDatabase& db, int cliente, int fecha, int linea, int fechaNueva, double ingreso, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    ejecuta(db,
            QStringLiteral("update %1 set Fecha = :fn, Ingreso = :i where Cliente = :c and Fecha = :f and Linea = :l")
                .arg(tabla("FCLHI_")),
            {{"fn", fechaNueva}, {"i", ingreso}, {"c", cliente}, {"f", fecha}, {"l", linea}});
}

void borra(FbDatabase& db, int cliente, int fecha, int linea, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    ejecuta(db, QStringLiteral("delete from %1 where Cliente = :c and Fecha = :f and Linea = :l").arg(tabla("FCLHI_")),
            {{"c", cliente}, {"f", fecha}, {"l", linea}});
}

}  // namespace ingresoscliente
