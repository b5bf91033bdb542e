// The global invoice of three delivery notes (one with goods brought back, one without
// tax): valid, with the period chosen, each note's own taxes, withholdings as
// withholdings, no tax without its SAT code; a period without a month is refused.
#include "CfdiEmpresa.h"
#include "OraculoSat.h"
#include "cfdi/CadenaOriginal.h"
#include "platform/reloj/Reloj.h"

#include <QFile>

namespace {

class FacturaGlobal : public EmpresaCfdi {
protected:
    void SetUp() override
    {
        EmpresaCfdi::SetUp();
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, ImptoN) "
                               "values (1, 'IVA', '002', 'Tasa', 16)").arg(tabla("IMPTO_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (1, 'Efectivo', '01')").arg(tabla("TPPGO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, "
                               "MetodoPago, FACGLOAnnio, FACGLOPeriodo, FACGLOMeses) values (650, 'G', 3, 20250219, "
                               "83000, 1, 'XAXX-010101-000', 'Público', 0, 1, 2025, '04', '01')").arg(tabla("DOCTO_")));
        nota(1, "NV-101", "1000", "20", {{0, 1, "980", "0.16"}});
        // Goods of the first note brought back.
        nota(2, "NV-102", "-100", "0", {{0, 1, "-100", "0.16"}});
        // Untaxed goods: the share saved without a tax code.
        nota(3, "NV-103", "250", "0", {{0, 0, "250", "0"}});
    }

    struct Parte {
        int retencion, codigo;
        const char* base;
        const char* tasa;
    };
    void nota(int linea, const char* codigo, const char* monto, const char* descuento, std::vector<Parte> partes)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, PUnit, MNPUnit, Monto, "
                               "MNMonto, IDescto, MNIDescto) values (650, 'G', 3, %2, '%3', 1, %4, %4, %4, %4, %5, %5)")
                    .arg(tabla("MOVTO_")).arg(linea).arg(QLatin1String(codigo), QLatin1String(monto), QLatin1String(descuento)));
        int renglon = 0;
        for (const Parte& p : partes)
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Renglon, TImRe, CodImpRet, Base, Tasa, "
                                   "Importe) values (650, 'G', 3, %2, %3, %4, %5, %6, %7, 0)")
                        .arg(tabla("MIMRE_")).arg(linea).arg(++renglon).arg(p.retencion).arg(p.codigo)
                        .arg(QLatin1String(p.base), QLatin1String(p.tasa)));
    }
    QByteArray genera()
    {
        return motor->generarXMLCFDv40(650, QStringLiteral("G"), 3, QString(), false, false, false);
    }
};

TEST_F(FacturaGlobal, tresNotasConDevolucionYSinImpuesto)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-FACG3.xml"));
    QFile f(motor->rutaXML);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), xml);

    EXPECT_TRUE(xml.contains("<cfdi:InformacionGlobal Periodicidad=\"04\" Meses=\"01\" A\xC3\xB1o=\"2025\"/>"));
    EXPECT_FALSE(xml.contains("Impuesto=\"\""));
    EXPECT_TRUE(xml.contains("Nombre=\"PUBLICO EN GENERAL\""));
    EXPECT_TRUE(xml.contains("UsoCFDI=\"S01\""));
    // The return comes off the taxed note; the untaxed note is no object of tax.
    EXPECT_EQ(xml.count("<cfdi:Concepto "), 2);
    EXPECT_TRUE(xml.contains("NoIdentificacion=\"NV-101\" Cantidad=\"1\" ClaveUnidad=\"ACT\" Descripcion=\"Venta\" "
                             "ValorUnitario=\"1000.0000\" Importe=\"1000.00\" Descuento=\"120.00\" ObjetoImp=\"02\""));
    EXPECT_TRUE(xml.contains("NoIdentificacion=\"NV-103\" Cantidad=\"1\" ClaveUnidad=\"ACT\" Descripcion=\"Venta\" "
                             "ValorUnitario=\"250.0000\" Importe=\"250.00\" ObjetoImp=\"01\""));
    EXPECT_TRUE(xml.contains("Base=\"880.00\" Impuesto=\"002\" TipoFactor=\"Tasa\" TasaOCuota=\"0.160000\" Importe=\"140.80\""));
    EXPECT_TRUE(xml.contains("SubTotal=\"1250.00\""));
    EXPECT_TRUE(xml.contains("Total=\"1270.80\""));
}

TEST_F(FacturaGlobal, unaRetencionSeEscribeComoRetencion)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT) values (4, 'Ret IVA', '002', 'Tasa')")
                .arg(tabla("CLIDE_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Renglon, TImRe, CodImpRet, Base, Tasa, Importe) "
                           "values (650, 'G', 3, 1, 2, 1, 4, 980, 0.106667, 0)").arg(tabla("MIMRE_")));
    // Its own return would no longer match its taxes.
    ejecuta(QStringLiteral("delete from %1 where Linea = 2").arg(tabla("MOVTO_")));
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
    EXPECT_TRUE(xml.contains("<cfdi:Retencion Base=\"980.00\" Impuesto=\"002\" TipoFactor=\"Tasa\" "
                             "TasaOCuota=\"0.106667\" Importe=\"104.53\""));
    EXPECT_TRUE(xml.contains("TotalImpuestosRetenidos=\"104.53\""));
}

// A company on CFDI 3.3: the same notes and taxes, no period (3.3 has none, so an
// unchosen month does not stop it), the receiver as the document names it, use P01.
TEST_F(FacturaGlobal, cfdi33_sinPeriodoYConElReceptorDelDocumento)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set FACGLOMeses = '00'").arg(tabla("DOCTO_")));
    const QByteArray xml = motor->generarXMLCFDv33(650, QStringLiteral("G"), 3, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-FACG3.xml"));
    EXPECT_TRUE(xml.contains("Version=\"3.3\""));
    EXPECT_FALSE(xml.contains("InformacionGlobal"));
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"XAXX010101000\" Nombre=\"P\xC3\xBA" "blico\" UsoCFDI=\"P01\"/>"));
    EXPECT_TRUE(xml.contains("NoIdentificacion=\"NV-103\" Cantidad=\"1\" ClaveUnidad=\"ACT\" Descripcion=\"Venta\" "
                             "ValorUnitario=\"250.0000\" Importe=\"250.00\" Descuento=\"0.00\"/>"));
    EXPECT_TRUE(xml.contains("SubTotal=\"1250.00\""));
    EXPECT_TRUE(xml.contains("Total=\"1270.80\""));
    EXPECT_DOUBLE_EQ(fila(QStringLiteral("select FEVersion from %1 where Tipo = 650").arg(tabla("DOCTO_")))
                         .value("FEVERSION").toDouble(),
                     3.3);
}

struct Periodo {
    const char* nombre;
    const char* periodicidad;
    const char* meses;
    int anio;
    const char* mensaje;
};

const Periodo kPeriodos[] = {
    {"mesSinElegir", "04", "00", 2025, "Elija el mes o bimestre"},
    {"mesEnBlanco", "04", "", 2025, "Elija el mes o bimestre"},
    {"bimestreConMes", "05", "02", 2025, "bimestral"},
    {"mesConBimestre", "04", "14", 2025, "bimestral"},
    {"anioViejo", "04", "01", 2023, "debe ser el de su fecha o el anterior"},
};

class PeriodoGlobal : public FacturaGlobal, public ::testing::WithParamInterface<Periodo> {};

TEST_P(PeriodoGlobal, seRechazaSinSellarNiGuardar)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set FACGLOPeriodo = '%2', FACGLOMeses = '%3', FACGLOAnnio = %4 where Tipo = 650")
                .arg(tabla("DOCTO_"), QLatin1String(GetParam().periodicidad), QLatin1String(GetParam().meses))
                .arg(GetParam().anio));
    EXPECT_TRUE(genera().isEmpty());
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(GetParam().mensaje))) << motor->mensaje.toStdString();
    EXPECT_TRUE(fila(QStringLiteral("select FEXml from %1 where Tipo = 650").arg(tabla("DOCTO_"))).value("FEXML").isNull());
}

INSTANTIATE_TEST_SUITE_P(Global, PeriodoGlobal, ::testing::ValuesIn(kPeriodos),
                         [](const ::testing::TestParamInfo<Periodo>& i) { return std::string(i.param.nombre); });

TEST_F(FacturaGlobal, unaDevolucionMayorQueSusNotasSeRechaza)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set Monto = -2000, MNMonto = -2000 where Linea = 2").arg(tabla("MOVTO_")));
    EXPECT_TRUE(genera().isEmpty());
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("NV-102"))) << motor->mensaje.toStdString();
    EXPECT_TRUE(motor->mensaje.contains(QStringLiteral("CFDI de egreso")));
}

}  // namespace
