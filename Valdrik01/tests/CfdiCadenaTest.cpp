// The original string built by the system's own tables against the expected strings of
// the samples and against the SAT's stylesheets themselves.
#include "OraculoSat.h"
#include "PruebaBD.h"
#include "cfdi/CadenaOriginal.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray lee(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "falta " << ruta.toStdString();
    return f.readAll();
}

struct CasoCadena {
    QString xml;       // sample, relative to samples/
    QString esperada;  // expected string file
    bool timbre;
};

// Every sample of the form (CFDI 4.0 unless told) with an expected original string (and
// stamp string).
std::vector<CasoCadena> casos(const char* espacio = "http://www.sat.gob.mx/cfd/4")
{
    std::vector<CasoCadena> v;
    const QString dir = prueba::dirSat() + QStringLiteral("/samples/expected");
    for (const QString& f : QDir(dir).entryList({QStringLiteral("*.cadena.txt")}, QDir::Files, QDir::Name)) {
        const bool timbre = f.endsWith(QStringLiteral(".tfd-cadena.txt"));
        const QString base = f.left(f.indexOf(timbre ? QStringLiteral(".tfd-cadena.txt") : QStringLiteral(".cadena.txt")));
        const QString xml = base.section(QStringLiteral("__"), 0, 0) + QLatin1Char('/')
                            + base.section(QStringLiteral("__"), 1) + QStringLiteral(".xml");
        const QByteArray contenido = lee(prueba::dirSat() + QStringLiteral("/samples/") + xml);
        if (!contenido.contains(espacio)) continue;
        v.push_back({xml, dir + QLatin1Char('/') + f, timbre});
    }
    return v;
}

TEST(CadenaOriginal, igualALaEsperadaYALaDeLaHojaDelSatEnCadaMuestra)
{
    auto lista = casos();
    ASSERT_GE(lista.size(), 15u);
    // CFDI 3.3 (with payments 1.0), kept for documents first issued in it.
    const auto lista33 = casos("http://www.sat.gob.mx/cfd/3");
    ASSERT_GE(lista33.size(), 4u);
    lista.insert(lista.end(), lista33.begin(), lista33.end());
    for (const CasoCadena& c : lista) {
        const QByteArray xml = lee(prueba::dirSat() + QStringLiteral("/samples/") + c.xml);
        cfdi::ResultadoCadena r;
        if (c.timbre) {
            // The stamp alone, as the stamp's string is built from its element.
            const int i = xml.indexOf("<tfd:TimbreFiscalDigital");
            ASSERT_GE(i, 0) << c.xml.toStdString();
            const int f = xml.indexOf("/>", i);
            QByteArray tfd = xml.mid(i, f + 2 - i);
            if (!tfd.contains("xmlns:tfd="))
                tfd.replace("<tfd:TimbreFiscalDigital", "<tfd:TimbreFiscalDigital xmlns:tfd=\"http://www.sat.gob.mx/TimbreFiscalDigital\"");
            r = cfdi::cadenaOriginalDeXml(tfd);
        } else {
            r = cfdi::cadenaOriginalDeXml(xml);
        }
        ASSERT_TRUE(r.ok()) << c.xml.toStdString() << ": " << r.error.toStdString();
        EXPECT_EQ(r.cadena.toStdString(), lee(c.esperada).toStdString())
            << c.xml.toStdString() << (c.timbre ? " (timbre)" : "");
        EXPECT_EQ(r.cadena.toStdString(), oraculo::cadenaXslt(xml, c.timbre).toStdString())
            << c.xml.toStdString();
    }
}

TEST(CadenaOriginal, reglasDeValoresOpcionalesYEspacios)
{
    const QByteArray xml =
        "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/4\" Version=\"4.0\" Serie=\"\" "
        "Fecha=\"2024-01-01T00:00:00\" NoCertificado=\"1\" SubTotal=\" 10.00\" Moneda=\"MXN\" "
        "Total=\"10.00\" TipoDeComprobante=\"I\" Exportacion=\"01\" LugarExpedicion=\"01000\">"
        "<cfdi:Emisor Rfc=\"EKU9003173C9\" Nombre=\"  ESCUELA \t KEMPER\r\nURGATE  \" RegimenFiscal=\"601\"/>"
        "<cfdi:Receptor Rfc=\"XAXX010101000\" Nombre=\"PUBLICO  EN GENERAL\" DomicilioFiscalReceptor=\"01000\" "
        "RegimenFiscalReceptor=\"616\" UsoCFDI=\"S01\"/>"
        "<cfdi:Conceptos><cfdi:Concepto ClaveProdServ=\"01010101\" Cantidad=\"1\" ClaveUnidad=\"H87\" "
        "Descripcion=\"Año  ñ\u00a0x\" ValorUnitario=\"10.00\" Importe=\"10.00\" ObjetoImp=\"01\"/></cfdi:Conceptos>"
        "<cfdi:Addenda><otra Valor=\"no\"/></cfdi:Addenda>"
        "</cfdi:Comprobante>";
    const auto r = cfdi::cadenaOriginalDeXml(xml);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.cadena, oraculo::cadenaXslt(xml));
    // An empty optional attribute that exists is still written: the generator must
    // never write one. The addenda is not part of the string.
    EXPECT_TRUE(r.cadena.startsWith("||4.0||2024-01-01T00:00:00|"));
    EXPECT_TRUE(r.cadena.contains("|ESCUELA KEMPER URGATE|"));
    EXPECT_FALSE(r.cadena.contains("no"));

    const QByteArray raro =
        "<cfdi:Comprobante xmlns:cfdi=\"http://www.sat.gob.mx/cfd/4\" Version=\"4.0\"><cfdi:Complemento>"
        "<x:Desconocido xmlns:x=\"urn:x\" A=\"1\"/></cfdi:Complemento></cfdi:Comprobante>";
    EXPECT_FALSE(cfdi::cadenaOriginalDeXml(raro).ok());
    EXPECT_FALSE(cfdi::cadenaOriginalDeXml("<a/>").ok());
    EXPECT_FALSE(cfdi::cadenaOriginalDeXml("no es xml").ok());
}

}  // namespace

namespace {

// The schema oracle itself: it accepts the SAT's valid samples and catches a broken one.
TEST(EsquemasSat, aceptanLasMuestrasYRechazanUnValorFueraDeCatalogo)
{
    const QByteArray xml = lee(prueba::dirSat() + QStringLiteral("/samples/cfdi40/cfdiutils-cfdi40-valid.xml"));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
    QByteArray roto = xml;
    roto.replace("Moneda=\"MXN\"", "Moneda=\"ZZZ\"");
    ASSERT_NE(roto, xml);
    EXPECT_FALSE(oraculo::erroresXsd(roto).isEmpty());
}

}  // namespace
