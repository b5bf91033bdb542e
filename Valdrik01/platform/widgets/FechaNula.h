#pragma once
// A date editor that can be empty: the screens' "empty date" (a cleared editor adds no
// date condition, an unset registration date is stored as 0). Empty shows no text;
// Delete, or Backspace over the whole text, empties it; typing a digit into an empty
// editor starts from today's date, as does opening the calendar.
//
// Dates the system keeps as yyyymmdd integers go through fechaEntera/setFechaEntera:
// 0 is empty, any other value is read as the system's date conversion reads it.

#include <QDateEdit>

class FechaNula : public QDateEdit {
    Q_OBJECT
public:
    explicit FechaNula(QWidget* padre = nullptr);

    // A null QDate when empty.
    QDate fecha() const;
    // An invalid date empties the editor.
    void setFecha(const QDate& fecha);
    bool esNula() const;
    void limpia() { setFecha(QDate()); }

    // yyyymmdd, 0 when empty.
    int fechaEntera() const;
    void setFechaEntera(int fecha);

signals:
    // Any change, by code or by the user.
    void fechaCambiada(const QDate& fecha);
    // A change made by the user only.
    void fechaEditada(const QDate& fecha);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    static QDate vacia();
    bool programatico_ = false;
};
