#include "OraculoSat.h"

#include "PruebaBD.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QUrl>
#include <cstdarg>
#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include <gtest/gtest.h>

namespace oraculo {

namespace {

QString raizSat()
{
    return prueba::dirSat() + QStringLiteral("/sat/www.sat.gob.mx");
}

xsltStylesheetPtr hojaRetenciones()
{
    static xsltStylesheetPtr h = nullptr;
    if (!h) {
        const QString ruta = raizSat() + QStringLiteral("/esquemas/retencionpago/2/retenciones.xslt");
        h = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(QFile::encodeName(ruta).constData()));
    }
    return h;
}

xsltStylesheetPtr hoja(bool timbre)
{
    static xsltStylesheetPtr cfdi = nullptr;
    static xsltStylesheetPtr tfd = nullptr;
    xsltStylesheetPtr& h = timbre ? tfd : cfdi;
    if (!h) {
        const QString ruta = raizSat()
                             + (timbre ? QStringLiteral("/sitio_internet/cfd/TimbreFiscalDigital/cadenaoriginal_TFD_1_1.xslt")
                                       : QStringLiteral("/sitio_internet/cfd/4/cadenaoriginal_4_0/cadenaoriginal_4_0.xslt"));
        h = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(QFile::encodeName(ruta).constData()));
    }
    return h;
}

xsltStylesheetPtr hoja33()
{
    static xsltStylesheetPtr h = nullptr;
    if (!h) {
        const QString ruta = raizSat() + QStringLiteral("/sitio_internet/cfd/3/cadenaoriginal_3_3/cadenaoriginal_3_3.xslt");
        h = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(QFile::encodeName(ruta).constData()));
    }
    return h;
}

// A catalog mapping the SAT's addresses to the local copies; the full catalog schema
// (too large to keep here) is replaced by the lite one derived from the catalog data.
void preparaCatalogo()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    xmlInitializeCatalog();
    const QByteArray local = QUrl::fromLocalFile(raizSat()).toEncoded();
    xmlCatalogAdd(reinterpret_cast<const xmlChar*>("rewriteURI"),
                  reinterpret_cast<const xmlChar*>("http://www.sat.gob.mx/"),
                  reinterpret_cast<const xmlChar*>((local + "/").constData()));
    const QByteArray lite =
        QUrl::fromLocalFile(prueba::dirSat() + QStringLiteral("/sat-derived/catCFDI-lite.DERIVED.xsd")).toEncoded();
    xmlCatalogAdd(reinterpret_cast<const xmlChar*>("uri"),
                  reinterpret_cast<const xmlChar*>("http://www.sat.gob.mx/sitio_internet/cfd/catalogos/catCFDI.xsd"),
                  reinterpret_cast<const xmlChar*>(lite.constData()));
    // The schemas import the catalog by a relative path, which resolves to the local copy.
    const QByteArray relativo = local + "/sitio_internet/cfd/catalogos/catCFDI.xsd";
    xmlCatalogAdd(reinterpret_cast<const xmlChar*>("uri"), reinterpret_cast<const xmlChar*>(relativo.constData()),
                  reinterpret_cast<const xmlChar*>(lite.constData()));
    const QByteArray ruta = QFile::encodeName(raizSat() + QStringLiteral("/sitio_internet/cfd/catalogos/catCFDI.xsd"));
    xmlCatalogAdd(reinterpret_cast<const xmlChar*>("uri"), reinterpret_cast<const xmlChar*>(ruta.constData()),
                  reinterpret_cast<const xmlChar*>(lite.constData()));
}

void acumulaError(void* ctx, const char* formato, ...)
{
    char texto[2048];
    va_list args;
    va_start(args, formato);
    vsnprintf(texto, sizeof texto, formato, args);
    va_end(args);
    static_cast<QStringList*>(ctx)->append(QString::fromUtf8(texto).trimmed());
}

}  // namespace

QByteArray cadenaXslt(const QByteArray& xml, bool timbre)
{
    const bool cfdi33 = !timbre && xml.contains("\"http://www.sat.gob.mx/cfd/3\"");
    xsltStylesheetPtr h = cfdi33 ? hoja33() : hoja(timbre);
    if (!h) {
        ADD_FAILURE() << "no se pudo leer la hoja del SAT";
        return QByteArray();
    }
    xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) return QByteArray();
    if (timbre) {
        // The stamp's stylesheet starts at the document root: give it the stamp alone.
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
        xmlXPathRegisterNs(ctx, reinterpret_cast<const xmlChar*>("tfd"),
                           reinterpret_cast<const xmlChar*>("http://www.sat.gob.mx/TimbreFiscalDigital"));
        xmlXPathObjectPtr r = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>("//tfd:TimbreFiscalDigital"), ctx);
        xmlDocPtr solo = nullptr;
        if (r && r->nodesetval && r->nodesetval->nodeNr > 0) {
            solo = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
            xmlDocSetRootElement(solo, xmlDocCopyNode(r->nodesetval->nodeTab[0], solo, 1));
        }
        xmlXPathFreeObject(r);
        xmlXPathFreeContext(ctx);
        xmlFreeDoc(doc);
        doc = solo;
        if (!doc) return QByteArray();
    }
    xmlDocPtr res = xsltApplyStylesheet(h, doc, nullptr);
    QByteArray salida;
    if (res) {
        xmlChar* buf = nullptr;
        int largo = 0;
        xsltSaveResultToString(&buf, &largo, res, h);
        salida = QByteArray(reinterpret_cast<const char*>(buf), largo);
        xmlFree(buf);
        xmlFreeDoc(res);
    }
    xmlFreeDoc(doc);
    return salida;
}

QByteArray cadenaXsltRetenciones(const QByteArray& xml)
{
    xsltStylesheetPtr h = hojaRetenciones();
    if (!h) {
        ADD_FAILURE() << "no se pudo leer la hoja de retenciones del SAT";
        return QByteArray();
    }
    xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) return QByteArray();
    xmlDocPtr res = xsltApplyStylesheet(h, doc, nullptr);
    QByteArray salida;
    if (res) {
        xmlChar* buf = nullptr;
        int largo = 0;
        xsltSaveResultToString(&buf, &largo, res, h);
        salida = QByteArray(reinterpret_cast<const char*>(buf), largo);
        xmlFree(buf);
        xmlFreeDoc(res);
    }
    xmlFreeDoc(doc);
    return salida;
}

QStringList erroresXsd(const QByteArray& xml)
{
    static QMutex m;
    QMutexLocker l(&m);
    preparaCatalogo();
    static xmlSchemaPtr esquema = nullptr;
    QStringList errores;
    if (!esquema) {
        // One schema that imports every namespace the system writes.
        const QString base = QUrl::fromLocalFile(raizSat()).toString();
        const QByteArray texto = QStringLiteral(
            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
            "<xs:import namespace=\"http://www.sat.gob.mx/cfd/4\" schemaLocation=\"%1/sitio_internet/cfd/4/cfdv40.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/cfd/3\" schemaLocation=\"%1/sitio_internet/cfd/3/cfdv33.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/Pagos\" schemaLocation=\"%1/sitio_internet/cfd/Pagos/Pagos10.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/TimbreFiscalDigital\" schemaLocation=\"%1/sitio_internet/cfd/TimbreFiscalDigital/TimbreFiscalDigitalv11.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/ComercioExterior20\" schemaLocation=\"%1/sitio_internet/cfd/ComercioExterior20/ComercioExterior20.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/ComercioExterior11\" schemaLocation=\"%1/sitio_internet/cfd/ComercioExterior11/ComercioExterior11.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/implocal\" schemaLocation=\"%1/sitio_internet/cfd/implocal/implocal.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/Pagos20\" schemaLocation=\"%1/sitio_internet/cfd/Pagos/Pagos20.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/CartaPorte20\" schemaLocation=\"%1/sitio_internet/cfd/CartaPorte/CartaPorte20.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/CartaPorte30\" schemaLocation=\"%1/sitio_internet/cfd/CartaPorte/CartaPorte30.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/CartaPorte31\" schemaLocation=\"%1/sitio_internet/cfd/CartaPorte/CartaPorte31.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/esquemas/retencionpago/2\" schemaLocation=\"%1/esquemas/retencionpago/2/retencionpagov2.xsd\"/>"
            "<xs:import namespace=\"http://www.sat.gob.mx/esquemas/retencionpago/1/dividendos\" schemaLocation=\"%1/esquemas/retencionpago/1/dividendos/dividendos.xsd\"/>"
            "</xs:schema>").arg(base).toUtf8();
        xmlSchemaParserCtxtPtr pc = xmlSchemaNewMemParserCtxt(texto.constData(), static_cast<int>(texto.size()));
        xmlSchemaSetParserErrors(pc, acumulaError, acumulaError, &errores);
        esquema = xmlSchemaParse(pc);
        xmlSchemaFreeParserCtxt(pc);
        if (!esquema) return errores.isEmpty() ? QStringList{QStringLiteral("sin esquema")} : errores;
    }
    xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) return {QStringLiteral("XML ilegible")};
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidErrors(vc, acumulaError, acumulaError, &errores);
    const int r = xmlSchemaValidateDoc(vc, doc);
    xmlSchemaFreeValidCtxt(vc);
    xmlFreeDoc(doc);
    // The donee complement's schema is not among the SAT files kept here; its element is
    // the one thing the strict wildcard cannot check.
    errores.removeIf([](const QString& e) {
        return e.contains(QLatin1String("{http://www.sat.gob.mx/donat}Donatarias"))
               && e.contains(QLatin1String("No matching global element declaration"));
    });
    if (r < 0) errores << QStringLiteral("no se pudo validar (%1)").arg(r);
    return errores;
}

}  // namespace oraculo
