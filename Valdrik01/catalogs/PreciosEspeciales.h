#pragma once
// The special prices of a customer (DSCAS_): per article a price with two discounts, a
// validity period, who authorised it and the texts documents print for the discounts.
// Changing them needs "Modificar Clientes", and a row is kept only for an article of the
// catalogue.

#include <QList>
#include <QString>

class FbDatabase;

namespace preciosespeciales {

struct Precio {
    QString articulo;
    QString nombreArticulo;  // read only
    int fecAlta = 0;         // yyyymmdd
    int fecVtoIni = 0;
    int fecVtoFin = 0;
    double precio = 0;
    double descto1 = 0;
    double descto2 = 0;
    bool activo = true;
    int autoriza = 0;
    QString nombreAutoriza;  // read only
    bool sobreSubtotal = false;
    QString texto1, texto2;
};

// Raises FbError.
QList<Precio> lista(FbDatabase& db, int cliente);
// Adds or replaces the row of the customer and article. Raises ErrorCliente (no right,
// no article: nothing written) or FbError.
void graba(FbDatabase& db, int cliente, const Precio& p, bool puedeModificar);
// Raises ErrorCliente (no right) or FbError.
void borra(FbDatabase& db, int cliente, const QString& articulo, bool puedeModificar);
// The price after both discounts: on the price (sobreSubtotal) or one after the other.
double precioCalculado(double precio, double descto1, double descto2, bool sobreSubtotal);

}  // namespace preciosespeciales
