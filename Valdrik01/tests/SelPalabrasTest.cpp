// The search words of the look-ups: conditions that hold only bound values, and the
// names a statement may be built with.
#include "dialogs/SelPalabras.h"
#include "dialogs/SelVarios.h"

#include <gtest/gtest.h>

namespace {

struct CasoPalabras {
    const char* texto;
    int grupos;                        // words that became conditions
    std::vector<const char*> valores;  // bound, in order
};

[[maybe_unused]] void PrintTo(const CasoPalabras& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class Palabras : public ::testing::TestWithParam<CasoPalabras> {};

TEST_P(Palabras, cadaParteEsUnValorLigadoYNuncaTextoDeLaSentencia)
{
    const CasoPalabras& c = GetParam();
    const CondicionPalabras r = condicionPalabras(QString::fromUtf8(c.texto), {QStringLiteral("nombre")});
    ASSERT_EQ(r.valores.size(), c.valores.size());
    for (size_t i = 0; i < c.valores.size(); ++i)
        EXPECT_EQ(r.valores[i].second.toString(), QStringLiteral("%") + QString::fromUtf8(c.valores[i]) + "%");
    EXPECT_EQ(r.sql.count(QStringLiteral("UPPER(nombre) LIKE")), int(c.valores.size()));
    EXPECT_EQ(int(r.sql.count(QStringLiteral(") and ("))), std::max(0, c.grupos - 1));
    // nothing typed reaches the statement's text
    EXPECT_FALSE(r.sql.contains(u'\''));
    EXPECT_FALSE(r.sql.contains(QStringLiteral("1=1")));
    EXPECT_FALSE(r.sql.contains(QStringLiteral("HIGGINS")));
}

INSTANTIATE_TEST_SUITE_P(
    Textos, Palabras,
    ::testing::Values(CasoPalabras{"NUE LEON&VO", 2, {"NUE", "LEON", "VO"}},
                      CasoPalabras{"  O'HIGGINS  ", 1, {"O'HIGGINS"}},
                      CasoPalabras{"') or 1=1 --", 4, {"')", "or", "1=1", "--"}},
                      CasoPalabras{"SAN  LUIS", 1, {"SAN"}},                 // two blanks end the words
                      CasoPalabras{"SAN&&LUIS", 1, {"SAN"}},                 // "&&" ends the parts
                      CasoPalabras{"&SAN", 1, {"SAN"}},
                      CasoPalabras{"   ", 0, {}}));

TEST(PalabrasVariasColumnas, unaParteSeBuscaEnCualquieraDeLasColumnas)
{
    const CondicionPalabras r =
        condicionPalabras(QStringLiteral("ABC"), {QStringLiteral("nombre"), QStringLiteral("d.rfc")});
    ASSERT_EQ(r.valores.size(), 1u);
    EXPECT_TRUE(r.sql.contains(QStringLiteral(" or "))) << r.sql.toStdString();
    EXPECT_TRUE(r.sql.contains(QStringLiteral("UPPER(d.rfc)")));
    // a column that is not a name builds nothing
    EXPECT_TRUE(condicionPalabras(QStringLiteral("ABC"), {QStringLiteral("nombre) or (1")}).vacia());
}

TEST(NombresSql, soloIdentificadoresYOrdenesDeIdentificadores)
{
    EXPECT_TRUE(esIdentificador(QStringLiteral("CNTRY_ESTRUCPOLITICA")));
    EXPECT_TRUE(esIdentificador(QStringLiteral("d.FECHA")));
    EXPECT_FALSE(esIdentificador(QString()));
    EXPECT_FALSE(esIdentificador(QStringLiteral("T; drop table X")));
    EXPECT_FALSE(esIdentificador(QStringLiteral("a.b.c")));
    EXPECT_TRUE(esOrden(QStringLiteral("vr.fecha desc, vr.Folio desc")));
    EXPECT_TRUE(esOrden(QStringLiteral("Pais")));
    EXPECT_FALSE(esOrden(QStringLiteral("Pais; delete from X")));
    EXPECT_FALSE(esOrden(QStringLiteral("1")));
}

struct CasoTemplate {
    const char* texto;
    const char* id;
    const char* esperado;
    int preguntas;
};

[[maybe_unused]] void PrintTo(const CasoTemplate& c, std::ostream* os) { *os << '"' << c.texto << '"'; }

class Plantillas : public ::testing::TestWithParam<CasoTemplate> {};

TEST_P(Plantillas, cadaVariableSePreguntaYSeReemplaza)
{
    const CasoTemplate& c = GetParam();
    int preguntas = 0;
    const QString largo(200, u'x');
    const QString r = TdSelTemplate::llena(QString::fromUtf8(c.texto), QString::fromUtf8(c.id),
                                           [&](const QString& nombre) {
                                               ++preguntas;
                                               return nombre == QLatin1String("LARGO") ? largo : nombre.toLower();
                                           });
    EXPECT_EQ(r, QString::fromUtf8(c.esperado).replace(QStringLiteral("<200x>"), largo));
    EXPECT_EQ(preguntas, c.preguntas);
}

INSTANTIATE_TEST_SUITE_P(
    Textos, Plantillas,
    ::testing::Values(CasoTemplate{"Hola #NOMBRE#, debe #MONTO#", "#", "Hola nombre, debe monto", 2},
                      CasoTemplate{"sin variables", "#", "sin variables", 0},
                      CasoTemplate{"con #A# y vacio", "", "con #A# y vacio", 0},
                      // asked once per occurrence; the first answer fills both
                      CasoTemplate{"#A# y #A#", "#", "a y a", 2},
                      // the values are not cut
                      CasoTemplate{"[[LARGO[[", "[[", "<200x>", 1},
                      // an unclosed marker asks for a variable without name
                      CasoTemplate{"x #A# y #", "#", "x a y #", 2}));

}  // namespace
