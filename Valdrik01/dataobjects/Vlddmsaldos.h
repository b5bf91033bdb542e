#pragma once
// What the balances of receivables (CCSDO_) and of payables (CPSDO_) share: one row per
// customer or supplier (column CLIENTE), invoice and term with its charges, credits and
// balance in the document's currency and in national currency, and the date and amount
// of the last charge and of the last credit. The two differ only in their table and in
// the dollar columns that receivables also keep (national-currency value over the
// selling rate of the movement's date, 1 for a day without a rate).
//
// Charge or credit: the CargoAbono text, upper-cased, "C" a charge, anything else a
// credit. The sums are added inside the database, never rewritten from values read
// before; only the four last-movement columns are written from the values that the
// loading existeSaldo read.

#include "runtime/cDMGeneral.h"

#include <QString>

class cDMSaldos : public cDMGeneral {
public:
    void preparaInsert();
    // Adds a movement's charge and credit to the row of CLIENTE, FACTURA and PLAZO.
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();

    // Adds one movement to an existing row. The last charge (or credit) moves to the
    // movement only when its date is later than the loaded one; the currency code stays
    // as stored.
    void updateSaldo(int cliente, const QString& factura, int plazo, double importe,
                     double tCambio, const QString& cargoAbono, int fecha);
    // Creates the row of an invoice term from its first movement (currency 0).
    void insertSaldo(const QString& referencia, int fecha, int cliente, const QString& factura,
                     int plazo, int fecVto, int tipo, double importe, double tCambio,
                     const QString& observaciones, const QString& cargoAbono, int tipoDoc,
                     int noDocto, const QString& serie);
    // Credits one existing row with an amount in the document's currency and its
    // national-currency value given apart: a balance whose charges and credits went at
    // different rates has no single rate that turns one into the other. The row's rate
    // and currency stay as stored; the last credit follows the rule of updateSaldo.
    void abonaSaldo(int cliente, const QString& factura, int plazo, double importe,
                    double mnImporte, int fecha);
    // The selling rate of the dollar for the date; 1 when the day has none or it is 0.
    double dameTCambioV(int fecha);

    // Last-movement values of the row read by the last loading existeSaldo.
    int fecUltC = 0;
    int fecUltA = 0;
    double mUltCgo = 0;
    double mUltAbo = 0;

protected:
    // The table's code and whether its rows keep dollar columns.
    struct Definicion {
        const char* tabla;
        bool dolares;
    };
    cDMSaldos(FbQuery& consulta, Definicion d) : cDMGeneral(consulta), def_(d) {}
    cDMSaldos(UnidadTrabajo& unidad, Definicion d) : cDMGeneral(unidad), def_(d) {}

    // Whether the row exists; with `carga`, loads its last-movement values (all 0
    // without a row).
    bool existe(int cliente, const QString& factura, int plazo, bool carga);

private:
    // The four last-movement parameters of a movement by the rule above.
    void ultimos(bool cargo, double importe, int fecha);
    // The charge and credit of one movement, with their dollar values.
    void importes(bool cargo, double importe, double tCambio, int fecha);

    Definicion def_;
};
