#pragma once
// What the invoice's sections share: the stored form of the key and one statement run in
// the caller's unit with its values bound by name.

#include "factura/Factura.h"
#include "helpers/CapturaOrigen.h"

#include <QVariant>
#include <exception>
#include <initializer_list>
#include <utility>

class UnidadTrabajo;

namespace factura::secciones {

inline QString serieBD(const QString& serie) { return origen::serieClave(serie); }
inline QString serieBD(const ClaveFactura& clave) { return origen::serieClave(clave.serie); }

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// Runs the statement in the unit (retried there on a write conflict); returns the rows
// it changed.
int ejecuta(UnidadTrabajo& unidad, const QString& sql, Valores valores);

// The user's text of an error of the database layer or of a refusal.
QString textoError(const std::exception& e);

// An integer date yyyymmdd of a QDate (0 for a null date) and back (0: a null date).
int fechaEntera(const QDate& fecha);
QDate deFechaEntera(int fecha);

}  // namespace factura::secciones
