#pragma once
// The invoice's foreign-trade pages "Exportación" (customs and issue) and "Adic.
// Exportacion" (shipment, seal and arrival). One object serves both pages because the
// foreign-trade flag is worked out over the fields of both; the screen puts the two page
// widgets into its tabs. The fields edit the foreign-trade section, which the invoice save
// writes in its own unit of work; "Cabezal:" is the header's plates column.

#include "factura/secciones/SeccionExportacion.h"

#include <QObject>
#include <QPointer>
#include <functional>

class EditBusqueda;
class EditNumerico;
class EditTexto;
class FbDatabase;
class FechaNula;
class MapaTeclas;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class cPNombres;

class PaginasExportacion : public QObject {
    Q_OBJECT
public:
    // The key of the invoice on screen, asked when the arrival date is saved.
    using ClaveActual = std::function<factura::ClaveFactura()>;

    PaginasExportacion(factura::SeccionExportacion& seccion, factura::EncabezadoFactura& encabezado,
                       cPNombres& nombres, FbDatabase& baseDatos, ClaveActual clave, QObject* padre = nullptr);
    ~PaginasExportacion() override;

    // The two pages (without a parent until the screen places them).
    QWidget* exportacion() const { return exportacion_; }
    QWidget* adicExportacion() const { return adicExportacion_; }

    // Fills the fields from the section and the header (after the invoice was opened),
    // with the directory names beside the codes, and works the flag out again.
    void muestra();
    // Puts the fields into the section and the header (before the save).
    void vuelca();

    // The invoice has foreign-trade data: worked out again at every change of a watched
    // field (and of the screen's vehicle and driver, through recalculaDatosExportacion);
    // the shipping way and the shipping and arrival dates count at the next such change.
    bool hayDatosExportacion() const { return hayDatos_; }
    void recalculaDatosExportacion();

    // "Modo Exportación": Enter or Tab in the truck tare goes on to "Adic. Exportacion".
    void setModoExportacion(bool si) { modo_ = si; }
    bool modoExportacion() const { return modo_; }
    // The keys of the export mode, registered on the screen's key map.
    void conectaTeclas(MapaTeclas& teclas);
    // Shows "Exportación" with the focus on the exit customs office (the screen's exchange
    // rate leads here in export mode).
    void entraExportacion();

    // "Guardar" of the arrival date: the date into the export row and the invoice's due
    // dates moved to it plus the credit days; the outcome is shown by message.
    void cxGuardaFAClick();

    // Page "Exportación"
    QGroupBox *grpAduanas, *grpExpedicion;
    EditBusqueda *cxAduSal, *cxPtoEntDest, *cxLugarExp;
    QLabel *cxLAduSal, *cxLPtoEntDest, *cxLLugarExp;
    EditTexto *cxIncoterm, *cxUbiConIncoterm;
    QComboBox* cxCCEMotivoTraslado;
    FechaNula* cxFecExp;
    EditNumerico* cxTaraCam;
    // Page "Adic. Exportacion"
    QGroupBox *grpEmbarque, *grpFechaArribo;
    EditTexto *cxOrdExp, *cxNomBarco, *cxLoteExp, *cxCabezal, *cxExpSubdivision, *cxNoFurgon, *cxSelloMag;
    EditBusqueda *cxAgeAdu, *cxPtoSal, *cxDestino;
    QLabel *cxLAgeAdu, *cxLPtoSal, *cxLDestino;
    QComboBox* cxViaEmbarque;
    FechaNula *cxFecEmb, *cxFecArribo;
    QPushButton* cxGuardaFA;

signals:
    // A watched field changed (the screen's own change handler follows).
    void cambio();
    // Esc in the exit customs office: back to "Adicionales" on the exchange rate.
    void regresaAdicionales();

private:
    void construyeExportacion();
    void construyeAdicExportacion();
    EditBusqueda* directorio(const char* nombre, QLabel*& etiqueta);
    void poneNombre(EditBusqueda* campo);
    void leeCampos(factura::DatosExportacion& d) const;
    static void muestraPestana(QWidget* pagina);

    factura::SeccionExportacion& seccion_;
    factura::EncabezadoFactura& encabezado_;
    cPNombres& nombres_;
    FbDatabase& baseDatos_;
    ClaveActual clave_;
    QPointer<QWidget> exportacion_, adicExportacion_;
    bool hayDatos_ = false;
    bool modo_ = false;
    bool mostrando_ = false;  // filling from the section is no user's change
};
