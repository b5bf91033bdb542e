// Lines generated from origin documents: plain and summarised forms, the restriction
// switches, kits, delivery-note charges, origins in other databases, the copy of a
// document's lines and a delivery note supplying an invoice; each with its stock.
#include "DmDocumentosPrueba.h"

#include "dataobjects/Vlddmdocto.h"
#include "dataobjects/Vlddmexist.h"
#include "dataobjects/Vlddmmovto.h"

namespace {

const QString kFaltaA1 = QString::fromUtf8("El Artículo A1 no se adicionó por falta de existencia");

class LineasGeneradas : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"CCMOV_", "CCSDO_", "CCCON_"});
        instalaProcedimientos(
            {"invSumaInv", "invRestaInv", "invSumaVta", "invSumaRem", "invSumaApa"});
        impuesto(1, 16);
    }

    void ajustes(std::initializer_list<std::pair<const char*, int>> valores)
    {
        for (const auto& [clave, valor] : valores)
            guardaAjuste(QLatin1String(clave), QString::number(valor));
        leeInstalacion();
    }

    QVariantMap exist(const QString& codigo, int almacen = 1, int lote = 0)
    {
        return fila(QStringLiteral("select * from %1 where Codigo='%2' and Almacen=%3 and Lote=%4")
                        .arg(tabla("EXIST_"), codigo)
                        .arg(almacen)
                        .arg(lote));
    }

    int genera(int tipo, const QString& serie, int noDocto, int almacen = 1)
    {
        cDMDocto d(*consulta, tipo);
        const int n = d.generaMovtos(serie, noDocto, 20260120, almacen);
        observadas = d.observaciones();
        return n;
    }

    // What the last run left out, for the screen to show; the object itself opens no
    // window.
    QStringList observaciones() const
    {
        EXPECT_TRUE(mensajes.registros().empty());
        return observadas;
    }
    QStringList observadas;
};

TEST_F(LineasGeneradas, documentoSinOrigenesNoEscribeNada)
{
    documento(600, "F", 1);
    EXPECT_EQ(genera(600, "F", 1), 0);
    EXPECT_TRUE(lineas(600, "F", 1).isEmpty());
    EXPECT_TRUE(mensajes.registros().empty());
}

TEST_F(LineasGeneradas, facturaDeRemisionesCopiaLasLineasYSeQuedaConSuExistencia)
{
    ajustes({{"restResumDet", 0}});
    articulo("A1");
    articulo("B2");
    existencia("A1", 1, 0, 100, 1000);
    existencia("B2", 1, 0, 50, 250);
    documento(700, "R", 1);
    linea(700, "R", 1, 1,
          {.codArt = "A1",
           .cant1 = 10,
           .monto = 150,
           .idescto = 15,
           .impto1 = 21.6,
           .costoP = 10,
           .extra = {{"CTACONTABLE", "401-01"}, {"OBSERV", QString::fromUtf8("Frágil")}}});
    documento(700, "R", 2);
    linea(700, "R", 2, 1, {.codArt = "B2", .cant1 = 5, .monto = 50, .tCambio = 2, .costoP = 5});
    {
        // The delivery notes were applied and counted when they were captured.
        FbTransaction tr(db());
        FbQuery ds(db(), &tr);
        cDMExist e(ds);
        e.aplicaDocto(700, "R", 1, 0);
        e.aplicaDocto(700, "R", 2, 0);
        e.sumaRemision("A1", 1, 0, 10, 0, 100, 135);
        e.sumaRemision("B2", 1, 0, 5, 0, 25, 100);
    }
    ASSERT_EQ(exist("A1").value("SALDOUNI1").toDouble(), 90);
    documento(600, "F", 1);
    origen(600, "F", 1, 700, "R", 1);
    origen(600, "F", 1, 700, "R", 2);

    EXPECT_EQ(genera(600, "F", 1, 3), 2);

    const auto l = lineas(600, "F", 1);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].value("CODART").toString(), "A1");
    EXPECT_EQ(l[0].value("LINEA").toInt(), 1);
    EXPECT_EQ(l[0].value("ALMCEN").toInt(), 1) << "the origin's warehouse";
    EXPECT_MONTO(l[0].value("CANT1").toDouble(), 10);
    EXPECT_MONTO(l[0].value("MONTO").toDouble(), 150);
    EXPECT_MONTO(l[0].value("PUNIT").toDouble(), 15);
    EXPECT_MONTO(l[0].value("PDESCTO").toDouble(), 10);
    EXPECT_MONTO(l[0].value("PIMPTO1").toDouble(), 16);
    EXPECT_MONTO(l[0].value("TCAMBIO").toDouble(), 1);
    EXPECT_EQ(l[0].value("DIVISA").toInt(), 0);
    EXPECT_MONTO(l[0].value("COSTOP").toDouble(), 10);
    EXPECT_EQ(l[0].value("CTACONTABLE").toString(), "401-01");
    EXPECT_EQ(l[0].value("OBSERV").toString(), QString::fromUtf8("Frágil"));
    EXPECT_EQ(l[0].value("MUSUARIO").toString(), "ANA");
    EXPECT_EQ(l[1].value("CODART").toString(), "B2");
    EXPECT_EQ(l[1].value("LINEA").toInt(), 2);
    EXPECT_MONTO(l[1].value("TCAMBIO").toDouble(), 2);
    EXPECT_MONTO(l[1].value("MNMONTO").toDouble(), 100);
    EXPECT_TRUE(l[1].value("CTACONTABLE").isNull());

    // The articles left stock once: the invoice holds what the delivery notes held.
    const auto a = exist("A1");
    EXPECT_MONTO(a.value("SALDOUNI1").toDouble(), 90);
    EXPECT_MONTO(a.value("VENTAS1").toDouble(), 10);
    EXPECT_MONTO(a.value("CANTREM1").toDouble(), 0);
    EXPECT_MONTO(exist("B2").value("SALDOUNI1").toDouble(), 45);
    EXPECT_TRUE(observaciones().isEmpty());
}

TEST_F(LineasGeneradas, lineaResumidaSacaElNetoDelTotalConLaTasaDelArticulo)
{
    articulo("A1", {{"IMPTO1", 1}});
    documento(3000, "Q", 1);
    linea(3000, "Q", 1, 1, {.codArt = "A1", .cant1 = 3, .monto = 60, .idescto = 6, .impto1 = 8.64});
    linea(3000, "Q", 1, 2,
          {.codArt = "A1",
           .cant1 = 2,
           .monto = 40,
           .idescto = 4,
           .impto1 = 5.76,
           .impto2 = 0.0005,
           .extra = {{"CTACONTABLE", "X"}}});
    documento(2000, "P", 1);
    origen(2000, "P", 1, 3000, "Q", 1);

    EXPECT_EQ(genera(2000, "P", 1), 1);
    const auto l = lineas(2000, "P", 1);
    ASSERT_EQ(l.size(), 1);
    EXPECT_MONTO(l[0].value("CANT1").toDouble(), 5);
    EXPECT_MONTO(l[0].value("MONTO").toDouble(), 100);
    EXPECT_MONTO(l[0].value("IDESCTO").toDouble(), 10);
    EXPECT_MONTO(l[0].value("IMPTO1").toDouble(), 14.4);
    EXPECT_EQ(l[0].value("IMPTO2").toDouble(), 0.0) << "a tax 2 below a thousandth is none";
    EXPECT_MONTO(l[0].value("PDESCTO").toDouble(), 10);
    EXPECT_MONTO(l[0].value("PIMPTO1").toDouble(), 16);
    EXPECT_MONTO(l[0].value("PUNIT").toDouble(), 20);
    EXPECT_TRUE(l[0].value("CTACONTABLE").isNull()) << "a summary carries no account";
}

TEST_F(LineasGeneradas, salaDeCorteResumePorOrigenYCopiaSusEtiquetas)
{
    enciendeModulo(QStringLiteral("Salas de Corte"));
    generaTablas({"RCORR_", "RLECM_"});
    articulo("A1", {{"IMPTO1", 1}});
    for (int n : {1, 2}) {
        documento(700, "R", n);
        linea(700, "R", n, 1, {.codArt = "A1", .cant1 = 1, .monto = 100, .impto1 = 16});
        linea(700, "R", n, 2, {.codArt = "A1", .cant1 = 2, .monto = 200, .impto1 = 32});
    }
    const auto etiqueta = [this](int folio, int status, int remision, QVariant borrado) {
        inserta(tabla("RCORR_"), {{"TIPO", 1},
                                  {"FECHA", 20260105},
                                  {"CODART", "A1"},
                                  {"NUMFOLIO", folio},
                                  {"STATUS", status},
                                  {"VENDIDO", 0}});
        inserta(tabla("RLECM_"), {{"TIPO", 700},
                                  {"SERIE", "R"},
                                  {"NODOCTO", remision},
                                  {"FECHA", 20260105},
                                  {"NUMFOLIO", folio},
                                  {"CODART", "A1"},
                                  {"EMPPESO", 12.5},
                                  {"ALMACEN", 1},
                                  {"BORRADO", borrado}});
    };
    etiqueta(11, 4, 1, QVariant());
    etiqueta(12, 5, 1, 0);
    etiqueta(13, 6, 2, 1);  // a deleted reading stays behind
    documento(600, "F", 1);
    origen(600, "F", 1, 700, "R", 1);
    origen(600, "F", 1, 700, "R", 2);

    EXPECT_EQ(genera(600, "F", 1), 2);
    const auto l = lineas(600, "F", 1);
    ASSERT_EQ(l.size(), 2) << "one line per origin document and article";
    for (const auto& f : l) {
        EXPECT_MONTO(f.value("CANT1").toDouble(), 3);
        EXPECT_MONTO(f.value("MONTO").toDouble(), 300);
        EXPECT_MONTO(f.value("IMPTO1").toDouble(), 48);
    }
    const auto copias = filas(
        QStringLiteral("select * from %1 where Tipo=600 order by NumFolio").arg(tabla("RLECM_")));
    ASSERT_EQ(copias.size(), 2);
    EXPECT_EQ(copias[0].value("NUMFOLIO").toInt(), 11);
    EXPECT_EQ(copias[0].value("SERIE").toString(), "F");
    EXPECT_EQ(copias[0].value("NODOCTO").toInt(), 1);
    EXPECT_MONTO(copias[0].value("EMPPESO").toDouble(), 12.5);
    EXPECT_EQ(copias[0].value("USUARIO").toString(), "ANA");
    EXPECT_EQ(copias[0].value("STATUS").toInt(), 0);
    const auto marcas = filas(QStringLiteral("select NumFolio, Vendido, Status from %1 "
                                             "order by NumFolio")
                                  .arg(tabla("RCORR_")));
    EXPECT_EQ(marcas[0].value("VENDIDO").toInt(), 1);
    EXPECT_EQ(marcas[0].value("STATUS").toInt(), 4) << "a sale keeps the label's status";
    EXPECT_EQ(marcas[1].value("VENDIDO").toInt(), 1);
    EXPECT_EQ(marcas[2].value("VENDIDO").toInt(), 0);
}

struct CasoCeros {
    const char* nombre;
    int resumido;
    int filtro;
    int lineas;
};
void PrintTo(const CasoCeros& c, std::ostream* os) { *os << c.nombre; }

class FiltroCeros : public LineasGeneradas, public ::testing::WithParamInterface<CasoCeros> {};

TEST_P(FiltroCeros, soloLasFormasResumidasDejanFueraLoQueValeCero)
{
    ajustes({{"restResumDet", GetParam().resumido},
             {"restSoloOrigenDiferenteCero", GetParam().filtro}});
    documento(3000, "Q", 1);
    linea(3000, "Q", 1, 1, {.codArt = "A1", .cant1 = 5, .monto = 100});
    linea(3000, "Q", 1, 2, {.codArt = "B2", .cant1 = 0, .monto = 10});
    documento(3000, "Q", 2);  // an origin without lines
    documento(2000, "P", 1);
    origen(2000, "P", 1, 3000, "Q", 1);
    origen(2000, "P", 1, 3000, "Q", 2);

    EXPECT_EQ(genera(2000, "P", 1), 2);
    const auto l = lineas(2000, "P", 1);
    ASSERT_EQ(l.size(), GetParam().lineas);
    QStringList articulos;
    for (const auto& f : l) articulos << f.value("CODART").toString();
    EXPECT_TRUE(articulos.contains("A1"));
    if (GetParam().lineas == 3) {
        EXPECT_TRUE(articulos.contains(QString()))
            << "the origin without lines gives an empty line";
        for (const auto& f : l)
            if (f.value("CODART").toString().isEmpty()) {
                EXPECT_EQ(f.value("CANT1").toDouble(), 0.0);
                EXPECT_EQ(f.value("MONTO").toDouble(), 0.0);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Formas, FiltroCeros,
                         ::testing::Values(CasoCeros{"resumidaSinFiltro", 1, 0, 3},
                                           CasoCeros{"resumidaConFiltro", 1, 1, 1},
                                           CasoCeros{"planaConFiltro", 0, 1, 3},
                                           CasoCeros{"planaSinFiltro", 0, 0, 3}),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct CasoExistencia {
    const char* nombre;
    int tipo;
    int oriTipo;
    int origenSExi;
    int aplicaFact;
    int aplicaRemis;
    bool escribe;
};
void PrintTo(const CasoExistencia& c, std::ostream* os) { *os << c.nombre; }

class RevisionExistencia : public LineasGeneradas,
                           public ::testing::WithParamInterface<CasoExistencia> {};

TEST_P(RevisionExistencia, articuloSinExistenciaSuficienteSeDejaFueraYSeAvisa)
{
    const CasoExistencia& c = GetParam();
    ajustes({{"restOrigenSExi", c.origenSExi},
             {"restAplicaFact", c.aplicaFact},
             {"restAplicaRemis", c.aplicaRemis}});
    articulo("A1");
    articulo("B2");
    existencia("A1", 1, 0, 8, 80);
    existencia("B2", 1, 0, 8, 80);
    documento(c.oriTipo, "O", 1);
    linea(c.oriTipo, "O", 1, 1, {.codArt = "A1", .cant1 = 10, .monto = 100});
    linea(c.oriTipo, "O", 1, 2, {.codArt = "B2", .cant1 = 8, .monto = 80});
    documento(c.tipo, "N", 1);
    origen(c.tipo, "N", 1, c.oriTipo, "O", 1);

    genera(c.tipo, "N", 1);
    QStringList articulos;
    for (const auto& f : lineas(c.tipo, "N", 1)) articulos << f.value("CODART").toString();
    if (c.escribe) {
        EXPECT_EQ(articulos, QStringList({"A1", "B2"}));
        EXPECT_TRUE(observaciones().isEmpty());
    } else {
        EXPECT_EQ(articulos, QStringList({"B2"})) << "exactly the stock available still passes";
        EXPECT_EQ(observaciones(), QStringList({kFaltaA1}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Interruptores, RevisionExistencia,
    ::testing::Values(CasoExistencia{"salidaPorConcepto", 500, 2000, 0, 1, 1, false},
                      CasoExistencia{"salidaAObras", 550, 2000, 0, 1, 1, false},
                      CasoExistencia{"devolucionAProveedor", 300, 200, 0, 1, 1, false},
                      CasoExistencia{"salidaSinRestriccion", 500, 2000, 1, 1, 1, true},
                      CasoExistencia{"facturaDePedido", 600, 2000, 0, 1, 1, false},
                      CasoExistencia{"facturaDeRemision", 600, 700, 0, 1, 1, true},
                      CasoExistencia{"facturaDeRemisionQueNoMueve", 600, 700, 0, 1, 0, false},
                      CasoExistencia{"facturaQueNoMueve", 600, 2000, 0, 0, 1, true},
                      CasoExistencia{"remision", 700, 2000, 0, 1, 1, false},
                      CasoExistencia{"remisionQueNoMueve", 700, 2000, 0, 1, 0, true},
                      CasoExistencia{"pedido", 2000, 3000, 0, 1, 1, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(LineasGeneradas, almacenDelLlamadorSalvoEnNotasYRequisiciones)
{
    ajustes({{"restNoCopyAlmOri", 1}});
    documento(2000, "P", 1);
    linea(2000, "P", 1, 1, {.codArt = "A1", .cant1 = 1, .monto = 10, .almcen = 1});
    documento(3000, "Q", 1);
    origen(3000, "Q", 1, 2000, "P", 1);
    documento(300002, "NC", 1);
    origen(300002, "NC", 1, 2000, "P", 1);

    genera(3000, "Q", 1, 3);
    genera(300002, "NC", 1, 3);
    EXPECT_EQ(lineas(3000, "Q", 1).value(0).value("ALMCEN").toInt(), 3);
    EXPECT_EQ(lineas(300002, "NC", 1).value(0).value("ALMCEN").toInt(), 1);
}

TEST_F(LineasGeneradas, kitSeDesglosaEnSusComponentesYLaNumeracionSigue)
{
    ajustes({{"restResumDet", 0}});
    articulo("A0");
    articulo("K1", {{"PAQUETE", 1}, {"IMPTO1", 1}});
    articulo("K2", {{"PAQUETE", 1}});  // marked as a kit but without components
    articulo("C1");
    articulo("C2", {{"CTOULT", 4.0}});
    inserta(tabla("PAQUE_"), {{"CODIGO", "K1"},
                              {"CODART", "C1"},
                              {"ALMACEN", 2},
                              {"CANTIDAD", 1.5},
                              {"PUNITARIO", 10.0}});
    inserta(tabla("PAQUE_"), {{"CODIGO", "K1"},
                              {"CODART", "C2"},
                              {"ALMACEN", 2},
                              {"CANTIDAD", 2.0},
                              {"PUNITARIO", 0.0}});
    existencia("C1", 2, 0, 10, 55);
    documento(3000, "Q", 1);
    linea(3000, "Q", 1, 1,
          {.codArt = "A0",
           .cant1 = 1,
           .monto = 5,
           .extra = {{"CTACONTABLE", "501"}, {"OBSERV", "nota"}}});
    linea(3000, "Q", 1, 2, {.codArt = "K1", .cant1 = 2, .monto = 500, .cant2 = 5});
    linea(3000, "Q", 1, 3, {.codArt = "K2", .cant1 = 1, .monto = 20});
    linea(3000, "Q", 1, 4, {.codArt = "Z9", .cant1 = 1, .monto = 7});
    documento(2000, " ", 1, 20260115, {{"DESGLOSEKIT", 1}});
    linea(2000, " ", 1, 6, {.codArt = "YA"});
    origen(2000, " ", 1, 3000, "Q", 1);

    genera(2000, "", 1);
    const auto l = lineas(2000, " ", 1);
    QStringList orden;
    for (const auto& f : l)
        orden << QStringLiteral("%1:%2")
                     .arg(f.value("LINEA").toInt())
                     .arg(f.value("CODART").toString());
    EXPECT_EQ(orden, QStringList({"6:YA", "7:A0", "8:C1", "9:C2", "10:K2", "11:Z9"}));
    ASSERT_EQ(l.size(), 6);
    const auto& c1 = l[2];
    EXPECT_MONTO(c1.value("CANT1").toDouble(), 3);
    EXPECT_EQ(c1.value("CANT2").toDouble(), 0.0);
    EXPECT_MONTO(c1.value("PUNIT").toDouble(), 10);
    EXPECT_MONTO(c1.value("MONTO").toDouble(), 30);
    EXPECT_MONTO(c1.value("IMPTO1").toDouble(), 4.8);
    EXPECT_MONTO(c1.value("PIMPTO1").toDouble(), 16);
    EXPECT_EQ(c1.value("PIMPTO2").toDouble(), 0.0);
    EXPECT_EQ(c1.value("IDESCTO").toDouble(), 0.0);
    EXPECT_MONTO(c1.value("TCAMBIO").toDouble(), 1);
    EXPECT_EQ(c1.value("ALMCEN").toInt(), 2);
    EXPECT_EQ(c1.value("LOTE").toInt(), 0);
    EXPECT_MONTO(c1.value("COSTOP").toDouble(), 5.5);
    EXPECT_TRUE(c1.value("CTACONTABLE").isNull()) << "nothing of the line before the kit";
    EXPECT_TRUE(c1.value("OBSERV").isNull());
    const auto& c2 = l[3];
    EXPECT_MONTO(c2.value("CANT1").toDouble(), 4);
    EXPECT_EQ(c2.value("MONTO").toDouble(), 0.0) << "a component without price has no amounts";
    EXPECT_EQ(c2.value("IMPTO1").toDouble(), 0.0);
    EXPECT_EQ(c2.value("PIMPTO1").toDouble(), 0.0);
    EXPECT_MONTO(c2.value("COSTOU").toDouble(), 4);
    EXPECT_EQ(l[4].value("CODART").toString(), "K2");
    EXPECT_MONTO(l[4].value("MONTO").toDouble(), 20);
}

TEST_F(LineasGeneradas, kitConCantidadFraccionariaRedondeaCantidadEImporte)
{
    articulo("K1", {{"PAQUETE", 1}});
    inserta(tabla("PAQUE_"), {{"CODIGO", "K1"},
                              {"CODART", "C1"},
                              {"ALMACEN", 1},
                              {"CANTIDAD", 0.333333},
                              {"PUNITARIO", 9.99}});
    cDMDocto d(*consulta, 2000);
    cDMMovto m(*consulta, 2000);
    d.desglosaKitEnMovto(m, 1, 2000, "", 4, "K1", 3, 0);
    d.desglosaKitEnMovto(m, 2, 2000, "", 4, "SINKIT", 3, 0);
    const auto l = lineas(2000, " ", 4);
    ASSERT_EQ(l.size(), 1);
    EXPECT_MONTO(l[0].value("CANT1").toDouble(), 1);
    EXPECT_MONTO(l[0].value("MONTO").toDouble(), 9.99);
}

struct CasoCargo {
    const char* nombre;
    double abonado;
    bool libera;
};
void PrintTo(const CasoCargo& c, std::ostream* os) { *os << c.nombre; }

class CargoRemision : public LineasGeneradas, public ::testing::WithParamInterface<CasoCargo> {};

TEST_P(CargoRemision, remisionSinPagosPierdeSuCargo)
{
    ejecuta(
        QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'Remisión', 'C')")
            .arg(tabla("CCCON_")));
    documento(700, "R", 3, 20260110);
    linea(700, "R", 3, 1, {.codArt = "A1", .cant1 = 1, .monto = 100, .impto1 = 16});
    inserta(tabla("CCMOV_"), {{"REFERENCIA", "REMR3"},
                              {"FECHA", 20260110},
                              {"RENGLON", 1},
                              {"CLIENTE", 5},
                              {"TIPO", 1},
                              {"FACTURA", "REMR3"},
                              {"PLAZO", 1},
                              {"IMPORTE", 116.0},
                              {"MNIMPORTE", 116.0},
                              {"TCAMBIO", 1.0}});
    const double a = GetParam().abonado;
    inserta(tabla("CCSDO_"), {{"CLIENTE", 5},
                              {"FACTURA", "REMR3"},
                              {"PLAZO", 1},
                              {"CARGOS", 116.0},
                              {"ABONOS", a},
                              {"SALDO", 116.0 - a},
                              {"MNCARGOS", 116.0},
                              {"MNABONOS", a},
                              {"MNSALDO", 116.0 - a},
                              {"TCAMBIO", 1.0}});
    documento(600, "F", 2);
    origen(600, "F", 2, 700, "R", 3);

    genera(600, "F", 2);
    const auto saldo = fila(QStringLiteral("select * from %1").arg(tabla("CCSDO_")));
    const int movimientos = cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CCMOV_")));
    if (GetParam().libera) {
        EXPECT_EQ(movimientos, 0);
        EXPECT_MONTO(saldo.value("CARGOS").toDouble(), 0);
        EXPECT_MONTO(saldo.value("MNSALDO").toDouble(), -a);
    } else {
        EXPECT_EQ(movimientos, 1);
        EXPECT_MONTO(saldo.value("CARGOS").toDouble(), 116);
        EXPECT_MONTO(saldo.value("SALDO").toDouble(), 116 - a);
    }
    EXPECT_EQ(lineas(600, "F", 2).size(), 1) << "the lines come all the same";
}

INSTANTIATE_TEST_SUITE_P(Pagos, CargoRemision,
                         ::testing::Values(CasoCargo{"sinPagos", 0, true},
                                           CasoCargo{"unCentavo", 0.01, true},
                                           CasoCargo{"dosCentavos", 0.02, false}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ------------------------------------------------------------------ other databases

class OtraBase : public LineasGeneradas {
protected:
    // A database file of its own with the line table under the given name part.
    std::unique_ptr<FbDatabase> creaBase(const QString& sufijo, const QString& tablaLineas)
    {
        auto b = std::make_unique<FbDatabase>();
        b->setDatabaseName(prueba::archivoNuevo(sufijo));
        b->setForcedWrites(false);
        b->create();
        VldTablas01 g(*b);
        g.agregaTablaGenerar(tablaLineas);
        EXPECT_TRUE(g.fallas().isEmpty());
        return b;
    }
};

TEST_F(OtraBase, origenesDeLaBaseSecundariaSeCopianYMuevenExistenciaUnaVez)
{
    auto sec = creaBase(QStringLiteral("secundaria"), QStringLiteral("MOVTO_MOVIMIENTOS"));
    linea(200, "C", 1, 1,
          {.codArt = "A1", .cant1 = 4, .monto = 40, .extra = {{"CTACONTABLE", "115"}}}, sec.get(),
          QStringLiteral("MOVTO_MOVIMIENTOS"));
    linea(200, "C", 1, 2, {.codArt = "B2", .cant1 = 0, .monto = 0}, sec.get(),
          QStringLiteral("MOVTO_MOVIMIENTOS"));
    const QString archivoSec = sec->databaseName();
    sec->close();
    documento(100, "E", 1);
    linea(100, "E", 1, 1, {.codArt = "C3", .cant1 = 1, .monto = 3});
    origen(100, "E", 1, 200, "C", 1, 1);

    // Without a secondary database the origin counts and brings nothing.
    EXPECT_EQ(genera(100, "E", 1), 1);
    EXPECT_EQ(lineas(100, "E", 1).size(), 1);

    ajustes({{"restSoloOrigenDiferenteCero", 1}});
    guardaAjuste("DBSecundaria", ":" + archivoSec);
    leeInstalacion();
    EXPECT_EQ(genera(100, "E", 1), 1);
    const auto l = lineas(100, "E", 1);
    ASSERT_EQ(l.size(), 2) << "the zero line of the origin is left out";
    EXPECT_EQ(l[1].value("LINEA").toInt(), 2);
    EXPECT_EQ(l[1].value("CODART").toString(), "A1");
    EXPECT_EQ(l[1].value("CTACONTABLE").toString(), "115");
    // The document reached stock once: its own line and the copied one.
    EXPECT_MONTO(saldo("A1"), 4);
    EXPECT_MONTO(saldo("C3"), 1);
}

TEST_F(OtraBase, origenesDeOtraEmpresaSeLeenDeSuBaseConSusNombres)
{
    auto otra = creaBase(QStringLiteral("otra"), QStringLiteral("MOVTO_OTRAS"));
    {
        TIniFirebird ajustesOtra(QStringLiteral("OTRA"), otra.get(), QStringLiteral("Valdrik.exe"));
        ajustesOtra.verificarTabla();
        ajustesOtra.WriteString(asCapitulo, QStringLiteral("fMovto"), QStringLiteral("OTRAS"));
    }
    linea(700, "X", 1, 1, {.codArt = "A1", .cant1 = 2, .monto = 20}, otra.get(),
          QStringLiteral("MOVTO_OTRAS"));
    linea(700, "X", 2, 1, {.codArt = "B2", .cant1 = 3, .monto = 30}, otra.get(),
          QStringLiteral("MOVTO_OTRAS"));
    const QString archivoOtra = otra->databaseName();
    otra->close();
    IniFile programa(ini);
    programa.WriteString("OTRA", "DBServidor", "");
    programa.WriteString("OTRA", "DBBaseDatos", archivoOtra);

    documento(100, "E", 1);
    linea(100, "E", 1, 1, {.codArt = "C3", .cant1 = 1, .monto = 3});
    origen(100, "E", 1, 700, "X", 1, 2, "OTRA");
    origen(100, "E", 1, 700, "X", 2, 2, "OTRA");
    origen(100, "E", 1, 700, "X", 9, 2, "OTRA");  // not in that database

    EXPECT_EQ(genera(100, "E", 1, 1), 3);
    QStringList orden;
    for (const auto& f : lineas(100, "E", 1))
        orden << QStringLiteral("%1:%2")
                     .arg(f.value("LINEA").toInt())
                     .arg(f.value("CODART").toString());
    EXPECT_EQ(orden, QStringList({"1:C3", "2:A1", "3:B2"}));
    EXPECT_MONTO(saldo("A1"), 2);
    EXPECT_MONTO(saldo("B2"), 3);
    EXPECT_MONTO(saldo("C3"), 1) << "applied once";
    EXPECT_TRUE(bitacora(QStringLiteral("CODLINEA=2728")).isEmpty());
}

TEST_F(OtraBase, empresaSinSeccionEnElIniNoCopiaNadaYLoRegistra)
{
    documento(100, "E", 1);
    linea(100, "E", 1, 1, {.codArt = "C3", .cant1 = 1, .monto = 3});
    origen(100, "E", 1, 700, "X", 1, 2, "NINGUNA");
    origen(100, "E", 1, 700, "X", 2, 2, "NINGUNA");

    cDMDocto d(*consulta, 100);
    d.generaMovtosDBAdicional("E", 1, 20260120, 1);
    EXPECT_EQ(lineas(100, "E", 1).size(), 1);
    EXPECT_EQ(bitacora(QStringLiteral("CODLINEA=2728 and PANTALLA='VldDMDocto'")).size(), 2);
    // The settings of the other company could not be read; headless code shows nothing
    // (the reason stays in the settings object, the failure in the log above).
    EXPECT_TRUE(mensajes.textos().isEmpty()) << mensajes.textos().join('\n').toStdString();
    EXPECT_MONTO(saldo("C3"), 1) << "the document is applied all the same";
}

// ------------------------------------------------------------------ copy of lines

struct CasoCopia {
    const char* nombre;
    int oriTipo;
    int tipo;
    double unidades;  // change of SaldoUni1
    double importe;   // change of SaldoImp
    double vendidas;  // change of Ventas1
};
void PrintTo(const CasoCopia& c, std::ostream* os) { *os << c.nombre; }

class CopiaLineas : public LineasGeneradas, public ::testing::WithParamInterface<CasoCopia> {};

TEST_P(CopiaLineas, lasLineasSeCopianConSuEfectoEnExistencia)
{
    const CasoCopia& c = GetParam();
    existencia("A1", 1, 0, 100, 1000);
    documento(c.oriTipo, "A", 1);
    // Net 50 in an invoice or receipt; the entry by concept is valued at its cost.
    const double monto = c.tipo == 100 ? 0.0 : 50.0;
    linea(c.oriTipo, "A", 1, 1,
          {.codArt = "A1",
           .cant1 = 2,
           .monto = monto,
           .costoP = 7,
           .extra = {{"RET1", 1.25}, {"LOTEPROD", "LP-9"}}});
    documento(c.tipo, "B", 1);
    for (int n : {1, 2, 3}) linea(c.tipo, "B", 1, n, {.codArt = "Z9"});

    cDMMovto m(*consulta, c.tipo);
    m.copiaMovtos(20260120, c.tipo, "B", 1, c.oriTipo, "A  ", 1);

    const auto l = lineas(c.tipo, "B", 1);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[3].value("LINEA").toInt(), 4);
    EXPECT_EQ(l[3].value("CODART").toString(), "A1");
    EXPECT_MONTO(l[3].value("MONTO").toDouble(), monto);
    EXPECT_MONTO(l[3].value("COSTOP").toDouble(), 10) << "the cost of the moment";
    EXPECT_MONTO(l[3].value("RET1").toDouble(), 1.25);
    EXPECT_EQ(l[3].value("LOTEPROD").toString(), "LP-9");
    EXPECT_EQ(l[3].value("MUSUARIO").toString(), "ANA");
    EXPECT_TRUE(m.sqlSelectAlterno.isEmpty());
    EXPECT_EQ(m.getTipoDocto(), c.tipo);

    const auto e = exist("A1");
    EXPECT_MONTO(e.value("SALDOUNI1").toDouble() - 100, c.unidades);
    EXPECT_MONTO(e.value("SALDOIMP").toDouble() - 1000, c.importe);
    EXPECT_MONTO(e.value("VENTAS1").toDouble(), c.vendidas);
}

INSTANTIATE_TEST_SUITE_P(Destinos, CopiaLineas,
                         ::testing::Values(CasoCopia{"devolucionDeCliente", 600, 800, 2, 20, -2},
                                           CasoCopia{"devolucionAProveedor", 200, 300, -2, -50, 0},
                                           CasoCopia{"notaDeCredito", 600, 300002, 0, 0, 0},
                                           CasoCopia{"entradaSinImporte", 100, 100, 2, 14, 0}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// ------------------------------------------------------------------ delivery note from invoice

class RemisionDeFactura : public LineasGeneradas {
protected:
    void SetUp() override
    {
        LineasGeneradas::SetUp();
        articulo("A1");
        articulo("B2");
        existencia("A1", 1, 0, 20, 200);
        existencia("B2", 1, 0, 5, 50);
        documento(600, "F", 5);
        linea(600, "F", 5, 1,
              {.codArt = "A1",
               .cant1 = 10,
               .monto = 1000,
               .impto1 = 160,
               .extra = {{"CTACONTABLE", "401"}}});
        linea(600, "F", 5, 2, {.codArt = "B2", .cant1 = 2, .monto = 60});
        // An earlier delivery note that supplied 4 of A1.
        documento(700, "R", 1, 20260116, {{"ORITIPO", 600}, {"ORISERIE", "F"}, {"ORINODOCTO", 5}});
        linea(700, "R", 1, 1, {.codArt = "A1", .cant1 = 4, .monto = 400, .impto1 = 64});
        documento(700, "R", 2, 20260120, {{"ORITIPO", 600}, {"ORISERIE", "F"}, {"ORINODOCTO", 5}});
    }
    int genera(const QString& serieFac = "F", int noFac = 5)
    {
        cDMDocto d(*consulta, 700);
        const int n = d.generaMovtosDocBol("R", 2, 20260120, 1, serieFac, noFac);
        observadas = d.observaciones();
        return n;
    }
};

TEST_F(RemisionDeFactura, surteLoQueFaltaDeLaFacturaYMueveExistencia)
{
    EXPECT_EQ(genera(), 1);
    const auto l = lineas(700, "R", 2);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].value("CODART").toString(), "A1");
    EXPECT_MONTO(l[0].value("CANT1").toDouble(), 6);
    EXPECT_MONTO(l[0].value("MONTO").toDouble(), 600);
    EXPECT_MONTO(l[0].value("IMPTO1").toDouble(), 96);
    EXPECT_MONTO(l[0].value("PIMPTO1").toDouble(), 16);
    EXPECT_MONTO(l[0].value("PUNIT").toDouble(), 100);
    EXPECT_TRUE(l[0].value("CTACONTABLE").isNull());
    EXPECT_MONTO(l[1].value("CANT1").toDouble(), 2);
    EXPECT_MONTO(saldo("A1"), 14);
    EXPECT_MONTO(saldo("B2"), 3);
}

TEST_F(RemisionDeFactura, sinResumenCadaLineaLlevaLaLineaCompletaDeLaFactura)
{
    ajustes({{"restResumDet", 0}});
    genera();
    const auto l = lineas(700, "R", 2);
    ASSERT_EQ(l.size(), 2);
    EXPECT_MONTO(l[0].value("CANT1").toDouble(), 10);
    EXPECT_EQ(l[0].value("CTACONTABLE").toString(), "401");
}

TEST_F(RemisionDeFactura, comparaLaCantidadFacturadaCompletaConLaExistencia)
{
    ajustes({{"restOrigenSExi", 0}});
    ejecuta(QStringLiteral("update %1 set SaldoUni1 = 8 where Codigo='A1'").arg(tabla("EXIST_")));
    genera();
    const auto l = lineas(700, "R", 2);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].value("CODART").toString(), "B2");
    EXPECT_EQ(observaciones(), QStringList({kFaltaA1}));
}

TEST_F(RemisionDeFactura, facturaInexistenteNoEscribeNada)
{
    EXPECT_EQ(genera("F", 99), 0);
    EXPECT_TRUE(lineas(700, "R", 2).isEmpty());
    EXPECT_MONTO(saldo("A1"), 20);
}

}  // namespace
