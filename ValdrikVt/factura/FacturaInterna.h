#pragma once
// What the invoice's units share: the context of the company, statements run in a unit,
// and the activity-log entries of the invoice.

#include "factura/Factura.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

#include <QVariant>
#include <initializer_list>
#include <utility>

namespace factura::interna {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// Runs a statement in the unit (a write conflict is retried by the unit's policy).
void ejecuta(UnidadTrabajo& u, const QString& sql, Valores valores);
// Opens a select in the unit; the caller walks the query.
void abreConsulta(FbQuery& q, const QString& sql, Valores valores);

// An activity-log entry of the invoice (kind 1 notice, 2 error); never throws.
void anota(const ContextoDatos& c, int tipo, const QString& mensaje, int linea,
           const QString& datos, const ClaveFactura& clave);

// The header's date (yyyymmdd) of the invoice; no value without a header.
std::optional<int> fechaFactura(UnidadTrabajo& u, const ClaveFactura& clave);

// "%.2f" without the workstation's locale.
QString f2(double v);

}  // namespace factura::interna

namespace factura {

struct Factura::Impl {
    FbDatabase* db;
    Instalacion* instal;
    ArchivosFactura archivos;

    ContextoDatos contexto() const { return ContextoDatos::de(*db, instal); }
};

}  // namespace factura
