#include "cfdi/Timbre.h"

#include "cfdi/CadenaOriginal.h"
#include "cfdi/Importe.h"
#include "cfdi/VldCFD.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace cfdi {

namespace {

QString atributo(const xmlNode* n, const char* nombre)
{
    xmlChar* v = xmlGetProp(n, BAD_CAST nombre);
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    if (v) xmlFree(v);
    return s;
}

bool tiene(const xmlNode* n, const char* nombre)
{
    return xmlHasProp(n, BAD_CAST nombre) != nullptr;
}

const xmlNode* hijo(const xmlNode* n, const char* local)
{
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST local) == 0) return c;
    return nullptr;
}

// "2025-02-19T08:32:29" as the document columns hold it: yyyymmdd and hhmmss.
void parteFecha(const QString& t, QString& fecha, QString& hora)
{
    const qsizetype i = t.indexOf(QLatin1Char('T'));
    fecha = i < 0 ? t : t.left(i);
    fecha.remove(QLatin1Char('-'));
    hora = i < 0 ? QString() : t.mid(i + 1);
    hora.remove(QLatin1Char(':'));
}

QString escapa(QString s)
{
    return s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
}

ResultadoCadena cadenaOriginalTimbre(const QByteArray& xml)
{
    DocXml doc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "timbrado.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    const xmlNode* timbre = nullptr;
    if (const xmlNode* comp = hijo(raiz, "Complemento")) timbre = hijo(comp, "TimbreFiscalDigital");
    if (!timbre) return {QByteArray(), QStringLiteral("El comprobante no trae el timbre fiscal.")};
    return cadenaOriginal(timbre);
}

}  // namespace

namespace {

// Attribute names of the CFDI 3.2 root and of the TimbreFiscalDigital 1.0: the same data
// in lower camel case. Names are case-sensitive: "noCertificado" is not "NoCertificado".
DatosTimbre leeComprobanteForma(const QByteArray& xml, bool retencion, bool v32, qsizetype limite)
{
    if (xml.isEmpty()) throw ErrorCfdi(QStringLiteral("El servicio de timbrado no devolvió el comprobante timbrado."));
    if (xml.size() > limite)
        throw ErrorCfdi(QStringLiteral("El comprobante timbrado excede el tamaño permitido."));
    DocXml doc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "timbrado.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) throw ErrorCfdi(QStringLiteral("El comprobante timbrado que devolvió el servicio no se puede leer."));
    DatosTimbre t;
    t.noCertificado = atributo(raiz, v32 ? "noCertificado" : "NoCertificado");
    if (v32) {
        if (tiene(raiz, "serie")) t.serieCFDI = atributo(raiz, "serie");
        t.folioCFDI = atributo(raiz, "folio");
        parteFecha(atributo(raiz, "fecha"), t.fechaCFDI, t.horaCFDI);
        if (const xmlNode* e = hijo(raiz, "Emisor")) t.rfcEmisor = atributo(e, "rfc");
        if (const xmlNode* r = hijo(raiz, "Receptor")) t.rfcReceptor = atributo(r, "rfc");
        t.total = atributo(raiz, "total");
    } else if (retencion) {
        if (tiene(raiz, "serie")) t.serieCFDI = atributo(raiz, "serie");
        t.folioCFDI = atributo(raiz, "FolioInt");
        parteFecha(atributo(raiz, "FechaExp"), t.fechaCFDI, t.horaCFDI);
        if (const xmlNode* e = hijo(raiz, "Emisor")) t.rfcEmisor = atributo(e, "RfcE");
        if (const xmlNode* r = hijo(raiz, "Receptor")) {
            for (const xmlNode* c = r->children; c; c = c->next)
                if (c->type == XML_ELEMENT_NODE) {
                    t.rfcReceptor = tiene(c, "RfcR") ? atributo(c, "RfcR") : atributo(c, "NumRegIdTribR");
                    break;
                }
        }
        if (const xmlNode* tot = hijo(raiz, "Totales")) t.total = atributo(tot, "MontoTotOperacion");
    } else {
        if (tiene(raiz, "Serie")) t.serieCFDI = atributo(raiz, "Serie");
        t.folioCFDI = atributo(raiz, "Folio");
        parteFecha(atributo(raiz, "Fecha"), t.fechaCFDI, t.horaCFDI);
        if (const xmlNode* e = hijo(raiz, "Emisor")) t.rfcEmisor = atributo(e, "Rfc");
        if (const xmlNode* r = hijo(raiz, "Receptor")) t.rfcReceptor = atributo(r, "Rfc");
        t.total = atributo(raiz, "Total");
    }
    t.sello = atributo(raiz, v32 ? "sello" : "Sello");
    const xmlNode* timbre = nullptr;
    if (const xmlNode* comp = hijo(raiz, "Complemento")) timbre = hijo(comp, "TimbreFiscalDigital");
    if (!timbre) throw ErrorCfdi(QStringLiteral("El comprobante que devolvió el servicio no trae el timbre fiscal."));
    t.fechaTimbradoTexto = atributo(timbre, "FechaTimbrado");
    parteFecha(t.fechaTimbradoTexto, t.fechaTimbrado, t.horaTimbrado);
    t.uuid = atributo(timbre, "UUID");
    t.versionTimbre = atributo(timbre, v32 ? "version" : "Version");
    t.selloCFD = atributo(timbre, v32 ? "selloCFD" : "SelloCFD");
    t.noCertificadoSAT = atributo(timbre, v32 ? "noCertificadoSAT" : "NoCertificadoSAT");
    t.selloSAT = atributo(timbre, v32 ? "selloSAT" : "SelloSAT");
    return t;
}

void exigeCompleto(const DatosTimbre& t)
{
    if (t.uuid.trimmed().isEmpty() || t.selloSAT.trimmed().isEmpty() || t.fechaTimbrado.isEmpty())
        throw ErrorCfdi(QStringLiteral("El timbre fiscal que devolvió el servicio está incompleto."));
}

// "0000001234.56": ten integer digits with leading zeros and two decimals.
QString totalDiezDos(const QString& total)
{
    QString s = Importe::deTexto(total.trimmed()).value_or(Importe()).texto(2);
    const bool negativo = s.startsWith(QLatin1Char('-'));
    if (negativo) s.remove(0, 1);
    s = s.rightJustified(13, QLatin1Char('0'));
    return negativo ? QLatin1Char('-') + s : s;
}

}  // namespace

DatosTimbre leeComprobante(const QByteArray& xml, bool retencion, qsizetype limite)
{
    return leeComprobanteForma(xml, retencion, false, limite);
}

DatosTimbre leeComprobante32(const QByteArray& xml, qsizetype limite)
{
    return leeComprobanteForma(xml, false, true, limite);
}

DatosTimbre leeTimbre32(const QByteArray& xml, qsizetype limite)
{
    DatosTimbre t = leeComprobante32(xml, limite);
    exigeCompleto(t);
    t.cadOrigTimbre = cadenaOriginalTimbre10(t);
    return t;
}

QString cadenaOriginalTimbre10(const DatosTimbre& t)
{
    return QStringLiteral("||%1|%2|%3|%4|%5||")
        .arg(t.versionTimbre, t.uuid, t.fechaTimbradoTexto, t.selloCFD, t.noCertificadoSAT);
}

QString textoQR32(const DatosTimbre& t)
{
    return QStringLiteral("?re=") + escapa(t.rfcEmisor) + QStringLiteral("&rr=") + escapa(t.rfcReceptor)
           + QStringLiteral("&tt=") + totalDiezDos(t.total) + QStringLiteral("0000&id=") + t.uuid;
}

DatosTimbre leeTimbre(const QByteArray& xml, bool retencion, qsizetype limite)
{
    DatosTimbre t = leeComprobante(xml, retencion, limite);
    exigeCompleto(t);
    const ResultadoCadena c = cadenaOriginalTimbre(xml);
    if (!c.ok()) throw ErrorCfdi(c.error);
    t.cadOrigTimbre = QString::fromUtf8(c.cadena);
    return t;
}

QString textoQR(const DatosTimbre& t, bool retencion)
{
    // The total with six decimals, then without trailing zeros but one.
    QString tt = Importe::deTexto(t.total.trimmed()).value_or(Importe()).texto(6);
    while (tt.endsWith(QLatin1Char('0')) && !tt.endsWith(QLatin1String(".0"))) tt.chop(1);
    const QString fe = t.sello.right(8);
    const QString base = retencion ? QStringLiteral("https://prodretencionverificacion.clouda.sat.gob.mx/")
                                   : QStringLiteral("https://verificacfdi.facturaelectronica.sat.gob.mx/default.aspx");
    return QStringLiteral("%1?id=%2&re=%3&rr=%4&tt=%5&fe=%6")
        .arg(base, t.uuid, escapa(t.rfcEmisor), escapa(t.rfcReceptor), tt, fe);
}

}  // namespace cfdi
