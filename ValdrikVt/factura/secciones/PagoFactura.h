#pragma once
// The other taxes of an invoice's lines, the cash payment recorded without asking for its
// detail, and the check that holds back the stamping of an unpaid single-payment credit
// invoice to a generic tax id. The writes join the caller's unit of work (the line
// operation or the cash save), so they are kept or dropped with it.

#include "factura/Factura.h"

namespace factura {

// OTIMP_ of one line: one row per other tax assigned to the customer (CLIOI_ with the
// catalog CATOI_): rate with two decimals, exchange rate with four (1 when 0), tax and
// local tax with two. A failure undoes the line operation with it, so a line never keeps
// half of its taxes.
class OtrosImpuestosFactura : public OtrosImpuestosRenglon {
public:
    void aplica(UnidadTrabajo& unidad, const ClaveFactura& clave, int linea, int cliente, int divisa,
                double tCambio, double subtotal) override;
    void borra(UnidadTrabajo& unidad, const ClaveFactura& clave, int linea) override;
};

// A cash save whose payment detail is not asked for (setting "restNoDetContadoenFac"): the
// invoice's total becomes its cash payment row (CAJON_, type 1) in the save's unit, with
// payment method 0 and account one blank.
CapturaContado capturaContadoSinDetalle();

// Whether the invoice may be stamped now. A single-payment (FiscCPgo 0) credit invoice
// (FPago 2) to "XAXX010101000" or "XEXX010101000" waits until its balance is settled; once
// settled, one dated two or more days before today first moves to today's date. A failure
// to read or to move the date answers false and is logged: the invoice is stamped another
// time rather than with an unchecked balance or a stale date.
bool verificaCreditoPUEPagado(FbDatabase& baseDatos, int tipo, const QString& serie, int noDocto);

}  // namespace factura
