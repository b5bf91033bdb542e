#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace mensajes {

namespace {

struct Estado {
    std::mutex mutex;
    std::vector<CapturaMensajes*> capturas;  // the newest records
    Presentador presentador;
};

Estado& estado()
{
    static Estado e;
    return e;
}

bool esValida(int r, Botones b)
{
    switch (b) {
    case Botones::Ok:
        return r == Ok;
    case Botones::OkCancelar:
        return r == Ok || r == Cancelar;
    case Botones::SiNo:
        return r == Si || r == No;
    case Botones::SiNoCancelar:
        return r == Si || r == No || r == Cancelar;
    case Botones::ReintentarCancelar:
        return r == Reintentar || r == Cancelar;
    }
    return false;
}

int afirmativa(Botones b)
{
    switch (b) {
    case Botones::Ok:
    case Botones::OkCancelar:
        return Ok;
    case Botones::SiNo:
    case Botones::SiNoCancelar:
        return Si;
    case Botones::ReintentarCancelar:
        return Reintentar;
    }
    return Ok;
}

// The answer that changes nothing: what a box nobody can see must answer.
int cautelosa(Botones b)
{
    switch (b) {
    case Botones::Ok:
        return Ok;
    case Botones::SiNo:
        return No;
    case Botones::OkCancelar:
    case Botones::SiNoCancelar:
    case Botones::ReintentarCancelar:
        return Cancelar;
    }
    return Cancelar;
}

int ajusta(int r, Botones b)
{
    if (esValida(r, b)) return r;
    const bool sigue = r == Ok || r == Si || r == Reintentar || r == Ignorar;
    return sigue ? afirmativa(b) : cautelosa(b);
}

QMessageBox::Icon icono(Tipo t)
{
    switch (t) {
    case Tipo::Informacion:
        return QMessageBox::Information;
    case Tipo::Advertencia:
        return QMessageBox::Warning;
    case Tipo::Error:
        return QMessageBox::Critical;
    case Tipo::Pregunta:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct Boton {
    QMessageBox::StandardButton estandar;
    const char16_t* texto;
    int respuesta;
};

std::vector<Boton> botonesDe(Botones b)
{
    const Boton aceptar{QMessageBox::Ok, u"Aceptar", Ok};
    const Boton cancelar{QMessageBox::Cancel, u"Cancelar", Cancelar};
    const Boton si{QMessageBox::Yes, u"Sí", Si};
    const Boton no{QMessageBox::No, u"No", No};
    const Boton reintentar{QMessageBox::Retry, u"Reintentar", Reintentar};
    switch (b) {
    case Botones::Ok:
        return {aceptar};
    case Botones::OkCancelar:
        return {aceptar, cancelar};
    case Botones::SiNo:
        return {si, no};
    case Botones::SiNoCancelar:
        return {si, no, cancelar};
    case Botones::ReintentarCancelar:
        return {reintentar, cancelar};
    }
    return {aceptar};
}

int muestraCaja(const Registro& r, QWidget* padre)
{
    QMessageBox caja(icono(r.tipo), r.titulo, r.texto, QMessageBox::NoButton,
                     padre ? padre : QApplication::activeWindow());
    caja.setTextFormat(Qt::PlainText);
    const int cautela = cautelosa(r.botones);
    std::vector<std::pair<QAbstractButton*, int>> respuestas;
    for (const Boton& b : botonesDe(r.botones)) {
        QPushButton* boton = caja.addButton(b.estandar);
        boton->setText(QString::fromUtf16(b.texto));
        respuestas.emplace_back(boton, b.respuesta);
        if (respuestas.size() == 1) caja.setDefaultButton(boton);
        if (b.respuesta == cautela) caja.setEscapeButton(boton);
    }
    caja.exec();
    for (const auto& [boton, respuesta] : respuestas)
        if (caja.clickedButton() == boton) return respuesta;
    return cautela;
}

// A program without windows (a tool run from a shell or a service) has nobody to ask.
int escribeEnConsola(const Registro& r)
{
    static std::mutex consola;
    std::lock_guard l(consola);
    std::fprintf(stderr, "%s: %s\n", r.titulo.toLocal8Bit().constData(),
                 r.texto.toLocal8Bit().constData());
    std::fflush(stderr);
    return cautelosa(r.botones);
}

// The object on the main thread that worker threads hand their messages to. Its own
// object, so atiendePendientes() runs these calls and nothing else.
QObject* mensajero(QCoreApplication* app)
{
    static std::mutex m;
    static QObject* objeto = nullptr;
    static QCoreApplication* suApp = nullptr;
    std::lock_guard l(m);
    if (!objeto || suApp != app) {
        objeto = new QObject;  // lives as long as the process
        objeto->moveToThread(app->thread());
        suApp = app;
    }
    return objeto;
}

}  // namespace

int muestra(const QString& texto, const QString& titulo, Tipo tipo, Botones botones,
            QWidget* padre)
{
    Registro r{texto, titulo.isEmpty() ? QStringLiteral("Valdrik") : titulo, tipo, botones, 0};
    Presentador presentador;
    {
        std::lock_guard l(estado().mutex);
        if (!estado().capturas.empty()) return estado().capturas.back()->atiende(r);
        presentador = estado().presentador;
    }

    QCoreApplication* app = QCoreApplication::instance();
    if (!presentador && !qobject_cast<QApplication*>(app)) return escribeEnConsola(r);

    auto presenta = [&]() -> int {
        return presentador ? presentador(r) : muestraCaja(r, padre);
    };
    if (!app || QThread::currentThread() == app->thread()) return presenta();

    // Widgets live on the main thread: the call goes there and this thread waits for the
    // answer.
    int respuesta = cautelosa(botones);
    QMetaObject::invokeMethod(
        mensajero(app), [&] { respuesta = presenta(); }, Qt::BlockingQueuedConnection);
    return respuesta;
}

void informa(const QString& texto, const QString& titulo)
{
    muestra(texto, titulo, Tipo::Informacion, Botones::Ok);
}

void advierte(const QString& texto, const QString& titulo)
{
    muestra(texto, titulo, Tipo::Advertencia, Botones::Ok);
}

void error(const QString& texto, const QString& titulo)
{
    muestra(texto, titulo, Tipo::Error, Botones::Ok);
}

bool pregunta(const QString& texto, const QString& titulo)
{
    return muestra(texto, titulo, Tipo::Pregunta, Botones::SiNo) == Si;
}

void atiendePendientes()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    QCoreApplication::sendPostedEvents(mensajero(app), QEvent::MetaCall);
}

void setPresentador(Presentador presentador)
{
    std::lock_guard l(estado().mutex);
    estado().presentador = std::move(presentador);
}

CapturaMensajes::CapturaMensajes()
{
    std::lock_guard l(estado().mutex);
    estado().capturas.push_back(this);
}

CapturaMensajes::~CapturaMensajes()
{
    // Under the lock of muestra(), so a worker thread never records into a capture that
    // is going away.
    std::lock_guard l(estado().mutex);
    auto& capturas = estado().capturas;
    capturas.erase(std::remove(capturas.begin(), capturas.end(), this), capturas.end());
}

void CapturaMensajes::alPreguntar(std::function<void(const Registro&)> mira)
{
    std::lock_guard l(mutex_);
    alPreguntar_ = std::move(mira);
}

int CapturaMensajes::atiende(const Registro& r)
{
    std::function<void(const Registro&)> mira;
    {
        std::lock_guard l(mutex_);
        if (r.botones != Botones::Ok) mira = alPreguntar_;
    }
    if (mira) mira(r);
    std::lock_guard l(mutex_);
    Registro registro = r;
    if (r.botones == Botones::Ok) {
        registro.respuesta = Ok;
    } else if (!respuestas_.empty()) {
        registro.respuesta = ajusta(respuestas_.front(), r.botones);
        respuestas_.pop_front();
    } else {
        registro.respuesta = ajusta(porOmision_, r.botones);
    }
    registros_.push_back(registro);
    return registro.respuesta;
}

void CapturaMensajes::responde(int respuesta)
{
    std::lock_guard l(mutex_);
    respuestas_.push_back(respuesta);
}

void CapturaMensajes::setRespuestaPorOmision(int r)
{
    std::lock_guard l(mutex_);
    porOmision_ = r;
}

std::vector<Registro> CapturaMensajes::registros() const
{
    std::lock_guard l(mutex_);
    return registros_;
}

QStringList CapturaMensajes::textos() const
{
    std::lock_guard l(mutex_);
    QStringList r;
    for (const Registro& reg : registros_) r << reg.texto;
    return r;
}

bool CapturaMensajes::contiene(const QString& fragmento) const
{
    std::lock_guard l(mutex_);
    return std::any_of(registros_.begin(), registros_.end(),
                       [&](const Registro& reg) { return reg.texto.contains(fragmento); });
}

void CapturaMensajes::limpia()
{
    std::lock_guard l(mutex_);
    registros_.clear();
}

QString textoNoDisponible(const QString& titulo)
{
    QString t = QString(titulo).remove(QLatin1Char('&')).trimmed();
    while (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return QStringLiteral("La pantalla «%1» aún no está disponible.").arg(t.trimmed());
}

}  // namespace mensajes
