#include "screens/paginas/PaginaCartaPorte.h"

#include "dialogs/SelRenta.h"
#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

PaginaCartaPorte::PaginaCartaPorte(factura::SeccionCartaPorte& seccion, cPNombres& nombres, FbDatabase& baseDatos,
                                   QWidget* padre)
    : QWidget(padre), seccion_(seccion), nombres_(nombres), baseDatos_(baseDatos)
{
    setObjectName(QStringLiteral("tsCartaPorte"));
    setWindowTitle(QStringLiteral("Carta Porte"));
    auto nombra = [](QWidget* w, const char* n) { w->setObjectName(QLatin1String(n)); };

    cxCAPOActivo = new QCheckBox(QStringLiteral("Complemento Carta Porte"));
    nombra(cxCAPOActivo, "cxCAPOActivo");

    grpTransporte = new QGroupBox(QStringLiteral("Transporte"));
    cxTipoTransporte = new QComboBox;
    nombra(cxTipoTransporte, "cxTipoTransporte");
    cxTipoTransporte->addItems(factura::tiposTransporte());
    cxTransporte = new EditBusqueda;
    nombra(cxTransporte, "cxTransporte");
    cxLTransporte = new QLineEdit;
    nombra(cxLTransporte, "cxLTransporte");
    cxLTransporte->setReadOnly(true);
    cxConductor = new EditBusqueda;
    nombra(cxConductor, "cxConductor");
    cxLConductor = new QLineEdit;
    nombra(cxLConductor, "cxLConductor");
    cxLConductor->setReadOnly(true);
    auto* ft = new QFormLayout(grpTransporte);
    ft->addRow(QStringLiteral("Tipo de Transporte:"), cxTipoTransporte);
    auto* filaT = new QHBoxLayout;
    filaT->addWidget(cxTransporte, 1);
    filaT->addWidget(cxLTransporte, 2);
    ft->addRow(QStringLiteral("Transporte:"), filaT);
    auto* filaC = new QHBoxLayout;
    filaC->addWidget(cxConductor, 1);
    filaC->addWidget(cxLConductor, 2);
    ft->addRow(QStringLiteral("Conductor:"), filaC);

    grpOrigenDestino = new QGroupBox(QStringLiteral("Origen/Destino"));
    cxFechaSalida = new QDateTimeEdit;
    nombra(cxFechaSalida, "cxFechaSalida");
    cxFechaLlegada = new QDateTimeEdit;
    nombra(cxFechaLlegada, "cxFechaLlegada");
    for (QDateTimeEdit* f : {cxFechaSalida, cxFechaLlegada}) {
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
        f->setCalendarPopup(true);
    }
    cxDistancia = new QSpinBox;
    nombra(cxDistancia, "cxDistancia");
    cxDistancia->setRange(0, 99999);
    cxEsOtroOrigen = new QCheckBox(QStringLiteral("Otro Origen:"));
    nombra(cxEsOtroOrigen, "cxEsOtroOrigen");
    cxOtroOrigen = new EditBusqueda;
    nombra(cxOtroOrigen, "cxOtroOrigen");
    cxLOtroNombre = new QLabel;
    nombra(cxLOtroNombre, "cxLOtroNombre");
    cxEsOtroDestino = new QCheckBox(QStringLiteral("Otro Destino:"));
    nombra(cxEsOtroDestino, "cxEsOtroDestino");
    cxOtroDestino = new EditBusqueda;
    nombra(cxOtroDestino, "cxOtroDestino");
    cxLOtroDestino = new QLabel;
    nombra(cxLOtroDestino, "cxLOtroDestino");
    auto* fo = new QFormLayout(grpOrigenDestino);
    fo->addRow(QStringLiteral("Fecha Salida:"), cxFechaSalida);
    fo->addRow(QStringLiteral("Fecha Llegada"), cxFechaLlegada);
    fo->addRow(QStringLiteral("Distancia:"), cxDistancia);
    auto* filaO = new QHBoxLayout;
    filaO->addWidget(cxOtroOrigen, 1);
    filaO->addWidget(cxLOtroNombre, 2);
    fo->addRow(cxEsOtroOrigen, filaO);
    auto* filaD = new QHBoxLayout;
    filaD->addWidget(cxOtroDestino, 1);
    filaD->addWidget(cxLOtroDestino, 2);
    fo->addRow(cxEsOtroDestino, filaD);

    grpRemolques = new QGroupBox(QStringLiteral("Remolques"));
    cbRemolque = new QComboBox;
    nombra(cbRemolque, "cbRemolque");
    btAgregaRemolque = new QPushButton(QStringLiteral("Agregar"));
    nombra(btAgregaRemolque, "btAgregaRemolque");
    btQuitaRemolque = new QPushButton(QStringLiteral("Quitar"));
    nombra(btQuitaRemolque, "btQuitaRemolque");
    gRemolques = new QTableWidget(0, 1);
    nombra(gRemolques, "gRemolques");
    gRemolques->setHorizontalHeaderLabels({QStringLiteral("Remolque")});
    gRemolques->horizontalHeader()->setStretchLastSection(true);
    gRemolques->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gRemolques->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* lr = new QVBoxLayout(grpRemolques);
    auto* filaR = new QHBoxLayout;
    filaR->addWidget(cbRemolque, 1);
    filaR->addWidget(btAgregaRemolque);
    filaR->addWidget(btQuitaRemolque);
    lr->addLayout(filaR);
    lr->addWidget(gRemolques);

    auto* l = new QVBoxLayout(this);
    l->addWidget(cxCAPOActivo);
    auto* grupos = new QHBoxLayout;
    auto* izq = new QVBoxLayout;
    izq->addWidget(grpTransporte);
    izq->addWidget(grpOrigenDestino);
    grupos->addLayout(izq, 3);
    grupos->addWidget(grpRemolques, 2);
    l->addLayout(grupos, 1);

    cxTransporte->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdSelEquipos d(this);
        d.sucursal = 0;
        if (d.exec() != 1 || d.seleccion.trimmed().isEmpty()) return std::nullopt;
        return EditBusqueda::Eleccion{d.seleccion.trimmed(), nombres_.poneTrnEquipo(d.seleccion.trimmed())};
    });
    cxTransporte->setEtiqueta(nullptr);
    connect(cxTransporte, &EditBusqueda::seleccionado, this,
            [this](const QString&, const QString& nombre) { cxLTransporte->setText(nombre); });
    for (EditBusqueda* e : {cxConductor, cxOtroOrigen, cxOtroDestino}) e->setSelector(selectorDirectorio());
    connect(cxConductor, &EditBusqueda::seleccionado, this,
            [this](const QString&, const QString& nombre) { cxLConductor->setText(nombre); });
    cxOtroOrigen->setEtiqueta(cxLOtroNombre);
    cxOtroDestino->setEtiqueta(cxLOtroDestino);

    connect(cxCAPOActivo, &QCheckBox::toggled, this, [this] { cxCAPOActivoPropertiesChange(); });
    connect(cxEsOtroOrigen, &QCheckBox::toggled, this, [this] { otroCambia(cxEsOtroOrigen, cxOtroOrigen); });
    connect(cxEsOtroDestino, &QCheckBox::toggled, this, [this] { otroCambia(cxEsOtroDestino, cxOtroDestino); });
    connect(btAgregaRemolque, &QPushButton::clicked, this, &PaginaCartaPorte::agregaRemolque);
    connect(btQuitaRemolque, &QPushButton::clicked, this, &PaginaCartaPorte::quitaRemolque);

    cxOtroOrigen->setEnabled(false);
    cxOtroDestino->setEnabled(false);
    cxCAPOActivoPropertiesChange();
}

EditBusqueda::Selector PaginaCartaPorte::selectorDirectorio()
{
    return [this]() -> std::optional<EditBusqueda::Eleccion> {
        // The whole directory: drivers and places are contacts of any firm.
        nombres_.filtroDirectorio = 0;
        if (nombres_.buscaDirectorio(0, 0) != 1) return std::nullopt;
        return EditBusqueda::Eleccion{QString::number(nombres_.cliPro), nombres_.nombre};
    };
}

void PaginaCartaPorte::cxCAPOActivoPropertiesChange()
{
    const bool activo = cxCAPOActivo->isChecked();
    for (QGroupBox* g : {grpTransporte, grpOrigenDestino, grpRemolques}) g->setEnabled(activo);
}

void PaginaCartaPorte::otroCambia(QCheckBox* caja, EditBusqueda* edit)
{
    edit->setEnabled(caja->isChecked());
    if (!caja->isChecked()) edit->setText(QStringLiteral("0"));
}

void PaginaCartaPorte::cargaEquipos()
{
    try {
        equipos_ = factura::equiposTransporte(baseDatos_);
    } catch (const std::exception& e) {
        equipos_.clear();
        mensajes::error(factura::secciones::textoError(e));
    }
    cbRemolque->clear();
    for (const auto& [codigo, nombre] : equipos_) cbRemolque->addItem(codigo + QStringLiteral(" - ") + nombre, codigo);
}

void PaginaCartaPorte::muestra()
{
    const factura::DatosCartaPorte& d = seccion_.datos;
    cxCAPOActivo->setChecked(d.activo);
    cxTipoTransporte->setCurrentIndex(qBound(0, d.tipoTransporte, cxTipoTransporte->count() - 1));
    cxTransporte->setText(d.vehiculo);
    cxLTransporte->clear();
    cxConductor->setText(QString::number(d.conductor));
    cxLConductor->setText(d.conductor > 0 ? nombres_.poneDirectorio(d.conductor) : QString());
    const QDateTime hoy(reloj::hoy(), QTime(0, 0));
    cxFechaSalida->setDateTime(d.fechaSalida.isValid() ? d.fechaSalida : hoy);
    cxFechaLlegada->setDateTime(d.fechaLlegada.isValid() ? d.fechaLlegada : hoy);
    cxDistancia->setValue(d.distancia);
    cxEsOtroOrigen->setChecked(d.otroOrigen > 0);
    cxOtroOrigen->setText(QString::number(d.otroOrigen));
    cxEsOtroDestino->setChecked(d.otroDestino > 0);
    cxOtroDestino->setText(QString::number(d.otroDestino));
    cxOtroOrigen->setEnabled(d.otroOrigen > 0);
    cxOtroDestino->setEnabled(d.otroDestino > 0);
    cxLOtroNombre->clear();
    cxLOtroDestino->clear();
    muestraRemolques();
    cxCAPOActivoPropertiesChange();
}

void PaginaCartaPorte::vuelca()
{
    factura::DatosCartaPorte& d = seccion_.datos;
    d.activo = cxCAPOActivo->isChecked();
    d.tipoTransporte = cxTipoTransporte->currentIndex();
    d.vehiculo = cxTransporte->text().trimmed();
    d.conductor = cxConductor->text().trimmed().toInt();
    d.fechaSalida = cxFechaSalida->dateTime();
    d.fechaLlegada = cxFechaLlegada->dateTime();
    d.distancia = cxDistancia->value();
    d.otroOrigen = cxEsOtroOrigen->isChecked() ? cxOtroOrigen->text().trimmed().toInt() : 0;
    d.otroDestino = cxEsOtroDestino->isChecked() ? cxOtroDestino->text().trimmed().toInt() : 0;
}

void PaginaCartaPorte::agregaRemolque()
{
    const QString codigo = cbRemolque->currentData().toString();
    if (codigo.isEmpty()) return;
    try {
        seccion_.agregaRemolque(codigo);
    } catch (const ErrorDocumento& e) {
        mensajes::error(e.mensaje(), QStringLiteral("REMOLQUE"));
        return;
    }
    muestraRemolques();
}

void PaginaCartaPorte::quitaRemolque()
{
    seccion_.quitaRemolque(gRemolques->currentRow());
    muestraRemolques();
}

void PaginaCartaPorte::muestraRemolques()
{
    gRemolques->setRowCount(seccion_.datos.remolques.size());
    for (int i = 0; i < seccion_.datos.remolques.size(); ++i) {
        const QString& codigo = seccion_.datos.remolques.at(i);
        QString texto = codigo;
        for (const auto& [c, n] : equipos_)
            if (c == codigo) texto = codigo + QStringLiteral(" - ") + n;
        gRemolques->setItem(i, 0, new QTableWidgetItem(texto));
    }
}
