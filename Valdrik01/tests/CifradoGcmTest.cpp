// Secrets enciphered under the installation key file.
#include "platform/crypto/CifradoGcm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace cifrado;

class ClaveEnArchivo : public ::testing::Test {
protected:
    QString ruta() const { return dir.filePath("Valdrik.key"); }
    QTemporaryDir dir;
};

TEST_F(ClaveEnArchivo, seCreaUnaVezSoloParaSuDueno)
{
    const QByteArray clave = claveDeArchivo(ruta(), true);
    EXPECT_EQ(clave.size(), kBytesClave);
    const auto permisos = QFile::permissions(ruta());
    EXPECT_TRUE(permisos.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(permisos & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                             | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    EXPECT_EQ(QFile(ruta()).size(), kBytesClave);
    EXPECT_EQ(claveDeArchivo(ruta(), true), clave);
    EXPECT_EQ(claveDeArchivo(ruta(), false), clave);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ClaveEnArchivo, sinArchivoYSinCrearEsError)
{
    EXPECT_THROW(claveDeArchivo(ruta(), false), ErrorCifrado);
    EXPECT_FALSE(QFile::exists(ruta()));
}

TEST_F(ClaveEnArchivo, rechazaUnArchivoQueOtrosPuedenLeer)
{
    claveDeArchivo(ruta(), true);
    QFile::setPermissions(ruta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    try {
        claveDeArchivo(ruta(), true);
        FAIL();
    } catch (const ErrorCifrado& e) {
        EXPECT_TRUE(e.mensaje().contains("permisos 600")) << e.mensaje().toStdString();
    }
}

TEST_F(ClaveEnArchivo, rechazaUnArchivoDeOtroTamano)
{
    QFile f(ruta());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kBytesClave - 1, 'x'));
    f.close();
    QFile::setPermissions(ruta(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_THROW(claveDeArchivo(ruta(), true), ErrorCifrado);
}

class Cifrado : public ::testing::Test {
protected:
    QByteArray clave = QByteArray(kBytesClave, '\x5a');
    QByteArray otra = QByteArray(kBytesClave, '\x33');
};

TEST_F(Cifrado, idaYVueltaConTextoEspanol)
{
    const QString secreto = QString::fromUtf8("contraseña ÁÉÍ € 😀");
    const QString guardado = cifra(clave, secreto, "FESMTPClave");
    EXPECT_TRUE(guardado.startsWith("GCM1:"));
    EXPECT_TRUE(estaCifrado(guardado));
    EXPECT_FALSE(guardado.contains("contrase"));
    EXPECT_EQ(descifra(clave, guardado, "FESMTPClave"), secreto);
    // A fresh IV every time: equal secrets do not look equal in the store.
    EXPECT_NE(cifra(clave, secreto, "FESMTPClave"), guardado);
}

TEST_F(Cifrado, otraClaveOtroAjusteOUnCambioNoDescifran)
{
    const QString guardado = cifra(clave, "s3cr3t", "FESMTPClave");
    EXPECT_THROW(descifra(otra, guardado, "FESMTPClave"), ErrorCifrado);
    EXPECT_THROW(descifra(clave, guardado, "cardovaPassword"), ErrorCifrado);
    QString alterado = guardado;
    const int i = alterado.size() - 5;
    alterado[i] = alterado[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(descifra(clave, alterado, "FESMTPClave"), ErrorCifrado);
    EXPECT_THROW(descifra(clave, "GCM1:corto", "FESMTPClave"), ErrorCifrado);
    EXPECT_THROW(descifra(clave, "GCM1:***", "FESMTPClave"), ErrorCifrado);
    EXPECT_THROW(cifra(QByteArray(16, 'x'), "s3cr3t", "FESMTPClave"), ErrorCifrado);
}

TEST_F(Cifrado, unTextoPlanoNoTieneLaFormaCifrada)
{
    EXPECT_FALSE(estaCifrado("s3cr3t"));
    EXPECT_FALSE(estaCifrado(""));
    EXPECT_FALSE(estaCifrado("gcm1:abc"));
}

}  // namespace
