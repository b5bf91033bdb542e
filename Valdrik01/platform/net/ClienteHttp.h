#pragma once
// HTTP requests to outside services over libcurl, synchronous, callable from any thread
// (each call has its own handle). Proxies from the environment are never used for
// loopback addresses; HTTP error statuses are answers, not failures.

#include <QByteArray>
#include <QString>

namespace http {

struct Respuesta {
    bool enviada = false;   // the request reached a server and an answer came back
    long estado = 0;        // the HTTP status of that answer
    QByteArray cuerpo;
    QString error;          // why it was not sent (curl's text), empty when enviada
};

// POSTs the body to the address with the given content type, waiting at most ms
// milliseconds for the whole exchange.
Respuesta post(const QString& url, const QByteArray& cuerpo, const QString& tipoContenido,
               int ms);

// Prepares the library once; the program calls it before starting any thread (post()
// calls it too).
void inicializa();

}  // namespace http
