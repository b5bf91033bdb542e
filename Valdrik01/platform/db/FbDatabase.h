#pragma once
// Firebird access over the OO API of libfbclient. Everything the system keeps in a
// company database passes through these four classes: FbDatabase (one attachment),
// FbTransaction (several per attachment), FbQuery (a prepared statement with named
// parameters and a buffered result) and FbError (every engine failure).
//
// Text crosses this boundary as Latin-1: the company databases are ISO8859_1.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
}

// Error codes of the engine the callers test for (isc_* values of ibase.h).
namespace fbcodigo {
constexpr long unique_key_violation = 335544665L;
constexpr long no_dup = 335544349L;
constexpr long foreign_key = 335544466L;
constexpr long deadlock = 335544336L;
constexpr long update_conflict = 335544451L;
constexpr long lock_conflict = 335544345L;
constexpr long io_error = 335544344L;
constexpr long login = 335544472L;
constexpr long dsql_relation_err = 335544580L;
constexpr long dsql_error = 335544569L;
constexpr long except = 335544517L;
constexpr long network_error = 335544721L;
constexpr long unavailable = 335544375L;
}  // namespace fbcodigo

// One failure of the engine: its message, SQLCODE and every gds code of the status.
class FbError : public std::runtime_error {
public:
    FbError(const QString& mensaje, int sqlcode = 0, std::vector<long> codigos = {});
    QString mensaje() const { return mensaje_; }
    int sqlcode() const { return sqlcode_; }
    // The first gds code (often a generic one: use contiene() to test for a cause).
    long codigo() const { return codigos_.empty() ? 0 : codigos_.front(); }
    const std::vector<long>& codigos() const { return codigos_; }
    bool contiene(long codigo) const;
    // Write conflicts and lock conflicts, which a caller may retry.
    bool esConflicto() const;
    // The operating-system error the engine reported (errno), 0 when none.
    int errorSistema() const { return errorSistema_; }
    void setErrorSistema(int e) { errorSistema_ = e; }
    // The database file does not exist (as opposed to any other failure to attach).
    bool esArchivoInexistente() const;

private:
    QString mensaje_;
    int sqlcode_;
    std::vector<long> codigos_;
    int errorSistema_ = 0;
};

class FbTransaction;
class FbQuery;

// One attachment to one database. A name "server:file" goes through that server;
// a bare file (or ":file", an empty server) is opened by the embedded engine.
class FbDatabase {
public:
    FbDatabase();
    ~FbDatabase();
    FbDatabase(const FbDatabase&) = delete;
    FbDatabase& operator=(const FbDatabase&) = delete;

    void setDatabaseName(const QString& nombre) { nombre_ = nombre; }
    QString databaseName() const { return nombre_; }
    void setUserName(const QString& u) { usuario_ = u; }
    QString userName() const { return usuario_; }
    void setPassword(const QString& p) { clave_ = p; }
    // A worker's own attachment opens with the same credentials as the screen's.
    QString password() const { return clave_; }
    // Seconds the client waits for a server's answer while attaching (0: the client's own
    // setting, three minutes by default).
    void setEsperaConexion(int segundos) { esperaConexion_ = segundos; }
    // Forced writes off: only test databases ask for it (3-4 times faster DDL).
    void setForcedWrites(bool on) { forcedWrites_ = on; }

    // Attaches; throws FbError.
    void open();
    // Creates the database (page size 8192, dialect 1, ISO8859_1) and stays attached.
    void create();
    // Detaches; runs the before-disconnect hook first. Never throws.
    void close();
    bool connected() const { return att_ != nullptr; }
    // Takes over the attachment of origen (made on another thread, so that a server that
    // never answers hangs that thread only); origen must hold no transaction and is left
    // detached. This object must not be attached.
    void tomaConexion(FbDatabase& origen);

    // Runs before every detach while the attachment is still usable.
    void setBeforeDisconnect(std::function<void()> f) { antesDesconectar_ = std::move(f); }

    // True when the name designates a file opened by the embedded engine.
    static bool esLocal(const QString& nombre);
    // The file part of a database name (after "server:").
    static QString archivo(const QString& nombre);

    // The database's default transaction, created on first use (IBX's DefaultTransaction).
    FbTransaction& defaultTransaction();

    // Runs one statement with no parameters (DDL, PSQL bodies with their own ':' and ';')
    // in the given transaction, or in a transaction of its own that it commits.
    void ejecuta(const QString& sql, FbTransaction* tr = nullptr);

    // Tables, columns, procedures, indices of the system catalogue (names upper-case).
    bool existeTabla(const QString& tabla);
    bool existeProcedimiento(const QString& nombre);

    int dialecto();
    Firebird::IAttachment* attachment() const { return att_; }

private:
    void attach(bool crear);

    QString nombre_;
    QString usuario_ = QStringLiteral("SYSDBA");
    QString clave_;
    bool forcedWrites_ = true;
    int esperaConexion_ = 0;
    Firebird::IAttachment* att_ = nullptr;
    std::unique_ptr<FbTransaction> default_;
    std::function<void()> antesDesconectar_;
    std::vector<FbTransaction*> transacciones_;
    friend class FbTransaction;
};

// A transaction on one attachment; several may be open on one attachment at once.
// Started explicitly or by the first statement that needs it; the destructor rolls back
// what was not committed.
class FbTransaction {
public:
    enum class Modo {
        LecturaEscritura,  // read committed, record version, wait with a lock timeout
        SoloLectura,       // read committed, read only
        Instantanea        // snapshot (concurrency)
    };
    explicit FbTransaction(FbDatabase& db, Modo modo = Modo::LecturaEscritura);
    ~FbTransaction();
    FbTransaction(const FbTransaction&) = delete;
    FbTransaction& operator=(const FbTransaction&) = delete;

    FbDatabase& database() const { return *db_; }
    void setModo(Modo m) { modo_ = m; }
    Modo modo() const { return modo_; }
    // Seconds a statement waits on a locked record before it fails (LecturaEscritura).
    void setEsperaBloqueo(int segundos) { espera_ = segundos; }

    void start();
    void commit();
    void commitRetaining();
    void rollback();
    // Rolls back when active and never throws: for error paths, where the first error is
    // the one the caller must see.
    void deshaceSinFallar() noexcept;
    bool inTransaction() const { return tra_ != nullptr; }
    // Starts when not active (the auto-start of statements).
    void asegura() { if (!tra_) start(); }

    Firebird::ITransaction* handle() const { return tra_; }

private:
    void soltar();  // the attachment is going away
    FbDatabase* db_;
    Modo modo_;
    int espera_ = 10;
    Firebird::ITransaction* tra_ = nullptr;
    std::vector<FbQuery*> consultas_;
    friend class FbDatabase;
    friend class FbQuery;
};

// One value of a parameter or a field. Texts are QString (Latin-1 in the database),
// dates QDateTime, binary blobs QByteArray, numbers qint64 or double.
class FbValor {
public:
    FbValor() = default;
    explicit FbValor(QVariant v) : v_(std::move(v)) {}
    bool isNull() const { return v_.isNull() || !v_.isValid(); }
    QString asString() const;
    int asInteger() const;
    qint64 asInt64() const;
    double asDouble() const;
    double asCurrency() const { return asDouble(); }
    QDateTime asDateTime() const;
    QDate asDate() const { return asDateTime().date(); }
    QByteArray asBytes() const;
    bool asBoolean() const;
    const QVariant& variant() const { return v_; }

protected:
    QVariant v_;
};

class FbParam : public FbValor {
public:
    QString nombre() const { return nombre_; }
    void setString(const QString& s) { v_ = s; }
    void setInteger(qint64 i) { v_ = i; }
    void setDouble(double d) { v_ = d; }
    void setDateTime(const QDateTime& t) { v_ = t; }
    void setDate(const QDate& d) { v_ = QDateTime(d, QTime(0, 0)); }
    void setBytes(const QByteArray& b) { v_ = b; }  // binary blob / octets
    void setNull() { v_ = QVariant(); }
    void set(const QVariant& v) { v_ = v; }
    // IBX-style spelling used all over the business code.
    FbParam& operator=(const QString& s) { setString(s); return *this; }

private:
    QString nombre_;
    friend class FbQuery;
};

class FbField : public FbValor {
public:
    QString nombre() const { return nombre_; }

private:
    QString nombre_;
    friend class FbQuery;
};

// A statement with named parameters (":name", case-insensitive, never inside a quoted
// literal or a comment) and a buffered result read forward or by row number. The
// statement stays prepared while its text and transaction do not change, so executing
// it again only binds new values.
class FbQuery {
public:
    FbQuery(FbDatabase& db, FbTransaction* tr = nullptr);
    ~FbQuery();
    FbQuery(const FbQuery&) = delete;
    FbQuery& operator=(const FbQuery&) = delete;

    FbDatabase& database() const { return *db_; }
    // The query's transaction; the database's default one when none is given.
    FbTransaction& transaction() const;
    void setTransaction(FbTransaction* tr);

    void setSQL(const QString& sql);
    QString sql() const { return sql_; }
    // With parameter checking off the text goes to the engine as it is (PSQL bodies).
    void setParamCheck(bool on);

    void prepare();
    void unprepare();
    bool prepared() const { return stmt_ != nullptr; }

    int paramCount() const { return static_cast<int>(params_.size()); }
    FbParam& paramByName(const QString& nombre);
    FbParam& param(int i) { return params_.at(i); }
    bool hasParam(const QString& nombre) const;
    void clearParams();

    // Runs a statement that returns no rows, or the one row of EXECUTE PROCEDURE /
    // RETURNING, which is then readable as the current row. Starts the transaction.
    void execute();
    // Runs a select and fetches its first row. Starts the transaction.
    void open();
    void close();
    bool active() const { return abierta_; }

    // Navigation over the buffered result (rows are fetched as they are needed).
    bool eof() const;
    bool bof() const { return actual_ <= 0; }
    void next();
    void prior();
    void first();
    void last();
    void fetchAll();
    int recordCount();  // fetches the whole result
    int recNo() const { return actual_; }
    void setRecNo(int fila);
    bool isEmpty();

    int fieldCount() const { return static_cast<int>(nombresCampo_.size()); }
    QString fieldName(int i) const { return nombresCampo_.at(i); }
    bool hasField(const QString& nombre) const;
    // Field of the current row by name (case-insensitive); throws FbError when absent.
    const FbField& fieldByName(const QString& nombre) const;
    const FbField& field(int i) const;
    // Rows affected by the last execute.
    int rowsAffected() const { return afectadas_; }

private:
    void parsea();
    void preparaSiHaceFalta();
    bool traeFila();
    std::vector<unsigned char> bindParams(void*& metadata);

    FbDatabase* db_;
    FbTransaction* tr_;
    QString sql_;
    QString sqlMotor_;
    bool paramCheck_ = true;
    std::vector<FbParam> params_;
    std::vector<int> posiciones_;  // statement placeholder -> params_ index
    Firebird::IStatement* stmt_ = nullptr;
    struct Cursor;
    std::unique_ptr<Cursor> cursor_;
    bool abierta_ = false;
    bool finCursor_ = true;
    std::vector<std::vector<FbField>> filas_;
    QStringList nombresCampo_;
    int actual_ = 0;
    int afectadas_ = 0;
    FbField vacio_;
    friend class FbTransaction;
};
