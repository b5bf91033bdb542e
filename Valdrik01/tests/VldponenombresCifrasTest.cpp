// The helper's stock, cost, exchange-rate, accounting and receivables figures on copies of
// the template company.
#include "DmDocumentosPrueba.h"

#include "dataobjects/Vlddmexist.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"

class Cifras : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"CCSDO_", "CCMOV_", "CCCON_", "CLIAD_", "CCLOG_", "DIREC_", "CONCU_",
                      "CONCC_", "CONCE_", "CONSD_", "CEXEN_"});
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        EmpresaDocumentos::TearDown();
    }
    void cliente(int codigo, double limite = 0)
    {
        inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("TIPOREG"), 1},
                                  {QStringLiteral("NOMBRE"), QStringLiteral("Cliente %1").arg(codigo)},
                                  {QStringLiteral("LIMITE"), limite}});
    }
    void saldoCxC(int cliente_, const QString& factura, int plazo, double mnSaldo, int fecVto)
    {
        inserta(tabla("CCSDO_"), {{QStringLiteral("CLIENTE"), cliente_}, {QStringLiteral("FACTURA"), factura},
                                  {QStringLiteral("PLAZO"), plazo}, {QStringLiteral("SALDO"), mnSaldo},
                                  {QStringLiteral("MNSALDO"), mnSaldo}, {QStringLiteral("FECVTO"), fecVto}});
    }
    int renglon = 0;
    void movCxC(int cliente_, int tipo, int fecha, double importe)
    {
        inserta(tabla("CCMOV_"), {{QStringLiteral("CLIENTE"), cliente_}, {QStringLiteral("REFERENCIA"), QStringLiteral("R%1").arg(++renglon)},
                                  {QStringLiteral("FECHA"), fecha}, {QStringLiteral("RENGLON"), renglon},
                                  {QStringLiteral("TIPO"), tipo}, {QStringLiteral("MNIMPORTE"), importe}});
    }
    void concepto(int codigo, const char* cargoAbono)
    {
        inserta(tabla("CCCON_"), {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("NOMBRE"), QStringLiteral("C%1").arg(codigo)},
                                  {QStringLiteral("CARGOABONO"), QLatin1String(cargoAbono)}});
    }

    std::unique_ptr<cPNombres> h;
};

// ------------------------------------------------------------- stock and costs

TEST_F(Cifras, ExistenciaYCostosTrasAplicarDocumentos)
{
    instalaProcedimientos({QStringLiteral("InvExistALaFecha")});
    articulo(QStringLiteral("O'BRIEN"), {{QStringLiteral("CTOPRO"), 7.0}, {QStringLiteral("CTOULT"), 8.0}});
    // Two entries by concept, applied to stock: 10 units for 150.00 in warehouse 1 on the
    // 5th, 5 units for 100.00 in warehouse 2 on the 10th.
    documento(100, QStringLiteral(" "), 1, 20260105);
    linea(100, QStringLiteral(" "), 1, 1, {.codArt = QStringLiteral("O'BRIEN"), .cant1 = 10, .monto = 150, .almcen = 1});
    articulo(QStringLiteral("OTRO"));
    linea(100, QStringLiteral(" "), 1, 2, {.codArt = QStringLiteral("OTRO"), .cant1 = 3, .monto = 999, .almcen = 1});
    documento(100, QStringLiteral(" "), 2, 20260110);
    linea(100, QStringLiteral(" "), 2, 1, {.codArt = QStringLiteral("O'BRIEN"), .cant1 = 5, .monto = 100, .almcen = 2});
    cDMExist(db()).aplicaDocto(100, QStringLiteral(" "), 1, 0);
    cDMExist(db()).aplicaDocto(100, QStringLiteral(" "), 2, 0);
    const QString a = QStringLiteral("O'BRIEN");

    EXPECT_MONTO(h->dameExistencia(a, -1, -1, false), 15);
    EXPECT_MONTO(h->dameExistencia(a, 2, -1, false), 5);
    instal.restCostoGlobal = 0;
    EXPECT_MONTO(h->dameCostoP(a, false), 250.0 / 15);
    EXPECT_MONTO(h->dameCostoP(a, 2, -1, false), 20);
    EXPECT_MONTO(h->dameCostoP(a, 20260106, false), 15);
    // Warehouse 2 had nothing on the 6th: the average over all warehouses at that date.
    EXPECT_MONTO(h->dameCostoP(a, 2, -1, 20260106, false), 15);
    EXPECT_MONTO(h->dameCostoP(a, 2, -1, 20260110, false), 20);
    instal.restCostoGlobal = 1;
    EXPECT_MONTO(h->dameCostoP(a, 2, -1, false), 250.0 / 15);
    EXPECT_MONTO(h->dameCostoP(a, 2, -1, 20260110, false), 250.0 / 15);
    instal.restCostoGlobal = 0;
    // Before any movement the article's stored cost stands in.
    EXPECT_MONTO(h->dameCostoP(a, 20260101, false), 7);

    EXPECT_MONTO(h->dameSaldoInventario(a, 20260110, QString()), 150);
    EXPECT_MONTO(h->saldoInvCant1, 10);
    EXPECT_MONTO(h->dameSaldoInventario(a, 20260111, QStringLiteral("2")), 100);
    EXPECT_MONTO(h->saldoInvCant1, 5);
    EXPECT_THROW(h->dameSaldoInventario(a, 20260111, QStringLiteral("1,x")), ErrorRango);

    // The supplies wrapper never moves the caller's query to another database.
    FbTransaction propia(db());
    FbQuery q(db(), &propia);
    cPNombres otro(q);
    EXPECT_EQ(otro.dameICostoP(a), 0);  // no supplies database connected here
    EXPECT_EQ(&q.transaction(), &propia);
    EXPECT_EQ(&q.database(), &db());

    EXPECT_TRUE(h->actualizaCostoP(a, 12.3456789));
    EXPECT_MONTO(fila(QStringLiteral("select CtoPro from %1").arg(tabla("ARTIC_"))).value("CTOPRO").toDouble(), 12.345679);
}

TEST_F(Cifras, LotesYSeriesSoloConUnoExacto)
{
    articulo(QStringLiteral("L"), {{QStringLiteral("LOTES"), QStringLiteral("1")}, {QStringLiteral("SERIE"), QStringLiteral("S")}});
    articulo(QStringLiteral("M"), {{QStringLiteral("LOTES"), QStringLiteral("S")}, {QStringLiteral("SERIE"), QStringLiteral("1")}});
    EXPECT_TRUE(h->operaLote(QStringLiteral("L")));
    EXPECT_FALSE(h->operaSeries(QStringLiteral("L")));
    EXPECT_FALSE(h->operaLote(QStringLiteral("M")));
    EXPECT_TRUE(h->operaSeries(QStringLiteral("M")));
    EXPECT_FALSE(h->operaSeries(QStringLiteral("NADA")));
}

// ------------------------------------------------------------- exchange rates

TEST_F(Cifras, TiposDeCambio)
{
    EXPECT_EQ(h->dameTCambioV(20260105), 1.0);
    EXPECT_TRUE(h->actualizaTCambiosDll(20260105, 17.1, 17.25, 17.2));
    EXPECT_MONTO(h->dameTCambioV(20260105), 17.25);
    EXPECT_TRUE(h->actualizaTCambiosDll(20260105, 18, 0, 18));
    EXPECT_EQ(h->dameTCambioV(20260105), 1.0);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("DOLAR_"))), 1);
    reloj::RelojFijo fijo(QDateTime(QDate(2026, 1, 6), QTime(9, 0)));
    EXPECT_FALSE(h->hayTCambioHoyDll());

    articulo(QStringLiteral("A"));
    documento(600, QStringLiteral(" "), 1);
    linea(600, QStringLiteral(" "), 1, 1, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 100});
    h->cambiaTCambio(600, QString(), 1, 2, 17.1234567);
    const auto l = lineas(600, QStringLiteral(" "), 1);
    EXPECT_MONTO(l[0].value("MNMONTO").toDouble(), 1712.3457);
    EXPECT_MONTO(l[0].value("TCAMBIO").toDouble(), 17.123457);
}

TEST_F(Cifras, EscritorAnteFilaBloqueadaFallaYRegistra)
{
    ASSERT_TRUE(h->actualizaTCambiosDll(20260105, 17, 17, 17));
    auto otra = prueba::abreLocal(db().databaseName());
    FbTransaction trOtra(*otra);
    FbQuery qOtra(*otra, &trOtra);
    qOtra.setSQL(QStringLiteral("update %1 set TCambioC=1 where Fecha=20260105").arg(tabla("DOLAR_")));
    qOtra.execute();
    const auto antes = bitacora().size();
    EXPECT_FALSE(h->actualizaTCambiosDll(20260105, 20, 20, 20));
    EXPECT_EQ(bitacora().size(), antes + 1);
    trOtra.rollback();
    EXPECT_MONTO(h->dameTCambioV(20260105), 17);
}

// ------------------------------------------------------------- accounting

TEST_F(Cifras, NivelesDeCuentasYEjercicios)
{
    for (int sub : {0, 1, 2})
        inserta(tabla("CONCU_"), {{QStringLiteral("CTAMAYOR"), 1100}, {QStringLiteral("SUBCTA"), sub},
                                  {QStringLiteral("SSUBCTA"), 0}, {QStringLiteral("SSSUBCTA"), 0},
                                  {QStringLiteral("SUBCTA05"), 0}, {QStringLiteral("SUBCTA06"), 0},
                                  {QStringLiteral("SUBCTA07"), 0}, {QStringLiteral("SUBCTA08"), 0},
                                  {QStringLiteral("SUBCTA09"), 0}, {QStringLiteral("SUBCTA10"), 0},
                                  {QStringLiteral("CENCOS"), sub == 1 ? 1 : 0}});
    EXPECT_FALSE(h->esUltimoNivel(1100));
    EXPECT_TRUE(h->esTieneSubNivel(1100));
    EXPECT_TRUE(h->esUltimoNivel(1100, 1));
    EXPECT_FALSE(h->esTieneSubNivel(1100, 1));
    EXPECT_FALSE(h->esUltimoNivel(9999));
    EXPECT_TRUE(h->ConTieneCenCos(1100, 1, 0, 0, 0));
    EXPECT_FALSE(h->ConTieneCenCos(1100, 2, 0, 0, 0));

    inserta(tabla("CONCE_"), {{QStringLiteral("CODIGO"), 2026}, {QStringLiteral("PERIODO"), 0}, {QStringLiteral("FECINI"), 20260101},
                              {QStringLiteral("FECFIN"), 20261231}, {QStringLiteral("NOMBRE"), QStringLiteral("Ejercicio 2026")}});
    inserta(tabla("CONCE_"), {{QStringLiteral("CODIGO"), 2026}, {QStringLiteral("PERIODO"), 1}, {QStringLiteral("FECINI"), 20260101},
                              {QStringLiteral("FECFIN"), 20260131}, {QStringLiteral("NOMBRE"), QStringLiteral("Enero")}});
    EXPECT_EQ(h->poneFechasEjercicio(2026), QStringLiteral("Ejercicio 2026"));
    EXPECT_EQ(h->fecFinEjercicio, 20261231);
    EXPECT_EQ(h->poneFechasEjercicio(2030), QStringLiteral("*** NO REGISTRADO ***"));
    EXPECT_EQ(h->fecIniEjercicio, 0);
    EXPECT_EQ(h->poneFechasEjerPeriodo(2026, 1), QStringLiteral("Enero"));

    inserta(tabla("CEXEN_"), {{QStringLiteral("CEANNIO"), 2026}, {QStringLiteral("CEMES"), 1}, {QStringLiteral("CECONS"), 1}, {QStringLiteral("STATUS"), 0}});
    EXPECT_TRUE(h->balanzaActiva(20260115));
    EXPECT_FALSE(h->balanzaActiva(20260215));
    instal.restIgnorarBalanzasActivas = 1;
    EXPECT_FALSE(h->balanzaActiva(20260115));
    instal.restIgnorarBalanzasActivas = 0;
}

// ------------------------------------------------------------- receivables

TEST_F(Cifras, SaldosYAntiguedad)
{
    reloj::RelojFijo fijo(QDateTime(QDate(2026, 4, 30), QTime(10, 0)));
    cliente(1);
    saldoCxC(1, QStringLiteral("F1"), 1, 100, 20260430);  // due today: not yet due
    saldoCxC(1, QStringLiteral("F2"), 1, 200, 20260429);  // yesterday
    saldoCxC(1, QStringLiteral("F3"), 1, 300, QDate(2026, 4, 30).addDays(-91).toString("yyyyMMdd").toInt());
    saldoCxC(2, QStringLiteral("F4"), 1, 0.000001, 20260101);  // too small to count
    saldoCxC(2, QStringLiteral("F5"), 1, -5, 20260401);
    EXPECT_MONTO(h->dameCCSaldo(1, QStringLiteral("F2"), 1), 200);
    EXPECT_EQ(h->dameCCSaldo(1, QStringLiteral("F2"), 2), 0);
    EXPECT_EQ(h->saldo, 0);
    EXPECT_MONTO(h->dameCCSaldoTotal(1), 600);
    EXPECT_MONTO(h->dameCCVencido(1, 20260429) + h->dameCCPorVencer(1, 20260429), 600);
    EXPECT_MONTO(h->dameAntiguedadGlobal(), 595);
    EXPECT_MONTO(grafAntSdo[0].saldo, 100);
    EXPECT_MONTO(grafAntSdo[1].saldo, 200 - 5);
    EXPECT_MONTO(grafAntSdo[2].saldo, 0);
    EXPECT_MONTO(grafAntSdo[4].saldo, 300);
}

TEST_F(Cifras, RotacionYTotalesMensuales)
{
    instal.concCCFactu = 1;
    instal.concCCApart = 4;
    concepto(1, "C");
    concepto(2, "A");
    cliente(1);
    movCxC(1, 1, 20251215, 400);   // opening balance 400
    movCxC(1, 1, 20260110, 1000);  // sales of January
    movCxC(1, 2, 20260120, 800);   // closing balance 600
    movCxC(1, 9, 20260125, 50);    // concept missing: in neither balance
    EXPECT_EQ(h->diasRotacionCxC(1, 20260101, 20260131), 15);
    EXPECT_EQ(h->diasPeriodo, 31);
    EXPECT_MONTO(h->rotacion, 2.0);
    EXPECT_MONTO(h->ventasPeriodo, 1000);
    EXPECT_EQ(h->diasRotacionCxC(7, 20260101, 20260131), 0);

    movCxC(1, 1, 20260305, 70);
    h->ccAnual(1, 2026);
    EXPECT_MONTO(h->cargosMes[0], 1000);
    EXPECT_MONTO(h->abonosMes[0], 850);
    EXPECT_MONTO(h->cargosMes[2], 70);
    EXPECT_EQ(h->cargosMes[1], 0);
    h->textoExtra.clear();
    EXPECT_MONTO(h->dameCCSaldoFecha(20260131), 400 + 1000 - 800 - 50);
    EXPECT_TRUE(h->textoExtra.isEmpty());
}

TEST_F(Cifras, LimiteDeCreditoEnSuFrontera)
{
    instal.restFacRemSLim = 0;
    instal.restLimiteCreditoxEmpresa = 0;
    cliente(1, 10000);
    cliente(2, 10000);
    cliente(3, 0);
    saldoCxC(1, QStringLiteral("F1"), 1, 10000.00, 20260101);
    saldoCxC(2, QStringLiteral("F1"), 1, 10000.01, 20260101);
    saldoCxC(3, QStringLiteral("F1"), 1, 99999, 20260101);
    EXPECT_FALSE(h->excedeLimiteCredito(1));
    EXPECT_TRUE(h->excedeLimiteCredito(2));
    EXPECT_FALSE(h->excedeLimiteCredito(3));
    EXPECT_MONTO(h->dameLimiteCredito(2), 10000);
    instal.restFacRemSLim = 1;
    EXPECT_FALSE(h->excedeLimiteCredito(2));
    instal.restFacRemSLim = 0;

    // A statement that cannot run fails closed.
    ejecuta(QStringLiteral("drop table %1").arg(tabla("CCSDO_")));
    const auto antes = bitacora().size();
    EXPECT_THROW(h->excedeLimiteCredito(2), FbError);
    EXPECT_EQ(bitacora().size(), antes + 1);
    instal.restLimiteCreditoxEmpresa = 1;
    ejecuta(QStringLiteral("drop table %1").arg(tabla("CLIAD_")));
    EXPECT_THROW(h->excedeLimiteCredito(2), FbError);
    instal.restLimiteCreditoxEmpresa = 0;
}

TEST_F(Cifras, CobranzaAsignadaYUsuarioWeb)
{
    reloj::RelojFijo fijo(QDateTime(QDate(2026, 2, 3), QTime(10, 0)));
    saldoCxC(1, QStringLiteral("F1"), 1, 100, 20260101);
    saldoCxC(1, QStringLiteral("F1"), 2, 50, 20260201);
    h->asignaCobranza(1, QStringLiteral("F1"), 9, 1);
    EXPECT_MONTO(h->sumaCobranzaAsignada(9), 150);
    // The log's key takes one assignment per collector, day, customer and invoice: a second
    // one the same day is refused, not dropped in silence.
    EXPECT_THROW(h->asignaCobranza(1, QStringLiteral("F1"), 9, 1), FbError);
    EXPECT_MONTO(h->sumaCobranzaAsignada(9), 150);
    EXPECT_EQ(h->sumaCobranzaAsignada(8), 0);
    h->desasignaCobranza(1, QStringLiteral("F1"), 9, 20260202);
    EXPECT_MONTO(h->sumaCobranzaAsignada(9), 150);
    h->desasignaCobranza(1, QStringLiteral("F1"), 9, 20260203);
    EXPECT_EQ(h->sumaCobranzaAsignada(9), 0);

    inserta(tabla("DIREC_"), {{QStringLiteral("CODIGO"), 33}, {QStringLiteral("NOMBRE"), QStringLiteral("Contacto")},
                              {QStringLiteral("USRWEB"), QStringLiteral("ana.web")}});
    EXPECT_TRUE(h->existeUsuarioWEB(QStringLiteral("ANA.WEB")));
    EXPECT_EQ(h->codigoUsuarioWEB, 33);
    EXPECT_FALSE(h->existeUsuarioWEB(QStringLiteral("' or 1=1 --")));
    EXPECT_EQ(h->codigoUsuarioWEB, 0);
}

// ------------------------------------------------------------- rates of customers and articles

TEST_F(Cifras, TasasDeClientesYOtrosImpuestos)
{
    generaTablas({"CLIOI_", "CATOI_", "CLIDE_"});
    inserta(tabla("CLIDE_"), {{QStringLiteral("CODIGO"), 3}, {QStringLiteral("NOMBRE"), QStringLiteral("ISR")}, {QStringLiteral("IMPTON"), 10.6667}});
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("TIPOREG"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Uno")},
                              {QStringLiteral("DEDUCCION"), 3}, {QStringLiteral("TIPO"), 7}});
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 2}, {QStringLiteral("TIPOREG"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Dos")},
                              {QStringLiteral("TIPO"), 5}});
    EXPECT_MONTO(h->dameRetenClien1(1), 10.6667);
    EXPECT_EQ(h->dameRetenClien1(2), 0);
    EXPECT_EQ(h->poneRetencion(3), QStringLiteral("ISR"));
    EXPECT_TRUE(h->poneReten1Artic(QStringLiteral("NADA"), 0).isEmpty());

    for (auto [cod, tasa] : {std::pair{1, 3.0}, std::pair{2, 5.0}}) {
        inserta(tabla("CATOI_"), {{QStringLiteral("CODIGO"), cod}, {QStringLiteral("NOMBRE"), QStringLiteral("OI")},
                                  {QStringLiteral("IMPTON"), tasa}, {QStringLiteral("TIPO"), 1}});
        inserta(tabla("CLIOI_"), {{QStringLiteral("CODIGOCLIE"), 1}, {QStringLiteral("CODIGOOIMPTO"), cod}});
    }
    articulo(QStringLiteral("CON"), {{QStringLiteral("OTROSIMPTOS"), 1}, {QStringLiteral("TIPOART"), 2}});
    articulo(QStringLiteral("SIN"), {{QStringLiteral("TIPOART"), 3}});
    EXPECT_MONTO(h->dameOtroImpto(1, QStringLiteral("CON")), 8);
    EXPECT_EQ(h->dameOtroImpto(1, QStringLiteral("SIN")), 0);

    instal.taxusaTipoCliGob = QStringLiteral(" ");
    instal.taxusaTipoCliProd = QStringLiteral(" ");
    instal.taxusaTipoCliTipoArtProd = QStringLiteral(" ");
    EXPECT_TRUE(h->taxUSAAplicaImpto(2, QStringLiteral("CON")));
    instal.taxusaTipoCliGob = QStringLiteral("5");
    EXPECT_FALSE(h->taxUSAAplicaImpto(2, QStringLiteral("CON")));
    instal.taxusaTipoCliProd = QStringLiteral("7");
    instal.taxusaTipoCliTipoArtProd = QStringLiteral("2");
    EXPECT_FALSE(h->taxUSAAplicaImpto(1, QStringLiteral("CON")));
    EXPECT_TRUE(h->taxUSAAplicaImpto(1, QStringLiteral("SIN")));
    instal.taxusaTipoCliGob = QStringLiteral("5;delete");
    EXPECT_THROW(h->taxUSAAplicaImpto(1, QStringLiteral("SIN")), ErrorRango);
    instal.taxusaTipoCliGob = instal.taxusaTipoCliProd = instal.taxusaTipoCliTipoArtProd = QStringLiteral(" ");

    // Document retentions reach only the lines whose article has none of its own.
    articulo(QStringLiteral("RET"), {{QStringLiteral("RETIMP1"), 3}});
    documento(600, QStringLiteral(" "), 1);
    linea(600, QStringLiteral(" "), 1, 1, {.codArt = QStringLiteral("SIN"), .cant1 = 1, .monto = 100, .tCambio = 20});
    linea(600, QStringLiteral(" "), 1, 2, {.codArt = QStringLiteral("RET"), .cant1 = 1, .monto = 100, .tCambio = 20});
    h->aplicaRetencionMovtos(600, QStringLiteral(" "), 1, 3, 10.6667, 0, 0);
    const auto l = lineas(600, QStringLiteral(" "), 1);
    EXPECT_MONTO(l[0].value("RET1").toDouble(), 10.6667);
    EXPECT_MONTO(l[0].value("MNRET1").toDouble(), 213.334);
    EXPECT_MONTO(l[0].value("PRET1").toDouble(), 10.6667);
    EXPECT_EQ(l[1].value("RET1").toDouble(), 0);

    // A line another workstation holds: the user is told, the lines stay as they were.
    auto otra = prueba::abreLocal(db().databaseName());
    FbTransaction trOtra(*otra);
    FbQuery qOtra(*otra, &trOtra);
    qOtra.setSQL(QStringLiteral("update %1 set Cant2=1 where Tipo=600 and Linea=1").arg(tabla("MOVTO_")));
    qOtra.execute();
    const auto antes = bitacora().size();
    h->aplicaRetencionMovtos(600, QStringLiteral(" "), 1, 3, 50, 0, 0);
    trOtra.rollback();
    ASSERT_FALSE(mensajes.textos().isEmpty());
    EXPECT_TRUE(mensajes.textos().last().startsWith(QStringLiteral("21407 - ")));
    EXPECT_EQ(bitacora().size(), antes + 1);
    EXPECT_MONTO(lineas(600, QStringLiteral(" "), 1)[0].value("RET1").toDouble(), 10.6667);
}

TEST_F(Cifras, PreciosDePaquetesYCambioDePrecio)
{
    articulo(QStringLiteral("X"), {{QStringLiteral("PRECIO"), 10.0}, {QStringLiteral("CTOPRO"), 6.0}});
    articulo(QStringLiteral("Y"), {{QStringLiteral("PRECIO"), 5.0}, {QStringLiteral("CTOPRO"), 4.0}});
    inserta(tabla("PAQUE_"), {{QStringLiteral("CODIGO"), QStringLiteral("K")}, {QStringLiteral("CODART"), QStringLiteral("X")}, {QStringLiteral("CANTIDAD"), 2.0}});
    inserta(tabla("PAQUE_"), {{QStringLiteral("CODIGO"), QStringLiteral("K")}, {QStringLiteral("CODART"), QStringLiteral("Y")}, {QStringLiteral("CANTIDAD"), 1.0}});
    EXPECT_MONTO(h->precioPaquete(QStringLiteral("K")), 25);
    EXPECT_MONTO(h->ctoProPaquete(QStringLiteral("K")), 16);
    EXPECT_MONTO(h->utilidPaquete(QStringLiteral("K")), 9);
    EXPECT_MONTO(h->margenPaquete(QStringLiteral("K")), 36);
    EXPECT_EQ(h->margenPaquete(QStringLiteral("VACIO")), 0);
}

TEST_F(Cifras, SaldosContablesNulosQuedanEnCero)
{
    QVariantMap llave = {{QStringLiteral("EJERCICIO"), 2026}, {QStringLiteral("CTAMAYOR"), 1100},
                         {QStringLiteral("PER03C"), 5.0}};
    for (const char* c : {"SUBCTA", "SSUBCTA", "SSSUBCTA", "SUBCTA05", "SUBCTA06", "SUBCTA07",
                          "SUBCTA08", "SUBCTA09", "SUBCTA10"})
        llave.insert(QLatin1String(c), 0);
    inserta(tabla("CONSD_"), llave);
    h->ConRellenaSaldosConCeros();
    const auto f = fila(QStringLiteral("select PolApC, Per01A, Per03C, CierrA from %1").arg(tabla("CONSD_")));
    EXPECT_EQ(f.value("POLAPC").toDouble(), 0);
    EXPECT_FALSE(f.value("PER01A").isNull());
    EXPECT_EQ(f.value("PER03C").toDouble(), 5);
    EXPECT_FALSE(f.value("CIERRA").isNull());
}

TEST_F(Cifras, CostosDeInsumosNoMuevenLaConsultaDelLlamador)
{
    dm->IBBasesInsumos->setDatabaseName(prueba::copiaPlantilla(QStringLiteral("insumos")));
    dm->IBBasesInsumos->setForcedWrites(false);
    dm->IBBasesInsumos->open();
    const QString exist = instal.nombreTabla(QStringLiteral("EXIST_"), BaseTablas::Insumos);
    const QString artic = instal.nombreTabla(QStringLiteral("ARTIC_"), BaseTablas::Insumos);
    auto ejecutaInsumos = [&](const QString& sql) {
        FbTransaction tr(*dm->IBBasesInsumos);
        FbQuery q(*dm->IBBasesInsumos, &tr);
        q.setSQL(sql);
        q.execute();
        tr.commit();
    };
    // The template company also holds the supplies copies of the tables.
    ejecutaInsumos(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1, SaldoUni2, SaldoImp) "
                                  "values ('SAL', 1, 0, -4, 0, -60)").arg(exist));
    ejecutaInsumos(QStringLiteral("insert into %1 (Codigo, Nombre, Precio, PrecioMin, CtoPro, CtoUlt, CtoRep) "
                                  "values ('SAL', 'Sal', 0, 0, 9, 11, 0)").arg(artic));

    FbTransaction propia(db());
    FbQuery q(db(), &propia);
    cPNombres otro(q);
    EXPECT_MONTO(otro.dameICostoP(QStringLiteral("SAL")), 15);
    EXPECT_MONTO(otro.dameICostoP(QStringLiteral("SAL"), 1, -1), 15);
    EXPECT_MONTO(otro.dameICostoU(QStringLiteral("SAL")), 11);
    EXPECT_EQ(&q.transaction(), &propia);
    EXPECT_EQ(&q.database(), &db());
    EXPECT_MONTO(otro.dameExistenciaInsumos(QStringLiteral("SAL"), -1, -1), -4);
    dm->IBBasesInsumos->close();
}
