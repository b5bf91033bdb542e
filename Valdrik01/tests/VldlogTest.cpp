#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "runtime/Vldlog.h"
#include "PruebaBD.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString kUsuario = QStringLiteral("María");
const QString kEmpresa = QStringLiteral("EMPRESA1");
const QString kSistema = QStringLiteral("Valdrik");

// The usage-statistics table as the schema verification defines it.
const char* const kCreaGrsta =
    "create table GRSTA_GRSTA (UUID varchar(255) not null, LINEA integer not null, "
    "FECHA timestamp, SISTEMA varchar(512), EMPRESA varchar(512), CIANOM varchar(512), "
    "RFCCLAVE varchar(20), USUARIO varchar(20), IP varchar(30), NOMPANTALLA varchar(255), "
    "NOMCONTROL varchar(255), ENVIADO integer, FECENVIADO timestamp, IDCONEXION integer, "
    "CONEXION varchar(512), constraint PXGRSTA_GRSTA primary key (UUID, LINEA))";

// Reads one row (or a count) in a transaction of its own.
class Fila {
public:
    Fila(FbDatabase& db, const QString& sql)
        : tr_(db, FbTransaction::Modo::SoloLectura), q_(db, &tr_)
    {
        q_.setSQL(sql);
        q_.open();
    }
    ~Fila() { tr_.commit(); }
    bool hay() const { return !q_.eof(); }
    const FbField& operator[](const char* campo) const { return q_.fieldByName(campo); }

private:
    FbTransaction tr_;
    FbQuery q_;
};

int cuenta(FbDatabase& db, const QString& sql) { return Fila(db, sql)["N"].asInteger(); }

QString leeArchivo(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class Bitacoras : public ::testing::Test {
public:
    void SetUp() override
    {
        db = prueba::baseVacia();
        errores = prueba::archivoNuevo("errores").replace(".fdb", ".log");
        QFile::remove(errores);
        anterior = qEnvironmentVariable("VALDRIK_ERRORES");
        qputenv("VALDRIK_ERRORES", errores.toUtf8());
        log.configura(db.get(), 0, kUsuario, kEmpresa, kSistema);
        docs.configura(db.get(), 0, kUsuario, kEmpresa, kSistema);
        stats.configura(db.get(), 0, kUsuario, kEmpresa, kSistema,
                        QString::fromUtf8("Compañía SA"), "CSA010101AB1");
    }
    void TearDown() override
    {
        if (anterior.isEmpty()) qunsetenv("VALDRIK_ERRORES");
        else qputenv("VALDRIK_ERRORES", anterior.toUtf8());
    }
    std::unique_ptr<FbDatabase> db;
    QString errores;
    QString anterior;
    cLog log;
    cLogDocUsr docs;
    cLogStats stats;
};

int cuentaIndice(FbDatabase& db, const QString& indice, const QString& tabla)
{
    return cuenta(db, QStringLiteral("select count(*) as N from RDB$INDICES where RDB$INDEX_NAME = "
                                     "'%1' and RDB$RELATION_NAME = '%2'")
                          .arg(indice, tabla));
}

// ---------------------------------------------------------------- error file

TEST(ArchivoErrores, seAgregaConFechaYCreaLaCarpeta)
{
    const QString dir = prueba::archivoNuevo("carpeta").replace(".fdb", "");
    const QString ruta = dir + "/sub/errores.log";
    const QByteArray anterior = qgetenv("VALDRIK_ERRORES");
    qputenv("VALDRIK_ERRORES", ruta.toUtf8());
    EXPECT_EQ(archivoErrores(), ruta);
    reloj::RelojFijo momento(QDateTime(QDate(2026, 8, 7), QTime(23, 59, 58, 250)));
    registraErrorArchivo(QString::fromUtf8("primero ñ"));
    registraErrorArchivo("segundo\nen dos líneas");
    qunsetenv("VALDRIK_ERRORES");
    EXPECT_EQ(archivoErrores(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/errores.log");
    if (!anterior.isEmpty()) qputenv("VALDRIK_ERRORES", anterior);
    const QStringList lineas = leeArchivo(ruta).split('\n');
    ASSERT_GE(lineas.size(), 3);
    const QString hoy = QStringLiteral("2026-08-07 23:59:58.250  ");
    EXPECT_TRUE(lineas[0].startsWith(hoy)) << lineas[0].toStdString();
    EXPECT_TRUE(lineas[0].endsWith(QString::fromUtf8("primero ñ")));
    EXPECT_TRUE(lineas[1].startsWith(hoy));
    EXPECT_TRUE(lineas[2].startsWith("\ten dos"));
}

// ---------------------------------------------------------------- cLog

struct CasoActividad {
    const char* nombre;
    int tipo;
    int administrador;
    const char* usuario;
    const char* serie;
    const char* tipoError;
    const char* usuarioEsperado;
    const char* serieEsperada;
};

void PrintTo(const CasoActividad& c, std::ostream* os) { *os << c.nombre; }

class FilaActividad : public Bitacoras, public ::testing::WithParamInterface<CasoActividad> {};

const CasoActividad casosActividad[] = {
    {"avisoDeUsuario", 1, 0, "juan", "A", "NOTICIA", "juan", "A"},
    {"errorDeAdministrador", 2, 1, "juan", "A", "ERROR", "A - juan", "A"},
    {"correoEnviado", 3, 0, "juan", "A", "EMAILENVIO", "juan", "A"},
    {"tipoCeroEsAviso", 0, 0, "juan", "A", "NOTICIA", "juan", "A"},
    {"tipoDesconocidoEsAviso", 99, 0, "juan", "A", "NOTICIA", "juan", "A"},
    {"usuarioLargoSeCortaA20", 1, 0, "abcdefghijklmnopqrstuvwxyz", "A", "NOTICIA",
     "abcdefghijklmnopqrst", "A"},
    {"prefijoCuentaEnLos20", 1, 1, "abcdefghijklmnopqrstuvwxyz", "A", "NOTICIA",
     "A - abcdefghijklmnop", "A"},
    {"serieRecortadaYCortadaA5", 1, 0, "juan", "  FACTURAS  ", "NOTICIA", "juan", "FACTU"},
    {"serieDeUnBlancoQuedaVacia", 1, 0, "juan", " ", "NOTICIA", "juan", ""},
};

TEST_P(FilaActividad, columnasDeLaFila)
{
    const CasoActividad& c = GetParam();
    log.configura(db.get(), c.administrador, c.usuario, kEmpresa, kSistema);
    const QDateTime ahora(QDate(2026, 8, 7), QTime(23, 59, 58));
    reloj::RelojFijo momento(ahora);
    log.guardaRegistro(c.tipo, QString::fromUtf8("Envío fallido"), "VldCFD", 321,
                       QString::fromUtf8("Datos: año\n") + QString(5000, 'x'), 700, c.serie, 1234);
    Fila f(*db, "select * from LOGG3_LOGGING");
    ASSERT_TRUE(f.hay());
    EXPECT_EQ(f["TIPOERROR"].asString(), c.tipoError);
    EXPECT_EQ(f["USUARIO"].asString(), c.usuarioEsperado);
    EXPECT_EQ(f["SERIE"].asString(), c.serieEsperada);
    EXPECT_EQ(f["UUID"].asString().size(), 36);
    EXPECT_EQ(f["LINEA"].asInteger(), 1);
    EXPECT_EQ(f["FECHA"].asDateTime(), ahora);
    EXPECT_EQ(f["SISTEMA"].asString(), kSistema);
    EXPECT_EQ(f["EMPRESA"].asString(), kEmpresa);
    EXPECT_EQ(f["PANTALLA"].asString(), "VldCFD");
    EXPECT_EQ(f["CODLINEA"].asInteger(), 321);
    EXPECT_EQ(f["ERROR"].asString(), QString::fromUtf8("Envío fallido"));
    EXPECT_EQ(f["DATOS"].asString(), QString::fromUtf8("Datos: año\n") + QString(5000, 'x'));
    EXPECT_EQ(f["TIPO"].asInteger(), 700);
    EXPECT_EQ(f["NODOCTO"].asInteger(), 1234);
    EXPECT_TRUE(f["IP"].isNull());  // the embedded engine has no client address
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOGG3_LOGGING"), 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, FilaActividad, ::testing::ValuesIn(casosActividad),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Bitacoras, actividadCreaLaTablaConSusIndicesAlPrimerRegistro)
{
    ASSERT_FALSE(db->existeTabla("LOGG3_LOGGING"));
    log.guardaRegistro(1, "uno", "P", 1, "", 0, "", 0);
    ASSERT_TRUE(db->existeTabla("LOGG3_LOGGING"));
    EXPECT_EQ(cuentaIndice(*db, "PX2LOGG3_LOGGING", "LOGG3_LOGGING"), 1);
    EXPECT_EQ(cuentaIndice(*db, "PX3LOGG3_LOGGING", "LOGG3_LOGGING"), 1);
    log.guardaRegistro(2, "dos", "P", 2, "", 0, "", 0);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOGG3_LOGGING"), 2);
    EXPECT_EQ(cLog::dameNomTabla(), "LOGG3_LOGGING");
    EXPECT_FALSE(QFile::exists(errores));
}

TEST_F(Bitacoras, actividadAbrirCreaLaTablaSinRegistrarNada)
{
    log.Abrir();
    EXPECT_TRUE(db->existeTabla("LOGG3_LOGGING"));
    log.Abrir();
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOGG3_LOGGING"), 0);
    EXPECT_FALSE(QFile::exists(errores));
}

TEST_F(Bitacoras, actividadLaFilaDeLineaCeroLaApaga)
{
    log.Abrir();
    db->ejecuta("insert into LOGG3_LOGGING (UUID, LINEA) values ('A', 0)");
    log.guardaRegistro(2, "apagado", "P", 1, "", 0, "", 0);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOGG3_LOGGING"), 1);
    db->ejecuta("delete from LOGG3_LOGGING where LINEA = 0");
    log.guardaRegistro(2, "encendido", "P", 1, "", 0, "", 0);
    Fila f(*db, "select ERROR from LOGG3_LOGGING");
    ASSERT_TRUE(f.hay());
    EXPECT_EQ(f["ERROR"].asString(), "encendido");
}

TEST_F(Bitacoras, actividadUnFalloNoSaleYQuedaEnElArchivo)
{
    db->close();
    EXPECT_NO_THROW(log.guardaRegistro(2, "no se pudo timbrar", "VldCFD", 88, "", 0, "", 0));
    EXPECT_NO_THROW(log.Abrir());
    const QString texto = leeArchivo(errores);
    EXPECT_TRUE(texto.contains("LOGG3_LOGGING")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("no se pudo timbrar")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("no está conectada"))) << texto.toStdString();

    // once the database is back the log writes again
    db->open();
    log.guardaRegistro(2, "de vuelta", "VldCFD", 89, "", 0, "", 0);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOGG3_LOGGING"), 1);
}

TEST_F(Bitacoras, actividadSinBaseConfiguradaNoSale)
{
    cLog sinBase;
    EXPECT_NO_THROW(sinBase.guardaRegistro(1, "sin base", "P", 1, "", 0, "", 0));
    EXPECT_TRUE(leeArchivo(errores).contains("sin base"));
}

TEST_F(Bitacoras, actividadUnInsertQueFallaNoDeshaceElTrabajoDelLlamador)
{
    // a log table of another shape: the insert fails
    db->ejecuta(
        "create table LOGG3_LOGGING (UUID varchar(40) not null primary key, LINEA integer)");
    db->ejecuta("create table T (ID integer)");
    FbTransaction tr(*db);
    FbQuery q(*db, &tr);
    q.setSQL("insert into T values (1)");
    q.execute();
    log.guardaRegistro(2, "falla", "P", 1, "", 0, "", 0);
    ASSERT_TRUE(tr.inTransaction());
    tr.commit();
    EXPECT_EQ(cuenta(*db, "select count(*) as N from T"), 1);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOGG3_LOGGING"), 0);
    EXPECT_TRUE(leeArchivo(errores).contains("falla"));
}

TEST_F(Bitacoras, actividadDesdeOtroHiloALaVez)
{
    log.Abrir();
    std::thread servicio([this] {
        for (int i = 0; i < 25; ++i) log.guardaRegistro(1, "hilo", "Servicios", i, "", 0, "", 0);
    });
    for (int i = 0; i < 25; ++i) log.guardaRegistro(1, "principal", "Main", i, "", 0, "", 0);
    servicio.join();
    const QString porPantalla = "select count(*) as N from LOGG3_LOGGING where PANTALLA = '%1'";
    EXPECT_EQ(cuenta(*db, porPantalla.arg("Servicios")), 25);
    EXPECT_EQ(cuenta(*db, porPantalla.arg("Main")), 25);
    EXPECT_FALSE(QFile::exists(errores));
}

// ---------------------------------------------------------------- cLogDocUsr

TEST_F(Bitacoras, documentosFilaConSusColumnas)
{
    docs.configura(db.get(), 1, "supervisor general", kEmpresa, kSistema);
    // This log is stamped with the server's time, not the workstation's clock.
    reloj::RelojFijo momento(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    auto horaServidor = [this] {
        return Fila(*db, "select current_timestamp as T from rdb$database")["T"].asDateTime();
    };
    const QDateTime antes = horaServidor();
    docs.guardaRegistro(18, 700, " ", 45, QString(300, 'o'), QString(300, 's'),
                        QString::fromUtf8("Razón"), "antes", QString::fromUtf8("después"),
                        "Cambio de precio", QString::fromUtf8("Catálogo de Artículos"), 7);
    Fila f(*db, "select * from LOUSR_LOGGING");
    ASSERT_TRUE(f.hay());
    EXPECT_EQ(f["UUID"].asString().size(), 36);
    EXPECT_GE(f["FECHA"].asDateTime(), antes);
    EXPECT_LE(f["FECHA"].asDateTime(), horaServidor());
    EXPECT_EQ(f["LINEA"].asInteger(), 7);
    EXPECT_EQ(f["SISTEMA"].asString(), kSistema);
    EXPECT_EQ(f["EMPRESA"].asString(), kEmpresa);
    EXPECT_EQ(f["TIPO"].asInteger(), 700);
    EXPECT_EQ(f["SERIE"].asString(), " ");
    EXPECT_EQ(f["NODOCTO"].asInteger(), 45);
    EXPECT_EQ(f["ACCION"].asInteger(), 18);
    EXPECT_EQ(f["DATOSANT"].asString(), "antes");
    EXPECT_EQ(f["DATOSNVO"].asString(), QString::fromUtf8("después"));
    EXPECT_EQ(f["USUARIO"].asString(), "A-supervisor general");
    EXPECT_EQ(f["OTROUSUARIO"].asString(), QString(255, 'o'));
    EXPECT_EQ(f["SUPERVISOR"].asString(), QString(255, 's'));
    EXPECT_EQ(f["RAZON"].asString(), QString::fromUtf8("Razón"));
    EXPECT_TRUE(f["IP"].isNull());
    EXPECT_EQ(f["NOMPANTALLA"].asString(), QString::fromUtf8("Catálogo de Artículos"));
    EXPECT_EQ(f["TITULO"].asString(), "Cambio de precio");
    EXPECT_TRUE(db->existeTabla("LOUSR_LOGGING"));
    EXPECT_EQ(cuentaIndice(*db, "PX2LOUSR_LOGGING", "LOUSR_LOGGING"), 1);
    EXPECT_EQ(cuentaIndice(*db, "PX3LOUSR_LOGGING", "LOUSR_LOGGING"), 1);
}

TEST_F(Bitacoras, documentosLaFilaDeLineaCeroLaApagaYUnaEntradaNuncaLoEs)
{
    docs.guardaRegistro(5001, 0, " ", 0, "u", " ", " ", " ", " ", "con linea cero", "P", 0);
    Fila f(*db, "select LINEA from LOUSR_LOGGING");
    ASSERT_TRUE(f.hay());
    EXPECT_EQ(f["LINEA"].asInteger(), 1);
    docs.guardaRegistro(5001, 0, " ", 0, "u", " ", " ", " ", " ", "sigue", "P", 1);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOUSR_LOGGING"), 2);

    db->ejecuta("insert into LOUSR_LOGGING (UUID, LINEA) values ('A', 0)");
    docs.guardaRegistro(5001, 0, " ", 0, "u", " ", " ", " ", " ", "apagado", "P", 1);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from LOUSR_LOGGING"), 3);
}

TEST_F(Bitacoras, documentosAbrirReconstruyeLosIndices)
{
    docs.Abrir();
    ASSERT_TRUE(db->existeTabla("LOUSR_LOGGING"));
    db->ejecuta("drop index PX3LOUSR_LOGGING");
    EXPECT_EQ(cuentaIndice(*db, "PX3LOUSR_LOGGING", "LOUSR_LOGGING"), 0);
    docs.Abrir();
    EXPECT_EQ(cuentaIndice(*db, "PX2LOUSR_LOGGING", "LOUSR_LOGGING"), 1);
    EXPECT_EQ(cuenta(*db, "select count(*) as N from RDB$INDEX_SEGMENTS "
                          "where RDB$INDEX_NAME = 'PX3LOUSR_LOGGING'"),
              2);
    EXPECT_FALSE(QFile::exists(errores));
}

TEST_F(Bitacoras, documentosUnFalloNoSaleYQuedaEnElArchivo)
{
    db->close();
    EXPECT_NO_THROW(
        docs.guardaRegistro(6003, 0, " ", 0, "u", " ", " ", " ", " ", "Elimina", "Clientes", 1));
    EXPECT_NO_THROW(docs.Abrir());
    EXPECT_NO_THROW(docs.modificaTabla());
    const QString texto = leeArchivo(errores);
    EXPECT_TRUE(texto.contains("LOUSR_LOGGING")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("6003")) << texto.toStdString();
}

// ---------------------------------------------------------------- cLogStats

TEST_F(Bitacoras, estadisticasSinTablaNoHaceNadaNiLaCrea)
{
    mensajes::CapturaMensajes captura;
    stats.guardaRegistro("TdCatClientes", "dxBarButton1");
    EXPECT_FALSE(db->existeTabla("GRSTA_GRSTA"));
    EXPECT_TRUE(captura.registros().empty());
    EXPECT_FALSE(QFile::exists(errores));
    // the table made later by the schema verification is then used
    db->ejecuta(kCreaGrsta);
    stats.guardaRegistro("TdCatClientes", "dxBarButton1");
    EXPECT_EQ(cuenta(*db, "select count(*) as N from GRSTA_GRSTA"), 1);
}

TEST_F(Bitacoras, estadisticasFilaEnCola)
{
    db->ejecuta(kCreaGrsta);
    stats.configura(db.get(), 1, "usuario con nombre largo", kEmpresa, kSistema,
                    QString::fromUtf8("Compañía SA"), "CSA010101AB1");
    const QDateTime ahora(QDate(2026, 8, 7), QTime(23, 59, 58));
    reloj::RelojFijo momento(ahora);
    stats.guardaRegistro(QString(300, 'p'), "btnFacturas");
    Fila f(*db, "select g.*, current_connection as YO from GRSTA_GRSTA g");
    ASSERT_TRUE(f.hay());
    EXPECT_EQ(f["UUID"].asString().size(), 36);
    EXPECT_EQ(f["FECHA"].asDateTime(), ahora);
    EXPECT_EQ(f["LINEA"].asInteger(), 1);
    EXPECT_EQ(f["SISTEMA"].asString(), kSistema);
    EXPECT_EQ(f["EMPRESA"].asString(), kEmpresa);
    EXPECT_EQ(f["CIANOM"].asString(), QString::fromUtf8("Compañía SA"));
    EXPECT_EQ(f["RFCCLAVE"].asString(), "CSA010101AB1");
    EXPECT_EQ(f["USUARIO"].asString(), "A-usuario con nombre");
    EXPECT_TRUE(f["IP"].isNull());
    EXPECT_EQ(f["NOMPANTALLA"].asString(), QString(255, 'p'));
    EXPECT_EQ(f["NOMCONTROL"].asString(), "btnFacturas");
    EXPECT_EQ(f["ENVIADO"].asInteger(), 0);
    EXPECT_TRUE(f["FECENVIADO"].isNull());
    EXPECT_EQ(f["IDCONEXION"].asInt64(), f["YO"].asInt64());
    EXPECT_EQ(f["CONEXION"].asString(), db->databaseName());
}

TEST_F(Bitacoras, estadisticasSoloLaMarcaALineaCeroLasApaga)
{
    db->ejecuta(kCreaGrsta);
    db->ejecuta("insert into GRSTA_GRSTA (UUID, LINEA, IDCONEXION) values ('VALDRIK', -1, 1)");
    db->ejecuta("insert into GRSTA_GRSTA (UUID, LINEA) values ('B', 0)");
    stats.guardaRegistro("P", "C");
    EXPECT_EQ(cuenta(*db, "select count(*) as N from GRSTA_GRSTA where LINEA = 1"), 1);
    db->ejecuta("insert into GRSTA_GRSTA (UUID, LINEA) values ('A', 0)");
    stats.guardaRegistro("P", "C");
    EXPECT_EQ(cuenta(*db, "select count(*) as N from GRSTA_GRSTA where LINEA = 1"), 1);
}

TEST_F(Bitacoras, estadisticasUnFalloSeMuestraYSigue)
{
    // a queue table without the column CONEXION: the insert fails
    db->ejecuta("create table GRSTA_GRSTA (UUID varchar(255) not null, LINEA integer not null, "
                "FECHA timestamp, primary key (UUID, LINEA))");
    mensajes::CapturaMensajes captura;
    EXPECT_NO_THROW(stats.guardaRegistro("P", "C"));
    const auto registros = captura.registros();
    ASSERT_EQ(registros.size(), 1u);
    EXPECT_EQ(registros[0].tipo, mensajes::Tipo::Error);
    EXPECT_TRUE(registros[0].texto.startsWith("133 - ")) << registros[0].texto.toStdString();
    EXPECT_TRUE(leeArchivo(errores).contains("133 - "));
}

// ---------------------------------------------------------------- the caller's transaction

struct CasoTransaccion {
    const char* nombre;
    const char* tabla;
    std::function<void(Bitacoras&)> escribe;
};

void PrintTo(const CasoTransaccion& c, std::ostream* os) { *os << c.nombre; }

class TransaccionDelLlamador : public Bitacoras,
                               public ::testing::WithParamInterface<CasoTransaccion> {};

const CasoTransaccion casosTransaccion[] = {
    {"actividad", "LOGG3_LOGGING",
     [](Bitacoras& b) { b.log.guardaRegistro(1, "m", "P", 1, "", 0, "", 0); }},
    {"documentos", "LOUSR_LOGGING",
     [](Bitacoras& b) {
         b.docs.guardaRegistro(5001, 0, " ", 0, "u", " ", " ", " ", " ", "t", "P", 1);
     }},
    {"estadisticas", "GRSTA_GRSTA", [](Bitacoras& b) { b.stats.guardaRegistro("P", "C"); }},
};

TEST_P(TransaccionDelLlamador, elRegistroNoConfirmaNiDeshaceLaDelLlamador)
{
    const CasoTransaccion& c = GetParam();
    db->ejecuta(kCreaGrsta);
    db->ejecuta("create table T (ID integer)");
    // a transaction of the caller's own, and the database's default one that queries
    // without a transaction use
    FbTransaction propia(*db);
    int escritos = 0;
    for (FbTransaction* tr : {&propia, &db->defaultTransaction()}) {
        FbQuery q(*db, tr);
        q.setSQL("insert into T values (1)");
        q.execute();
        c.escribe(*this);
        ++escritos;
        ASSERT_TRUE(tr->inTransaction());
        tr->rollback();
        EXPECT_EQ(cuenta(*db, "select count(*) as N from T"), 0);
        EXPECT_EQ(cuenta(*db, QStringLiteral("select count(*) as N from %1").arg(c.tabla)),
                  escritos);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TransaccionDelLlamador, ::testing::ValuesIn(casosTransaccion),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ---------------------------------------------------------------- through the server

TEST(BitacorasServidor, registranLaDireccionDelCliente)
{
    auto base = prueba::conectaServidor(prueba::archivoEnServidor("ip"), true);
    FbDatabase& db = *base;
    db.ejecuta(kCreaGrsta);
    cLog log;
    cLogDocUsr docs;
    cLogStats stats;
    log.configura(&db, 0, "u", kEmpresa, kSistema);
    docs.configura(&db, 0, "u", kEmpresa, kSistema);
    stats.configura(&db, 0, "u", kEmpresa, kSistema, "C", "R");
    log.guardaRegistro(1, "m", "P", 1, "", 0, "", 0);
    docs.guardaRegistro(5001, 0, " ", 0, "u", " ", " ", " ", " ", "t", "P", 1);
    stats.guardaRegistro("P", "C");
    for (const char* tabla : {"LOGG3_LOGGING", "LOUSR_LOGGING", "GRSTA_GRSTA"}) {
        Fila f(db, QStringLiteral("select IP from %1").arg(tabla));
        ASSERT_TRUE(f.hay()) << tabla;
        // the server gives the address with the client's port: "127.0.0.1/40498"
        const QString ip = f["IP"].asString();
        EXPECT_TRUE(ip.startsWith("127.0.0.1")) << tabla << " " << ip.toStdString();
    }
    db.close();
}

}  // namespace
