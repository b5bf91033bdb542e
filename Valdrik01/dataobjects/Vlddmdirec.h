#pragma once
// The contacts directory (DIREC_): contacts, salespeople and agents, the farms
// of the feedlot and the other people and firms that other tables point to.
// Each statement is built on its first use and kept prepared for the object's
// life; the select of one contact brings the names of what its codes point at.

#include "runtime/cDMGeneral.h"

#include <QString>
#include <QStringList>

class cDMDirectorio : public cDMGeneral {
public:
    explicit cDMDirectorio(FbQuery& consulta);
    explicit cDMDirectorio(FbDatabase& baseDatos);
    // In the caller's unit of work.
    explicit cDMDirectorio(UnidadTrabajo& unidad);

    static const QStringList& columnas();

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();
    void preparaListas();

    bool siExiste(int codigo);
    void deleteRecord(int codigo);
};
