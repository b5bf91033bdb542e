// The retail-chain addenda: which chain a document's customer asks for, the builders of
// each chain's block, and the insertion under cfdi:Addenda. Every builder reads the
// document with its own statement and transaction and writes into a document of its own;
// only dameAddendaCFDI touches the CFDI, and only under a new last cfdi:Addenda, so the
// sealed part, its seal and its original string never change.
#include "cfdi/VldCFD.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Namespaces that the chains publish with their addenda schemas.
const char* const kNsCasaLey = "http://servicios.casaley.com.mx/factura_electronica";
const char* const kNsNeto = "http://www.tiendasneto.com/ap";
const char* const kNsXsi = "http://www.w3.org/2001/XMLSchema-instance";
const char* const kNsXs = "http://www.w3.org/2001/XMLSchema";

// Stored addenda text larger than this is refused before it reaches the parser.
constexpr qsizetype kMaxTextoAddenda = 1024 * 1024;

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// The Oxxo namespace and schema sit on the publisher's site, a setting of the
// installation; a blank setting keeps the site the chain has always published on.
QString sitioOxxo(const Instalacion& in)
{
    QString sitio = in.FEOxxoServidor.trimmed();
    while (sitio.endsWith(QLatin1Char('/'))) sitio.chop(1);
    return sitio.isEmpty() ? QStringLiteral("http://www.oxxo.com") : sitio;
}
QString nsOxxo(const Instalacion& in) { return sitioOxxo(in) + QStringLiteral("/schema/xsd/oxxo"); }
QString xsdOxxo(const Instalacion& in) { return sitioOxxo(in) + QStringLiteral("/schema/xsd/AddendaOxxo_v1.xsd"); }

// A document of a builder: version 1.0, UTF-8, and its root.
struct Doc {
    cfdi::DocXml doc;
    xmlNode* raiz = nullptr;
    xmlNs* ns = nullptr;

    explicit Doc(const char* raizNombre, const char* uri = nullptr, const char* prefijo = nullptr)
        : doc(xmlNewDoc(X("1.0")))
    {
        doc->encoding = xmlStrdup(X("UTF-8"));
        raiz = xmlNewDocNode(doc.get(), nullptr, X(raizNombre), nullptr);
        xmlDocSetRootElement(doc.get(), raiz);
        if (uri) {
            ns = xmlNewNs(raiz, X(uri), X(prefijo));
            xmlSetNs(raiz, ns);
        }
    }
    // A child as last of its parent, in the document's namespace when it has one.
    xmlNode* hijo(xmlNode* padre, const char* nombre) const { return xmlNewChild(padre, ns, X(nombre), nullptr); }
    // A child whose content is the text (escaped as text, never read as markup).
    xmlNode* hijo(xmlNode* padre, const char* nombre, const QString& texto) const
    {
        xmlNode* n = hijo(padre, nombre);
        const QByteArray u = texto.toUtf8();
        xmlNodeAddContentLen(n, X(u.constData()), static_cast<int>(u.size()));
        return n;
    }
    cfdi::DocXml suelta() { return std::move(doc); }
};

void atributo(xmlNode* n, const char* nombre, const QString& valor)
{
    xmlNewProp(n, X(nombre), X(valor.toUtf8().constData()));
}

QString dosDecimales(double v) { return QString::asprintf("%.2f", v); }
QString decimales(double v, int n) { return QString::number(v, 'f', n); }
QString fechaIso(int fecha) { return Fec2Date(fecha).toString(QStringLiteral("yyyy-MM-dd")); }
// printf's rounding of a double to a whole number, for the quantities written whole.
QString entero(double v) { return QString::asprintf("%.0f", v); }
QString primeros35(const QString& s) { return s.left(35); }

// The addenda document query: one row per line with header, line, article, customer,
// the chain branch of the directory and the customer's code of the article; header
// columns come first, so a name the customer shares resolves to the document's.
void abreDocumentoAddenda(FbQuery& q, const Instalacion& in, long tipo, const QString& serie, long nodocto,
                          bool gtin)
{
    q.setSQL(QStringLiteral("select d.*, m.*, a.*, c.*, artcl.codprov as %1, "
                            "Coalesce(a.nombre, m.CodArt) as nomart, %2 as nomuni, dir.*, "
                            "dir.nombre as NomSucu, dir.Domicilio as DomSucu, dir.pais as dirPais, "
                            "dir.Estado as dirEst, dir.Municipio as dirMun, dir.Poblacion as dirPob, "
                            "dir.Colonia as dirCol, dir.codpos as dirCodPos, c.CMCodProv as CodProvCM\n"
                            "from %3 d\n"
                            "left outer join %4 m on (m.tipo = d.tipo and m.serie = d.serie and m.nodocto = d.nodocto)\n"
                            "left outer join %5 a on (a.codigo = m.codart)\n"
                            "left outer join %6 u on (u.codigo = a.uvta)\n"
                            "left outer join %7 c on (c.codigo = d.clipro)\n"
                            "left outer join %8 dir on (dir.codigo = d.cmsucursal)\n"
                            "left outer join %9 artcl on (artcl.codart = m.codart and artcl.proveedor = d.clipro)\n"
                            "where d.tipo = :TIPO and d.serie = :SERIE and d.nodocto = :NODOCTO\n"
                            "order by m.linea")
                 .arg(gtin ? QStringLiteral("CodGtin") : QStringLiteral("CodProvArtCl"),
                      gtin ? QStringLiteral("u.nombre") : QStringLiteral("u.corto"),
                      in.nombreTabla(QStringLiteral("DOCTO_")), in.nombreTabla(QStringLiteral("MOVTO_")),
                      in.nombreTabla(QStringLiteral("ARTIC_")), in.nombreTabla(QStringLiteral("UNIDA_")),
                      in.nombreTabla(QStringLiteral("CLIEN_")), in.nombreTabla(QStringLiteral("DIREC_")),
                      in.nombreTabla(QStringLiteral("ARTCL_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(nodocto);
    q.open();
}

// A builder's read-only access to the company database, and the columns it reads.
struct Lectura {
    FbTransaction tr;
    FbQuery q;
    explicit Lectura(FbDatabase& db) : tr(db, FbTransaction::Modo::SoloLectura), q(db, &tr) {}
    ~Lectura()
    {
        try {
            if (tr.inTransaction()) tr.commit();
        } catch (...) {
        }
    }
    QString s(const char* c) const { return q.fieldByName(QLatin1String(c)).asString(); }
    QString t(const char* c) const { return s(c).trimmed(); }
    double d(const char* c) const { return q.fieldByName(QLatin1String(c)).asDouble(); }
    int i(const char* c) const { return q.fieldByName(QLatin1String(c)).asInteger(); }
};

// The chains in the order they are tried, with the switch and the types each takes.
struct Cadena {
    int codigo;
    bool (*activa)();
    std::vector<long> tipos;
    cfdi::DocXml (cCFD::*constructor)(long, const QString&, long);
};

const std::vector<Cadena>& cadenas()
{
    using namespace cfdi::tipodoc;
    static const std::vector<Cadena> t = {
        {1, &Instalacion::esAddendaSoriana, {Factura}, &cCFD::dameAddendaSoriana},
        {2, &Instalacion::esAddendaOxxo, {Factura}, &cCFD::dameAddendaOxxo},
        {3, &Instalacion::esAddendaComercial, {Factura}, &cCFD::dameAddendaComercialMexicana},
        {4, &Instalacion::esAddendaCasaLey, {Factura}, &cCFD::dameAddendaCasaLey},
        {5, &Instalacion::esAddendaPepsiCo, {Factura}, &cCFD::dameAddendaPepsiCo},
        {6, &Instalacion::esAddendaSahuayo, {Factura}, &cCFD::dameAddendaSahuayo},
        {7, &Instalacion::esAddendaFEMSA, {Factura}, &cCFD::dameAddendaFEMSA},
        {8, &Instalacion::esAddendaAutozone, {ReciboArrendamiento}, &cCFD::dameAddendaAutozone},
        {9, &Instalacion::esAddendaWalmart, {Factura}, &cCFD::dameAddendaWalMart},
        {10, &Instalacion::esAddendaNeto, {Factura, NotaCargo, NotaCredito, NotaCreditoMultiple, Devolucion},
         &cCFD::dameAddendaNeto},
    };
    return t;
}

struct TiendaSoriana {
    const char* tienda;
    const char* entrega;
};
constexpr TiendaSoriana kTiendas[63] = {
    {"509", "2"},   {"598", "3"},   {"578", "5"},   {"583", "11"},  {"530", "12"},  {"521", "13"},  {"561", "14"},
    {"562", "15"},  {"568", "16"},  {"526", "17"},  {"560", "18"},  {"531", "19"},  {"532", "20"},  {"533", "21"},
    {"527", "22"},  {"528", "23"},  {"5513", "24"}, {"5578", "5"},  {"5533", "21"}, {"5532", "20"}, {"5513", "24"},
    {"5530", "12"}, {"5521", "13"}, {"5520", "3"},  {"5523", "5"},  {"5560", "18"}, {"5528", "23"}, {"5527", "22"},
    {"5528", "23"}, {"5513", "24"}, {"5514", "25"}, {"5516", "26"}, {"5517", "27"}, {"5519", "28"}, {"5539", "29"},
    {"5540", "30"}, {"5525", "31"}, {"5559", "32"}, {"5534", "33"}, {"5549", "34"}, {"5548", "35"}, {"5556", "36"},
    {"5557", "37"}, {"5554", "38"}, {"5582", "39"}, {"5558", "40"}, {"5542", "41"}, {"5545", "42"}, {"5612", "43"},
    {"5613", "44"}, {"5514", "45"}, {"5670", "46"}, {"5680", "47"}, {"5681", "48"}, {"1598", "49"}, {"5682", "50"},
    {"5504", "51"}, {"5687", "52"}, {"5508", "54"}, {"5506", "55"}, {"5510", "56"}, {"5522", "57"}, {"5537", "58"},
};

// A document's bytes in UTF-8.
QByteArray bytesDe(xmlDoc* doc)
{
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(doc, &buf, &n, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    return r;
}

xmlNode* hijoAddenda(xmlNode* raiz)
{
    for (xmlNode* c = raiz->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X("Addenda"))) return c;
    return nullptr;
}

}  // namespace

// --- selection

long cCFD::dameAddendaCliente(long cliente)
{
    FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), &tr);
    q.setSQL(QStringLiteral("select UsaAddenda from %1 where Codigo = :CODIGO").arg(tabla("CLIEN_")));
    q.paramByName(QStringLiteral("CODIGO")).setInteger(cliente);
    q.open();
    const long codigo = q.eof() ? 0 : q.fieldByName(QStringLiteral("UsaAddenda")).asInteger();
    tr.commit();
    return codigo;
}

void cCFD::dameAddendaCFDI(_xmlDoc* doc, long tipo, const QString& serie, long nodocto, long cliente,
                           int hastaCodigo)
{
    const long codigo = dameAddendaCliente(cliente);
    xmlNode* raiz = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!raiz) return;
    for (const Cadena& c : cadenas()) {
        if (c.codigo > hastaCodigo || c.codigo != codigo || !c.activa()) continue;
        if (std::find(c.tipos.begin(), c.tipos.end(), tipo) == c.tipos.end()) continue;
        // The block is built first, so a failing builder leaves the CFDI untouched and an
        // empty Autozone text leaves it without an Addenda.
        cfdi::DocXml bloque = (this->*c.constructor)(tipo, serie, nodocto);
        xmlNode* raizBloque = bloque ? xmlDocGetRootElement(bloque.get()) : nullptr;
        if (!raizBloque) return;
        xmlNs* cfdiNs = xmlSearchNs(doc, raiz, X("cfdi"));
        xmlNode* addenda = xmlNewChild(raiz, cfdiNs, X("Addenda"), nullptr);
        xmlNode* copia = xmlDocCopyNode(raizBloque, doc, 1);
        xmlAddChild(addenda, copia);
        xmlReconciliateNs(doc, copia);
        return;
    }
}

void cCFD::dameTienda(long tienda, long entrega)
{
    tiendaAddenda.clear();
    entregaMercanciaAddenda.clear();
    if (entrega >= 1 && entrega <= 63) {
        tiendaAddenda = QLatin1String(kTiendas[entrega - 1].tienda);
        entregaMercanciaAddenda = QLatin1String(kTiendas[entrega - 1].entrega);
    } else {
        tiendaAddenda = QString::number(tienda);
        entregaMercanciaAddenda = QStringLiteral("1");
    }
}

QByteArray cCFD::refrescaAddenda(const QByteArray& guardado, long tipo, const QString& serie, long noDocto,
                                 long cliente, int hastaCodigo)
{
    cfdi::DocXml doc(xmlReadMemory(guardado.constData(), static_cast<int>(guardado.size()), "guardado.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz) throw cfdi::ErrorCfdi(QStringLiteral("El XML guardado del documento no se pudo leer."));
    bool cambio = false;
    while (xmlNode* viejo = hijoAddenda(raiz)) {
        xmlUnlinkNode(viejo);
        xmlFreeNode(viejo);
        cambio = true;
    }
    if (tipo != cfdi::tipodoc::ReciboPagoMDB) {
        const xmlNode* ultimo = xmlGetLastChild(raiz);
        dameAddendaCFDI(doc.get(), tipo, serie, noDocto, cliente, hastaCodigo);
        cambio = cambio || xmlGetLastChild(raiz) != ultimo;
    }
    if (!cambio) return guardado;
    return bytesDe(doc.get());
}

bool cCFD::preparaAddenda(cfdi::FormaCfdi forma, long tipo, const QString& serie, long noDocto, long cliente)
{
    cfdi::DocXml doc(xmlNewDoc(X("1.0")));
    doc->encoding = xmlStrdup(X("UTF-8"));
    xmlNode* raiz = xmlNewDocNode(doc.get(), nullptr, X("Comprobante"), nullptr);
    xmlDocSetRootElement(doc.get(), raiz);
    // The Addenda elements are born in the namespace of the CFDI they go into.
    xmlSetNs(raiz, xmlNewNs(raiz, X(forma == cfdi::FormaCfdi::V40 ? "http://www.sat.gob.mx/cfd/4"
                                                                   : "http://www.sat.gob.mx/cfd/3"),
                            X("cfdi")));
    docXML = std::move(doc);
    if (cliente == 0) return true;
    // CFDI 4.0 offers every chain, 3.3 up to Walmart, 3.2 up to FEMSA.
    const int hasta = forma == cfdi::FormaCfdi::V40 ? 10 : forma == cfdi::FormaCfdi::V33 ? 9 : 7;
    QString error;
    try {
        dameAddendaCFDI(docXML.get(), tipo, serie, noDocto, cliente, hasta);
        return true;
    } catch (const FbError& e) {
        error = e.mensaje();
    } catch (const cfdi::ErrorCfdi& e) {
        error = e.mensaje();
    }
    mensaje = QStringLiteral("No se pudo generar la addenda del cliente: %1").arg(error);
    return false;
}

void cCFD::agregaAddendaGenerada(_xmlDoc* doc) const
{
    const xmlNode* origen = docXML ? xmlDocGetRootElement(docXML.get()) : nullptr;
    xmlNode* raiz = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!origen || !raiz) return;
    const auto copia = [doc](const xmlNode* n, xmlNode* padre) {
        xmlNode* c = xmlDocCopyNode(const_cast<xmlNode*>(n), doc, 1);
        xmlAddChild(padre, c);
        xmlReconciliateNs(doc, c);
    };
    for (const xmlNode* c = origen->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        // The Addenda itself takes the CFDI's own declaration of its namespace.
        xmlNs* ns = c->ns ? xmlSearchNsByHref(doc, raiz, c->ns->href) : nullptr;
        if (c->ns && !ns) {
            copia(c, raiz);
            continue;
        }
        xmlNode* nuevo = xmlNewChild(raiz, ns, c->name, nullptr);
        for (const xmlNode* h = c->children; h; h = h->next) copia(h, nuevo);
    }
}

QByteArray cCFD::agregaAddendaGenerada(const QByteArray& xml) const
{
    const xmlNode* origen = docXML ? xmlDocGetRootElement(docXML.get()) : nullptr;
    bool hay = false;
    for (const xmlNode* c = origen ? origen->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) hay = true;
    if (!hay) return xml;
    cfdi::DocXml doc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cfdi.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) return xml;
    agregaAddendaGenerada(doc.get());
    return bytesDe(doc.get());
}

// --- builders

cfdi::DocXml cCFD::dameAddendaSoriana(long tipo, const QString& serie, long nodocto)
{
    return addendaSoriana(tipo, serie, nodocto, true);
}

cfdi::DocXml cCFD::addendaSoriana(long tipo, const QString& serie, long nodocto, bool codigoDelCliente)
{
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    const QString proveedor = l.s("SorCodProv");
    const QString remision = serie.trimmed() + QLatin1Char('-') + QString::number(nodocto);
    dameTienda(l.i("SorTienda"), l.i("SorEntMerc"));
    const QString folioPedido = l.t("SorFolioPed");
    const QString fechaDocto = borraEspaciosExtras(fechaIso(l.i("Fecha")) + QStringLiteral("T00:00:00"));

    Doc x("DSCargaRemisionProv");
    xmlNode* rem = x.hijo(x.raiz, "Remision");
    atributo(rem, "Id", QStringLiteral("Remision1"));
    atributo(rem, "RowOrder", QStringLiteral("0"));
    x.hijo(rem, "Proveedor", proveedor);
    x.hijo(rem, "Remision", remision);
    x.hijo(rem, "Consecutivo", QStringLiteral("0"));
    x.hijo(rem, "FechaRemision", fechaDocto);
    x.hijo(rem, "Tienda", tiendaAddenda);
    x.hijo(rem, "TipoMoneda", QStringLiteral("1"));
    x.hijo(rem, "TipoBulto", QStringLiteral("1"));
    x.hijo(rem, "EntregaMercancia", entregaMercanciaAddenda);
    x.hijo(rem, "CumpleReqFiscales", QStringLiteral("true"));
    FbQuery qn(query->database());
    cPNombres pn(qn, *instalacion);
    pn.sumaDocumento(static_cast<int>(tipo), static_cast<int>(nodocto), serie.trimmed());
    x.hijo(rem, "CantidadBultos", dosDecimales(pn.totCant1));
    x.hijo(rem, "Subtotal", dosDecimales(pn.subTotal));
    x.hijo(rem, "Descuentos", dosDecimales(pn.totDesctos));
    x.hijo(rem, "IEPS", dosDecimales(pn.totImpto2));
    x.hijo(rem, "IVA", dosDecimales(pn.totImpto1));
    x.hijo(rem, "OtrosImpuestos", QStringLiteral("0.00"));
    x.hijo(rem, "Total", dosDecimales(pn.totMNPagar));
    x.hijo(rem, "CantidadPedidos", QStringLiteral("1"));
    const QString cita = l.t("SorCita");
    if (!cita.isEmpty()) {
        x.hijo(rem, "FechaEntregaMercancia", fechaIso(l.i("SorFecEntMerc")) + QStringLiteral("T00:00:00"));
        x.hijo(rem, "Cita", cita);
    } else {
        x.hijo(rem, "FechaEntregaMercancia", fechaDocto);
        x.hijo(rem, "FolioNotaEntrada", l.t("SorFolioNotaEnt"));
    }
    xmlNode* ped = x.hijo(x.raiz, "Pedidos");
    atributo(ped, "Id", QStringLiteral("Pedidos1"));
    atributo(ped, "RowOrder", QStringLiteral("1"));
    x.hijo(ped, "Proveedor", proveedor);
    x.hijo(ped, "Remision", remision);
    x.hijo(ped, "FolioPedido", folioPedido);
    x.hijo(ped, "Tienda", tiendaAddenda);
    x.hijo(ped, "CantidadArticulos", QString::number(dameCantArticulos(tipo, serie, nodocto)));
    if (cita.isEmpty()) x.hijo(ped, "PedidoEmitidoProveedor", QStringLiteral("SI"));
    long n = 1;
    for (l.q.first(); !l.q.eof(); l.q.next(), ++n) {
        xmlNode* art = x.hijo(x.raiz, "Articulos");
        atributo(art, "Id", QStringLiteral("Articulos%1").arg(n));
        atributo(art, "RowOrder", QString::number(n));
        x.hijo(art, "Proveedor", proveedor);
        x.hijo(art, "Remision", remision);
        x.hijo(art, "FolioPedido", folioPedido);
        x.hijo(art, "Tienda", tiendaAddenda);
        QString codigo = codigoDelCliente ? l.t("CodProvArtCl") : QString();
        if (codigo.isEmpty()) codigo = l.t("CodBarra");
        if (codigo.isEmpty()) codigo = l.t("CodArt");
        x.hijo(art, "Codigo", codigo);
        x.hijo(art, "CantidadUnidadCompra", dosDecimales(l.d("Cant1")));
        x.hijo(art, "CostoNetoUnidadCompra", dosDecimales(l.d("MNPUnit")));
        x.hijo(art, "PorcentajeIEPS", dosDecimales(l.d("PImpto2")));
        x.hijo(art, "PorcentajeIVA", dosDecimales(l.d("PImpto1")));
    }
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaOxxo(long tipo, const QString& serie, long nodocto)
{
    return addendaOxxo(tipo, serie, nodocto, false, false);
}

cfdi::DocXml cCFD::addendaOxxo(long tipo, const QString& serie, long nodocto, bool cfd2, bool enDivisa)
{
    using namespace cfdi::tipodoc;
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    const int locType = l.i("OxxoLocType");
    const int tipoProv = l.i("OxxoTipoProv");
    const QByteArray ns = nsOxxo(*instalacion).toUtf8();
    Doc x("AddendaOXXO", ns.constData(), "oxxo");
    atributo(x.raiz, "noVersAdd", QStringLiteral("1"));
    atributo(x.raiz, "glnEmisor", l.t("OxxoglnEmisor"));
    atributo(x.raiz, "glnReceptor", l.t("OxxoglnReceptor"));
    FbQuery qn(query->database());
    cPNombres pn(qn, *instalacion);
    pn.poneOxxoTienda(l.i("OxxoPlaza"));
    atributo(x.raiz, "plaza", pn.corto);
    const int clase = tipo == Factura ? 1
                      : (tipo == Devolucion || tipo == NotaCredito || tipo == NotaCreditoMultiple) ? 3
                      : tipo == NotaCargo                                                          ? 2
                                                                                                   : 0;
    atributo(x.raiz, "claseDoc", QString::number(clase));
    atributo(x.raiz, "locType", locType == 1 ? QStringLiteral("C") : locType == 2 ? QStringLiteral("P") : QStringLiteral("T"));
    // The older CFD carried the document's own currency; CFDI issues in pesos.
    const bool divisa = cfd2 && enDivisa;
    if (cfd2) atributo(x.raiz, "folioPago", l.s("OxxoFolioPago"));
    atributo(x.raiz, "moneda", divisa ? QStringLiteral("USD") : QStringLiteral("MXN"));
    atributo(x.raiz, "tipoCambio", divisa ? dosDecimales(l.d("TCambio")) : QStringLiteral("1.00"));
    atributo(x.raiz, "tipoProv", tipoProv >= 1 && tipoProv <= 4 ? QStringLiteral("0%1").arg(tipoProv + 1) : QStringLiteral("01"));
    pn.sumaDocumento(static_cast<int>(tipo), static_cast<int>(nodocto), serie.trimmed());
    atributo(x.raiz, "importeTotal", dosDecimales(pn.totMNPagar));
    atributo(x.raiz, "tipoValidacion", tipoProv == 3 ? QStringLiteral("5") : QStringLiteral("1"));
    atributo(x.raiz, "fuenteNota", QStringLiteral("1"));
    xmlNode* articulos = x.hijo(x.raiz, "Articulos");

    Lectura det(query->database());
    det.q.setSQL(QStringLiteral("select d.OXXOPEDIDOADIC, d.OXXOREMISION, d.FECENTREGA, d.OXXOCRTIENDA, "
                                "oxt.corto as OXXOCORTOTIENDA, oxt.nombre as OXXONOMTIENDA, m.CODART, "
                                "Coalesce(a.NOMBRE, m.CodArt) as NOMART, u.CORTO as CORTOUNIDAD, m.CANT1, "
                                "m.MNIMPTO1, m.IMPTO1, m.PIMPTO1, (m.MNMONTO - m.MNIDESCTO + m.MNIMPTO1) as MNTOTAL, "
                                "(m.MONTO - m.IDESCTO + m.IMPTO1) as TOTAL, coalesce(ae.CODPROV, m.CODART) as CODPROV\n"
                                "from %1 dor\n"
                                "left outer join %2 d on (d.tipo = dor.ORITIPO and d.serie = dor.oriserie and "
                                "d.nodocto = dor.orinodocto)\n"
                                "left outer join %3 m on (m.tipo = d.tipo and m.serie = d.serie and m.nodocto = d.nodocto)\n"
                                "left outer join %4 oxt on (oxt.CODIGO = d.OXXOCRTIENDA)\n"
                                "left outer join %5 a on (a.CODIGO = m.CODART)\n"
                                "left outer join %6 u on (u.codigo = a.UVTA)\n"
                                "left outer join %7 ae on (ae.CODART = a.CODIGO and ae.PROVEEDOR = d.CLIPRO)\n"
                                "where dor.tipo = :TIPO and dor.serie = :SERIE and dor.nodocto = :NODOCTO\n"
                                "order by dor.oritipo, dor.oriserie, dor.orinodocto, m.linea")
                     .arg(tabla("DOCOR_"), tabla("DOCTO_"), tabla("MOVTO_"), tabla("OXXOT_"), tabla("ARTIC_"),
                          tabla("UNIDA_"), tabla("ARTCL_")));
    det.q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    det.q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie).toUpper());
    det.q.paramByName(QStringLiteral("NODOCTO")).setInteger(nodocto);
    det.q.open();
    const bool tienda = locType == 0;
    const bool detalle = tipoProv == 0 || tipoProv == 1;
    for (; !det.q.eof(); det.q.next()) {
        xmlNode* d = x.hijo(articulos, "Detalle");
        if (tienda) atributo(d, "pedidoAdicional", det.t("OXXOPEDIDOADIC"));
        if (tienda) atributo(d, "remision", det.t("OXXOREMISION"));
        if (detalle) atributo(d, "fechaEntrega", fechaIso(det.i("FECENTREGA")));
        if (tienda) atributo(d, "crTienda", det.t("OXXOCORTOTIENDA"));
        if (detalle) atributo(d, "nombreTienda", det.t("OXXONOMTIENDA"));
        if (detalle) atributo(d, "numProducto", det.t("CODPROV"));
        if (detalle) atributo(d, "descripcion", det.t("NOMART"));
        if (detalle) atributo(d, "unidadMedida", det.t("CORTOUNIDAD"));
        atributo(d, "cantidad", dosDecimales(det.d("CANT1")));
        atributo(d, "porcIva", dosDecimales(det.d("PIMPTO1")));
        atributo(d, "montoIva", dosDecimales(det.d(divisa ? "IMPTO1" : "MNIMPTO1")));
        atributo(d, "ImporteNeto", dosDecimales(det.d(divisa ? "TOTAL" : "MNTOTAL")));
    }
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaComercialMexicana(long tipo, const QString& serie, long nodocto)
{
    Doc x("requestForPayment");
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, true);
    FbQuery qn(query->database());
    cPNombres pn(qn, *instalacion);
    const double aPagar = pn.sumaDocumento(static_cast<int>(tipo), static_cast<int>(nodocto), serie);
    const QString letra = Num2Text(aPagar, false).toUpper();
    const QString recibo = l.t("CMRecibo");
    const QString referencia = recibo.isEmpty() ? l.s("CMOrdCompra") : QStringLiteral("0");

    atributo(x.raiz, "type", QStringLiteral("SimpleInvoiceType"));
    atributo(x.raiz, "contentVersion", QStringLiteral("1.3.1"));
    atributo(x.raiz, "documentStructureVersion", QStringLiteral("AMC7.1"));
    atributo(x.raiz, "documentStatus", QStringLiteral("ORIGINAL"));
    atributo(x.raiz, "DeliveryDate", fechaIso(l.i("Fecha")));
    xmlNode* id = x.hijo(x.raiz, "requestForPaymentIdentification");
    x.hijo(id, "entityType", QStringLiteral("INVOICE"));
    x.hijo(id, "uniqueCreatorIdentification", serie.trimmed() + QString::number(nodocto));
    xmlNode* esp = x.hijo(x.raiz, "specialInstruction");
    atributo(esp, "code", QStringLiteral("ZZZ"));
    x.hijo(esp, "text", letra);
    xmlNode* orden = x.hijo(x.raiz, "orderIdentification");
    atributo(x.hijo(orden, "referenceIdentification", referencia), "type", QStringLiteral("ON"));
    x.hijo(orden, "ReferenceDate", fechaIso(l.i("CMOrdCompraFec")));
    xmlNode* adic = x.hijo(x.raiz, "AdditionalInformation");
    atributo(x.hijo(adic, "referenceIdentification", QString::number(noAprobacion)), "type", QStringLiteral("ATZ"));
    if (!recibo.isEmpty()) {
        xmlNode* nota = x.hijo(x.raiz, "DeliveryNote");
        x.hijo(nota, "referenceIdentification",
               QString::asprintf("%03ld-%06ld-01-000", static_cast<long>(l.i("CMNoSucursal")),
                                 static_cast<long>(recibo.toLong())));
        x.hijo(nota, "ReferenceDate", fechaIso(l.i("CMReciboFec")));
    }
    xmlNode* comprador = x.hijo(x.raiz, "buyer");
    x.hijo(comprador, "gln", l.s("CMglnReceptor"));
    x.hijo(x.hijo(x.hijo(comprador, "contactInformation"), "personOrDepartmentName"), "text", QStringLiteral("COMPRADOR"));
    xmlNode* vendedor = x.hijo(x.raiz, "seller");
    x.hijo(vendedor, "gln", l.s("CMglnEmisor"));
    atributo(x.hijo(vendedor, "alternatePartyIdentification", l.s("CodProvCM")), "type",
             QStringLiteral("SELLER_ASSIGNED_IDENTIFIER_FOR_A_PARTY"));
    xmlNode* envio = x.hijo(x.raiz, "shipTo");
    x.hijo(envio, "gln", l.s("CMglnSucursal"));
    xmlNode* nd = x.hijo(envio, "nameAndAddress");
    x.hijo(nd, "name", l.s("NomSucu"));
    const int pais = l.i("dirPais"), est = l.i("dirEst"), mun = l.i("dirMun"), pob = l.i("dirPob"), col = l.i("dirCol");
    const QString colonia = pn.poneEPolitica(pais, est, mun, pob, col);
    const QString ciudad = pn.poneEPolitica(pais, est, mun, pob, 0);
    x.hijo(nd, "streetAddressOne", primeros35(QStringLiteral("%1, Col.: %2").arg(l.s("DomSucu"), colonia)));
    x.hijo(nd, "city", primeros35(ciudad));
    x.hijo(nd, "postalCode", QString::asprintf("%05ld", static_cast<long>(l.i("dirCodPos"))));
    xmlNode* moneda = x.hijo(x.raiz, "currency");
    atributo(moneda, "currencyISOCode", QStringLiteral("MXN"));
    x.hijo(moneda, "currencyFunction", QStringLiteral("BILLING_CURRENCY"));
    x.hijo(moneda, "rateOfChange", QStringLiteral("1.0"));
    xmlNode* pago = x.hijo(x.raiz, "paymentTerms");
    atributo(pago, "paymentTermsEvent", QStringLiteral("DATE_OF_INVOICE"));
    atributo(pago, "PaymentTermsRelationTime", QStringLiteral("REFERENCE_AFTER"));
    xmlNode* neto = x.hijo(pago, "netPayment");
    atributo(neto, "netPaymentTermsType", QStringLiteral("BASIC_NET"));
    xmlNode* vence = x.hijo(x.hijo(neto, "paymentTimePeriod"), "timePeriodDue");
    atributo(vence, "timePeriod", QStringLiteral("DAYS"));
    x.hijo(vence, "value", QString::number(l.i("RefDias")));
    long n = 1;
    for (l.q.first(); !l.q.eof(); l.q.next(), ++n) {
        xmlNode* li = x.hijo(x.raiz, "lineItem");
        atributo(li, "type", QStringLiteral("SimpleInvoiceLineItemType"));
        atributo(li, "number", QString::number(n));
        const QString gtin = l.s("CodGtin");
        x.hijo(x.hijo(li, "tradeItemIdentification"), "gtin", gtin);
        atributo(x.hijo(li, "alternateTradeItemIdentification", gtin), "type", QStringLiteral("BUYER_ASSIGNED"));
        x.hijo(x.hijo(li, "tradeItemDescriptionInformation"), "longText", primeros35(l.s("NomArt")));
        atributo(x.hijo(li, "invoicedQuantity", dosDecimales(l.d("Cant1"))), "unitOfMeasure", QStringLiteral("EA"));
        x.hijo(x.hijo(li, "grossPrice"), "Amount", dosDecimales(l.d("PUnit")));
        x.hijo(x.hijo(li, "netPrice"), "Amount", dosDecimales(l.d("PUnit")));
        atributo(x.hijo(x.hijo(li, "AdditionalInformation"), "referenceIdentification", referencia), "type",
                 QStringLiteral("ON"));
        xmlNode* tot = x.hijo(li, "totalLineAmount");
        x.hijo(x.hijo(tot, "grossAmount"), "Amount", dosDecimales(l.d("MNMonto")));
        x.hijo(x.hijo(tot, "netAmount"), "Amount", dosDecimales(l.d("MNMonto") - l.d("MNIDescto")));
    }
    pn.sumaDocumento(static_cast<int>(tipo), static_cast<int>(nodocto), serie);
    const double pImpto1 = qn.active() && !qn.eof() ? qn.fieldByName(QStringLiteral("PImpto1")).asDouble() : 0;
    x.hijo(x.hijo(x.raiz, "totalAmount"), "Amount", dosDecimales(pn.subTotal));
    xmlNode* desc = x.hijo(x.raiz, "TotalAllowanceCharge");
    atributo(desc, "allowanceOrChargeType", QStringLiteral("ALLOWANCE"));
    x.hijo(desc, "Amount", dosDecimales(pn.totDesctos));
    x.hijo(x.hijo(x.raiz, "baseAmount"), "Amount", dosDecimales(pn.subTotal - pn.totDesctos));
    xmlNode* imp = x.hijo(x.raiz, "tax");
    atributo(imp, "type", QStringLiteral("VAT"));
    x.hijo(imp, "taxPercentage", dosDecimales(pImpto1));
    x.hijo(imp, "taxAmount", dosDecimales(pn.totImpto1));
    x.hijo(imp, "taxCategory", QStringLiteral("TRANSFERIDO"));
    x.hijo(x.hijo(x.raiz, "payableAmount"), "Amount", dosDecimales(pn.totMNPagar));
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaCasaLey(long tipo, const QString& serie, long nodocto)
{
    Doc x("ADDENDA_CLEY", kNsCasaLey, "cley");
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    atributo(x.raiz, "xsi:schemaLocation",
             QStringLiteral("%1 %1/XSD_ADDENDA_CASALEY.xsd").arg(QLatin1String(kNsCasaLey)));
    atributo(x.raiz, "xmlns:xsi", QLatin1String(kNsXsi));
    atributo(x.raiz, "xmlns:xs", QLatin1String(kNsXs));
    atributo(x.raiz, "VERSION", QStringLiteral("1.0"));
    atributo(x.raiz, "CORREO", l.s("CLEYCorreo"));
    FbQuery qn(query->database());
    cPNombres pn(qn, *instalacion);
    pn.sumaDocumento(static_cast<int>(tipo), static_cast<int>(nodocto), serie);
    const int clase = l.i("CLEYTipoPedido");
    // Elements are made without the chain's prefix below the root, as its schema
    // declares them unqualified.
    auto sinNs = [](xmlNode* padre, const char* nombre) {
        return xmlAddChild(padre, xmlNewDocNode(padre->doc, nullptr, X(nombre), nullptr));
    };
    xmlNode* mercaderias = nullptr;
    if (clase == 0) {
        mercaderias = sinNs(x.raiz, "MERCADERIAS");
        static const char* const kPedido[] = {"PD", "PC", "PA", "RMP", "CD"};
        const int k = l.i("CLEYTipoPedidoMer");
        if (k >= 0 && k <= 4) {
            xmlNode* p = sinNs(mercaderias, kPedido[k]);
            if (k == 4) atributo(p, "PEDIDO", l.s("CLEYNoPedido"));
            atributo(p, "PROVEEDOR", l.s("CLEYCodProv"));
            atributo(p, "CENTRO", l.s("CLEYNoCentro"));
            atributo(p, "NUMERO_ENTRADA", QString::asprintf("%010ld", l.t("CLEYNoEntrada").toLong()));
            atributo(p, "FECHA_DE_ENTRADA", fechaIso(l.i("CLEYFecEntrada")));
            atributo(p, "PROVEEDOR_SAP", l.s("CLEYCodProvSAP"));
            if (!l.t("CLEYNoRemision").isEmpty()) atributo(p, "NO_REMISION", l.s("CLEYNoRemision"));
            atributo(p, "DESCUENTO", dosDecimales(pn.totDesctos));
        }
    } else {
        xmlNode* padre = clase == 1 ? sinNs(x.raiz, "ACTIVOSFIJOS") : clase == 2 ? sinNs(x.raiz, "SERVICIOS") : x.raiz;
        const int k = l.i("CLEYTipoPedidoAFyS");
        if (k == 0 || k == 1) {
            xmlNode* p = sinNs(padre, k == 0 ? "PEDIDO_SISTEMA" : "PEDIDO_MANUAL");
            if (k == 0) atributo(p, "PEDIDO", l.s("CLEYNoPedido"));
            atributo(p, "CENTRO", l.s("CLEYNoCentro"));
            atributo(p, "PROVEEDOR_SAP", l.s("CLEYCodProvSAP"));
            atributo(p, "NOMBRE_PROVEEDOR", l.s("CLEYNomProvSAP"));
        }
    }
    long n = 1;
    for (l.q.first(); clase == 0 && !l.q.eof(); l.q.next(), ++n) {
        xmlNode* d = sinNs(mercaderias, "DETALLE");
        const double cant = l.d("Cant1");
        const double lista = l.d("MNMonto") - l.d("MNIDescto") + l.d("MNImpto1") + l.d("MNImpto2");
        atributo(d, "RENGLON", QString::number(n));
        atributo(d, "CANTIDAD", dosDecimales(cant));
        atributo(d, "UMC", l.s("nomuni"));
        atributo(d, "DESCUENTO", dosDecimales(l.d("MNIDescto")));
        atributo(d, "PRECIO_LISTA", cant < -0.01 || cant > 0.01 ? dosDecimales(lista / cant) : QStringLiteral("0.00"));
        atributo(d, "IMPUESTO_IVA", dosDecimales(l.d("MNImpto1")));
        atributo(d, "IMPUESTO_IEPS", dosDecimales(l.d("MNImpto2")));
        atributo(d, "TASA_IVA", dosDecimales(l.d("PImpto1")));
        atributo(d, "TASA_IEPS", dosDecimales(l.d("PImpto2")));
        atributo(sinNs(d, "CODBAR_ARTICULO"), "COD_BAR", l.s("CodBarra"));
        atributo(sinNs(d, "CLEY_ARTICULO"), "COD_ARTICULO", l.s("CodProvArtCl"));
    }
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaPepsiCo(long tipo, const QString& serie, long nodocto)
{
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    Doc x("RequestCFD");
    atributo(x.raiz, "tipo", QStringLiteral("AddendaPCO"));
    atributo(x.raiz, "version", QStringLiteral("2.0"));
    atributo(x.raiz, "idPedido", l.t("PCOIdPedido"));
    xmlNode* d = x.hijo(x.raiz, "Documento");
    atributo(d, "folioUUID", l.t("CFDIUUID"));
    atributo(d, "tipoDoc", QStringLiteral("1"));
    atributo(x.hijo(x.raiz, "Proveedor"), "idProveedor", l.t("PCOIdProveedor"));
    xmlNode* rec = x.hijo(x.hijo(x.raiz, "Recepciones"), "Recepcion");
    atributo(rec, "idRecepcion", l.t("PCOIdRecepcion"));
    for (l.q.first(); !l.q.eof(); l.q.next()) {
        xmlNode* c = x.hijo(rec, "Concepto");
        atributo(c, "cantidad", decimales(l.d("Cant1"), 4));
        atributo(c, "descripcion", l.t("NomArt"));
        atributo(c, "importe", decimales(l.d("MNMonto"), 6));
        atributo(c, "unidad", l.t("NomUni"));
        atributo(c, "valorUnitario", decimales(l.d("MNPUnit"), 6));
    }
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaSahuayo(long tipo, const QString& serie, long nodocto)
{
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, true);
    Doc x("Documento");
    const QString ser = l.s("Serie");
    const long num = l.i("NoDocto");
    const QString fecha = Fec2Date(l.i("Fecha")).toString(QStringLiteral("yyyyMMdd"));
    const QString remision = l.s("SAHRemision");
    const QString orden = l.s("SAHOrdenCompra");
    QString cab;
    cab += QStringLiteral("UNB+UNOA:2+%1:%2+CORVI:ZZ+%3:%4+INVOIC'")
               .arg(l.s("SAHIdProve"), l.s("SAHQualProve"),
                    Fec2Date(l.i("CFDIFecha")).toString(QStringLiteral("yyMMdd")),
                    Hora2Date(l.i("CFDIHora")).toString(QStringLiteral("HHmm")));
    cab += QStringLiteral("UNH+%1%2+INVOIC:D:01B:UN:AMC7.1'").arg(ser).arg(num);
    cab += QStringLiteral("BGM+380+%1%2+9'").arg(ser).arg(num);
    cab += QStringLiteral("DTM+137:%1:102'").arg(fecha);
    cab += QStringLiteral("RFF+IV:%1%2'").arg(ser).arg(num);
    cab += QStringLiteral("DTM+171:%1:102'").arg(fecha);
    if (!remision.isEmpty()) cab += QStringLiteral("RFF+ACE:%1'").arg(remision);
    cab += QStringLiteral("NAD+BY+%1::9++%2'").arg(l.s("SAHGLTTienda"), l.s("Nombre"));
    cab += QStringLiteral("NAD+SU+%1::9++%2'").arg(l.s("SAHGLNProve"), instalacion->FENombreFiscalXML);
    cab += QStringLiteral("PAT+1++68:3:D:%1'").arg(l.i("RefDias"));
    QString lineas;
    long n = 0;
    double total = 0, tasaIva = 0, iva = 0, tasaIeps = 0, ieps = 0;
    for (l.q.first(); !l.q.eof(); l.q.next()) {
        ++n;
        const double cant = l.d("Cant1"), monto = l.d("MNMonto"), desc = l.d("MNIDescto"), i1 = l.d("MNImpto1"),
                     i2 = l.d("MNImpto2"), p1 = l.d("PImpto1"), p2 = l.d("PImpto2");
        const double conImpuestos = monto - desc + i1 + i2;
        lineas += QStringLiteral("LIN+%1++%2:EAN::9'").arg(n).arg(l.s("CodGtin"));
        lineas += QStringLiteral("IMD+F++:::%1::ES'").arg(l.s("NomArt"));
        lineas += QStringLiteral("QTY+47:%1:EA'").arg(dosDecimales(cant));
        lineas += QStringLiteral("QTY+192:0:EA'");
        // A line without quantity has no unit price; it is written as zero.
        lineas += QStringLiteral("PRI+AAA:%1'").arg(dosDecimales(cant != 0 ? conImpuestos / cant : 0));
        lineas += QStringLiteral("RFF+ON:%1'").arg(orden);
        lineas += QStringLiteral("TAX+7+VAT%1'").arg(dosDecimales(p1));
        lineas += QStringLiteral("MOA+124:%1'").arg(dosDecimales(i1));
        lineas += QStringLiteral("TAX+7+GST%1'").arg(dosDecimales(p2));
        lineas += QStringLiteral("MOA+124:%1'").arg(dosDecimales(i2));
        lineas += QStringLiteral("ALC+A+++1+DI'");
        lineas += QStringLiteral("PCD+1:%1'").arg(dosDecimales(l.d("PDescto")));
        lineas += QStringLiteral("MOA+204:%1'").arg(dosDecimales(desc));
        total += conImpuestos;
        if (p1 > 0) {
            tasaIva = p1;
            iva += i1;
        }
        if (p2 > 0) {
            tasaIeps = p2;
            ieps += i2;
        }
    }
    const long segmentos = 16 + 13 * n + (remision.isEmpty() ? 0 : 1);
    QString resumen;
    resumen += QStringLiteral("UNS+S'");
    resumen += QStringLiteral("CNT+2:%1'").arg(n);
    resumen += QStringLiteral("MOA+9:%1'").arg(dosDecimales(total));
    resumen += QStringLiteral("TAX+7+VAT+%1'").arg(dosDecimales(tasaIva));
    resumen += QStringLiteral("MOA+124:%1'").arg(dosDecimales(iva));
    resumen += QStringLiteral("TAX+7+GST+%1'").arg(dosDecimales(tasaIeps));
    resumen += QStringLiteral("MOA+124:%1'").arg(dosDecimales(ieps));
    resumen += QStringLiteral("UNT+%1+%2%3'").arg(segmentos).arg(ser).arg(num);
    resumen += QStringLiteral("UNZ+1+%1%2'").arg(ser).arg(num);
    const QByteArray texto = (cab + lineas + resumen).toUtf8();
    xmlNodeAddContentLen(x.raiz, X(texto.constData()), static_cast<int>(texto.size()));
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaFEMSA(long tipo, const QString& serie, long nodocto)
{
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    Doc x("Documento");
    xmlNode* f = x.hijo(x.raiz, "FacturaFemsa");
    x.hijo(f, "noVersAdd", QStringLiteral("1"));
    x.hijo(f, "claseDoc", QStringLiteral("1"));
    x.hijo(f, "noSociedad", l.t("FEMSANoSociedad"));
    x.hijo(f, "noProveedor", l.t("FEMSANoProveedor"));
    x.hijo(f, "noPedido", l.t("FEMSANoPedido"));
    x.hijo(f, "moneda", QStringLiteral("MXN"));
    x.hijo(f, "noEntrada", l.t("FEMSANoEntrada"));
    x.hijo(f, "noRemision", l.t("FEMSANoRemision"));
    for (const char* vacio : {"noSocio", "centroCostos", "iniPerLiq", "finPerLiq", "retencion1", "retencion2"})
        x.hijo(f, vacio);
    x.hijo(f, "email", l.t("FEMSAemailResp"));
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaAutozone(long tipo, const QString& serie, long nodocto)
{
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    const QString texto = l.s("AutoZoneTexto01");
    if (texto.trimmed().isEmpty()) return {};
    const QByteArray bytes = texto.toUtf8();
    if (bytes.size() > kMaxTextoAddenda)
        throw cfdi::ErrorCfdi(QStringLiteral("El texto de la addenda Autozone del documento excede el tamaño "
                                             "permitido (%1 bytes); no se agregó.")
                                  .arg(kMaxTextoAddenda));
    // Text typed by a user: read with nothing fetched from the network, no external DTD
    // and no entity substitution.
    cfdi::DocXml doc(xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "autozone.xml", "UTF-8",
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (doc && (doc->intSubset || doc->extSubset))
        throw cfdi::ErrorCfdi(QStringLiteral("El texto de la addenda Autozone del documento declara un DOCTYPE, que no "
                                             "puede ir dentro de un CFDI; corríjalo en el documento."));
    if (!doc || !xmlDocGetRootElement(doc.get())) {
        const xmlError* e = xmlGetLastError();
        throw cfdi::ErrorCfdi(QStringLiteral("El texto de la addenda Autozone del documento no es un XML válido%1; "
                                             "corríjalo en el documento.")
                                  .arg(e && e->message ? QStringLiteral(" (%1)").arg(QString::fromUtf8(e->message).trimmed())
                                                       : QString()));
    }
    return doc;
}

cfdi::DocXml cCFD::dameAddendaWalMart(long tipo, const QString& serie, long nodocto)
{
    Lectura l(query->database());
    abreDocumentoAddenda(l.q, *instalacion, tipo, serie, nodocto, false);
    Doc x("AddendaWalmart");
    atributo(x.raiz, "Anio", l.s("AWMAnio"));
    for (const auto& [atr, col] : {std::pair{"FolioRecibo", "AWMFolioRecibo"}, std::pair{"ordenCompra", "AWMordenCompra"},
                                   std::pair{"numeroProveedor", "AWMnumeroProveedor"},
                                   std::pair{"unidadCEDIS", "AWMunidadCEDIS"}})
        if (!l.t(col).isEmpty()) atributo(x.raiz, atr, l.s(col));
    return x.suelta();
}

cfdi::DocXml cCFD::dameAddendaNeto(long tipo, const QString& serie, long nodocto)
{
    using namespace cfdi::tipodoc;
    Lectura l(query->database());
    l.q.setSQL(QStringLiteral("select d.*, m.*, a.*, c.*, Coalesce(a.nombre, m.CodArt) as nomart, u.nombre as nomuni\n"
                              "from %1 d\n"
                              "left outer join %2 m on (m.tipo = d.tipo and m.serie = d.serie and m.nodocto = d.nodocto)\n"
                              "left outer join %3 a on (a.codigo = m.codart)\n"
                              "left outer join %4 u on (u.codigo = a.uvta)\n"
                              "left outer join %5 c on (c.codigo = d.clipro)\n"
                              "where d.tipo = :TIPO and d.serie = :SERIE and d.nodocto = :NODOCTO\n"
                              "order by m.linea")
                   .arg(tabla("DOCTO_"), tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_"), tabla("CLIEN_")));
    l.q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    l.q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
    l.q.paramByName(QStringLiteral("NODOCTO")).setInteger(nodocto);
    l.q.open();
    const QString clase = (tipo == Devolucion || tipo == NotaCredito || tipo == NotaCreditoMultiple) ? QStringLiteral("NC")
                          : tipo == NotaCargo                                                        ? QStringLiteral("ND")
                          : (tipo == ReciboPago || tipo == ReciboArrendamiento || tipo == ReciboHonorarios)
                              ? QStringLiteral("-")
                              : QStringLiteral("FE");
    Doc x("ap", kNsNeto, "ap");
    atributo(x.raiz, "tipoComprobante", clase);
    const int dias = l.i("RefDias");
    atributo(x.raiz, "plazoPago", dias < 1 ? QStringLiteral("contado") : QStringLiteral("%1 dias").arg(dias));
    xmlNode* det = x.hijo(x.raiz, "Detalle");
    atributo(det, "folio", l.s("ANetoOrdenCompra"));
    for (; !l.q.eof(); l.q.next()) {
        xmlNode* p = x.hijo(det, "Producto");
        const QString cant = entero(l.d("Cant1"));
        const QString precio = dosDecimales(l.d("MNPUnit"));
        atributo(p, "codigoBarras", QStringLiteral("6060004359"));
        atributo(p, "piezasEntregadas", cant);
        atributo(p, "precioUnitarioPieza", precio);
        atributo(p, "cajasEntregadas", cant);
        atributo(p, "precioUnitarioCaja", precio);
        xmlNode* imp = x.hijo(p, "Impuestos");
        atributo(imp, "totalImpuestosTrasladados", dosDecimales(l.d("MNImpto1") + l.d("MNImpto2")));
        xmlNode* tras = x.hijo(imp, "Traslados");
        xmlNode* iva = x.hijo(tras, "Traslado");
        atributo(iva, "importe", dosDecimales(l.d("MNImpto1")));
        atributo(iva, "impuesto", QStringLiteral("IVA"));
        atributo(iva, "tasa", entero(l.d("PImpto1")));
        xmlNode* ieps = x.hijo(tras, "Traslado");
        atributo(ieps, "importe", dosDecimales(l.d("MNImpto2")));
        atributo(ieps, "impuesto", QStringLiteral("IEPS"));
        atributo(ieps, "tasa", entero(l.d("PImpto2")));
    }
    return x.suelta();
}

// --- the addenda step of the older CFD 2.x

QString cCFD::ubicacionesOxxoCFD2() const
{
    return QStringLiteral("http://www.sat.gob.mx/psgecfd http://www.sat.gob.mx/sitio_internet/cfd/psgecfd/psgecfd.xsd "
                          "%1 %2")
        .arg(nsOxxo(*instalacion), xsdOxxo(*instalacion));
}

namespace {

// Elements of a copied block that have no namespace would take the Comprobante's default
// namespace when the file is read again: the topmost of them declares it empty.
void sinEspacioPorOmision(xmlNode* n, bool heredaDefault)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        bool hereda = heredaDefault;
        for (xmlNs* d = n->nsDef; d; d = d->next)
            if (!d->prefix) hereda = d->href && *d->href;
        if (!n->ns && hereda) {
            xmlNewNs(n, X(""), nullptr);
            hereda = false;
        }
        sinEspacioPorOmision(n->children, hereda);
    }
}

// The same block in the given namespace, every element of it.
void enEspacio(xmlNode* n, xmlNs* ns)
{
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (!n->ns) xmlSetNs(n, ns);
        enEspacio(n->children, ns);
    }
}

}  // namespace

void cCFD::poneAddendasCFD2(_xmlDoc* doc, long tipo, const QString& serie, long noDocto, bool enDivisa, double tCambio,
                            bool v22)
{
    xmlNode* comp = xmlDocGetRootElement(doc);
    xmlNs* ns = comp->ns;
    const long codigo = dameAddendaCliente(dameClienteDocto(tipo, serie, noDocto));
    xmlNode* addenda = nullptr;
    // The first node of the step makes the Addenda; the rest follow it there.
    auto agrega = [&](const cfdi::DocXml& bloque, bool propio) {
        xmlNode* raiz = bloque ? xmlDocGetRootElement(bloque.get()) : nullptr;
        if (!raiz) return;
        if (!addenda) addenda = xmlNewChild(comp, ns, X("Addenda"), nullptr);
        xmlNode* copia = xmlDocCopyNode(raiz, doc, 1);
        xmlAddChild(addenda, copia);
        if (propio && !v22) enEspacio(copia, ns);
        else sinEspacioPorOmision(copia, true);
        xmlReconciliateNs(doc, copia);
    };
    if (enDivisa) {
        cfdi::DocXml tc(xmlNewDoc(X("1.0")));
        xmlNode* n = xmlNewDocNode(tc.get(), nullptr, X("TIPOCAMBIO"), nullptr);
        xmlDocSetRootElement(tc.get(), n);
        atributo(n, "TCAMBIO", QString::asprintf("%.4f", tCambio));
        atributo(n, "DIVISA", QStringLiteral("DOLARES"));
        agrega(tc, true);
    }
    if (tipo != cfdi::tipodoc::Factura) return;
    if (codigo == 1 && Instalacion::esAddendaSoriana()) agrega(addendaSoriana(tipo, serie, noDocto, false), true);
    else if (codigo == 2 && Instalacion::esAddendaOxxo()) agrega(addendaOxxo(tipo, serie, noDocto, true, enDivisa), false);
    else if (codigo == 3 && Instalacion::esAddendaComercial())
        agrega(dameAddendaComercialMexicana(tipo, serie, noDocto), false);
    else if (codigo == 4 && Instalacion::esAddendaCasaLey()) agrega(dameAddendaCasaLey(tipo, serie, noDocto), false);
}

long cCFD::dameClienteDocto(long tipo, const QString& serie, long noDocto, bool enRecibosVarias)
{
    long cliente = 0;
    leeFilaDocto(enRecibosVarias ? "REPDO_" : "DOCTO_",
                 enRecibosVarias ? QStringLiteral("Cliente as CliPro") : QStringLiteral("CliPro"), tipo, serie, noDocto,
                 [&](const FbQuery& q) { cliente = q.fieldByName(QStringLiteral("CliPro")).asInteger(); });
    return cliente;
}
