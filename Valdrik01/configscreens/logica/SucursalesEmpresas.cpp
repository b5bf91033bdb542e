#include "configscreens/logica/SucursalesEmpresas.h"

#include "platform/ini/IniFile.h"

#include <QStringList>

namespace sucursales {

std::vector<Empresa> lee(const QString& archivoIni, const QString& actual)
{
    IniFile ini(archivoIni);
    QStringList empresas;
    ini.ReadSection(QStringLiteral("Empresas"), empresas);
    std::vector<Empresa> filas;
    for (const QString& x : empresas) {
        Empresa e;
        e.empresa = x;
        e.activo = ini.ReadInteger(x, actual + QStringLiteral("ssActivo"), 0);
        e.principal = ini.ReadInteger(x, actual + QStringLiteral("ssPrincipal"), 0);
        e.corto = ini.ReadString(x, actual + QStringLiteral("ssCorto"), QStringLiteral(" "));
        filas.push_back(e);
    }
    return filas;
}

void graba(const QString& archivoIni, const QString& actual, const std::vector<Empresa>& filas)
{
    IniFile ini(archivoIni);
    for (const Empresa& e : filas) {
        ini.WriteInteger(e.empresa, actual + QStringLiteral("ssActivo"), e.activo);
        ini.WriteInteger(e.empresa, actual + QStringLiteral("ssPrincipal"), e.principal);
        ini.WriteString(e.empresa, actual + QStringLiteral("ssCorto"), e.corto);
    }
}

}  // namespace sucursales
