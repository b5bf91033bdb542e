#include "pantallas/TdConPolCambia.h"

#include "pantallas/TdConSelTipoPol.h"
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
    vTipoPol->setMaxLength(5);
    vTipoPol->setMayusculas(true);
    vTipoPol->setSelector([this]() -> std::optional<EditBusqueda::Eleccion> {
        TdConSelTipoPol sel(this);
        if (sel.exec() != PantallaModal::Ok) return std::nullopt;
        return EditBusqueda::Eleccion{sel.tipoSel, QString()};
    });
    vNoPoliza = new EditBusqueda(g);
    vNoPoliza->setObjectName(QStringLiteral("vNoPoliza"));
    // the entry search dialog belongs to the document-capture package; without it the
    // number is typed
    vNoPoliza->setBotonVisible(false);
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
