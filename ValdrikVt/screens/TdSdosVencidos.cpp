#include "TdSdosVencidos.h"

#include "encabezado/CapturaEncabezado.h"

#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

TdSdosVencidos::TdSdosVencidos(int cliente, QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("dSdosVencidos"));
    setWindowTitle(QStringLiteral("Relación de Documentos con Saldos Vencidos"));
    cxGrid1 = new QTableWidget(this);
    cxGrid1->setColumnCount(4);
    cxGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Factura"), QStringLiteral("Fecha"), QStringLiteral("Vencimiento"), QStringLiteral("Saldo")});
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cxGrid1);
    resize(560, 320);
    const int hoy = reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt();
    const auto filas = factura::saldosVencidos(*DMValdrik->IBBasesD1, instal, cliente, hoy, false);
    cxGrid1->setRowCount(static_cast<int>(filas.size()));
    const auto fecha = [](int f) { return Fec2Date(f).toString(QStringLiteral("dd/MM/yyyy")); };
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        const auto& s = filas[i];
        cxGrid1->setItem(i, 0, new QTableWidgetItem(s.factura));
        cxGrid1->setItem(i, 1, new QTableWidgetItem(fecha(s.fecha)));
        cxGrid1->setItem(i, 2, new QTableWidgetItem(fecha(s.fecVto)));
        auto* saldo = new QTableWidgetItem(QString::number(s.saldo, 'f', 2));
        saldo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cxGrid1->setItem(i, 3, saldo);
    }
}
