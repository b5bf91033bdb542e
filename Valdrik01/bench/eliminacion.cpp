// Measures the write-off of residual receivables balances against a raw anchor in the
// same run: 10,000 balances by default (a third of them in dollars) written off one
// unit of work each (lock and re-read, credit, movement), beside the same number of
// movement-shaped rows inserted by one prepared statement in one transaction. Prints
// balances per second and the ratio to the anchor; not a test.
//
//     valdrik_bench_eliminacion [balances]

#include "BaseBanco.h"
#include "eliminacion/EliminaSaldos.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

double porSegundo(int n, qint64 ms) { return ms > 0 ? n * 1000.0 / ms : 0; }

void llena(FbDatabase& db, int saldos)
{
    FbTransaction tr(db);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Saldo, MnSaldo, TCambio, Divisa, Cargos, "
                            "Abonos, MnCargos, MnAbonos) values (:c, :f, 0, :s, :mn, :tc, :d, 100, 100, 100, 100)")
                 .arg(instal.nombreTabla("CCSDO_")));
    q.prepare();
    for (int i = 0; i < saldos; ++i) {
        const bool dolares = i % 3 == 0;
        q.paramByName("c").setInteger(i % 500 + 1);
        q.paramByName("f").setString(QStringLiteral("F%1").arg(i));
        q.paramByName("s").setDouble(dolares ? 0.002 : 0.03);
        q.paramByName("mn").setDouble(dolares ? 0.04 : 0.03);
        q.paramByName("tc").setDouble(dolares ? 18.5 : 1);
        q.paramByName("d").setInteger(dolares ? 1 : 0);
        q.execute();
    }
    tr.commit();
}

qint64 anclaCruda(FbDatabase& db, int saldos)
{
    db.ejecuta(QStringLiteral("create table ANCLA_MOVTOS (Referencia varchar(20) not null, Fecha integer not null, "
                              "Renglon integer not null, Cliente integer, Tipo integer, Factura varchar(20), "
                              "Plazo integer, Importe double precision, MnImporte double precision, "
                              "TCambio double precision, primary key (Referencia, Fecha, Renglon))"));
    QElapsedTimer reloj;
    reloj.start();
    FbTransaction tr(db);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("insert into ANCLA_MOVTOS values ('ELIM', 20260315, :r, :c, 150, :f, 0, 0.03, 0.03, 1)"));
    q.prepare();
    for (int i = 0; i < saldos; ++i) {
        q.paramByName("r").setInteger(i + 1);
        q.paramByName("c").setInteger(i % 500 + 1);
        q.paramByName("f").setString(QStringLiteral("F%1").arg(i));
        q.execute();
    }
    tr.commit();
    return reloj.elapsed();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int saldos = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10000;
    const QString archivo = QDir::temp().filePath(QStringLiteral("valdrik_bench_eliminacion_%1.fdb")
                                                      .arg(QCoreApplication::applicationPid()));
    QFile::remove(archivo);
    int rc = 0;
    {
        TDMValdrik dm;
        if (!abreBaseBanco(dm, archivo, false, {"CCSDO_", "CCMOV_", "CCCON_", "DOLAR_"})) return 1;
        FbDatabase& db = *dm.IBBasesD1;
        llena(db, saldos);
        const qint64 ancla = anclaCruda(db, saldos);
        OpcionesEliminacion op = OpcionesEliminacion::de(db);
        op.fecha = 20260315;
        op.docControl = QStringLiteral("ELIM");
        op.concepto = 150;
        op.desde = -0.05;
        op.hasta = 0.05;
        QElapsedTimer reloj;
        reloj.start();
        const auto r = EliminaSaldos::ejecuta(db, op, {});
        const qint64 ms = reloj.elapsed();
        if (r.estado != ResultadoEliminacion::Estado::Terminado || r.eliminados != saldos) {
            std::fprintf(stderr, "eliminación: %d de %d, %s\n", r.eliminados, saldos,
                         qPrintable(r.errores.join('\n')));
            rc = 1;
        }
        const double raw = porSegundo(saldos, ancla);
        const double elim = porSegundo(saldos, ms);
        std::printf("saldos: %d\n", saldos);
        std::printf("insercion cruda preparada: %8lld ms  %10.0f filas/s\n", static_cast<long long>(ancla), raw);
        std::printf("eliminacion de saldos:     %8lld ms  %10.0f saldos/s  (%.2f de la insercion cruda)\n",
                    static_cast<long long>(ms), elim, raw > 0 ? elim / raw : 0.0);
        db.close();
        DMValdrik = nullptr;
    }
    QFile::remove(archivo);
    return rc;
}
