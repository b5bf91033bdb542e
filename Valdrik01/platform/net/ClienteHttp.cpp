#include "platform/net/ClienteHttp.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace http {

namespace {

size_t acumula(char* datos, size_t tam, size_t n, void* destino)
{
    static_cast<QByteArray*>(destino)->append(datos, static_cast<qsizetype>(tam * n));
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
    inicializa();
    Respuesta r;
    std::unique_ptr<CURL, LiberaCurl> h(curl_easy_init());
    if (!h) {
        r.error = QStringLiteral("No se pudo preparar la conexión HTTP");
        return r;
    }
    const QByteArray dir = url.toUtf8();
    const QByteArray tipo = QByteArrayLiteral("Content-Type: ") + tipoContenido.toUtf8();
    curl_slist* l = curl_slist_append(nullptr, tipo.constData());
    // Servers that do not answer "100 Continue" would cost a second per request.
    l = curl_slist_append(l, "Expect:");
    std::unique_ptr<curl_slist, LiberaLista> cabeceras(l);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h.get(), CURLOPT_URL, dir.constData());
    curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, cuerpo.constData());
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cuerpo.size()));
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, cabeceras.get());
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    curl_easy_setopt(h.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ms));
    curl_easy_setopt(h.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.get(), CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &acumula);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &r.cuerpo);
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    const CURLcode c = curl_easy_perform(h.get());
    if (c != CURLE_OK) {
        r.error = QString::fromUtf8(error[0] ? error : curl_easy_strerror(c));
        return r;
    }
    curl_easy_getinfo(h.get(), CURLINFO_RESPONSE_CODE, &r.estado);
    r.enviada = true;
    return r;
}

}  // namespace http
