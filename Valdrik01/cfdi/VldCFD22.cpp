// The self-sealed CFD of versions 2.0 and 2.2: kept to regenerate and re-save the documents
// that were issued in them. The XML is built node by node from the document, sealed with
// the company's certificate over the original string of the version (SHA-1 from 2011 on,
// MD5 before), written to its file and stored in the header. A stored document that is not
// to be built again is written out exactly as stored. Settings are only read here: another
// workstation may have changed them meanwhile.
#include "cfdi/VldCFD.h"

#include "cfdi/VldOSSLFunc01.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QSaveFile>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

const char* const kNsCfd2 = "http://www.sat.gob.mx/cfd/2";
const char* const kNsXsi = "http://www.w3.org/2001/XMLSchema-instance";

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

void atr(xmlNode* n, const char* nombre, const QString& valor) { xmlNewProp(n, X(nombre), X(valor.toUtf8().constData())); }

QString dos(double v) { return QString::asprintf("%.2f", v); }

QString cinco(const QString& texto) { return QString::asprintf("%05ld", texto.trimmed().toLong()); }

struct Clase {
    const char* tipoDeComprobante;
    int clase;
};

Clase claseDe(long tipo)
{
    using namespace cfdi::tipodoc;
    switch (tipo) {
    case Factura: return {"ingreso", 1};
    case Devolucion:
    case NotaCredito:
    case NotaCreditoMultiple: return {"egreso", 3};
    case NotaCargo: return {"ingreso", 2};
    default: return {"ingreso", 0};
    }
}

// --- the original string of CFD 2.0 and 2.2, as the SAT's transformation writes it:
// "||" + the values of the listed attributes in document order, "|" between them, each
// with its blanks trimmed and inner runs collapsed; a required attribute is written even
// when absent, an optional one only when present. The Addenda is not part of it.

QString valorNormalizado(const xmlNode* n, const char* nombre, bool& hay)
{
    xmlChar* v = xmlGetProp(n, X(nombre));
    hay = v != nullptr;
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)).simplified() : QString();
    if (v) xmlFree(v);
    return s;
}

struct Campo {
    const char* nombre;
    bool requerido;
};

void campos(QStringList& salida, const xmlNode* n, std::initializer_list<Campo> lista)
{
    for (const Campo& c : lista) {
        bool hay = false;
        const QString v = valorNormalizado(n, c.nombre, hay);
        if (c.requerido || (hay && !v.isEmpty())) salida << v;
    }
}

std::vector<const xmlNode*> hijos(const xmlNode* n, const char* nombre)
{
    std::vector<const xmlNode*> r;
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X(nombre))) r.push_back(c);
    return r;
}

const xmlNode* hijo(const xmlNode* n, const char* nombre)
{
    const auto h = hijos(n, nombre);
    return h.empty() ? nullptr : h.front();
}

void domicilio(QStringList& s, const xmlNode* d, bool requeridos)
{
    if (!d) return;
    campos(s, d, {{"calle", requeridos}, {"noExterior", false}, {"noInterior", false}, {"colonia", false},
                  {"localidad", false}, {"referencia", false}, {"municipio", requeridos}, {"estado", requeridos},
                  {"pais", true}, {"codigoPostal", requeridos}});
}

QString cadenaOriginalCFD2(const xmlNode* c, bool v22)
{
    QStringList s;
    if (v22)
        campos(s, c, {{"version", true}, {"serie", false}, {"folio", true}, {"fecha", true}, {"noAprobacion", true},
                      {"anoAprobacion", true}, {"tipoDeComprobante", true}, {"formaDePago", true},
                      {"condicionesDePago", false}, {"subTotal", true}, {"descuento", false}, {"TipoCambio", false},
                      {"Moneda", false}, {"total", true}, {"metodoDePago", true}, {"LugarExpedicion", true},
                      {"NumCtaPago", false}, {"FolioFiscalOrig", false}, {"SerieFolioFiscalOrig", false},
                      {"FechaFolioFiscalOrig", false}, {"MontoFolioFiscalOrig", false}});
    else
        campos(s, c, {{"version", true}, {"serie", false}, {"folio", true}, {"fecha", true}, {"noAprobacion", true},
                      {"anoAprobacion", true}, {"tipoDeComprobante", true}, {"formaDePago", true},
                      {"condicionesDePago", false}, {"subTotal", true}, {"descuento", false}, {"total", true}});
    const xmlNode* emisor = hijo(c, "Emisor");
    if (emisor) {
        campos(s, emisor, {{"rfc", true}, {"nombre", true}});
        domicilio(s, hijo(emisor, "DomicilioFiscal"), true);
        domicilio(s, hijo(emisor, "ExpedidoEn"), false);
        if (v22)
            for (const xmlNode* r : hijos(emisor, "RegimenFiscal")) campos(s, r, {{"Regimen", true}});
    }
    const xmlNode* receptor = hijo(c, "Receptor");
    if (receptor) {
        campos(s, receptor, {{"rfc", true}, {"nombre", false}});
        domicilio(s, hijo(receptor, "Domicilio"), false);
    }
    for (const xmlNode* con : hijos(hijo(c, "Conceptos"), "Concepto")) {
        campos(s, con, {{"cantidad", true}, {"unidad", v22}, {"noIdentificacion", false}, {"descripcion", true},
                        {"valorUnitario", true}, {"importe", true}});
        for (const xmlNode* a : hijos(con, "InformacionAduanera"))
            campos(s, a, {{"numero", true}, {"fecha", true}, {"aduana", !v22}});
        if (const xmlNode* p = hijo(con, "CuentaPredial")) campos(s, p, {{"numero", true}});
    }
    if (const xmlNode* imp = hijo(c, "Impuestos")) {
        for (const xmlNode* r : hijos(hijo(imp, "Retenciones"), "Retencion"))
            campos(s, r, {{"impuesto", true}, {"importe", true}});
        campos(s, imp, {{"totalImpuestosRetenidos", false}});
        for (const xmlNode* t : hijos(hijo(imp, "Traslados"), "Traslado"))
            campos(s, t, {{"impuesto", true}, {"tasa", true}, {"importe", true}});
        campos(s, imp, {{"totalImpuestosTrasladados", false}});
    }
    return QStringLiteral("||") + s.join(QLatin1Char('|')) + QStringLiteral("||");
}

bool escribeArchivo(const QString& ruta, const QByteArray& bytes)
{
    QSaveFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

}  // namespace

QString cCFD::cadenaOriginalCFD2(const QByteArray& xml)
{
    cfdi::DocXml d(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cfd.xml", nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = d ? xmlDocGetRootElement(d.get()) : nullptr;
    if (!raiz) return QString();
    bool hay = false;
    const QString version = valorNormalizado(raiz, "version", hay);
    return ::cadenaOriginalCFD2(raiz, version == QLatin1String("2.2"));
}

void cCFD::prnCFDV22(long tipo, const QString& serie, long noDocto, const QString& texto, bool generar, bool enDivisa)
{
    FbDatabase& db = query->database();
    double versionGuardada = 0;
    QString cadenaGuardada;
    QByteArray xmlGuardado;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select FEVersion, FECadOrig, FEXML from %1 where Tipo = :TIPO and Serie = :SERIE and "
                                "NoDocto = :NODOCTO")
                     .arg(tabla("DOCTO_")));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        q.open();
        if (!q.eof()) {
            versionGuardada = q.fieldByName(QStringLiteral("FEVersion")).asDouble();
            cadenaGuardada = q.fieldByName(QStringLiteral("FECadOrig")).asString();
            xmlGuardado = q.fieldByName(QStringLiteral("FEXML")).asBytes();
        }
        tr.commit();
    } catch (const FbError&) {
        // read as a document without a stored version
    }
    if (versionGuardada == 2) {
        prnCFDV2(tipo, serie, noDocto, texto, generar, enDivisa);
        return;
    }
    if (versionGuardada == 3) {
        prnCFDV3(tipo, serie, noDocto, texto, generar, enDivisa);
        return;
    }
    if (versionGuardada == 0 && !cadenaGuardada.trimmed().isEmpty()) {
        cfdi::DocXml d(xmlReadMemory(xmlGuardado.constData(), static_cast<int>(xmlGuardado.size()), "cfd.xml", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
        const xmlNode* raiz = d ? xmlDocGetRootElement(d.get()) : nullptr;
        bool hay = false;
        const double v = raiz ? valorNormalizado(raiz, "version", hay).toDouble() : 0;
        if (v == 3) prnCFDV3(tipo, serie, noDocto, texto, generar, enDivisa);
        else if (v == 2) prnCFDV2(tipo, serie, noDocto, texto, generar, enDivisa);
        return;
    }
    generaCFD2(true, tipo, serie, noDocto, texto, generar, enDivisa);
}

void cCFD::prnCFDV2(long tipo, const QString& serie, long noDocto, const QString& texto, bool generar, bool enDivisa)
{
    generaCFD2(false, tipo, serie, noDocto, texto, generar, enDivisa);
}

void cCFD::generaCFD2(bool v22, long tipo, const QString& serie, long noDocto, const QString& texto, bool generar,
                      bool enDivisa)
{
    exito = true;
    if (prnCodBidim(tipo, serie, noDocto)) return;
    if (!((instalacion->restCFDRegenerar != 0 || doctoModificado != 0 || regenerar || modoLote) && !imprimiendoCancelado))
        return;

    confirma();
    FbDatabase& db = query->database();
    const Clase clase = claseDe(tipo);
    const QString prefijo = enDivisa ? QString() : QStringLiteral("MN");
    const QString serieQ = cfdi::serieGuardada(serie);
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery filas(db, &tr);
        filas.setSQL(QStringLiteral("select d.*, m.*, a.*, c.*, Coalesce(a.nombre, m.CodArt) as nomart, u.nombre as nomuni\n"
                                    "from %1 d\n"
                                    "left outer join %2 m on (m.tipo = d.tipo and m.serie = d.serie and m.nodocto = d.nodocto)\n"
                                    "left outer join %3 a on (a.codigo = m.codart)\n"
                                    "left outer join %4 u on (u.codigo = a.uvta)\n"
                                    "left outer join %5 c on (c.codigo = d.clipro)\n"
                                    "where d.Tipo = :TIPO and d.Serie = :SERIE and d.NoDocto = :NODOCTO\n"
                                    "order by m.linea")
                         .arg(tabla("DOCTO_"), tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_"), tabla("CLIEN_")));
        filas.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        filas.paramByName(QStringLiteral("SERIE")).setString(serieQ);
        filas.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        filas.open();

        const QDateTime ahora = reloj::ahora();
        const QString noCert = dameNoCertificado(ahora.date().toString(QStringLiteral("yyyyMMdd")).toLong(),
                                                 ahora.time().toString(QStringLiteral("HHmmss")).toLong(),
                                                 borraEspaciosExtras(borraGuiones(RFCFiscal)));
        if (noCert.isEmpty()) {
            mensaje = QStringLiteral("No hay certificados configurados para este RFC, Fecha y Hora, favor de verificar!");
            return;
        }
        auto s = [&filas](const char* c) { return filas.fieldByName(QLatin1String(c)).asString(); };
        auto d = [&filas](const QString& c) { return filas.fieldByName(c).asDouble(); };
        auto i = [&filas](const char* c) { return filas.fieldByName(QLatin1String(c)).asInteger(); };
        const long fecha = i("Fecha");

        if (!generar || i("CliPro") == cfdi::kClienteCancelado) {
            // The stored XML goes out exactly as it was stored.
            const QByteArray guardado = filas.fieldByName(QStringLiteral("FEXML")).asBytes();
            tr.commit();
            rutaXML = nombreArchivoXML(tipo, serie, noDocto, fecha);
            if (!escribeArchivo(rutaXML, guardado))
                mensaje = QStringLiteral("No se pudo escribir el archivo %1.").arg(rutaXML);
            return;
        }

        // The totals and the taxes of the document.
        FbQuery tot(db, &tr);
        tot.setSQL(QStringLiteral(
                       "select sum(Monto) as TSubTotal, sum(IDescto) as TIDescto, sum(Impto1) as TImpto1, "
                       "sum(Impto2) as TImpto2, sum(Monto - IDescto + Impto1 + Impto2) as Total, "
                       "sum(MNMonto) as MNTSubTotal, sum(MNIDescto) as MNTIDescto, sum(MNImpto1) as MNTImpto1, "
                       "sum(MNImpto2) as MNTImpto2, sum(MNMonto - MNIDescto + MNImpto1 + MNImpto2) as MNTotal,\n"
                       " max((select deduccion from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as Deduccion,\n"
                       " max((select retencion from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as MNRetencion,\n"
                       " max((select retencion / (tcambio + .0000000000001) from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as Retencion,\n"
                       " max((select pretencion from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as PRetencion,\n"
                       " max((select retencion2 from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as MNRetencion2,\n"
                       " max((select retencion2 / (tcambio + .0000000000001) from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as Retencion2,\n"
                       " max((select pretencion2 from %1 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO)) as PRetencion2\n"
                       "from %2 where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO")
                       .arg(tabla("DOCTO_"), tabla("MOVTO_")));
        tot.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        tot.paramByName(QStringLiteral("SERIE")).setString(serieQ);
        tot.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        tot.open();
        auto t = [&tot, &prefijo](const char* c) { return tot.fieldByName(prefijo + QLatin1String(c)).asDouble(); };
        auto t0 = [&tot](const char* c) { return tot.fieldByName(QLatin1String(c)).asDouble(); };

        cfdi::DocXml doc(xmlNewDoc(X("1.0")));
        doc->encoding = xmlStrdup(X("UTF-8"));
        xmlNode* comp = xmlNewDocNode(doc.get(), nullptr, X("Comprobante"), nullptr);
        xmlDocSetRootElement(doc.get(), comp);
        xmlNs* ns = xmlNewNs(comp, X(kNsCfd2), nullptr);
        xmlSetNs(comp, ns);
        xmlNs* xsi = xmlNewNs(comp, X(kNsXsi), X("xsi"));
        auto nuevo = [ns](xmlNode* padre, const char* nombre) { return xmlNewChild(padre, ns, X(nombre), nullptr); };

        QString ubicacion = QStringLiteral("%1 http://www.sat.gob.mx/sitio_internet/cfd/2/%2")
                                .arg(QLatin1String(kNsCfd2), v22 ? QStringLiteral("cfdv22.xsd") : QStringLiteral("cfdv2.xsd"));
        if (Instalacion::esAddendaOxxo()) ubicacion += QLatin1Char(' ') + ubicacionesOxxoCFD2();
        xmlNewNsProp(comp, xsi, X("schemaLocation"), X(ubicacion.toUtf8().constData()));
        atr(comp, "fecha", borraEspaciosExtras(QStringLiteral("%1T%2").arg(
                               Fec2Date(static_cast<int>(fecha)).toString(QStringLiteral("yyyy-MM-dd")),
                               Hora2Date(i("HoraFin")).toString(QStringLiteral("HH:mm:ss")))));
        atr(comp, "folio", QString::number(i("NoDocto")));
        atr(comp, "noAprobacion", QString::number(noAprobacion));
        atr(comp, "anoAprobacion", QString::number(anioAprobacion));
        atr(comp, "formaDePago", texto.trimmed().isEmpty() ? QStringLiteral("Pago en una sola exhibicion") : texto.trimmed());
        FbQuery qn(db);
        cPNombres pn(qn, *instalacion);
        if (v22) {
            QString metodo = pn.poneTipos(tabla("TPPGO_"), i("MetodoPago"));
            if (metodo.trimmed().toUpper() == QLatin1String("*** NO REGISTRADO ***")) metodo = QStringLiteral("No Identificado");
            atr(comp, "metodoDePago", metodo);
        }
        pn.poneCliente(i("CliPro"));
        auto cli = [&qn](const char* c) -> QString {
            return qn.active() && !qn.eof() && qn.hasField(QLatin1String(c)) ? qn.fieldByName(QLatin1String(c)).asString()
                                                                              : QString();
        };
        const QString domCalle = cli("Domicilio"), domColonia = cli("ColNom"), domEstado = cli("EntFed"),
                      domLocalidad = cli("PobNom"), domMunicipio = cli("NomMun"), domPais = cli("NomPais"),
                      dedCorto = cli("NomDedCorto"), ded2Corto = cli("NomDed2Corto");
        const long domCP = cli("CodPos").toLong();
        atr(comp, "subTotal", dos(t("TSubTotal")));
        atr(comp, "total", dos(t("Total") - t("Retencion") - t("Retencion2")));
        if (t("TIDescto") > 0 || t0("Deduccion") > 0) atr(comp, "descuento", dos(t("TIDescto") + t0("Deduccion")));
        atr(comp, "version", v22 ? QStringLiteral("2.2") : QStringLiteral("2.0"));
        atr(comp, "tipoDeComprobante", QLatin1String(clase.tipoDeComprobante));
        atr(comp, "noCertificado", borraEspaciosExtras(noCert));
        if (!serie.trimmed().isEmpty()) atr(comp, "serie", borraEspaciosExtras(serie));

        xmlNode* emisor = nuevo(comp, "Emisor");
        atr(emisor, "nombre", borraEspaciosExtras(instalacion->FENombreFiscalXML));
        atr(emisor, "rfc", borraEspaciosExtras(borraGuiones(RFCFiscal)));
        xmlNode* df = nuevo(emisor, "DomicilioFiscal");
        const Instalacion& in = *instalacion;
        atr(df, "calle", borraEspaciosExtras(in.FEDFCalle));
        atr(df, "codigoPostal", cinco(in.FEDFCodPos));
        if (!borraEspaciosExtras(in.FEDFCol).isEmpty()) atr(df, "colonia", borraEspaciosExtras(in.FEDFCol));
        atr(df, "estado", borraEspaciosExtras(in.FEDFEstado));
        if (!borraEspaciosExtras(in.FEDFPoblac).isEmpty()) atr(df, "localidad", borraEspaciosExtras(in.FEDFPoblac));
        atr(df, "municipio", borraEspaciosExtras(in.FEDFMunic));
        if (!in.FEDFNoExt.trimmed().isEmpty()) atr(df, "noExterior", in.FEDFNoExt);
        if (!in.FEDFNoInt.trimmed().isEmpty()) atr(df, "noInterior", borraEspaciosExtras(in.FEDFNoInt));
        atr(df, "pais", borraEspaciosExtras(in.FEDFPais));
        if (!borraEspaciosExtras(in.FEDEPais).isEmpty()) {
            xmlNode* ex = nuevo(emisor, "ExpedidoEn");
            auto opcional = [ex](const char* n, const QString& v) {
                if (!v.isEmpty()) atr(ex, n, v);
            };
            opcional("calle", borraEspaciosExtras(in.FEDECalle));
            if (in.FEDECodPos.trimmed().toLong() != 0) atr(ex, "codigoPostal", cinco(in.FEDECodPos));
            opcional("colonia", borraEspaciosExtras(in.FEDECol));
            opcional("estado", borraEspaciosExtras(in.FEDEEstado));
            opcional("localidad", borraEspaciosExtras(in.FEDEPoblac));
            opcional("municipio", borraEspaciosExtras(in.FEDEMunic));
            if (in.FEDENoExt != 0) atr(ex, "noExterior", QString::number(in.FEDENoExt));
            opcional("noInterior", borraEspaciosExtras(in.FEDENoInt));
            atr(ex, "pais", borraEspaciosExtras(in.FEDEPais));
        }
        if (v22) {
            const QString regimenes = in.regimenFiscalNom.trimmed();
            if (regimenes.isEmpty()) {
                mensaje = QStringLiteral("Atención, no ha ingresado Regimen Fiscal en la configuración del sistema, verifique.");
            } else {
                for (int k = 0;; ++k) {
                    const std::optional<QString> r = DameOpcion(QChar(124), regimenes, k);
                    if (!r) break;
                    atr(nuevo(emisor, "RegimenFiscal"), "Regimen", *r);
                }
            }
        }
        xmlNode* receptor = nuevo(comp, "Receptor");
        if (!borraEspaciosExtras(s("Nombre")).isEmpty()) atr(receptor, "nombre", borraEspaciosExtras(s("Nombre")));
        atr(receptor, "rfc", borraEspaciosExtras(borraGuiones(s("RegFed"))));
        xmlNode* dom = nuevo(receptor, "Domicilio");
        auto opcionalDom = [dom](const char* n, const QString& v) {
            if (!v.trimmed().isEmpty()) atr(dom, n, borraEspaciosExtras(v));
        };
        opcionalDom("calle", domCalle);
        if (domCP != 0) atr(dom, "codigoPostal", QString::asprintf("%05ld", domCP));
        opcionalDom("colonia", domColonia);
        opcionalDom("estado", domEstado);
        opcionalDom("localidad", domLocalidad);
        opcionalDom("municipio", domMunicipio);
        atr(dom, "pais", domPais.trimmed());
        if (v22) {
            atr(comp, "TipoCambio", QString::number(d(QStringLiteral("TCambio"))));
            atr(comp, "Moneda", i("Divisa") != 0 ? QStringLiteral("USD") : QStringLiteral("MXN"));
            if (!s("NumCtaPago").trimmed().isEmpty()) atr(comp, "NumCtaPago", s("NumCtaPago"));
            QString lugar = QStringLiteral(" ");
            const QString pob = borraEspaciosExtras(in.FEDEPoblac), edo = borraEspaciosExtras(in.FEDEEstado),
                          pais = borraEspaciosExtras(in.FEDEPais);
            if (!pob.isEmpty()) lugar = pob;
            if (!edo.isEmpty()) lugar = lugar.trimmed().isEmpty() ? edo : lugar + QLatin1Char(',') + edo;
            if (!lugar.trimmed().isEmpty()) lugar += QStringLiteral(", ") + pais;
            else if (!pais.isEmpty()) lugar = pais;
            atr(comp, "LugarExpedicion", lugar);
        }
        xmlNode* conceptos = nuevo(comp, "Conceptos");
        for (filas.first(); !filas.eof(); filas.next()) {
            xmlNode* c = nuevo(conceptos, "Concepto");
            atr(c, "cantidad", dos(d(QStringLiteral("Cant1"))));
            atr(c, "noIdentificacion", s("CodArt"));
            atr(c, "descripcion", borraEspaciosExtras(s("nomart")));
            atr(c, "importe", dos(d(prefijo + QStringLiteral("MONTO"))));
            atr(c, "unidad", s("nomuni").trimmed().isEmpty() ? QStringLiteral("No aplica") : s("nomuni").trimmed());
            atr(c, "valorUnitario", dos(d(prefijo + QStringLiteral("PUNIT"))));
            if (tipo == cfdi::tipodoc::ReciboArrendamiento) atr(nuevo(c, "CuentaPredial"), "numero", s("PredialCuenta"));
        }
        filas.first();

        xmlNode* imp = nuevo(comp, "Impuestos");
        atr(imp, "totalImpuestosTrasladados", dos(t("TImpto1") + t("TImpto2")));
        atr(imp, "totalImpuestosRetenidos", dos(t("Retencion") + t("Retencion2")));
        FbQuery tasas(db, &tr);
        tasas.setSQL(QStringLiteral(
                         "select imp1.codigo, max(imp1.Corto) as Corto, max(imp1.ImptoN) as Impton, sum(m.MNIMPTO1) as mnImpto, "
                         "sum(m.IMPTO1) as Impto from %1 imp1 join %2 a on (a.impto1 = imp1.codigo) join %3 m on "
                         "(m.codart = a.codigo and m.Tipo = :TIPO and m.Serie = :SERIE and m.NoDocto = :NODOCTO) "
                         "group by imp1.codigo\n"
                         "union all\n"
                         "select imp2.codigo, max(imp2.Corto), max(imp2.ImptoN), sum(m.MNIMPTO2), sum(m.IMPTO2) from %1 imp2 "
                         "join %2 a on (a.impto2 = imp2.codigo) join %3 m on (m.codart = a.codigo and m.Tipo = :TIPO "
                         "and m.Serie = :SERIE and m.NoDocto = :NODOCTO) group by imp2.codigo")
                         .arg(tabla("IMPTO_"), tabla("ARTIC_"), tabla("MOVTO_")));
        tasas.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        tasas.paramByName(QStringLiteral("SERIE")).setString(serie.trimmed().isEmpty() ? QStringLiteral(" ")
                                                                                        : serie.trimmed().toUpper());
        tasas.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        tasas.open();
        if (!tasas.eof()) {
            if (t0("PRetencion") > 0 || t0("PRetencion2") > 0) {
                xmlNode* rets = nuevo(imp, "Retenciones");
                if (t0("PRetencion") > 0) {
                    xmlNode* r = nuevo(rets, "Retencion");
                    atr(r, "impuesto", dedCorto.trimmed().isEmpty() ? QStringLiteral("IVA") : dedCorto.trimmed());
                    atr(r, "importe", dos(t("Retencion")));
                }
                if (t0("PRetencion2") > 0) {
                    xmlNode* r = nuevo(rets, "Retencion");
                    atr(r, "impuesto", ded2Corto.trimmed().isEmpty() ? QStringLiteral("ISR") : ded2Corto.trimmed());
                    atr(r, "importe", dos(t("Retencion2")));
                }
            }
            xmlNode* tras = nuevo(imp, "Traslados");
            for (; !tasas.eof(); tasas.next()) {
                if (tasas.fieldByName(QStringLiteral("codigo")).asInteger() <= 0) continue;
                xmlNode* tr1 = nuevo(tras, "Traslado");
                atr(tr1, "importe", dos(tasas.fieldByName(enDivisa ? QStringLiteral("Impto") : QStringLiteral("mnImpto")).asDouble()));
                atr(tr1, "tasa", QString::number(static_cast<long>(tasas.fieldByName(QStringLiteral("Impton")).asDouble())));
                atr(tr1, "impuesto", QStringLiteral("IVA"));
            }
        }

        poneAddendasCFD2(doc.get(), tipo, serie, noDocto, enDivisa, d(QStringLiteral("TCambio")), v22);
        tr.commit();

        // Original string, seal, certificate.
        const QString cadena = ::cadenaOriginalCFD2(comp, v22);
        certFunciones cf;
        const QString sello = cf.sellar(dameArchivoKEY(noCert), damePasswordKey(noCert), cadena,
                                        fecha >= 20110101 ? certFunciones::SHA1 : certFunciones::MD5);
        atr(comp, "certificado", dameBase64Cer(noCert));
        atr(comp, "sello", sello.trimmed());
        xmlChar* buf = nullptr;
        int n = 0;
        xmlDocDumpMemoryEnc(doc.get(), &buf, &n, "UTF-8");
        const QByteArray xml(reinterpret_cast<const char*>(buf), n);
        xmlFree(buf);
        rutaXML = nombreArchivoXML(tipo, serie, noDocto, fecha);
        if (!escribeArchivo(rutaXML, xml)) {
            mensaje = QStringLiteral("No se pudo escribir el archivo %1.").arg(rutaXML);
            return;
        }
        try {
            UnidadTrabajo unidad(db);
            FbQuery u(db, &unidad.transaccion());
            u.setSQL(QStringLiteral("update %1 set FEXML = :FEXML, FECADORIG = :CADENA, FESELLO = :SELLO, "
                                    "FENOAPROB = :NOAPROB, FEAnioAprob = :ANIOAPROB, FENoCert = :NOCERT, "
                                    "FEVersion = :VERSION, FEProveedor = '', FEAmbiente = 1 "
                                    "where Tipo = :TIPO and Serie = :SERIE and NoDocto = :NODOCTO")
                         .arg(tabla("DOCTO_")));
            u.paramByName(QStringLiteral("FEXML")).setBytes(xml);
            u.paramByName(QStringLiteral("CADENA")).setBytes(cadena.toUtf8());
            u.paramByName(QStringLiteral("SELLO")).setString(sello);
            u.paramByName(QStringLiteral("NOAPROB")).setInteger(noAprobacion);
            u.paramByName(QStringLiteral("ANIOAPROB")).setInteger(anioAprobacion);
            u.paramByName(QStringLiteral("NOCERT")).setString(noCert);
            u.paramByName(QStringLiteral("VERSION")).setDouble(v22 ? 2.2 : 2.0);
            u.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
            u.paramByName(QStringLiteral("SERIE")).setString(serieQ);
            u.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
            unidad.ejecuta([&] { u.execute(); });
            unidad.commit();
        } catch (const FbError& e) {
            // The file holds the document; the header keeps what it had, and the user is told.
            mensaje = QStringLiteral("El CFD se generó en %1 pero no se pudo guardar en el documento: %2")
                          .arg(rutaXML, e.mensaje());
        }
        if (v22) foliosRestantesCFD = foliosCFD2(serie, noDocto);
    } catch (const FbError& e) {
        mensaje = QStringLiteral("No se pudo generar el CFD: %1").arg(e.mensaje());
        exito = false;
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        exito = false;
    }
}

long cCFD::foliosCFD2(const QString& serie, long noDocto)
{
    long restantes = instalacion->FECantFoliosAviso + 1;
    try {
        FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
        FbQuery q(query->database(), &tr);
        q.setSQL(QStringLiteral("select FolioIni, FolioFin from %1 where Serie = :SERIE and FolioIni <= :N and "
                                "FolioFin >= :N2 and (Tipo = 0 or Tipo is null)")
                     .arg(tabla("FESER_")));
        q.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("N")).setInteger(noDocto);
        q.paramByName(QStringLiteral("N2")).setInteger(noDocto);
        q.open();
        long ini = 0, fin = 0, tam = 0;
        if (!q.eof()) {
            ini = q.fieldByName(QStringLiteral("FolioIni")).asInteger();
            fin = q.fieldByName(QStringLiteral("FolioFin")).asInteger();
            tam = fin - ini + 1;
        }
        FbQuery c(query->database(), &tr);
        c.setSQL(QStringLiteral("select count(*) as Cuantos from %1 where Serie = :SERIE and "
                                "(FEVersion = 2.2 or FEVersion = 2 or FEVersion is null) and NoDocto >= :INI and "
                                "NoDocto <= :FIN")
                     .arg(tabla("DOCTO_")));
        c.paramByName(QStringLiteral("SERIE")).setString(cfdi::serieGuardada(serie));
        c.paramByName(QStringLiteral("INI")).setInteger(ini);
        c.paramByName(QStringLiteral("FIN")).setInteger(fin);
        c.open();
        restantes = tam - c.fieldByName(QStringLiteral("Cuantos")).asInteger();
        tr.commit();
    } catch (const FbError&) {
        // the warning level stays: nothing to warn about
    }
    return restantes;
}
