// Retention certificates 2.0: the original string of published certificates equals the
// SAT's expected one; a certificate of dividends is valid against the retentions and
// dividends schemas, its string equal to the stylesheet's and its seal verified; an
// unknown tax is left out rather than written empty, and a receiver without a name is
// refused.
#include "CfdiEmpresa.h"
#include "OraculoSat.h"
#include "PruebaBD.h"
#include "cfdi/CadenaOriginal.h"
#include "cfdi/Retenciones20.h"
#include "cfdi/VldOSSLFunc01.h"
#include "platform/reloj/Reloj.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using cfdi::Importe;

namespace {

QByteArray lee(const QString& relativo)
{
    QFile f(prueba::dirSat() + QLatin1Char('/') + relativo);
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << relativo.toStdString();
    return f.readAll();
}

Importe imp(const char* t)
{
    return Importe::deTexto(QString::fromLatin1(t)).value();
}

class MuestraRetenciones : public ::testing::TestWithParam<const char*> {};

TEST_P(MuestraRetenciones, laCadenaEsLaEsperada)
{
    const QString nombre = QString::fromLatin1(GetParam());
    const QByteArray xml = lee(QStringLiteral("samples/retenciones/%1.xml").arg(nombre));
    const QByteArray esperada = lee(QStringLiteral("samples/expected/retenciones__%1.cadena.txt").arg(nombre)).trimmed();
    const cfdi::ResultadoCadena r = cfdi::cadenaOriginalDeXml(xml);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.cadena.toStdString(), esperada.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Retenciones20, MuestraRetenciones,
                         ::testing::Values("cfdiutils-retenciones20", "cfdiexpresiones-ret20-mexican-fake"));

const QDateTime kFecha(QDate(2025, 2, 19), QTime(9, 30, 5));

cfdi::Retenciones20 dividendos()
{
    cfdi::Retenciones20 r;
    r.folioInt = QStringLiteral("15");
    r.fechaExp = kFecha;
    r.noCertificado = QStringLiteral("30001000000500003416");
    certFunciones f;
    r.certificado = f.dameBase64Cert(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer")));
    r.cveRetenc = QStringLiteral("14");
    r.lugarExpRetenc = QStringLiteral("86000");
    r.emisor = {QStringLiteral("EKU9003173C9"), QStringLiteral("ESCUELA KEMPER URGATE"), QStringLiteral("601")};
    r.receptor = {QStringLiteral("MCI7306249Y1"), QStringLiteral("MUNICIPIO DE CUAUTITLAN IZCALLI"), QStringLiteral("54700")};
    r.mesIni = 1;
    r.mesFin = 12;
    r.ejercicio = 2024;
    r.montoTotOperacion = imp("10000");
    r.montoTotGrav = imp("10000");
    r.montoTotRet = imp("1000");
    r.impRetenidos.push_back({imp("10000"), QStringLiteral("001"), imp("1000"), QStringLiteral("01")});
    cfdi::Dividendos10 d;
    d.cveTipDivOUtil = QStringLiteral("01");
    d.montISRAcredRetMexico = imp("1000");
    d.montISRAcredNal = imp("1000");
    d.montDivAcumNal = imp("10000");
    d.proporcionRem = imp("0.5");
    r.dividendos = d;
    return r;
}

cfdi::ContextoVerificacion contexto()
{
    cfdi::ContextoVerificacion ctx;
    ctx.ahora = kFecha.addSecs(3600);
    ctx.certificadoValidoEn = [](const QDateTime&) { return true; };
    return ctx;
}

cfdi::CfdiSellado emite(const cfdi::Retenciones20& r)
{
    return cfdi::emiteRetenciones(r, contexto(), lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key")),
                                  QStringLiteral("12345678a"));
}

TEST(Retenciones20, dividendosValidosConLaCadenaDelSat)
{
    const cfdi::CfdiSellado s = emite(dividendos());
    ASSERT_TRUE(s.ok()) << s.errores.join('\n').toStdString();
    EXPECT_EQ(oraculo::erroresXsd(s.xml).join('\n').toStdString(), "") << s.xml.toStdString();
    EXPECT_EQ(s.cadena.toStdString(), oraculo::cadenaXsltRetenciones(s.xml).toStdString());
    certFunciones f;
    EXPECT_TRUE(f.verificarSello(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer")), s.cadena, s.sello, 2));
    EXPECT_TRUE(s.xml.contains("FechaExp=\"2025-02-19T09:30:05\""));
    EXPECT_TRUE(s.xml.contains("ProporcionRem=\"0.5000\""));
    EXPECT_TRUE(s.xml.contains("TipoSocDistrDiv=\"Sociedad Nacional\""));
    EXPECT_TRUE(s.xml.contains("xmlns:dividendos=\"http://www.sat.gob.mx/esquemas/retencionpago/1/dividendos\""));
}

TEST(Retenciones20, unImpuestoDesconocidoNoSeEscribeVacio)
{
    cfdi::Retenciones20 r = dividendos();
    r.impRetenidos[0].impuestoRet.clear();
    const cfdi::CfdiSellado s = emite(r);
    ASSERT_TRUE(s.ok()) << s.errores.join('\n').toStdString();
    EXPECT_FALSE(s.xml.contains("ImpuestoRet"));
    EXPECT_EQ(oraculo::erroresXsd(s.xml).join('\n').toStdString(), "");
    EXPECT_EQ(s.cadena.toStdString(), oraculo::cadenaXsltRetenciones(s.xml).toStdString());
}

struct Rechazo {
    const char* nombre;
    std::function<void(cfdi::Retenciones20&)> prepara;
    const char* mensaje;
};

const Rechazo kRechazos[] = {
    {"receptorSinNombre", [](cfdi::Retenciones20& r) { r.receptor.nombre = QStringLiteral(" "); }, "no tiene nombre"},
    {"sinCertificado", [](cfdi::Retenciones20& r) { r.noCertificado.clear(); }, "No hay certificados configurados"},
    {"periodoSinMes", [](cfdi::Retenciones20& r) { r.mesIni = 0; }, "periodo de la retención"},
    {"totalQueNoSuma", [](cfdi::Retenciones20& r) { r.montoTotRet = imp("999.99"); }, "no es la suma"},
    {"lugarSinCodigo", [](cfdi::Retenciones20& r) { r.lugarExpRetenc = QStringLiteral("00000"); }, "lugar de expedición"},
};

class RechazoRetenciones : public ::testing::TestWithParam<Rechazo> {};

TEST_P(RechazoRetenciones, noSeSella)
{
    cfdi::Retenciones20 r = dividendos();
    GetParam().prepara(r);
    const cfdi::CfdiSellado s = emite(r);
    EXPECT_TRUE(s.xml.isEmpty());
    EXPECT_TRUE(s.errores.join('\n').contains(QString::fromUtf8(GetParam().mensaje))) << s.errores.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Retenciones20, RechazoRetenciones, ::testing::ValuesIn(kRechazos),
                         [](const ::testing::TestParamInfo<Rechazo>& i) { return std::string(i.param.nombre); });

// --- from a document of the template company

class RetencionesBD : public EmpresaCfdi {
protected:
    void SetUp() override
    {
        EmpresaCfdi::SetUp();
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (3, 'ISR', '001')").arg(tabla("CLIDE_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, CodPos, CFDIRazonSocial) values "
                               "(7, 1, 'Municipio', 54700, ' municipio de  cuautitlan izcalli ')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre) values "
                               "(330001, 'R', 15, 20250219, 93005, 7, 'MCI-730624-9Y1', 'Municipio')").arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Ejercicio, MesIni, MesFin, TipoRet, TotOper, TotGrav, "
                               "TotExento, TotRet, DivTipoDiv, DivTipoSoc, DivMontISRAcredRetMexico, DivMontISRAcredNal, "
                               "DivMontDivAcumNal, DivRemanente) values (330001, 'R', 15, 2024, 1, 12, 13, 10000, 10000, 0, "
                               "1000, 0, 0, 1000, 1000, 10000, 50)").arg(tabla("DORIP_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, MNMonto, TImpto1, MNImpto1, CampoP) values "
                               "(330001, 'R', 15, 1, 10000, 3, 1000, 0)").arg(tabla("MOVTO_")));
    }
};

TEST_F(RetencionesBD, dividendosDelDocumentoEnSuArchivoYSuFila)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(10, 0)));
    const QByteArray xml = motor->generarXMLRetInfPago20(330001, QStringLiteral("R"), 15);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-RIPR15.xml"));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXsltRetenciones(xml).toStdString());
    EXPECT_TRUE(xml.contains("CveRetenc=\"14\""));
    EXPECT_TRUE(xml.contains("NomDenRazSocR=\"MUNICIPIO DE CUAUTITLAN IZCALLI\""));
    EXPECT_TRUE(xml.contains("ImpuestoRet=\"001\""));
    EXPECT_TRUE(xml.contains("TipoPagoRet=\"01\""));
    EXPECT_TRUE(xml.contains("CveTipDivOUtil=\"01\""));
    EXPECT_TRUE(xml.contains("ProporcionRem=\"0.5000\""));
    EXPECT_EQ(motor->totalDocto.texto(2), QStringLiteral("9000.00"));
    EXPECT_EQ(fila(QStringLiteral("select FEXml from %1 where Tipo = 330001").arg(tabla("DOCTO_"))).value("FEXML")
                  .toString().toLatin1(), xml);
}

TEST_F(RetencionesBD, sinNombreDelReceptorNoSeEmite)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(10, 0)));
    ejecuta(QStringLiteral("update %1 set CFDIRazonSocial = null").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set Nombre = ' ' where Tipo = 330001").arg(tabla("DOCTO_")));
    EXPECT_TRUE(motor->generarXMLRetInfPago20(330001, QStringLiteral("R"), 15).isEmpty());
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("no tiene nombre"))) << motor->mensaje.toStdString();
    EXPECT_TRUE(fila(QStringLiteral("select FEXml from %1 where Tipo = 330001").arg(tabla("DOCTO_"))).value("FEXML").isNull());
}

}  // namespace
