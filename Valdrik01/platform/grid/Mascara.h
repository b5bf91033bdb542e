#pragma once
// How a grid column shows its values. The screens describe their columns with the
// display formats they were designed with: amounts as ",0.00;-,0.00; " or "#,0.00",
// dates kept as yyyymmdd integers shown "dd/mmm/yyyy", times kept as hhnnss integers
// shown "hh:nn". A Mascara turns a stored value into that text, and tells the
// spreadsheet export what the cell holds and which number format it carries.
//
// Number formats follow the rules the formats were written for: up to three sections
// separated by ";" (positive, negative, zero); "0" a digit always written, "#" a digit
// written when significant, "." the decimal point, "," anywhere in the section turns
// on thousands separators; anything else (or text in quotes) is written as it is.
// With one section a negative value gets a leading "-"; the negative section writes
// its own signs. The zero section is chosen when the value rounds to zero.
//
// Date formats: d dd ddd dddd, m mm mmm mmmm (month names in Spanish), yy yyyy,
// h hh, n nn (minutes; "m" right after an hour is minutes too), s ss, z zzz, and
// literals. Text in quotes is copied.

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

class Mascara {
public:
    enum class Clase { Ninguna, Numero, FechaEntera, HoraEntera, FechaHora, Funcion };

    Mascara() = default;
    static Mascara numero(const QString& formato);
    // "#,0.00" with the given decimals.
    static Mascara decimales(int decimales);
    // yyyymmdd integers through the system's date conversion (0 or below 10000101 is
    // today) unless vaciaHasta says which values show an empty cell.
    static Mascara fechaEntera(const QString& formato = QStringLiteral("dd/mmm/yyyy"));
    // hhnnss integers.
    static Mascara horaEntera(const QString& formato = QStringLiteral("hh:nn"));
    static Mascara fechaHora(const QString& formato = QStringLiteral("dd/mm/yyyy"));
    // A text computed from the value ("Si"/"No" columns and the like).
    static Mascara funcion(std::function<QString(const QVariant&)> texto);

    // Integer dates at or below the limit (null included) show an empty cell.
    Mascara& vaciaHasta(int limite);

    Clase clase() const { return clase_; }
    QString formato() const { return formato_; }
    bool vacia() const { return clase_ == Clase::Ninguna; }
    bool alineaDerecha() const { return clase_ == Clase::Numero; }

    // The text the cell shows.
    QString texto(const QVariant& valor) const;
    // What a spreadsheet cell holds: double for numbers, QDate/QTime/QDateTime for
    // dates and times, the text for computed columns, null for an empty cell.
    QVariant valorCelda(const QVariant& valor) const;
    // The number or date format of the cell in spreadsheet notation; empty for none.
    QString formatoExcel() const;

private:
    QDate fechaDe(const QVariant& valor) const;

    Clase clase_ = Clase::Ninguna;
    QString formato_;
    bool conLimite_ = false;
    int limite_ = 0;
    std::function<QString(const QVariant&)> funcion_;
};

Q_DECLARE_METATYPE(Mascara)

// The value written with a number format (see above).
QString formatoNumero(double valor, const QString& formato);
// The moment written with a date format (see above).
QString formatoFecha(const QDateTime& momento, const QString& formato);
QString formatoFecha(const QDate& fecha, const QString& formato);

// Data roles every model of the grid layer answers besides the standard ones.
namespace rolgrid {
enum : int {
    Valor = Qt::UserRole + 100,    // the stored value, before any mask
    MascaraColumna = Qt::UserRole + 101,  // headerData: the column's Mascara
};
}

// Order of two stored values for sorting: nulls first, numbers by value, dates by
// date, texts without regard to case.
int comparaValores(const QVariant& a, const QVariant& b);

// What a model's data() answers for one cell through an optional mask: the text for
// DisplayRole, the stored value for EditRole and rolgrid::Valor, right alignment for
// numbers. Roles it does not handle come back invalid.
QVariant datoConMascara(const QVariant& valor, const Mascara* mascara, int rol);
