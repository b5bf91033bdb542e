#pragma once
// The ticket printer's cut test: a few lines of text and then the cut codes, sent to the
// printer port "LPT1" through the raw port of this workstation.

#include <QByteArray>
#include <QString>

namespace corteimpresora {

// What the test writes before the port's text-mode line ends: the test lines and one
// character per comma-separated item of the trimmed codes (its whole-number value).
QByteArray bytesPrueba(const QString& codigos);

// Sends the test to the port mapped in the program INI. False, with the reason in
// *error, when the port cannot be opened or written.
bool envia(const QString& codigos, const QString& archivoIni, QString* error,
           const QString& puerto = QStringLiteral("LPT1"));

}  // namespace corteimpresora
