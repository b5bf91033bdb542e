#pragma once
// The summary beside the customer record: the receivables of the month (balance at its
// start, charges and credits so far with the date of the last of each, balance now) and
// the invoiced sales of each month of the current year with their total and the average
// over the months that had invoices.

#include <QDate>
#include <QList>
#include <QString>

class FbDatabase;

namespace resumencliente {

struct Cartera {
    double inicial = 0;
    double cargos = 0;
    double abonos = 0;
    int ultimoCargo = 0;  // yyyymmdd, 0 when none this month
    int ultimoAbono = 0;
    double actual() const { return inicial + cargos - abonos; }
};

struct Mes {
    int annioMes = 0;  // yyyymm
    QString nombre;    // "Ene" .. "Dic"
    double venta = 0;
};

struct Ventas {
    QList<Mes> meses;  // the twelve months of the year of hoy
    double total = 0;
    double promedio = 0;
    int mesesContados = 0;
};

// Movements dated after hoy are left out. Raises FbError.
Cartera cartera(FbDatabase& db, int cliente, const QDate& hoy);
// Invoices (type 600) from the first day of the year of hoy; a month after the current
// one shows in its row but counts in neither the total nor the average. Raises FbError.
Ventas ventas(FbDatabase& db, int cliente, const QDate& hoy);

}  // namespace resumencliente
