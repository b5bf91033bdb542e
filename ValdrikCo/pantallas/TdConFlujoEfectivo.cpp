#include "pantallas/TdConFlujoEfectivo.h"

#include "pantallas/PantallaContable.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TdConFlujoEfectivo* dConFlujoEfectivo = nullptr;

namespace {
FlujoEfectivo flujo() { return FlujoEfectivo(*DMValdrik->IBBasesD1, instal); }
}

TdConFlujoEfectivo::TdConFlujoEfectivo()
{
    auto* v = preparaPantalla(this, dConFlujoEfectivo, QStringLiteral("Flujo de Efectivo"), {1100, 640});
    auto* g = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* gv = new QVBoxLayout(g);
    auto* barra = new QHBoxLayout();
    auto* recarga = new QToolButton(g);
    recarga->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    recarga->setIconSize(QSize(32, 32));
    recarga->setToolTip(QStringLiteral("Recargar"));
    barra->addWidget(recarga);
    barra->addStretch();
    gv->addLayout(barra);
    grid = new QTableWidget(0, 9, g);
    grid->setHorizontalHeaderLabels({"Cta. Mayor", "Sub Cta.", "Sub Cta. 3", "Sub Cta. 4", "Sub Cta. 5", "Nombre",
                                     "Nombre Extranjero", "Cod. Flujo Efectivo", "Nombre Flujo Efectivo"});
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    gv->addWidget(grid, 1);
    pie = new QLabel(g);
    gv->addWidget(pie);
    v->addWidget(g, 1);
    connect(recarga, &QToolButton::clicked, this, &TdConFlujoEfectivo::cargaCuentas);
    connect(grid, &QTableWidget::cellChanged, this, [this](int f, int c) {
        if (cargando_ || c != 7) return;
        bool ok = false;
        const int cat = grid->item(f, 7)->text().trimmed().toInt(&ok);
        asigna(f, ok ? cat : 0);
    });
}

void TdConFlujoEfectivo::alMostrar()
{
    cargaCategorias();
    cargaCuentas();
}

void TdConFlujoEfectivo::cargaCategorias()
{
    try {
        categorias_ = flujo().catalogoCategorias();
    } catch (const FbError& e) {
        categorias_.clear();
        mensajes::error(QStringLiteral("%1 - %2").arg(120).arg(e.mensaje()));
    }
}

void TdConFlujoEfectivo::cargaCuentas()
{
    cargando_ = true;
    try {
        filas_ = flujo().categoriasPorCuenta();
    } catch (const FbError& e) {
        filas_.clear();
        mensajes::error(QStringLiteral("%1 - %2").arg(208).arg(e.mensaje()));
    }
    grid->setRowCount(static_cast<int>(filas_.size()));
    for (int f = 0; f < static_cast<int>(filas_.size()); ++f) {
        const auto& r = filas_[f];
        for (int c = 0; c < 5; ++c) {
            auto* it = new QTableWidgetItem(r.cuenta.nivel[c] ? QString::number(r.cuenta.nivel[c]) : QString());
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grid->setItem(f, c, it);
        }
        for (int c : {5, 6}) {
            auto* it = new QTableWidgetItem(c == 5 ? r.nombre : r.nomExt);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grid->setItem(f, c, it);
        }
        grid->setItem(f, 7, new QTableWidgetItem(QString::number(r.categoria)));
        auto* combo = new QComboBox(grid);
        combo->addItem(QString(), 0);
        for (const auto& [codigo, nombre] : categorias_) combo->addItem(nombre, codigo);
        combo->setCurrentIndex(std::max(0, combo->findData(r.categoria)));
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, f, combo] {
            asigna(f, combo->currentData().toInt());
        });
        grid->setCellWidget(f, 8, combo);
    }
    pie->setText(QStringLiteral("Cuentas: %1").arg(filas_.size()));
    cargando_ = false;
}

void TdConFlujoEfectivo::asigna(int fila, int categoria)
{
    if (fila < 0 || fila >= static_cast<int>(filas_.size())) return;
    try {
        flujo().asignaCategoria(filas_[fila].cuenta, categoria);
        filas_[fila].categoria = categoria;
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return;
    }
    cargando_ = true;
    grid->item(fila, 7)->setText(QString::number(categoria));
    if (auto* combo = qobject_cast<QComboBox*>(grid->cellWidget(fila, 8)))
        combo->setCurrentIndex(std::max(0, combo->findData(categoria)));
    cargando_ = false;
}
