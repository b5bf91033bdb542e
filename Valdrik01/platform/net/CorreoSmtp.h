#pragma once
// Mail over SMTP with libcurl: STARTTLS (TLS 1.2 or higher only) when the server setting
// asks for it, user name and password when it authenticates, files as MIME parts. One
// call is one connection; a server that drops the connection while the message goes is
// tried once more.
//
// The conversation can be followed through a trace function; what the client sends
// while it authenticates is never handed to it, so no user name or password can reach a
// debug file. A private certificate authority for in-house servers can be named with the
// environment variable VALDRIK_CA (a PEM file); otherwise the system's list is used.

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace correo {

struct Servidor {
    QString host;
    int puerto = 25;
    QString usuario;
    QString clave;
    bool autentica = true;
    bool starttls = true;
};

struct Adjunto {
    QString ruta;
    QString tipo;  // empty: by the file's extension
};

struct Mensaje {
    QString de;
    QString nombreDe;
    QString responderA;
    QStringList para;
    QStringList cc;
    QString asunto;
    QString cuerpo;
    std::vector<Adjunto> adjuntos;
};

class ErrorCorreo : public std::runtime_error {
public:
    enum class Tipo { Conexion, Envio };
    ErrorCorreo(Tipo tipo, const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), tipo_(tipo), mensaje_(mensaje)
    {
    }
    Tipo tipo() const { return tipo_; }
    QString mensaje() const { return mensaje_; }

private:
    Tipo tipo_;
    QString mensaje_;
};

// One line of the conversation: ">> " sent, "<< " received.
using Traza = std::function<void(const QString& linea)>;

// The addresses of a comma-separated list, trimmed, empty items left out.
QStringList direcciones(const QString& lista);

// Raises ErrorCorreo: Conexion when the server could not be reached or the secure
// channel not set up, Envio for anything refused afterwards.
void envia(const Servidor& servidor, const Mensaje& mensaje, const Traza& traza = {});

}  // namespace correo
