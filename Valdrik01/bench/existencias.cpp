// Measures the stock path against a raw anchor in the same run: a document of 1,000 lines
// applied to stock through the stock object in one unit of work, applied again (its stock
// taken out and put back, as an edited document does), and reversed; beside it, the same
// number of rows inserted by one prepared statement into a table of EXIST_'s shape in one
// transaction (each the best of three rounds). Then the stock of 10,000 lines re-applied (the cost re-application and the
// regeneration of the stock rows, then the same lines through the line procedure in one
// unit). Prints lines per second and the ratio to the anchor; not a test.
//
//     valdrik_bench_existencias [lines of the document] [lines to re-apply]

#include "BaseBanco.h"
#include "dataobjects/Vlddmexist.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "schema/VldTablas01.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kArticulos = 200;
constexpr int kLineasPorDocto = 100;

QString codigo(int i)
{
    return QStringLiteral("ART%1").arg(i % kArticulos, 4, 10, QLatin1Char('0'));
}

double porSegundo(int lineas, qint64 ms) { return ms > 0 ? lineas * 1000.0 / ms : 0; }

// Documents of `porDocto` lines, `lineas` lines in all: of type `tipo`, or, for tipo 0,
// receipts, exits and invoices in turn.
void llena(FbDatabase& db, int primerDocto, int lineas, int porDocto, int tipo)
{
    FbTransaction tr(db);
    FbQuery doc(db, &tr), mov(db, &tr);
    doc.setSQL(
        QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha) values (:t, 'B', :n, :f)")
            .arg(instal.nombreTabla("DOCTO_")));
    mov.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, Lote, "
                              "Cant1, Cant2, MNMonto, MNIDescto, CostoP, Flete) values (:t, 'B', "
                              ":n, :l, :c, 1, 0, :q, :q, :m, 0, 10, 0)")
                   .arg(instal.nombreTabla("MOVTO_")));
    for (int i = 0; i < lineas; ++i) {
        const int n = primerDocto + i / porDocto;
        const int t = tipo ? tipo : QList<int>{200, 500, 600}[(n - primerDocto) % 3];
        if (i % porDocto == 0) {
            doc.paramByName("t").setInteger(t);
            doc.paramByName("n").setInteger(n);
            doc.paramByName("f").setInteger(20240101 + (n - primerDocto) % 28);
            doc.execute();
        }
        mov.paramByName("t").setInteger(t);
        mov.paramByName("n").setInteger(n);
        mov.paramByName("l").setInteger(i % porDocto + 1);
        mov.paramByName("c").setString(codigo(i));
        mov.paramByName("q").setDouble(t == 200 ? 5 : 1);
        mov.paramByName("m").setDouble(t == 200 ? 60 : t == 600 ? 15 : 0);
        mov.execute();
    }
    tr.commit();
}

// A table of EXIST_'s columns and types (from the catalogue), filled with `filas` rows by
// one prepared insert in one transaction; the milliseconds it took, commit included.
qint64 anclaCruda(FbDatabase& db, int filas)
{
    const QString tabla = instal.nombreTabla("EXIST_");
    QStringList columnas, tipos;
    {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(
            "select trim(rf.rdb$field_name) as N, f.rdb$field_type as T, "
            "coalesce(f.rdb$character_length, f.rdb$field_length) as L "
            "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where rf.rdb$relation_name = :t order by rf.rdb$field_position");
        q.paramByName("t").setString(tabla);
        for (q.open(); !q.eof(); q.next()) {
            const QString n = q.fieldByName("N").asString();
            const int t = q.fieldByName("T").asInteger();
            const int l = q.fieldByName("L").asInteger();
            columnas << n;
            tipos << (t == 37   ? QStringLiteral("varchar(%1)").arg(l)
                      : t == 14 ? QStringLiteral("char(%1)").arg(l)
                      : t == 7  ? QStringLiteral("smallint")
                      : t == 8  ? QStringLiteral("integer")
                      : t == 10 ? QStringLiteral("float")
                                : QStringLiteral("double precision"));
        }
        tr.commit();
    }
    QStringList definicion;
    for (int i = 0; i < columnas.size(); ++i) definicion << columnas[i] + ' ' + tipos[i];
    db.ejecuta(QStringLiteral("create table ANCLA_EXIST (%1, primary key (Codigo, Almacen, Lote))")
                   .arg(definicion.join(", ")));
    // A first pass rolled back leaves the table's pages allocated, so the measured passes
    // compare with a stock table that has been in use, not with a file growing. The
    // machine may be busy with other work: the best of three passes counts.
    qint64 ms = -1;
    for (int pasada = 0; pasada < 4; ++pasada) {
        const bool mide = pasada > 0;
        QElapsedTimer reloj;
        reloj.start();
        FbTransaction tr(db);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("insert into ANCLA_EXIST (%1) values (:%2)")
                     .arg(columnas.join(", "), columnas.join(", :")));
        for (int i = 0; i < filas; ++i) {
            for (int c = 0; c < columnas.size(); ++c) {
                FbParam& p = q.param(c);
                if (columnas[c].compare("CODIGO", Qt::CaseInsensitive) == 0)
                    p.setString(QStringLiteral("ART%1").arg(pasada * filas + i, 6, 10,
                                                            QLatin1Char('0')));
                else if (tipos[c].startsWith("varchar") || tipos[c].startsWith("char"))
                    p.setString(QStringLiteral("X"));
                else if (tipos[c] == "integer" || tipos[c] == "smallint")
                    p.setInteger(columnas[c].compare("ALMACEN", Qt::CaseInsensitive) == 0 ? 1 : 0);
                else
                    p.setDouble(i * 0.5);
            }
            q.execute();
        }
        if (!mide) {
            tr.rollback();
            continue;
        }
        tr.commit();
        ms = ms < 0 ? reloj.elapsed() : std::min(ms, reloj.elapsed());
    }
    return ms;
}

int corre(const QString& archivo, bool escrituraForzada, int lineasDocto, int lineasReaplica)
{
    TDMValdrik dm;
    if (!abreBaseBanco(dm, archivo, escrituraForzada, {"EXIST_", "DOLAR_", "ARTIC_", "UNIDA_", "DOCOR_", "MOVTO_", "DOCTO_"}))
        return 1;
    FbDatabase& db = *dm.IBBasesD1;
    dm.logActividad->configura(&db, 0, UsuarioActual, EmpresaActual, SistemaActual);
    {
        FbTransaction tr(db);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("insert into %1 (Codigo, Nombre, CtoPro) values (:c, :c, 10)")
                     .arg(instal.nombreTabla("ARTIC_")));
        for (int i = 0; i < kArticulos; ++i) {
            q.paramByName("c").setString(codigo(i));
            q.execute();
        }
        tr.commit();
    }
    cDMExist(db).cargaProcedures();

    const qint64 ancla = anclaCruda(db, lineasDocto);

    // one document: applied, applied again, reversed; each one operation
    llena(db, 1, lineasDocto, lineasDocto, 100);
    int fallas = 0;
    auto operacion = [&](const std::function<void(cDMExist&)>& f) {
        QElapsedTimer reloj;
        reloj.start();
        UnidadTrabajo unidad(db);
        cDMExist ex(unidad);
        f(ex);
        unidad.commit();
        fallas += ex.fallas();
        return reloj.elapsed();
    };
    // Three rounds; the best of each kind counts, as for the anchor. The first application
    // creates the stock rows, the later ones find them.
    qint64 aplica = -1, reaplicaDocto = -1, revierte = -1;
    auto mejor = [](qint64& m, qint64 v) { m = m < 0 ? v : std::min(m, v); };
    for (int ronda = 0; ronda < 3; ++ronda) {
        mejor(aplica,
              operacion([](cDMExist& ex) { ex.aplicaDocto(100, QStringLiteral("B"), 1, 0); }));
        mejor(reaplicaDocto, operacion([](cDMExist& ex) {
                  ex.desaplicaDocto(100, QStringLiteral("B"), 1, 0);
                  ex.aplicaDocto(100, QStringLiteral("B"), 1, 0);
              }));
        mejor(revierte, operacion([](cDMExist& ex) {
                  ex.desaplicaDocto(100, QStringLiteral("B"), 1, 0);
              }));
    }
    QElapsedTimer reloj;

    // the re-application of a company's lines
    FbTransaction limpia(db);
    db.ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla("MOVTO_")), &limpia);
    db.ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla("DOCTO_")), &limpia);
    db.ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla("EXIST_")), &limpia);
    limpia.commit();
    llena(db, 1000, lineasReaplica, kLineasPorDocto, 0);
    const QString tablas = QStringLiteral("'%1', '%2', '%3', '%4', '%5', '%6', '%7'")
                               .arg(instal.nombreTabla("DOCTO_"), instal.nombreTabla("MOVTO_"),
                                    instal.nombreTabla("ARTIC_"), instal.nombreTabla("UNIDA_"),
                                    instal.nombreTabla("EXIST_"), instal.nombreTabla("DOCOR_"),
                                    instal.nombreTabla("DOLAR_"));
    reloj.start();
    int procesadas = 0;
    {
        FbTransaction tr(db);
        FbQuery q(db, &tr);
        q.setSQL(
            "select rettipo, retserie, retnodocto, retlinea, totalregs from reaplicaInv02(' ', "
            "0, 20991231, " +
            tablas + ", 1, 1, 1)");
        for (q.open(); !q.eof(); q.next()) ++procesadas;
        q.close();
        db.ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla("EXIST_")), &tr);
        q.setSQL("select realizado from genexist02(' ', 20240101, 20991231, " + tablas + ", 1, 1)");
        q.open();
        const bool hecho = !q.eof() && q.fieldByName("REALIZADO").asInteger() == 1;
        q.close();
        tr.commit();
        if (!hecho || procesadas != lineasReaplica) {
            std::fprintf(stderr, "reaplicación incompleta: %d de %d\n", procesadas, lineasReaplica);
            return 1;
        }
    }
    const qint64 reaplica = reloj.restart();
    {
        FbTransaction tr(db);
        db.ejecuta(QStringLiteral("delete from %1").arg(instal.nombreTabla("EXIST_")), &tr);
        tr.commit();
    }
    const qint64 porLinea = operacion([&](cDMExist& ex) {
        for (int i = 0; i < lineasReaplica; ++i) {
            const int n = 1000 + i / kLineasPorDocto;
            const int t = QList<int>{200, 500, 600}[(n - 1000) % 3];
            ex.aplicaMovto(t, QStringLiteral("B"), n, i % kLineasPorDocto + 1, codigo(i), 1, 0,
                           t == 200 ? 5 : 1, t == 200 ? 5 : 1,
                           t == 200   ? 60
                           : t == 600 ? 15
                                      : 0,
                           0, 20240101);
        }
    });

    const char* forzada = escrituraForzada ? "sí" : "no";
    const double crudo = porSegundo(lineasDocto, ancla);
    std::printf("escritura forzada %-3s: inserción cruda preparada de %d renglones: %.0f "
                "renglones/s (%lld ms)\n",
                forzada, lineasDocto, crudo, static_cast<long long>(ancla));
    auto linea = [&](const char* que, int lineas, qint64 ms) {
        const double r = porSegundo(lineas, ms);
        std::printf("escritura forzada %-3s: documento de %d líneas: %-9s %.0f líneas/s "
                    "(%lld ms), %.2f de la inserción cruda\n",
                    forzada, lineasDocto, que, r, static_cast<long long>(ms),
                    crudo > 0 ? r / crudo : 0);
    };
    linea("aplicar", lineasDocto, aplica);
    // Taking the stock out and putting it back moves every line twice.
    linea("reaplicar", 2 * lineasDocto, reaplicaDocto);
    linea("revertir", lineasDocto, revierte);
    std::printf(
        "escritura forzada %-3s: reaplicar %d líneas: costos y saldos en el servidor "
        "%.0f líneas/s (%lld ms); línea por línea %.0f líneas/s (%lld ms)\n",
        escrituraForzada ? "sí" : "no", lineasReaplica, porSegundo(lineasReaplica, reaplica),
        static_cast<long long>(reaplica), porSegundo(lineasReaplica, porLinea),
        static_cast<long long>(porLinea));
    if (fallas != 0) {
        std::fprintf(stderr, "%d movimientos fallaron (ver la bitácora)\n", fallas);
        return 1;
    }
    DMValdrik = nullptr;
    db.close();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int lineasDocto = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int lineasReaplica = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    const QString dir =
        QDir::tempPath() + "/valdrik-bench-existencias-" + QString::number(app.applicationPid());
    QDir().mkpath(dir);
    qputenv("VALDRIK_INI", (dir + "/bench.INI").toLocal8Bit());
    EmpresaActual = QStringLiteral("BENCH");
    UsuarioActual = QStringLiteral("ADMIN");
    SistemaActual = QStringLiteral("Valdrik");

    int r = 0;
    for (bool forzada : {false, true}) {
        try {
            r |= corre(dir + (forzada ? "/forzada.fdb" : "/sin-forzar.fdb"), forzada, lineasDocto,
                       lineasReaplica);
        } catch (const FbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
            r = 1;
        }
    }
    QDir(dir).removeRecursively();
    return r;
}
