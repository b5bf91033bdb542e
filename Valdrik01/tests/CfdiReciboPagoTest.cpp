// The payment receipt generated from a receipt of the template company: its lines grouped
// into payments, the tax shares saved with each line in the complement, the file, the row
// and the result the same bytes; a receipt that pays more than an invoice owes is refused
// before anything is sealed, written or stored.
#include "CfdiEmpresa.h"
#include "OraculoSat.h"
#include "cfdi/CadenaOriginal.h"
#include "platform/reloj/Reloj.h"

#include <QDir>
#include <QFile>

namespace {

class ReciboPago : public EmpresaCfdi {
protected:
    void SetUp() override
    {
        EmpresaCfdi::SetUp();
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, ImptoN) "
                               "values (1, 'IVA', '002', 'Tasa', 16)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT) "
                               "values (4, 'Retención IVA', '002', 'Tasa')").arg(tabla("CLIDE_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, MonedaSAT) values (1, 'Dólar', 'USD')").arg(tabla("DIVIS_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (2, 'Transferencia', '03')").arg(tabla("TPPGO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, CodPos, CFDIRazonSocial, CFDIRegFiscal) values "
                               "(7, 1, 'Municipio', 54700, 'municipio de  cuautitlan izcalli', '603')").arg(tabla("CLIEN_")));
        // The two invoices paid: one in pesos, one in dollars.
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Divisa, CFDIUUID) values "
                               "(600, 'A', 15, 20250210, 7, 0, '6DE9442D-ED57-5320-B2BA-F73E15079FA3')").arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, Divisa, CFDIUUID) values "
                               "(600, 'A', 16, 20250211, 7, 1, 'AE577E8F-2047-5AB2-8513-9E7299A6DA03')").arg(tabla("DOCTO_")));
        // The receipt, its two lines and their tax shares.
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, RegFed, Nombre, MetodoPago, "
                               "REPDivisaPrincipal, CFDI33UsoCFDI) values (300004, 'R', 1, 20250219, 7, "
                               "'MCI-730624-9Y1', 'Municipio', 2, 0, 'G03')").arg(tabla("DOCTO_")));
        linea(1, 15, 0, "1", "100.004", "100.004", "696.36");
        linea(2, 16, 0, "17.5", "1000", "17500", "1160");
        impuesto(1, 1, 0, 1, "86.21", "0.16", "13.79");
        impuesto(2, 1, 0, 1, "862.07", "0.16", "137.93");
        impuesto(2, 2, 1, 4, "862.07", "0.106667", "91.95");
    }

    void linea(int l, int factura, int divisa, const char* tc, const char* monto, const char* mnMonto, const char* saldo)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Divisa, TCambio, Monto, MNMonto, RPTipo, "
                               "RPSerie, RPNoDocto, RPNumPago, RPSaldoAnt, RPSaldoNvo, FechaPago, FormaPago) values "
                               "(300004, 'R', 1, %2, %3, %4, %5, %6, 600, 'A', %7, 1, %8, 0, 20250218, 2)")
                    .arg(tabla("MOVTO_")).arg(l).arg(divisa).arg(QLatin1String(tc), QLatin1String(monto),
                                                                 QLatin1String(mnMonto)).arg(factura).arg(QLatin1String(saldo)));
    }
    void impuesto(int l, int renglon, int retencion, int codigo, const char* base, const char* tasa, const char* importe)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Renglon, TImRe, CodImpRet, Base, Tasa, "
                               "Importe, TCambio) values (300004, 'R', 1, %2, %3, %4, %5, %6, %7, %8, 1)")
                    .arg(tabla("MIMRE_")).arg(l).arg(renglon).arg(retencion).arg(codigo)
                    .arg(QLatin1String(base), QLatin1String(tasa), QLatin1String(importe)));
    }
};

TEST_F(ReciboPago, pagosPorTipoDeCambioYSusImpuestos)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(300004, QStringLiteral("R"), 1, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-RECIBOR1.xml"));
    QFile f(motor->rutaXML);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    const QVariantMap fila = this->fila(QStringLiteral("select FEXml, FECadOrig, FENoCert from %1 "
                                                       "where Tipo = 300004 and Serie = 'R' and NoDocto = 1").arg(tabla("DOCTO_")));
    EXPECT_EQ(fila.value("FEXML").toString().toLatin1(), xml);
    EXPECT_EQ(fila.value("FECADORIG").toString().toLatin1().toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_EQ(fila.value("FENOCERT").toString(), QStringLiteral("30001000000500003416"));

    EXPECT_TRUE(xml.contains("TipoDeComprobante=\"P\""));
    EXPECT_TRUE(xml.contains("UsoCFDI=\"CP01\""));
    EXPECT_TRUE(xml.contains("Fecha=\"2025-02-19T09:00:00\""));
    // Two rates, two payments; each line's amount as written, the dollars at the
    // reciprocal of the rate with the decimals it needs.
    EXPECT_EQ(xml.count("<pago20:Pago "), 2);
    EXPECT_TRUE(xml.contains("Monto=\"100.00\""));
    EXPECT_TRUE(xml.contains("ImpSaldoInsoluto=\"596.36\""));
    EXPECT_TRUE(xml.contains("EquivalenciaDR=\"0.0571428571\""));
    EXPECT_TRUE(xml.contains("Monto=\"17500.00\""));
    EXPECT_TRUE(xml.contains("MontoTotalPagos=\"17600.00\""));
    EXPECT_TRUE(xml.contains("FechaPago=\"2025-02-18T12:00:00\""));
    EXPECT_TRUE(xml.contains("FormaDePagoP=\"03\""));
    EXPECT_TRUE(xml.contains("<pago20:RetencionDR BaseDR=\"862.07\" ImpuestoDR=\"002\""));
    EXPECT_TRUE(xml.contains("TotalRetencionesIVA=\"1609.13\""));  // 91.95 dollars over 0.0571428571
    EXPECT_EQ(motor->totalDocto, cfdi::Importe());

    // Stamped meanwhile: the regeneration keeps the moment of the first CFDI.
    ejecuta(QStringLiteral("update %1 set CFDIFecha = 20250219, CFDIHora = 83000 where Tipo = 300004").arg(tabla("DOCTO_")));
    reloj::RelojFijo despues(QDateTime(QDate(2025, 2, 19), QTime(10, 0)));
    const QByteArray otra = motor->generarXMLCFDv40(300004, QStringLiteral("R"), 1, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(otra.contains("Fecha=\"2025-02-19T08:30:00\""));
}

// A company on CFDI 3.3: the same payments with the payment complement 1.0, which the
// SAT's 3.3 schema and stylesheet accept; no taxes per document in that version.
TEST_F(ReciboPago, cfdi33_losMismosPagosConElComplemento10)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv33(300004, QStringLiteral("R"), 1, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-RECIBOR1.xml"));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    const QVariantMap fila = this->fila(QStringLiteral("select FEXml, FECadOrig, FEVersion from %1 "
                                                       "where Tipo = 300004 and Serie = 'R' and NoDocto = 1").arg(tabla("DOCTO_")));
    EXPECT_EQ(fila.value("FEXML").toString().toLatin1(), xml);
    EXPECT_EQ(fila.value("FECADORIG").toString().toLatin1().toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_DOUBLE_EQ(fila.value("FEVERSION").toDouble(), 3.3);

    EXPECT_TRUE(xml.contains("Version=\"3.3\""));
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"MCI7306249Y1\" Nombre=\"Municipio\" UsoCFDI=\"P01\"/>"));
    EXPECT_TRUE(xml.contains("SubTotal=\"0\" Total=\"0\""));
    EXPECT_FALSE(xml.contains("Descuento="));
    EXPECT_TRUE(xml.contains("<pago10:Pagos Version=\"1.0\">"));
    EXPECT_EQ(xml.count("<pago10:Pago "), 2);
    EXPECT_TRUE(xml.contains("<pago10:Pago FechaPago=\"2025-02-18T12:00:00\" FormaDePagoP=\"03\" MonedaP=\"MXN\" "
                             "Monto=\"17500.00\">"));
    EXPECT_TRUE(xml.contains("IdDocumento=\"AE577E8F-2047-5AB2-8513-9E7299A6DA03\" Serie=\"A\" Folio=\"16\" "
                             "MonedaDR=\"USD\" TipoCambioDR=\"0.057143\" MetodoDePagoDR=\"PPD\" NumParcialidad=\"1\" "
                             "ImpSaldoAnt=\"1160.00\" ImpPagado=\"1000.00\" ImpSaldoInsoluto=\"160.00\""));
    EXPECT_TRUE(xml.contains("ImpSaldoAnt=\"696.36\" ImpPagado=\"100.00\" ImpSaldoInsoluto=\"596.36\""));
    EXPECT_FALSE(xml.contains("pago20"));
}

TEST_F(ReciboPago, unSobrepagoNoSeSellaNiSeGuarda)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set RPSaldoAnt = 50 where Linea = 1").arg(tabla("MOVTO_")));
    const QByteArray xml = motor->generarXMLCFDv40(300004, QStringLiteral("R"), 1, QString(), false, false, false);
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("excede su saldo anterior"))) << motor->mensaje.toStdString();
    EXPECT_TRUE(this->fila(QStringLiteral("select FEXml from %1 where Tipo = 300004").arg(tabla("DOCTO_")))
                    .value("FEXML").isNull());
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-RECIBOR1.xml")));
}

TEST_F(ReciboPago, sinEquivalenciaEntreDosMonedasExtranjerasNoSeEmite)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    // Euros paid on a dollar invoice: the line's rate is the euro's in pesos, not in dollars.
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, MonedaSAT) values (2, 'Euro', 'EUR')").arg(tabla("DIVIS_")));
    ejecuta(QStringLiteral("update %1 set Divisa = 2, TCambio = 19.1 where Linea = 2").arg(tabla("MOVTO_")));
    EXPECT_TRUE(motor->generarXMLCFDv40(300004, QStringLiteral("R"), 1, QString(), false, false, false).isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("No hay equivalencia"))) << motor->mensaje.toStdString();
}

TEST_F(ReciboPago, unReciboSinLineasNoSeEmite)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("delete from %1 where Tipo = 300004").arg(tabla("MOVTO_")));
    EXPECT_TRUE(motor->generarXMLCFDv40(300004, QStringLiteral("R"), 1, QString(), false, false, false).isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("no tiene pagos"))) << motor->mensaje.toStdString();
}

// --- the receipt of several databases

class ReciboVariasEmpresas : public EmpresaCfdi {
protected:
    void SetUp() override
    {
        EmpresaCfdi::SetUp();
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, ImptoN) "
                               "values (1, 'IVA', '002', 'Tasa', 16)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Receptor) values (300007, 'M', 3, 0)")
                    .arg(tabla("REPDO_")));
        movimiento(1, 10, "17.5", "100.00", "0.125", "6DE9442D-ED57-5320-B2BA-F73E15079FA3");
        movimiento(2, 11, "17.6", "50", "50", "AE577E8F-2047-5AB2-8513-9E7299A6DA03");
        ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, Linea, TImRe, CodImpRet, Base, Tasa, Importe) "
                               "values ('REF1', 20250218, 2, 1, 0, 1, 43.10, 0.16, 6.90)").arg(tabla("REPMR_")));
    }
    void movimiento(int renglon, int factura, const char* tc, const char* saldo, const char* importe, const char* uuid)
    {
        ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, RecTipo, RecSerie, RecNoDocto, RecRenglon, "
                               "ClienteRfc, ClienteNom, ClienteCfdiNom, ClienteCfdiRegFiscal, ClienteCodPos, Serie, NoDocto, "
                               "CFDIUUID, Importe, MNImporte, Divisa, ClaveSatDiv, TCambio, REPDivisaPrincipal, FechaPago, "
                               "ClaveSATFmaPago, DivisaDR, ClaveSatDivDR, ImporteSaldoAnt, NumParcialidad) values "
                               "('REF1', 20250218, %2, 300007, 'M', 3, %2, 'MCI-730624-9Y1', 'Municipio', "
                               "'MUNICIPIO DE CUAUTITLAN IZCALLI', '603', '54700', 'A', %3, '%4', %5, 0, 1, 'USD', %6, 0, "
                               "20250218, '03', 1, 'USD', %7, 1)")
                    .arg(tabla("REPMV_")).arg(renglon).arg(factura)
                    .arg(QLatin1String(uuid), QLatin1String(importe), QLatin1String(tc), QLatin1String(saldo)));
    }
};

TEST_F(ReciboVariasEmpresas, unPagoPorTipoDeCambioConElSaldoComoSeImprime)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv40(300007, QStringLiteral("M"), 3, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-RECIBOMDBM3.xml"));
    EXPECT_EQ(xml.count("<pago20:Pago "), 2);
    EXPECT_TRUE(xml.contains("TipoCambioP=\"17.5000\""));
    EXPECT_TRUE(xml.contains("TipoCambioP=\"17.6000\""));
    // 100.00 less 0.13 as printed, not 99.875 rounded to even.
    EXPECT_TRUE(xml.contains("ImpPagado=\"0.13\" ImpSaldoInsoluto=\"99.87\""));
    EXPECT_TRUE(xml.contains("UsoCFDI=\"CP01\""));
    EXPECT_EQ(fila(QStringLiteral("select FEXml from %1 where Tipo = 300007").arg(tabla("REPDO_"))).value("FEXML")
                  .toString().toLatin1(), xml);
}

// The same receipt for a company on CFDI 3.3: payment complement 1.0, kept on its own row.
TEST_F(ReciboVariasEmpresas, cfdi33_conElComplemento10EnSuPropiaFila)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = motor->generarXMLCFDv33(300007, QStringLiteral("M"), 3, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_TRUE(xml.contains("Version=\"3.3\""));
    EXPECT_EQ(xml.count("<pago10:Pago "), 2);
    EXPECT_TRUE(xml.contains("ImpPagado=\"0.13\" ImpSaldoInsoluto=\"99.87\""));
    EXPECT_TRUE(xml.contains("UsoCFDI=\"P01\""));
    const QVariantMap f = fila(QStringLiteral("select FEXml, FEVersion from %1 where Tipo = 300007").arg(tabla("REPDO_")));
    EXPECT_EQ(f.value("FEXML").toString().toLatin1(), xml);
    EXPECT_DOUBLE_EQ(f.value("FEVERSION").toDouble(), 3.3);
}

TEST_F(ReciboVariasEmpresas, unSobrepagoSeRechaza)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set Importe = 60 where Renglon = 2").arg(tabla("REPMV_")));
    EXPECT_TRUE(motor->generarXMLCFDv40(300007, QStringLiteral("M"), 3, QString(), false, false, false).isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("excede su saldo anterior"))) << motor->mensaje.toStdString();
    EXPECT_TRUE(fila(QStringLiteral("select FEXml from %1 where Tipo = 300007").arg(tabla("REPDO_"))).value("FEXML").isNull());
}

}  // namespace
