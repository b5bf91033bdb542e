#pragma once
// The bill-of-lading data of an invoice: the complement switch, transport, driver, dates,
// distance, the other origin and destination (header columns of DOCTO_) and its trailers
// (DOCRE_). Everything is written in the invoice save's unit of work, so the complement
// never reads trailers or fields that were not kept with the invoice.

#include "factura/Factura.h"

#include <QDateTime>
#include <QStringList>

namespace factura {

struct DatosCartaPorte {
    bool activo = false;      // "Complemento Carta Porte"
    int tipoTransporte = 0;   // item of "Tipo de Transporte:"
    QString vehiculo;         // equipment code (TRNEQ_)
    int conductor = 0;        // directory contact
    QDateTime fechaSalida, fechaLlegada;
    int distancia = 0;        // km
    int otroOrigen = 0;       // directory contact, 0: the issuer
    int otroDestino = 0;      // directory contact, 0: the customer
    QStringList remolques;    // trailer codes (TRNEQ_), each once
};

// "Autotransporte Federal" (the default), "Transporte Marítimo", "Transporte Aéreo",
// "Transporte Ferroviario", "Ducto".
const QStringList& tiposTransporte();

class SeccionCartaPorte : public SeccionFactura {
public:
    DatosCartaPorte datos;

    // Adds a trailer; a code already listed or empty is refused (ErrorDocumento) and
    // nothing changes.
    void agregaRemolque(const QString& codigo);
    // Replaces the trailer at that row (same refusals).
    void cambiaRemolque(int fila, const QString& codigo);
    void quitaRemolque(int fila);

    // The header columns and the trailer rows as they stand now.
    void guarda(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
    void carga(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
};

// Code and name of the equipment catalog (TRNEQ_), by code.
std::vector<std::pair<QString, QString>> equiposTransporte(FbDatabase& baseDatos);

}  // namespace factura
