#include "runtime/TdConectando.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QThread>

TdConectando* dConectando = nullptr;

TdConectando::TdConectando(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("dConectando"));
    auto* lay = new QHBoxLayout(this);
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    vMensaje = new QLabel(QStringLiteral("Conectandose a Base de Datos..."), this);
    vMensaje->setObjectName(QStringLiteral("vMensaje"));
    vMensaje->setMinimumWidth(320);
    lay->addWidget(imagen);
    lay->addWidget(vMensaje, 1);
    setModal(false);
}

void TdConectando::muestraMensaje(const QString& texto)
{
    vMensaje->setText(texto);
    vMensaje->repaint();
}

namespace {
bool hayPantalla()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}
}  // namespace

ConectandoAlcance::ConectandoAlcance(const QString& mensaje)
{
    if (!hayPantalla()) return;
    if (!dConectando) {
        dConectando = new TdConectando();
        propio_ = true;
    }
    dConectando->show();
    dConectando->muestraMensaje(mensaje);
}

ConectandoAlcance::~ConectandoAlcance()
{
    if (propio_ && dConectando) {
        delete dConectando;
        dConectando = nullptr;
    }
}

void ConectandoAlcance::mensaje(const QString& texto)
{
    if (dConectando) dConectando->muestraMensaje(texto);
}
