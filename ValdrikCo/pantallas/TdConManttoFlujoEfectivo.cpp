#include "pantallas/TdConManttoFlujoEfectivo.h"

#include "pantallas/PantallaContable.h"
#include "flujo/FlujoEfectivo.h"
#include "pantallas/TdConSelCtas.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TdConManttoFlujoEfectivo* dConManttoFlujoEfectivo = nullptr;

namespace {
FlujoEfectivo flujo() { return FlujoEfectivo(*DMValdrik->IBBasesD1, instal); }
QString importe(double v) { return QLocale(QLocale::English).toString(v, 'f', 2); }
QTableWidgetItem* numero(const QString& t)
{
    auto* it = new QTableWidgetItem(t);
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}
}  // namespace

TdConManttoFlujoEfectivo::TdConManttoFlujoEfectivo()
{
    auto* v = preparaPantalla(this, dConManttoFlujoEfectivo, QStringLiteral("Mantenimiento a Flujos de Efectivo"), {1200, 700});
    auto* fe = new QGroupBox(QStringLiteral("Flujo de Efectivo"), this);
    auto* ff = new QFormLayout(fe);
    cxCodigo = new QLineEdit(fe);
    cxCodigo->setMaximumWidth(160);
    cxTitulo = new QLineEdit(fe);
    cxTitulo->setMaxLength(255);
    ff->addRow(QStringLiteral("Identificador:"), cxCodigo);
    ff->addRow(QStringLiteral("Titulo:"), cxTitulo);
    v->addWidget(fe);
    generales_ = new QGroupBox(QStringLiteral("Generales"), this);
    auto* gh = new QHBoxLayout(generales_);
    gh->addWidget(new QLabel(QStringLiteral("Cuenta de Banco"), generales_));
    cxCuenta = new EditBusqueda(generales_);
    gh->addWidget(cxCuenta, 1);
    gh->addWidget(new QLabel(QStringLiteral("Fec. Ini:"), generales_));
    cxFecIni = new QDateEdit(reloj::hoy(), generales_);
    gh->addWidget(cxFecIni);
    gh->addWidget(new QLabel(QStringLiteral("Fec. Fin:"), generales_));
    cxFecFin = new QDateEdit(reloj::hoy(), generales_);
    gh->addWidget(cxFecFin);
    for (QDateEdit* d : {cxFecIni, cxFecFin}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    cxProvisiones = new QCheckBox(QStringLiteral("Buscar en Provisiones:"), generales_);
    cxProvisiones->setLayoutDirection(Qt::RightToLeft);
    gh->addWidget(cxProvisiones);
    cxGenerar = new QPushButton(QStringLiteral("Generar"), generales_);
    gh->addWidget(cxGenerar);
    v->addWidget(generales_);

    auto* lados = new QHBoxLayout();
    resumen_ = new QGroupBox(QStringLiteral("Flujo de Efectivo"), this);
    auto* rv = new QVBoxLayout(resumen_);
    gridResumen = rejillaFilas(resumen_, {"Categoria", "Nombre", "Ingreso", "Egreso"});
    gridResumen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    rv->addWidget(gridResumen, 1);
    pieResumen = new QLabel(resumen_);
    rv->addWidget(pieResumen);
    detalle_ = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* dv = new QVBoxLayout(detalle_);
    gridDetalle = rejillaFilas(detalle_, {"Tipo Pol.", "Num. Pol.", "Fecha Pol.", "Cuenta Contable", "Concepto", "Importe", "Categoria"});
    gridDetalle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridDetalle->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    dv->addWidget(gridDetalle, 1);
    pieDetalle = new QLabel(detalle_);
    dv->addWidget(pieDetalle);
    lados->addWidget(resumen_, 2);
    lados->addWidget(detalle_, 3);
    v->addLayout(lados, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    cxBorrar = new QPushButton(QStringLiteral("Borrar Flujo de Efectivo"), this);
    cxImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    botones->addWidget(cxBorrar);
    botones->addWidget(cxImprimir);
    v->addLayout(botones);

    cxCodigo->installEventFilter(this);
    teclas()->setTecla(cxCodigo, Qt::Key_Return, [this] { cargaEncabezado(); });
    teclas()->setTecla(cxCodigo, Qt::Key_Enter, [this] { cargaEncabezado(); });
    teclas()->setTecla(cxCodigo, Qt::Key_Escape, MapaTeclas::Accion::Cierra);
    connect(cxFecIni, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        cxFecFin->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
    });
    cxCuenta->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdConSelCtas sel(this);
        if (sel.exec() == PantallaModal::Ok)
            cxCuenta->setText(ClaveCuenta{sel.CtaMayor, sel.SubCta, sel.SSubCta, sel.SSSubCta, sel.SubCta05}.texto());
        else
            cxCuenta->clear();
        return std::nullopt;
    });
    connect(cxGenerar, &QPushButton::clicked, this, &TdConManttoFlujoEfectivo::generar);
    connect(gridResumen, &QTableWidget::currentCellChanged, this, [this](int f) {
        if (f >= 0 && gridResumen->item(f, 0)) cargaDetalle(gridResumen->item(f, 0)->text().toInt());
    });
    // The statement's verifier is a report of the range reports, not built yet.
    connect(cxImprimir, &QPushButton::clicked, this, [] {
        mensajes::informa(QStringLiteral("La pantalla «Verificador de Flujo de Efectivo» aún no está disponible."));
    });
    connect(cxBorrar, &QPushButton::clicked, this, [this] {
        if (mensajes::muestra(QStringLiteral("¿Desea borrar el flujo de efectivo %1 con todas sus líneas?").arg(identificador()),
                              QStringLiteral("Confirmación"), mensajes::Tipo::Pregunta,
                              mensajes::Botones::SiNo) != mensajes::Si)
            return;
        try {
            flujo().borraEstado(identificador());
        } catch (const FbError& e) {
            mensajes::error(e.mensaje());
        }
        cargaEncabezado();
    });
    habilita(false);
}

void TdConManttoFlujoEfectivo::alMostrar() { cxCodigo->setFocus(); }

bool TdConManttoFlujoEfectivo::eventFilter(QObject* o, QEvent* e)
{
    if (o == cxCodigo && e->type() == QEvent::FocusIn) habilita(false);
    return Pantalla::eventFilter(o, e);
}

void TdConManttoFlujoEfectivo::habilita(bool si)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cxTitulo, generales_, resumen_, detalle_, cxBorrar, cxImprimir})
        w->setEnabled(si);
}

int TdConManttoFlujoEfectivo::identificador() const
{
    int n = 0;
    for (QChar c : cxCodigo->text().trimmed()) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

void TdConManttoFlujoEfectivo::cargaEncabezado()
{
    cxTitulo->clear();
    cxCuenta->clear();
    try {
        if (const auto e = flujo().leeEncabezado(identificador())) {
            cxTitulo->setText(e->nombre);
            cxCuenta->setText(e->cuentaBanco);
            cxFecIni->setDate(Fec2Date(e->fecIni));
            cxFecFin->setDate(Fec2Date(e->fecFin));
        }
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(672).arg(e.mensaje()));
    }
    habilita(true);
    cxTitulo->setFocus();
    cargaResumen();
}

void TdConManttoFlujoEfectivo::generar()
{
    FlujoEfectivo::Encabezado e{identificador(), cxTitulo->text(), cxCuenta->text().trimmed(), fechaEntera(cxFecIni->date()),
                                fechaEntera(cxFecFin->date())};
    try {
        const auto r = flujo().generaEstado(e, cxProvisiones->isChecked());
        mensajes::informa(QStringLiteral("Generación Terminada\nIngresos: %1  Egresos: %2").arg(r.ingresos).arg(r.egresos));
    } catch (const FbError& x) {
        mensajes::error(QStringLiteral("No se generó el flujo de efectivo: %1").arg(x.mensaje()));
    }
    cargaResumen();
}

void TdConManttoFlujoEfectivo::cargaResumen()
{
    gridDetalle->setRowCount(0);
    std::vector<FlujoEfectivo::FilaResumen> filas;
    try {
        filas = flujo().resumen(identificador());
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(991).arg(e.mensaje()));
    }
    const QSignalBlocker b(gridResumen);
    gridResumen->setRowCount(static_cast<int>(filas.size()));
    double ingresos = 0, egresos = 0;
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
        gridResumen->setItem(f, 0, numero(QString::number(filas[f].categoria)));
        gridResumen->setItem(f, 1, new QTableWidgetItem(filas[f].nombre));
        gridResumen->setItem(f, 2, numero(importe(filas[f].ingreso)));
        gridResumen->setItem(f, 3, numero(importe(filas[f].egreso)));
        ingresos += filas[f].ingreso;
        egresos += filas[f].egreso;
    }
    pieResumen->setText(QStringLiteral("Renglones: %1    Ingreso: %2    Egreso: %3")
                            .arg(filas.size())
                            .arg(importe(ingresos), importe(egresos)));
    if (!filas.empty()) {
        gridResumen->selectRow(0);
        cargaDetalle(filas.front().categoria);
    }
}

void TdConManttoFlujoEfectivo::cargaDetalle(int categoria)
{
    std::vector<FlujoEfectivo::FilaDetalle> filas;
    try {
        filas = flujo().detalle(identificador(), categoria);
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(1019).arg(e.mensaje()));
    }
    gridDetalle->setRowCount(static_cast<int>(filas.size()));
    double total = 0;
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
        const auto& d = filas[f];
        gridDetalle->setItem(f, 0, new QTableWidgetItem(d.tipoPol));
        gridDetalle->setItem(f, 1, numero(QString::number(d.numPol)));
        gridDetalle->setItem(f, 2, new QTableWidgetItem(Fec2Date(d.fechaPol).toString(QStringLiteral("dd/MM/yyyy"))));
        gridDetalle->setItem(f, 3, new QTableWidgetItem(d.cuenta));
        gridDetalle->setItem(f, 4, new QTableWidgetItem(d.concepto));
        gridDetalle->setItem(f, 5, numero(importe(d.importe)));
        gridDetalle->setItem(f, 6, numero(QString::number(d.categoria)));
        total += d.importe;
    }
    pieDetalle->setText(QStringLiteral("Renglones: %1    Importe: %2").arg(filas.size()).arg(importe(total)));
}
