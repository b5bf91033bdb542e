#include "cfdi/VldOSSLFunc01.h"

#include "platform/report/CodigosBarras.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <png.h>

#include <mutex>
#include <vector>

namespace {

// One library context for the process, with the default and the legacy providers. A
// missing legacy module only costs the old PBE schemes.
OSSL_LIB_CTX* contexto()
{
    static OSSL_LIB_CTX* ctx = nullptr;
    static std::once_flag una;
    std::call_once(una, [] {
        ctx = OSSL_LIB_CTX_new();
        if (!ctx) return;
        OSSL_PROVIDER_load(ctx, "default");
        OSSL_PROVIDER_load(ctx, "legacy");
        ERR_clear_error();
    });
    return ctx;
}

// Leaves the thread's error queue empty whatever path a call takes.
struct ColaLimpia {
    ~ColaLimpia() { ERR_clear_error(); }
};

template <typename T, void (*F)(T*)>
struct Libera {
    void operator()(T* p) const { F(p); }
};
using X509Ptr = std::unique_ptr<X509, Libera<X509, X509_free>>;
using PKeyPtr = std::unique_ptr<EVP_PKEY, Libera<EVP_PKEY, EVP_PKEY_free>>;
using SigPtr = std::unique_ptr<X509_SIG, Libera<X509_SIG, X509_SIG_free>>;
using P8Ptr = std::unique_ptr<PKCS8_PRIV_KEY_INFO, Libera<PKCS8_PRIV_KEY_INFO, PKCS8_PRIV_KEY_INFO_free>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Libera<EVP_MD_CTX, EVP_MD_CTX_free>>;
using MdPtr = std::unique_ptr<EVP_MD, Libera<EVP_MD, EVP_MD_free>>;
using P12Ptr = std::unique_ptr<PKCS12, Libera<PKCS12, PKCS12_free>>;

X509Ptr leeCertificado(const QByteArray& cer)
{
    if (cer.isEmpty()) return nullptr;
    X509* x = X509_new_ex(contexto(), nullptr);
    if (!x) return nullptr;
    const auto* p = reinterpret_cast<const unsigned char*>(cer.constData());
    if (!d2i_X509(&x, &p, cer.size())) {
        X509_free(x);
        return nullptr;
    }
    return X509Ptr(x);
}

// The byte forms a typed password may have had when the key was protected: the
// Windows ANSI code page of the workstations (Latin-1 for Spanish) first, UTF-8 after.
std::vector<QByteArray> formasPassword(const QString& password)
{
    std::vector<QByteArray> formas;
    bool latin1 = true;
    for (QChar c : password)
        if (c.unicode() > 0xFF) latin1 = false;
    if (latin1) formas.push_back(password.toLatin1());
    const QByteArray utf8 = password.toUtf8();
    if (formas.empty() || formas.front() != utf8) formas.push_back(utf8);
    return formas;
}

PKeyPtr abreLlave(const QByteArray& key, const QString& password)
{
    if (key.isEmpty()) return nullptr;
    const auto* p = reinterpret_cast<const unsigned char*>(key.constData());
    SigPtr sig(d2i_X509_SIG(nullptr, &p, key.size()));
    if (!sig) return nullptr;
    for (const QByteArray& clave : formasPassword(password)) {
        P8Ptr info(PKCS8_decrypt_ex(sig.get(), clave.constData(), clave.size(), contexto(),
                                    nullptr));
        if (!info) continue;
        PKeyPtr llave(EVP_PKCS82PKEY_ex(info.get(), contexto(), nullptr));
        if (llave) return llave;
    }
    return nullptr;
}

const char* nombreDigesto(int algoritmo)
{
    switch (algoritmo) {
    case certFunciones::MD5: return "MD5";
    case certFunciones::SHA256: return "SHA256";
    default: return "SHA1";
    }
}

QString textoAtributo(const X509_NAME* nombre, int nid)
{
    const int i = X509_NAME_get_index_by_NID(nombre, nid, -1);
    if (i < 0) return QString();
    const ASN1_STRING* dato = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nombre, i));
    unsigned char* utf8 = nullptr;
    const int n = ASN1_STRING_to_UTF8(&utf8, dato);
    if (n < 0) return QString();
    QString texto = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
    OPENSSL_free(utf8);
    return texto;
}

QDateTime momento(const ASN1_TIME* t)
{
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return QDateTime();
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                     QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

}  // namespace

certFunciones::certFunciones()
{
    contexto();
}

certFunciones::~certFunciones() = default;

std::unique_ptr<infoCertificado> certFunciones::dameDatosCertificado(const QByteArray& cer) const
{
    ColaLimpia limpia;
    X509Ptr x = leeCertificado(cer);
    if (!x) return nullptr;
    auto info = std::make_unique<infoCertificado>();

    // SAT serial numbers are the ASCII codes of the certificate number's digits.
    const ASN1_INTEGER* serie = X509_get0_serialNumber(x.get());
    const unsigned char* b = ASN1_STRING_get0_data(serie);
    static const char kHex[] = "0123456789ABCDEF";
    for (int i = 0; i < ASN1_STRING_length(serie); ++i)
        info->noSerie += QLatin1Char(kHex[b[i] & 0x0F]);

    info->esCSD = X509_check_purpose(x.get(), X509_PURPOSE_SSL_SERVER, 0) != 0;
    info->tipo = info->esCSD ? QStringLiteral("CSD") : QStringLiteral("FIEL");

    // Each attribute read on its own as UTF-8: the one-line rendering escapes non-ASCII
    // letters, and the company's RFC may hold Ñ or &.
    const X509_NAME* sujeto = X509_get_subject_name(x.get());
    info->rfc = textoAtributo(sujeto, NID_x500UniqueIdentifier).left(13);
    if (info->rfc.size() < 13) info->rfc = info->rfc.leftJustified(13, QLatin1Char(' '));
    info->nombre = textoAtributo(sujeto, NID_commonName);
    info->fechaInicio = momento(X509_get0_notBefore(x.get()));
    info->fechaFin = momento(X509_get0_notAfter(x.get()));
    return info;
}

bool certFunciones::validarParCertificado(const QByteArray& cer, const QByteArray& key,
                                          const QString& password) const
{
    ColaLimpia limpia;
    X509Ptr x = leeCertificado(cer);
    if (!x) return false;
    PKeyPtr llave = abreLlave(key, password);
    if (!llave) return false;
    EVP_PKEY* publica = X509_get0_pubkey(x.get());
    return publica && EVP_PKEY_eq(publica, llave.get()) == 1;
}

QString certFunciones::sellar(const QByteArray& key, const QString& password,
                              const QString& cadena, int algoritmo) const
{
    return sellarBytes(key, password, cadena.toUtf8(), algoritmo);
}

QString certFunciones::sellarBytes(const QByteArray& key, const QString& password,
                                   const QByteArray& utf8, int algoritmo) const
{
    const std::unique_ptr<LlavePrivada> llave = LlavePrivada::abre(key, password);
    return llave ? llave->firma(utf8, algoritmo) : QString();
}

LlavePrivada::~LlavePrivada()
{
    EVP_PKEY_free(static_cast<EVP_PKEY*>(llave_));
}

std::unique_ptr<LlavePrivada> LlavePrivada::abre(const QByteArray& key, const QString& password)
{
    ColaLimpia limpia;
    PKeyPtr llave = abreLlave(key, password);
    if (!llave) return nullptr;
    return std::unique_ptr<LlavePrivada>(new LlavePrivada(llave.release()));
}

QString LlavePrivada::firma(const QByteArray& utf8, int algoritmo) const
{
    ColaLimpia limpia;
    MdCtxPtr md(EVP_MD_CTX_new());
    if (!md) return QString();
    if (EVP_DigestSignInit_ex(md.get(), nullptr, nombreDigesto(algoritmo), contexto(), nullptr,
                              static_cast<EVP_PKEY*>(llave_), nullptr) != 1)
        return QString();
    size_t largo = 0;
    const auto* datos = reinterpret_cast<const unsigned char*>(utf8.constData());
    if (EVP_DigestSign(md.get(), nullptr, &largo, datos, utf8.size()) != 1) return QString();
    QByteArray firma(static_cast<qsizetype>(largo), '\0');
    if (EVP_DigestSign(md.get(), reinterpret_cast<unsigned char*>(firma.data()), &largo, datos,
                       utf8.size()) != 1)
        return QString();
    firma.resize(static_cast<qsizetype>(largo));
    return QString::fromLatin1(firma.toBase64());
}

bool certFunciones::verificarSello(const QByteArray& cer, const QByteArray& utf8,
                                   const QString& sello, int algoritmo) const
{
    ColaLimpia limpia;
    X509Ptr x = leeCertificado(cer);
    if (!x) return false;
    const QByteArray firma = QByteArray::fromBase64(sello.toLatin1());
    MdCtxPtr md(EVP_MD_CTX_new());
    if (!md || EVP_DigestVerifyInit_ex(md.get(), nullptr, nombreDigesto(algoritmo), contexto(),
                                       nullptr, X509_get0_pubkey(x.get()), nullptr) != 1)
        return false;
    return EVP_DigestVerify(md.get(), reinterpret_cast<const unsigned char*>(firma.constData()),
                            firma.size(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                            utf8.size()) == 1;
}

QString certFunciones::dameBase64Cert(const QByteArray& cer) const
{
    ColaLimpia limpia;
    X509Ptr x = leeCertificado(cer);
    if (!x) return QString();
    unsigned char* der = nullptr;
    const int n = i2d_X509(x.get(), &der);
    if (n <= 0) return QString();
    const QByteArray bytes(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> certFunciones::dameArchivoPFX(const QByteArray& cer, const QByteArray& key,
                                                        const QString& password) const
{
    ColaLimpia limpia;
    PKeyPtr llave = abreLlave(key, password);
    if (!llave) return std::nullopt;
    X509Ptr x = leeCertificado(cer);
    if (!x) return QByteArray();
    const QByteArray clave = password.trimmed().toUtf8();
    // The bag ciphers the stamping services have always accepted; the certificate bag's
    // RC2 comes from the legacy provider of the context.
    P12Ptr p12(PKCS12_create_ex(clave.constData(), nullptr, llave.get(), x.get(), nullptr,
                                NID_pbe_WithSHA1And3_Key_TripleDES_CBC,
                                NID_pbe_WithSHA1And40BitRC2_CBC, 2048, -1, 0, contexto(),
                                nullptr));
    if (!p12) return QByteArray();
    if (PKCS12_set_mac(p12.get(), clave.constData(), clave.size(), nullptr, 0, 2048, EVP_sha1())
        != 1)
        return QByteArray();
    unsigned char* der = nullptr;
    const int n = i2d_PKCS12(p12.get(), &der);
    if (n <= 0) return QByteArray();
    QByteArray bytes(reinterpret_cast<const char*>(der), n);
    OPENSSL_free(der);
    return bytes;
}

namespace {

void agregaPng(png_structp png, png_bytep datos, png_size_t n)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(datos),
                                                          static_cast<qsizetype>(n));
}
void sinVaciado(png_structp) {}

}  // namespace

QByteArray certFunciones::dameQRCode(const QByteArray& texto) const
{
    if (texto.isEmpty()) return QByteArray();
    const std::vector<std::vector<bool>> modulos = matrizQR(texto);
    if (modulos.empty()) return QByteArray();
    constexpr int kPixeles = 3;
    constexpr int kMargen = 2;
    const int lado = (static_cast<int>(modulos.size()) + 2 * kMargen) * kPixeles;

    QByteArray salida;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return QByteArray();
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return QByteArray();
    }
    std::vector<unsigned char> blanca((lado + 7) / 8, 0xFF);
    std::vector<unsigned char> fila;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return QByteArray();
    }
    png_set_write_fn(png, &salida, agregaPng, sinVaciado);
    png_set_IHDR(png, info, lado, lado, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int i = 0; i < kMargen * kPixeles; ++i) png_write_row(png, blanca.data());
    for (const std::vector<bool>& renglon : modulos) {
        fila = blanca;
        for (size_t m = 0; m < renglon.size(); ++m) {
            if (!renglon[m]) continue;
            for (int p = 0; p < kPixeles; ++p) {
                const int x = (kMargen + static_cast<int>(m)) * kPixeles + p;
                fila[x / 8] &= static_cast<unsigned char>(~(0x80 >> (x % 8)));
            }
        }
        for (int p = 0; p < kPixeles; ++p) png_write_row(png, fila.data());
    }
    for (int i = 0; i < kMargen * kPixeles; ++i) png_write_row(png, blanca.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return salida;
}

QString certFunciones::dameTextoTipoCertificado(long tipo)
{
    if (tipo == 0) return QStringLiteral("FIEL");
    if (tipo == 1) return QStringLiteral("CSD");
    return QString();
}

QString certFunciones::dameVersionOpenSSL()
{
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

QDateTime certFunciones::lASN1_UTCTIME2TDateTime(const QByteArray& t)
{
    if (t.size() < 10) return QDateTime();
    for (int i = 0; i < 10; ++i)
        if (t[i] < '0' || t[i] > '9') return QDateTime();
    const auto dos = [&](int i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
    const int mes = dos(2);
    if (mes < 1 || mes > 12) return QDateTime();
    const int yy = dos(0);
    const int anio = yy < 50 ? 2000 + yy : 1900 + yy;
    int segundos = 0;
    if (t.size() >= 12 && t[10] >= '0' && t[10] <= '9' && t[11] >= '0' && t[11] <= '9')
        segundos = dos(10);
    const QDate dia(anio, mes, dos(4));
    const QTime hora(dos(6), dos(8), segundos);
    if (!dia.isValid() || !hora.isValid()) return QDateTime();
    return QDateTime(dia, hora, Qt::UTC);
}
