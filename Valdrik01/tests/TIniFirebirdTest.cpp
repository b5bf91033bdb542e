#include "platform/db/FbDatabase.h"
#include "runtime/TIniFirebird.h"
#include "PruebaBD.h"

#include <QBuffer>
#include <QLocale>
#include <gtest/gtest.h>
#include <optional>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kEmpresa = QStringLiteral("EMPRESA1");
const QString kSistema = QStringLiteral("Valdrik.exe");
const QString kSeccion = QStringLiteral("Instalacion de Valdrik");

int cuenta(FbDatabase& db, const QString& sql)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(sql);
    q.open();
    const int n = q.fieldByName("N").asInteger();
    tr.commit();
    return n;
}

// The number format of the workstation for the life of a test.
class LocalPrueba {
public:
    explicit LocalPrueba(const QLocale& l) : anterior_(QLocale()) { QLocale::setDefault(l); }
    ~LocalPrueba() { QLocale::setDefault(anterior_); }

private:
    QLocale anterior_;
};

class Configuracion : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = prueba::baseVacia();
        ini = std::make_unique<TIniFirebird>(kEmpresa, db.get(), kSistema);
        ini->verificarTabla();
    }
    // A row as another program may have left it, the value possibly null.
    void guardaCruda(const QString& clave, const std::optional<QString>& valor)
    {
        FbTransaction tr(*db);
        FbQuery q(*db, &tr);
        q.setSQL("insert into QZINI_QZINI (SISTEMA, EMPRESA, SECCION, IDENT, VALOR) "
                 "values (:s, :e, :sec, :i, :v)");
        q.paramByName("s").setString(kSistema);
        q.paramByName("e").setString(kEmpresa);
        q.paramByName("sec").setString(kSeccion);
        q.paramByName("i").setString(clave);
        if (valor) q.paramByName("v").setString(*valor);
        else q.paramByName("v").setNull();
        q.execute();
        tr.commit();
    }
    std::unique_ptr<FbDatabase> db;
    std::unique_ptr<TIniFirebird> ini;
};

// ---------------------------------------------------------------- reading rules

struct CasoTexto {
    const char* nombre;
    bool hayFila;
    bool nulo;  // the row's value is null
    const char* guardado;
    const char* omision;
    const char* esperado;
};

void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.nombre; }

class LecturaTexto : public Configuracion, public ::testing::WithParamInterface<CasoTexto> {};

const CasoTexto casosTexto[] = {
    {"faltaDaOmision", false, false, "", "def", "def"},
    {"faltaConOmisionDeUnBlancoDaVacio", false, false, "", " ", ""},
    {"faltaConOmisionDeDosBlancosLosConserva", false, false, "", "  ", "  "},
    {"vacioGuardadoNoTomaOmision", true, false, "", "def", ""},
    {"nuloGuardadoEsVacio", true, true, "", "def", ""},
    {"unBlancoGuardadoEsVacio", true, false, " ", "def", ""},
    {"dosBlancosGuardadosSeConservan", true, false, "  ", "def", "  "},
    {"blancosAlrededorNoSeRecortan", true, false, "  a  b  ", "def", "  a  b  "},
    {"textoConAcentos", true, false, "Año Pérez Ñ", "def", "Año Pérez Ñ"},
};

TEST_P(LecturaTexto, reglasDeReadString)
{
    const CasoTexto& c = GetParam();
    if (c.hayFila)
        guardaCruda("Clave", c.nulo ? std::nullopt : std::optional(QString::fromUtf8(c.guardado)));
    EXPECT_EQ(ini->ReadString(kSeccion, "Clave", QString::fromUtf8(c.omision)),
              QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, LecturaTexto, ::testing::ValuesIn(casosTexto),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoEntero {
    const char* nombre;
    const char* guardado;  // nullptr: no row
    int esperado;          // with a default of 77
};

void PrintTo(const CasoEntero& c, std::ostream* os) { *os << c.nombre; }

class LecturaEntero : public Configuracion, public ::testing::WithParamInterface<CasoEntero> {};

const CasoEntero casosEntero[] = {
    {"decimal", "42", 42},
    {"negativo", "-15", -15},
    {"hexadecimal", "0x1F", 31},
    {"hexadecimalMayusculas", "0XfF", 255},
    {"hexadecimalDe32BitsEsNegativo", "0xFFFFFFFF", -1},
    {"hexadecimalDemasiadoLargo", "0x1FFFFFFFF", 77},
    {"ceroX", "0x", 77},
    {"faltante", nullptr, 77},
    {"vacio", "", 77},
    {"unBlanco", " ", 77},
    {"noEsNumero", "abc", 77},
    {"numeroConLetras", "12abc", 77},
    {"conDecimales", "3.5", 77},
    {"fueraDe32Bits", "2147483648", 77},
    {"maximo", "2147483647", 2147483647},
    {"conBlancos", " 8 ", 8},
};

TEST_P(LecturaEntero, reglasDeReadInteger)
{
    const CasoEntero& c = GetParam();
    if (c.guardado) ini->WriteString(kSeccion, "Entero", c.guardado);
    EXPECT_EQ(ini->ReadInteger(kSeccion, "Entero", 77), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, LecturaEntero, ::testing::ValuesIn(casosEntero),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoFlotante {
    const char* nombre;
    QLocale::Language idioma;
    QLocale::Territory region;
    const char* guardado;  // nullptr: no row
    double esperado;       // with a default of -1
};

void PrintTo(const CasoFlotante& c, std::ostream* os) { *os << c.nombre; }

class LecturaFlotante : public Configuracion, public ::testing::WithParamInterface<CasoFlotante> {};

const CasoFlotante casosFlotante[] = {
    {"puntoEnMexico", QLocale::Spanish, QLocale::Mexico, "3.25", 3.25},
    {"comaEnMexicoNoEsDecimal", QLocale::Spanish, QLocale::Mexico, "3,25", -1},
    {"miles1234EnMexicoNoSeAceptan", QLocale::Spanish, QLocale::Mexico, "1,234", -1},
    {"comaEnEspana", QLocale::Spanish, QLocale::Spain, "3,25", 3.25},
    {"puntoEnEspana", QLocale::Spanish, QLocale::Spain, "3.25", 3.25},
    {"negativoConExponente", QLocale::C, QLocale::AnyTerritory, "-1.5e3", -1500},
    {"entero", QLocale::C, QLocale::AnyTerritory, "12", 12},
    {"faltante", QLocale::C, QLocale::AnyTerritory, nullptr, -1},
    {"vacio", QLocale::C, QLocale::AnyTerritory, "", -1},
    {"noEsNumero", QLocale::C, QLocale::AnyTerritory, "doce", -1},
};

TEST_P(LecturaFlotante, reglasDeReadFloat)
{
    const CasoFlotante& c = GetParam();
    LocalPrueba local(QLocale(c.idioma, c.region));
    if (c.guardado) ini->WriteString(kSeccion, "Flotante", c.guardado);
    EXPECT_DOUBLE_EQ(ini->ReadFloat(kSeccion, "Flotante", -1), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, LecturaFlotante, ::testing::ValuesIn(casosFlotante),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoLogico {
    const char* nombre;
    const char* guardado;  // nullptr: no row
    bool omision;
    bool esperado;
};

void PrintTo(const CasoLogico& c, std::ostream* os) { *os << c.nombre; }

class LecturaLogico : public Configuracion, public ::testing::WithParamInterface<CasoLogico> {};

const CasoLogico casosLogico[] = {
    {"unoEsVerdadero", "1", false, true},
    {"ceroEsFalso", "0", true, false},
    {"cualquierOtroEnteroEsVerdadero", "-3", false, true},
    {"faltanteDaOmisionVerdadera", nullptr, true, true},
    {"faltanteDaOmisionFalsa", nullptr, false, false},
    {"noNumericoDaOmision", "Si", true, true},
    {"vacioDaOmision", "", true, true},
};

TEST_P(LecturaLogico, reglasDeReadBool)
{
    const CasoLogico& c = GetParam();
    if (c.guardado) ini->WriteString(kSeccion, "Logico", c.guardado);
    EXPECT_EQ(ini->ReadBool(kSeccion, "Logico", c.omision), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, LecturaLogico, ::testing::ValuesIn(casosLogico),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---------------------------------------------------------------- writing

TEST_F(Configuracion, escrituraYLecturaConAcentosYReemplazoDelValor)
{
    const QString seccion = QString::fromUtf8("Formatos Predefinidos (José)");
    const QString clave = QString::fromUtf8("Calendario de pagos Crédito");
    ini->WriteString(seccion, clave, QString::fromUtf8("Mañana á é í ó ú ü Ñ"));
    EXPECT_EQ(ini->ReadString(seccion, clave, "x"), QString::fromUtf8("Mañana á é í ó ú ü Ñ"));
    ini->WriteString(seccion, clave, "otro");
    EXPECT_EQ(ini->ReadString(seccion, clave, "x"), "otro");
    EXPECT_EQ(cuenta(*db, "select count(*) as N from QZINI_QZINI"), 1);
    // the key columns are stored exactly as given
    EXPECT_EQ(cuenta(*db, QString::fromUtf8("select count(*) as N from QZINI_QZINI where SISTEMA = "
                                            "'Valdrik.exe' and EMPRESA = 'EMPRESA1' and "
                                            "SECCION = 'Formatos Predefinidos (José)'")),
              1);
}

TEST_F(Configuracion, numerosYLogicosIdaYVuelta)
{
    LocalPrueba local(QLocale(QLocale::Spanish, QLocale::Spain));
    ini->WriteInteger(kSeccion, "Entero", -2147483647 - 1);
    ini->WriteFloat(kSeccion, "Flotante", -1234.0625);
    ini->WriteFloat(kSeccion, "Decimo", 0.1);
    ini->WriteBool(kSeccion, "Si", true);
    ini->WriteBool(kSeccion, "No", false);
    EXPECT_EQ(ini->ReadString(kSeccion, "Entero", ""), "-2147483648");
    EXPECT_EQ(ini->ReadInteger(kSeccion, "Entero", 0), -2147483647 - 1);
    // written with '.' whatever the workstation's format, so any workstation reads it
    EXPECT_EQ(ini->ReadString(kSeccion, "Flotante", ""), "-1234.0625");
    EXPECT_DOUBLE_EQ(ini->ReadFloat(kSeccion, "Flotante", 0), -1234.0625);
    EXPECT_DOUBLE_EQ(ini->ReadFloat(kSeccion, "Decimo", 0), 0.1);
    EXPECT_EQ(ini->ReadString(kSeccion, "Si", ""), "1");
    EXPECT_EQ(ini->ReadString(kSeccion, "No", ""), "0");
    EXPECT_TRUE(ini->ReadBool(kSeccion, "Si", false));
    EXPECT_FALSE(ini->ReadBool(kSeccion, "No", true));
}

TEST_F(Configuracion, flujoBinarioDesdeSuPosicionEnHexadecimal)
{
    QByteArray datos("\x00\x01\xAB\xFF\x7F", 5);
    QBuffer origen(&datos);
    origen.open(QIODevice::ReadOnly);
    origen.seek(1);
    ini->WriteBinaryStream(kSeccion, "Binario", origen);
    EXPECT_EQ(ini->ReadString(kSeccion, "Binario", ""), "01ABFF7F");

    QByteArray leidos;
    QBuffer destino(&leidos);
    destino.open(QIODevice::WriteOnly);
    EXPECT_EQ(ini->ReadBinaryStream(kSeccion, "Binario", destino), 4);
    EXPECT_EQ(leidos, QByteArray("\x01\xAB\xFF\x7F", 4));
    QBuffer otro;
    otro.open(QIODevice::WriteOnly);
    EXPECT_EQ(ini->ReadBinaryStream(kSeccion, "NoHay", otro), 0);
}

TEST_F(Configuracion, seccionesClavesYBorrado)
{
    ini->WriteString("Uno", "a", "1");
    ini->WriteString("Uno", "b", " ");
    ini->WriteString("Uno", "c", "3");
    ini->WriteString("Dos", "a", "x");

    QStringList lista{"basura"};
    ini->ReadSection("Uno", lista);
    lista.sort();
    EXPECT_EQ(lista, QStringList({"a", "b", "c"}));
    ini->ReadSectionValues("Uno", lista);
    lista.sort();
    EXPECT_EQ(lista, QStringList({"a=1", "b= ", "c=3"}));
    ini->ReadSections(lista);
    lista.sort();
    EXPECT_EQ(lista, QStringList({"Dos", "Uno"}));

    EXPECT_TRUE(ini->ValueExists("Uno", "b"));
    EXPECT_FALSE(ini->ValueExists("Uno", "B"));  // looked up exactly, as ReadString does
    EXPECT_FALSE(ini->ValueExists("Uno", "z"));
    EXPECT_TRUE(ini->SectionExists("Dos"));
    EXPECT_FALSE(ini->SectionExists("Tres"));

    ini->DeleteKey("Uno", "b");
    EXPECT_FALSE(ini->ValueExists("Uno", "b"));
    EXPECT_EQ(ini->ReadString("Uno", "b", "omision"), "omision");
    EXPECT_EQ(ini->ReadString("Uno", "a", ""), "1");

    ini->EraseSection("Uno");
    ini->ReadSection("Uno", lista);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(ini->ReadString("Dos", "a", ""), "x");
    EXPECT_EQ(cuenta(*db, "select count(*) as N from QZINI_QZINI"), 1);
}

TEST_F(Configuracion, empresasYSistemasNoVenLasFilasDeOtros)
{
    TIniFirebird otraEmpresa("EMPRESA2", db.get(), kSistema);
    TIniFirebird otroSistema(kEmpresa, db.get(), "ValdrikPV.exe");
    ini->WriteString(kSeccion, "Clave", "propia");
    otraEmpresa.WriteString(kSeccion, "Clave", "de la empresa 2");
    otroSistema.WriteString(kSeccion, "Soloaqui", "del otro sistema");

    EXPECT_EQ(ini->ReadString(kSeccion, "Clave", ""), "propia");
    EXPECT_EQ(otraEmpresa.ReadString(kSeccion, "Clave", ""), "de la empresa 2");
    EXPECT_EQ(otroSistema.ReadString(kSeccion, "Clave", "ninguno"), "ninguno");
    EXPECT_FALSE(ini->ValueExists(kSeccion, "Soloaqui"));

    otraEmpresa.EraseSection(kSeccion);
    EXPECT_EQ(ini->ReadString(kSeccion, "Clave", ""), "propia");
    otroSistema.DeleteKey(kSeccion, "Clave");  // not its row: nothing happens
    EXPECT_EQ(ini->ReadString(kSeccion, "Clave", ""), "propia");
}

TEST_F(Configuracion, sistemaVacioEsElEjecutableConExe)
{
    TIniFirebird porOmision(kEmpresa, db.get());
    EXPECT_EQ(porOmision.sistema(), TIniFirebird::sistemaPorOmision());
    EXPECT_EQ(TIniFirebird::sistemaPorOmision(), "Valdrik01_tests.exe");
    porOmision.WriteString(kSeccion, "k", "v");
    EXPECT_EQ(cuenta(*db, "select count(*) as N from QZINI_QZINI "
                          "where SISTEMA = 'Valdrik01_tests.exe'"),
              1);
}

TEST_F(Configuracion, clavesDeLongitudMaximaCabenEnElIndice)
{
    // 128 + 512 + 512 + 128 characters of one byte each, non-ASCII included.
    const QString sistema = QString(127, QChar(0xD1)) + "S";
    const QString empresa = QString(512, QChar(0xE9));
    const QString seccion = QString(511, 'x') + QChar(0xFC);
    const QString clave = QString(128, QChar(0xC1));
    TIniFirebird largo(empresa, db.get(), sistema);
    largo.WriteString(seccion, clave, "valor");
    EXPECT_EQ(largo.ReadString(seccion, clave, ""), "valor");
    largo.WriteString(seccion, clave + "", "otro");
    EXPECT_EQ(largo.ReadString(seccion, clave, ""), "otro");
    // one character more does not fit the column: the error reaches the caller and the
    // store goes on working
    EXPECT_THROW(largo.WriteString(seccion + "z", clave, "v"), FbError);
    EXPECT_EQ(largo.ReadString(seccion, clave, ""), "otro");
}

TEST_F(Configuracion, loEscritoSeVeEnOtraConexionAlMomento)
{
    auto otra = prueba::abreLocal(db->databaseName());
    TIniFirebird lector(kEmpresa, otra.get(), kSistema);
    EXPECT_EQ(lector.ReadString(kSeccion, "Clave", "nada"), "nada");
    ini->WriteString(kSeccion, "Clave", "ahora");
    EXPECT_EQ(lector.ReadString(kSeccion, "Clave", "nada"), "ahora");
    ini->DeleteKey(kSeccion, "Clave");
    EXPECT_EQ(lector.ReadString(kSeccion, "Clave", "nada"), "nada");
}

// ---------------------------------------------------------------- the table

class SinTabla : public ::testing::Test {
protected:
    void SetUp() override { db = prueba::baseVacia(); }
    std::unique_ptr<FbDatabase> db;
};

TEST_F(SinTabla, construirNoTocaLaTablaYVerificarLaCreaUnaVez)
{
    TIniFirebird ini(kEmpresa, db.get(), kSistema);
    EXPECT_FALSE(db->existeTabla("QZINI_QZINI"));
    EXPECT_THROW(ini.ReadString(kSeccion, "k", ""), FbError);
    EXPECT_THROW(ini.WriteString(kSeccion, "k", "v"), FbError);

    ini.verificarTabla();
    ASSERT_TRUE(db->existeTabla("QZINI_QZINI"));
    // the store is usable after the errors: they were rolled back
    ini.WriteString(kSeccion, "k", "v");
    ini.verificarTabla();
    EXPECT_EQ(ini.ReadString(kSeccion, "k", ""), "v");

    EXPECT_EQ(cuenta(*db, "select count(*) as N from RDB$RELATION_FIELDS "
                          "where RDB$RELATION_NAME = 'QZINI_QZINI' and RDB$NULL_FLAG = 1"),
              4);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from RDB$RELATION_CONSTRAINTS c "
                          "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                          "where c.RDB$RELATION_NAME = 'QZINI_QZINI' "
                          "and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
              4);
}

TEST_F(SinTabla, unFalloAlCrearSeDeshaceYLlegaAlLlamador)
{
    // An index elsewhere holding the name of the table's key makes the creation fail.
    db->ejecuta("create table OTRA (A integer)");
    db->ejecuta("create index PXQZINI_QZINI on OTRA (A)");
    TIniFirebird ini(kEmpresa, db.get(), kSistema);
    EXPECT_THROW(ini.verificarTabla(), FbError);
    EXPECT_FALSE(db->existeTabla("QZINI_QZINI"));
    db->ejecuta("drop index PXQZINI_QZINI");
    ini.verificarTabla();
    ini.WriteString(kSeccion, "k", "v");
    EXPECT_EQ(ini.ReadString(kSeccion, "k", ""), "v");
}

TEST_F(SinTabla, sinConexionLosErroresLleganAlLlamador)
{
    TIniFirebird ini(kEmpresa, db.get(), kSistema);
    ini.verificarTabla();
    ini.WriteString(kSeccion, "k", "v");
    db->close();
    EXPECT_THROW(ini.ReadString(kSeccion, "k", ""), FbError);
    EXPECT_THROW(ini.WriteString(kSeccion, "k", "w"), FbError);
    EXPECT_THROW(ini.verificarTabla(), FbError);
    db->open();
    EXPECT_EQ(ini.ReadString(kSeccion, "k", ""), "v");
}

}  // namespace
