#include "polizas/ReaplicaSaldos.h"

#include "platform/db/FbDatabase.h"
#include "polizas/Polizas.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

OpcionesReaplicacion OpcionesReaplicacion::de(const FbDatabase& db, const Instalacion& inst, int ejercicio)
{
    OpcionesReaplicacion op;
    op.baseDatos = db.databaseName();
    op.usuario = db.userName();
    op.clave = db.password();
    op.ejercicio = ejercicio;
    op.tablaSaldos = inst.nombreTabla(QStringLiteral("CONSD_"));
    op.tablaPolizas = inst.nombreTabla(QStringLiteral("CONP2_"));
    op.tablaEjercicios = inst.nombreTabla(QStringLiteral("CONCE_"));
    return op;
}

ResultadoReaplicacion ReaplicaSaldos::ejecuta(FbDatabase& db, const OpcionesReaplicacion& op, const Avance& avance)
{
    ResultadoReaplicacion r;
    ContextoDatos ctx;
    ctx.baseDatos = &db;
    UnidadTrabajo u(ctx);
    try {
        FbQuery q(db, &u.transaccion());
        q.setSQL(QStringLiteral("select TOTREGS, REGACTUAL from reaplicaPolizas(:e, :s, :l, :c)"));
        q.paramByName(QStringLiteral("e")).setInteger(op.ejercicio);
        q.paramByName(QStringLiteral("s")).setString(op.tablaSaldos);
        q.paramByName(QStringLiteral("l")).setString(op.tablaPolizas);
        q.paramByName(QStringLiteral("c")).setString(op.tablaEjercicios);
        q.open();
        if (!q.eof()) r.total = q.field(0).asInteger();
        for (; !q.eof(); q.next()) {
            r.registros = q.field(1).asInteger();
            if (avance && !avance(r.registros, r.total)) {
                r.estado = ResultadoReaplicacion::Estado::Cancelado;
                q.close();
                u.deshace();
                return r;
            }
        }
        q.close();
        Polizas::rellenaCeros(u, op.tablaSaldos, op.ejercicio);
        u.commit();
    } catch (const FbError& e) {
        u.deshace();
        r.estado = ResultadoReaplicacion::Estado::Fallido;
        r.error = e.mensaje();
    } catch (const std::exception& e) {
        u.deshace();
        r.estado = ResultadoReaplicacion::Estado::Fallido;
        r.error = QString::fromLocal8Bit(e.what());
    }
    return r;
}

ResultadoReaplicacion ReaplicaSaldos::ejecutaPropia(const OpcionesReaplicacion& op, const Avance& avance)
{
    FbDatabase db;
    db.setDatabaseName(op.baseDatos);
    if (!op.usuario.isEmpty()) db.setUserName(op.usuario);
    db.setPassword(op.clave);
    try {
        db.open();
    } catch (const FbError& e) {
        ResultadoReaplicacion r;
        r.estado = ResultadoReaplicacion::Estado::Fallido;
        r.error = e.mensaje();
        return r;
    }
    ResultadoReaplicacion r = ejecuta(db, op, avance);
    db.close();
    return r;
}

QStringList ReaplicaSaldos::nombresEjercicios(FbDatabase& db, const Instalacion& inst)
{
    QStringList r;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Nombre from %1 where Periodo = 0 order by Codigo")
                 .arg(inst.nombreTabla(QStringLiteral("CONCE_"))));
    for (q.open(); !q.eof(); q.next()) r << q.field(0).asString();
    return r;
}

int ReaplicaSaldos::codigoEjercicio(FbDatabase& db, const Instalacion& inst, const QString& nombre)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Codigo from %1 where Periodo = 0 and Nombre = :n")
                 .arg(inst.nombreTabla(QStringLiteral("CONCE_"))));
    q.paramByName(QStringLiteral("n")).setString(nombre);
    int codigo = 0;
    for (q.open(); !q.eof(); q.next()) codigo = q.field(0).asInteger();
    return codigo;
}
