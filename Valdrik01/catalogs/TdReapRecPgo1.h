#pragma once
// "Reaplica Recibo de Pago": the series and number of a payment receipt whose receivables
// effects the opener applies again. The fields, look-ups and keys are those of the
// deletion dialog; the button returns OK at once, without a question and without checking
// the receipt: the opener reads cxSerie and cxNoDocto and decides.

#include "cfdi/dialogs/VldBorraRecPgo.h"

class TdReapRecPgo1 : public TdBorraRecPgo {
    Q_OBJECT
public:
    explicit TdReapRecPgo1(QWidget* padre = nullptr);

    void cxTomarClick() override;
};
