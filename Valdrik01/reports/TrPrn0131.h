#pragma once
// "Resumen de Compras por Tipo de Impuesto": purchases (200) and returns to suppliers
// (300) of a period, one printed line per tax type of the articles (their first tax),
// returns counting negative, and a grand total. The rows come from the range dialog's
// statement, one per tax type and document type; nothing prints per row.

#include "platform/report/ReporteRango.h"

class TrPrn0131 : public ReporteRango {
public:
    TrPrn0131();

    Grupo* QRGroup1;
    Banda* QRBand1;

    // The seven sums of a row with the sign of its document type (returns negative); a
    // null sum reads as 0.
    static void IBSQLMovtoCalcFields(Registro& r);
};
