#include "pantallas/TdConSelCtas.h"

#include "cuentas/CatalogoCuentas.h"
#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

CatalogoCuentas catalogo() { return CatalogoCuentas(*DMValdrik->IBBasesD1, instal); }

ClaveCuenta claveDeItem(const QTreeWidgetItem* item)
{
    ClaveCuenta c;
    for (int i = 0; i < 5; ++i) c.nivel[i] = item->data(i, Qt::UserRole).toInt();
    return c;
}

}  // namespace

TdConSelCtas::TdConSelCtas(QWidget* owner) : PantallaModal(owner)
{
    setObjectName(QStringLiteral("dConSelCtas"));
    setWindowTitle(QStringLiteral("Seleccione Cuenta"));
    Tabla = instal.nombreTabla(QStringLiteral("CONCU_"));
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
    cxDBTreeList1->setHeaderLabels({QStringLiteral("Cta. de Mayor"), QStringLiteral("SubCta"), QStringLiteral("SSubCta"),
                                    QStringLiteral("SSSubCta"), QStringLiteral("SubCta 5"), QStringLiteral("Descripción"),
                                    QStringLiteral("Desc. Extranjera")});
    cxDBTreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxDBTreeList1->setUniformRowHeights(true);
    cxDBTreeList1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    detCaja->addWidget(cxDBTreeList1);
    cxLNombres = new QLabel(det);
    cxLNombres->setObjectName(QStringLiteral("cxLNombres"));
    detCaja->addWidget(cxLNombres);
    caja->addWidget(det, 1);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TdConSelCtas::cargaArbol);
    connect(cxNombre, &QLineEdit::textChanged, Timer1, qOverload<>(&QTimer::start));
    connect(cxDBTreeList1, &QTreeWidget::itemDoubleClicked, this, [this] { elige(); });
    connect(cxDBTreeList1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { filaCambio(item); });

    teclas()->setTecla(cxNombre, Qt::Key_Return, [this] { cxDBTreeList1->setFocus(); });
    teclas()->setTecla(cxNombre, Qt::Key_Escape, [this] { reject(); });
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
    teclas()->setTecla(cxDBTreeList1, Qt::Key_Escape, [this] { cxNombre->setFocus(); });
    teclas()->setTecla(cxDBTreeList1, Qt::Key_F9, [this] { cargaArbolCuenta(); });
    teclas()->setTecla(cxDBTreeList1, Qt::Key_F8, [this] { cargaArbol(); });
}

void TdConSelCtas::alMostrar()
{
    cargaArbol();
    cxNombre->setFocus();
}

void TdConSelCtas::cargaArbol()
{
    Timer1->stop();
    llena(CtaMayor, cxNombre->text());
}

void TdConSelCtas::cargaArbolCuenta()
{
    QTreeWidgetItem* item = cxDBTreeList1->currentItem();
    llena(item ? claveDeItem(item).nivel[0] : 0, QString());
}

void TdConSelCtas::llena(int ctaMayor, const QString& filtro)
{
    cxDBTreeList1->clear();
    std::vector<FilaCuenta> filas;
    try {
        filas = catalogo().listado(filtro, ctaMayor, Tabla);
    } catch (const std::exception&) {
        // an unreadable listing leaves the tree empty, as an empty chart does
        return;
    }
    QMap<QString, QTreeWidgetItem*> porClave;
    for (const FilaCuenta& f : filas) {
        QTreeWidgetItem* padre = porClave.value(f.clave.padre().texto());
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(cxDBTreeList1);
        for (int i = 0; i < 5; ++i) {
            item->setData(i, Qt::UserRole, f.clave.nivel[i]);
            if (f.clave.nivel[i] != 0) item->setText(i, QString::number(f.clave.nivel[i]));
        }
        item->setText(5, f.nombre);
        item->setText(6, f.nomExt);
        porClave.insert(f.clave.texto(), item);
    }
    cxDBTreeList1->expandAll();
    if (cxDBTreeList1->topLevelItemCount() > 0) cxDBTreeList1->setCurrentItem(cxDBTreeList1->topLevelItem(0));
}

void TdConSelCtas::filaCambio(QTreeWidgetItem* item)
{
    if (!item) {
        cxLNombres->clear();
        return;
    }
    const ClaveCuenta c = claveDeItem(item);
    cxLNombres->setText(dameNombreCompleto(c.nivel[0], c.nivel[1], c.nivel[2], c.nivel[3], c.nivel[4], 0, 0, 0, 0, 0));
}

void TdConSelCtas::elige()
{
    QTreeWidgetItem* item = cxDBTreeList1->currentItem();
    if (!item) return;
    const ClaveCuenta c = claveDeItem(item);
    CtaMayor = c.nivel[0];
    SubCta = c.nivel[1];
    SSubCta = c.nivel[2];
    SSSubCta = c.nivel[3];
    SubCta05 = c.nivel[4];
    SubCta06 = SubCta07 = SubCta08 = SubCta09 = SubCta10 = 0;
    Nombre = item->text(5);
    accept();
}

QString TdConSelCtas::dameNombreCompleto(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    try {
        return catalogo().nombreCompleto(ClaveCuenta{a, b, c, d, e, f, g, h, i, j}, Tabla);
    } catch (const std::exception&) {
        return QString();
    }
}

QString TdConSelCtas::dameNombreCuenta(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    try {
        return catalogo().nombreCuenta(ClaveCuenta{a, b, c, d, e, f, g, h, i, j}, Tabla);
    } catch (const std::exception&) {
        return QString();
    }
}
