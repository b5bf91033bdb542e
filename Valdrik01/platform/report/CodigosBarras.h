#pragma once
// The symbols the labels and invoices print: Code 128 and EAN-13 drawn as bars, and QR
// codes through libqrencode. Each gives its dark and light modules; the items turn them
// into one filled figure, so a symbol stays sharp at any resolution.

#include <QByteArray>
#include <QString>
#include <vector>

// Code 128 modules (true = bar) of a text, start and stop codes and the symbol check
// character included (code sets A, B and C chosen to keep the symbol short). Empty when
// the text holds a character outside ASCII.
std::vector<bool> modulosCode128(const QString& texto);

// The 13 digits an EAN-13 symbol carries: 12 digits get their check digit; 13 digits
// keep theirs, or get it recomputed with digitoAutomatico. Empty for anything else.
QString digitosEan13(const QString& texto, bool digitoAutomatico);
// The 95 modules of an EAN-13 symbol of 13 digits (guards included).
std::vector<bool> modulosEan13(const QString& digitos13);

// QR code matrix (rows of modules, true = dark), error correction level M, 8-bit mode.
// Empty when the data does not fit a QR code.
std::vector<std::vector<bool>> matrizQR(const QByteArray& datos);
