// A transfer with the bill of lading 3.1 generated from a document of the template
// company: valid against the SAT's schemas with the stylesheet's original string, issued to
// the company itself, its identifier kept across regenerations (also when stored blank),
// weights with three decimals; a bill of lading without the SAT's keys is refused.
#include "CfdiEmpresa.h"
#include "OraculoSat.h"
#include "cfdi/CadenaOriginal.h"
#include "platform/reloj/Reloj.h"

#include <QRegularExpression>

namespace {

class Traslado : public EmpresaCfdi {
protected:
    void SetUp() override
    {
        EmpresaCfdi::SetUp();
        instal.FEDFCodPos = QStringLiteral("86000");
        instal.FEDECalle = QStringLiteral("AV REFORMA 10");
        instal.cfdiCartaPorteCodPostal = QStringLiteral("86000");
        instal.cfdiCartaPorteEstado = QStringLiteral("TAB");
        instal.cfdiCartaPorteMunicipio = QStringLiteral("004");
        instal.cfdiCartaPortePoblacion = QStringLiteral("01");
        enciendeModulo(QStringLiteral("CFDI: Complemento Carta Porte"));
        const QString cntry = tabla("CNTRY_");
        for (const char* v : {"1, 0, 0, 0, 0, 'México', 'MEX'", "1, 14, 0, 0, 0, 'Jalisco', 'JAL'",
                              "1, 14, 39, 0, 0, 'Guadalajara', '039'", "1, 14, 39, 1, 0, 'Guadalajara', '01'"})
            ejecuta(QStringLiteral("insert into %1 (Pais, Estado, Municipio, Poblacion, Colonia, Nombre, ClaveCartaPorte) "
                                   "values (%2)").arg(cntry, QLatin1String(v)));
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, RFC, Domicilio, CodPos, Pais, Estado, Municipio, "
                               "Poblacion, CFDIRazonSocial, CFDIRegFiscal) values (7, 1, 'Municipio', 'MCI-730624-9Y1', "
                               "'AV JUAREZ 5', 44100, 1, 14, 39, 1, 'MUNICIPIO', '603')").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, RFC, NoLicCond, Domicilio, CodPos, Pais, Estado, Municipio, "
                               "Poblacion) values (20, 'JUAN PEREZ', 'PEPJ8001019Q8', 'LIC-889', 'CALLE 2', 44100, 1, 14, "
                               "39, 1)").arg(tabla("DIREC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Placas, Ano, CaPoNumPermisoSCT, CaPoPermSCT, "
                               "CaPoConfigVehicular, CaPoPesoBrutoVehicular, CompaniaSeguros, NoPolizaSeguro) values "
                               "('CAM1', 'Camión', 'JAL1234', 2020, 'PERM-77', 'TPAF01', 'C2', 10.5, 'SEGUROS SA', "
                               "'POL-1')").arg(tabla("TRNEQ_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, Placas, CaPoSubTipoRem) values ('REM1', 'Caja', 'REM123', "
                               "'CTR004')").arg(tabla("TRNEQ_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, ClaveCartaPorte) values (1, 'Pieza', 'H87', 'H87')")
                    .arg(tabla("UNIDA_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, UVta, ClaveSAT, CaPoBienesTransp, CaPoUnidadUtilizar, "
                               "CaPoPesoEnKgCantS, CaPoMatPel) values ('GAMEPAD007', 'Control', 1, '52161557', '10101501', "
                               "1, 1, 'No')").arg(tabla("ARTIC_")));
        // The SAT's description of the goods comes from its catalog, seeded with the company.
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, RegFed, Nombre, CAPOActivo, "
                               "CaPoFechaSalida, CaPoFechaLlegada, CaPoDistanciaTotal, CAPOVEHICULO, CAPOCONDUCTOR) values "
                               "(6000, 'T', 1, 20250219, 7, 'MCI7306249Y1', 'Municipio', 1, '2025-02-19 07:00:00', "
                               "'2025-02-19 15:00:00', 120.4, 'CAM1', 20)").arg(tabla("DOCTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, Cant2) values "
                               "(6000, 'T', 1, 1, 'GAMEPAD007', 3, 45.5)").arg(tabla("MOVTO_")));
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodRemolque) values (6000, 'T', 1, 'REM1')")
                    .arg(tabla("DOCRE_")));
    }
    QByteArray genera() { return motor->generarXMLCFDv40(6000, QStringLiteral("T"), 1, QString(), false, false, false); }
    QString idGuardado()
    {
        return fila(QStringLiteral("select CAPOIdCCP from %1 where Tipo = 6000").arg(tabla("DOCTO_"))).value("CAPOIDCCP").toString();
    }
    static QString idDe(const QByteArray& xml)
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("IdCCP=\"CCC([^\"]*)\"")).match(QString::fromUtf8(xml));
        return m.captured(1);
    }
};

TEST_F(Traslado, cartaPorte31PorOmisionConSuIdentificadorEstable)
{
    ASSERT_EQ(instal.cfdiCartaPorte30, 2);  // the default is the version the SAT takes
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_EQ(motor->rutaXML, dir.path() + QStringLiteral("/2025/02-feb/EKU9003173C9-TRASLADOT1.xml"));

    EXPECT_TRUE(xml.contains("TipoDeComprobante=\"T\""));
    EXPECT_TRUE(xml.contains("xmlns:cartaporte31=\"http://www.sat.gob.mx/CartaPorte31\""));
    EXPECT_TRUE(xml.contains("Version=\"3.1\""));
    // Issued to the company itself.
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"EKU9003173C9\""));
    EXPECT_TRUE(xml.contains("PesoEnKg=\"45.500\""));
    EXPECT_TRUE(xml.contains("PesoBrutoTotal=\"45.500\""));
    EXPECT_TRUE(xml.contains("Cantidad=\"3.0000\""));
    EXPECT_TRUE(xml.contains("TotalDistRec=\"120\""));
    EXPECT_TRUE(xml.contains("Pais=\"MEX\" CodigoPostal=\"44100\""));
    // A rigid truck pulls no trailer.
    EXPECT_FALSE(xml.contains("Remolques"));

    const QString id = idDe(xml);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{5}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(idGuardado(), id);
    // Regenerated after a failed stamping: the same identifier.
    motor->regenerar = true;
    EXPECT_EQ(idDe(genera()), id);
}

TEST_F(Traslado, unIdentificadorGuardadoEnBlancoDaUnoNuevo)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set CAPOIdCCP = '' where Tipo = 6000").arg(tabla("DOCTO_")));
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    const QString id = idDe(xml);
    EXPECT_EQ(id.size(), 33);
    EXPECT_EQ(idGuardado(), id);
    motor->regenerar = true;
    EXPECT_EQ(idDe(genera()), id);
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
}

TEST_F(Traslado, laVersion30SoloAlRegenerarConSuPesoDeTresDecimales)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    instal.cfdiCartaPorte30 = 1;
    EXPECT_TRUE(genera().contains("Version=\"3.1\""));
    motor->regenerar = true;
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(xml.contains("<cartaporte30:CartaPorte Version=\"3.0\""));
    EXPECT_TRUE(xml.contains("PesoEnKg=\"45.500\""));
    // 3.0 has no rule against trailers on a rigid truck.
    EXPECT_TRUE(xml.contains("SubTipoRem=\"CTR004\""));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
}

TEST_F(Traslado, laVersion20SoloAlRegenerarSinIdentificador)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    instal.cfdiCartaPorte30 = 0;
    EXPECT_TRUE(genera().contains("Version=\"3.1\""));
    const QString id = idGuardado();
    motor->regenerar = true;
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_TRUE(xml.contains("<cartaporte20:CartaPorte Version=\"2.0\""));
    EXPECT_FALSE(xml.contains("IdCCP"));
    EXPECT_FALSE(xml.contains("PesoBrutoVehicular"));
    EXPECT_TRUE(xml.contains("PesoEnKg=\"45.500\""));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    // The identifier of the first issue is kept for a later one.
    EXPECT_EQ(idGuardado(), id);
}

TEST_F(Traslado, sinElModuloEsUnTrasladoAlClienteSinCartaPorte)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("update %1 set CAPOActivo = 0 where Tipo = 6000").arg(tabla("DOCTO_")));
    const QByteArray xml = genera();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_FALSE(xml.contains("CartaPorte"));
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"MCI7306249Y1\" Nombre=\"MUNICIPIO\""));
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "");
    EXPECT_TRUE(idGuardado().isEmpty());
}

// A company on CFDI 3.3: a transfer carries the bill of lading 2.0, or 3.0 when the
// setting names a later version (3.1 did not exist for 3.3); valid against the SAT's
// schemas with the 3.3 stylesheet's original string, which has rules for 2.0 and none for
// 3.0. Without a bill of lading it goes to the customer.
TEST_F(Traslado, cfdi33_conLaCartaPorteQueEsaVersionConocia)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    const auto genera33 = [&] {
        return motor->generarXMLCFDv33(6000, QStringLiteral("T"), 1, QString(), false, false, false);
    };
    const struct {
        int ajuste;
        const char* elemento;
        bool enLaCadena;
    } casos[] = {{0, "<cartaporte20:CartaPorte Version=\"2.0\"", true},
                 {1, "<cartaporte30:CartaPorte Version=\"3.0\"", false},
                 {2, "<cartaporte30:CartaPorte Version=\"3.0\"", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        instal.cfdiCartaPorte30 = c.ajuste;
        const QByteArray xml = genera33();
        ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
        EXPECT_TRUE(xml.contains("Version=\"3.3\""));
        EXPECT_TRUE(xml.contains(c.elemento)) << xml.toStdString();
        // Goods the company moves for itself: it is the receiver.
        EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"EKU9003173C9\""));
        EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
        const QByteArray cadena = cfdi::cadenaOriginalDeXml(xml).cadena;
        EXPECT_EQ(cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
        EXPECT_EQ(cadena.contains("|PERM-77|"), c.enLaCadena) << cadena.toStdString();
        EXPECT_EQ(fila(QStringLiteral("select FECadOrig from %1 where Tipo = 6000").arg(tabla("DOCTO_")))
                      .value("FECADORIG").toString().toLatin1(),
                  cadena);
    }

    ejecuta(QStringLiteral("update %1 set CAPOActivo = 0 where Tipo = 6000").arg(tabla("DOCTO_")));
    const QByteArray xml = genera33();
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_TRUE(xml.contains("Version=\"3.3\""));
    EXPECT_TRUE(xml.contains("TipoDeComprobante=\"T\""));
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"MCI7306249Y1\" Nombre=\"Municipio\" UsoCFDI=\"P01\"/>"));
    EXPECT_TRUE(xml.contains("SubTotal=\"0\" Total=\"0\""));
}

TEST_F(Traslado, unaFacturaConCartaPorteLlevaElComplementoYSuIdentificador)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT, FactorSAT, ImptoN) values (1, 'IVA', '002', 'Tasa', 16)")
                .arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("update %1 set Impto1 = 1").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ClaveSAT) values (1, 'Efectivo', '01')").arg(tabla("TPPGO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, HoraFin, CliPro, RegFed, Nombre, Divisa, MetodoPago, "
                           "CFDI33UsoCFDI, FiscCPgo, CAPOActivo, CaPoFechaSalida, CaPoFechaLlegada, CaPoDistanciaTotal, "
                           "CAPOVEHICULO, CAPOCONDUCTOR) values (600, 'A', 15, 20250219, 83000, 7, 'MCI7306249Y1', "
                           "'Municipio', 0, 1, 'G03', 0, 1, '2025-02-19 07:00:00', '2025-02-19 15:00:00', 80, 'CAM1', 20)")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, Cant2, PUnit, MNPUnit, Monto, MNMonto, "
                           "IDescto, MNIDescto) values (600, 'A', 15, 1, 'GAMEPAD007', 2, 10.25, 100, 100, 200, 200, 0, 0)")
                .arg(tabla("MOVTO_")));
    const QByteArray xml = motor->generarXMLCFDv40(600, QStringLiteral("A"), 15, QString(), false, false, false);
    ASSERT_TRUE(motor->exito) << motor->mensaje.toStdString();
    EXPECT_EQ(oraculo::erroresXsd(xml).join('\n').toStdString(), "") << xml.toStdString();
    EXPECT_EQ(cfdi::cadenaOriginalDeXml(xml).cadena.toStdString(), oraculo::cadenaXslt(xml).toStdString());
    EXPECT_TRUE(xml.contains("TipoDeComprobante=\"I\""));
    // The invoice goes to its customer; the bill of lading names the trip.
    EXPECT_TRUE(xml.contains("<cfdi:Receptor Rfc=\"MCI7306249Y1\""));
    EXPECT_TRUE(xml.contains("PesoEnKg=\"10.250\""));
    const QString id = idDe(xml);
    EXPECT_EQ(id.size(), 33);
    EXPECT_EQ(fila(QStringLiteral("select CAPOIdCCP from %1 where Tipo = 600").arg(tabla("DOCTO_"))).value("CAPOIDCCP")
                  .toString(), id);
}

struct Falta {
    const char* nombre;
    const char* sql;  // %1 the table of the change
    const char* tabla;
    const char* mensaje;
};

const Falta kFaltas[] = {
    {"destinoSinPais", "update %1 set Pais = 99 where Codigo = 7", "CLIEN_", "destino de la Carta Porte no tiene las claves"},
    {"peligrosoSinEmbalaje", "update %1 set CaPoMatPel = 'Sí', CaPoCodMatPel = '1266'", "ARTIC_", "no tiene la clave de su embalaje"},
    {"sinPermiso", "update %1 set CaPoPermSCT = null", "TRNEQ_", "permiso de la SCT"},
    {"sinOperador", "update %1 set CAPOCONDUCTOR = 0", "DOCTO_", "operador"},
};

class FaltaCartaPorte : public Traslado, public ::testing::WithParamInterface<Falta> {};

TEST_P(FaltaCartaPorte, seRechazaSinGuardar)
{
    reloj::RelojFijo reloj(QDateTime(QDate(2025, 2, 19), QTime(9, 0)));
    ejecuta(QString::fromUtf8(GetParam().sql).arg(tabla(GetParam().tabla)));
    EXPECT_TRUE(genera().isEmpty());
    EXPECT_FALSE(motor->exito);
    EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(GetParam().mensaje))) << motor->mensaje.toStdString();
    EXPECT_TRUE(fila(QStringLiteral("select FEXml from %1 where Tipo = 6000").arg(tabla("DOCTO_"))).value("FEXML").isNull());
}

INSTANTIATE_TEST_SUITE_P(CartaPorte, FaltaCartaPorte, ::testing::ValuesIn(kFaltas),
                         [](const ::testing::TestParamInfo<Falta>& i) { return std::string(i.param.nombre); });

}  // namespace
