// The stock object and the stock procedures it executes: the running totals of one
// article, warehouse and lot, the selling rate of a day, one stock row, and a document
// line applied with its average and last cost under the company's three switches.
#include "DmExistPrueba.h"

#include <functional>

namespace {

using dmprueba::Linea;

constexpr int kDia = 20240105;      // a day with a selling rate of 20
constexpr int kOtroDia = 20240110;  // a day without rate

class Existencias : public EmpresaExist {};

// --------------------------------------------------------------- summary procedures

TEST_F(Existencias, EntradaCreaElRenglonYLuegoSumaConDolaresDelDia)
{
    tipoCambio(kDia, 20);
    cDMExist ex(db());
    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 10, 5, 100, kDia);
    auto r = existencia(QStringLiteral("ART1"));
    ASSERT_FALSE(r.isEmpty());
    EXPECT_CERCA(r["TOTENTUNI1"], 10);
    EXPECT_CERCA(r["TOTENTUNI2"], 5);
    EXPECT_CERCA(r["TOTENTIMP"], 100);
    EXPECT_CERCA(r["SALDOUNI1"], 10);
    EXPECT_CERCA(r["SALDOIMP"], 100);
    EXPECT_CERCA(r["DLLTOTENT"], 5);
    EXPECT_CERCA(r["DLLSALDO"], 5);
    // the other maintained groups start at zero, the columns nobody keeps stay empty
    for (const char* c : {"SALINIUNI1", "TOTSALUNI1", "TOTSALIMP", "VENTAS1", "VENTASV", "CANTREM1",
                          "APARTADOS1", "DLLSALINI", "DLLTOTSAL", "TOTSALFEC"})
        EXPECT_CERCA(r[c], 0) << c;
    EXPECT_TRUE(r["CANT1"].isNull());
    EXPECT_TRUE(r["FISICO1"].isNull());

    // A day without rate counts dollars as local money.
    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 2, 1, 30, kOtroDia);
    r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["TOTENTUNI1"], 12);
    EXPECT_CERCA(r["SALDOIMP"], 130);
    EXPECT_CERCA(r["DLLSALDO"], 35);
    EXPECT_CERCA(r["TOTENTFEC"], kOtroDia);
    EXPECT_CERCA(r["SALDOFEC"], kOtroDia);
    EXPECT_EQ(ex.fallas(), 0);
}

TEST_F(Existencias, SalidaSinRenglonLoCreaConSaldoNegativo)
{
    tipoCambio(kDia, 0);  // a rate of 0 counts as 1
    cDMExist ex(db());
    ex.aplicaResta(QStringLiteral("ART1"), 1, 0, 4, 2, 40, kDia);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["TOTSALUNI1"], 4);
    EXPECT_CERCA(r["TOTSALIMP"], 40);
    EXPECT_CERCA(r["SALDOUNI1"], -4);
    EXPECT_CERCA(r["SALDOUNI2"], -2);
    EXPECT_CERCA(r["SALDOIMP"], -40);
    EXPECT_CERCA(r["TOTENTUNI1"], 0);
    EXPECT_CERCA(r["DLLTOTENT"], 0);
    EXPECT_CERCA(r["DLLTOTSAL"], 40);
    EXPECT_CERCA(r["DLLSALDO"], -40);
}

// One movement on an existing row (10 units, 5 units 2, 100 in stock): which group takes
// it and how the balance moves.
struct CasoMovimiento {
    const char* nombre;
    std::function<void(cDMExist&)> opera;  // moves 2 units, 1 unit 2, amount 20
    const char* grupo;                     // prefix of the group that takes the movement
    double signoGrupo;                     // +1 adds to it, -1 takes from it
    double signoSaldo;
    const char* dolares;
    double ventas1, cantRem1;
};
void PrintTo(const CasoMovimiento& c, std::ostream* os) { *os << c.nombre; }

class MovimientoSobreRenglon : public EmpresaExist,
                               public ::testing::WithParamInterface<CasoMovimiento> {};

TEST_P(MovimientoSobreRenglon, SumaAlGrupoYMueveElSaldo)
{
    const auto& c = GetParam();
    tipoCambio(kDia, 20);
    cDMExist ex(db());
    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 10, 5, 100, kOtroDia);
    const auto antes = existencia(QStringLiteral("ART1"));
    c.opera(ex);
    const auto r = existencia(QStringLiteral("ART1"));
    const QString g = QString::fromLatin1(c.grupo);
    const double base = g == QLatin1String("TotEnt") ? 1 : 0;
    EXPECT_CERCA(r[g.toUpper() + "UNI1"], base * 10 + c.signoGrupo * 2);
    EXPECT_CERCA(r[g.toUpper() + "UNI2"], base * 5 + c.signoGrupo * 1);
    EXPECT_CERCA(r[g.toUpper() + "IMP"], base * 100 + c.signoGrupo * 20);
    EXPECT_CERCA(r[g.toUpper() + "FEC"], kDia);
    EXPECT_CERCA(r["SALDOUNI1"], 10 + c.signoSaldo * 2);
    EXPECT_CERCA(r["SALDOUNI2"], 5 + c.signoSaldo * 1);
    EXPECT_CERCA(r["SALDOIMP"], 100 + c.signoSaldo * 20);
    EXPECT_CERCA(r["SALDOFEC"], kDia);
    // the day's rate is 20: one dollar of movement
    const QString d = QString::fromLatin1(c.dolares);
    EXPECT_CERCA(r[d.toUpper()], antes[d.toUpper()].toDouble() + c.signoGrupo * 1);
    EXPECT_CERCA(r["DLLSALDO"], 100 + c.signoSaldo * 1);
    EXPECT_CERCA(r["VENTAS1"], c.ventas1);
    EXPECT_CERCA(r["CANTREM1"], c.cantRem1);
    EXPECT_EQ(ex.fallas(), 0);
}

const QString kArt = QStringLiteral("art1 ");  // the procedures get it trimmed and upper-cased

INSTANTIATE_TEST_SUITE_P(
    Existencias, MovimientoSobreRenglon,
    ::testing::Values(
        CasoMovimiento{"entrada", [](cDMExist& e) { e.aplicaSumas(kArt, 1, 0, 2, 1, 20, kDia); },
                       "TotEnt", 1, 1, "DllTotEnt", 0, 0},
        CasoMovimiento{"salida", [](cDMExist& e) { e.aplicaResta(kArt, 1, 0, 2, 1, 20, kDia); },
                       "TotSal", 1, -1, "DllTotSal", 0, 0},
        CasoMovimiento{"saldoInicialEntra",
                       [](cDMExist& e) { e.sumasSaldo(kArt, 1, 0, 2, 1, 20, kDia); }, "SalIni", 1,
                       1, "DllSalIni", 0, 0},
        CasoMovimiento{"saldoInicialSale",
                       [](cDMExist& e) { e.restaSaldo(kArt, 1, 0, 2, 1, 20, kDia); }, "SalIni", -1,
                       -1, "DllSalIni", 0, 0},
        CasoMovimiento{"ventaConSalida",
                       [](cDMExist& e) { e.sumaVentasInv(kArt, 1, 0, 2, 1, 20, 35, kDia); },
                       "TotSal", 1, -1, "DllTotSal", 2, 0},
        CasoMovimiento{"remisionConSalida",
                       [](cDMExist& e) { e.sumaRemisionInv(kArt, 1, 0, 2, 1, 20, 35, kDia); },
                       "TotSal", 1, -1, "DllTotSal", 0, 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Existencias, TotalesSoloActualizanUnRenglonExistente)
{
    cDMExist ex(db());
    ex.sumaVentas(QStringLiteral("ART1"), 1, 0, 1, 1, 10, 15);
    ex.sumaRemision(QStringLiteral("ART1"), 1, 0, 1, 1, 10, 15);
    ex.sumaApartados(QStringLiteral("ART1"), 1, 0, 1, 1, 10, 15);
    EXPECT_TRUE(existencia(QStringLiteral("ART1")).isEmpty());
    EXPECT_TRUE(errores().isEmpty());

    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 10, 10, 100, kOtroDia);
    ex.sumaVentas(QStringLiteral("ART1"), 1, 0, 2, 1, 20, 30);
    ex.sumaRemision(QStringLiteral("ART1"), 1, 0, 3, 2, 30, 45);
    ex.sumaApartados(QStringLiteral("ART1"), 1, 0, 1, 1, 10, 15);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["VENTAS1"], 3);
    EXPECT_CERCA(r["VENTAS2"], 2);
    EXPECT_CERCA(r["VENTASC"], 30);
    EXPECT_CERCA(r["VENTASV"], 45);
    EXPECT_CERCA(r["CANTREM1"], 3);
    EXPECT_CERCA(r["CANTREM2"], 2);
    EXPECT_CERCA(r["APARTADOS1"], 1);
    EXPECT_CERCA(r["APARTADOSC"], 10);
    EXPECT_CERCA(r["APARTADOSV"], 15);
    EXPECT_CERCA(r["SALDOUNI1"], 10);  // none of them moves stock
}

TEST_F(Existencias, TotalesSobreColumnasVaciasNoPierdenElMovimiento)
{
    // A row written by someone else with the totals left empty.
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote, SaldoUni1) "
                           "values ('ART1', 1, 0, 5)")
                .arg(t("EXIST_")));
    cDMExist ex(db());
    ex.sumaApartados(QStringLiteral("ART1"), 1, 0, 2, 2, 20, 30);
    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 1, 1, 10, kOtroDia);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["APARTADOS1"], 2);
    EXPECT_CERCA(r["VENTASV"], 30);
    EXPECT_CERCA(r["SALDOUNI1"], 6);
    EXPECT_CERCA(r["SALDOIMP"], 10);
}

TEST_F(Existencias, MontoFueraDeRangoLlegaComoCeroYLaVentaNoSeRevisa)
{
    cDMExist ex(db());
    ex.aplicaSumas(QStringLiteral("A"), 1, 0, 1, 0, 999999999999.99, kOtroDia);
    ex.aplicaSumas(QStringLiteral("B"), 1, 0, 1, 0, 1000000000000.0, kOtroDia);
    ex.aplicaSumas(QStringLiteral("C"), 1, 0, 1, 0, -1000000000000.0, kOtroDia);
    ex.sumaVentas(QStringLiteral("B"), 1, 0, 1, 0, 5, 1000000000000000.0);
    EXPECT_NEAR(existencia(QStringLiteral("A"))["SALDOIMP"].toDouble(), 999999999999.99, 0.01);
    EXPECT_CERCA(existencia(QStringLiteral("B"))["SALDOIMP"], 0);
    EXPECT_CERCA(existencia(QStringLiteral("C"))["SALDOIMP"], 0);
    EXPECT_NEAR(existencia(QStringLiteral("B"))["VENTASV"].toDouble(), 1e15, 1);
}

TEST_F(Existencias, RenglonSeBuscaConElCodigoTalCualLlega)
{
    cDMExist ex(db());
    ex.aplicaSumas(QStringLiteral("  art1 "), 1, 0, 3, 0, 30, kOtroDia);
    EXPECT_FALSE(existencia(QStringLiteral("ART1")).isEmpty());
    EXPECT_TRUE(ex.existeSaldo(QStringLiteral("ART1"), 1, 0));
    EXPECT_FALSE(ex.existeSaldo(QStringLiteral("  art1 "), 1, 0));
    EXPECT_FALSE(ex.existeSaldo(QStringLiteral("ART1"), 2, 0));

    ex.Select(QStringLiteral("ART1"), 1, 0);
    ASSERT_FALSE(ex.GetEof());
    EXPECT_CERCA(ex.FieldByName(QStringLiteral("SaldoImp")).variant(), 30);
    ex.Delete(QStringLiteral("art1"), 1, 0);
    EXPECT_FALSE(existencia(QStringLiteral("ART1")).isEmpty());
    ex.Delete(QStringLiteral("ART1"), 1, 0);
    EXPECT_TRUE(existencia(QStringLiteral("ART1")).isEmpty());
}

TEST_F(Existencias, CommitManualSoloDetieneLosRenglonesYSeAlterna)
{
    cDMExist ex(db());
    ex.aplicaSumas(QStringLiteral("A"), 1, 0, 1, 0, 10, kOtroDia);
    ex.aplicaSumas(QStringLiteral("B"), 1, 0, 1, 0, 10, kOtroDia);
    ex.manualCommit();
    ex.aplicaSumas(QStringLiteral("A"), 1, 0, 1, 0, 10, kOtroDia);  // still committed
    EXPECT_CERCA(existencia(QStringLiteral("A"))["SALDOUNI1"], 2);
    ex.Delete(QStringLiteral("A"), 1, 0);
    EXPECT_FALSE(existencia(QStringLiteral("A")).isEmpty()) << "manual: the delete waits";
    ex.forzaCommit();
    EXPECT_TRUE(existencia(QStringLiteral("A")).isEmpty());

    ex.manualCommit();  // back to automatic
    ex.Delete(QStringLiteral("B"), 1, 0);
    EXPECT_TRUE(existencia(QStringLiteral("B")).isEmpty());
}

TEST_F(Existencias, TipoDeCambioDeVentaDelDia)
{
    tipoCambio(kDia, 17.25);
    tipoCambio(kOtroDia, 0);
    cDMExist ex(db());
    EXPECT_DOUBLE_EQ(ex.dameTCambioV(kDia), 17.25);
    EXPECT_DOUBLE_EQ(ex.dameTCambioV(kOtroDia), 1);
    EXPECT_DOUBLE_EQ(ex.dameTCambioV(20240101), 1);
}

TEST_F(Existencias, SentenciaRechazadaQuedaEnLaBitacoraSinLanzar)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Almacen, Lote) values ('ART1', 2, 0)")
                .arg(t("EXIST_")));
    // The stock table refuses every change of ART1.
    ejecuta(QStringLiteral("create exception PRUEBA_RECHAZO 'renglón de %1 rechazado'")
                .arg(t("EXIST_")));
    ejecuta(QStringLiteral("create trigger PRUEBA_EXIST for %1 before insert or update as\n"
                           "begin\n  if (new.Codigo = 'ART1') then exception PRUEBA_RECHAZO;\nend")
                .arg(t("EXIST_")));
    cDMExist ex(db());
    // no row in warehouse 1: the exit inserts it; warehouse 2 has one: the sale updates it
    EXPECT_NO_THROW(ex.aplicaResta(QStringLiteral("ART1"), 1, 0, 1, 0, 10, kDia));
    EXPECT_NO_THROW(ex.sumaVentas(QStringLiteral("ART1"), 2, 0, 1, 0, 10, 12));
    EXPECT_EQ(ex.fallas(), 2);
    const auto e = errores();
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0]["PANTALLA"].toString(), QStringLiteral("VldDMExist"));
    EXPECT_TRUE(
        e[0]["DATOS"].toString().startsWith(QStringLiteral("execute procedure invRestaInv")))
        << e[0]["DATOS"].toString().toStdString();
    EXPECT_TRUE(e[0]["ERROR"].toString().contains(t("EXIST_"), Qt::CaseInsensitive));
    EXPECT_TRUE(e[1]["DATOS"].toString().contains(QStringLiteral("invSumaVta")));
}

// --------------------------------------------------------------- line procedures

class LineaProcedimiento : public EmpresaExist {
protected:
    // A line of a document stored as the screens leave it before applying it.
    void lineaGuardada(int tipo, const QString& codArt, int almacen, double cant1)
    {
        documento(tipo, QStringLiteral(" "), 1, kOtroDia);
        Linea l;
        l.tipo = tipo;
        l.codArt = codArt;
        l.almacen = almacen;
        l.cant1 = cant1;
        linea(l);
    }
    QMap<QString, QVariant> costosLinea(int tipo)
    {
        return fila(QStringLiteral("select CostoP, CostoU from %1 where Tipo = :p1 and "
                                   "Serie = ' ' and NoDocto = 1 and Linea = 1")
                        .arg(t("MOVTO_")),
                    {tipo});
    }
    double ctoPro(const QString& codigo)
    {
        return fila(QStringLiteral("select CtoPro from %1 where Codigo = :p1").arg(t("ARTIC_")),
                    {codigo})["CTOPRO"]
            .toDouble();
    }
};

TEST_F(LineaProcedimiento, RecepcionEnCajasSumaPiezasYFijaElUltimoCosto)
{
    unidad(1, 12);  // box of 12
    unidad(2, 1);   // piece
    articulo(QStringLiteral("ART1"), 0, 0, 0, 1, 2);
    lineaGuardada(200, QStringLiteral("ART1"), 1, 10);
    cDMExist(db()).aplicaMovto(200, QString(), 1, 1, QStringLiteral("art1"), 1, 0, 10, 10, 600, 3,
                               kOtroDia);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["SALDOUNI1"], 120);
    EXPECT_CERCA(r["SALDOIMP"], 630);
    const auto c = costosLinea(200);
    EXPECT_CERCA(c["COSTOU"], 5.25);
    EXPECT_CERCA(c["COSTOP"], 5.25);
    EXPECT_NEAR(ctoPro(QStringLiteral("ART1")), 5.25, 0.005);
}

TEST_F(LineaProcedimiento, RecepcionSobreExistenciaRecalculaElPromedio)
{
    articulo(QStringLiteral("ART1"));
    cDMExist ex(db());
    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 10, 0, 100, kOtroDia);  // average 10
    lineaGuardada(200, QStringLiteral("ART1"), 1, 10);
    ex.aplicaMovto(200, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 10, 0, 200, 0, kOtroDia);
    const auto c = costosLinea(200);
    EXPECT_CERCA(c["COSTOU"], 20);
    EXPECT_CERCA(c["COSTOP"], 15);  // (100 + 200) / 20
    EXPECT_NEAR(ctoPro(QStringLiteral("ART1")), 15, 0.005);
}

struct CasoCatalogo {
    const char* nombre;
    double ctoPro, ctoUlt, ctoRep, esperado;
};
void PrintTo(const CasoCatalogo& c, std::ostream* os) { *os << c.nombre; }

class CostoDeCatalogo : public LineaProcedimiento,
                        public ::testing::WithParamInterface<CasoCatalogo> {};

TEST_P(CostoDeCatalogo, EntradaSinMontoSinExistenciaSeValuaConElCatalogo)
{
    const auto& c = GetParam();
    articulo(QStringLiteral("ART1"), c.ctoPro, c.ctoUlt, c.ctoRep);
    lineaGuardada(100, QStringLiteral("ART1"), 1, 4);
    cDMExist(db()).aplicaMovto(100, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 4, 0, 0, 0,
                               kOtroDia);
    EXPECT_CERCA(existencia(QStringLiteral("ART1"))["SALDOIMP"], 4 * c.esperado);
    EXPECT_CERCA(costosLinea(100)["COSTOP"], c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Existencias, CostoDeCatalogo,
                         ::testing::Values(CasoCatalogo{"promedio", 4, 6, 9, 4},
                                           CasoCatalogo{"ultimo", 0, 6, 9, 6},
                                           CasoCatalogo{"reposicion", 0, 0, 7, 7}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The invoice and delivery-note rules of invAplicMovto under its three switches.
struct CasoSwitches {
    const char* nombre;
    int costoGlobal, aplicaFact, aplicaRemis;
    int tipo;
    bool facturada;                            // an invoice names the delivery note as origin
    double saldo, ventas1, ventasC, cantRem1;  // after 2 units from warehouse 1
};
void PrintTo(const CasoSwitches& c, std::ostream* os) { *os << c.nombre; }

class ReglasDeSwitches : public LineaProcedimiento,
                         public ::testing::WithParamInterface<CasoSwitches> {};

TEST_P(ReglasDeSwitches, MueveLoQueElTipoPideYAnotaLosCostos)
{
    const auto& c = GetParam();
    instal.restCostoGlobal = c.costoGlobal;
    instal.restAplicaFact = c.aplicaFact;
    instal.restAplicaRemis = c.aplicaRemis;
    articulo(QStringLiteral("ART1"));
    cDMExist ex(db());
    // warehouse 1 averages 10 a unit, warehouse 2 30: the article as a whole 20
    ex.aplicaSumas(QStringLiteral("ART1"), 1, 0, 10, 0, 100, kOtroDia);
    ex.aplicaSumas(QStringLiteral("ART1"), 2, 0, 10, 0, 300, kOtroDia);
    lineaGuardada(c.tipo, QStringLiteral("ART1"), 1, 2);
    if (c.facturada) origen(600, QStringLiteral("F"), 9, 700, QStringLiteral(" "), 1);

    ex.aplicaMovto(c.tipo, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 2, 0, 50, 0, kOtroDia);
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["SALDOUNI1"], c.saldo);
    EXPECT_CERCA(r["VENTAS1"], c.ventas1);
    EXPECT_CERCA(r["VENTASC"], c.ventasC);
    EXPECT_CERCA(r["CANTREM1"], c.cantRem1);
    const double promedio = c.costoGlobal == 1 ? 20 : 10;
    EXPECT_CERCA(costosLinea(c.tipo)["COSTOP"], promedio);
    EXPECT_NEAR(ctoPro(QStringLiteral("ART1")), promedio, 0.005);
    EXPECT_EQ(ex.fallas(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Existencias, ReglasDeSwitches,
    ::testing::Values(CasoSwitches{"facturaMueve", 0, 1, 1, 600, false, 8, 2, 20, 0},
                      CasoSwitches{"facturaMueveCostoGlobal", 1, 1, 1, 600, false, 8, 2, 40, 0},
                      CasoSwitches{"facturaSoloVende", 0, 0, 1, 600, false, 10, 2, 20, 0},
                      CasoSwitches{"remisionMueve", 0, 1, 1, 700, false, 8, 0, 0, 2},
                      CasoSwitches{"remisionFacturadaSoloAnota", 0, 1, 1, 700, true, 10, 0, 0, 2},
                      CasoSwitches{"remisionFacturadaSinFacturasQueMuevan", 0, 0, 1, 700, true, 8,
                                   0, 0, 2},
                      CasoSwitches{"remisionesNoMueven", 0, 1, 0, 700, false, 10, 0, 0, 0},
                      CasoSwitches{"devolucionDeCliente", 0, 1, 1, 800, false, 12, -2, -20, 0},
                      CasoSwitches{"apartado", 0, 1, 1, 4000, false, 10, 2, 20, 0},
                      CasoSwitches{"traspasoSoloCostos", 0, 1, 1, 400, false, 10, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(LineaProcedimiento, SinProcedimientoLaPreparacionLlegaAlLlamador)
{
    cDMExist(db()).borraAplicMovto();
    cDMExist ex(db());
    EXPECT_THROW(
        ex.aplicaMovto(100, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 1, 0, 1, 0, kOtroDia),
        FbError);
    // the opening-balance form logs it instead
    cDMExist(db()).borraAplicMovtoSdo();
    EXPECT_NO_THROW(ex.aplicaMovtoSdo(100, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 1, 0, 1,
                                      0, kOtroDia));
    EXPECT_EQ(ex.fallas(), 1);
}

TEST_F(LineaProcedimiento, SaldoInicialDeRecepcionYDeFactura)
{
    unidad(1, 12);
    unidad(2, 1);
    articulo(QStringLiteral("ART1"), 0, 0, 0, 1, 2);
    lineaGuardada(200, QStringLiteral("ART1"), 1, 2);
    cDMExist ex(db());
    ex.aplicaMovtoSdo(200, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 2, 0, 240, 0, kOtroDia);
    auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["SALINIUNI1"], 24);
    EXPECT_CERCA(r["SALINIIMP"], 240);
    EXPECT_CERCA(r["SALDOUNI1"], 24);
    EXPECT_CERCA(costosLinea(200)["COSTOP"], 10);
    EXPECT_CERCA(costosLinea(200)["COSTOU"], 10);

    lineaGuardada(600, QStringLiteral("ART1"), 1, 4);
    ex.aplicaMovtoSdo(600, QString(), 1, 1, QStringLiteral("ART1"), 1, 0, 4, 0, 100, 0, kOtroDia);
    r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["SALINIUNI1"], 20);
    EXPECT_CERCA(r["SALINIIMP"], 200);
    EXPECT_CERCA(r["VENTAS1"], 0) << "the opening balance is not a sale";
}

}  // namespace
