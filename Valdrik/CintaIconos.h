#pragma once
// The icons of the ribbon's items: each item is sorted by its caption into a kind
// (document, catalog, report, query, process, configuration, ...) and takes the icon of
// the first specific subject its caption names, or else the generic icon of its kind.
// The icons come from the icon theme the installation script installs, named here so
// that the program looks the same on every machine whatever its desktop prefers.

#include <QIcon>
#include <QString>

namespace cintaIconos {

// The theme the program's icons come from, and the folder it is installed in.
inline constexpr const char* kTema = "breeze";
inline constexpr const char* kCarpetaTemas = "/usr/share/icons";

// Sets the application's icon theme (once; later calls do nothing).
void instalaTema();

// The name of the theme icon for an item with that caption and kind of item
// ('S' drop-down, 'L' large button, anything else a button).
QString nombreIcono(const QString& titulo, char tipo);

// The icon itself; never null: an icon missing from the theme falls back to the
// generic icon of its kind and then to the style's own file icon.
QIcon icono(const QString& titulo, char tipo);

}  // namespace cintaIconos
