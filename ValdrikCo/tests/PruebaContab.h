#pragma once
// Fixture of the accounting package's tests: a copy of the template company opened by a
// central data module of its own, a fixed clock, captured messages and a small chart.

#include "cuentas/CatalogoCuentas.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <gtest/gtest.h>
#include <memory>

class PruebaContab : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    FbDatabase& db() { return *dm->IBBasesD1; }
    CatalogoCuentas catalogo() { return CatalogoCuentas(db(), instal); }
    QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }

    // A chart row with the given key, name and major-account attributes.
    void cuenta(const ClaveCuenta& c, const QString& nombre, int tipoCta = 0, int naturaleza = 0, int subTipo = 0,
                int tomaCat = 0, int cenCos = 0);
    // Runs a statement with positional values bound as :p0, :p1, ...
    void ejecuta(const QString& sql, const QVariantList& valores = {});
    int entero(const QString& sql, const QVariantList& valores = {});

    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes captura;
    std::unique_ptr<reloj::RelojFijo> reloj_;
    QString usuarioAnterior;
    QString empresaAnterior;
};
