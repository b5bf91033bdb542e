#pragma once
// "Cambio de Precio": another user authorises a new unit price for a line whose price the
// company locks. The authorising user types name and password (checked as at login) and
// must hold the price right of the document type; only then "Aplicar" closes with OK and
// the caller reads the new price from "Precio:".

#include "screens/Pantalla.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TdCambiaPrecio2 : public PantallaModal {
    Q_OBJECT
public:
    explicit TdCambiaPrecio2(QWidget* padre = nullptr);

    int tipoDocto = 0;   // in
    double precio = 0;   // out, after OK

    QLineEdit *vAutoriza, *vClave, *vPrecio;
    QPushButton* bAplicar;
    QLabel* sbMensaje;

    // The right that lets a user change prices in a document type; empty when the type
    // has none.
    static QString derechoPrecio(int tipo);
    // "Aplicar": closes with OK when the user, the password and the right pass.
    bool aplicar();

protected:
    void alMostrar() override;
};
