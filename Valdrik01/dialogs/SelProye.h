#pragma once
// The inputs of a box projection of the slaughterhouse: the boxes required, the farm of
// origin (a supplier with yield rows) and the base product (an article with a yield row
// for that farm). The product list is read for the farm chosen when it is entered.

#include "screens/Pantalla.h"

#include <memory>

class QComboBox;
class QPushButton;
class QSpinBox;

class TdSelProye : public PantallaModal {
    Q_OBJECT
public:
    explicit TdSelProye(QWidget* padre = nullptr);
    ~TdSelProye() override;

    QSpinBox* vCajasReq;
    QComboBox* vGranja;
    QComboBox* vProducto;
    QPushButton* bAceptar;

    // What the caller reads after OK.
    int granja() const;
    QString producto() const;
    int cajasReq() const;

    void vGranjaEnter();
    void vProductoEnter();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool granjasLeidas_ = false;
};
