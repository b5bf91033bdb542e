// Measures what opening a company costs: the verification run that builds the whole
// schema of a new company with every module switched on, against a raw replay of the
// very statements that run sent (tables in one transaction, changes in one, indices in
// one, procedures in one) into another new database in the same run; then the
// verification of the same company once it is up to date, and an opening that does
// not verify.
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "schema/dmTablas.h"
#include "settings/Vldinsta.h"
#include "PruebaBD.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

FbDatabase* nuevaBase(const QString& archivo, bool forzada)
{
    QFile::remove(archivo);
    auto* db = new FbDatabase;
    db->setDatabaseName(archivo);
    db->setForcedWrites(forzada);
    db->create();
    return db;
}

// The company as the opening leaves it before the run: attached, its settings read.
bool preparaEmpresa(TDMValdrik& dm)
{
    if (!dm.AbrirBD(":" + EmpDBBaseDatos)) return false;
    {
        TIniFirebird ini(EmpresaActual, dm.IBBasesD1, QString());
        ini.verificarTabla();
    }
    instal.asigarConexion(EmpresaActual, dm.IBBasesD1, QStringLiteral("Valdrik.exe"));
    return true;
}

void pideVerificacion(TDMValdrik& dm)
{
    TIniFirebird ini(EmpresaActual, dm.IBBasesD1, QStringLiteral("Valdrik.exe"));
    ini.WriteString(asCapitulo, QStringLiteral("verificaArchivos"), QStringLiteral("1"));
    instal.asigarConexion(EmpresaActual, dm.IBBasesD1, QStringLiteral("Valdrik.exe"));
}

using Sentencias = std::map<dmTablas::Fase, QStringList>;

// Transactions the engine has started so far (this program is the only attachment).
qint64 siguienteTransaccion(FbDatabase& db)
{
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select MON$NEXT_TRANSACTION from MON$DATABASE"));
    q.open();
    const qint64 n = q.field(0).asInt64();
    q.close();
    tr.commit();
    return n;
}

qint64 mediana(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Creacion {
    qint64 ms = -1;
    qint64 transacciones = 0;
    int tablas = 0;
    bool terminada = false;
    Sentencias sentencias;
    int total = 0;
};

// A new company's schema, with every statement it sends recorded.
Creacion creaEsquema(bool forzada)
{
    Creacion c;
    {
        std::unique_ptr<FbDatabase> vacia(nuevaBase(EmpDBBaseDatos, forzada));
        vacia->close();
    }
    dmTablas::setObservador([&c](dmTablas::Fase f, const QString& s) {
        c.sentencias[f] << s;
        ++c.total;
    });
    TDMValdrik dm;
    if (!preparaEmpresa(dm)) return c;
    const qint64 antes = siguienteTransaccion(*dm.IBBasesD1);
    QElapsedTimer reloj;
    reloj.start();
    const ResultadoVerificacion r = dm.verificaExistencia();
    c.ms = reloj.elapsed();
    // the read of the counter is one transaction of its own
    c.transacciones = siguienteTransaccion(*dm.IBBasesD1) - antes - 1;
    dmTablas::setObservador({});
    c.terminada = r.terminada;
    if (!r.fallas.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(r.fallas.join('\n')));
    FbQuery q(*dm.IBBasesD1);
    q.setSQL("select count(*) as N from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0");
    q.open();
    c.tablas = q.fieldByName("N").asInteger();
    q.close();
    dm.desconectaDataBase();
    return c;
}

// The statements of each kind in one transaction, kinds in the order the run uses.
qint64 reproduce(const QString& archivo, bool forzada, const Sentencias& sentencias)
{
    std::unique_ptr<FbDatabase> db(nuevaBase(archivo, forzada));
    QElapsedTimer reloj;
    reloj.start();
    for (const auto& [fase, lista] : sentencias) {
        FbTransaction tr(*db);
        for (const QString& s : lista) db->ejecuta(s, &tr);
        tr.commit();
    }
    const qint64 ms = reloj.elapsed();
    db->close();
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QDir::tempPath() + "/valdrik-bench-" + QString::number(app.applicationPid());
    QDir().mkpath(dir);
    const QString ini = dir + "/bench.INI";
    prueba::enciendeTodosLosModulos(ini, QStringLiteral("BENCH"));
    qputenv("VALDRIK_INI", ini.toLocal8Bit());
    EmpresaActual = QStringLiteral("BENCH");
    UsuarioActual = QStringLiteral("ADMIN");
    SistemaActual = QStringLiteral("Valdrik");
    EmpDBServidor.clear();
    constexpr int kVueltas = 5;

    for (bool forzada : {true, false}) {
        const char* modo = forzada ? "sí" : "no";
        EmpDBBaseDatos = dir + (forzada ? "/con-escritura-forzada.fdb" : "/sin-escritura-forzada.fdb");

        // Run and replay side by side, alternated, so that both see the same disk.
        std::vector<qint64> creaciones, repeticiones;
        Creacion c;
        for (int i = 0; i < kVueltas; ++i) {
            c = creaEsquema(forzada);
            if (c.ms < 0) {
                std::fprintf(stderr, "no se pudo crear la empresa\n");
                return 1;
            }
            creaciones.push_back(c.ms);
            repeticiones.push_back(reproduce(dir + "/replay.fdb", forzada, c.sentencias));
        }
        const qint64 creacion = mediana(creaciones);
        const qint64 replay = mediana(repeticiones);
        const qint64 creacionMin = *std::min_element(creaciones.begin(), creaciones.end());
        const qint64 replayMin = *std::min_element(repeticiones.begin(), repeticiones.end());

        // The same company again, up to date, with the verification asked for.
        std::vector<qint64> verificaciones;
        qint64 transaccionesAlDia = 0;
        int sentenciasAlDia = 0;
        dmTablas::setObservador([&](dmTablas::Fase, const QString&) { ++sentenciasAlDia; });
        for (int i = 0; i < kVueltas; ++i) {
            TDMValdrik dm;
            if (!preparaEmpresa(dm)) return 1;
            pideVerificacion(dm);
            const qint64 antes = siguienteTransaccion(*dm.IBBasesD1);
            QElapsedTimer reloj;
            reloj.start();
            const bool ok = dm.verificaExistencia().terminada;
            verificaciones.push_back(ok ? reloj.elapsed() : -1);
            transaccionesAlDia = siguienteTransaccion(*dm.IBBasesD1) - antes - 1;
            dm.desconectaDataBase();
        }
        dmTablas::setObservador({});

        qint64 apertura = 0;
        {
            TDMValdrik dm;
            QElapsedTimer reloj;
            reloj.start();
            const bool ok = dm.conectaDataBase();
            apertura = ok ? reloj.elapsed() : -1;
            dm.desconectaDataBase();
        }

        std::printf(
            "escritura forzada %-3s: esquema nuevo de %d tablas %lld ms%s, %lld transacciones "
            "(%d sentencias: %d tablas, %d cambios, %d índices, %d procedimientos); repetición "
            "directa de las mismas sentencias en %d transacciones %lld ms; razón %.2f "
            "(medianas de %d; mínimos %lld y %lld ms, razón %.2f)\n",
            modo, c.tablas, static_cast<long long>(creacion), c.terminada ? "" : " (INCOMPLETA)",
            static_cast<long long>(c.transacciones), c.total,
            static_cast<int>(c.sentencias[dmTablas::Fase::Tablas].size()),
            static_cast<int>(c.sentencias[dmTablas::Fase::Cambios].size()),
            static_cast<int>(c.sentencias[dmTablas::Fase::Indices].size()),
            static_cast<int>(c.sentencias[dmTablas::Fase::Procedimientos].size()),
            static_cast<int>(c.sentencias.size()), static_cast<long long>(replay),
            replay > 0 ? static_cast<double>(creacion) / static_cast<double>(replay) : 0.0,
            kVueltas, static_cast<long long>(creacionMin), static_cast<long long>(replayMin),
            replayMin > 0 ? static_cast<double>(creacionMin) / static_cast<double>(replayMin)
                          : 0.0);
        std::printf("escritura forzada %-3s: verificación de la empresa al día %lld ms, %lld "
                    "transacciones, %d sentencias de esquema (mediana de %d); apertura sin "
                    "verificar %lld ms\n",
                    modo, static_cast<long long>(mediana(verificaciones)),
                    static_cast<long long>(transaccionesAlDia), sentenciasAlDia, kVueltas,
                    static_cast<long long>(apertura));
        std::fflush(stdout);
    }
    QDir(dir).removeRecursively();
    return 0;
}
