#include "CintaOpciones.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidgetAction>
#include <cmath>

namespace {

constexpr int kIconoGrande = 32;
constexpr int kIconoPequeno = 16;
constexpr int kFilas = 3;

// A large button's caption on two lines, broken at the space nearest the middle.
QString enDosLineas(const QString& texto)
{
    if (texto.size() <= 12) return texto;
    const int medio = static_cast<int>(texto.size()) / 2;
    int mejor = -1;
    for (int i = 0; i < texto.size(); ++i)
        if (texto.at(i) == QLatin1Char(' ') && (mejor < 0 || std::abs(i - medio) < std::abs(mejor - medio)))
            mejor = i;
    if (mejor < 0) return texto;
    return texto.left(mejor) + QLatin1Char('\n') + texto.mid(mejor + 1);
}

QToolButton* botonPara(QAction* a, CintaOpciones::Tamano t, QWidget* padre)
{
    auto* b = new QToolButton(padre);
    b->setAutoRaise(true);
    b->setObjectName(a->objectName() + QStringLiteral("Boton"));
    b->setIcon(a->icon());
    b->setEnabled(a->isEnabled());
    b->setToolTip(QString(a->text()).remove(QLatin1Char('&')));
    if (t == CintaOpciones::Tamano::Grande) {
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(kIconoGrande, kIconoGrande));
        b->setText(enDosLineas(a->text()));
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(kIconoPequeno, kIconoPequeno));
        b->setText(a->text());
    }
    if (a->menu()) {
        b->setMenu(a->menu());
        b->setPopupMode(QToolButton::InstantPopup);
    } else {
        QObject::connect(b, &QToolButton::clicked, a, [a] { a->trigger(); });
    }
    return b;
}

// Whether anything of the item would show: a drop-down shows when one of its own items
// is visible, or, having none at all, as a plain button.
bool seMuestra(QAction* a)
{
    if (!a || !a->isVisible()) return false;
    if (a->isSeparator() || !a->menu() || a->menu()->actions().isEmpty()) return true;
    for (QAction* h : a->menu()->actions())
        if (!h->isSeparator() && seMuestra(h)) return true;
    return false;
}

}  // namespace

// --- ribbon

CintaOpciones::CintaOpciones(QWidget* parent) : QWidget(parent)
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 0);
    raiz->setSpacing(0);

    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(0);
    rapida_ = new QToolBar(this);
    rapida_->setIconSize(QSize(kIconoPequeno, kIconoPequeno));
    rapida_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    arriba->addWidget(rapida_);

    izquierda_ = new QToolButton(this);
    izquierda_->setObjectName(QStringLiteral("flechaIzquierda"));
    izquierda_->setArrowType(Qt::LeftArrow);
    izquierda_->setAutoRaise(true);
    izquierda_->setAutoRepeat(true);
    izquierda_->setToolTip(QStringLiteral("Pestañas anteriores"));
    derecha_ = new QToolButton(this);
    derecha_->setObjectName(QStringLiteral("flechaDerecha"));
    derecha_->setArrowType(Qt::RightArrow);
    derecha_->setAutoRaise(true);
    derecha_->setAutoRepeat(true);
    derecha_->setToolTip(QStringLiteral("Pestañas siguientes"));

    desplazable_ = new QScrollArea(this);
    desplazable_->setObjectName(QStringLiteral("filaPestanas"));
    desplazable_->setFrameShape(QFrame::NoFrame);
    desplazable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable_->setWidgetResizable(false);
    desplazable_->viewport()->installEventFilter(this);
    filaPestanas_ = new QWidget(desplazable_);
    filaLayout_ = new QHBoxLayout(filaPestanas_);
    filaLayout_->setContentsMargins(0, 0, 0, 0);
    filaLayout_->setSpacing(1);
    filaLayout_->setSizeConstraint(QLayout::SetFixedSize);
    desplazable_->setWidget(filaPestanas_);
    arriba->addWidget(izquierda_);
    arriba->addWidget(desplazable_, 1);
    arriba->addWidget(derecha_);
    raiz->addLayout(arriba);

    grupoBotones_ = new QButtonGroup(this);
    grupoBotones_->setExclusive(true);

    pila_ = new QStackedWidget(this);
    pila_->setObjectName(QStringLiteral("paginasCinta"));
    // Every page as tall as three small buttons and a group caption, so the window does
    // not jump when another tab is picked.
    QToolButton muestra;
    muestra.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    muestra.setIconSize(QSize(kIconoPequeno, kIconoPequeno));
    muestra.setText(QStringLiteral("Xg"));
    const int altoPequeno = muestra.sizeHint().height();
    muestra.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    muestra.setIconSize(QSize(kIconoGrande, kIconoGrande));
    muestra.setText(QStringLiteral("Xg\nXg"));
    const int alto = qMax(kFilas * altoPequeno + (kFilas - 1) * 1, muestra.sizeHint().height()) +
                     fontMetrics().height() + 12;
    pila_->setFixedHeight(alto);
    raiz->addWidget(pila_);

    connect(izquierda_, &QToolButton::clicked, this, [this] { desplaza(-1); });
    connect(derecha_, &QToolButton::clicked, this, [this] { desplaza(1); });
    QScrollBar* barra = desplazable_->horizontalScrollBar();
    connect(barra, &QScrollBar::valueChanged, this, &CintaOpciones::actualizaFlechas);
    connect(barra, &QScrollBar::rangeChanged, this, &CintaOpciones::actualizaFlechas);
    actualizaFlechas();
}

void CintaOpciones::agregaPestana(const QString& nombre, const QString& titulo)
{
    auto* b = new QToolButton(filaPestanas_);
    b->setObjectName(nombre + QStringLiteral("Cabecera"));
    b->setText(titulo);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->installEventFilter(this);
    filaLayout_->addWidget(b);
    grupoBotones_->addButton(b);
    connect(b, &QToolButton::clicked, this, [this, nombre] { pulsaPestana(nombre); });
    botones_.insert(nombre, b);

    auto* p = new QWidget(pila_);
    p->setObjectName(nombre);
    // A page never widens the window: its widest groups fold instead.
    p->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* fila = new QHBoxLayout(p);
    fila->setContentsMargins(4, 2, 4, 2);
    fila->setSpacing(2);
    fila->addStretch(1);
    pila_->addWidget(p);
    paginas_.insert(nombre, p);
    orden_ << nombre;
    if (activa_.isEmpty()) setPestanaActiva(nombre);
    filaPestanas_->adjustSize();
}

GrupoCinta* CintaOpciones::agregaGrupo(const QString& pestana, const QString& nombre, const QString& titulo)
{
    QWidget* p = paginas_.value(pestana);
    if (!p) return nullptr;
    auto* g = new GrupoCinta(this, nombre, titulo, p);
    auto* fila = static_cast<QHBoxLayout*>(p->layout());
    fila->insertWidget(fila->count() - 1, g);
    grupos_[pestana] << g;
    return g;
}

QString CintaOpciones::tituloPestana(const QString& nombre) const
{
    QToolButton* b = botones_.value(nombre);
    return b ? b->text() : QString();
}

bool CintaOpciones::pestanaVisible(const QString& nombre) const
{
    QToolButton* b = botones_.value(nombre);
    return b && !b->isHidden();
}

void CintaOpciones::setPestanaVisible(const QString& nombre, bool visible)
{
    QToolButton* b = botones_.value(nombre);
    if (!b || b->isHidden() == !visible) return;
    b->setVisible(visible);
    filaLayout_->activate();
    filaPestanas_->adjustSize();
    actualizaFlechas();
}

void CintaOpciones::setPestanaActiva(const QString& nombre)
{
    QWidget* p = paginas_.value(nombre);
    if (!p) return;
    const bool cambia = activa_ != nombre;
    activa_ = nombre;
    botones_.value(nombre)->setChecked(true);
    pila_->setCurrentWidget(p);
    ajustaPagina(nombre);
    if (!botones_.value(nombre)->isHidden())
        desplazable_->ensureWidgetVisible(botones_.value(nombre), 24, 0);
    if (cambia) emit pestanaCambiada(nombre);
}

void CintaOpciones::pulsaPestana(const QString& nombre)
{
    if (!paginasVisibles_) setPaginasVisibles(true);
    setPestanaActiva(nombre);
}

void CintaOpciones::setPaginasVisibles(bool si)
{
    paginasVisibles_ = si;
    pila_->setVisible(si);
    if (si) ajustaPagina(activa_);
}

void CintaOpciones::actualiza()
{
    for (auto it = grupos_.cbegin(); it != grupos_.cend(); ++it)
        for (GrupoCinta* g : it.value())
            if (g->pendiente_) g->reconstruye();
    ajustaPagina(activa_);
}

void CintaOpciones::ajustaPagina(const QString& nombre)
{
    const QList<GrupoCinta*> gs = grupos_.value(nombre);
    QWidget* p = paginas_.value(nombre);
    if (!p) return;
    for (GrupoCinta* g : gs)
        if (g->pendiente_) g->reconstruye();
    const QMargins m = p->layout()->contentsMargins();
    const int disponible = pila_->width() - m.left() - m.right();
    const int espacio = p->layout()->spacing();
    QList<GrupoCinta*> vistos;
    for (GrupoCinta* g : gs) {
        const bool ver = g->grupoVisible() && g->tieneItemsVisibles();
        g->setVisible(ver);
        if (ver) vistos << g;
    }
    int total = 0;
    for (GrupoCinta* g : vistos) total += g->anchoAbierto() + espacio;
    QList<GrupoCinta*> colapsar;
    // The widest groups fold first: the small ones stay readable at a glance.
    while (total > disponible) {
        GrupoCinta* mayor = nullptr;
        int ahorro = 0;
        for (GrupoCinta* g : vistos) {
            if (colapsar.contains(g)) continue;
            const int a = g->anchoAbierto() - g->anchoColapsado();
            if (a > ahorro) {
                ahorro = a;
                mayor = g;
            }
        }
        if (!mayor) break;
        colapsar << mayor;
        total -= ahorro;
    }
    // Folding the widest may free more room than needed: the smaller ones open again
    // while they fit.
    bool abre = true;
    while (abre) {
        abre = false;
        GrupoCinta* menor = nullptr;
        int costo = 0;
        for (GrupoCinta* g : colapsar) {
            const int c = g->anchoAbierto() - g->anchoColapsado();
            if (total + c <= disponible && (!menor || c < costo)) {
                menor = g;
                costo = c;
            }
        }
        if (menor) {
            colapsar.removeAll(menor);
            total += costo;
            abre = true;
        }
    }
    for (GrupoCinta* g : vistos) g->setColapsado(colapsar.contains(g));
}

void CintaOpciones::actualizaFlechas()
{
    QScrollBar* barra = desplazable_->horizontalScrollBar();
    const bool desborda = barra->maximum() > 0;
    izquierda_->setVisible(desborda);
    derecha_->setVisible(desborda);
    izquierda_->setEnabled(barra->value() > barra->minimum());
    derecha_->setEnabled(barra->value() < barra->maximum());
    desplazable_->setFixedHeight(filaPestanas_->sizeHint().height());
}

void CintaOpciones::desplaza(int pasos)
{
    QScrollBar* barra = desplazable_->horizontalScrollBar();
    const int paso = qMax(40, desplazable_->viewport()->width() * 2 / 3);
    int destino = barra->value() + pasos * paso;
    // The first header left in view shows whole.
    for (const QString& n : orden_) {
        QToolButton* b = botones_.value(n);
        if (b->isHidden()) continue;
        if (b->geometry().right() >= destino) {
            destino = b->geometry().left();
            break;
        }
    }
    barra->setValue(destino);
}

void CintaOpciones::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    QTimer::singleShot(0, this, [this] {
        ajustaPagina(activa_);
        actualizaFlechas();
    });
}

bool CintaOpciones::eventFilter(QObject* o, QEvent* e)
{
    if (o == desplazable_->viewport() && e->type() == QEvent::Wheel) {
        const auto* w = static_cast<QWheelEvent*>(e);
        const int d = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->angleDelta().x();
        QScrollBar* barra = desplazable_->horizontalScrollBar();
        barra->setValue(barra->value() - d / 2);
        return true;
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (auto it = botones_.cbegin(); it != botones_.cend(); ++it)
            if (it.value() == o && it.key() == activa_) {
                setPaginasVisibles(!paginasVisibles_);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

// --- group

GrupoCinta::GrupoCinta(CintaOpciones* cinta, const QString& nombre, const QString& titulo, QWidget* padre)
    : QWidget(padre), cinta_(cinta), titulo_(titulo)
{
    setObjectName(nombre);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(2);
    auto* columna = new QVBoxLayout;
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    fila->addLayout(columna);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::VLine);
    linea->setFrameShadow(QFrame::Sunken);
    fila->addWidget(linea);

    botonColapsado_ = new QToolButton(this);
    botonColapsado_->setObjectName(nombre + QStringLiteral("Colapsado"));
    botonColapsado_->setAutoRaise(true);
    botonColapsado_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botonColapsado_->setIconSize(QSize(kIconoGrande, kIconoGrande));
    botonColapsado_->setText(enDosLineas(titulo));
    botonColapsado_->setPopupMode(QToolButton::InstantPopup);
    botonColapsado_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    botonColapsado_->hide();
    connect(botonColapsado_, &QToolButton::pressed, this, [this] { menuColapsado(); });
    columna->addWidget(botonColapsado_, 1);

    auto* etiqueta = new QLabel(titulo, this);
    etiqueta->setObjectName(nombre + QStringLiteral("Titulo"));
    etiqueta->setAlignment(Qt::AlignCenter);
    QFont f = etiqueta->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    etiqueta->setFont(f);
    etiqueta->setForegroundRole(QPalette::PlaceholderText);
    columna->addWidget(etiqueta);
    programa();
}

void GrupoCinta::agregaItem(QAction* item, CintaOpciones::Tamano tamano)
{
    entradas_.append({item, tamano});
    // A drop-down follows its own items too: it hides when none of them shows.
    std::function<void(QAction*)> sigue = [&](QAction* a) {
        connect(a, &QAction::changed, this, &GrupoCinta::programa);
        if (QMenu* m = a->menu())
            for (QAction* h : m->actions()) sigue(h);
    };
    sigue(item);
    programa();
}

QList<QAction*> GrupoCinta::items() const
{
    QList<QAction*> l;
    for (const Entrada& e : entradas_)
        if (e.accion) l << e.accion;
    return l;
}

void GrupoCinta::setGrupoVisible(bool si)
{
    if (visible_ == si) return;
    visible_ = si;
    programa();
}

bool GrupoCinta::tieneItemsVisibles() const
{
    for (const Entrada& e : entradas_)
        if (seMuestra(e.accion) && e.tamano != CintaOpciones::Tamano::Texto) return true;
    return false;
}

void GrupoCinta::programa()
{
    anchoAbierto_ = -1;
    if (pendiente_) return;
    pendiente_ = true;
    QTimer::singleShot(0, cinta_, [c = QPointer<CintaOpciones>(cinta_)] {
        if (c) c->actualiza();
    });
}

QWidget* GrupoCinta::construyePanel(QWidget* padre, bool emergente, QHash<QAction*, QToolButton*>& botones)
{
    auto* panel = new QWidget(padre);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(emergente ? 6 : 0, emergente ? 6 : 0, emergente ? 6 : 0, 0);
    rejilla->setHorizontalSpacing(2);
    rejilla->setVerticalSpacing(1);
    QList<Entrada> vistas;
    for (const Entrada& e : entradas_)
        if (seMuestra(e.accion)) vistas << e;
    // In the pop-up every item is a small button, in as many columns as the screen holds.
    int filas = kFilas;
    if (emergente) {
        int ancho = 0;
        int botones = 0;
        for (const Entrada& e : vistas) {
            if (e.accion->isSeparator()) continue;
            QToolButton* b = botonPara(e.accion, CintaOpciones::Tamano::Pequeno, nullptr);
            ancho = qMax(ancho, b->sizeHint().width());
            delete b;
            ++botones;
        }
        const QRect libre = cinta_->screen() ? cinta_->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
        const int columnas = qBound(1, (libre.width() - 24) / qMax(1, ancho + 2), qMax(1, botones));
        filas = qMax(kFilas, (botones + columnas - 1) / columnas);
    }
    int columna = 0;
    int fila = 0;
    for (const Entrada& e : vistas) {
        QAction* a = e.accion;
        if (a->isSeparator()) {
            if (fila > 0) {
                ++columna;
                fila = 0;
            }
            continue;
        }
        if (e.tamano == CintaOpciones::Tamano::Texto) {
            auto* l = new QLabel(a->text(), panel);
            l->setObjectName(a->objectName() + QStringLiteral("Texto"));
            if (fila >= filas) {
                ++columna;
                fila = 0;
            }
            rejilla->addWidget(l, fila++, columna, Qt::AlignLeft | Qt::AlignVCenter);
            continue;
        }
        const auto tamano = emergente ? CintaOpciones::Tamano::Pequeno : e.tamano;
        QToolButton* b = botonPara(a, tamano, panel);
        botones.insert(a, b);
        if (tamano == CintaOpciones::Tamano::Grande) {
            if (fila > 0) ++columna;
            rejilla->addWidget(b, 0, columna, filas, 1, Qt::AlignTop);
            ++columna;
            fila = 0;
            continue;
        }
        if (fila >= filas) {
            ++columna;
            fila = 0;
        }
        rejilla->addWidget(b, fila++, columna, Qt::AlignLeft | Qt::AlignVCenter);
        if (emergente && !a->menu())
            connect(b, &QToolButton::clicked, this, [this] {
                if (emergente_) emergente_->close();
            });
    }
    if (!emergente) rejilla->setRowStretch(filas, 1);
    return panel;
}

void GrupoCinta::reconstruye()
{
    pendiente_ = false;
    anchoAbierto_ = -1;
    auto* columna = static_cast<QVBoxLayout*>(static_cast<QHBoxLayout*>(layout())->itemAt(0)->layout());
    if (abierto_) {
        abierto_->hide();
        abierto_->deleteLater();
    }
    botones_.clear();
    abierto_ = construyePanel(this, false, botones_);
    columna->insertWidget(0, abierto_, 1);
    abierto_->setVisible(!colapsado_);
    botonColapsado_->setVisible(colapsado_);
    // The folded group shows the icon of its first item.
    for (const Entrada& e : entradas_)
        if (seMuestra(e.accion) && !e.accion->icon().isNull()) {
            botonColapsado_->setIcon(e.accion->icon());
            break;
        }
    if (emergente_) {
        botonColapsado_->setMenu(nullptr);
        emergente_->deleteLater();
        emergente_ = nullptr;
        botonesEmergente_.clear();
    }
    if (colapsado_) menuColapsado();
}

QMenu* GrupoCinta::menuColapsado()
{
    if (pendiente_) reconstruye();
    if (emergente_) return emergente_;
    emergente_ = new QMenu(this);
    emergente_->setObjectName(objectName() + QStringLiteral("Emergente"));
    auto* wa = new QWidgetAction(emergente_);
    QWidget* panel = construyePanel(emergente_, true, botonesEmergente_);
    // A group too big for the screen below the ribbon scrolls inside its pop-up.
    const QRect libre = cinta_->screen() ? cinta_->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    const QSize cabe(libre.width() - 16, libre.height() - cinta_->height() - 16);
    const QSize pide = panel->sizeHint();
    if (pide.width() > cabe.width() || pide.height() > cabe.height()) {
        auto* desplazable = new QScrollArea(emergente_);
        desplazable->setFrameShape(QFrame::NoFrame);
        desplazable->setWidget(panel);
        const int barra = desplazable->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        desplazable->setFixedSize(qMin(pide.width() + barra + 2, cabe.width()), qMin(pide.height(), cabe.height()));
        panel = desplazable;
    }
    wa->setDefaultWidget(panel);
    emergente_->addAction(wa);
    botonColapsado_->setMenu(emergente_);
    return emergente_;
}

QToolButton* GrupoCinta::botonDe(QAction* item) const
{
    if (colapsado_) return botonesEmergente_.value(item);
    return botones_.value(item);
}

int GrupoCinta::anchoAbierto()
{
    if (pendiente_) reconstruye();
    if (anchoAbierto_ < 0) {
        abierto_->layout()->activate();
        anchoAbierto_ = abierto_->sizeHint().width() + 6;
    }
    return anchoAbierto_;
}

int GrupoCinta::anchoColapsado() { return botonColapsado_->sizeHint().width() + 6; }

void GrupoCinta::setColapsado(bool si)
{
    if (pendiente_) reconstruye();
    colapsado_ = si;
    abierto_->setVisible(!si);
    botonColapsado_->setVisible(si);
    if (si) menuColapsado();
}
