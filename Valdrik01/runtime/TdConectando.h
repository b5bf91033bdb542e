#pragma once
// The small window shown while a company database is opened, verified or closed.

#include <QDialog>

class QLabel;

class TdConectando : public QDialog {
    Q_OBJECT
public:
    explicit TdConectando(QWidget* parent = nullptr);
    // Sets the message and repaints at once: the caller is busy on this thread.
    void muestraMensaje(const QString& texto);
    QLabel* vMensaje;
};

// The one instance while a company is being opened; null otherwise.
extern TdConectando* dConectando;

// Shows the window for the life of a scope (nothing when there is no screen).
class ConectandoAlcance {
public:
    explicit ConectandoAlcance(const QString& mensaje);
    ~ConectandoAlcance();
    void mensaje(const QString& texto);

private:
    bool propio_ = false;
};
