#include "catalogs/TdReapRecPgo1.h"

#include "dialogs/MantenimientoCatalogo.h"
#include "runtime/RegistroClases.h"

#include <QPushButton>

TdReapRecPgo1::TdReapRecPgo1(QWidget* padre) : TdBorraRecPgo(padre)
{
    setWindowTitle(QStringLiteral("Reaplica Recibo de Pago"));
    cxTomar->setText(QStringLiteral("Reaplicar"));
}

void TdReapRecPgo1::cxTomarClick() { accept(); }

VALDRIK_REGISTRA_CLASE_WIDGET(TdReapRecPgo1);
