#include "platform/net/CorreoSmtp.h"

#include "platform/net/ClienteHttp.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <curl/curl.h>
#include <memory>

namespace correo {

namespace {

struct Estado {
    const Traza* traza = nullptr;
    bool autenticando = false;
};

int depura(CURL*, curl_infotype tipo, char* datos, size_t largo, void* usuario)
{
    auto* e = static_cast<Estado*>(usuario);
    if (!e->traza || !*e->traza) return 0;
    const QString texto = QString::fromUtf8(datos, static_cast<qsizetype>(largo)).trimmed();
    switch (tipo) {
    case CURLINFO_HEADER_OUT:
        for (const QString& l : texto.split(QStringLiteral("\r\n"))) {
            if (l.startsWith(QLatin1String("AUTH"), Qt::CaseInsensitive)) {
                e->autenticando = true;
                (*e->traza)(QStringLiteral(">> ") + l.section(u' ', 0, 1) + QStringLiteral(" ****"));
            } else if (e->autenticando) {
                (*e->traza)(QStringLiteral(">> ****"));
            } else {
                (*e->traza)(QStringLiteral(">> ") + l);
            }
        }
        break;
    case CURLINFO_HEADER_IN:
        // the server's answer to the credentials ends the exchange
        if (e->autenticando && (texto.startsWith(QLatin1String("235")) || texto.startsWith(QLatin1String("5"))))
            e->autenticando = false;
        // a challenge may echo what was sent (the user name in AUTH LOGIN): not kept
        if (texto.startsWith(QLatin1String("334")))
            (*e->traza)(QStringLiteral("<< 334 ****"));
        else
            (*e->traza)(QStringLiteral("<< ") + texto);
        break;
    case CURLINFO_DATA_OUT:
        (*e->traza)(QStringLiteral(">> [%1 bytes]").arg(largo));
        break;
    default:
        break;
    }
    return 0;
}

// RFC 2047 for a header with letters outside ASCII.
QByteArray encabezado(const QString& s)
{
    bool ascii = true;
    for (QChar c : s)
        if (c.unicode() > 0x7e || c.unicode() < 0x20) ascii = false;
    if (ascii) return s.toLatin1();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

struct Lista {
    curl_slist* l = nullptr;
    ~Lista() { curl_slist_free_all(l); }
    void agrega(const QByteArray& s) { l = curl_slist_append(l, s.constData()); }
};

CURLcode unaVez(const Servidor& servidor, const Mensaje& m, const Traza& traza, QString& error)
{
    std::unique_ptr<CURL, void (*)(CURL*)> c(curl_easy_init(), curl_easy_cleanup);
    if (!c) {
        error = QStringLiteral("No se pudo preparar el envío de correo.");
        return CURLE_FAILED_INIT;
    }
    char textoError[CURL_ERROR_SIZE] = {};
    const QByteArray url = QStringLiteral("smtp://%1:%2").arg(servidor.host.trimmed()).arg(servidor.puerto).toUtf8();
    curl_easy_setopt(c.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, textoError);
    curl_easy_setopt(c.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(c.get(), CURLOPT_USE_SSL, servidor.starttls ? long(CURLUSESSL_ALL) : long(CURLUSESSL_NONE));
    curl_easy_setopt(c.get(), CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    const QByteArray ca = qgetenv("VALDRIK_CA");
    if (!ca.isEmpty()) curl_easy_setopt(c.get(), CURLOPT_CAINFO, ca.constData());
    const QByteArray usuario = servidor.usuario.toUtf8();
    const QByteArray clave = servidor.clave.toUtf8();
    if (servidor.autentica) {
        curl_easy_setopt(c.get(), CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c.get(), CURLOPT_PASSWORD, clave.constData());
    }
    const QByteArray de = "<" + m.de.trimmed().toUtf8() + ">";
    curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, de.constData());
    Lista destinos;
    for (const QString& d : m.para + m.cc) destinos.agrega("<" + d.toUtf8() + ">");
    curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, destinos.l);

    Lista encabezados;
    encabezados.agrega("From: " + encabezado(m.nombreDe) + " <" + m.de.trimmed().toUtf8() + ">");
    encabezados.agrega("To: " + m.para.join(QStringLiteral(", ")).toUtf8());
    if (!m.cc.isEmpty()) encabezados.agrega("Cc: " + m.cc.join(QStringLiteral(", ")).toUtf8());
    if (!m.responderA.trimmed().isEmpty()) encabezados.agrega("Reply-To: " + m.responderA.trimmed().toUtf8());
    encabezados.agrega("Subject: " + encabezado(m.asunto));
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, encabezados.l);

    std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(c.get()), curl_mime_free);
    curl_mimepart* texto = curl_mime_addpart(mime.get());
    const QByteArray cuerpo = m.cuerpo.toUtf8();
    curl_mime_data(texto, cuerpo.constData(), static_cast<size_t>(cuerpo.size()));
    curl_mime_type(texto, "text/plain; charset=UTF-8");
    curl_mime_encoder(texto, "quoted-printable");
    static const QMimeDatabase tipos;
    std::vector<QByteArray> guardados;
    for (const Adjunto& a : m.adjuntos) {
        curl_mimepart* p = curl_mime_addpart(mime.get());
        guardados.push_back(QFile::encodeName(a.ruta));
        if (curl_mime_filedata(p, guardados.back().constData()) != CURLE_OK) {
            error = QStringLiteral("No se pudo leer el archivo %1.").arg(a.ruta);
            return CURLE_READ_ERROR;
        }
        guardados.push_back((a.tipo.isEmpty() ? tipos.mimeTypeForFile(a.ruta).name() : a.tipo).toUtf8());
        curl_mime_type(p, guardados.back().constData());
        curl_mime_encoder(p, "base64");
    }
    curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, mime.get());

    Estado estado{&traza, false};
    if (traza) {
        curl_easy_setopt(c.get(), CURLOPT_DEBUGFUNCTION, depura);
        curl_easy_setopt(c.get(), CURLOPT_DEBUGDATA, &estado);
        curl_easy_setopt(c.get(), CURLOPT_VERBOSE, 1L);
    }
    const CURLcode r = curl_easy_perform(c.get());
    if (r != CURLE_OK) error = textoError[0] ? QString::fromUtf8(textoError) : QString::fromUtf8(curl_easy_strerror(r));
    return r;
}

bool esDeConexion(CURLcode r)
{
    switch (r) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return true;
    default:
        return false;
    }
}

}  // namespace

QStringList direcciones(const QString& lista)
{
    QStringList r;
    for (const QString& d : lista.split(u','))
        if (!d.trimmed().isEmpty()) r << d.trimmed();
    return r;
}

void envia(const Servidor& servidor, const Mensaje& mensaje, const Traza& traza)
{
    http::inicializa();
    QString error;
    CURLcode r = unaVez(servidor, mensaje, traza, error);
    // the server dropped the line while the message went: once more on a new connection
    if (r == CURLE_SEND_ERROR || r == CURLE_RECV_ERROR || r == CURLE_GOT_NOTHING) {
        if (traza) traza(QStringLiteral("-- reintento"));
        r = unaVez(servidor, mensaje, traza, error);
    }
    if (r == CURLE_OK) return;
    throw ErrorCorreo(esDeConexion(r) ? ErrorCorreo::Tipo::Conexion : ErrorCorreo::Tipo::Envio, error);
}

}  // namespace correo
