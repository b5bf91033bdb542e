// Accounting data objects on a fresh company: generated journal lines from
// account texts with their CFDI, the journal detail and the accounting
// codifications.
#include "EmpresaObjetosDatos.h"
#include "dataobjects/Vlddmcodcon.h"
#include "dataobjects/Vlddmpoldet.h"
#include "dataobjects/Vlddmpoldet2.h"

namespace {

class Contabilidad : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"CONPD_", "CPTE3_", "CONP2_", "CONCF_", "CONCU_", "IMPTO_", "CLIDE_"});
    }

    // Writes one amount the way the posting threads do, with the usual remarks.
    void aplica(cDMPolDet& pol, const QString& cuentas, double importe, int cgoAbo = 0,
                const QString& folio = QString())
    {
        pol.aplicaCuenta(QStringLiteral("d"), 15, 20240131, cuentas, 0,
                         QStringLiteral("Factura A-7"), importe, cgoAbo, QStringLiteral("Alterna"),
                         folio, QStringLiteral("AAA010101AAA"), 1, 1160, 1);
    }
    QList<QVariantMap> lineas()
    {
        return filas(QStringLiteral("select * from %1 order by LINEA").arg(tabla("CONPD_")));
    }
    QList<QVariantMap> cfdi()
    {
        return filas(
            QStringLiteral("select * from %1 order by LINEA, REnglon").arg(tabla("CPTE3_")));
    }
    static QList<int> niveles(const QVariantMap& l)
    {
        QList<int> n;
        for (const char* c : {"CTAMAYOR", "SUBCTA", "SSUBCTA", "SSSUBCTA", "SUBCTA05", "SUBCTA06",
                              "SUBCTA07", "SUBCTA08", "SUBCTA09", "SUBCTA10"})
            n << l[QLatin1String(c)].toInt();
        return n;
    }
};

TEST_F(Contabilidad, unaCuentaSimpleEscribeUnaLineaConSusDiezNiveles)
{
    cDMPolDet pol(*consulta);
    pol.linea = 4;
    pol.tipoDoc = 600;
    pol.noDocto = 7;
    pol.serie = QStringLiteral("A");
    aplica(pol, QStringLiteral("1224-1-2"), 1160, 1);

    const auto l = lineas();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0]["POLIZA"].toString(), QStringLiteral("D15"));
    EXPECT_EQ(l[0]["TIPOPOL"].toString(), QStringLiteral("D"));
    EXPECT_EQ(l[0]["NUMPOL"].toInt(), 15);
    EXPECT_EQ(l[0]["FECHA"].toInt(), 20240131);
    EXPECT_EQ(l[0]["LINEA"].toInt(), 4);
    EXPECT_EQ(niveles(l[0]), (QList<int>{1224, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_MONTO(l[0]["IMPORTE"].toDouble(), 1160);
    EXPECT_EQ(l[0]["CGOABO"].toInt(), 1);
    EXPECT_EQ(l[0]["OBSERV"].toString(), QStringLiteral("Factura A-7"));
    EXPECT_EQ(l[0]["TIPODOC"].toInt(), 600);
    EXPECT_EQ(l[0]["NODOCTO"].toInt(), 7);
    EXPECT_EQ(l[0]["SERIE"].toString(), QStringLiteral("A"));
    for (const char* c : {"CENCOS", "DEPTO", "CONFLUJO", "DIVISA", "IMPDIV", "TCAMBIO"})
        EXPECT_TRUE(l[0][QLatin1String(c)].isNull()) << c;
    // The accounting module is off: no invoice data at all.
    EXPECT_TRUE(l[0]["FACTURA"].isNull());
    EXPECT_TRUE(l[0]["TASA"].isNull());
    EXPECT_EQ(pol.linea, 5);
}

struct CasoCuentas {
    const char* nombre;
    const char* cuentas;
    double importe;
    std::vector<std::pair<int, double>> lineas;  // major account and amount of each line
    const char* observ;
};
void PrintTo(const CasoCuentas& c, std::ostream* os) { *os << c.nombre; }

class TextoCuentas : public Contabilidad, public ::testing::WithParamInterface<CasoCuentas> {};

TEST_P(TextoCuentas, cadaParteEscribeSuLinea)
{
    const CasoCuentas& c = GetParam();
    cDMPolDet pol(*consulta);
    pol.linea = 1;
    aplica(pol, QString::fromLatin1(c.cuentas), c.importe);
    const auto l = lineas();
    ASSERT_EQ(l.size(), static_cast<int>(c.lineas.size()));
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i]["LINEA"].toInt(), i + 1);
        EXPECT_EQ(l[i]["CTAMAYOR"].toInt(), c.lineas[i].first);
        EXPECT_MONTO(l[i]["IMPORTE"].toDouble(), c.lineas[i].second);
        EXPECT_EQ(l[i]["OBSERV"].toString(), QString::fromLatin1(c.observ));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Polizas, TextoCuentas,
    ::testing::Values(
        CasoCuentas{
            "porcentajes", "100-1/%60;200-2/%40", 1000, {{100, 600}, {200, 400}}, "Factura A-7"},
        CasoCuentas{"alterna_al_inicio", "&100-1", 50, {{100, 50}}, "Alterna"},
        CasoCuentas{"asterisco_al_inicio", "*300", 50, {{300, 50}}, "Alterna"},
        CasoCuentas{
            "ampersand_en_otra_parte", "100-1;&200", 50, {{100, 50}, {200, 50}}, "Factura A-7"},
        CasoCuentas{"parte_no_porcentual_repite",
                    "100/%30;200/D",
                    1000,
                    {{100, 300}, {200, 300}},
                    "Factura A-7"},
        CasoCuentas{"primera_no_porcentual", "100/D", 80, {{100, 80}}, "Factura A-7"},
        CasoCuentas{"numeros_con_basura", " 105x-2", 10, {{105, 10}}, "Factura A-7"},
        CasoCuentas{"importe_cero", "100-1", 0, {}, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Contabilidad, losNivelesSeLeenComoNumerosInicialesYSobranLosDespuesDelDecimo)
{
    cDMPolDet pol(*consulta);
    aplica(pol, QStringLiteral("1-2-3-4-5-6-7-8-9-10-11;7-a-+3- 4"), 10);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(niveles(l[0]), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(niveles(l[1]), (QList<int>{7, 0, 3, 4, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Contabilidad, losCfdiPendientesVanALaPrimeraLineaSinFolio)
{
    cDMPolDet pol(*consulta);
    pol.linea = 1;
    pol.agregarListaCFDI(QStringLiteral("UUID-1"), QStringLiteral("RFC1"), 1, 100, 1);
    pol.agregarListaCFDI(QStringLiteral("  "), QStringLiteral("RFC0"), 1, 5,
                         1);  // ignored
    pol.agregarListaCFDI(QStringLiteral("UUID-2"), QStringLiteral("RFC2"), 2, 50, 18.5);
    aplica(pol, QStringLiteral("100"), 0);  // nothing written, the list stays
    EXPECT_EQ(pol.pendientes().size(), 2u);

    aplica(pol, QStringLiteral("100;200"), 150);
    EXPECT_TRUE(pol.pendientes().empty());
    auto c = cfdi();
    ASSERT_EQ(c.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(c[i]["CLASEPOL"].toInt(), 1);
        EXPECT_EQ(c[i]["FECHAPOL"].toInt(), 20240131);
        EXPECT_EQ(c[i]["TIPOPOL"].toString(), QStringLiteral("D"));
        EXPECT_EQ(c[i]["NUMPOL"].toInt(), 15);
        EXPECT_EQ(c[i]["LINEA"].toInt(), 1);
        EXPECT_EQ(c[i]["RENGLON"].toInt(), i + 1);
    }
    EXPECT_EQ(c[1]["UUID"].toString(), QStringLiteral("UUID-2"));
    EXPECT_EQ(c[1]["MONEDA"].toInt(), 2);
    EXPECT_MONTO(c[1]["TIPOCAMBIO"].toDouble(), 18.5);

    // A folio of the amount's own goes to each of its lines and leaves the list
    // alone.
    pol.agregarListaCFDI(QStringLiteral("UUID-3"), QStringLiteral("RFC3"), 1, 10, 1);
    aplica(pol, QStringLiteral("300;400"), 20, 0, QStringLiteral("UUID-PROPIO"));
    EXPECT_EQ(pol.pendientes().size(), 1u);
    c = cfdi();
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[2]["LINEA"].toInt(), 3);
    EXPECT_EQ(c[3]["LINEA"].toInt(), 4);
    EXPECT_EQ(c[3]["UUID"].toString(), QStringLiteral("UUID-PROPIO"));
    EXPECT_EQ(c[3]["RFC"].toString(), QStringLiteral("AAA010101AAA"));
}

TEST_F(Contabilidad, unFolioRepetidoEnLaLineaSeReescribeConElSiguienteRenglon)
{
    cDMPolDet pol(*consulta);
    pol.agregaCFDI(1, 20240131, QStringLiteral("D"), 15, 1, QStringLiteral("U1"),
                   QStringLiteral("R1"), 1, 10, 1);
    pol.agregaCFDI(1, 20240131, QStringLiteral("D"), 15, 1, QStringLiteral("U2"),
                   QStringLiteral("R2"), 1, 20, 1);
    pol.agregaCFDI(1, 20240131, QStringLiteral("D"), 15, 1, QStringLiteral("U1"),
                   QStringLiteral("R1"), 1, 30, 1);
    const auto c = cfdi();
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0]["UUID"].toString(), QStringLiteral("U2"));
    EXPECT_EQ(c[0]["RENGLON"].toInt(), 2);
    EXPECT_EQ(c[1]["UUID"].toString(), QStringLiteral("U1"));
    EXPECT_EQ(c[1]["RENGLON"].toInt(), 3);
    EXPECT_MONTO(c[1]["MONTOTOT"].toDouble(), 30);

    // A folio the table cannot hold reaches the caller to show it; nothing is written.
    try {
        pol.agregaCFDI(1, 20240131, QStringLiteral("D"), 15, 1, QString(100, QLatin1Char('U')),
                       QString(), 1, 1, 1);
        ADD_FAILURE() << "el folio que no cabe no llegó al llamador";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.mensaje().startsWith(QStringLiteral("931 - "))) << e.mensaje().toStdString();
    }
    EXPECT_TRUE(mensajes.textos().isEmpty());
    EXPECT_EQ(cfdi().size(), 2);
}

struct CasoOperAdic {
    const char* nombre;
    int operAdic;  // of the major account's header row; -1: no header row
    const char* factura;
    int cliPro;
    double tasa;
    double mnMonto;
};
void PrintTo(const CasoOperAdic& c, std::ostream* os) { *os << c.nombre; }

class LineaFiscal : public Contabilidad, public ::testing::WithParamInterface<CasoOperAdic> {};

TEST_P(LineaFiscal, conContabilidadLaCuentaDecideLosDatosDeLaFactura)
{
    const CasoOperAdic& c = GetParam();
    enciendeModulo(QStringLiteral("Contabilidad"));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (3, 'IVA 8', 8)")
                .arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (4, 'IVA 16', 16)")
                .arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (6, 'IVA 16 B', 16)")
                .arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (9, 'Ret 10', 10)")
                .arg(tabla("CLIDE_")));
    if (c.operAdic >= 0)
        ejecuta(QStringLiteral("insert into %1 (CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, "
                               "SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, Nombre, "
                               "OperAdic) "
                               "values (1180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Cuenta', %2)")
                    .arg(tabla("CONCU_"))
                    .arg(c.operAdic));
    cDMPolDet pol(*consulta);
    pol.factura = QStringLiteral("P-77");
    pol.cliPro = 21;
    pol.tasaIVA = 16;
    pol.tasaRet = 10;
    pol.mnMonto = 1160;
    aplica(pol, QStringLiteral("1180-3"), 160);
    const auto l = lineas().value(0);
    EXPECT_EQ(l["FACTURA"].toString(), QString::fromLatin1(c.factura));
    EXPECT_EQ(l["CLIPRO"].toInt(), c.cliPro);
    EXPECT_MONTO(l["TASA"].toDouble(), c.tasa);
    EXPECT_MONTO(l["MNMONTO"].toDouble(), c.mnMonto);
    EXPECT_FALSE(l["TASA"].isNull());
}

INSTANTIATE_TEST_SUITE_P(Polizas, LineaFiscal,
                         ::testing::Values(CasoOperAdic{"iva_acreditable", 2, "P-77", 21, 4, 1160},
                                           CasoOperAdic{"retencion", 5, "P-77", 21, 9, 1160},
                                           CasoOperAdic{"otra_cuenta", 1, "", 0, 0, 0},
                                           CasoOperAdic{"sin_cabecera", -1, "", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Contabilidad, lasBusquedasDeTasaDanElPrimerCodigoOCero)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (6, 'B', 16)")
                .arg(tabla("IMPTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (4, 'A', 16)")
                .arg(tabla("IMPTO_")));
    cDMPolDet pol(*consulta);
    EXPECT_EQ(pol.dameCodTasa(16), 4);
    EXPECT_EQ(pol.dameCodTasa(8), 0);
    EXPECT_EQ(pol.dameCodTasaRet(16), 0);
    EXPECT_FALSE(pol.IsRecIVA(1180));
}

// --- journal detail
// --------------------------------------------------------------------

class Diario : public Contabilidad {
protected:
    void inserta(cDMPolDet2& det, int renglon, double importe, double tCambio)
    {
        det.preparaInsert();
        det.ParamByName(QStringLiteral("CLASEPOL")).setInteger(1);
        det.ParamByName(QStringLiteral("FECHAPOL")).setInteger(20240131);
        det.ParamByName(QStringLiteral("TIPOPOL")).setString(QStringLiteral("D"));
        det.ParamByName(QStringLiteral("NUMPOL")).setInteger(15);
        det.ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
        det.ParamByName(QStringLiteral("CTAMAYOR")).setInteger(1105);
        det.ParamByName(QStringLiteral("CONCEPTO")).setString(QStringLiteral("Venta"));
        det.ParamByName(QStringLiteral("OBSERV")).setString(QStringLiteral("Observación larga"));
        det.ParamByName(QStringLiteral("TMOVTO")).setInteger(0);
        det.ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
        det.ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
        det.ParamByName(QStringLiteral("MUSUARIO")).setString(QStringLiteral("ANA"));
        det.ExecSQL();
    }
};

TEST_F(Diario, unaLineaSeEscribeConSuImporteEnDolaresYLaHoraDelServidor)
{
    FbQuery seleccion(db());
    cDMPolDet2 det(seleccion);
    det.preparaSelect();
    inserta(det, 1, 370, 18.5);
    inserta(det, 2, 100, 1);
    EXPECT_EQ(det.getTipoActual(), 4);
    // After an execution the parameters are those of the select.
    EXPECT_NO_THROW(det.ParamByName(QStringLiteral("CLASEPOL")));
    EXPECT_THROW(det.ParamByName(QStringLiteral("RENGLON")), FbError);

    det.preparaSelect();
    det.ParamByName(QStringLiteral("CLASEPOL")).setInteger(1);
    det.ParamByName(QStringLiteral("TIPOPOL")).setString(QStringLiteral("D"));
    det.ParamByName(QStringLiteral("NUMPOL")).setInteger(15);
    det.ParamByName(QStringLiteral("FECHAPOL")).setInteger(20240131);
    seleccion.open();
    ASSERT_FALSE(seleccion.eof());
    EXPECT_MONTO(det.FieldByName(QStringLiteral("DLLIMPORTE")).asDouble(), 20);
    EXPECT_FALSE(det.FieldByName(QStringLiteral("MFECHA")).isNull());
    EXPECT_EQ(det.FieldByName(QStringLiteral("OBSERV")).asString(),
              QStringLiteral("Observación larga"));
    EXPECT_EQ(seleccion.recordCount(), 2);
    seleccion.close();

    det.preparaUpdate();
    det.ParamByName(QStringLiteral("CLASEPOL")).setInteger(1);
    det.ParamByName(QStringLiteral("TIPOPOL")).setString(QStringLiteral("D"));
    det.ParamByName(QStringLiteral("NUMPOL")).setInteger(15);
    det.ParamByName(QStringLiteral("FECHAPOL")).setInteger(20240131);
    det.ParamByName(QStringLiteral("RENGLON")).setInteger(2);
    det.ParamByName(QStringLiteral("IMPORTE")).setDouble(60);
    det.ParamByName(QStringLiteral("TCAMBIO")).setDouble(20);
    det.ParamByName(QStringLiteral("BORRADO")).setInteger(1);
    det.ExecSQL();
    auto l = filas(QStringLiteral("select * from %1 order by RENGLON").arg(tabla("CONP2_")));
    ASSERT_EQ(l.size(), 2);
    EXPECT_MONTO(l[1]["DLLIMPORTE"].toDouble(), 3);
    EXPECT_EQ(l[1]["BORRADO"].toInt(), 1);
    EXPECT_MONTO(l[0]["IMPORTE"].toDouble(), 370);

    det.preparaDelete();
    det.ParamByName(QStringLiteral("CLASEPOL")).setInteger(1);
    det.ParamByName(QStringLiteral("TIPOPOL")).setString(QStringLiteral("D"));
    det.ParamByName(QStringLiteral("NUMPOL")).setInteger(15);
    det.ParamByName(QStringLiteral("FECHAPOL")).setInteger(20240131);
    det.ParamByName(QStringLiteral("RENGLON")).setInteger(1);
    det.ExecSQL();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CONP2_"))), 1);
}

TEST_F(Diario, unaLineaRepetidaOConTipoDeCambioCeroSeRechaza)
{
    FbQuery seleccion(db());
    cDMPolDet2 det(seleccion);
    inserta(det, 1, 370, 18.5);
    EXPECT_THROW(inserta(det, 1, 10, 1), FbError);
    EXPECT_THROW(inserta(det, 2, 10, 0), FbError);
    // Nothing of the refused lines stays pending.
    inserta(det, 3, 10, 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CONP2_"))), 2);
}

// --- codifications
// ---------------------------------------------------------------------

TEST_F(Contabilidad, unaCodificacionSeBuscaPorSuClaveNormalizada)
{
    cDMCodCon cod(*consulta);
    cod.preparaInsert();
    cod.ParamByName(QStringLiteral("FUENTE")).setInteger(3);
    cod.ParamByName(QStringLiteral("CODIGONUM")).setInteger(0);
    cod.ParamByName(QStringLiteral("CODIGOALF")).setString(QStringLiteral("ABC"));
    cod.ParamByName(QStringLiteral("CODAUX")).setInteger(0);
    cod.ParamByName(QStringLiteral("SUBLINEA")).setInteger(0);
    cod.ParamByName(QStringLiteral("TIPO")).setInteger(1);
    cod.ParamByName(QStringLiteral("CODCONC01")).setString(QStringLiteral("1105-1"));
    cod.ParamByName(QStringLiteral("CODCONA20")).setString(QStringLiteral("4100/%100"));
    cod.ExecSQL();
    cod.ParamByName(QStringLiteral("CODIGOALF")).setString(QStringLiteral(" "));
    cod.ParamByName(QStringLiteral("CODIGONUM")).setInteger(12);
    cod.ExecSQL();

    EXPECT_TRUE(cod.siExiste(3, 0, QStringLiteral(" abc "), 0, 0, 1));
    EXPECT_EQ(cod.FieldByName(QStringLiteral("CODCONC01")).asString(), QStringLiteral("1105-1"));
    EXPECT_EQ(cod.FieldByName(QStringLiteral("CODCONA20")).asString(), QStringLiteral("4100/%100"));
    EXPECT_TRUE(cod.FieldByName(QStringLiteral("CODCONC11")).isNull());
    EXPECT_FALSE(cod.siExiste(3, 0, QStringLiteral("abc"), 0, 0, 2));
    EXPECT_TRUE(cod.siExiste(3, 12, QString(), 0, 0, 1));
    EXPECT_TRUE(cod.siExiste(3, 12, QStringLiteral("   "), 0, 0, 1));

    cod.preparaUpdate();
    cod.ParamByName(QStringLiteral("FUENTE")).setInteger(3);
    cod.ParamByName(QStringLiteral("CODAUX")).setInteger(0);
    cod.ParamByName(QStringLiteral("SUBLINEA")).setInteger(0);
    cod.ParamByName(QStringLiteral("TIPO")).setInteger(1);
    cod.ParamByName(QStringLiteral("CODIGOALF")).setString(QStringLiteral("ABC"));
    cod.ParamByName(QStringLiteral("CODIGONUM")).setInteger(0);
    cod.ParamByName(QStringLiteral("CODCONC11")).setString(QStringLiteral("2100"));
    cod.ExecSQL();
    const auto f =
        fila(QStringLiteral("select * from %1 where CODIGOALF = 'ABC'").arg(tabla("CONCF_")));
    EXPECT_EQ(f["CODCONC11"].toString(), QStringLiteral("2100"));
    EXPECT_TRUE(f["CODCONC01"].isNull()) << "the update writes all forty texts";
}

}  // namespace
