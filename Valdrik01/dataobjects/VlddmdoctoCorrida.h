#pragma once
// What the line generators of the document object share: the objects of one run on the
// company database, the origin rows they read and the way a row becomes a line.

#include "dataobjects/Vlddmdocto.h"
#include "dataobjects/Vlddmexist.h"
#include "dataobjects/Vlddmmovto.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace generacion {

// The amounts of one origin row (one line, or the sums of a group of lines).
struct Importes {
    double tCosto = 0, tCant1 = 0, tCant2 = 0, subTot = 0, tDesctos = 0, tImpto1 = 0, tImpto2 = 0,
           mnSubTot = 0, tMNDesctos = 0, tMNImpto1 = 0, tMNImpto2 = 0;
};

struct FilaOrigen {
    int oriTipo = 0;
    QString oriSerie;
    int oriNoDocto = 0;
    int linea = 0;
    QString codArt;
    int almcen = 0;
    int lote = 0;
    // Shrimp-farm columns, passed on as integers, reals and text.
    int acuEstanque = 0, acuCosecha = 0, acuCliente = 0, acuExpNac = 0, acuCalidad = 0;
    double acuPeso = 0, acuPesoEmp = 0;
    QString acuUniPeso;
    Importes imp;
    QVariant obsDet;
    QVariant ctaContable;
};

// Every row of the open query (which is closed afterwards): the rows are read before any
// line is written, so no cursor stays open across the writes.
std::vector<FilaOrigen> leeFilas(FbQuery& q);

// The shrimp-farm columns of an origin row, in the order of grouping and ordering
// (bare names without an alias).
QString columnasAcu(const QString& alias = QString());
// The amount columns of the plain form over the line alias.
QString columnasPlanas(const QString& alias);
// The sums of the summarised forms over the line alias; `doble` casts each summed column.
QString columnasSumadas(const QString& alias, bool doble);

// Rounds to 2 decimals with halves to even, as the summarised lines always have.
double R2(double valor);

enum class Forma { Plana, Resumida };

// Which documents are checked against stock before a line is written.
bool revisaExistencia(int tipoDocto, int oriTipo);

// The warehouse of a new line: the origin's, or the caller's under "restNoCopyAlmOri"
// except for credit and debit notes and requisitions.
int almacenLinea(int tipoDocto, int almacenOrigen, int almacenLlamador);

// Runs its function when the scope is left, by return or by exception.
struct AlSalir {
    std::function<void()> f;
    ~AlSalir() { f(); }
};

// The objects of a run on the company database, all in the document object's unit of
// work: the lines and their stock are kept with the document or not at all.
struct Corrida {
    Corrida(UnidadTrabajo& unidad, int tipoDocto);
    FbDatabase& db;
    cPNombres nombres;
    cDMExist exist;
    cDMMovto movto;
    QStringList mensajes;
};

}  // namespace generacion
