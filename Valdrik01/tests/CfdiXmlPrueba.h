#pragma once
// Reading a generated CFDI in tests: its retail addenda and the document without them.
#include "cfdi/VldCFD.h"

#include <QByteArray>
#include <QString>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <utility>

namespace cfdiprueba {

inline cfdi::DocXml carga(const QByteArray& xml)
{
    return cfdi::DocXml(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "x.xml", nullptr, XML_PARSE_NONET));
}

// The elements named Addenda under the root, and the name of the first one's child.
inline std::pair<int, QString> addendas(const QByteArray& xml)
{
    cfdi::DocXml d = carga(xml);
    int n = 0;
    QString hijo;
    for (xmlNode* c = xmlDocGetRootElement(d.get())->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE || !xmlStrEqual(c->name, BAD_CAST "Addenda")) continue;
        if (n++ == 0)
            for (xmlNode* h = c->children; h; h = h->next)
                if (h->type == XML_ELEMENT_NODE) {
                    hijo = QString::fromUtf8(reinterpret_cast<const char*>(h->name));
                    break;
                }
    }
    return {n, hijo};
}

// The document with every Addenda under the root taken out.
inline QByteArray sinAddenda(const QByteArray& xml)
{
    cfdi::DocXml d = carga(xml);
    xmlNode* raiz = xmlDocGetRootElement(d.get());
    for (xmlNode* c = raiz->children; c;) {
        xmlNode* sig = c->next;
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, BAD_CAST "Addenda")) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        c = sig;
    }
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(d.get(), &buf, &n, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    return r;
}

}  // namespace cfdiprueba
