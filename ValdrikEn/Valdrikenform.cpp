#include "Valdrikenform.h"

#include "runtime/RegistroClases.h"

TdValdrikEnForm::TdValdrikEnForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikEnForm);
