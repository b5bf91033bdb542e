#pragma once
// The balances of supplier payables (CPSDO_): one row per supplier, invoice and
// term with its charges, credits and balance in the document's currency and in
// national currency, and the date and amount of the last charge and of the last
// credit. The column CLIENTE holds the supplier. Unlike receivables, no dollar
// column is written and nothing goes through a stored procedure.
//
// Charge or credit: the CargoAbono text, upper-cased, "C" a charge, anything
// else a credit. The sums are added inside the database; only the four
// last-movement columns are written from the values that the loading
// existeSaldo read.

#include "runtime/cDMGeneral.h"

#include <QString>

class cDMCPSdo : public cDMGeneral {
public:
    explicit cDMCPSdo(FbQuery& consulta);
    // In the caller\'s unit of work.
    explicit cDMCPSdo(UnidadTrabajo& unidad);

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();

    // Whether the row exists; loads its last-movement values (0 without a row).
    bool existeSaldo(int proveedor, const QString& factura, int plazo);
    // The same test without loading anything.
    bool existeSaldo(int proveedor, const char* factura, int plazo);

    // Adds one movement to an existing row; the currency code stays as stored.
    void updateSaldo(int proveedor, const QString& factura, int plazo, double importe,
                     double tCambio, const QString& cargoAbono, int fecha);
    // Creates the row of a new invoice term from its first movement (currency 0).
    void insertSaldo(const QString& referencia, int fecha, int proveedor, const QString& factura,
                     int plazo, int fecVto, int tipo, double importe, double tCambio,
                     const QString& observaciones, const QString& cargoAbono, int tipoDoc,
                     int noDocto, const QString& serie);

    int fecUltC = 0;
    int fecUltA = 0;
    double mUltCgo = 0;
    double mUltAbo = 0;

private:
    bool existe(int proveedor, const QString& factura, int plazo, bool carga);
    void ultimos(bool cargo, double importe, int fecha);
};
