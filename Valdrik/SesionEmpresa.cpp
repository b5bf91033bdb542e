#include "SesionEmpresa.h"

#include "Skins.h"
#include "platform/db/FbDatabase.h"
#include "platform/db/FbServicio.h"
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
                     const QString& clave, bool* migrada)
{
    return TIniFirebird(empresa, &db, QString()).verificaUsuario(usuario, clave, migrada);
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
    bool migrada = false;
    try {
        {
            FbTransaction tr(db);
            FbQuery q(db, &tr);
            DMValdrik->registraConexionSistema(q);
        }
        if (!porClave && !verificaUsuario(db, empresa.nombre, usuario, clave, &migrada)) {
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
    Respuesta r{Resultado::Aceptado, QString()};
    r.claveMigrada = migrada;
    return r;
}

bool compruebaUsuario(const iniprograma::Empresa& empresa, const QString& usuario,
                      const QString& clave)
{
    if (!DMValdrik) return false;
    if (!DMValdrik->AbrirBD(baseDe(empresa), usuario, clave)) return false;
    FbDatabase& db = *DMValdrik->IBBasesD1;
    bool aceptada = false;
    try {
        aceptada = verificaUsuario(db, empresa.nombre, usuario, clave);
    } catch (...) {
        db.close();
        throw;
    }
    db.close();
    return aceptada;
}

QString preguntaLimpieza()
{
    return QStringLiteral(
        "Su clave estaba guardada sin cifrar por una versión anterior del programa; ya quedó "
        "guardada cifrada. Sin embargo, el archivo de la base de datos conserva la versión "
        "anterior de ese registro, legible, hasta que la base de datos se respalde y se "
        "restaure.\n\n¿Desea respaldar y restaurar la base de datos ahora? Nadie más debe "
        "estar usando la empresa mientras tanto.");
}

QString limpiaVersionesAnteriores(const QString& baseDatos,
                                  const std::function<bool(const QString&)>& avance)
{
    QString respaldo;
    try {
        respaldo = fbservicio::respaldaYRestaura(baseDatos, avance);
    } catch (const FbError& e) {
        const QString archivo = FbDatabase::archivo(baseDatos);
        throw ErrorConexion(
            ErrorConexion::Causa::Fallo,
            FbDatabase::esLocal(baseDatos)
                ? QStringLiteral("No se pudo respaldar y restaurar la base de datos «%1»; la base "
                                 "de datos quedó como estaba.")
                      .arg(archivo)
                : QStringLiteral("No se pudo respaldar y restaurar la base de datos «%1». Si la "
                                 "restauración no terminó, el respaldo está en el servidor, en "
                                 "%1.respaldo.fbk.")
                      .arg(archivo),
            e.mensaje());
    }
    QString texto = QStringLiteral("La base de datos se respaldó y se restauró: ya no conserva "
                                   "las claves anteriores sin cifrar.");
    if (!respaldo.isEmpty())
        texto += QStringLiteral(" El respaldo quedó en el servidor, en %1.").arg(respaldo);
    return texto;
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
