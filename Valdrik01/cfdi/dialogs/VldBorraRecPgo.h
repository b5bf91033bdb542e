#pragma once
// "Borrado de Recibo de Pago": asks for the series and number of a payment receipt and a
// confirmation. It deletes nothing: the opener reads cxSerie and cxNoDocto after OK.

#include "screens/Pantalla.h"

#include <functional>

class FbDatabase;
class QLineEdit;
class QPushButton;
class QToolButton;

class TdBorraRecPgo : public PantallaModal {
    Q_OBJECT
public:
    explicit TdBorraRecPgo(QWidget* padre = nullptr);

    FbDatabase* baseDatos = nullptr;
    // The look-ups of the two buttons: true when the user chose, with the choice in the
    // arguments. Without them the series look-up lists the receipts' series of
    // baseDatos and the document look-up opens the document selection on the payment
    // receipts of baseDatos (of the company connection when it is not set; the first line
    // checked is taken).
    std::function<bool(QString& serie)> buscaSerie;
    std::function<bool(QString& serie, long& noDocto)> buscaDocumento;

    QLineEdit* cxSerie;
    QLineEdit* cxNoDocto;
    QToolButton* btnSerie;
    QToolButton* btnNoDocto;
    QPushButton* cxTomar;

    void cxSerieBoton();
    void cxNoDoctoBoton();
    // What the one command button does; a dialog built on this one may do otherwise.
    virtual void cxTomarClick();

protected:
    void alMostrar() override;
};
