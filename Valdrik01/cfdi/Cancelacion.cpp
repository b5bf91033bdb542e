#include "cfdi/Cancelacion.h"

#include "cfdi/VldCFD.h"
#include "helpers/Vldponenombres.h"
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
    // The queue has one keeper, the shared helper: its rules (one open request per
    // document, the next line, the administrator's mark) are written once.
    FbQuery q(db);
    cPNombres ayuda(q, const_cast<Instalacion&>(in));
    ayuda.agregaPendienteCancelacion(uuid, motivo, static_cast<int>(relacionTipo), relacionSerie,
                                     static_cast<int>(relacionNoDocto), relacionUUID);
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
