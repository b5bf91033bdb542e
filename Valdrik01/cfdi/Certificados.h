#pragma once
// The company's certificate table (CFDCE_): what the maintenance screen and the add
// dialog do, without a window. Each write is one transaction of its own, begun at the
// start, committed once at the end and rolled back on any error.

#include "cfdi/VldOSSLFunc01.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <vector>

class FbDatabase;

namespace cfdi {

// What "Validar" found in a .cer, a .key and a password.
struct ValidacionCertificado {
    std::shared_ptr<infoCertificado> info;  // null when the certificate could not be read
    QString base64;
    bool sonPares = false;
    bool archivosExisten = false;
    // The messages in the order the dialog shows them.
    QStringList mensajes;
    // Enabled "Aceptar": both files exist and form a pair under the password.
    bool puedeAgregar() const { return archivosExisten && sonPares && info; }
};

// One row of the table as the maintenance screen lists it.
struct FilaCertificado {
    QString noSerie, rfc, razonSocial, observaciones;
    long fecIni = 0, horaIni = 0, fecFin = 0, horaFin = 0, fecRevo = 0, horaRevo = 0;
    int tipoCertificado = 0, status = 0;
    QString textoTipo() const { return tipoCertificado != 0 ? QStringLiteral("CSD") : QStringLiteral("FIEL"); }
    QString textoStatus() const { return status != 0 ? QStringLiteral("INACTIVO") : QStringLiteral("ACTIVO"); }
};

class Certificados {
public:
    // On the company database, naming the table with that physical name.
    Certificados(FbDatabase& baseDatos, const QString& nombreTabla);

    ValidacionCertificado valida(const QString& archivoCer, const QString& archivoKey,
                                 const QString& password, const QString& rfcSistema) const;
    // Inserts the certificate row: the PFX built again with the password, the password
    // kept protected. ErrorCfdi with the reason (the key no longer opens, the number is
    // already in the table, a database error); nothing is written then.
    void agrega(const ValidacionCertificado& validacion, const QString& archivoCer,
                const QString& archivoKey, const QString& password,
                const QString& observaciones);
    // Removes the row of that number. ErrorCfdi on a database error.
    void borra(const QString& noSerie);
    // Marks the row revoked at that date and time. ErrorCfdi ("344 - ...") on a
    // database error.
    void revoca(const QString& noSerie, const QDate& fecha, const QTime& hora);

    // Every row, in the table's order; empty when the table cannot be read.
    std::vector<FilaCertificado> lista() const;
    // The stored bytes of a file column (ARCHIVOCER, ARCHIVOKEY or PFX) of a row.
    QByteArray archivo(const QString& noSerie, const QString& columna) const;

    // "dd/mmm/yyyy" with the fixed Spanish month abbreviations.
    static QString fechaCorta(long yyyymmdd);
    // "dd/mmm/yyyy hh:nn:ss" of an integer date and time.
    static QString fechaHora(long yyyymmdd, long hhnnss);

    // The longest password (in UTF-8 bytes) whose protected form fits the column.
    static constexpr int kMaxPassword = 26;

private:
    FbDatabase& db_;
    QString tabla_;
};

}  // namespace cfdi
