// Journal entries: opening, numbering, saving, re-keying and deleting, each with the
// account balances it leaves behind.
#include "PruebaPolizas.h"

#include "PruebaBD.h"
#include "polizas/ReaplicaSaldos.h"
#include "runtime/UnidadTrabajo.h"

#include <QCoreApplication>
#include <QFile>
#include <random>
#include <set>
#include <thread>

namespace {

using PolizasPrueba = PruebaPolizas;

TEST_F(PolizasPrueba, laPolizaCaeEnElPeriodoDeSuFechaAunqueElPeriodoActualSeaOtro)
{
    instal.ConPeriodoActual = 3;
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260210);
    p.graba(k, {linea(kCaja, 1500.25, 0), linea(kBancos, 0, 1000), linea(kGastos, 0, 500.25)}, false);
    // by hand: charge 1500.25 to cash, credits 1000 and 500.25, all in February
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per02C"), 1500.25);
    EXPECT_DOUBLE_EQ(saldo(kBancos, "Per02A"), 1000);
    EXPECT_DOUBLE_EQ(saldo(kGastos, "Per02A"), 500.25);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 0);
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1 where Per03C <> 0 or Per03A <> 0").arg(tabla("CONSD_"))), 0);
    // no column is left empty on the rows the save touched
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1 where PolApC is null or CierrA is null").arg(tabla("CONSD_"))),
              0);
}

TEST_F(PolizasPrueba, cadaClaseVaASusColumnasYUnaFechaSinPeriodoSeNiega)
{
    struct Caso {
        int clase;
        const char* cargo;
        const char* abono;
    } casos[] = {{0, "PolApC", "PolApA"}, {1, "Per05C", "Per05A"}, {2, "TraspC", "TraspA"}, {3, "CierrC", "CierrA"}};
    Polizas p(db(), instal);
    for (const Caso& c : casos) {
        const ClavePoliza k = p.creaNueva(c.clase, "I", 20260515);
        p.graba(k, {linea(kCaja, 10, 0), linea(kVentas, 0, 10)}, false);
        EXPECT_DOUBLE_EQ(saldo(kCaja, c.cargo), 10) << c.clase;
        EXPECT_DOUBLE_EQ(saldo(kVentas, c.abono), 10) << c.clase;
    }
    // 2025 has no periods: nothing could place its balances
    EXPECT_THROW(p.creaNueva(1, "D", 20250510), ErrorPoliza);
    const ClavePoliza fuera{1, 20250510, "D", 7};
    EXPECT_THROW(p.graba(fuera, {linea(kCaja, 1, 0), linea(kVentas, 0, 1)}, false), ErrorPoliza);
    EXPECT_FALSE(p.existe(fuera));
}

TEST_F(PolizasPrueba, laGrabacionReemplazaLosRenglonesYRespetaCuadreYCuentas)
{
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "", 20260310);
    EXPECT_EQ(k.tipoBD(), " ");
    p.graba(k, {linea(kCaja, 100, 0), linea(kVentas, 0, 100)}, false);
    // edited: other amounts, one more line; the balances follow the stored lines only
    p.graba(k, {linea(kCaja, 70, 0), linea(kGastos, 30, 0), linea(kVentas, 0, 100)}, false);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 70);
    EXPECT_DOUBLE_EQ(saldo(kGastos, "Per03C"), 30);
    EXPECT_DOUBLE_EQ(saldo(kVentas, "Per03A"), 100);
    const auto r = p.renglones(k);
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r[i].renglon, i);
    EXPECT_EQ(r[2].tMovto, "H");
    EXPECT_DOUBLE_EQ(r[2].abonos, 100);

    // unbalanced: refused, unless the user said yes; an account with sub-accounts: refused
    EXPECT_THROW(p.graba(k, {linea(kCaja, 80, 0), linea(kVentas, 0, 100)}, false), ErrorPoliza);
    EXPECT_THROW(p.graba(k, {linea({1101}, 100, 0), linea(kVentas, 0, 100)}, false), ErrorPoliza);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 70);
    p.graba(k, {linea(kCaja, 80, 0), linea(kVentas, 0, 100)}, true);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 80);
    EXPECT_DOUBLE_EQ(saldo(kGastos, "Per03C"), 0);

    // a line with neither amount is a credit of 0; an exchange rate of 0 is stored as 1
    RenglonPoliza cero = linea(kBancos, 0, 0);
    cero.tCambio = 0;
    p.graba(k, {linea(kCaja, 5, 0), linea(kVentas, 0, 5), cero}, false);
    EXPECT_EQ(entero(QStringLiteral("select TMovto from %1 where Renglon = 2 and NumPol = :p0").arg(tabla("CONP2_")),
                     {k.numero}),
              1);
    EXPECT_EQ(entero(QStringLiteral("select TCambio from %1 where Renglon = 2 and NumPol = :p0").arg(tabla("CONP2_")),
                     {k.numero}),
              1);

    // an emptied grid removes the entry and takes it out of the balances
    p.graba(k, {}, false);
    EXPECT_FALSE(p.existe(k));
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 0);
    EXPECT_DOUBLE_EQ(saldo(kVentas, "Per03A"), 0);
}

TEST_F(PolizasPrueba, unaFallaEnElTercerRenglonDejaPolizaYSaldosComoEstaban)
{
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260420);
    p.graba(k, {linea(kCaja, 100, 0), linea(kVentas, 0, 100)}, false);
    const auto antes = saldos(2026);
    const auto lineasAntes = p.renglones(k);
    db().ejecuta(QStringLiteral("create exception RENGLON_TRES 'renglon tres'"));
    db().ejecuta(QStringLiteral("create trigger FALLA_TRES for %1 before insert as begin if (new.Renglon = 2) then "
                                "exception RENGLON_TRES; end")
                     .arg(tabla("CONP2_")));
    EXPECT_THROW(p.graba(k, {linea(kCaja, 50, 0), linea(kGastos, 50, 0), linea(kVentas, 0, 60), linea(kBancos, 0, 40)},
                         false),
                 std::exception);
    EXPECT_EQ(saldos(2026), antes);
    const auto despues = p.renglones(k);
    ASSERT_EQ(despues.size(), lineasAntes.size());
    for (std::size_t i = 0; i < despues.size(); ++i) {
        EXPECT_EQ(despues[i].cuenta, lineasAntes[i].cuenta);
        EXPECT_DOUBLE_EQ(despues[i].cargos, lineasAntes[i].cargos);
    }
}

TEST_F(PolizasPrueba, elCambioDeLlaveMueveRenglonesSaldosYDatosElectronicos)
{
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260305);
    p.grabaConcepto(k, "PAGO A PROVEEDOR", true, 20260306);
    p.graba(k, {linea(kCaja, 40, 0), linea(kBancos, 0, 40)}, false);
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, Linea) values (1, :p0, 'D', "
                           ":p1, 0, 1)")
                .arg(tabla("CECOM_")),
            {k.fecha, k.numero});
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, OriClasePol, OriFechaPol, OriTipoPol, "
                           "OriNumPol) values (1, :p0, 'D', :p1, 1, 20260101, 'D', 99)")
                .arg(tabla("POLOR_")),
            {k.fecha, k.numero});

    // the same key, or one that exists, is refused without a change
    EXPECT_THROW(p.cambiaLlave(k, k, p.renglones(k), 0, 0), ErrorPoliza);

    const ClavePoliza nueva{3, 20260512, "E", 8};  // the class given is ignored
    p.cambiaLlave(k, nueva, p.renglones(k), 1, 20260513);
    const ClavePoliza movida{1, 20260512, "E", 8};
    EXPECT_FALSE(p.existe(k));
    ASSERT_TRUE(p.existe(movida));
    EXPECT_EQ(p.encabezado(movida).concepto, "PAGO A PROVEEDOR");
    EXPECT_EQ(p.encabezado(movida).fecConcil, 20260513);
    EXPECT_EQ(p.renglones(movida).size(), 2u);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per03C"), 0);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per05C"), 40);
    EXPECT_DOUBLE_EQ(saldo(kBancos, "Per05A"), 40);
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1 where NumPol = 8 and TipoPol = 'E'").arg(tabla("CECOM_"))), 1);
    // origin links keep the old key
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1 where NumPol = :p0").arg(tabla("POLOR_")), {k.numero}), 1);
}

TEST_F(PolizasPrueba, unCambioDeLlaveQueFallaNoDejaNadaAMedias)
{
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260305);
    p.graba(k, {linea(kCaja, 40, 0), linea(kBancos, 0, 40)}, false);
    const auto antes = saldos(2026);
    db().ejecuta(QStringLiteral("create exception LLAVE_NUEVA 'llave nueva'"));
    db().ejecuta(QStringLiteral("create trigger FALLA_LLAVE for %1 before insert as begin if (new.NumPol = 8 and "
                                "new.Renglon = 1) then exception LLAVE_NUEVA; end")
                     .arg(tabla("CONP2_")));
    EXPECT_THROW(p.cambiaLlave(k, {1, 20260512, "E", 8}, p.renglones(k), 0, 0), std::exception);
    EXPECT_TRUE(p.existe(k));
    EXPECT_EQ(p.renglones(k).size(), 2u);
    EXPECT_FALSE(p.existe({1, 20260512, "E", 8}));
    EXPECT_EQ(saldos(2026), antes);
}

TEST_F(PolizasPrueba, borrarRevierteSaldosYQuitaTodo)
{
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260601);
    p.graba(k, {linea(kCaja, 12.5, 0), linea(kVentas, 0, 12.5)}, false);
    ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, OriClasePol, OriFechaPol, OriTipoPol, "
                           "OriNumPol) values (1, :p0, 'D', :p1, 1, 20260101, 'D', 99)")
                .arg(tabla("POLOR_")),
            {k.fecha, k.numero});
    p.borra(k);
    EXPECT_FALSE(p.existe(k));
    EXPECT_FALSE(p.tieneRenglones(k));
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1").arg(tabla("POLOR_"))), 0);
    EXPECT_DOUBLE_EQ(saldo(kCaja, "Per06C"), 0);
    EXPECT_DOUBLE_EQ(saldo(kVentas, "Per06A"), 0);

    // an empty header goes with its links; one with lines stays
    const ClavePoliza vacia = p.creaNueva(1, "D", 20260602);
    p.borraVacia(vacia);
    EXPECT_FALSE(p.existe(vacia));
    const ClavePoliza llena = p.creaNueva(1, "D", 20260603);
    p.graba(llena, {linea(kCaja, 1, 0), linea(kVentas, 0, 1)}, false);
    p.borraVacia(llena);
    EXPECT_TRUE(p.existe(llena));
}

TEST_F(PolizasPrueba, abrirRevisaDatosDerechosYLlave)
{
    instal.ConPeriodoActual = 3;
    Polizas p(db(), instal);
    PermisosPoliza todo{true, QString(), true};
    struct Caso {
        ClavePoliza clave;
        PermisosPoliza permisos;
        const char* mensaje;
    } casos[] = {
        {{1, 20260310, "", 1}, todo, "Atención, debe ingresar todos los campos correctamente, Verifique."},
        {{1, 20260310, "D", 0}, todo, "Atención, debe ingresar todos los campos correctamente, Verifique."},
        {{1, 20260310, "P", 1}, {true, "DIE", true}, "No cuenta con permisos para realizar esta póliza"},
        {{1, 20260210, "D", 1}, {false, QString(), true}, "No Tiene Permitido Modificar Polizas de Periodos Anteriores"},
        {{1, 20270110, "D", 1}, todo, "Atención, la fecha ingresada no esta dentro del Ejercicio Contable, verifique."},
        {{1, 20260310, "D", 1}, {true, QString(), false},
         "NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores, Gracias!"},
    };
    EncabezadoPoliza e;
    std::vector<RenglonPoliza> r;
    for (const Caso& c : casos) {
        try {
            p.abre(c.clave, c.permisos, e, r);
            ADD_FAILURE() << c.mensaje;
        } catch (const ErrorPoliza& x) {
            EXPECT_EQ(x.mensaje(), QString::fromUtf8(c.mensaje));
        }
    }
    EXPECT_EQ(entero(QStringLiteral("select count(*) from %1").arg(tabla("CONPE_"))), 0);

    // a type range DIE admits D and DI; a new key is created, an existing one is read
    EXPECT_TRUE(Polizas::tipoPermitido("DI", "DIE"));
    EXPECT_TRUE(p.abre({1, 20260310, "DI", 4}, {false, "DIE", true}, e, r));
    EXPECT_TRUE(r.empty());
    p.graba({1, 20260310, "DI", 4}, {linea(kCaja, 3, 0), linea(kVentas, 0, 3)}, false);
    EXPECT_FALSE(p.abre({1, 20260310, "DI", 4}, todo, e, r));
    EXPECT_EQ(r.size(), 2u);
    // the same number on another date of the period is refused; in another period it passes
    try {
        p.abre({1, 20260320, "DI", 4}, todo, e, r);
        ADD_FAILURE();
    } catch (const ErrorPoliza& x) {
        EXPECT_EQ(x.mensaje(), "El Numero de Poliza ya Existe");
    }
    EXPECT_TRUE(p.abre({1, 20260420, "DI", 4}, todo, e, r));
    // one opening entry per year, and the closing entry meets the same rule
    EXPECT_TRUE(p.abre({0, 20260101, "DI", 1}, todo, e, r));
    EXPECT_THROW(p.abre({0, 20260102, "DI", 2}, todo, e, r), ErrorPoliza);
    EXPECT_TRUE(p.abre({3, 20261231, "DI", 1}, todo, e, r));
    EXPECT_THROW(p.abre({3, 20261230, "DI", 2}, todo, e, r), ErrorPoliza);
    // a date of the year that no period holds
    ejecuta(QStringLiteral("delete from %1 where Codigo = 2026 and Periodo = 6").arg(tabla("CONCE_")));
    EXPECT_THROW(p.abre({1, 20260610, "DI", 1}, todo, e, r), ErrorPoliza);
    EXPECT_FALSE(p.existe({1, 20260610, "DI", 1}));
}

TEST_F(PolizasPrueba, laPropuestaDeNumeroSigueAlPeriodoActual)
{
    instal.ConPeriodoActual = 3;
    Polizas p(db(), instal);
    EXPECT_EQ(p.proponeNumero(1, "D"), std::make_pair(1, 20260301));
    p.creaNueva(1, "D", 20260305);
    p.creaNueva(1, "D", 20260317);
    p.creaNueva(1, "D", 20260402);  // next period: not counted
    p.creaNueva(2, "D", 20260318);  // other class: not counted
    EXPECT_EQ(p.proponeNumero(1, "D"), std::make_pair(3, 20260317));
    instal.ConEjercicioActual = 2030;  // not registered: 1 and today
    EXPECT_EQ(p.proponeNumero(1, "D"), std::make_pair(1, 20260315));
}

TEST_F(PolizasPrueba, laConciliacionDosSobreviveMientrasSigaConciliada)
{
    Polizas p(db(), instal);
    const ClavePoliza k = p.creaNueva(1, "D", 20260310);
    ejecuta(QStringLiteral("update %1 set Conciliada = 2 where NumPol = :p0").arg(tabla("CONPE_")), {k.numero});
    p.grabaConcepto(k, "  NUEVO  ", true, 20260311);
    EXPECT_EQ(p.encabezado(k).conciliada, 2);
    EXPECT_EQ(p.encabezado(k).concepto, "NUEVO");
    p.grabaConcepto(k, "NUEVO", false, 20260311);
    EXPECT_EQ(p.encabezado(k).conciliada, 0);
    EXPECT_EQ(p.encabezado(k).fecConcil, 0);
    p.grabaConcepto(k, "NUEVO", true, 0);
    EXPECT_EQ(p.encabezado(k).conciliada, 1);
}

// Random captures, edits, key changes, deletions and closings: after each one the
// balances equal a full rebuild of the year from the stored lines.
TEST_F(PolizasPrueba, doscientasOperacionesDejanLosSaldosIgualesAUnaReconstruccion)
{
    Polizas p(db(), instal);
    std::mt19937 azar(36);
    const std::vector<std::array<int, 5>> cuentas = {kCaja, kBancos, kVentas, kGastos, kProveedores};
    auto fechaAzar = [&] {
        return 20260000 + (1 + static_cast<int>(azar() % 12)) * 100 + 1 + static_cast<int>(azar() % 28);
    };
    auto lineasAzar = [&](bool cuadradas) {
        std::vector<RenglonPoliza> r;
        const int n = 1 + static_cast<int>(azar() % 4);
        double total = 0;
        for (int i = 0; i < n; ++i) {
            const double importe = static_cast<double>(1 + azar() % 100000) / 100.0;
            total += importe;
            r.push_back(linea(cuentas[azar() % cuentas.size()], importe, 0));
        }
        r.push_back(linea(cuentas[azar() % cuentas.size()], 0, cuadradas ? total : total + 1.5));
        return r;
    };
    std::vector<ClavePoliza> vivas;
    const OpcionesReaplicacion op = OpcionesReaplicacion::de(db(), instal, 2026);
    for (int i = 0; i < 200; ++i) {
        const int accion = vivas.empty() ? 0 : static_cast<int>(azar() % 6);
        SCOPED_TRACE(testing::Message() << "operación " << i << " acción " << accion);
        if (accion == 0) {
            try {  // a second opening or closing entry of the year is refused
                const ClavePoliza k = p.creaNueva(static_cast<int>(azar() % 4), "D", fechaAzar());
                p.graba(k, lineasAzar(true), false);
                vivas.push_back(k);
            } catch (const ErrorPoliza&) {
            }
        } else {
            const std::size_t cual = azar() % vivas.size();
            const ClavePoliza k = vivas[cual];
            if (accion == 1 || accion == 2) {  // edit, or the write after a line dialog
                p.graba(k, lineasAzar(true), false);
            } else if (accion == 3) {
                ClavePoliza nueva{k.clase, fechaAzar(), "E", 100 + i};
                p.cambiaLlave(k, nueva, p.renglones(k), 0, 0);
                vivas[cual] = nueva;
            } else if (accion == 4) {
                p.borra(k);
                vivas.erase(vivas.begin() + static_cast<long>(cual));
            } else {  // closing the screen keeps an unbalanced entry as it is
                p.graba(k, lineasAzar(false), true);
            }
        }
        const auto incremental = saldos(2026);
        const ResultadoReaplicacion r = ReaplicaSaldos::ejecuta(db(), op, {});
        ASSERT_EQ(r.estado, ResultadoReaplicacion::Estado::Terminado) << r.error.toStdString();
        ASSERT_EQ(incremental, saldos(2026));
    }
}

// Two workstations of one company numbering entries of the same type and period.
TEST_F(PolizasPrueba, dosEstacionesObtienenNumerosDistintos)
{
    const QString archivo = prueba::copiaPlantillaEnServidor();
    auto a = prueba::conectaServidor(archivo);
    auto b = prueba::conectaServidor(archivo);
    creaEjercicios(*a);
    std::vector<int> numA, numB;
    auto captura = [&](FbDatabase& d, std::vector<int>& numeros) {
        Polizas p(d, instal);
        for (int i = 0; i < 15; ++i) numeros.push_back(p.creaNueva(1, "D", 20260310 + i % 3).numero);
    };
    std::thread ta([&] { captura(*a, numA); });
    std::thread tb([&] { captura(*b, numB); });
    ta.join();
    tb.join();
    std::set<int> todos(numA.begin(), numA.end());
    todos.insert(numB.begin(), numB.end());
    EXPECT_EQ(todos.size(), 30u);
    EXPECT_EQ(*todos.rbegin(), 30);
    a->close();
    b->close();
    QFile::remove(archivo);
}

}  // namespace
