#pragma once
// "Fecha p/Altas": the date for the documents about to be added, picked on a month
// calendar that opens on today; a double click takes the day, Esc leaves without one.

#include "screens/Pantalla.h"

class QCalendarWidget;

class TdFechaAltas : public PantallaModal {
    Q_OBJECT
public:
    explicit TdFechaAltas(QWidget* padre = nullptr);
    QCalendarWidget* vFecha;

protected:
    void alMostrar() override;
};
