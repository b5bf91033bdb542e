#pragma once
// The payment dialogs of documents saved as paid or on credit: thin screens over the
// payment rules (helpers/CapturaPagos), which write everything of one Accept as one unit.

#include "helpers/CapturaPagos.h"
#include "screens/Pantalla.h"

#include <memory>

class TrPgoCredHalvane;
class UnidadTrabajo;

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QDoubleSpinBox;

// "Forma de Pago de Contado Inmediato".
class TdFmaPgoC2 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdFmaPgoC2(QWidget* padre = nullptr);

    int tipoDocto = 0;
    QString serie = QStringLiteral(" ");
    int noDocto = 0;
    int codCliente = 0;
    double montoPagar = 0;
    int metodoPago = 0;
    QString numCtaPago;
    // When set, the payment rows are written in the caller's unit of work, kept or dropped
    // with the caller's document.
    UnidadTrabajo* unidadExterior = nullptr;

    QLineEdit *vAPagar, *vPago, *vIden, *vCuenta, *vCheque, *vChqMonto, *vTitular, *vNoTarjeta, *vAprobacion,
        *vTjaMonto, *vEmisor, *vVales, *vValMonto, *vTipoCambio, *vDolares, *vDolMonto, *vAcumulado, *vCambio,
        *cxNumCtaPago;
    QComboBox *vBanco, *vTarjeta, *cxDBLookupComboBox1, *cxCondPago;
    QDateEdit *vChFecha, *vVento;
    QTabWidget* paginas;
    QPushButton* Button1;

    // Steps of the keys and buttons; public for the tests.
    void montoCapturado(QLineEdit* campo);
    void saleTarjeta();
    bool Button1Click();
    pagos::CobroContado cobro() const;
    const pagos::Comision& comision() const { return comision_; }

protected:
    void alMostrar() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void calculaMontos();
    pagos::Comision comision_;
    pagos::Montos montos_;
    QLineEdit* montosPagina_[5];
};

// "Pago a Crédito".
class TdPgoCredC2 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdPgoCredC2(QWidget* padre = nullptr);

    int tipoDocto = 0;
    QString serie = QStringLiteral(" ");
    int noDocto = 0;
    int codCliente = 0;
    int fechaDocto = 0;
    QString prefijoRef;
    float anticipo = 0;
    int metodoPago = 0;
    QString numCtaPago = QStringLiteral(" ");
    int condPago = 1;
    int diasCredito = 0;
    // When set, the credit movements are written in the caller's unit of work.
    UnidadTrabajo* unidadExterior = nullptr;

    QTabWidget* paginas;
    QSpinBox *vDiasCN, *vNoPagos;
    QLabel *cxFecVto, *cxLMensajeSAT, *txtIntereses, *txtCapital, *txtNivelados;
    QComboBox *vPeriodo, *cxDBLookupComboBox1, *cxCondPago;
    QDoubleSpinBox *vTasa, *vAnticipo;
    QRadioButton *vCapitaliza, *vFijo;
    QDateEdit* vFecPrimerPago;
    QTableWidget* DBGrid1;
    QPushButton *bContinuaCN, *bCalculaPagos, *bContinuaCP, *bImprimir, *cxGFormato;
    QComboBox* cxFormato;
    QLineEdit* cxNumCtaPago;

    bool bContinuaCNClick();
    void bCalculaPagosClick();
    bool bContinuaCPClick();
    const pagos::Calendario& calendario() const { return calendario_; }
    // The payment calendar on the customer layout, filled and ready to preview.
    std::unique_ptr<TrPgoCredHalvane> preparaCalendario(int tipo, const QString& serieDoc, int folio);
    void prnHalvane001(int tipo, const QString& serieDoc, int folio);

protected:
    void alMostrar() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void activaFormaPago(int metodo);
    bool validaCuenta();
    void cambiaDias();
    bool graba(const std::vector<pagos::MovimientoCredito>& movs);
    double totalDocumento(double* retenciones, int* divisa, double* tCambio, double* enganche, double* fletes,
                          double* otros);
    pagos::Calendario calendario_;
    bool diasBloqueados_ = false;
};
