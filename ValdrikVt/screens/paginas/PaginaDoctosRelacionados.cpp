#include "screens/paginas/PaginaDoctosRelacionados.h"

#include "helpers/Vldponenombres.h"
#include "platform/ui/Mensajes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

PaginaDoctosRelacionados::PaginaDoctosRelacionados(factura::SeccionDoctosRelacionados& seccion, cPNombres& nombres,
                                                   QWidget* padre)
    : QWidget(padre), seccion_(seccion), nombres_(nombres)
{
    setObjectName(QStringLiteral("tsDoctoRel"));
    setWindowTitle(QStringLiteral("Docto. Rel."));
    cxTipoRelacion = new QComboBox;
    cxTipoRelacion->setObjectName(QStringLiteral("cxTipoRelacion"));
    cxGrid3DBTableView1 = new QTableWidget(0, 3);
    cxGrid3DBTableView1->setObjectName(QStringLiteral("cxGrid3DBTableView1"));
    cxGrid3DBTableView1->setHorizontalHeaderLabels(
        {QStringLiteral("Serie"), QStringLiteral("No. Docto."), QStringLiteral("UUID")});
    cxGrid3DBTableView1->horizontalHeader()->setStretchLastSection(true);
    cxGrid3DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid3DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid3DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    btAgrega = new QPushButton(QStringLiteral("Agregar"));
    btAgrega->setObjectName(QStringLiteral("btAgrega"));
    btQuita = new QPushButton(QStringLiteral("Quitar"));
    btQuita->setObjectName(QStringLiteral("btQuita"));
    btBusca = new QPushButton(QStringLiteral("Buscar Factura (F9)"));
    btBusca->setObjectName(QStringLiteral("btBusca"));

    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Tipo de Relación:"), cxTipoRelacion);
    l->addLayout(f);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btAgrega);
    botones->addWidget(btQuita);
    botones->addWidget(btBusca);
    botones->addStretch(1);
    l->addLayout(botones);
    l->addWidget(cxGrid3DBTableView1, 1);

    connect(btAgrega, &QPushButton::clicked, this, &PaginaDoctosRelacionados::agrega);
    connect(btQuita, &QPushButton::clicked, this, &PaginaDoctosRelacionados::quita);
    connect(btBusca, &QPushButton::clicked, this, &PaginaDoctosRelacionados::buscaFactura);
}

void PaginaDoctosRelacionados::cargaTiposRelacion(const std::vector<std::pair<QString, QString>>& tipos)
{
    const QString actual = tipoRelacion();
    cxTipoRelacion->clear();
    cxTipoRelacion->addItem(QString(), QString());
    for (const auto& [codigo, nombre] : tipos) cxTipoRelacion->addItem(codigo + QStringLiteral(" - ") + nombre, codigo);
    setTipoRelacion(actual);
}

QString PaginaDoctosRelacionados::tipoRelacion() const { return cxTipoRelacion->currentData().toString(); }

void PaginaDoctosRelacionados::setTipoRelacion(const QString& codigo)
{
    const int i = cxTipoRelacion->findData(codigo.trimmed());
    cxTipoRelacion->setCurrentIndex(i < 0 ? 0 : i);
}

void PaginaDoctosRelacionados::muestra()
{
    const int fila = cxGrid3DBTableView1->currentRow();
    cxGrid3DBTableView1->setRowCount(static_cast<int>(seccion_.doctos.size()));
    for (int i = 0; i < static_cast<int>(seccion_.doctos.size()); ++i) {
        const factura::DoctoRelacionado& d = seccion_.doctos[i];
        cxGrid3DBTableView1->setItem(i, 0, new QTableWidgetItem(d.oriSerie));
        cxGrid3DBTableView1->setItem(i, 1, new QTableWidgetItem(d.oriNoDocto ? QString::number(d.oriNoDocto) : QString()));
        cxGrid3DBTableView1->setItem(i, 2, new QTableWidgetItem(d.uuid));
    }
    if (fila >= 0 && fila < cxGrid3DBTableView1->rowCount()) cxGrid3DBTableView1->setCurrentCell(fila, 0);
}

void PaginaDoctosRelacionados::agrega()
{
    const int fila = seccion_.agrega();
    muestra();
    cxGrid3DBTableView1->setCurrentCell(fila, 1);
    buscaFactura();
}

void PaginaDoctosRelacionados::quita()
{
    seccion_.quita(cxGrid3DBTableView1->currentRow());
    muestra();
}

void PaginaDoctosRelacionados::buscaFactura()
{
    const int fila = cxGrid3DBTableView1->currentRow();
    if (fila < 0 || fila >= static_cast<int>(seccion_.doctos.size())) return;
    nombres_.datoCFDI.clear();
    if (nombres_.buscaFacturas(factura::kTipoFactura, 0) != 1) return;
    try {
        seccion_.tomaFactura(fila, nombres_.serie, nombres_.noDocto, nombres_.datoCFDI);
    } catch (const ErrorDocumento& e) {
        mensajes::advierte(e.mensaje());
        return;
    }
    muestra();
}

void PaginaDoctosRelacionados::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_F9) {
        buscaFactura();
        return;
    }
    QWidget::keyPressEvent(evento);
}
