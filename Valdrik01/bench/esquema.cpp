// Measures what opening a company costs: the full schema of a new company with every
// module switched on, then the verification of the same company once it is current.
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"
#include "PruebaBD.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

qint64 abre(bool forzarVerificacion)
{
    TDMValdrik dm;
    QElapsedTimer reloj;
    reloj.start();
    if (!dm.AbrirBD(":" + EmpDBBaseDatos)) return -1;
    if (forzarVerificacion) {
        TIniFirebird ini(EmpresaActual, dm.IBBasesD1, QStringLiteral("Valdrik.exe"));
        ini.verificarTabla();
        ini.WriteString(asCapitulo, QStringLiteral("verificaArchivos"), QStringLiteral("1"));
    }
    dm.desconectaDataBase();
    reloj.restart();
    const bool ok = dm.conectaDataBase();
    const qint64 ms = reloj.elapsed();
    dm.desconectaDataBase();
    return ok ? ms : -1;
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

    for (bool forced : {true, false}) {
        EmpDBBaseDatos = dir + (forced ? "/con-escritura-forzada.fdb" : "/sin-escritura-forzada.fdb");
        QFile::remove(EmpDBBaseDatos);
        if (!forced) {
            FbDatabase vacia;
            vacia.setDatabaseName(EmpDBBaseDatos);
            vacia.setForcedWrites(false);
            vacia.create();
            vacia.close();
        }
        QElapsedTimer reloj;
        reloj.start();
        qint64 creacion = 0;
        int tablas = 0;
        {
            // one data module at a time: the session's objects reach the current one
            TDMValdrik dm;
            if (!dm.conectaDataBase()) {
                std::fprintf(stderr, "no se pudo crear la empresa\n");
                return 1;
            }
            creacion = reloj.elapsed();
            FbQuery q(*dm.IBBasesD1);
            q.setSQL("select count(*) as N from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0");
            q.open();
            tablas = q.fieldByName("N").asInteger();
            q.close();
            dm.desconectaDataBase();
        }
        const qint64 verificacion = abre(true);
        const qint64 sinCambio = abre(false);
        std::printf("escritura forzada %-3s: esquema completo %d tablas en %lld ms; "
                    "verificación de la empresa al día %lld ms; apertura sin verificar %lld ms\n",
                    forced ? "sí" : "no", tablas, static_cast<long long>(creacion),
                    static_cast<long long>(verificacion), static_cast<long long>(sinCambio));
    }
    QDir(dir).removeRecursively();
    return 0;
}
