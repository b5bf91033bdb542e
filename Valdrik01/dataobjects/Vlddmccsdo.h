#pragma once
// The balances of customer receivables (CCSDO_): one row per customer, invoice
// and term with its charges, credits and balance in the document's currency, in
// national currency and in dollars, and the date and amount of the last charge
// and of the last credit.
//
// A document's movements reach the balances in one of two ways:
//  - in the program: existeSaldo (the form that loads the last-movement values)
//  for the
//    movement's customer, invoice and term, then updateSaldo when the row
//    exists or insertSaldo when it does not; a reversal is updateSaldo with the
//    amount negated;
//  - in the database: procAplMovtos runs the procedure cxcAplMov for one
//  movement.
// The sums are always added inside the database, never rewritten from values
// read before, so two workstations applying movements to one receivable lose
// nothing: a write conflict between them is run again by the unit of work's
// retry policy, and what still fails reaches the caller as FbError.
//
// Charge or credit: the CargoAbono text, upper-cased, "C" a charge, anything
// else a credit. Dollar values are national-currency values over the selling
// rate of the movement's date (DOLAR_), 1 for a day without a rate.

#include "dataobjects/Vlddmsaldos.h"

#include <QString>

class Instalacion;

class cDMCCSdo : public cDMSaldos {
public:
    // The text argument has no effect; callers pass an empty one.
    cDMCCSdo(FbQuery& consulta, const QString& texto = QString());
    cDMCCSdo(FbQuery& consulta, Instalacion* instalacion, const QString& texto = QString());
    // In the caller's unit of work (with the current company's settings when none given).
    explicit cDMCCSdo(UnidadTrabajo& unidad, Instalacion* instalacion = nullptr);

    // Whether the balance row exists; loads its last-movement values into
    // fecUltC, mUltCgo, fecUltA and mUltAbo (all 0 without a row).
    bool existeSaldo(int cliente, const QString& factura, int plazo);
    // The same test without loading anything.
    bool existeSaldo(int cliente, const wchar_t* factura, int plazo);

    // Applies one movement through cxcAplMov (kept at once in automatic mode with a
    // unit of its own). Reference, invoice and series go trimmed and upper-cased;
    // apostrophes are taken out of the remarks. A write conflict is retried; what still
    // fails is written to the activity log and raised (FbError).
    void procAplMovtos(const QString& referencia, int fecha, int cliente, const QString& factura,
                       int plazo, int fecVto, int tipo, double importe, double tCambio,
                       const QString& observaciones, const QString& cargoAbono, int tipoDoc,
                       int noDocto, const QString& serie);
    // Installs the receivables procedures (each replaced in place, cxcAplMov
    // before the procedure that calls it). Failures are logged and do not stop
    // the others.
    void cargaProcedures();

    QString nombreAplMov = QStringLiteral("cxcAplMov");
    QString nombreAplicaMovtos = QStringLiteral("CCAplicaMovtos");
};
