#include "cfdi/dialogs/VldCFDOrbalen02.h"

#include <QGroupBox>
#include <QPushButton>

TdCFDOrbalen02::TdCFDOrbalen02(QWidget* padre) : TdCFDOrbalen03(padre)
{
    // Only ever used to stamp: no reason, no related document, no cancel button.
    dxLCGCancelacion->hide();
    cxCancelar->hide();
}

cfdi::DatosTimbre TdCFDOrbalen02::leeRespuesta(const QByteArray& xml, bool) const
{
    return cfdi::leeTimbre32(xml);
}

QString TdCFDOrbalen02::textoQR(const cfdi::DatosTimbre& t, bool) const
{
    return cfdi::textoQR32(t);
}

void TdCFDOrbalen02::alMostrar()
{
    modoCancelacion = false;
    TdCFDOrbalen03::alMostrar();
    dxLCGCancelacion->hide();
    cxCancelar->hide();
}
