#pragma once
// Money of fiscal documents: an exact decimal held as a whole number of millionths.
// Doubles never carry an amount that is written into a CFDI: 0.1 + 0.2 must be 0.30 and
// six lines of 100.05 must sum to 600.30 on every machine. Text in and out never goes
// through the locale (an es_ES workstation would print "1,50").

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace cfdi {

class Importe {
public:
    static constexpr std::int64_t kEscala = 1'000'000;

    constexpr Importe() = default;
    static constexpr Importe deMicros(std::int64_t m) { Importe i; i.m_ = m; return i; }
    static constexpr Importe deEntero(std::int64_t n) { return deMicros(n * kEscala); }
    // "123", "-4.5", "0.000001"; more than six decimals are rounded to six. nullopt for
    // anything else (thousands separators, exponents, blanks inside).
    static std::optional<Importe> deTexto(QStringView texto);
    // The nearest millionth of a value read from a floating-point column.
    static Importe deDouble(double valor);

    constexpr std::int64_t micros() const { return m_; }
    double aDouble() const { return static_cast<double>(m_) / kEscala; }
    constexpr bool esCero() const { return m_ == 0; }
    constexpr bool esNegativo() const { return m_ < 0; }

    // Rounded to the decimals (redondea) and written with exactly that many, a point as
    // the separator, no thousands separator.
    QString texto(int decimales) const;

    constexpr Importe operator+(Importe o) const { return deMicros(m_ + o.m_); }
    constexpr Importe operator-(Importe o) const { return deMicros(m_ - o.m_); }
    constexpr Importe operator-() const { return deMicros(-m_); }
    Importe& operator+=(Importe o) { m_ += o.m_; return *this; }
    Importe& operator-=(Importe o) { m_ -= o.m_; return *this; }
    // Product and quotient rounded to the millionth, half away from zero. The quotient
    // by zero is nullopt: a caller must refuse the document, never write "inf".
    Importe por(Importe o) const;
    std::optional<Importe> entre(Importe o) const;

    constexpr auto operator<=>(const Importe&) const = default;

private:
    std::int64_t m_ = 0;
};

// The one rounding of the system's fiscal amounts: half away from zero at the decimals
// (0 to 6). The stamping providers' rule (cut the six-decimal value to two decimals, add
// a cent when the third digit is 5 or more) is this rounding at two decimals.
Importe redondea(Importe valor, int decimales);
inline Importe redondeoPac(Importe valor) { return redondea(valor, 2); }

}  // namespace cfdi
