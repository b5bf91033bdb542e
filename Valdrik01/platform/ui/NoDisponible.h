#pragma once
// The one text of an option whose screen is not built yet, named by its caption: the main
// window's menus and the buttons of screens waiting for their part say it alike.

#include <QString>

namespace mensajes {
QString textoNoDisponible(const QString& titulo);
}  // namespace mensajes
