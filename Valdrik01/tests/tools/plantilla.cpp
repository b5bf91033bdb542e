// Builds the template company database of a test run once; each test copies it. The
// company is opened the way a workstation opens one, with every module switched on, so
// the template holds the whole schema, the settings table and the procedures.
#include "platform/db/FbDatabase.h"
#include "PruebaBD.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>


int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QCoreApplication::applicationDirPath() + "/../testdata";
    QDir().mkpath(dir);
    const QString destino = dir + "/plantilla.fdb";
    const QString temporal = dir + "/plantilla.tmp.fdb";
    const QString ini = dir + "/plantilla.INI";
    QFile::remove(temporal);
    QFile::remove(ini);
    prueba::enciendeTodosLosModulos(ini, QStringLiteral("PLANTILLA"));
    qputenv("VALDRIK_INI", ini.toLocal8Bit());
    EmpresaActual = QStringLiteral("PLANTILLA");
    UsuarioActual = QStringLiteral("ADMIN");
    SistemaActual = QStringLiteral("Valdrik");
    EmpDBServidor.clear();
    EmpDBBaseDatos = temporal;

    QElapsedTimer reloj;
    reloj.start();
    try {
        // Forced writes are an attribute of the database: made off here, they stay off
        // for the opening below and for every copy the tests make (3-4 times faster).
        FbDatabase vacia;
        vacia.setDatabaseName(temporal);
        vacia.setForcedWrites(false);
        vacia.create();
        vacia.close();
    } catch (const FbError& e) {
        std::fprintf(stderr, "plantilla: %s\n", e.what());
        return 1;
    }
    bool ok = false;
    {
        TDMValdrik dm;
        ok = dm.conectaDataBase();
        dm.desconectaDataBase();
    }
    if (!ok) {
        std::fprintf(stderr, "plantilla: no se pudo crear la empresa de pruebas\n");
        return 1;
    }
    QFile::remove(destino);
    if (!QFile::rename(temporal, destino)) return 1;
    std::printf("plantilla: %s (%lld ms)\n", qPrintable(destino), static_cast<long long>(reloj.elapsed()));
    return 0;
}
