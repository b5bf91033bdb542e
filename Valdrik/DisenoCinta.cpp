#include "DisenoCinta.h"

namespace diseno {

const std::vector<ItemCinta>& itemsPropios()
{
    // The window's own commands, the quick-access bar and the group of the active window.
    static const std::vector<ItemCinta> v = {
        {"dxBBCerrarVentanas", "Cerrar Ventanas", 'B', "dxBMMPBAcercaDe"},
        {"dxBBdRepUsr", "Consulta de Permisos de Usuarios", 'B', "dxBMMenuPBar21"},
        {"dxBarButton2", "Mover Barra hacia lado contrario", 'B', "dxBMMenuPBar3"},
        {"dxBarButton3", "Calcular Biorritmo", 'B', "dxBMMenuPBar3"},
        {"dxBarButton4", "Esconder/Mostrar Barra Lateral", 'B', "dxBMMenuPBar3"},
        {"dxBSVentanaActiva", "", 'T', "dxBMMenuPBar6"},
        {"dxBarButton5", "Minimizar", 'B', "dxBMMenuPBar6"},
        {"dxBarButton7", "Maximizar/Normalizar Tamaño de Ventana", 'B', "dxBMMenuPBar6"},
        {"dxBLBActProgramadas", "Actividades Programadas", 'L', "dxBMMenuPBar23"},
    };
    return v;
}

std::vector<ItemCinta> todosLosItems()
{
    std::vector<ItemCinta> v = items();
    for (const ItemCinta& i : itemsPropios()) {
        bool existe = false;
        for (const ItemCinta& j : v)
            if (QLatin1String(j.nombre) == QLatin1String(i.nombre)) existe = true;
        if (!existe) v.push_back(i);
    }
    return v;
}

const std::vector<GrupoNavegacion>& gruposNavegacion()
{
    static const std::vector<GrupoNavegacion> v = {
        {"dxNBGConsutas", "Consultas"},
        {"dxNBGManttos", "Mantenimientos"},
        {"dxNBGCatalogos", "Catálogos"},
        {"dxNBGVentanas", "Ventanas Activas"},
    };
    return v;
}

}  // namespace diseno
