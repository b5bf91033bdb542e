#pragma once
// The stamping dialog of CFDI 3.2 documents: the CFDI 3.3 / 4.0 dialog, stamping only,
// reading the CFDI 3.2 and TimbreFiscalDigital 1.0 attribute names and building the
// CFDI 3.2 verification text. It shares the "Orbalen02" settings with that dialog.

#include "cfdi/dialogs/VldCFDOrbalen03.h"

class TdCFDOrbalen02 : public TdCFDOrbalen03 {
    Q_OBJECT
public:
    explicit TdCFDOrbalen02(QWidget* padre = nullptr);

protected:
    cfdi::DatosTimbre leeRespuesta(const QByteArray& xml, bool retencion) const override;
    QString textoQR(const cfdi::DatosTimbre& t, bool retencion) const override;
    void alMostrar() override;
};
