#include "catalogs/TdDsctosCascada.h"

#include "platform/grid/GridDatos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TdDsctosCascada::TdDsctosCascada(QWidget* padre) : PantallaModal(padre)
{
    setWindowTitle(QStringLiteral("Cálculo en Cascada"));
    auto* raiz = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Importe:"), this));
    lImporte_ = new QLabel(this);
    lImporte_->setObjectName(QStringLiteral("lImporte"));
    fila->addWidget(lImporte_, 1);
    raiz->addLayout(fila);
    modelo_ = new QStandardItemModel(0, 1, this);
    modelo_->setHorizontalHeaderLabels({QStringLiteral("% Descto.")});
    grid_ = new GridDatos(this);
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    grid_->setModelo(modelo_);
    grid_->vista()->setSortingEnabled(false);
    grid_->vista()->horizontalHeader()->setSectionsMovable(false);
    grid_->vista()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->vista()->installEventFilter(this);
    raiz->addWidget(grid_, 1);
    tomar_ = new QPushButton(QStringLiteral("Tomar"), this);
    tomar_->setObjectName(QStringLiteral("cxAceptar"));
    tomar_->setAutoDefault(false);
    raiz->addWidget(tomar_, 0, Qt::AlignRight);
    connect(tomar_, &QPushButton::clicked, this, &TdDsctosCascada::cxAceptarClick);
    resize(320, 300);
}

void TdDsctosCascada::alMostrar()
{
    lImporte_->setText(QLocale(QLocale::English).toString(importe, 'f', 2));
    modelo_->removeRows(0, modelo_->rowCount());
    modelo_->appendRow(new QStandardItem());
    grid_->vista()->setCurrentIndex(modelo_->index(0, 0));
    grid_->vista()->setFocus();
}

bool TdDsctosCascada::eventFilter(QObject* o, QEvent* e)
{
    // Rows are only appended: Enter on the last row opens the next one.
    if (o == grid_->vista() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down)
            && grid_->vista()->currentIndex().row() == modelo_->rowCount() - 1) {
            modelo_->appendRow(new QStandardItem());
            grid_->vista()->setCurrentIndex(modelo_->index(modelo_->rowCount() - 1, 0));
            return true;
        }
    }
    return PantallaModal::eventFilter(o, e);
}

double TdDsctosCascada::aplica(double importe, const QList<QVariant>& porcentajes)
{
    double neto = importe;
    for (const QVariant& v : porcentajes) {
        bool ok = false;
        const double p = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok && p > 0) neto -= neto * p / 100.0;
    }
    return neto;
}

void TdDsctosCascada::cxAceptarClick()
{
    // a value still being typed counts: leaving the cell hands it to the model
    tomar_->setFocus();
    QList<QVariant> l;
    for (int r = 0; r < modelo_->rowCount(); ++r) l << modelo_->index(r, 0).data(Qt::EditRole);
    neto = aplica(importe, l);
    accept();
}
