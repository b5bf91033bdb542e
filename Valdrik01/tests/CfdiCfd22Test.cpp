// The self-sealed CFD 2.2 and 2.0: a fresh document is built, sealed with SHA-1 over its
// original string and stored; a stored one is written out byte for byte; the addenda
// change neither the original string nor the seal; the folios left in the range.
#include "CfdiEmpresa.h"
#include "cfdi/VldOSSLFunc01.h"
#include "platform/reloj/Reloj.h"

#include <QFile>

namespace {

QByteArray lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class Cfd22 : public EmpresaCfdi {
protected:
    void SetUp() override
    {
        EmpresaCfdi::SetUp();
        guardados = {instal.FEDFCalle, instal.FEDFCodPos, instal.FEDFMunic, instal.FEDFEstado, instal.FEDFPais,
                     instal.FEDEPais, instal.FEDEPoblac, instal.FEDEEstado, instal.regimenFiscalNom, instal.FEDFNoExt};
        regenerarAntes = instal.restCFDRegenerar;
        instal.restCFDRegenerar = 1;
        instal.FEDFCalle = QStringLiteral("Av.  Reforma");
        instal.FEDFCodPos = QStringLiteral("6600");
        instal.FEDFMunic = QStringLiteral("Cuauhtemoc");
        instal.FEDFEstado = QStringLiteral("CDMX");
        instal.FEDFPais = QStringLiteral("Mexico");
        instal.FEDFNoExt = QStringLiteral("10");
        instal.FEDEPais = QStringLiteral("Mexico");
        instal.FEDEPoblac = QStringLiteral("Cuauhtemoc");
        instal.FEDEEstado = QStringLiteral("CDMX");
        instal.regimenFiscalNom = QStringLiteral("Regimen General|Actividad Empresarial");
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto, ImptoN) values (1, 'IVA', 'IVA', 16)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (1, 'Pieza', 'PZA')").arg(tabla("UNIDA_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UVta, Impto1, CodBarra) values "
                               "('A1', 'Refresco   de cola', 1, 1, '7501')").arg(tabla("ARTIC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Corto) values (1, 'Efectivo', 'EF')").arg(tabla("TPPGO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Domicilio, CodPos, UsaAddenda, SorCodProv) values "
                               "(7, 1, 'Cliente', 'Calle 5', 54700, 0, 'S-1')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, "
                               "TCambio, MetodoPago, SorTienda, SorEntMerc) values (600, 'A', 15, 20250219, 83229, 7, "
                               "'MCI-730624-9Y1', 'Municipio  de  Prueba', 0, 17.5, 1, 812, 0)").arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                               "MNMonto, IDescto, MNIDescto, Impto1, MNImpto1, PImpto1, Impto2, MNImpto2) values "
                               "(600, 'A', 15, 1, 'A1', 2, 50, 50, 100, 100, 0, 0, 16, 16, 16, 0, 0)").arg(tabla("MOVTO_")));
        ejecuta(QStringLiteral("insert into %1 (AnoAprob, NoAprob, Serie, FolioIni, FolioFin, Tipo) values "
                               "(2009, 123, 'A', 1, 100, 0)").arg(tabla("FESER_")));
        motor->noAprobacion = 123;
        motor->anioAprobacion = 2009;
    }
    void TearDown() override
    {
        instal.FEDFCalle = guardados[0];
        instal.FEDFCodPos = guardados[1];
        instal.FEDFMunic = guardados[2];
        instal.FEDFEstado = guardados[3];
        instal.FEDFPais = guardados[4];
        instal.FEDEPais = guardados[5];
        instal.FEDEPoblac = guardados[6];
        instal.FEDEEstado = guardados[7];
        instal.regimenFiscalNom = guardados[8];
        instal.FEDFNoExt = guardados[9];
        instal.restCFDRegenerar = regenerarAntes;
        EmpresaCfdi::TearDown();
    }
    QVariantMap cabecera()
    {
        return fila(QStringLiteral("select FEXML, FECadOrig, FESello, FENoCert, FEVersion, FENoAprob, FEAnioAprob from %1 "
                                   "where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                        .arg(tabla("DOCTO_")));
    }

    QStringList guardados;
    int regenerarAntes = 0;
    reloj::RelojFijo reloj{QDateTime(QDate(2025, 2, 19), QTime(9, 0))};
};

TEST_F(Cfd22, unCfdNuevoSeSellaConSha1YSuSelloVerifica)
{
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QVariantMap c = cabecera();
    const QByteArray xml = c.value("FEXML").toString().toLatin1();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(lee(motor->rutaXML), xml);
    EXPECT_TRUE(motor->rutaXML.endsWith(QStringLiteral("/EKU9003173C9-FACA15.xml"))) << motor->rutaXML.toStdString();
    EXPECT_DOUBLE_EQ(c.value("FEVERSION").toDouble(), 2.2);
    EXPECT_EQ(c.value("FENOAPROB").toInt(), 123);
    EXPECT_EQ(c.value("FEANIOAPROB").toInt(), 2009);

    // The original string follows the standard's order, every value with its blanks
    // collapsed; the Addenda and the seal are not in it.
    const QString cadena = cCFD::cadenaOriginalCFD2(xml);
    EXPECT_EQ(cadena.toStdString(),
              "||2.2|A|15|2025-02-19T08:32:29|123|2009|ingreso|Pago en una sola exhibicion|100.00|17.5|MXN|116.00|"
              "Efectivo|Cuauhtemoc,CDMX, Mexico|EKU9003173C9|ESCUELA KEMPER URGATE|Av. Reforma|10|Cuauhtemoc|CDMX|"
              "Mexico|06600|Cuauhtemoc|CDMX|Mexico|86000|Regimen General|Actividad Empresarial|MCI7306249Y1|"
              "Municipio de Prueba|Calle 5||54700|2.00|Pieza|A1|Refresco de cola|50.00|100.00|0.00|IVA|16|16.00|"
              "16.00||");
    EXPECT_EQ(c.value("FECADORIG").toString(), cadena);

    const QByteArray cer = lee(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    EXPECT_TRUE(certFunciones().verificarSello(cer, cadena.toUtf8(), c.value("FESELLO").toString(), certFunciones::SHA1));
    EXPECT_FALSE(certFunciones().verificarSello(cer, cadena.toUtf8(), c.value("FESELLO").toString(), certFunciones::MD5));
    EXPECT_TRUE(xml.contains("sello=\"" + c.value("FESELLO").toString().toLatin1() + "\""));
    EXPECT_TRUE(xml.contains("noCertificado=\"" + c.value("FENOCERT").toString().toLatin1() + "\""));
    EXPECT_TRUE(xml.contains("xmlns=\"http://www.sat.gob.mx/cfd/2\""));
    // the range 1 to 100 holds one document of the series
    EXPECT_EQ(motor->foliosRestantesCFD, 99);
}

// A document issued before 2011 was sealed with MD5.
TEST_F(Cfd22, antesDe2011ElSelloEsMd5)
{
    ejecuta(QStringLiteral("update %1 set Fecha = 20101231").arg(tabla("DOCTO_")));
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QVariantMap c = cabecera();
    const QByteArray cer = lee(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    EXPECT_TRUE(certFunciones().verificarSello(cer, c.value("FECADORIG").toString().toUtf8(),
                                               c.value("FESELLO").toString(), certFunciones::MD5));
}

// A stored CFD goes out exactly as stored: with the generate flag clear and for a
// cancelled placeholder; the header keeps what it had.
TEST_F(Cfd22, elCfdGuardadoSeEscribeByteAByte)
{
    const QByteArray guardado = "<?xml version='1.0' encoding='UTF-8'?>\r\n<Comprobante  version='2.2'  folio=\"15\" "
                                "sello='abc'>\r\n\t<Emisor nombre=\"Compa\xc3\xb1\xc3\xad" "a\"/>\r\n</Comprobante>\r\n";
    FbQuery u(db(), &db().defaultTransaction());
    u.setSQL(QStringLiteral("update %1 set FEXML = :X, FEVersion = 2.2, FECadOrig = '||x||' where Tipo = 600").arg(tabla("DOCTO_")));
    u.paramByName("X").setBytes(guardado);
    u.execute();
    db().defaultTransaction().commit();
    for (int cliente : {7, 9998}) {
        SCOPED_TRACE(cliente);
        ejecuta(QStringLiteral("update %1 set CliPro = %2 where Tipo = 600").arg(tabla("DOCTO_")).arg(cliente));
        motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), cliente == 7 ? false : true, false);
        EXPECT_TRUE(motor->exito);
        EXPECT_EQ(lee(motor->rutaXML), guardado);
        EXPECT_EQ(cabecera().value("FECADORIG").toString(), QStringLiteral("||x||"));
        QFile::remove(motor->rutaXML);
    }
}

// The stored version decides the generator: a 2.0 document is rebuilt as 2.0.
TEST_F(Cfd22, unDocumentoDe20SeRehaceComo20)
{
    ejecuta(QStringLiteral("update %1 set FEVersion = 2 where Tipo = 600").arg(tabla("DOCTO_")));
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, true);
    const QVariantMap c = cabecera();
    const QByteArray xml = c.value("FEXML").toString().toLatin1();
    EXPECT_TRUE(xml.contains("version=\"2.0\""));
    // in 2.0 the exchange-rate node is the CFD's own
    EXPECT_TRUE(xml.contains("<Addenda><TIPOCAMBIO TCAMBIO=\"17.5000\" DIVISA=\"DOLARES\"/></Addenda>")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("metodoDePago"));
    EXPECT_FALSE(xml.contains("RegimenFiscal"));
    EXPECT_DOUBLE_EQ(c.value("FEVERSION").toDouble(), 2.0);
    EXPECT_TRUE(cCFD::cadenaOriginalCFD2(xml).startsWith(QStringLiteral("||2.0|A|15|")));
    // Without the company's regeneration, an unmodified document is left as it is.
    instal.restCFDRegenerar = 0;
    ejecuta(QStringLiteral("update %1 set FEXML = null, FEVersion = null where Tipo = 600").arg(tabla("DOCTO_")));
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, false);
    EXPECT_TRUE(motor->exito);
    EXPECT_TRUE(cabecera().value("FEXML").toString().isEmpty());
}

// In foreign currency with a Soriana customer: one Addenda holding the exchange rate and
// then the chain's block, both outside the CFD namespace in 2.2; the seal and original
// string are those of the document without them.
TEST_F(Cfd22, lasAddendasNoCambianLaCadenaNiElSello)
{
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, true);
    const QString sinAddenda = cabecera().value("FECADORIG").toString();
    ejecuta(QStringLiteral("update %1 set UsaAddenda = 1 where Codigo = 7").arg(tabla("CLIEN_")));
    enciendeModulo(QStringLiteral("CFD: Addenda Soriana"));
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, true);
    const QVariantMap c = cabecera();
    const QByteArray xml = c.value("FEXML").toString().toLatin1();
    EXPECT_EQ(c.value("FECADORIG").toString(), sinAddenda);
    EXPECT_EQ(cCFD::cadenaOriginalCFD2(xml), sinAddenda);
    EXPECT_EQ(xml.count("<Addenda>"), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Addenda><TIPOCAMBIO xmlns=\"\" TCAMBIO=\"17.5000\" DIVISA=\"DOLARES\"/>"
                             "<DSCargaRemisionProv xmlns=\"\"><Remision Id=\"Remision1\" RowOrder=\"0\">"
                             "<Proveedor>S-1</Proveedor><Remision>A-15</Remision>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Codigo>7501</Codigo>"));
    // the amounts of the document in its own currency
    EXPECT_TRUE(xml.contains("TipoCambio=\"17.5\""));
}

// An Oxxo installation names the chain's schemas on every CFD; an Oxxo customer's invoice
// in dollars carries the rate, the currency and the amounts of the document's currency.
TEST_F(Cfd22, laAddendaOxxoEnDolares)
{
    enciendeModulo(QStringLiteral("CFD: Addenda Oxxo"));
    ejecuta(QStringLiteral("update %1 set UsaAddenda = 2, OxxoTipoProv = 3 where Codigo = 7").arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("update %1 set Divisa = 1, OxxoLocType = 1, OxxoFolioPago = 'FP 9' where Tipo = 600")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto) values "
                           "(600, 'A', 15, 600, 'A', 15)").arg(tabla("DOCOR_")));
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, true);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QByteArray xml = cabecera().value("FEXML").toString().toLatin1();
    EXPECT_TRUE(xml.contains("xsi:schemaLocation=\"http://www.sat.gob.mx/cfd/2 "
                             "http://www.sat.gob.mx/sitio_internet/cfd/2/cfdv22.xsd http://www.sat.gob.mx/psgecfd "
                             "http://www.sat.gob.mx/sitio_internet/cfd/psgecfd/psgecfd.xsd "
                             "http://www.oxxo.com/schema/xsd/oxxo http://www.oxxo.com/schema/xsd/AddendaOxxo_v1.xsd\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<TIPOCAMBIO xmlns=\"\" TCAMBIO=\"17.5000\" DIVISA=\"DOLARES\"/><oxxo:AddendaOXXO"));
    EXPECT_TRUE(xml.contains("locType=\"C\" folioPago=\"FP 9\" moneda=\"USD\" tipoCambio=\"17.50\" tipoProv=\"04\" "
                             "importeTotal=\"116.00\" tipoValidacion=\"5\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<oxxo:Detalle cantidad=\"2.00\" porcIva=\"16.00\" montoIva=\"16.00\" ImporteNeto=\"116.00\"/>"));
}

// The chain's site is a setting: the schema locations and the addenda's namespace both
// follow it, a trailing slash or blanks around it left out.
TEST_F(Cfd22, elSitioDeLaAddendaOxxoEsUnAjuste)
{
    enciendeModulo(QStringLiteral("CFD: Addenda Oxxo"));
    ejecuta(QStringLiteral("update %1 set UsaAddenda = 2 where Codigo = 7").arg(tabla("CLIEN_")));
    const QString antes = instal.FEOxxoServidor;
    instal.FEOxxoServidor = QStringLiteral(" https://addendas.ejemplo.mx/ ");
    motor->prnCFDV22(600, QStringLiteral("A"), 15, QString(), true, true);
    instal.FEOxxoServidor = antes;
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QByteArray xml = cabecera().value("FEXML").toString().toLatin1();
    EXPECT_TRUE(xml.contains("psgecfd.xsd https://addendas.ejemplo.mx/schema/xsd/oxxo "
                             "https://addendas.ejemplo.mx/schema/xsd/AddendaOxxo_v1.xsd\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("<oxxo:AddendaOXXO xmlns:oxxo=\"https://addendas.ejemplo.mx/schema/xsd/oxxo\""))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("www.oxxo.com"));
}

// The cancellation generates a CFD 2.2 that was never generated, inside an approved CFD
// range only; one already generated is left as it is.
TEST_F(Cfd22, laCancelacionGeneraElCfdQueFaltaba)
{
    const int usarAntes = instal.FEUsar;
    instal.FEUsar = 1;
    EXPECT_TRUE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QStringLiteral(" "), false));
    const QVariantMap c = cabecera();
    EXPECT_FALSE(c.value("FECADORIG").toString().isEmpty());
    EXPECT_DOUBLE_EQ(c.value("FEVERSION").toDouble(), 2.2);
    const QByteArray antes = c.value("FEXML").toString().toLatin1();
    EXPECT_TRUE(motor->cancelarCFDI(600, QStringLiteral("A"), 15, QStringLiteral(" "), false));
    EXPECT_EQ(cabecera().value("FEXML").toString().toLatin1(), antes);

    // a series with no range at all: nothing is generated
    ejecuta(QStringLiteral("update %1 set Serie = 'Z' where Tipo = 600").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set Serie = 'Z', FECadOrig = null, FEXML = null where Tipo = 600").arg(tabla("DOCTO_")));
    EXPECT_TRUE(motor->cancelarCFDI(600, QStringLiteral("Z"), 15, QStringLiteral(" "), false));
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Serie = 'Z' and FEXML is not null").arg(tabla("DOCTO_"))), 0);
    instal.FEUsar = usarAntes;
}
