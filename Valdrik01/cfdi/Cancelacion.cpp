#include "cfdi/Cancelacion.h"

#include "cfdi/VldCFD.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

namespace cfdi {

QList<QPair<QString, QString>> motivosCancelacion()
{
    return {{QStringLiteral("01"), QStringLiteral("01 - Comprobante emitido con errores con relación")},
            {QStringLiteral("02"), QStringLiteral("02 - Comprobante emitido con errores sin relación")},
            {QStringLiteral("03"), QStringLiteral("03 - No se llevó a cabo la operación")},
            {QStringLiteral("04"), QStringLiteral("04 - Operación nominativa relacionada con una factura global")}};
}

QString validaSolicitud(const SolicitudCancelacion& s)
{
    const QString motivo = s.motivo.trimmed();
    bool conocido = false;
    for (const auto& m : motivosCancelacion()) conocido = conocido || m.first == motivo;
    if (!conocido) return QStringLiteral("Indique el motivo de la cancelación.");
    if (s.uuid.trimmed().isEmpty()) return QStringLiteral("El documento no tiene UUID; no se puede cancelar con el proveedor.");
    if (motivo == QLatin1String("01") && s.relacionUUID.trimmed().isEmpty())
        return QStringLiteral("Para el motivo 01 indique el documento que sustituye al cancelado (su UUID).");
    if (motivo == QLatin1String("01")
        && s.relacionUUID.trimmed().compare(s.uuid.trimmed(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("El documento que sustituye no puede ser el mismo que se cancela.");
    return QString();
}

ResultadoCancelacion cancela(OficinaFoliosSoap& servicio, FbDatabase& db, const Instalacion& in,
                             const SolicitudCancelacion& s)
{
    ResultadoCancelacion r;
    r.mensaje = validaSolicitud(s);
    if (!r.mensaje.isEmpty()) return r;
    const QString motivo = s.motivo.trimmed();
    // Only a replacement (reason 01) carries the replacing CFDI.
    const QString relacion = motivo == QLatin1String("01") ? s.relacionUUID.trimmed() : QString();
    const ConfigServicio& c = servicio.config();
    retornoCancelacion rc;
    try {
        rc = s.tipoDocto == tipodoc::Retenciones
                 ? servicio.cancelarRetencion(c.usuario, c.password, s.rfcEmisor, s.uuid.trimmed(), motivo, relacion,
                                              s.passwordPFX.trimmed(), s.archivoPFX)
                 : servicio.cancelarCFDI(c.usuario, c.password, s.rfcEmisor, s.uuid.trimmed(), motivo, relacion,
                                         s.passwordPFX.trimmed(), s.archivoPFX);
    } catch (const ErrorCfdi& e) {
        r.mensaje = e.mensaje();
        return r;
    }
    r.acuse = rc.ack;
    r.estado = rc.estado;
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(1, rc.mensaje + QLatin1Char('\n') + rc.ack,
                                                QStringLiteral("VldCFDOrbalen03"), 775,
                                                QStringLiteral("CFDI Cancelando Documento"), s.tipoDocto,
                                                s.serie, static_cast<int>(s.noDocto));
    if (rc.estado == QLatin1String("Cancelado")) {
        r.cancelado = true;
        r.mensaje = QStringLiteral("Cancelación Terminada Correctamente");
        return r;
    }
    r.enProceso = true;
    try {
        agregaPendienteCancelacion(db, in, s.uuid.trimmed(), motivo, s.tipoDoctoCancelar, s.relacionSerie,
                                   s.relacionNoDocto, relacion);
        r.mensaje = QStringLiteral("Cancelación en Proceso, para verificar el status consulte el buzon de "
                                   "cancelación de Valdrik");
    } catch (const FbError& e) {
        r.mensaje = QStringLiteral("La cancelación quedó en proceso con el proveedor, pero no se pudo registrar en "
                                   "el buzón de cancelación: %1")
                        .arg(e.mensaje());
    }
    return r;
}

void agregaPendienteCancelacion(FbDatabase& db, const Instalacion& in, const QString& uuid, const QString& motivo,
                                long relacionTipo, const QString& relacionSerie, long relacionNoDocto,
                                const QString& relacionUUID)
{
    const QString docto = in.nombreTabla(QStringLiteral("DOCTO_"));
    const QString dsaca = in.nombreTabla(QStringLiteral("DSACA_"));
    FbTransaction tr(db);
    try {
        tr.start();
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select first 1 d.Tipo, d.Serie, d.NoDocto, (select count(*) from %2 a where "
                                "a.Tipo = d.Tipo and a.Serie = d.Serie and a.NoDocto = d.NoDocto and "
                                "(a.Estado is null or (a.Estado = 'Vigente' and "
                                "upper(a.EstadoCancelacion) = 'EN PROCESO'))) as solactivas "
                                "from %1 d where d.CFDIUUID = :uuid")
                     .arg(docto, dsaca));
        q.paramByName(QStringLiteral("uuid")).setString(uuid);
        q.open();
        if (q.eof() || q.fieldByName(QStringLiteral("solactivas")).asInteger() != 0) {
            tr.commit();
            return;
        }
        const long tipo = q.fieldByName(QStringLiteral("Tipo")).asInteger();
        const QString serie = q.fieldByName(QStringLiteral("Serie")).asString();
        const long noDocto = q.fieldByName(QStringLiteral("NoDocto")).asInteger();
        q.close();
        const QDateTime ahora = reloj::ahora();
        q.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, FecAdd) values (:tipo, :serie, :nodocto, "
                                "(select coalesce(max(Linea), 0) + 1 from %1 where Tipo = :tipo2 and Serie = :serie2 "
                                "and NoDocto = :nodocto2), :fecadd)")
                     .arg(dsaca));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(serie);
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.paramByName(QStringLiteral("tipo2")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie2")).setString(serie);
        q.paramByName(QStringLiteral("nodocto2")).setInteger(noDocto);
        q.paramByName(QStringLiteral("fecadd")).setDateTime(ahora);
        q.execute();
        q.setSQL(QStringLiteral("update or insert into %1 (Tipo, Serie, NoDocto, Motivo, RelacionTipo, RelacionSerie, "
                                "RelacionNoDocto, RelacionUUID, MUsuario, MFecha) values (:tipo, :serie, :nodocto, "
                                ":motivo, :reltipo, :relserie, :relnodocto, :reluuid, :usuario, :mfecha) "
                                "matching (Tipo, Serie, NoDocto)")
                     .arg(in.nombreTabla(QStringLiteral("DOCCA_"))));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(serie);
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.paramByName(QStringLiteral("motivo")).setString(motivo);
        q.paramByName(QStringLiteral("reltipo")).setInteger(relacionTipo);
        q.paramByName(QStringLiteral("relserie")).setString(relacionSerie.trimmed());
        q.paramByName(QStringLiteral("relnodocto")).setInteger(relacionNoDocto);
        q.paramByName(QStringLiteral("reluuid")).setString(relacionUUID);
        q.paramByName(QStringLiteral("usuario"))
            .setString((Administrador > 0 ? QStringLiteral("A-") : QString()) + UsuarioActual);
        q.paramByName(QStringLiteral("mfecha")).setDateTime(ahora);
        q.execute();
        tr.commit();
    } catch (const FbError&) {
        tr.deshaceSinFallar();
        throw;
    }
}

datosCancelacion dameDatosCancelacion(FbDatabase& db, const Instalacion& in, long tipo, const QString& serie,
                                      long noDocto)
{
    datosCancelacion d;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select Motivo, RelacionTipo, RelacionSerie, RelacionNoDocto, RelacionUUID from %1 "
                            "where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                 .arg(in.nombreTabla(QStringLiteral("DOCCA_"))));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    q.open();
    if (!q.eof()) {
        d.motivo = q.fieldByName(QStringLiteral("Motivo")).asString().trimmed();
        d.relacionTipo = q.fieldByName(QStringLiteral("RelacionTipo")).asInteger();
        d.relacionSerie = q.fieldByName(QStringLiteral("RelacionSerie")).asString().trimmed();
        d.relacionNoDocto = q.fieldByName(QStringLiteral("RelacionNoDocto")).asInteger();
        d.relacionUUID = q.fieldByName(QStringLiteral("RelacionUUID")).asString().trimmed();
    }
    tr.commit();
    return d;
}

QString dameUUIDCFDI(FbDatabase& db, const Instalacion& in, long tipo, const QString& serie, long noDocto)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select CFDIUUID from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                 .arg(in.nombreTabla(tipo == tipodoc::ReciboPagoMDB ? QStringLiteral("REPDO_")
                                                                     : QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    q.open();
    const QString r = q.eof() ? QString() : q.fieldByName(QStringLiteral("CFDIUUID")).asString().trimmed();
    tr.commit();
    return r;
}

}  // namespace cfdi
