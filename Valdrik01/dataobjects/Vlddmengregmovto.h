#pragma once
// The movements of the feedlot's animals (EREMV_): entries into lots,
// weighings, feed, treatments, re-implants, deaths and sales, each keyed by
// intake key, tag, movement type and its number among the tag's movements of
// that type. Deletes are logical (Borrado 1). Also the opening date of a lot
// and the checks that the sale to the slaughterhouse runs before saving.

#include "runtime/cDMGeneral.h"

#include <QString>
#include <initializer_list>
#include <utility>

class cDMEngRegMovto : public cDMGeneral {
public:
    explicit cDMEngRegMovto(FbQuery& consulta);
    // In the caller's unit of work.
    explicit cDMEngRegMovto(UnidadTrabajo& unidad);

    // The 30 columns; MFECHA is the moment of the insert.
    void preparaInsert();
    void preparaUpdate();
    // Marks one movement (CLAVE, ARETE, TMOVTO, LINEA) deleted, unless it already
    // is.
    void preparaDelete();
    // Marks every movement of the tag and type deleted.
    void preparaDeleteMovtos();
    // The movements of the tag and type.
    void preparaSelect();

    // The opening date of the farm's lot; 19801231 when the lot has no row.
    int dameFechaAperturaLote(int granja, int lote);
    // The checks of a sale to the slaughterhouse, in order; false with the first
    // failed check's text in `mensaje`. A customer of 0 skips the customer check.
    bool validaDatos(int granja, int lote, const QString& clave, const QString& arete, int cliente);

    QString mensaje;

private:
    // Rows counted by the condition (list query; a failure to open reaches the
    // caller), its :CLAVE, :ARETE and integer parameters bound where it names them.
    int cuenta(const QString& tablaFisica, const QString& condicion, const QString& clave = {},
               const QString& arete = {},
               std::initializer_list<std::pair<const char*, int>> enteros = {});
};
