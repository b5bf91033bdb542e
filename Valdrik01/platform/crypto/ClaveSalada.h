#pragma once
// Keys and passwords kept as salted hashes (PBKDF2-HMAC-SHA256), so that a copy of the
// INI file or of the settings store reveals no key. The stored form is one line of text
// that carries everything needed to check it again:
//
//     "PBKDF2$sha256$<iterations>$<base64 salt>$<base64 hash>"
//
// Earlier releases stored an administrator key as the MD5 digest of its upper-cased
// text (32 upper-case hexadecimal digits) and a password as the password itself. Those
// forms are still accepted by verifica(), which then says that the entry should be
// replaced by the salted form.
//
// The text hashed is the caller's (the callers upper-case keys and passwords first),
// taken as Windows-1252 bytes, the single-byte code page the earlier releases used, so a
// key with accents gives the same MD5 digest as before.

#include <QByteArray>
#include <QString>

namespace claves {

constexpr int kIteraciones = 120000;
constexpr int kBytesSal = 16;

// The salted form of the text, with a new random salt.
QString hashSalado(const QString& texto, int iteraciones = kIteraciones);

// True when the stored text has the salted form (it may still not match).
bool esSalado(const QString& almacenado);

// The MD5 digest of the text's single-byte bytes, as 32 upper-case hexadecimal digits.
QString md5Ansi(const QString& texto);

enum class Resultado {
    Rechazada,          // no match (an empty or unknown stored text included)
    Aceptada,           // matches a salted entry
    AceptadaHeredada    // matches an entry of an earlier release: store hashSalado() now
};

// Checks the text against a stored entry:
// - the salted form: recomputed with its own salt and iterations (constant-time compare);
// - 32 upper-case hexadecimal digits: the MD5 digest of the text (a digest written in
//   lower case never matches, as before);
// - anything else, when heredadoPlano: the text itself, the entry upper-cased first.
// An empty stored entry, or "*", never matches.
Resultado verifica(const QString& texto, const QString& almacenado, bool heredadoPlano = true);

}  // namespace claves
