#include "platform/grid/MascaraColumna.h"

#include "platform/report/Mascara.h"
#include "platform/rutinas/RutinasBase.h"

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
    case QMetaType::Float: return true;
    default: return false;
    }
}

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

// ---------------------------------------------------------------- MascaraColumna

MascaraColumna MascaraColumna::numero(const QString& formato)
{
    MascaraColumna m;
    m.clase_ = Clase::Numero;
    m.formato_ = formato;
    return m;
}

MascaraColumna MascaraColumna::decimales(int decimales)
{
    return numero(decimales > 0 ? QStringLiteral("#,0.") + QString(decimales, u'0')
                                : QStringLiteral("#,0"));
}

MascaraColumna MascaraColumna::fechaEntera(const QString& formato)
{
    MascaraColumna m;
    m.clase_ = Clase::FechaEntera;
    m.formato_ = formato;
    return m;
}

MascaraColumna MascaraColumna::horaEntera(const QString& formato)
{
    MascaraColumna m;
    m.clase_ = Clase::HoraEntera;
    m.formato_ = formato;
    return m;
}

MascaraColumna MascaraColumna::fechaHora(const QString& formato)
{
    MascaraColumna m;
    m.clase_ = Clase::FechaHora;
    m.formato_ = formato;
    return m;
}

MascaraColumna MascaraColumna::funcion(std::function<QString(const QVariant&)> texto)
{
    MascaraColumna m;
    m.clase_ = Clase::Funcion;
    m.funcion_ = std::move(texto);
    return m;
}

MascaraColumna& MascaraColumna::vaciaHasta(int limite)
{
    conLimite_ = true;
    limite_ = limite;
    return *this;
}

QDate MascaraColumna::fechaDe(const QVariant& valor) const
{
    const qint64 n = esNulo(valor) ? 0 : valor.toLongLong();
    if (conLimite_ && n <= limite_) return QDate();
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return QDate(1900, 1, 1);
    return Fec2Date(static_cast<int>(n));
}

QString MascaraColumna::texto(const QVariant& valor) const
{
    switch (clase_) {
    case Clase::Ninguna: {
        if (esNulo(valor)) return QString();
        if (valor.typeId() == QMetaType::Double) return QString::number(valor.toDouble(), 'g', 15);
        if (valor.typeId() == QMetaType::QDateTime) {
            const QDateTime t = valor.toDateTime();
            return formateaFechaHora(t, t.time() == QTime(0, 0)
                                            ? QStringLiteral("dd/mm/yyyy")
                                            : QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        }
        if (valor.typeId() == QMetaType::QByteArray)
            return QString::fromLatin1(valor.toByteArray());
        return valor.toString();
    }
    case Clase::Numero:
        return esNulo(valor) ? QString() : formateaNumero(valor.toDouble(), formato_);
    case Clase::FechaEntera: {
        const QDate d = fechaDe(valor);
        return d.isValid() ? formateaFechaHora(d, formato_) : QString();
    }
    case Clase::HoraEntera: {
        if (esNulo(valor)) return QString();
        const QTime t = Hora2Date(valor.toInt());
        return t.isValid() ? formateaFechaHora(QDateTime(QDate(1900, 1, 1), t), formato_)
                           : QString();
    }
    case Clase::FechaHora:
        return esNulo(valor) ? QString() : formateaFechaHora(valor.toDateTime(), formato_);
    case Clase::Funcion: return funcion_ ? funcion_(valor) : QString();
    }
    return QString();
}

QVariant MascaraColumna::valorCelda(const QVariant& valor) const
{
    switch (clase_) {
    case Clase::Ninguna: return esNulo(valor) ? QVariant() : valor;
    case Clase::Numero: return esNulo(valor) ? QVariant() : QVariant(valor.toDouble());
    case Clase::FechaEntera: {
        const QDate d = fechaDe(valor);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Clase::HoraEntera: {
        if (esNulo(valor)) return QVariant();
        const QTime t = Hora2Date(valor.toInt());
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case Clase::FechaHora: return esNulo(valor) ? QVariant() : QVariant(valor.toDateTime());
    case Clase::Funcion: return texto(valor);
    }
    return QVariant();
}

QString MascaraColumna::formatoExcel() const
{
    switch (clase_) {
    case Clase::Numero: return mascaraHoja(formato_);
    case Clase::FechaEntera:
    case Clase::HoraEntera:
    case Clase::FechaHora: return fechaExcel(formato_);
    default: return QString();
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
    return QString::compare(MascaraColumna().texto(a), MascaraColumna().texto(b),
                            Qt::CaseInsensitive);
}

QVariant datoConMascara(const QVariant& valor, const MascaraColumna* mascara, int rol)
{
    const bool conMascara = mascara && !mascara->vacia();
    switch (rol) {
    case Qt::DisplayRole:
        if (conMascara) return mascara->texto(valor);
        return esNulo(valor) ? QVariant() : valor;
    case Qt::EditRole:
    case rolgrid::Valor: return valor;
    case Qt::TextAlignmentRole:
        if (conMascara ? mascara->alineaDerecha() : esNumero(valor))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    default: return QVariant();
    }
}
