#include "platform/crypto/CifradoGcm.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace cifrado {

namespace {

const QByteArray kPrefijo = QByteArrayLiteral("GCM1:");
constexpr int kBytesIv = 12;
constexpr int kBytesEtiqueta = 16;

struct LiberaCtx {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, LiberaCtx>;

// Plain texts do not outlive their use in memory we own.
struct Borra {
    QByteArray& datos;
    ~Borra()
    {
        if (!datos.isEmpty()) OPENSSL_cleanse(datos.data(), static_cast<size_t>(datos.size()));
    }
};

[[noreturn]] void fallaOpenSsl(const QString& que)
{
    ERR_clear_error();
    throw ErrorCifrado(QStringLiteral("Error de cifrado: %1.").arg(que));
}

QString errorSistema() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Refuses what another user could read or change, before anything is read from it.
void verificaPermisos(int fd, const QString& ruta)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        throw ErrorCifrado(QStringLiteral("No se pudo consultar el archivo de clave %1: %2")
                               .arg(ruta, errorSistema()));
    if (!S_ISREG(st.st_mode))
        throw ErrorCifrado(QStringLiteral("La clave de cifrado %1 no es un archivo.").arg(ruta));
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        throw ErrorCifrado(QStringLiteral("El archivo de clave %1 puede ser leído o modificado "
                                          "por otros usuarios; debe tener permisos 600 (solo "
                                          "su dueño).")
                               .arg(ruta));
}

QByteArray leeClave(const QString& ruta)
{
    const QByteArray nativa = QFile::encodeName(ruta);
    const int fd = ::open(nativa.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        throw ErrorCifrado(QStringLiteral("No se pudo abrir el archivo de clave %1: %2")
                               .arg(ruta, errorSistema()));
    QByteArray clave(kBytesClave + 1, '\0');
    qsizetype leidos = 0;
    try {
        verificaPermisos(fd, ruta);
        while (leidos < clave.size()) {
            const auto falta = static_cast<size_t>(clave.size() - leidos);
            const ssize_t n = ::read(fd, clave.data() + leidos, falta);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0)
                throw ErrorCifrado(QStringLiteral("No se pudo leer el archivo de clave %1: %2")
                                       .arg(ruta, errorSistema()));
            if (n == 0) break;
            leidos += n;
        }
    } catch (...) {
        ::close(fd);
        OPENSSL_cleanse(clave.data(), static_cast<size_t>(clave.size()));
        throw;
    }
    ::close(fd);
    if (leidos != kBytesClave) {
        OPENSSL_cleanse(clave.data(), static_cast<size_t>(clave.size()));
        throw ErrorCifrado(
            QStringLiteral("El archivo de clave %1 está dañado: debe tener %2 bytes.")
                .arg(ruta)
                .arg(kBytesClave));
    }
    clave.truncate(kBytesClave);
    return clave;
}

// Writes the key under a temporary name and links it into place: the link fails when
// another program made the file first, and then that program's key is the one used.
void creaClave(const QString& ruta)
{
    unsigned char bytes[kBytesClave];
    if (RAND_bytes(bytes, kBytesClave) != 1)
        fallaOpenSsl(QStringLiteral("sin números aleatorios"));
    const QString temporal = ruta + QStringLiteral(".%1.tmp").arg(::getpid());
    const QByteArray nativaTmp = QFile::encodeName(temporal);
    const QByteArray nativa = QFile::encodeName(ruta);
    ::unlink(nativaTmp.constData());
    const int fd = ::open(nativaTmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        OPENSSL_cleanse(bytes, sizeof bytes);
        throw ErrorCifrado(QStringLiteral("No se pudo crear el archivo de clave %1: %2")
                               .arg(ruta, errorSistema()));
    }
    ssize_t escritos = 0;
    while (escritos < kBytesClave) {
        const auto falta = static_cast<size_t>(kBytesClave - escritos);
        const ssize_t n = ::write(fd, bytes + escritos, falta);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        escritos += n;
    }
    OPENSSL_cleanse(bytes, sizeof bytes);
    const bool bien = escritos == kBytesClave && ::fsync(fd) == 0;
    ::close(fd);
    if (!bien) {
        ::unlink(nativaTmp.constData());
        throw ErrorCifrado(QStringLiteral("No se pudo escribir el archivo de clave %1: %2")
                               .arg(ruta, errorSistema()));
    }
    const int enlace = ::link(nativaTmp.constData(), nativa.constData());
    const int errorEnlace = errno;
    ::unlink(nativaTmp.constData());
    if (enlace != 0 && errorEnlace != EEXIST) {
        errno = errorEnlace;
        throw ErrorCifrado(QStringLiteral("No se pudo crear el archivo de clave %1: %2")
                               .arg(ruta, errorSistema()));
    }
}

void exigeClave(const QByteArray& clave)
{
    if (clave.size() != kBytesClave)
        throw ErrorCifrado(
            QStringLiteral("La clave de cifrado debe tener %1 bytes.").arg(kBytesClave));
}

}  // namespace

ErrorCifrado::ErrorCifrado(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

QByteArray claveDeArchivo(const QString& ruta, bool crear)
{
    if (crear && !QFileInfo::exists(ruta)) creaClave(ruta);
    return leeClave(ruta);
}

bool estaCifrado(const QString& almacenado)
{
    return almacenado.startsWith(QLatin1String(kPrefijo));
}

QString cifra(const QByteArray& clave, const QString& texto, const QByteArray& asociados)
{
    exigeClave(clave);
    QByteArray plano = texto.toUtf8();
    Borra borraPlano{plano};
    QByteArray salida(kBytesIv + plano.size() + kBytesEtiqueta, '\0');
    auto* iv = reinterpret_cast<unsigned char*>(salida.data());
    auto* cifrado = iv + kBytesIv;
    if (RAND_bytes(iv, kBytesIv) != 1) fallaOpenSsl(QStringLiteral("sin números aleatorios"));

    Ctx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    int total = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kBytesIv, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                              reinterpret_cast<const unsigned char*>(clave.constData()), iv) != 1
        || (!asociados.isEmpty()
            && EVP_EncryptUpdate(ctx.get(), nullptr, &n,
                                 reinterpret_cast<const unsigned char*>(asociados.constData()),
                                 static_cast<int>(asociados.size())) != 1)
        || EVP_EncryptUpdate(ctx.get(), cifrado, &n,
                             reinterpret_cast<const unsigned char*>(plano.constData()),
                             static_cast<int>(plano.size())) != 1)
        fallaOpenSsl(QStringLiteral("no se pudo cifrar"));
    total = n;
    if (EVP_EncryptFinal_ex(ctx.get(), cifrado + total, &n) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kBytesEtiqueta,
                               cifrado + plano.size()) != 1)
        fallaOpenSsl(QStringLiteral("no se pudo cifrar"));
    return QString::fromLatin1(kPrefijo + salida.toBase64());
}

QString descifra(const QByteArray& clave, const QString& almacenado, const QByteArray& asociados)
{
    exigeClave(clave);
    const QString danado = QStringLiteral("El valor cifrado está dañado.");
    if (!estaCifrado(almacenado)) throw ErrorCifrado(danado);
    const auto base64 = QByteArray::fromBase64Encoding(
        almacenado.mid(kPrefijo.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!base64 || base64.decoded.size() < kBytesIv + kBytesEtiqueta) throw ErrorCifrado(danado);
    const QByteArray& datos = base64.decoded;
    const auto* iv = reinterpret_cast<const unsigned char*>(datos.constData());
    const auto* cifrado = iv + kBytesIv;
    const int largo = static_cast<int>(datos.size()) - kBytesIv - kBytesEtiqueta;
    QByteArray etiqueta = datos.right(kBytesEtiqueta);
    QByteArray plano(largo + 1, '\0');
    Borra borraPlano{plano};

    Ctx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kBytesIv, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                              reinterpret_cast<const unsigned char*>(clave.constData()), iv) != 1
        || (!asociados.isEmpty()
            && EVP_DecryptUpdate(ctx.get(), nullptr, &n,
                                 reinterpret_cast<const unsigned char*>(asociados.constData()),
                                 static_cast<int>(asociados.size())) != 1)
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plano.data()), &n, cifrado,
                             largo) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kBytesEtiqueta, etiqueta.data())
               != 1)
        fallaOpenSsl(QStringLiteral("no se pudo descifrar"));
    const int parcial = n;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plano.data()) + parcial, &n)
        != 1) {
        ERR_clear_error();
        throw ErrorCifrado(QStringLiteral("El valor cifrado no corresponde a la clave de esta "
                                          "instalación o fue alterado."));
    }
    return QString::fromUtf8(plano.constData(), parcial + n);
}

}  // namespace cifrado
