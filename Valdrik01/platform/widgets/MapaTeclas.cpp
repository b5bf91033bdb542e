#include "platform/widgets/MapaTeclas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

MapaTeclas::MapaTeclas(QWidget* ventana) : QObject(ventana), ventana_(ventana)
{
    qApp->installEventFilter(this);
    apagaBotonesPorOmision();
}

MapaTeclas::~MapaTeclas() = default;

int MapaTeclas::clave(QKeyCombination tecla)
{
    // the keypad's Enter is the same key as Return for every screen
    Qt::Key k = tecla.key();
    if (k == Qt::Key_Enter) k = Qt::Key_Return;
    const Qt::KeyboardModifiers m = tecla.keyboardModifiers() & ~Qt::KeypadModifier;
    return QKeyCombination(m, k).toCombined();
}

void MapaTeclas::vigila(QWidget* control)
{
    if (controles_.contains(control)) return;
    // a control that goes away takes its keys with it
    connect(control, &QObject::destroyed, this, [this, control] { controles_.remove(control); });
}

void MapaTeclas::setTecla(QWidget* control, QKeyCombination tecla, Accion accion)
{
    vigila(control);
    controles_[control][clave(tecla)] = {accion, {}};
}

void MapaTeclas::setTecla(QWidget* control, QKeyCombination tecla, std::function<void()> funcion)
{
    vigila(control);
    controles_[control][clave(tecla)] = {Accion::Pasa, std::move(funcion)};
}

void MapaTeclas::setAccion(QKeyCombination tecla, std::function<void()> funcion)
{
    acciones_[clave(tecla)] = std::move(funcion);
}

void MapaTeclas::quitaAccion(QKeyCombination tecla) { acciones_.remove(clave(tecla)); }

void MapaTeclas::apagaBotonesPorOmision()
{
    if (!qobject_cast<QDialog*>(ventana_)) return;
    for (QPushButton* b : ventana_->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

QWidget* MapaTeclas::proximo(QWidget* desde, bool adelante) const
{
    if (!ventana_ || !desde) return nullptr;
    QWidget* w = desde;
    for (int vuelta = 0; vuelta < 10000; ++vuelta) {
        w = adelante ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == desde) return nullptr;
        if (w != ventana_ && !ventana_->isAncestorOf(w)) continue;
        if (w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!w->isEnabled() || !w->isVisibleTo(ventana_)) continue;
        return w;
    }
    return nullptr;
}

void MapaTeclas::siguiente()
{
    if (QWidget* w = proximo(QApplication::focusWidget(), true)) w->setFocus(Qt::TabFocusReason);
}

void MapaTeclas::anterior()
{
    if (QWidget* w = proximo(QApplication::focusWidget(), false))
        w->setFocus(Qt::BacktabFocusReason);
}

void MapaTeclas::cierra()
{
    if (!ventana_) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana_->parentWidget()))
        sub->close();
    else if (auto* dialogo = qobject_cast<QDialog*>(ventana_))
        dialogo->reject();
    else
        ventana_->close();
}

bool MapaTeclas::ejecuta(Accion accion)
{
    switch (accion) {
    case Accion::Siguiente: siguiente(); return true;
    case Accion::Anterior: anterior(); return true;
    case Accion::Cierra: cierra(); return true;
    case Accion::Nada: return true;
    case Accion::Pasa: return false;
    }
    return false;
}

bool MapaTeclas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Show && objeto == ventana_) apagaBotonesPorOmision();
    if (evento->type() != QEvent::KeyPress || !ventana_) return false;
    // only the first delivery, to the control with the focus, and only inside this window
    auto* control = qobject_cast<QWidget*>(objeto);
    if (!control || control != QApplication::focusWidget()) return false;
    if (control != ventana_ && !ventana_->isAncestorOf(control)) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->isAutoRepeat() && tecla->key() == Qt::Key_Escape) return true;
    const int k = clave(tecla->keyCombination());

    for (QWidget* w = control; w && w != ventana_->parentWidget(); w = w->parentWidget()) {
        const auto c = controles_.constFind(w);
        if (c == controles_.constEnd()) continue;
        const auto m = c->constFind(k);
        if (m == c->constEnd()) continue;
        if (m->funcion) {
            m->funcion();
            return true;
        }
        if (ejecuta(m->accion)) return true;
        return false;  // Pasa: the control keeps the key
    }
    if (const auto a = acciones_.constFind(k); a != acciones_.constEnd()) {
        const std::function<void()> f = a.value();  // the handler may change the map
        f();
        return true;
    }

    const int enter = QKeyCombination(Qt::NoModifier, Qt::Key_Return).toCombined();
    const int escape = QKeyCombination(Qt::NoModifier, Qt::Key_Escape).toCombined();
    if (k == enter) {
        if (qobject_cast<QAbstractItemView*>(control)) return false;
        if (auto* boton = qobject_cast<QAbstractButton*>(control)) {
            boton->click();
            return true;
        }
        return ejecuta(enter_);
    }
    if (k == escape) return ejecuta(esc_);
    return false;
}
