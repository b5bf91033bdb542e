#include "pantallas/TdConPolizas.h"

#include "cuentas/ClaveCuenta.h"
#include "helpers/Vldponenombres.h"
#include "runtime/UnidadTrabajo.h"
#include "pantallas/PantallaContable.h"
#include "pantallas/TdConPolCambia.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "screens/Derechos.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>

TdConPolizas3C* dConPolizas3C = nullptr;
TdConPolizas2C* dConPolizas2C = nullptr;

namespace {
enum Columna { kI, kII, kIII, kIV, kV, kConcepto, kCargos, kAbonos, kCC, kCfdi };
const char* const kMeses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                              "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

QDate fechaDe(int f) { return f >= 10000101 ? QDate(f / 10000, f / 100 % 100, f % 100) : reloj::hoy(); }
double numero(const QStandardItem* it)
{
    if (!it) return 0;
    QString t = it->text();
    t.remove(QLatin1Char(','));
    return t.trimmed().toDouble();
}
int entero(const QStandardItem* it) { return it ? it->text().trimmed().toInt() : 0; }
// Spanish month names, never the workstation's locale.
QString fechaLarga(int f)
{
    if (f == 0) return QStringLiteral("*");
    return QStringLiteral("%1/%2/%3").arg(f % 100, 2, 10, QLatin1Char('0')).arg(QLatin1String(kMeses[(f / 100 % 100 + 11) % 12])).arg(f / 10000);
}
const QString kColorVerde = QStringLiteral("background:#C0DCC0;color:black;");
}  // namespace

TdConPolizas::TdConPolizas(const VariantePolizas& variante) : variante_(variante)
{
    setWindowTitle(QStringLiteral("Captura de Polizas"));
    resize(1100, 680);
    auto* v = new QVBoxLayout(this);

    tbPoliza = new QToolBar(QStringLiteral("Poliza"), this);
    tbPoliza->setObjectName(QStringLiteral("tbPoliza"));
    dxBBNuevaPoliza = tbPoliza->addAction(QStringLiteral("Nueva Poliza"));
    dxBBEliminaPoliza = tbPoliza->addAction(QStringLiteral("Eliminar Poliza"));
    dxBBCambiarPoliza = tbPoliza->addAction(QStringLiteral("Cambiar Poliza"));
    dxBBNuevaPoliza->setObjectName(QStringLiteral("dxBBNuevaPoliza"));
    dxBBEliminaPoliza->setObjectName(QStringLiteral("dxBBEliminaPoliza"));
    dxBBCambiarPoliza->setObjectName(QStringLiteral("dxBBCambiarPoliza"));
    if (variante_.electronica) {
        QAction* cheque = tbPoliza->addAction(QStringLiteral("Consultar Cheque"));
        dxBBDatosCFDI = tbPoliza->addAction(QStringLiteral("Datos CFDI"));
        dxBBDatosCFDI->setCheckable(true);
        dxBBDatosCFDI->setEnabled(false);
        for (QAction* a : {cheque, dxBBDatosCFDI})
            connect(a, &QAction::triggered, this, [t = a->text()] {
                mensajes::informa(QStringLiteral("La pantalla «%1» aún no está disponible.").arg(t));
            });
    }
    v->addWidget(tbPoliza);

    lPeriodo = new QLabel(this);
    lPeriodo->setObjectName(QStringLiteral("lPeriodo"));
    v->addWidget(lPeriodo);

    auto* enc = new QGroupBox(this);
    auto* g = new QGridLayout(enc);
    vClasePol = new QComboBox(enc);
    vClasePol->setObjectName(QStringLiteral("vClasePol"));
    vClasePol->addItems({QStringLiteral("Poliza de Apertura"), QStringLiteral("Poliza Normal"),
                         QStringLiteral("Poliza Traspaso"), QStringLiteral("Poliza de Cierre")});
    vClasePol->setCurrentIndex(1);
    vTipoPol = new EditBusqueda(enc);
    vTipoPol->setObjectName(QStringLiteral("vTipoPol"));
    enlazaTipoPoliza(vTipoPol);
    vNoPoliza = new EditBusqueda(enc);
    vNoPoliza->setObjectName(QStringLiteral("vNoPoliza"));
    enlazaNumeroPoliza(vNoPoliza, [this] { vNoPolizaPropertiesButtonClick(); });
    vTipoPol->setMaximumWidth(140);
    vNoPoliza->setMaximumWidth(140);
    vFechaPoliza = new QDateEdit(enc);
    vFechaPoliza->setObjectName(QStringLiteral("vFechaPoliza"));
    vFechaPoliza->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    vFechaPoliza->setCalendarPopup(true);
    for (QWidget* w : {static_cast<QWidget*>(vTipoPol), static_cast<QWidget*>(vNoPoliza),
                       static_cast<QWidget*>(vFechaPoliza)})
        w->setToolTip(QStringLiteral("Utilice F10 para abrir una nueva poliza."));
    bOrigen = new QPushButton(QStringLiteral("Origen"), enc);
    bOrigen->setObjectName(QStringLiteral("bOrigen"));
    cxConciliada = new QCheckBox(QStringLiteral("Conciliar"), enc);
    cxConciliada->setObjectName(QStringLiteral("cxConciliada"));
    cxFecConcil = new QDateEdit(enc);
    cxFecConcil->setObjectName(QStringLiteral("cxFecConcil"));
    cxFecConcil->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    vConcepto = new QLineEdit(enc);
    vConcepto->setObjectName(QStringLiteral("vConcepto"));
    vConcepto->setMaxLength(512);
    g->addWidget(new QLabel(QStringLiteral("Clase de la poliza"), enc), 0, 0);
    g->addWidget(vClasePol, 0, 1);
    g->addWidget(new QLabel(variante_.rotuloTipo, enc), 0, 2);
    g->addWidget(vTipoPol, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("No. Poliza:"), enc), 0, 4);
    g->addWidget(vNoPoliza, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Fecha Poliza:"), enc), 0, 6);
    g->addWidget(vFechaPoliza, 0, 7);
    g->addWidget(bOrigen, 0, 8);
    g->setColumnStretch(9, 1);
    g->addWidget(cxConciliada, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Fecha de Conciliación"), enc), 1, 1);
    g->addWidget(cxFecConcil, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Concepto General:"), enc), 2, 0);
    g->addWidget(vConcepto, 2, 1, 1, 9);
    v->addWidget(enc);

    auto* det = new QGroupBox(variante_.electronica ? QStringLiteral("Detalle Poliza") : QString(), this);
    auto* dv = new QVBoxLayout(det);
    tbEditaRenglon = new QToolBar(QStringLiteral("Detalle"), det);
    tbEditaRenglon->setObjectName(QStringLiteral("tbEditaRenglon"));
    QAction* nuevo = tbEditaRenglon->addAction(QStringLiteral("Nuevo Renglon"));
    QAction* edita = tbEditaRenglon->addAction(QStringLiteral("Editar Renglón"));
    QAction* elimina = tbEditaRenglon->addAction(QStringLiteral("Eliminar Renglon"));
    QAction* cancela = tbEditaRenglon->addAction(QStringLiteral("Cancelar Cambios"));
    connect(nuevo, &QAction::triggered, this, &TdConPolizas::nuevoRenglon);
    connect(edita, &QAction::triggered, this, &TdConPolizas::editaRenglon);
    connect(elimina, &QAction::triggered, this, &TdConPolizas::eliminaRenglon);
    connect(cancela, &QAction::triggered, this, [this] {
        // the pending change of the current row: a row never posted goes
        const int f = cxGrid1->filaActual();
        if (f >= 0 && f < static_cast<int>(ocultos_.size()) && ocultos_[f].tieneDetalle == 0 &&
            entero(modeloDetalle->item(f, kI)) == 0) {
            modeloDetalle->removeRow(f);
            ocultos_.erase(ocultos_.begin() + f);
        }
    });
    tbEditaRenglon->setVisible(false);
    dv->addWidget(tbEditaRenglon);
    modeloDetalle = new QStandardItemModel(this);
    cxGrid1 = gridRenglonesPoliza(det, modeloDetalle,
                                  variante_.electronica ? QStringList{QStringLiteral("CC"), QStringLiteral("Datos CFDI")}
                                                        : QStringList{QStringLiteral("CC")});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->vista()->setColumnWidth(kCC, 44);
    // a double click opens the line dialog; typing opens the cell's editor
    cxGrid1->vista()->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    cxGrid1->vista()->installEventFilter(this);
    dv->addWidget(cxGrid1);
    auto* pie = new QHBoxLayout();
    pie->addWidget(new QLabel(QStringLiteral("Desc. Cuenta:"), det));
    vDescCuenta = new QLineEdit(det);
    vDescCuenta->setObjectName(QStringLiteral("vDescCuenta"));
    vDescCuenta->setReadOnly(true);
    pie->addWidget(vDescCuenta, 1);
    bGrabar = new QPushButton(QStringLiteral("Grabar"), det);
    bGrabar->setObjectName(QStringLiteral("bGrabar"));
    bImprimir = new QPushButton(QStringLiteral("Imprimir"), det);
    bImprimir->setObjectName(QStringLiteral("bImprimir"));
    pie->addWidget(bGrabar);
    pie->addWidget(bImprimir);
    dv->addLayout(pie);
    v->addWidget(det, 1);

    auto* estado = new QHBoxLayout();
    panelModo = new QLabel(this);
    panelCuadre = new QLabel(QStringLiteral("Poliza Cuadrada"), this);
    panelDiferencia = new QLabel(QStringLiteral("Sin Diferencia"), this);
    panelModo->setObjectName(QStringLiteral("panelModo"));
    panelCuadre->setObjectName(QStringLiteral("panelCuadre"));
    panelDiferencia->setObjectName(QStringLiteral("panelDiferencia"));
    panelModo->setMinimumWidth(100);
    panelCuadre->setMinimumWidth(200);
    panelDiferencia->setMinimumWidth(100);
    for (QLabel* l : {panelModo, panelCuadre, panelDiferencia}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setStyleSheet(kColorVerde);
    }
    estado->addWidget(panelModo);
    estado->addStretch();
    estado->addWidget(panelCuadre);
    estado->addWidget(panelDiferencia);
    v->addLayout(estado);

    connect(dxBBNuevaPoliza, &QAction::triggered, this, [this] {
        dxBBNuevaPolizaClick();
        vNoPoliza->setFocus();
    });
    connect(dxBBEliminaPoliza, &QAction::triggered, this, &TdConPolizas::dxBBEliminaPolizaClick);
    connect(dxBBCambiarPoliza, &QAction::triggered, this, &TdConPolizas::dxBBCambiarPolizaClick);
    connect(bGrabar, &QPushButton::clicked, this, &TdConPolizas::bGrabarClick);
    connect(bImprimir, &QPushButton::clicked, this, [] {
        mensajes::informa(QStringLiteral("La pantalla «Impresión de Polizas» aún no está disponible."));
    });
    connect(bOrigen, &QPushButton::clicked, this, &TdConPolizas::bOrigenClick);
    connect(cxConciliada, &QCheckBox::toggled, this, [this](bool si) {
        cxFecConcil->setEnabled(si);
        if (!si) cxFecConcil->setDate(cxFecConcil->minimumDate());
    });
    connect(vConcepto, &QLineEdit::textEdited, this, [this] { marcaModificada(); });
    connect(modeloDetalle, &QStandardItemModel::itemChanged, this, [this](QStandardItem* it) {
        if (llenando_) return;
        llenando_ = true;
        if (it->column() == kConcepto) it->setText(it->text().toUpper().left(80));
        // a value typed in the grid is shown and summed as the ones loaded
        if (it->column() == kCargos || it->column() == kAbonos) ponImporteRenglon(it, numero(it));
        if (it->column() <= kV) ponNivelRenglon(it, it->column(), entero(it));
        llenando_ = false;
        marcaModificada();
    });
    connect(cxGrid1->vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual, const QModelIndex& previa) {
                if (llenando_) return;
                const int fila = actual.row(), anterior = previa.row();
                if (anterior >= 0 && anterior != fila) posteaRenglon(anterior);
                filaActual_ = cxGrid1->filaActual();
                poneDescCuenta();
            });
    connect(cxGrid1, &GridDatos::filaActivada, this, [this] { editaRenglon(); });

    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    teclas()->setTecla(vClasePol, Qt::Key_Escape, MapaTeclas::Accion::Cierra);
    teclas()->setTecla(vFechaPoliza, Qt::Key_Return, [this] { vFechaPolizaEnter(); });
    teclas()->setTecla(vConcepto, Qt::Key_Return, [this] {
        if (variante_.conceptoAlSalir) vConceptoExit();
        cxGrid1->setFocus();
    });
    teclas()->setAccion(Qt::Key_F10, [this] {
        dxBBNuevaPolizaClick();
        vNoPoliza->setFocus();
    });
    for (QWidget* w : {static_cast<QWidget*>(vClasePol), static_cast<QWidget*>(vTipoPol),
                       static_cast<QWidget*>(vNoPoliza), static_cast<QWidget*>(vFechaPoliza),
                       static_cast<QWidget*>(vConcepto), static_cast<QWidget*>(cxConciliada),
                       static_cast<QWidget*>(cxFecConcil)})
        w->installEventFilter(this);
    habilitaEntrada(false);
    muestraModo(-1);
}

Polizas TdConPolizas::polizas() const { return Polizas(*DMValdrik->IBBasesD1, instal); }

ClavePoliza TdConPolizas::clave() const
{
    return ClavePoliza{vClasePol->currentIndex(), fechaEntera(vFechaPoliza->date()), vTipoPol->text().trimmed(),
                       vNoPoliza->text().trimmed().toInt()};
}

PermisosPoliza TdConPolizas::permisos() const
{
    PermisosPoliza p;
    p.periodosDiferentes = Derechos::derecho(QStringLiteral("CON - Polizas - Modificar Polizas de Periodos Diferentes"),
                                             Derechos::Regla::EmpiezaConS, true);
    try {
        TIniFirebird ini(EmpresaActual, DMValdrik->IBBasesD1, QString());
        p.rangoTipos = ini.ReadString(QStringLiteral("Rng Tipo Poliza (%1)").arg(UsuarioActual),
                                      QStringLiteral("RngTipPoliza"), QString());
    } catch (const std::exception&) {
        p.rangoTipos.clear();
    }
    if (variante_.revisaFechaPermitida) {
        FbQuery q(*DMValdrik->IBBasesD1);
        cPNombres nombres(q, instal);
        p.fechaPermitida = nombres.esFechaPermitidaModificar(fechaEntera(vFechaPoliza->date()));
    }
    return p;
}

QString TdConPolizas::periodoTexto() const
{
    const PeriodoContable p = polizas().periodoActual();
    QString nombre = QStringLiteral("*** NO REGISTRADO ***");
    try {
        FbQuery q(*DMValdrik->IBBasesD1);
        cPNombres nombres(q, instal);
        nombre = nombres.poneFechasEjercicio(p.ejercicio).trimmed();
    } catch (const std::exception&) {
    }
    return QStringLiteral("Ejercicio: %1 - [Periodo: %2 (%3 - %4)]")
        .arg(nombre)
        .arg(p.periodo)
        .arg(fechaLarga(p.fecIni), fechaLarga(p.fecFin));
}

void TdConPolizas::anota(const QString& mensaje, const QString& datos, int linea) const
{
    if (!DMValdrik || !DMValdrik->logActividad) return;
    try {
        DMValdrik->logActividad->guardaRegistro(1, mensaje, variante_.fuente, linea, datos, 0, QStringLiteral(" "), 0);
    } catch (...) {
        // the log never stops the capture
    }
}

void TdConPolizas::alMostrar()
{
    permiteBalanzaActiva_ = variante_.revisaBalanzaActiva &&
                            Derechos::derecho(QStringLiteral("CON - Polizas - Modificar Polizas Con Balanzas Activas"),
                                              Derechos::Regla::EmpiezaConS, false);
    vFechaPoliza->setDate(reloj::hoy());
    lPeriodo->setText(periodoTexto());
    const PeriodoContable p = polizas().periodoActual();
    anota(QStringLiteral("Abriendo Mantto"), QStringLiteral("Ejercicio: %1 Periodo: %2").arg(p.ejercicio).arg(p.periodo),
          __LINE__);
    vTipoPol->setFocus();
}

void TdConPolizas::muestraModo(int modo)
{
    QString texto = QStringLiteral("CONSULTANDO"), estilo = kColorVerde;
    if (modo == 1) {
        texto = QStringLiteral("INSERTANDO");
        estilo = QStringLiteral("background:#FFFF00;color:black;");
    } else if (modo == 2) {
        texto = QStringLiteral("BORRANDO");
    } else if (modo == 3) {
        texto = QStringLiteral("MODIFICANDO");
        estilo = QStringLiteral("background:#800000;color:#FFFF00;");
    } else if (modo == -1) {
        texto.clear();
    }
    panelModo->setText(texto);
    panelModo->setStyleSheet(estilo);
}

void TdConPolizas::habilitaEntrada(bool si)
{
    for (QWidget* w : {static_cast<QWidget*>(vConcepto), static_cast<QWidget*>(cxConciliada),
                       static_cast<QWidget*>(cxGrid1), static_cast<QWidget*>(bOrigen),
                       static_cast<QWidget*>(bGrabar), static_cast<QWidget*>(bImprimir)})
        w->setEnabled(si);
    cxFecConcil->setEnabled(si && cxConciliada->isChecked());
    dxBBEliminaPoliza->setEnabled(si);
    dxBBCambiarPoliza->setEnabled(si);
    for (QAction* a : tbEditaRenglon->actions()) a->setEnabled(si);
    if (dxBBDatosCFDI) {
        dxBBDatosCFDI->setEnabled(si);
        if (!si) dxBBDatosCFDI->setChecked(false);
    }
}

void TdConPolizas::dxBBNuevaPolizaClick()
{
    if (vTipoPol->text().trimmed().isEmpty()) {
        mensajes::advierte(QStringLiteral("Indique Tipo de Poliza"), QStringLiteral("Aviso"));
        return;
    }
    try {
        const auto [numero, fecha] = polizas().proponeNumero(vClasePol->currentIndex(), vTipoPol->text());
        vNoPoliza->setText(QString::number(numero));
        vFechaPoliza->setDate(fechaDe(fecha));
    } catch (const FbError& e) {
        ContextoDatos::de(*DMValdrik->IBBasesD1, &instal)
            .registra(QStringLiteral("Obteniendo consecutivo de Poliza"), variante_.fuente, __LINE__,
                      clave().datos() + QStringLiteral("  Error: %1").arg(e.mensaje()));
    }
}

bool TdConPolizas::vTipoPolExit()
{
    if (Polizas::tipoPermitido(vTipoPol->text(), permisos().rangoTipos)) return true;
    mensajes::informa(QStringLiteral("No cuenta con permisos para realizar esta póliza"), QStringLiteral("Valdrik"));
    vTipoPol->setFocus();
    return false;
}

void TdConPolizas::vFechaPolizaEnter()
{
    renglonPorDialogo = false;
    if (variante_.abreAlSalirFecha) {
        teclas()->siguiente();
        return;
    }
    if (vTipoPol->text().trimmed().isEmpty() || vNoPoliza->text().trimmed().isEmpty()) return;
    if (abreEncabezado()) {
        if (variante_.revisaBalanzaActiva && !permiteBalanzaActiva_) {
            FbQuery q(*DMValdrik->IBBasesD1);
            cPNombres nombres(q, instal);
            if (nombres.balanzaActiva(fechaEntera(vFechaPoliza->date()))) {
                mensajes::muestra(QStringLiteral("Balanza de Comprobación del SAT activa para este periodo, "
                                                 "modificación no permitida, favor de verificar"),
                                  QStringLiteral("Balanza Activa"), mensajes::Tipo::Pregunta, mensajes::Botones::Ok,
                                  this);
                limpiaPantalla();
                vFechaPoliza->setFocus();
                return;
            }
        }
        vConcepto->setFocus();
    } else {
        vNoPoliza->setFocus();
    }
}

bool TdConPolizas::abreEncabezado()
{
    EncabezadoPoliza e;
    std::vector<RenglonPoliza> r;
    bool nueva = false;
    anota(QStringLiteral("Revizando si la poliza tiene origen"), clave().datos(), __LINE__);
    try {
        nueva = polizas().abre(clave(), permisos(), e, r);
    } catch (const ErrorPoliza& x) {
        mensajes::advierte(x.mensaje(), x.titulo());
        return false;
    } catch (const std::exception& x) {
        reportaFallo(x);
        return false;
    }
    // the header of a new entry is created and read again inside the opening
    if (nueva) {
        anota(QStringLiteral("Creando encabezado de poliza"), clave().datos(), __LINE__);
        anota(QStringLiteral("Revizando si la poliza tiene origen"), clave().datos(), __LINE__);
    }
    anota(QStringLiteral("Cargando datos de Detalle"), clave().datos(), __LINE__);
    abierta = true;
    modoEdicion = nueva ? 1 : 0;
    muestraModo(modoEdicion);
    llenando_ = true;
    vConcepto->setText(e.concepto);
    cxConciliada->setChecked(e.conciliada > 0);
    if (e.conciliada > 0) cxFecConcil->setDate(fechaDe(e.fecConcil));
    llenando_ = false;
    cargaRenglones(r);
    habilitaEntrada(true);
    bGrabar->setEnabled(sinRenglones);
    bImprimir->setEnabled(!sinRenglones);
    verificaCuadre();
    return true;
}

void TdConPolizas::cargaRenglones(const std::vector<RenglonPoliza>& renglones)
{
    sinRenglones = renglones.empty();
    llenando_ = true;
    modeloDetalle->setRowCount(0);
    ocultos_.clear();
    for (const RenglonPoliza& r : renglones) ponRenglon(modeloDetalle->rowCount(), r);
    llenando_ = false;
}

void TdConPolizas::ponRenglon(int fila, const RenglonPoliza& r)
{
    const bool antes = llenando_;
    llenando_ = true;
    while (modeloDetalle->rowCount() <= fila) modeloDetalle->insertRow(modeloDetalle->rowCount());
    while (static_cast<int>(ocultos_.size()) <= fila) ocultos_.emplace_back();
    ocultos_[fila] = r;
    auto celda = [&](int c) {
        auto* it = new QStandardItem();
        modeloDetalle->setItem(fila, c, it);
        return it;
    };
    for (int i = 0; i < 5; ++i) ponNivelRenglon(celda(kI + i), kI + i, r.cuenta[i]);
    celda(kConcepto)->setText(r.concepto);
    ponImporteRenglon(celda(kCargos), r.cargos);
    ponImporteRenglon(celda(kAbonos), r.abonos);
    celda(kCC)->setText(r.cenCos ? QString::number(r.cenCos) : QString());
    if (variante_.electronica) {
        QStandardItem* c = celda(kCfdi);
        c->setText(QString::number(r.cont));
        c->setEditable(false);
    }
    llenando_ = antes;
}

std::vector<RenglonPoliza> TdConPolizas::lineas() const
{
    std::vector<RenglonPoliza> r;
    for (int f = 0; f < modeloDetalle->rowCount(); ++f) {
        RenglonPoliza l = f < static_cast<int>(ocultos_.size()) ? ocultos_[f] : RenglonPoliza{};
        for (int i = 0; i < 5; ++i) l.cuenta[i] = entero(modeloDetalle->item(f, kI + i));
        if (l.cuenta[0] == 0) continue;  // a row without major account was never posted
        l.concepto = modeloDetalle->item(f, kConcepto) ? modeloDetalle->item(f, kConcepto)->text() : QString();
        l.cargos = numero(modeloDetalle->item(f, kCargos));
        l.abonos = numero(modeloDetalle->item(f, kAbonos));
        l.cenCos = entero(modeloDetalle->item(f, kCC));
        r.push_back(l);
    }
    return r;
}

void TdConPolizas::verificaCuadre()
{
    const std::vector<RenglonPoliza> l = lineas();
    const double d = Polizas::diferencia(l);
    cuadrada = d >= -0.001 && d <= 0.001;
    if (cuadrada) {
        panelCuadre->setText(QStringLiteral("Poliza Cuadrada"));
        panelDiferencia->setText(QStringLiteral("Sin Diferencia"));
        panelCuadre->setStyleSheet(kColorVerde);
    } else {
        panelCuadre->setText(QStringLiteral("Poliza No Cuadrada!!"));
        panelDiferencia->setText(QStringLiteral("Dif.: %1").arg(QLocale(QLocale::English).toString(d, 'f', 2)));
        panelCuadre->setStyleSheet(QStringLiteral("background:#FF0000;color:black;"));
    }
}

void TdConPolizas::poneDescCuenta()
{
    const int f = cxGrid1->filaActual();
    if (f < 0) return;
    std::array<int, 5> c{};
    for (int i = 0; i < 5; ++i) c[i] = entero(modeloDetalle->item(f, kI + i));
    if (c[0] == 0) return;
    try {
        FbTransaction tr(*DMValdrik->IBBasesD1, FbTransaction::Modo::SoloLectura);
        FbQuery q(*DMValdrik->IBBasesD1, &tr);
        QStringList nombres;
        // the names of the major account and of each level down to the account's own
        for (int n = 0; n < 5 && c[n] != 0; ++n) {
            QStringList cond;
            for (int i = 0; i < 10; ++i)
                cond << QStringLiteral("%1 = :c%2").arg(ClaveCuenta::columnas()[i]).arg(i);
            q.setSQL(QStringLiteral("select Nombre from %1 where %2")
                         .arg(instal.nombreTabla(QStringLiteral("CONCU_")), cond.join(QStringLiteral(" and "))));
            for (int i = 0; i < 10; ++i) q.paramByName(QStringLiteral("c%1").arg(i)).setInteger(i <= n && i < 5 ? c[i] : 0);
            q.open();
            if (!q.eof() && !q.field(0).asString().trimmed().isEmpty()) nombres << q.field(0).asString().trimmed();
            q.close();
        }
        if (!nombres.isEmpty()) vDescCuenta->setText(nombres.join(QStringLiteral(", ")));
    } catch (const FbError&) {
        // the description keeps its text
    }
}

void TdConPolizas::marcaModificada()
{
    if (llenando_ || !abierta) return;
    if (modoEdicion != 1) {
        modoEdicion = 3;
        muestraModo(3);
    }
    bGrabar->setEnabled(true);
    bImprimir->setEnabled(false);
}

void TdConPolizas::nuevoRenglon()
{
    const int f = modeloDetalle->rowCount();
    RenglonPoliza r;
    r.concepto = ultimoConcepto_.isEmpty() ? vConcepto->text().trimmed().toUpper().left(80) : ultimoConcepto_;
    ponRenglon(f, r);
    cxGrid1->vista()->setCurrentIndex(modeloDetalle->index(f, kI));
    cxGrid1->setFocus();
}

void TdConPolizas::posteaRenglon(int fila)
{
    if (fila < 0 || fila >= modeloDetalle->rowCount()) return;
    if (entero(modeloDetalle->item(fila, kI)) == 0) {
        // a line without major account is dropped, without a message
        const bool antes = llenando_;
        llenando_ = true;
        modeloDetalle->removeRow(fila);
        if (fila < static_cast<int>(ocultos_.size())) ocultos_.erase(ocultos_.begin() + fila);
        llenando_ = antes;
        verificaCuadre();
        return;
    }
    std::array<int, 5> c{};
    for (int i = 0; i < 5; ++i) c[i] = entero(modeloDetalle->item(fila, kI + i));
    bool ultimo = false;
    try {
        FbQuery q(*DMValdrik->IBBasesD1);
        cPNombres nombres(q, instal);
        ultimo = nombres.esUltimoNivel(c[0], c[1], c[2], c[3], c[4]);
    } catch (const std::exception&) {
    }
    if (!ultimo)
        mensajes::advierte(QStringLiteral("No se ha capturado la cuenta completa, favor de verificar!!"),
                           QStringLiteral("Faltan datos"));
    if (modeloDetalle->item(fila, kConcepto)) ultimoConcepto_ = modeloDetalle->item(fila, kConcepto)->text();
    verificaCuadre();
    if (variante_.escrituraInmediata && renglonPorDialogo) grabaRenglones();
}

void TdConPolizas::editaRenglon()
{
    renglonPorDialogo = variante_.escrituraInmediata;
    mensajes::informa(QStringLiteral("La pantalla «Detalle de Movimiento» aún no está disponible."));
}

void TdConPolizas::eliminaRenglon()
{
    const int f = cxGrid1->filaActual();
    if (f < 0) return;
    if (mensajes::muestra(QStringLiteral("¿Esta Seguro de Borrar el Registro?"), QStringLiteral("Seguridad"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo, this) != mensajes::Si)
        return;
    llenando_ = true;
    modeloDetalle->removeRow(f);
    if (f < static_cast<int>(ocultos_.size())) ocultos_.erase(ocultos_.begin() + f);
    llenando_ = false;
    muestraModo(2);
    marcaModificada();
    verificaCuadre();
}

void TdConPolizas::grabaRenglones()
{
    // The write after a line dialog is a whole save: lines, header and balances move
    // together, so the balances never drift from the stored lines.
    try {
        polizas().graba(clave(), lineas(), true);
        muestraModo(0);
    } catch (const ErrorPoliza& x) {
        mensajes::advierte(x.mensaje(), x.titulo());
    } catch (const std::exception& x) {
        reportaFallo(x);
    }
}

void TdConPolizas::bGrabarClick()
{
    verificaCuadre();
    if (!cuadrada && mensajes::muestra(QStringLiteral("¿La Poliza Esta Descuadrada Desea Continuar?"),
                                       QStringLiteral("Seguridad"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) !=
                         mensajes::Si)
        return;
    if (!grabaPoliza(true)) return;
    bGrabar->setEnabled(false);
    muestraModo(0);
    bImprimir->setEnabled(true);
    bImprimir->setFocus();
}

bool TdConPolizas::grabaPoliza(bool sigueCaptura)
{
    anota(QStringLiteral("Cerrando encabezado de Poliza"), clave().datos(), __LINE__);
    if (modoEdicion != 0) {
        try {
            polizas().graba(clave(), lineas(), true);
        } catch (const ErrorPoliza& x) {
            mensajes::error(x.mensaje(), x.titulo());
            return false;
        } catch (const std::exception& x) {
            reportaFallo(x);
            return false;
        }
        modoEdicion = 0;
        muestraModo(0);
        sinRenglones = lineas().empty();
    }
    if (!sigueCaptura) {
        llenando_ = true;
        modeloDetalle->setRowCount(0);
        ocultos_.clear();
        vConcepto->clear();
        vDescCuenta->clear();
        llenando_ = false;
        abierta = false;
        habilitaEntrada(false);
        modoEdicion = 0;
        muestraModo(0);
    }
    return true;
}

void TdConPolizas::dxBBEliminaPolizaClick()
{
    anota(QStringLiteral("Eliminando Poliza"), clave().datos(), __LINE__);
    if (mensajes::muestra(QStringLiteral("Esta operación BORRARA la poliza y todo su detalle al igual que su Origen.\n"
                                         "¿Esta seguro de realizar esta operación?"),
                          QStringLiteral("Saliendo..."), mensajes::Tipo::Error, mensajes::Botones::SiNo, this) !=
        mensajes::Si)
        return;
    try {
        polizas().borra(clave());
    } catch (const ErrorPoliza& x) {
        mensajes::error(x.mensaje(), x.titulo());
        return;
    } catch (const std::exception& x) {
        reportaFallo(x);
        return;
    }
    llenando_ = true;
    modeloDetalle->setRowCount(0);
    ocultos_.clear();
    llenando_ = false;
    abierta = false;
    modoEdicion = 0;
    habilitaEntrada(false);
    vNoPoliza->setFocus();
}

void TdConPolizas::dxBBCambiarPolizaClick()
{
    // The entry is taken as it is now: the focus coming back from the dialog must not
    // close it on screen before it moves.
    if (!abierta) return;
    const ClavePoliza anterior = clave();
    std::vector<RenglonPoliza> renglones = lineas();
    const bool conciliada = cxConciliada->isChecked();
    const int fecConcil = conciliada ? fechaEntera(cxFecConcil->date()) : 0;
    TdConPolCambia dlg(this);
    dlg.vTipoPol->setText(vTipoPol->text());
    dlg.vNoPoliza->setText(vNoPoliza->text());
    dlg.vFechaPoliza->setDate(vFechaPoliza->date());
    enDialogo_ = true;
    const int resultado = dlg.exec();
    enDialogo_ = false;
    if (resultado != PantallaModal::Ok) return;
    const ClavePoliza nueva{anterior.clase, fechaEntera(dlg.vFechaPoliza->date()), dlg.vTipoPol->text().trimmed(),
                            dlg.vNoPoliza->text().trimmed().toInt()};
    if (variante_.cambioDescartaCeros)
        std::erase_if(renglones, [](const RenglonPoliza& r) {
            return r.cargos >= -0.01 && r.cargos <= 0.01 && r.abonos >= -0.01 && r.abonos <= 0.01;
        });
    try {
        polizas().cambiaLlave(anterior, nueva, renglones, conciliada ? 1 : 0, fecConcil);
    } catch (const ErrorPoliza& x) {
        mensajes::error(x.mensaje(), x.titulo());
        return;
    } catch (const std::exception& x) {
        reportaFallo(x);
        return;
    }
    if (variante_.electronica) mensajes::informa(QStringLiteral("Actualizacion realizada correctamente!!"));
    vTipoPol->setText(nueva.tipoBD());
    vNoPoliza->setText(QString::number(nueva.numero));
    vFechaPoliza->setDate(fechaDe(nueva.fecha));
    if (abreEncabezado()) {
        cxConciliada->setEnabled(false);
        cxFecConcil->setEnabled(false);
    }
    vNoPoliza->setFocus();
}

void TdConPolizas::vConceptoExit()
{
    if (!abierta) return;
    try {
        polizas().grabaConcepto(clave(), vConcepto->text(), cxConciliada->isChecked(),
                                cxConciliada->isChecked() ? fechaEntera(cxFecConcil->date()) : 0);
    } catch (const std::exception&) {
        // logged by the write; the values on screen are written again at the next exit
    }
}

int TdConPolizas::seleccionaPoliza()
{
    const ClavePoliza filtro = clave();
    const std::optional<ClavePoliza> k = buscaPoliza(this, &filtro);
    if (!k) return PantallaModal::Cancelar;
    selTipoPol = k->tipo;
    selNumPol = k->numero;
    selFechaPol = k->fecha;
    selClasePol = k->clase;
    return PantallaModal::Ok;
}

void TdConPolizas::vNoPolizaPropertiesButtonClick()
{
    if (seleccionaPoliza() != PantallaModal::Ok) return;
    // Filling the key must not close the entry on screen twice over: the fields are set
    // first, the focus then goes to the date, where the user confirms the opening.
    vClasePol->setCurrentIndex(selClasePol);
    vTipoPol->setText(selTipoPol);
    vNoPoliza->setText(QString::number(selNumPol));
    vFechaPoliza->setDate(fechaDe(selFechaPol));
    vFechaPoliza->setFocus();
    anota(QStringLiteral("Seleccionando poliza"),
          ClavePoliza{selClasePol, selFechaPol, selTipoPol, selNumPol}.datos(), __LINE__);
}

void TdConPolizas::bOrigenClick()
{
    // the origin dialog takes the type as typed, an empty one as empty
    const ClavePoliza k = clave();
    const QString tipo = vTipoPol->text().trimmed();
    FbQuery q(*DMValdrik->IBBasesD1);
    cPNombres nombres(q, instal);
    enDialogo_ = true;
    try {
        // The lines the dialog copies in reach the balances in the same unit: the entry
        // is taken out with the lines it had and applied again with the copied ones.
        nombres.capturaPolizaOrigen(k.clase, k.fecha, tipo, k.numero, [this, k](UnidadTrabajo& u, int signo) {
            polizas().aplicaEn(u, k, signo);
        });
    } catch (const std::exception& x) {
        enDialogo_ = false;
        reportaFallo(x);
        return;
    }
    enDialogo_ = false;
    abreEncabezado();
}

void TdConPolizas::limpiaPantalla()
{
    if (abierta) {
        try {
            Polizas p = polizas();
            if (!p.tieneRenglones(clave())) p.borraVacia(clave());
        } catch (const std::exception&) {
        }
    }
    llenando_ = true;
    modeloDetalle->setRowCount(0);
    ocultos_.clear();
    vConcepto->clear();
    vDescCuenta->clear();
    llenando_ = false;
    panelCuadre->setText(QStringLiteral("Poliza Cuadrada"));
    panelCuadre->setStyleSheet(kColorVerde);
    panelDiferencia->setText(QStringLiteral("Sin diferencia"));
    cuadrada = true;
    abierta = false;
    habilitaEntrada(false);
    modoEdicion = 0;
    muestraModo(0);
}

bool TdConPolizas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (enDialogo_) return Pantalla::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == vClasePol || objeto == vTipoPol || objeto == vNoPoliza || objeto == vFechaPoliza) {
            if (abierta) {
                limpiaPantalla();
                muestraModo(-1);
            }
        } else if (objeto == cxGrid1->vista()) {
            tbEditaRenglon->setVisible(true);
            renglonPorDialogo = false;
            ultimoConcepto_ = vConcepto->text().trimmed().toUpper().left(80);
            if ((modoEdicion == 1 || sinRenglones) && modeloDetalle->rowCount() == 0 && abierta) nuevoRenglon();
        }
    } else if (evento->type() == QEvent::FocusOut) {
        if (objeto == vTipoPol) {
            vTipoPolExit();
        } else if (objeto == vFechaPoliza && variante_.abreAlSalirFecha && !abierta &&
                   !vTipoPol->text().trimmed().isEmpty() && !vNoPoliza->text().trimmed().isEmpty()) {
            abreEncabezado();
        } else if ((objeto == vConcepto && variante_.conceptoAlSalir) || objeto == cxConciliada ||
                   objeto == cxFecConcil) {
            vConceptoExit();
        } else if (objeto == cxGrid1->vista()) {
            tbEditaRenglon->setVisible(false);
        }
    }
    return Pantalla::eventFilter(objeto, evento);
}

void TdConPolizas::closeEvent(QCloseEvent* evento)
{
    if (mensajes::muestra(QStringLiteral("¿Esta Seguro que Desea Cerrar la Ventana? Los Cambios Que no se Guardaron "
                                         "Se Perderan"),
                          QStringLiteral("Seguridad"), mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) != mensajes::Si) {
        evento->ignore();
        return;
    }
    // Closing saves what is pending, after the same balance question as "Grabar".
    if (abierta && modoEdicion != 0) {
        verificaCuadre();
        if (!cuadrada && mensajes::muestra(QStringLiteral("¿La Poliza Esta Descuadrada Desea Continuar?"),
                                           QStringLiteral("Seguridad"), mensajes::Tipo::Pregunta,
                                           mensajes::Botones::SiNo) != mensajes::Si) {
            evento->ignore();
            return;
        }
    }
    if (!grabaPoliza(false)) {
        evento->ignore();
        return;
    }
    Pantalla::closeEvent(evento);
}

namespace {
VariantePolizas nueva()
{
    return {QStringLiteral("ConPolizas3C"), QStringLiteral("Tipo Poliza"), true, false, true, true, true, true, false};
}
VariantePolizas anterior()
{
    return {QStringLiteral("ConPolizas2C"), QStringLiteral("TipoPolizaH"), false, true, false, false, false, false, true};
}
}  // namespace

TdConPolizas3C::TdConPolizas3C() : TdConPolizas(nueva())
{
    dConPolizas3C = this;
    connect(this, &QObject::destroyed, [yo = this] {
        if (dConPolizas3C == yo) dConPolizas3C = nullptr;
    });
}

TdConPolizas2C::TdConPolizas2C() : TdConPolizas(anterior())
{
    dConPolizas2C = this;
    connect(this, &QObject::destroyed, [yo = this] {
        if (dConPolizas2C == yo) dConPolizas2C = nullptr;
    });
}
