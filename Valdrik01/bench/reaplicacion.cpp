// Measures the rebuild of a fiscal year's account balances against a raw anchor in the
// same run: a year of journal lines (50,000 by default, in entries of 10 lines over 12
// monthly periods) re-applied by the re-application run (delete, every entry applied,
// zero fill, one transaction), beside the same number of rows inserted into a table of
// the lines' shape by one prepared statement in one transaction. Prints lines per second
// and the ratio to the anchor; not a test.
//
//     valdrik_bench_reaplicacion [lines of the year]

#include "BaseBanco.h"
#include "platform/db/FbDatabase.h"
#include "polizas/ReaplicaSaldos.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/TextosNombrados.h"
#include "schema/VldTablas01.h"
#include "schemaupgrade/InstalaProcedimientos.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

constexpr int kPorPoliza = 10;
constexpr int kCuentas = 40;

double porSegundo(int lineas, qint64 ms) { return ms > 0 ? lineas * 1000.0 / ms : 0; }

void llena(FbDatabase& db, int lineas)
{
    FbTransaction tr(db);
    FbQuery enc(db, &tr), lin(db, &tr), per(db, &tr);
    per.setSQL(QStringLiteral("insert into %1 (Codigo, Periodo, Nombre, FecIni, FecFin, Mes) values (2026, :p, "
                              "'P', :i, :f, :p)")
                   .arg(instal.nombreTabla("CONCE_")));
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int p = 0; p <= 12; ++p) {
        per.paramByName("p").setInteger(p);
        per.paramByName("i").setInteger(p == 0 ? 20260101 : 20260001 + p * 100);
        per.paramByName("f").setInteger(p == 0 ? 20261231 : 20260000 + p * 100 + dias[p - 1]);
        per.execute();
    }
    enc.setSQL(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, SerieDocto) values (1, :f, 'D', "
                              ":n, ' ')")
                   .arg(instal.nombreTabla("CONPE_")));
    lin.setSQL(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, CtaMayor, SubCta, "
                              "SSubCta, SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, TMovto, "
                              "Importe) values (1, :f, 'D', :n, :r, 1101, :c, 0, 0, 0, 0, 0, 0, 0, 0, :t, :i)")
                   .arg(instal.nombreTabla("CONP2_")));
    for (int i = 0; i < lineas; ++i) {
        const int n = i / kPorPoliza + 1;
        const int fecha = 20260001 + (n % 12 + 1) * 100 + n % 28;
        if (i % kPorPoliza == 0) {
            enc.paramByName("f").setInteger(fecha);
            enc.paramByName("n").setInteger(n);
            enc.execute();
        }
        lin.paramByName("f").setInteger(fecha);
        lin.paramByName("n").setInteger(n);
        lin.paramByName("r").setInteger(i % kPorPoliza);
        lin.paramByName("c").setInteger(i % kCuentas + 1);
        lin.paramByName("t").setInteger(i % 2);
        lin.paramByName("i").setDouble(100.25);
        lin.execute();
    }
    tr.commit();
}

// The same number of rows of the lines' shape by one prepared insert in one transaction.
qint64 anclaCruda(FbDatabase& db, int lineas)
{
    db.ejecuta(QStringLiteral("create table ANCLA_LINEAS (ClasePol integer not null, FechaPol integer not null, "
                              "TipoPol varchar(5) not null, NumPol integer not null, Renglon integer not null, "
                              "CtaMayor integer, SubCta integer, TMovto integer, Importe double precision, "
                              "primary key (ClasePol, FechaPol, TipoPol, NumPol, Renglon))"));
    QElapsedTimer reloj;
    reloj.start();
    FbTransaction tr(db);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("insert into ANCLA_LINEAS values (1, 20260115, 'D', :n, :r, 1101, :c, :t, 100.25)"));
    q.prepare();
    for (int i = 0; i < lineas; ++i) {
        q.paramByName("n").setInteger(i / kPorPoliza + 1);
        q.paramByName("r").setInteger(i % kPorPoliza);
        q.paramByName("c").setInteger(i % kCuentas + 1);
        q.paramByName("t").setInteger(i % 2);
        q.execute();
    }
    tr.commit();
    return reloj.elapsed();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int lineas = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50000;
    const QString archivo = QDir::temp().filePath(QStringLiteral("valdrik_bench_reaplicacion_%1.fdb")
                                                      .arg(QCoreApplication::applicationPid()));
    QFile::remove(archivo);
    int rc = 0;
    {
        TDMValdrik dm;
        if (!abreBaseBanco(dm, archivo, false, {"CONCE_", "CONPE_", "CONP2_", "CONSD_"})) return 1;
        FbDatabase& db = *dm.IBBasesD1;
        const auto textos = textosNombrados::todos();
        const auto texto = [&](const QString& n) {
            for (const auto& [nombre, t] : textos)
                if (nombre == n) return t;
            return QString();
        };
        const auto r = procedimientos::instala(
            db, {QStringLiteral("aplicaPol"), QStringLiteral("aplicaPoliza"), QStringLiteral("desaplicaPoliza"),
                 QStringLiteral("reaplicaPolizas")},
            texto, nullptr);
        if (!r.fallidos.isEmpty()) {
            std::fprintf(stderr, "procedimientos: %s\n", qPrintable(r.fallidos.join(',')));
            rc = 1;
        } else {
            llena(db, lineas);
            const qint64 ancla = anclaCruda(db, lineas);
            QElapsedTimer reloj;
            reloj.start();
            const auto res = ReaplicaSaldos::ejecuta(db, OpcionesReaplicacion::de(db, instal, 2026), {});
            const qint64 ms = reloj.elapsed();
            if (res.estado != ResultadoReaplicacion::Estado::Terminado || res.registros != lineas) {
                std::fprintf(stderr, "reaplicación: %d de %d, %s\n", res.registros, lineas, qPrintable(res.error));
                rc = 1;
            }
            const double raw = porSegundo(lineas, ancla);
            const double reap = porSegundo(lineas, ms);
            std::printf("lineas del ejercicio: %d\n", lineas);
            std::printf("insercion cruda preparada: %8lld ms  %10.0f lineas/s\n", static_cast<long long>(ancla), raw);
            std::printf("reaplicacion del ejercicio: %7lld ms  %10.0f lineas/s  (%.2f de la insercion cruda)\n",
                        static_cast<long long>(ms), reap, raw > 0 ? reap / raw : 0.0);
        }
        db.close();
        DMValdrik = nullptr;
    }
    QFile::remove(archivo);
    return rc;
}
