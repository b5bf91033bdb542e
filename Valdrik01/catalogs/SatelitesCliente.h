#pragma once
// Rows of a customer's own satellite tables: the other taxes and withholdings that apply
// to its documents (CLIOI_) and its income history by date (FCLHI_). New rows may be added
// by anyone who can open the customer; changes and deletions need "Modificar Clientes".

#include <QList>
#include <QString>

class FbDatabase;

namespace otrosimpuestos {

struct Impuesto {
    int codigo = 0;
    QString nombre;
    int tipo = -1;  // 0 tax, 1 withholding; -1 not in the catalogue
};

// Only the rows the customer has (none is no row). Raises FbError.
QList<Impuesto> lista(FbDatabase& db, int cliente);
// Raise ErrorCliente (no right) or FbError.
void agrega(FbDatabase& db, int cliente, int impuesto);
void cambia(FbDatabase& db, int cliente, int anterior, int nuevo, bool puedeModificar);
void borra(FbDatabase& db, int cliente, int impuesto, bool puedeModificar);
// "Impuesto", "Retención" or empty.
QString nombreTipo(int tipo);

}  // namespace otrosimpuestos

namespace ingresoscliente {

struct Ingreso {
    int fecha = 0;  // yyyymmdd
    int linea = 0;
    double ingreso = 0;
};

QList<Ingreso> lista(FbDatabase& db, int cliente);
// A new income takes the next line of its customer and date, so two on one date both
// stay. Returns the line. Raises FbError.
int agrega(FbDatabase& db, int cliente, int fecha, double ingreso);
void cambia(FbDatabase& db, int cliente, int fecha, int linea, int fechaNueva, double ingreso, bool puedeModificar);
void borra(FbDatabase& db, int cliente, int fecha, int linea, bool puedeModificar);

}  // namespace ingresoscliente

namespace cuentascliente {

// The charge and credit accounts of the customer for one kind of document (600 invoices,
// 800 returns, 700 delivery notes, 4000 lay-aways, 300002 credit notes).
struct Cuentas {
    QString cargo;
    QString abono;
    bool existe = false;
};
Cuentas lee(FbDatabase& db, int cliente, int tipoDocto);
// A first row may be written by anyone; changing a stored one needs "Modificar Clientes".
// Raises ErrorCliente (no right) or FbError.
void graba(FbDatabase& db, int cliente, int tipoDocto, const QString& cargo, const QString& abono, bool puedeModificar);

}  // namespace cuentascliente

namespace correoscliente {

struct Correo {
    QString email, sitio, notas;
};
QList<Correo> lista(FbDatabase& db, int cliente);
// anterior empty: a new row. Changing or removing a stored one needs "Modificar
// Clientes". A database failure raises ErrorCliente with the address message.
void graba(FbDatabase& db, int cliente, const QString& anterior, const Correo& c, bool puedeModificar);
void borra(FbDatabase& db, int cliente, const QString& email, bool puedeModificar);

}  // namespace correoscliente

namespace cuentasbancarias {

struct Cuenta {
    QString cuenta, banco, sucursal, clabe, notas;
    bool principal = false;
    int agrupaSat = 0;
    int tipoCuenta = 0;
    int fechaApertura = 0;  // yyyymmdd
};
QList<Cuenta> lista(FbDatabase& db, int cliente);
// anterior empty: a new account. An account without number is refused (ErrorCliente);
// a database failure raises FbError.
void graba(FbDatabase& db, int cliente, const QString& anterior, const Cuenta& c);
void borra(FbDatabase& db, int cliente, const QString& cuenta);

}  // namespace cuentasbancarias
