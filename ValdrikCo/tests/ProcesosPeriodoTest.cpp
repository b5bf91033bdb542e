// The period processes: the opening entry of the next year and the rebuild of a year's
// balances.
#include "PruebaPolizas.h"

#include "polizas/ReaplicaSaldos.h"
#include "polizas/TraspasoEjercicio.h"

#include <cmath>

namespace {

class ProcesosPeriodo : public PruebaPolizas {
protected:
    void SetUp() override
    {
        PruebaPolizas::SetUp();
        Polizas p(db(), instal);
        const ClavePoliza apertura = p.creaNueva(0, "A", 20260101);
        p.graba(apertura, {linea(kCaja, 1000, 0), linea(kCapital, 0, 1000)}, false);
        const ClavePoliza venta = p.creaNueva(1, "I", 20260215);
        p.graba(venta, {linea(kCaja, 500, 0), linea(kVentas, 0, 500)}, false);
        const ClavePoliza gasto = p.creaNueva(1, "E", 20260320);
        p.graba(gasto, {linea(kGastos, 200, 0), linea(kBancos, 0, 200)}, false);
        const ClavePoliza compra = p.creaNueva(1, "D", 20260410);
        p.graba(compra, {linea(kBancos, 300, 0), linea(kProveedores, 0, 300)}, false);
    }

    OpcionesTraspaso opciones()
    {
        OpcionesTraspaso op;
        op.cuenta = OpcionesTraspaso::cuentaDeTexto("3101-2");
        op.origen = 2026;
        op.destino = 2027;
        op.tipo = "A";
        op.concepto = "APERTURA 2027";
        return op;
    }

    // account "1101-1" -> (TMovto, amount in cents) of the lines of an entry
    QMap<QString, std::pair<int, qint64>> lineas(const ClavePoliza& k)
    {
        QMap<QString, std::pair<int, qint64>> r;
        for (const RenglonPoliza& l : Polizas(db(), instal).renglones(k)) {
            const QString c = QStringLiteral("%1-%2").arg(l.cuenta[0]).arg(l.cuenta[1]);
            const double importe = l.tMovto == "H" ? l.abonos : l.cargos;
            r[c] = {l.tMovto == "H" ? 1 : 0, std::llround(importe * 100)};
        }
        return r;
    }
};

TEST_F(ProcesosPeriodo, laAperturaDelSiguienteEjercicioCuadraYCoincideConLaTablaAMano)
{
    TraspasoEjercicio t(db(), instal);
    QStringList avisos;
    const ClavePoliza k = t.genera(opciones(), true, [&](const QString& s) { avisos << s; });
    EXPECT_EQ(k.clase, 0);
    EXPECT_EQ(k.fecha, 20270101);
    EXPECT_EQ(k.numero, 1);
    const QMap<QString, std::pair<int, qint64>> esperado = {
        {"1101-1", {0, 150000}},  // 1000 opening + 500 sale
        {"1101-2", {0, 10000}},   // 300 purchase - 200 expense
        {"2101-1", {1, 30000}},
        {"3101-1", {1, 100000}},
        {"3101-2", {1, 30000}},  // income 500 - expenses 200
    };
    EXPECT_EQ(lineas(k), esperado);
    const auto r = Polizas(db(), instal).renglones(k);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r.back().cuenta, kResultado);  // the result is always the last line
    EXPECT_DOUBLE_EQ(Polizas::diferencia(r), 0);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "PolApC", 2027), 1500);
    EXPECT_DOUBLE_EQ(saldo(kResultado, "PolApA", 2027), 300);
    EXPECT_TRUE(avisos.contains("---         Ingresos: 500.000000"));
    EXPECT_TRUE(avisos.contains("---         Egresos: 200.000000"));
    EXPECT_TRUE(avisos.contains("--- Cuenta 1101-0001-0000-0000-0000 agregada a la poliza de apertura ---"));
    EXPECT_EQ(avisos.last(), "--- Poliza aplicada, abriendo poliza para presentación ---");

    // Run again over two opening entries: both go, the balances hold the new one once.
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, SerieDocto) values (0, 20270105, "
                           "'X', 1, ' ')")
                .arg(tabla("CONPE_")));
    ASSERT_EQ(t.aperturasExistentes(2027).size(), 2u);
    const ClavePoliza otra = t.genera(opciones(), true, {});
    EXPECT_EQ(t.aperturasExistentes(2027).size(), 1u);
    EXPECT_EQ(lineas(otra), esperado);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "PolApC", 2027), 1500);
}

TEST_F(ProcesosPeriodo, unaAperturaQueNoCuadraSeNiegaYConservaLaAnterior)
{
    TraspasoEjercicio t(db(), instal);
    const ClavePoliza anterior = t.genera(opciones(), true, {});
    const auto saldosAntes = saldos(2027);
    // a line on an account the chart lacks moved in 2026: its amount cannot be carried
    cuenta({1101, 3}, "CAJA CHICA", 0, 0);
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260505);
    p.graba(k, {linea({1101, 3}, 75, 0), linea(kVentas, 0, 75)}, false);
    ejecuta(QStringLiteral("delete from %1 where CtaMayor = 1101 and SubCta = 3").arg(tabla("CONCU_")));
    QStringList avisos;
    EXPECT_THROW(t.genera(opciones(), true, [&](const QString& s) { avisos << s; }), ErrorPoliza);
    EXPECT_TRUE(avisos.contains("*** Cuenta 1101-0003-0000-0000-0000 no fue agregada, no existe en el catálogo pero "
                                "si tiene movimientos, verifique!"));
    EXPECT_FALSE(avisos.contains("--- Poliza aplicada, abriendo poliza para presentación ---"));
    const auto quedan = t.aperturasExistentes(2027);
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(quedan[0], anterior);
    EXPECT_EQ(saldos(2027), saldosAntes);
}

TEST_F(ProcesosPeriodo, laValidacionSeNiegaEnOrden)
{
    TraspasoEjercicio t(db(), instal);
    struct Caso {
        int origen, destino;
        bool cuentaVacia;
        const char* titulo;
    } casos[] = {
        {0, 0, true, "Ejercicio igual al configurado"},
        {2026, 2027, true, "Falta Cuenta"},
        {0, 2027, false, "Falta Ejercicio origen"},
        {2024, 2027, false, "No existe Ejercicio"},
        {2026, 0, false, "Falta Ejercicio destino"},
        {2026, 2031, false, "No existe Ejercicio"},
    };
    for (const Caso& c : casos) {
        OpcionesTraspaso op = opciones();
        op.origen = c.origen;
        op.destino = c.destino;
        const auto r = t.valida(op, c.cuentaVacia);
        ASSERT_TRUE(r.has_value()) << c.titulo;
        EXPECT_EQ(r->titulo, QString::fromUtf8(c.titulo));
    }
    EXPECT_FALSE(t.valida(opciones(), false).has_value());
    EXPECT_EQ(OpcionesTraspaso::cuentaDeTexto("1101-2")[1], 2);
    EXPECT_EQ(OpcionesTraspaso::cuentaDeTexto("1101-x-3")[1], 0);
}

TEST_F(ProcesosPeriodo, unaReaplicacionCanceladaNoCambiaNada)
{
    // balances out of step with the lines: a completed rebuild would mend them
    ejecuta(QStringLiteral("update %1 set Per02C = 999 where CtaMayor = 1101 and SubCta = 1 and Ejercicio = 2026")
                .arg(tabla("CONSD_")));
    ejecuta(QStringLiteral("insert into %1 (Ejercicio, CtaMayor, SubCta, SSubCta, SSSubCta, SubCta05, SubCta06, "
                           "SubCta07, SubCta08, SubCta09, SubCta10, Per07C) values (2026, 5101, 1, 9, 0, 0, 0, 0, 0, "
                           "0, 0, null)")
                .arg(tabla("CONSD_")));
    const auto antes = saldos(2026);
    const int vaciasAntes =
        entero(QStringLiteral("select count(*) from %1 where Per07C is null").arg(tabla("CONSD_")));
    const OpcionesReaplicacion op = OpcionesReaplicacion::de(db(), instal, 2026);
    int llamadas = 0;
    const auto r = ReaplicaSaldos::ejecutaPropia(op, [&](int, int) { return ++llamadas < 2; });
    EXPECT_EQ(r.estado, ResultadoReaplicacion::Estado::Cancelado);
    EXPECT_EQ(saldos(2026), antes);
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1 where Per07C is null").arg(tabla("CONSD_"))), vaciasAntes);

    int ultimo = 0, total = 0;
    const auto completa = ReaplicaSaldos::ejecutaPropia(op, [&](int a, int t) {
        ultimo = a;
        total = t;
        return true;
    });
    EXPECT_EQ(completa.estado, ResultadoReaplicacion::Estado::Terminado);
    EXPECT_EQ(total, 8);
    EXPECT_EQ(ultimo, 8);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per02C"), 500);
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1 where Per07C is null").arg(tabla("CONSD_"))), 0);
}

TEST_F(ProcesosPeriodo, elEjercicioSeBuscaPorNombre)
{
    EXPECT_EQ(ReaplicaSaldos::nombresEjercicios(db(), instal), QStringList({"2026", "2027"}));
    EXPECT_EQ(ReaplicaSaldos::codigoEjercicio(db(), instal, "2027"), 2027);
    EXPECT_EQ(ReaplicaSaldos::codigoEjercicio(db(), instal, "NINGUNO"), 0);
    const auto r = ReaplicaSaldos::ejecuta(db(), OpcionesReaplicacion::de(db(), instal, 0), {});
    EXPECT_EQ(r.estado, ResultadoReaplicacion::Estado::Terminado);
    EXPECT_EQ(r.registros, 0);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "PolApC"), 1000);  // nothing of 2026 was touched
}

}  // namespace
