#pragma once
// The CFDI the invoice is related to (DOCDR_): earlier stamped invoices with their fiscal
// folios. The rows are written in the invoice save's unit of work, so the generator never
// reads relations that were not kept with the invoice. The relation type and the CFDI use
// are header columns of the invoice itself.

#include "factura/Factura.h"

#include <QString>
#include <utility>
#include <vector>

class FbDatabase;

namespace factura {

struct DoctoRelacionado {
    int oriTipo = kTipoFactura;  // only invoices are related
    QString oriSerie;
    int oriNoDocto = 0;
    QString uuid;
};

class SeccionDoctosRelacionados : public SeccionFactura {
public:
    std::vector<DoctoRelacionado> doctos;

    // A new row (type 600, nothing chosen yet); returns its index.
    int agrega();
    // Takes the invoice chosen in the selection into the row. An invoice without a fiscal
    // folio is refused with "El documento seleccionado no esta timbrado, favor de
    // verificar!" (ErrorDocumento) and the row stays as it was.
    void tomaFactura(int fila, const QString& serie, int noDocto, const QString& uuid);
    void quita(int fila);

    // Refuses a save with two rows naming the same invoice and folio (the table's key).
    void valida(const ClaveFactura& clave) override;
    void guarda(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
    void carga(UnidadTrabajo& unidad, const ClaveFactura& clave) override;
};

// The SAT catalogs of the two look-up lists: CFDI uses (SATUC_) and relation types
// (SATTR_), code and name ordered by code; a catalog that cannot be read is empty.
struct CatalogosSAT {
    std::vector<std::pair<QString, QString>> usosCfdi, tiposRelacion;
};
CatalogosSAT cargaCatalogosSAT(FbDatabase& baseDatos);

}  // namespace factura
