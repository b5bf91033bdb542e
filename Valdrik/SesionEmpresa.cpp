#include "SesionEmpresa.h"

#include "Skins.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

namespace sesion {

namespace {

Respuesta deError(const ErrorConexion& e)
{
    if (e.causa() == ErrorConexion::Causa::Cancelada) return {Resultado::Cancelado, QString()};
    return {Resultado::Fallo, e.completo()};
}

QString baseDe(const iniprograma::Empresa& e)
{
    return QStringLiteral("%1:%2").arg(e.servidor, e.baseDatos);
}

}  // namespace

bool verificaUsuario(FbDatabase& db, const QString& empresa, const QString& usuario,
                     const QString& clave)
{
    TIniFirebird ini(empresa, &db, QString());
    ini.verificarTabla();
    if (!ini.ValueExists(QStringLiteral("Usuarios"), usuario)) return false;
    const QString entrada = ini.ReadString(QStringLiteral("Usuarios"), usuario, QString());
    claves::Resultado r = claves::verifica(clave, entrada, true);
    // An earlier release's empty password is still the empty password.
    if (entrada.isEmpty() && clave.isEmpty()) r = claves::Resultado::AceptadaHeredada;
    if (r == claves::Resultado::AceptadaHeredada)
        ini.WriteString(QStringLiteral("Usuarios"), usuario, claves::hashSalado(clave));
    return r != claves::Resultado::Rechazada;
}

Respuesta entra(const iniprograma::Empresa& empresa, const QString& usuarioTecleado,
                const QString& claveTecleada)
{
    if (!DMValdrik) return {Resultado::Fallo, QStringLiteral("El módulo de datos no existe.")};
    IniFile ini(archivoIniPrograma());
    EmpresaActual = empresa.nombre;
    UsuarioActual = usuarioTecleado;
    CiaNom = ini.ReadString(iniprograma::seccionCianom(), empresa.nombre,
                            iniprograma::razonSocialPorOmision());
    SucursalRemota = ini.ReadInteger(empresa.nombre, QStringLiteral("SucursalRemota"), 0);
    RFCFiscal = ini.ReadString(empresa.nombre, QStringLiteral("RFCFiscal"), QStringLiteral("XAXX010101000"));
    EmpDBServidor = ini.ReadString(empresa.nombre, QStringLiteral("DBServidor"), QStringLiteral("localhost"));
    EmpDBBaseDatos = ini.ReadString(empresa.nombre, QStringLiteral("DBBaseDatos"), QStringLiteral("ORBAL.FDB"));
    DMValdrik->esperaConexion = iniprograma::esperaConexion();

    const QString clave = claveTecleada.toUpper();
    const QString usuario = usuarioTecleado.toUpper();
    // The administrator key enters under a user's name only: an empty name would leave no
    // trace of who entered.
    const bool porClave = !usuario.trimmed().isEmpty() &&
                          iniprograma::verificaClaveAdministrador(empresa.nombre, clave);

    // The database is opened for either path: a company that cannot be opened is said so
    // here, and the user stays at the list, rather than entering an empty main window.
    try {
        DMValdrik->abreBaseEmpresa(baseDe(empresa), true);
    } catch (const ErrorConexion& e) {
        registraErrorArchivo(QStringLiteral("Entrada a %1: %2").arg(empresa.nombre, e.completo()));
        return deError(e);
    }
    FbDatabase& db = *DMValdrik->IBBasesD1;
    int administrador = porClave ? 1 : 0;
    try {
        {
            FbTransaction tr(db);
            FbQuery q(db, &tr);
            DMValdrik->registraConexionSistema(q);
        }
        if (!porClave && !verificaUsuario(db, empresa.nombre, usuario, clave)) {
            db.close();
            return {Resultado::ClaveIncorrecta, QStringLiteral("Clave incorrecta, intente de nuevo por favor")};
        }
        TIniFirebird store(empresa.nombre, &db, QString());
        store.verificarTabla();
        const QString opcion = store.ReadString(UsuarioActual, QStringLiteral("Administrador"),
                                                QStringLiteral("No"));
        if (!opcion.isEmpty() && opcion.at(0).toUpper() == QLatin1Char('S')) administrador = 1;
    } catch (const FbError& e) {
        db.close();
        const ErrorConexion error(ErrorConexion::Causa::Fallo,
                                  QStringLiteral("No se pudo leer la configuración de la empresa «%1».")
                                      .arg(empresa.nombre),
                                  e.mensaje());
        registraErrorArchivo(error.completo());
        return deError(error);
    }
    db.close();
    Administrador = administrador;
    ClaveUsuario = clave;

    const QString estacion = iniprograma::seccionEstacion();
    ini.WriteString(estacion, QStringLiteral("Usuario"), usuarioTecleado);
    ini.WriteString(estacion, QStringLiteral("Skin"), skins::actual());
    ini.WriteInteger(estacion, QStringLiteral("Ultima Empresa"), empresa.indice);
    return {Resultado::Aceptado, QString()};
}

Respuesta abreEmpresa()
{
    if (!DMValdrik) return {Resultado::Fallo, QStringLiteral("El módulo de datos no existe.")};
    try {
        DMValdrik->abreEmpresaSesion();
    } catch (const ErrorConexion& e) {
        registraErrorArchivo(QStringLiteral("Apertura de %1: %2").arg(EmpresaActual, e.completo()));
        return deError(e);
    }
    DMValdrik->marcaEmpresaPreparada();
    return {Resultado::Aceptado, QString()};
}

}  // namespace sesion
