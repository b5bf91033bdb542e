#include "screens/Pantalla.h"

#include "platform/widgets/MapaTeclas.h"
#include "runtime/TDMValdrik.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {
QPointer<QMdiArea>& area()
{
    static QPointer<QMdiArea> a;
    return a;
}
}  // namespace

Pantalla::Pantalla(QWidget* padre) : QWidget(padre), teclas_(new MapaTeclas(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
}

Pantalla::~Pantalla() = default;

void Pantalla::setAreaMDI(QMdiArea* a) { area() = a; }
QMdiArea* Pantalla::areaMDI() { return area(); }

QString Pantalla::nombreDeClase(const QMetaObject& meta)
{
    const QString clase = QString::fromLatin1(meta.className());
    return clase.startsWith(u'T') ? clase.mid(1) : clase;
}

QWidget* Pantalla::ventanaAbierta(const QString& nombre)
{
    if (DMValdrik && !DMValdrik->ventanaAbierta(nombre)) return nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != nombre || !w->isVisible() || w->testAttribute(Qt::WA_WState_Hidden))
            continue;
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    }
    return nullptr;
}

void Pantalla::muestraSegunOpcion(QWidget* ventana)
{
    if (DMValdrik && DMValdrik->pantallasMaximizadas)
        ventana->showMaximized();
    else
        ventana->showNormal();
}

void Pantalla::abre(QWidget* pantalla)
{
    if (QMdiArea* a = area()) {
        QMdiSubWindow* sub = a->addSubWindow(pantalla);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(pantalla->windowTitle());
        sub->move(10, 10);
        muestraSegunOpcion(sub);
        a->setActiveSubWindow(sub);
        return;
    }
    pantalla->move(10, 10);
    muestraSegunOpcion(pantalla);
}

void Pantalla::abreDialogo(QDialog* dialogo)
{
    dialogo->setModal(false);
    if (QMdiArea* a = area()) {
        QMdiSubWindow* sub = a->addSubWindow(dialogo);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(dialogo->windowTitle());
        // a finished dialog only hides itself: its window goes with it, and frees it
        connect(dialogo, &QDialog::finished, sub, &QMdiSubWindow::close);
        sub->move(10, 10);
        muestraSegunOpcion(sub);
        dialogo->show();
        a->setActiveSubWindow(sub);
        return;
    }
    connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
    dialogo->move(10, 10);
    muestraSegunOpcion(dialogo);
}

void Pantalla::alFrente(QWidget* pantalla)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(pantalla->parentWidget())) {
        muestraSegunOpcion(sub);
        if (QMdiArea* a = sub->mdiArea()) a->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    muestraSegunOpcion(pantalla);
    pantalla->raise();
    pantalla->activateWindow();
}

void Pantalla::cierra()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void Pantalla::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (evento->spontaneous()) return;  // restored from minimised: not a new show
    derechos_.leeTodos();
    alMostrar();
}

void Pantalla::closeEvent(QCloseEvent* evento)
{
    if (!cerrada_) {
        cerrada_ = true;
        alCerrar();
    }
    QWidget::closeEvent(evento);
}

// ---------------------------------------------------------------- PantallaModal

PantallaModal::PantallaModal(QWidget* padre) : QDialog(padre), teclas_(new MapaTeclas(this)) {}

PantallaModal::~PantallaModal() = default;

void PantallaModal::reject() { done(Cancelar); }
void PantallaModal::accept() { done(Ok); }

void PantallaModal::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous()) return;
    derechos_.leeTodos();
    alMostrar();
}

void PantallaModal::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: evento->ignore(); return;
    default: QDialog::keyPressEvent(evento);
    }
}
