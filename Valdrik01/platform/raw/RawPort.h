#pragma once
// Raw output to a printer port as the ticket routines name it ("LPT1", "COM2", ...).
// A port name means nothing on this platform by itself: each workstation maps it, in
// its program INI (section "Puertos", key = the port name), to where the bytes go:
//   - a device or file path ("/dev/usb/lp0"), written directly;
//   - "cups:<queue>", handed to the print spooler as a raw job when the port is closed.
// The bytes reach the printer unchanged, except in text mode, where every line feed
// becomes carriage return + line feed (what a text stream on the port always did).

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

class RawPort {
public:
    RawPort();
    ~RawPort();
    RawPort(const RawPort&) = delete;
    RawPort& operator=(const RawPort&) = delete;

    // What the port name is mapped to in that INI file; empty when it is not mapped.
    static QString destino(const QString& puerto, const QString& archivoIni);

    // Opens the port for writing. False (with error()) when the port is not mapped or
    // its destination cannot be opened.
    bool abre(const QString& puerto, const QString& archivoIni, bool modoTexto = false);
    bool abierto() const { return abierto_; }
    // Writes the bytes; false (with error()) when they could not all be written.
    bool escribe(const QByteArray& bytes);
    // Closes the port; for a spooler queue this is when the job is sent. False (with
    // error()) when the job was refused.
    bool cierra();
    QString error() const { return error_; }

private:
    std::unique_ptr<QFile> archivo_;
    QString cola_;      // spooler queue, when the port maps to one
    QByteArray pendiente_;
    bool modoTexto_ = false;
    bool abierto_ = false;
    QString error_;
};
