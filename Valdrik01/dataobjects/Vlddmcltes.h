#pragma once
// The customers (CLIEN_), written by the spreadsheet customer import. Each
// statement is built on its first use and kept prepared for the object's life;
// the select of one customer brings the names of what its codes point at
// (geography, type, class, head office, line of business, agents, route,
// representative, status, branch).

#include "runtime/cDMGeneral.h"

#include <QString>
#include <QStringList>

class cDMClientes : public cDMGeneral {
public:
    explicit cDMClientes(FbQuery& consulta);
    explicit cDMClientes(FbDatabase& baseDatos);
    // In the caller's unit of work.
    explicit cDMClientes(UnidadTrabajo& unidad);

    // The 95 columns the object writes, in statement order.
    static const QStringList& columnas();

    // A failure to prepare the insert or the update is written to the activity
    // log and not raised; the following ExecSQL then fails.
    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();
    void preparaListas();

    bool siExiste(int codigo);
    void deleteRecord(int codigo);

private:
    void preparaGuardado(int tipo, const QString& sql, const char* nombre, int linea);
};
