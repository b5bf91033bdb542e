#pragma once
// Cancellation of a stamped CFDI at the provider, and the records it leaves: the
// acknowledgement on the document, and, while the receiver has not answered, the
// request on the queue of cancellations in process (DSACA_) with its reason and
// replacing document (DOCCA_).
//
// The SAT's rule is kept here, not left to the caller: reason "01" (issued with errors,
// replaced) must name the replacing CFDI and is the only reason that sends it; reasons
// "02" to "04" go without a relation.

#include "cfdi/OficinaFolios.h"

#include <QByteArray>
#include <QString>

class FbDatabase;
class Instalacion;

namespace cfdi {

struct datosCancelacion {
    QString motivo;
    long relacionTipo = 0;
    QString relacionSerie;
    long relacionNoDocto = 0;
    QString relacionUUID;
};

struct SolicitudCancelacion {
    int tipoDocto = 0;          // 330001 selects the retention operation
    int tipoDoctoCancelar = 0;  // the document's type, for the queue
    QString serie;
    long noDocto = 0;
    QString uuid;
    QString rfcEmisor;
    QString motivo;             // "01" .. "04"
    QString relacionSerie;
    long relacionNoDocto = 0;
    QString relacionUUID;
    QByteArray archivoPFX;
    QString passwordPFX;
};

struct ResultadoCancelacion {
    bool cancelado = false;  // the service answered "Cancelado"
    bool enProceso = false;  // queued: the receiver must answer
    QString acuse;
    QString estado;
    QString mensaje;         // for the user: the service's text or why it was refused
};

// The reason codes the SAT accepts, with their descriptions.
QList<QPair<QString, QString>> motivosCancelacion();

// Refusal text for a request that breaks the reason rule; empty when it may go.
QString validaSolicitud(const SolicitudCancelacion& s);

// Sends the request (nothing is sent when validaSolicitud refuses it), writes the notice
// of the answer to the activity log and queues the request when it stays in process.
// A service failure comes back in mensaje with nothing queued.
ResultadoCancelacion cancela(OficinaFoliosSoap& servicio, FbDatabase& db, const Instalacion& in,
                             const SolicitudCancelacion& s);

// The queue and the stored cancellation data; each runs in a transaction of its own.
void agregaPendienteCancelacion(FbDatabase& db, const Instalacion& in, const QString& uuid, const QString& motivo,
                                long relacionTipo, const QString& relacionSerie, long relacionNoDocto,
                                const QString& relacionUUID);
datosCancelacion dameDatosCancelacion(FbDatabase& db, const Instalacion& in, long tipo, const QString& serie,
                                      long noDocto);
QString dameUUIDCFDI(FbDatabase& db, const Instalacion& in, long tipo, const QString& serie, long noDocto);

}  // namespace cfdi
