// Receivables and payables: the movement and balance objects, the payment forms
// and the receivables procedures, on a fresh company. Every expected figure is
// worked out by hand in the test.
#include "EmpresaObjetosDatos.h"
#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "dataobjects/Vlddmcpmov.h"
#include "dataobjects/Vlddmcpsdo.h"
#include "dataobjects/Vlddmfmapgo.h"
#include "runtime/Vldrutinas.h"

#include <atomic>
#include <thread>

namespace {

// One receivables movement with the values most tests leave alone.
struct MovCxC {
    QString referencia = QStringLiteral("FAC1");
    int fecha = 20240110;
    int cliente = 7;
    QString factura = QStringLiteral("F100");
    int plazo = 1;
    int fecVto = 20240210;
    int tipo = 1;
    int divisa = 0;
    double importe = 1000;
    double tCambio = 1;
    QString observaciones = QStringLiteral("Venta");
    double pInteres = 0, pIntMoratorio = 0, capital = 0, montoInteres = 0, montoIvaInt = 0;
    double montoManejoCta = 0, montoIvaManCta = 0, montoFonGar = 0, montoIntMor = 0;
    double montoIvaIntMor = 0, montoTotComis = 0, montoTotComisIva = 0, montoIsrRetInt = 0;
    int formaPago = 0, repDivisaPrincipal = 0, fechaPago = 0, agrupador = 0;
};

void inserta(cDMCCMov& m, const MovCxC& v)
{
    m.insertMovto(v.referencia, v.fecha, v.cliente, v.factura, v.plazo, v.fecVto, v.tipo, v.divisa,
                  v.importe, v.tCambio, v.observaciones, v.pInteres, v.pIntMoratorio, v.capital,
                  v.montoInteres, v.montoIvaInt, v.montoManejoCta, v.montoIvaManCta, v.montoFonGar,
                  v.montoIntMor, v.montoIvaIntMor, v.montoTotComis, v.montoTotComisIva,
                  v.montoIsrRetInt, v.formaPago, v.repDivisaPrincipal, v.fechaPago, v.agrupador);
}

void actualiza(cDMCCMov& m, int renglon, const MovCxC& v, const QString& cargoAbono)
{
    m.updateMovto(v.referencia, v.fecha, renglon, v.cliente, v.factura, v.plazo, v.fecVto, v.tipo,
                  v.divisa, v.importe, v.tCambio, v.observaciones, cargoAbono, v.pInteres,
                  v.pIntMoratorio, v.capital, v.montoInteres, v.montoIvaInt, v.montoManejoCta,
                  v.montoIvaManCta, v.montoFonGar, v.montoIntMor, v.montoIvaIntMor, v.montoTotComis,
                  v.montoTotComisIva, v.montoIsrRetInt, v.formaPago);
}

class Cartera : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"CCMOV_", "CCSDO_", "CCCON_", "DOLAR_", "CLIEN_", "CPMOV_", "CPSDO_",
                      "CPCON_", "CAJON_"});
        for (const char* c : {"CCCON_", "CPCON_"}) {
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values "
                                   "(1, 'Factura', 'C')")
                        .arg(tabla(c)));
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values "
                                   "(2, 'Pago', 'A')")
                        .arg(tabla(c)));
            ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values "
                                   "(5, 'Nota de crédito', 'A')")
                        .arg(tabla(c)));
        }
        // Selling rates of the dollar: none on the 25th.
        ejecuta(QStringLiteral("insert into %1 (FECHA, TCAMBIOV) values (20240110, 20)")
                    .arg(tabla("DOLAR_")));
        ejecuta(QStringLiteral("insert into %1 (FECHA, TCAMBIOV) values (20240120, 18.5)")
                    .arg(tabla("DOLAR_")));
    }

    QVariantMap saldo(int cliente, const QString& factura, int plazo = 1,
                      const char* codigo = "CCSDO_")
    {
        return fila(QStringLiteral("select * from %1 where Cliente = %2 and Factura = '%3' and "
                                   "Plazo = %4")
                        .arg(tabla(codigo))
                        .arg(cliente)
                        .arg(factura)
                        .arg(plazo));
    }
    QList<QVariantMap> movimientos(const QString& referencia, const char* codigo = "CCMOV_")
    {
        return filas(QStringLiteral("select * from %1 where Referencia = '%2' "
                                    "order by Fecha, Renglon")
                         .arg(tabla(codigo), referencia));
    }
};

// --- movement object
// -----------------------------------------------------------------

TEST_F(Cartera, losRenglonesSeNumeranPorReferenciaYFechaYElTipoDeCambioCeroEsUno)
{
    cDMCCMov mov(*consulta);
    mov.tipoDoc = 600;
    mov.noDocto = 15;
    mov.serie = QStringLiteral("A");
    MovCxC v;
    v.tCambio = 0;
    v.capital = 800;
    v.montoFonGar = 12.5;
    inserta(mov, v);
    v.tCambio = 2.5;
    v.importe = 40;
    inserta(mov, v);
    v.fecha = 20240111;
    inserta(mov, v);

    const auto l = movimientos(QStringLiteral("FAC1"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0]["RENGLON"].toInt(), 1);
    EXPECT_EQ(l[1]["RENGLON"].toInt(), 2);
    EXPECT_EQ(l[2]["RENGLON"].toInt(), 1) << "another date starts again";
    EXPECT_MONTO(l[0]["TCAMBIO"].toDouble(), 1);
    EXPECT_MONTO(l[0]["MNIMPORTE"].toDouble(), 1000);
    EXPECT_MONTO(l[0]["MNCAPITAL"].toDouble(), 800);
    EXPECT_MONTO(l[0]["MNMONTOFONGAR"].toDouble(), 12.5);
    EXPECT_MONTO(l[1]["MNIMPORTE"].toDouble(), 100);
    EXPECT_MONTO(l[1]["MNCAPITAL"].toDouble(), 2000);
    EXPECT_EQ(l[1]["TIPODOC"].toInt(), 600);
    EXPECT_EQ(l[1]["NODOCTO"].toInt(), 15);
    EXPECT_EQ(l[1]["SERIE"].toString(), QStringLiteral("A"));
    EXPECT_EQ(l[1]["CVECOBRA"].toInt(), 0);
    EXPECT_MONTO(l[1]["BONIFICACION"].toDouble(), 0);
    EXPECT_TRUE(l[1]["FINTBLINTERES"].isNull());
}

struct CasoInteres {
    const char* nombre;
    bool actualiza;       // through updateMovto instead of insertMovto
    double montoInteres;  // given
    double montoIntMor;   // given
    double esperadoInteres;
    double esperadoIntMor;
};
void PrintTo(const CasoInteres& c, std::ostream* os) { *os << c.nombre; }

class ReglaInteres : public Cartera, public ::testing::WithParamInterface<CasoInteres> {};

// Amount 1000, interest rate 3 % and late-interest rate 2 %.
TEST_P(ReglaInteres, unMontoDentroDeUnCentavoSeCalculaDeLaTasa)
{
    const CasoInteres& c = GetParam();
    cDMCCMov mov(*consulta);
    MovCxC v;
    v.pInteres = 3;
    v.pIntMoratorio = 2;
    v.tCambio = 2;
    if (c.actualiza) {
        inserta(mov, v);
        v.montoInteres = c.montoInteres;
        v.montoIntMor = c.montoIntMor;
        actualiza(mov, 1, v, QStringLiteral("C"));
    } else {
        v.montoInteres = c.montoInteres;
        v.montoIntMor = c.montoIntMor;
        inserta(mov, v);
    }
    const auto m = movimientos(QStringLiteral("FAC1")).value(0);
    EXPECT_MONTO(m["MONTOINTERES"].toDouble(), c.esperadoInteres);
    EXPECT_MONTO(m["MONTOINTMOR"].toDouble(), c.esperadoIntMor);
    EXPECT_MONTO(m["MNMONTOINTERES"].toDouble(), 2 * c.esperadoInteres);
    EXPECT_MONTO(m["MNMONTOINTMOR"].toDouble(), 2 * c.esperadoIntMor);
}

INSTANTIATE_TEST_SUITE_P(
    Movimientos, ReglaInteres,
    ::testing::Values(CasoInteres{"alta_medio_centavo", false, 0.005, 0, 30, 20},
                      CasoInteres{"alta_menos_un_centavo", false, -0.01, 0, 30, 20},
                      CasoInteres{"alta_dos_centavos", false, 0.02, 0, 0.02, 20},
                      CasoInteres{"alta_solo_moratorio_dado", false, 0, 7, 30, 7},
                      CasoInteres{"cambio_solo_moratorio_dado", true, 0, 7, 30, 20},
                      CasoInteres{"cambio_ambos_dados", true, 0.02, 7, 0.02, 7}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Cartera, lasObservacionesSeCortanA80YLaBitacoraLlevaSus20Primeras)
{
    cDMCCMov mov(*consulta);
    mov.tipoDoc = 600;
    mov.noDocto = 15;
    mov.serie = QStringLiteral("A");
    MovCxC v;
    v.observaciones = QString(100, QLatin1Char('x'));
    v.observaciones.replace(0, 10, QStringLiteral("0123456789"));
    inserta(mov, v);

    EXPECT_EQ(movimientos(QStringLiteral("FAC1")).value(0)["OBSERVACIONES"].toString(),
              v.observaciones.left(80));
    const auto log = bitacora(QStringLiteral("PANTALLA = 'VldDMCCMov'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0]["ERROR"].toString(), QStringLiteral("Guardando Credito InsertMovto"));
    EXPECT_EQ(log[0]["TIPOERROR"].toString(), QStringLiteral("NOTICIA"));
    EXPECT_EQ(log[0]["CODLINEA"].toInt(), 514);
    EXPECT_EQ(log[0]["TIPO"].toInt(), 600);
    EXPECT_EQ(log[0]["NODOCTO"].toInt(), 15);
    EXPECT_EQ(log[0]["DATOS"].toString(),
              QStringLiteral("FAC1 - 20240110 - 0 - 7 - 1 - F100 - 600 - 15 - A - 1 - 20240210 - "
                             "1000.000000 - 0 - 0 - 0 - 1.000000, 0123456789xxxxxxxxxx"));
}

TEST_F(Cartera, elCambioDeUnAbonoDejaVencimientoCeroYConservaLoQueNoRecibe)
{
    cDMCCMov mov(*consulta);
    MovCxC v;
    v.formaPago = 3;
    v.repDivisaPrincipal = 1;
    v.fechaPago = 20240109;
    v.agrupador = 44;
    inserta(mov, v);
    inserta(mov, v);

    mov.tipoDoc = 700;
    v.importe = 900;
    v.formaPago = 4;
    actualiza(mov, 1, v, QStringLiteral("c"));
    actualiza(mov, 2, v, QStringLiteral("A"));

    const auto l = movimientos(QStringLiteral("FAC1"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0]["FECVTO"].toInt(), 20240210) << "a lower-case c is a charge";
    EXPECT_EQ(l[1]["FECVTO"].toInt(), 0);
    for (const auto& m : l) {
        EXPECT_MONTO(m["IMPORTE"].toDouble(), 900);
        EXPECT_MONTO(m["MNIMPORTE"].toDouble(), 900);
        EXPECT_EQ(m["TIPODOC"].toInt(), 700);
        EXPECT_EQ(m["FORMAPAGO"].toInt(), 4);
        EXPECT_EQ(m["REPDIVISAPRINCIPAL"].toInt(), 1);
        EXPECT_EQ(m["FECHAPAGO"].toInt(), 20240109);
        EXPECT_EQ(m["AGRUPADOR"].toInt(), 44);
    }
    EXPECT_EQ(bitacora(QStringLiteral("PANTALLA = 'VldDMCCMov'")).size(), 2)
        << "a rewrite writes no notice";
}

TEST_F(Cartera, unDocumentoSeLeeConSuNaturalezaYSeBorraPorConcepto)
{
    cDMCCMov mov(*consulta);
    MovCxC v;
    inserta(mov, v);
    v.tipo = 5;
    v.importe = 100;
    inserta(mov, v);
    inserta(mov, v);
    v.fecha = 20240111;
    inserta(mov, v);

    EXPECT_TRUE(mov.existeMovto(QStringLiteral("FAC1"), 20240110, 3));
    EXPECT_FALSE(mov.existeMovto(QStringLiteral("FAC1"), 20240110, 4));

    mov.preparaDocto(QStringLiteral("FAC1"), 20240110);
    QStringList naturaleza;
    for (; !mov.GetEof(); mov.Next())
        naturaleza << mov.FieldByName(QStringLiteral("CARGOABONO")).asString();
    naturaleza.sort();
    EXPECT_EQ(naturaleza, (QStringList{"A", "A", "C"}));

    mov.eliminaTipos(QStringLiteral("FAC1"), 20240110, 5);
    ASSERT_EQ(movimientos(QStringLiteral("FAC1")).size(), 2);
    EXPECT_EQ(movimientos(QStringLiteral("FAC1"))[0]["TIPO"].toInt(), 1);
    mov.eliminaTipos(QStringLiteral("FAC1"), 20240110, -1);
    ASSERT_EQ(movimientos(QStringLiteral("FAC1")).size(), 1) << "the other date stays";
    EXPECT_EQ(movimientos(QStringLiteral("FAC1"))[0]["FECHA"].toInt(), 20240111);

    // The keyed statements work again after the document statements replaced
    // them.
    EXPECT_TRUE(mov.existeMovto(QStringLiteral("FAC1"), 20240111, 1));
}

// --- balance object: charges and payments worked out by hand
// ---------------------------

TEST_F(Cartera, saldosTrasCargosYPagosEnElPrograma)
{
    cDMCCSdo sdo(*consulta);
    const QString f = QStringLiteral("F100");

    // A charge of 100 at rate 1 on the 10th, when the dollar sells at 20.
    ASSERT_FALSE(sdo.existeSaldo(7, f, 1));
    sdo.insertSaldo(QStringLiteral("FAC100"), 20240110, 7, f, 1, 20240210, 1, 100, 1,
                    QStringLiteral("Venta"), QStringLiteral("C"), 600, 100, QStringLiteral("A"));
    auto s = saldo(7, f);
    EXPECT_MONTO(s["CARGOS"].toDouble(), 100);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 0);
    EXPECT_MONTO(s["SALDO"].toDouble(), 100);
    EXPECT_MONTO(s["MNIMPORTE"].toDouble(), 100);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 100);
    EXPECT_MONTO(s["DLLIMPORTE"].toDouble(), 5);
    EXPECT_MONTO(s["DLLCARGOS"].toDouble(), 5);
    EXPECT_MONTO(s["DLLSALDO"].toDouble(), 5);
    EXPECT_EQ(s["FECULTC"].toInt(), 20240110);
    EXPECT_MONTO(s["MULTCGO"].toDouble(), 100);
    EXPECT_EQ(s["FECULTA"].toInt(), 0);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 0);
    EXPECT_EQ(s["DIVISA"].toInt(), 0);
    EXPECT_EQ(s["TIPO"].toInt(), 1);
    EXPECT_EQ(s["REFERENCIA"].toString(), QStringLiteral("FAC100"));

    // A payment of 40 on the 20th (dollar at 18.5): 40 / 18.5 = 2.162162 dollars.
    ASSERT_TRUE(sdo.existeSaldo(7, f, 1));
    sdo.updateSaldo(7, f, 1, 40, 1, QStringLiteral("A"), 20240120);
    s = saldo(7, f);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 40);
    EXPECT_MONTO(s["SALDO"].toDouble(), 60);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 60);
    EXPECT_MONTO(s["DLLABONOS"].toDouble(), 40 / 18.5);
    EXPECT_MONTO(s["DLLSALDO"].toDouble(), 5 - 40 / 18.5);
    EXPECT_EQ(s["FECULTA"].toInt(), 20240120);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 40);
    EXPECT_EQ(s["FECULTC"].toInt(), 20240110);
    EXPECT_MONTO(s["MULTCGO"].toDouble(), 100);

    // A second payment of 10 on the same day adds but is not the "last" one.
    ASSERT_TRUE(sdo.existeSaldo(7, f, 1));
    sdo.updateSaldo(7, f, 1, 10, 1, QStringLiteral("A"), 20240120);
    // 25.50 on the 25th, a day without a dollar rate: dollars equal pesos.
    ASSERT_TRUE(sdo.existeSaldo(7, f, 1));
    sdo.updateSaldo(7, f, 1, 25.5, 0, QStringLiteral(""), 20240125);
    s = saldo(7, f);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 75.5);
    EXPECT_MONTO(s["SALDO"].toDouble(), 24.5);
    EXPECT_MONTO(s["MNABONOS"].toDouble(), 75.5);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 24.5);
    EXPECT_MONTO(s["DLLABONOS"].toDouble(), 50 / 18.5 + 25.5);
    EXPECT_MONTO(s["DLLSALDO"].toDouble(), 5 - 50 / 18.5 - 25.5);
    EXPECT_EQ(s["FECULTA"].toInt(), 20240125);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 25.5);
    EXPECT_MONTO(s["TCAMBIO"].toDouble(), 1);

    // The charge reversed on its own date: its sums go, its last-charge pair
    // stays.
    ASSERT_TRUE(sdo.existeSaldo(7, f, 1));
    sdo.updateSaldo(7, f, 1, -100, 1, QStringLiteral("C"), 20240110);
    s = saldo(7, f);
    EXPECT_MONTO(s["CARGOS"].toDouble(), 0);
    EXPECT_MONTO(s["SALDO"].toDouble(), -75.5);
    EXPECT_MONTO(s["DLLCARGOS"].toDouble(), 0);
    EXPECT_EQ(s["FECULTC"].toInt(), 20240110);
    EXPECT_MONTO(s["MULTCGO"].toDouble(), 100);
    EXPECT_MONTO(s["IMPORTE"].toDouble(), 100) << "the creating movement is not rewritten";
}

TEST_F(Cartera, unaMonedaExtranjeraLlevaCadaCargoASuTipoDeCambio)
{
    cDMCCSdo sdo(*consulta);
    const QString f = QStringLiteral("FUSD");
    // 50 dollars at 18.5 on the 20th, then 10 more at 20 on the 25th.
    ASSERT_FALSE(sdo.existeSaldo(3, f, 2));
    sdo.insertSaldo(QStringLiteral("FACUSD"), 20240120, 3, f, 2, 20240220, 1, 50, 18.5, QString(),
                    QStringLiteral("C"), 600, 7, QString());
    ASSERT_TRUE(sdo.existeSaldo(3, f, 2));
    sdo.updateSaldo(3, f, 2, 10, 20, QStringLiteral("C"), 20240125);
    const auto s = saldo(3, f, 2);
    EXPECT_MONTO(s["CARGOS"].toDouble(), 60);
    EXPECT_MONTO(s["MNIMPORTE"].toDouble(), 925);
    EXPECT_MONTO(s["MNCARGOS"].toDouble(), 925 + 200);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 1125);
    EXPECT_MONTO(s["DLLIMPORTE"].toDouble(), 50);
    EXPECT_MONTO(s["DLLCARGOS"].toDouble(),
                 50 + 200);  // no dollar rate on the 25th
    EXPECT_MONTO(s["TCAMBIO"].toDouble(), 20);
    EXPECT_EQ(s["FECULTC"].toInt(), 20240125);
    EXPECT_MONTO(s["MULTCGO"].toDouble(), 10);
}

struct CasoNaturaleza {
    const char* nombre;
    const char* cargoAbono;
    bool cargo;
};
void PrintTo(const CasoNaturaleza& c, std::ostream* os) { *os << c.nombre; }

class Naturaleza : public Cartera, public ::testing::WithParamInterface<CasoNaturaleza> {};

TEST_P(Naturaleza, soloLaCMayusculaOMinusculaEsCargo)
{
    const CasoNaturaleza& c = GetParam();
    cDMCCSdo sdo(*consulta);
    ASSERT_FALSE(sdo.existeSaldo(7, QStringLiteral("F1"), 1));
    sdo.insertSaldo(QStringLiteral("R"), 20240110, 7, QStringLiteral("F1"), 1, 0, 1, 30, 1,
                    QString(), QString::fromLatin1(c.cargoAbono), 0, 0, QString());
    ASSERT_TRUE(sdo.existeSaldo(7, QStringLiteral("F1"), 1));
    sdo.updateSaldo(7, QStringLiteral("F1"), 1, 12, 1, QString::fromLatin1(c.cargoAbono), 20240111);
    const auto s = saldo(7, QStringLiteral("F1"));
    EXPECT_MONTO(s["CARGOS"].toDouble(), c.cargo ? 42 : 0);
    EXPECT_MONTO(s["ABONOS"].toDouble(), c.cargo ? 0 : 42);
    EXPECT_MONTO(s["DLLSALDO"].toDouble(), c.cargo ? 1.5 + 12 : -1.5 - 12);
    EXPECT_EQ(s["FECULTC"].toInt(), c.cargo ? 20240111 : 0);
    EXPECT_EQ(s["FECULTA"].toInt(), c.cargo ? 0 : 20240111);
}

INSTANTIATE_TEST_SUITE_P(Saldos, Naturaleza,
                         ::testing::Values(CasoNaturaleza{"C", "C", true},
                                           CasoNaturaleza{"c_minuscula", "c", true},
                                           CasoNaturaleza{"A", "A", false},
                                           CasoNaturaleza{"vacio", "", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Cartera, existeSaldoSinCargarNoTocaLosUltimosMovimientos)
{
    cDMCCSdo sdo(*consulta);
    sdo.insertSaldo(QStringLiteral("R"), 20240110, 7, QStringLiteral("F1"), 1, 0, 1, 30, 1,
                    QString(), QStringLiteral("C"), 0, 0, QString());
    EXPECT_FALSE(sdo.existeSaldo(7, QStringLiteral("F2"), 1));
    EXPECT_EQ(sdo.fecUltC, 0);
    EXPECT_TRUE(sdo.existeSaldo(7, L"F1", 1));
    EXPECT_EQ(sdo.fecUltC, 0) << "the wide-text form loads nothing";
    EXPECT_TRUE(sdo.existeSaldo(7, QStringLiteral("F1"), 1));
    EXPECT_EQ(sdo.fecUltC, 20240110);
    EXPECT_MONTO(sdo.mUltCgo, 30);
    EXPECT_MONTO(sdo.dameTCambioV(20240120), 18.5);
    EXPECT_MONTO(sdo.dameTCambioV(20240125), 1);
}

// --- receivables procedures
// ------------------------------------------------------------

class CarteraProcedimientos : public Cartera {
protected:
    void SetUp() override
    {
        Cartera::SetUp();
        cDMCCSdo(*consulta).cargaProcedures();
    }
    // Applies the movements of one reference and date through the procedure, as
    // the shared helper does (negated: taken out again, then deleted).
    void aplica(const QString& referencia, int fecha, bool quita = false)
    {
        cDMCCSdo sdo(*consulta);
        cDMCCMov mov(*consulta);
        sdo.commitManual();
        mov.commitManual();
        mov.preparaDocto(referencia, fecha);
        for (; !mov.GetEof(); mov.Next()) {
            auto campo = [&](const char* n) { return mov.FieldByName(QLatin1String(n)); };
            const double importe = campo("IMPORTE").asDouble();
            sdo.procAplMovtos(campo("REFERENCIA").asString(), campo("FECHA").asInteger(),
                              campo("CLIENTE").asInteger(), campo("FACTURA").asString(),
                              campo("PLAZO").asInteger(), campo("FECVTO").asInteger(),
                              campo("TIPO").asInteger(), quita ? -importe : importe,
                              campo("TCAMBIO").asDouble(), campo("OBSERVACIONES").asString(),
                              campo("CARGOABONO").asString(), campo("TIPODOC").asInteger(),
                              campo("NODOCTO").asInteger(), campo("SERIE").asString());
        }
        if (quita) mov.eliminaTipos(referencia, fecha, -1);
        mov.forzaCommit();
        sdo.forzaCommit();
    }
};

TEST_F(CarteraProcedimientos, seInstalanLosCincoProcedimientos)
{
    for (const QString& p : procedimientos::cartera())
        EXPECT_TRUE(db().existeProcedimiento(p.toUpper())) << p.toStdString();
    // A second installation replaces them in place.
    cDMCCSdo(*consulta).cargaProcedures();
    EXPECT_TRUE(db().existeProcedimiento(QStringLiteral("CXCAPLMOV")));
}

TEST_F(CarteraProcedimientos, saldosTrasCargosYPagosEnLaBaseDeDatos)
{
    cDMCCMov mov(*consulta);
    mov.tipoDoc = 600;
    mov.noDocto = 200;
    mov.serie = QStringLiteral("B");
    MovCxC v;
    v.referencia = QStringLiteral("FACB200");
    v.cliente = 8;
    v.factura = QStringLiteral("F200");
    inserta(mov, v);
    aplica(v.referencia, v.fecha);

    auto s = saldo(8, QStringLiteral("F200"));
    EXPECT_MONTO(s["CARGOS"].toDouble(), 1000);
    EXPECT_MONTO(s["SALDO"].toDouble(), 1000);
    EXPECT_MONTO(s["DLLIMPORTE"].toDouble(), 50);
    EXPECT_TRUE(s["FECULTC"].isNull()) << "this path keeps no last charge";
    EXPECT_TRUE(s["FECULTA"].isNull());
    EXPECT_EQ(s["TIPODOC"].toInt(), 600);
    EXPECT_EQ(s["SERIE"].toString(), QStringLiteral("B"));

    // A payment of 300 on the 20th (dollar 18.5).
    mov.tipoDoc = 0;
    mov.noDocto = 0;
    mov.serie.clear();
    v.referencia = QStringLiteral("PAG1");
    v.fecha = 20240120;
    v.tipo = 2;
    v.importe = 300;
    inserta(mov, v);
    aplica(v.referencia, v.fecha);
    s = saldo(8, QStringLiteral("F200"));
    EXPECT_MONTO(s["ABONOS"].toDouble(), 300);
    EXPECT_MONTO(s["SALDO"].toDouble(), 700);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 700);
    EXPECT_MONTO(s["DLLABONOS"].toDouble(), 300 / 18.5);
    EXPECT_MONTO(s["DLLSALDO"].toDouble(), 50 - 300 / 18.5);
    EXPECT_EQ(s["FECULTA"].toInt(), 20240120);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 300);

    // A charge afterwards takes the last-credit pair with amount 0.
    v.referencia = QStringLiteral("CGO1");
    v.fecha = 20240125;
    v.tipo = 1;
    v.importe = 15;
    inserta(mov, v);
    aplica(v.referencia, v.fecha);
    s = saldo(8, QStringLiteral("F200"));
    EXPECT_MONTO(s["CARGOS"].toDouble(), 1015);
    EXPECT_EQ(s["FECULTA"].toInt(), 20240125);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 0);
    EXPECT_TRUE(s["FECULTC"].isNull());

    // Taking the payment out again leaves the balance of the two charges.
    aplica(QStringLiteral("PAG1"), 20240120, true);
    s = saldo(8, QStringLiteral("F200"));
    EXPECT_MONTO(s["ABONOS"].toDouble(), 0);
    EXPECT_MONTO(s["SALDO"].toDouble(), 1015);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 1015);
    EXPECT_MONTO(s["DLLABONOS"].toDouble(), 0);
    EXPECT_MONTO(s["DLLSALDO"].toDouble(), 50 + 15);
    EXPECT_TRUE(movimientos(QStringLiteral("PAG1")).isEmpty());
}

TEST_F(CarteraProcedimientos, elProcedimientoNormalizaTextosYConservaElTipoDeCambio)
{
    cDMCCSdo sdo(*consulta);
    // Remarks "ab'c": the apostrophe goes, a blank comes in front.
    sdo.procAplMovtos(QStringLiteral(" facusd "), 20240120, 3, QStringLiteral(" fusd "), 1,
                      20240220, 1, 50, 18.4567, QStringLiteral("ab'c"), QStringLiteral("C"), 600, 9,
                      QStringLiteral(" b "));
    auto s = saldo(3, QStringLiteral("FUSD"));
    ASSERT_FALSE(s.isEmpty()) << "the invoice is stored upper-cased and trimmed";
    EXPECT_EQ(s["OBSERVACIONES"].toString(), QStringLiteral(" abc"));
    EXPECT_EQ(s["REFERENCIA"].toString(), QStringLiteral("FACUSD"));
    EXPECT_EQ(s["SERIE"].toString(), QStringLiteral("B"));
    EXPECT_MONTO(s["TCAMBIO"].toDouble(), 18.4567) << "the rate is not cut to two decimals";
    EXPECT_MONTO(s["MNIMPORTE"].toDouble(), 50 * 18.4567);
    EXPECT_MONTO(s["DLLIMPORTE"].toDouble(), 50 * 18.4567 / 18.5);

    // A rate of 0 is 1, and a lower-case c is a credit in the database.
    sdo.procAplMovtos(QStringLiteral("X"), 20240125, 3, QStringLiteral("FUSD"), 1, 0, 2, 20, 0,
                      QString(), QStringLiteral("c"), 0, 0, QString());
    s = saldo(3, QStringLiteral("FUSD"));
    EXPECT_MONTO(s["TCAMBIO"].toDouble(), 1);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 20);
    EXPECT_MONTO(s["MNABONOS"].toDouble(), 20);
    EXPECT_MONTO(s["DLLABONOS"].toDouble(), 20);
}

TEST_F(CarteraProcedimientos, unFallaDelProcedimientoSeRegistraYLlegaAlLlamador)
{
    cDMCCSdo sdo(*consulta);
    ejecuta(QStringLiteral("drop procedure CCAplicaMovtos"));
    ejecuta(QStringLiteral("drop procedure cxcAplMov"));
    EXPECT_THROW(sdo.procAplMovtos(QStringLiteral("R"), 20240110, 3, QStringLiteral("F"), 1, 0, 1,
                                   5, 1, QString(), QStringLiteral("C"), 0, 0, QString()),
                 FbError);
    EXPECT_EQ(bitacora(QStringLiteral("PANTALLA = 'VldDMCCSdo' and TIPOERROR = 'ERROR'")).size(),
              1);
}

// Rebuilding the balances of a range: charges 100, a credit of 30 dated before
// it and a credit of 0, which counts but is not applied.
TEST_F(CarteraProcedimientos, laReaplicacionRecorreElRangoEnElOrdenPedido)
{
    cDMCCMov mov(*consulta);
    MovCxC v;
    v.cliente = 3;
    v.factura = QStringLiteral("F1");
    v.importe = 100;
    inserta(mov, v);
    v.referencia = QStringLiteral("PAG0");
    v.tipo = 2;
    v.importe = 0;
    v.fecha = 20240111;
    inserta(mov, v);
    v.referencia = QStringLiteral("PAG30");
    v.importe = 30;
    v.fecha = 20240105;
    inserta(mov, v);
    v.referencia = QStringLiteral("OTRO");
    v.cliente = 4;
    inserta(mov, v);

    const QString rango =
        QStringLiteral("where ") + Rango2Where(QStringLiteral("3"), QStringLiteral("m.Cliente"));
    for (int orden : {1, 0}) {
        ejecuta(QStringLiteral("delete from %1").arg(tabla("CCSDO_")));
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("select TOTREGS, REGACT from CCAplicaMovtos(:RANGO, :DOLAR, "
                                ":SALDO, :MOVTO, :CONCE, :ORDEN)"));
        q.paramByName(QStringLiteral("RANGO")).setString(rango);
        q.paramByName(QStringLiteral("DOLAR")).setString(tabla("DOLAR_"));
        q.paramByName(QStringLiteral("SALDO")).setString(tabla("CCSDO_"));
        q.paramByName(QStringLiteral("MOVTO")).setString(tabla("CCMOV_"));
        q.paramByName(QStringLiteral("CONCE")).setString(tabla("CCCON_"));
        q.paramByName(QStringLiteral("ORDEN")).setInteger(orden);
        q.open();
        QList<int> regAct;
        for (; !q.eof(); q.next()) {
            EXPECT_EQ(q.fieldByName(QStringLiteral("TOTREGS")).asInteger(), 3);
            regAct << q.fieldByName(QStringLiteral("REGACT")).asInteger();
        }
        q.close();
        tr.commit();
        EXPECT_EQ(regAct, (QList<int>{1, 2, 3}));

        const auto s = saldo(3, QStringLiteral("F1"));
        EXPECT_MONTO(s["CARGOS"].toDouble(), 100);
        EXPECT_MONTO(s["ABONOS"].toDouble(), 30);
        EXPECT_MONTO(s["SALDO"].toDouble(), 70);
        if (orden == 1) {
            // Charge first, then the credits: the credit of the 5th is the last
            // applied.
            EXPECT_EQ(s["TIPO"].toInt(), 1);
            EXPECT_EQ(s["FECULTA"].toInt(), 20240105);
            EXPECT_MONTO(s["MULTABO"].toDouble(), 30);
        } else {
            // By date: the credit of the 5th creates the row, the charge comes after.
            EXPECT_EQ(s["TIPO"].toInt(), 2);
            EXPECT_EQ(s["FECULTA"].toInt(), 20240110);
            EXPECT_MONTO(s["MULTABO"].toDouble(), 0);
        }
        EXPECT_TRUE(saldo(4, QStringLiteral("F1")).isEmpty()) << "outside the range";
    }
}

TEST_F(CarteraProcedimientos, elEstadoDeCuentaDaUnRenglonVacioAlClienteSinMovimientos)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (3, 1, 'Tres')")
                .arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (4, 1, 'Cuatro')")
                .arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (9, 1, 'Nueve')")
                .arg(tabla("CLIEN_")));
    cDMCCMov mov(*consulta);
    MovCxC v;
    v.cliente = 3;
    v.fecha = 20240115;
    v.importe = 100;
    inserta(mov, v);
    v.referencia = QStringLiteral("PAG");
    v.fecha = 20240112;
    v.tipo = 2;
    v.importe = 40;
    inserta(mov, v);
    v.fecha = 20240201;  // outside the period
    inserta(mov, v);
    v.fecha = 20240113;
    v.importe = 0;  // no amount
    inserta(mov, v);

    auto estado = [&](const QString& whereMov) {
        return filas(QStringLiteral("select * from ccEdoCtaPerMov(20240101, 20240131, '%1', "
                                    "'%2', '%3', '%4', '%5')")
                         .arg(tabla("CLIEN_"), tabla("CCMOV_"), tabla("CCCON_"),
                              Rango2Where(QStringLiteral("3-4"), QStringLiteral("c.Codigo")),
                              whereMov));
    };
    auto l = estado(QStringLiteral(" "));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0]["CLIENTE"].toInt(), 3);
    EXPECT_EQ(l[0]["FECHA"].toInt(), 20240112);
    EXPECT_EQ(l[0]["FECEMI"].toInt(), 20240112);
    EXPECT_EQ(l[0]["REFERENCIA"].toString(), QStringLiteral("PAG"));
    EXPECT_EQ(l[0]["NOMCON"].toString(), QStringLiteral("Pago"));
    EXPECT_EQ(l[0]["CARGOABONO"].toString(), QStringLiteral("A"));
    EXPECT_MONTO(l[0]["MNIMPORTE"].toDouble(), 40);
    EXPECT_EQ(l[1]["FECHA"].toInt(), 20240115);
    EXPECT_EQ(l[1]["FACTURA"].toString(), QStringLiteral("F100"));
    EXPECT_EQ(l[1]["FECVTO"].toInt(), 20240210);
    EXPECT_EQ(l[2]["CLIENTE"].toInt(), 4);
    EXPECT_EQ(l[2]["FECEMI"].toInt(), 0);
    EXPECT_EQ(l[2]["FACTURA"].toString(), QString());
    EXPECT_MONTO(l[2]["MNIMPORTE"].toDouble(), 0);

    l = estado(Rango2Where(QStringLiteral("1"), QStringLiteral("m.Tipo")));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0]["REFERENCIA"].toString(), QStringLiteral("FAC1"));
}

TEST_F(CarteraProcedimientos, laAntiguedadDejaFueraLoSaldadoAlCentavo)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (3, 1, 'Zapatería')")
                .arg(tabla("CLIEN_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (4, 1, 'Abarrotes')")
                .arg(tabla("CLIEN_")));
    cDMCCMov mov(*consulta);
    auto m = [&](int cliente, const char* factura, int fecha, int fecVto, int tipo, double importe,
                 double tc) {
        MovCxC v;
        v.referencia = QStringLiteral("R%1").arg(fecha);
        v.cliente = cliente;
        v.factura = QLatin1String(factura);
        v.fecha = fecha;
        v.fecVto = fecVto;
        v.tipo = tipo;
        v.importe = importe;
        v.tCambio = tc;
        inserta(mov, v);
    };
    m(3, "A1", 20240105, 20240205, 1, 100, 1);
    m(3, "A1", 20240108, 0, 2, 99.995, 1);  // leaves half a cent
    m(3, "A2", 20240111, 20240211, 1, 50, 1);
    m(3, "A2", 20240112, 0, 2, 55, 1);             // a credit balance of -5
    m(4, "B1", 20240120, 20240220, 1, 200, 18.5);  // 3,700 pesos, 200 dollars
    m(4, "B1", 20240125, 0, 2, 100, 20);           // 2,000 pesos, no dollar rate that day
    m(4, "B1", 20240205, 0, 2, 100, 20);           // after the cut-off

    auto antiguedad = [&](int orden, int tipoCambio) {
        return filas(QStringLiteral("select * from ccAntSdoFecCierre(%1, 20240131, '%2', '%3', "
                                    "'%4', '%5', ' ', %6)")
                         .arg(orden)
                         .arg(tabla("CLIEN_"), tabla("CCMOV_"), tabla("CCCON_"), tabla("DOLAR_"))
                         .arg(tipoCambio));
    };
    auto l = antiguedad(0, 0);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0]["FACTURA"].toString(), QStringLiteral("A2"));
    EXPECT_MONTO(l[0]["SALDO"].toDouble(), -5);
    EXPECT_EQ(l[0]["FECEMI"].toInt(), 20240111);
    EXPECT_EQ(l[0]["FECVTO"].toInt(), 20240211);
    EXPECT_EQ(l[0]["NOMBRE"].toString(), QStringLiteral("Zapatería"));
    EXPECT_EQ(l[1]["FACTURA"].toString(), QStringLiteral("B1"));
    EXPECT_MONTO(l[1]["SALDO"].toDouble(), 1700);
    EXPECT_EQ(l[1]["PLAZO"].toInt(), 1);

    l = antiguedad(1, 2);  // by name, in the document's currency
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0]["NOMBRE"].toString(), QStringLiteral("Abarrotes"));
    EXPECT_MONTO(l[0]["SALDO"].toDouble(), 100);

    l = antiguedad(0, 1);  // in dollars: 3,700 / 18.5 - 2,000 / 1
    ASSERT_EQ(l.size(), 2);
    EXPECT_MONTO(l[1]["SALDO"].toDouble(), -1800);
    EXPECT_MONTO(l[0]["SALDO"].toDouble(), -5);

    // The condition over the movements narrows the sums, not the first dates.
    l = filas(QStringLiteral("select * from ccAntSdoFecCierre(0, 20240131, '%1', '%2', '%3', "
                             "'%4', '%5', 0)")
                  .arg(tabla("CLIEN_"), tabla("CCMOV_"), tabla("CCCON_"), tabla("DOLAR_"),
                       Rango2Where(QStringLiteral("2"), QStringLiteral("m.Tipo"))));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0]["FACTURA"].toString(), QStringLiteral("A1"));
    EXPECT_MONTO(l[0]["SALDO"].toDouble(), -99.995);
    EXPECT_EQ(l[0]["FECEMI"].toInt(), 20240105);
}

TEST_F(CarteraProcedimientos, laInsercionEnLaBaseNumeraDespuesDelUltimoRenglon)
{
    cDMCCMov mov(*consulta);
    MovCxC v;
    inserta(mov, v);
    inserta(mov, v);
    ejecuta(QStringLiteral("execute procedure CCInsertMovto('%1', 'FAC1', 20240110, 7, 1, "
                           "'F100', 600, 3, 'A', 1, 20240210, 'Otra', 0, 1000, 0, 0, 0, 0, "
                           "3, 2)")
                .arg(tabla("CCMOV_")));
    const auto l = movimientos(QStringLiteral("FAC1"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2]["RENGLON"].toInt(), 3);
    EXPECT_MONTO(l[2]["TCAMBIO"].toDouble(), 0) << "kept as given";
    EXPECT_MONTO(l[2]["MNIMPORTE"].toDouble(), 0);
    EXPECT_MONTO(l[2]["MONTOINTERES"].toDouble(), 30);
    EXPECT_MONTO(l[2]["MONTOINTMOR"].toDouble(), 20);
}

// Two workstations apply charges to the same receivable at the same moment:
// every one of them is in the balance.
TEST_F(CarteraProcedimientos, dosEstacionesAplicandoALaVezNoPierdenMovimientos)
{
    constexpr int kPorEstacion = 25;
    {
        cDMCCSdo sdo(*consulta);
        sdo.insertSaldo(QStringLiteral("INI"), 20240110, 9, QStringLiteral("FC"), 1, 0, 1, 0, 1,
                        QString(), QStringLiteral("C"), 0, 0, QString());
    }
    std::atomic<int> fallas{0};
    std::atomic<int> listas{0};
    auto estacion = [&](bool porProcedimiento) {
        try {
            FbDatabase otra;
            otra.setDatabaseName(db().databaseName());
            otra.open();
            FbQuery q(otra);
            cDMCCSdo sdo(q);
            ++listas;
            while (listas < 2) std::this_thread::yield();
            for (int i = 0; i < kPorEstacion; ++i) {
                if (porProcedimiento) {
                    sdo.procAplMovtos(QStringLiteral("P"), 20240120, 9, QStringLiteral("FC"), 1, 0,
                                      1, 1.25, 1, QString(), QStringLiteral("C"), 0, 0, QString());
                } else {
                    sdo.existeSaldo(9, QStringLiteral("FC"), 1);
                    sdo.updateSaldo(9, QStringLiteral("FC"), 1, 2, 1, QStringLiteral("C"),
                                    20240120);
                }
            }
            otra.close();
        } catch (const std::exception&) {
            ++fallas;
        }
    };
    std::thread a(estacion, true);
    std::thread b(estacion, false);
    a.join();
    b.join();
    EXPECT_EQ(fallas, 0);
    const auto s = saldo(9, QStringLiteral("FC"));
    EXPECT_MONTO(s["CARGOS"].toDouble(), kPorEstacion * 1.25 + kPorEstacion * 2);
    EXPECT_MONTO(s["SALDO"].toDouble(), kPorEstacion * 3.25);
    EXPECT_MONTO(s["MNCARGOS"].toDouble(), kPorEstacion * 3.25);
}

// --- payment forms
// ---------------------------------------------------------------------

TEST_F(Cartera, unPagoSinSerieSeGuardaConBlancoYNaceConEstatusCero)
{
    cDMFmaPgo pago(*consulta);
    pago.preparaInsert();
    pago.ParamByName(QStringLiteral("TIPO")).setInteger(600);
    pago.ParamByName(QStringLiteral("SERIE")).setString(QStringLiteral(" "));
    pago.ParamByName(QStringLiteral("NODOCTO")).setInteger(12);
    pago.ParamByName(QStringLiteral("TIPOPAGO")).setInteger(2);
    pago.ParamByName(QStringLiteral("MONTOPAGO")).setDouble(350.5);
    pago.ParamByName(QStringLiteral("BANCO")).setString(QStringLiteral("Banco del Norte"));
    pago.ExecSQL();

    EXPECT_FALSE(pago.existePago(600, QString(), 12, 1));
    EXPECT_TRUE(pago.IsEmpty());
    ASSERT_TRUE(pago.existePago(600, QString(), 12, 2));
    EXPECT_MONTO(pago.FieldByName(QStringLiteral("MONTOPAGO")).asDouble(), 350.5);
    EXPECT_EQ(pago.FieldByName(QStringLiteral("BANCO")).asString(),
              QStringLiteral("Banco del Norte"));
    EXPECT_EQ(pago.FieldByName(QStringLiteral("STATUS")).asInteger(), 0);
    EXPECT_FALSE(pago.FieldByName(QStringLiteral("STATUS")).isNull());
}

// --- payables
// --------------------------------------------------------------------------

struct MovCxP {
    QString referencia = QStringLiteral("COMP1");
    int fecha = 20240110;
    int proveedor = 21;
    QString factura = QStringLiteral("P-77");
    int plazo = 1;
    int fecVto = 20240310;
    int tipo = 1;
    int divisa = 1;
    double importe = 100;
    double mnImporte = 1850;
    double tCambio = 18.5;
    QString observaciones = QStringLiteral("Compra");
    double pInteres = 0, pIntMoratorio = 0, capital = 0, montoInteres = 0, montoIvaInt = 0;
    double montoManejoCta = 0, montoIvaManCta = 0, montoFonGar = 0, montoIntMor = 0;
    double montoIvaIntMor = 0, montoTotComis = 0, montoTotComisIva = 0, montoIsrRetInt = 0;
};

void inserta(cDMCPMov& m, const MovCxP& v)
{
    m.insertMovto(v.referencia, v.fecha, v.proveedor, v.factura, v.plazo, v.fecVto, v.tipo,
                  v.divisa, v.importe, v.mnImporte, v.tCambio, v.observaciones, v.pInteres,
                  v.pIntMoratorio, v.capital, v.montoInteres, v.montoIvaInt, v.montoManejoCta,
                  v.montoIvaManCta, v.montoFonGar, v.montoIntMor, v.montoIvaIntMor, v.montoTotComis,
                  v.montoTotComisIva, v.montoIsrRetInt);
}

TEST_F(Cartera, losMovimientosDePagarSeNumeranAntesDeInsertar)
{
    cDMCPMov mov(*consulta);
    mov.tipoDoc = 200;
    mov.noDocto = 31;
    mov.serie = QStringLiteral("C");
    MovCxP v;
    v.tCambio = 0;
    v.factura = QStringLiteral("FACTURA-DE-VEINTICINCO-X");
    v.capital = 10;
    inserta(mov, v);
    EXPECT_EQ(mov.renglon(), 1);
    inserta(mov, v);
    inserta(mov, v);
    EXPECT_EQ(mov.renglon(), 3);

    auto l = movimientos(QStringLiteral("COMP1"), "CPMOV_");
    ASSERT_EQ(l.size(), 3);
    EXPECT_MONTO(l[0]["TCAMBIO"].toDouble(), 1);
    EXPECT_MONTO(l[0]["MNIMPORTE"].toDouble(), 1850) << "given by the caller";
    EXPECT_MONTO(l[0]["MNCAPITAL"].toDouble(), 10);
    EXPECT_EQ(l[0]["FACTURA"].toString(), QStringLiteral("FACTURA-DE-VEINTICIN"));
    EXPECT_EQ(l[0]["TIPODOC"].toInt(), 200);
    EXPECT_TRUE(l[0]["FORMAPAGO"].isNull());
    EXPECT_TRUE(l[0]["AGRUPADOR"].isNull());

    // The highest line deleted: the next insert takes its number again.
    mov.preparaDelete();
    mov.ParamByName(QStringLiteral("REFERENCIA")).setString(QStringLiteral("COMP1"));
    mov.ParamByName(QStringLiteral("FECHA")).setInteger(20240110);
    mov.ParamByName(QStringLiteral("RENGLON")).setInteger(3);
    mov.ExecSQL();
    inserta(mov, v);
    EXPECT_EQ(mov.renglon(), 3);
    EXPECT_EQ(bitacora(QStringLiteral("PANTALLA = 'VldDMCPMov'")).size(), 4);
}

struct CasoInteresCxP {
    const char* nombre;
    double montoInteres;
    double esperadoInteres;
    double esperadoIntMor;
};
void PrintTo(const CasoInteresCxP& c, std::ostream* os) { *os << c.nombre; }

class ReglaInteresCxP : public Cartera, public ::testing::WithParamInterface<CasoInteresCxP> {};

// National-currency amount 1,850, rates 2 % and 1 %, given late interest 9.
TEST_P(ReglaInteresCxP, unaSolaPruebaDecideAmbosInteresesSobreElImporteNacional)
{
    const CasoInteresCxP& c = GetParam();
    cDMCPMov mov(*consulta);
    MovCxP v;
    v.pInteres = 2;
    v.pIntMoratorio = 1;
    v.montoInteres = c.montoInteres;
    v.montoIntMor = 9;
    inserta(mov, v);
    const auto m = movimientos(QStringLiteral("COMP1"), "CPMOV_").value(0);
    EXPECT_MONTO(m["MONTOINTERES"].toDouble(), c.esperadoInteres);
    EXPECT_MONTO(m["MONTOINTMOR"].toDouble(), c.esperadoIntMor);
    EXPECT_MONTO(m["MNMONTOINTMOR"].toDouble(), c.esperadoIntMor * 18.5);
}

INSTANTIATE_TEST_SUITE_P(Pagar, ReglaInteresCxP,
                         ::testing::Values(CasoInteresCxP{"un_centavo", 0.01, 37, 18.5},
                                           CasoInteresCxP{"menos_un_centavo", -0.01, 37, 18.5},
                                           CasoInteresCxP{"once_milesimos", 0.011, 0.011, 9}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Cartera, elCambioDeUnMovimientoDePagarSoloTocaSusDatosBasicos)
{
    cDMCPMov mov(*consulta);
    MovCxP v;
    v.capital = 10;
    inserta(mov, v);
    inserta(mov, v);
    mov.updateMovto(QStringLiteral("COMP1"), 20240110, 1, 22, QStringLiteral("P-78"), 2, 20240410,
                    2, 0, 50, 50, 0, QStringLiteral("Pago"), QStringLiteral("A"));
    mov.updateMovto(QStringLiteral("COMP1"), 20240110, 2, 22, QStringLiteral("P-78"), 2, 20240410,
                    1, 0, 50, 50, 1, QStringLiteral("Cargo"), QStringLiteral("c"));
    const auto l = movimientos(QStringLiteral("COMP1"), "CPMOV_");
    EXPECT_EQ(l[0]["FECVTO"].toInt(), 0);
    EXPECT_EQ(l[1]["FECVTO"].toInt(), 20240410);
    EXPECT_EQ(l[0]["CLIENTE"].toInt(), 22);
    EXPECT_MONTO(l[0]["TCAMBIO"].toDouble(), 1);
    EXPECT_MONTO(l[0]["CAPITAL"].toDouble(), 10) << "left as stored";
    EXPECT_MONTO(l[0]["MNCAPITAL"].toDouble(), 185);
    EXPECT_THROW(mov.updateMovto(QStringLiteral("COMP1"), 20240110, 1, 22,
                                 QString(21, QLatin1Char('F')), 2, 0, 2, 0, 1, 1, 1, QString(),
                                 QStringLiteral("A")),
                 FbError);
}

TEST_F(Cartera, losSaldosDePagarGuardanElUltimoCargoYAbonoPorFecha)
{
    cDMCPSdo sdo(*consulta);
    const QString f = QStringLiteral("P-77");
    ASSERT_FALSE(sdo.existeSaldo(21, f, 1));
    sdo.insertSaldo(QStringLiteral("COMP1"), 20240110, 21, f, 1, 20240310, 1, 100, 0,
                    QStringLiteral("Compra"), QStringLiteral("c"), 200, 31, QStringLiteral("C"));
    ejecuta(QStringLiteral("update %1 set DIVISA = 2").arg(tabla("CPSDO_")));

    ASSERT_TRUE(sdo.existeSaldo(21, f, 1));
    sdo.updateSaldo(21, f, 1, 20, 2, QStringLiteral("C"), 20240110);  // same day
    ASSERT_TRUE(sdo.existeSaldo(21, f, 1));
    sdo.updateSaldo(21, f, 1, 5, 1, QStringLiteral("C"), 20240101);  // earlier
    ASSERT_TRUE(sdo.existeSaldo(21, f, 1));
    sdo.updateSaldo(21, f, 1, 30, 1, QStringLiteral("A"), 20240115);
    EXPECT_TRUE(sdo.existeSaldo(21, "P-77", 1));

    const auto s = saldo(21, f, 1, "CPSDO_");
    EXPECT_MONTO(s["CARGOS"].toDouble(), 125);
    EXPECT_MONTO(s["ABONOS"].toDouble(), 30);
    EXPECT_MONTO(s["SALDO"].toDouble(), 95);
    EXPECT_MONTO(s["MNIMPORTE"].toDouble(), 100) << "a rate of 0 is 1";
    EXPECT_MONTO(s["MNCARGOS"].toDouble(), 100 + 40 + 5);
    EXPECT_MONTO(s["MNSALDO"].toDouble(), 145 - 30);
    EXPECT_EQ(s["FECULTC"].toInt(), 20240110);
    EXPECT_MONTO(s["MULTCGO"].toDouble(), 100);
    EXPECT_EQ(s["FECULTA"].toInt(), 20240115);
    EXPECT_MONTO(s["MULTABO"].toDouble(), 30);
    EXPECT_EQ(s["DIVISA"].toInt(), 2);
    EXPECT_TRUE(s["DLLSALDO"].isNull());
}

// Applying a supplier's reference and taking it out again, as the shared helper
// does.
TEST_F(Cartera, aplicarYQuitarUnaReferenciaDePagarDejaElSaldoComoEstaba)
{
    cDMCPMov mov(*consulta);
    MovCxP v;
    v.tCambio = 1;
    v.divisa = 0;
    v.mnImporte = 100;
    inserta(mov, v);
    v.plazo = 2;
    v.importe = v.mnImporte = 60;
    inserta(mov, v);

    auto recorre = [&](bool quita) {
        cDMCPSdo sdo(*consulta);
        sdo.commitManual();
        mov.commitManual();
        mov.preparaDocto(QStringLiteral("COMP1"), 20240110);
        for (; !mov.GetEof(); mov.Next()) {
            auto campo = [&](const char* n) { return mov.FieldByName(QLatin1String(n)); };
            const bool existe =
                sdo.existeSaldo(campo("CLIENTE").asInteger(), campo("FACTURA").asString(),
                                campo("PLAZO").asInteger());
            const double importe = campo("IMPORTE").asDouble();
            if (existe)
                sdo.updateSaldo(campo("CLIENTE").asInteger(), campo("FACTURA").asString(),
                                campo("PLAZO").asInteger(), quita ? -importe : importe,
                                campo("TCAMBIO").asDouble(), campo("CARGOABONO").asString(),
                                campo("FECHA").asInteger());
            else if (!quita)
                sdo.insertSaldo(campo("REFERENCIA").asString(), campo("FECHA").asInteger(),
                                campo("CLIENTE").asInteger(), campo("FACTURA").asString(),
                                campo("PLAZO").asInteger(), campo("FECVTO").asInteger(),
                                campo("TIPO").asInteger(), importe, campo("TCAMBIO").asDouble(),
                                campo("OBSERVACIONES").asString(), campo("CARGOABONO").asString(),
                                campo("TIPODOC").asInteger(), campo("NODOCTO").asInteger(),
                                campo("SERIE").asString());
        }
        if (quita) mov.eliminaTipos(QStringLiteral("COMP1"), 20240110, -1);
        mov.forzaCommit();
        sdo.forzaCommit();
        mov.commitAutomatico();
    };
    recorre(false);
    EXPECT_MONTO(saldo(21, QStringLiteral("P-77"), 1, "CPSDO_")["SALDO"].toDouble(), 100);
    EXPECT_MONTO(saldo(21, QStringLiteral("P-77"), 2, "CPSDO_")["SALDO"].toDouble(), 60);
    recorre(true);
    EXPECT_MONTO(saldo(21, QStringLiteral("P-77"), 1, "CPSDO_")["SALDO"].toDouble(), 0);
    EXPECT_MONTO(saldo(21, QStringLiteral("P-77"), 2, "CPSDO_")["CARGOS"].toDouble(), 0);
    EXPECT_TRUE(movimientos(QStringLiteral("COMP1"), "CPMOV_").isEmpty());
}

}  // namespace
