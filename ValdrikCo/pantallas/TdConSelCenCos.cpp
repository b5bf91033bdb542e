#include "pantallas/TdConSelCenCos.h"

#include "cencos/CentrosCostoContables.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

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
std::array<int, 5> nivelesDe(const QTreeWidgetItem* item)
{
    std::array<int, 5> n{};
    for (int i = 0; i < 5; ++i) n[i] = item->data(i, Qt::UserRole).toInt();
    return n;
}
QString claveTexto(const std::array<int, 5>& n, int hasta)
{
    QStringList p;
    for (int i = 0; i < hasta; ++i) p << QString::number(n[i]);
    return p.join('-');
}
}  // namespace

TdConSelCenCos::TdConSelCenCos(QWidget* owner) : PantallaModal(owner)
{
    setObjectName(QStringLiteral("dConSelCenCos"));
    setWindowTitle(QStringLiteral("dConSelCenCos"));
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
    auto* sc = new QHBoxLayout(sel);
    sc->addWidget(new QLabel(QStringLiteral("Descripción"), sel));
    cxNombre = new QLineEdit(sel);
    cxNombre->setObjectName(QStringLiteral("cxNombre"));
    sc->addWidget(cxNombre);
    caja->addWidget(sel);

    auto* det = new QGroupBox(QStringLiteral("Detalle"), this);
    auto* dc = new QVBoxLayout(det);
    cxDBTreeList1->setHeaderLabels({QStringLiteral("Centro de Costos"), QStringLiteral("Departamento 1"),
                                    QStringLiteral("Departamento 2"), QStringLiteral("Departamento 3"),
                                    QStringLiteral("Departamento 4"), QStringLiteral("Nombre"), QStringLiteral("Corto")});
    cxDBTreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxDBTreeList1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    dc->addWidget(cxDBTreeList1);
    caja->addWidget(det, 1);
    auto* textos = new QGroupBox(QStringLiteral("Textos"), this);
    auto* tc = new QVBoxLayout(textos);
    cxLNombres = new QLabel(textos);
    tc->addWidget(cxLNombres);
    caja->addWidget(textos);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TdConSelCenCos::cargaArbol);
    connect(cxNombre, &QLineEdit::textChanged, Timer1, qOverload<>(&QTimer::start));
    connect(cxDBTreeList1, &QTreeWidget::itemDoubleClicked, this, [this] { elige(); });
    connect(cxDBTreeList1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) {
            cxLNombres->clear();
            return;
        }
        try {
            cxLNombres->setText(CentrosCostoContables(*DMValdrik->IBBasesD1, instal).nombreCompleto(nivelesDe(item)));
        } catch (const std::exception&) {
            cxLNombres->clear();
        }
    });
    teclas()->setTecla(cxDBTreeList1, Qt::Key_Return, [this] { elige(); });
    // Up and Down move the listing wherever the focus is, the search field included.
    teclas()->setAccion(Qt::Key_Up, [this] {
        if (QTreeWidgetItem* i = cxDBTreeList1->currentItem())
            if (QTreeWidgetItem* a = cxDBTreeList1->itemAbove(i)) cxDBTreeList1->setCurrentItem(a);
    });
    teclas()->setAccion(Qt::Key_Down, [this] {
        if (QTreeWidgetItem* i = cxDBTreeList1->currentItem())
            if (QTreeWidgetItem* b = cxDBTreeList1->itemBelow(i)) cxDBTreeList1->setCurrentItem(b);
    });
    teclas()->setTecla(cxDBTreeList1, Qt::Key_Enter, [this] { elige(); });
    teclas()->setTecla(cxDBTreeList1, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
    teclas()->setTecla(cxNombre, Qt::Key_Escape, MapaTeclas::Accion::Anterior);
}

void TdConSelCenCos::alMostrar()
{
    cargaArbol();
    cxNombre->setFocus();
}

void TdConSelCenCos::cargaArbol()
{
    Timer1->stop();
    cxDBTreeList1->clear();
    std::vector<FilaCentroCosto> filas;
    try {
        filas = CentrosCostoContables(*DMValdrik->IBBasesD1, instal).listado(cxNombre->text(), CenCos);
    } catch (const std::exception&) {
        return;  // an unreadable tree stays empty
    }
    QMap<QString, QTreeWidgetItem*> porClave;
    for (const FilaCentroCosto& f : filas) {
        const int d = f.profundidad();
        QTreeWidgetItem* padre = porClave.value(claveTexto(f.nivel, d - 1));
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(cxDBTreeList1);
        for (int i = 0; i < 5; ++i) {
            item->setData(i, Qt::UserRole, f.nivel[i]);
            if (f.nivel[i] != 0) item->setText(i, QString::number(f.nivel[i]));
        }
        item->setText(5, f.nombre);
        item->setText(6, f.corto);
        porClave.insert(claveTexto(f.nivel, d), item);
    }
    cxDBTreeList1->expandAll();
    if (cxDBTreeList1->topLevelItemCount() > 0) cxDBTreeList1->setCurrentItem(cxDBTreeList1->topLevelItem(0));
}

void TdConSelCenCos::elige()
{
    QTreeWidgetItem* item = cxDBTreeList1->currentItem();
    if (!item) return;
    const auto n = nivelesDe(item);
    CenCos = n[0];
    Depto01 = n[1];
    Depto02 = n[2];
    Depto03 = n[3];
    Depto04 = n[4];
    Depto05 = Depto06 = Depto07 = Depto08 = Depto09 = 0;
    Nombre = item->text(5);
    accept();
}
