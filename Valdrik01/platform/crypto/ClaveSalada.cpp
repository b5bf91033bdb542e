#include "platform/crypto/ClaveSalada.h"

#include <QStringConverter>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace claves {

namespace {

const QString kPrefijo = QStringLiteral("PBKDF2$sha256$");
constexpr int kBytesHash = 32;
constexpr int kIteracionesMaximas = 10000000;  // a stored entry cannot make a check hang

QByteArray bytesAnsi(const QString& texto)
{
    // Windows-1252 is the code page the earlier releases hashed in; a character it lacks
    // becomes '?', as the conversion of those releases did.
    auto codificador = QStringEncoder("windows-1252", QStringConverter::Flag::Default);
    if (!codificador.isValid()) return texto.toLatin1();
    QByteArray b = codificador(texto);
    return b;
}

QByteArray pbkdf2(const QByteArray& texto, const QByteArray& sal, int iteraciones)
{
    QByteArray salida(kBytesHash, '\0');
    if (PKCS5_PBKDF2_HMAC(texto.constData(), texto.size(),
                          reinterpret_cast<const unsigned char*>(sal.constData()), sal.size(),
                          iteraciones, EVP_sha256(), salida.size(),
                          reinterpret_cast<unsigned char*>(salida.data())) != 1)
        throw std::runtime_error("PBKDF2 falló");
    return salida;
}

bool iguales(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() &&
           CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

bool esMd5Mayusculas(const QString& s)
{
    if (s.size() != 32) return false;
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

}  // namespace

QString hashSalado(const QString& texto, int iteraciones)
{
    QByteArray sal(kBytesSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), sal.size()) != 1)
        throw std::runtime_error("RAND_bytes falló");
    QByteArray plano = bytesAnsi(texto);
    const QByteArray hash = pbkdf2(plano, sal, iteraciones);
    OPENSSL_cleanse(plano.data(), static_cast<size_t>(plano.size()));
    return kPrefijo + QString::number(iteraciones) + QLatin1Char('$') +
           QString::fromLatin1(sal.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(hash.toBase64());
}

bool esSalado(const QString& almacenado) { return almacenado.startsWith(kPrefijo); }

QString md5Ansi(const QString& texto)
{
    const QByteArray plano = bytesAnsi(texto);
    unsigned char digesto[EVP_MAX_MD_SIZE];
    unsigned int largo = 0;
    if (EVP_Digest(plano.constData(), static_cast<size_t>(plano.size()), digesto, &largo,
                   EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 falló");
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digesto), static_cast<int>(largo)).toHex().toUpper());
}

Resultado verifica(const QString& texto, const QString& almacenado, bool heredadoPlano)
{
    if (almacenado.isEmpty() || almacenado == QLatin1String("*")) return Resultado::Rechazada;
    if (esSalado(almacenado)) {
        const QStringList partes = almacenado.mid(kPrefijo.size()).split(QLatin1Char('$'));
        if (partes.size() != 3) return Resultado::Rechazada;
        bool ok = false;
        const int iteraciones = partes[0].toInt(&ok);
        if (!ok || iteraciones < 1 || iteraciones > kIteracionesMaximas) return Resultado::Rechazada;
        const QByteArray sal = QByteArray::fromBase64(partes[1].toLatin1());
        const QByteArray esperado = QByteArray::fromBase64(partes[2].toLatin1());
        if (sal.isEmpty() || esperado.size() != kBytesHash) return Resultado::Rechazada;
        QByteArray plano = bytesAnsi(texto);
        const bool igual = iguales(pbkdf2(plano, sal, iteraciones), esperado);
        OPENSSL_cleanse(plano.data(), static_cast<size_t>(plano.size()));
        return igual ? Resultado::Aceptada : Resultado::Rechazada;
    }
    if (esMd5Mayusculas(almacenado) && md5Ansi(texto) == almacenado)
        return Resultado::AceptadaHeredada;
    if (heredadoPlano && almacenado.toUpper() == texto) return Resultado::AceptadaHeredada;
    return Resultado::Rechazada;
}

}  // namespace claves
