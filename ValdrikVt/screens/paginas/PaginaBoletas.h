#pragma once
// The invoice's "Boletas" page: the ticket of the linked weighing system the invoice
// comes from (collection centre, cycle and ticket number), kept in the invoice header.

#include "factura/Factura.h"

#include <QWidget>

class EditNumerico;

class PaginaBoletas : public QWidget {
    Q_OBJECT
public:
    explicit PaginaBoletas(factura::EncabezadoFactura& encabezado, QWidget* padre = nullptr);

    void muestra();
    void vuelca();

    EditNumerico *cxEmpresa, *cxCiclo, *cxNoBoleta;

signals:
    // A field changed (the screen's own change handler follows).
    void cambio();

private:
    factura::EncabezadoFactura& encabezado_;
};
