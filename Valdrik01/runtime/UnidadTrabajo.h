#pragma once
// One business operation = one transaction. A unit begins when it is built; commit() is
// the only way its work is kept, and a unit destroyed without commit() rolls back, so an
// operation that fails half way (an error, an early return, an exception from a screen)
// leaves nothing behind.
//
// Units nest: a unit built on another joins it. The joined unit shares the outer one's
// transaction; its commit() keeps nothing by itself (the outer commit does) and its
// destruction undoes nothing. Data objects handed the caller's unit therefore never
// commit or roll back the caller's transaction: a document, its lines, its stock, its
// receivables and its journal lines are kept or dropped together.
//
// Write conflicts with another workstation are retried here and only here: the failed
// statement is run again in the same transaction (the engine already undid it), and a
// step of several statements that may fail alone runs under a savepoint of its own.

#include "platform/db/FbDatabase.h"

#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>

class Instalacion;
class cLog;

// What a data object works with: the company database, the company's settings (table
// names and switches), the activity log and the clock.
struct ContextoDatos {
    FbDatabase* baseDatos = nullptr;
    Instalacion* instalacion = nullptr;
    cLog* bitacora = nullptr;
    // Seconds a statement waits for a row another workstation holds before the retry
    // policy takes over.
    int esperaBloqueo = 10;

    // The current company's settings (instal) and the central module's activity log.
    static ContextoDatos de(FbDatabase& baseDatos, Instalacion* instalacion = nullptr);

    Instalacion& settings() const;
    // The physical name of a company table by its code ("EXIST_").
    QString tabla(const QString& codigo) const;
    // Writes an error entry to the activity log when there is one; never throws.
    void registra(const QString& mensaje, const QString& fuente, int linea, const QString& datos,
                  int tipoDocto = 0, const QString& serie = QString(), int noDocto = 0) const;
    // The clock of the business code (fixed by tests).
    static QDateTime ahora();
    static QDate hoy();
};

class UnidadTrabajo {
public:
    // Begins a unit of its own on the database (with the current company's context).
    explicit UnidadTrabajo(FbDatabase& baseDatos);
    explicit UnidadTrabajo(const ContextoDatos& contexto);
    // Joins the caller's unit.
    explicit UnidadTrabajo(UnidadTrabajo& exterior);
    // Joins a transaction the caller owns (commits and rollbacks stay the caller's).
    UnidadTrabajo(FbTransaction& externa, const ContextoDatos& contexto);
    ~UnidadTrabajo();
    UnidadTrabajo(const UnidadTrabajo&) = delete;
    UnidadTrabajo& operator=(const UnidadTrabajo&) = delete;

    // A unit of its own: keeps the work. A joined unit: nothing (the outer commit keeps
    // it). Raises when the work was marked failed (see deshace), rolling it back.
    // A unit of its own may go on working after commit(): its next statement begins
    // the next transaction, which again needs a commit().
    void commit();
    // A unit of its own rolls its work back. A joined unit cannot undo part of the
    // caller's transaction: it marks the outer unit failed, so the outer commit raises
    // instead of keeping half an operation.
    void deshace();

    bool propia() const { return raiz_ == this && !externa_; }
    bool fallida() const { return raiz_->fallida_; }
    FbTransaction& transaccion() const { return *raiz_->tr_; }
    FbDatabase& baseDatos() const { return *contexto_.baseDatos; }
    const ContextoDatos& contexto() const { return contexto_; }

    // Runs one statement (or a step of several statements when conPuntoGuardado) and,
    // when another workstation holds or changed the same rows, runs it again in the same
    // transaction. A step under a savepoint that fails leaves nothing of itself. What
    // still fails after the last attempt reaches the caller. Inside a step, a statement's
    // own ejecuta just runs it: the step is what is tried again.
    void ejecuta(const std::function<void()>& paso, bool conPuntoGuardado = false);

    // Write conflicts, lock timeouts, deadlocks and the duplicate key of two workstations
    // that both found a row missing: running the statement again sees the other's work.
    static bool reintentable(const FbError& e);
    // A row another workstation changed and committed meanwhile is run again up to this
    // many times (each attempt sees the other's work, so only a burst of workstations on
    // one row needs more than one) ...
    static constexpr int kIntentos = 25;
    // ... a row another workstation still holds after the whole lock wait, a deadlock or
    // a duplicate key only this many times: waiting longer rarely helps, a duplicate key
    // is usually a real one, and the user is waiting.
    static constexpr int kEsperas = 3;

private:
    void puntoGuardado(const QString& sql);

    ContextoDatos contexto_;
    UnidadTrabajo* raiz_;
    std::unique_ptr<FbTransaction> propiaTr_;
    FbTransaction* tr_ = nullptr;
    bool fallida_ = false;
    bool externa_ = false;
    int puntos_ = 0;
    int enPaso_ = 0;
    std::unique_ptr<FbQuery> qPunto_;
};
