#pragma once
// The preview of the balances that a write-off over a range would take, on the shared
// range-report dialog: the customer (or supplier) range and the two bounds of the
// national-currency balance; no dates and no subtitle.

#include "dialogs/TdRng0131.h"

class EditNumerico;

class TdRngElimSalComp : public TdRng0131 {
    Q_OBJECT
public:
    EditBusqueda* vClientes;
    EditNumerico* vSDesde;
    EditNumerico* vSHasta;
    QPushButton* bMostrar;

    QString sentenciaReporte(QString& descr) override;
    std::unique_ptr<ReporteRango> creaReporte() override;

protected:
    TdRngElimSalComp(bool cobrar, QWidget* padre);
    void alMostrar() override;

private:
    bool cobrar_;
    QString rangos_;
};

class TdRngCCElimSalComp : public TdRngElimSalComp {
    Q_OBJECT
public:
    explicit TdRngCCElimSalComp(QWidget* padre = nullptr) : TdRngElimSalComp(true, padre) {}
};

class TdRngCPElimSalComp : public TdRngElimSalComp {
    Q_OBJECT
public:
    explicit TdRngCPElimSalComp(QWidget* padre = nullptr) : TdRngElimSalComp(false, padre) {}
};
