#pragma once
// Fixture of the package tests that work on a company: a copy of the template company
// opened by a central data module of its own, the company's settings read, a fixed
// clock (15 March 2026, 10:30), captured messages and the given user. The globals it
// changes are given back, and the windows a test leaves are closed before the database.

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QVariantList>
#include <gtest/gtest.h>
#include <memory>

class PruebaEmpresa : public ::testing::Test {
protected:
    explicit PruebaEmpresa(QString usuario) : usuario_(std::move(usuario)) {}
    void SetUp() override;
    void TearDown() override;

    FbDatabase& db() { return *dm->IBBasesD1; }
    QString tabla(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }
    // Runs a statement with positional values bound as :p0, :p1, ... and commits it.
    void ejecuta(const QString& sql, const QVariantList& valores = {});
    // The first column of the first row, read in a transaction of its own (a null
    // QVariant without rows).
    QVariant valor(const QString& sql, const QVariantList& valores = {});

    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes captura;
    std::unique_ptr<reloj::RelojFijo> reloj_;

private:
    QString usuario_;
    QString usuarioAnterior, empresaAnterior;
    int adminAnterior = 0;
};
