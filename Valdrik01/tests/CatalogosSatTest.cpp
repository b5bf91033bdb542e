// The SAT catalogs a company holds: the data files against their manifest and the
// published lists they come from, a new company seeded with every catalog, the merge
// that writes only what changed and keeps what the user added, the exact texts, and a
// catalog that fails halfway.
#include "EmpresaObjetosDatos.h"
#include "PruebaBD.h"
#include "satcatalogs/Vlddatamodulo.h"
#include "schemaupgrade/AccionesVerificacion.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

using namespace catalogosSat;

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

QString suma(const QByteArray& b, int n)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex().left(n));
}

// The manifest's lines by table code, each as its fields.
QMap<QString, QStringList> manifiesto(const QString& carpeta)
{
    QMap<QString, QStringList> m;
    const QStringList lineas =
        QString::fromUtf8(contenido(QDir(carpeta).filePath("manifiesto.txt"))).split('\n');
    EXPECT_EQ(lineas.first(),
              QStringLiteral("TABLA\tARCHIVO\tFUENTES\tEDICION\tFILAS\tCOMPLETO\tNOTA"));
    for (const QString& l : lineas.mid(1))
        if (!l.isEmpty()) m.insert(l.section('\t', 0, 0), l.split('\t'));
    return m;
}

void escribe(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A copy of the shipped data files in a folder of the test's own, named by
// VALDRIK_DATOS_SAT while it lives; a file can be changed and its manifest line
// rewritten as the script would.
class CopiaDatos {
public:
    CopiaDatos()
    {
        const QDir origen(carpetaDatos());
        for (const QString& a : origen.entryList(QDir::Files))
            QFile::copy(origen.filePath(a), dir.filePath(a));
        qputenv("VALDRIK_DATOS_SAT", dir.path().toLocal8Bit());
    }
    ~CopiaDatos() { qunsetenv("VALDRIK_DATOS_SAT"); }
    QString ruta(const QString& archivo) const { return dir.filePath(archivo); }
    // Replaces a data file and the count and checksum of its manifest line.
    void reemplaza(const QString& tabla, const QString& archivo, const QByteArray& bytes)
    {
        escribe(ruta(archivo), bytes);
        QStringList lineas = QString::fromUtf8(contenido(ruta("manifiesto.txt"))).split('\n');
        for (QString& l : lineas) {
            QStringList c = l.split('\t');
            if (c.first() != tabla) continue;
            c[3] = c[3].section('/', 0, -2) + '/' + suma(bytes, 16);
            c[4] = QString::number(bytes.count('\n') - 1);
            l = c.join('\t');
        }
        escribe(ruta("manifiesto.txt"), lineas.join('\n').toUtf8());
    }
    QTemporaryDir dir;
};

// --- the data files ------------------------------------------------------------

TEST(CatalogosSatArchivos, CoincidenConSuManifiestoYConLasListasPublicadas)
{
    const auto m = manifiesto(carpetaDatos());
    int conArchivo = 0;
    for (const Catalogo& c : catalogos()) {
        const QString codigo = QLatin1String(c.codigo);
        if (!c.archivo) {
            EXPECT_FALSE(m.contains(codigo)) << c.codigo;
            continue;
        }
        ++conArchivo;
        ASSERT_TRUE(m.contains(codigo)) << c.codigo;
        const QStringList& e = m[codigo];
        EXPECT_EQ(e[1], QLatin1String(c.archivo));
        const QByteArray bytes = contenido(QDir(carpetaDatos()).filePath(e[1]));
        EXPECT_EQ(e[3].section('/', -1), suma(bytes, 16)) << c.codigo << " edition checksum";
        EXPECT_TRUE(
            QRegularExpression(R"(^(\d{4}-\d\d-\d\d|s/f)/[0-9a-f]{16}$)").match(e[3]).hasMatch())
            << e[3].toStdString();
        EXPECT_EQ(e[4].toInt(), bytes.count('\n') - 1) << c.codigo << " rows";
        EXPECT_TRUE(e[5] == "si" || e[5] == "no");
        // The sources are those the script read: a change of the published lists shows
        // here until the files are written again and reviewed.
        for (const QString& fuente : e[2].split(',')) {
            const QString ruta = QDir(prueba::dirSat()).filePath(fuente.section('=', 0, 0));
            EXPECT_EQ(suma(contenido(ruta), 16), fuente.section('=', 1)) << ruta.toStdString();
        }
        const Contenido datos = lee(c);  // every check of the loader passes
        EXPECT_EQ(static_cast<int>(datos.filas.size()),
                  e[4].toInt() + static_cast<int>(filasPropias(codigo).size()));
    }
    EXPECT_EQ(conArchivo, m.size()) << "no manifest line without its catalog";
}

TEST(CatalogosSatArchivos, UnArchivoQueNoCorrespondeASuManifiestoSeRechaza)
{
    CopiaDatos copia;
    const Catalogo& c = *catalogo("SATTR_");
    QByteArray bytes = contenido(copia.ruta(c.archivo));
    bytes.replace("Nota de cr", "Nota de Cr");
    escribe(copia.ruta(c.archivo), bytes);
    try {
        lee(c);
        FAIL() << "a changed file must not load";
    } catch (const ErrorCatalogoSat& e) {
        EXPECT_TRUE(e.mensaje().contains("no corresponde a su manifiesto")) << e.what();
    }
    // Written with its manifest, but holding a character the database cannot keep.
    copia.reemplaza("SATTR_", c.archivo, "CODIGO\tNOMBRE\n01\tNota \xe2\x82\xac\n");
    EXPECT_THROW(lee(c), ErrorCatalogoSat);
}

// --- the company's tables ---------------------------------------------------------

class SiembraSat : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        enciendeModulo(QStringLiteral("Contabilidad"));
    }
    // Every row of a catalog table, its owned columns as the seeding compares them.
    std::vector<Fila> tablaCompleta(const Catalogo& c)
    {
        QStringList columnas;
        for (const Columna& col : c.columnas) columnas << QLatin1String(col.nombre);
        std::vector<Fila> l;
        for (const QVariantMap& m :
             filas(QStringLiteral("select %1 from %2").arg(columnas.join(", "), tabla(c.codigo)))) {
            Fila f;
            for (const QString& col : columnas) {
                const QVariant v = m.value(col);
                f.emplace_back(v.isNull() ? std::nullopt : std::optional<QString>(v.toString()));
            }
            l.push_back(f);
        }
        return l;
    }
    // A counter of every row written into the table from now on.
    void cuentaEscrituras(const char* codigo)
    {
        if (!db().existeTabla("CUENTA_ESCRITURAS")) {
            db().ejecuta("create table CUENTA_ESCRITURAS (N integer)");
            ejecuta("insert into CUENTA_ESCRITURAS (N) values (0)");
        }
        db().ejecuta(QStringLiteral("create trigger CUENTA_%1 for %2 after insert or update or "
                                    "delete as begin update CUENTA_ESCRITURAS set N = N + 1; end")
                         .arg(QLatin1String(codigo), tabla(codigo)));
    }
    int escrituras() { return cuenta("select N from CUENTA_ESCRITURAS"); }
    QString edicionGuardada(const char* codigo)
    {
        return TIniFirebird(kEmpresa, dm->IBBasesD1, TIniFirebird::sistemaPorOmision())
            .ReadString(kSeccion, QLatin1String(codigo), QString());
    }
    void corre(const Catalogo& c)
    {
        const verificacion::Accion* a = verificacion::buscaAccion(QLatin1String(c.rutina));
        ASSERT_NE(a, nullptr) << c.rutina << " is registered for the verification";
        (*a)(*dm);
    }
};

TEST_F(SiembraSat, LaEmpresaNuevaTieneCadaCatalogoPublicado)
{
    for (const Catalogo& c : catalogos()) {
        std::vector<Fila> esperadas = lee(c).filas;
        std::vector<Fila> tabla = tablaCompleta(c);
        EXPECT_EQ(tabla.size(), esperadas.size()) << c.codigo;
        std::sort(esperadas.begin(), esperadas.end());
        std::sort(tabla.begin(), tabla.end());
        EXPECT_TRUE(tabla == esperadas) << c.codigo << " holds exactly the catalog's rows";
    }
    for (const char* uso : {"CP01", "CN01", "G03", "S01"})
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = '%2'")
                             .arg(tabla("SATUC_"), QLatin1String(uso))),
                  1)
            << uso;

    // Every grouping code but the program's "-1" is one of the SAT's schema.
    const QString xsd = QString::fromUtf8(contenido(
        QDir(prueba::dirSat()).filePath("sat/ContabilidadE_1_3/CatalogosParaEsqContE.xsd")));
    const QString tipo =
        xsd.section(R"(<xs:simpleType name="c_CodAgrup">)", 1).section("</xs:simpleType>", 0, 0);
    QSet<QString> oficiales;
    for (const auto& m :
         QRegularExpression(R"x(<xs:enumeration value="([^"]*)")x").globalMatch(tipo))
        oficiales.insert(m.captured(1));
    ASSERT_EQ(oficiales.size(), 1080);
    int codigos = 0;
    for (const QVariantMap& m :
         filas(QStringLiteral("select Codigo from %1").arg(tabla("CONCA_")))) {
        const QString codigo = m.value("CODIGO").toString();
        if (codigo == "-1") continue;
        ++codigos;
        EXPECT_TRUE(oficiales.contains(codigo)) << codigo.toStdString();
    }
    EXPECT_EQ(codigos, 1080);
}

TEST_F(SiembraSat, UnaSegundaVerificacionNoEscribeNada)
{
    for (const Catalogo& c : catalogos()) cuentaEscrituras(c.codigo);
    // The first run of this company records the editions (its rows are already the
    // catalog's); the second finds them recorded.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        guardaAjuste(QStringLiteral("verificaArchivos"), QStringLiteral("1"));
        leeInstalacion();
        EXPECT_TRUE(dm->verificaExistencia()) << mensajes.textos().join('\n').toStdString();
        EXPECT_EQ(escrituras(), 0) << "run " << vuelta + 1;
    }
    for (const Catalogo& c : catalogos())
        EXPECT_EQ(edicionGuardada(c.codigo), lee(c).edicion) << c.codigo;
    EXPECT_TRUE(mensajes.textos().isEmpty());
}

TEST_F(SiembraSat, LosCatalogosContablesEsperanAlModuloDeContabilidad)
{
    IniFile(ini).WriteString(kEmpresa, QStringLiteral("Contabilidad"), QStringLiteral("No"));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("CECMP_")));
    ejecuta(QStringLiteral("delete from %1").arg(tabla("SATTR_")));
    corre(*catalogo("CECMP_"));
    corre(*catalogo("SATTR_"));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CECMP_"))), 0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("SATTR_"))),
              static_cast<int>(lee(*catalogo("SATTR_")).filas.size()))
        << "the CFDI catalogs are seeded for every company";
}

TEST_F(SiembraSat, UnaEdicionNuevaEscribeSoloLoQueCambioYConservaLoDelUsuario)
{
    siembra(db(), "CONCA_");  // recorded for this company
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('ZZ9', 'Cuenta propia')")
                .arg(tabla("CONCA_")));
    ejecuta(QStringLiteral("update %1 set Corto = 'CAJA' where Codigo = '101.01'")
                .arg(tabla("CONCA_")));
    ejecuta(QStringLiteral("update %1 set Corto = 'BANCOS' where Codigo = '102.01'")
                .arg(tabla("CONCA_")));
    cuentaEscrituras("CONCA_");

    CopiaDatos copia;
    const Catalogo& c = *catalogo("CONCA_");
    QByteArray bytes = contenido(copia.ruta(c.archivo));
    ASSERT_TRUE(bytes.contains("\n101.01\tCaja y efectivo\n"));
    bytes.replace("\n101.01\tCaja y efectivo\n", "\n101.01\tCaja y efectivo en moneda nacional\n");
    bytes += "899.03\tCuenta de orden nueva\n";
    copia.reemplaza("CONCA_", c.archivo, bytes);

    const Resultado r = siembra(db(), "CONCA_");
    EXPECT_FALSE(r.omitido);
    EXPECT_EQ(r.escritas, 2);
    EXPECT_EQ(escrituras(), 2) << "only the renamed and the added code";
    const auto renombrada =
        fila(QStringLiteral("select * from %1 where Codigo = '101.01'").arg(tabla("CONCA_")));
    EXPECT_EQ(renombrada["NOMBRE"].toString(),
              QStringLiteral("Caja y efectivo en moneda nacional"));
    EXPECT_EQ(renombrada["CORTO"].toString(), QStringLiteral("CAJA")) << "the user's column";
    EXPECT_EQ(fila(QStringLiteral("select Corto from %1 where Codigo = '102.01'")
                       .arg(tabla("CONCA_")))["CORTO"],
              QStringLiteral("BANCOS"));
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 'ZZ9'")
                       .arg(tabla("CONCA_")))["NOMBRE"],
              QStringLiteral("Cuenta propia"));
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = '899.03'")
                       .arg(tabla("CONCA_")))["NOMBRE"],
              QStringLiteral("Cuenta de orden nueva"));
    EXPECT_EQ(edicionGuardada("CONCA_"), r.edicion);
    EXPECT_NE(r.edicion, QString());

    // The same edition again: skipped, nothing read or written.
    const Resultado otra = siembra(db(), "CONCA_");
    EXPECT_TRUE(otra.omitido);
    EXPECT_EQ(escrituras(), 2);
}

TEST_F(SiembraSat, UnaTablaConFilasDeMenosSeCompletaAunqueSuEdicionCoincida)
{
    siembra(db(), "SATRE_");
    ejecuta(QStringLiteral("delete from %1 where Codigo = 'CTR016'").arg(tabla("SATRE_")));
    cuentaEscrituras("SATRE_");
    const Resultado r = siembra(db(), "SATRE_");
    EXPECT_FALSE(r.omitido);
    EXPECT_EQ(r.escritas, 1);
    EXPECT_EQ(escrituras(), 1);
}

struct CasoTexto {
    const char* nombre;
    const char* tabla;
    const char* codigo;
    const char* columna;
    const char* esperado;  // UTF-8
};
void PrintTo(const CasoTexto& c, std::ostream* os)
{
    *os << c.nombre;
}

class CatalogosSatTextos : public SiembraSat, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(CatalogosSatTextos, SeGuardanTalComoSePublicaron)
{
    const CasoTexto& c = GetParam();
    const auto f =
        filas(QStringLiteral("select %1 from %2 where Codigo = '%3'")
                  .arg(QLatin1String(c.columna), tabla(c.tabla), QLatin1String(c.codigo)));
    ASSERT_EQ(f.size(), 1);
    const QVariant v = f.first().first();
    EXPECT_FALSE(v.isNull());
    EXPECT_EQ(v.toString(), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    SiembraSat, CatalogosSatTextos,
    ::testing::Values(
        CasoTexto{"apostrofo", "SATMO_", "TOP", "NOMBRE", "Pa'anga"},
        CasoTexto{"apostrofo_contable", "CECMO_", "140", "NOMBRE", "Pa'anga"},
        CasoTexto{"numero_de_releases_anteriores", "CECMO_", "101", "CORTO", "MXN"},
        CasoTexto{"moneda_agregada_despues", "CECMO_", "177", "CORTO", "CHE"},
        CasoTexto{"ampersand", "BASAT_", "610", "CORTO", "B&B"},
        CasoTexto{"corto_largo", "BASAT_", "659", "CORTO", "OPCIONES EMPRESARIALES DEL NOROESTE"},
        CasoTexto{"porciento", "SATUN_", "KSD", "NOMBRE", "Kilogramo de sustancia 90% seco"},
        CasoTexto{"dos_puntos", "SATUN_", "XIL", "NOMBRE",
                  "Bandeja rígida con tapa y apilable (CEN TS 14482: 2002)"},
        CasoTexto{"grado", "SATUN_", "XVG", "NOMBRE", "Tanque de gas (a 1,031 mbar y 15° C)"},
        CasoTexto{"codigo_en_minusculas", "SATUN_", "Dx", "CODIGO", "Dx"},
        CasoTexto{"marca_registrada", "SATAR_", "50411801", "NOMBRE", "Frijoles anasazi(TM)"},
        CasoTexto{"raya", "SATAR_", "10191506", "NOMBRE", "Mata - roedores"},
        CasoTexto{"blanco_final", "CECMP_", "2", "NOMBRE", "Cheque "},
        CasoTexto{"nombre_vacio", "BASAT_", "999", "NOMBRE", ""},
        CasoTexto{"clase", "SATAR_", "10101501", "CLASE", "Animales vivos de granja"},
        CasoTexto{"sin_clase", "SATAR_", "01010101", "CLASE", ""},
        CasoTexto{"propia", "CONCA_", "-1", "NOMBRE", "No se Envia al SAT"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(SiembraSat, LaClaveFueraDeLaClasificacionQuedaSinNumeros)
{
    const auto f =
        fila(QStringLiteral("select * from %1 where Codigo = '01010101'").arg(tabla("SATAR_")));
    EXPECT_TRUE(f["SEGCOD"].isNull());
    EXPECT_TRUE(f["FAMILCOD"].isNull());
    EXPECT_TRUE(f["CLASECOD"].isNull());
    const auto g =
        fila(QStringLiteral("select * from %1 where Codigo = '95141904'").arg(tabla("SATAR_")));
    EXPECT_EQ(g["SEGCOD"].toInt(), 95);
    EXPECT_EQ(g["FAMILCOD"].toInt(), 9514);
    EXPECT_EQ(g["CLASECOD"].toInt(), 951419);
}

TEST_F(SiembraSat, UnaFallaEnLaFilaKDejaLaTablaComoEstabaConUnMensaje)
{
    // Half the countries are missing, so the merge has rows to write before it fails.
    ejecuta(QStringLiteral("delete from %1 where Codigo >= 'M'").arg(tabla("SATPA_")));
    const auto antes = tablaCompleta(*catalogo("SATPA_"));
    db().ejecuta("create exception PAIS_RECHAZADO 'pais rechazado'");
    db().ejecuta(QStringLiteral("create trigger RECHAZA_MEX for %1 before insert or update as "
                                "begin if (new.Codigo = 'MEX') then exception PAIS_RECHAZADO; end")
                     .arg(tabla("SATPA_")));
    guardaAjuste(QStringLiteral("verificaArchivos"), QStringLiteral("1"));
    leeInstalacion();

    const ResultadoVerificacion r = dm->verificaExistencia();
    EXPECT_FALSE(r) << "the run stays pending for the next opening";

    // The run itself opens no window: the opening shows its failures, one text per failure.
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    ASSERT_EQ(r.fallas.size(), 1) << r.fallas.join('\n').toStdString();
    EXPECT_TRUE(r.fallas.front().contains(QStringLiteral("pais rechazado")));
    EXPECT_TRUE(tablaCompleta(*catalogo("SATPA_")) == antes) << "nothing of the catalog stays";
    EXPECT_EQ(edicionGuardada("SATPA_"), QString());
    EXPECT_EQ(edicionGuardada("SATTR_"), lee(*catalogo("SATTR_")).edicion)
        << "the next catalogs are still seeded";
    EXPECT_EQ(cuenta("select count(*) from LOGG3_LOGGING where SERIE = 'TVF' and DATOS "
                     "containing 'no disponible' and DATOS containing 'TDMValdrik::'"),
              0)
        << "every seeding routine is registered";
}

}  // namespace
