#include "runtime/Vldlog.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/ui/Mensajes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString kLogg3 = QStringLiteral("LOGG3_LOGGING");
const QString kLousr = QStringLiteral("LOUSR_LOGGING");
const QString kGrsta = QStringLiteral("GRSTA_GRSTA");

const QString kCreaLogg3 = QStringLiteral(
    "create table LOGG3_LOGGING (\n"
    "  UUID varchar(40) not null,\n"
    "  LINEA integer,\n"
    "  FECHA timestamp,\n"
    "  USUARIO varchar(20),\n"
    "  SISTEMA varchar(255),\n"
    "  EMPRESA varchar(255),\n"
    "  PANTALLA varchar(120),\n"
    "  CODLINEA integer,\n"
    "  ERROR blob sub_type 1,\n"
    "  DATOS blob sub_type 1,\n"
    "  IMAGEN blob sub_type 0,\n"
    "  TIPOERROR varchar(80),\n"
    "  TIPO integer,\n"
    "  SERIE varchar(5),\n"
    "  NODOCTO integer,\n"
    "  IP varchar(80),\n"
    "  HOSTNAME varchar(80),\n"
    "  constraint PXLOGG3_LOGGING primary key (UUID))");
// The screens look rows up by date; the on/off check looks for line 0.
const QStringList kIndicesLogg3 = {
    QStringLiteral("create index PX2LOGG3_LOGGING on LOGG3_LOGGING (FECHA, USUARIO, IP)"),
    QStringLiteral("create index PX3LOGG3_LOGGING on LOGG3_LOGGING (LINEA, FECHA)")};

const QString kCreaLousr = QStringLiteral(
    "create table LOUSR_LOGGING (\n"
    "  UUID varchar(40) not null,\n"
    "  FECHA timestamp,\n"
    "  LINEA integer,\n"
    "  SISTEMA varchar(255),\n"
    "  EMPRESA varchar(255),\n"
    "  TIPO integer,\n"
    "  SERIE varchar(5),\n"
    "  NODOCTO integer,\n"
    "  ACCION integer,\n"
    "  DATOSANT blob sub_type 1,\n"
    "  DATOSNVO blob sub_type 1,\n"
    "  USUARIO varchar(20),\n"
    "  OTROUSUARIO varchar(255),\n"
    "  SUPERVISOR varchar(255),\n"
    "  RAZON blob sub_type 1,\n"
    "  IP varchar(80),\n"
    "  NOMPANTALLA varchar(255),\n"
    "  TITULO varchar(255),\n"
    "  constraint PXLOUSR_LOGGING primary key (UUID))");
const QString kDropPx2Lousr = QStringLiteral("drop index PX2LOUSR_LOGGING");
const QString kCreaPx2Lousr =
    QStringLiteral("create index PX2LOUSR_LOGGING on LOUSR_LOGGING (FECHA, USUARIO, IP)");
const QString kDropPx3Lousr = QStringLiteral("drop index PX3LOUSR_LOGGING");
const QString kCreaPx3Lousr =
    QStringLiteral("create index PX3LOUSR_LOGGING on LOUSR_LOGGING (LINEA, FECHA)");

// The client address as the server sees it: null under the embedded engine. Cut to the
// column, so that a long (IPv6) address never makes the row fail.
// The server writes it with the client's port ("127.0.0.1/40498"); it is kept as given.
QString direccionCliente(int largo)
{
    return QStringLiteral("(select substring(a.MON$REMOTE_ADDRESS from 1 for %1)\n"
                          "  from MON$ATTACHMENTS a\n"
                          "  where a.MON$ATTACHMENT_ID = current_connection)")
        .arg(largo);
}

const QString kInsertaLogg3 = QStringLiteral(
    "insert into LOGG3_LOGGING (UUID, LINEA, FECHA, USUARIO, SISTEMA, EMPRESA, PANTALLA,\n"
    "  CODLINEA, ERROR, DATOS, TIPOERROR, TIPO, SERIE, NODOCTO, IP)\n"
    "values (:uuid, 1, :fecha, :usuario, :sistema, :empresa, :pantalla, :codlinea,\n"
    "  :error, :datos, :tipoerror, :tipo, :serie, :nodocto, %1)")
    .arg(direccionCliente(80));

const QString kInsertaLousr = QStringLiteral(
    "insert into LOUSR_LOGGING (UUID, FECHA, LINEA, SISTEMA, EMPRESA, TIPO, SERIE, NODOCTO,\n"
    "  ACCION, DATOSANT, DATOSNVO, USUARIO, OTROUSUARIO, SUPERVISOR, RAZON, IP, NOMPANTALLA,\n"
    "  TITULO)\n"
    "values (:uuid, current_timestamp, :linea, :sistema, :empresa, :tipo, :serie, :nodocto,\n"
    "  :accion, :datosant, :datosnvo, :usuario, :otrousuario, :supervisor, :razon, %1,\n"
    "  :nompantalla, :titulo)")
    .arg(direccionCliente(80));

const QString kInsertaGrsta = QStringLiteral(
    "insert into GRSTA_GRSTA (UUID, FECHA, LINEA, SISTEMA, EMPRESA, CIANOM, RFCCLAVE, USUARIO,\n"
    "  IP, NOMPANTALLA, NOMCONTROL, ENVIADO, IDCONEXION, CONEXION)\n"
    "values (:uuid, :fecha, 1, :sistema, :empresa, :cianom, :rfcclave, :usuario, %1,\n"
    "  :nompantalla, :nomcontrol, 0, current_connection, :conexion)")
    .arg(direccionCliente(30));

QString nuevoUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QString textoDe(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const FbError*>(&e)) return fb->mensaje();
    return QString::fromLocal8Bit(e.what());
}

QString tipoError(int tipo)
{
    switch (tipo) {
    case 2: return QStringLiteral("ERROR");
    case 3: return QStringLiteral("EMAILENVIO");
    default: return QStringLiteral("NOTICIA");
    }
}

QMutex& mutexArchivo()
{
    static QMutex m;
    return m;
}

}  // namespace

// ---------------------------------------------------------------- error log file

QString archivoErrores()
{
    const QString ruta = qEnvironmentVariable("VALDRIK_ERRORES");
    if (!ruta.isEmpty()) return ruta;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.valdrik");
    return dir + QStringLiteral("/errores.log");
}

void registraErrorArchivo(const QString& texto)
{
    QMutexLocker bloqueo(&mutexArchivo());
    const QString ruta = archivoErrores();
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // One entry per line; the lines of a long text follow indented so entries stay apart.
    QString entrada =
        reloj::ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    entrada += QStringLiteral("  ") + texto;
    entrada.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    entrada.replace(QLatin1Char('\n'), QStringLiteral("\n\t"));
    entrada += QLatin1Char('\n');
    archivo.write(entrada.toUtf8());
}

// ---------------------------------------------------------------- cLogBase

cLogBase::cLogBase() = default;

cLogBase::~cLogBase()
{
    qInserta_.reset();
    qConsulta_.reset();
    tr_.reset();  // rolls back what a failure may have left open
}

void cLogBase::configuraBase(FbDatabase* baseDatos, int administrador, const QString& usuario,
                             const QString& empresa, const QString& sistema)
{
    QMutexLocker bloqueo(&mutex_);
    if (baseDatos != db_) {
        qInserta_.reset();
        qConsulta_.reset();
        tr_.reset();
        db_ = baseDatos;
        if (db_) {
            tr_ = std::make_unique<FbTransaction>(*db_, FbTransaction::Modo::LecturaEscritura);
            qConsulta_ = std::make_unique<FbQuery>(*db_, tr_.get());
            qInserta_ = std::make_unique<FbQuery>(*db_, tr_.get());
        }
    }
    administrador_ = administrador;
    usuario_ = usuario;
    empresa_ = empresa;
    sistema_ = sistema;
    tablaLista_ = false;
}

QString cLogBase::usuarioRegistro(const QString& prefijoAdministrador) const
{
    return ((administrador_ > 0 ? prefijoAdministrador : QString()) + usuario_).left(20);
}

FbDatabase& cLogBase::conectada()
{
    if (!db_) throw FbError(QStringLiteral("El registro no tiene base de datos configurada"));
    if (!db_->connected()) throw FbError(QStringLiteral("La base de datos no está conectada"));
    return *db_;
}

bool cLogBase::existeTabla(const QString& tabla)
{
    // In the log's own transaction: FbDatabase::existeTabla would make a transaction on the
    // shared attachment, which a services thread must not do.
    qConsulta_->setSQL(QStringLiteral(
        "select count(*) as N from RDB$RELATIONS where RDB$RELATION_NAME = :nombre"));
    qConsulta_->paramByName("nombre").setString(tabla);
    qConsulta_->open();
    const bool hay = qConsulta_->fieldByName("N").asInteger() > 0;
    qConsulta_->close();
    return hay;
}

void cLogBase::creaTabla(const QString& tabla, const QString& crea, const QStringList& indices)
{
    FbDatabase& db = conectada();
    if (tr_->inTransaction()) tr_->commit();
    try {
        db.ejecuta(crea, tr_.get());
        tr_->commit();
    } catch (const FbError&) {
        deshace();
        if (!existeTabla(tabla)) throw;
        tr_->commit();
        return;  // another workstation made it, and its indices with it
    }
    for (const QString& indice : indices) {
        try {
            db.ejecuta(indice, tr_.get());
            tr_->commit();
        } catch (const FbError& e) {
            deshace();
            registraErrorArchivo(
                QStringLiteral("%1: no se creó un índice: %2").arg(tabla, e.mensaje()));
        }
    }
}

bool cLogBase::hayMarca(const QString& sql)
{
    qConsulta_->setSQL(sql);
    qConsulta_->open();
    const bool hay = !qConsulta_->eof();
    qConsulta_->close();
    return hay;
}

void cLogBase::deshace()
{
    if (!tr_ || !tr_->inTransaction()) return;
    tr_->deshaceSinFallar();
}

// ---------------------------------------------------------------- cLog

void cLog::configura(FbDatabase* baseDatos, int administrador, const QString& usuario,
                     const QString& empresa, const QString& sistema)
{
    configuraBase(baseDatos, administrador, usuario, empresa, sistema);
}

void cLog::aseguraTabla()
{
    if (tablaLista_) return;
    conectada();
    if (!existeTabla(kLogg3)) creaTabla(kLogg3, kCreaLogg3, kIndicesLogg3);
    tablaLista_ = true;
}

void cLog::Abrir()
{
    QMutexLocker bloqueo(&mutex_);
    try {
        tablaLista_ = false;
        aseguraTabla();
        tr_->commit();
    } catch (const std::exception& e) {
        deshace();
        tablaLista_ = false;
        registraErrorArchivo(
            QStringLiteral("%1: no se pudo crear la tabla: %2").arg(kLogg3, textoDe(e)));
    }
}

void cLog::guardaRegistro(int tipo, const QString& mensaje, const QString& pantalla, int linea,
                          const QString& datos, int tipoDocto, const QString& serie, int noDocto)
{
    QMutexLocker bloqueo(&mutex_);
    const QString tipoerror = tipoError(tipo);
    try {
        aseguraTabla();
        if (hayMarca(QStringLiteral("select first 1 LINEA from LOGG3_LOGGING where LINEA = 0"))) {
            tr_->commit();
            return;
        }
        FbQuery& q = *qInserta_;
        q.setSQL(kInsertaLogg3);
        q.paramByName("uuid").setString(nuevoUuid());
        q.paramByName("fecha").setDateTime(reloj::ahora());
        q.paramByName("usuario").setString(usuarioRegistro(QStringLiteral("A - ")));
        q.paramByName("sistema").setString(sistema_.left(255));
        q.paramByName("empresa").setString(empresa_.left(255));
        q.paramByName("pantalla").setString(pantalla.left(120));
        q.paramByName("codlinea").setInteger(linea);
        q.paramByName("error").setString(mensaje);
        q.paramByName("datos").setString(datos);
        q.paramByName("tipoerror").setString(tipoerror);
        q.paramByName("tipo").setInteger(tipoDocto);
        q.paramByName("serie").setString(serie.trimmed().left(5));
        q.paramByName("nodocto").setInteger(noDocto);
        q.execute();
        tr_->commit();
    } catch (const std::exception& e) {
        // The caller may be handling an error of its own: it must get control back.
        deshace();
        tablaLista_ = false;
        registraErrorArchivo(QStringLiteral("%1: no se registró %2 de %3:%4 \"%5\" (%6): %7")
                                 .arg(kLogg3, tipoerror, pantalla, QString::number(linea), mensaje,
                                      datos, textoDe(e)));
    }
}

// ---------------------------------------------------------------- cLogDocUsr

void cLogDocUsr::configura(FbDatabase* baseDatos, int administrador, const QString& usuario,
                           const QString& empresa, const QString& sistema)
{
    configuraBase(baseDatos, administrador, usuario, empresa, sistema);
}

void cLogDocUsr::aseguraTabla()
{
    if (tablaLista_) return;
    conectada();
    if (!existeTabla(kLousr)) creaTabla(kLousr, kCreaLousr, {kCreaPx2Lousr, kCreaPx3Lousr});
    tablaLista_ = true;
}

void cLogDocUsr::Abrir()
{
    {
        QMutexLocker bloqueo(&mutex_);
        try {
            tablaLista_ = false;
            aseguraTabla();
            tr_->commit();
        } catch (const std::exception& e) {
            deshace();
            tablaLista_ = false;
            registraErrorArchivo(
                QStringLiteral("%1: no se pudo crear la tabla: %2").arg(kLousr, textoDe(e)));
            return;
        }
    }
    modificaTabla();
}

void cLogDocUsr::modificaTabla()
{
    QMutexLocker bloqueo(&mutex_);
    if (!db_ || !db_->connected()) return;
    try {
        if (tr_->inTransaction()) tr_->commit();
    } catch (const FbError&) {
        deshace();
    }
    auto ejecuta = [this](const QString& sql) {
        try {
            db_->ejecuta(sql, tr_.get());
            tr_->commit();
            return QString();
        } catch (const FbError& e) {
            deshace();
            return e.mensaje();
        }
    };
    // A drop fails when the index is missing or in use by another connection; only a
    // create that fails after its drop went through leaves the table without the index.
    const std::pair<QString, QString> pasos[] = {{kDropPx2Lousr, kCreaPx2Lousr},
                                                 {kDropPx3Lousr, kCreaPx3Lousr}};
    for (const auto& [quita, crea] : pasos) {
        const bool quitado = ejecuta(quita).isNull();
        const QString fallo = ejecuta(crea);
        if (quitado && !fallo.isNull())
            registraErrorArchivo(
                QStringLiteral("%1: no se creó un índice: %2").arg(kLousr, fallo));
    }
}

void cLogDocUsr::guardaRegistro(int accion, int tipo, const QString& serie, int nodocto,
                                const QString& otroUsuario, const QString& supervisor,
                                const QString& razon, const QString& datosAnt,
                                const QString& datosNvo, const QString& titulo,
                                const QString& nomPantalla, int linea)
{
    QMutexLocker bloqueo(&mutex_);
    try {
        aseguraTabla();
        if (hayMarca(QStringLiteral("select first 1 LINEA from LOUSR_LOGGING where LINEA = 0"))) {
            tr_->commit();
            return;
        }
        FbQuery& q = *qInserta_;
        q.setSQL(kInsertaLousr);
        q.paramByName("uuid").setString(nuevoUuid());
        // Line 0 is the marker that switches the log off: an entry must never be one.
        q.paramByName("linea").setInteger(linea == 0 ? 1 : linea);
        q.paramByName("sistema").setString(sistema_.left(255));
        q.paramByName("empresa").setString(empresa_.left(255));
        q.paramByName("tipo").setInteger(tipo);
        q.paramByName("serie").setString(serie.left(5));
        q.paramByName("nodocto").setInteger(nodocto);
        q.paramByName("accion").setInteger(accion);
        q.paramByName("datosant").setString(datosAnt);
        q.paramByName("datosnvo").setString(datosNvo);
        q.paramByName("usuario").setString(usuarioRegistro(QStringLiteral("A-")));
        q.paramByName("otrousuario").setString(otroUsuario.left(255));
        q.paramByName("supervisor").setString(supervisor.left(255));
        q.paramByName("razon").setString(razon);
        q.paramByName("nompantalla").setString(nomPantalla.left(255));
        q.paramByName("titulo").setString(titulo.left(255));
        q.execute();
        tr_->commit();
    } catch (const std::exception& e) {
        deshace();
        tablaLista_ = false;
        registraErrorArchivo(
            QStringLiteral("%1: no se registró la acción %2 de %3 (%4 %5-%6): %7")
                .arg(kLousr, QString::number(accion), nomPantalla, QString::number(tipo), serie,
                     QString::number(nodocto), textoDe(e)));
    }
}

// ---------------------------------------------------------------- cLogStats

void cLogStats::configura(FbDatabase* baseDatos, int administrador, const QString& usuario,
                          const QString& empresa, const QString& sistema, const QString& ciaNom,
                          const QString& rfcFiscal)
{
    configuraBase(baseDatos, administrador, usuario, empresa, sistema);
    QMutexLocker bloqueo(&mutex_);
    ciaNom_ = ciaNom;
    rfcFiscal_ = rfcFiscal;
}

void cLogStats::guardaRegistro(const QString& nomPantalla, const QString& nomControl)
{
    QString fallo;
    {
        QMutexLocker bloqueo(&mutex_);
        try {
            FbDatabase& db = conectada();
            if (!tablaLista_) {
                tablaLista_ = existeTabla(kGrsta);
                if (!tablaLista_) {
                    tr_->commit();
                    return;
                }
            }
            if (hayMarca(QStringLiteral(
                    "select first 1 LINEA from GRSTA_GRSTA where UUID = 'A' and LINEA = 0"))) {
                tr_->commit();
                return;
            }
            FbQuery& q = *qInserta_;
            q.setSQL(kInsertaGrsta);
            q.paramByName("uuid").setString(nuevoUuid());
            q.paramByName("fecha").setDateTime(reloj::ahora());
            q.paramByName("sistema").setString(sistema_.left(512));
            q.paramByName("empresa").setString(empresa_.left(512));
            q.paramByName("cianom").setString(ciaNom_.left(512));
            q.paramByName("rfcclave").setString(rfcFiscal_.left(20));
            q.paramByName("usuario").setString(usuarioRegistro(QStringLiteral("A-")));
            q.paramByName("nompantalla").setString(nomPantalla.left(255));
            q.paramByName("nomcontrol").setString(nomControl.left(255));
            q.paramByName("conexion").setString(db.databaseName().left(512));
            q.execute();
            tr_->commit();
            return;
        } catch (const std::exception& e) {
            deshace();
            tablaLista_ = false;
            fallo = QStringLiteral("%1 - %2").arg(133).arg(textoDe(e));
        }
    }
    registraErrorArchivo(QStringLiteral("%1: %2").arg(kGrsta, fallo));
    // Outside the lock: a box asked for from a services thread waits for the main thread,
    // which may be about to record a click itself.
    mensajes::error(fallo);
}
