#pragma once
// The one place where the system touches cryptography and QR images: the SAT
// certificate (.cer, DER X.509) and private key (.key, DER PKCS#8 encrypted with a
// password) of a taxpayer, the seal of a CFDI, the one-line certificate, the PKCS#12
// file the stamping service asks for, and the QR image of the printed representation.
//
// Everything runs in a library context of this class's own, with the default and the
// legacy providers loaded, so keys protected with the older PBE schemes (and PFX bags
// converted by users with old tools) open the same on every workstation, whatever the
// process-wide OpenSSL configuration says. The context is made once per process and
// shared read-only, so objects may live at once and on any thread.
//
// Nothing raises: failures show in the results (null, false, empty). Every call leaves
// the calling thread's OpenSSL error queue empty, so a failed seal never surfaces later
// as the error of an unrelated TLS connection.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

// The data the certificate table keeps of one certificate.
struct infoCertificado {
    QString noSerie;       // the SAT certificate number (20 digits)
    QString rfc;           // 13 characters; a 12-character RFC comes with one trailing blank
    QDateTime fechaInicio;  // notBefore, in UTC
    QDateTime fechaFin;     // notAfter, in UTC
    bool esCSD = false;    // seal certificate (CSD); false for an e.firma (FIEL)
    QString tipo;          // "CSD" or "FIEL"
    QString nombre;        // the subject's common name
};

// A private key opened once, for signing many documents in a row (a batch of CFDI): the
// password-based decryption of the .key costs more than a signature.
class LlavePrivada {
public:
    ~LlavePrivada();
    LlavePrivada(const LlavePrivada&) = delete;
    LlavePrivada& operator=(const LlavePrivada&) = delete;
    // Null when the password does not open the key.
    static std::unique_ptr<LlavePrivada> abre(const QByteArray& key, const QString& password);
    // The base64 signature of the bytes; empty when the signature fails.
    QString firma(const QByteArray& datos, int algoritmo) const;

private:
    explicit LlavePrivada(void* llave) : llave_(llave) {}
    void* llave_;  // EVP_PKEY
};

class certFunciones {
public:
    // Sealing algorithms: 0 MD5, 2 SHA-256, any other value SHA-1.
    enum Algoritmo { MD5 = 0, SHA1 = 1, SHA256 = 2 };

    certFunciones();
    ~certFunciones();
    certFunciones(const certFunciones&) = delete;
    certFunciones& operator=(const certFunciones&) = delete;

    // Null when the bytes are not a DER X.509 certificate.
    std::unique_ptr<infoCertificado> dameDatosCertificado(const QByteArray& cer) const;
    // True when the password opens the key and the key belongs to the certificate.
    bool validarParCertificado(const QByteArray& cer, const QByteArray& key,
                               const QString& password) const;
    // The seal of the original string: the signature of its UTF-8 bytes, in base64 on
    // one line; empty when the key cannot be opened or the signature fails.
    QString sellar(const QByteArray& key, const QString& password, const QString& cadena,
                   int algoritmo) const;
    // The same over bytes the caller already holds in UTF-8.
    QString sellarBytes(const QByteArray& key, const QString& password, const QByteArray& utf8,
                        int algoritmo) const;
    // True when the base64 seal is the signature of the bytes by the certificate's key.
    bool verificarSello(const QByteArray& cer, const QByteArray& utf8, const QString& sello,
                        int algoritmo) const;
    // The certificate's DER bytes in base64 on one line; empty when not a certificate.
    QString dameBase64Cert(const QByteArray& cer) const;
    // A PKCS#12 file of the pair under the password without surrounding blanks; nullopt
    // when the typed password does not open the key, an empty array when the file cannot
    // be built (a key that is not the certificate's).
    std::optional<QByteArray> dameArchivoPFX(const QByteArray& cer, const QByteArray& key,
                                             const QString& password) const;
    // A PNG image of the QR code of the bytes: 3 pixels per module, a quiet zone of 2
    // modules, 1-bit greyscale. Empty when no code can be made.
    QByteArray dameQRCode(const QByteArray& texto) const;

    static QString dameTextoTipoCertificado(long tipo);
    static QString dameVersionOpenSSL();
    // An ASN.1 UTCTime text ("YYMMDDHHMM[SS]Z") as the UTC moment it names; an invalid
    // QDateTime when the text cannot be read.
    static QDateTime lASN1_UTCTIME2TDateTime(const QByteArray& utcTime);
};
