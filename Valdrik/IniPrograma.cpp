#include "IniPrograma.h"

#include "platform/crypto/ClaveSalada.h"
#include "platform/ini/IniFile.h"
#include "runtime/Vldlog.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QStringList>

namespace iniprograma {

QString seccionEmpresas() { return QStringLiteral("Empresas"); }
QString seccionCianom() { return QStringLiteral("Cianom"); }
QString seccionClaves() { return QStringLiteral("Claves de Administrador"); }
QString seccionSupervisores() { return QStringLiteral("Supervisores"); }
QString seccionPrograma() { return QStringLiteral("Valdrik"); }

QString seccionEstacion() { return dameNombreComputadora() + dameUsuarioComputadora(); }

QString razonSocialPorOmision() { return QStringLiteral("Valdrik - Sistema Administrativo"); }

QString motivoNombreInvalido(const QString& nombre)
{
    if (nombre.trimmed().isEmpty()) return QStringLiteral("Escriba el nombre de la empresa.");
    for (QChar c : nombre) {
        if (c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']') ||
            c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.category() == QChar::Other_Control)
            return QStringLiteral("El nombre de la empresa no puede contener \"=\", \"[\", \"]\" "
                                  "ni saltos de línea.");
    }
    if (nombre != nombre.trimmed())
        return QStringLiteral("El nombre de la empresa no puede empezar ni terminar con espacios.");
    if (nombre.startsWith(QLatin1Char(';')))
        return QStringLiteral("El nombre de la empresa no puede empezar con \";\".");
    const QStringList reservados = {seccionEmpresas(), seccionCianom(), seccionClaves(),
                                    seccionSupervisores(), seccionPrograma(), seccionEstacion()};
    for (const QString& r : reservados)
        if (nombre.compare(r, Qt::CaseInsensitive) == 0)
            return QStringLiteral("\"%1\" es un nombre reservado del archivo de configuración; "
                                  "elija otro nombre para la empresa.")
                .arg(nombre);
    return QString();
}

QString urlEstadisticas()
{
    const IniFile ini(archivoIniPrograma());
    return ini.ReadString(seccionPrograma(), QStringLiteral("URLEstadisticas"), QString()).trimmed();
}

QString paginaWeb()
{
    const IniFile ini(archivoIniPrograma());
    return ini.ReadString(seccionPrograma(), QStringLiteral("PaginaWeb"),
                          QStringLiteral("www.valdrik.com.mx"));
}

int esperaConexion()
{
    const IniFile ini(archivoIniPrograma());
    return qMax(1, ini.ReadInteger(seccionPrograma(), QStringLiteral("EsperaConexion"), 15));
}

QVector<Empresa> leeEmpresas(int* seleccion)
{
    const IniFile ini(archivoIniPrograma());
    QStringList claves;
    ini.ReadSection(seccionEmpresas(), claves);
    const int ultima = ini.ReadInteger(seccionEstacion(), QStringLiteral("Ultima Empresa"), 0);
    QVector<Empresa> lista;
    for (int i = 0; i < claves.size(); ++i) {
        Empresa e;
        e.nombre = claves[i];
        e.razonSocial = ini.ReadString(seccionCianom(), e.nombre, razonSocialPorOmision());
        e.rfc = ini.ReadString(e.nombre, QStringLiteral("RFCFiscal"), QStringLiteral("XAXX010101000"));
        e.servidor = ini.ReadString(e.nombre, QStringLiteral("DBServidor"), QStringLiteral("localhost"));
        e.baseDatos = ini.ReadString(e.nombre, QStringLiteral("DBBaseDatos"), QStringLiteral("ORBAL.FDB"));
        e.indice = i;
        lista << e;
    }
    if (seleccion) *seleccion = (ultima >= 0 && ultima < lista.size()) ? ultima : lista.size() - 1;
    return lista;
}

bool verificaClaveAdministrador(const QString& empresa, const QString& clave)
{
    IniFile ini(archivoIniPrograma());
    const QString guardada = ini.ReadString(seccionClaves(), empresa, QStringLiteral("*"));
    const claves::Resultado r = claves::verifica(clave, guardada, false);
    if (r == claves::Resultado::Rechazada) return false;
    if (r == claves::Resultado::AceptadaHeredada) {
        // The digest of an earlier release is replaced on its first successful use.
        try {
            ini.WriteString(seccionClaves(), empresa, claves::hashSalado(clave));
        } catch (const std::exception& e) {
            registraErrorArchivo(QStringLiteral("No se pudo actualizar la clave de administrador "
                                                "de %1: %2")
                                     .arg(empresa, QString::fromLocal8Bit(e.what())));
        }
    }
    return true;
}

}  // namespace iniprograma
