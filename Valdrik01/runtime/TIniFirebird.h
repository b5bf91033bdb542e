#pragma once
// A settings store with the interface of an INI file, kept in the table QZINI_QZINI
// of a company database: one row per system, company, section and key, the value as
// text. Installation settings, users' password digests, rights and options and the
// values screens remember all live here.

#include <QString>
#include <QStringList>
#include <memory>

class FbDatabase;
class FbTransaction;
class FbQuery;
class QIODevice;

class TIniFirebird {
public:
    // An empty system stands for the executable's file name (see sistemaPorOmision).
    TIniFirebird(const QString& empresa, FbDatabase* baseDatos, const QString& sistema = QString());
    // Commits whichever of its transactions is open.
    ~TIniFirebird();
    TIniFirebird(const TIniFirebird&) = delete;
    TIniFirebird& operator=(const TIniFirebird&) = delete;

    // Creates QZINI_QZINI when the database has none.
    void verificarTabla();

    QString ReadString(const QString& seccion, const QString& clave, const QString& omision);
    void WriteString(const QString& seccion, const QString& clave, const QString& valor);
    void ReadSection(const QString& seccion, QStringList& lista);
    void ReadSections(QStringList& lista);
    void ReadSectionValues(const QString& seccion, QStringList& lista);
    void EraseSection(const QString& seccion);
    void DeleteKey(const QString& seccion, const QString& clave);
    bool ValueExists(const QString& seccion, const QString& clave);
    bool SectionExists(const QString& seccion);

    // A user's password (both upper-cased by the caller) against the entry of section
    // "Usuarios", as at login: an entry of an earlier release that matches is stored
    // salted at once; an empty entry is the empty password. *migrada tells whether an
    // entry of an earlier release was just replaced.
    bool verificaUsuario(const QString& usuario, const QString& clave, bool* migrada = nullptr);

    int ReadInteger(const QString& seccion, const QString& clave, int omision);
    void WriteInteger(const QString& seccion, const QString& clave, int valor);
    double ReadFloat(const QString& seccion, const QString& clave, double omision);
    void WriteFloat(const QString& seccion, const QString& clave, double valor);
    bool ReadBool(const QString& seccion, const QString& clave, bool omision);
    void WriteBool(const QString& seccion, const QString& clave, bool valor);
    // The bytes of the stream from its current position, as hexadecimal text.
    void WriteBinaryStream(const QString& seccion, const QString& clave, QIODevice& flujo);
    int ReadBinaryStream(const QString& seccion, const QString& clave, QIODevice& flujo);

    QString empresa() const { return empresa_; }
    QString sistema() const { return sistema_; }
    FbDatabase* baseDatos() const { return db_; }

    // The executable's file name, as earlier releases stored it ("Valdrik.exe").
    static QString sistemaPorOmision();

private:
    // Commits a read left open and binds the store's system, company and section.
    void preparaLectura(const QString& sql, const QString& seccion);
    void leeSeccion(const QString& seccion, QStringList& lista, bool conValores);
    // Runs one statement of the write transaction and commits it; rolls back and
    // raises on error.
    void escribe(const QString& sql, const QString& seccion, const QString* clave,
                 const QString* valor);

    QString empresa_;
    QString sistema_;
    FbDatabase* db_;
    std::unique_ptr<FbTransaction> lectura_;
    std::unique_ptr<FbTransaction> escritura_;
    std::unique_ptr<FbQuery> qLee_;
    std::unique_ptr<FbQuery> qEscribe_;
};
