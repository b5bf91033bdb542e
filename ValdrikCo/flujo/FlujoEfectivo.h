#pragma once
// Cash-flow categories and the generation of a cash-flow statement from the journal.
//
// An account's effective category is the first positive ConFlujo among the account and
// its ancestors up to the major account. A statement's lines classify the normal
// entries (class 1) that move one bank account within a date range: the income pass
// pairs, entry by entry and in line order, the bank's debits with the entry's credit
// lines and gives each bank amount the credit line's category; the expense pass turns
// each counterpart line of a bank credit into an expense of its category, optionally
// the category of the provision that the payment settles.

#include "cuentas/ClaveCuenta.h"

#include <QHash>
#include <QString>

class FbDatabase;
class FbTransaction;
class Instalacion;

class FlujoEfectivo {
public:
    FlujoEfectivo(FbDatabase& db, const Instalacion& inst);

    // The account's effective category from the chart as it is now (0 when none).
    int categoriaEfectiva(const ClaveCuenta& cuenta);

    struct Resultado {
        int ingresos = 0;  // lines written by each pass
        int egresos = 0;
    };
    // Replaces the statement's lines by those of the two passes, in one transaction:
    // a failure leaves the previous lines as they were.
    Resultado genera(int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco, bool buscarProvisiones);

    // The passes themselves, inside the caller's transaction.
    int generaIngresos(FbTransaction& tr, int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco);
    int generaEgresos(FbTransaction& tr, int flujoId, int fecIni, int fecFin, const ClaveCuenta& banco,
                      bool buscarProvisiones);

private:
    struct LineaPoliza {
        int clasePol = 0;
        int fechaPol = 0;
        QString tipoPol;
        int numPol = 0;
        int renglon = 0;
    };
    void cargaCatalogo(FbTransaction& tr);
    int categoria(const ClaveCuenta& c) const;
    int operAdicMayor(int ctaMayor, bool* existe) const;
    void grabaDetalle(FbTransaction& tr, int flujoId, int categoria, int tipo, const LineaPoliza& linea,
                      double importe, const LineaPoliza& fuente);

    FbDatabase& db_;
    const Instalacion& inst_;
    QHash<QString, int> conFlujo_;             // five levels as text -> own ConFlujo
    QHash<int, QVariant> operAdic_;            // major account -> OperAdic (null when unset)
};
