// Range conditions, checked where they matter: run against a real table on the embedded
// engine, comparing the rows they select. Hostile items must be refused (numbers) or
// stay literals (texts), and the table must survive all of them.

#include "runtime/Vldrutinas.h"

#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Ids = std::vector<int>;

// T: id 1..20 with n = id, f = 'F' || id and a text s for each; 21 all null; 22 and 23
// negative and large numbers, a semicolon text and an empty text. fe: dates of January
// 2026 (day = id), a 1999 date and 29 February 2024.
struct Fila {
    int id;
    std::optional<int> n;
    std::optional<QString> s;
    std::optional<QString> f;
    std::optional<int> fe;
};

std::vector<Fila> filas()
{
    const char* const textos[] = {"Álamo", "árbol", "Ñandú", "ñu", "O'Brien", "a:b", "x--y",
                                  " ", "B", "C", "CA", "D", "E-1", "e-2", "100%", "z",
                                  "A/*b*/", "1 or 1=1", "Zeta", "ABC"};
    std::vector<Fila> r;
    for (int i = 1; i <= 20; ++i)
        r.push_back({i, i, QString::fromUtf8(textos[i - 1]), QString("F%1").arg(i), 20260100 + i});
    r.push_back({21, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    r.push_back({22, -3, QString("x;y"), QString("G22"), 19990315});
    r.push_back({23, 100, QString(""), QString("F100"), 20240229});
    return r;
}

Ids todosMenos(const Ids& fuera, bool conNulo = false)
{
    Ids r;
    for (int i = 1; i <= 23; ++i) {
        if (i == 21 && !conNulo) continue;
        if (std::find(fuera.begin(), fuera.end(), i) == fuera.end()) r.push_back(i);
    }
    return r;
}

class RangoBD : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        archivo_ = prueba::archivoNuevo("rangos");
        db_ = std::make_unique<FbDatabase>();
        db_->setDatabaseName(archivo_);
        db_->setForcedWrites(false);
        db_->create();
        db_->ejecuta("create table T (id integer not null primary key, n integer, "
                     "s varchar(20), f varchar(10), fe integer)");
        db_->ejecuta("create table C (id integer not null primary key, CtaMayor integer, "
                     "SubCta integer, SSubCta integer, SSSubCta integer, SubCta05 integer)");
        FbTransaction tr(*db_);
        FbQuery q(*db_, &tr);
        q.setSQL("insert into T (id, n, s, f, fe) values (:id, :n, :s, :f, :fe)");
        for (const Fila& f : filas()) {
            q.paramByName("id").setInteger(f.id);
            f.n ? q.paramByName("n").setInteger(*f.n) : q.paramByName("n").setNull();
            f.s ? q.paramByName("s").setString(*f.s) : q.paramByName("s").setNull();
            f.f ? q.paramByName("f").setString(*f.f) : q.paramByName("f").setNull();
            f.fe ? q.paramByName("fe").setInteger(*f.fe) : q.paramByName("fe").setNull();
            q.execute();
        }
        const int cuentas[][6] = {{1, 100, 1, 0, 0, 0}, {2, 100, 2, 0, 0, 0}, {3, 100, 2, 5, 0, 0},
                                  {4, 200, 1, 0, 0, 0}, {5, 300, 1, 2, 3, 4}};
        FbQuery c(*db_, &tr);
        c.setSQL("insert into C values (:id, :m, :s1, :s2, :s3, :s5)");
        for (const auto& k : cuentas) {
            c.paramByName("id").setInteger(k[0]);
            c.paramByName("m").setInteger(k[1]);
            c.paramByName("s1").setInteger(k[2]);
            c.paramByName("s2").setInteger(k[3]);
            c.paramByName("s3").setInteger(k[4]);
            c.paramByName("s5").setInteger(k[5]);
            c.execute();
        }
        tr.commit();
    }

    static void TearDownTestSuite()
    {
        if (db_) db_->close();
        db_.reset();
        QFile::remove(archivo_);
    }

    // The ids that "select ... where <condition>" returns, in order.
    static Ids selecciona(const QString& condicion, const QString& tabla = "T t")
    {
        FbTransaction tr(*db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(*db_, &tr);
        const QString alias = tabla.section(' ', 1, 1);
        q.setSQL(QString("select %1.id from %2 where %3 order by %1.id")
                     .arg(alias, tabla, condicion));
        q.open();
        Ids r;
        for (; !q.eof(); q.next()) r.push_back(q.fieldByName("id").asInteger());
        q.close();
        tr.commit();
        return r;
    }

    static int filasDeT()
    {
        FbQuery q(*db_);
        q.setSQL("select count(*) as total from T");
        q.open();
        const int total = q.fieldByName("total").asInteger();
        q.close();
        q.transaction().commit();
        return total;
    }

    static std::unique_ptr<FbDatabase> db_;
    static QString archivo_;
};

std::unique_ptr<FbDatabase> RangoBD::db_;
QString RangoBD::archivo_;

// ---------------------------------------------------------------------------------------

enum class Rutina { Numerica, Prefijo, Texto, Codigos, Fechas };

QString construye(Rutina r, const QString& rango, const QString& columna)
{
    switch (r) {
    case Rutina::Numerica: return Rango2Where(rango, columna);
    case Rutina::Prefijo: return Rango2Where(rango, columna, "F");
    case Rutina::Texto: return sRango2Where(rango, columna);
    case Rutina::Codigos: return c2Rango2Where(rango, columna);
    case Rutina::Fechas: return feRango2Where(rango, columna);
    }
    return QString();
}

struct CasoRango {
    const char* nombre;
    Rutina rutina;
    const char* rango;
    const char* columna;
    Ids esperados;
};

void PrintTo(const CasoRango& c, std::ostream* os) { *os << c.nombre << " [" << c.rango << "]"; }

class RangoCasos : public RangoBD, public ::testing::WithParamInterface<CasoRango> {};

TEST_P(RangoCasos, SeleccionaLasFilas)
{
    const auto& c = GetParam();
    const QString condicion = construye(c.rutina, QString::fromUtf8(c.rango), c.columna);
    EXPECT_TRUE(condicion.startsWith('(') && condicion.endsWith(')')) << condicion.toStdString();
    EXPECT_EQ(selecciona(condicion), c.esperados) << condicion.toStdString();
}

const Ids uno_a_veinte = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

Ids sin(Ids base, const Ids& fuera)
{
    std::erase_if(base,
                  [&](int i) { return std::find(fuera.begin(), fuera.end(), i) != fuera.end(); });
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Numerica, RangoCasos,
    ::testing::Values(
        CasoRango{"un_numero", Rutina::Numerica, "7", "n", {7}},
        CasoRango{"lista_e_intervalo", Rutina::Numerica, "1,2,9-13", "n",
                  {1, 2, 9, 10, 11, 12, 13}},
        CasoRango{"con_alias", Rutina::Numerica, "1,2,9-13", "t.n", {1, 2, 9, 10, 11, 12, 13}},
        CasoRango{"blancos_alrededor", Rutina::Numerica, " 4 , 6 ", "n", {4, 6}},
        CasoRango{"intervalo_con_blancos", Rutina::Numerica, "4 - 6", "n", {4, 5, 6}},
        CasoRango{"excluye_de_un_intervalo", Rutina::Numerica, "1-20,!7", "n",
                  sin(uno_a_veinte, {7})},
        CasoRango{"exclusion_antes_de_lo_incluido", Rutina::Numerica, "!7,5-8", "n", {5, 6, 8}},
        CasoRango{"exclusion_tras_dos_intervalos", Rutina::Numerica, "1-5,10-15,!12,!3", "n",
                  {1, 2, 4, 5, 10, 11, 13, 14, 15}},
        CasoRango{"exclusion_cubre_todo_lo_incluido", Rutina::Numerica, "1-10,20-30,!5", "n",
                  {1, 2, 3, 4, 6, 7, 8, 9, 10, 20}},
        CasoRango{"solo_exclusion", Rutina::Numerica, "!7", "n", todosMenos({7})},
        CasoRango{"exclusion_con_blanco", Rutina::Numerica, "! 7", "n", todosMenos({7})},
        CasoRango{"null", Rutina::Numerica, "NULL", "n", {21}},
        CasoRango{"nada_minusculas_y_numero", Rutina::Numerica, "nada,3", "n", {3, 21}},
        CasoRango{"nulo_mixto", Rutina::Numerica, "Nulo", "n", {21}},
        CasoRango{"excluye_nulos", Rutina::Numerica, "!NULL", "n", todosMenos({})},
        CasoRango{"intervalo_sin_nulos", Rutina::Numerica, "1-3,!nulo", "n", {1, 2, 3}},
        CasoRango{"negativo", Rutina::Numerica, "-3", "n", {22}},
        CasoRango{"intervalo_negativo", Rutina::Numerica, "-5--1", "n", {22}},
        CasoRango{"intervalo_desde_negativo", Rutina::Numerica, "-3-2", "n", {1, 2, 22}},
        CasoRango{"decimal", Rutina::Numerica, "2.0", "n", {2}},
        CasoRango{"decimal_sin_fila", Rutina::Numerica, "0.5", "n", {}},
        CasoRango{"signo_mas", Rutina::Numerica, "+3", "n", {3}},
        CasoRango{"ceros_a_la_izquierda", Rutina::Numerica, "007,0100", "n", {7, 23}},
        CasoRango{"intervalo_invertido", Rutina::Numerica, "13-9", "n", {}},
        CasoRango{"comas_sobrantes", Rutina::Numerica, ",,1,,2,", "n", {1, 2}},
        CasoRango{"elemento_en_blanco", Rutina::Numerica, "1, ,2", "n", {1, 2}}),
    [](const auto& info) { return std::string(info.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Texto, RangoCasos,
    ::testing::Values(
        CasoRango{"valor", Rutina::Texto, "B", "s", {9}},
        CasoRango{"intervalo", Rutina::Texto, "B-D", "s", {9, 10, 11, 12}},
        CasoRango{"intervalo_con_alias", Rutina::Texto, "A-B", "t.s", {9, 17, 20}},
        CasoRango{"patron_sin_mayusculas", Rutina::Texto, "%ñ%", "s", {3, 4}},
        CasoRango{"patron_acentuado", Rutina::Texto, "%álamo", "s", {1}},
        CasoRango{"patron_al_final", Rutina::Texto, "ÁRBOL%", "s", {2}},
        CasoRango{"igualdad_distingue_mayusculas", Rutina::Texto, "álamo", "s", {}},
        CasoRango{"blanco_es_vacio_o_nulo", Rutina::Texto, " ", "s", {8, 21, 23}},
        CasoRango{"excluye_vacios", Rutina::Texto, "!", "s", todosMenos({8, 23})},
        CasoRango{"excluye_uno", Rutina::Texto, "!B", "s", todosMenos({9})},
        CasoRango{"exclusion_antes", Rutina::Texto, "!C,B-D", "s", {9, 11, 12}},
        CasoRango{"exclusion_de_lo_incluido", Rutina::Texto, "B,C,!C", "s", {9}},
        CasoRango{"comilla", Rutina::Texto, "O'Brien", "s", {5}},
        CasoRango{"dos_puntos", Rutina::Texto, "a:b", "s", {6}},
        CasoRango{"comentario_de_bloque", Rutina::Texto, "A/*b*/", "s", {17}},
        CasoRango{"o_uno_igual_uno", Rutina::Texto, "1 or 1=1", "s", {18}},
        CasoRango{"punto_y_coma", Rutina::Texto, "x;y", "s", {22}},
        CasoRango{"porcentaje_literal", Rutina::Texto, "100%", "s", {15}},
        CasoRango{"guion_es_intervalo", Rutina::Texto, "x--y", "s", {}},
        CasoRango{"comilla_que_cierra", Rutina::Texto, "x' OR '1'='1", "s", {}},
        CasoRango{"borra_tabla", Rutina::Texto, "0);drop table t;--", "s", {}},
        CasoRango{"borra_filas", Rutina::Texto, "'; delete from T; --", "s", {}},
        CasoRango{"comilla_y_comentario", Rutina::Texto, "'/*", "s", {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Codigos, RangoCasos,
    ::testing::Values(
        CasoRango{"codigo_con_guion", Rutina::Codigos, "E-1", "s", {13}},
        CasoRango{"dos_guiones", Rutina::Codigos, "x--y", "s", {7}},
        CasoRango{"patron", Rutina::Codigos, "e%", "s", {13, 14}},
        CasoRango{"exclusion_antes", Rutina::Codigos, "!E-1,E%", "s", {14}},
        CasoRango{"comas_sobrantes", Rutina::Codigos, ",,B,,", "s", {9}},
        CasoRango{"patron_con_comilla", Rutina::Codigos, "%'%", "s", {5}},
        CasoRango{"patron_con_guiones", Rutina::Codigos, "%--%", "s", {7}},
        CasoRango{"patron_con_comentario", Rutina::Codigos, "%/*%", "s", {17}},
        CasoRango{"patron_con_punto_y_coma", Rutina::Codigos, "%;%", "s", {22}},
        CasoRango{"patron_con_dos_puntos", Rutina::Codigos, "%:%", "t.s", {6}},
        CasoRango{"borra_tabla", Rutina::Codigos, "0);drop table t;--", "s", {}},
        CasoRango{"comilla_que_cierra", Rutina::Codigos, "x' or 'a'='a", "s", {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Prefijo, RangoCasos,
    ::testing::Values(CasoRango{"numero", Rutina::Prefijo, "3", "f", {3}},
                      CasoRango{"intervalo", Rutina::Prefijo, "2-4", "f", {2, 3, 4}},
                      CasoRango{"excluye", Rutina::Prefijo, "1-3,!2", "f", {1, 3}},
                      CasoRango{"nulo", Rutina::Prefijo, "NULL", "f", {21}},
                      CasoRango{"ceros_a_la_izquierda", Rutina::Prefijo, "007,100", "t.f", {7, 23}},
                      CasoRango{"otro_prefijo_no_entra", Rutina::Prefijo, "22", "f", {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

INSTANTIATE_TEST_SUITE_P(
    Fechas, RangoCasos,
    ::testing::Values(CasoRango{"una_fecha", Rutina::Fechas, "01012026", "fe", {1}},
                      CasoRango{"varias", Rutina::Fechas, "05012026, 20012026", "fe", {5, 20}},
                      CasoRango{"anio_de_dos_cifras", Rutina::Fechas, "150399", "t.fe", {22}},
                      CasoRango{"bisiesto", Rutina::Fechas, "29022024", "fe", {23}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------

struct CasoRechazo {
    const char* nombre;
    Rutina rutina;
    const char* rango;
    const char* mensaje = nullptr;  // none: "Elemento de rango no válido: <rango>"
};

void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre << " [" << c.rango << "]"; }

class RechazoCasos : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazoCasos, LanzaErrorRango)
{
    const auto& c = GetParam();
    const QString columna = c.rutina == Rutina::Fechas    ? "fe"
                            : c.rutina == Rutina::Prefijo ? "f"
                                                          : "n";
    try {
        const QString r = construye(c.rutina, QString::fromUtf8(c.rango), columna);
        FAIL() << "se aceptó: " << r.toStdString();
    } catch (const ErrorRango& e) {
        const QString esperado =
            c.mensaje ? QString::fromUtf8(c.mensaje)
                      : QString::fromUtf8("Elemento de rango no válido: %1").arg(c.rango);
        EXPECT_EQ(e.mensaje(), esperado);
        EXPECT_EQ(std::string(e.what()), esperado.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, RechazoCasos,
    ::testing::Values(
        CasoRechazo{"letra", Rutina::Numerica, "a"},
        CasoRechazo{"letra_tras_valido", Rutina::Numerica, "1,a",
                    "Elemento de rango no válido: a"},
        CasoRechazo{"punto_y_coma", Rutina::Numerica, "1;drop table T"},
        CasoRechazo{"o_uno_igual_uno", Rutina::Numerica, "1 or 1=1"},
        CasoRechazo{"cierra_y_borra", Rutina::Numerica, "0);drop table t;--"},
        CasoRechazo{"comentario_de_linea", Rutina::Numerica, "1--"},
        CasoRechazo{"comentario_de_bloque", Rutina::Numerica, "1/*x*/"},
        CasoRechazo{"comilla", Rutina::Numerica, "1'"},
        CasoRechazo{"parentesis", Rutina::Numerica, "5)"},
        CasoRechazo{"intervalo_abierto", Rutina::Numerica, "1-"},
        CasoRechazo{"guion_solo", Rutina::Numerica, "-"},
        CasoRechazo{"tres_partes", Rutina::Numerica, "1-2-3"},
        CasoRechazo{"nulo_en_intervalo", Rutina::Numerica, "NULL-3"},
        CasoRechazo{"exclusion_vacia", Rutina::Numerica, "1,!", "Elemento de rango no válido: !"},
        CasoRechazo{"exponente", Rutina::Numerica, "1e5"},
        CasoRechazo{"hexadecimal", Rutina::Numerica, "0x10"},
        CasoRechazo{"cifra_arabiga", Rutina::Numerica, "٣"},
        CasoRechazo{"cifra_ancha", Rutina::Numerica, "１"},
        CasoRechazo{"demasiadas_cifras", Rutina::Numerica, "1234567890123456789"},
        CasoRechazo{"vacio", Rutina::Numerica, "", "El rango está vacío."},
        CasoRechazo{"blancos", Rutina::Numerica, "   ", "El rango está vacío."},
        CasoRechazo{"solo_comas", Rutina::Numerica, ",,", "El rango está vacío."},
        CasoRechazo{"texto_vacio", Rutina::Texto, "", "El rango está vacío."},
        CasoRechazo{"texto_control", Rutina::Texto, "a\x01"},
        CasoRechazo{"codigo_exclusion_vacia", Rutina::Codigos, "!"},
        CasoRechazo{"prefijo_letra", Rutina::Prefijo, "a"},
        CasoRechazo{"prefijo_negativo", Rutina::Prefijo, "-3"},
        CasoRechazo{"prefijo_decimal", Rutina::Prefijo, "1.5"},
        CasoRechazo{"prefijo_invertido", Rutina::Prefijo, "3-1"},
        CasoRechazo{"prefijo_intervalo_enorme", Rutina::Prefijo, "1-5000",
                    "Intervalo demasiado grande: 1-5000"},
        CasoRechazo{"prefijo_inyeccion", Rutina::Prefijo, "3;drop table T"},
        CasoRechazo{"fecha_imposible", Rutina::Fechas, "30022026"},
        CasoRechazo{"fecha_siete_cifras", Rutina::Fechas, "1012026"},
        CasoRechazo{"fecha_excluida", Rutina::Fechas, "!01012026"},
        CasoRechazo{"fecha_con_guiones", Rutina::Fechas, "01-01-2026"},
        CasoRechazo{"fecha_inyeccion", Rutina::Fechas, "01012026 or 1=1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Vldrutinas, RechazaColumnasQueNoSonIdentificadores)
{
    for (const char* columna : {"n;drop table T", "n or 1=1", "(select 1 from rdb$database)",
                                "a.b.c", "1n", "", "n--", "n /*", ".n", "n.", "t. n", "ñ"}) {
        SCOPED_TRACE(columna);
        const QString esperado = QString::fromUtf8("Nombre de columna no válido: %1").arg(columna);
        for (Rutina r : {Rutina::Numerica, Rutina::Prefijo, Rutina::Texto, Rutina::Codigos,
                         Rutina::Fechas}) {
            try {
                construye(r, "1", QString::fromUtf8(columna));
                ADD_FAILURE() << "columna aceptada";
            } catch (const ErrorRango& e) {
                EXPECT_EQ(e.mensaje(), esperado);
            }
        }
    }
    EXPECT_NO_THROW(Rango2Where("1", "m.ALMCEN"));
    EXPECT_NO_THROW(Rango2Where("1", "Linea_2"));
}

// The exact text, for the readers of the statements in logs and reports.
TEST(Vldrutinas, FormaDeLasCondiciones)
{
    EXPECT_EQ(Rango2Where("1,2,9-13", "m.ALMCEN"),
              QString("(m.ALMCEN=1 OR m.ALMCEN=2 OR (m.ALMCEN>=9 AND m.ALMCEN<=13))"));
    EXPECT_EQ(Rango2Where("1-20,!7", "m.ALMCEN"),
              QString("((m.ALMCEN>=1 AND m.ALMCEN<=20) AND NOT m.ALMCEN=7)"));
    EXPECT_EQ(Rango2Where("1,2,!NULL,!5", "x"),
              QString("((x=1 OR x=2) AND NOT x IS NULL AND NOT x=5)"));
    EXPECT_EQ(Rango2Where("!4", "x"), QString("(NOT x=4)"));
    EXPECT_EQ(Rango2Where("2-4", "serie", "A"), QString("(serie IN ('A2','A3','A4'))"));
    EXPECT_EQ(sRango2Where("x' OR '1'='1,B-D,a%, ", "s"),
              QString("(s='x'' OR ''1''=''1' OR (s>='B' AND s<='D') OR upper(s) like upper('a%')"
                      " OR (s=' ' OR s IS NULL))"));
    EXPECT_EQ(c2Rango2Where("A-1,!B%", "a.Codigo"),
              QString("(a.Codigo='A-1' AND NOT upper(a.Codigo) like upper('B%'))"));
    EXPECT_EQ(caRango2Where("A-1,!B%", "a.Codigo"), c2Rango2Where("A-1,!B%", "a.Codigo"));
    EXPECT_EQ(feRango2Where("01012026,150399", "Fecha"),
              QString("(Fecha=20260101 OR Fecha=19990315)"));
}

// ---------------------------------------------------------------------------------------

struct CasoCuenta {
    const char* nombre;
    const char* cuentas;
    const char* prefijo;
    Ids esperados;
};

void PrintTo(const CasoCuenta& c, std::ostream* os) { *os << c.nombre << " [" << c.cuentas << "]"; }

class CuentaCasos : public RangoBD, public ::testing::WithParamInterface<CasoCuenta> {};

TEST_P(CuentaCasos, SeleccionaLasCuentas)
{
    const auto& c = GetParam();
    const QString condicion = cuRango2Where(c.cuentas, c.prefijo);
    const QString tabla = QString(c.prefijo).isEmpty() ? "C C" : "C p2";
    EXPECT_EQ(selecciona(condicion, tabla), c.esperados) << condicion.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Vldrutinas, CuentaCasos,
    ::testing::Values(CasoCuenta{"mayor", "100", "p2.", {1, 2, 3}},
                      CasoCuenta{"subcuenta", "100-2", "p2.", {2, 3}},
                      CasoCuenta{"varias", "100-2-5, 200", "p2.", {3, 4}},
                      CasoCuenta{"cinco_niveles", "300-1-2-3-4", "p2.", {5}},
                      CasoCuenta{"cinco_niveles_otra", "300-1-2-3-5", "p2.", {}},
                      CasoCuenta{"sin_prefijo", "100-1,300", "", {1, 5}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Vldrutinas, CuentasNoValidas)
{
    for (const char* cuentas : {"100-a", "1-2-3-4-5-6", "100-", "!100", "100 or 1=1", "-1",
                                "100;drop table C"}) {
        SCOPED_TRACE(cuentas);
        try {
            cuRango2Where(cuentas, "p2.");
            ADD_FAILURE() << "aceptada";
        } catch (const ErrorRango& e) {
            EXPECT_EQ(e.mensaje(),
                      QString::fromUtf8("Elemento de rango no válido: %1").arg(cuentas));
        }
    }
    EXPECT_THROW(cuRango2Where("100", "p2"), ErrorRango);
    EXPECT_THROW(cuRango2Where("100", "p2.;"), ErrorRango);
    EXPECT_THROW(cuRango2Where("", "p2."), ErrorRango);
}

// ---------------------------------------------------------------------------------------

TEST_F(RangoBD, NingunElementoHostilCambiaLaTabla)
{
    const char* const hostiles[] = {
        "0);drop table t;--", "1); delete from T where (1=1", "1 or 2=2", "x' OR '1'='1",
        "'; drop table T; --", "1/*", "*/1", "1--", "'", "''", "\\'; drop table T; --",
        "%'); delete from T; --", "!0) or (1=1", "NULL) or (1=1", "9-9) or (1=1",
        ":id", "a\nb", "' || (select first 1 s from T) || '"};
    int refusados = 0;
    for (const char* h : hostiles) {
        for (Rutina r : {Rutina::Numerica, Rutina::Prefijo, Rutina::Texto, Rutina::Codigos,
                         Rutina::Fechas}) {
            SCOPED_TRACE(std::string(h) + " / " + std::to_string(static_cast<int>(r)));
            const QString columna = r == Rutina::Fechas ? "fe" : r == Rutina::Prefijo ? "f" : "s";
            QString condicion;
            try {
                condicion = construye(r, QString::fromUtf8(h), columna);
            } catch (const ErrorRango&) {
                ++refusados;
                continue;
            }
            // Only the texts may come through, and then only as literals: none of them is
            // a stored value, so an item matches nothing and an exclusion every value.
            EXPECT_TRUE(r == Rutina::Texto || r == Rutina::Codigos) << condicion.toStdString();
            const Ids esperados = h[0] == '!' ? todosMenos({}) : Ids{};
            EXPECT_EQ(selecciona(condicion), esperados) << condicion.toStdString();
        }
    }
    EXPECT_GT(refusados, 0);
    EXPECT_TRUE(db_->existeTabla("T"));
    EXPECT_EQ(filasDeT(), 23);
}

}  // namespace
