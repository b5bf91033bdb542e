#pragma once
// The contacts directory without its screen: reading a contact with the names of its
// codes, proposing the next code, and saving or deleting one contact, each in one
// transaction of its own (committed once, rolled back and raised on failure).
//
// A new contact never overwrites another: the code on screen is only a proposal, and
// when another workstation took it meanwhile the contact is written under the next
// free code. The save locks the directory's highest contact while it numbers, so two
// workstations saving at the same moment wait for each other instead of sharing a code.

#include <QString>
#include <QStringList>
#include <QVariantMap>

class FbDatabase;

class DirectorioContactos {
public:
    explicit DirectorioContactos(FbDatabase& db);

    // Every column the screen writes, in the order of the statements.
    static const QStringList& columnas();
    // Written with a fixed value whatever the screen holds, and the personal-profile
    // columns, always written as null.
    static const QVariantMap& fijas();
    static const QStringList& perfil();

    QString tabla() const { return tabla_; }
    // The highest code plus 1 (1 for an empty directory).
    int siguienteCodigo();
    bool existe(int codigo);
    // Codes in code order.
    QList<int> codigos();
    // The row with the joined names (NOMPAIS, NOMEST, ..., NOMCLTE, NOMPROV, NOMNACION,
    // TRABAJONOMBRE); empty when there is no such contact.
    QVariantMap lee(int codigo);
    // Saves one contact; nuevo: it was typed as a new one under a proposed code. Returns
    // the code it was written under. Raises FbError, having written nothing.
    int graba(const QVariantMap& valores, bool nuevo);
    void borra(int codigo);

private:
    FbDatabase& db_;
    QString tabla_;
};

// The whole number at the start of a text (blanks and a sign allowed before it); 0 when
// the text does not start with one.
int enteroInicial(const QString& texto);
