#pragma once
// Fixture of the invoice sections' tests: a copy of the template company opened by a
// central data module of its own, a fixed clock and captured messages.

#include "PruebaEmpresa.h"

class PruebaSecciones : public PruebaEmpresa {
protected:
    PruebaSecciones() : PruebaEmpresa(QStringLiteral("VENTAS")) {}

    int cuenta(const QString& sql, const QVariantList& valores = {}) { return valor(sql, valores).toInt(); }

    // An invoice header (type 600) with the columns the sections read.
    void factura(const QString& serie, int noDocto, int fecha, int cliente = 1, const QString& regFed = "AAA010101AAA",
                 int fPago = 1, int fiscCPgo = 0, int refDias = 0);
};
