#include "Valdriksoform.h"

#include "runtime/RegistroClases.h"

TdValdrikSoForm::TdValdrikSoForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikSoForm);
