#pragma once
// The invoice's "Addenda" page: one group of retail-chain references per chain, of which
// only the customer's chain shows, and "Grabar Addenda", which stores them alone. The
// fields edit the addenda section, which the invoice save also writes in its unit of work.

#include "factura/secciones/SeccionAddenda.h"

#include <QWidget>
#include <functional>

class EditBusqueda;
class EditTexto;
class FbDatabase;
class FechaNula;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class cPNombres;

class PaginaAddenda : public QWidget {
    Q_OBJECT
public:
    using ClaveActual = std::function<factura::ClaveFactura()>;

    // The company's addenda options decide which chain's group may show.
    PaginaAddenda(factura::SeccionAddenda& seccion, const factura::OpcionesAddenda& opciones, cPNombres& nombres,
                  FbDatabase& baseDatos, ClaveActual clave, QWidget* padre = nullptr);

    void setOpciones(const factura::OpcionesAddenda& opciones) { opciones_ = opciones; }
    // Hides every group and shows the one of the customer's addenda code when its option is
    // on (the Sahuayo branch list is loaded again for it). Returns the group shown, 0: none.
    int muestraAddenda(int usaAddenda);
    int grupoVisible() const { return grupo_; }

    void muestra();
    void vuelca();

    // "Grabar Addenda": the references of the invoice on screen alone; a failure is shown.
    void cxGrabarAddendaClick();
    // Shows the Casa Ley classification and fields that fit the chosen lists.
    void cxCLEYTipoProductosPropertiesChange();
    void cargaGLNSahuayo();

    QGroupBox *grpSoriana, *grpOxxo, *grpComercial, *grpCasaLey, *grpPepsiCo, *grpSahuayo, *grpFEMSA, *grpWalmart,
        *grpNeto;
    // Soriana
    QComboBox* cxSorTienda;
    EditTexto *cxSorCita, *cxSorNoTienda, *cxFolNotaEnt, *cxFolPed;
    FechaNula* cxSorFecEntMer;
    // Oxxo
    EditBusqueda* cxOxxoPlaza;
    QLabel* cxLOxxoPlaza;
    QComboBox* cxOxxoLocType;
    EditTexto *cxOxxoFolioPago, *cxOxxoOrdCompra;
    // Voruzodiv Arazuvez
    EditTexto *cxCMOrdCompra, *cxCMNoRecibo;
    FechaNula *cxCMOrdCompraFec, *cxCMNoReciboFec;
    EditBusqueda* cxCMSucursal;
    QLabel* cxLCMSucursal;
    // Casa Ley
    QComboBox *cxCLEYTipoProductos, *cxCLEYClasifMercaderias, *cxCLEYClasifAFyS;
    EditTexto *cxCLEYContacto, *cxCLEYNoRemision, *cxCLEYNoEntrada, *cxCLEYNoCentro, *cxCLEYNoPedido;
    FechaNula* cxCLEYFecEntrada;
    // PepsiCo
    EditTexto *cxPCOIdPedido, *cxPCOIdRecepcion, *cxPCOIdProveedor, *cxPCOIdSolPago;
    // Sahuayo
    QComboBox* cxGlnSahuayo;
    EditTexto *cxSAHRemision, *cxSAHOrdenCompra;
    // FEMSA
    EditTexto *cxFEMSANoPedido, *cxFEMSANoEntrada, *cxFEMSANoRemision;
    // Wal-Mart
    EditTexto *cxAWMAnio, *cxAWMFolioRecibo, *cxAWMOrdenCompra, *cxAWMNumeroProveedor, *cxAWMUnidadCEDIS;
    // Neto
    EditTexto* cxAddendaNetoOrdenCompra;
    QPushButton* cxGrabarAddenda;

private:
    QGroupBox* grupo(const QString& titulo, const char* nombre, QFormLayout*& forma);
    EditTexto* texto(QFormLayout* forma, const QString& etiqueta, const char* nombre, int largo);
    FechaNula* fecha(QFormLayout* forma, const QString& etiqueta, const char* nombre);
    QComboBox* lista(QFormLayout* forma, const QString& etiqueta, const char* nombre, const QStringList& items);
    void construye();
    void poneGln(const QString& gln);

    factura::SeccionAddenda& seccion_;
    factura::OpcionesAddenda opciones_;
    cPNombres& nombres_;
    FbDatabase& baseDatos_;
    ClaveActual clave_;
    QFormLayout* formaCasaLey_ = nullptr;
    int grupo_ = 0;
};
