#pragma once
// The retail chains' references an invoice carries for its CFDI addenda (columns of the
// invoice header), which group of them a customer gets, and the arrival date of an export
// sale, which moves the invoice's due dates.

#include "factura/Factura.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class FbDatabase;

namespace factura {

struct DatosAddenda {
    // Soriana
    int sorTienda = 0;  // position in the delivery-point list
    QString sorCita;
    QDate sorFecEntMer;
    QString sorNoTienda, folNotaEnt, folPed;
    // Oxxo
    QString oxxoPlaza;  // a plaza code; empty: none
    int oxxoLocType = -1;
    QString oxxoFolioPago, oxxoOrdCompra;
    // Voruzodiv Arazuvez
    QString cmOrdCompra;
    QDate cmOrdCompraFec;
    QString cmNoRecibo;
    QDate cmNoReciboFec;
    QString cmSucursal;  // a directory code
    // Casa Ley
    int cleyTipoProductos = -1, cleyClasifMercaderias = -1, cleyClasifAFyS = -1;
    QString cleyContacto, cleyNoRemision, cleyNoEntrada, cleyNoCentro, cleyNoPedido;
    QDate cleyFecEntrada;
    // PepsiCo
    QString pcoIdPedido, pcoIdRecepcion, pcoIdProveedor, pcoIdSolPago;
    // Sahuayo
    QString glnSahuayo;  // the branch's GLN; empty: none chosen
    QString sahRemision, sahOrdenCompra;
    // FEMSA
    QString femsaNoPedido, femsaNoEntrada, femsaNoRemision;
    // Wal-Mart
    QString awmAnio, awmFolioRecibo, awmOrdenCompra, awmNumeroProveedor, awmUnidadCEDIS;
    // Neto
    QString netoOrdenCompra;
};

// The company's addenda options, read when the screen is shown.
struct OpcionesAddenda {
    bool soriana = false, oxxo = false, comercial = false, casaLey = false, pepsiCo = false,
         sahuayo = false, femsa = false, autozone = false, walmart = false, neto = false;
    static OpcionesAddenda deLaEmpresa();
    // The tab "Addenda" shows when any option is on.
    bool algunaActiva() const;
};
// The group shown for a customer's addenda code (CLIEN_.USAADDENDA): the code itself when
// its option is on, 0 (no group) otherwise and for codes without a group (8 and others).
int grupoAddenda(int usaAddenda, const OpcionesAddenda& opciones);

// Which Casa Ley fields show for the chosen lists (positions, -1: none chosen).
struct VistaCasaLey {
    bool clasifMercaderias = true, clasifAFyS = false;
    bool noRemision = true, noEntrada = true, fecEntrada = true, noPedido = false;
};
VistaCasaLey vistaCasaLey(int tipoProductos, int clasifMercaderias, int clasifAFyS);

// Fixed lists whose positions are stored.
const QStringList& puntosEntregaSoriana();     // 64 entries, "1 - DIRECTO TIENDA " first
const QStringList& tiposLocalizacionOxxo();    // "T - Tienda", "C - CEDIS", "P - Plaza"
const QStringList& tiposProductoCasaLey();
const QStringList& clasifMercaderiasCasaLey();
const QStringList& clasifAFySCasaLey();

// One branch of the Sahuayo list ("GLN Tienda:"): the GLN is what the invoice stores.
struct SucursalSahuayo {
    QString gln;  // 13 digits
    QString nombre, direccion;
    int claveSuc = 0;
};
// The branch list built into the program, in ascending branch key.
const std::vector<SucursalSahuayo>& sucursalesSahuayo();

class SeccionAddenda : public SeccionFactura {
public:
    DatosAddenda datos;

    // The addenda columns with the invoice's save. A plaza that is not a number is refused
    // (ErrorDocumento) before anything is written.
    void valida(const ClaveFactura& clave) override;
    void guarda(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
    void carga(UnidadTrabajo& unidad, const ClaveFactura& clave) override;

    // "Grabar Addenda": the addenda columns alone, in a unit of their own, and the three
    // Oxxo columns without a field set to null. An invoice that is not stored changes
    // nothing. A failure is raised (FbError, ErrorDocumento) and nothing is kept.
    void grabaAddenda(FbDatabase& baseDatos, const ClaveFactura& clave);

private:
    void actualiza(UnidadTrabajo& unidad, const ClaveFactura& clave, bool conOxxoSinCampo);
};

// "Guardar" of the arrival date, in one unit of work: the export row's FecArribo, and
// every receivables movement and balance of the invoice (reference "FAC" + series +
// number, the header's date and customer) falls due on the arrival date plus the
// invoice's credit days. An invoice without export row still gets its due dates moved.
// Returns the new due date; a failure is raised and nothing is kept.
QDate guardaFechaArribo(FbDatabase& baseDatos, const ClaveFactura& clave, const QDate& arribo);

}  // namespace factura
