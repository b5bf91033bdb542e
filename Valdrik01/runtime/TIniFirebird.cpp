#include "runtime/TIniFirebird.h"

#include "platform/crypto/ClaveSalada.h"
#include "platform/db/FbDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>

namespace {

const QString kTabla = QStringLiteral("QZINI_QZINI");

// The four key columns fit the index key limit of a page of 8192 bytes (about 2 KB):
// 1280 one-byte characters, a quarter more once the segments are encoded.
const QString kCrea = QStringLiteral(
    "create table QZINI_QZINI (\n"
    "  SISTEMA varchar(128) not null,\n"
    "  EMPRESA varchar(512) not null,\n"
    "  SECCION varchar(512) not null,\n"
    "  IDENT varchar(128) not null,\n"
    "  VALOR blob sub_type 1,\n"
    "  constraint PXQZINI_QZINI primary key (SISTEMA, EMPRESA, SECCION, IDENT))");

const QString kLee = QStringLiteral(
    "select VALOR from QZINI_QZINI\n"
    "where SISTEMA = :sistema and EMPRESA = :empresa and SECCION = :seccion and IDENT = :ident");
const QString kClaves = QStringLiteral(
    "select IDENT, VALOR from QZINI_QZINI\n"
    "where SISTEMA = :sistema and EMPRESA = :empresa and SECCION = :seccion");
const QString kSecciones = QStringLiteral(
    "select distinct SECCION from QZINI_QZINI where SISTEMA = :sistema and EMPRESA = :empresa");
const QString kEscribe = QStringLiteral(
    "update or insert into QZINI_QZINI (SISTEMA, EMPRESA, SECCION, IDENT, VALOR)\n"
    "values (:sistema, :empresa, :seccion, :ident, :valor)\n"
    "matching (SISTEMA, EMPRESA, SECCION, IDENT)");
const QString kBorraSeccion = QStringLiteral(
    "delete from QZINI_QZINI\n"
    "where SISTEMA = :sistema and EMPRESA = :empresa and SECCION = :seccion");
const QString kBorraClave = QStringLiteral(
    "delete from QZINI_QZINI\n"
    "where SISTEMA = :sistema and EMPRESA = :empresa and SECCION = :seccion and IDENT = :ident");

// Whole numbers as the ini-file base reads them: decimal with an optional sign, or
// hexadecimal after "0x" (up to eight digits, two's complement as a 32-bit value).
bool leeEntero(const QString& texto, int& valor)
{
    const QString s = texto.trimmed();
    if (s.isEmpty()) return false;
    bool ok = false;
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digitos = s.mid(2);
        if (digitos.isEmpty() || digitos.size() > 8) return false;
        const uint n = digitos.toUInt(&ok, 16);
        if (!ok) return false;
        valor = static_cast<int>(n);
        return true;
    }
    const int n = s.toInt(&ok, 10);
    if (!ok) return false;
    valor = n;
    return true;
}

bool leeFlotante(const QString& texto, double& valor)
{
    const QString s = texto.trimmed();
    if (s.isEmpty()) return false;
    // Group separators are refused: "1,234" must not read as 1234 where ',' is not the
    // decimal separator.
    QLocale local;
    local.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double d = local.toDouble(s, &ok);
    if (!ok) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        d = c.toDouble(s, &ok);
    }
    if (!ok) return false;
    valor = d;
    return true;
}

int valorHex(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

}  // namespace

TIniFirebird::TIniFirebird(const QString& empresa, FbDatabase* baseDatos, const QString& sistema)
    : empresa_(empresa), sistema_(sistema.isEmpty() ? sistemaPorOmision() : sistema), db_(baseDatos)
{
    if (!db_) throw FbError(QStringLiteral("No se indicó la base de datos de la configuración"));
    lectura_ = std::make_unique<FbTransaction>(*db_, FbTransaction::Modo::SoloLectura);
    escritura_ = std::make_unique<FbTransaction>(*db_, FbTransaction::Modo::LecturaEscritura);
    qLee_ = std::make_unique<FbQuery>(*db_, lectura_.get());
    qEscribe_ = std::make_unique<FbQuery>(*db_, escritura_.get());
}

TIniFirebird::~TIniFirebird()
{
    for (FbTransaction* tr : {lectura_.get(), escritura_.get()}) {
        if (!tr || !tr->inTransaction()) continue;
        try {
            tr->commit();
        } catch (...) {
            tr->deshaceSinFallar();
        }
    }
}

QString TIniFirebird::sistemaPorOmision()
{
    QString ruta;
    if (QCoreApplication::instance())
        ruta = QCoreApplication::applicationFilePath();
    else
        ruta = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QString nombre = QFileInfo(ruta).fileName();
    // Databases written by the Windows releases keep their rows under "Valdrik.exe".
    if (!nombre.isEmpty() && QFileInfo(nombre).suffix().isEmpty()) nombre += QStringLiteral(".exe");
    return nombre;
}

void TIniFirebird::verificarTabla()
{
    if (db_->existeTabla(kTabla)) return;
    FbTransaction tr(*db_);
    try {
        db_->ejecuta(kCrea, &tr);
        tr.commit();
    } catch (const FbError&) {
        tr.deshaceSinFallar();
        throw;
    }
}

void TIniFirebird::preparaLectura(const QString& sql, const QString& seccion)
{
    // A read transaction left open would keep an old view of the settings.
    if (lectura_->inTransaction()) lectura_->commit();
    qLee_->setSQL(sql);
    qLee_->paramByName("sistema").setString(sistema_);
    qLee_->paramByName("empresa").setString(empresa_);
    if (qLee_->hasParam("seccion")) qLee_->paramByName("seccion").setString(seccion);
}

QString TIniFirebird::ReadString(const QString& seccion, const QString& clave,
                                 const QString& omision)
{
    QString resultado;
    try {
        preparaLectura(kLee, seccion);
        qLee_->paramByName("ident").setString(clave);
        qLee_->open();
        // A stored empty text (or null) is a value: the default is only for a missing row.
        resultado = qLee_->eof() ? omision : qLee_->fieldByName("VALOR").asString();
        lectura_->commit();
    } catch (const FbError&) {
        lectura_->deshaceSinFallar();
        throw;
    }
    if (resultado == QLatin1String(" ")) return QString();
    return resultado;
}

void TIniFirebird::escribe(const QString& sql, const QString& seccion, const QString* clave,
                           const QString* valor)
{
    try {
        qEscribe_->setSQL(sql);
        qEscribe_->paramByName("sistema").setString(sistema_);
        qEscribe_->paramByName("empresa").setString(empresa_);
        qEscribe_->paramByName("seccion").setString(seccion);
        if (clave) qEscribe_->paramByName("ident").setString(*clave);
        if (valor) qEscribe_->paramByName("valor").setString(*valor);
        qEscribe_->execute();
        escritura_->commit();
    } catch (const FbError&) {
        escritura_->deshaceSinFallar();
        throw;
    }
}

void TIniFirebird::WriteString(const QString& seccion, const QString& clave, const QString& valor)
{
    escribe(kEscribe, seccion, &clave, &valor);
}

void TIniFirebird::leeSeccion(const QString& seccion, QStringList& lista, bool conValores)
{
    lista.clear();
    try {
        preparaLectura(kClaves, seccion);
        qLee_->open();
        for (; !qLee_->eof(); qLee_->next()) {
            const QString ident = qLee_->fieldByName("IDENT").asString();
            lista << (conValores ? ident + '=' + qLee_->fieldByName("VALOR").asString() : ident);
        }
        lectura_->commit();
    } catch (const FbError&) {
        lectura_->deshaceSinFallar();
        throw;
    }
}

void TIniFirebird::ReadSection(const QString& seccion, QStringList& lista)
{
    leeSeccion(seccion, lista, false);
}

void TIniFirebird::ReadSectionValues(const QString& seccion, QStringList& lista)
{
    leeSeccion(seccion, lista, true);
}

void TIniFirebird::ReadSections(QStringList& lista)
{
    lista.clear();
    try {
        preparaLectura(kSecciones, QString());
        qLee_->open();
        for (; !qLee_->eof(); qLee_->next()) lista << qLee_->fieldByName("SECCION").asString();
        lectura_->commit();
    } catch (const FbError&) {
        lectura_->deshaceSinFallar();
        throw;
    }
}

void TIniFirebird::EraseSection(const QString& seccion)
{
    escribe(kBorraSeccion, seccion, nullptr, nullptr);
}

void TIniFirebird::DeleteKey(const QString& seccion, const QString& clave)
{
    escribe(kBorraClave, seccion, &clave, nullptr);
}

bool TIniFirebird::ValueExists(const QString& seccion, const QString& clave)
{
    QStringList claves;
    ReadSection(seccion, claves);
    // Exact match, as ReadString looks keys up: a key that exists here is one it finds.
    return claves.contains(clave, Qt::CaseSensitive);
}

bool TIniFirebird::SectionExists(const QString& seccion)
{
    QStringList claves;
    ReadSection(seccion, claves);
    return !claves.isEmpty();
}

int TIniFirebird::ReadInteger(const QString& seccion, const QString& clave, int omision)
{
    int valor = 0;
    return leeEntero(ReadString(seccion, clave, QString()), valor) ? valor : omision;
}

void TIniFirebird::WriteInteger(const QString& seccion, const QString& clave, int valor)
{
    WriteString(seccion, clave, QString::number(valor));
}

double TIniFirebird::ReadFloat(const QString& seccion, const QString& clave, double omision)
{
    double valor = 0.0;
    return leeFlotante(ReadString(seccion, clave, QString()), valor) ? valor : omision;
}

void TIniFirebird::WriteFloat(const QString& seccion, const QString& clave, double valor)
{
    // Always with '.', so any workstation reads it back whatever its number format.
    WriteString(seccion, clave, QString::number(valor, 'g', QLocale::FloatingPointShortest));
}

bool TIniFirebird::ReadBool(const QString& seccion, const QString& clave, bool omision)
{
    return ReadInteger(seccion, clave, omision ? 1 : 0) != 0;
}

void TIniFirebird::WriteBool(const QString& seccion, const QString& clave, bool valor)
{
    WriteString(seccion, clave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFirebird::WriteBinaryStream(const QString& seccion, const QString& clave, QIODevice& flujo)
{
    const QByteArray datos = flujo.readAll();
    WriteString(seccion, clave, QString::fromLatin1(datos.toHex().toUpper()));
}

int TIniFirebird::ReadBinaryStream(const QString& seccion, const QString& clave, QIODevice& flujo)
{
    const QString texto = ReadString(seccion, clave, QString());
    QByteArray datos;
    datos.reserve(texto.size() / 2);
    // Pairs of hexadecimal digits up to the first one that is not.
    for (qsizetype i = 0; i + 1 < texto.size(); i += 2) {
        const int alto = valorHex(texto.at(i));
        const int bajo = valorHex(texto.at(i + 1));
        if (alto < 0 || bajo < 0) break;
        datos.append(static_cast<char>(alto * 16 + bajo));
    }
    if (datos.isEmpty()) return 0;
    return static_cast<int>(flujo.write(datos));
}

bool TIniFirebird::verificaUsuario(const QString& usuario, const QString& clave, bool* migrada)
{
    if (migrada) *migrada = false;
    verificarTabla();
    if (!ValueExists(QStringLiteral("Usuarios"), usuario)) return false;
    const QString entrada = ReadString(QStringLiteral("Usuarios"), usuario, QString());
    claves::Resultado r = claves::verifica(clave, entrada, true);
    // An earlier release's empty password is still the empty password.
    if (entrada.isEmpty() && clave.isEmpty()) r = claves::Resultado::AceptadaHeredada;
    if (r == claves::Resultado::AceptadaHeredada) {
        WriteString(QStringLiteral("Usuarios"), usuario, claves::hashSalado(clave));
        // Only a password kept in the clear leaves something readable behind.
        if (migrada) *migrada = !entrada.isEmpty() && !claves::esSalado(entrada);
    }
    return r != claves::Resultado::Rechazada;
}
