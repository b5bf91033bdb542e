#pragma once
// Short secrets (passwords, access keys) kept in a shared database, enciphered with
// AES-256-GCM under a key that lives in a file of its own on each workstation, so that
// a copy of the database alone reveals nothing. The stored form is one line of text:
//
//     "GCM1:" + base64(12-byte IV | ciphertext | 16-byte tag)
//
// The text is enciphered as UTF-8; the caller's associated data (the setting's name)
// is authenticated with it, so a value moved to another setting does not decipher.

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace cifrado {

// Any failure of the key file or of the cipher, with the Spanish text the user sees.
// The message never holds the secret.
class ErrorCifrado : public std::runtime_error {
public:
    explicit ErrorCifrado(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

constexpr int kBytesClave = 32;

// The key kept in the file. When the file does not exist and crear is true, it is made
// with 32 random bytes, readable and writable by its owner only; two programs making it
// at once end with one key. A file that group or others may read or write, or that does
// not hold exactly 32 bytes, is refused.
QByteArray claveDeArchivo(const QString& ruta, bool crear);

// True when the stored text has the enciphered form (it may still fail to decipher).
bool estaCifrado(const QString& almacenado);

QString cifra(const QByteArray& clave, const QString& texto, const QByteArray& asociados);

// The plain text; ErrorCifrado when the form is broken or the tag does not match (another
// key, another setting or an altered value).
QString descifra(const QByteArray& clave, const QString& almacenado, const QByteArray& asociados);

}  // namespace cifrado
