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

namespace cuentascliente {

namespace {
const char* const kClave = "Fuente = 3 and CodigoAlf = ' ' and SubLinea = 0 and Tipo = 4 and CodigoNum = :tipo and "
                           "CodAux = :cliente";
}  // namespace

Cuentas lee(FbDatabase& db, int cliente, int tipoDocto)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select CodConC01, CodConA01 from %1 where %2").arg(tabla("CONCF_"), QLatin1String(kClave)));
    q.paramByName(QStringLiteral("tipo")).set(tipoDocto);
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.open();
    Cuentas c;
    if (!q.eof()) {
        c.existe = true;
        c.cargo = q.field(0).asString();
        c.abono = q.field(1).asString();
    }
    q.close();
    tr.commit();
    return c;
}

void graba(FbDatabase& db, int cliente, int tipoDocto, const QString& cargo, const QString& abono, bool puedeModificar)
{
    const bool existe = lee(db, cliente, tipoDocto).existe;
    if (existe) exigeDerecho(puedeModificar);
    if (existe)
        ejecuta(db,
                QStringLiteral("update %1 set CodConC01 = :cargo, CodConA01 = :abono where %2")
                    .arg(tabla("CONCF_"), QLatin1String(kClave)),
                {{"cargo", cargo}, {"abono", abono}, {"tipo", tipoDocto}, {"cliente", cliente}});
    else
        ejecuta(db,
                QStringLiteral("insert into %1 (Fuente, CodigoAlf, SubLinea, Tipo, CodigoNum, CodAux, CodConC01, "
                               "CodConA01) values (3, ' ', 0, 4, :tipo, :cliente, :cargo, :abono)")
                    .arg(tabla("CONCF_")),
                {{"cargo", cargo}, {"abono", abono}, {"tipo", tipoDocto}, {"cliente", cliente}});
}

}  // namespace cuentascliente

namespace correoscliente {

QList<Correo> lista(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select EMail, Site, Observ from %1 where Codigo = :c order by EMail").arg(tabla("CLIEM_")));
    q.paramByName(QStringLiteral("c")).set(cliente);
    q.open();
    QList<Correo> r;
    for (; !q.eof(); q.next()) r << Correo{q.field(0).asString(), q.field(1).asString(), q.field(2).asString()};
    q.close();
    tr.commit();
    return r;
}

void graba(FbDatabase& db, int cliente, const QString& anterior, const Correo& c, bool puedeModificar)
{
    if (!anterior.isEmpty()) exigeDerecho(puedeModificar);
    try {
        if (anterior.isEmpty())
            ejecuta(db,
                    QStringLiteral("insert into %1 (Codigo, EMail, Site, Observ) values (:c, :e, :s, :o)").arg(tabla("CLIEM_")),
                    {{"c", cliente}, {"e", c.email.trimmed()}, {"s", c.sitio}, {"o", c.notas}});
        else
            ejecuta(db,
                    QStringLiteral("update %1 set EMail = :e, Site = :s, Observ = :o where Codigo = :c and EMail = :a")
                        .arg(tabla("CLIEM_")),
                    {{"c", cliente}, {"e", c.email.trimmed()}, {"s", c.sitio}, {"o", c.notas}, {"a", anterior}});
    } catch (const FbError& e) {
        throw ErrorCliente(
            QStringLiteral("Error al intentar guardar el correo electronico o la pagina, favor de verificar.\n Error: %1")
                .arg(e.mensaje()),
            QStringLiteral("EMAIL"));
    }
}

void borra(FbDatabase& db, int cliente, const QString& email, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    ejecuta(db, QStringLiteral("delete from %1 where Codigo = :c and EMail = :e").arg(tabla("CLIEM_")),
            {{"c", cliente}, {"e", email}});
}

}  // namespace correoscliente

namespace cuentasbancarias {

QList<Cuenta> lista(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Cuenta, Banco, Sucursal, CLAVE, Observ, CtaPrincipal, AgrupaSAT, TipoCuenta, "
                            "FechaApertura from %1 where Codigo = :c order by Cuenta")
                 .arg(tabla("CLIBC_")));
    q.paramByName(QStringLiteral("c")).set(cliente);
    q.open();
    QList<Cuenta> r;
    for (; !q.eof(); q.next())
        r << Cuenta{q.field(0).asString(),       q.field(1).asString(),  q.field(2).asString(),
                    q.field(3).asString(),       q.field(4).asString(),  q.field(5).asInteger() != 0,
                    q.field(6).asInteger(),      q.field(7).asInteger(), q.field(8).asInteger()};
    q.close();
    tr.commit();
    return r;
}

void graba(FbDatabase& db, int cliente, const QString& anterior, const Cuenta& c)
{
    if (c.cuenta.trimmed().isEmpty())
        throw ErrorCliente(QStringLiteral("Favor de indicar la cuenta."), QStringLiteral("CUENTA"));
    const std::initializer_list<std::pair<const char*, QVariant>> valores = {
        {"c", cliente},           {"cuenta", c.cuenta.trimmed()}, {"banco", c.banco},         {"suc", c.sucursal},
        {"clabe", c.clabe},       {"obs", c.notas},               {"ppal", c.principal ? 1 : 0},
        {"sat", c.agrupaSat},     {"tipo", c.tipoCuenta},         {"fecha", c.fechaApertura}, {"ant", anterior}};
    if (anterior.isEmpty())
        ejecuta(db,
                QStringLiteral("insert into %1 (Codigo, Cuenta, Banco, Sucursal, CLAVE, Observ, CtaPrincipal, AgrupaSAT, "
                               "TipoCuenta, FechaApertura) values (:c, :cuenta, :banco, :suc, :clabe, :obs, :ppal, :sat, "
                               ":tipo, :fecha)")
                    .arg(tabla("CLIBC_")),
                {{"c", cliente}, {"cuenta", c.cuenta.trimmed()}, {"banco", c.banco}, {"suc", c.sucursal},
                 {"clabe", c.clabe}, {"obs", c.notas}, {"ppal", c.principal ? 1 : 0}, {"sat", c.agrupaSat},
                 {"tipo", c.tipoCuenta}, {"fecha", c.fechaApertura}});
    else
        ejecuta(db,
                QStringLiteral("update %1 set Cuenta = :cuenta, Banco = :banco, Sucursal = :suc, CLAVE = :clabe, Observ = "
                               ":obs, CtaPrincipal = :ppal, AgrupaSAT = :sat, TipoCuenta = :tipo, FechaApertura = :fecha "
                               "where Codigo = :c and Cuenta = :ant")
                    .arg(tabla("CLIBC_")),
                valores);
}

void borra(FbDatabase& db, int cliente, const QString& cuenta)
{
    ejecuta(db, QStringLiteral("delete from %1 where Codigo = :c and Cuenta = :cuenta").arg(tabla("CLIBC_")),
            {{"c", cliente}, {"cuenta", cuenta}});
}

}  // namespace cuentasbancarias
