// SQL conditions from the range texts users type (see Vldrutinas.h for the forms).
// Whatever the user typed reaches the statement only as a checked number or as a
// quoted literal; the rest of the condition is built here from fixed pieces.

#include "runtime/Vldrutinas.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kElementoNoValido = QStringLiteral("Elemento de rango no válido: %1");

struct Elemento {
    QString texto;     // trimmed, without the "!"
    QString original;  // as typed, trimmed: what the messages show
    bool excluido = false;
};

[[noreturn]] void noValido(const Elemento& e)
{
    throw ErrorRango(kElementoNoValido.arg(e.original));
}

void verificaColumna(const QString& columna)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:[A-Za-z][A-Za-z0-9_]*\\.)?[A-Za-z][A-Za-z0-9_]*$"));
    if (!re.match(columna).hasMatch())
        throw ErrorRango(QStringLiteral("Nombre de columna no válido: %1").arg(columna));
}

// Items split at commas; an item with no character at all (",,", a comma at the start
// or the end) is no item. Blank items stay: sRango2Where gives them a meaning.
QList<Elemento> elementos(const QString& rango)
{
    QList<Elemento> lista;
    for (const QString& crudo : rango.split(QLatin1Char(','))) {
        if (crudo.isEmpty()) continue;
        Elemento e;
        e.original = crudo.trimmed();
        e.texto = e.original;
        if (e.texto.startsWith(QLatin1Char('!'))) {
            e.excluido = true;
            e.texto = e.texto.mid(1).trimmed();
        }
        lista.append(e);
    }
    return lista;
}

// (I1 OR I2 ...) with the exclusions applied to the whole of it.
QString combina(const QStringList& incluidos, const QStringList& excluidos)
{
    if (incluidos.isEmpty() && excluidos.isEmpty())
        throw ErrorRango(QStringLiteral("El rango está vacío."));
    QString r = incluidos.join(QStringLiteral(" OR "));
    if (incluidos.size() > 1 && !excluidos.isEmpty()) r = QLatin1Char('(') + r + QLatin1Char(')');
    for (const QString& e : excluidos)
        r += (r.isEmpty() ? QStringLiteral("NOT ") : QStringLiteral(" AND NOT ")) + e;
    return QLatin1Char('(') + r + QLatin1Char(')');
}

void agrega(QStringList& incluidos, QStringList& excluidos, const Elemento& e, const QString& t)
{
    (e.excluido ? excluidos : incluidos).append(t);
}

bool esPalabraNula(const QString& t)
{
    return t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0
           || t.compare(QLatin1String("NADA"), Qt::CaseInsensitive) == 0
           || t.compare(QLatin1String("NULO"), Qt::CaseInsensitive) == 0;
}

const QString kNumero = QStringLiteral("([+-]?[0-9]{1,18}(?:\\.[0-9]{1,18})?)");

// A checked number as it goes into the statement: no "+", no leading zeros.
QString literalNumero(const QString& n)
{
    QString t = n;
    bool negativo = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negativo = t.at(0) == QLatin1Char('-');
        t.remove(0, 1);
    }
    qsizetype i = 0;
    while (i + 1 < t.size() && t.at(i) == QLatin1Char('0') && t.at(i + 1) != QLatin1Char('.'))
        ++i;
    t.remove(0, i);
    return negativo ? QLatin1Char('-') + t : t;
}

// A text literal of the statement. Control characters have no place in a typed value
// and could cut the statement short in the client library, so they are refused.
QString literalTexto(const QString& s, const Elemento& e)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) noValido(e);
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString igualTexto(const QString& columna, const QString& valor, const Elemento& e)
{
    return columna + QLatin1Char('=') + literalTexto(valor, e);
}

QString patron(const QString& columna, const QString& valor, const Elemento& e)
{
    return QStringLiteral("upper(%1) like upper(%2)").arg(columna, literalTexto(valor, e));
}

QString intervalo(const QString& columna, const QString& desde, const QString& hasta)
{
    return QStringLiteral("(%1>=%2 AND %1<=%3)").arg(columna, desde, hasta);
}

}  // namespace

QString Rango2Where(const QString& rango, const QString& columna)
{
    verificaColumna(columna);
    static const QRegularExpression reNumero(QLatin1Char('^') + kNumero + QLatin1Char('$'));
    static const QRegularExpression reIntervalo(QLatin1Char('^') + kNumero
                                                + QStringLiteral("\\s*-\\s*") + kNumero
                                                + QLatin1Char('$'));
    QStringList incluidos, excluidos;
    for (const Elemento& e : elementos(rango)) {
        if (e.texto.isEmpty()) {
            if (e.excluido) noValido(e);
            continue;  // a blank item holds nothing to compare
        }
        if (esPalabraNula(e.texto)) {
            agrega(incluidos, excluidos, e, columna + QStringLiteral(" IS NULL"));
        } else if (const auto m = reNumero.match(e.texto); m.hasMatch()) {
            agrega(incluidos, excluidos, e,
                   columna + QLatin1Char('=') + literalNumero(m.captured(1)));
        } else if (const auto s = reIntervalo.match(e.texto); s.hasMatch()) {
            agrega(incluidos, excluidos, e,
                   intervalo(columna, literalNumero(s.captured(1)), literalNumero(s.captured(2))));
        } else {
            noValido(e);
        }
    }
    return combina(incluidos, excluidos);
}

QString Rango2Where(const QString& rango, const QString& columna, const QString& prefijo)
{
    verificaColumna(columna);
    static const QRegularExpression reNumero(QStringLiteral("^\\+?([0-9]{1,9})$"));
    static const QRegularExpression reIntervalo(
        QStringLiteral("^\\+?([0-9]{1,9})\\s*-\\s*\\+?([0-9]{1,9})$"));
    // A span names every number in it; past this many the text is surely a mistake.
    constexpr qint64 maximoIntervalo = 1000;
    QStringList incluidos, excluidos;
    for (const Elemento& e : elementos(rango)) {
        if (e.texto.isEmpty()) {
            if (e.excluido) noValido(e);
            continue;
        }
        if (esPalabraNula(e.texto)) {
            agrega(incluidos, excluidos, e, columna + QStringLiteral(" IS NULL"));
        } else if (const auto m = reNumero.match(e.texto); m.hasMatch()) {
            agrega(incluidos, excluidos, e,
                   igualTexto(columna, prefijo + QString::number(m.captured(1).toLongLong()), e));
        } else if (const auto s = reIntervalo.match(e.texto); s.hasMatch()) {
            const qint64 desde = s.captured(1).toLongLong();
            const qint64 hasta = s.captured(2).toLongLong();
            if (hasta < desde) noValido(e);
            if (hasta - desde >= maximoIntervalo)
                throw ErrorRango(QStringLiteral("Intervalo demasiado grande: %1").arg(e.original));
            QStringList valores;
            for (qint64 n = desde; n <= hasta; ++n)
                valores << literalTexto(prefijo + QString::number(n), e);
            agrega(incluidos, excluidos, e,
                   QStringLiteral("%1 IN (%2)").arg(columna, valores.join(QLatin1Char(','))));
        } else {
            noValido(e);
        }
    }
    return combina(incluidos, excluidos);
}

QString sRango2Where(const QString& rango, const QString& columna)
{
    verificaColumna(columna);
    QStringList incluidos, excluidos;
    for (const Elemento& e : elementos(rango)) {
        const QString& t = e.texto;
        const qsizetype guion = t.indexOf(QLatin1Char('-'));
        if (t.isEmpty()) {
            agrega(incluidos, excluidos, e,
                   QStringLiteral("(%1=' ' OR %1 IS NULL)").arg(columna));
        } else if (guion >= 0) {
            agrega(incluidos, excluidos, e,
                   intervalo(columna, literalTexto(t.left(guion).trimmed(), e),
                             literalTexto(t.mid(guion + 1).trimmed(), e)));
        } else if (t.contains(QLatin1Char('%'))) {
            agrega(incluidos, excluidos, e, patron(columna, t, e));
        } else {
            agrega(incluidos, excluidos, e, igualTexto(columna, t, e));
        }
    }
    return combina(incluidos, excluidos);
}

QString c2Rango2Where(const QString& rango, const QString& columna)
{
    verificaColumna(columna);
    QStringList incluidos, excluidos;
    for (const Elemento& e : elementos(rango)) {
        const QString& t = e.texto;
        if (t.isEmpty()) {
            if (e.excluido) noValido(e);
            continue;
        }
        agrega(incluidos, excluidos, e,
               t.contains(QLatin1Char('%')) ? patron(columna, t, e) : igualTexto(columna, t, e));
    }
    return combina(incluidos, excluidos);
}

QString caRango2Where(const QString& rango, const QString& columna)
{
    return c2Rango2Where(rango, columna);
}

QString feRango2Where(const QString& rango, const QString& columna)
{
    verificaColumna(columna);
    static const QRegularExpression reFecha(QStringLiteral("^(?:[0-9]{6}|[0-9]{8})$"));
    QStringList incluidos;
    for (const Elemento& e : elementos(rango)) {
        if (e.original.isEmpty()) continue;
        if (!reFecha.match(e.original).hasMatch()) noValido(e);
        int amd = Fec2AMD(e.original);
        // A two-digit year is one of the 1900s, as everywhere integer dates are read.
        if (e.original.size() == 6) amd += 19000000;
        if (!QDate(amd / 10000, amd / 100 % 100, amd % 100).isValid()) noValido(e);
        incluidos << columna + QLatin1Char('=') + QString::number(amd);
    }
    return combina(incluidos, {});
}

QString cuRango2Where(const QString& cuentas, const QString& prefijo)
{
    static const QRegularExpression rePrefijo(QStringLiteral("^(?:[A-Za-z][A-Za-z0-9_]*\\.)?$"));
    if (!rePrefijo.match(prefijo).hasMatch())
        throw ErrorRango(QStringLiteral("Nombre de columna no válido: %1").arg(prefijo));
    static const QRegularExpression reNivel(QStringLiteral("^[0-9]{1,9}$"));
    static const char* const columnas[] = {"CtaMayor", "SubCta", "SSubCta", "SSSubCta",
                                           "SubCta05"};
    QStringList grupos;
    for (const Elemento& e : elementos(cuentas)) {
        if (e.original.isEmpty()) continue;
        const QStringList niveles = e.original.split(QLatin1Char('-'));
        if (niveles.size() > 5) noValido(e);
        QStringList comparaciones;
        for (qsizetype i = 0; i < niveles.size(); ++i) {
            const QString nivel = niveles.at(i).trimmed();
            if (!reNivel.match(nivel).hasMatch()) noValido(e);
            comparaciones << prefijo + QLatin1String(columnas[i]) + QLatin1Char('=')
                                 + QString::number(nivel.toLongLong());
        }
        grupos << QLatin1Char('(') + comparaciones.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
    return combina(grupos, {});
}
