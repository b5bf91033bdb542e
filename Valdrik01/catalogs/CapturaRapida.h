#pragma once
// The quick captures of a customer or a supplier from inside a document screen: a new
// record under the next free code, or (customers) a correction of an existing one, with
// the customer's e-mail addresses. The record and its addresses are one unit of work, and
// a save that fails (another workstation took the code meanwhile) is an error, never a
// code handed back as if it were written.

#include "catalogs/ClienteMaestro.h"

#include <QString>
#include <QVariant>
#include <memory>

class FbDatabase;

class CapturaRapida {
public:
    enum class Tipo { Cliente, Proveedor };
    CapturaRapida(FbDatabase& db, Tipo tipo);
    ~CapturaRapida();

    // New mode: proposes the highest code plus one (1 for an empty table).
    void abreNuevo();
    // Modify mode (customers): false when the customer does not exist.
    bool abre(int codigo);
    bool modificando() const { return modificar_; }
    // The record is stored: panels that attach rows to the code may be used.
    bool existe() const;
    int codigo() const;

    QVariant valor(const QString& columna) const;
    // A number column set from text that is not a number raises ErrorCliente.
    void pon(const QString& columna, const QVariant& v);
    // Addresses separated by commas; each one becomes a row of the customer's addresses.
    QString correos;

    // True when another customer's name is like the text (the caller warns, nothing is
    // refused).
    bool nombreExiste(const QString& nombre);

    // The checks of "Grabar" (customers); the first that fails raises ErrorCliente with
    // the warning icon. Cleans the account digits.
    void valida();
    // Checks and writes; returns the code written. Raises ErrorCliente or FbError (nothing
    // written, the values stay).
    int graba();

private:
    FbDatabase& db_;
    Tipo tipo_;
    QString tabla_;
    std::unique_ptr<ClienteMaestro> registro_;
    bool modificar_ = false;
    bool existe_ = false;
};
