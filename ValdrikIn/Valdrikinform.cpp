#include "Valdrikinform.h"

#include "runtime/RegistroClases.h"

TdValdrikInForm::TdValdrikInForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikInForm);
