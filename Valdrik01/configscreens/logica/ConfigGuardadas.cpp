#include "configscreens/logica/ConfigGuardadas.h"

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

AlmacenConfig::AlmacenConfig(FbDatabase& db, const QString& tabla) : db_(db), tabla_(tabla) {}

std::vector<ConfigGuardada> AlmacenConfig::consulta(const QString& forma, bool ordenada) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select CODIGO, FORMA, GRUPO, NOMBRE, DESCRIPCION from %1 "
                            "where FORMA = :forma%2")
                 .arg(tabla_, ordenada ? QStringLiteral(" order by GRUPO, CODIGO") : QString()));
    q.paramByName(QStringLiteral("forma")).setString(forma);
    std::vector<ConfigGuardada> filas;
    for (q.open(); !q.eof(); q.next()) {
        ConfigGuardada c;
        c.codigo = q.fieldByName(QStringLiteral("CODIGO")).asInteger();
        c.forma = q.fieldByName(QStringLiteral("FORMA")).asString();
        c.grupo = q.fieldByName(QStringLiteral("GRUPO")).asString();
        c.nombre = q.fieldByName(QStringLiteral("NOMBRE")).asString();
        c.descripcion = q.fieldByName(QStringLiteral("DESCRIPCION")).asString();
        filas.push_back(c);
    }
    tr.commit();
    return filas;
}

std::vector<ConfigGuardada> AlmacenConfig::lista(const QString& forma) const
{
    return consulta(forma, true);
}

std::vector<ConfigGuardada> AlmacenConfig::listaSinOrden(const QString& forma) const
{
    return consulta(forma, false);
}

QStringList AlmacenConfig::grupos(const QString& forma) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select distinct GRUPO from %1 where FORMA = :forma order by GRUPO")
                 .arg(tabla_));
    q.paramByName(QStringLiteral("forma")).setString(forma);
    QStringList g;
    for (q.open(); !q.eof(); q.next()) g << q.fieldByName(QStringLiteral("GRUPO")).asString();
    tr.commit();
    return g;
}

int AlmacenConfig::guarda(const QString& forma, const QString& grupo, const QString& nombre,
                          const QString& descripcion, const QString& usuario,
                          const QByteArray& datos)
{
    UnidadTrabajo unidad(db_);
    FbQuery max(db_, &unidad.transaccion());
    max.setSQL(QStringLiteral("select coalesce(max(CODIGO), 0) as MAXIMO from %1 "
                              "where FORMA = :forma")
                   .arg(tabla_));
    FbQuery ins(db_, &unidad.transaccion());
    ins.setSQL(QStringLiteral("insert into %1 (CODIGO, FORMA, GRUPO, NOMBRE, DESCRIPCION, "
                              "MFECHA, MUSUARIO, DATOS)\n"
                              "values (:codigo, :forma, :grupo, :nombre, :descripcion, "
                              "current_timestamp, :usuario, :datos)")
                   .arg(tabla_));
    int codigo = 0;
    // The number and its insert are one step: a number another workstation took meanwhile
    // (its key, or its row still held) is read again and the next one inserted.
    unidad.ejecuta(
        [&] {
            max.paramByName(QStringLiteral("forma")).setString(forma);
            max.open();
            codigo = max.fieldByName(QStringLiteral("MAXIMO")).asInteger() + 1;
            max.close();
            ins.paramByName(QStringLiteral("codigo")).setInteger(codigo);
            ins.paramByName(QStringLiteral("forma")).setString(forma);
            ins.paramByName(QStringLiteral("grupo")).setString(grupo);
            ins.paramByName(QStringLiteral("nombre")).setString(nombre);
            ins.paramByName(QStringLiteral("descripcion")).setString(descripcion);
            ins.paramByName(QStringLiteral("usuario")).setString(usuario.left(20));
            ins.paramByName(QStringLiteral("datos")).setBytes(datos);
            ins.execute();
        },
        true);
    unidad.commit();
    return codigo;
}

QByteArray AlmacenConfig::datos(const QString& forma, int codigo, bool* existe) const
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select DATOS from %1 where CODIGO = :codigo and FORMA = :forma")
                 .arg(tabla_));
    q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
    q.paramByName(QStringLiteral("forma")).setString(forma);
    q.open();
    const bool hay = !q.eof();
    if (existe) *existe = hay;
    QByteArray b = hay ? q.fieldByName(QStringLiteral("DATOS")).asBytes() : QByteArray();
    tr.commit();
    return b;
}

int AlmacenConfig::elimina(const QString& forma, const QList<int>& codigos)
{
    int borrados = 0;
    for (int codigo : codigos) {
        try {
            UnidadTrabajo unidad(db_);
            FbQuery q(db_, &unidad.transaccion());
            q.setSQL(QStringLiteral("delete from %1 where CODIGO = :codigo and FORMA = :forma")
                         .arg(tabla_));
            q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
            q.paramByName(QStringLiteral("forma")).setString(forma);
            unidad.ejecuta([&q] { q.execute(); });
            const int n = q.rowsAffected();
            unidad.commit();
            borrados += n;
        } catch (const FbError&) {
            // a layout that could not be deleted stays in the list the screen shows again
        }
    }
    return borrados;
}
