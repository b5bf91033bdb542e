#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace {

QByteArray leeBytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribeBytes(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray latin1(const char16_t* texto)
{
    return QString::fromUtf16(texto).toLatin1();
}

// What a workstation's file looks like after years of hand edits.
const char* const fixture =
    "; Configuración de la estación\n"
    "Suelta=antes de toda sección\n"
    "[Empresas]\n"
    "Empresa Uno=1\n"
    "EMP2 = Segunda Empresa  \n"
    "[Mi Empresa]\n"
    "DBServidor = servidor01\n"
    "DBBaseDatos=\"C:\\Datos\\empresa.fdb\"\n"
    "Clave=primera\n"
    "clave=segunda\n"
    "Vacia=\n"
    "Comillas sueltas=\"abc\n"
    "Simples='x y'\n"
    "Hex=0x1F\n"
    "HexMayus=0XFF\n"
    "Dolar=$10\n"
    "Negativo=-42\n"
    "Apagado=0\n"
    "Invalido=12abc\n"
    "Grande=99999999999\n"
    "Decimal=3.25\n"
    "Coma=3,25\n"
    "Con=igual=dentro\n"
    "linea sin igual\n"
    ";Comentada=no\n"
    "  Sangrado  =  valor con\tblancos  \n"
    "[ Espacios ]\n"
    "k=v\n"
    "[Vacía]\n"
    "[Mi Empresa]\n"
    "Tardia=segunda sección igual\n";

class IniFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ruta = dir.filePath("Valdrik.ini");
        escribeBytes(ruta, fixture);
    }
    QTemporaryDir dir;
    QString ruta;
};

// ---- reading -------------------------------------------------------------------------

struct CasoLectura {
    const char* nombre;
    std::function<QString(const IniFile&)> lee;
    const char* esperado;
};

void PrintTo(const CasoLectura& c, std::ostream* os) { *os << c.nombre; }

QString texto(const IniFile& f, const char* sec, const char* clave)
{
    return f.ReadString(sec, clave, "<omisión>");
}
QString entero(const IniFile& f, const char* sec, const char* clave)
{
    return QString::number(f.ReadInteger(sec, clave, 7));
}
QString real(const IniFile& f, const char* sec, const char* clave)
{
    return QString::number(f.ReadFloat(sec, clave, 1.5));
}
QString logico(const IniFile& f, const char* sec, const char* clave, bool defecto)
{
    return f.ReadBool(sec, clave, defecto) ? "true" : "false";
}

const CasoLectura casosLectura[] = {
    {"seccion_y_clave_con_blancos", [](auto& f) { return texto(f, "Mi Empresa", "DBServidor"); },
     "servidor01"},
    {"sin_distinguir_mayusculas", [](auto& f) { return texto(f, "MI EMPRESA", "dbservidor"); },
     "servidor01"},
    {"clave_con_blancos", [](auto& f) { return texto(f, "Empresas", "Empresa Uno"); }, "1"},
    {"blancos_alrededor_recortados", [](auto& f) { return texto(f, "empresas", "emp2"); },
     "Segunda Empresa"},
    {"nombre_buscado_con_blancos", [](auto& f) { return texto(f, "  espacios ", " K "); }, "v"},
    {"comillas_dobles_quitadas_sin_escapes",
     [](auto& f) { return texto(f, "Mi Empresa", "DBBaseDatos"); }, "C:\\Datos\\empresa.fdb"},
    {"comillas_simples_quitadas", [](auto& f) { return texto(f, "Mi Empresa", "Simples"); }, "x y"},
    {"comilla_sin_pareja_se_queda",
     [](auto& f) { return texto(f, "Mi Empresa", "Comillas sueltas"); }, "\"abc"},
    {"clave_repetida_gana_la_primera", [](auto& f) { return texto(f, "Mi Empresa", "CLAVE"); },
     "primera"},
    {"seccion_repetida_gana_la_primera", [](auto& f) { return texto(f, "Mi Empresa", "Tardia"); },
     "<omisión>"},
    {"valor_vacio_no_es_omision", [](auto& f) { return texto(f, "Mi Empresa", "Vacia"); }, ""},
    {"clave_inexistente", [](auto& f) { return texto(f, "Mi Empresa", "NoEsta"); }, "<omisión>"},
    {"seccion_inexistente", [](auto& f) { return texto(f, "Otra", "DBServidor"); }, "<omisión>"},
    {"linea_antes_de_toda_seccion", [](auto& f) { return texto(f, "Empresas", "Suelta"); },
     "<omisión>"},
    {"igual_dentro_del_valor", [](auto& f) { return texto(f, "Mi Empresa", "Con"); },
     "igual=dentro"},
    {"comentario_no_es_clave", [](auto& f) { return texto(f, "Mi Empresa", ";Comentada"); },
     "<omisión>"},
    {"clave_sangrada", [](auto& f) { return texto(f, "Mi Empresa", "Sangrado"); },
     "valor con\tblancos"},
    {"entero_decimal", [](auto& f) { return entero(f, "Mi Empresa", "Negativo"); }, "-42"},
    {"entero_hexadecimal", [](auto& f) { return entero(f, "Mi Empresa", "Hex"); }, "31"},
    {"entero_hexadecimal_0X", [](auto& f) { return entero(f, "Mi Empresa", "HexMayus"); }, "255"},
    {"entero_hexadecimal_dolar", [](auto& f) { return entero(f, "Mi Empresa", "Dolar"); }, "16"},
    {"entero_invalido", [](auto& f) { return entero(f, "Mi Empresa", "Invalido"); }, "7"},
    {"entero_fuera_de_rango", [](auto& f) { return entero(f, "Mi Empresa", "Grande"); }, "7"},
    {"entero_con_punto", [](auto& f) { return entero(f, "Mi Empresa", "Decimal"); }, "7"},
    {"entero_vacio", [](auto& f) { return entero(f, "Mi Empresa", "Vacia"); }, "7"},
    {"entero_inexistente", [](auto& f) { return entero(f, "Mi Empresa", "NoEsta"); }, "7"},
    {"real_con_punto", [](auto& f) { return real(f, "Mi Empresa", "Decimal"); }, "3.25"},
    {"real_con_coma_no_es_numero", [](auto& f) { return real(f, "Mi Empresa", "Coma"); }, "1.5"},
    {"real_invalido", [](auto& f) { return real(f, "Mi Empresa", "Invalido"); }, "1.5"},
    {"logico_uno", [](auto& f) { return logico(f, "Empresas", "Empresa Uno", false); }, "true"},
    {"logico_cero", [](auto& f) { return logico(f, "Mi Empresa", "Apagado", true); }, "false"},
    {"logico_otro_numero", [](auto& f) { return logico(f, "Mi Empresa", "Negativo", false); }, "true"},
    {"logico_inexistente", [](auto& f) { return logico(f, "Mi Empresa", "NoEsta", true); }, "true"},
    {"logico_no_numero", [](auto& f) { return logico(f, "Mi Empresa", "Simples", true); }, "true"},
};

class IniLectura : public IniFixture, public ::testing::WithParamInterface<CasoLectura> {};

TEST_P(IniLectura, Lee)
{
    const IniFile ini(ruta);
    EXPECT_EQ(GetParam().lee(ini), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, IniLectura, ::testing::ValuesIn(casosLectura),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(IniFixture, ListasEnElOrdenDelArchivo)
{
    const IniFile ini(ruta);
    QStringList l{"basura"};
    ini.ReadSections(l);
    EXPECT_EQ(l, QStringList({"Empresas", "Mi Empresa", "Espacios", "Vacía"}));

    l = QStringList{"basura"};
    ini.ReadSection("mi empresa", l);
    EXPECT_EQ(l, QStringList({"DBServidor", "DBBaseDatos", "Clave", "Vacia", "Comillas sueltas",
                              "Simples", "Hex", "HexMayus", "Dolar", "Negativo", "Apagado",
                              "Invalido", "Grande", "Decimal", "Coma", "Con", "Sangrado"}));

    l = QStringList{"basura"};
    ini.ReadSectionValues("EMPRESAS", l);
    EXPECT_EQ(l, QStringList({"Empresa Uno=1", "EMP2=Segunda Empresa"}));

    ini.ReadSection("No existe", l);
    EXPECT_TRUE(l.isEmpty());
}

TEST_F(IniFixture, ExistenciaDeSeccionesYClaves)
{
    const IniFile ini(ruta);
    EXPECT_TRUE(ini.SectionExists("EMPRESAS"));
    EXPECT_FALSE(ini.SectionExists("Vacía"));  // a header without keys
    EXPECT_FALSE(ini.SectionExists("Nada"));
    EXPECT_TRUE(ini.ValueExists("Mi Empresa", "vacia"));
    EXPECT_FALSE(ini.ValueExists("Mi Empresa", "Comentada"));
    EXPECT_FALSE(ini.ValueExists("Mi Empresa", "linea sin igual"));
}

TEST(IniFile, ArchivoInexistenteSeLeeVacioYNoSeCrea)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("no-existe.ini");
    IniFile ini(ruta);
    EXPECT_EQ(ini.ReadString("A", "x", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("A", "x", 3), 3);
    QStringList l{"basura"};
    ini.ReadSections(l);
    EXPECT_TRUE(l.isEmpty());
    ini.EraseSection("A");
    ini.DeleteKey("A", "x");
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST(IniFile, ArchivoQueNoEsUtf8SeLeeComoWindows1252)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("Valdrik.ini");
    escribeBytes(ruta, latin1(u"[Sección]\r\nNombre=Año\r\n") + "Precio=10\x80\r\n");
    const IniFile ini(ruta);
    EXPECT_EQ(ini.ReadString(QString::fromUtf16(u"SECCIÓN"), "nombre", ""),
              QString::fromUtf16(u"Año"));
    EXPECT_EQ(ini.ReadString(QString::fromUtf16(u"sección"), "Precio", ""),
              QString::fromUtf16(u"10€"));
}

TEST(IniFile, MarcaUtf8ConUnByteMaloConservaLosAcentosYLaMarcaAlGrabar)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("Valdrik.ini");
    const QByteArray bom("\xEF\xBB\xBF");
    escribeBytes(ruta, bom + QString::fromUtf16(u"[Empresas]\nLácteos Peñón=:/d/a.fdb\n"
                                                 u"[Cianom]\nLácteos Peñón=Razón Señal\n")
                               .toUtf8() +
                           "Nota=ma\xFFla\n");
    QStringList avisos;
    IniFile::setAvisoCodificacion([&](const QString& t) { avisos << t; });
    IniFile ini(ruta);
    EXPECT_EQ(ini.ReadString("cianom", QString::fromUtf16(u"LÁCTEOS PEÑÓN"), ""),
              QString::fromUtf16(u"Razón Señal"));
    ini.WriteString("Valdrik", "PaginaWeb", QString::fromUtf16(u"www.ñ.mx"));
    IniFile::setAvisoCodificacion({});
    const QByteArray despues = leeBytes(ruta);
    EXPECT_TRUE(despues.startsWith(bom)) << "the mark stays on write";
    const QString texto = QString::fromUtf8(despues.mid(3));
    EXPECT_TRUE(texto.contains(QString::fromUtf16(u"Lácteos Peñón=:/d/a.fdb")));
    EXPECT_TRUE(texto.contains(QString::fromUtf16(u"Lácteos Peñón=Razón Señal")));
    EXPECT_TRUE(texto.contains(QString::fromUtf16(u"Nota=ma\uFFFDla")));
    EXPECT_TRUE(texto.contains(QString::fromUtf16(u"PaginaWeb=www.ñ.mx")));
    ASSERT_EQ(avisos.size(), 1) << "reported once, not at every read";
    EXPECT_TRUE(avisos.first().contains(ruta));
}

// ---- writing: the exact bytes left on disk --------------------------------------------

struct CasoEscritura {
    const char* nombre;
    QByteArray inicial;  // empty: no file
    std::function<void(IniFile&)> escribe;
    QByteArray esperado;
};

void PrintTo(const CasoEscritura& c, std::ostream* os) { *os << c.nombre; }

const CasoEscritura casosEscritura[] = {
    {"valor_cambia_en_su_lugar", "; inicio\n[A]\nuno = 1\ndos=2\n[B]\nuno=1\n",
     [](IniFile& f) { f.WriteString("a", "UNO", "10"); },
     "; inicio\n[A]\nuno = 10\ndos=2\n[B]\nuno=1\n"},
    {"cambio_conserva_sangria_y_quita_comillas", "[A]\n  Ruta = \"C:\\x\"\n",
     [](IniFile& f) { f.WriteString("a", "ruta", "D:\\y"); }, "[A]\n  Ruta = D:\\y\n"},
    {"comentarios_y_lineas_sueltas_se_quedan",
     "; arriba\n[A]\n; comentario\nlinea suelta\nx=1\n\n; de B\n[B]\ny=2\n",
     [](IniFile& f) { f.WriteString("B", "y", "3"); },
     "; arriba\n[A]\n; comentario\nlinea suelta\nx=1\n\n; de B\n[B]\ny=3\n"},
    {"clave_nueva_al_final_de_su_seccion", "[A]\nx=1\n\n; de B\n[B]\ny=2\n",
     [](IniFile& f) { f.WriteString("A", "Nueva Clave", "3"); },
     "[A]\nx=1\nNueva Clave=3\n\n; de B\n[B]\ny=2\n"},
    {"clave_nueva_en_seccion_sin_claves", "[A]\n[B]\ny=2\n",
     [](IniFile& f) { f.WriteString("A", "x", "1"); }, "[A]\nx=1\n[B]\ny=2\n"},
    {"seccion_nueva_al_final", "[A]\nx=1\n",
     [](IniFile& f) { f.WriteString(" Nueva Sección ", "Clave Uno", "v"); },
     "[A]\nx=1\n[Nueva Sección]\nClave Uno=v\n"},
    {"archivo_sin_salto_final_recibe_clave", "[A]\nx=1",
     [](IniFile& f) { f.WriteString("A", "y", "2"); }, "[A]\nx=1\ny=2\n"},
    {"archivo_sin_salto_final_cambia_valor", "[A]\nx=1",
     [](IniFile& f) { f.WriteString("A", "x", "5"); }, "[A]\nx=5"},
    {"crlf_se_conserva", "[A]\r\nx=1\r\n",
     [](IniFile& f) {
         f.WriteString("A", "x", "2");
         f.WriteString("B", "k", "v");
     },
     "[A]\r\nx=2\r\n[B]\r\nk=v\r\n"},
    {"archivo_nuevo_utf8_lf", {},
     [](IniFile& f) { f.WriteString("Empresas", "E1", "Año"); }, "[Empresas]\nE1=Año\n"},
    {"borra_seccion_con_sus_blancos", "[A]\nx=1\n\n[B]\n; nota\ny=2\n\n; de C\n[C]\nz=3\n",
     [](IniFile& f) { f.EraseSection("b"); }, "[A]\nx=1\n\n; de C\n[C]\nz=3\n"},
    {"borra_seccion_repetida", "[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n",
     [](IniFile& f) { f.EraseSection("A"); }, "[B]\ny=2\n"},
    {"borra_clave_y_sus_repeticiones", "[A]\nx=1\nw=0\nX=2\n[B]\nx=9\n",
     [](IniFile& f) { f.DeleteKey("a", "x"); }, "[A]\nw=0\n[B]\nx=9\n"},
    {"latin1_sigue_latin1", latin1(u"[Sección]\r\nNombre=Año\r\n"),
     [](IniFile& f) { f.WriteString(QString::fromUtf16(u"SECCIÓN"), "Ciudad", "Querétaro"); },
     latin1(u"[Sección]\r\nNombre=Año\r\nCiudad=Querétaro\r\n")},
    {"windows1252_euro_y_caracter_sin_lugar", "[A]\nPrecio=10\x80\n",
     [](IniFile& f) {
         f.WriteString("A", "Precio", QString::fromUtf16(u"20€"));
         f.WriteString("A", "Marca", QString::fromUtf16(u"ok✓"));
     },
     "[A]\nPrecio=20\x80\nMarca=ok?\n"},
    {"utf8_con_bom_se_conserva", "\xEF\xBB\xBF[A]\nx=1\n",
     [](IniFile& f) { f.WriteString("A", "y", "ñ"); }, "\xEF\xBB\xBF[A]\nx=1\ny=ñ\n"},
    {"salto_de_linea_en_valor_no_crea_lineas", "[A]\nx=1\n",
     [](IniFile& f) { f.WriteString("A", "x", "uno\ndos\r\n[B]"); }, "[A]\nx=uno dos [B]\n"},
    {"enteros_logicos_y_reales", "[A]\n",
     [](IniFile& f) {
         f.WriteInteger("A", "i", -5);
         f.WriteBool("A", "si", true);
         f.WriteBool("A", "no", false);
         f.WriteFloat("A", "r", 0.1 + 0.2);
         f.WriteFloat("A", "m", 1234567.5);
     },
     "[A]\ni=-5\nsi=1\nno=0\nr=0.3\nm=1234567.5\n"},
};

class IniEscritura : public ::testing::TestWithParam<CasoEscritura> {};

TEST_P(IniEscritura, DejaLosBytesEsperados)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("Valdrik.ini");
    if (!GetParam().inicial.isEmpty()) escribeBytes(ruta, GetParam().inicial);
    IniFile ini(ruta);
    GetParam().escribe(ini);
    EXPECT_EQ(leeBytes(ruta), GetParam().esperado);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Valdrik.ini"});
}

INSTANTIATE_TEST_SUITE_P(Casos, IniEscritura, ::testing::ValuesIn(casosEscritura),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(IniFixture, LoEscritoSeLeeIgual)
{
    IniFile ini(ruta);
    ini.WriteString("Mi Empresa", "DBServidor", "otro");
    ini.WriteString("Latin", "Año", "Niño");
    const IniFile otra(ruta);
    EXPECT_EQ(otra.ReadString("mi empresa", "dbservidor", ""), "otro");
    EXPECT_EQ(otra.ReadString("LATIN", "AÑO", ""), "Niño");
    EXPECT_EQ(otra.ReadString("Mi Empresa", "Sangrado", ""), "valor con\tblancos");
}

TEST(IniFile, DosObjetosSobreElMismoArchivoNoSeDeshacen)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("Valdrik.ini");
    IniFile a(ruta), b(ruta);
    EXPECT_EQ(b.ReadString("S", "uno", "-"), "-");  // b has read the (missing) file
    a.WriteString("S", "uno", "1");
    b.WriteString("S", "dos", "2");
    a.WriteString("S", "tres", "3");
    EXPECT_EQ(leeBytes(ruta), "[S]\nuno=1\ndos=2\ntres=3\n");
    EXPECT_EQ(b.ReadString("S", "tres", "-"), "3");

    // Another program rewrites the file in place, same size, right away.
    escribeBytes(ruta, "[S]\nuno=9\ndos=2\ntres=3\n");
    EXPECT_EQ(a.ReadString("S", "uno", "-"), "9");
}

TEST(IniFile, PermisosDelArchivoSeConservan)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("Valdrik.ini");
    escribeBytes(ruta, "[A]\nx=1\n");
    ASSERT_TRUE(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner));
    IniFile(ruta).WriteString("A", "x", "2");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(IniFile, NombresQueNoCabenEnUnaLineaSeRechazan)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("Valdrik.ini");
    IniFile ini(ruta);
    EXPECT_THROW(ini.WriteString("", "x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("  ", "x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A]B", "x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A\nB", "x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "x=y", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", ";x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "[x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.WriteString("A", "", "1"), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST(IniFile, CarpetaInexistenteEsUnError)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("no/hay/carpeta.ini"));
    try {
        ini.WriteString("A", "x", "1");
        FAIL() << "se esperaba un error";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("No se pudo escribir el archivo"))
            << e.what();
    }
}

}  // namespace
