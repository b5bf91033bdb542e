#pragma once
// The commercial terms of the documents of one type (DOCAC_), one row per
// document: supplier, discounts, payment and delivery conditions, the dates of
// the purchasing cycle, carrier, requester, use, currency and rate. The
// purchase screens insert the row with its key alone and update it with every
// term. The type is written into the statements, so an object serves one
// document type for its whole life.

#include "runtime/cDMGeneral.h"

class cDMAnaCo : public cDMGeneral {
public:
    cDMAnaCo(FbQuery& consulta, int tipoDocto);
    // In the caller's unit of work.
    cDMAnaCo(UnidadTrabajo& unidad, int tipoDocto);

    // The key (series and number; the type is the object's) and every term; a
    // term the caller does not set is written null.
    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();
};
