#include "platform/net/ClienteHttp.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace http {

namespace {

struct Destino {
    QByteArray* cuerpo = nullptr;
    qsizetype limite = 0;
    bool excedido = false;
};

size_t acumula(char* datos, size_t tam, size_t n, void* destino)
{
    auto* d = static_cast<Destino*>(destino);
    const auto bytes = static_cast<qsizetype>(tam * n);
    if (d->limite > 0 && d->cuerpo->size() + bytes > d->limite) {
        d->excedido = true;
        return 0;  // curl ends the transfer with a write error
    }
    d->cuerpo->append(datos, bytes);
    return tam * n;
}

struct LiberaCurl {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct LiberaLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

void inicializa()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Respuesta post(const QString& url, const QByteArray& cuerpo, const QString& tipoContenido, int ms)
{
    // The whole exchange within ms, as these callers always had it.
    Opciones o;
    o.msConexion = ms;
    o.msIntercambio = 0;
    return post(url, cuerpo, tipoContenido, o);
}

namespace {

// One exchange: a POST of the body when there is one, else a GET.
Respuesta intercambia(const QString& url, const QByteArray* cuerpo, const QString& tipoContenido,
                      const Opciones& opciones)
{
    inicializa();
    Respuesta r;
    if (opciones.soloHttps && !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        r.error = QStringLiteral("La dirección %1 no es segura (https); no se envió la petición").arg(url);
        return r;
    }
    std::unique_ptr<CURL, LiberaCurl> h(curl_easy_init());
    if (!h) {
        r.error = QStringLiteral("No se pudo preparar la conexión HTTP");
        return r;
    }
    const QByteArray dir = url.toUtf8();
    const QByteArray tipo = QByteArrayLiteral("Content-Type: ") + tipoContenido.toUtf8();
    curl_slist* l = cuerpo ? curl_slist_append(nullptr, tipo.constData()) : nullptr;
    // Servers that do not answer "100 Continue" would cost a second per request.
    l = curl_slist_append(l, "Expect:");
    for (const QByteArray& c : opciones.cabeceras) l = curl_slist_append(l, c.constData());
    std::unique_ptr<curl_slist, LiberaLista> cabeceras(l);
    char error[CURL_ERROR_SIZE] = {};
    Destino destino{&r.cuerpo, opciones.limiteRespuesta, false};
    curl_easy_setopt(h.get(), CURLOPT_URL, dir.constData());
    if (cuerpo) {
        curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
        curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, cuerpo->constData());
        curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cuerpo->size()));
    } else {
        curl_easy_setopt(h.get(), CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, cabeceras.get());
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(opciones.msConexion));
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT_MS,
                     static_cast<long>(opciones.msConexion) + static_cast<long>(opciones.msIntercambio));
    if (opciones.soloHttps) {
        curl_easy_setopt(h.get(), CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(h.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    const QByteArray ca = opciones.archivoCA.toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(h.get(), CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &acumula);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &destino);
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    const CURLcode c = curl_easy_perform(h.get());
    if (destino.excedido) {
        r.cuerpo.clear();
        r.error = QStringLiteral("La respuesta del servidor excede el tamaño permitido (%1 bytes)")
                      .arg(opciones.limiteRespuesta);
        return r;
    }
    if (c != CURLE_OK) {
        r.error = QString::fromUtf8(error[0] ? error : curl_easy_strerror(c));
        return r;
    }
    curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &r.estado);
    r.enviada = true;
    return r;
}

}  // namespace

Respuesta post(const QString& url, const QByteArray& cuerpo, const QString& tipoContenido,
               const Opciones& opciones)
{
    return intercambia(url, &cuerpo, tipoContenido, opciones);
}

Respuesta get(const QString& url, const Opciones& opciones)
{
    return intercambia(url, nullptr, QString(), opciones);
}

}  // namespace http
