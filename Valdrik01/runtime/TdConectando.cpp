#include "runtime/TdConectando.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

TdConectando* dConectando = nullptr;

namespace {

// The window lives on a thread that is busy opening the company: without handing the
// pending paint and map events over now and then it would show black until the end.
void pinta()
{
    // Never from inside itself: an event handled here may set a message again.
    static bool pintando = false;
    if (pintando) return;
    pintando = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pintando = false;
}

}  // namespace

TdConectando::TdConectando(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("dConectando"));
    auto* lay = new QHBoxLayout(this);
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    auto* derecha = new QVBoxLayout();
    vMensaje = new QLabel(QStringLiteral("Conectandose a Base de Datos..."), this);
    vMensaje->setObjectName(QStringLiteral("vMensaje"));
    vMensaje->setMinimumWidth(360);
    vMensaje->setWordWrap(true);
    vProgreso = new QProgressBar(this);
    vProgreso->setObjectName(QStringLiteral("vProgreso"));
    vProgreso->setRange(0, 0);  // the steps have no known length
    vProgreso->setTextVisible(false);
    vCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    vCancelar->setObjectName(QStringLiteral("vCancelar"));
    vCancelar->hide();
    derecha->addWidget(vMensaje);
    derecha->addWidget(vProgreso);
    derecha->addWidget(vCancelar, 0, Qt::AlignRight);
    lay->addWidget(imagen, 0, Qt::AlignTop);
    lay->addLayout(derecha, 1);
    setModal(false);
    connect(vCancelar, &QPushButton::clicked, this, [this] {
        cancelado_ = true;
        vCancelar->setEnabled(false);
        vMensaje->setText(QStringLiteral("Cancelando la conexión..."));
        emit cancelar();
    });
}

void TdConectando::muestraMensaje(const QString& texto)
{
    vMensaje->setText(texto);
    vMensaje->repaint();
    pinta();
}

void TdConectando::permiteCancelar(bool si)
{
    if (si) {
        cancelado_ = false;
        vCancelar->setEnabled(true);
    }
    vCancelar->setVisible(si);
    // While the user can cancel, the other windows wait: a second click on "Entrar"
    // must not start a second opening. Modality only changes on a hidden window.
    const Qt::WindowModality modalidad = si ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modalidad) {
        const bool visible = isVisible();
        if (visible) hide();
        setWindowModality(modalidad);
        if (visible) show();
    }
    adjustSize();
    pinta();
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
    dConectando->raise();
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
