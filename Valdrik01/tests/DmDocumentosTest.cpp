// The document header and line objects, export data, invoice figures for delivery notes,
// serial numbers and physical counts, on a fresh company.
#include "DmDocumentosPrueba.h"

#include "dataobjects/Vlddmdocto.h"
#include "dataobjects/Vlddminvfis.h"
#include "dataobjects/Vlddmmovto.h"
#include "dataobjects/Vlddmseries.h"
#include "platform/reloj/Reloj.h"

#include <QDate>

namespace {

class DmDocumentos : public EmpresaDocumentos {};

// ------------------------------------------------------------------ header

TEST_F(DmDocumentos, encabezadoSeInsertaActualizaYLeeConSusSatelites)
{
    cDMDocto d(*consulta, 600);
    d.preparaInsert();
    d.ParamByName("SERIE").setString("A");
    d.ParamByName("NODOCTO").setInteger(7);
    d.ParamByName("FECHA").setInteger(20260115);
    d.ParamByName("CLIPRO").setInteger(77);
    d.ParamByName("HORAINI").setInteger(83000);
    d.ParamByName("METODOPAGO").setInteger(3);
    d.ParamByName("NOMBRE").setString(QString::fromUtf8("Pescadería Núñez"));
    d.ParamByName("OBSERV").setString("Entregar temprano");
    d.ExecSQL();

    // An update never carries the start time nor the payment method.
    d.preparaUpdate();
    d.ParamByName("SERIE").setString("A");
    d.ParamByName("NODOCTO").setInteger(7);
    d.ParamByName("FECHA").setInteger(20260116);
    d.ParamByName("CLIPRO").setInteger(77);
    d.ParamByName("NOMBRE").setString("Otro nombre");
    EXPECT_THROW(d.ParamByName("HORAINI"), FbError);
    EXPECT_THROW(d.ParamByName("METODOPAGO"), FbError);
    d.ExecSQL();

    const auto h = fila(QStringLiteral("select * from %1 where Tipo=600").arg(tabla("DOCTO_")));
    EXPECT_EQ(h.value("HORAINI").toInt(), 83000);
    EXPECT_EQ(h.value("METODOPAGO").toInt(), 3);
    EXPECT_EQ(h.value("FECHA").toInt(), 20260116);
    EXPECT_EQ(h.value("NOMBRE").toString(), "Otro nombre");
    EXPECT_TRUE(h.value("OBSERV").isNull()) << "the update wrote what it was given: nothing";

    // Without commercial terms or export data the joined columns are null, and a column
    // the three tables share reads as the header's.
    d.preparaSelect();
    d.ParamByName("SERIE").setString("A");
    d.ParamByName("NODOCTO").setInteger(7);
    d.Open();
    ASSERT_FALSE(d.GetEof());
    EXPECT_EQ(d.FieldByName("CLIPRO").asInteger(), 77);
    EXPECT_EQ(d.FieldByName("TIPO").asInteger(), 600);
    EXPECT_TRUE(d.FieldByName("FECEMB").isNull());
    EXPECT_TRUE(d.FieldByName("ADUSAL").isNull());

    d.preparaSelect();
    d.ParamByName("SERIE").setString("A");
    d.ParamByName("NODOCTO").setInteger(8);
    d.Open();
    EXPECT_TRUE(d.GetEof());
}

TEST_F(DmDocumentos, cadaPreparacionDelEncabezadoEmpiezaSinParametros)
{
    cDMDocto d(*consulta, 700);
    d.preparaInsert();
    d.ParamByName("SERIE").setString("B");
    d.ParamByName("NODOCTO").setInteger(1);
    d.ParamByName("NOMBRE").setString("Primero");
    d.preparaInsert();
    d.ParamByName("SERIE").setString("B");
    d.ParamByName("NODOCTO").setInteger(1);
    d.ExecSQL();
    EXPECT_TRUE(fila(QStringLiteral("select Nombre from %1").arg(tabla("DOCTO_")))
                    .value("NOMBRE")
                    .isNull());

    // The type is written as it stands at the prepare.
    d.putTipoDocto(2000);
    d.preparaInsert();
    d.ParamByName("SERIE").setString(" ");
    d.ParamByName("NODOCTO").setInteger(1);
    d.ExecSQL();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Tipo=2000 and Serie=' '")
                         .arg(tabla("DOCTO_"))),
              1);

    // The delete takes the header only.
    linea(2000, " ", 1, 1, {.codArt = "A1", .cant1 = 1});
    d.preparaDelete();
    d.ParamByName("SERIE").setString(" ");
    d.ParamByName("NODOCTO").setInteger(1);
    d.ExecSQL();
    EXPECT_EQ(
        cuenta(QStringLiteral("select count(*) from %1 where Tipo=2000").arg(tabla("DOCTO_"))), 0);
    EXPECT_EQ(lineas(2000, " ", 1).size(), 1);
}

TEST_F(DmDocumentos, encabezadoQueNoSePuedePrepararSeRegistraYSeInformaConSuLinea)
{
    reloj::RelojFijo dia(QDate(2026, 8, 7));
    instal.fDocto = QStringLiteral("SINTABLA");
    cDMDocto d(*consulta, 600);
    try {
        d.preparaInsert();
        FAIL() << "a table that does not exist must be reported";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.mensaje().startsWith("342 - ")) << e.mensaje().toStdString();
    }
    EXPECT_THROW(d.preparaSelect(), FbError);
    const auto log = bitacora(QStringLiteral("PANTALLA='VldDMDocto'"));
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].value("CODLINEA").toInt(), 341);
    EXPECT_EQ(log[0].value("TIPO").toInt(), 600);
    EXPECT_EQ(log[0].value("DATOS").toString(), "20260807");
    EXPECT_EQ(log[1].value("CODLINEA").toInt(), 600);
}

// ------------------------------------------------------------------ export data

TEST_F(DmDocumentos, datosDeExportacionSeBuscanConLaSerieEnMayusculas)
{
    documento(600, "EX", 3);
    cDMDocto d(*consulta, 600);
    EXPECT_FALSE(d.existeExp("ex", 3));
    d.preparaInsertExp();
    d.ParamByName("SERIE").setString("EX");
    d.ParamByName("NODOCTO").setInteger(3);
    d.ParamByName("INCOTERM").setString("FOB");
    d.ParamByName("TARACAM").setDouble(1250.5);
    d.ExecSQL();
    d.forzaCommit();
    EXPECT_TRUE(d.existeExp(" ex ", 3));
    EXPECT_FALSE(d.existeExp("EX", 4));

    // The same key twice meets the primary key.
    EXPECT_THROW(d.ExecSQL(), FbError);

    d.preparaUpdateExp();
    d.ParamByName("SERIE").setString("EX");
    d.ParamByName("NODOCTO").setInteger(3);
    d.ParamByName("INCOTERM").setString("CIF");
    d.ExecSQL();
    d.despreparaExp();

    d.preparaSelect();
    d.ParamByName("SERIE").setString("EX");
    d.ParamByName("NODOCTO").setInteger(3);
    d.Open();
    EXPECT_EQ(d.FieldByName("INCOTERM").asString(), "CIF");
    EXPECT_TRUE(d.FieldByName("TARACAM").isNull());

    // A document without series is looked up with one blank.
    documento(600, " ", 9);
    d.preparaInsertExp();
    d.ParamByName("SERIE").setString(" ");
    d.ParamByName("NODOCTO").setInteger(9);
    d.ExecSQL();
    EXPECT_TRUE(d.existeExp("", 9));
    EXPECT_TRUE(d.existeExp("   ", 9));
}

TEST_F(DmDocumentos, cantidadesDeFacturaPorLineaYPorArticuloMenosLoRemisionado)
{
    documento(600, "F", 1);
    linea(
        600, "F", 1, 1,
        {.codArt = "A1", .cant1 = 10, .monto = 1000, .idescto = 100, .impto1 = 144, .tCambio = 2});
    linea(600, "F", 1, 2, {.codArt = "B2", .cant1 = 0, .monto = 50});
    linea(600, "F", 1, 3, {.codArt = "A1", .cant1 = 5, .monto = 500});
    // An earlier delivery note that supplied the invoice took 4 of A1.
    documento(700, "R", 1, 20260116, {{"ORITIPO", 600}, {"ORISERIE", "F"}, {"ORINODOCTO", 1}});
    linea(700, "R", 1, 1, {.codArt = "A1", .cant1 = 4, .monto = 400, .tCambio = 2});

    cDMDocto d(*consulta, 700);
    guardaAjuste("restResumDet", "0");
    leeInstalacion();
    EXPECT_EQ(d.dameCantMov("F", 1, "R", 2, "A1", 1, 1), 0);
    EXPECT_MONTO(d.movCant1, 10);
    EXPECT_MONTO(d.movMonto, 1000);
    EXPECT_MONTO(d.movIDescto, 100);
    EXPECT_MONTO(d.movImpto1, 144);
    EXPECT_MONTO(d.movMNMonto, 2000);
    EXPECT_MONTO(d.movPUnit, 100);
    EXPECT_MONTO(d.movMNPUnit, 200);
    d.dameCantMov("F", 1, "R", 2, "B2", 1, 2);
    EXPECT_MONTO(d.movMonto, 50);
    EXPECT_EQ(d.movPUnit, 0.0) << "a line without quantity has no unit price";
    EXPECT_EQ(d.movMNPUnit, 0.0);

    guardaAjuste("restResumDet", "1");
    leeInstalacion();
    d.dameCantMov("F", 1, "R", 2, "A1", 1, 1);
    EXPECT_MONTO(d.movCant1, 11);  // 10 + 5 invoiced, 4 delivered
    EXPECT_MONTO(d.movMonto, 1100);
    EXPECT_MONTO(d.movMNMonto, 2000 + 500 - 800);
    EXPECT_MONTO(d.movPUnit, 100);
    d.dameCantMov("F", 1, "R", 2, "Z9", 1, 1);
    EXPECT_EQ(d.movCant1, 0.0);
    EXPECT_EQ(d.movMonto, 0.0);

    // Delivered beyond the invoice: negative figures.
    linea(700, "R", 1, 2, {.codArt = "B2", .cant1 = 3, .monto = 30});
    d.dameCantMov("F", 1, "R", 2, "B2", 1, 2);
    EXPECT_MONTO(d.movCant1, -3);
    EXPECT_MONTO(d.movMonto, 20);
}

// ------------------------------------------------------------------ lines

TEST_F(DmDocumentos, lineaEscribeMonedaNacionalYRetencionesComoSeDefinen)
{
    cDMMovto m(*consulta, 600);
    m.preparaInsert();
    m.ParamByName("SERIE").setString(" ");
    m.ParamByName("NODOCTO").setInteger(1);
    m.ParamByName("LINEA").setInteger(1);
    m.ParamByName("CODART").setString("A1");
    m.ParamByName("TCAMBIO").setDouble(20);
    m.ParamByName("PUNIT").setDouble(2.5);
    m.ParamByName("MONTO").setDouble(5);
    m.ParamByName("IMPTO1").setDouble(0.8);
    m.ParamByName("MTODESC1").setDouble(0.5);
    m.ExecSQL();
    // A second line keeps the values it was not given.
    m.preparaInsert();
    m.ParamByName("LINEA").setInteger(2);
    m.ParamByName("TCAMBIO").setNull();
    m.ParamByName("RET1").setDouble(1.5);
    m.ExecSQL();

    auto l = lineas(600, " ", 1);
    ASSERT_EQ(l.size(), 2);
    EXPECT_MONTO(l[0].value("MNMONTO").toDouble(), 100);
    EXPECT_MONTO(l[0].value("MNPUNIT").toDouble(), 50);
    EXPECT_MONTO(l[0].value("MNIMPTO1").toDouble(), 16);
    EXPECT_MONTO(l[0].value("MNMTODESC1").toDouble(), 10);
    for (const char* c : {"RET1", "RET2", "PRET1", "PRET2", "TRET1", "TRET2", "MNRET1", "MNRET2"}) {
        EXPECT_FALSE(l[0].value(c).isNull()) << c;
        EXPECT_EQ(l[0].value(c).toDouble(), 0.0) << c;
    }
    EXPECT_EQ(l[1].value("CODART").toString(), "A1");
    EXPECT_MONTO(l[1].value("MONTO").toDouble(), 5);
    EXPECT_TRUE(l[1].value("MNMONTO").isNull()) << "no exchange rate, no local amounts";
    EXPECT_TRUE(l[1].value("MNRET1").isNull());
    EXPECT_MONTO(l[1].value("RET1").toDouble(), 1.5);

    // An update writes the withholdings as it is given them: null stays null.
    m.preparaUpdate();
    m.ParamByName("SERIE").setString(" ");
    m.ParamByName("NODOCTO").setInteger(1);
    m.ParamByName("LINEA").setInteger(1);
    m.ParamByName("TCAMBIO").setDouble(10);
    m.ParamByName("MONTO").setDouble(7);
    m.ExecSQL();
    l = lineas(600, " ", 1);
    EXPECT_MONTO(l[0].value("MNMONTO").toDouble(), 70);
    for (const char* c : {"RET1", "RET2", "PRET1", "PRET2", "TRET1", "TRET2", "MNRET1", "MNRET2"})
        EXPECT_TRUE(l[0].value(c).isNull()) << c;
}

TEST_F(DmDocumentos, ultimaLineaDeUnDocumentoSinMirarOtros)
{
    for (int n : {1, 2, 5}) linea(600, "A", 1, n, {.codArt = "A1"});
    linea(600, "A", 2, 9, {.codArt = "A1"});
    linea(700, "A", 1, 8, {.codArt = "A1"});
    linea(600, "B", 1, 7, {.codArt = "A1"});
    cDMMovto m(*consulta, 600);
    EXPECT_EQ(m.dameUltimaLinea(600, "A", 1), 5);
    EXPECT_EQ(m.dameUltimaLinea(600, "A", 3), 0);
    instal.fMovto = QStringLiteral("SINTABLA");
    EXPECT_EQ(m.dameUltimaLinea(600, "A", 1), 0) << "an unreadable table reads as no lines";
}

TEST_F(DmDocumentos, seleccionDeLineasConTotalesUnidadesYCliente)
{
    inserta(tabla("UNIDA_"), {{"CODIGO", 1}, {"NOMBRE", "Caja"}, {"UNIEMBAR", 12.0}});
    inserta(tabla("UNIDA_"), {{"CODIGO", 2}, {"NOMBRE", "Pieza"}, {"UNIEMBAR", 1.0}});
    articulo("A1", {{"UADQ", 1}, {"UVTA", 2}, {"IMPTO1", 4}});
    inserta(tabla("CLIEN_"), {{"CODIGO", 15}, {"TIPOREG", 1}, {"NOMBRE", "Granja Sur"}});
    documento(200, "C", 4, 20260110, {{"CLIPRO", 33}});
    linea(200, "C", 4, 1,
          {.codArt = "A1",
           .cant1 = 2,
           .monto = 100,
           .idescto = 10,
           .extra = {{"ACUCLIENTE", 15}, {"MNIMPTO1", QVariant()}, {"MNIMPTO2", QVariant()}}});
    linea(200, "C", 4, 2,
          {.codArt = "SINART", .cant1 = 3, .monto = 30, .impto1 = 3, .extra = {{"MNRET1", 1.0}}});

    cDMMovto m(*consulta, 200);
    m.preparaSelect();
    m.ParamByName("SERIE").setString("C");
    m.ParamByName("NODOCTO").setInteger(4);
    m.Open();
    QMap<int, QVariantMap> porLinea;
    for (; !m.GetEof(); m.Next())
        porLinea[m.FieldByName("LINEA").asInteger()] = {
            {"TOTAL", m.FieldByName("TotalPagar").variant()},
            {"UVTA", m.FieldByName("Cant1UVta").variant()},
            {"CLIENTE", m.FieldByName("NomCli").variant()},
            {"FECHA", m.FieldByName("Fecha").variant()},
            {"IMPTO1", m.FieldByName("Impto1").variant()}};
    ASSERT_EQ(porLinea.size(), 2);
    EXPECT_MONTO(porLinea[1]["TOTAL"].toDouble(), 90);
    EXPECT_MONTO(porLinea[1]["UVTA"].toDouble(), 24);
    EXPECT_EQ(porLinea[1]["CLIENTE"].toString(), "Granja Sur");
    EXPECT_EQ(porLinea[1]["FECHA"].toInt(), 20260110);
    EXPECT_MONTO(porLinea[1]["IMPTO1"].toDouble(), 0) << "the line's tax, not the article's";
    EXPECT_MONTO(porLinea[2]["TOTAL"].toDouble(), 32);
    EXPECT_TRUE(porLinea[2]["UVTA"].isNull()) << "no article, no units";
}

TEST_F(DmDocumentos, textoDeSeleccionSoloCuandoLaSeleccionNoEstaPreparada)
{
    linea(600, "A", 1, 1, {.codArt = "A1"});
    linea(600, "A", 1, 2, {.codArt = "B2"});
    cDMMovto m(*consulta, 600);
    m.preparaSelect();
    m.sqlSelectAlterno = QStringLiteral("select * from %1 where Serie=:SERIE and NoDocto=:NODOCTO "
                                        "and CodArt='B2'")
                             .arg(tabla("MOVTO_"));
    m.preparaSelect();
    m.ParamByName("SERIE").setString("A");
    m.ParamByName("NODOCTO").setInteger(1);
    m.Open();
    EXPECT_EQ(m.GetRecordCount(), 2) << "the prepared select stays";

    cDMMovto otro(*consulta, 600);
    otro.sqlSelectAlterno = m.sqlSelectAlterno;
    otro.preparaSelect();
    otro.ParamByName("SERIE").setString("A");
    otro.ParamByName("NODOCTO").setInteger(1);
    otro.Open();
    EXPECT_EQ(otro.GetRecordCount(), 1);
}

TEST_F(DmDocumentos, costosDeUnaLineaYLuegoLaActualizacionCompleta)
{
    linea(500, "S", 2, 1, {.codArt = "A1", .cant1 = 4, .monto = 40});
    cDMMovto m(*consulta, 500);
    m.updMovtoCostos(500, "S", 2, 1, 7.25, 8.5);
    auto l = lineas(500, "S", 2);
    EXPECT_MONTO(l[0].value("COSTOP").toDouble(), 7.25);
    EXPECT_MONTO(l[0].value("COSTOU").toDouble(), 8.5);
    EXPECT_MONTO(l[0].value("CANT1").toDouble(), 4);

    // The line update takes the slot back.
    m.preparaUpdate();
    m.ParamByName("SERIE").setString("S");
    m.ParamByName("NODOCTO").setInteger(2);
    m.ParamByName("LINEA").setInteger(1);
    m.ParamByName("CODART").setString("B2");
    m.ParamByName("CANT1").setDouble(6);
    m.ExecSQL();
    l = lineas(500, "S", 2);
    EXPECT_EQ(l[0].value("CODART").toString(), "B2");
    EXPECT_TRUE(l[0].value("COSTOP").isNull());
}

TEST_F(DmDocumentos, borrarUnaLineaYTodasLasDelDocumento)
{
    for (int n : {1, 2, 3}) linea(800, " ", 5, n, {.codArt = "A1"});
    linea(800, " ", 6, 1, {.codArt = "A1"});
    cDMMovto m(*consulta, 800);
    m.preparaDelete();
    m.ParamByName("SERIE").setString(" ");
    m.ParamByName("NODOCTO").setInteger(5);
    m.ParamByName("LINEA").setInteger(2);
    m.ExecSQL();
    EXPECT_EQ(lineas(800, " ", 5).size(), 2);
    m.preparaDeleteGeneral();
    m.ParamByName("SERIE").setString(" ");
    m.ParamByName("NODOCTO").setInteger(5);
    m.ExecSQL();
    EXPECT_TRUE(lineas(800, " ", 5).isEmpty());
    EXPECT_EQ(lineas(800, " ", 6).size(), 1);
}

// ------------------------------------------------------------------ serial numbers and counts

class DmSeries : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"SERIE_", "INVFI_"});
    }
};

TEST_F(DmSeries, numeroDeSerieEntraYSaleConSusDocumentos)
{
    cDMSeries s(*consulta);
    EXPECT_FALSE(s.existe("TV01", ""));
    s.preparaInsert();
    s.ParamByName("CODART").setString("TV01");
    s.ParamByName("SERIE").setString(" ");
    s.ParamByName("ENTTIPO").setInteger(200);
    s.ParamByName("ENTSERIE").setString("C");
    s.ParamByName("ENTNODOCTO").setInteger(12);
    s.ExecSQL();
    EXPECT_TRUE(s.existe("TV01", "")) << "an empty serial number is the blank one";
    EXPECT_FALSE(s.existe("tv01", " ")) << "the article code is used as given";

    // The exit update replaces the entry update and writes only the exit part.
    s.preparaUpdEnt();
    s.preparaUpdSal();
    s.ParamByName("CODART").setString("TV01");
    s.ParamByName("SERIE").setString(" ");
    s.ParamByName("SALTIPO").setInteger(600);
    s.ParamByName("SALSERIE").setString("F");
    s.ParamByName("SALNODOCTO").setInteger(3);
    s.ParamByName("SALFECHA").setInteger(20260120);
    s.ParamByName("SALCLTE").setInteger(44);
    EXPECT_THROW(s.ParamByName("ENTTIPO"), FbError);
    s.ExecSQL();
    const auto r = fila(QStringLiteral("select * from %1").arg(tabla("SERIE_")));
    EXPECT_EQ(r.value("ENTTIPO").toInt(), 200);
    EXPECT_EQ(r.value("ENTNODOCTO").toInt(), 12);
    EXPECT_EQ(r.value("SALTIPO").toInt(), 600);
    EXPECT_EQ(r.value("SALCLTE").toInt(), 44);
    EXPECT_EQ(r.value("STATUS").toInt(), 0);
    EXPECT_FALSE(r.value("STATUS").isNull());

    // The full update after a partial one is the full update again.
    s.preparaUpdate();
    s.ParamByName("CODART").setString("TV01");
    s.ParamByName("SERIE").setString(" ");
    s.ParamByName("STATUS").setInteger(2);
    s.ExecSQL();
    EXPECT_EQ(fila(QStringLiteral("select STATUS, ENTTIPO from %1").arg(tabla("SERIE_")))
                  .value("STATUS")
                  .toInt(),
              2);

    s.preparaDelete();
    s.ParamByName("CODART").setString("TV01");
    s.ParamByName("SERIE").setString(" ");
    s.ExecSQL();
    EXPECT_FALSE(s.existe("TV01", " "));
}

TEST_F(DmSeries, tablaDeSeriesConOtroNombreSeCreaJuntoALaUsual)
{
    ASSERT_TRUE(db().existeTabla("SERIE_SERIES"));
    instal.fSerie = QStringLiteral("UNIDADES");
    cDMSeries s(*consulta);
    s.preparaCreate();
    s.ExecSQL();
    EXPECT_TRUE(db().existeTabla("SERIE_UNIDADES"));
    const auto r = fila("select trim(RDB$CONSTRAINT_NAME) as N from RDB$RELATION_CONSTRAINTS "
                        "where RDB$RELATION_NAME='SERIE_UNIDADES' and "
                        "RDB$CONSTRAINT_TYPE='PRIMARY KEY'");
    EXPECT_EQ(r.value("N").toString(), "PXSERIE_UNIDADES");
    s.preparaInsert();
    s.ParamByName("CODART").setString("X");
    s.ParamByName("SERIE").setString("1");
    s.ExecSQL();
    EXPECT_THROW(s.ExecSQL(), FbError) << "the key holds";
}

TEST_F(DmSeries, ultimaLineaDeUnaHojaDeConteo)
{
    cDMInvFis f(*consulta);
    EXPECT_EQ(f.getTipoDocto(), 0);
    EXPECT_EQ(f.dameUltimaLinea(20260131, 1), 0);
    for (int n = 1; n <= 12; ++n) {
        f.preparaInsert();
        f.ParamByName("FECHA").setInteger(20260131);
        f.ParamByName("HOJA").setInteger(1);
        f.ParamByName("LINEA").setInteger(n);
        f.ParamByName("CODART").setString("A1");
        f.ParamByName("CANT1").setDouble(n);
        f.ExecSQL();
    }
    f.preparaInsert();
    f.ParamByName("HOJA").setInteger(2);
    f.ParamByName("LINEA").setInteger(30);
    f.ExecSQL();
    EXPECT_EQ(f.dameUltimaLinea(20260131, 1), 12);
    EXPECT_EQ(f.dameUltimaLinea(20260131, 3), 0);

    articulo("A1", {{"UCTLPESO", 1}});
    f.preparaSelect();
    f.ParamByName("FECHA").setInteger(20260131);
    f.ParamByName("HOJA").setInteger(1);
    f.ParamByName("LINEA").setInteger(12);
    f.Open();
    EXPECT_MONTO(f.FieldByName("CANT1").asDouble(), 12);
    EXPECT_EQ(f.FieldByName("NOMART").asString(), "Artículo A1");

    f.preparaUpdate();
    f.ParamByName("FECHA").setInteger(20260131);
    f.ParamByName("HOJA").setInteger(1);
    f.ParamByName("LINEA").setInteger(12);
    f.ParamByName("CANT1").setDouble(11.5);
    f.ExecSQL();
    f.preparaDelete();
    f.ParamByName("FECHA").setInteger(20260131);
    f.ParamByName("HOJA").setInteger(1);
    f.ParamByName("LINEA").setInteger(1);
    f.ExecSQL();
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Hoja=1").arg(tabla("INVFI_"))),
              11);
    EXPECT_MONTO(fila(QStringLiteral("select CANT1 from %1 where Linea=12").arg(tabla("INVFI_")))
                     .value("CANT1")
                     .toDouble(),
                 11.5);
}

}  // namespace
