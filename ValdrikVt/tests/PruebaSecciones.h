#pragma once
// Fixture of the invoice sections' tests: a copy of the template company opened by a
// central data module of its own, a fixed clock and captured messages.

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

class PruebaSecciones : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    FbDatabase& db() { return *dm->IBBasesD1; }
    QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }

    // Runs a statement with positional values bound as :p0, :p1, ... ("%1" is the table).
    void ejecuta(const QString& sql, const QVariantList& valores = {});
    // The first column of the first row (null QVariant without rows).
    QVariant valor(const QString& sql, const QVariantList& valores = {});
    int cuenta(const QString& sql, const QVariantList& valores = {}) { return valor(sql, valores).toInt(); }

    // An invoice header (type 600) with the columns the sections read.
    void factura(const QString& serie, int noDocto, int fecha, int cliente = 1, const QString& regFed = "AAA010101AAA",
                 int fPago = 1, int fiscCPgo = 0, int refDias = 0);

    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes captura;
    std::unique_ptr<reloj::RelojFijo> reloj_;
    QString usuarioAnterior, empresaAnterior;
};
