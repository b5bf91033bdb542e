#pragma once
// The small window shown while a company database is opened, verified or closed. While
// the attach itself waits for the server it offers a cancel button.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TdConectando : public QDialog {
    Q_OBJECT
public:
    explicit TdConectando(QWidget* parent = nullptr);
    // Sets the message and paints it at once: the caller is busy on this thread.
    void muestraMensaje(const QString& texto);
    // Shows or hides the cancel button; showing it clears an earlier cancellation.
    void permiteCancelar(bool si);
    bool cancelado() const { return cancelado_; }

    QLabel* vMensaje;
    QProgressBar* vProgreso;
    QPushButton* vCancelar;

signals:
    void cancelar();

private:
    bool cancelado_ = false;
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
