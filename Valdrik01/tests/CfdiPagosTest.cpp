// Payment receipts (CFDI of type "P" with the payment complement 2.0): the summaries of
// published receipts recomputed from their paid documents, and the cases where a
// summary used to drift from what the SAT recomputes (reciprocal rates, amounts with
// more decimals than written, a withheld tax at two rates, "EXENTO" in capitals, a rate
// read from a double), each valid against the SAT's schemas with the stylesheet's
// original string.
#include "OraculoSat.h"
#include "PruebaBD.h"
#include "cfdi/CadenaOriginal.h"
#include "cfdi/Comprobante40.h"
#include "cfdi/VldOSSLFunc01.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <map>

using cfdi::Importe;

namespace {

QByteArray lee(const QString& relativo)
{
    QFile f(prueba::dirSat() + QLatin1Char('/') + relativo);
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << relativo.toStdString();
    return f.readAll();
}

Importe imp(const QString& t)
{
    const auto v = Importe::deTexto(t);
    if (!v) ADD_FAILURE() << "importe ilegible: " << t.toStdString();
    return v.value_or(Importe());
}

const QDateTime kFecha(QDate(2025, 2, 19), QTime(8, 32, 29));

cfdi::ContextoVerificacion contexto()
{
    cfdi::ContextoVerificacion ctx;
    ctx.ahora = kFecha.addSecs(3600);
    ctx.certificadoValidoEn = [](const QDateTime&) { return true; };
    return ctx;
}

cfdi::Comprobante40 recibo(std::vector<cfdi::Pago> pagos, int decimalesDR = 2)
{
    cfdi::Comprobante40 c;
    c.serie = QStringLiteral("RP");
    c.folio = QStringLiteral("37");
    c.fecha = kFecha;
    c.noCertificado = QStringLiteral("30001000000500003416");
    certFunciones f;
    c.certificado = f.dameBase64Cert(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer")));
    c.tipoDeComprobante = QStringLiteral("P");
    c.lugarExpedicion = QStringLiteral("63732");
    c.emisor = {QStringLiteral("EKU9003173C9"), QStringLiteral("ESCUELA KEMPER URGATE"), QStringLiteral("601")};
    c.receptor.rfc = QStringLiteral("MASO451221PM4");
    c.receptor.nombre = QStringLiteral("MARIA OLIVIA MARTINEZ SAGAZ");
    c.receptor.domicilioFiscal = QStringLiteral("80290");
    c.receptor.regimenFiscal = QStringLiteral("605");
    // The generators leave the use of a sale here; the receipt's own is fixed.
    c.receptor.usoCFDI = QStringLiteral("G03");
    cfdi::Pagos20 p;
    p.pagos = std::move(pagos);
    p.decimalesDR = decimalesDR;
    c.pagos = p;
    return c;
}

cfdi::CfdiSellado emite(cfdi::Comprobante40& c)
{
    return cfdi::emite(c, contexto(), lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key")),
                       QStringLiteral("12345678a"));
}

void revisaOraculos(const cfdi::CfdiSellado& r)
{
    ASSERT_TRUE(r.ok()) << r.errores.join('\n').toStdString();
    EXPECT_EQ(oraculo::erroresXsd(r.xml).join(QLatin1Char('\n')).toStdString(), "") << r.xml.toStdString();
    EXPECT_EQ(r.cadena.toStdString(), oraculo::cadenaXslt(r.xml).toStdString());
    certFunciones f;
    EXPECT_TRUE(f.verificarSello(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer")), r.cadena, r.sello, 2));
}

// --- a small reader of the complement, for the published receipts and for ours

struct Xml {
    xmlDocPtr doc = nullptr;
    explicit Xml(const QByteArray& b) { doc = xmlReadMemory(b.constData(), int(b.size()), nullptr, "UTF-8", XML_PARSE_NONET); }
    ~Xml() { xmlFreeDoc(doc); }
};

QString atributo(xmlNode* n, const char* nombre)
{
    xmlChar* v = xmlGetProp(n, BAD_CAST nombre);
    if (!v) return QString();
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

bool tiene(xmlNode* n, const char* nombre)
{
    return xmlHasProp(n, BAD_CAST nombre) != nullptr;
}

std::vector<xmlNode*> hijos(xmlNode* n, const char* nombre)
{
    std::vector<xmlNode*> v;
    for (xmlNode* h = n ? n->children : nullptr; h; h = h->next)
        if (h->type == XML_ELEMENT_NODE && xmlStrcmp(h->name, BAD_CAST nombre) == 0) v.push_back(h);
    return v;
}

xmlNode* busca(xmlNode* n, const char* nombre)
{
    for (xmlNode* h = n ? n->children : nullptr; h; h = h->next) {
        if (h->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(h->name, BAD_CAST nombre) == 0) return h;
        if (xmlNode* x = busca(h, nombre)) return x;
    }
    return nullptr;
}

// The receivables rows that the published receipt's paid documents stand for.
std::vector<cfdi::Pago> pagosDe(xmlNode* raiz)
{
    std::vector<cfdi::Pago> pagos;
    for (xmlNode* p : hijos(busca(raiz, "Pagos"), "Pago")) {
        cfdi::Pago pago;
        pago.fechaPago = QDateTime::fromString(atributo(p, "FechaPago"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        pago.formaDePagoP = atributo(p, "FormaDePagoP");
        pago.monedaP = atributo(p, "MonedaP");
        pago.tipoCambioP = imp(atributo(p, "TipoCambioP"));
        for (xmlNode* d : hijos(p, "DoctoRelacionado")) {
            cfdi::DoctoRelacionado x;
            x.idDocumento = atributo(d, "IdDocumento");
            if (x.idDocumento.isEmpty()) x.idDocumento = QStringLiteral("6DE9442D-ED57-5320-B2BA-F73E15079FA3");
            x.serie = atributo(d, "Serie");
            x.folio = atributo(d, "Folio");
            x.monedaDR = atributo(d, "MonedaDR");
            x.equivalenciaDR = cfdi::Equivalencia::deTexto(atributo(d, "EquivalenciaDR")).value();
            x.numParcialidad = atributo(d, "NumParcialidad").toInt();
            x.impSaldoAnt = imp(atributo(d, "ImpSaldoAnt"));
            x.impPagado = imp(atributo(d, "ImpPagado"));
            xmlNode* imps = busca(d, "ImpuestosDR");
            for (const char* lista : {"RetencionesDR", "TrasladosDR"}) {
                const bool ret = lista[0] == 'R';
                for (xmlNode* t : hijos(busca(imps, lista), ret ? "RetencionDR" : "TrasladoDR")) {
                    cfdi::ImpuestoDR i;
                    i.retencion = ret;
                    i.impuesto = atributo(t, "ImpuestoDR");
                    i.tipoFactor = atributo(t, "TipoFactorDR");
                    i.base = imp(atributo(t, "BaseDR"));
                    if (tiene(t, "TasaOCuotaDR")) i.tasa = imp(atributo(t, "TasaOCuotaDR"));
                    if (tiene(t, "ImporteDR")) i.importe = imp(atributo(t, "ImporteDR"));
                    x.impuestos.push_back(i);
                }
            }
            pago.doctos.push_back(x);
        }
        pagos.push_back(pago);
    }
    return pagos;
}

// Each summary element of a payment by its key, with its amounts as written.
std::map<QString, QString> resumen(xmlNode* pago)
{
    std::map<QString, QString> r;
    xmlNode* imps = busca(pago, "ImpuestosP");
    for (xmlNode* x : hijos(busca(imps, "RetencionesP"), "RetencionP"))
        r[QStringLiteral("R") + atributo(x, "ImpuestoP")] = atributo(x, "ImporteP");
    for (xmlNode* x : hijos(busca(imps, "TrasladosP"), "TrasladoP")) {
        const QString k = QStringLiteral("T%1|%2|%3").arg(atributo(x, "ImpuestoP"), atributo(x, "TipoFactorP").toUpper(),
                                                         atributo(x, "TasaOCuotaP"));
        EXPECT_EQ(r.count(k), 0u) << "dos TrasladoP de " << k.toStdString();
        r[k + QStringLiteral("|base")] = atributo(x, "BaseP");
        r[k] = atributo(x, "ImporteP");
    }
    return r;
}

std::map<QString, Importe> comoImportes(const std::map<QString, QString>& m)
{
    std::map<QString, Importe> r;
    for (const auto& [k, v] : m) r[k] = v.isEmpty() ? Importe() : imp(v);
    return r;
}

std::map<QString, Importe> atributosImporte(xmlNode* n)
{
    std::map<QString, Importe> r;
    for (xmlAttr* a = n ? n->properties : nullptr; a; a = a->next)
        r[QString::fromUtf8(reinterpret_cast<const char*>(a->name))] = imp(atributo(n, reinterpret_cast<const char*>(a->name)));
    return r;
}

class Calculadora : public ::testing::TestWithParam<const char*> {};

TEST_P(Calculadora, resumenesTotalesYMontoComoLosPublicados)
{
    const QByteArray publicado = lee(QStringLiteral("samples/pagos20/cfdiutils-pagos20-calculator-%1.xml")
                                         .arg(QLatin1String(GetParam())));
    Xml esperado(publicado);
    ASSERT_NE(esperado.doc, nullptr);
    xmlNode* raizEsperada = xmlDocGetRootElement(esperado.doc);
    cfdi::Comprobante40 c = recibo(pagosDe(raizEsperada), 6);
    const cfdi::CfdiSellado r = emite(c);
    revisaOraculos(r);
    if (!r.ok()) return;

    Xml nuestro(r.xml);
    xmlNode* raiz = xmlDocGetRootElement(nuestro.doc);
    EXPECT_EQ(atributo(raiz, "Moneda"), QStringLiteral("XXX"));
    EXPECT_FALSE(tiene(raiz, "TipoCambio"));
    EXPECT_EQ(atributo(busca(raiz, "Receptor"), "UsoCFDI"), QStringLiteral("CP01"));
    xmlNode* concepto = busca(raiz, "Concepto");
    EXPECT_EQ(atributo(concepto, "Cantidad"), QStringLiteral("1"));
    EXPECT_EQ(atributo(concepto, "ValorUnitario"), QStringLiteral("0"));
    EXPECT_EQ(atributo(concepto, "Importe"), QStringLiteral("0"));

    const auto esperados = hijos(busca(raizEsperada, "Pagos"), "Pago");
    const auto nuestros = hijos(busca(raiz, "Pagos"), "Pago");
    ASSERT_EQ(nuestros.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(imp(atributo(nuestros[i], "Monto")), imp(atributo(esperados[i], "Monto")));
        EXPECT_EQ(comoImportes(resumen(nuestros[i])), comoImportes(resumen(esperados[i])));
    }
    EXPECT_EQ(atributosImporte(busca(raiz, "Totales")), atributosImporte(busca(raizEsperada, "Totales")));
}

INSTANTIATE_TEST_SUITE_P(Pagos20, Calculadora, ::testing::Values("001", "004", "006", "008"));

// --- the cases that used to come out wrong

const char* const kUuid = "AE577E8F-2047-5AB2-8513-9E7299A6DA03";

cfdi::ImpuestoDR traslado(const char* base, const char* tasa, const char* importe, const char* factor = "Tasa")
{
    return {false, QStringLiteral("002"), QString::fromLatin1(factor), imp(QString::fromLatin1(tasa)),
            imp(QString::fromLatin1(base)), imp(QString::fromLatin1(importe))};
}

cfdi::ImpuestoDR retencion(const char* impuesto, const char* base, const char* tasa, const char* importe)
{
    return {true, QString::fromLatin1(impuesto), QStringLiteral("Tasa"), imp(QString::fromLatin1(tasa)),
            imp(QString::fromLatin1(base)), imp(QString::fromLatin1(importe))};
}

cfdi::DoctoRelacionado docto(const char* folio, const char* anterior, const char* pagado,
                             std::vector<cfdi::ImpuestoDR> impuestos = {})
{
    cfdi::DoctoRelacionado d;
    d.idDocumento = QString::fromLatin1(kUuid);
    d.serie = QStringLiteral("A");
    d.folio = QString::fromLatin1(folio);
    d.impSaldoAnt = imp(QString::fromLatin1(anterior));
    d.impPagado = imp(QString::fromLatin1(pagado));
    d.impuestos = std::move(impuestos);
    return d;
}

cfdi::Pago pago(std::vector<cfdi::DoctoRelacionado> doctos, const char* moneda = "MXN", const char* tc = "1")
{
    cfdi::Pago p;
    p.fechaPago = QDateTime(QDate(2025, 2, 18), QTime(12, 0));
    p.formaDePagoP = QStringLiteral("03");
    p.monedaP = QString::fromLatin1(moneda);
    p.tipoCambioP = imp(QString::fromLatin1(tc));
    p.doctos = std::move(doctos);
    return p;
}

struct Caso {
    const char* nombre;
    std::function<std::vector<cfdi::Pago>()> pagos;
    std::function<void(const cfdi::Pagos20&, const QByteArray&)> revisa;
};

const Caso kCasos[] = {
    {"facturaEnDolaresPagadaEnPesos",
     [] {
         cfdi::DoctoRelacionado d = docto("7", "1160.00", "1000.00", {traslado("862.07", "0.16", "137.93")});
         d.monedaDR = QStringLiteral("USD");
         d.equivalenciaDR = cfdi::Equivalencia::reciprocaDe(imp(QStringLiteral("17.5"))).value();
         return std::vector{pago({d})};
     },
     [](const cfdi::Pagos20& p, const QByteArray& xml) {
         // One over the rate with six decimals gave 17,499.93 pesos for 1,000 dollars.
         EXPECT_TRUE(xml.contains("EquivalenciaDR=\"0.0571428571\""));
         EXPECT_EQ(p.pagos[0].monto.texto(2), QStringLiteral("17500.00"));
         EXPECT_EQ(p.totales.montoTotalPagos.texto(2), QStringLiteral("17500.00"));
         // The tax in pesos is the dollar tax over the equivalence, not the dollar figure.
         EXPECT_EQ(p.pagos[0].traslados[0].importe.texto(6), QStringLiteral("2413.775002"));
         EXPECT_EQ(p.totales.impuestoIVA16->texto(2), QStringLiteral("2413.78"));
     }},
    {"facturaEnPesosPagadaEnDolares",
     [] {
         cfdi::DoctoRelacionado d = docto("8", "3500.00", "1750.00", {traslado("1508.62", "0.16", "241.38")});
         d.equivalenciaDR = cfdi::Equivalencia::deTipoCambio(imp(QStringLiteral("17.5")));
         return std::vector{pago({d}, "USD", "17.5")};
     },
     [](const cfdi::Pagos20& p, const QByteArray& xml) {
         EXPECT_TRUE(xml.contains("EquivalenciaDR=\"17.5\""));
         EXPECT_TRUE(xml.contains("TipoCambioP=\"17.5000\""));
         EXPECT_EQ(p.pagos[0].monto.texto(2), QStringLiteral("100.00"));
         // Totals in pesos: the dollar summary times the payment's rate.
         EXPECT_EQ(p.totales.baseIVA16->texto(2), QStringLiteral("1508.62"));
         EXPECT_EQ(p.totales.impuestoIVA16->texto(2), QStringLiteral("241.38"));
         EXPECT_EQ(p.totales.montoTotalPagos.texto(2), QStringLiteral("1750.00"));
     }},
    {"montoDeLosImportesEscritos",
     [] {
         return std::vector{pago({docto("1", "500", "100.004"), docto("2", "500", "100.004"), docto("3", "500", "100.004")})};
     },
     [](const cfdi::Pagos20& p, const QByteArray& xml) {
         // The unrounded sum (300.012) would print 300.01: a cent short of the documents.
         EXPECT_EQ(p.pagos[0].monto.texto(2), QStringLiteral("300.00"));
         EXPECT_TRUE(xml.contains("ImpPagado=\"100.00\""));
         EXPECT_TRUE(xml.contains("ImpSaldoInsoluto=\"400.00\""));
     }},
    {"insolutoDeLoImpreso",
     [] { return std::vector{pago({docto("4", "100.00", "33.335")})}; },
     [](const cfdi::Pagos20&, const QByteArray& xml) {
         EXPECT_TRUE(xml.contains("ImpPagado=\"33.34\""));
         EXPECT_TRUE(xml.contains("ImpSaldoInsoluto=\"66.66\""));
     }},
    {"retencionADosTasasUnaVez",
     [] {
         return std::vector{pago({docto("5", "2000", "1000", {retencion("002", "400.00", "0.106667", "42.67"),
                                                              retencion("002", "462.96", "0.04", "18.52"),
                                                              traslado("862.96", "0.16", "138.07")}),
                                  docto("6", "1000", "1000", {retencion("001", "862.96", "0.10", "86.30")})})};
     },
     [](const cfdi::Pagos20& p, const QByteArray& xml) {
         ASSERT_EQ(p.pagos[0].retenciones.size(), 2u);
         EXPECT_EQ(p.pagos[0].retenciones[0].impuesto, QStringLiteral("002"));
         EXPECT_EQ(p.pagos[0].retenciones[0].importe.texto(2), QStringLiteral("61.19"));
         EXPECT_EQ(p.totales.retencionesIVA->texto(2), QStringLiteral("61.19"));
         EXPECT_EQ(p.totales.retencionesISR->texto(2), QStringLiteral("86.30"));
         EXPECT_EQ(xml.count("<pago20:RetencionP "), 2);
         // Withholdings come before transfers in the documents' taxes.
         EXPECT_LT(xml.indexOf("RetencionesDR"), xml.indexOf("TrasladosDR"));
     }},
    {"exentoEnMayusculas",
     [] {
         return std::vector{pago({docto("9", "300", "200", {traslado("100.00", "0.16", "16.00"),
                                                            traslado("84.00", "0", "0", "EXENTO")})})};
     },
     [](const cfdi::Pagos20& p, const QByteArray& xml) {
         EXPECT_FALSE(p.totales.baseIVA0.has_value());
         ASSERT_TRUE(p.totales.baseIVAExento.has_value());
         EXPECT_EQ(p.totales.baseIVAExento->texto(2), QStringLiteral("84.00"));
         EXPECT_FALSE(xml.contains("TasaOCuotaDR=\"0.000000\""));
         EXPECT_FALSE(xml.contains("TasaOCuotaP=\"0.000000\""));
     }},
    {"tasaLeidaDeUnDouble",
     [] {
         cfdi::DoctoRelacionado d = docto("10", "116", "116", {traslado("100", "0.16", "16")});
         d.impuestos[0].tasa = Importe::deDouble(0.16000000001);
         return std::vector{pago({d})};
     },
     [](const cfdi::Pagos20& p, const QByteArray&) {
         ASSERT_TRUE(p.totales.impuestoIVA16.has_value());
         EXPECT_EQ(p.totales.impuestoIVA16->texto(2), QStringLiteral("16.00"));
     }},
    {"documentoSinImpuestos",
     [] { return std::vector{pago({docto("11", "50", "50"), docto("12", "50", "50", {traslado("0.0005", "0.16", "0")})})}; },
     [](const cfdi::Pagos20& p, const QByteArray& xml) {
         EXPECT_EQ(p.pagos[0].doctos[0].objetoImpDR, QStringLiteral("01"));
         // A share that rounds to nothing is no tax, and leaves no empty element.
         EXPECT_EQ(p.pagos[0].doctos[1].objetoImpDR, QStringLiteral("01"));
         EXPECT_FALSE(xml.contains("ImpuestosDR"));
         EXPECT_FALSE(xml.contains("ImpuestosP"));
         EXPECT_TRUE(xml.contains("MontoTotalPagos=\"100.00\""));
     }},
};

class Faltas : public ::testing::TestWithParam<Caso> {};

TEST_P(Faltas, elResumenCoincideConLoEscrito)
{
    cfdi::Comprobante40 c = recibo(GetParam().pagos());
    const cfdi::CfdiSellado r = emite(c);
    revisaOraculos(r);
    if (!r.ok()) return;
    GetParam().revisa(*c.pagos, r.xml);
}

INSTANTIATE_TEST_SUITE_P(Pagos20, Faltas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

struct Rechazo {
    const char* nombre;
    std::function<void(cfdi::Pago&)> prepara;
    const char* mensaje;
};

const Rechazo kRechazos[] = {
    {"sobrepago", [](cfdi::Pago& p) { p.doctos[0].impPagado = imp(QStringLiteral("100.01")); },
     "excede su saldo anterior"},
    {"sinUuid", [](cfdi::Pago& p) { p.doctos[0].idDocumento.clear(); }, "no tiene el UUID"},
    {"formaPorDefinir", [](cfdi::Pago& p) { p.formaDePagoP = QStringLiteral("99"); }, "no puede ser 99"},
    {"equivalenciaCero", [](cfdi::Pago& p) {
         p.doctos[0].monedaDR = QStringLiteral("USD");
         p.doctos[0].equivalenciaDR = cfdi::Equivalencia::deUnidades(0);
     },
     "equivalencia"},
    {"mismaMonedaOtraEquivalencia", [](cfdi::Pago& p) {
         p.doctos[0].equivalenciaDR = cfdi::Equivalencia::deTipoCambio(imp(QStringLiteral("2")));
     },
     "su equivalencia debe ser 1"},
    {"sinDocumentos", [](cfdi::Pago& p) { p.doctos.clear(); }, "no tiene documentos relacionados"},
    {"pagoCero", [](cfdi::Pago& p) { p.doctos[0].impPagado = Importe(); }, "debe ser mayor que cero"},
};

class RechazosPago : public ::testing::TestWithParam<Rechazo> {};

TEST_P(RechazosPago, noSeSella)
{
    cfdi::Pago p = pago({docto("1", "100.00", "50.00")});
    GetParam().prepara(p);
    cfdi::Comprobante40 c = recibo({p});
    const cfdi::CfdiSellado r = emite(c);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.xml.isEmpty());
    EXPECT_TRUE(r.errores.join('\n').contains(QString::fromUtf8(GetParam().mensaje)))
        << r.errores.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pagos20, RechazosPago, ::testing::ValuesIn(kRechazos),
                         [](const ::testing::TestParamInfo<Rechazo>& i) { return std::string(i.param.nombre); });

TEST(Pagos20, reciboSinComplementoNoSeSella)
{
    cfdi::Comprobante40 c = recibo({});
    c.pagos.reset();
    const cfdi::CfdiSellado r = emite(c);
    EXPECT_TRUE(r.errores.join('\n').contains(QStringLiteral("no tiene el complemento de pagos")));
}

}  // namespace
