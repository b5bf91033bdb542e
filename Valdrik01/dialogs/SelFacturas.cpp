#include "dialogs/SelFacturas.h"

#include "dialogs/SelComun.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/Vldrutinas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace sel;

namespace {

const QString kOrden = QStringLiteral("d.Fecha desc, d.Serie, d.NoDocto desc");
const QString kTotal = QStringLiteral(
    "(select sum(Monto - IDescto + Impto1 + Impto2)\n               from {t:MOVTO_}\n"
    "               where Tipo=d.Tipo and Serie=d.Serie and NoDocto=d.NoDocto\n              ) as TotFac\n");

// Dates up to 1 January 1900 are no date at all.
QString fechaOVacia(const QVariant& v) { return v.toInt() <= 19000101 ? QString() : fechaCorta(v); }
QString timbrada(const QVariant& v) { return v.toString().trimmed().isEmpty() ? QStringLiteral("-") : QStringLiteral("Si"); }

Declaracion especFacturas(const char* caption, const QString& sentencia, std::vector<Columna> columnas)
{
    Declaracion s;
    s.caption = QString::fromUtf8(caption);
    s.sentencia = sentencia;
    s.columnas = std::move(columnas);
    s.campoCodigo = QStringLiteral("NODOCTO");
    s.opciones = SinBuscador | SinTomar | SinEsc;
    s.errorBusqueda = QStringLiteral("%1");
    s.ancho = 760;
    return s;
}

}  // namespace

TdSelFacturasBase::TdSelFacturasBase(const Declaracion& decl, QWidget* padre) : TdSelFrame(decl, padre)
{
    orden = kOrden;
    auto* grupo = new QGroupBox(QStringLiteral("Seleccione Rangos"), this);
    grupo->setObjectName(QStringLiteral("dxLayoutGroupRangos"));
    auto* fila = new QHBoxLayout(grupo);
    cxUltimos30 = new QCheckBox(QStringLiteral("Mostrar los últimos 30 días solamente a partir de hoy"), grupo);
    cxUltimos30->setObjectName(QStringLiteral("cxUltimos30"));
    cxUltimos30->setChecked(true);
    cxFecha = new FechaNula(grupo);
    cxFecha->setObjectName(QStringLiteral("cxFecha"));
    cxFecha->limpia();
    cxFecha->setEnabled(false);
    auto* serie = new EditTexto(grupo);
    serie->setMayusculas(true);
    serie->setObjectName(QStringLiteral("cxSerie"));
    cxSerie = serie;
    cxBuscar = new QPushButton(QStringLiteral("Buscar"), grupo);
    cxBuscar->setObjectName(QStringLiteral("cxBuscar"));
    cxBuscar->setAutoDefault(false);
    fila->addWidget(cxUltimos30);
    fila->addWidget(new QLabel(QStringLiteral("Fecha:"), grupo));
    fila->addWidget(cxFecha);
    fila->addWidget(new QLabel(QStringLiteral("Serie:"), grupo));
    fila->addWidget(cxSerie);
    fila->addWidget(cxBuscar);
    const int pos = cuerpo()->indexOf(grid());
    cuerpo()->insertWidget(pos, grupo);

    connect(cxBuscar, &QPushButton::clicked, this, &TdSelFacturasBase::cxBuscarClick);
    connect(cxFecha, &FechaNula::fechaCambiada, this, [this] { cxBuscar->setEnabled(true); });
    connect(cxSerie, &QLineEdit::textChanged, this, [this] { cxBuscar->setEnabled(true); });
    connect(cxUltimos30, &QCheckBox::toggled, this, [this](bool si) {
        cxFecha->setEnabled(!si);
        cxBuscar->setEnabled(true);
    });
    teclas()->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterFacturas(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterFacturas(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscFacturas(); });
}

void TdSelFacturasBase::alMostrar()
{
    if (property("valdrikMostrado").toBool()) return;
    TdSelFrame::alMostrar();
    cxBuscar->setEnabled(false);
}

void TdSelFacturasBase::cxBuscarClick()
{
    sbBuscarClick();
    cxBuscar->setEnabled(false);
}

void TdSelFacturasBase::EnterFacturas()
{
    if (cxBuscar->isEnabled())
        cxBuscarClick();
    else
        sbTomarClick();
}

void TdSelFacturasBase::EscFacturas()
{
    if (cxFecha->hasFocus()) {
        EscExecute();
        return;
    }
    teclas()->anterior();
}

void TdSelFacturasBase::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("tipo"), tipo);
    QString cond;
    if (!cxSerie->text().trimmed().isEmpty()) cond += QStringLiteral(" and ") + sRango2Where(cxSerie->text(), QStringLiteral("d.Serie"));
    if (cxUltimos30->isChecked()) {
        // No upper bound: documents dated after today are listed too.
        cond += QStringLiteral(" and d.Fecha>=:desde");
        s.valor(QStringLiteral("desde"), reloj::hoy().addDays(-30).toString(QStringLiteral("yyyyMMdd")).toInt());
    } else if (!cxFecha->esNula()) {
        cond += QStringLiteral(" and d.Fecha=:fecha");
        s.valor(QStringLiteral("fecha"), cxFecha->fechaEntera());
    }
    s.filtro = cond;
}

bool TdSelFacturasBase::alTomar(const QList<int>& filas)
{
    serie = valorFila(filas.front(), QStringLiteral("SERIE")).toString();
    noDocto = valorFila(filas.front(), QStringLiteral("NODOCTO")).toInt();
    return true;
}

// ------------------------------------------------------------------ the general one

TdSelFacturas::TdSelFacturas(QWidget* padre)
    : TdSelFacturasBase(
          especFacturas("Seleccione Documento",
                        QStringLiteral("select d.Serie, d.NoDocto, d.Fecha, d.cfdiuuid,\n\t   "
                                       "case when :proveedor = 1 then (Select Nombre From {t:PROVE_} where Codigo = "
                                       "d.CliPro) else d.Nombre end As Nombre, ")
                            + kTotal + QStringLiteral("from {t:DOCTO_} d\nwhere d.Tipo=:tipo {filtro}\norder by {orden}\n"),
                        {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaOVacia},
                         {QStringLiteral("SERIE"), QStringLiteral("Serie")},
                         {QStringLiteral("NODOCTO"), QStringLiteral("No. Docto.")},
                         {QStringLiteral("TOTFAC"), QStringLiteral("Importe"), QStringLiteral("#,0.00")},
                         {QStringLiteral("NOMBRE"), QStringLiteral("Cliente")},
                         {QStringLiteral("CFDIUUID"), QStringLiteral("Timbrada"), QString(), &timbrada}}),
          padre)
{
}

void TdSelFacturas::alMostrar()
{
    modelo()->setTitulo(4, proveedor == 1 ? QStringLiteral("Proveedor") : QStringLiteral("Cliente"));
    TdSelFacturasBase::alMostrar();
}

void TdSelFacturas::preparaSentencia(Sentencia& s, bool busqueda)
{
    TdSelFacturasBase::preparaSentencia(s, busqueda);
    s.valor(QStringLiteral("proveedor"), proveedor);
}

bool TdSelFacturas::alTomar(const QList<int>& filas)
{
    TdSelFacturasBase::alTomar(filas);
    fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    uuid = valorFila(filas.front(), QStringLiteral("CFDIUUID")).toString().trimmed();
    return true;
}

// ------------------------------------------------------------------ pending ones

TdSelFacturas2::TdSelFacturas2(QWidget* padre)
    : TdSelFacturasBase(
          especFacturas("Seleccione Documento",
                        QStringLiteral("select d.Serie, d.NoDocto, d.Fecha,\n\t   d.Nombre, ") + kTotal
                            + QStringLiteral("from {t:DOCTO_} d\nwhere d.Tipo=:tipo and d.Status <> 0 {filtro}\n"
                                             "order by {orden}\n"),
                        {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                         {QStringLiteral("SERIE"), QStringLiteral("Serie")},
                         {QStringLiteral("NODOCTO"), QStringLiteral("No. Docto.")},
                         {QStringLiteral("TOTFAC"), QStringLiteral("Importe"), QStringLiteral("#,0.00")},
                         {QStringLiteral("NOMBRE"), QStringLiteral("Cliente")}}),
          padre)
{
}

// ------------------------------------------------------------------ invoices a delivery note supplies

TdSelFacturas3::TdSelFacturas3(QWidget* padre)
    : TdSelFacturasBase(
          especFacturas("Seleccione Documento No Surtido Completamente",
                        QStringLiteral("select d.Serie, d.NoDocto, d.Fecha,\n\t   max(d.Nombre) as Nombre, \n    ")
                            + kTotal
                            + QStringLiteral("from {t:DOCTO_} d\n     left outer join {t:MOVTO_} m\n"
                                             "          on(m.TIPO = d.TIPO and m.SERIE = d.SERIE and m.NODOCTO = "
                                             "d.NODOCTO)\nwhere d.Tipo=:tipo {filtro}\n"
                                             "group by d.TIPO,d.SERIE,d.NODOCTO,d.FECHA\norder by {orden}\n"),
                        {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                         {QStringLiteral("SERIE"), QStringLiteral("Serie")},
                         {QStringLiteral("NODOCTO"), QStringLiteral("No.Docto.")},
                         {QStringLiteral("NOMBRE"), QStringLiteral("Cliente")},
                         {QStringLiteral("TOTFAC"), QStringLiteral("Importe"), QStringLiteral(",0.00;-,0.00")}}),
          padre)
{
    // The caller reads the first row's document as soon as a search has run.
    connect(modelo(), &QAbstractItemModel::modelReset, this, [this] {
        const bool hay = modelo()->rowCount() > 0;
        serie = hay ? valorFila(0, QStringLiteral("SERIE")).toString() : QString();
        noDocto = hay ? valorFila(0, QStringLiteral("NODOCTO")).toInt() : 0;
        fecha = hay ? valorFila(0, QStringLiteral("FECHA")).toInt() : 0;
    });
}

// The frame closes its list when it goes; this part must not hear of it by then.
TdSelFacturas3::~TdSelFacturas3() { disconnect(modelo(), nullptr, this, nullptr); }

bool TdSelFacturas3::alTomar(const QList<int>& filas)
{
    TdSelFacturasBase::alTomar(filas);
    fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    return true;
}

// ------------------------------------------------------------------ purchases

TdSelCompras::TdSelCompras(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Selección de Documento");
              s.sentencia = QStringLiteral("select d.Serie, d.NoDocto, d.Fecha,\n\t   p.Nombre,\n\t   ") + kTotal
                            + QStringLiteral("from {t:DOCTO_} d\n\t left outer join {t:PROVE_} p\n\t\t  on "
                                             "(p.Codigo=d.CliPro)\nwhere d.Tipo=:tipo\norder by d.Fecha desc\n");
              s.columnas = {{QStringLiteral("SERIE"), QStringLiteral("Serie")},
                            {QStringLiteral("NODOCTO"), QStringLiteral("No.Docto")},
                            {QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                            {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                            {QStringLiteral("TOTFAC"), QStringLiteral("Total"), QStringLiteral("#,0.00")}};
              s.campoCodigo = QStringLiteral("NODOCTO");
              s.opciones = SinBuscador | SinTomar | EnterSiempreToma | SinNavegacion;
              s.ancho = 680;
              return s;
          }(),
          padre)
{
    grid()->setBusquedaIncremental(GridDatos::ColumnaEnfocada);
}

void TdSelCompras::preparaSentencia(Sentencia& s, bool) { s.valor(QStringLiteral("tipo"), tipo); }

bool TdSelCompras::alTomar(const QList<int>& filas)
{
    serie = valorFila(filas.front(), QStringLiteral("SERIE")).toString();
    noDocto = valorFila(filas.front(), QStringLiteral("NODOCTO")).toInt();
    return true;
}

// ------------------------------------------------------------------ one document typed with help

TdSelDocto::TdSelDocto(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione");
              s.sentencia = QStringLiteral("select d.Serie, d.NoDocto, d.Fecha\nfrom {t:DOCTO_} d \nwhere d.Tipo=:tipo "
                                           "{filtro}\norder by {orden}\n");
              s.columnas = {{QStringLiteral("FECHA"), QStringLiteral("Fecha"), QString(), &fechaCorta},
                            {QStringLiteral("SERIE"), QStringLiteral("Serie")},
                            {QStringLiteral("NODOCTO"), QStringLiteral("Documento")}};
              s.campoCodigo = QStringLiteral("NODOCTO");
              s.opciones = SinBuscador | SinTomar | SinEsc;
              s.errorBusqueda = QStringLiteral("%1");
              return s;
          }(),
          padre)
{
    orden = QStringLiteral("NoDocto");
    auto* grupo = new QGroupBox(this);
    auto* fila = new QHBoxLayout(grupo);
    vSelFec = new QCheckBox(QStringLiteral("Fecha:"), grupo);
    vSelFec->setObjectName(QStringLiteral("vSelFec"));
    vFecha = new FechaNula(grupo);
    vFecha->setObjectName(QStringLiteral("vFecha"));
    vFecha->setEnabled(false);
    auto* serieEd = new EditTexto(grupo);
    serieEd->setMayusculas(true);
    serieEd->setObjectName(QStringLiteral("vSerie"));
    vSerie = serieEd;
    bBuscar = new QPushButton(QStringLiteral("Buscar"), grupo);
    bBuscar->setObjectName(QStringLiteral("bBuscar"));
    bBuscar->setAutoDefault(false);
    fila->addWidget(vSelFec);
    fila->addWidget(vFecha);
    fila->addWidget(new QLabel(QStringLiteral("Serie:"), grupo));
    fila->addWidget(vSerie, 1);
    fila->addWidget(bBuscar);
    cuerpo()->insertWidget(cuerpo()->indexOf(grid()), grupo);
    connect(bBuscar, &QPushButton::clicked, this, &TdSelDocto::bBuscarClick);
    connect(vSelFec, &QCheckBox::toggled, this, [this](bool si) {
        vFecha->setEnabled(si);
        if (si) vFecha->setFecha(reloj::hoy());
    });
    teclas()->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterDocto(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterDocto(); });
    teclas()->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscDocto(); });
}

void TdSelDocto::preparaSentencia(Sentencia& s, bool)
{
    s.valor(QStringLiteral("tipo"), tipo);
    if (primera_) {
        // The caller's series and date, as given.
        if (!serie.isEmpty()) {
            s.filtro += QStringLiteral(" and d.Serie=:serie");
            s.valor(QStringLiteral("serie"), serie);
        }
        if (fecha != 0) {
            s.filtro += QStringLiteral(" and d.Fecha=:fecha");
            s.valor(QStringLiteral("fecha"), fecha);
        }
        return;
    }
    if (!vSerie->text().trimmed().isEmpty()) s.filtro += QStringLiteral(" and ") + sRango2Where(vSerie->text(), QStringLiteral("d.Serie"));
    if (vSelFec->isChecked()) {
        s.filtro += QStringLiteral(" and d.Fecha=:fecha");
        s.valor(QStringLiteral("fecha"), vFecha->fechaEntera());
    }
}

void TdSelDocto::bBuscarClick()
{
    primera_ = false;
    sbBuscarClick();
}

void TdSelDocto::guardarInfo() { sbTomarClick(); }

bool TdSelDocto::alTomar(const QList<int>& filas)
{
    serie = valorFila(filas.front(), QStringLiteral("SERIE")).toString();
    noDocto = valorFila(filas.front(), QStringLiteral("NODOCTO")).toInt();
    fecha = valorFila(filas.front(), QStringLiteral("FECHA")).toInt();
    return true;
}

void TdSelDocto::EnterDocto()
{
    if (bBuscar->hasFocus())
        bBuscarClick();
    else
        guardarInfo();
}

void TdSelDocto::EscDocto()
{
    if (vSelFec->hasFocus()) {
        EscExecute();
        return;
    }
    teclas()->anterior();
}

VALDRIK_REGISTRA_SEL(TdSelDocto);
VALDRIK_REGISTRA_SEL(TdSelFacturas);
VALDRIK_REGISTRA_SEL(TdSelFacturas2);
VALDRIK_REGISTRA_SEL(TdSelFacturas3);
VALDRIK_REGISTRA_SEL(TdSelCompras);
