#pragma once
// The company's cancellations in process (DSACA_) and the cancellation requests other
// issuers sent for CFDI the company received (DSAPC_), kept up to date from the stamping
// service. Each operation runs in a transaction of its own and commits once.

#include "cfdi/Importe.h"
#include "cfdi/OficinaFolios.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class FbDatabase;
class Instalacion;

namespace cfdi {

struct PendienteCancelacion {
    long tipo = 0;
    QString serie;
    long noDocto = 0;
    long linea = 0;
    QString estado, estadoCancelacion;
    bool canceladoSAT = false, noCancelable = false;
    QDateTime fecUltEstado;
    QString uuid;
    long clipro = 0;
    long feccan = 0;
};

struct PendienteAceRec {
    QString uuid;
    long linea = 0;
    QDateTime fecAdicion;
    // Who issued the CFDI, to whom, and its total: from the company's own document with
    // that UUID when there is one, else from the imported XML; the issuer falls back to
    // the company itself.
    QString rfcEmisor, emisor, rfcReceptor, receptor;
    std::optional<Importe> total;
};

class CancelacionesEnProceso {
public:
    CancelacionesEnProceso(FbDatabase& db, const Instalacion& in, OficinaFoliosSoap& servicio);

    // The lists the screen shows.
    QList<PendienteCancelacion> pendientes();
    QList<PendienteAceRec> pendientesAceRec();

    // Asks the status of every cancellation in process and stores it. A failing call
    // ends the refresh (later rows keep their status); its text comes back, empty when
    // every row was refreshed.
    QString actualizarEstatus();
    void actualizaRegistro(const PendienteCancelacion& p, const QString& estado, const QString& estadoCancelacion);

    // Refreshes the received requests: those the service no longer lists expire.
    // False (with nothing expired) when the service could not be asked.
    bool actualizarPendAceRec();
    void agregarPendAceRec(const QString& uuid);

    // Answers a received request (aceptar true: accept). True when the service took it
    // (status 1000 or 1001) and the answer was stored; the text of a failure otherwise.
    bool responde(const PendienteAceRec& p, bool aceptar, const QByteArray& pfx, const QString& password,
                  QString& error);

    // The verification lock, held by a live database connection.
    void marcaVerificacionEnProceso();
    bool hayVerificacionEnProceso();
    void desmarcaVerificacionEnProceso();

private:
    QString tabla(const char* codigo) const;

    FbDatabase& db_;
    const Instalacion& in_;
    OficinaFoliosSoap& servicio_;
};

}  // namespace cfdi
