#include "dialogs/TdKv4SelInsumosTbl.h"

#include "dialogs/SelComun.h"
#include "runtime/RegistroClases.h"

using namespace sel;

TdKv4SelInsumosTbl::TdKv4SelInsumosTbl(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Liquidación");
              s.sentencia = QStringLiteral("select NOTABLA, DESCRIPCION\nfrom {tabla}\n"
                                           "group by notabla, descripcion\n");
              s.columnas = {{QStringLiteral("NOTABLA"), QStringLiteral("No. Tabla")},
                            {QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción")}};
              s.campoCodigo = QStringLiteral("NOTABLA");
              s.opciones = SinBuscador | EnterSiempreToma | SinNavegacion;
              s.ancho = 560;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("RINTB_"));
}

bool TdKv4SelInsumosTbl::alTomar(const QList<int>& filas)
{
    noTabla = valorFila(filas.front(), QStringLiteral("NOTABLA")).toInt();
    descripcion = valorFila(filas.front(), QStringLiteral("DESCRIPCION")).toString().trimmed();
    return true;
}

VALDRIK_REGISTRA_SEL(TdKv4SelInsumosTbl);
