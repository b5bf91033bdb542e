#include "platform/widgets/FechaNula.h"

#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"

#include <QKeyEvent>
#include <QLineEdit>

// The editor's minimum stands for "no date": nothing the system stores comes before it.
QDate FechaNula::vacia() { return QDate(1800, 1, 1); }

FechaNula::FechaNula(QWidget* padre) : QDateEdit(padre)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(vacia());
    setSpecialValueText(QStringLiteral(" "));
    setDate(vacia());
    connect(this, &QDateEdit::dateChanged, this, [this] {
        emit fechaCambiada(fecha());
        if (!programatico_) emit fechaEditada(fecha());
    });
}

QDate FechaNula::fecha() const { return esNula() ? QDate() : date(); }

bool FechaNula::esNula() const { return date() == vacia(); }

void FechaNula::setFecha(const QDate& fecha)
{
    programatico_ = true;
    setDate(fecha.isValid() && fecha > vacia() ? fecha : vacia());
    programatico_ = false;
}

int FechaNula::fechaEntera() const
{
    const QDate d = fecha();
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

void FechaNula::setFechaEntera(int fecha) { setFecha(fecha == 0 ? QDate() : Fec2Date(fecha)); }

void FechaNula::keyPressEvent(QKeyEvent* evento)
{
    const bool todo = lineEdit()->selectedText() == lineEdit()->text();
    if (evento->key() == Qt::Key_Delete || (evento->key() == Qt::Key_Backspace && todo)) {
        if (!esNula()) setDate(vacia());
        evento->accept();
        return;
    }
    if (esNula() && evento->text().size() == 1 && evento->text().at(0).isDigit()) {
        setDate(reloj::hoy());
        setCurrentSection(QDateTimeEdit::DaySection);
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(evento);
}

void FechaNula::mousePressEvent(QMouseEvent* evento)
{
    if (esNula() && calendarPopup()) setDate(reloj::hoy());
    QDateEdit::mousePressEvent(evento);
}
