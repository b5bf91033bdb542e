#pragma once
// The one function behind every message box and question of the system. Screens,
// business objects, logs and worker threads all call it; a call from a worker thread
// is carried to the main thread and waits for the answer there. Tests install a
// CapturaMensajes to record the texts and answer the questions without a window.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

class QWidget;

namespace mensajes {

enum class Tipo { Informacion, Advertencia, Error, Pregunta };

// Buttons and answers keep the numbers of the Windows message boxes (IDOK = 1 ...),
// which stored settings and older callers compare against.
enum Respuesta { Ok = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };
enum class Botones { Ok, OkCancelar, SiNo, SiNoCancelar, ReintentarCancelar };

struct Registro {
    QString texto;
    QString titulo;
    Tipo tipo;
    Botones botones;
    int respuesta;
};

// Shows the box (or hands it to the capture) and returns the button pressed.
int muestra(const QString& texto, const QString& titulo = QString(), Tipo tipo = Tipo::Informacion,
            Botones botones = Botones::Ok, QWidget* padre = nullptr);

// The common shapes.
void informa(const QString& texto, const QString& titulo = QString());
void advierte(const QString& texto, const QString& titulo = QString());
void error(const QString& texto, const QString& titulo = QString());
bool pregunta(const QString& texto, const QString& titulo = QString());

// For code on the main thread that waits for a worker thread (Trabajador::espera): shows
// the messages that worker threads are waiting to have shown, so a worker blocked on a
// question never blocks the wait.
void atiendePendientes();

// Tests and the batch mode: replaces the message box (on the main thread, like the box) with a
// function that returns the answer; an empty function restores the box.
using Presentador = std::function<int(const Registro&)>;
void setPresentador(Presentador presentador);

// Records every message instead of showing it while it lives (tests; the newest one alive
// records), from any thread. Questions (any buttons but Ok) are answered from the queue,
// then with the default answer; an answer the buttons lack becomes the nearest one they
// have (Si on Ok/Cancelar is Ok, No is Cancelar). A plain message is answered Ok.
class CapturaMensajes {
public:
    CapturaMensajes();
    ~CapturaMensajes();
    CapturaMensajes(const CapturaMensajes&) = delete;
    CapturaMensajes& operator=(const CapturaMensajes&) = delete;

    void responde(int respuesta);          // next question's answer
    void setRespuestaPorOmision(int r);    // Si unless changed
    std::vector<Registro> registros() const;
    QStringList textos() const;
    bool contiene(const QString& fragmento) const;
    void limpia();  // forgets the records; queued answers stay
    // Runs on the asking thread for each question before it is answered, while the
    // caller waits as it would on the box (it must show no message itself).
    void alPreguntar(std::function<void(const Registro&)> mira);

private:
    friend int muestra(const QString&, const QString&, Tipo, Botones, QWidget*);
    int atiende(const Registro& r);
    mutable std::mutex mutex_;
    std::vector<Registro> registros_;
    std::deque<int> respuestas_;
    int porOmision_ = Si;
    std::function<void(const Registro&)> alPreguntar_;
};

}  // namespace mensajes
