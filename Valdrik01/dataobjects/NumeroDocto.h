#pragma once
// The numbers of new documents and of new lines, reserved inside the caller's unit of
// work: the next number is the highest stored plus one, and the insert itself is the
// reservation. When another workstation took the same number meanwhile, the insert meets
// the table's key and the next number is tried, so two documents (or two lines) written
// at once both survive, each with its own number.

#include <QString>
#include <functional>

class UnidadTrabajo;

namespace numeracion {

// The highest NODOCTO of the type and series in DOCTO_, plus one (1 for the first). The
// series as stored (one blank for none).
int siguienteDocto(UnidadTrabajo& unidad, int tipo, const QString& serie);
// The highest LINEA of the document in MOVTO_, plus one (1 for the first).
int siguienteLinea(UnidadTrabajo& unidad, int tipo, const QString& serie, int noDocto);

// Runs inserta(numero) from the proposed number (0: siguienteDocto) and, on a duplicate key,
// with the next free number, up to `intentos` times. Returns the number the insert kept.
// Any other error, or the last duplicate, reaches the caller.
int reservaDocto(UnidadTrabajo& unidad, int tipo, const QString& serie, int propuesto,
                 const std::function<void(int numero)>& inserta, int intentos = 20);
// The same for a line of a document (the next line each time).
int reservaLinea(UnidadTrabajo& unidad, int tipo, const QString& serie, int noDocto,
                 const std::function<void(int linea)>& inserta, int intentos = 20);

// Whether the error is the table's key refusing a number already taken.
bool esClaveDuplicada(const std::exception& e);

}  // namespace numeracion
