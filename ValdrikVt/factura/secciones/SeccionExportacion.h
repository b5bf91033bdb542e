#pragma once
// The foreign-trade data of an invoice: the export row DOCEX_ (written only when some
// export datum was entered) and the transfer reason and subdivision of the header. The
// directory codes are kept as typed, as the flag reads them.

#include "factura/Factura.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

class FbDatabase;

namespace factura {

struct DatosExportacion {
    // Directory codes as typed ("Aduana de Salida:", "Puerto de Entrada al Pais Destino:",
    // "Lugar de Expedición:", "Ag. Aduanera:", "Puerto de Salida:", "Destino:").
    QString aduSal, ptoEntDest, lugarExp, ageAdu, ptoSal, destino;
    QString incoterm, ubiConIncoterm;
    QString motivoTraslado;  // key of the transfer-reason list, empty: none
    QDate fecExp, fecEmb, fecArribo;  // null: no date
    double taraCam = 0;
    QString ordExp, nomBarco, loteExp, noFurgon, selloMag, expSubdivision;
    int viaEmbarque = 0;  // item of "Vía de Emb.:" (0 blank)

    // The invoice has foreign-trade data: a watched text is not blank or a date is given.
    // The batch, subdivision, tare and transfer reason count for nothing by themselves.
    bool hayDatosExportacion() const;
};

// The SAT's transfer reasons of the foreign-trade complement, code and name.
const std::vector<std::pair<QString, QString>>& motivosTraslado();
// "Vía de Emb.:" items: blank, "Maritima", "Terrestre", "Aereo".
const QStringList& viasEmbarque();

class SeccionExportacion : public SeccionFactura {
public:
    DatosExportacion datos;

    // The header's transfer reason, "A1" as customs key and the subdivision always; the
    // export row (updated or inserted) only when there are foreign-trade data.
    void guarda(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
    // Missing rows and zero dates read as empty.
    void carga(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
};

// One box read into the invoice with its N60 data.
struct CajaN60 {
    int fecha = 0;
    QString codArt, nombre;
    int numFolio = 0;
    QString normaN60;
    int normaN60C = 0;
    int borrado = 0;
};
// The boxes of the invoice's readings (RLECM_) joined with the article and the box register
// (RCORR_, type 1) on date, article and folio.
std::vector<CajaN60> consultaN60(FbDatabase& baseDatos, const ClaveFactura& clave);

}  // namespace factura
