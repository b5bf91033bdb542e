#include "catalogs/FotosCliente.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QFileInfo>

namespace fotoscliente {

namespace {
QString tabla(const char* c) { return instal.nombreTabla(QLatin1String(c)); }
}  // namespace

QList<Foto> lista(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select f.CodCli, c.Nombre as NomCliente, f.Fecha, f.Hora, f.Nombre, f.Foto from %1 f "
                            "left outer join %2 c on c.Codigo = f.CodCli where f.CodCli = :cliente "
                            "order by f.Fecha desc, f.Hora desc")
                 .arg(tabla("CLIFO_"), tabla("CLIEN_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.open();
    QList<Foto> r;
    for (; !q.eof(); q.next()) {
        Foto f;
        f.cliente = q.fieldByName(QStringLiteral("CODCLI")).asInteger();
        f.nombreCliente = q.fieldByName(QStringLiteral("NOMCLIENTE")).asString();
        f.fecha = q.fieldByName(QStringLiteral("FECHA")).asInteger();
        f.hora = q.fieldByName(QStringLiteral("HORA")).asInteger();
        f.nombre = q.fieldByName(QStringLiteral("NOMBRE")).asString();
        if (!q.fieldByName(QStringLiteral("FOTO")).isNull()) f.foto = q.fieldByName(QStringLiteral("FOTO")).asBytes();
        r << f;
    }
    q.close();
    tr.commit();
    return r;
}

QByteArray actual(FbDatabase& db, int cliente)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select first 1 Foto from %1 where CodCli = :cliente order by Fecha desc, Hora desc")
                 .arg(tabla("CLIFO_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.open();
    QByteArray r;
    if (!q.eof() && !q.field(0).isNull()) r = q.field(0).asBytes();
    q.close();
    tr.commit();
    return r;
}

void graba(FbDatabase& db, int cliente, const QString& nombreArchivo, const QByteArray& foto)
{
    const QDateTime ahora = reloj::ahora();
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    q.setSQL(QStringLiteral("update or insert into %1 (CodCli, Fecha, Hora, Nombre, Foto) values (:cliente, :fecha, "
                            ":hora, :nombre, :foto) matching (CodCli, Fecha, Hora)")
                 .arg(tabla("CLIFO_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.paramByName(QStringLiteral("fecha")).set(ahora.date().toString(QStringLiteral("yyyyMMdd")).toInt());
    q.paramByName(QStringLiteral("hora")).set(ahora.time().toString(QStringLiteral("HHmmss")).toInt());
    if (foto.isNull()) {
        q.paramByName(QStringLiteral("nombre")).set(QString());
        q.paramByName(QStringLiteral("foto")).setNull();
    } else {
        q.paramByName(QStringLiteral("nombre")).set(QFileInfo(nombreArchivo).fileName());
        q.paramByName(QStringLiteral("foto")).setBytes(foto);
    }
    u.ejecuta([&] { q.execute(); });
    u.commit();
}

void borra(FbDatabase& db, int cliente, int fecha, int hora)
{
    UnidadTrabajo u(db);
    FbQuery q(db, &u.transaccion());
    q.setSQL(QStringLiteral("delete from %1 where CodCli = :cliente and Fecha = :fecha and Hora = :hora")
                 .arg(tabla("CLIFO_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.paramByName(QStringLiteral("fecha")).set(fecha);
    q.paramByName(QStringLiteral("hora")).set(hora);
    u.ejecuta([&] { q.execute(); });
    u.commit();
}

bool esJpeg(const QString& ruta)
{
    const QString ext = QFileInfo(ruta).suffix().toLower();
    return ext == QLatin1String("jpg") || ext == QLatin1String("jpeg");
}

}  // namespace fotoscliente
