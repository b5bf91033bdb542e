#include "platform/report/Mascara.h"

#include <QStringList>
#include <cmath>

namespace {

// The sections of a mask split at ';' outside quotes.
QStringList secciones(const QString& mascara)
{
    QStringList r;
    QString actual;
    QChar comilla;
    for (const QChar c : mascara) {
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
        } else if (c == u'"' || c == u'\'') {
            comilla = c;
        } else if (c == u';') {
            r << actual;
            actual.clear();
            continue;
        }
        actual += c;
    }
    r << actual;
    return r;
}

bool esMarcador(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

// A number section taken apart: the text around the digits and what the digits ask.
struct Seccion {
    QString prefijo;
    QString sufijo;
    int cerosEnteros = 0;  // digits of the whole part always written
    bool miles = false;
    int decimalesMin = 0;
    int decimalesMax = 0;
    bool tieneDigitos = false;
};

// Text of a literal stretch: quotes removed, everything else as written.
QString literal(const QString& s)
{
    QString r;
    QChar comilla;
    for (const QChar c : s) {
        if (!comilla.isNull()) {
            if (c == comilla)
                comilla = QChar();
            else
                r += c;
        } else if (c == u'"' || c == u'\'') {
            comilla = c;
        } else {
            r += c;
        }
    }
    return r;
}

Seccion analiza(const QString& s)
{
    Seccion r;
    int primero = -1;
    int ultimo = -1;
    QChar comilla;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            comilla = c;
            continue;
        }
        if (esMarcador(c)) {
            if (primero < 0) primero = i;
            ultimo = i;
        }
    }
    if (primero < 0) {
        r.prefijo = literal(s);
        return r;
    }
    r.prefijo = literal(s.left(primero));
    r.sufijo = literal(s.mid(ultimo + 1));
    bool enDecimales = false;
    int decimales = 0;
    for (int i = primero; i <= ultimo; ++i) {
        const QChar c = s.at(i);
        if (c == u'.') {
            if (enDecimales) continue;
            enDecimales = true;
        } else if (c == u',') {
            if (!enDecimales) r.miles = true;
        } else if (c == u'0' || c == u'#') {
            r.tieneDigitos = true;
            if (enDecimales) {
                ++decimales;
                if (c == u'0') r.decimalesMin = decimales;
            } else if (c == u'0') {
                ++r.cerosEnteros;
            }
        }
    }
    r.decimalesMax = decimales;
    return r;
}

// |valor| as whole and fraction digits, rounded half away from zero at the decimals.
// The digits are those of the value's shortest faithful decimal (15 significant), so a
// value stored as 2.67499999... that was meant as 2.675 rounds up.
void digitos(double valor, int decimales, QString& entero, QString& fraccion)
{
    const QString e = QString::number(std::fabs(valor), 'e', 14);  // d.dddddddddddddde+XX
    const int posE = e.indexOf(u'e');
    QString mantisa = e.left(posE);
    mantisa.remove(u'.');
    const int exponente = e.mid(posE + 1).toInt();
    const int punto = exponente + 1;  // digits before the decimal point
    QString ent;
    QString fra;
    if (punto <= 0) {
        ent = QStringLiteral("0");
        fra = QString(-punto, u'0') + mantisa;
    } else if (punto >= mantisa.size()) {
        ent = mantisa + QString(punto - mantisa.size(), u'0');
    } else {
        ent = mantisa.left(punto);
        fra = mantisa.mid(punto);
    }
    bool sube = fra.size() > decimales && fra.at(decimales) >= u'5';
    fra = fra.left(decimales);
    fra += QString(decimales - fra.size(), u'0');
    if (sube) {
        QString todo = ent + fra;
        int i = todo.size() - 1;
        while (i >= 0) {
            if (todo[i] == u'9') {
                todo[i] = u'0';
                --i;
            } else {
                todo[i] = QChar(todo[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) todo.prepend(u'1');
        ent = todo.left(todo.size() - decimales);
        fra = todo.right(decimales);
    }
    while (ent.size() > 1 && ent.at(0) == u'0') ent.remove(0, 1);
    entero = ent;
    fraccion = fra;
}

QString agrupa(const QString& entero)
{
    QString r;
    const int n = entero.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += u',';
        r += entero.at(i);
    }
    return r;
}

QString aplica(double valor, const Seccion& s, bool signo)
{
    if (!s.tieneDigitos) return (signo ? QStringLiteral("-") : QString()) + s.prefijo + s.sufijo;
    QString entero;
    QString fraccion;
    digitos(valor, s.decimalesMax, entero, fraccion);
    while (fraccion.size() > s.decimalesMin && fraccion.endsWith(u'0')) fraccion.chop(1);
    bool esCero = entero == u"0";
    for (const QChar c : fraccion) esCero = esCero && c == u'0';
    if (entero == u"0" && s.cerosEnteros == 0) entero.clear();
    if (entero.size() < s.cerosEnteros)
        entero.prepend(QString(s.cerosEnteros - entero.size(), u'0'));
    if (s.miles) entero = agrupa(entero);
    QString r = s.prefijo + entero;
    if (!fraccion.isEmpty()) r += u'.' + fraccion;
    r += s.sufijo;
    if (signo && !esCero) r.prepend(u'-');
    return r;
}

const char* const kMeses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
    "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMesesCortos[12] = {
    "ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kDias[7] = {
    "lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
const char* const kDiasCortos[7] = {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};

QString dos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool empiezaCon(const QString& s, int i, const char* que)
{
    return s.mid(i, static_cast<int>(qstrlen(que)))
               .compare(QLatin1String(que), Qt::CaseInsensitive) == 0;
}

// The mask holds an am/pm marker outside quotes: hours then count 1 to 12.
bool usaDoceHoras(const QString& m)
{
    QChar comilla;
    for (int i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'')
            comilla = c;
        else if (empiezaCon(m, i, "ampm") || empiezaCon(m, i, "am/pm") || empiezaCon(m, i, "a/p"))
            return true;
    }
    return false;
}

}  // namespace

QString nombreMes(int mes, bool corto)
{
    if (mes < 1 || mes > 12) return QString();
    return QString::fromUtf8(corto ? kMesesCortos[mes - 1] : kMeses[mes - 1]);
}

QString nombreDia(int dia, bool corto)
{
    if (dia < 1 || dia > 7) return QString();
    return QString::fromUtf8(corto ? kDiasCortos[dia - 1] : kDias[dia - 1]);
}

QString formateaNumero(double valor, const QString& mascara)
{
    if (!std::isfinite(valor)) return QString();
    // No mask: the general format, up to 15 significant digits.
    if (mascara.isEmpty()) return QString::number(valor, 'g', 15);
    const QStringList s = secciones(mascara);
    const bool negativo = valor < 0;
    if (valor == 0 && s.size() >= 3 && !s.at(2).isEmpty())
        return aplica(0, analiza(s.at(2)), false);
    if (negativo && s.size() >= 2 && !s.at(1).isEmpty())
        return aplica(valor, analiza(s.at(1)), false);
    return aplica(valor, analiza(s.at(0)), negativo);
}

QString formateaFechaHora(const QDateTime& t, const QString& m)
{
    if (!t.isValid()) return QString();
    const QDate d = t.date();
    const QTime h = t.time();
    const bool doce = usaDoceHoras(m);
    QString r;
    bool trasHora = false;  // an 'm' right after an hour means minutes
    int i = 0;
    const int n = m.size();
    auto cuenta = [&](QChar letra) {
        int k = 0;
        while (i + k < n && m.at(i + k).toLower() == letra) ++k;
        return k;
    };
    while (i < n) {
        const QChar c = m.at(i);
        const QChar b = c.toLower();
        if (c == u'"' || c == u'\'') {
            const int fin = m.indexOf(c, i + 1);
            r += m.mid(i + 1, (fin < 0 ? n : fin) - i - 1);
            i = fin < 0 ? n : fin + 1;
            continue;
        }
        if (empiezaCon(m, i, "ampm")) {
            r += h.hour() < 12 ? QStringLiteral("a.m.") : QStringLiteral("p.m.");
            i += 4;
            continue;
        }
        if (empiezaCon(m, i, "am/pm")) {
            const bool mayus = m.at(i).isUpper();
            const QString x = h.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            r += mayus ? x.toUpper() : x;
            i += 5;
            continue;
        }
        if (empiezaCon(m, i, "a/p")) {
            const bool mayus = m.at(i).isUpper();
            const QString x = h.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
            r += mayus ? x.toUpper() : x;
            i += 3;
            continue;
        }
        if (b == u'd') {
            const int k = cuenta(u'd');
            i += k;
            if (k == 1)
                r += QString::number(d.day());
            else if (k == 2)
                r += dos(d.day());
            else if (k == 3)
                r += nombreDia(d.dayOfWeek(), true);
            else if (k == 4)
                r += nombreDia(d.dayOfWeek(), false);
            else
                r += formateaFechaHora(t, QStringLiteral("dd/mm/yyyy"));
            trasHora = false;
            continue;
        }
        if (b == u'm') {
            const int k = cuenta(u'm');
            i += k;
            if (trasHora && k <= 2) {
                r += k == 1 ? QString::number(h.minute()) : dos(h.minute());
            } else if (k == 1) {
                r += QString::number(d.month());
            } else if (k == 2) {
                r += dos(d.month());
            } else {
                r += nombreMes(d.month(), k == 3);
            }
            trasHora = false;
            continue;
        }
        if (b == u'y') {
            const int k = cuenta(u'y');
            i += k;
            r += k <= 2 ? dos(d.year() % 100)
                        : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            trasHora = false;
            continue;
        }
        if (b == u'h') {
            const int k = cuenta(u'h');
            i += k;
            int hora = h.hour();
            if (doce) hora = hora % 12 == 0 ? 12 : hora % 12;
            r += k == 1 ? QString::number(hora) : dos(hora);
            trasHora = true;
            continue;
        }
        if (b == u'n') {
            const int k = cuenta(u'n');
            i += k;
            r += k == 1 ? QString::number(h.minute()) : dos(h.minute());
            trasHora = false;
            continue;
        }
        if (b == u's') {
            const int k = cuenta(u's');
            i += k;
            r += k == 1 ? QString::number(h.second()) : dos(h.second());
            trasHora = false;
            continue;
        }
        if (b == u'z') {
            const int k = cuenta(u'z');
            i += k;
            r += k >= 3 ? QStringLiteral("%1").arg(h.msec(), 3, 10, QLatin1Char('0'))
                        : QString::number(h.msec());
            continue;
        }
        if (b == u't') {
            const int k = cuenta(u't');
            i += k;
            r +=
                formateaFechaHora(t, k == 1 ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss"));
            continue;
        }
        if (b == u'c' && cuenta(u'c') == 1) {
            ++i;
            r += formateaFechaHora(t, QStringLiteral("dd/mm/yyyy hh:nn:ss"));
            continue;
        }
        // Separators and blanks keep an hour pending for a following 'm' ("hh:mm").
        if (c != u':' && c != u' ') trasHora = false;
        r += c;
        ++i;
    }
    return r;
}

QString formateaFechaHora(const QDate& fecha, const QString& mascara)
{
    return formateaFechaHora(QDateTime(fecha, QTime(0, 0)), mascara);
}

QString formateaValor(const QVariant& v, const QString& mascara)
{
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        if (!mascara.isEmpty()) return formateaNumero(v.toDouble(), mascara);
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return QString::number(v.toDouble(), 'g', 15);
        return v.toString();
    case QMetaType::QDateTime: {
        const QDateTime t = v.toDateTime();
        if (!mascara.isEmpty()) return formateaFechaHora(t, mascara);
        return formateaFechaHora(t,
            t.time() == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                    : QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    }
    case QMetaType::QDate:
        return formateaFechaHora(
            v.toDate(), mascara.isEmpty() ? QStringLiteral("dd/mm/yyyy") : mascara);
    case QMetaType::QTime:
        return formateaFechaHora(QDateTime(QDate(1899, 12, 30), v.toTime()),
            mascara.isEmpty() ? QStringLiteral("hh:nn:ss") : mascara);
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    default:
        return v.toString();
    }
}

QString mascaraHoja(const QString& mascara)
{
    if (mascara.isEmpty()) return QString();
    const Seccion s = analiza(secciones(mascara).at(0));
    if (!s.tieneDigitos) return QString();
    QString entero;
    if (s.miles) {
        const int ceros = std::max(1, s.cerosEnteros);
        entero = ceros <= 3 ? QStringLiteral("#,##0").left(5 - ceros) + QString(ceros, u'0')
                            : agrupa(QString(ceros, u'0'));
    } else {
        entero = s.cerosEnteros > 0 ? QString(s.cerosEnteros, u'0') : QStringLiteral("#");
    }
    QString r = entero;
    if (s.decimalesMax > 0)
        r += u'.' + QString(s.decimalesMin, u'0') + QString(s.decimalesMax - s.decimalesMin, u'#');
    auto cita = [](const QString& t) { return t.isEmpty() ? t : u'"' + t + u'"'; };
    return cita(s.prefijo) + r + cita(s.sufijo);
}
