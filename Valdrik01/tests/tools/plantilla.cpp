// Builds the template company database of a test run once; each test copies it.
#include "platform/db/FbDatabase.h"

#include <QCoreApplication>
#include <QDir>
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
    QFile::remove(temporal);
    try {
        FbDatabase db;
        db.setDatabaseName(temporal);
        db.setForcedWrites(false);
        db.create();
        db.close();
    } catch (const FbError& e) {
        std::fprintf(stderr, "plantilla: %s\n", e.what());
        return 1;
    }
    QFile::remove(destino);
    if (!QFile::rename(temporal, destino)) return 1;
    std::printf("plantilla: %s\n", qPrintable(destino));
    return 0;
}
