#pragma once
// The base of the business data objects: one statement per kind of work on its own
// queries, all of them in one unit of work (runtime/UnidadTrabajo.h), and two commit
// modes.
//
// An object built on a query or a database begins a unit of its own; an object given
// the caller's unit (the constructor, or unirA) joins it and never commits or rolls
// back the caller's transaction: its commits are the caller's single commit. With a
// unit of its own, automatic mode (the default) keeps each executed statement at once
// ("commit my own unit"), and manual mode keeps nothing until forzaCommit, so the
// object's work is kept or dropped as one.
//
// Kinds: 1 insert, 2 delete, 3 update, 4 select, 6 list, 5 auxiliary. A descendant's
// prepare operation sets the current kind through prepara(); ParamByName, ExecSQL,
// Open, Commit, Rollback and StartTransaction then act on that kind's query.
//
// A database error of ExecSQL reaches the caller; a write conflict with another
// workstation is first run again by the unit's one retry policy. With a unit of its
// own the object then rolls its pending work back, so nothing of a failed statement is
// ever committed; in a joined unit the caller decides. A failed Open is written to the
// activity log and raised: a read that failed never reads as "no rows".

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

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
    // In the caller's unit of work.
    explicit cDMGeneral(UnidadTrabajo& unidad);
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

    // The caller's query becomes the select query (in the object's unit); it is never
    // freed by the object.
    void asignaSelect(FbQuery& consulta);
    // The caller's transaction becomes the transaction of every query; the object then
    // never commits nor rolls it back.
    void asignaTransaccion(FbTransaction& transaccion);
    // Joins the caller's unit of work (what the object had pending of its own is
    // rolled back first: it was never committed).
    void unirA(UnidadTrabajo& unidad);
    UnidadTrabajo& unidad() const { return *unidad_; }
    const ContextoDatos& contexto() const { return unidad_->contexto(); }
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
    // Commit(). On a database error (after the retries of a conflict) a unit of its own
    // is rolled back, and the error raised.
    void ExecSQL();
    // Opens the current kind's auxiliary, list or select query (nothing for 1 to 3). A
    // failure is logged (source DMGeneral, line 623, the statements as data) and raised.
    void Open();
    // Automatic mode with a unit of its own: keeps the work; otherwise closes the
    // current kind's query and keeps nothing.
    void Commit();
    // A unit of its own: rolls its work back; a joined one: marks the caller's unit
    // failed (its commit then raises).
    void Rollback();
    void RollbackAll();
    void StartTransaction();
    // Keeps the work of a unit of its own whatever the mode; nothing in a joined unit.
    void forzaCommit();
    void forzaStartTransaction() {}

    // The highest value of a column of a table (0 without rows; a failed read raises).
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
    FbTransaction& transaccion() const { return unidad_->transaccion(); }
    FbDatabase& baseDatos() const { return *db_; }
    // The physical name of a company table by its code, by the settings the object was
    // given (the unit's context when none).
    QString tabla(const char* codigo) const;
    void setInstalacion(Instalacion* instalacion) { instalacion_ = instalacion; }
    // Binds the object's document type to the parameter TIPO of the current kind's
    // statement, when it has one: the type is a value like any other, never statement text.
    void ligaTipoDocto();
    Instalacion& instalacion() const { return instalacion_ ? *instalacion_ : contexto().settings(); }
    // An error entry in the context's activity log; never throws.
    void registra(const QString& mensaje, const QString& fuente, int linea,
                  const QString& datos = QString(), int tipoDocto = 0,
                  const QString& serie = QString(), int noDocto = 0) const
    {
        contexto().registra(mensaje, fuente, linea, datos, tipoDocto, serie, noDocto);
    }
    void setTipoDocto(int tipo) { tipoDocto_ = tipo; }

private:
    void construye();
    void enlaza();
    void enlazaUnidad(std::unique_ptr<UnidadTrabajo> propia, UnidadTrabajo* unidad);
    void navega(int como);
    QString textosSql() const;
    bool propia() const { return unidad_->propia(); }

    FbDatabase* db_;
    int modoCommit_ = 0;
    int tipoDocto_ = 0;
    bool selectExterno_ = false;
    std::unique_ptr<UnidadTrabajo> propiaUnidad_;
    UnidadTrabajo* unidad_ = nullptr;
    Instalacion* instalacion_ = nullptr;
    FbQuery* qUpdate_ = nullptr;
    FbQuery* qInsert_ = nullptr;
    FbQuery* qDelete_ = nullptr;
    FbQuery* qSelect_ = nullptr;
    FbQuery* qAux_ = nullptr;
    FbQuery* qLista_ = nullptr;
    FbQuery* spProc_ = nullptr;
    int tipoActual_ = 0;
    std::unique_ptr<FbQuery> propiaSelect_;
    std::unique_ptr<FbQuery> propias_[5];  // update, insert, delete, auxiliary, list
    std::unique_ptr<FbQuery> propioProc_;
};

// The physical name of a table of the current company (instal) by its code, for the
// statement texts built outside an object.
QString tablaActual(const char* codigo);

// Commits the query's transaction when active (closing its other queries too),
// replaces the statement with the text and opens it; a statement that returns no rows
// is executed instead. A blank text raises FbError "No query provided"; database errors
// reach the caller. For a query of the caller's own; never for one of a unit of work.
void openQuery(FbQuery& consulta, const QString& sql);
