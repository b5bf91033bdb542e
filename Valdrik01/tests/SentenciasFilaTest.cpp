// Row statements made from the table declarations: the key is the declared one (also for
// a table declared "as" another), and a column or table the declarations lack is refused
// before any statement reaches the engine.
#include "dataobjects/SentenciasFila.h"
#include "platform/db/FbDatabase.h"

#include <gtest/gtest.h>

namespace {

struct CasoLlave {
    const char* codigo;
    QStringList llave;
};

class LlaveDeclarada : public ::testing::TestWithParam<CasoLlave> {};

TEST_P(LlaveDeclarada, ElBorradoYLaSeleccionVanPorLaLlaveDeLaDeclaracion)
{
    const auto f = sentencias::de(GetParam().codigo, QStringLiteral("T"));
    EXPECT_EQ(f.llave, GetParam().llave);
    QStringList condicion;
    for (const QString& c : GetParam().llave) condicion << c + QStringLiteral(" = :") + c;
    EXPECT_EQ(sentencias::borra(f),
              QStringLiteral("delete from T\nwhere ") + condicion.join(QStringLiteral(" and ")));
    EXPECT_EQ(sentencias::selecciona(f),
              QStringLiteral("select * from T\nwhere ") + condicion.join(QStringLiteral(" and ")));
}

INSTANTIATE_TEST_SUITE_P(
    Tablas, LlaveDeclarada,
    ::testing::Values(CasoLlave{"EXIST_", {"CODIGO", "ALMACEN", "LOTE"}},
                      CasoLlave{"CCSDO_", {"CLIENTE", "FACTURA", "PLAZO"}},
                      // declared as CCSDO_: its fields and key are those
                      CasoLlave{"CPSDO_", {"CLIENTE", "FACTURA", "PLAZO"}},
                      CasoLlave{"CONPD_", {"POLIZA", "FECHA", "LINEA"}}));

TEST(SentenciasFila, LaActualizacionNoTocaLaLlaveYCadaValorEsUnParametro)
{
    const auto f = sentencias::de("CONPD_", QStringLiteral("CONPD_POLIZAS"));
    EXPECT_EQ(sentencias::actualiza(f, {"importe", "Observ"}),
              QStringLiteral("update CONPD_POLIZAS set IMPORTE = :IMPORTE, OBSERV = :OBSERV\n"
                             "where POLIZA = :POLIZA and FECHA = :FECHA and LINEA = :LINEA"));
    EXPECT_EQ(sentencias::inserta(f, {"Poliza", "Fecha", "Linea"}),
              QStringLiteral("insert into CONPD_POLIZAS (POLIZA, FECHA, LINEA)\n"
                             "values (:POLIZA, :FECHA, :LINEA)"));
    // without a list: every column outside the key
    EXPECT_FALSE(sentencias::actualiza(f).contains(QStringLiteral("POLIZA = :POLIZA,")));
    EXPECT_EQ(sentencias::inserta(f).count(QLatin1Char(':')), f.columnas.size());
}

TEST(SentenciasFila, UnaColumnaOTablaSinDeclararSeRechaza)
{
    const auto f = sentencias::de("EXIST_", QStringLiteral("T"));
    EXPECT_THROW(sentencias::inserta(f, {"Codigo", "NoExiste"}), FbError);
    EXPECT_THROW(sentencias::actualiza(f, {"SaldoUni1 = 0, Lote"}), FbError);
    EXPECT_THROW(sentencias::de("NADA0_", QStringLiteral("T")), FbError);
}

}  // namespace
