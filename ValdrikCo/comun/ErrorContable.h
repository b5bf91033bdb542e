#pragma once
// The refusals of the accounting operations: a Spanish text the screen shows as it is.

#include <QString>
#include <stdexcept>

class ErrorContable : public std::runtime_error {
public:
    explicit ErrorContable(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};
