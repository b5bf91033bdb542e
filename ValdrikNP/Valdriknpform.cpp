#include "Valdriknpform.h"

#include "runtime/RegistroClases.h"

TdValdrikNPForm::TdValdrikNPForm(QObject* owner) : TdBaseModuloForm(owner) {}

VALDRIK_REGISTRA_CLASE(TdValdrikNPForm);
