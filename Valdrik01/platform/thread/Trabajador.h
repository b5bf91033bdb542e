#pragma once
// Long work (posting, re-application, imports) on a thread of its own, so the screen
// stays alive. The work reports progress and messages and polls cancelado(); its
// signals reach the thread that owns the Trabajador (the main thread) queued, in order.
// Destroying it asks the work to stop and waits for it: a screen that closes never
// leaves a thread running on freed memory.
//
//   auto* t = new Trabajador([](Trabajador& yo) {
//       for (int i = 0; i < n && !yo.cancelado(); ++i) { ...; yo.avanza(i + 1, n, texto); }
//   }, this);
//   connect(t, &Trabajador::terminado, this, ...);
//   t->inicia();

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

class Trabajador : public QObject {
    Q_OBJECT
public:
    using Trabajo = std::function<void(Trabajador&)>;

    explicit Trabajador(Trabajo trabajo, QObject* padre = nullptr);
    ~Trabajador() override;

    // Starts the work on its own thread; does nothing while it is running. Called from
    // the thread that owns the object.
    void inicia();

    // From inside the work (any thread).
    void avanza(int actual, int total, const QString& texto);
    void avisa(const QString& texto);
    bool cancelado() const;
    // The work's poll that honours a pause: waits while the work is paused, then
    // answers whether it may go on (not cancelled).
    bool sigue();

    // Asks the work to stop at its next poll (any thread); a paused work wakes to stop.
    void cancela();
    // Holds the work at its next sigue() until reanuda() (a question to the user about
    // the run must not find it still writing). A pause made before inicia() holds the
    // work at its first poll.
    void pausa();
    void reanuda();
    bool pausado() const;
    // True while the work sits paused in sigue().
    bool enEspera() const { return enEspera_; }
    // Waits for the work to end, at most ms milliseconds (-1: as long as it takes); true
    // when it has ended. On the main thread the messages the work asks for are shown
    // meanwhile, so a work waiting for an answer does not hang the wait.
    bool espera(int ms = -1);
    bool enCurso() const;

signals:
    void progreso(int actual, int total, QString texto);
    void aviso(QString texto);
    // ok false with the error's text, or "Proceso cancelado por el usuario".
    void terminado(bool ok, QString error);

private:
    void ejecuta();

    Trabajo trabajo_;
    std::unique_ptr<QThread> hilo_;
    std::atomic<bool> cancelado_{false};
    std::atomic<bool> enCurso_{false};
    mutable QMutex mutexPausa_;
    QWaitCondition despierta_;
    bool pausado_ = false;
    std::atomic<bool> enEspera_{false};
};
