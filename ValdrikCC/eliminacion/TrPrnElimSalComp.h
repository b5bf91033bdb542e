#pragma once
// The list of open balances to compensate, grouped by customer (or supplier): document,
// issue and due dates, days past due (negative before the due date) and the national-
// currency balance, with a total per customer and a general total. The receivables and
// payables layouts differ only in their title.

#include "platform/report/ReporteRango.h"

#include <QDate>

class TrPrnElimSalComp : public ReporteRango {
public:
    // The days between today and a due date (yyyymmdd): negative before it.
    static int dias(const QDate& hoy, int fecVto);

    Grupo* QRGroup1;

protected:
    TrPrnElimSalComp(const QString& nombre, const QString& titulo);
};

class TrPrnCCElimSalComp : public TrPrnElimSalComp {
public:
    TrPrnCCElimSalComp();
};

class TrPrnCPElimSalComp : public TrPrnElimSalComp {
public:
    TrPrnCPElimSalComp();
};
