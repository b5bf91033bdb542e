#include "pantallas/TdConPolCambia.h"

#include "pantallas/PantallaContable.h"
#include "polizas/Polizas.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/MapaTeclas.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TdConPolCambia* dConPolCambia = nullptr;

TdConPolCambia::TdConPolCambia(QWidget* padre) : PantallaModal(padre)
{
    dConPolCambia = this;
    setObjectName(QStringLiteral("dConPolCambia"));
    setWindowTitle(QStringLiteral("Actualiza Poliza"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Identificadores"), this);
    auto* f = new QFormLayout(g);
    vTipoPol = new EditBusqueda(g);
    vTipoPol->setObjectName(QStringLiteral("vTipoPol"));
    enlazaTipoPoliza(vTipoPol);
    vNoPoliza = new EditBusqueda(g);
    vNoPoliza->setObjectName(QStringLiteral("vNoPoliza"));
    enlazaNumeroPoliza(vNoPoliza, [this] { vNoPolizaPropertiesButtonClick(); });
    vFechaPoliza = new QDateEdit(g);
    vFechaPoliza->setObjectName(QStringLiteral("vFechaPoliza"));
    vFechaPoliza->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    vFechaPoliza->setCalendarPopup(true);
    f->addRow(QStringLiteral("Tipo:"), vTipoPol);
    f->addRow(QStringLiteral("Número:"), vNoPoliza);
    f->addRow(QStringLiteral("Fecha:"), vFechaPoliza);
    v->addWidget(g);
    bActualizar = new QPushButton(QStringLiteral("Actualizar"), this);
    bActualizar->setObjectName(QStringLiteral("bActualizar"));
    v->addWidget(bActualizar);
    teclas()->setEsc(MapaTeclas::Accion::Anterior);
    connect(bActualizar, &QPushButton::clicked, this, &TdConPolCambia::bActualizarClick);
}

TdConPolCambia::~TdConPolCambia()
{
    if (dConPolCambia == this) dConPolCambia = nullptr;
}

void TdConPolCambia::alMostrar() { vTipoPol->setFocus(); }

void TdConPolCambia::bActualizarClick()
{
    if (mensajes::muestra(QStringLiteral("Esta Seguro de Actualizar!"), QStringLiteral("Seguridad:Cambio Permanente"),
                          mensajes::Tipo::Pregunta, mensajes::Botones::SiNo) == mensajes::Si)
        done(Ok);
    else
        done(Cancelar);
}

void TdConPolCambia::vNoPolizaPropertiesButtonClick()
{
    // the search opens on its own defaults; the chosen entry's class is not used
    const std::optional<ClavePoliza> k = buscaPoliza(this, nullptr);
    if (!k) return;
    vTipoPol->setText(k->tipo);
    vNoPoliza->setText(QString::number(k->numero));
    vFechaPoliza->setDate(Fec2Date(k->fecha));
}
