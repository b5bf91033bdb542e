#pragma once
// Base of the screens opened from the menus: an MDI child of the main window (a window
// of its own when there is no MDI area, as in tests), opened once per screen class —
// opening it again brings the open one forward — at 10,10 and maximised when the
// user's option for maximised screens is on. Each time it is shown it reads the rights
// it declared and runs alMostrar (the screens' show handler); when it closes it is
// freed, and with it everything it created as its children.
//
// Its keys go through a MapaTeclas (Enter next field, Esc closes) that the screen
// adds its own keys to. PantallaModal is the same for modal dialogs.

#include "screens/Derechos.h"

#include <QDialog>
#include <QWidget>

class MapaTeclas;
class QMdiArea;

class Pantalla : public QWidget {
    Q_OBJECT
public:
    explicit Pantalla(QWidget* padre = nullptr);
    ~Pantalla() override;

    // The main window's MDI area; screens open there when it is set.
    static void setAreaMDI(QMdiArea* area);
    static QMdiArea* areaMDI();

    // Opens the screen of class T once: an open window of its form name is brought
    // forward and returned instead of a new one.
    template <class T>
    static T* muestra(const QString& nombreForma = QString())
    {
        const QString nombre =
            nombreForma.isEmpty() ? nombreDeClase(T::staticMetaObject) : nombreForma;
        if (QWidget* abierta = ventanaAbierta(nombre)) {
            alFrente(abierta);
            return qobject_cast<T*>(abierta);
        }
        T* nueva = new T();
        nueva->setObjectName(nombre);
        abre(nueva);
        return nueva;
    }
    // The same for a screen built as a dialog: an MDI child as well (a window of its own
    // without an MDI area), not modal, whose window closes when the dialog finishes.
    template <class T>
    static T* muestraDialogo(const QString& nombreForma = QString())
    {
        const QString nombre =
            nombreForma.isEmpty() ? nombreDeClase(T::staticMetaObject) : nombreForma;
        if (QWidget* abierta = ventanaAbierta(nombre)) {
            alFrente(abierta);
            return qobject_cast<T*>(abierta);
        }
        T* nueva = new T();
        nueva->setObjectName(nombre);
        abreDialogo(nueva);
        return nueva;
    }
    // The form name of a screen class: the class name without its leading T.
    static QString nombreDeClase(const QMetaObject& meta);
    // The open screen of that form name, or nullptr.
    static QWidget* ventanaAbierta(const QString& nombre);

    MapaTeclas* teclas() const { return teclas_; }
    Derechos& derechos() { return derechos_; }
    // Closes the screen (its MDI window with it).
    void cierra();

protected:
    // The screen's show handler; the declared rights have just been read.
    virtual void alMostrar() {}
    // Runs once when the screen closes, before it is freed.
    virtual void alCerrar() {}

    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    static void abre(QWidget* pantalla);
    static void abreDialogo(QDialog* dialogo);
    static void alFrente(QWidget* pantalla);
    static void muestraSegunOpcion(QWidget* ventana);

    MapaTeclas* teclas_;
    Derechos derechos_;
    bool cerrada_ = false;
};

class PantallaModal : public QDialog {
    Q_OBJECT
public:
    // The results the callers compare with.
    enum Resultado { Ok = 1, Cancelar = 2 };

    explicit PantallaModal(QWidget* padre = nullptr);
    ~PantallaModal() override;

    MapaTeclas* teclas() const { return teclas_; }
    Derechos& derechos() { return derechos_; }

    // Closing the window any other way than accepting is Cancelar (2), not 0.
    void reject() override;
    void accept() override;

protected:
    virtual void alMostrar() {}
    void showEvent(QShowEvent* evento) override;
    // Enter and Esc belong to the key map, never to the dialog's default handling.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    MapaTeclas* teclas_;
    Derechos derechos_;
};
