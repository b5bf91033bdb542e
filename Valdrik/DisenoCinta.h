#pragma once
// The design of the main window's ribbon as data: its tabs in order with their groups
// (each group shows one toolbar; one toolbar may be a group of several tabs), its items
// with the toolbars that link them, the items that open their screen after closing every
// other one, and the reads of the ribbon rights with the items each one governs.
//
// Item kinds: 'B' button, 'L' large button, 'S' sub-menu, 'E' separator, 'T' static text,
// 'N' entry of the navigation bar (its "toolbar" is the navigation group). A toolbar
// written "SUB:<item>" is the drop-down of that sub-menu.

#include <QString>
#include <QStringList>
#include <vector>

namespace diseno {

struct BarraCinta {
    const char* nombre;
    const char* titulo;
};

struct TabCinta {
    const char* nombre;
    const char* titulo;
    const char* barras;  // comma-separated, in group order
};

struct ItemCinta {
    const char* nombre;
    const char* titulo;
    char tipo;
    const char* barras;  // comma-separated; empty: linked nowhere
};

struct LecturaDerecho {
    int numero;
    const char* clave;   // the right's caption in the settings store
    const char* items;   // comma-separated items and navigation entries it governs
};

struct GrupoNavegacion {
    const char* nombre;
    const char* titulo;
};

const std::vector<BarraCinta>& barras();
const std::vector<TabCinta>& tabs();
// Every item: the generated design followed by the window's own commands.
std::vector<ItemCinta> todosLosItems();
const std::vector<ItemCinta>& items();
const std::vector<ItemCinta>& itemsPropios();
const std::vector<GrupoNavegacion>& gruposNavegacion();
// The items whose screen opens after every screen and module form is closed.
const QStringList& exclusivos();
// The reads of the ribbon rights, in reading order.
const std::vector<LecturaDerecho>& lecturas();

}  // namespace diseno
