#pragma once
// Databases for tests: the template company database (built once per test run by
// valdrik_plantilla) copied per test, and the private server started for the run.

#include <QString>
#include <memory>

class FbDatabase;

namespace prueba {

// Folder of this run's test files (VALDRIK_TEST_DIR, made when missing).
QString dirPruebas();
// The template company database file.
QString plantilla();
// A fresh copy of the template under a name unique to this test; returns its path.
QString copiaPlantilla(const QString& sufijo = QString());
// Removes every database file this process made for its tests (the test main calls it
// at the end; VALDRIK_CONSERVA_PRUEBAS keeps them for a look after a failure).
void borraArchivosCreados();
// An empty file path unique to this test (nothing created).
QString archivoNuevo(const QString& sufijo);
// A new database with no table at all (the template holds the whole company schema),
// for what must see a database before anything was created in it.
std::unique_ptr<FbDatabase> baseVacia(const QString& sufijo = QString());
// Opens a database file with the embedded engine, forced writes off.
std::unique_ptr<FbDatabase> abreLocal(const QString& archivo);

// The private server of the run: "127.0.0.1/<port>", its data folder and the
// SYSDBA password it was made with. Each throws (the test fails) when the server did
// not start.
QString servidor();
QString dirDatosServidor();
QString claveServidor();
// What two workstations share through the server: a file name in its data folder unique
// to this test (nothing created), a copy of the template there, and one workstation's
// own attachment to such a file (created when asked), forced writes off. The files go
// with the others at the end of the run.
QString archivoEnServidor(const QString& sufijo);
QString copiaPlantillaEnServidor(const QString& sufijo = QString());
std::unique_ptr<FbDatabase> conectaServidor(const QString& archivo, bool crear = false);

// Writes a program INI where the company has every module switched on.
void enciendeTodosLosModulos(const QString& archivoIni, const QString& empresa);

// The SAT files beside the repository (VALDRIK_SHARED/sat).
QString dirSat();

}  // namespace prueba
