#include "configscreens/Vldselecsucursal.h"

#include "configscreens/logica/SucursalesEmpresas.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "settings/Vldinsta.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TdSelecSucursal::TdSelecSucursal(QWidget* padre) : Pantalla(padre)
{
    setWindowTitle(QStringLiteral("Seleccione Sucursal"));
    auto* l = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 4, this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Activo"),
                                      QStringLiteral("Matriz"), QStringLiteral("Nom. Corto")});
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    grid_->verticalHeader()->hide();
    connect(grid_, &QTableWidget::itemChanged, this, [this] { actualizaPie(); });
    l->addWidget(grid_);
    pie_ = new QLabel(this);
    pie_->setObjectName(QStringLiteral("pie"));
    l->addWidget(pie_);
    auto* grabar = new QPushButton(QStringLiteral("Grabar"), this);
    grabar->setObjectName(QStringLiteral("cxGrabar"));
    connect(grabar, &QPushButton::clicked, this, &TdSelecSucursal::cxGrabarClick);
    l->addWidget(grabar, 0, Qt::AlignRight);
    resize(700, 480);
}

void TdSelecSucursal::FormShow()
{
    const QSignalBlocker bloqueo(grid_);
    grid_->setRowCount(0);
    for (const sucursales::Empresa& e : sucursales::lee(archivoIniPrograma(), EmpresaActual)) {
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        auto* emp = new QTableWidgetItem(e.empresa);
        emp->setFlags(Qt::ItemIsEnabled);
        grid_->setItem(r, 0, emp);
        for (int k : {1, 2}) {
            auto* c = new QTableWidgetItem;
            c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            c->setCheckState((k == 1 ? e.activo : e.principal) > 0 ? Qt::Checked : Qt::Unchecked);
            grid_->setItem(r, k, c);
        }
        grid_->setItem(r, 3, new QTableWidgetItem(e.corto));
    }
    actualizaPie();
}

void TdSelecSucursal::actualizaPie()
{
    int activos = 0;
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, 1) && grid_->item(r, 1)->checkState() == Qt::Checked) ++activos;
    pie_->setText(QStringLiteral("Empresas: %1    Sucursales activas: %2").arg(grid_->rowCount()).arg(activos));
}

void TdSelecSucursal::cxGrabarClick()
{
    std::vector<sucursales::Empresa> filas;
    for (int r = 0; r < grid_->rowCount(); ++r) {
        sucursales::Empresa e;
        e.empresa = grid_->item(r, 0)->text();
        e.activo = grid_->item(r, 1)->checkState() == Qt::Checked ? 1 : 0;
        e.principal = grid_->item(r, 2)->checkState() == Qt::Checked ? 1 : 0;
        e.corto = grid_->item(r, 3) ? grid_->item(r, 3)->text() : QString();
        filas.push_back(e);
    }
    try {
        sucursales::graba(archivoIniPrograma(), EmpresaActual, filas);
    } catch (const std::exception& e) {
        mensajes::error(QStringLiteral("No se pudo grabar en %1: %2")
                            .arg(archivoIniPrograma(), QString::fromLocal8Bit(e.what())));
    }
}

static const bool registradoTdSelecSucursal = RegistroClases::instancia().registraClase(
    QStringLiteral("TdSelecSucursal"),
    [](QObject* padre) -> QObject* { return new TdSelecSucursal(qobject_cast<QWidget*>(padre)); });
