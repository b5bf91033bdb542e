#include "Valdrikccform.h"

#include "runtime/RegistroClases.h"

TdValdrikCCForm::TdValdrikCCForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikCCForm);
