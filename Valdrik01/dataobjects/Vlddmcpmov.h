#pragma once
// The movements of supplier payables (CPMOV_), the twin of the receivables
// movements on the same layout: each supplier invoice, goods receipt or expense
// (a charge) and each payment, return or cheque (a credit) is one row under a
// reference and a date. The column CLIENTE holds the supplier.
//
// Unlike receivables, the caller gives the national-currency amount, the line
// number is read before the insert, and the payment-receipt columns stay empty.

#include "dataobjects/Vlddmmovcartera.h"

#include <QString>

class cDMCPMov : public cDMMovCartera {
public:
    explicit cDMCPMov(FbQuery& consulta);
    // In the caller's unit of work.
    explicit cDMCPMov(UnidadTrabajo& unidad);

    void preparaUpdate();

    // Writes one movement numbered after the highest line of its reference and
    // date (kept in renglon()). When the interest amount is within a cent of zero
    // both interest amounts are computed from the national-currency amount and
    // their rates.
    void insertMovto(const QString& referencia, int fecha, int proveedor, const QString& factura,
                     int plazo, int fecVto, int tipo, int divisa, double importe, double mnImporte,
                     double tCambio, const QString& observaciones, double pInteres,
                     double pIntMoratorio, double capital, double montoInteres, double montoIvaInt,
                     double montoManejoCta, double montoIvaManCta, double montoFonGar,
                     double montoIntMor, double montoIvaIntMor, double montoTotComis,
                     double montoTotComisIva, double montoIsrRetInt);
    // The same from one struct (the payment-receipt fields are not used).
    void insertMovto(MovimientoCartera m);
    // Rewrites the supplier, concept, invoice, term, due date (0 for a credit),
    // remarks, amounts, currency and rate of one movement; everything else stays
    // as stored.
    void updateMovto(const QString& referencia, int fecha, int renglon, int proveedor,
                     const QString& factura, int plazo, int fecVto, int tipo, int divisa,
                     double importe, double mnImporte, double tCambio, const QString& observaciones,
                     const QString& cargoAbono);

    // The line number of the last movement inserted.
    int renglon() const { return renglon_; }

private:
    void registra(const QString& mensaje, const QString& referencia, int fecha, int renglon,
                  int proveedor, int tipo, const QString& factura, int plazo, int fecVto,
                  double mnImporte, int divisa, double tCambio, const QString& observaciones);

    int renglon_ = 0;
};
