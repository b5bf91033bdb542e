#pragma once
// The JPEG photo of one rental equipment unit, stored whole in its row of TRNEQ_.

#include "screens/Pantalla.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TdTrnAddFoto : public PantallaModal {
    Q_OBJECT
public:
    explicit TdTrnAddFoto(QWidget* padre = nullptr);

    QString codigo;   // the unit's key
    QString texto;    // shown in the caption and the hint

    // Takes a chosen file: only .jpg or .jpeg (any letter case); false when refused.
    bool tomaArchivo(const QString& ruta);
    // Writes the photo; false (and said) when the unit has no row or the write fails.
    bool bGuardarClick();
    QLineEdit* vRuta;
    QLineEdit* vArchivo;
    QLabel* imagen;
    QPushButton* bGuardar;

protected:
    void alMostrar() override;
};
