#include "configscreens/logica/Conversiones.h"

#include <QLocale>

namespace conversion {

long enteroTexto(const QString& texto)
{
    int i = 0;
    const int n = texto.size();
    while (i < n && texto.at(i).isSpace()) ++i;
    bool negativo = false;
    if (i < n && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+'))) {
        negativo = texto.at(i) == QLatin1Char('-');
        ++i;
    }
    long long valor = 0;
    for (; i < n && texto.at(i) >= QLatin1Char('0') && texto.at(i) <= QLatin1Char('9'); ++i) {
        valor = valor * 10 + (texto.at(i).unicode() - '0');
        if (valor > 0x7fffffffLL) valor = 0x7fffffffLL;  // a 32-bit setting saturates
    }
    return static_cast<long>(negativo ? -valor : valor);
}

double decimalTexto(const QString& texto)
{
    int i = 0;
    const int n = texto.size();
    while (i < n && texto.at(i).isSpace()) ++i;
    const int inicio = i;
    if (i < n && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+'))) ++i;
    bool digitos = false;
    while (i < n && texto.at(i).isDigit()) { ++i; digitos = true; }
    if (i < n && texto.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && texto.at(i).isDigit()) { ++i; digitos = true; }
    }
    if (!digitos) return 0.0;
    if (i < n && (texto.at(i) == QLatin1Char('e') || texto.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (texto.at(j) == QLatin1Char('-') || texto.at(j) == QLatin1Char('+'))) ++j;
        if (j < n && texto.at(j).isDigit()) {
            while (j < n && texto.at(j).isDigit()) ++j;
            i = j;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(texto.mid(inicio, i - inicio), &ok);
    return ok ? v : 0.0;
}

QString generalDecimal(double valor)
{
    return QLocale::c().toString(valor, 'g', 15);
}

}  // namespace conversion
