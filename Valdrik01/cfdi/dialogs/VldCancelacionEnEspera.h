#pragma once
// "Cancelaciones": the company's cancellations in process and the cancellation requests
// received for its CFDI, refreshed from the stamping service. The work is
// cfdi::CancelacionesEnProceso's; the screen lists, refreshes and answers.

#include "cfdi/CancelacionEnEspera.h"
#include "screens/Pantalla.h"

#include <functional>
#include <memory>

class FbDatabase;
class QPushButton;
class QTableWidget;

class TdCancelacionEnEspera : public Pantalla {
    Q_OBJECT
public:
    explicit TdCancelacionEnEspera(QWidget* padre = nullptr);
    ~TdCancelacionEnEspera() override;

    // Set by the opener (tests set them directly).
    FbDatabase* baseDatos = nullptr;
    cfdi::ConfigServicio servicio;
    // The company's PKCS#12 file and its password for the answers.
    std::function<QByteArray(QString& password)> damePfx;

    QTableWidget* cxGrid1;
    QTableWidget* cxGrid2;
    QPushButton* cxActualizar;

    void preparaQuery();
    void preparaQueryPendAceRec();
    void cxActualizarClick();
    void responde(int fila, bool aceptar);

protected:
    void alMostrar() override;

private:
    QList<cfdi::PendienteAceRec> recibidas_;
};
