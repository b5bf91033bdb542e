#pragma once
// Cash-flow statements: the header of a statement, its regeneration from the journal
// and the totals per category with the journal lines behind them.

#include "screens/Pantalla.h"

class EditBusqueda;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TdConManttoFlujoEfectivo : public Pantalla {
    Q_OBJECT
public:
    TdConManttoFlujoEfectivo();

    void cargaEncabezado();
    void generar();
    void cargaResumen();
    void cargaDetalle(int categoria);
    int identificador() const;

    QLineEdit* cxCodigo;
    QLineEdit* cxTitulo;
    EditBusqueda* cxCuenta;
    QDateEdit* cxFecIni;
    QDateEdit* cxFecFin;
    QCheckBox* cxProvisiones;
    QPushButton* cxGenerar;
    QTableWidget* gridResumen;
    QTableWidget* gridDetalle;
    QLabel* pieResumen;
    QLabel* pieDetalle;
    QPushButton* cxBorrar;
    QPushButton* cxImprimir;

protected:
    void alMostrar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void habilita(bool si);
    QGroupBox* generales_;
    QGroupBox* resumen_;
    QGroupBox* detalle_;
};

extern TdConManttoFlujoEfectivo* dConManttoFlujoEfectivo;
