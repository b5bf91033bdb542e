#include "Valdrikcoform.h"

#include "runtime/RegistroClases.h"

TdValdrikCoForm::TdValdrikCoForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikCoForm);
