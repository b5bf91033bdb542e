#include "Valdrikemform.h"

#include "runtime/RegistroClases.h"

TdValdrikEmForm::TdValdrikEmForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikEmForm);
