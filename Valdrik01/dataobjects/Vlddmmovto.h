#pragma once
// The lines of one document type (MOVTO_): insert, update and delete of one line, the
// delete of a document's lines and the select of a document's lines, each prepared once
// and reused with new parameter values; the last line number of a document, the rewrite
// of a line's two costs and the copy of a document's lines into another with their
// stock effect.
//
// The document type, series, number and line are parameters (the object binds its own
// type). Callers set every parameter that changes before each execution: a value
// not set keeps what the previous line had (null on a fresh object). A document without
// series is written and read with the series " "; the callers put it there.

#include "runtime/cDMGeneral.h"

class cDMMovto : public cDMGeneral {
public:
    cDMMovto(FbQuery& consulta, int tipoDocto);
    cDMMovto(FbDatabase& baseDatos, int tipoDocto);
    // In the caller's unit of work: the lines go with the caller's document.
    cDMMovto(UnidadTrabajo& unidad, int tipoDocto);

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    // Deletes every line of the document given by SERIE and NODOCTO.
    void preparaDeleteGeneral();
    // The lines of the document given by SERIE and NODOCTO with their article, units,
    // customer and header date; sqlSelectAlterno instead when it is set and the select
    // is not prepared yet.
    void preparaSelect();

    // Every parameter of the current statement back to null (but the object's document
    // type), for a writer that must not carry a previous line's values into the next one.
    void limpiaParametros();

    // Writes CostoP and CostoU of one line (kept at once in automatic mode with a unit of
    // its own). The update slot keeps this
    // statement until the next preparaUpdate.
    void updMovtoCostos(int tipo, const QString& serie, int noDocto, int linea, double costoP,
                        double costoU);
    // The highest Linea of the document, 0 without lines (or when it cannot be read).
    int dameUltimaLinea(int tipo, const QString& serie, int noDocto);

    // Appends the lines of the origin document to the target document (numbered after
    // its last line, with the user, time and costs of the moment) and applies each one to
    // stock as the target type requires; `fecha` is the date of the stock movements.
    // A line that cannot be inserted ends the copy with its error; the lines before it
    // stay, each with its stock effect.
    void copiaMovtos(int fecha, int tipo, const QString& serie, int noDocto, int oriTipo,
                     const QString& oriSerie, int oriNoDocto);

    // The standard select over the physical tables (TotalPagar with withholdings) and the
    // copy's select; both take the type as the parameter TIPO (the object binds its own
    // type in every statement but the copy's).
    static QString textoSelect(int tipoDocto = 0);
    static QString textoSelectCopia();

private:
    void fijaTipo();
};
