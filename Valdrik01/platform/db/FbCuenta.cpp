#include "platform/db/FbCuenta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString FbCuenta::archivoCredenciales()
{
    const QString env = qEnvironmentVariable("VALDRIK_CREDENCIALES");
    if (!env.isEmpty()) return env;
    return QDir::homePath() + QStringLiteral("/.config/valdrik/firebird.conf");
}

bool FbCuenta::leeArchivo(const QString& ruta, FbCuenta& cuenta, QString* error)
{
    QFileInfo info(ruta);
    if (!info.exists()) {
        if (error) *error = QStringLiteral("No existe el archivo de credenciales %1").arg(ruta);
        return false;
    }
    const auto otros = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    if (info.permissions() & otros) {
        if (error)
            *error = QStringLiteral("El archivo de credenciales %1 puede ser leído por otros usuarios; "
                                    "debe tener permisos 600").arg(ruta);
        return false;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("No se pudo leer el archivo de credenciales %1").arg(ruta);
        return false;
    }
    FbCuenta c;
    c.origen = ruta;
    for (const QByteArray& linea : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(linea).trimmed();
        if (l.isEmpty() || l.startsWith('#')) continue;
        const int igual = l.indexOf('=');
        if (igual < 0) continue;
        const QString clave = l.left(igual).trimmed().toLower();
        const QString valor = l.mid(igual + 1).trimmed();
        if (clave == QLatin1String("usuario")) c.usuario = valor;
        else if (clave == QLatin1String("clave")) c.clave = valor;
    }
    cuenta = c;
    return true;
}

FbCuenta FbCuenta::administrador()
{
    FbCuenta c;
    const QString clave = qEnvironmentVariable("ISC_PASSWORD");
    if (!clave.isEmpty()) {
        const QString usuario = qEnvironmentVariable("ISC_USER");
        if (!usuario.isEmpty()) c.usuario = usuario;
        c.clave = clave;
        c.origen = QStringLiteral("ISC_PASSWORD");
        return c;
    }
    FbCuenta delArchivo;
    if (leeArchivo(archivoCredenciales(), delArchivo)) return delArchivo;
    return c;
}
