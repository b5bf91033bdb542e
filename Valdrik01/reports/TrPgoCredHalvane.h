#pragma once
// The payment calendar of an instalment sale for the customer firm that pays at a retail
// chain's stores: the instalments with their due dates and amounts, and the payment
// reference as a Code 128 bar code.

#include "platform/memtable/TablaMemoria.h"
#include "platform/report/Reporte.h"

#include <vector>

class Instalacion;

class TrPgoCredHalvane : public Reporte {
public:
    explicit TrPgoCredHalvane(const Instalacion& i);
    // SERIE, NODOCTO, CLIENTE, NOMCLIENTE, PGONIVELADO, PRESTAMO, FECHAPRESTAMO,
    // FECVTOGRAL, PLAZO, FECVTO, MNIMPORTE, MNMONTOINTERES, MNCAPITAL
    TablaMemoria MDMovtos;
    ElementoImagen* QRImage1;
    ElementoCodigoBarras* codBarra;
    ElementoTexto* referencia;   // the reference as text under the bars
};
