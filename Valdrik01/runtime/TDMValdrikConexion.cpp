// Opening and closing the company database and the other databases of the session.
#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/TdConectando.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "schema/GralTablas.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <QSocketNotifier>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <mutex>
#include <optional>
#include <thread>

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

bool hayPantalla()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

std::atomic<int>& pendientes()
{
    static std::atomic<int> n{0};
    return n;
}

std::atomic<bool>& cancelarTodas()
{
    static std::atomic<bool> si{false};
    return si;
}

int tuboSenal[2] = {-1, -1};

void alRecibirSenal(int)
{
    const char c = 1;
    // Only what is safe in a signal handler: one write to our own pipe.
    [[maybe_unused]] const ssize_t n = ::write(tuboSenal[1], &c, 1);
}

// One attach on a thread of its own. A server that accepts the connection and never
// answers holds that thread only; when the user gives up, the thread keeps this state
// alive until the engine returns and then lets the attachment go with it.
struct Intento {
    std::mutex mutex;
    std::condition_variable listo;
    bool terminado = false;
    bool creada = false;
    std::unique_ptr<FbDatabase> db;
    std::optional<FbError> error;
};

std::shared_ptr<Intento> intentaEnHilo(const QString& nombre, bool crear, int espera)
{
    auto intento = std::make_shared<Intento>();
    auto db = std::make_unique<FbDatabase>();
    poneCuenta(*db, nombre);
    // The client's own wait bounded a little past the same setting: the time-out the
    // user sees is this program's (with its message), and a thread left behind by a
    // cancel or a time-out ends a few seconds later instead of minutes later.
    db->setEsperaConexion(espera + 5);
    const bool noExisteLocal = archivoLocalInexistente(nombre);
    ++pendientes();
    std::thread([intento, nombre, crear, noExisteLocal, db = std::move(db)]() mutable {
        std::optional<FbError> error;
        bool creada = false;
        try {
            db->open();
        } catch (const FbError& e) {
            // Only a database that does not exist is created; any other failure (a
            // damaged file, a file in use, a server down, a wrong password) is reported,
            // never answered with an empty company.
            const bool noExiste = noExisteLocal || (!FbDatabase::esLocal(nombre) && e.esArchivoInexistente());
            if (crear && noExiste) {
                try {
                    db->create();
                    creada = true;
                } catch (const FbError& e2) {
                    error = e2;
                }
            } else {
                error = e;
            }
        } catch (const std::exception& e) {
            error = FbError(QString::fromLocal8Bit(e.what()));
        }
        {
            std::lock_guard bloqueo(intento->mutex);
            intento->db = std::move(db);
            intento->error = error;
            intento->creada = creada;
            intento->terminado = true;
        }
        intento->listo.notify_all();
        --pendientes();
    }).detach();
    return intento;
}

// The engine's words for a local file that another process holds ("I/O error during
// "lock" operation for file ...").
bool esArchivoEnUso(const QString& nombre, const FbError& e)
{
    return FbDatabase::esLocal(nombre) && e.contiene(fbcodigo::io_error) &&
           e.mensaje().contains(QLatin1String("\"lock\""), Qt::CaseInsensitive);
}

QString lugarDe(const QString& nombre)
{
    const QString archivo = FbDatabase::archivo(nombre);
    if (FbDatabase::esLocal(nombre)) return QStringLiteral("«%1»").arg(archivo);
    return QStringLiteral("«%1» del servidor %2").arg(archivo, nombre.left(nombre.indexOf(QLatin1Char(':'))));
}

}  // namespace

ErrorConexion::ErrorConexion(Causa causa, const QString& texto, const QString& detalle)
    : std::runtime_error((detalle.isEmpty() ? texto : texto + QStringLiteral("\n\nDetalle: ") + detalle)
                             .toLocal8Bit()
                             .toStdString()),
      causa_(causa),
      texto_(texto),
      detalle_(detalle)
{
}

QString ErrorConexion::completo() const
{
    return detalle_.isEmpty() ? texto_ : texto_ + QStringLiteral("\n\nDetalle: ") + detalle_;
}

QString textoDeError(const std::exception& e)
{
    if (const auto* c = dynamic_cast<const ErrorConexion*>(&e)) return c->completo();
    if (const auto* f = dynamic_cast<const FbError*>(&e))
        return ErrorConexion(ErrorConexion::Causa::Fallo,
                             QStringLiteral("La base de datos no pudo completar la operación."),
                             f->mensaje())
            .completo();
    return QString::fromLocal8Bit(e.what());
}

void TDMValdrik::abreBaseEmpresa(const QString& baseDatos, bool crear)
{
    // The user name and password of the caller are not the database's: the company
    // databases are opened with the installation's administrator account.
    if (IBBasesD1->connected()) IBBasesD1->close();
    if (baseDatos.trimmed().isEmpty() || FbDatabase::archivo(baseDatos).trimmed().isEmpty())
        throw ErrorConexion(ErrorConexion::Causa::Fallo,
                            QStringLiteral("La empresa no tiene indicada su base de datos."));
    // A new local company is created by its first login; its folder must exist by then.
    if (crear && archivoLocalInexistente(baseDatos)) {
        const QFileInfo info(FbDatabase::archivo(baseDatos));
        if (info.isAbsolute()) QDir().mkpath(info.absolutePath());
    }

    std::optional<ConectandoAlcance> ventana;
    if (hayPantalla()) ventana.emplace(QStringLiteral("Conectandose a Base de Datos..."));
    struct SinCancelar {
        ~SinCancelar()
        {
            if (dConectando) dConectando->permiteCancelar(false);
        }
    } sinCancelar;
    if (dConectando) dConectando->permiteCancelar(true);

    const std::shared_ptr<Intento> intento = intentaEnHilo(baseDatos, crear, qMax(1, esperaConexion));
    const qint64 limite = qint64(qMax(1, esperaConexion)) * 1000;
    QElapsedTimer transcurrido;
    transcurrido.start();
    {
        // Most attaches (a local file, a server that answers) end in a moment: they are
        // waited for here, without turning the event loop.
        std::unique_lock bloqueo(intento->mutex);
        intento->listo.wait_for(bloqueo, std::chrono::milliseconds(150),
                                [&] { return intento->terminado; });
    }
    for (;;) {
        {
            std::lock_guard bloqueo(intento->mutex);
            if (intento->terminado) break;
        }
        if ((dConectando && dConectando->cancelado()) || cancelarTodas())
            throw ErrorConexion(ErrorConexion::Causa::Cancelada,
                                QStringLiteral("Se canceló la conexión a la base de datos %1.")
                                    .arg(lugarDe(baseDatos)));
        if (transcurrido.elapsed() >= limite)
            throw ErrorConexion(
                ErrorConexion::Causa::SinRespuesta,
                QStringLiteral("La base de datos %1 no respondió en %2 segundos. Revise que el "
                               "servidor de Firebird esté en marcha y que la red funcione.")
                    .arg(lugarDe(baseDatos))
                    .arg(qMax(1, esperaConexion)));
        if (hayPantalla()) {
            // The cancel button must answer while the attach waits.
            QEventLoop espera;
            QTimer::singleShot(20, &espera, &QEventLoop::quit);
            espera.exec();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::lock_guard bloqueo(intento->mutex);
    if (intento->error) {
        const FbError& e = *intento->error;
        registraErrorArchivo(QStringLiteral("AbrirBD %1: %2").arg(baseDatos, e.mensaje()));
        if (esArchivoEnUso(baseDatos, e))
            throw ErrorConexion(ErrorConexion::Causa::EnUso,
                                QStringLiteral("La empresa ya está abierta en otro programa de este "
                                               "equipo; para trabajar desde varias sesiones use un "
                                               "servidor Firebird."),
                                e.mensaje());
        throw ErrorConexion(ErrorConexion::Causa::Fallo,
                            (intento->creada || !crear || !archivoLocalInexistente(baseDatos)
                                 ? QStringLiteral("No se pudo conectar a la base de datos %1.")
                                 : QStringLiteral("No se pudo crear la base de datos %1."))
                                .arg(lugarDe(baseDatos)),
                            e.mensaje());
    }
    IBBasesD1->tomaConexion(*intento->db);
}

bool TDMValdrik::hayConexionesPendientes() { return pendientes() > 0; }

void TDMValdrik::cancelaConexiones() { cancelarTodas() = true; }

void TDMValdrik::instalaTerminacion(std::function<void()> alTerminar)
{
    if (tuboSenal[0] >= 0) return;
    if (::pipe2(tuboSenal, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* aviso = new QSocketNotifier(tuboSenal[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [alTerminar = std::move(alTerminar)] {
        char c[16];
        while (::read(tuboSenal[0], c, sizeof c) > 0) {
        }
        cancelarTodas() = true;
        if (alTerminar) alTerminar();
    });
    struct sigaction accion {};
    accion.sa_handler = alRecibirSenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &accion, nullptr);
    ::sigaction(SIGINT, &accion, nullptr);
}

int TDMValdrik::fin(int estado)
{
    if (!hayConexionesPendientes()) return estado;
    std::fflush(nullptr);
    std::quick_exit(estado);
}

bool TDMValdrik::AbrirBD(const QString& baseDatos, const QString&, const QString&)
{
    try {
        abreBaseEmpresa(baseDatos, true);
        return IBBasesD1->connected();
    } catch (const ErrorConexion& e) {
        registraErrorArchivo(e.completo());
        if (e.causa() != ErrorConexion::Causa::Cancelada)
            mensajes::error(e.completo(), QStringLiteral("Error de conexión"));
        return false;
    }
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
    // Whatever the caller's query was reading is over; the registration is an operation
    // of its own.
    FbTransaction& tr = consulta.transaction();
    if (tr.inTransaction()) tr.commit();
    UnidadTrabajo unidad(db);
    FbQuery q(db, &unidad.transaccion());
    // The clean-up and the connection's own row are kept or dropped together.
    unidad.ejecuta([&] { limpiaRegistroConexiones(q); });
    QString usuario = Administrador >= 1 ? QStringLiteral("A-") + UsuarioActual : UsuarioActual;
    q.setSQL(QStringLiteral(
        "insert into GRSIS_GRSIS (IdConexion, FechaHora, SisVersion, Sistema, empresa, UsuarioSistema) "
        "values (current_connection, 'Now', :version, :sistema, :empresa, :usuario)"));
    q.paramByName(QStringLiteral("version")).setInteger(2026);
    q.paramByName(QStringLiteral("sistema")).setString(SistemaActual);
    q.paramByName(QStringLiteral("empresa")).setString(EmpresaActual);
    q.paramByName(QStringLiteral("usuario")).setString(usuario.left(20));
    unidad.ejecuta([&q] { q.execute(); });
    unidad.commit();
}

void TDMValdrik::abreEmpresaSesion()
{
    empresaPreparada_ = false;
    ConectandoAlcance progreso(QStringLiteral("Conectandose a Base de Datos..."));
    if (IBBasesD1->connected()) desconectaDataBase();
    abreBaseEmpresa(QStringLiteral("%1:%2").arg(EmpDBServidor, EmpDBBaseDatos), true);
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
    } catch (const ErrorConexion&) {
        IBBasesD1->close();
        throw;
    } catch (const FbError& e) {
        IBBasesD1->close();
        throw ErrorConexion(ErrorConexion::Causa::Fallo,
                            QStringLiteral("No se pudo abrir la empresa «%1»: la base de datos "
                                           "rechazó una operación.")
                                .arg(EmpresaActual),
                            e.mensaje());
    } catch (const std::exception& e) {
        IBBasesD1->close();
        throw ErrorConexion(ErrorConexion::Causa::Fallo,
                            QStringLiteral("No se pudo abrir la empresa «%1».").arg(EmpresaActual),
                            QString::fromLocal8Bit(e.what()));
    }
    progreso.mensaje(QStringLiteral("Conectando Insumos..."));
    conectaInsumos(instal.DBInsumos);
    progreso.mensaje(QStringLiteral("Conectando Instal. Secundaria..."));
    conectaSecundaria(instal.DBSecundaria);
}

bool TDMValdrik::conectaDataBase()
{
    if (empresaPreparada_) {
        empresaPreparada_ = false;
        if (IBBasesD1->connected()) return true;
    }
    try {
        abreEmpresaSesion();
        return true;
    } catch (const ErrorConexion& e) {
        registraErrorArchivo(QStringLiteral("conectaDataBase: %1").arg(e.completo()));
        if (e.causa() != ErrorConexion::Causa::Cancelada)
            mensajes::error(e.completo(), QStringLiteral("Error al abrir la empresa"));
        return false;
    }
}

void TDMValdrik::desconectaDataBase()
{
    empresaPreparada_ = false;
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
