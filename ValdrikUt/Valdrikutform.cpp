#include "Valdrikutform.h"

#include "runtime/RegistroClases.h"

TdValdrikUtForm::TdValdrikUtForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikUtForm);
