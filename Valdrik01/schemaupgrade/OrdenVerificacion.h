#pragma once
// The fixed order in which the schema verification names the tables of a company
// database, with the module switches that guard each group of steps.

#include <QString>
#include <functional>
#include <vector>

namespace verificacion {

// Work that runs right after a step, without a timing line of its own.
enum class Despues { nada, catalogosContables, ajustaFBCEn };

struct Paso {
    const char* codigo;    // table code, or the whole fixed name of a system table
    const char* clave;     // settings key of the name part; null for a fixed name
    bool sistema = false;  // served by the system generator
    Despues despues = Despues::nada;
};

struct Grupo {
    std::vector<const char*> modulos;  // Instalacion switches, any of them on; none: always
    std::vector<Paso> pasos;
};

const std::vector<Grupo>& orden();

// The installation switch of that name ("esCxC" ...) for the session's company; false
// for a name the run does not use.
bool interruptor(const QString& nombre);
// Whether the run verifies the group: always when it names no switch, otherwise when
// one of its switches is on, asked in order until the first one that is.
bool grupoActivo(const Grupo& grupo, const std::function<bool(const QString&)>& activo);

}  // namespace verificacion
