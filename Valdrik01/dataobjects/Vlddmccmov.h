#pragma once
// The movements of customer receivables (CCMOV_): the charge of an invoice,
// delivery note, layaway or contract and the payments and credits set against
// it, one row each, keyed by reference, date and line. The object only writes
// and reads movements; the balances follow through the balance object
// (Vlddmccsdo.h).
//
// A movement has no sign of its own: its concept's CargoAbono ("C" a charge,
// anything else a credit) decides. Reversals are written by the callers with
// negated amounts. Every national-currency column is computed by the statement
// as its amount times the exchange rate, which is never written as 0.
//
// The caller sets tipoDoc, noDocto and serie once per document; every movement
// inserted or rewritten afterwards carries them.

#include "dataobjects/Vlddmmovcartera.h"

#include <QString>

class Instalacion;
class TDMValdrik;

class cDMCCMov : public cDMMovCartera {
public:
    // On the caller's query with the current company's settings and data module,
    // or with another company's (neither is owned).
    explicit cDMCCMov(FbQuery& consulta);
    cDMCCMov(FbQuery& consulta, Instalacion* instalacion, TDMValdrik* modulo);
    // In the caller's unit of work (the current company's settings and data module
    // when none given).
    explicit cDMCCMov(UnidadTrabajo& unidad, Instalacion* instalacion = nullptr,
                      TDMValdrik* modulo = nullptr);

    void preparaUpdate();

    // Writes one movement numbered after the highest line of its reference and
    // date. An interest amount within a cent of zero is computed from the amount
    // and its rate (each of the two on its own). Remarks are cut to 80
    // characters.
    void insertMovto(const QString& referencia, int fecha, int cliente, const QString& factura,
                     int plazo, int fecVto, int tipo, int divisa, double importe, double tCambio,
                     const QString& observaciones, double pInteres, double pIntMoratorio,
                     double capital, double montoInteres, double montoIvaInt, double montoManejoCta,
                     double montoIvaManCta, double montoFonGar, double montoIntMor,
                     double montoIvaIntMor, double montoTotComis, double montoTotComisIva,
                     double montoIsrRetInt, int formaPago, int repDivisaPrincipal, int fechaPago,
                     int agrupador);
    // The same from one struct (mnImporte is not used: the statement computes it).
    void insertMovto(MovimientoCartera m);

    // Rewrites one movement. A credit (cargoAbono other than "C", any case) gets
    // due date 0. When the interest amount is within a cent of zero both interest
    // amounts are computed from the rates. The rebate, the interest table, the
    // payment-receipt flag, the payment date and the grouping code stay as
    // stored.
    void updateMovto(const QString& referencia, int fecha, int renglon, int cliente,
                     const QString& factura, int plazo, int fecVto, int tipo, int divisa,
                     double importe, double tCambio, const QString& observaciones,
                     const QString& cargoAbono, double pInteres, double pIntMoratorio,
                     double capital, double montoInteres, double montoIvaInt, double montoManejoCta,
                     double montoIvaManCta, double montoFonGar, double montoIntMor,
                     double montoIvaIntMor, double montoTotComis, double montoTotComisIva,
                     double montoIsrRetInt, int formaPago);

private:
    TDMValdrik* modulo_;
};
