#pragma once
// The end of an invoice's life, without widgets: deleting it and cancelling it.
//
// A stamped invoice is never deleted, whatever CFDI version the company issues: its CFDI
// stays valid at the SAT, and deleting it would lose the XML and the stamp and free its
// origin notes to be invoiced again. Cancelling is the way.
//
// A cancellation first deals with the CFDI (the provider step), then replaces the invoice
// by its placeholder (customer 9998, one line "CANCELADO") in one transaction that also
// writes back the electronic columns, so the placeholder never exists without them. The
// local cancellation never runs behind the SAT's back: when the invoice cannot be read,
// nothing is cancelled; when the provider cannot cancel at the SAT, the user is told to
// cancel the CFDI there and the local cancellation waits for the user's word.

#include "factura/Factura.h"

#include <QString>

class cCFD;
class FbDatabase;
class Instalacion;

namespace factura {

// How the provider step of a cancellation ended.
enum class PasoCancelacion {
    // The local cancellation may go on (CFDI cancelled at the provider, stored as never
    // stamped, or electronic invoicing off).
    Sigue,
    // FEFecCan is set: the invoice was cancelled before.
    YaCancelada,
    // The provider refused or the user left its dialog: nothing changed.
    Rechazada,
    // The CFDI is stamped and the provider has no direct cancellation with the SAT: the
    // user must cancel it at the SAT; nothing changed yet.
    CancelarEnSat,
    // The invoice could not be read: nothing changed.
    ErrorLectura
};

struct ResultadoPasoCancelacion {
    PasoCancelacion paso = PasoCancelacion::Sigue;
    QString mensaje;  // what the user is shown (empty for Sigue)
};

class CancelacionFactura {
public:
    // On the company database and settings, with the screen's CFDI engine (which keeps the
    // electronic columns between the provider step and the local cancellation).
    CancelacionFactura(FbDatabase& baseDatos, Instalacion& instalacion, cCFD& motor);

    // --- deleting
    // Refuses (ErrorFactura, Rechazo::Timbrada) a stamped invoice, and one whose stamp
    // cannot be checked (the refusal then carries the reason).
    void validaBorrado(const ClaveFactura& clave);
    // The kit documents of its lines, its receivables, origin links, stock and rows, in
    // one unit of work; a failure keeps everything (FbError / ErrorDocumento raised).
    void borra(const ClaveFactura& clave);

    // --- cancelling. `cliente` is the customer field, for the activity log.
    ResultadoPasoCancelacion pasoProveedor(const ClaveFactura& clave, const QString& cliente);
    // The user says the CFDI was cancelled at the SAT (after CancelarEnSat): logged, and the
    // local cancellation may go on with the electronic columns kept.
    void aceptaCancelacionEnSat(const ClaveFactura& clave, const QString& cliente);
    // The placeholder replaces the invoice (kit documents deleted first when the company
    // says so) and receives the electronic columns kept by the provider step, all in one
    // transaction; a failure keeps the invoice as it was (the error is raised).
    void cancelaLocal(const ClaveFactura& clave);

    static QString textoTimbrada();
    static QString textoCancelarEnSat();

private:
    // Reads the invoice with its totals and keeps its electronic columns in the engine.
    // False when it has no header.
    bool leeYRespalda(const ClaveFactura& clave, int& fecCan, QString& uuid);

    FbDatabase& db_;
    Instalacion& instal_;
    cCFD& cfd_;
    bool respaldado_ = false;
};

}  // namespace factura
