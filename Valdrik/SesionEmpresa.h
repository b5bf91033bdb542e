#pragma once
// The login of a company, apart from any window: the administrator key or the user's
// password, the session globals, the workstation's entries of the program INI file and
// the opening of the company database. The login dialog only gathers what the user typed
// and shows the answer.

#include "IniPrograma.h"

#include <QString>
#include <functional>

class FbDatabase;

namespace sesion {

enum class Resultado {
    Aceptado,         // the user entered; the globals hold the session
    ClaveIncorrecta,  // neither the administrator key nor the user's password
    Fallo,            // the company database could not be opened (mensaje says why)
    Cancelado         // the user cancelled the connection
};

struct Respuesta {
    Resultado resultado = Resultado::Fallo;
    QString mensaje;  // for the user; empty when nothing is to be shown
    // The user's password was stored in the clear by an earlier release and has just been
    // stored salted: its old record version stays readable in the database file until
    // the database is rebuilt from a backup (limpiaVersionesAnteriores).
    bool claveMigrada = false;
};

// Logs into the company of the list row (its server and file as the list was loaded;
// the other entries are read from the INI file now) with the typed user name (as typed)
// and password. Opens the database on the central data module's connection, creating a
// local company's file at its first login, and closes it again.
Respuesta entra(const iniprograma::Empresa& empresa, const QString& usuario, const QString& clave);

// The user's password against the company's settings store on an open database (both
// upper-cased by the caller). An entry of an earlier release that matches is stored
// salted at once; an empty entry is the empty password.
// *migrada tells whether an entry of an earlier release was just replaced.
bool verificaUsuario(FbDatabase& db, const QString& empresa, const QString& usuario,
                     const QString& clave, bool* migrada = nullptr);

// The user's password in the company of the list row: opens its database (creating a
// local company's file at its first use), checks, closes. A database that cannot be
// opened is reported and counts as a refusal.
bool compruebaUsuario(const iniprograma::Empresa& empresa, const QString& usuario,
                      const QString& clave);

// The question asked after a password of an earlier release was stored salted.
QString preguntaLimpieza();

// Rebuilds the company's database from a backup of itself (the engine's services), so
// that no old record version with a clear-text password is left in the file. Nobody may
// be attached. avance gets each line of the engine's report and returns false to stop.
// Returns the text for the user; throws ErrorConexion on failure.
QString limpiaVersionesAnteriores(const QString& baseDatos,
                                  const std::function<bool(const QString&)>& avance);

// Opens the company of the session (schema creation or verification included) with the
// connecting window; the main window is set up only after it. On failure the answer says
// why and the company stays closed.
Respuesta abreEmpresa();

}  // namespace sesion
