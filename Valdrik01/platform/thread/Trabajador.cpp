#include "platform/thread/Trabajador.h"

#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

Trabajador::Trabajador(Trabajo trabajo, QObject* padre)
    : QObject(padre), trabajo_(std::move(trabajo))
{
}

Trabajador::~Trabajador()
{
    cancela();
    espera();
}

void Trabajador::inicia()
{
    if (enCurso_) return;
    if (hilo_) hilo_->wait();  // the previous run is past its last line already
    cancelado_ = false;
    enCurso_ = true;
    hilo_.reset(QThread::create([this] { ejecuta(); }));
    hilo_->setObjectName(QStringLiteral("Trabajador"));
    hilo_->start();
}

void Trabajador::ejecuta()
{
    bool ok = true;
    QString error;
    try {
        trabajo_(*this);
    } catch (const FbError& e) {
        ok = false;
        error = e.mensaje();
    } catch (const std::exception& e) {
        ok = false;
        error = QString::fromUtf8(e.what());
    } catch (...) {
        // Anything left to escape the thread would end the whole program.
        ok = false;
        error = QStringLiteral("Error inesperado en el proceso");
    }
    if (ok && cancelado_) {
        ok = false;
        error = QStringLiteral("Proceso cancelado por el usuario");
    }
    enCurso_ = false;
    // Posted to this object, so it is emitted on the owner's thread after every report
    // the work posted before it.
    QMetaObject::invokeMethod(
        this, [this, ok, error] { emit terminado(ok, error); }, Qt::QueuedConnection);
}

void Trabajador::avanza(int actual, int total, const QString& texto)
{
    QMetaObject::invokeMethod(
        this, [this, actual, total, texto] { emit progreso(actual, total, texto); },
        Qt::QueuedConnection);
}

void Trabajador::avisa(const QString& texto)
{
    QMetaObject::invokeMethod(this, [this, texto] { emit aviso(texto); }, Qt::QueuedConnection);
}

bool Trabajador::cancelado() const { return cancelado_; }

void Trabajador::cancela()
{
    cancelado_ = true;
    reanuda();
}

void Trabajador::pausa()
{
    QMutexLocker l(&mutexPausa_);
    pausado_ = true;
}

void Trabajador::reanuda()
{
    QMutexLocker l(&mutexPausa_);
    pausado_ = false;
    despierta_.wakeAll();
}

bool Trabajador::pausado() const
{
    QMutexLocker l(&mutexPausa_);
    return pausado_;
}

bool Trabajador::sigue()
{
    QMutexLocker l(&mutexPausa_);
    while (pausado_ && !cancelado_) {
        enEspera_ = true;
        despierta_.wait(&mutexPausa_);
    }
    enEspera_ = false;
    return !cancelado_;
}

bool Trabajador::enCurso() const { return enCurso_; }

bool Trabajador::espera(int ms)
{
    if (!hilo_) return true;
    if (QThread::currentThread() == hilo_.get()) return false;  // the work cannot wait for itself

    QCoreApplication* app = QCoreApplication::instance();
    const bool principal = app && QThread::currentThread() == app->thread();
    if (!principal) return hilo_->wait(ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                              : QDeadlineTimer(ms));

    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        int tramo = 20;
        if (ms >= 0) {
            const qint64 resta = ms - reloj.elapsed();
            if (resta <= 0) return hilo_->isFinished();
            tramo = static_cast<int>(std::min<qint64>(tramo, resta));
        }
        if (hilo_->wait(QDeadlineTimer(tramo))) return true;
        mensajes::atiendePendientes();
    }
}
