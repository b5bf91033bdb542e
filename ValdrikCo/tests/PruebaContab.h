#pragma once
// Fixture of the accounting package's tests: a copy of the template company opened by a
// central data module of its own, a fixed clock, captured messages and a small chart.

#include "PruebaEmpresa.h"
#include "cuentas/CatalogoCuentas.h"

class PruebaContab : public PruebaEmpresa {
protected:
    PruebaContab() : PruebaEmpresa(QStringLiteral("CONTA")) {}

    CatalogoCuentas catalogo() { return CatalogoCuentas(db(), instal); }

    // A chart row with the given key, name and major-account attributes.
    void cuenta(const ClaveCuenta& c, const QString& nombre, int tipoCta = 0, int naturaleza = 0, int subTipo = 0,
                int tomaCat = 0, int cenCos = 0);
    // The first column of the first row as an integer (-1 without rows).
    int entero(const QString& sql, const QVariantList& valores = {});
};
