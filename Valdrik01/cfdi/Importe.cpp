#include "cfdi/Importe.h"

#include <algorithm>
#include <cmath>

namespace cfdi {

namespace {

constexpr std::int64_t potencia(int n)
{
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// a / b rounded half away from zero (b > 0).
__int128 divideRedondeando(__int128 a, __int128 b)
{
    const __int128 q = a / b;
    const __int128 r = a % b;
    if (r == 0) return q;
    const __int128 doble = (r < 0 ? -r : r) * 2;
    if (doble >= b) return a < 0 ? q - 1 : q + 1;
    return q;
}

}  // namespace

std::optional<Importe> Importe::deTexto(QStringView t)
{
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    bool negativo = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negativo = t[0] == QLatin1Char('-');
        ++i;
    }
    __int128 entero = 0;
    __int128 fraccion = 0;
    int decimales = 0;
    bool digitos = false;
    bool punto = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') && !punto) {
            punto = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        digitos = true;
        const int d = c.unicode() - '0';
        if (!punto) {
            entero = entero * 10 + d;
            if (entero > static_cast<__int128>(INT64_MAX / kEscala)) return std::nullopt;
        } else if (decimales < 18) {
            fraccion = fraccion * 10 + d;
            ++decimales;
        }
    }
    if (!digitos) return std::nullopt;
    __int128 micros = entero * kEscala;
    if (decimales <= 6)
        micros += fraccion * potencia(6 - decimales);
    else
        micros += divideRedondeando(fraccion, potencia(decimales - 6));
    return deMicros(static_cast<std::int64_t>(negativo ? -micros : micros));
}

Importe Importe::deDouble(double valor)
{
    if (!std::isfinite(valor)) return Importe();
    return deMicros(static_cast<std::int64_t>(std::llround(valor * kEscala)));
}

QString Importe::texto(int decimales) const
{
    decimales = std::clamp(decimales, 0, 6);
    const std::int64_t r = redondea(*this, decimales).micros();
    const std::int64_t absoluto = r < 0 ? -r : r;
    const std::int64_t unidades = absoluto / kEscala;
    QString s = r < 0 ? QStringLiteral("-") : QString();
    s += QString::number(unidades);
    if (decimales > 0) {
        const std::int64_t fraccion = (absoluto % kEscala) / potencia(6 - decimales);
        s += QLatin1Char('.');
        s += QString::number(fraccion).rightJustified(decimales, QLatin1Char('0'));
    }
    return s;
}

Importe Importe::por(Importe o) const
{
    const __int128 p = static_cast<__int128>(m_) * o.m_;
    return deMicros(static_cast<std::int64_t>(divideRedondeando(p, kEscala)));
}

std::optional<Importe> Importe::entre(Importe o) const
{
    if (o.m_ == 0) return std::nullopt;
    __int128 a = static_cast<__int128>(m_) * kEscala;
    __int128 b = o.m_;
    if (b < 0) {
        a = -a;
        b = -b;
    }
    return deMicros(static_cast<std::int64_t>(divideRedondeando(a, b)));
}

Importe redondea(Importe valor, int decimales)
{
    decimales = std::clamp(decimales, 0, 6);
    const std::int64_t paso = potencia(6 - decimales);
    return Importe::deMicros(
        static_cast<std::int64_t>(divideRedondeando(valor.micros(), paso) * paso));
}

}  // namespace cfdi
