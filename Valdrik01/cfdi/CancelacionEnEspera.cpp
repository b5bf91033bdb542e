#include "cfdi/CancelacionEnEspera.h"

#include "cfdi/VldCFD.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

namespace cfdi {

CancelacionesEnProceso::CancelacionesEnProceso(FbDatabase& db, const Instalacion& in, OficinaFoliosSoap& servicio)
    : db_(db), in_(in), servicio_(servicio)
{
}

QString CancelacionesEnProceso::tabla(const char* codigo) const
{
    return in_.nombreTabla(QLatin1String(codigo));
}

QList<PendienteCancelacion> CancelacionesEnProceso::pendientes()
{
    QList<PendienteCancelacion> r;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select a.Tipo, a.Serie, a.NoDocto, a.Linea, a.Estado, a.EstadoCancelacion, a.FecUltEstado, "
                            "a.CanceladoSAT, a.NoCancelable, d.CFDIUUID, d.CliPro, d.FEFecCan as feccan from %1 a "
                            "left join %2 d on d.Tipo = a.Tipo and d.Serie = a.Serie and d.NoDocto = a.NoDocto "
                            "where coalesce(a.CanceladoSF, 0) = 0 and coalesce(a.NoCancelable, 0) = 0 "
                            "order by a.Tipo, a.Serie, a.NoDocto, a.Linea")
                 .arg(tabla("DSACA_"), tabla("DOCTO_")));
    for (q.open(); !q.eof(); q.next()) {
        PendienteCancelacion p;
        p.tipo = q.fieldByName(QStringLiteral("Tipo")).asInteger();
        p.serie = q.fieldByName(QStringLiteral("Serie")).asString();
        p.noDocto = q.fieldByName(QStringLiteral("NoDocto")).asInteger();
        p.linea = q.fieldByName(QStringLiteral("Linea")).asInteger();
        p.estado = q.fieldByName(QStringLiteral("Estado")).asString();
        p.estadoCancelacion = q.fieldByName(QStringLiteral("EstadoCancelacion")).asString();
        p.fecUltEstado = q.fieldByName(QStringLiteral("FecUltEstado")).asDateTime();
        p.canceladoSAT = q.fieldByName(QStringLiteral("CanceladoSAT")).asInteger() == 1;
        p.noCancelable = q.fieldByName(QStringLiteral("NoCancelable")).asInteger() == 1;
        p.uuid = q.fieldByName(QStringLiteral("CFDIUUID")).asString().trimmed();
        p.clipro = q.fieldByName(QStringLiteral("CliPro")).asInteger();
        p.feccan = q.fieldByName(QStringLiteral("feccan")).asInteger();
        r << p;
    }
    tr.commit();
    return r;
}

QList<PendienteAceRec> CancelacionesEnProceso::pendientesAceRec()
{
    QList<PendienteAceRec> r;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select UUID, Linea, FecAdicion from %1 where Estado = 0 order by UUID, Linea")
                 .arg(tabla("DSAPC_")));
    for (q.open(); !q.eof(); q.next())
        r << PendienteAceRec{q.fieldByName(QStringLiteral("UUID")).asString().trimmed(),
                             q.fieldByName(QStringLiteral("Linea")).asInteger(),
                             q.fieldByName(QStringLiteral("FecAdicion")).asDateTime(),
                             {}, {}, {}, {}, std::nullopt};
    q.close();

    // The same UUID may be in several documents or import sessions: the first one speaks.
    FbQuery propio(db_, &tr);
    propio.setSQL(QStringLiteral("select first 1 d.RegFed, d.Nombre, (select sum(coalesce(m.Monto, 0) - "
                                 "coalesce(m.IDescto, 0) + coalesce(m.Impto1, 0) + coalesce(m.Impto2, 0)) from %2 m "
                                 "where m.Tipo = d.Tipo and m.Serie = d.Serie and m.NoDocto = d.NoDocto) as Total "
                                 "from %1 d where d.CFDIUUID = :uuid")
                      .arg(tabla("DOCTO_"), tabla("MOVTO_")));
    FbQuery importado(db_, &tr);
    importado.setSQL(QStringLiteral("select first 1 e.RFCReceptor, e.XMLRecNombre, e.Total, a.RFCEmisor, a.Nombre "
                                    "from %1 e left join %2 a on a.Sesion = e.Sesion and a.Archivo = e.Archivo "
                                    "where e.UUID = :uuid")
                         .arg(tabla("ADXEN_"), tabla("ADXAR_")));
    const auto texto = [](const FbQuery& x, const char* campo) -> std::optional<QString> {
        if (x.eof() || x.fieldByName(QLatin1String(campo)).isNull()) return std::nullopt;
        return x.fieldByName(QLatin1String(campo)).asString().trimmed();
    };
    const auto total = [](const FbQuery& x, const char* campo) -> std::optional<Importe> {
        if (x.eof() || x.fieldByName(QLatin1String(campo)).isNull()) return std::nullopt;
        return redondea(Importe::deDouble(x.fieldByName(QLatin1String(campo)).asDouble()), 2);
    };
    for (PendienteAceRec& p : r) {
        propio.paramByName(QStringLiteral("uuid")).setString(p.uuid);
        propio.open();
        importado.paramByName(QStringLiteral("uuid")).setString(p.uuid);
        importado.open();
        p.rfcEmisor = texto(importado, "RFCEmisor").value_or(RFCFiscal.trimmed());
        p.emisor = texto(importado, "Nombre").value_or(in_.FENombreFiscal.trimmed());
        p.rfcReceptor = texto(propio, "RegFed").value_or(texto(importado, "RFCReceptor").value_or(QString()));
        p.receptor = texto(propio, "Nombre").value_or(texto(importado, "XMLRecNombre").value_or(QString()));
        p.total = total(propio, "Total");
        if (!p.total) p.total = total(importado, "Total");
        propio.close();
        importado.close();
    }
    tr.commit();
    return r;
}

QString CancelacionesEnProceso::actualizarEstatus()
{
    const ConfigServicio& c = servicio_.config();
    for (const PendienteCancelacion& p : pendientes()) {
        retornoValidacion v;
        try {
            v = servicio_.validarUUID(c.usuario, c.password, RFCFiscal, p.uuid);
        } catch (const ErrorCfdi& e) {
            return e.mensaje();
        }
        actualizaRegistro(p, v.estado, v.estatusCancelacion);
    }
    return QString();
}

void CancelacionesEnProceso::actualizaRegistro(const PendienteCancelacion& p, const QString& estado,
                                               const QString& estadoCancelacion)
{
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("update %1 set Estado = :estado, EstadoCancelacion = :estadocan, FecUltEstado = :ahora, "
                                "CanceladoSAT = :cansat, NoCancelable = :nocan, CanceladoSF = :cansf, "
                                "FecCanSF = :feccan where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto and "
                                "Linea = :linea")
                     .arg(tabla("DSACA_")));
        q.paramByName(QStringLiteral("estado")).setString(estado);
        q.paramByName(QStringLiteral("estadocan")).setString(estadoCancelacion);
        q.paramByName(QStringLiteral("ahora")).setDateTime(reloj::ahora());
        q.paramByName(QStringLiteral("cansat")).setInteger(estado == QLatin1String("Cancelado") ? 1 : 0);
        q.paramByName(QStringLiteral("nocan")).setInteger(estado == QLatin1String("No Cancelable") ? 1 : 0);
        const bool enSistema = p.clipro == kClienteCancelado;
        q.paramByName(QStringLiteral("cansf")).setInteger(enSistema ? 1 : 0);
        const QDate fecha = QDate::fromString(QString::number(p.feccan), QStringLiteral("yyyyMMdd"));
        if (enSistema && fecha.isValid()) q.paramByName(QStringLiteral("feccan")).setDate(fecha);
        else q.paramByName(QStringLiteral("feccan")).setNull();
        q.paramByName(QStringLiteral("tipo")).setInteger(p.tipo);
        q.paramByName(QStringLiteral("serie")).setString(p.serie);
        q.paramByName(QStringLiteral("nodocto")).setInteger(p.noDocto);
        q.paramByName(QStringLiteral("linea")).setInteger(p.linea);
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError&) {
        throw;
    }
}

bool CancelacionesEnProceso::actualizarPendAceRec()
{
    const ConfigServicio& c = servicio_.config();
    retornoListaPendientes l;
    try {
        l = servicio_.pendientesCancelar(c.usuario, c.password, RFCFiscal);
    } catch (const ErrorCfdi&) {
        return false;
    }
    {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("update %1 set Revisado = 1 where Estado = 0").arg(tabla("DSAPC_")));
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    }
    if (l.hayPendientes)
        for (const idDoctos& d : l.listaDoctos) agregarPendAceRec(d.uuid);
    UnidadTrabajo unidad(db_);
    FbQuery q(db_, &unidad.transaccion());
    q.setSQL(QStringLiteral("update %1 set Revisado = 0, Estado = 2 where Revisado = 1 and Estado = 0")
                 .arg(tabla("DSAPC_")));
    unidad.ejecuta([&] { q.execute(); });
    unidad.commit();
    return true;
}

void CancelacionesEnProceso::agregarPendAceRec(const QString& uuid)
{
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("select first 1 Linea from %1 where UUID = :uuid and Estado = 0").arg(tabla("DSAPC_")));
        q.paramByName(QStringLiteral("uuid")).setString(uuid);
        q.open();
        const bool hay = !q.eof();
        const long linea = hay ? q.fieldByName(QStringLiteral("Linea")).asInteger() : 0;
        q.close();
        if (hay) {
            q.setSQL(QStringLiteral("update %1 set Revisado = 0 where UUID = :uuid and Linea = :linea").arg(tabla("DSAPC_")));
            q.paramByName(QStringLiteral("uuid")).setString(uuid);
            q.paramByName(QStringLiteral("linea")).setInteger(linea);
        } else {
            q.setSQL(QStringLiteral("insert into %1 (UUID, Linea, FecAdicion, Estado, Revisado) values (:uuid, "
                                    "(select coalesce(max(Linea), 0) + 1 from %1 where UUID = :uuid2), :ahora, 0, 0)")
                         .arg(tabla("DSAPC_")));
            q.paramByName(QStringLiteral("uuid")).setString(uuid);
            q.paramByName(QStringLiteral("uuid2")).setString(uuid);
            q.paramByName(QStringLiteral("ahora")).setDateTime(reloj::ahora());
        }
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError&) {
        // A request that could not be recorded is listed again at the next refresh.
    }
}

bool CancelacionesEnProceso::responde(const PendienteAceRec& p, bool aceptar, const QByteArray& pfx,
                                      const QString& password, QString& error)
{
    const ConfigServicio& c = servicio_.config();
    retornoAceptacionRechazo r;
    try {
        r = aceptar ? servicio_.aceptarCancelacion(c.usuario, c.password, RFCFiscal, p.uuid, password, pfx)
                    : servicio_.rechazoCancelacion(c.usuario, c.password, RFCFiscal, p.uuid, password, pfx);
    } catch (const ErrorCfdi& e) {
        error = QStringLiteral("%1 - %2").arg(aceptar ? 597 : 687).arg(e.mensaje());
        return false;
    }
    const int estatus = r.estatusUUID.toInt();
    if (estatus != 1000 && estatus != 1001) return false;
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("update %1 set AceRec = :acerec, Acuse = :acuse, FecAceRecC = :ahora where UUID = :uuid "
                                "and Linea = :linea").arg(tabla("DSAPC_")));
        q.paramByName(QStringLiteral("acerec")).setInteger(aceptar ? 1 : 2);
        q.paramByName(QStringLiteral("acuse")).setBytes(r.ack.toUtf8());
        q.paramByName(QStringLiteral("ahora")).setDateTime(reloj::ahora());
        q.paramByName(QStringLiteral("uuid")).setString(p.uuid);
        q.paramByName(QStringLiteral("linea")).setInteger(p.linea);
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        error = QStringLiteral("%1 - %2").arg(637).arg(e.mensaje());
        return false;
    }
    return true;
}

void CancelacionesEnProceso::marcaVerificacionEnProceso()
{
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("update or insert into %1 (UUID, Linea, FecAdicion) values ('-1', "
                                "current_connection, :ahora) matching (UUID, Linea)").arg(tabla("DSAPC_")));
        q.paramByName(QStringLiteral("ahora")).setDateTime(reloj::ahora());
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError&) {
    }
}

bool CancelacionesEnProceso::hayVerificacionEnProceso()
{
    try {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select count(*) as n from %1 p where p.UUID = '-1' and exists (select 1 from "
                                "mon$attachments m where m.mon$attachment_id = p.Linea)").arg(tabla("DSAPC_")));
        q.open();
        const bool hay = q.fieldByName(QStringLiteral("n")).asInteger() > 0;
        tr.commit();
        return hay;
    } catch (const FbError&) {
        return false;
    }
}

void CancelacionesEnProceso::desmarcaVerificacionEnProceso()
{
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("delete from %1 where UUID = '-1'").arg(tabla("DSAPC_")));
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError&) {
    }
}

}  // namespace cfdi
