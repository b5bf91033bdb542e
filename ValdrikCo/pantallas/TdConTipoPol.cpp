#include "pantallas/TdConTipoPol.h"

#include "comun/ErrorContable.h"
#include "pantallas/PantallaContable.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "polizas/TiposPoliza.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

TdConTipoPol* dConTipoPol = nullptr;

namespace {
// Where a row came from: the code it was read with, empty for a new row.
constexpr int kAnterior = Qt::UserRole + 1;
}  // namespace

TdConTipoPol::TdConTipoPol()
{
    auto* v = preparaPantalla(this, dConTipoPol, QStringLiteral("Tipos de Póliza"), {640, 480});
    auto* g = new QGroupBox(QStringLiteral("Tipos de Póliza"), this);
    auto* gv = new QVBoxLayout(g);
    cxGrid = new QTableWidget(0, 3, g);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    cxGrid->setHorizontalHeaderLabels({QStringLiteral("Tipo Pol."), QStringLiteral("Nombre"), QStringLiteral("Grupo")});
    cxGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cxGrid->verticalHeader()->hide();
    gv->addWidget(cxGrid);
    auto* fila = new QHBoxLayout();
    bInsertar = new QPushButton(QStringLiteral("Insertar"), g);
    bGrabar = new QPushButton(QStringLiteral("Grabar"), g);
    bBorrar = new QPushButton(QStringLiteral("Borrar"), g);
    bInsertar->setObjectName(QStringLiteral("bInsertar"));
    bGrabar->setObjectName(QStringLiteral("bGrabar"));
    bBorrar->setObjectName(QStringLiteral("bBorrar"));
    fila->addWidget(bInsertar);
    fila->addWidget(bGrabar);
    fila->addWidget(bBorrar);
    fila->addStretch();
    gv->addLayout(fila);
    v->addWidget(g);
    connect(bInsertar, &QPushButton::clicked, this, &TdConTipoPol::insertaRenglon);
    connect(bGrabar, &QPushButton::clicked, this, [this] { postea(); });
    connect(bBorrar, &QPushButton::clicked, this, &TdConTipoPol::borraRenglon);
    // Leaving a row posts it, as the grid of a dataset does.
    connect(cxGrid, &QTableWidget::currentCellChanged, this, [this](int fila, int, int anterior, int) {
        if (anterior >= 0 && anterior != fila && anterior < cxGrid->rowCount() &&
            cxGrid->item(anterior, 0) && cxGrid->item(anterior, 0)->data(Qt::UserRole + 2).toBool()) {
            const int actual = fila;
            cxGrid->blockSignals(true);
            cxGrid->setCurrentCell(anterior, 0);
            cxGrid->blockSignals(false);
            if (postea()) {
                cxGrid->blockSignals(true);
                cxGrid->setCurrentCell(actual, 0);
                cxGrid->blockSignals(false);
            }
        }
    });
    connect(cxGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (QTableWidgetItem* c = cxGrid->item(it->row(), 0)) c->setData(Qt::UserRole + 2, true);
    });
}

void TdConTipoPol::recarga()
{
    cxGrid->blockSignals(true);
    cxGrid->setRowCount(0);
    std::vector<TipoPoliza> tipos;
    try {
        tipos = TiposPoliza(*DMValdrik->IBBasesD1, instal).catalogo();
    } catch (const FbError&) {
    }
    for (const TipoPoliza& t : tipos) {
        const int r = cxGrid->rowCount();
        cxGrid->insertRow(r);
        auto* c = new QTableWidgetItem(t.codigo);
        c->setData(kAnterior, t.codigo);
        cxGrid->setItem(r, 0, c);
        cxGrid->setItem(r, 1, new QTableWidgetItem(t.nombre));
        auto* g = new QComboBox(cxGrid);
        g->addItems(TiposPoliza::grupos());
        g->setCurrentIndex(t.grupo);
        connect(g, &QComboBox::currentIndexChanged, this, [this, c] { c->setData(Qt::UserRole + 2, true); });
        cxGrid->setCellWidget(r, 2, g);
    }
    cxGrid->blockSignals(false);
}

void TdConTipoPol::insertaRenglon()
{
    cxGrid->blockSignals(true);
    const int r = cxGrid->rowCount();
    cxGrid->insertRow(r);
    auto* c = new QTableWidgetItem(QString());
    cxGrid->setItem(r, 0, c);
    cxGrid->setItem(r, 1, new QTableWidgetItem(QString()));
    auto* g = new QComboBox(cxGrid);
    g->addItems(TiposPoliza::grupos());
    connect(g, &QComboBox::currentIndexChanged, this, [this, c] { c->setData(Qt::UserRole + 2, true); });
    cxGrid->setCellWidget(r, 2, g);
    cxGrid->setCurrentCell(r, 0);
    cxGrid->blockSignals(false);
}

bool TdConTipoPol::postea()
{
    const int r = cxGrid->currentRow();
    if (r < 0 || !cxGrid->item(r, 0)) return true;
    TipoPoliza t;
    t.codigo = cxGrid->item(r, 0)->text().trimmed().toUpper();
    t.nombre = cxGrid->item(r, 1) ? cxGrid->item(r, 1)->text() : QString();
    if (auto* g = qobject_cast<QComboBox*>(cxGrid->cellWidget(r, 2))) t.grupo = std::max(g->currentIndex(), 0);
    const QString anterior = cxGrid->item(r, 0)->data(kAnterior).toString();
    try {
        TiposPoliza(*DMValdrik->IBBasesD1, instal).graba(t, anterior);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return false;
    }
    cxGrid->blockSignals(true);
    cxGrid->item(r, 0)->setText(t.codigo);
    cxGrid->item(r, 0)->setData(kAnterior, t.codigo);
    cxGrid->item(r, 0)->setData(Qt::UserRole + 2, false);
    cxGrid->blockSignals(false);
    return true;
}

void TdConTipoPol::borraRenglon()
{
    const int r = cxGrid->currentRow();
    if (r < 0) return;
    if (!mensajes::pregunta(QStringLiteral("¿Esta Seguro de Borrar el Registro?"), QStringLiteral("Seguridad"))) return;
    const QString anterior = cxGrid->item(r, 0) ? cxGrid->item(r, 0)->data(kAnterior).toString() : QString();
    try {
        if (!anterior.isEmpty()) TiposPoliza(*DMValdrik->IBBasesD1, instal).borra(anterior);
    } catch (const std::exception& e) {
        reportaFallo(e);
        return;
    }
    cxGrid->blockSignals(true);
    cxGrid->removeRow(r);
    cxGrid->blockSignals(false);
}
