#pragma once
// Fixture of the sales screens' tests: a copy of the template company opened by a central
// data module of its own, a fixed clock (15 March 2026), captured messages and a user who
// is not an administrator.

#include "PruebaEmpresa.h"

class PruebaVtPantalla : public PruebaEmpresa {
protected:
    PruebaVtPantalla() : PruebaEmpresa(QStringLiteral("VENTAS")) {}
    void SetUp() override;

    // A customer with the given code, name, credit limit and status.
    void cliente(int codigo, const QString& nombre, double limite = 0, int status = 0);
    // A receivable balance of the customer (amount in local currency, due date).
    void saldo(int cliente, const QString& factura, double importe, int fecVto);
    // A user right or option in the settings store.
    void derecho(const QString& clave, const QString& valor);
};
