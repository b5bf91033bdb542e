#pragma once
// Takes over the settings kept in an INI file of an earlier installation: every section
// and key of the file goes into the settings store of the company, in one transaction,
// so a failure leaves the store as it was. The service passwords that the settings keep
// enciphered are enciphered on the way in, never stored as the old file held them.

#include <QString>
#include <functional>
#include <stdexcept>

class FbDatabase;

class ErrorImportacion : public std::runtime_error {
public:
    explicit ErrorImportacion(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

namespace importaini {

struct Resultado {
    int secciones = 0;
    int claves = 0;
};

// True when the key holds a secret of the settings (compared without regard to case).
bool esClaveSecreta(const QString& clave);

// Imports the file into the store of the company for the program's system name.
// avance(hechas, total) runs after each section; it may return false to cancel, which
// undoes everything. ErrorImportacion with the reason when nothing was imported.
Resultado importa(const QString& archivo, FbDatabase& db, const QString& empresa,
                  const std::function<bool(int, int)>& avance = {});

}  // namespace importaini
