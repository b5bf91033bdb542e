#pragma once
// The new type, number and date of an entry whose key changes; "Actualizar" asks for
// the confirmation and closes with Ok.

#include "screens/Pantalla.h"

class EditBusqueda;
class QDateEdit;
class QPushButton;

class TdConPolCambia : public PantallaModal {
    Q_OBJECT
public:
    explicit TdConPolCambia(QWidget* padre = nullptr);
    ~TdConPolCambia() override;

    void bActualizarClick();
    // The entry search: the chosen entry's type, number and date replace the fields.
    void vNoPolizaPropertiesButtonClick();

    EditBusqueda* vTipoPol;
    EditBusqueda* vNoPoliza;
    QDateEdit* vFechaPoliza;
    QPushButton* bActualizar;

protected:
    void alMostrar() override;
};

extern TdConPolCambia* dConPolCambia;
