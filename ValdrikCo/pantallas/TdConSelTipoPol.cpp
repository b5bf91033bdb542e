#include "pantallas/TdConSelTipoPol.h"

#include "platform/db/FbDatabase.h"
#include "polizas/TiposPoliza.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TdConSelTipoPol* dConSelTipoPol = nullptr;

TdConSelTipoPol::TdConSelTipoPol(QWidget* padre) : PantallaModal(padre)
{
    dConSelTipoPol = this;
    setObjectName(QStringLiteral("dConSelTipoPol"));
    setWindowTitle(QStringLiteral("Selección de Tipo de Póliza"));
    resize(520, 420);
    auto* v = new QVBoxLayout(this);
    cxGrid = new QTableWidget(0, 3, this);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    cxGrid->setHorizontalHeaderLabels({QStringLiteral("Tipo Póliza"), QStringLiteral("Nombre"), QStringLiteral("Cantidad")});
    cxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cxGrid->verticalHeader()->hide();
    v->addWidget(cxGrid);
    auto* fila = new QHBoxLayout();
    fila->addStretch();
    bTomar = new QPushButton(QStringLiteral("Tomar"), this);
    bTomar->setObjectName(QStringLiteral("bTomar"));
    fila->addWidget(bTomar);
    v->addLayout(fila);
    connect(bTomar, &QPushButton::clicked, this, &TdConSelTipoPol::tomar);
    connect(cxGrid, &QTableWidget::cellDoubleClicked, this, [this] { tomar(); });
}

TdConSelTipoPol::~TdConSelTipoPol()
{
    if (dConSelTipoPol == this) dConSelTipoPol = nullptr;
}

void TdConSelTipoPol::alMostrar()
{
    cxGrid->setRowCount(0);
    std::vector<TipoPoliza> tipos;
    try {
        tipos = TiposPoliza(*DMValdrik->IBBasesD1, instal).conCantidad();
    } catch (const FbError&) {
        // an unreadable list is an empty one
    }
    for (const TipoPoliza& t : tipos) {
        const int r = cxGrid->rowCount();
        cxGrid->insertRow(r);
        cxGrid->setItem(r, 0, new QTableWidgetItem(t.codigo));
        cxGrid->setItem(r, 1, new QTableWidgetItem(t.nombre));
        auto* c = new QTableWidgetItem(QString::number(t.cantidad));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cxGrid->setItem(r, 2, c);
    }
    if (cxGrid->rowCount() > 0) cxGrid->selectRow(0);
    cxGrid->setFocus();
}

void TdConSelTipoPol::tomar()
{
    const int r = cxGrid->currentRow();
    tipoSel = r >= 0 && cxGrid->item(r, 0) ? cxGrid->item(r, 0)->text() : QString();
    accept();
}
