#include "pantallas/SelArbol.h"

#include "platform/widgets/MapaTeclas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
int profundidad(const std::array<int, 5>& n)
{
    int d = 0;
    while (d < 5 && n[d] != 0) ++d;
    return d;
}
QString claveTexto(const std::array<int, 5>& n, int hasta)
{
    QStringList p;
    for (int i = 0; i < hasta; ++i) p << QString::number(n[i]);
    return p.join(u'-');
}
}  // namespace

SelArbol::SelArbol(const QString& nombreForma, const QString& caption, const QStringList& columnas,
                   bool etiquetaAparte, QWidget* owner)
    : PantallaModal(owner)
{
    setObjectName(nombreForma);
    setWindowTitle(caption);
    resize(860, 560);

    auto* caja = new QVBoxLayout(this);
    auto* barra = new QToolBar(QStringLiteral("Opciones de Arbol"), this);
    auto* boton = new QToolButton(barra);
    boton->setText(QStringLiteral("Opciones"));
    boton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(boton);
    cxDBTreeList1 = new QTreeWidget(this);
    menu->addAction(QStringLiteral("Expandir Arbol"), cxDBTreeList1, &QTreeWidget::expandAll);
    menu->addAction(QStringLiteral("Contraer Arbol"), cxDBTreeList1, &QTreeWidget::collapseAll);
    boton->setMenu(menu);
    barra->addWidget(boton);
    caja->addWidget(barra);

    auto* sel = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* selCaja = new QHBoxLayout(sel);
    selCaja->addWidget(new QLabel(QStringLiteral("Descripción"), sel));
    cxNombre = new QLineEdit(sel);
    cxNombre->setObjectName(QStringLiteral("cxNombre"));
    selCaja->addWidget(cxNombre);
    caja->addWidget(sel);

    auto* det = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* detCaja = new QVBoxLayout(det);
    cxDBTreeList1->setObjectName(QStringLiteral("cxDBTreeList1"));
    cxDBTreeList1->setHeaderLabels(columnas);
    cxDBTreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxDBTreeList1->setUniformRowHeights(true);
    cxDBTreeList1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    detCaja->addWidget(cxDBTreeList1);
    caja->addWidget(det, 1);
    if (etiquetaAparte) {
        auto* textos = new QGroupBox(QStringLiteral("Textos"), this);
        auto* tc = new QVBoxLayout(textos);
        cxLNombres = new QLabel(textos);
        tc->addWidget(cxLNombres);
        caja->addWidget(textos);
    } else {
        cxLNombres = new QLabel(det);
        detCaja->addWidget(cxLNombres);
    }
    cxLNombres->setObjectName(QStringLiteral("cxLNombres"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { cargaArbol(); });
    connect(cxNombre, &QLineEdit::textChanged, Timer1, qOverload<>(&QTimer::start));
    connect(cxDBTreeList1, &QTreeWidget::itemDoubleClicked, this, [this] { elige(); });
    connect(cxDBTreeList1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        cxLNombres->setText(item ? nombreCompletoDe(nivelesDe(item)) : QString());
    });

    MapaTeclas* t = teclas();
    t->setTecla(cxDBTreeList1, Qt::Key_Return, [this] { elige(); });
    t->setTecla(cxDBTreeList1, Qt::Key_Enter, [this] { elige(); });
    // Up and Down move the listing wherever the focus is, the search field included.
    t->setAccion(Qt::Key_Up, [this] {
        if (QTreeWidgetItem* i = cxDBTreeList1->currentItem())
            if (QTreeWidgetItem* a = cxDBTreeList1->itemAbove(i)) cxDBTreeList1->setCurrentItem(a);
    });
    t->setAccion(Qt::Key_Down, [this] {
        if (QTreeWidgetItem* i = cxDBTreeList1->currentItem())
            if (QTreeWidgetItem* b = cxDBTreeList1->itemBelow(i)) cxDBTreeList1->setCurrentItem(b);
    });
}

void SelArbol::alMostrar()
{
    cargaArbol();
    cxNombre->setFocus();
}

void SelArbol::paraTimer() { Timer1->stop(); }

std::array<int, 5> SelArbol::nivelesDe(const QTreeWidgetItem* item)
{
    std::array<int, 5> n{};
    for (int i = 0; i < 5; ++i) n[i] = item->data(i, Qt::UserRole).toInt();
    return n;
}

void SelArbol::llena(const std::vector<Nodo>& filas)
{
    cxDBTreeList1->clear();
    QMap<QString, QTreeWidgetItem*> porClave;
    for (const Nodo& f : filas) {
        const int d = profundidad(f.nivel);
        // A row whose parent is not listed (the search left it out) stands at the top.
        QTreeWidgetItem* padre = porClave.value(claveTexto(f.nivel, d - 1));
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(cxDBTreeList1);
        for (int i = 0; i < 5; ++i) {
            item->setData(i, Qt::UserRole, f.nivel[i]);
            if (f.nivel[i] != 0) item->setText(i, QString::number(f.nivel[i]));
        }
        item->setText(5, f.nombre);
        item->setText(6, f.segundo);
        porClave.insert(claveTexto(f.nivel, d), item);
    }
    cxDBTreeList1->expandAll();
    if (cxDBTreeList1->topLevelItemCount() > 0) cxDBTreeList1->setCurrentItem(cxDBTreeList1->topLevelItem(0));
}

void SelArbol::elige()
{
    QTreeWidgetItem* item = cxDBTreeList1->currentItem();
    if (!item) return;
    tomaFila(nivelesDe(item), item->text(5));
    accept();
}
