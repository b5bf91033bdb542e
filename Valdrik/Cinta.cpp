#include "Cinta.h"

#include "DisenoCinta.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QStringList parte(const char* lista)
{
    return QString::fromUtf8(lista).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

}  // namespace

Cinta::Cinta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dxRibbon1"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 0);
    raiz->setSpacing(0);

    rapido_ = new QToolBar(this);
    rapido_->setObjectName(QStringLiteral("dxBMMenuPBar3"));
    rapido_->setWindowTitle(QStringLiteral("Varios"));
    rapido_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    rapido_->setIconSize(QSize(12, 12));
    raiz->addWidget(rapido_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("dxRibbonTabs"));
    tabs_->setDocumentMode(true);
    raiz->addWidget(tabs_);

    std::vector<diseno::ItemCinta> todos = diseno::todosLosItems();
    for (const diseno::ItemCinta& i : todos)
        if (i.tipo != 'N') creaItem(QString::fromUtf8(i.nombre), QString::fromUtf8(i.titulo), i.tipo);

    QHash<QString, QString> titulosBarra;
    for (const diseno::BarraCinta& b : diseno::barras())
        titulosBarra.insert(QString::fromUtf8(b.nombre), QString::fromUtf8(b.titulo));

    for (const diseno::TabCinta& t : diseno::tabs()) {
        const QString nombre = QString::fromUtf8(t.nombre);
        auto* pagina = new QWidget(tabs_);
        pagina->setObjectName(nombre);
        auto* fila = new QHBoxLayout(pagina);
        fila->setContentsMargins(4, 2, 4, 2);
        fila->setSpacing(6);
        const QStringList bs = parte(t.barras);
        for (const QString& b : bs) {
            auto* grupo = new QWidget(pagina);
            grupo->setObjectName(b + QStringLiteral("_") + nombre);
            auto* v = new QVBoxLayout(grupo);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(0);
            auto* tb = new QToolBar(grupo);
            tb->setObjectName(b);
            tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
            v->addWidget(tb);
            auto* titulo = new QLabel(titulosBarra.value(b), grupo);
            titulo->setAlignment(Qt::AlignCenter);
            QFont f = titulo->font();
            f.setPointSizeF(f.pointSizeF() * 0.85);
            titulo->setFont(f);
            titulo->setEnabled(false);
            v->addWidget(titulo);
            fila->addWidget(grupo);
            grupos_[b] << grupo;
            toolbars_[b] << tb;
            barraVisible_.insert(b, true);
        }
        fila->addStretch(1);
        paginas_.insert(nombre, pagina);
        titulosTab_.insert(nombre, QString::fromUtf8(t.titulo));
        barrasTab_.insert(nombre, bs);
        ordenTabs_ << nombre;
        tabs_->addTab(pagina, QString::fromUtf8(t.titulo));
    }
    // Designed hidden.
    setTabVisible(QStringLiteral("tabAcuicola"), false);

    for (const diseno::ItemCinta& i : todos) {
        if (i.tipo == 'N') continue;
        QAction* a = items_.value(QString::fromUtf8(i.nombre));
        for (const QString& b : parte(i.barras)) {
            if (b.startsWith(QLatin1String("SUB:"))) {
                const QString sub = b.mid(4);
                QAction* padre = items_.value(sub);
                if (!padre) continue;
                QMenu* m = menus_.value(sub);
                if (!m) {
                    m = new QMenu(this);
                    m->setObjectName(sub + QStringLiteral("Menu"));
                    menus_.insert(sub, m);
                    padre->setMenu(m);
                }
                m->addAction(a);
                continue;
            }
            if (b == QLatin1String("dxBMMenuPBar3")) {
                rapido_->addAction(a);
                itemsBarra_[b] << a;
                continue;
            }
            for (QToolBar* tb : toolbars_.value(b)) {
                tb->addAction(a);
                if (QWidget* w = tb->widgetForAction(a))
                    if (auto* boton = qobject_cast<QToolButton*>(w))
                        if (a->menu()) boton->setPopupMode(QToolButton::InstantPopup);
            }
            itemsBarra_[b] << a;
        }
    }
    // Sub-menus whose drop-down was made after they were linked.
    for (auto it = menus_.cbegin(); it != menus_.cend(); ++it)
        for (auto tbs = toolbars_.cbegin(); tbs != toolbars_.cend(); ++tbs)
            for (QToolBar* tb : tbs.value())
                if (auto* boton = qobject_cast<QToolButton*>(tb->widgetForAction(items_.value(it.key()))))
                    boton->setPopupMode(QToolButton::InstantPopup);

    connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        if (mostrarGrupos_) return;
        auto* pila = tabs_->findChild<QStackedWidget*>();
        if (!pila) return;
        // A second click on the open tab folds it again.
        const bool abierta = pila->isVisible() && tabs_->currentIndex() == i;
        pila->setVisible(!abierta);
    });
}

QAction* Cinta::creaItem(const QString& nombre, const QString& titulo, char tipo)
{
    auto* a = new QAction(titulo, this);
    a->setObjectName(nombre);
    a->setProperty("tipo", QString(QLatin1Char(tipo)));
    if (tipo == 'E') a->setSeparator(true);
    connect(a, &QAction::triggered, this, [this, a] { emit itemPulsado(a); });
    items_.insert(nombre, a);
    return a;
}

QAction* Cinta::item(const QString& nombre) const { return items_.value(nombre); }

bool Cinta::existeTab(const QString& nombre) const { return paginas_.contains(nombre); }

bool Cinta::tabVisible(const QString& nombre) const
{
    QWidget* p = paginas_.value(nombre);
    return p && tabs_->isTabVisible(tabs_->indexOf(p));
}

void Cinta::setTabVisible(const QString& nombre, bool visible)
{
    if (QWidget* p = paginas_.value(nombre)) tabs_->setTabVisible(tabs_->indexOf(p), visible);
}

void Cinta::setTabActivo(const QString& nombre)
{
    if (QWidget* p = paginas_.value(nombre)) tabs_->setCurrentWidget(p);
}

QString Cinta::tabActivo() const
{
    QWidget* p = tabs_->currentWidget();
    return p ? p->objectName() : QString();
}

QString Cinta::tabVisibleNumero(int i) const
{
    int n = 0;
    for (const QString& t : ordenTabs_) {
        if (!tabVisible(t)) continue;
        if (n++ == i) return t;
    }
    return QString();
}

QStringList Cinta::nombresTabs() const { return ordenTabs_; }

QString Cinta::tituloTab(const QString& nombre) const { return titulosTab_.value(nombre); }

bool Cinta::barraVisible(const QString& nombre) const { return barraVisible_.value(nombre, false); }

void Cinta::setBarraVisible(const QString& nombre, bool visible)
{
    if (!barraVisible_.contains(nombre)) return;
    barraVisible_[nombre] = visible;
    for (QWidget* g : grupos_.value(nombre)) g->setVisible(visible);
}

QStringList Cinta::barrasDeTab(const QString& nombre) const { return barrasTab_.value(nombre); }

QList<QAction*> Cinta::itemsDeBarra(const QString& nombre) const { return itemsBarra_.value(nombre); }

void Cinta::setMostrarGrupos(bool si)
{
    mostrarGrupos_ = si;
    if (auto* pila = tabs_->findChild<QStackedWidget*>()) pila->setVisible(si);
}

// --- navigation bar

BarraNavegacion::BarraNavegacion(Cinta* cinta, QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("dxNavBar1"));
    setWindowTitle(QStringLiteral("Menú"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setMinimumWidth(169);
    grupos_ = new QToolBox(this);
    grupos_->setObjectName(QStringLiteral("dxNavBar1Grupos"));
    setWidget(grupos_);
    for (const diseno::GrupoNavegacion& g : diseno::gruposNavegacion()) {
        auto* tb = new QToolBar(grupos_);
        tb->setObjectName(QString::fromUtf8(g.nombre));
        tb->setOrientation(Qt::Vertical);
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        grupos_->addItem(tb, QString::fromUtf8(g.titulo));
        barras_.insert(QString::fromUtf8(g.nombre), tb);
    }
    for (const diseno::ItemCinta& i : diseno::todosLosItems()) {
        if (i.tipo != 'N') continue;
        const QString nombre = QString::fromUtf8(i.nombre);
        QAction* a = cinta->item(nombre);
        if (!a) {
            a = new QAction(QString::fromUtf8(i.titulo), cinta);
            a->setObjectName(nombre);
            a->setProperty("tipo", QStringLiteral("N"));
            connect(a, &QAction::triggered, this, [this, a] { emit entradaPulsada(a); });
            cinta->items_.insert(nombre, a);
        }
        for (const QString& g : parte(i.barras))
            if (QToolBar* tb = barras_.value(g)) tb->addAction(a);
    }
}

int BarraNavegacion::grupoActivo() const { return grupos_->currentIndex(); }

void BarraNavegacion::setGrupoActivo(int i)
{
    // An index outside the groups leaves the bar as it is.
    if (i >= 0 && i < grupos_->count()) grupos_->setCurrentIndex(i);
}

QList<QAction*> BarraNavegacion::entradas(const QString& grupo) const
{
    QToolBar* tb = barras_.value(grupo);
    return tb ? tb->actions() : QList<QAction*>();
}

void BarraNavegacion::vaciaVentanas()
{
    QToolBar* tb = barras_.value(QStringLiteral("dxNBGVentanas"));
    const QList<QAction*> viejas = tb->actions();
    for (QAction* a : viejas) {
        tb->removeAction(a);
        a->deleteLater();
    }
}

QAction* BarraNavegacion::agregaVentana(const QString& nombre, const QString& titulo)
{
    QToolBar* tb = barras_.value(QStringLiteral("dxNBGVentanas"));
    auto* a = new QAction(titulo, tb);
    a->setObjectName(nombre);
    connect(a, &QAction::triggered, this, [this, a] { emit entradaPulsada(a); });
    tb->addAction(a);
    return a;
}
