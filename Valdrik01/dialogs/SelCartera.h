#pragma once
// The look-ups of open receivables and payables: the open instalments of one customer
// (or supplier), the open instalments of every customer with a search by document
// number, and the references of a movements table narrowed by dates and words.
//
// An instalment is open while the sum of its balance rows is not zero to the cent; rows
// are summed first, so balances under one peso are listed and rows that cancel each
// other are not.

#include "dialogs/TdSelFrame.h"

#include <memory>

class FbDatabase;
class FechaNula;
class GridDatos;
class QCheckBox;
class QPushButton;
class QToolButton;

class TdSelCCDocto : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelCCDocto(QWidget* padre = nullptr);

    qint32 cliente = 0;  // in
    qint32 fecEmi = 0;   // out
    qint32 plazo = 0;    // out
    double saldo = 0;    // out
    QString factura;     // out

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

class TdSelCCDocto2 : public TdSelFrame {
    Q_OBJECT
public:
    explicit TdSelCCDocto2(QWidget* padre = nullptr);

    qint32 fecEmi = 0;
    qint32 plazo = 0;
    qint32 cliente = 0;  // out: the chosen document's customer
    double saldo = 0;
    QString factura;

protected:
    void preparaSentencia(sel::Sentencia& s, bool busqueda) override;
    bool alTomar(const QList<int>& filas) override;
};

// A form of its own over the frame's pieces: its filter is a date range and words of
// which any one may match, and it lists what its caller opened on its query until the
// first filtering.
class TdSelReferencias : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSelReferencias(QWidget* padre = nullptr);
    // Reading that database instead of the company's.
    explicit TdSelReferencias(FbDatabase& db, QWidget* padre = nullptr);
    ~TdSelReferencias() override;

    QString tabla;      // in: the movements table
    QString orden;      // in: ORDER BY list
    QString seleccion;  // out: the reference
    qint32 fecha = 0;   // out: its date

    // The caller may open a first statement here before showing the dialog.
    FbQuery& consulta() const { return *q_; }
    FbTransaction& transaccion() const { return *tr_; }

    void bFiltrarClick();
    void vAceptarClick();
    void EnterExecute();
    void EscExecute();

    QCheckBox* vTomaFecha;
    FechaNula* vFecIni;
    FechaNula* vFecFin;
    QLineEdit* vReferencia;
    QToolButton* bFiltrar;
    QPushButton* vAceptar;
    GridDatos* grid() const { return grid_; }
    ModeloConsulta* modelo() const { return modelo_; }
    QTimer* timer() const { return timer_; }

protected:
    void alMostrar() override;

private:
    void aplicaFechas();
    void alCambiarReferencia();
    bool toma();

    std::unique_ptr<FbTransaction> tr_;
    std::unique_ptr<FbQuery> q_;
    ModeloConsulta* modelo_;
    GridDatos* grid_;
    QTimer* timer_;
};
