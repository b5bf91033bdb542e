#pragma once
// The named texts of the central data module (stored-procedure templates, SAT
// transformations) are declared where they belong, one per source file, and gathered
// here; the data module copies them into its dxMemProced table when it is created.
//
//   VALDRIK_TEXTO_NOMBRADO(invSumaInv, R"SQL(create procedure %s (...) as begin ... end)SQL");

#include <QString>
#include <utility>
#include <vector>

namespace textosNombrados {

bool registra(const char* nombre, const char* texto);
// Every registered text, in registration order (name, text).
std::vector<std::pair<QString, QString>> todos();

}  // namespace textosNombrados

#define VALDRIK_TEXTO_NOMBRADO(nombre, texto) \
    static const bool valdrik_texto_##nombre = ::textosNombrados::registra(#nombre, texto)
