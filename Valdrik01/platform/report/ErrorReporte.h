#pragma once
// The one failure of the report engine: a layout that cannot run, a file that cannot be
// written, a printer that is not there. The message is the Spanish text a screen shows.

#include <QString>
#include <stdexcept>

class ErrorReporte : public std::runtime_error {
public:
    explicit ErrorReporte(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};
