#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "PruebaBD.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class BaseNueva : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(prueba::archivoNuevo("nueva"));
        db.setForcedWrites(false);
        db.create();
        db.ejecuta("create table T (ID integer not null primary key, NOMBRE varchar(40), "
                   "IMPORTE numeric(15,2), FECHA date, NOTAS blob sub_type 1, DATOS blob sub_type 0)");
    }
    FbDatabase db;
};

TEST_F(BaseNueva, seCreaConDialectoUnoIso88591YPagina8192)
{
    FbQuery q(db);
    q.setSQL("select MON$SQL_DIALECT as DIALECTO, MON$PAGE_SIZE as PAGINA from MON$DATABASE");
    q.open();
    EXPECT_EQ(q.fieldByName("dialecto").asInteger(), 1);
    EXPECT_EQ(q.fieldByName("PAGINA").asInteger(), 8192);
    q.setSQL("select trim(RDB$CHARACTER_SET_NAME) as CS from RDB$DATABASE");
    q.open();
    EXPECT_EQ(q.fieldByName("cs").asString(), "ISO8859_1");
    q.setSQL("select trim(c.RDB$CHARACTER_SET_NAME) as CS from MON$ATTACHMENTS a "
             "join RDB$CHARACTER_SETS c on c.RDB$CHARACTER_SET_ID = a.MON$CHARACTER_SET_ID "
             "where a.MON$ATTACHMENT_ID = current_connection");
    q.open();
    EXPECT_EQ(q.fieldByName("CS").asString(), "ISO8859_1");
    EXPECT_EQ(db.dialecto(), 1);
}

TEST_F(BaseNueva, elTextoEspanolIdaYVueltaYUpperEnLaBase)
{
    const QString texto = QString::fromUtf8("Año Niño ÁÉÍÓÚ ü ç");
    FbQuery ins(db);
    ins.setSQL("insert into T (ID, NOMBRE) values (:id, :nombre)");
    ins.paramByName("ID").setInteger(1);
    ins.paramByName("Nombre").setString(texto);
    ins.execute();
    FbQuery q(db);
    q.setSQL("select NOMBRE, upper(NOMBRE) as MAYUS from T where ID = 1");
    q.open();
    EXPECT_EQ(q.fieldByName("NOMBRE").asString(), texto);
    EXPECT_EQ(q.fieldByName("MAYUS").asString(), QString::fromUtf8("AÑO NIÑO ÁÉÍÓÚ Ü Ç"));
}

TEST_F(BaseNueva, parametrosConNombreSinDistinguirMayusculasNiDentroDeLiterales)
{
    FbQuery ins(db);
    ins.setSQL("insert into T (ID, NOMBRE) values (:ID, 'hora 10:30 :id' || :sufijo) -- :comentario\n");
    EXPECT_EQ(ins.paramCount(), 2);
    EXPECT_FALSE(ins.hasParam("comentario"));
    ins.paramByName("id").setInteger(7);
    ins.paramByName("SUFIJO").setString("!");
    ins.execute();
    FbQuery q(db);
    // the same name twice is one parameter
    q.setSQL("select NOMBRE from T where ID = :x or ID = :X + 1000 /* :nada */");
    EXPECT_EQ(q.paramCount(), 1);
    q.paramByName("x").setInteger(7);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("nombre").asString(), "hora 10:30 :id!");
    EXPECT_THROW(q.paramByName("noexiste"), FbError);
    EXPECT_THROW(q.fieldByName("noexiste"), FbError);
}

TEST_F(BaseNueva, sentenciaPreparadaSeReutilizaConValoresNuevos)
{
    FbTransaction tr(db);
    FbQuery ins(db, &tr);
    ins.setSQL("insert into T (ID, NOMBRE, IMPORTE, FECHA) values (:id, :n, :i, :f)");
    ins.prepare();
    for (int i = 1; i <= 500; ++i) {
        ins.paramByName("id").setInteger(i);
        ins.paramByName("n").setString(QString("art %1").arg(i));
        ins.paramByName("i").setDouble(i * 0.1);
        if (i % 2) ins.paramByName("f").setDate(QDate(2026, 1, 1).addDays(i));
        else ins.paramByName("f").setNull();
        ins.execute();
        ASSERT_TRUE(ins.prepared());
    }
    tr.commit();
    FbQuery q(db);
    q.setSQL("select count(*) as N, sum(IMPORTE) as S, count(FECHA) as F from T");
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 500);
    EXPECT_NEAR(q.fieldByName("S").asDouble(), 12525.0, 0.001);
    EXPECT_EQ(q.fieldByName("F").asInteger(), 250);
    q.setSQL("select FECHA from T where ID = 3");
    q.open();
    EXPECT_EQ(q.fieldByName("FECHA").asDate(), QDate(2026, 1, 4));
    q.setSQL("select FECHA from T where ID = 4");
    q.open();
    EXPECT_TRUE(q.fieldByName("FECHA").isNull());
}

TEST_F(BaseNueva, blobsDeTextoYBinariosDeVariosSegmentos)
{
    QString largo;
    for (int i = 0; i < 20000; ++i) largo += QString::fromUtf8("línea ñ ");
    QByteArray binario;
    for (int i = 0; i < 70000; ++i) binario.append(static_cast<char>(i % 256));
    FbQuery ins(db);
    ins.setSQL("insert into T (ID, NOTAS, DATOS) values (1, :notas, :datos)");
    ins.paramByName("notas").setString(largo);
    ins.paramByName("datos").setBytes(binario);
    ins.execute();
    FbQuery q(db);
    q.setSQL("select NOTAS, DATOS from T where ID = 1");
    q.open();
    EXPECT_EQ(q.fieldByName("NOTAS").asString(), largo);
    EXPECT_EQ(q.fieldByName("DATOS").asBytes(), binario);
}

TEST_F(BaseNueva, dosTransaccionesLeenSoloLoConfirmado)
{
    FbTransaction escribe(db), lee(db, FbTransaction::Modo::SoloLectura);
    FbQuery ins(db, &escribe);
    ins.setSQL("insert into T (ID) values (1)");
    ins.execute();
    FbQuery q(db, &lee);
    q.setSQL("select count(*) as N from T");
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 0);
    escribe.commit();
    q.open();
    EXPECT_EQ(q.fieldByName("N").asInteger(), 1);  // read committed
}

TEST_F(BaseNueva, losErroresLlevanElCodigoDelMotor)
{
    db.ejecuta("insert into T (ID) values (1)");
    try {
        db.ejecuta("insert into T (ID) values (1)");
        FAIL() << "se esperaba violación de llave";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.contiene(fbcodigo::unique_key_violation)) << e.what();
        EXPECT_EQ(e.sqlcode(), -803);
    }
    try {
        FbQuery q(db);
        q.setSQL("select * from NO_EXISTE");
        q.open();
        FAIL();
    } catch (const FbError& e) {
        EXPECT_TRUE(e.contiene(fbcodigo::dsql_relation_err)) << e.what();
        EXPECT_TRUE(e.mensaje().contains("NO_EXISTE"));
    }
}

TEST_F(BaseNueva, conflictoDeEscrituraEsDetectable)
{
    db.ejecuta("insert into T (ID, NOMBRE) values (1, 'a')");
    FbTransaction a(db), b(db);
    b.setEsperaBloqueo(1);
    FbQuery qa(db, &a), qb(db, &b);
    qa.setSQL("update T set NOMBRE = 'x' where ID = 1");
    qa.execute();
    qb.setSQL("update T set NOMBRE = 'y' where ID = 1");
    try {
        qb.execute();
        FAIL();
    } catch (const FbError& e) {
        EXPECT_TRUE(e.esConflicto()) << e.what();
    }
}

TEST_F(BaseNueva, recorridoDelResultadoYProcedimientosConDosPuntos)
{
    for (int i = 1; i <= 5; ++i) db.ejecuta(QString("insert into T (ID) values (%1)").arg(i));
    // a procedure body uses ':' for its own variables and must reach the engine untouched
    FbQuery ddl(db);
    ddl.setSQL("create procedure DOBLE (X integer) returns (Y integer) as "
               "declare variable Z integer; begin Z = :X * 2; Y = :Z; suspend; end");
    ddl.execute();
    ddl.transaction().commit();
    FbQuery q(db);
    q.setSQL("select ID from T order by ID");
    q.open();
    EXPECT_EQ(q.recordCount(), 5);
    q.last();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 5);
    q.first();
    int suma = 0;
    for (; !q.eof(); q.next()) suma += q.fieldByName("ID").asInteger();
    EXPECT_EQ(suma, 15);
    q.setSQL("select Y from DOBLE(:x)");
    q.paramByName("x").setInteger(21);
    q.open();
    EXPECT_EQ(q.fieldByName("Y").asInteger(), 42);
    FbQuery ex(db);
    ex.setSQL("execute procedure DOBLE 4");
    ex.execute();
    EXPECT_EQ(ex.fieldByName("Y").asInteger(), 8);
}

struct CasoNombre {
    const char* nombre;
    const char* texto;
    bool local;
    const char* archivo;
};
void PrintTo(const CasoNombre& c, std::ostream* os) { *os << c.nombre; }

class NombreBase : public ::testing::TestWithParam<CasoNombre> {};
TEST_P(NombreBase, servidorVacioEsArchivoLocal)
{
    const auto& c = GetParam();
    EXPECT_EQ(FbDatabase::esLocal(c.texto), c.local);
    EXPECT_EQ(FbDatabase::archivo(c.texto), QString(c.archivo));
}
INSTANTIATE_TEST_SUITE_P(
    Casos, NombreBase,
    ::testing::Values(CasoNombre{"ruta", "/datos/emp.fdb", true, "/datos/emp.fdb"},
                      CasoNombre{"servidorVacio", ":/datos/emp.fdb", true, "/datos/emp.fdb"},
                      CasoNombre{"servidor", "srv:/datos/emp.fdb", false, "/datos/emp.fdb"},
                      CasoNombre{"conPuerto", "127.0.0.1/3051:/d/e.fdb", false, "/d/e.fdb"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Credenciales, archivoLegibleParaOtrosSeRechaza)
{
    const QString ruta = prueba::archivoNuevo("cred") + ".conf";
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# cuenta\nusuario = ADMIN2\nclave = s3creta\n");
    f.close();
    FbCuenta c;
    QString error;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_FALSE(FbCuenta::leeArchivo(ruta, c, &error));
    EXPECT_TRUE(error.contains("600"));
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(FbCuenta::leeArchivo(ruta, c, &error)) << error.toStdString();
    EXPECT_EQ(c.usuario, "ADMIN2");
    EXPECT_EQ(c.clave, "s3creta");
}

TEST(Servidor, dosConexionesVenLoQueLaOtraConfirma)
{
    const QString archivo = prueba::archivoEnServidor("dos");
    auto primera = prueba::conectaServidor(archivo, true);
    FbDatabase& a = *primera;
    a.ejecuta("create table T (ID integer not null primary key)");
    auto segunda = prueba::conectaServidor(archivo);
    FbDatabase& b = *segunda;
    a.ejecuta("insert into T values (1)");
    b.ejecuta("insert into T values (2)");
    for (FbDatabase* d : {&a, &b}) {
        FbQuery q(*d);
        q.setSQL("select count(*) as N, count(distinct MON$REMOTE_PROTOCOL) as P from T "
                 "cross join MON$ATTACHMENTS where MON$ATTACHMENT_ID = current_connection");
        q.open();
        EXPECT_EQ(q.fieldByName("N").asInteger(), 2);
        q.setSQL("select count(*) as N from MON$ATTACHMENTS where MON$REMOTE_PROTOCOL starting 'TCP'");
        q.open();
        EXPECT_GE(q.fieldByName("N").asInteger(), 2);
    }
    a.close();
    b.close();
}

TEST(Servidor, claveEquivocadaEsErrorDeAcceso)
{
    FbDatabase d;
    d.setDatabaseName(prueba::servidor() + ":" + prueba::dirDatosServidor() + "/nada.fdb");
    d.setPassword("incorrecta");
    try {
        d.open();
        FAIL();
    } catch (const FbError& e) {
        EXPECT_TRUE(e.contiene(fbcodigo::login)) << e.what();
    }
}

}  // namespace
