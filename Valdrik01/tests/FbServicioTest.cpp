// Backup and restore through the engine's services manager: a database rebuilt from its
// own backup keeps its data and loses the old record versions; a failure leaves the
// database as it was.
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/db/FbServicio.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

namespace {

bool contiene(const QString& archivo, const QByteArray& texto)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(texto);
}

void llenaYCambia(FbDatabase& db)
{
    db.ejecuta("create table NOTAS (ID integer not null primary key, TEXTO varchar(40))");
    db.ejecuta("insert into NOTAS values (1, 'CLAVE-PLANA-8472')");
    db.ejecuta("update NOTAS set TEXTO = 'cifrada' where ID = 1");
}

QString texto(FbDatabase& db)
{
    FbQuery q(db);
    q.setSQL("select TEXTO from NOTAS where ID = 1");
    q.open();
    return q.fieldByName("TEXTO").asString();
}

TEST(FbServicio, UnaBaseLocalRestauradaConservaLosDatosYPierdeLasVersionesAnteriores)
{
    const QString archivo = prueba::archivoNuevo("servicio");
    {
        FbDatabase db;
        db.setDatabaseName(archivo);
        db.create();
        llenaYCambia(db);
    }
    ASSERT_TRUE(contiene(archivo, "CLAVE-PLANA-8472")) << "the old version is in the file";
    QStringList lineas;
    const QString respaldo = fbservicio::respaldaYRestaura(archivo, [&](const QString& l) {
        lineas << l;
        return true;
    });
    EXPECT_TRUE(respaldo.isEmpty());
    EXPECT_FALSE(lineas.isEmpty()) << "the engine's report reaches the caller";
    EXPECT_FALSE(contiene(archivo, "CLAVE-PLANA-8472"));
    EXPECT_FALSE(QFile::exists(archivo + ".respaldo.fbk"));
    EXPECT_FALSE(QFile::exists(archivo + ".restaurada"));
    EXPECT_FALSE(QFile::exists(archivo + ".anterior"));
    FbDatabase db;
    db.setDatabaseName(archivo);
    db.open();
    EXPECT_EQ(texto(db), "cifrada");
}

TEST(FbServicio, UnFalloDejaLaBaseComoEstabaYNingunArchivoDeMas)
{
    const QString archivo = prueba::archivoNuevo("no-es-base");
    const QByteArray basura(32768, 'z');
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(basura);
    }
    EXPECT_THROW(fbservicio::respaldaYRestaura(archivo, nullptr), FbError);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), basura);
    EXPECT_FALSE(QFile::exists(archivo + ".respaldo.fbk"));
    EXPECT_FALSE(QFile::exists(archivo + ".restaurada"));
}

TEST(FbServicio, CancelarDejaLaBaseComoEstaba)
{
    const QString archivo = prueba::archivoNuevo("cancelada");
    {
        FbDatabase db;
        db.setDatabaseName(archivo);
        db.create();
        llenaYCambia(db);
    }
    EXPECT_THROW(fbservicio::respaldaYRestaura(archivo, [](const QString&) { return false; }), FbError);
    EXPECT_TRUE(contiene(archivo, "CLAVE-PLANA-8472")) << "untouched";
    EXPECT_FALSE(QFile::exists(archivo + ".respaldo.fbk"));
    EXPECT_FALSE(QFile::exists(archivo + ".restaurada"));
    FbDatabase db;
    db.setDatabaseName(archivo);
    db.open();
    EXPECT_EQ(texto(db), "cifrada");
}

// Through the private server: restored over itself, the backup kept on the server.
TEST(FbServicio, UnaBaseDelServidorSeRestauraSobreSiMismaYConservaElRespaldo)
{
    qputenv("ISC_USER", "SYSDBA");
    qputenv("ISC_PASSWORD", prueba::claveServidor().toUtf8());
    const QString archivo = prueba::archivoEnServidor("servicio");
    const QString nombre = prueba::servidor() + ":" + archivo;
    QFile::remove(archivo + ".respaldo.fbk");
    {
        FbDatabase db;
        db.setDatabaseName(nombre);
        db.create();
        llenaYCambia(db);
    }
    ASSERT_TRUE(contiene(archivo, "CLAVE-PLANA-8472"));
    const QString respaldo = fbservicio::respaldaYRestaura(nombre, nullptr);
    EXPECT_EQ(respaldo, archivo + ".respaldo.fbk");
    EXPECT_TRUE(QFile::exists(respaldo));
    EXPECT_FALSE(contiene(archivo, "CLAVE-PLANA-8472"));
    {
        FbDatabase db;
        db.setDatabaseName(nombre);
        db.open();
        EXPECT_EQ(texto(db), "cifrada");
    }
    QFile::remove(archivo);
    QFile::remove(respaldo);
    qunsetenv("ISC_PASSWORD");
    qunsetenv("ISC_USER");
}

}  // namespace
