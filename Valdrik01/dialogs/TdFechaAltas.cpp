#include "dialogs/TdFechaAltas.h"

#include "platform/reloj/Reloj.h"
#include "runtime/RegistroClases.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

TdFechaAltas::TdFechaAltas(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("TdFechaAltas"));
    setWindowTitle(QStringLiteral("Fecha p/Altas"));
    auto* l = new QVBoxLayout(this);
    vFecha = new QCalendarWidget(this);
    vFecha->setObjectName(QStringLiteral("vFecha"));
    vFecha->setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    QTextCharFormat f;
    f.setForeground(QColor(0, 0, 128));
    vFecha->setWeekdayTextFormat(Qt::Monday, f);
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d) vFecha->setWeekdayTextFormat(Qt::DayOfWeek(d), f);
    l->addWidget(vFecha);
    connect(vFecha, &QCalendarWidget::activated, this, [this](const QDate&) { accept(); });
}

void TdFechaAltas::alMostrar() { vFecha->setSelectedDate(reloj::hoy()); }

static const bool valdrik_registrada_TdFechaAltas = RegistroClases::instancia().registraClase(
    QStringLiteral("TdFechaAltas"),
    [](QObject* padre) -> QObject* { return new TdFechaAltas(qobject_cast<QWidget*>(padre)); });
