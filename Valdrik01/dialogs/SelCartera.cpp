#include "dialogs/SelCartera.h"

#include "dialogs/SelComun.h"
#include "dialogs/SelPalabras.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/reloj/Reloj.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/FechaNula.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace sel;

namespace {

const QString kFormatoSaldo = QStringLiteral(",0.00;-,0.00");

// Balances are summed per instalment before deciding whether it is open: a row-by-row
// test would hide balances under one peso and list rows that cancel each other.
const QString kAbierto = QStringLiteral("having abs(sum(m.saldo)) >= 0.005\n");

QString textoUuid(const QVariant& v) { return v.toInt() > 0 ? QStringLiteral("Si") : QStringLiteral("-"); }
QString textoMetodo(const QVariant& v) { return v.toInt() > 0 ? QStringLiteral("PPD") : QStringLiteral("PUE"); }
QString textoSaldo(const QVariant& v)
{
    return MascaraColumna::numero(kFormatoSaldo).texto(v.isNull() ? QVariant(0.0) : v);
}

}  // namespace

// ------------------------------------------------------------------ one customer

TdSelCCDocto::TdSelCCDocto(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Documento");
              s.columnas = {{QStringLiteral("FACTURA"), QStringLiteral("Factura")},
                            {QStringLiteral("PLAZO"), QStringLiteral("Plazo")},
                            {QStringLiteral("FECEMI"), QStringLiteral("Fec. Emi."), QString(), &fechaCorta},
                            {QStringLiteral("FECVTO"), QStringLiteral("Fec.Vto."), QString(), &fechaCorta},
                            {QStringLiteral("SALDO"), QStringLiteral("Saldo"), QString(), &textoSaldo},
                            {QStringLiteral("HAYUUID"), QStringLiteral("UUID"), QString(), &textoUuid},
                            {QStringLiteral("FISCCPGO"), QStringLiteral("Metodo Pago"), QString(), &textoMetodo}};
              s.campoCodigo = QStringLiteral("FACTURA");
              // Listed by due date, then by emission as the rows come.
              s.sentencia = QStringLiteral(
                                "select m.Factura as Factura, m.plazo, \nmax(m.Fecha) as FecEmi,\n"
                                "max(m.FecVto) as FecVto, \nsum(m.saldo) as Saldo,\n"
                                "max(case when dr.cfdiuuid is not null and dr.cfdiuuid <> '' and dr.cfdiuuid <> ' ' "
                                "then 1 else 0 end) as hayuuid,\nmax(dr.FISCCPGO) as fisccpgo\nfrom {tabla} m\n"
                                "left outer join {t:DOCTO_} dr\n"
                                "on (dr.Tipo=m.Tipodoc and dr.Serie=m.Serie and dr.NoDocto=m.NoDocto)\n"
                                "where m.Cliente=:cliente\ngroup by m.Factura, m.plazo\n")
                            + kAbierto + QStringLiteral("order by 4, 3\n");
              s.opciones = SinBuscador | EnterSiempreToma | SinNavegacion | CodigoTexto;
              s.nombreTomar = QStringLiteral("Tomar");
              s.ancho = 720;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("CCSDO_"));
}

void TdSelCCDocto::preparaSentencia(Sentencia& s, bool) { s.valor(QStringLiteral("cliente"), cliente); }

bool TdSelCCDocto::alTomar(const QList<int>& filas)
{
    const int f = filas.front();
    factura = valorFila(f, QStringLiteral("FACTURA")).toString();
    fecEmi = valorFila(f, QStringLiteral("FECEMI")).toInt();
    saldo = valorFila(f, QStringLiteral("SALDO")).toDouble();
    plazo = valorFila(f, QStringLiteral("PLAZO")).toInt();
    return true;
}

// ------------------------------------------------------------------ every customer

TdSelCCDocto2::TdSelCCDocto2(QWidget* padre)
    : TdSelFrame(
          [] {
              Declaracion s;
              s.caption = QStringLiteral("Seleccione Documento");
              s.etiquetaBusqueda = QStringLiteral("Factura:");
              s.nombreBuscador = QStringLiteral("cxBuscar");
              s.nombreTomar = QStringLiteral("Tomar");
              s.columnas = {{QStringLiteral("CLIENTE"), QStringLiteral("Cliente")},
                            {QStringLiteral("FACTURA"), QStringLiteral("Factura")},
                            {QStringLiteral("PLAZO"), QStringLiteral("Plazo")},
                            {QStringLiteral("FECEMI"), QStringLiteral("Fec. Emi."), QString(), &fechaCorta},
                            {QStringLiteral("FECVTO"), QStringLiteral("Fec.Vto."), QString(), &fechaCorta},
                            {QStringLiteral("SALDO"), QStringLiteral("Saldo"), QString(), &textoSaldo}};
              s.campoCodigo = QStringLiteral("FACTURA");
              s.sentencia = QStringLiteral(
                                "select m.Factura as Factura, m.plazo, \nmax(m.Fecha) as FecEmi,\n"
                                "max(m.FecVto) as FecVto, \nsum(m.saldo) as Saldo,\nm.Cliente\nfrom {tabla} m\n"
                                "where 1=1 {filtro}\ngroup by m.Factura, m.plazo, m.Cliente\n")
                            + kAbierto + QStringLiteral("order by 3\n");
              s.opciones = EnterSiempreToma | SinNavegacion | TecleoSoloReinicia | TimerHabilitaBuscar | CodigoTexto;
              s.ancho = 760;
              return s;
          }(),
          padre)
{
    tabla = tablaDe(QStringLiteral("CCSDO_"));
    static_cast<EditTexto*>(buscador())->setMayusculas(false);
}

void TdSelCCDocto2::preparaSentencia(Sentencia& s, bool)
{
    // Every part of every word must be in the number; the number is compared as stored
    // and only the typed text is upper-cased.
    s.condicion.clear();
    int n = 0;
    for (const QString& palabra : buscador()->text().split(u' ', Qt::SkipEmptyParts))
        for (const QString& parte : palabra.split(u'&', Qt::SkipEmptyParts)) {
            const QString nombre = QStringLiteral("fac%1").arg(n++);
            s.filtro += QStringLiteral(" AND m.Factura LIKE UPPER(CAST(:%1 AS VARCHAR(60)))").arg(nombre);
            s.valor(nombre, QStringLiteral("%%1%").arg(parte));
        }
}

bool TdSelCCDocto2::alTomar(const QList<int>& filas)
{
    const int f = filas.front();
    factura = valorFila(f, QStringLiteral("FACTURA")).toString();
    fecEmi = valorFila(f, QStringLiteral("FECEMI")).toInt();
    saldo = valorFila(f, QStringLiteral("SALDO")).toDouble();
    plazo = valorFila(f, QStringLiteral("PLAZO")).toInt();
    cliente = valorFila(f, QStringLiteral("CLIENTE")).toInt();
    return true;
}

// ------------------------------------------------------------------ references

namespace {

FbDatabase& baseEmpresa()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1) throw FbError(QStringLiteral("No hay una empresa abierta."));
    return *DMValdrik->IBBasesD1;
}

}  // namespace

TdSelReferencias::TdSelReferencias(QWidget* padre) : TdSelReferencias(baseEmpresa(), padre) {}

TdSelReferencias::TdSelReferencias(FbDatabase& db, QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Seleccione Referencia"));
    resize(520, 480);
    tr_ = std::make_unique<FbTransaction>(db, FbTransaction::Modo::SoloLectura);
    q_ = std::make_unique<FbQuery>(db, tr_.get());

    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Selección de Rangos"), this);
    auto* g = new QVBoxLayout(grupo);
    auto* fechas = new QHBoxLayout;
    vTomaFecha = new QCheckBox(grupo);
    vTomaFecha->setObjectName(QStringLiteral("vTomaFecha"));
    vFecIni = new FechaNula(grupo);
    vFecIni->setObjectName(QStringLiteral("vFecIni"));
    vFecFin = new FechaNula(grupo);
    vFecFin->setObjectName(QStringLiteral("vFecFin"));
    fechas->addWidget(vTomaFecha);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha:"), grupo));
    fechas->addWidget(vFecIni);
    fechas->addWidget(vFecFin);
    fechas->addStretch();
    g->addLayout(fechas);
    auto* refs = new QHBoxLayout;
    auto* caja = new EditTexto(grupo);
    caja->setMayusculas(true);
    caja->setObjectName(QStringLiteral("vReferencia"));
    vReferencia = caja;
    bFiltrar = new QToolButton(grupo);
    bFiltrar->setObjectName(QStringLiteral("bFiltrar"));
    bFiltrar->setText(QStringLiteral("Filtrar"));
    bFiltrar->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    bFiltrar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    refs->addWidget(new QLabel(QStringLiteral("Referencia:"), grupo));
    refs->addWidget(vReferencia, 1);
    refs->addWidget(bFiltrar);
    g->addLayout(refs);
    raiz->addWidget(grupo);

    modelo_ = new ModeloConsulta(q_.get(), this);
    modelo_->agregaColumna(QStringLiteral("REFERENCIA"), QStringLiteral("Referencia"));
    modelo_->agregaColumna(QStringLiteral("FECHA"), QStringLiteral("Fecha"), MascaraColumna::fechaEntera());
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModelo(modelo_);
    grid_->setAjustarColumnas(true);
    raiz->addWidget(grid_, 1);
    vAceptar = new QPushButton(QStringLiteral("Tomar"), this);
    vAceptar->setObjectName(QStringLiteral("vAceptar"));
    vAceptar->setAutoDefault(false);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(vAceptar);
    fila->addStretch();
    raiz->addLayout(fila);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, [this] {
        bFiltrar->setEnabled(true);
        bFiltrarClick();
    });
    connect(bFiltrar, &QToolButton::clicked, this, &TdSelReferencias::bFiltrarClick);
    connect(vAceptar, &QPushButton::clicked, this, &TdSelReferencias::vAceptarClick);
    connect(grid_, &GridDatos::filaActivada, this, [this](int) { vAceptarClick(); });
    connect(vReferencia, &QLineEdit::textEdited, this, &TdSelReferencias::alCambiarReferencia);
    connect(vTomaFecha, &QCheckBox::toggled, this, [this](bool si) {
        if (si) {
            vFecIni->setFecha(reloj::hoy());
            vFecFin->setFecha(reloj::hoy());
        }
        aplicaFechas();
    });
    connect(vFecIni, &FechaNula::fechaCambiada, this, [this](const QDate& d) { vFecFin->setFecha(d); });

    MapaTeclas* t = teclas();
    t->setAccion(QKeyCombination(Qt::Key_Return), [this] { EnterExecute(); });
    t->setAccion(QKeyCombination(Qt::Key_Enter), [this] { EnterExecute(); });
    t->setAccion(QKeyCombination(Qt::Key_Escape), [this] { EscExecute(); });
    t->setAccion(QKeyCombination(Qt::Key_Down), [this] { grid_->siguiente(); });
    t->setAccion(QKeyCombination(Qt::Key_Up), [this] { grid_->anterior(); });
    t->setAccion(QKeyCombination(Qt::Key_PageDown), [this] { grid_->paginaAbajo(); });
    t->setAccion(QKeyCombination(Qt::Key_PageUp), [this] { grid_->paginaArriba(); });
}

TdSelReferencias::~TdSelReferencias()
{
    timer_->stop();
    modelo_->cierra();
}

void TdSelReferencias::alMostrar()
{
    vTomaFecha->setChecked(false);
    aplicaFechas();
    // What the caller opened is the first list.
    if (q_->active()) modelo_->reinicia();
}

void TdSelReferencias::aplicaFechas()
{
    const bool si = vTomaFecha->isChecked();
    vFecIni->setEnabled(si);
    vFecFin->setEnabled(si);
    bFiltrar->setEnabled(si);
}

void TdSelReferencias::alCambiarReferencia()
{
    if (!vReferencia->text().isEmpty())
        bFiltrar->setEnabled(true);
    else if (!vTomaFecha->isChecked())
        bFiltrar->setEnabled(false);
    timer_->start();
}

void TdSelReferencias::bFiltrarClick()
{
    timer_->stop();
    modelo_->cierra();
    q_->close();
    if (!esIdentificador(tabla) || !esOrden(orden)) return;  // nothing to list; no message, as any failure here
    QString fechas;
    std::vector<std::pair<QString, QVariant>> valores;
    if (vTomaFecha->isChecked()) {
        fechas = QStringLiteral("And m.Fecha>=:fini and m.Fecha<=:ffin");
        valores.emplace_back(QStringLiteral("fini"), vFecIni->fechaEntera());
        valores.emplace_back(QStringLiteral("ffin"), vFecFin->fechaEntera());
    }
    // A reference matches when it holds every part of at least one word.
    QStringList palabras;
    int n = 0;
    for (const QString& palabra : vReferencia->text().split(u' ', Qt::SkipEmptyParts)) {
        const CondicionPalabras c =
            condicionPalabras(palabra, {QStringLiteral("m.Referencia")}, QStringLiteral("ref%1_").arg(n++));
        if (c.vacia()) continue;
        palabras << c.sql;
        valores.insert(valores.end(), c.valores.begin(), c.valores.end());
    }
    const QString refs = palabras.isEmpty() ? QString() : QStringLiteral("And (%1)").arg(palabras.join(QStringLiteral(" Or ")));
    try {
        if (tr_->inTransaction()) tr_->commit();
        q_->setSQL(QStringLiteral("select m.Referencia, m.Fecha\nfrom %1 m\nWhere 1=1 %2 %3\n"
                                  "group by m.Referencia, m.Fecha\norder by %4\n")
                       .arg(tabla, fechas, refs, orden));
        for (const auto& [nombre, valor] : valores)
            if (q_->hasParam(nombre)) q_->paramByName(nombre).set(valor);
        modelo_->abre();
    } catch (const FbError&) {
        modelo_->cierra();
        q_->close();
        return;
    }
    if (modelo_->rowCount() > 0) grid_->setFilaActual(0);
}

bool TdSelReferencias::toma()
{
    const int f = grid_->filaActual();
    if (f < 0 || f >= modelo_->rowCount()) return false;
    seleccion = modelo_->valor(f, QStringLiteral("REFERENCIA")).toString();
    fecha = modelo_->valor(f, QStringLiteral("FECHA")).toInt();
    modelo_->posiciona(f);
    return true;
}

void TdSelReferencias::vAceptarClick()
{
    if (toma()) accept();
}

void TdSelReferencias::EnterExecute()
{
    QWidget* foco = focusWidget();
    if (foco == vReferencia) {
        if (bFiltrar->isEnabled() && !vTomaFecha->isChecked()) {
            bFiltrarClick();
            bFiltrar->setEnabled(false);
            vReferencia->selectAll();
            return;
        }
        vAceptarClick();
        return;
    }
    if ((foco == vTomaFecha && vTomaFecha->isChecked()) || foco == vFecIni || foco == vFecFin) {
        teclas()->siguiente();
        return;
    }
    vAceptarClick();
}

void TdSelReferencias::EscExecute()
{
    QWidget* foco = focusWidget();
    if (foco == vReferencia || foco == vFecIni || foco == vFecFin) {
        teclas()->anterior();
        return;
    }
    timer_->stop();
    reject();
}

VALDRIK_REGISTRA_SEL(TdSelCCDocto);
VALDRIK_REGISTRA_SEL(TdSelCCDocto2);
