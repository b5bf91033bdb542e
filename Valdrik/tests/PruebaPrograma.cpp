#include "PruebaPrograma.h"

#include "PruebaBD.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace prueba {

void EntornoPrograma::SetUp()
{
    dir_ = archivoNuevo(QStringLiteral("programa"));
    dir_.chop(4);  // a folder, not a database file
    QDir().mkpath(dir_);
    ini_ = dir_ + QStringLiteral("/Valdrik.INI");
    qputenv("VALDRIK_INI", ini_.toLocal8Bit());
    dm_ = std::make_unique<TDMValdrik>();
    EmpresaActual.clear();
    UsuarioActual.clear();
    ClaveUsuario.clear();
    CiaNom.clear();
    RFCFiscal.clear();
    EmpDBServidor.clear();
    EmpDBBaseDatos.clear();
    Administrador = 0;
    SucursalRemota = 0;
    bloqueaClte = 0;
    SistemaActual = QStringLiteral("Valdrik");
}

void EntornoPrograma::TearDown()
{
    dm_.reset();
    qunsetenv("VALDRIK_INI");
}

QString EntornoPrograma::agregaEmpresa(const QString& nombre, const QStringList& modulos,
                                       const QString& claveAdmin, bool md5Heredado)
{
    // Each company its own file, also when two names begin alike.
    const QString base = copiaPlantilla(QString::number(bases_.size()) + nombre.left(8));
    bases_[nombre] = base;
    IniFile ini(ini_);
    ini.WriteString(QStringLiteral("Empresas"), nombre, QStringLiteral(":") + base);
    ini.WriteString(QStringLiteral("Cianom"), nombre, nombre + QStringLiteral(" S.A. de C.V."));
    ini.WriteString(nombre, QStringLiteral("SucursalRemota"), QStringLiteral("0"));
    ini.WriteString(nombre, QStringLiteral("RFCFiscal"), QStringLiteral("AAA010101AAA"));
    ini.WriteString(nombre, QStringLiteral("DBServidor"), QString());
    ini.WriteString(nombre, QStringLiteral("DBBaseDatos"), base);
    ini.WriteString(QStringLiteral("Claves de Administrador"), nombre,
                    md5Heredado ? claves::md5Ansi(claveAdmin) : claves::hashSalado(claveAdmin, 1000));
    for (const QString& m : modulos) ini.WriteString(nombre, m, QStringLiteral("Si"));
    return base;
}

QString EntornoPrograma::baseDe(const QString& empresa) const { return bases_.at(empresa); }

void EntornoPrograma::agregaUsuario(const QString& empresa, const QString& usuario,
                                    const QString& entrada, const std::map<QString, QString>& valores)
{
    auto db = abreLocal(baseDe(empresa));
    TIniFirebird ini(empresa, db.get(), QString());
    ini.verificarTabla();
    ini.WriteString(QStringLiteral("Usuarios"), usuario, entrada);
    for (const auto& [clave, valor] : valores) ini.WriteString(usuario, clave, valor);
}

QString EntornoPrograma::leeStore(const QString& empresa, const QString& seccion, const QString& clave)
{
    auto db = abreLocal(baseDe(empresa));
    TIniFirebird ini(empresa, db.get(), QString());
    return ini.ReadString(seccion, clave, QStringLiteral("<falta>"));
}

void EntornoPrograma::sesion(const QString& empresa, const QString& usuario, int administrador)
{
    EmpresaActual = empresa;
    UsuarioActual = usuario;
    Administrador = administrador;
    CiaNom = empresa + QStringLiteral(" S.A. de C.V.");
    RFCFiscal = QStringLiteral("AAA010101AAA");
    EmpDBServidor.clear();
    EmpDBBaseDatos = baseDe(empresa);
}

ServidorFalso::ServidorFalso(int estado, const QString& registro) : registro_(registro)
{
    QFile::remove(registro_);
    proceso_.start(QStringLiteral(VALDRIK_PYTHON3),
                   {QStringLiteral(VALDRIK_TESTS_DIR "/servidor_estadisticas.py"),
                    QString::number(estado), registro_});
    if (!proceso_.waitForStarted(5000)) return;
    for (int i = 0; i < 100 && !proceso_.canReadLine(); ++i) proceso_.waitForReadyRead(100);
    const QString linea = QString::fromUtf8(proceso_.readLine()).trimmed();
    if (linea.startsWith(QLatin1String("PORT ")))
        url_ = QStringLiteral("http://127.0.0.1:%1").arg(linea.mid(5));
}

ServidorFalso::~ServidorFalso()
{
    if (proceso_.state() != QProcess::NotRunning) {
        proceso_.terminate();
        if (!proceso_.waitForFinished(3000)) {
            proceso_.kill();
            proceso_.waitForFinished(3000);
        }
    }
}

QStringList ServidorFalso::cuerpos() const
{
    QStringList l;
    QFile f(registro_);
    if (!f.open(QIODevice::ReadOnly)) return l;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (!linea.trimmed().isEmpty())
            l << QJsonDocument::fromJson(linea).object().value(QStringLiteral("cuerpo")).toString();
    return l;
}

QStringList ServidorFalso::rutas() const
{
    QStringList l;
    QFile f(registro_);
    if (!f.open(QIODevice::ReadOnly)) return l;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (!linea.trimmed().isEmpty())
            l << QJsonDocument::fromJson(linea).object().value(QStringLiteral("ruta")).toString();
    return l;
}

}  // namespace prueba
