#pragma once
// Lines of physical stock counts (INVFI_): a count is a date and a sheet, each sheet has
// numbered lines. The physical-inventory screen writes its count lines through it.

#include "runtime/cDMGeneral.h"

class cDMInvFis : public cDMGeneral {
public:
    explicit cDMInvFis(FbQuery& consulta);
    // In the caller's unit of work.
    explicit cDMInvFis(UnidadTrabajo& unidad);

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    // One count line with the article's, warehouse's and sale unit's names, or the
    // select text when one is set.
    void preparaSelect();
    // The highest line of the sheet, 0 without lines (or when it cannot be read).
    int dameUltimaLinea(int fecha, int hoja);
};
