#include "PruebaBD.h"

#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>
#include <gtest/gtest.h>

namespace prueba {

namespace {
QString leeArchivo(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString nombrePrueba()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString n = info ? QString("%1.%2").arg(info->test_suite_name(), info->name())
                     : QStringLiteral("sin_prueba");
    n.replace('/', '_');
    return n;
}
}  // namespace

QString dirPruebas()
{
    // The run's folder sits beside bin/ in the build tree unless the caller names one.
    QString d = qEnvironmentVariable("VALDRIK_TEST_DIR");
    if (d.isEmpty()) d = QDir(QCoreApplication::applicationDirPath() + "/../testdata").absolutePath();
    QDir().mkpath(d);
    return d;
}

QString plantilla() { return dirPruebas() + "/plantilla.fdb"; }

namespace {
// A run makes well over a thousand copies of the template: they go when their test ends.
QStringList& creados()
{
    static QStringList l;
    return l;
}
}  // namespace

void borraArchivosCreados()
{
    if (!qEnvironmentVariableIsEmpty("VALDRIK_CONSERVA_PRUEBAS")) return;
    for (const QString& ruta : creados()) QFile::remove(ruta);
    creados().clear();
}

namespace {
// The file name of this test's database: the test, the process and the suffix.
QString nombreArchivo(const QString& sufijo)
{
    return QString("%1-%2%3.fdb")
        .arg(nombrePrueba())
        .arg(QCoreApplication::applicationPid())
        .arg(sufijo.isEmpty() ? QString() : "-" + sufijo);
}
}  // namespace

QString archivoNuevo(const QString& sufijo)
{
    const QString dir = dirPruebas() + "/casos";
    QDir().mkpath(dir);
    const QString ruta = dir + QLatin1Char('/') + nombreArchivo(sufijo);
    QFile::remove(ruta);
    creados() << ruta;
    return ruta;
}

QString copiaPlantilla(const QString& sufijo)
{
    const QString origen = plantilla();
    if (!QFile::exists(origen))
        throw std::runtime_error("no existe la plantilla de pruebas: " + origen.toStdString());
    const QString destino = archivoNuevo(sufijo);
    if (!QFile::copy(origen, destino))
        throw std::runtime_error("no se pudo copiar la plantilla a " + destino.toStdString());
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    return destino;
}

std::unique_ptr<FbDatabase> abreLocal(const QString& archivo)
{
    auto db = std::make_unique<FbDatabase>();
    db->setDatabaseName(archivo);
    db->setForcedWrites(false);
    db->open();
    return db;
}

std::unique_ptr<FbDatabase> baseVacia(const QString& sufijo)
{
    auto db = std::make_unique<FbDatabase>();
    db->setDatabaseName(archivoNuevo(sufijo.isEmpty() ? QStringLiteral("vacia") : sufijo));
    db->setForcedWrites(false);
    db->create();
    return db;
}

namespace {
// A test that works through the server fails, loudly, when the run's server is not
// there: skipping it would let a run go green with no multi-workstation coverage.
QString dirServidor()
{
    const QString dir = dirPruebas() + "/servidor";
    if (!QFile::exists(dir + "/port") || !QFile::exists(dir + "/password"))
        throw std::runtime_error("el servidor Firebird de pruebas no arrancó (no hay " +
                                 dir.toStdString() + "/port); vea valdrik_servidor_inicia");
    return dir;
}
}  // namespace

QString servidor() { return "127.0.0.1/" + leeArchivo(dirServidor() + "/port"); }
QString dirDatosServidor() { return dirServidor() + "/data"; }
QString claveServidor() { return leeArchivo(dirServidor() + "/password"); }

QString archivoEnServidor(const QString& sufijo)
{
    const QString ruta = dirDatosServidor() + QLatin1Char('/') + nombreArchivo(sufijo);
    QFile::remove(ruta);
    creados() << ruta;
    return ruta;
}

QString copiaPlantillaEnServidor(const QString& sufijo)
{
    const QString destino = archivoEnServidor(sufijo.isEmpty() ? QStringLiteral("servidor") : sufijo);
    if (!QFile::copy(plantilla(), destino))
        throw std::runtime_error("no se pudo copiar la plantilla a " + destino.toStdString());
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    return destino;
}

std::unique_ptr<FbDatabase> conectaServidor(const QString& archivo, bool crear)
{
    auto db = std::make_unique<FbDatabase>();
    db->setDatabaseName(servidor() + QLatin1Char(':') + archivo);
    db->setPassword(claveServidor());
    db->setForcedWrites(false);
    crear ? db->create() : db->open();
    return db;
}

namespace {
const char* const kModulos[] = {
    "Abonos a Cartera", "Acuícolas Básico", "Acuícolas Camaroneras", "Admon. Solares",
    "Auditoria SAT", "CFD: Addenda Casa Ley", "CFD: Addenda FEMSA", "CFD: Addenda Oxxo",
    "CFD: Addenda PepsiCo", "CFD: Addenda Sahuayo - Grupo Corvi", "CFD: Addenda Soriana",
    "CFD: Addenda Voruzodiv Arazuvez", "CFD: Codigo Bidimensional", "CFDI: Addenda Autozone",
    "CFDI: Addenda Neto", "CFDI: Addenda Wal-Mart", "CFDI: Complemento Carta Porte",
    "CFDI: Complemento Comercio Exterior", "CRM", "Casa de Empeño", "Clubes Sociales",
    "Comisiones a Vendedores", "Consolidaciones",
    "Constancia de Retenciones e Información de Pagos", "Contabilidad",
    "Contenedores para Recolectores", "Cuentas por Cobrar", "Cuentas por Pagar", "DODIVES",
    "Embutidos", "Engorda de Ganado", "Facturación Electrónica", "Facturación",
    "Integración Cardova", "Integración E-Commerce: Shopify", "Inteligencia de Negocios",
    "Inventario", "Liga a VELMOR", "Liga a VQX", "Liquidación/Costeo de Animales", "Logistica",
    "Maquinaria y Eq. de Transporte", "Niveles de Inventarios", "Notarias", "Porcionados",
    "Produccion", "Rastro / Sacrificio", "Recibos de Arrendamiento", "Recibos de Honorarios",
    "Renta de Autos", "Salas de Corte", "Sombrererias", "Tax U.S.A.", "Validaciones EFOS/EDOS",
    "Venta en Ruta", "Versión PYME"};
}  // namespace

void enciendeTodosLosModulos(const QString& archivoIni, const QString& empresa)
{
    IniFile f(archivoIni);
    for (const char* m : kModulos) f.WriteString(empresa, QString::fromUtf8(m), QStringLiteral("Si"));
}

QString dirSat()
{
    QString s = qEnvironmentVariable("VALDRIK_SHARED");
    if (s.isEmpty()) s = QStringLiteral(VALDRIK_SHARED_DIR);
    return QDir(s).absoluteFilePath("sat");
}

}  // namespace prueba
