#pragma once
// How a grid column shows its values. The screens describe their columns with the
// display formats they were designed with: amounts as ",0.00;-,0.00; " or "#,0.00",
// dates kept as yyyymmdd integers shown "dd/mmm/yyyy", times kept as hhnnss integers
// shown "hh:nn". A MascaraColumna turns a stored value into that text, and tells the
// spreadsheet export what the cell holds and which format it carries.
//
// The number and date formats are the system's display masks, written by the same
// routines as the printed reports (platform/report/Mascara.h).

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

class MascaraColumna {
public:
    enum class Clase { Ninguna, Numero, FechaEntera, HoraEntera, FechaHora, Funcion };

    MascaraColumna() = default;
    static MascaraColumna numero(const QString& formato);
    // "#,0.00" with the given decimals.
    static MascaraColumna decimales(int decimales);
    // yyyymmdd integers through the system's date conversion (0 or below 10000101 is
    // today) unless vaciaHasta says which values show an empty cell.
    static MascaraColumna fechaEntera(const QString& formato = QStringLiteral("dd/mmm/yyyy"));
    // hhnnss integers.
    static MascaraColumna horaEntera(const QString& formato = QStringLiteral("hh:nn"));
    static MascaraColumna fechaHora(const QString& formato = QStringLiteral("dd/mm/yyyy"));
    // A text computed from the value ("Si"/"No" columns and the like).
    static MascaraColumna funcion(std::function<QString(const QVariant&)> texto);

    // Integer dates at or below the limit (null included) show an empty cell.
    MascaraColumna& vaciaHasta(int limite);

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

Q_DECLARE_METATYPE(MascaraColumna)

// Data roles every model of the grid layer answers besides the standard ones.
namespace rolgrid {
enum : int {
    Valor = Qt::UserRole + 100,    // the stored value, before any mask
    Mascara = Qt::UserRole + 101,  // headerData: the column's MascaraColumna
};
}

// Order of two stored values for sorting: nulls first, numbers by value, dates by
// date, texts without regard to case.
int comparaValores(const QVariant& a, const QVariant& b);

// What a model's data() answers for one cell through an optional mask: the text for
// DisplayRole, the stored value for EditRole and rolgrid::Valor, right alignment for
// numbers. Roles it does not handle come back invalid.
QVariant datoConMascara(const QVariant& valor, const MascaraColumna* mascara, int rol);
