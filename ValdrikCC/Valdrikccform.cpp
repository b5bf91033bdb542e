#include "Valdrikccform.h"

#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "screens/Pantalla.h"
#include "screens/TdAbonosC.h"
#include "screens/TdElimSalComp.h"
#include "screens/TdRngElimSalComp.h"

#include <atomic>

TdValdrikCCForm::TdValdrikCCForm(QObject* owner) : TdBaseModuloForm(owner) {}

const std::vector<std::pair<const char*, const char*>>& TdValdrikCCForm::catalogo()
{
    static const std::vector<std::pair<const char*, const char*>> c = {
        {"TdAbonosC", "Captura de Abonos a Cartera"},
    };
    return c;
}

const std::vector<std::pair<const char*, const char*>>& TdValdrikCCForm::botones()
{
    static const std::vector<std::pair<const char*, const char*>> b = {
        {"dxBBAbonosC", "TdAbonosC"},
    };
    return b;
}

void TdValdrikCCForm::registraPantallas(TDMValdrik& dm)
{
    // A package loaded again while still loaded must not list its screens twice.
    static std::atomic<bool> hecho{false};
    if (hecho.exchange(true)) return;
    for (const auto& [clase, nombre] : catalogo())
        dm.registrarClaseMenu(QStringLiteral("TdValdrikCC"), QString::fromUtf8(clase), QString::fromUtf8(nombre));
    for (const auto& [boton, clase] : botones())
        dm.registrarBotonMenu(QLatin1String(boton), QLatin1String(clase));
}

void TdValdrikCCForm::muestraFormaTdAbonosC() { Pantalla::muestra<TdAbonosC>(); }
void TdValdrikCCForm::muestraFormaTdCCElimSalComp() { Pantalla::muestra<TdCCElimSalComp>(); }
void TdValdrikCCForm::muestraFormaTdCPElimSalComp() { Pantalla::muestra<TdCPElimSalComp>(); }
void TdValdrikCCForm::muestraFormaTdRngCCElimSalComp() { Pantalla::muestra<TdRngCCElimSalComp>(); }
void TdValdrikCCForm::muestraFormaTdRngCPElimSalComp() { Pantalla::muestra<TdRngCPElimSalComp>(); }

VALDRIK_REGISTRA_CLASE(TdValdrikCCForm);

namespace {
const bool pantallasRegistradas = [] {
    if (DMValdrik) TdValdrikCCForm::registraPantallas(*DMValdrik);
    return true;
}();
}  // namespace
