#pragma once
// Rebuilding a fiscal year's balances: the year by name, a progress bar and one button
// that starts the run and, while it runs, cancels it. The run works on an attachment of
// its own; a cancelled run keeps nothing.

#include "polizas/ReaplicaSaldos.h"
#include "screens/Pantalla.h"

#include <QDateTime>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class Trabajador;

class TdConReaplic01 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConReaplic01(QWidget* padre = nullptr);
    ~TdConReaplic01() override;

    void FormShow();
    void bReaplicarClick();
    bool corriendo() const { return trabajador_ != nullptr; }
    Trabajador* trabajador() const { return trabajador_; }
    // Waits for the run to end (tests, and the closing of the dialog).
    void esperaFin();
    const ResultadoReaplicacion& resultado() const { return resultado_; }

    QComboBox* cbEjercicio;
    QProgressBar* vAvance;
    QPushButton* bReaplicar;
    QLabel* panelEstado;

protected:
    void alMostrar() override { FormShow(); }
    void closeEvent(QCloseEvent* evento) override;

private:
    void muestraAvance(int actual, int total);
    void ThreadEnd();

    Trabajador* trabajador_ = nullptr;
    QDateTime inicio_;
    ResultadoReaplicacion resultado_;
};

extern TdConReaplic01* dConReaplic01;
