#include "Valdrikvtform.h"

#include "runtime/RegistroClases.h"

TdValdrikVtForm::TdValdrikVtForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikVtForm);
