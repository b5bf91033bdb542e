#pragma once
// The twin screens that write off residual balances: receivables in a worker thread that
// reports progress and messages and can be cancelled, payables on the main thread. Both
// hand the run a snapshot of their fields; the run itself is EliminaSaldos.

#include "eliminacion/EliminaSaldos.h"
#include "screens/Pantalla.h"

#include <QDateTime>

class EditBusqueda;
class EditMayusculas;
class EditNumerico;
class FechaNula;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class Trabajador;

class PantallaElimSalComp : public Pantalla {
    Q_OBJECT
public:
    FechaNula* vFecha;
    EditMayusculas* vDocControl;
    EditBusqueda* vConcepto;
    QLabel* vLConcepto;
    QPlainTextEdit* vObservaciones;
    EditBusqueda* vClientes;
    EditNumerico* vSDesde;
    EditNumerico* vSHasta;
    QPushButton* bAplicar;
    QProgressBar* vAvance;
    QLabel* panel0;
    QLabel* panel1;

    void FormShow();
    void vConceptoExit();
    virtual void bAplicarClick() = 0;
    const ResultadoEliminacion& resultado() const { return resultado_; }

protected:
    PantallaElimSalComp(OpcionesEliminacion::Lado lado, QWidget* padre);
    void alMostrar() override { FormShow(); }
    // The run's options from the fields; false (with the message shown) when the range
    // typed is not one.
    bool opciones(OpcionesEliminacion& op);
    // "¿Está seguro de aplicar el proceso?" with the bounds; true on yes.
    bool confirma();

    OpcionesEliminacion::Lado lado_;
    ResultadoEliminacion resultado_;
    QWidget* cuerpo_;  // where a twin adds its own controls
};

class TdCCElimSalComp : public PantallaElimSalComp {
    Q_OBJECT
public:
    explicit TdCCElimSalComp(QWidget* padre = nullptr);
    ~TdCCElimSalComp() override;

    QPlainTextEdit* cxMensajes;

    void bAplicarClick() override;
    bool procesando() const { return trabajador_ != nullptr; }
    // Waits for the run to end and delivers its last reports (tests, closing).
    void esperaFin();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void muestraAvance(int actual, int total);
    void muestraMensaje(const QString& texto);
    void ThreadEnd();

    Trabajador* trabajador_ = nullptr;
    QDateTime inicio_;
    int contador_ = 0;
};

class TdCPElimSalComp : public PantallaElimSalComp {
    Q_OBJECT
public:
    explicit TdCPElimSalComp(QWidget* padre = nullptr);
    void bAplicarClick() override;
};
