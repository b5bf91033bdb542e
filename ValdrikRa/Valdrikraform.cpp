#include "Valdrikraform.h"

#include "runtime/RegistroClases.h"

TdValdrikRaForm::TdValdrikRaForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikRaForm);
