#pragma once
// A fresh company for a benchmark: an empty database file, opened on the data module's
// company attachment, the settings table and the company's table names, and the tables the
// measure needs.

#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "schema/VldTablas01.h"
#include "settings/Vldinsta.h"

#include <cstdio>
#include <initializer_list>

// False, with the failures on stderr, when a table cannot be made: a measure over missing
// tables would only time the errors.
inline bool abreBaseBanco(TDMValdrik& dm, const QString& archivo, bool escrituraForzada,
                          std::initializer_list<const char*> tablas)
{
    {
        FbDatabase vacia;
        vacia.setDatabaseName(archivo);
        vacia.setForcedWrites(escrituraForzada);
        vacia.create();
        vacia.close();
    }
    DMValdrik = &dm;
    FbDatabase& db = *dm.IBBasesD1;
    db.setDatabaseName(archivo);
    db.open();
    TIniFirebird(EmpresaActual, &db, QString()).verificarTabla();
    instal.asigarConexion(EmpresaActual, &db, TIniFirebird::sistemaPorOmision());
    VldTablas01 g(db);
    for (const char* c : tablas) g.agregaTablaGenerar(instal.nombreTabla(QString::fromLatin1(c)));
    if (!g.fallas().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(g.fallas().join('\n')));
        return false;
    }
    return true;
}
