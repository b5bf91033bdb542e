#include "platform/grid/Mascara.h"

#include "runtime/Vldrutinas.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace {

bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool esNumero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The sections of a format, split at ";" outside quotes.
QStringList secciones(const QString& formato)
{
    QStringList lista;
    QString actual;
    QChar comilla;
    for (const QChar c : formato) {
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
            actual += c;
        } else if (c == u'"' || c == u'\'') {
            comilla = c;
            actual += c;
        } else if (c == u';') {
            lista << actual;
            actual.clear();
        } else {
            actual += c;
        }
    }
    lista << actual;
    return lista;
}

// One number section taken apart.
struct Seccion {
    bool hayDigitos = false;
    bool miles = false;
    int enteros = 0;  // integer digits always written
    int decMin = 0;
    int decMax = 0;
    QString prefijo;
    QString sufijo;
};

Seccion analiza(const QString& s)
{
    Seccion r;
    QString literal;
    bool punto = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype fin = s.indexOf(c, i + 1);
            literal += s.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
            i = fin < 0 ? s.size() : fin;
            continue;
        }
        const bool digito = c == u'0' || c == u'#';
        const bool decimal = c == u'.' && !punto;
        if (digito || decimal) {
            if (!r.hayDigitos) {
                r.prefijo = literal;
                literal.clear();
                r.hayDigitos = true;
            }
            if (decimal) {
                punto = true;
            } else if (punto) {
                ++r.decMax;
                if (c == u'0') r.decMin = r.decMax;
            } else if (c == u'0') {
                ++r.enteros;
            }
            continue;
        }
        if (c == u',') {
            r.miles = true;
            continue;
        }
        literal += c;
    }
    if (r.hayDigitos)
        r.sufijo = literal;
    else
        r.prefijo = literal;
    return r;
}

QString conMiles(const QString& digitos)
{
    QString r;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += u',';
        r += digitos.at(i);
    }
    return r;
}

// A number section in spreadsheet notation.
QString seccionExcel(const QString& s)
{
    const Seccion a = analiza(s);
    auto cita = [](const QString& t) {
        return t.isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(QString(t).remove(u'"'));
    };
    if (!a.hayDigitos) return cita(a.prefijo);
    QString enteros = a.enteros == 0 ? QStringLiteral("#") : QString(a.enteros, u'0');
    if (a.miles) enteros = QStringLiteral("#,##") + (a.enteros == 0 ? QStringLiteral("#") : enteros);
    QString r = cita(a.prefijo) + enteros;
    if (a.decMax > 0) r += u'.' + QString(a.decMin, u'0') + QString(a.decMax - a.decMin, u'#');
    return r + cita(a.sufijo);
}

const char* const kMeses[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                              "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMesesCortos[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                    "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kDias[] = {"lunes", "martes", "miércoles", "jueves",
                             "viernes", "sábado", "domingo"};
const char* const kDiasCortos[] = {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};

QString dos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A date format in spreadsheet notation (minutes "n" become "m").
QString fechaExcel(const QString& f)
{
    QString r;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        const QChar l = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype fin = f.indexOf(c, i + 1);
            r += u'"' + f.mid(i + 1, fin < 0 ? -1 : fin - i - 1) + u'"';
            i = fin < 0 ? f.size() : fin;
        } else if (l == u'n') {
            r += u'm';
        } else if (l == u'z') {
            r += u'0';
        } else if (QStringLiteral("dmyhs/:-. ").contains(l)) {
            r += l;
        } else {
            r += u'"' + QString(c) + u'"';
        }
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------- formats

QString formatoNumero(double valor, const QString& formato)
{
    if (!std::isfinite(valor)) return QString();
    if (formato.isEmpty()) return QString::number(valor, 'g', 15);
    const QStringList s = secciones(formato);
    const Seccion positiva = analiza(s.at(0));
    const double redondo = Redondea(valor, positiva.decMax);
    int cual = 0;
    if (redondo == 0 && s.size() >= 3 && !s.at(2).isEmpty())
        cual = 2;
    else if (redondo < 0 && s.size() >= 2 && !s.at(1).isEmpty())
        cual = 1;
    const Seccion a = cual == 0 ? positiva : analiza(s.at(cual));
    double x = Redondea(cual == 1 ? -valor : valor, a.decMax);
    const bool negativo = x < 0;
    x = std::fabs(x);
    if (!a.hayDigitos) return a.prefijo;
    const QString digitos = QString::number(x, 'f', a.decMax);
    const qsizetype punto = digitos.indexOf(u'.');
    QString entera = punto < 0 ? digitos : digitos.left(punto);
    QString fraccion = punto < 0 ? QString() : digitos.mid(punto + 1);
    if (entera == QLatin1String("0") && a.enteros == 0) entera.clear();
    while (entera.size() < a.enteros) entera.prepend(u'0');
    if (a.miles) entera = conMiles(entera);
    while (fraccion.size() > a.decMin && fraccion.endsWith(u'0')) fraccion.chop(1);
    QString r = a.prefijo + entera;
    if (!fraccion.isEmpty()) r += u'.' + fraccion;
    r += a.sufijo;
    return negativo ? u'-' + r : r;
}

QString formatoFecha(const QDate& fecha, const QString& formato)
{
    return formatoFecha(QDateTime(fecha, QTime(0, 0)), formato);
}

QString formatoFecha(const QDateTime& momento, const QString& formato)
{
    if (!momento.isValid()) return QString();
    const QDate d = momento.date();
    const QTime t = momento.time();
    QString r;
    bool trasHora = false;
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype fin = formato.indexOf(c, i + 1);
            r += formato.mid(i + 1, fin < 0 ? -1 : fin - i - 1);
            i = fin < 0 ? formato.size() : fin + 1;
            continue;
        }
        const QChar l = c.toLower();
        qsizetype n = 1;
        while (i + n < formato.size() && formato.at(i + n).toLower() == l) ++n;
        bool ficha = true;
        switch (l.unicode()) {
        case 'd':
            if (n == 1) r += QString::number(d.day());
            else if (n == 2) r += dos(d.day());
            else if (n == 3) r += QString::fromUtf8(kDiasCortos[d.dayOfWeek() - 1]);
            else r += QString::fromUtf8(kDias[d.dayOfWeek() - 1]);
            break;
        case 'm':
            if (trasHora && n <= 2) r += n == 1 ? QString::number(t.minute()) : dos(t.minute());
            else if (n == 1) r += QString::number(d.month());
            else if (n == 2) r += dos(d.month());
            else if (n == 3) r += QString::fromLatin1(kMesesCortos[d.month() - 1]);
            else r += QString::fromLatin1(kMeses[d.month() - 1]);
            break;
        case 'y':
            r += n <= 2 ? dos(d.year() % 100) : QString::number(d.year());
            break;
        case 'h':
            r += n == 1 ? QString::number(t.hour()) : dos(t.hour());
            break;
        case 'n':
            r += n == 1 ? QString::number(t.minute()) : dos(t.minute());
            break;
        case 's':
            r += n == 1 ? QString::number(t.second()) : dos(t.second());
            break;
        case 'z':
            r += n >= 3 ? QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'))
                        : QString::number(t.msec());
            break;
        default:
            r += formato.mid(i, n);
            ficha = false;
            break;
        }
        if (ficha) trasHora = l == u'h';
        i += n;
    }
    return r;
}

// ---------------------------------------------------------------- Mascara

Mascara Mascara::numero(const QString& formato)
{
    Mascara m;
    m.clase_ = Clase::Numero;
    m.formato_ = formato;
    return m;
}

Mascara Mascara::decimales(int decimales)
{
    return numero(decimales > 0 ? QStringLiteral("#,0.") + QString(decimales, u'0')
                                : QStringLiteral("#,0"));
}

Mascara Mascara::fechaEntera(const QString& formato)
{
    Mascara m;
    m.clase_ = Clase::FechaEntera;
    m.formato_ = formato;
    return m;
}

Mascara Mascara::horaEntera(const QString& formato)
{
    Mascara m;
    m.clase_ = Clase::HoraEntera;
    m.formato_ = formato;
    return m;
}

Mascara Mascara::fechaHora(const QString& formato)
{
    Mascara m;
    m.clase_ = Clase::FechaHora;
    m.formato_ = formato;
    return m;
}

Mascara Mascara::funcion(std::function<QString(const QVariant&)> texto)
{
    Mascara m;
    m.clase_ = Clase::Funcion;
    m.funcion_ = std::move(texto);
    return m;
}

Mascara& Mascara::vaciaHasta(int limite)
{
    conLimite_ = true;
    limite_ = limite;
    return *this;
}

QDate Mascara::fechaDe(const QVariant& valor) const
{
    const qint64 n = esNulo(valor) ? 0 : valor.toLongLong();
    if (conLimite_ && n <= limite_) return QDate();
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return QDate(1900, 1, 1);
    return Fec2Date(static_cast<int>(n));
}

QString Mascara::texto(const QVariant& valor) const
{
    switch (clase_) {
    case Clase::Ninguna: {
        if (esNulo(valor)) return QString();
        if (valor.typeId() == QMetaType::Double) return QString::number(valor.toDouble(), 'g', 15);
        if (valor.typeId() == QMetaType::QDateTime) {
            const QDateTime t = valor.toDateTime();
            return formatoFecha(t, t.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                            : QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        }
        if (valor.typeId() == QMetaType::QByteArray) return QString::fromLatin1(valor.toByteArray());
        return valor.toString();
    }
    case Clase::Numero:
        return esNulo(valor) ? QString() : formatoNumero(valor.toDouble(), formato_);
    case Clase::FechaEntera: {
        const QDate d = fechaDe(valor);
        return d.isValid() ? formatoFecha(d, formato_) : QString();
    }
    case Clase::HoraEntera: {
        if (esNulo(valor)) return QString();
        const QTime t = Hora2Date(valor.toInt());
        return t.isValid() ? formatoFecha(QDateTime(QDate(1900, 1, 1), t), formato_) : QString();
    }
    case Clase::FechaHora:
        return esNulo(valor) ? QString() : formatoFecha(valor.toDateTime(), formato_);
    case Clase::Funcion:
        return funcion_ ? funcion_(valor) : QString();
    }
    return QString();
}

QVariant Mascara::valorCelda(const QVariant& valor) const
{
    switch (clase_) {
    case Clase::Ninguna:
        return esNulo(valor) ? QVariant() : valor;
    case Clase::Numero:
        return esNulo(valor) ? QVariant() : QVariant(valor.toDouble());
    case Clase::FechaEntera: {
        const QDate d = fechaDe(valor);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Clase::HoraEntera: {
        if (esNulo(valor)) return QVariant();
        const QTime t = Hora2Date(valor.toInt());
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case Clase::FechaHora:
        return esNulo(valor) ? QVariant() : QVariant(valor.toDateTime());
    case Clase::Funcion:
        return texto(valor);
    }
    return QVariant();
}

QString Mascara::formatoExcel() const
{
    switch (clase_) {
    case Clase::Numero: {
        QStringList r;
        for (const QString& s : secciones(formato_)) r << seccionExcel(s);
        return r.join(u';');
    }
    case Clase::FechaEntera:
    case Clase::HoraEntera:
    case Clase::FechaHora:
        return fechaExcel(formato_);
    default:
        return QString();
    }
}

// ---------------------------------------------------------------- helpers

int comparaValores(const QVariant& a, const QVariant& b)
{
    const bool na = esNulo(a), nb = esNulo(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    auto signo = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (esNumero(a) && esNumero(b)) {
        const bool enteros = a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double
                             && a.typeId() != QMetaType::Float && b.typeId() != QMetaType::Float;
        return enteros ? signo(a.toLongLong(), b.toLongLong()) : signo(a.toDouble(), b.toDouble());
    }
    const int ta = a.typeId(), tb = b.typeId();
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate)
        && (tb == QMetaType::QDateTime || tb == QMetaType::QDate))
        return signo(a.toDateTime(), b.toDateTime());
    if (ta == QMetaType::Bool && tb == QMetaType::Bool) return signo(a.toBool(), b.toBool());
    return QString::compare(Mascara().texto(a), Mascara().texto(b), Qt::CaseInsensitive);
}

QVariant datoConMascara(const QVariant& valor, const Mascara* mascara, int rol)
{
    const bool conMascara = mascara && !mascara->vacia();
    switch (rol) {
    case Qt::DisplayRole:
        if (conMascara) return mascara->texto(valor);
        return esNulo(valor) ? QVariant() : valor;
    case Qt::EditRole:
    case rolgrid::Valor:
        return valor;
    case Qt::TextAlignmentRole:
        if (conMascara ? mascara->alineaDerecha() : esNumero(valor))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default:
        return QVariant();
    }
}
