#pragma once
// The database administrator's account with which company databases are opened
// through a server. Never built into the program: it comes from ISC_USER and
// ISC_PASSWORD, as Firebird's own tools read them, or from a credentials file that
// only its owner may read. The embedded engine needs no password.

#include <QString>

struct FbCuenta {
    QString usuario = QStringLiteral("SYSDBA");
    QString clave;
    QString origen;  // where the password came from, for messages (never the password)

    // ISC_USER/ISC_PASSWORD first, then the credentials file.
    static FbCuenta administrador();
    // VALDRIK_CREDENCIALES, or ~/.config/valdrik/firebird.conf.
    static QString archivoCredenciales();
    // Reads "usuario=" and "clave=" lines; refuses a file that group or others can read.
    // Returns false with the reason in *error.
    static bool leeArchivo(const QString& ruta, FbCuenta& cuenta, QString* error = nullptr);
};
