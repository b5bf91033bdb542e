// Measures the seeding of the SAT catalogs into an empty company with forced writes on:
// per catalog, the seeding (read the data file, merge in one transaction, record the
// edition) beside a raw prepared insert of the same rows into the same table in one
// transaction, both after the table was emptied, in the same run.
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "satcatalogs/Vlddatamodulo.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

using namespace catalogosSat;

void vacia(FbDatabase& db, const QString& tabla, const char* codigo)
{
    db.ejecuta(QStringLiteral("delete from %1").arg(tabla));
    // a full read lets the engine collect the deleted versions before the next load
    FbTransaction tr(db);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select count(*) from %1").arg(tabla));
    q.open();
    q.close();
    tr.commit();
    TIniFirebird(instal.empresa, &db, instal.sistema)
        .WriteString(kSeccion, QLatin1String(codigo), QString());
}

qint64 insercionDirecta(FbDatabase& db, const QString& tabla, const Catalogo& c,
                        const std::vector<Fila>& filas)
{
    QStringList columnas, parametros;
    for (const Columna& col : c.columnas) {
        columnas << QLatin1String(col.nombre);
        parametros << QLatin1Char(':') + QLatin1String(col.nombre);
    }
    QElapsedTimer reloj;
    reloj.start();
    FbTransaction tr(db);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(tabla, columnas.join(QStringLiteral(", ")),
                      parametros.join(QStringLiteral(", "))));
    for (const Fila& f : filas) {
        for (size_t i = 0; i < f.size(); ++i) {
            FbParam& p = q.param(static_cast<int>(i));
            if (!f[i])
                p.setNull();
            else if (c.columnas[i].entero)
                p.setInteger(f[i]->toLongLong());
            else
                p.setString(*f[i]);
        }
        q.execute();
    }
    tr.commit();
    return reloj.nsecsElapsed() / 1000;
}

// Times are kept in microseconds: the small catalogs take less than a millisecond.
double porSegundo(size_t filas, qint64 us)
{
    return us > 0 ? filas * 1e6 / us : 0.0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir =
        QDir::tempPath() + "/valdrik-bench-catalogos-" + QString::number(app.applicationPid());
    QDir().mkpath(dir);
    const QString ini = dir + "/bench.INI";
    prueba::enciendeTodosLosModulos(ini, QStringLiteral("BENCH"));
    qputenv("VALDRIK_INI", ini.toLocal8Bit());
    EmpresaActual = QStringLiteral("BENCH");
    UsuarioActual = QStringLiteral("ADMIN");
    SistemaActual = QStringLiteral("Valdrik");
    EmpDBServidor.clear();
    EmpDBBaseDatos = dir + "/con-escritura-forzada.fdb";

    int salida = 0;
    {
        TDMValdrik dm;
        // a new company with forced writes on (the default of a new database)
        if (!dm.conectaDataBase()) {
            std::fprintf(stderr, "no se pudo crear la empresa\n");
            return 1;
        }
        FbDatabase& db = *dm.IBBasesD1;
        std::printf("%-8s %7s %12s %14s %12s %14s %8s\n", "tabla", "filas", "siembra ms",
                    "siembra f/s", "directa ms", "directa f/s", "relacion");
        qint64 totalSiembra = 0, totalDirecta = 0;
        size_t totalFilas = 0;
        try {
            for (const Catalogo& c : catalogos()) {
                const QString tabla = instal.nombreTabla(QLatin1String(c.codigo));
                const std::vector<Fila> filas = lee(c).filas;

                // Two rounds, alternating, and the better time of each: what the other
                // processes of the machine do weighs less on the comparison.
                qint64 directa = -1, ms = -1;
                for (int ronda = 0; ronda < 2; ++ronda) {
                    vacia(db, tabla, c.codigo);
                    const qint64 d = insercionDirecta(db, tabla, c, filas);
                    directa = directa < 0 ? d : std::min(directa, d);

                    vacia(db, tabla, c.codigo);
                    QElapsedTimer reloj;
                    reloj.start();
                    const Resultado r = siembra(db, QLatin1String(c.codigo));
                    const qint64 s = reloj.nsecsElapsed() / 1000;
                    ms = ms < 0 ? s : std::min(ms, s);
                    if (r.escritas != static_cast<int>(filas.size())) {
                        std::fprintf(stderr, "%s: %d filas escritas de %zu\n", c.codigo, r.escritas,
                                     filas.size());
                        salida = 1;
                    }
                }
                totalSiembra += ms;
                totalDirecta += directa;
                totalFilas += filas.size();
                std::printf("%-8s %7zu %12.1f %14.0f %12.1f %14.0f %8.2f\n", c.codigo, filas.size(),
                            ms / 1000.0, porSegundo(filas.size(), ms), directa / 1000.0,
                            porSegundo(filas.size(), directa),
                            directa > 0 ? static_cast<double>(ms) / directa : 0.0);
            }
        } catch (const ErrorCatalogoSat& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
            salida = 1;
        } catch (const FbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
            salida = 1;
        }
        std::printf("%-8s %7zu %12.1f %14.0f %12.1f %14.0f %8.2f\n", "total", totalFilas,
                    totalSiembra / 1000.0, porSegundo(totalFilas, totalSiembra),
                    totalDirecta / 1000.0, porSegundo(totalFilas, totalDirecta),
                    totalDirecta > 0 ? static_cast<double>(totalSiembra) / totalDirecta : 0.0);
        try {
            // The whole seeding of an empty company in one pass, as its first verification.
            for (const Catalogo& c : catalogos())
                vacia(db, instal.nombreTabla(QLatin1String(c.codigo)), c.codigo);
            QElapsedTimer completa;
            completa.start();
            for (const Catalogo& c : catalogos()) siembra(db, QLatin1String(c.codigo));
            std::printf("siembra completa con escritura forzada: %.2f s (limite 10 s)\n",
                        completa.elapsed() / 1000.0);

            // A second pass, as every later verification: each catalog is skipped.
            QElapsedTimer reloj;
            reloj.start();
            for (const Catalogo& c : catalogos()) siembra(db, QLatin1String(c.codigo));
            std::printf("segunda verificacion (nada que escribir): %lld ms\n",
                        static_cast<long long>(reloj.elapsed()));
        } catch (const ErrorCatalogoSat& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.mensaje()));
            salida = 1;
        }
        dm.desconectaDataBase();
    }
    QDir(dir).removeRecursively();
    return salida;
}
