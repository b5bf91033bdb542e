// Account texts of the accounting configuration read into levels, marks and amounts,
// and the account a beneficiary is configured with.
#include "EmpresaObjetosDatos.h"
#include "dialogs/conFunciones.h"

namespace {

struct CasoCodigo {
    const char* codigo;
    double importe;
    std::array<int, 10> niveles;
    double esperado;
    bool ampersand;
    bool asterisco;
};

[[maybe_unused]] void PrintTo(const CasoCodigo& c, std::ostream* os) { *os << '"' << c.codigo << '"'; }

class CodigoContable : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigoContable, nivelesImporteYMarcas)
{
    const auto& c = GetParam();
    conFunciones f;
    EXPECT_EQ(f.procesaCodContable(QString::fromUtf8(c.codigo), c.importe), 1);
    EXPECT_EQ(f.niveles(), c.niveles) << c.codigo;
    EXPECT_NEAR(f.importe(), c.esperado, 1e-9) << c.codigo;
    EXPECT_EQ(f.ampersand(), c.ampersand) << c.codigo;
    EXPECT_EQ(f.asterisco(), c.asterisco) << c.codigo;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoContable,
    ::testing::Values(CasoCodigo{"5101", 750, {5101}, 750, false, false},
                      CasoCodigo{"1101-02-003", 500, {1101, 2, 3}, 500, false, false},
                      CasoCodigo{"&2105-01/%16", 1000, {2105, 1}, 160, true, false},
                      // the eleventh level is dropped
                      CasoCodigo{"*6000-10-5-2-1-1-1-1-1-1-9", 10, {6000, 10, 5, 2, 1, 1, 1, 1, 1, 1}, 10, false, true},
                      CasoCodigo{"4000/%50", 200, {4000}, 100, false, false},
                      CasoCodigo{"4000/%0", 200, {4000}, 0, false, false},
                      CasoCodigo{"4000/%12.5", 80, {4000}, 10, false, false},
                      // a share that is not a percentage gives no amount rather than the whole
                      CasoCodigo{"4000/x", 200, {4000}, 0, false, false},
                      CasoCodigo{"4000/D", 200, {4000}, 0, false, false},
                      // text where a number belongs reads 0, the levels after it keep their place
                      CasoCodigo{"1101-AB-7", 1, {1101, 0, 7}, 1, false, false},
                      CasoCodigo{"12x-3", 1, {12, 3}, 1, false, false},
                      CasoCodigo{"", 5, {}, 5, false, false}));

TEST(CodigoContableMarcas, unaCuentaSinMarcaConservaLaMarcaAnteriorYOtraMarcaLaCambia)
{
    conFunciones f;
    f.procesaCodContable(QStringLiteral("&1000"), 1);
    f.procesaCodContable(QStringLiteral("2000"), 1);
    EXPECT_TRUE(f.ampersand());
    EXPECT_FALSE(f.asterisco());
    EXPECT_EQ(f.nivel(1), 2000);
    f.procesaCodContable(QStringLiteral("*3000-4"), 1);
    EXPECT_FALSE(f.ampersand());
    EXPECT_TRUE(f.asterisco());
    EXPECT_EQ(f.nivel(2), 4);
    // a shorter code clears the deeper levels of the previous one
    f.procesaCodContable(QStringLiteral("3000"), 1);
    EXPECT_EQ(f.nivel(2), 0);
}

class CodigoBeneficiario : public EmpresaObjetosDatos {};

TEST_F(CodigoBeneficiario, cargoOAbonoDelBeneficiarioYVacioSinConfiguracion)
{
    const QString t = tabla("CONCF_");
    ejecuta(QStringLiteral("delete from %1").arg(t));
    ejecuta(QStringLiteral("insert into %1 (Fuente, CodigoAlf, SubLinea, Tipo, CodigoNum, CodAux, CodConC01, CodConA01) "
                           "values (4, ' ', 0, 4, 200, 37, '6100-01', '2105-03/%50')")
                .arg(t));
    // same beneficiary under another source: not a beneficiary account
    ejecuta(QStringLiteral("insert into %1 (Fuente, CodigoAlf, SubLinea, Tipo, CodigoNum, CodAux, CodConC01, CodConA01) "
                           "values (3, ' ', 0, 4, 200, 38, '9999', '9999')")
                .arg(t));
    conFunciones f;
    EXPECT_EQ(f.procesaCodBenef(37, 0), "6100-01");
    EXPECT_EQ(f.procesaCodBenef(37, 1), "2105-03/%50");
    EXPECT_EQ(f.procesaCodBenef(38, 0), "");
    EXPECT_EQ(f.procesaCodBenef(99, 1), "");
}

}  // namespace
