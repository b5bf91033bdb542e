#include "Valdrik01form.h"

#include <utility>

#include "catalogs/TdDirectorioC2.h"
#include "catalogs/TdDolaresC2.h"
#include "catalogs/TdSegmentosC.h"
#include "catalogs/TdTemplateC.h"
#include "configscreens/Vldimportarini.h"
#include "configscreens/Vldinstag.h"
#include "configscreens/Vldinstc.h"
#include "configscreens/Vldselecsucursal.h"
#include "platform/memtable/TablaMemoria.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"

TdValdrik01Form::TdValdrik01Form(QObject* owner) : TdBaseModuloForm(owner) {}

// The two settings screens are modal, as the main window shows them: each save acts on
// the one settings object every open screen reads.
void TdValdrik01Form::muestraFormaTdInstalG()
{
    TdInstalG d;
    d.exec();
}

void TdValdrik01Form::muestraFormaTdInstalC()
{
    TdInstalC d;
    d.exec();
}

void TdValdrik01Form::muestraFormaTdSelecSucursal()
{
    Pantalla::muestra<TdSelecSucursal>(QStringLiteral("dSelecSucursal"));
}

void TdValdrik01Form::muestraFormaTdImportarIniAnterior()
{
    Pantalla::muestra<TdImportarIniAnterior>(QStringLiteral("dImportarIniAnterior"));
}

// The directory and the templates are dialogs that the other screens also open modally;
// from the menu they are MDI children like the rest.
void TdValdrik01Form::muestraFormaTdDirectorioC2()
{
    Pantalla::muestraDialogo<TdDirectorioC2>(QStringLiteral("dDirectorioC2"));
}

void TdValdrik01Form::muestraFormaTdTemplateC()
{
    Pantalla::muestraDialogo<TdTemplateC>(QStringLiteral("dTemplateC"));
}

void TdValdrik01Form::muestraFormaTdDolaresC2()
{
    Pantalla::muestraDialogo<TdDolaresC2>(QStringLiteral("dDolaresC2"));
}

void TdValdrik01Form::muestraFormaTdSegmentosC() { Pantalla::muestra<TdSegmentosC>(QStringLiteral("dSegmentosC")); }

void TdValdrik01Form::registerValdrik01Form(TDMValdrik& dm)
{
    const QString paquete = QStringLiteral("TdValdrik01");
    if (dm.dxMDOpcionesMenu->locate({QStringLiteral("Paquete"), QStringLiteral("Pantalla")},
                                    {paquete, QStringLiteral("TdInstalG")}))
        return;
    static constexpr std::pair<const char*, const char*> pantallas[] = {
        {"TdInstalG", "Personalización General del Sistema"},
        {"TdInstalC", "Configuración de Bases de Datos y Archivos"},
        {"TdSelecSucursal", "Seleccione Sucursa"},
        {"TdImportarIniAnterior", "Importación de Ini Anterior"},
        {"TdConsecutivoCtes", "Consecutivo de Cliente"},
        {"TdVqxSelecSucursal", "Activar Instalaciones Hestian"},
        {"TdDirectorioC2", "Directorio de Contactos"},
        {"TdTemplateC", "Mantenimiento a Templates"},
        {"TdDolaresC2", "Mantenimiento a Dólares"},
        {"TdSegmentosC", "Precios de Segmentos"},
    };
    for (const auto& [clase, nombre] : pantallas)
        dm.registrarClaseMenu(paquete, QLatin1String(clase), QString::fromUtf8(nombre));
    dm.registrarBotonMenu(QStringLiteral("dxBBdImportarIniAnterior"), QStringLiteral("TdImportarIniAnterior"));
    dm.registrarBotonMenu(QStringLiteral("dxBBActivarSucursales"), QStringLiteral("TdSelecSucursal"));
    dm.registrarBotonMenu(QStringLiteral("dxNBICatDirectorio"), QStringLiteral("TdDirectorioC2"));
    dm.registrarBotonMenu(QStringLiteral("dxBBdTemplateC"), QStringLiteral("TdTemplateC"));
    dm.registrarBotonMenu(QStringLiteral("dxBBManttoTCambios"), QStringLiteral("TdDolaresC2"));
    dm.registrarBotonMenu(QStringLiteral("dxBBdSegmentosC"), QStringLiteral("TdSegmentosC"));
}

VALDRIK_REGISTRA_CLASE(TdValdrik01Form);
