#include "Valdrikcnform.h"

#include "runtime/RegistroClases.h"

TdValdrikCnForm::TdValdrikCnForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikCnForm);
