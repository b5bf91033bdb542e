// Opening and closing the company database and the other databases of the session.
#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/TdConectando.h"
#include "runtime/Vldlog.h"
#include "schema/GralTablas.h"
#include "settings/Vldinsta.h"

#include <QFileInfo>

namespace {

// The administrator's account of the installation: the password is never built in.
void poneCuenta(FbDatabase& db, const QString& nombre)
{
    const FbCuenta cuenta = FbCuenta::administrador();
    db.setDatabaseName(nombre);
    db.setUserName(cuenta.usuario);
    db.setPassword(cuenta.clave);
}

bool archivoLocalInexistente(const QString& nombre)
{
    return FbDatabase::esLocal(nombre) && !QFileInfo::exists(FbDatabase::archivo(nombre));
}

}  // namespace

bool TDMValdrik::AbrirBD(const QString& baseDatos, const QString&, const QString&)
{
    // The user name and password of the caller are not the database's: the company
    // databases are opened with the installation's administrator account.
    if (IBBasesD1->connected()) IBBasesD1->close();
    poneCuenta(*IBBasesD1, baseDatos);
    try {
        IBBasesD1->open();
        return true;
    } catch (const FbError& e) {
        // Only a database that does not exist is created; any other failure (a file in
        // use, a server down, a wrong password) is reported, never answered with an
        // empty company.
        const bool noExiste = archivoLocalInexistente(baseDatos) ||
                              (!FbDatabase::esLocal(baseDatos) && e.esArchivoInexistente());
        if (!noExiste) {
            mensajes::error(QStringLiteral("No se pudo conectar a la base de datos %1:\n%2")
                                .arg(baseDatos, e.mensaje()),
                            QStringLiteral("Error de conexión"));
            registraErrorArchivo(QStringLiteral("AbrirBD %1: %2").arg(baseDatos, e.mensaje()));
            return false;
        }
    }
    try {
        IBBasesD1->create();
    } catch (const FbError& e) {
        registraErrorArchivo(QStringLiteral("Crear %1: %2").arg(baseDatos, e.mensaje()));
        mensajes::error(QStringLiteral("Error al intentar crear base de datos"));
        return false;
    }
    return IBBasesD1->connected();
}

void TDMValdrik::limpiaRegistroConexiones(FbQuery& consulta)
{
    // Rows of connections the server no longer lists are left by workstations that
    // ended without disconnecting; they would show users who are not there.
    consulta.setSQL(QStringLiteral(
        "delete from GRSIS_GRSIS g where not exists (select 1 from MON$ATTACHMENTS a "
        "where a.MON$ATTACHMENT_ID = g.IdConexion)"));
    consulta.execute();
}

void TDMValdrik::registraConexionSistema(FbQuery& consulta)
{
    FbDatabase& db = consulta.database();
    {
        ::GralTablas generador(db);
        generador.agregaTablaGenerar(QStringLiteral("GRSIS_GRSIS"));
    }
    FbTransaction& tr = consulta.transaction();
    if (tr.inTransaction()) tr.commit();
    limpiaRegistroConexiones(consulta);
    QString usuario = Administrador >= 1 ? QStringLiteral("A-") + UsuarioActual : UsuarioActual;
    consulta.setSQL(QStringLiteral(
        "insert into GRSIS_GRSIS (IdConexion, FechaHora, SisVersion, Sistema, empresa, UsuarioSistema) "
        "values (current_connection, 'Now', :version, :sistema, :empresa, :usuario)"));
    consulta.paramByName(QStringLiteral("version")).setInteger(2026);
    consulta.paramByName(QStringLiteral("sistema")).setString(SistemaActual);
    consulta.paramByName(QStringLiteral("empresa")).setString(EmpresaActual);
    consulta.paramByName(QStringLiteral("usuario")).setString(usuario.left(20));
    consulta.execute();
    tr.commit();
}

bool TDMValdrik::conectaDataBase()
{
    ConectandoAlcance progreso(QStringLiteral("Conectandose a Base de Datos..."));
    if (IBBasesD1->connected()) desconectaDataBase();
    bool abierta = AbrirBD(QStringLiteral("%1:%2").arg(EmpDBServidor, EmpDBBaseDatos));
    if (abierta) {
        try {
            registraConexionSistema(*IBQuery2);
            progreso.mensaje(QStringLiteral("Verificando Archivos..."));
            {
                TIniFirebird ini(EmpresaActual, IBBasesD1, QString());
                ini.verificarTabla();
            }
            // The company's settings rows are the program's, whatever process opens it.
            const QString sistema = QStringLiteral("Valdrik.exe");
            instal.asigarConexion(EmpresaActual, IBBasesD1, sistema);
            if (!instal.avisos().isEmpty())
                mensajes::advierte(instal.avisos().join(QLatin1Char('\n')),
                                   Instalacion::tituloAvisos());
            // A verification that did not finish (another workstation held it, or a
            // table could not be brought up to date) stays requested for the next opening.
            const ResultadoVerificacion verificacion = verificaExistencia();
            if (!verificacion.aviso.isEmpty()) mensajes::advierte(verificacion.aviso);
            if (!verificacion.fallas.isEmpty())
                mensajes::error(verificacion.fallas.join(QLatin1Char('\n')));
            if (verificacion) {
                // the member of instal keeps what was read; only the store is reset
                TIniFirebird ini(EmpresaActual, IBBasesD1, sistema);
                ini.WriteString(asCapitulo, QStringLiteral("verificaArchivos"), QStringLiteral("0"));
            }
            logActividad->configura(IBBasesD1, Administrador, UsuarioActual, EmpresaActual, SistemaActual);
            logDocUsr->configura(IBBasesD1, Administrador, UsuarioActual, EmpresaActual, SistemaActual);
            logStats->configura(IBBasesD1, Administrador, UsuarioActual, EmpresaActual, SistemaActual,
                                CiaNom, RFCFiscal);
        } catch (const std::exception& e) {
            const QString texto = QString::fromLocal8Bit(e.what());
            registraErrorArchivo(QStringLiteral("conectaDataBase: %1").arg(texto));
            mensajes::error(QStringLiteral("Error al abrir la empresa:\n%1").arg(texto));
            IBBasesD1->close();
            abierta = false;
        }
    }
    progreso.mensaje(QStringLiteral("Conectando Insumos..."));
    conectaInsumos(instal.DBInsumos);
    progreso.mensaje(QStringLiteral("Conectando Instal. Secundaria..."));
    conectaSecundaria(instal.DBSecundaria);
    return abierta;
}

void TDMValdrik::desconectaDataBase()
{
    ConectandoAlcance progreso(QStringLiteral("Desconectandose..."));
    try {
        if (IBTransaction1->inTransaction()) IBTransaction1->commit();
    } catch (const FbError&) {
        // closing goes on: the connection is being released anyway
    }
    IBBasesD1->close();
    if (IBBasesInsumos->connected()) IBBasesInsumos->close();
}

bool TDMValdrik::abreAuxiliar(FbDatabase& db, const QString& nombre)
{
    if (db.connected()) db.close();
    poneCuenta(db, nombre);
    try {
        db.open();
    } catch (const FbError& e) {
        registraErrorArchivo(QStringLiteral("Conectar %1: %2").arg(nombre, e.mensaje()));
        return false;
    }
    try {
        FbTransaction tr(db);
        FbQuery q(db, &tr);
        registraConexionSistema(q);
    } catch (const std::exception& e) {
        registraErrorArchivo(QStringLiteral("Registro de conexión %1: %2")
                                 .arg(nombre, QString::fromLocal8Bit(e.what())));
    }
    return true;
}

bool TDMValdrik::conectaSecundaria(const QString& conexion)
{
    if (conexion == QLatin1String("*") || conexion.size() <= 1) return false;
    return abreAuxiliar(*IBBasesSecundaria, conexion);
}

bool TDMValdrik::conectaInsumos(const QString& conexion)
{
    if (conexion == QLatin1String("*") || conexion.size() <= 1) return false;
    if (!instal.esSalaCorte() && !instal.esEmbutidos()) return false;
    return abreAuxiliar(*IBBasesInsumos, conexion);
}

bool TDMValdrik::conectaAdicional(const QString& designacion)
{
    if (designacion == QLatin1String("*") || designacion.size() <= 1) return false;
    return abreAuxiliar(*IBBasesAdicional, designacion);
}
