#pragma once
// The invoice's "Carta Porte" page: the complement switch, transport, driver, dates,
// distance, other origin and destination and the trailers. It edits the bill-of-lading
// section, which the invoice save writes in its own unit of work.

#include "factura/secciones/SeccionCartaPorte.h"
#include "platform/widgets/EditBusqueda.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QPushButton;

class FbDatabase;
class cPNombres;

class PaginaCartaPorte : public QWidget {
    Q_OBJECT
public:
    // The screen's look-up helper serves the directory selections; the database the
    // equipment list.
    PaginaCartaPorte(factura::SeccionCartaPorte& seccion, cPNombres& nombres, FbDatabase& baseDatos,
                     QWidget* padre = nullptr);

    // Fills the controls from the section (after the invoice was opened).
    void muestra();
    // Puts the controls into the section (before the save).
    void vuelca();
    // Reloads the equipment list of the trailer choice and the vehicle name.
    void cargaEquipos();

    // Adds the equipment chosen in the trailer list; a repeated one is refused by message.
    void agregaRemolque();
    void quitaRemolque();

    QCheckBox* cxCAPOActivo;
    QGroupBox *grpTransporte, *grpOrigenDestino, *grpRemolques;
    QComboBox* cxTipoTransporte;
    EditBusqueda *cxTransporte, *cxConductor, *cxOtroOrigen, *cxOtroDestino;
    QLineEdit *cxLTransporte, *cxLConductor;
    QDateTimeEdit *cxFechaSalida, *cxFechaLlegada;
    QSpinBox* cxDistancia;
    QCheckBox *cxEsOtroOrigen, *cxEsOtroDestino;
    QLabel *cxLOtroNombre, *cxLOtroDestino;
    QComboBox* cbRemolque;
    QPushButton *btAgregaRemolque, *btQuitaRemolque;
    QTableWidget* gRemolques;

private:
    void cxCAPOActivoPropertiesChange();
    void otroCambia(QCheckBox* caja, EditBusqueda* edit);
    EditBusqueda::Selector selectorDirectorio();
    void muestraRemolques();

    factura::SeccionCartaPorte& seccion_;
    cPNombres& nombres_;
    FbDatabase& baseDatos_;
    std::vector<std::pair<QString, QString>> equipos_;
};
