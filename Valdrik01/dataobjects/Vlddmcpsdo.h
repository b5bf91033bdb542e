#pragma once
// The balances of supplier payables (CPSDO_): the shared balance rows of Vlddmsaldos.h;
// the column CLIENTE holds the supplier. Unlike receivables, no dollar column is written
// and nothing goes through a stored procedure.

#include "dataobjects/Vlddmsaldos.h"

#include <QString>

class cDMCPSdo : public cDMSaldos {
public:
    explicit cDMCPSdo(FbQuery& consulta);
    // In the caller's unit of work.
    explicit cDMCPSdo(UnidadTrabajo& unidad);

    // Whether the row exists; loads its last-movement values (0 without a row).
    bool existeSaldo(int proveedor, const QString& factura, int plazo);
    // The same test without loading anything.
    bool existeSaldo(int proveedor, const char* factura, int plazo);
};
