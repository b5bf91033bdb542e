#include "dialogs/SelLotes.h"

#include "platform/grid/GridDatos.h"
#include "runtime/RegistroClases.h"

#include <QLabel>

using namespace sel;

TdLotes2::TdLotes2(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Selección de Lote");
              s.sentencia = QStringLiteral("{filtro}");
              s.columnas = {{QStringLiteral("LOTE"), QStringLiteral("Lote")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Almacén")},
                            {QStringLiteral("TCANT1"), QStringLiteral("Cant. Princ."), QStringLiteral("#,0.00")},
                            {QStringLiteral("TCANT2"), QStringLiteral("Cant. Sec."), QStringLiteral("#,0.00")}};
              s.campoCodigo = QStringLiteral("LOTE");
              s.opciones = SinBuscador | EnterSiempreToma | MarcaPrimero;
              return s;
          }(),
          padre)
{
    txtArticulo = agregaEtiqueta(QStringLiteral("txtArticulo"));
    txtAlmacen = agregaEtiqueta(QStringLiteral("txtAlmacen"));
    connect(grid(), &GridDatos::filaActualCambiada, this,
            [this](int f) { txtAlmacen->setText(f >= 0 ? valorFila(f, QStringLiteral("NOMBRE")).toString() : QString()); });
}

void TdLotes2::preparaSentencia(Sentencia& s, bool)
{
    const QString exist = nombreTabla(QStringLiteral("EXIST_"));
    const QString almac = nombreTabla(QStringLiteral("ALMAC_"));
    // Balances within a cent of zero are not stock.
    const QString saldo = QStringLiteral("e.SaldoUni1 is not null and (e.SaldoUni1 <= -0.01 or e.SaldoUni1 >= 0.01)");
    if (!articulo.isEmpty()) {
        s.filtro = QStringLiteral("select e.Lote, a.Nombre, sum(e.SaldoUni1) as TCant1, sum(e.SaldoUni2) as TCant2\n"
                                  "from %1 e join %2 a on a.Codigo=e.Almacen\n"
                                  "where e.Codigo=:articulo and e.Almacen=:almacen and %3\n"
                                  "group by e.Lote, a.Nombre\norder by e.Lote, a.Nombre")
                       .arg(exist, almac, saldo);
        s.valor(QStringLiteral("articulo"), articulo);
    } else {
        s.filtro = QStringLiteral("select e.Lote, e.Codigo as Nombre, sum(e.SaldoUni1) as TCant1, sum(e.SaldoUni2) as TCant2\n"
                                  "from %1 e join %2 a on a.Codigo=e.Almacen\n"
                                  "where e.Almacen=:almacen and %3\n"
                                  "group by e.Lote, a.Nombre, e.Codigo\norder by e.Lote, a.Nombre, e.Codigo")
                       .arg(exist, almac, saldo);
    }
    s.valor(QStringLiteral("almacen"), almacen);
}

bool TdLotes2::alTomar(const QList<int>& filas)
{
    lote = valorFila(filas.front(), QStringLiteral("LOTE")).toInt();
    nombreLote = valorFila(filas.front(), QStringLiteral("NOMBRE")).toString();
    return true;
}

VALDRIK_REGISTRA_SEL(TdLotes2);
