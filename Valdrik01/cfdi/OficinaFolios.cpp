#include "cfdi/OficinaFolios.h"

#include "platform/net/ClienteHttp.h"
#include "settings/Vldinsta.h"

#include <QXmlStreamWriter>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace cfdi {

namespace {

const char* const kSoap = "http://schemas.xmlsoap.org/soap/envelope/";

QString local(const xmlNode* n)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(n->name));
}

QString contenido(const xmlNode* n)
{
    xmlChar* t = xmlNodeGetContent(n);
    const QString s = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
    if (t) xmlFree(t);
    return s;
}

// The first element below n (depth first) with that local name.
const xmlNode* busca(const xmlNode* n, const QString& nombre)
{
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (local(c) == nombre) return c;
        if (const xmlNode* d = busca(c, nombre)) return d;
    }
    return nullptr;
}

long entero(const QMap<QString, QString>& m, const char* campo)
{
    return m.value(QLatin1String(campo)).trimmed().toLong();
}

QByteArray bytes(const QMap<QString, QString>& m, const char* campo)
{
    return QByteArray::fromBase64(m.value(QLatin1String(campo)).toLatin1());
}

ParametroSoap texto(const char* nombre, const QString& valor)
{
    return {QString::fromUtf8(nombre), valor, {}, false};
}

ParametroSoap binario(const char* nombre, const QByteArray& valor)
{
    return {QString::fromUtf8(nombre), {}, valor, true};
}

}  // namespace

ConfigServicio ConfigServicio::de(const Instalacion& in)
{
    ConfigServicio c;
    c.direccion = in.FEServicioURL.trimmed();
    c.espacio = in.FEServicioNamespace.trimmed();
    c.usuario = in.FEUserAcceso;
    c.password = in.FEClaveAcceso;
    if (in.FEServicioMsConexion > 0) c.msConexion = in.FEServicioMsConexion;
    if (in.FEServicioMsEnvio > 0) c.msEnvio = in.FEServicioMsEnvio;
    if (in.FEServicioMsRecepcion > 0) c.msRecepcion = in.FEServicioMsRecepcion;
    return c;
}

OficinaFoliosSoap::OficinaFoliosSoap(ConfigServicio config) : config_(std::move(config)) {}

QByteArray OficinaFoliosSoap::sobre(const QString& operacion, const QList<ParametroSoap>& parametros) const
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(QLatin1String(kSoap), QStringLiteral("soap"));
    w.writeStartElement(QLatin1String(kSoap), QStringLiteral("Envelope"));
    w.writeStartElement(QLatin1String(kSoap), QStringLiteral("Body"));
    w.writeDefaultNamespace(config_.espacio);
    w.writeStartElement(config_.espacio, operacion);
    for (const ParametroSoap& p : parametros)
        w.writeTextElement(config_.espacio, p.nombre,
                           p.esBytes ? QString::fromLatin1(p.bytes.toBase64()) : p.texto);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

DocXml OficinaFoliosSoap::llamaDoc(const QString& operacion, const QList<ParametroSoap>& parametros, bool conLlave,
                                   const xmlNode** resultadoOut)
{
    if (config_.direccion.isEmpty() || config_.espacio.isEmpty())
        throw ErrorCfdi(QStringLiteral("No está configurada la dirección del servicio de timbrado."));
    http::Opciones o;
    o.cabeceras << QByteArrayLiteral("SOAPAction: \"") + (config_.espacio + operacion).toUtf8() + '"';
    o.msConexion = config_.msConexion;
    o.msIntercambio = config_.msEnvio + config_.msRecepcion;
    o.soloHttps = conLlave;
    o.limiteRespuesta = config_.limiteRespuesta;
    o.archivoCA = config_.archivoCA;
    const http::Respuesta r =
        http::post(config_.direccion, sobre(operacion, parametros), QStringLiteral("text/xml; charset=utf-8"), o);
    if (!r.enviada)
        throw ErrorCfdi(QStringLiteral("No se pudo comunicar con el servicio de timbrado: %1").arg(r.error));

    // The answer is outside input: no network, no DTD, no entity substitution.
    DocXml doc(xmlReadMemory(r.cuerpo.constData(), static_cast<int>(r.cuerpo.size()), "respuesta.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz || local(raiz) != QLatin1String("Envelope")) {
        if (r.estado != 200)
            throw ErrorCfdi(QStringLiteral("El servicio de timbrado respondió con el estado HTTP %1.").arg(r.estado));
        throw ErrorCfdi(QStringLiteral("La respuesta del servicio de timbrado no se puede leer."));
    }
    if (const xmlNode* falla = busca(raiz, QStringLiteral("Fault"))) {
        const xmlNode* texto = busca(falla, QStringLiteral("faultstring"));
        throw ErrorCfdi(texto ? contenido(texto).trimmed() : QStringLiteral("El servicio de timbrado rechazó la petición."));
    }
    if (r.estado != 200)
        throw ErrorCfdi(QStringLiteral("El servicio de timbrado respondió con el estado HTTP %1.").arg(r.estado));
    const xmlNode* resultado = busca(raiz, operacion + QStringLiteral("Result"));
    if (!resultado)
        throw ErrorCfdi(QStringLiteral("El servicio de timbrado no devolvió el resultado de %1.").arg(operacion));
    *resultadoOut = resultado;
    return doc;
}

QMap<QString, QString> OficinaFoliosSoap::llama(const QString& operacion, const QList<ParametroSoap>& parametros,
                                                bool conLlave, QString* textoResultado)
{
    const xmlNode* resultado = nullptr;
    const DocXml doc = llamaDoc(operacion, parametros, conLlave, &resultado);
    if (textoResultado) *textoResultado = contenido(resultado);
    QMap<QString, QString> campos;
    for (const xmlNode* c = resultado->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) campos.insert(local(c), contenido(c));
    return campos;
}

retornoTimbrado OficinaFoliosSoap::timbra(const QString& operacion, const QString& rfc, const QByteArray& xml)
{
    const auto m = llama(operacion, {texto("rfc", rfc), binario("xml", xml)}, false);
    retornoTimbrado r;
    r.xmlTimbrado = bytes(m, "xmlTimbrado");
    r.foliosRestantes = static_cast<int>(entero(m, "foliosRestantes"));
    return r;
}

retornoTimbrado OficinaFoliosSoap::timbrarCFD(const QString& rfc, const QByteArray& xml)
{
    return timbra(QStringLiteral("timbrarCFD"), rfc, xml);
}

retornoTimbrado OficinaFoliosSoap::timbrarCFDTest(const QString& rfc, const QByteArray& xml)
{
    return timbra(QStringLiteral("timbrarCFDTest"), rfc, xml);
}

retornoTimbrado OficinaFoliosSoap::timbrarRetencion(const QString& rfc, const QByteArray& xml)
{
    return timbra(QStringLiteral("timbrarRetencion"), rfc, xml);
}

retornoTimbrado OficinaFoliosSoap::timbrarRetencionTest(const QString& rfc, const QByteArray& xml)
{
    return timbra(QStringLiteral("timbrarRetencionTest"), rfc, xml);
}

retornoExisteTimbrado OficinaFoliosSoap::dameComprobanteSerieFolio(const QString& usuario, const QString& contrasena,
                                                                   const QString& rfcEmisor, const QString& serie,
                                                                   long folio)
{
    const auto m = llama(QStringLiteral("dameComprobanteSerieFolio"),
                         {texto("usuario", usuario), texto("contraseña", contrasena), texto("rfcEmisor", rfcEmisor),
                          texto("serie", serie), texto("folio", QString::number(folio))},
                         false);
    retornoExisteTimbrado r;
    r.existe = m.value(QStringLiteral("existe")).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || m.value(QStringLiteral("existe")).trimmed() == QLatin1String("1");
    r.fechaEmision = entero(m, "fechaEmision");
    r.HoraEmision = entero(m, "HoraEmision");
    r.fechaTimbrado = entero(m, "fechaTimbrado");
    r.HoraTimbrado = entero(m, "HoraTimbrado");
    r.total = m.value(QStringLiteral("total")).trimmed().toDouble();
    r.UUID = m.value(QStringLiteral("UUID")).trimmed();
    r.xmlTimbrado = bytes(m, "xmlTimbrado");
    return r;
}

retornoCancelacion OficinaFoliosSoap::cancela(const QString& operacion, const QString& usuario,
                                              const QString& password, const QString& rfc, const QString& uuid,
                                              const QString& motivo, const QString& relacion,
                                              const QString& pfxPassword, const QByteArray& pfxArchivo)
{
    const auto m = llama(operacion,
                         {texto("usuario", usuario), texto("password", password), texto("rfc", rfc),
                          texto("uuid", uuid), texto("motivo", motivo), texto("relacion", relacion),
                          texto("pfxPassword", pfxPassword), binario("pfxArchivo", pfxArchivo)},
                         true);
    retornoCancelacion r;
    r.mensaje = m.value(QStringLiteral("mensaje"));
    r.uuid = m.value(QStringLiteral("uuid")).trimmed();
    r.ack = m.value(QStringLiteral("ack"));
    r.codigoEstatus = static_cast<int>(entero(m, "codigoEstatus"));
    r.estado = m.value(QStringLiteral("estado")).trimmed();
    r.estatusCancelacion = m.value(QStringLiteral("estatusCancelacion")).trimmed();
    return r;
}

retornoCancelacion OficinaFoliosSoap::cancelarCFDI(const QString& usuario, const QString& password,
                                                   const QString& rfc, const QString& uuid, const QString& motivo,
                                                   const QString& relacion, const QString& pfxPassword,
                                                   const QByteArray& pfxArchivo)
{
    return cancela(QStringLiteral("cancelarCFDI"), usuario, password, rfc, uuid, motivo, relacion, pfxPassword,
                   pfxArchivo);
}

retornoCancelacion OficinaFoliosSoap::cancelarRetencion(const QString& usuario, const QString& password,
                                                        const QString& rfc, const QString& uuid,
                                                        const QString& motivo, const QString& relacion,
                                                        const QString& pfxPassword, const QByteArray& pfxArchivo)
{
    return cancela(QStringLiteral("cancelarRetencion"), usuario, password, rfc, uuid, motivo, relacion, pfxPassword,
                   pfxArchivo);
}

namespace {

retornoValidacion validacion(const QMap<QString, QString>& m)
{
    retornoValidacion r;
    r.codigoEstatus = m.value(QStringLiteral("codigoEstatus")).trimmed();
    r.estado = m.value(QStringLiteral("estado")).trimmed();
    r.esCancelable = m.value(QStringLiteral("esCancelable")).trimmed();
    r.estatusCancelacion = m.value(QStringLiteral("estatusCancelacion")).trimmed();
    r.validacionEFOS = m.value(QStringLiteral("validacionEFOS")).trimmed();
    return r;
}

}  // namespace

retornoValidacion OficinaFoliosSoap::validarUUID(const QString& usuario, const QString& password,
                                                 const QString& rfcEmisor, const QString& uuid)
{
    return validacion(llama(QStringLiteral("validarUUID"),
                            {texto("usuario", usuario), texto("password", password), texto("rfcEmisor", rfcEmisor),
                             texto("uuid", uuid)},
                            false));
}

retornoValidacion OficinaFoliosSoap::validarXMLExpresion(const QString& usuario, const QString& password,
                                                         const QString& rfcEmisor, const QString& expresion)
{
    return validacion(llama(QStringLiteral("validarXMLExpresion"),
                            {texto("usuario", usuario), texto("password", password), texto("rfcEmisor", rfcEmisor),
                             texto("expresion", expresion)},
                            false));
}

retornoLista69B OficinaFoliosSoap::existeListaNegra(const QString& rfc)
{
    const auto m = llama(QStringLiteral("existeListaNegra"), {texto("rfc", rfc)}, false);
    retornoLista69B r;
    r.rfc = m.value(QStringLiteral("rfc")).trimmed();
    r.nombre = m.value(QStringLiteral("nombre")).trimmed();
    r.situacion = m.value(QStringLiteral("situacion")).trimmed();
    r.oficioGlobal = m.value(QStringLiteral("oficioGlobal")).trimmed();
    r.fechaSAT = entero(m, "fechaSAT");
    r.fechaDOF = entero(m, "fechaDOF");
    return r;
}

retornoListaPendientes OficinaFoliosSoap::pendientesCancelar(const QString& usuario, const QString& password,
                                                             const QString& rfc)
{
    const xmlNode* resultado = nullptr;
    const DocXml doc = llamaDoc(QStringLiteral("pendientesCancelar"),
                                {texto("usuario", usuario), texto("password", password), texto("rfc", rfc)}, false,
                                &resultado);
    retornoListaPendientes r;
    for (const xmlNode* c = resultado->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (local(c) == QLatin1String("hayPendientes"))
            r.hayPendientes = contenido(c).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                              || contenido(c).trimmed() == QLatin1String("1");
        if (local(c) != QLatin1String("listaDoctos")) continue;
        for (const xmlNode* d = c->children; d; d = d->next) {
            if (d->type != XML_ELEMENT_NODE) continue;
            idDoctos id;
            for (const xmlNode* f = d->children; f; f = f->next) {
                if (f->type != XML_ELEMENT_NODE) continue;
                const QString n = local(f);
                const QString v = contenido(f).trimmed();
                if (n == QLatin1String("uuid")) id.uuid = v;
                else if (n == QLatin1String("serie")) id.serie = v;
                else if (n == QLatin1String("nodocto")) id.nodocto = v.toLong();
                else if (n == QLatin1String("total")) id.total = v.toDouble();
                else if (n == QLatin1String("rfcEmisor")) id.rfcEmisor = v;
                else if (n == QLatin1String("rfcReceptor")) id.rfcReceptor = v;
            }
            r.listaDoctos << id;
        }
    }
    return r;
}

retornoAceptacionRechazo OficinaFoliosSoap::responde(const QString& operacion, const QString& usuario,
                                                     const QString& password, const QString& rfc, const QString& uuid,
                                                     const QString& pfxPassword, const QByteArray& pfxArchivo)
{
    const auto m = llama(operacion,
                         {texto("usuario", usuario), texto("password", password), texto("rfc", rfc),
                          texto("uuid", uuid), texto("pfxPassword", pfxPassword), binario("pfxArchivo", pfxArchivo)},
                         true);
    retornoAceptacionRechazo r;
    r.respuesta = m.value(QStringLiteral("respuesta"));
    r.estatusUUID = m.value(QStringLiteral("estatusUUID")).trimmed();
    r.uuid = m.value(QStringLiteral("uuid")).trimmed();
    r.ack = m.value(QStringLiteral("ack"));
    return r;
}

retornoAceptacionRechazo OficinaFoliosSoap::aceptarCancelacion(const QString& usuario, const QString& password,
                                                               const QString& rfc, const QString& uuid,
                                                               const QString& pfxPassword, const QByteArray& pfxArchivo)
{
    return responde(QStringLiteral("aceptarCancelacion"), usuario, password, rfc, uuid, pfxPassword, pfxArchivo);
}

retornoAceptacionRechazo OficinaFoliosSoap::rechazoCancelacion(const QString& usuario, const QString& password,
                                                               const QString& rfc, const QString& uuid,
                                                               const QString& pfxPassword, const QByteArray& pfxArchivo)
{
    return responde(QStringLiteral("rechazoCancelacion"), usuario, password, rfc, uuid, pfxPassword, pfxArchivo);
}

int OficinaFoliosSoap::existeyTieneFolios(const QString& usuario, const QString& password, const QString& rfc)
{
    QString t;
    llama(QStringLiteral("existeyTieneFolios"),
          {texto("usuario", usuario), texto("password", password), texto("rfc", rfc)}, false, &t);
    // A required integer: an answer without one is no count of stamps.
    bool ok = false;
    const int folios = t.trimmed().toInt(&ok);
    if (!ok) throw ErrorCfdi(QStringLiteral("La respuesta del servicio de timbrado no se puede leer."));
    return folios;
}

retornoDoctosRelacionados OficinaFoliosSoap::documentosRelacionados(const QString& usuario, const QString& password,
                                                                   const QString& rfcEmisor, const QString& uuid,
                                                                   const QString& pfxPassword,
                                                                   const QByteArray& pfxArchivo)
{
    const xmlNode* resultado = nullptr;
    const DocXml doc = llamaDoc(QStringLiteral("documentosRelacionados"),
                                {texto("usuario", usuario), texto("password", password), texto("rfcEmisor", rfcEmisor),
                                 texto("uuid", uuid), texto("pfxPassword", pfxPassword),
                                 binario("pfxArchivo", pfxArchivo)},
                                true, &resultado);
    retornoDoctosRelacionados r;
    for (const xmlNode* c = resultado->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        const QString lista = local(c);
        if (lista != QLatin1String("uuidPadres") && lista != QLatin1String("uuidHijos")) continue;
        QList<idDoctos>& destino = lista == QLatin1String("uuidPadres") ? r.uuidPadres : r.uuidHijos;
        // each element carries its UUID, as text or in a member of its own
        for (const xmlNode* e = c->children; e; e = e->next) {
            if (e->type != XML_ELEMENT_NODE) continue;
            idDoctos id;
            const xmlNode* u = busca(e, QStringLiteral("uuid"));
            id.uuid = contenido(u ? u : e).trimmed();
            if (!id.uuid.isEmpty()) destino << id;
        }
    }
    return r;
}

}  // namespace cfdi
