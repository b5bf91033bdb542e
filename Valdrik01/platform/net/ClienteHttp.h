#pragma once
// HTTP requests to outside services over libcurl, synchronous, callable from any thread
// (each call has its own handle). Proxies from the environment are never used for
// loopback addresses; HTTP error statuses are answers, not failures.

#include <QByteArray>
#include <QList>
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

// What a caller of a web service fixes for one request.
struct Opciones {
    QList<QByteArray> cabeceras;  // whole lines, "Nombre: valor"
    int msConexion = 120000;      // to reach the server
    int msIntercambio = 600000;   // for the request and its answer once connected (the
                                  // whole exchange may take both limits together)
    // Requests that carry secrets refuse any other scheme, redirects included.
    bool soloHttps = false;
    // An answer longer than this ends the request as an error (0: no limit).
    qsizetype limiteRespuesta = 0;
    // Certificates of the authorities trusted for https; empty: the system's.
    QString archivoCA;
};

Respuesta post(const QString& url, const QByteArray& cuerpo, const QString& tipoContenido,
               const Opciones& opciones);
// GETs the address.
Respuesta get(const QString& url, const Opciones& opciones);

// Prepares the library once; the program calls it before starting any thread (post()
// calls it too).
void inicializa();

}  // namespace http
