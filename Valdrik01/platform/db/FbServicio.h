#pragma once
// Backup and restore of a database through the engine's services manager (what gbak
// does, without a program of its own): the utilities use it, and so does the clean-up
// after passwords of an earlier release were enciphered, since the old record versions
// keep the clear text inside the file until the database is rebuilt from a backup.

#include <QString>
#include <functional>

namespace fbservicio {

// Receives each line the engine reports; returning false asks to stop.
using Avance = std::function<bool(const QString& linea)>;

// Backs up "server:file" (or a local file, by the embedded engine) into archivoRespaldo,
// a path on the machine that holds the database. Throws FbError.
void respalda(const QString& baseDatos, const QString& archivoRespaldo, const Avance& avance);

// Restores archivoRespaldo into baseDatos, which must not exist unless reemplaza (then
// nobody may be attached to it). Throws FbError.
void restaura(const QString& archivoRespaldo, const QString& baseDatos, bool reemplaza,
              const Avance& avance);

// Rebuilds the database from a backup of itself, so that nothing but its current data
// remains in the file. A local file is restored beside it and put in its place only when
// the restore finished; a database on a server is restored over itself, keeping the
// backup file (its path is returned) should the restore fail. Nobody may be attached.
// Returns the backup file kept, empty when none is kept. Throws FbError.
QString respaldaYRestaura(const QString& baseDatos, const Avance& avance);

}  // namespace fbservicio
