#include "platform/raw/RawPort.h"

#include "platform/ini/IniFile.h"

#include <QFile>
#include <QProcess>

namespace {
const QString kSeccion = QStringLiteral("Puertos");
const QString kCups = QStringLiteral("cups:");
}  // namespace

RawPort::RawPort() = default;

RawPort::~RawPort()
{
    if (abierto_) cierra();
}

QString RawPort::destino(const QString& puerto, const QString& archivoIni)
{
    const QString nombre = puerto.trimmed();
    if (nombre.isEmpty() || archivoIni.isEmpty()) return QString();
    return IniFile(archivoIni).ReadString(kSeccion, nombre, QString()).trimmed();
}

bool RawPort::abre(const QString& puerto, const QString& archivoIni, bool modoTexto)
{
    if (abierto_) cierra();
    error_.clear();
    pendiente_.clear();
    cola_.clear();
    modoTexto_ = modoTexto;
    const QString d = destino(puerto, archivoIni);
    if (d.isEmpty()) {
        error_ = QStringLiteral("El puerto %1 no está asignado en esta estación (sección "
                                "\"%2\" de %3).")
                     .arg(puerto, kSeccion, archivoIni);
        return false;
    }
    if (d.startsWith(kCups, Qt::CaseInsensitive)) {
        cola_ = d.mid(kCups.size()).trimmed();
        if (cola_.isEmpty()) {
            error_ = QStringLiteral("El puerto %1 no indica la cola de impresión.").arg(puerto);
            return false;
        }
        abierto_ = true;
        return true;
    }
    archivo_ = std::make_unique<QFile>(d);
    // Append: a device ignores it, and a file used as a port keeps what was sent before.
    if (!archivo_->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error_ = QStringLiteral("No se pudo abrir %1 (%2): %3")
                     .arg(puerto, d, archivo_->errorString());
        archivo_.reset();
        return false;
    }
    abierto_ = true;
    return true;
}

bool RawPort::escribe(const QByteArray& bytes)
{
    if (!abierto_) {
        error_ = QStringLiteral("El puerto no está abierto.");
        return false;
    }
    QByteArray datos = bytes;
    if (modoTexto_) datos.replace("\n", "\r\n");
    if (!cola_.isEmpty()) {
        pendiente_ += datos;
        return true;
    }
    if (archivo_->write(datos) != datos.size()) {
        error_ = archivo_->errorString();
        return false;
    }
    return true;
}

bool RawPort::cierra()
{
    if (!abierto_) return true;
    abierto_ = false;
    if (archivo_) {
        archivo_->close();
        archivo_.reset();
        return true;
    }
    // The queue name goes as one argument, never through a shell.
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), cola_, QStringLiteral("-o"),
                                    QStringLiteral("raw")});
    if (!lp.waitForStarted(5000)) {
        error_ = QStringLiteral("No se pudo enviar a la cola %1: %2").arg(cola_, lp.errorString());
        return false;
    }
    lp.write(pendiente_);
    lp.closeWriteChannel();
    pendiente_.clear();
    if (!lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit
        || lp.exitCode() != 0) {
        error_ = QStringLiteral("La cola %1 rechazó el trabajo: %2")
                     .arg(cola_, QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}
