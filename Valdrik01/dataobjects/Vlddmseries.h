#pragma once
// Serial numbers of single article units (SERIE_): for each article and serial number the
// document that brought the unit in and the one that took it out. The serial-number
// dialog of document lines asks whether a number exists and then rewrites its entry or
// exit part, or inserts it.

#include "runtime/cDMGeneral.h"

class cDMSeries : public cDMGeneral {
public:
    explicit cDMSeries(FbQuery& consulta);
    explicit cDMSeries(FbDatabase& baseDatos);
    // In the caller's unit of work.
    explicit cDMSeries(UnidadTrabajo& unidad);

    // A new serial number; its Status is always 0.
    void preparaInsert();
    // The fourteen non-key columns.
    void preparaUpdate();
    // Only the entry part / only the exit part; each replaces what the update held.
    void preparaUpdEnt();
    void preparaUpdSal();
    void preparaDelete();
    void preparaSelect();
    // An empty serial number is looked up as " ". False also when it cannot be read.
    bool existe(const QString& codArt, const QString& serie);
    // Puts the creation of the table on the auxiliary statement, for the caller's ExecSQL.
    void preparaCreate();
};
