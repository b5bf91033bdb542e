#include "platform/rutinas/RutinasBase.h"

#include "platform/reloj/Reloj.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

// ---------------------------------------------------------------------------------------
// Dates and times

QDate Fec2Date(int fecha)
{
    qint64 f = fecha;
    const qint64 anio = f / 10000;
    if (anio >= 1 && anio <= 99) f += 19000000;
    if (f < 10000101) return reloj::hoy();
    const QDate d(static_cast<int>(f / 10000), static_cast<int>(f / 100 % 100),
                  static_cast<int>(f % 100));
    return d.isValid() ? d : QDate(1900, 1, 1);
}

int Fec2AMD(const QString& fecha)
{
    qsizetype n = 0;
    while (n < fecha.size() && n < 8 && fecha.at(n) >= QLatin1Char('0')
           && fecha.at(n) <= QLatin1Char('9'))
        ++n;
    if (n == 0) return 0;
    const int v = fecha.left(n).toInt();
    if (n < 7) return v % 100 * 10000 + v / 100 % 100 * 100 + v / 10000;
    return v % 10000 * 10000 + v / 10000 % 100 * 100 + v / 1000000;
}

QTime Hora2Date(int hora)
{
    if (hora < 0) return QTime();
    return QTime(hora / 10000, hora / 100 % 100, hora % 100);
}

int DifDias(int fecha1, int fecha2)
{
    return static_cast<int>(std::llabs(Fec2Date(fecha1).daysTo(Fec2Date(fecha2))));
}

// ---------------------------------------------------------------------------------------
// Rounding

double Redondea(double valor, int decimales)
{
    if (!std::isfinite(valor)) return 0;
    if (valor == 0) return 0;
    decimales = std::clamp(decimales, -400, 400);

    // Fifteen significant digits recover the decimal the value was typed as (2.675 is
    // stored as 2.67499999...); the rounding is then done on those digits, not on the
    // binary fraction.
    char texto[64];
    const auto [finTexto, ec] = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                              std::chars_format::scientific, 14);
    if (ec != std::errc()) return 0;
    char digitos[15];
    int nDigitos = 0;
    const char* p = texto;
    for (; p < finTexto && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && nDigitos < 15) digitos[nDigitos++] = *p;
    if (p >= finTexto || nDigitos != 15) return 0;
    // to_chars writes no terminator: read the exponent within what it wrote
    int exponente = 0;  // weight of digitos[0] is 10^exponente
    const char* inicioExp = p + 1;
    if (inicioExp < finTexto && *inicioExp == '+') ++inicioExp;
    if (std::from_chars(inicioExp, finTexto, exponente).ec != std::errc()) return 0;

    const int conservar = exponente + decimales + 1;
    if (conservar >= 15) return valor;  // already exact at that precision
    if (conservar < 0) return 0;
    long long entero = 0;
    for (int i = 0; i < conservar; ++i) entero = entero * 10 + (digitos[i] - '0');
    if (digitos[conservar] >= '5') ++entero;
    if (entero == 0) return 0;

    const QByteArray resultado =
        QByteArray::number(entero) + 'e' + QByteArray::number(exponente - conservar + 1);
    double r = 0;
    const auto leido = std::from_chars(resultado.constData(),
                                       resultado.constData() + resultado.size(), r);
    if (leido.ec != std::errc() || !std::isfinite(r)) return 0;
    return valor < 0 ? -r : r;
}

double RedondeaPar(double valor, int decimales)
{
    if (!std::isfinite(valor)) return 0;
    decimales = std::clamp(decimales, -20, 20);
    const double escala = std::pow(10.0, decimales);
    const double escalado = valor * escala;
    if (!std::isfinite(escalado)) return 0;
    // nearbyint follows the current rounding mode, which is to nearest, ties to even.
    const double r = std::nearbyint(escalado) / escala;
    return std::isfinite(r) ? r : 0;
}
