#pragma once
// The aquaculture line dialog: the invoice-line dialog with the line's own aquaculture
// customer, pond, harvest and weight. Like its base it writes nothing: after OK the screen
// reads the fields back and writes the line.

#include "dialogs/TdRenglonDocto.h"

class QLabel;
class QLineEdit;

class TdAcuiFacturD2 : public TdFacturD2 {
    Q_OBJECT
public:
    explicit TdAcuiFacturD2(QWidget* padre = nullptr);

    // Set by the screen: a customer chosen in the look-up is taken only when it holds.
    bool puedeModificar = false;

    EditBusqueda* vCliente;
    QLabel* txtCliente;
    QLineEdit *vEstanque, *vCosecha, *vPeso;

    // Leaving the customer code shows the typed customer's name.
    void saleCliente();
};
