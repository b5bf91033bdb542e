#include "runtime/Vldrutinas.h"

#include <QByteArray>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

ErrorRango::ErrorRango(const QString& mensaje)
    : std::invalid_argument(mensaje.toStdString()), mensaje_(mensaje)
{
}

// ---------------------------------------------------------------------------------------
// Lists

std::optional<QString> DameOpcion(QChar separador, const QString& lista, int n)
{
    if (lista.isEmpty()) return QString();
    const qsizetype largo = lista.size();
    qsizetype inicio = 0;
    while (inicio < largo && lista.at(inicio) == separador) ++inicio;
    for (int i = 0; i < n; ++i) {
        const qsizetype p = lista.indexOf(separador, inicio);
        if (p < 0) return std::nullopt;
        inicio = p + 1;
    }
    qsizetype fin = lista.indexOf(separador, inicio);
    if (fin < 0) fin = largo;
    if (fin == inicio) return std::nullopt;
    return lista.mid(inicio, std::min<qsizetype>(fin - inicio, 254));
}

std::optional<QString> DameOpcion(const QString& lista, int n)
{
    return DameOpcion(QLatin1Char(','), lista, n);
}

// ---------------------------------------------------------------------------------------
// Texts

QString strnochr(const QString& texto, QChar caracter)
{
    QString resto = texto;
    resto.remove(caracter);
    return QString(texto.size() - resto.size(), QLatin1Char(' ')) + resto;
}

// ---------------------------------------------------------------------------------------
// Amounts in words

namespace {

// "Un" stands before a noun (Un Millon, Veintiun Pesos); "Uno" ends a bare number.
QString unidad(int u, bool apocope)
{
    static const char* const nombres[] = {"",      "Uno",   "Dos",   "Tres",  "Cuatro",
                                          "Cinco", "Seis",  "Siete", "Ocho",  "Nueve"};
    if (u == 1 && apocope) return QStringLiteral("Un");
    return QString::fromLatin1(nombres[u]);
}

// 0..999 in words; empty for 0.
QString centenas(int n, bool apocope)
{
    static const char* const cientos[] = {"",           "Ciento",      "Doscientos",
                                          "Trescientos", "Cuatrocientos", "Quinientos",
                                          "Seiscientos", "Setecientos", "Ochocientos",
                                          "Novecientos"};
    static const char* const diez[] = {"Diez",      "Once",       "Doce",      "Trece",
                                       "Catorce",   "Quince",     "Dieciseis", "Diecisiete",
                                       "Dieciocho", "Diecinueve"};
    static const char* const veinti[] = {"Veinte",     "Veintiuno",  "Veintidos", "Veintitres",
                                         "Veinticuatro", "Veinticinco", "Veintiseis",
                                         "Veintisiete", "Veintiocho", "Veintinueve"};
    static const char* const decenas[] = {"", "", "", "Treinta", "Cuarenta", "Cincuenta",
                                          "Sesenta", "Setenta", "Ochenta", "Noventa"};
    QStringList partes;
    const int c = n / 100;
    const int r = n % 100;
    if (c == 1 && r == 0)
        partes << QStringLiteral("Cien");
    else if (c > 0)
        partes << QString::fromLatin1(cientos[c]);
    if (r >= 1 && r <= 9)
        partes << unidad(r, apocope);
    else if (r >= 10 && r <= 19)
        partes << QString::fromLatin1(diez[r - 10]);
    else if (r == 21 && apocope)
        partes << QStringLiteral("Veintiun");
    else if (r >= 20 && r <= 29)
        partes << QString::fromLatin1(veinti[r - 20]);
    else if (r >= 30) {
        partes << QString::fromLatin1(decenas[r / 10]);
        if (r % 10) partes << QStringLiteral("y") << unidad(r % 10, apocope);
    }
    return partes.join(QLatin1Char(' '));
}

// 0..999999 in words; empty for 0. Thousands are "Mil", never "Un Mil".
QString seisCifras(int n, bool apocope)
{
    QStringList partes;
    const int miles = n / 1000;
    if (miles == 1)
        partes << QStringLiteral("Mil");
    else if (miles > 1)
        partes << centenas(miles, true) << QStringLiteral("Mil");
    const QString resto = centenas(n % 1000, apocope);
    if (!resto.isEmpty()) partes << resto;
    return partes.join(QLatin1Char(' '));
}

// A whole number in words, long scale (a billon is a million millions).
QString enLetras(qint64 n, bool apocope)
{
    constexpr qint64 millon = 1000000;
    if (n == 0) return QStringLiteral("Cero");
    if (n >= millon * millon * millon) return QString::number(n);
    QStringList partes;
    const int billones = static_cast<int>(n / (millon * millon));
    const int millones = static_cast<int>(n / millon % millon);
    const int resto = static_cast<int>(n % millon);
    if (billones)
        partes << seisCifras(billones, true)
               << (billones == 1 ? QStringLiteral("Billon") : QStringLiteral("Billones"));
    if (millones)
        partes << seisCifras(millones, true)
               << (millones == 1 ? QStringLiteral("Millon") : QStringLiteral("Millones"));
    if (resto) partes << seisCifras(resto, apocope);
    return partes.join(QLatin1Char(' '));
}

struct Importe {
    bool negativo = false;
    qint64 entero = 0;
    int centavos = 0;
};

// Whole units and cents, counted in ten-thousandths so that 0.29 gives 29 cents and not
// the 28 of its binary fraction; masMedio adds the 0.0005 that the peso amounts carry.
Importe divideImporte(double importe, bool masMedio)
{
    if (!std::isfinite(importe)) importe = 0;
    const double a = std::fabs(importe);
    Importe r;
    if (a >= 1e14) {
        r.entero = static_cast<qint64>(std::min(a, 9e17));
    } else {
        qint64 diezmilesimos = std::llround(Redondea(a, 4) * 10000.0);
        if (masMedio) diezmilesimos += 5;
        r.entero = diezmilesimos / 10000;
        r.centavos = static_cast<int>(diezmilesimos % 10000 / 100);
    }
    r.negativo = importe < 0 && (r.entero || r.centavos);
    return r;
}

// The words of the whole units as they stand before the currency's name: "Un Millon de".
QString palabrasImporte(const Importe& i)
{
    QString t = i.negativo ? QStringLiteral("Menos ") : QString();
    t += enLetras(i.entero, true);
    if (i.entero > 0 && i.entero % 1000000 == 0) t += QStringLiteral(" de");
    return t;
}

QString dosDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString Num2Text(double importe, bool sinCon)
{
    const Importe i = divideImporte(importe, true);
    const QString cola = sinCon ? QStringLiteral(" Pesos %1/100 M.N.")
                                : QStringLiteral(" Pesos con %1/100 M.N.");
    return palabrasImporte(i) + cola.arg(dosDigitos(i.centavos));
}

QString Num2Text2(double importe, const QString& moneda, const QString& cierre, bool sinCon)
{
    const Importe i = divideImporte(importe, false);
    const QString cola =
        sinCon ? QStringLiteral(" %1 %2/100 %3") : QStringLiteral(" %1 con %2/100 %3");
    return palabrasImporte(i) + cola.arg(moneda, dosDigitos(i.centavos), cierre);
}

QString Num2Text3(double numero)
{
    if (!std::isfinite(numero)) numero = 0;
    const double a = std::trunc(std::fabs(numero));
    const qint64 entero = static_cast<qint64>(std::min(a, 9e18));
    const QString palabras = enLetras(entero, false);
    return numero <= -1 ? QStringLiteral("Menos ") + palabras : palabras;
}

// ---------------------------------------------------------------------------------------
// Workstation

QString dameNombreComputadora()
{
    QString nombre = QSysInfo::machineHostName();
    const qsizetype punto = nombre.indexOf(QLatin1Char('.'));
    if (punto > 0) nombre.truncate(punto);
    return nombre.left(15).toUpper();
}

QString dameUsuarioComputadora()
{
#ifdef Q_OS_UNIX
    passwd pw{};
    passwd* encontrado = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &encontrado) == 0 && encontrado
        && encontrado->pw_name && *encontrado->pw_name)
        return QString::fromLocal8Bit(encontrado->pw_name);
#endif
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString valor = qEnvironmentVariable(variable);
        if (!valor.isEmpty()) return valor;
    }
    return QString();
}
