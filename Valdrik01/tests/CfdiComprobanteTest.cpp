// CFDI 4.0 invoices built, checked and sealed: a table of documents of every kind the
// system issues, each valid against the SAT's schemas, its seal verified with the
// certificate, its original string equal to the SAT stylesheet's, its sums and per-line
// bounds holding; and a table of the documents the SAT would refuse, each refused here.
#include "OraculoSat.h"
#include "PruebaBD.h"
#include "cfdi/CadenaOriginal.h"
#include "cfdi/Comprobante40.h"
#include "cfdi/VldOSSLFunc01.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using cfdi::Importe;

namespace {

QByteArray lee(const char* relativo)
{
    QFile f(prueba::dirSat() + QLatin1Char('/') + QLatin1String(relativo));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << relativo;
    return f.readAll();
}

Importe imp(const char* t)
{
    return Importe::deTexto(QString::fromLatin1(t)).value();
}

const QDateTime kFecha(QDate(2025, 2, 19), QTime(8, 32, 29));

cfdi::Concepto linea(const char* cantidad, const char* precio, const char* descuento = "0")
{
    cfdi::Concepto k;
    k.claveProdServ = QStringLiteral("52161557");
    k.noIdentificacion = QStringLiteral("GAMEPAD007");
    k.cantidad = imp(cantidad);
    k.claveUnidad = QStringLiteral("H87");
    k.unidad = QStringLiteral("PIEZA");
    k.descripcion = QStringLiteral("Control de juego ñandú");
    k.valorUnitario = imp(precio);
    k.descuento = imp(descuento);
    return k;
}

cfdi::ImpuestoConcepto iva(const char* tasa = "0.16")
{
    return {QStringLiteral("002"), QStringLiteral("Tasa"), imp(tasa), {}, {}};
}

// An invoice of the SAT's test issuer, as the generator fills it.
cfdi::Comprobante40 factura()
{
    cfdi::Comprobante40 c;
    c.serie = QStringLiteral("A");
    c.folio = QStringLiteral("15");
    c.fecha = kFecha;
    c.formaPago = QStringLiteral("01");
    c.noCertificado = QStringLiteral("30001000000500003416");
    certFunciones f;
    c.certificado = f.dameBase64Cert(lee("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    c.tipoDeComprobante = QStringLiteral("I");
    c.metodoPago = QStringLiteral("PUE");
    c.lugarExpedicion = QStringLiteral("86000");
    c.emisor = {QStringLiteral("EKU9003173C9"), QStringLiteral("ESCUELA KEMPER URGATE"), QStringLiteral("601")};
    c.receptor.rfc = QStringLiteral("MCI7306249Y1");
    c.receptor.nombre = QStringLiteral("MUNICIPIO DE CUAUTITLAN IZCALLI");
    c.receptor.domicilioFiscal = QStringLiteral("54700");
    c.receptor.regimenFiscal = QStringLiteral("603");
    c.receptor.usoCFDI = QStringLiteral("G03");
    cfdi::Concepto k = linea("4", "956.0375");
    k.traslados.push_back(iva());
    c.conceptos.push_back(k);
    return c;
}

cfdi::ContextoVerificacion contexto()
{
    cfdi::ContextoVerificacion ctx;
    ctx.ahora = kFecha.addSecs(3600);
    ctx.certificadoValidoEn = [](const QDateTime& t) {
        return t.toUTC() <= QDateTime(QDate(2027, 5, 18), QTime(11, 43, 51), Qt::UTC);
    };
    return ctx;
}

struct Caso {
    const char* nombre;
    std::function<void(cfdi::Comprobante40&)> prepara;
    std::function<void(const cfdi::Comprobante40&, const QByteArray&)> revisa;
};

void comercioExterior(cfdi::Comprobante40& c)
{
    c.receptor.rfc = QStringLiteral("XEXX010101000");
    c.receptor.nombre = QStringLiteral("ACME IMPORTS INC");
    c.receptor.domicilioFiscal = c.lugarExpedicion;
    c.receptor.residenciaFiscal = QStringLiteral("USA");
    c.receptor.numRegIdTrib = QStringLiteral("121585958");
    c.receptor.regimenFiscal = QStringLiteral("616");
    c.receptor.usoCFDI = QStringLiteral("S01");
    c.conceptos[0].traslados = {iva("0")};
    cfdi::ComercioExterior20 e;
    e.incoterm = QStringLiteral("FOB");
    e.tipoCambioUSD = imp("17.5");
    e.emisor = {QStringLiteral("AV REFORMA"), QStringLiteral("10"), QString(), QString(), QString(),
                QStringLiteral("SON"), QStringLiteral("MEX"), QStringLiteral("86000"), QString()};
    e.receptorNumRegIdTrib = QStringLiteral("121585958");
    e.receptor = {QStringLiteral("MAIN ST"), QStringLiteral("5"), QString(), QString(), QString(),
                  QStringLiteral("TX"), QStringLiteral("USA"), QStringLiteral("78000"), QString()};
    cfdi::MercanciaCce m;
    m.noIdentificacion = QStringLiteral("GAMEPAD007");
    m.fraccionArancelaria = QStringLiteral("95041001");
    m.unidadAduana = QStringLiteral("06");
    m.cantidadAduana = imp("4");
    m.importe = imp("3824.15");
    m.valorUnitario = imp("956.0375");
    e.mercancias.push_back(m);
    c.comercioExterior = e;
}

const Caso kCasos[] = {
    {"pesos", [](cfdi::Comprobante40&) {},
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         EXPECT_EQ(c.total.texto(2), QStringLiteral("4436.01"));
         EXPECT_TRUE(xml.contains("TipoCambio=\"1\""));
     }},
    {"dolares", [](cfdi::Comprobante40& c) {
         c.moneda = QStringLiteral("USD");
         c.tipoCambio = imp("17.5");
     },
     [](const cfdi::Comprobante40&, const QByteArray& xml) { EXPECT_TRUE(xml.contains("TipoCambio=\"17.5000\"")); }},
    {"descuento1centavo", [](cfdi::Comprobante40& c) { c.conceptos[0].descuento = imp("0.01"); },
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         // Written whenever it is above zero, and subtracted in Total.
         EXPECT_TRUE(xml.contains("Descuento=\"0.01\""));
         EXPECT_EQ(c.total, c.subTotal - c.descuento + c.traslados[0].importe);
     }},
    {"descuento2centavos", [](cfdi::Comprobante40& c) { c.conceptos[0].descuento = imp("0.02"); },
     [](const cfdi::Comprobante40&, const QByteArray& xml) { EXPECT_TRUE(xml.contains("Descuento=\"0.02\"")); }},
    {"exento", [](cfdi::Comprobante40& c) {
         c.conceptos[0].traslados = {{QStringLiteral("002"), QStringLiteral("Exento"), {}, {}, {}}};
     },
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         EXPECT_FALSE(xml.contains("TotalImpuestosTrasladados"));
         EXPECT_EQ(c.total, c.subTotal);
     }},
    {"iepsEIva", [](cfdi::Comprobante40& c) {
         c.conceptos[0].traslados = {{QStringLiteral("003"), QStringLiteral("Tasa"), imp("0.08"), {}, {}}, iva()};
         c.conceptos.push_back(linea("1", "100"));
         c.conceptos.back().traslados = {iva()};
     },
     [](const cfdi::Comprobante40& c, const QByteArray&) {
         ASSERT_EQ(c.traslados.size(), 2u);  // IEPS 8 %, IVA 16 % over both lines
         EXPECT_EQ(c.traslados[1].base, c.conceptos[0].importe + c.conceptos[1].importe);
     }},
    {"retencionesIsrEIva", [](cfdi::Comprobante40& c) {
         c.receptor.regimenFiscal = QStringLiteral("601");
         c.conceptos[0].retenciones = {{QStringLiteral("001"), QStringLiteral("Tasa"), imp("0.10"), {}, {}},
                                       {QStringLiteral("002"), QStringLiteral("Tasa"), imp("0.106667"), {}, {}}};
         c.conceptos.push_back(linea("1", "100"));
         c.conceptos.back().retenciones = {{QStringLiteral("001"), QStringLiteral("Tasa"), imp("0.10"), {}, {}}};
     },
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         // Each withheld tax once in the summary, the sum of the concepts' withholdings.
         ASSERT_EQ(c.retenciones.size(), 2u);
         EXPECT_EQ(c.retenciones[0].importe, c.conceptos[0].retenciones[0].importe + c.conceptos[1].retenciones[0].importe);
         EXPECT_TRUE(xml.contains("TotalImpuestosRetenidos"));
         EXPECT_TRUE(xml.contains("ObjetoImp=\"02\""));
         EXPECT_FALSE(xml.contains("ObjetoImp=\"01\""));
     }},
    {"impuestosLocales", [](cfdi::Comprobante40& c) {
         c.impuestosLocales.push_back({false, QStringLiteral("ISH"), imp("3"), imp("114.72")});
         c.impuestosLocales.push_back({true, QStringLiteral("CEDULAR"), imp("1"), imp("38.24")});
     },
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         EXPECT_EQ(c.total.texto(2), QStringLiteral("4512.49"));
         EXPECT_TRUE(xml.contains("Total=\"4512.49\""));
     }},
    {"donataria", [](cfdi::Comprobante40& c) {
         c.donatarias = cfdi::Donatarias{QStringLiteral("12345"), QDate(2024, 1, 15),
                                         QStringLiteral("Este comprobante ampara un donativo")};
     },
     [](const cfdi::Comprobante40&, const QByteArray& xml) { EXPECT_TRUE(xml.contains("donat:Donatarias")); }},
    {"cfdiRelacionado", [](cfdi::Comprobante40& c) {
         c.tipoDeComprobante = QStringLiteral("E");
         c.relacionados.push_back({QStringLiteral("01"), {QStringLiteral("6F35D3B5-3651-5370-BC2C-14CDBE384CD7")}});
     },
     [](const cfdi::Comprobante40&, const QByteArray& xml) { EXPECT_TRUE(xml.contains("cfdi:CfdiRelacionado ")); }},
    {"comercioExteriorPesos", comercioExterior,
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         // Pesos turned into dollars at the dollar's rate.
         EXPECT_EQ(c.comercioExterior->mercancias[0].valorDolares.texto(2), QStringLiteral("218.52"));
         EXPECT_TRUE(xml.contains("ValorUnitarioAduana=\"54.6307\""));
         EXPECT_TRUE(xml.contains("TipoCambioUSD=\"17.500000\""));
         EXPECT_TRUE(xml.contains("Exportacion=\"02\""));
         EXPECT_FALSE(xml.contains("NumRegIdTrib=\"\""));
     }},
    {"comercioExteriorDolares", [](cfdi::Comprobante40& c) {
         c.moneda = QStringLiteral("USD");
         c.tipoCambio = imp("17.5");
         comercioExterior(c);
         c.comercioExterior->mercancias[0].importe = imp("3824.15");
     },
     [](const cfdi::Comprobante40& c, const QByteArray&) {
         EXPECT_EQ(c.comercioExterior->totalUSD.texto(2), QStringLiteral("3824.15"));
     }},
    {"redondeoSeisLineas", [](cfdi::Comprobante40& c) {
         c.conceptos.clear();
         for (int i = 0; i < 6; ++i) {
             c.conceptos.push_back(linea("1", "100.05"));
             c.conceptos.back().traslados = {iva()};
         }
     },
     [](const cfdi::Comprobante40& c, const QByteArray&) {
         EXPECT_EQ(c.subTotal.texto(2), QStringLiteral("600.30"));
         EXPECT_EQ(c.traslados[0].importe.texto(2), QStringLiteral("96.06"));  // 6 x 16.01
         EXPECT_EQ(c.total.texto(2), QStringLiteral("696.36"));
     }},
    {"publicoEnGeneral", [](cfdi::Comprobante40& c) {
         c.receptor.rfc = QStringLiteral("XAXX010101000");
         c.receptor.nombre.clear();
         c.metodoPago = QStringLiteral("PPD");
     },
     [](const cfdi::Comprobante40& c, const QByteArray& xml) {
         EXPECT_EQ(c.receptor.nombre, QStringLiteral("PUBLICO EN GENERAL"));
         EXPECT_EQ(c.receptor.domicilioFiscal, QStringLiteral("86000"));
         EXPECT_TRUE(xml.contains("FormaPago=\"99\""));
         EXPECT_TRUE(xml.contains("UsoCFDI=\"S01\""));
     }},
};

class DocumentosCfdi : public ::testing::TestWithParam<Caso> {};

TEST_P(DocumentosCfdi, validaSellaYSuma)
{
    cfdi::Comprobante40 c = factura();
    GetParam().prepara(c);
    const QByteArray llave = lee("csd/eku9003173c9_2023/EKU9003173C9.key");
    const cfdi::CfdiSellado r = cfdi::emite(c, contexto(), llave, QStringLiteral("12345678a"));
    ASSERT_TRUE(r.ok()) << r.errores.join('\n').toStdString();
    EXPECT_FALSE(r.xml.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(oraculo::erroresXsd(r.xml).join(QLatin1Char('\n')).toStdString(), "") << r.xml.toStdString();
    EXPECT_EQ(r.cadena.toStdString(), oraculo::cadenaXslt(r.xml).toStdString());
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(r.xml).cadena, r.cadena);
    certFunciones f;
    EXPECT_TRUE(f.verificarSello(lee("csd/eku9003173c9_2023/EKU9003173C9.cer"), r.cadena, r.sello, 2));
    EXPECT_TRUE(r.xml.contains(("Sello=\"" + r.sello + "\"").toLatin1()));

    // The sums hold over what was written.
    Importe subTotal, descuento, traslados, retenciones;
    for (const cfdi::Concepto& k : c.conceptos) {
        EXPECT_EQ(k.importe, cfdi::redondea(k.cantidad.por(k.valorUnitario), cfdi::numeroDecimales(c.moneda)));
        subTotal += k.importe;
        descuento += k.descuento;
        for (const auto& t : k.traslados) traslados += t.importe;
        for (const auto& t : k.retenciones) retenciones += t.importe;
    }
    Importe locales;
    for (const auto& l : c.impuestosLocales) locales += l.retencion ? -l.importe : l.importe;
    EXPECT_EQ(c.subTotal, subTotal);
    EXPECT_EQ(c.descuento, descuento);
    EXPECT_EQ(c.total, subTotal - descuento + traslados - retenciones + locales);

    GetParam().revisa(c, r.xml);

    // Generating again gives the same bytes.
    cfdi::Comprobante40 otra = factura();
    GetParam().prepara(otra);
    EXPECT_EQ(cfdi::emite(otra, contexto(), llave, QStringLiteral("12345678a")).xml, r.xml);
}

INSTANTIATE_TEST_SUITE_P(Cfdi40, DocumentosCfdi, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

struct Rechazo {
    const char* nombre;
    std::function<void(cfdi::Comprobante40&, cfdi::ContextoVerificacion&)> prepara;
    const char* mensaje;
};

const Rechazo kRechazos[] = {
    {"sinCertificado", [](cfdi::Comprobante40& c, auto&) { c.noCertificado.clear(); c.certificado.clear(); },
     "No hay un certificado de sello digital vigente"},
    {"certificadoVencidoALaFecha", [](cfdi::Comprobante40&, cfdi::ContextoVerificacion& x) {
         x.certificadoValidoEn = [](const QDateTime&) { return false; };
     },
     "no es vigente a la fecha"},
    {"receptorSinNombre", [](cfdi::Comprobante40& c, auto&) { c.receptor.nombre = QStringLiteral("  "); },
     "El receptor no tiene nombre"},
    {"tipoDesconocido", [](cfdi::Comprobante40& c, auto&) { c.tipoDeComprobante = QString(); }, "no es válido"},
    {"fechaDeMasDe72Horas", [](cfdi::Comprobante40&, cfdi::ContextoVerificacion& x) {
         x.ahora = kFecha.addSecs(72 * 3600 + 1);
     },
     "más de 72 horas"},
    {"fechaFutura", [](cfdi::Comprobante40&, cfdi::ContextoVerificacion& x) { x.ahora = kFecha.addSecs(-1); },
     "posterior a la fecha y hora actual"},
    {"codigoPostalVacio", [](cfdi::Comprobante40& c, auto&) { c.lugarExpedicion = QStringLiteral("00000"); },
     "lugar de expedición"},
    {"codigoPostalFueraDeCatalogo", [](cfdi::Comprobante40&, cfdi::ContextoVerificacion& x) {
         x.existeCodigoPostal = [](const QString& cp) { return cp != QLatin1String("54700"); };
     },
     "no está en el catálogo"},
    {"relacionSinTipo", [](cfdi::Comprobante40& c, auto&) {
         c.relacionados.push_back({QString(), {QStringLiteral("6F35D3B5-3651-5370-BC2C-14CDBE384CD7")}});
     },
     "no tienen tipo de relación"},
    {"textoConBarra", [](cfdi::Comprobante40& c, auto&) { c.conceptos[0].descripcion = QStringLiteral("A|B"); },
     "contiene \"|\""},
    {"textoConControl", [](cfdi::Comprobante40& c, auto&) { c.receptor.nombre += QChar(0x07); },
     "caracteres de control"},
    {"nombreLargo", [](cfdi::Comprobante40& c, auto&) { c.emisor.nombre = QString(255, QLatin1Char('A')); },
     "excede 254"},
    {"tipoDeCambioCero", [](cfdi::Comprobante40& c, auto&) { c.moneda = QStringLiteral("USD"); c.tipoCambio = Importe(); },
     "tipo de cambio"},
    {"cantidadAduanaCero", [](cfdi::Comprobante40& c, auto&) {
         comercioExterior(c);
         c.comercioExterior->mercancias[0].cantidadAduana = Importe();
     },
     "cantidad en aduana"},
    {"dolarCero", [](cfdi::Comprobante40& c, auto&) {
         comercioExterior(c);
         c.comercioExterior->tipoCambioUSD = Importe();
     },
     "tipo de cambio del dólar"},
    {"sinLineas", [](cfdi::Comprobante40& c, auto&) { c.conceptos.clear(); }, "no tiene conceptos"},
    {"impuestoConBaseCero", [](cfdi::Comprobante40& c, auto&) { c.conceptos[0].descuento = imp("3824.15"); },
     "base cero"},
};

class RechazosCfdi : public ::testing::TestWithParam<Rechazo> {};

TEST_P(RechazosCfdi, seRechazaAntesDeSellarConSuMensaje)
{
    cfdi::Comprobante40 c = factura();
    cfdi::ContextoVerificacion ctx = contexto();
    GetParam().prepara(c, ctx);
    const cfdi::CfdiSellado r =
        cfdi::emite(c, ctx, lee("csd/eku9003173c9_2023/EKU9003173C9.key"), QStringLiteral("12345678a"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.errores.join('\n').contains(QString::fromUtf8(GetParam().mensaje))) << r.errores.join('\n').toStdString();
    EXPECT_TRUE(r.xml.isEmpty());
    EXPECT_TRUE(r.sello.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cfdi40, RechazosCfdi, ::testing::ValuesIn(kRechazos),
                         [](const ::testing::TestParamInfo<Rechazo>& i) { return std::string(i.param.nombre); });

TEST(EmisionCfdi, todasLasFallasSeDicenJuntas)
{
    cfdi::Comprobante40 c = factura();
    c.receptor.nombre.clear();
    c.lugarExpedicion.clear();
    c.conceptos[0].descripcion = QStringLiteral("x|y");
    const auto r = cfdi::emite(c, contexto(), QByteArray(), QString());
    EXPECT_GE(r.errores.size(), 3);
}

TEST(EmisionCfdi, unaLlaveQueNoAbreNoDejaSelloVacio)
{
    cfdi::Comprobante40 c = factura();
    const auto r = cfdi::emite(c, contexto(), lee("csd/eku9003173c9_2023/EKU9003173C9.key"), QStringLiteral("mala"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.xml.isEmpty());
    EXPECT_TRUE(r.errores.join(' ').contains(QStringLiteral("No se pudo sellar")));
}

}  // namespace

namespace {

TEST(EmisionCfdi, unImpuestoFueraDeLosLimitesDeSuBaseSeRechaza)
{
    cfdi::Comprobante40 c = factura();
    cfdi::aplicaReglasSat(c);
    cfdi::calculaTotales(c);
    EXPECT_TRUE(cfdi::verificaPreTimbrado(c, contexto()).isEmpty());
    // 3824.15 at 16 % is 611.864: 611.86 and 611.87 are within the bounds, 611.88 is not.
    ASSERT_EQ(c.conceptos[0].traslados[0].importe.texto(2), QStringLiteral("611.86"));
    c.conceptos[0].traslados[0].importe = imp("611.87");
    EXPECT_TRUE(cfdi::verificaPreTimbrado(c, contexto()).isEmpty());
    c.conceptos[0].traslados[0].importe = imp("611.88");
    EXPECT_TRUE(cfdi::verificaPreTimbrado(c, contexto()).join(' ').contains(QStringLiteral("no corresponde a su base")));
    c.conceptos[0].traslados[0].importe = imp("611.85");
    EXPECT_TRUE(cfdi::verificaPreTimbrado(c, contexto()).join(' ').contains(QStringLiteral("no corresponde a su base")));
}

}  // namespace
