#include "PruebaContab.h"
#include "pantallas/TdConCambiCuent.h"
#include "pantallas/TdConCopCuent.h"
#include "pantallas/TdConCuentasC.h"
#include "pantallas/TdConSelCenCos.h"
#include "pantallas/TdConSelCtas.h"
#include "pantallas/TdSelEjePer.h"
#include "platform/widgets/EditBusqueda.h"
#include <QApplication>
#include <QTest>
namespace {
void guarda(QWidget& w, const char* n)
{
    w.resize(1366, 768);
    w.show();
    QTest::qWait(50);
    w.grab().save(QStringLiteral("/tmp/contab_%1.png").arg(n));
}
TEST_F(PruebaContab, capturas)
{
    cuenta({1102}, "Bancos");
    cuenta({1102, 2}, "Banco del Norte");
    cuenta({1102, 2, 4}, "Cuenta de cheques");
    { TdConCuentasC p; p.show(); p.cxBE[0]->setText("1102"); p.enterNivel(0); guarda(p, "cuentas"); }
    { TdConCuentasC p; p.show(); p.cxBE[0]->setText("1103"); p.enterNivel(0); guarda(p, "cuentas_nueva"); }
    { TdConCopCuent p; guarda(p, "copia"); }
    { TdConCambiCuent p; guarda(p, "recodifica"); }
    { TdConSelCtas p; guarda(p, "selctas"); }
    { TdSelEjePer p; guarda(p, "selejeper"); }
    { TdConSelCenCos p; guarda(p, "selcencos"); }
}
}
