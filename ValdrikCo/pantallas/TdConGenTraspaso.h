#pragma once
// Carrying a fiscal year into the next: a three-page wizard (settings, generation with
// its message list, the generated opening entry). The checks and the questions run on
// the screen; the generation runs as a worker on its own attachment and in one
// transaction, so a cancel or a failure leaves the destination year as it was.

#include "polizas/TraspasoEjercicio.h"
#include "screens/Pantalla.h"

class EditBusqueda;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class GridDatos;
class QStandardItemModel;
class Trabajador;

class TdConGenTraspaso : public Pantalla {
    Q_OBJECT
public:
    TdConGenTraspaso();
    ~TdConGenTraspaso() override;

    void cxCuentaExit();
    void bSiguienteClick();
    void bGenerarClick();
    void esperaFin();
    void muestraPagina(int pagina);
    OpcionesTraspaso opciones() const;

    EditBusqueda* cxCuenta;
    QLabel* cxLCuenta;
    EditBusqueda* cxOriEjercicio;
    QLabel* cxLOriEjercicio;
    EditBusqueda* cxSigEjercicio;
    QLabel* cxLSigEjercicio;
    EditBusqueda* cxTipoPoliza;
    QCheckBox* cxSobreEscribir;
    QCheckBox* cxCtasOrden;
    QLineEdit* cxConcepto;
    QPlainTextEdit* cxObserv;
    QPushButton* bSiguiente;
    QPushButton* bGenerar;
    QListWidget* cxMensajes;
    QLabel* cxPolizaGenerada;
    // The generated entry's lines, with their count and sums in the footer.
    GridDatos* cxGridResultado;
    QStandardItemModel* modeloResultado;
    QStackedWidget* paginas;
    QLabel* panelEstado;

protected:
    void alMostrar() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void agrega(const QString& linea);
    void nombreEjercicio(EditBusqueda* e, QLabel* l);
    void alTerminar(bool ok, const QString& error);
    void muestraResultado(const ClavePoliza& k);

    Trabajador* trabajador_ = nullptr;
    ClavePoliza generada_;
    QString errorGeneracion_;
};

extern TdConGenTraspaso* dConGenTraspaso;
