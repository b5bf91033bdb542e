#pragma once
// The base of the business data objects: one statement per kind of work on its own
// queries, a write and a read transaction of its own on the database it is given, and
// two commit modes. In automatic mode (the default) every executed statement is
// committed at once; in manual mode nothing is committed until forzaCommit, so a
// caller can write a document and its lines as one unit or roll it all back.
//
// Kinds: 1 insert, 2 delete, 3 update (write transaction), 4 select, 6 list (read
// transaction; write transaction in manual mode), 5 auxiliary (write transaction when
// built on a query, read transaction when built on a data set). A descendant's
// prepare operation sets the current kind through prepara(); ParamByName, ExecSQL,
// Open, Commit, Rollback and StartTransaction then act on that kind's query.
//
// A database error of ExecSQL rolls the transaction back and reaches the caller, so
// nothing of a failed statement is ever committed. Open never raises: a failure goes to
// the activity log and leaves the query closed.

#include "platform/db/FbDatabase.h"

#include <QString>
#include <memory>

class cDMGeneral {
public:
    enum Tipo {
        Ninguno = 0,
        Insert = 1,
        Delete = 2,
        Update = 3,
        Select = 4,
        Auxiliar = 5,
        Lista = 6
    };

    // On a query (only its database is used) or directly on a database (the data-set
    // case, which puts the auxiliary query on the read transaction).
    explicit cDMGeneral(FbQuery& consulta);
    explicit cDMGeneral(FbDatabase& baseDatos);
    virtual ~cDMGeneral();
    cDMGeneral(const cDMGeneral&) = delete;
    cDMGeneral& operator=(const cDMGeneral&) = delete;

    // Texts a caller or a descendant may set: the statement that getFirst..getLast walk,
    // and a select that descendants honouring it prepare instead of their own.
    QString sqlNavegacion = QStringLiteral(" ");
    QString sqlSelectAlterno;

    int getTipoDocto() const { return tipoDocto_; }
    // Sets the document type and unprepares every query, so the next prepare builds its
    // statement for the new type.
    void putTipoDocto(int tipo);
    int getModoCommit() const { return modoCommit_; }
    int getTipoActual() const { return tipoActual_; }

    // The caller's query becomes the select query (on the object's read transaction, or
    // on its write transaction in manual mode); it is never freed by the object.
    void asignaSelect(FbQuery& consulta);
    // The caller's transaction becomes both transactions of every query; never freed.
    void asignaTransaccion(FbTransaction& transaccion);
    void commitManual();
    void commitAutomatico();

    // The named parameter of the current kind's query (kinds 1, 2, 3, 5, 6; the select
    // query for any other kind). Throws FbError for a name the statement lacks.
    FbParam& ParamByName(const QString& nombre);
    // A field of the select query / of the auxiliary query (null past the last row).
    const FbField& FieldByName(const QString& nombre) const;
    const FbField& getFieldByName(const QString& nombre) const;

    // Moving over the select query.
    void Next();
    void Last();
    void FetchAll();
    bool GetEof() const;
    bool GetActive() const;
    int GetRecordCount();
    bool IsEmpty();
    // A bookmark is the row number; it holds nothing that needs releasing.
    int GetBookmark() const;
    void GotoBookmark(int marca);
    void FreeBookmark(int marca);

    // Executes the current kind's insert, delete, update or auxiliary statement, then
    // Commit(). On a database error the transaction is rolled back and the error raised.
    void ExecSQL();
    // Opens the current kind's auxiliary, list or select query (nothing for 1 to 3).
    void Open();
    // Automatic mode: commits the current kind's transaction; manual mode: closes its query.
    void Commit();
    void Rollback();
    void RollbackAll();
    void StartTransaction();
    // Commits the read and then the write transaction, whatever the mode.
    void forzaCommit();
    void forzaStartTransaction() {}

    // The highest value of a column of a table (0 without rows or when it cannot be read).
    // Column and table must be plain names; the condition is SQL written by the caller's
    // code, never typed by a user. A blank condition reads the whole table.
    int Max(const QString& campo, const QString& tabla, const QString& condicion);

    // Reopen the auxiliary query with sqlNavegacion and move to its first row, the row
    // before or after the select query's current row, or its last row.
    void getFirst();
    void getPrior();
    void getNext();
    void getLast();

    // forzaCommit, then "drop table" / "delete from" the named table as a delete statement.
    void DropTable(const QString& tabla);
    void DeleteTable(const QString& tabla);

protected:
    // The common start of a descendant's prepare operations: makes the kind current,
    // commits (as Commit does), starts the transaction and gives the kind's query the
    // text, preparing it unless it already holds that text prepared. Errors raise FbError.
    void prepara(int tipo, const QString& sql);
    // The query of a kind (1 to 6; any other kind: the select query).
    FbQuery& consulta(int tipo) const;
    FbQuery& procedimiento() const { return *spProc_; }
    FbTransaction& trEscritura() const { return *trEscritura_; }
    FbTransaction& trLectura() const { return *trLectura_; }
    FbDatabase& baseDatos() const { return *db_; }
    void setTipoDocto(int tipo) { tipoDocto_ = tipo; }

private:
    void construye(bool sobreConsulta);
    void navega(int como);
    QString textosSql() const;

    FbDatabase* db_;
    int modoCommit_ = 0;
    int tipoDocto_ = 0;
    bool selectExterno_ = false;
    bool transaccionesExternas_ = false;
    FbTransaction* trEscritura_ = nullptr;
    FbTransaction* trLectura_ = nullptr;
    FbQuery* qUpdate_ = nullptr;
    FbQuery* qInsert_ = nullptr;
    FbQuery* qDelete_ = nullptr;
    FbQuery* qSelect_ = nullptr;
    FbQuery* qAux_ = nullptr;
    FbQuery* qLista_ = nullptr;
    FbQuery* spProc_ = nullptr;
    int tipoActual_ = 0;
    bool auxEnEscritura_ = true;
    // What the object owns; the pointers above may point at the caller's objects instead.
    std::unique_ptr<FbTransaction> propiaEscritura_;
    std::unique_ptr<FbTransaction> propiaLectura_;
    std::unique_ptr<FbQuery> propiaSelect_;
    std::unique_ptr<FbQuery> propias_[5];  // update, insert, delete, auxiliary, list
    std::unique_ptr<FbQuery> propioProc_;
};

// Commits the query's transaction when active (closing its other queries too),
// replaces the statement with the text and opens it; a statement that returns no rows
// is executed instead. A blank text raises FbError "No query provided"; database errors
// reach the caller.
void openQuery(FbQuery& consulta, const QString& sql);
