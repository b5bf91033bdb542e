#include "cfdi/dialogs/VldCancelacionEnEspera.h"

#include "platform/db/FbDatabase.h"
#include "platform/report/Mascara.h"
#include "platform/ui/Mensajes.h"
#include "settings/Vldinsta.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* rejilla(const QStringList& titulos, QWidget* padre)
{
    auto* t = new QTableWidget(0, static_cast<int>(titulos.size()), padre);
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    return t;
}

QTableWidgetItem* celda(const QString& texto)
{
    return new QTableWidgetItem(texto);
}

QString siNo(bool si)
{
    return si ? QStringLiteral("Sí") : QStringLiteral("No");
}

}  // namespace

TdCancelacionEnEspera::TdCancelacionEnEspera(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Cancelaciones"));
    auto* g1 = new QGroupBox(QStringLiteral("Pendientes Cancelación"), this);
    cxGrid1 = rejilla({QStringLiteral("Tipo"), QStringLiteral("Serie"), QStringLiteral("No Docto"), QStringLiteral("Estado"),
                       QStringLiteral("Estatus Cancelacion"), QStringLiteral("Cancelado SAT"),
                       QStringLiteral("Cancelado Valdrik"), QStringLiteral("No Cancelable"),
                       QStringLiteral("Fec. Ult. Revision"), QStringLiteral("UUID")},
                      g1);
    (new QVBoxLayout(g1))->addWidget(cxGrid1);
    auto* g2 = new QGroupBox(QStringLiteral("Pendiente x Aceptar/Rechazar"), this);
    cxGrid2 = rejilla({QStringLiteral("UUID"), QStringLiteral("Fec. Adicion"), QStringLiteral("RFC Emisor"),
                       QStringLiteral("Emisor"), QStringLiteral("RFC Receptor"), QStringLiteral("Receptor"),
                       QStringLiteral("Total"), QStringLiteral("Aceptar"), QStringLiteral("Rechazar")},
                      g2);
    cxGrid2->horizontalHeader()->setStretchLastSection(false);
    cxGrid2->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    (new QVBoxLayout(g2))->addWidget(cxGrid2);
    cxActualizar = new QPushButton(QStringLiteral("Actualizar"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cxActualizar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(g1, 1);
    todo->addWidget(g2, 1);
    todo->addLayout(botones);
    connect(cxActualizar, &QPushButton::clicked, this, [this] { cxActualizarClick(); });
}

TdCancelacionEnEspera::~TdCancelacionEnEspera() = default;

void TdCancelacionEnEspera::alMostrar()
{
    preparaQuery();
    preparaQueryPendAceRec();
}

void TdCancelacionEnEspera::preparaQuery()
{
    cxGrid1->setRowCount(0);
    if (!baseDatos) return;
    cfdi::OficinaFoliosSoap s(servicio);
    cfdi::CancelacionesEnProceso cola(*baseDatos, instal, s);
    try {
        for (const cfdi::PendienteCancelacion& p : cola.pendientes()) {
            const int f = cxGrid1->rowCount();
            cxGrid1->insertRow(f);
            const QStringList valores{QString::number(p.tipo), p.serie.trimmed(), QString::number(p.noDocto),
                                      p.estado, p.estadoCancelacion, siNo(p.canceladoSAT), siNo(false),
                                      siNo(p.noCancelable),
                                      p.fecUltEstado.isValid() ? p.fecUltEstado.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                                               : QString(),
                                      p.uuid};
            for (int c = 0; c < valores.size(); ++c) cxGrid1->setItem(f, c, celda(valores.at(c)));
        }
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    cxGrid1->resizeColumnsToContents();
}

void TdCancelacionEnEspera::preparaQueryPendAceRec()
{
    cxGrid2->setRowCount(0);
    recibidas_.clear();
    if (!baseDatos) return;
    cfdi::OficinaFoliosSoap s(servicio);
    cfdi::CancelacionesEnProceso cola(*baseDatos, instal, s);
    try {
        recibidas_ = cola.pendientesAceRec();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
    }
    for (int f = 0; f < recibidas_.size(); ++f) {
        cxGrid2->insertRow(f);
        cxGrid2->setItem(f, 0, celda(recibidas_.at(f).uuid));
        const cfdi::PendienteAceRec& p = recibidas_.at(f);
        cxGrid2->setItem(f, 1, celda(p.fecAdicion.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        cxGrid2->setItem(f, 2, celda(p.rfcEmisor));
        cxGrid2->setItem(f, 3, celda(p.emisor));
        cxGrid2->setItem(f, 4, celda(p.rfcReceptor));
        cxGrid2->setItem(f, 5, celda(p.receptor));
        auto* total = celda(p.total ? formateaNumero(p.total->aDouble(), QStringLiteral("#,0.00")) : QString());
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cxGrid2->setItem(f, 6, total);
        auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), cxGrid2);
        auto* rechazar = new QPushButton(QStringLiteral("Rechazar"), cxGrid2);
        connect(aceptar, &QPushButton::clicked, this, [this, f] { responde(f, true); });
        connect(rechazar, &QPushButton::clicked, this, [this, f] { responde(f, false); });
        cxGrid2->setCellWidget(f, 7, aceptar);
        cxGrid2->setCellWidget(f, 8, rechazar);
    }
    cxGrid2->resizeColumnsToContents();
}

void TdCancelacionEnEspera::cxActualizarClick()
{
    if (!baseDatos) return;
    cfdi::OficinaFoliosSoap s(servicio);
    cfdi::CancelacionesEnProceso cola(*baseDatos, instal, s);
    try {
        preparaQuery();
        cola.actualizarEstatus();
        preparaQuery();
        cola.actualizarPendAceRec();
        preparaQueryPendAceRec();
    } catch (const FbError& e) {
        mensajes::error(QStringLiteral("%1 - %2").arg(495).arg(e.mensaje()));
        return;
    }
    mensajes::informa(QStringLiteral("Actualización Terminada"));
}

void TdCancelacionEnEspera::responde(int fila, bool aceptar)
{
    if (!baseDatos || fila < 0 || fila >= recibidas_.size()) return;
    QString password;
    const QByteArray pfx = damePfx ? damePfx(password) : QByteArray();
    cfdi::OficinaFoliosSoap s(servicio);
    cfdi::CancelacionesEnProceso cola(*baseDatos, instal, s);
    QString error;
    if (!cola.responde(recibidas_.at(fila), aceptar, pfx, password, error) && !error.isEmpty()) mensajes::error(error);
}
