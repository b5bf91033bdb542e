#include "configscreens/logica/RegistroTienda.h"

#include "platform/ini/IniFile.h"
#include "platform/net/ClienteHttp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace tiendaenlinea {

QString urlServicio(const QString& archivoIni)
{
    return IniFile(archivoIni)
        .ReadString(QStringLiteral("E-Commerce"), QStringLiteral("urlServicio"), QString())
        .trimmed();
}

int dameNoSucursal(const QString& archivoIni, const QString& empresa)
{
    IniFile ini(archivoIni);
    const QString clave = QStringLiteral("ftsIdSucursal");
    const int guardado = ini.ReadInteger(empresa, clave, 0);
    if (guardado > 0) return guardado;
    QStringList empresas;
    ini.ReadSection(QStringLiteral("Empresas"), empresas);
    const int p = empresas.indexOf(empresa);  // exact, as the codes are written
    if (p < 0) return 0;
    ini.WriteInteger(empresa, clave, p + 1);
    return p + 1;
}

QByteArray cuerpo(const QString& rfc, int sucursal, const QString& nombreTienda)
{
    // Written by hand so the members keep the service's order (QJsonObject sorts them).
    auto cadena = [](const QString& s) {
        const QByteArray a = QJsonDocument(QJsonObject{{QStringLiteral("v"), s}})
                                 .toJson(QJsonDocument::Compact);
        // {"v":"..."} -> "..."
        return a.mid(5, a.size() - 6);
    };
    QByteArray b = "{\"rfcempresa\":";
    b += cadena(rfc);
    b += ",\"sucursal\":";
    b += QByteArray::number(sucursal);
    b += ",\"nombretienda\":";
    b += cadena(nombreTienda);
    b += '}';
    return b;
}

Resultado registra(const QString& urlBase, const QString& rfc, int sucursal,
                   const QString& nombreTienda, int ms)
{
    Resultado r;
    QString base = urlBase.trimmed();
    if (base.isEmpty()) {
        r.mensaje = QStringLiteral("No está configurada la dirección del servicio de tienda en "
                                   "línea en esta estación.");
        return r;
    }
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const http::Respuesta resp =
        http::post(QStringLiteral("%1/valdrik/v1/registro").arg(base),
                   cuerpo(rfc, sucursal, nombreTienda), QStringLiteral("application/json"), ms);
    if (!resp.enviada) {
        r.mensaje = QStringLiteral("No se pudo comunicar con el servicio de tienda en línea: %1")
                        .arg(resp.error);
        return r;
    }
    if (resp.estado < 200 || resp.estado > 299) {
        r.mensaje = QStringLiteral("El servicio de tienda en línea no registró la tienda "
                                   "(respuesta HTTP %1).")
                        .arg(resp.estado);
        return r;
    }
    r.registrado = true;
    return r;
}

}  // namespace tiendaenlinea
