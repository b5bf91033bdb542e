#include "Valdrikccform.h"

#include "runtime/RegistroClases.h"
#include "screens/TdElimSalComp.h"
#include "screens/TdRngElimSalComp.h"

TdValdrikCCForm::TdValdrikCCForm(QObject* owner) : TdBaseModuloForm(owner) {}

void TdValdrikCCForm::muestraFormaTdCCElimSalComp() { Pantalla::muestra<TdCCElimSalComp>(); }
void TdValdrikCCForm::muestraFormaTdCPElimSalComp() { Pantalla::muestra<TdCPElimSalComp>(); }
void TdValdrikCCForm::muestraFormaTdRngCCElimSalComp() { Pantalla::muestra<TdRngCCElimSalComp>(); }
void TdValdrikCCForm::muestraFormaTdRngCPElimSalComp() { Pantalla::muestra<TdRngCPElimSalComp>(); }

VALDRIK_REGISTRA_CLASE(TdValdrikCCForm);
