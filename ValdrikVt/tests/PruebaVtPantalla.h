#pragma once
// Fixture of the sales screens' tests: a copy of the template company opened by a central
// data module of its own, a fixed clock (15 March 2026), captured messages and a user who
// is not an administrator.

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

class PruebaVtPantalla : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    FbDatabase& db() { return *dm->IBBasesD1; }
    QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }
    // Runs a statement with positional values bound as :p0, :p1, ...
    void ejecuta(const QString& sql, const QVariantList& valores = {});
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    // A customer with the given code, name, credit limit and status.
    void cliente(int codigo, const QString& nombre, double limite = 0, int status = 0);
    // A receivable balance of the customer (amount in local currency, due date).
    void saldo(int cliente, const QString& factura, double importe, int fecVto);
    // A user right or option in the settings store.
    void derecho(const QString& clave, const QString& valor);

    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes captura;
    std::unique_ptr<reloj::RelojFijo> reloj_;
    QString usuarioAnterior, empresaAnterior;
    int adminAnterior = 0;
};
