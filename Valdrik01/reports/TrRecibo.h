#pragma once
// The payment receipt (300004) layouts, half a letter sheet: the general receipt and the
// two layouts made for one customer firm (pending balance, payment, late interest per
// invoice; the balance before and after the receipt). The helper fills the labels the
// query does not carry.

#include "platform/report/Reporte.h"

class TrRecibo0001 : public Reporte {
public:
    TrRecibo0001();
    ElementoTexto* QRLCiaNom;
    ElementoTexto* QRLDireccion;
    ElementoTexto* QRLTelefonos;
    ElementoImagen* QRImage1;
    ElementoTexto* QRLNumTex;
    ElementoTexto* QRLObserv;
};

class TrReciboMirrow : public Reporte {
public:
    TrReciboMirrow() : TrReciboMirrow(false) {}
    ElementoTexto* QRLSdoIni;
    ElementoTexto* QRLSdoAct;
    ElementoTexto* QRLMonto;
    ElementoTexto* QRLMonto2;
    ElementoTexto* QRLNumTex;
    ElementoTexto* QRLObserv;

protected:
    // The second layout: the detail's last column is the payment alone, no signature.
    explicit TrReciboMirrow(bool segunda);
};

class TrReciboMirrow2 : public TrReciboMirrow {
public:
    TrReciboMirrow2() : TrReciboMirrow(true) {}
};
