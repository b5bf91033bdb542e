#include "catalogs/PreciosEspeciales.h"

#include "catalogs/ClienteMaestro.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

namespace preciosespeciales {

namespace {

QString tabla(const char* c) { return instal.nombreTabla(QLatin1String(c)); }

void exigeDerecho(bool puedeModificar)
{
    if (!puedeModificar)
        throw ErrorCliente(QStringLiteral("No se permiten Modificaciones,\nGracias por su comprensión!"), QString(),
                           QString(), QStringLiteral("NO PERMITIDO"));
}

}  // namespace

QList<Precio> lista(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select d.*, a.Nombre as NomArt, c.Nombre as NomAut from %1 d left outer join %2 a on "
                            "a.Codigo = d.Articulo left outer join %3 c on c.Codigo = d.Autoriza where d.Cliente = :cliente "
                            "order by d.Articulo")
                 .arg(tabla("DSCAS_"), tabla("ARTIC_"), tabla("DIREC_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.open();
    QList<Precio> r;
    for (; !q.eof(); q.next()) {
        Precio p;
        p.articulo = q.fieldByName(QStringLiteral("ARTICULO")).asString();
        p.nombreArticulo = q.fieldByName(QStringLiteral("NOMART")).asString();
        p.fecAlta = q.fieldByName(QStringLiteral("FECALTA")).asInteger();
        p.fecVtoIni = q.fieldByName(QStringLiteral("FECVTOINI")).asInteger();
        p.fecVtoFin = q.fieldByName(QStringLiteral("FECVTOFIN")).asInteger();
        p.precio = q.fieldByName(QStringLiteral("PRECIO")).asDouble();
        p.descto1 = q.fieldByName(QStringLiteral("DESCTO01")).asDouble();
        p.descto2 = q.fieldByName(QStringLiteral("DESCTO02")).asDouble();
        p.activo = q.fieldByName(QStringLiteral("ACTIVO")).asInteger() != 0;
        p.autoriza = q.fieldByName(QStringLiteral("AUTORIZA")).asInteger();
        p.nombreAutoriza = q.fieldByName(QStringLiteral("NOMAUT")).asString();
        p.sobreSubtotal = q.fieldByName(QStringLiteral("SOBRESUBTOTAL")).asInteger() == 1;
        p.texto1 = q.fieldByName(QStringLiteral("TXTDESCTO01")).asString();
        p.texto2 = q.fieldByName(QStringLiteral("TXTDESCTO02")).asString();
        r << p;
    }
    q.close();
    tr.commit();
    return r;
}

void graba(FbDatabase& db, int cliente, const Precio& p, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    const QString articulo = p.articulo.trimmed();
    UnidadTrabajo u(db);
    {
        FbQuery q(db, &u.transaccion());
        q.setSQL(QStringLiteral("select count(*) from %1 where Codigo = :art").arg(tabla("ARTIC_")));
        q.paramByName(QStringLiteral("art")).set(articulo);
        q.open();
        const bool existe = !articulo.isEmpty() && q.field(0).asInteger() > 0;
        q.close();
        if (!existe)
            throw ErrorCliente(articulo.isEmpty()
                                   ? QStringLiteral("Favor de indicar el artículo.")
                                   : QStringLiteral("El artículo %1 no existe, favor de verificar.").arg(articulo),
                               QStringLiteral("ARTICULO"));
    }
    FbQuery q(db, &u.transaccion());
    q.setSQL(QStringLiteral("update or insert into %1 (Cliente, Articulo, FecAlta, FecVtoIni, FecVtoFin, Precio, Descto01, "
                            "Descto02, Descto03, Descto04, Descto05, Activo, Autoriza, MUsuario, MFecha, SobreSubtotal, "
                            "txtDescto01, txtDescto02) values (:cliente, :articulo, :fecalta, :ini, :fin, :precio, :d1, "
                            ":d2, null, null, null, :activo, :autoriza, :usuario, :mfecha, :sobre, :t1, :t2) matching "
                            "(Cliente, Articulo)")
                 .arg(tabla("DSCAS_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.paramByName(QStringLiteral("articulo")).set(articulo);
    q.paramByName(QStringLiteral("fecalta")).set(p.fecAlta);
    q.paramByName(QStringLiteral("ini")).set(p.fecVtoIni);
    q.paramByName(QStringLiteral("fin")).set(p.fecVtoFin);
    q.paramByName(QStringLiteral("precio")).set(p.precio);
    q.paramByName(QStringLiteral("d1")).set(p.descto1);
    q.paramByName(QStringLiteral("d2")).set(p.descto2);
    q.paramByName(QStringLiteral("activo")).set(p.activo ? 1 : 0);
    q.paramByName(QStringLiteral("autoriza")).set(p.autoriza);
    q.paramByName(QStringLiteral("usuario")).set(UsuarioActual);
    q.paramByName(QStringLiteral("mfecha")).set(reloj::ahora());
    q.paramByName(QStringLiteral("sobre")).set(p.sobreSubtotal ? 1 : 0);
    q.paramByName(QStringLiteral("t1")).set(p.texto1);
    q.paramByName(QStringLiteral("t2")).set(p.texto2);
    u.ejecuta([&] { q.execute(); });
    u.commit();
}

void borra(FbDatabase& db, int cliente, const QString& articulo, bool puedeModificar)
{
    exigeDerecho(puedeModificar);
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    q.setSQL(QStringLiteral("delete from %1 where Cliente = :cliente and Articulo = :articulo").arg(tabla("DSCAS_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.paramByName(QStringLiteral("articulo")).set(articulo.trimmed());
    u.ejecuta([&] { q.execute(); });
    u.commit();
}

double precioCalculado(double precio, double descto1, double descto2, bool sobreSubtotal)
{
    if (sobreSubtotal) return precio - precio * descto1 * 0.01 - precio * descto2 * 0.01;
    return precio * (1 - descto1 * 0.01) * (1 - descto2 * 0.01);
}

}  // namespace preciosespeciales
