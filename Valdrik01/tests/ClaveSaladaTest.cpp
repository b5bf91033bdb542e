// Salted key hashes: the stored form, its check, and the entries of earlier releases
// (MD5 digest of administrator keys, plain passwords) accepted and flagged for replacing.
#include "platform/crypto/ClaveSalada.h"

#include <gtest/gtest.h>

namespace {

using claves::Resultado;

TEST(ClaveSalada, FormaConSalIteracionesYHash)
{
    const QString a = claves::hashSalado(QStringLiteral("SECRETO"), 1000);
    const QString b = claves::hashSalado(QStringLiteral("SECRETO"), 1000);
    EXPECT_TRUE(a.startsWith(QStringLiteral("PBKDF2$sha256$1000$")));
    EXPECT_NE(a, b) << "each hash has a salt of its own";
    EXPECT_FALSE(a.contains(QStringLiteral("SECRETO")));
    EXPECT_EQ(claves::verifica(QStringLiteral("SECRETO"), a), Resultado::Aceptada);
    EXPECT_EQ(claves::verifica(QStringLiteral("SECRETA"), a), Resultado::Rechazada);
    EXPECT_EQ(claves::verifica(QStringLiteral("secreto"), a), Resultado::Rechazada);
}

TEST(ClaveSalada, IteracionesPorOmisionYTextoVacio)
{
    const QString h = claves::hashSalado(QString());
    EXPECT_TRUE(h.startsWith(QStringLiteral("PBKDF2$sha256$%1$").arg(claves::kIteraciones)));
    EXPECT_EQ(claves::verifica(QString(), h), Resultado::Aceptada);
    EXPECT_EQ(claves::verifica(QStringLiteral("X"), h), Resultado::Rechazada);
}

TEST(ClaveSalada, Md5DeVersionAnterior)
{
    // RFC 1321 test vector, upper-case hexadecimal as the earlier releases stored it.
    EXPECT_EQ(claves::md5Ansi(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(claves::md5Ansi(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // one byte per character in the Windows code page: "Á" is 0xC1
    EXPECT_EQ(claves::md5Ansi(QStringLiteral("Á")), claves::md5Ansi(QString(QChar(0xC1))));
    const QString viejo = claves::md5Ansi(QStringLiteral("ADMIN1"));
    EXPECT_EQ(claves::verifica(QStringLiteral("ADMIN1"), viejo, false), Resultado::AceptadaHeredada);
    EXPECT_EQ(claves::verifica(QStringLiteral("ADMIN2"), viejo, false), Resultado::Rechazada);
    EXPECT_EQ(claves::verifica(QStringLiteral("ADMIN1"), viejo.toLower(), false), Resultado::Rechazada)
        << "a digest written in lower case never matched";
}

TEST(ClaveSalada, ClavePlanaDeVersionAnterior)
{
    EXPECT_EQ(claves::verifica(QStringLiteral("LIMON"), QStringLiteral("limon")), Resultado::AceptadaHeredada);
    EXPECT_EQ(claves::verifica(QStringLiteral("LIMON"), QStringLiteral("limon"), false), Resultado::Rechazada);
    EXPECT_EQ(claves::verifica(QStringLiteral("LIMA"), QStringLiteral("limon")), Resultado::Rechazada);
}

TEST(ClaveSalada, EntradasQueNuncaCoinciden)
{
    EXPECT_EQ(claves::verifica(QStringLiteral("*"), QStringLiteral("*")), Resultado::Rechazada);
    EXPECT_EQ(claves::verifica(QString(), QString()), Resultado::Rechazada);
    EXPECT_EQ(claves::verifica(QStringLiteral("A"), QStringLiteral("PBKDF2$sha256$x$y$z")), Resultado::Rechazada);
    EXPECT_EQ(claves::verifica(QStringLiteral("A"), QStringLiteral("PBKDF2$sha256$999999999$AAAA$AAAA")),
              Resultado::Rechazada);
}

}  // namespace
