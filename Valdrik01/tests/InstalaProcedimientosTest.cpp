// Installing the stored procedures from their templates: each one replaced in place,
// so a procedure that others call is never dropped, and one refused by the server keeps
// its previous text.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "runtime/Vldlog.h"
#include "schemaupgrade/InstalaProcedimientos.h"

#include <gtest/gtest.h>
#include <QMap>

namespace {

struct CasoSentencia {
    const char* nombre;
    const char* procedimiento;
    const char* plantilla;
    const char* esperada;  // empty: refused
};
void PrintTo(const CasoSentencia& c, std::ostream* os)
{
    *os << c.nombre;
}

class Sentencia : public ::testing::TestWithParam<CasoSentencia> {};

TEST_P(Sentencia, SeVuelveCreateOrAlter)
{
    const auto& c = GetParam();
    EXPECT_EQ(procedimientos::sentencia(QString::fromLatin1(c.procedimiento),
                                        QString::fromLatin1(c.plantilla)),
              QString::fromLatin1(c.esperada));
}

INSTANTIATE_TEST_SUITE_P(
    Procedimientos, Sentencia,
    ::testing::Values(
        CasoSentencia{"nombre_en_la_plantilla", "invSumaInv",
                      "create procedure %s (X integer) as begin end",
                      "CREATE OR ALTER PROCEDURE invSumaInv (X integer) as begin end"},
        CasoSentencia{"nombre_escrito", "aplicaPol",
                      "\r\n  CREATE PROCEDURE aplicaPol as begin end",
                      "CREATE OR ALTER PROCEDURE aplicaPol as begin end"},
        CasoSentencia{"recreate", "P", "recreate procedure P as begin end",
                      "CREATE OR ALTER PROCEDURE P as begin end"},
        CasoSentencia{"ya_create_or_alter", "P", "create or alter procedure P as begin end",
                      "CREATE OR ALTER PROCEDURE P as begin end"},
        CasoSentencia{"borrado", "P", "drop procedure P", ""},
        CasoSentencia{"tabla", "P", "create table P (A integer)", ""},
        CasoSentencia{"transformacion", "xsltCadenaOriginal40",
                      "<?xml version=\"1.0\"?><xsl:stylesheet/>", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

class InstalaProcs : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(prueba::archivoNuevo(QString()));
        db.setForcedWrites(false);
        db.create();
        log.configura(&db, 0, QStringLiteral("PRUEBA"), QStringLiteral("EMPRESA"),
                      QStringLiteral("Valdrik"));
    }
    procedimientos::Resultado instala(const QStringList& nombres)
    {
        return procedimientos::instala(
            db, nombres, [this](const QString& n) { return textos.value(n); }, &log);
    }
    int resultado(const QString& procedimiento)
    {
        return catalogo::cuenta(db, QStringLiteral("select R from %1").arg(procedimiento));
    }
    FbDatabase db;
    cLog log;
    QMap<QString, QString> textos;
};

TEST_F(InstalaProcs, ReemplazaUnProcedimientoQueOtroUsa)
{
    textos["Base"] = "create procedure %s returns (R integer) as begin R = 1; suspend; end";
    textos["Usa"] =
        "create procedure Usa returns (R integer) as begin\n"
        "  for select R from Base into :R do suspend; end";
    EXPECT_EQ(instala({"Base", "Usa"}).instalados, (QStringList{"Base", "Usa"}));
    EXPECT_EQ(resultado("Usa"), 1);

    // Dropping Base first would fail while Usa depends on it.
    textos["Base"] = "create procedure %s returns (R integer) as begin R = 2; suspend; end";
    const auto r = instala({"Base", "Usa"});
    EXPECT_EQ(r.instalados, QStringList{"Base"});
    EXPECT_EQ(r.alDia, QStringList{"Usa"}) << "a text that did not change is not compiled again";
    EXPECT_EQ(resultado("Usa"), 2);
    // Nothing changed: nothing to install.
    const auto otra = instala({"Base", "Usa"});
    EXPECT_TRUE(otra.instalados.isEmpty());
    EXPECT_EQ(otra.alDia, (QStringList{"Base", "Usa"}));
}

TEST_F(InstalaProcs, UnTextoRechazadoConservaElAnteriorYSeRegistra)
{
    textos["Base"] = "create procedure Base returns (R integer) as begin R = 1; suspend; end";
    instala({"Base"});
    textos["Base"] = "create procedure Base returns (R integer) as begin R = ; end";

    const auto r = instala({"Base", "Falta"});

    EXPECT_EQ(r.fallidos, QStringList{"Base"});
    EXPECT_EQ(r.sinTexto, QStringList{"Falta"});
    EXPECT_EQ(resultado("Base"), 1);
    EXPECT_EQ(catalogo::cuenta(db,
                               "select count(*) from LOGG3_LOGGING where TIPOERROR = 'ERROR' "
                               "and DATOS containing 'R = ;'"),
              1);
}

}  // namespace
