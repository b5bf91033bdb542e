#pragma once
// The keys of a screen or dialog, handled in one place. Enter moves to the next
// enabled and visible control in tab order (a focused button is pressed instead), Esc
// closes the window; a control can have its own meaning for a key (Esc back to the
// previous control, Esc closing from the first field, a function of the screen), and
// window-wide keys act wherever the focus is inside the window (the look-up dialogs'
// Enter, arrows, Page Down...). Everything else reaches the control as usual.
//
// A dialog's own key handling is switched off: no button is pressed by Enter as the
// dialog's default, and Esc never rejects the dialog behind the map's back.
//
// Order of precedence: the control's key, then the window's key, then the defaults.
// Grids (item views) keep Enter for themselves unless the window says otherwise; a
// multi-line text moves on Enter and keeps Ctrl+Enter for a new line.

#include <QHash>
#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class MapaTeclas : public QObject {
    Q_OBJECT
public:
    enum class Accion { Siguiente, Anterior, Cierra, Nada, Pasa };

    // The map lives as long as the window and watches the keys of all its controls.
    explicit MapaTeclas(QWidget* ventana);
    ~MapaTeclas() override;

    QWidget* ventana() const { return ventana_; }

    // What Enter and Esc do where nothing more particular is said.
    void setEnter(Accion accion) { enter_ = accion; }
    void setEsc(Accion accion) { esc_ = accion; }

    // A control's own meaning for a key.
    void setTecla(QWidget* control, QKeyCombination tecla, Accion accion);
    void setTecla(QWidget* control, QKeyCombination tecla, std::function<void()> funcion);
    // A key for the whole window.
    void setAccion(QKeyCombination tecla, std::function<void()> funcion);
    void quitaAccion(QKeyCombination tecla);

    // The moves themselves, for handlers that decide in code.
    void siguiente();
    void anterior();
    void cierra();
    // The control that Enter would move to from the given one (nullptr: none).
    QWidget* proximo(QWidget* desde, bool adelante) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool ejecuta(Accion accion);
    void apagaBotonesPorOmision();
    void vigila(QWidget* control);
    static int clave(QKeyCombination tecla);

    QPointer<QWidget> ventana_;
    Accion enter_ = Accion::Siguiente;
    Accion esc_ = Accion::Cierra;
    struct Manejo {
        Accion accion = Accion::Pasa;
        std::function<void()> funcion;
    };
    QHash<QWidget*, QHash<int, Manejo>> controles_;
    QHash<int, std::function<void()>> acciones_;
};
