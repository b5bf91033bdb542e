#include "Valdrikcsform.h"

#include "runtime/RegistroClases.h"

TdValdrikCSForm::TdValdrikCSForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikCSForm);
