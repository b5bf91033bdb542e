#include "dialogs/SelDocumentos.h"

#include "dialogs/SelComun.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/FechaNula.h"
#include "runtime/RegistroClases.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sel;

namespace {

Declaracion especFija(const char* caption, const QString& sentencia, std::vector<Columna> columnas,
               const char* codigo, unsigned opciones)
{
    Declaracion s;
    s.caption = QString::fromUtf8(caption);
    s.sentencia = sentencia;
    s.columnas = std::move(columnas);
    s.campoCodigo = QString::fromLatin1(codigo);
    s.opciones = SinBuscador | opciones;
    s.nombreTomar = QStringLiteral("cxButton1");
    return s;
}

}  // namespace

// ------------------------------------------------------------------ series

TdSelSeries::TdSelSeries(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Serie");
              s.grupoBusqueda = QStringLiteral("Serie a Localizar");
              s.nombreBuscador = QStringLiteral("vSeries");
              s.nombreTomar = QStringLiteral("cxButton1");
              s.columnas = {{QStringLiteral("SERIE"), QStringLiteral("Serie")}};
              s.campoCodigo = QStringLiteral("SERIE");
              s.sentencia = QStringLiteral("select UPPER(Serie) as Serie\nfrom {t:SERIE_}\nwhere CodArt=:articulo "
                                           "{filtro}and Serie<>' ' and not Serie is null {cond}\n");
              s.envoltura = QStringLiteral("And (%1)");
              s.buscadas = {QStringLiteral("Serie")};
              s.opciones = EnterSiempreToma | TecleoSoloReinicia | BuscarNuncaInactivo | CodigoTexto;
              return s;
          }(),
          padre)
{
    setSeleccionMultiple(true);
}

void TdSelSeries::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("articulo"), articulo);
    // Documents that take goods out only offer the serial numbers still in stock.
    static const int kSalidas[] = {300, 500, 550, 600, 700, 4000};
    for (int t : kSalidas)
        if (t == tipo) s.filtro = QStringLiteral("and (SalTipo=0 or SalTipo is null) ");
}

TdSelSerieDoctos::TdSelSerieDoctos(QWidget* padre)
    : TdSelFrame(especFija("Series de Doctos.",
                           QStringLiteral("select Serie, count(*) Doctos,\n\t   max(NoDocto) Ultimo\nfrom "
                                          "{t:DOCTO_}\nwhere Tipo=:tipo\ngroup by Serie\n"),
                           {{QStringLiteral("SERIE"), QStringLiteral("Serie")},
                            {QStringLiteral("DOCTOS"), QStringLiteral("No.Doctos.")},
                            {QStringLiteral("ULTIMO"), QStringLiteral("Último Docto.")}},
                           "SERIE", SinTeclas | CodigoTexto),
                 padre)
{
}

void TdSelSerieDoctos::preparaSentencia(Sentencia& s, bool) { s.valor(QStringLiteral("tipo"), tipo); }

// ------------------------------------------------------------------ dates

TdSelFecPre::TdSelFecPre(QWidget* padre)
    : TdSelFrame(especFija("Seleccione",
                           QStringLiteral("select Fecha, count(*) TCodArt\nfrom {t:NVOPR_}\ngroup by Fecha\norder by Fecha\n"),
                           {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                            {QStringLiteral("TCODART"), QStringLiteral("Productos")}},
                           "FECHA", EnterSiempreToma | SinNavegacion),
                 padre)
{
}

bool TdSelFecPre::alTomar(const QList<int>& filas)
{
    fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    return true;
}

TdSelInvFis::TdSelInvFis(QWidget* padre)
    : TdSelFrame(especFija("Selecciona Inventario Físico",
                           QStringLiteral("select Fecha\nfrom {t:INVFI_}\ngroup by Fecha\n"),
                           {{QStringLiteral("FECHA"), QStringLiteral("Fecha de Inventario"), QString(), &fechaCorta}},
                           "FECHA", SinTeclas),
                 padre)
{
}

bool TdSelInvFis::alTomar(const QList<int>& filas)
{
    fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    return true;
}

TdSelTCambioDLL::TdSelTCambioDLL(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s = especFija("Tipo de Cambio Dolares",
                                 QStringLiteral("select *\nfrom {t:DOLAR_}\nwhere fecha >= :fi and fecha <= :ff\n"),
                                 {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                                  {QStringLiteral("TCAMBIOV"), QStringLiteral("Tipo de Cambio"),
                                   QStringLiteral(",0.0000;-,0.0000")}},
                                 "FECHA", SinTeclas);
              s.nombreTomar = QStringLiteral("cxButton2");
              return s;
          }(),
          padre)
{
    auto* grupo = new QGroupBox(QStringLiteral("Fecha:"), this);
    auto* fila = new QHBoxLayout(grupo);
    fila->addWidget(new QLabel(QStringLiteral("Del:"), grupo));
    cxFecIni = new FechaNula(grupo);
    cxFecIni->setObjectName(QStringLiteral("cxFecIni"));
    fila->addWidget(cxFecIni);
    fila->addWidget(new QLabel(QStringLiteral("Al:"), grupo));
    cxFecFin = new FechaNula(grupo);
    cxFecFin->setObjectName(QStringLiteral("cxFecFin"));
    fila->addWidget(cxFecFin);
    auto* buscar = new QPushButton(QStringLiteral("Buscar"), grupo);
    buscar->setObjectName(QStringLiteral("cxButton1"));
    buscar->setAutoDefault(false);
    connect(buscar, &QPushButton::clicked, this, &TdSelFrame::sbBuscarClick);
    fila->addWidget(buscar);
    fila->addStretch();
    cuerpo()->insertWidget(0, grupo);
    grid()->setBusquedaIncremental(0);
    grid()->setIndicadorFila(true);
}

void TdSelTCambioDLL::alMostrarAntes()
{
    const QDate hoy = reloj::hoy();
    cxFecIni->setFecha(QDate(hoy.year(), hoy.month(), 1));
    cxFecFin->setFecha(QDate(hoy.year(), hoy.month(), hoy.daysInMonth()));
}

void TdSelTCambioDLL::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("fi"), cxFecIni->fechaEntera());
    s.valor(QStringLiteral("ff"), cxFecFin->fechaEntera());
}

bool TdSelTCambioDLL::alTomar(const QList<int>& filas)
{
    fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    tipoCambio = valorFila(filas.front(), QStringLiteral("TCAMBIOV")).toDouble();
    return true;
}

// ------------------------------------------------------------------ prices and batches

TdSelPrecio::TdSelPrecio(QWidget* padre)
    : TdSelFrame(especFija("Selección de Precio",
                           // A price type of 0 units has no unit price (null, taken as 0)
                           // instead of failing the whole list.
                           QStringLiteral("select p.CodArt, p.Tipo, tp.Nombre, p.Precio, tp.Unidades,\n"
                                          "p.Precio / nullif(tp.Unidades, 0) as PUnit\nfrom {t:ARTPR_} p\n"
                                          "left outer join {t:TPREC_} tp\non (tp.Tipo=p.Tipo)\nwhere p.CodArt=:codart"),
                           {{QStringLiteral("NOMBRE"), QStringLiteral("Tipo de Precio")},
                            {QStringLiteral("PRECIO"), QStringLiteral("Precio"), QStringLiteral(",0.00;-,0.00")},
                            {QStringLiteral("UNIDADES"), QStringLiteral("Unidades"), QStringLiteral(",0.00;-,0.00")},
                            {QStringLiteral("PUNIT"), QStringLiteral("P.Unitario"), QStringLiteral(",0.00;-,0.00")}},
                           "PUNIT", SinTomar | EnterSiempreToma | SinNavegacion),
                 padre)
{
    grid()->setBusquedaIncremental(0);
}

void TdSelPrecio::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("codart"), codArt.trimmed().toUpper());
}

bool TdSelPrecio::alTomar(const QList<int>& filas)
{
    precio = valorFila(filas.front(), QStringLiteral("PUNIT")).toDouble();
    return true;
}

TdSelPrecDscto::TdSelPrecDscto(QWidget* padre)
    : TdSelFrame(especFija("Selección de Precios según Tabla de Dsctos.",
                           QStringLiteral("select d.NoTabla, d.Codigo, c.Nombre, cast(:precio as double precision) * "
                                          "(100 - d.DsctoxC) / 100 as Precio, d.DsctoxC\nfrom {t:DSCTO_} d\n"
                                          "left outer join {t:CLACL_} c\non (c.Codigo=d.Codigo)\nwhere d.Codigo<>0 "
                                          "and d.Codigo is not null and d.NoTabla=:notabla"),
                           {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Concepto")},
                            {QStringLiteral("PRECIO"), QStringLiteral("Precio"), QStringLiteral("#,0.000")},
                            {QStringLiteral("DSCTOXC"), QStringLiteral("Descto."), QString(),
                             [](const QVariant& v) {
                                 return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2) + u'%';
                             }}},
                           "PRECIO", SinTomar | EnterSiempreToma | SinNavegacion | SinEsc),
                 padre)
{
    grid()->setBusquedaIncremental(1);
}

void TdSelPrecDscto::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("precio"), precio);
    s.valor(QStringLiteral("notabla"), noTabla);
}

bool TdSelPrecDscto::alTomar(const QList<int>& filas)
{
    precio = valorFila(filas.front(), QStringLiteral("PRECIO")).toDouble();
    return true;
}

TdSLoteCodArt2::TdSLoteCodArt2(QWidget* padre)
    : TdSelFrame(especFija("Selección de Código de Artículo por Lote",
                           QStringLiteral("select e.Codigo, ar.Nombre as NomArt,\ne.Almacen, al.Nombre as NomAlm,\n"
                                          "e.Lote, e.SaldoUni1, e.SaldoUni2\nfrom {t:EXIST_} e\nleft outer join "
                                          "{t:ARTIC_} ar\non (ar.Codigo=e.Codigo)\nleft outer join {t:ALMAC_} al\n"
                                          "on (al.Codigo=e.Almacen)\nwhere e.Lote=:lote And (e.SaldoUni1 <= -0.01 or "
                                          "e.SaldoUni1 >= 0.01) and e.SaldoUni1 is not null "),
                           {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                            {QStringLiteral("NOMALM"), QStringLiteral("Almacén")},
                            {QStringLiteral("SALDOUNI1"), QStringLiteral("Saldo Princ."), QStringLiteral("#,0.00")},
                            {QStringLiteral("SALDOUNI2"), QStringLiteral("Saldo Sec."), QStringLiteral("#,0.00")}},
                           "CODIGO", EnterSiempreToma | SinNavegacion | CodigoTexto),
                 padre)
{
    auto* grupo = new QGroupBox(QStringLiteral("Lote"), this);
    auto* fila = new QHBoxLayout(grupo);
    fila->addWidget(new QLabel(QStringLiteral("Lote"), grupo));
    cuerpo()->insertWidget(0, grupo);
}

void TdSLoteCodArt2::preparaSentencia(Sentencia& s, bool) { s.valor(QStringLiteral("lote"), lote); }

void TdSLoteCodArt2::done(int resultado)
{
    const int f = filaActual();
    codigo = f >= 0 ? valorFila(f, QStringLiteral("CODIGO")).toString() : QString();
    nomArt = f >= 0 ? valorFila(f, QStringLiteral("NOMART")).toString() : QString();
    almacen = f >= 0 ? valorFila(f, QStringLiteral("ALMACEN")).toInt() : 0;
    TdSelFrame::done(resultado);
}

VALDRIK_REGISTRA_SEL(TdSelSeries);
VALDRIK_REGISTRA_SEL(TdSelSerieDoctos);
VALDRIK_REGISTRA_SEL(TdSelFecPre);
VALDRIK_REGISTRA_SEL(TdSelInvFis);
VALDRIK_REGISTRA_SEL(TdSelTCambioDLL);
VALDRIK_REGISTRA_SEL(TdSelPrecio);
VALDRIK_REGISTRA_SEL(TdSelPrecDscto);
VALDRIK_REGISTRA_SEL(TdSLoteCodArt2);
