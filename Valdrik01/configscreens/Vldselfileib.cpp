#include "configscreens/Vldselfileib.h"

#include "platform/db/FbDatabase.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

TdSelFileIB::TdSelFileIB(QWidget* padre) : PantallaModal(padre)
{
    setObjectName(QStringLiteral("dSelFileIB"));
    tituloBase_ = QStringLiteral("Seleccione Archivo");
    setWindowTitle(tituloBase_);
    auto* l = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 1, this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { tomar(); });
    l->addWidget(grid_);
    auto* b = new QPushButton(QStringLiteral("Tomar"), this);
    b->setObjectName(QStringLiteral("cxButton1"));
    connect(b, &QPushButton::clicked, this, &TdSelFileIB::tomar);
    l->addWidget(b, 0, Qt::AlignRight);
    auto* estado = new QStatusBar(this);
    estado->addWidget(new QLabel(QStringLiteral("MAYÚS  NUM  DESPL  INS"), estado));
    l->addWidget(estado);
    resize(420, 480);
}

void TdSelFileIB::FormShow()
{
    grid_->setRowCount(0);
    grid_->setSelectionMode(seleccionMultiple ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    FbDatabase* db = baseDatos ? baseDatos : (DMValdrik ? DMValdrik->IBBasesD1 : nullptr);
    const QString prefijo = asPrefijo.trimmed().toUpper();
    if (db && db->connected()) {
        try {
            FbTransaction tr(*db, FbTransaction::Modo::SoloLectura);
            FbQuery q(*db, &tr);
            // The prefix is bound; its "_" still matches any one character, as it always has.
            q.setSQL(QStringLiteral("select rdb$relation_name as TABLA from rdb$relations\n"
                                    "where rdb$relation_name like :prefijo\n"
                                    "order by rdb$relation_name"));
            q.paramByName(QStringLiteral("prefijo")).setString(prefijo + QLatin1Char('%'));
            for (q.open(); !q.eof(); q.next()) {
                const QString tabla = q.fieldByName(QStringLiteral("TABLA")).asString();
                const int r = grid_->rowCount();
                grid_->insertRow(r);
                auto* it = new QTableWidgetItem(tabla.mid(prefijo.size()).trimmed());
                it->setData(Qt::UserRole, tabla);
                grid_->setItem(r, 0, it);
            }
            tr.commit();
        } catch (const FbError&) {
            // A database that cannot be read lists nothing; the user can only close.
        }
    }
    setWindowTitle(tituloBase_ + QStringLiteral(" (%1)").arg(asPrefijo));
    if (grid_->rowCount() > 0) grid_->selectRow(0);
}

void TdSelFileIB::tomar()
{
    asArchivo.clear();
    if (seleccionMultiple) {
        QList<int> filas;
        for (const QModelIndex& i : grid_->selectionModel()->selectedRows()) filas << i.row();
        for (int r : filas) {
            if (!asArchivo.isEmpty()) asArchivo += QLatin1Char(',');
            asArchivo += grid_->item(r, 0)->data(Qt::UserRole).toString().trimmed();
        }
    } else if (grid_->currentRow() >= 0) {
        asArchivo = grid_->item(grid_->currentRow(), 0)->data(Qt::UserRole).toString().trimmed();
    }
    accept();
}

static const bool registradoTdSelFileIB = RegistroClases::instancia().registraClase(
    QStringLiteral("TdSelFileIB"),
    [](QObject* padre) -> QObject* { return new TdSelFileIB(qobject_cast<QWidget*>(padre)); });
