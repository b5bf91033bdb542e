#include "Cinta.h"

#include "CintaIconos.h"
#include "DisenoCinta.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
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
    raiz->setContentsMargins(0, 0, 0, 0);
    cintaIconos::instalaTema();
    cinta_ = new CintaOpciones(this);
    cinta_->setObjectName(QStringLiteral("dxRibbonTabs"));
    raiz->addWidget(cinta_);
    QToolBar* rapido = cinta_->barraRapida();
    rapido->setObjectName(QStringLiteral("dxBMMenuPBar3"));
    rapido->setWindowTitle(QStringLiteral("Varios"));

    const std::vector<diseno::ItemCinta> todos = diseno::todosLosItems();
    for (const diseno::ItemCinta& i : todos)
        if (i.tipo != 'N') creaItem(QString::fromUtf8(i.nombre), QString::fromUtf8(i.titulo), i.tipo);

    // Drop-downs first, so that a group knows its sub-menus' items when it takes them.
    for (const diseno::ItemCinta& i : todos) {
        if (i.tipo == 'N') continue;
        QAction* a = items_.value(QString::fromUtf8(i.nombre));
        for (const QString& b : parte(i.barras)) {
            if (!b.startsWith(QLatin1String("SUB:"))) continue;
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
        }
    }

    QHash<QString, QString> titulosBarra;
    for (const diseno::BarraCinta& b : diseno::barras())
        titulosBarra.insert(QString::fromUtf8(b.nombre), QString::fromUtf8(b.titulo));
    for (const diseno::TabCinta& t : diseno::tabs()) {
        const QString nombre = QString::fromUtf8(t.nombre);
        cinta_->agregaPestana(nombre, QString::fromUtf8(t.titulo));
        const QStringList bs = parte(t.barras);
        for (const QString& b : bs) {
            grupos_[b] << cinta_->agregaGrupo(nombre, b + QStringLiteral("_") + nombre, titulosBarra.value(b));
            barraVisible_.insert(b, true);
        }
        barrasTab_.insert(nombre, bs);
    }
    // Designed hidden.
    setTabVisible(QStringLiteral("tabAcuicola"), false);

    for (const diseno::ItemCinta& i : todos) {
        if (i.tipo == 'N') continue;
        QAction* a = items_.value(QString::fromUtf8(i.nombre));
        const auto tamano = i.tipo == 'L' || i.tipo == 'S' ? CintaOpciones::Tamano::Grande
                            : i.tipo == 'T'                ? CintaOpciones::Tamano::Texto
                                                           : CintaOpciones::Tamano::Pequeno;
        for (const QString& b : parte(i.barras)) {
            if (b.startsWith(QLatin1String("SUB:"))) continue;
            if (b == QLatin1String("dxBMMenuPBar3")) {
                rapido->addAction(a);
                itemsBarra_[b] << a;
                continue;
            }
            for (GrupoCinta* g : grupos_.value(b)) g->agregaItem(a, tamano);
            itemsBarra_[b] << a;
        }
    }
}

QAction* Cinta::creaItem(const QString& nombre, const QString& titulo, char tipo)
{
    auto* a = new QAction(titulo, this);
    a->setObjectName(nombre);
    a->setProperty("tipo", QString(QLatin1Char(tipo)));
    if (tipo == 'E') a->setSeparator(true);
    else a->setIcon(cintaIconos::icono(titulo, tipo));
    connect(a, &QAction::triggered, this, [this, a] { emit itemPulsado(a); });
    items_.insert(nombre, a);
    return a;
}

QAction* Cinta::item(const QString& nombre) const { return items_.value(nombre); }

bool Cinta::existeTab(const QString& nombre) const { return cinta_->existePestana(nombre); }

bool Cinta::tabVisible(const QString& nombre) const { return cinta_->pestanaVisible(nombre); }

void Cinta::setTabVisible(const QString& nombre, bool visible) { cinta_->setPestanaVisible(nombre, visible); }

void Cinta::setTabActivo(const QString& nombre) { cinta_->setPestanaActiva(nombre); }

QString Cinta::tabActivo() const { return cinta_->pestanaActiva(); }

QString Cinta::tabVisibleNumero(int i) const
{
    int n = 0;
    for (const QString& t : cinta_->pestanas()) {
        if (!tabVisible(t)) continue;
        if (n++ == i) return t;
    }
    return QString();
}

QStringList Cinta::nombresTabs() const { return cinta_->pestanas(); }

QString Cinta::tituloTab(const QString& nombre) const { return cinta_->tituloPestana(nombre); }

bool Cinta::barraVisible(const QString& nombre) const { return barraVisible_.value(nombre, false); }

void Cinta::setBarraVisible(const QString& nombre, bool visible)
{
    if (!barraVisible_.contains(nombre)) return;
    barraVisible_[nombre] = visible;
    for (GrupoCinta* g : grupos_.value(nombre)) g->setGrupoVisible(visible);
}

QStringList Cinta::barrasDeTab(const QString& nombre) const { return barrasTab_.value(nombre); }

QList<QAction*> Cinta::itemsDeBarra(const QString& nombre) const { return itemsBarra_.value(nombre); }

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
        tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tb->setIconSize(QSize(16, 16));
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
            a->setIcon(cintaIconos::icono(a->text(), 'N'));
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
