#include "Valdrik01form.h"

#include "configscreens/Vldimportarini.h"
#include "configscreens/Vldinstag.h"
#include "configscreens/Vldinstc.h"
#include "configscreens/Vldselecsucursal.h"
#include "runtime/RegistroClases.h"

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

VALDRIK_REGISTRA_CLASE(TdValdrik01Form);
