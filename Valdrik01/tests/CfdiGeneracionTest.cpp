// CFDI 4.0 generated from a document of the template company: the bytes written to the
// file, stored in the row and returned are the same, valid and sealed; a document the SAT
// would refuse is refused before anything is sealed, written or stored.
#include "CfdiXmlPrueba.h"
#include "EmpresaObjetosDatos.h"
#include "OraculoSat.h"
#include "cfdi/CadenaOriginal.h"
#include "cfdi/Certificados.h"
#include "cfdi/VldCFD.h"
#include "cfdi/VldOSSLFunc01.h"
#include "platform/reloj/Reloj.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

QString sat(const char* relativo)
{
    return prueba::dirSat() + QLatin1Char('/') + QString::fromUtf8(relativo);
}

class GeneracionCfdi : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        rfcAntes = RFCFiscal;
        RFCFiscal = QStringLiteral("EKU9003173C9");
        ASSERT_TRUE(dir.isValid());
        instal.FERutaXML = dir.path();
        instal.FEDECodPos = QStringLiteral("86000");
        instal.FENombreFiscalXML = QStringLiteral("ESCUELA  KEMPER URGATE ");
        instal.FE33RegFiscal = QStringLiteral("601");
        instal.restCFDAgruparPorDia = 0;
        cfdi::Certificados c(db(), tabla("CFDCE_"));
        const auto v = c.valida(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"),
                                sat("csd/eku9003173c9_2023/EKU9003173C9.key"), QStringLiteral("12345678a"), RFCFiscal);
        c.agrega(v, sat("csd/eku9003173c9_2023/EKU9003173C9.cer"), sat("csd/eku9003173c9_2023/EKU9003173C9.key"),
                 QStringLiteral("12345678a"), QString());
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, ImptoN, TasaReportar) "
                               "values (1, 'IVA', '002', 'Tasa', 16, 15)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (1, 'Pieza', 'H87')").arg(tabla("UNIDA_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UVta, Impto1, ClaveSAT) values "
                               "('GAMEPAD007', 'Control ñandú', 1, 1, '52161557')").arg(tabla("ARTIC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (1, 'Efectivo', '01')").arg(tabla("TPPGO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, CodPos, CFDIRazonSocial, CFDIRegFiscal) values "
                               "(7, 1, 'Municipio', 54700, 'municipio de  cuautitlan izcalli', '603')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, "
                               "MetodoPago, CFDI33UsoCFDI, FiscCPgo) values (600, 'A', 15, 20250219, 83229, 7, "
                               "'MCI-730624-9Y1', 'Municipio', 0, 1, 'G03', 0)").arg(tabla("DOCTO_")));
        for (int l = 1; l <= 6; ++l)
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                                   "MNMonto, IDescto, MNIDescto) values (600, 'A', 15, %2, 'GAMEPAD007', 1, 100.05, "
                                   "100.05, 100.05, 100.05, 0, 0)").arg(tabla("MOVTO_")).arg(l));
        motor = std::make_unique<cCFD>(consulta.get());
    }
    void TearDown() override
    {
        motor.reset();
        RFCFiscal = rfcAntes;
        EmpresaObjetosDatos::TearDown();
    }

    QTemporaryDir dir;
    QString rfcAntes;
    std::unique_ptr<cCFD> motor;
};

TEST_F(GeneracionCfdi, losMismosBytesEnArchivoFilaYResultado)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-FACA15.xml"));
    QFile f(motor->rutaXML);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);

    const QVariantMap fila = this->fila(QStringLiteral("select FEXml, FECadOrig, FESello, FENoCert, FEVersion from %1 "
                                                       "where Tipo = 600 and Serie = 'A' and NoDocto = 15").arg(tabla("DOCTO_")));
    EXPECT_EQ(fila.value("FEXML").toString().toLatin1(), xml);
    const QByteArray cadena = fila.value("FECADORIG").toString().toLatin1();
    EXPECT_TRUE(cadena.contains("Control ñandú"));  // UTF-8 bytes, as sealed
    EXPECT_EQ(cadena, cfdi::cadenaOriginalDeXml(xml).cadena);
    EXPECT_EQ(cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_EQ(fila.value("FENOCERT").toString(), QStringLiteral("30001000000500003416"));
    EXPECT_DOUBLE_EQ(fila.value("FEVERSION").toDouble(), 4.0);
    QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(certFunciones().verificarSello(cer.readAll(), cadena, fila.value("FESELLO").toString(), 2));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");

    // Six lines of 100.05 at 16 %: the summary is the concepts' sum, at the tax's own rate.
    EXPECT_TRUE(xml.contains("SubTotal=\"600.30\""));
    EXPECT_TRUE(xml.contains("TotalImpuestosTrasladados=\"96.06\""));
    EXPECT_TRUE(xml.contains("Total=\"696.36\""));
    EXPECT_FALSE(xml.contains("0.150000"));
    EXPECT_EQ(motor->totalDocto.texto(2), QStringLiteral("696.36"));
    EXPECT_TRUE(xml.contains("Rfc=\"MCI7306249Y1\""));
    EXPECT_TRUE(xml.contains("Nombre=\"MUNICIPIO DE CUAUTITLAN IZCALLI\""));
    EXPECT_TRUE(xml.contains("Nombre=\"ESCUELA KEMPER URGATE\""));
    EXPECT_EQ(motor->rfcReceptor, QStringLiteral("MCI7306249Y1"));

    // Generating again gives the same bytes.
    const QByteArray otra = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    EXPECT_EQ(otra, xml);
}

TEST_F(GeneracionCfdi, unDocumentoQueElSatRechazariaNoSeSellaNiSeGuarda)
{
    ejecuta(QStringLiteral("update %1 set CFDIRazonSocial = null").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set Nombre = '  '").arg(tabla("DOCTO_")));
    instal.FEDECodPos = QStringLiteral(" ");
    instal.FEDFCodPos = QStringLiteral(" ");
    // Four days after the document's date.
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 23), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("El receptor no tiene nombre")));
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("más de 72 horas")));
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("lugar de expedición")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty() ||
                QDir(dir.path() + QStringLiteral("/2025/02-feb")).entryList(QDir::Files).isEmpty());
    const QVariantMap fila = this->fila(QStringLiteral("select FEXml, FESello from %1").arg(tabla("DOCTO_")));
    EXPECT_TRUE(fila.value("FEXML").isNull());
    EXPECT_TRUE(fila.value("FESELLO").isNull());
}

TEST_F(GeneracionCfdi, tiposQueNoSonDeEsteGenerador)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    EXPECT_TRUE(motor->generarXMLCFDv40(700, QStringLiteral("A"), 15, QString(), false, false, false).isEmpty());
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("no se puede emitir")));
    motor->esFacturaGlobal = true;
    EXPECT_TRUE(motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false).isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("factura global")));
}

}  // namespace

namespace {

TEST_F(GeneracionCfdi, impuestosLocalesDelDocumentoEnSuComplementoYEnElTotal)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, TIPO) values (1, 'ISH', 0)").arg(tabla("CATOI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, TIPO) values (2, 'CEDULAR', 1)").arg(tabla("CATOI_")));
    // Two lines with the same tax and rate add up; the retention comes first.
    for (int l = 1; l <= 2; ++l)
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Codigo, PImpto1, Impto1, MnImpto1) "
                               "values (600, 'A', 15, %2, 1, 3, 3.0015, 3.0015)").arg(tabla("OTIMP_")).arg(l));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Codigo, PImpto1, Impto1, MnImpto1) "
                           "values (600, 'A', 15, 1, 2, 1, 6.00, 6.00)").arg(tabla("OTIMP_")));
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(xml.contains("implocal:RetencionesLocales ImpLocRetenido=\"CEDULAR\" TasadeRetencion=\"1.00\" Importe=\"6.00\""));
    EXPECT_TRUE(xml.contains("implocal:TrasladosLocales ImpLocTrasladado=\"ISH\" TasadeTraslado=\"3.00\" Importe=\"6.00\""));
    // 696.36 + 6.00 - 6.00, with the currency's decimals.
    EXPECT_TRUE(xml.contains("Total=\"696.36\""));
    EXPECT_LT(xml.indexOf("RetencionesLocales"), xml.indexOf("TrasladosLocales"));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
}

}  // namespace

namespace {

TEST_F(GeneracionCfdi, facturaDeExportacionEnPesosConSuComplemento)
{
    enciendeModulo(QStringLiteral("CFDI: Complemento Comercio Exterior"));
    instal.cfdiCCEEstado = QStringLiteral("SON");
    instal.cfdiCCECodPostal = QStringLiteral("86000");
    instal.cfdiCCEMunicipio = QStringLiteral(" ");
    instal.cfdiCCEPoblacion = QStringLiteral(" ");
    instal.FEDFCalle = QStringLiteral("AV REFORMA");
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, ClaveSAT, ClaveCCE) "
                           "values (2, 0, 0, 0, 0, 'Estados Unidos', 'USA', 'USA')").arg(tabla("CNTRY_")));
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, ClaveCCE) "
                           "values (2, 5, 0, 0, 0, 'Texas', 'TX')").arg(tabla("CNTRY_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Domicilio, CodPosEx, Pais, Estado, CFDIRazonSocial, "
                           "CCEConComplemento, CCENumRegIdTribCli) values (8, 1, 'Acme', 'MAIN ST', '78000', 2, 5, "
                           "'ACME IMPORTS INC', 1, '121585958')").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set CliPro = 8, RegFed = 'XEXX010101000', CFDI33UsoCFDI = 'S01', TCambio = 17.5")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set CFDIRegFiscal = '616', CodPos = 86000 where Codigo = 8").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set CCEFraccionArancelaria = '95041001', ClaveSAT = '52161557'").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("update %1 set ClaveCCE = '06'").arg(tabla("UNIDA_")));
    ejecuta(QStringLiteral("update %1 set ImptoN = 0").arg(tabla("IMPTO_")));
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(xml.contains("Exportacion=\"02\""));
    // 100.05 pesos at 17.5 pesos a dollar, each line.
    EXPECT_TRUE(xml.contains("ValorDolares=\"5.72\""));
    EXPECT_TRUE(xml.contains("TotalUSD=\"34.32\""));
    EXPECT_TRUE(xml.contains("ResidenciaFiscal=\"USA\""));
    // Settings left blank are not written as blanks.
    EXPECT_FALSE(xml.contains("Municipio=\" \""));
    EXPECT_FALSE(xml.contains("Localidad=\" \""));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
}

}  // namespace

namespace {

TEST_F(GeneracionCfdi, notaDeCreditoConSuOrigenYSuListaDeRelacionados)
{
    ejecuta(QStringLiteral("update %1 set CFDIUUID = '6F35D3B5-3651-5370-BC2C-14CDBE384CD7'").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, "
                           "MetodoPago, CFDI33UsoCFDI, OriTipo, OriSerie, OriNoDocto, CFDITipoRelacion) values "
                           "(300002, 'A', 16, 20250219, 83229, 7, 'MCI7306249Y1', 'x', 0, 1, 'G02', 600, 'A', 15, '')")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                           "MNMonto, IDescto, MNIDescto) values (300002, 'A', 16, 1, 'GAMEPAD007', 1, 10, 10, 10, 10, 0, 0)")
                .arg(tabla("MOVTO_")));
    for (const char* u : {"11111111-2222-3333-4444-555555555555", "AAAAAAAA-2222-3333-4444-555555555555"})
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto, UUID) values "
                               "(300002, 'A', 16, 600, 'A', 15, '%2')").arg(tabla("DOCDR_"), QLatin1String(u)));
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    // The list's relation type is empty: refused, nothing sealed.
    EXPECT_TRUE(motor->generarXMLCFDv40(300002, QStringLiteral("A"), 16, QString(), false, false, false).isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("no tienen tipo de relación"))) << motor->mensaje.toStdString();

    ejecuta(QStringLiteral("update %1 set CFDITipoRelacion = '07' where Tipo = 300002").arg(tabla("DOCTO_")));
    const QByteArray xml = motor->generarXMLCFDv40(300002, QStringLiteral("A"), 16, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(xml.contains("TipoDeComprobante=\"E\""));
    EXPECT_EQ(xml.count("<cfdi:CfdiRelacionados "), 2);
    EXPECT_TRUE(xml.contains("<cfdi:CfdiRelacionados TipoRelacion=\"07\"><cfdi:CfdiRelacionado UUID=\"6F35D3B5"));
    EXPECT_EQ(xml.count("<cfdi:CfdiRelacionado "), 3);
    EXPECT_TRUE(motor->rutaXML.endsWith(QStringLiteral("EKU9003173C9-NCREA16.xml")));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
}

}  // namespace

namespace {

TEST_F(GeneracionCfdi, codigosDelClienteYCartaPorteQueNoSePuedeOmitir)
{
    ejecuta(QStringLiteral("update %1 set UsaAddenda = 9").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (CODART, PROVEEDOR, CODPROV) values ('GAMEPAD007', 7, 'WM-778')")
                .arg(tabla("ARTCL_")));
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(xml.contains("NoIdentificacion=\"WM-778\""));

    enciendeModulo(QStringLiteral("CFDI: Complemento Carta Porte"));
    ejecuta(QStringLiteral("update %1 set CAPOActivo = 1").arg(tabla("DOCTO_")));
    ASSERT_TRUE(Instalacion::esCartaPorte());
    EXPECT_TRUE(motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false).isEmpty());
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("Carta Porte")));
}

}  // namespace

// CFDI 3.3 of the same document: the SAT's 3.3 schema and stylesheet accept it, its seal
// verifies, and what 3.3 does not have is not written.
namespace {

TEST_F(GeneracionCfdi, cfdi33_validoSelladoYConLaCadenaDelSat)
{
    ejecuta(QStringLiteral("update %1 set IDescto = 10, MNIDescto = 10 where Linea = 2").arg(tabla("MOVTO_")));
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv33(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-FACA15.xml"));
    QFile f(motor->rutaXML);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");

    const QVariantMap fila = this->fila(QStringLiteral("select FEXml, FECadOrig, FESello, FENoCert, FEVersion from %1 "
                                                       "where Tipo = 600 and Serie = 'A' and NoDocto = 15").arg(tabla("DOCTO_")));
    EXPECT_EQ(fila.value("FEXML").toString().toLatin1(), xml);
    const QByteArray cadena = fila.value("FECADORIG").toString().toLatin1();
    EXPECT_TRUE(cadena.startsWith("||3.3|A|15|2025-02-19T08:32:29|01|"));
    EXPECT_EQ(cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_DOUBLE_EQ(fila.value("FEVERSION").toDouble(), 3.3);
    QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(certFunciones().verificarSello(cer.readAll(), cadena, fila.value("FESELLO").toString(), 2));

    EXPECT_TRUE(xml.contains("xmlns:cfdi=\"http://www.sat.gob.mx/cfd/3\""));
    EXPECT_TRUE(xml.contains("Version=\"3.3\""));
    EXPECT_FALSE(xml.contains("Exportacion="));
    EXPECT_FALSE(xml.contains("ObjetoImp="));
    EXPECT_FALSE(xml.contains("DomicilioFiscalReceptor="));
    EXPECT_FALSE(xml.contains("RegimenFiscalReceptor="));
    // The receiver as the document names it; every concept carries its discount, also 0.00.
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"MCI7306249Y1\" Nombre=\"Municipio\" UsoCFDI=\"G03\"/>"));
    EXPECT_EQ(xml.count("Descuento=\"0.00\""), 5);
    EXPECT_TRUE(xml.contains("Descuento=\"10.00\""));
    // Six lines of 100.05, one with 10.00 off, at 16 %: the summary carries no base.
    EXPECT_TRUE(xml.contains("SubTotal=\"600.30\""));
    EXPECT_TRUE(xml.contains("TotalImpuestosTrasladados=\"94.46\""));
    EXPECT_TRUE(xml.contains("Total=\"684.76\""));
    EXPECT_TRUE(xml.contains("<cfdi:Traslado Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" "
                             "Importe=\"94.46\"/>"));
    EXPECT_EQ(motor->totalDocto.texto(2), QStringLiteral("684.76"));
}

// Where 3.3 differs from 4.0 in what it accepts: a receiver without a name is issued
// without it, an exempt-only document has no tax summary, and the relations are one.
TEST_F(GeneracionCfdi, cfdi33_loQueSoloEsDeLaVersion40NoLoDetiene)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set Nombre = '  '").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set FactorSAT = 'Exento', ImptoN = 0").arg(tabla("IMPTO_")));
    const QByteArray xml = motor->generarXMLCFDv33(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
    EXPECT_EQ(oraculo::cadenaXslt(xml).toStdString(),
              this->fila(QStringLiteral("select FECadOrig from %1 where Tipo = 600").arg(tabla("DOCTO_")))
                  .value("FECADORIG").toString().toLatin1().toStdString());
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"MCI7306249Y1\" UsoCFDI=\"G03\"/>"));
    EXPECT_TRUE(xml.contains("TipoFactor=\"Exento\"/>"));
    EXPECT_FALSE(xml.contains("TotalImpuestosTrasladados"));
    EXPECT_TRUE(xml.contains("Total=\"600.30\""));

    // A credit note with its origin and its own list: one CfdiRelacionados with the list's kind.
    ejecuta(QStringLiteral("update %1 set CFDIUUID = '6F35D3B5-3651-5370-BC2C-14CDBE384CD7' where Tipo = 600")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, "
                           "MetodoPago, CFDI33UsoCFDI, OriTipo, OriSerie, OriNoDocto, CFDITipoRelacion) values "
                           "(300002, 'A', 16, 20250219, 83229, 7, 'MCI7306249Y1', 'x', 0, 1, 'G02', 600, 'A', 15, '07')")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                           "MNMonto, IDescto, MNIDescto) values (300002, 'A', 16, 1, 'GAMEPAD007', 1, 10, 10, 10, 10, 0, 0)")
                .arg(tabla("MOVTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto, UUID) values "
                           "(300002, 'A', 16, 600, 'A', 15, '11111111-2222-3333-4444-555555555555')").arg(tabla("DOCDR_")));
    const QByteArray nota = motor->generarXMLCFDv33(300002, QStringLiteral("A"), 16, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(nota).join('\n').toStdString(), "");
    EXPECT_EQ(nota.count("<cfdi:CfdiRelacionados "), 1);
    EXPECT_TRUE(nota.contains("<cfdi:CfdiRelacionados TipoRelacion=\"07\"><cfdi:CfdiRelacionado "
                              "UUID=\"6F35D3B5-3651-5370-BC2C-14CDBE384CD7\"/><cfdi:CfdiRelacionado "
                              "UUID=\"11111111-2222-3333-4444-555555555555\"/></cfdi:CfdiRelacionados>"));
    EXPECT_TRUE(nota.contains("TipoDeComprobante=\"E\""));
}

TEST_F(GeneracionCfdi, cfdi33_loQueEstaVersionNoGeneraSeRechazaConSuMotivo)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const struct {
        int tipo;
        const char* motivo;
    } casos[] = {{700, "no se puede emitir como CFDI 3.3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        motor->exito = true;
        EXPECT_TRUE(motor->generarXMLCFDv33(c.tipo, QStringLiteral("A"), 15, QString(), false, false, false).isEmpty());
        EXPECT_FALSE(motor->exito);
        EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(c.motivo))) << motor->mensaje.toStdString();
    }
    EXPECT_TRUE(this->fila(QStringLiteral("select FEXML from %1 where Tipo = 600").arg(tabla("DOCTO_")))
                    .value("FEXML").isNull());
}

// An export invoice in dollars under CFDI 3.3: the foreign-trade complement 1.1 with the
// operation kind, the subdivision and the receiver's registration in cfdi:Receptor; valid
// against the SAT's schemas, with the 3.3 stylesheet's original string. Without the
// module the invoice keeps the receiver's foreign data and has no complement.
TEST_F(GeneracionCfdi, cfdi33_facturaDeExportacionConComercioExterior11)
{
    enciendeModulo(QStringLiteral("CFDI: Complemento Comercio Exterior"));
    instal.cfdiCCEEstado = QStringLiteral("SON");
    instal.cfdiCCECodPostal = QStringLiteral("86000");
    instal.cfdiCCEMunicipio = QStringLiteral(" ");
    instal.cfdiCCEPoblacion = QStringLiteral(" ");
    instal.FEDFCalle = QStringLiteral("AV REFORMA");
    instal.regimenFiscal = 1;
    instal.repLegalCURP = QStringLiteral("PEPJ800101HDFRRN09");
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, ClaveSAT, ClaveCCE) "
                           "values (2, 0, 0, 0, 0, 'Estados Unidos', 'USA', 'USA')").arg(tabla("CNTRY_")));
    ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, ClaveCCE) "
                           "values (2, 5, 0, 0, 0, 'Texas', 'TX')").arg(tabla("CNTRY_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Domicilio, NoExt, CodPos, CodPosEx, Pais, Estado, "
                           "CFDIRazonSocial, CCEConComplemento, CCENumRegIdTribCli, CFDIRegFiscal) values (8, 1, 'Acme', "
                           "'MAIN ST', 12, 1234, '', 2, 5, 'ACME IMPORTS INC', 1, '121585958', '616')")
                .arg(tabla("CLIEN_")));
    // The goods go to a delivery address with no name: no registration is written for it.
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CCENumRegIdTrib, Domicilio, NoExt, CodPos, CodPosEx, Pais, "
                           "Estado) values (31, ' ', '999999999', 'DOCK 4', '7', 0, '78001', 2, 5)").arg(tabla("DIREC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, MonedaSAT) values (2, 'Dolares', 'USD', 'USD')")
                .arg(tabla("DIVIS_")));
    ejecuta(QStringLiteral("update %1 set CliPro = 8, RegFed = 'XEXX010101000', Nombre = 'ACME', CFDI33UsoCFDI = 'P01', "
                           "Divisa = 2, TCambio = 19.1234, EntregaEn = 31, CCESubdivision = ''").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set CCEFraccionArancelaria = '95041001'").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("update %1 set ClaveCCE = '06'").arg(tabla("UNIDA_")));
    ejecuta(QStringLiteral("update %1 set ImptoN = 0").arg(tabla("IMPTO_")));
    // Three pieces of 33.35 dollars in each line, each line 100.05 dollars.
    ejecuta(QStringLiteral("update %1 set Cant1 = 3, PUnit = 33.35, Monto = 100.05").arg(tabla("MOVTO_")));
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv33(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"XEXX010101000\" Nombre=\"ACME\" ResidenciaFiscal=\"USA\" "
                             "NumRegIdTrib=\"121585958\" UsoCFDI=\"P01\"/>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<cce11:ComercioExterior Version=\"1.1\" TipoOperacion=\"2\" ClaveDePedimento=\"A1\" "
                             "CertificadoOrigen=\"0\" Subdivision=\"0\" TipoCambioUSD=\"19.123400\" "
                             "TotalUSD=\"600.30\">"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<cce11:Emisor Curp=\"PEPJ800101HDFRRN09\"><cce11:Domicilio Calle=\"AV REFORMA\" "
                             "Estado=\"SON\" Pais=\"MEX\" CodigoPostal=\"86000\"/></cce11:Emisor>"));
    // The receiver's own node carries no registration: cfdi:Receptor has it.
    EXPECT_TRUE(xml.contains("<cce11:Receptor><cce11:Domicilio Calle=\"MAIN ST\" NumeroExterior=\"12\" "
                             "Estado=\"TX\" Pais=\"USA\" CodigoPostal=\"1234\"/></cce11:Receptor>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<cce11:Destinatario><cce11:Domicilio Calle=\"DOCK 4\" NumeroExterior=\"7\""));
    EXPECT_EQ(xml.count("<cce11:Mercancia NoIdentificacion=\"GAMEPAD007\" FraccionArancelaria=\"95041001\" "
                        "CantidadAduana=\"3.000\" UnidadAduana=\"06\" ValorUnitarioAduana=\"33.35\" "
                        "ValorDolares=\"100.05\"/>"),
              6)
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("Exportacion="));

    // The module off: the receiver's foreign data stays, the complement goes.
    IniFile(ini).WriteString(kEmpresa, QStringLiteral("CFDI: Complemento Comercio Exterior"), QStringLiteral("No"));
    const QByteArray sin = motor->generarXMLCFDv33(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_FALSE(sin.contains("cce11"));
    EXPECT_TRUE(sin.contains("ResidenciaFiscal=\"USA\" NumRegIdTrib=\"121585958\""));
    EXPECT_EQ(oraculo::erroresXsd(sin).join('\n').toStdString(), "");
}

}  // namespace

// CFDI 3.2 of the same document: the parties' addresses, the stored amounts, the original
// string in the SAT's 3.2 layout and a seal whose digest follows the document's date.
namespace {

class Generacion32 : public GeneracionCfdi {
protected:
    void SetUp() override
    {
        GeneracionCfdi::SetUp();
        instal.FEDFCalle = QStringLiteral("AV  REFORMA");
        instal.FEDFNoExt = QStringLiteral("12");
        instal.FEDFCol = QStringLiteral("CENTRO");
        instal.FEDFPoblac = QStringLiteral("VILLAHERMOSA");
        instal.FEDFMunic = QStringLiteral("CENTRO");
        instal.FEDFEstado = QStringLiteral("TABASCO");
        instal.FEDFPais = QStringLiteral("MEXICO");
        instal.FEDFCodPos = QStringLiteral("86000");
        instal.FEDEPoblac = QStringLiteral("VILLAHERMOSA");
        instal.FEDEEstado = QStringLiteral("TABASCO");
        instal.FEDEPais = QStringLiteral("MEXICO");
        instal.FEDecimalesXML = 2;
        instal.regimenFiscalNom = QStringLiteral("601|612");
        ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre) values "
                               "(1, 0, 0, 0, 0, 'MEXICO')").arg(tabla("CNTRY_")));
        ejecuta(QStringLiteral("update %1 set Pais = 1, Domicilio = 'AV 1'").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("update %1 set Impto1 = 16.01, MNImpto1 = 16.01, Impto2 = 0, MNImpto2 = 0")
                    .arg(tabla("MOVTO_")));
    }
    QByteArray genera(bool regenerar = true)
    {
        return motor->generarXMLCFDv32(600, QStringLiteral("A"), 15, QString(), regenerar, false, false, true);
    }
    reloj::RelojFijo reloj{QDateTime(QDate(2025, 2, 19), QTime(9, 0))};
};

TEST_F(Generacion32, laCadenaDe32ElSelloYLosImportesGuardados)
{
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-FACA15.xml"));
    QFile f(motor->rutaXML);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);
    const QVariantMap fila = this->fila(QStringLiteral("select FEXml, FECadOrig, FESello, FENoCert, FEVersion from %1 "
                                                       "where Tipo = 600 and Serie = 'A' and NoDocto = 15").arg(tabla("DOCTO_")));
    EXPECT_EQ(fila.value("FEXML").toString().toLatin1(), xml);
    EXPECT_DOUBLE_EQ(fila.value("FEVERSION").toDouble(), 3.2);
    const QByteArray cadena = fila.value("FECADORIG").toString().toLatin1();
    const QByteArray concepto = "|1.00|Pieza|GAMEPAD007|Control ñandú|100.05|100.05";
    EXPECT_EQ(cadena.toStdString(),
              ("||3.2|2025-02-19T08:32:29|ingreso|Pago en una sola exhibicion|600.30|MXN|696.36|01|"
               "VILLAHERMOSA,TABASCO, MEXICO|EKU9003173C9|ESCUELA KEMPER URGATE|AV REFORMA|12|CENTRO|VILLAHERMOSA|"
               "CENTRO|TABASCO|MEXICO|86000|VILLAHERMOSA|TABASCO|MEXICO|86000|601|612|MCI7306249Y1|Municipio|AV 1|"
               "MEXICO|54700" + concepto.repeated(6) + "|0.00|IVA|16|96.06|96.06||").toStdString());
    EXPECT_EQ(cadena, cfdi::cadenaOriginalDeXml(xml).cadena);
    QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
    const QByteArray certificado = cer.readAll();
    EXPECT_TRUE(certFunciones().verificarSello(certificado, cadena, fila.value("FESELLO").toString(), 1));
    EXPECT_TRUE(xml.contains("xmlns:tfd=\"http://www.sat.gob.mx/TimbreFiscalDigital\""));
    EXPECT_TRUE(xml.contains("noCertificado=\"30001000000500003416\""));
    EXPECT_TRUE(xml.contains("serie=\"A\""));
    EXPECT_EQ(motor->totalDocto.texto(2), QStringLiteral("696.36"));
    EXPECT_EQ(motor->rfcReceptor, QStringLiteral("MCI7306249Y1"));

    // Before 2011 the seal was MD5.
    ejecuta(QStringLiteral("update %1 set Fecha = 20101231").arg(tabla("DOCTO_")));
    const QByteArray viejo = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QVariantMap f2 = this->fila(QStringLiteral("select FECadOrig, FESello from %1 where Tipo = 600").arg(tabla("DOCTO_")));
    EXPECT_TRUE(viejo.contains("fecha=\"2010-12-31T08:32:29\""));
    EXPECT_TRUE(certFunciones().verificarSello(certificado, f2.value("FECADORIG").toString().toLatin1(),
                                               f2.value("FESELLO").toString(), 0));
    EXPECT_FALSE(certFunciones().verificarSello(certificado, f2.value("FECADORIG").toString().toLatin1(),
                                                f2.value("FESELLO").toString(), 1));
}

TEST_F(Generacion32, sinRegenerarSeEscribeLoGuardado)
{
    // Nothing stored yet: nothing to write, and the user is told.
    EXPECT_TRUE(genera(false).isEmpty());
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("no tiene un CFDI guardado"))) << motor->mensaje.toStdString();
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    QFile::remove(motor->rutaXML);
    ejecuta(QStringLiteral("update %1 set MNMonto = 1, Monto = 1").arg(tabla("MOVTO_")));
    EXPECT_EQ(genera(false), xml);
    EXPECT_TRUE(motor->exito);
    QFile f(motor->rutaXML);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);
}

// The foreign-trade complement, alone, against the SAT's schema of its version.
QStringList erroresComplemento(const QByteArray& xml, const char* ns)
{
    cfdi::DocXml d(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "x.xml", nullptr, XML_PARSE_NONET));
    const xmlNode* encontrado = nullptr;
    const std::function<void(const xmlNode*)> busca = [&](const xmlNode* n) {
        for (; n && !encontrado; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->ns->href, BAD_CAST ns)) encontrado = n;
            else busca(n->children);
        }
    };
    busca(xmlDocGetRootElement(d.get()));
    if (!encontrado) return {QStringLiteral("sin complemento")};
    cfdi::DocXml solo(xmlNewDoc(BAD_CAST "1.0"));
    xmlDocSetRootElement(solo.get(), xmlDocCopyNode(const_cast<xmlNode*>(encontrado), solo.get(), 1));
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(solo.get(), &buf, &n, "UTF-8");
    const QByteArray texto(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    return oraculo::erroresXsd(texto);
}

// The customer's retail addenda in the generation of each form: always built apart (the
// engine's docXML), in the written and stored XML only when asked, under one cfdi:Addenda
// after the sealed part (its original string and seal unchanged), and only for the chains
// the form knew.
TEST_F(Generacion32, laAddendaDelClienteSegunLaForma)
{
    for (const char* m : {"CFD: Addenda PepsiCo", "CFDI: Addenda Wal-Mart", "CFDI: Addenda Neto"})
        enciendeModulo(QString::fromUtf8(m));
    ejecuta(QStringLiteral("update %1 set PCOIdPedido = 'PED-1', AWMordenCompra = 'OC-WM', ANetoOrdenCompra = 'NETO-55'")
                .arg(tabla("DOCTO_")));
    QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
    const QByteArray certificado = cer.readAll();
    const struct {
        const char* nombre;
        int forma;
        int codigo;
        const char* bloque;  // the chain's element; none when the form did not know it
    } casos[] = {{"4.0 Neto", 40, 10, "ap"},          {"3.3 Walmart", 33, 9, "AddendaWalmart"},
                 {"3.3 sin Neto", 33, 10, nullptr},   {"3.2 PepsiCo", 32, 5, "RequestCFD"},
                 {"3.2 sin Walmart", 32, 9, nullptr}};
    for (const auto& c : casos) {
        for (const bool incluir : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (incluir ? " en el XML" : " aparte"));
            ejecuta(QStringLiteral("update %1 set UsaAddenda = %2").arg(tabla("CLIEN_")).arg(c.codigo));
            const QString a = QStringLiteral("A");
            const QByteArray xml =
                c.forma == 40   ? motor->generarXMLCFDv40(600, a, 15, QString(), false, false, incluir)
                : c.forma == 33 ? motor->generarXMLCFDv33(600, a, 15, QString(), false, false, incluir)
                                : motor->generarXMLCFDv32(600, a, 15, QString(), true, false, incluir, true);
            ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
            int aparte = 0;
            QString hijoAparte;
            for (const xmlNode* n = xmlDocGetRootElement(motor->docXML.get())->children; n; n = n->next) {
                if (n->type != XML_ELEMENT_NODE) continue;
                EXPECT_TRUE(xmlStrEqual(n->name, BAD_CAST "Addenda"));
                ++aparte;
                for (const xmlNode* h = n->children; h; h = h->next)
                    if (h->type == XML_ELEMENT_NODE) hijoAparte = QString::fromUtf8(reinterpret_cast<const char*>(h->name));
            }
            EXPECT_EQ(aparte, c.bloque ? 1 : 0);
            if (c.bloque) EXPECT_EQ(hijoAparte, QString::fromUtf8(c.bloque));
            const auto [enXml, hijo] = cfdiprueba::addendas(xml);
            EXPECT_EQ(enXml, incluir && c.bloque ? 1 : 0);
            if (enXml) {
                EXPECT_EQ(hijo, QString::fromUtf8(c.bloque));
                // It takes the CFDI's own namespace declaration.
                EXPECT_TRUE(xml.contains("<cfdi:Addenda><")) << xml.toStdString();
            }
            const QVariantMap f = this->fila(QStringLiteral("select FEXML, FECadOrig, FESello from %1 where Tipo = 600")
                                                 .arg(tabla("DOCTO_")));
            EXPECT_EQ(f.value("FEXML").toString().toLatin1(), xml);
            const QByteArray cadena = f.value("FECADORIG").toString().toLatin1();
            EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena, cadena);
            EXPECT_EQ(cfdi::cadenaOriginalDeXml(cfdiprueba::sinAddenda(xml)).cadena, cadena);
            EXPECT_TRUE(certFunciones().verificarSello(certificado, cadena, f.value("FESELLO").toString(),
                                                       c.forma == 32 ? 1 : 2));
        }
    }
}

// An invoice of a customer who exports, in pesos: the foreign-trade form of the voucher
// (no issuer addresses, the customer's regime, the country's key, the postal code as the
// place of issue, the customs unit) and, with the module on, the complement 1.1 with the
// document's amounts; without the module, the same voucher and no complement.
TEST_F(Generacion32, unaExportacionConSuFormaYSuComplemento11)
{
    ejecuta(QStringLiteral("update %1 set CCEConComplemento = 1, CCERegFiscal = 'Regimen General', "
                           "CCENumRegIdTribCli = ' 121585958 '").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set ClaveCCE = 'USA' where Pais = 1 and Estado = 0").arg(tabla("CNTRY_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Convenido) values (600, 'A', 15, ' FOB ')")
                .arg(tabla("DOCEX_")));
    ejecuta(QStringLiteral("update %1 set TCambio = 18.5").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set CCEFraccionArancelaria = '95041001'").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("update %1 set ClaveCCE = '06'").arg(tabla("UNIDA_")));
    instal.FEDECodPos = QStringLiteral("0");
    instal.FEDFCodPos = QStringLiteral("2150");
    instal.regimenFiscalNom = QString();
    for (const bool modulo : {true, false}) {
        SCOPED_TRACE(modulo);
        IniFile(ini).WriteString(kEmpresa, QStringLiteral("CFDI: Complemento Comercio Exterior"),
                                 modulo ? QStringLiteral("Si") : QStringLiteral("No"));
        motor->mensaje.clear();
        const QByteArray xml = genera();
        ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
        // The regime of the settings is not asked for: the customer's is written.
        EXPECT_TRUE(motor->mensaje.isEmpty()) << motor->mensaje.toStdString();
        EXPECT_TRUE(xml.contains("xmlns:cce11=\"http://www.sat.gob.mx/ComercioExterior11\""));
        EXPECT_TRUE(xml.contains("http://www.sat.gob.mx/ComercioExterior11 "
                                 "http://www.sat.gob.mx/sitio_internet/cfd/ComercioExterior11/ComercioExterior11.xsd"));
        EXPECT_FALSE(xml.contains("DomicilioFiscal"));
        EXPECT_FALSE(xml.contains("ExpedidoEn"));
        EXPECT_EQ(xml.count("<cfdi:RegimenFiscal "), 1);
        EXPECT_TRUE(xml.contains("<cfdi:RegimenFiscal Regimen=\"Regimen General\"/>"));
        EXPECT_TRUE(xml.contains("pais=\"USA\""));
        EXPECT_TRUE(xml.contains("LugarExpedicion=\"02150\""));
        EXPECT_EQ(xml.count("unidad=\"06\""), 6);
        EXPECT_EQ(xml.contains("<cce11:ComercioExterior"), modulo);
        const QVariantMap fila = this->fila(QStringLiteral("select FECadOrig, FESello from %1 where Tipo = 600")
                                               .arg(tabla("DOCTO_")));
        EXPECT_EQ(fila.value("FECADORIG").toString().toLatin1(), cfdi::cadenaOriginalDeXml(xml).cadena);
        QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
        ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
        EXPECT_TRUE(certFunciones().verificarSello(cer.readAll(), fila.value("FECADORIG").toString().toLatin1(),
                                                   fila.value("FESELLO").toString(), 1));
        if (!modulo) continue;
        // Amounts of the document as stored: the subtotal in pesos, each line's amount.
        EXPECT_TRUE(xml.contains("<cce11:ComercioExterior Version=\"1.1\" TipoOperacion=\"2\" "
                                 "ClaveDePedimento=\"A1\" CertificadoOrigen=\"0\" Incoterm=\"FOB\" "
                                 "Subdivision=\"0\" TipoCambioUSD=\"18.500000\" TotalUSD=\"600.30\">"
                                 "<cce11:Receptor NumRegIdTrib=\"121585958\"/><cce11:Mercancias>"))
            << xml.toStdString();
        EXPECT_EQ(xml.count("<cce11:Mercancia NoIdentificacion=\"GAMEPAD007\" FraccionArancelaria=\"95041001\" "
                            "ValorDolares=\"100.05\"/>"),
                  6);
        // The complement's data are in the original string.
        EXPECT_TRUE(fila.value("FECADORIG").toString().contains(QStringLiteral("|1.1|2|A1|0|FOB|0|18.500000|600.30|")));
        EXPECT_EQ(erroresComplemento(xml, "http://www.sat.gob.mx/ComercioExterior11").join('\n').toStdString(), "");
    }
    // A credit note of the same customer is an ordinary one.
    ejecuta(QStringLiteral("update %1 set Tipo = 300002").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set Tipo = 300002").arg(tabla("MOVTO_")));
    instal.regimenFiscalNom = QStringLiteral("601");
    const QByteArray nota = motor->generarXMLCFDv32(300002, QStringLiteral("A"), 15, QString(), true, false, false, true);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_FALSE(nota.contains("cce11"));
    EXPECT_TRUE(nota.contains("DomicilioFiscal"));
}

}  // namespace
