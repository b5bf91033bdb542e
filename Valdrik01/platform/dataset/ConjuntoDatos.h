#pragma once
// An editable dataset over the company database: a select statement whose rows are
// held in memory, plus the statements that write a row back (insert, modify, delete)
// and re-read it (refresh). The screens' record and satellite grids are built on it.
//
// Statement parameters name the row's fields: ":CODIGO" is the value the row holds now
// (the edited value while posting), ":OLD_CODIGO" the value it held when it was read,
// so a modify statement can change the key ("... set CODIGO = :CODIGO where CODIGO =
// :OLD_CODIGO"). A parameter that names no field is refused. The select's own
// parameters are set through paramByName.
//
// The habits are those of a dataset: a current row; edit(), append() or insert() put
// it into edit or insert state; assignments go to a buffer until post() writes it
// through its statement (and the refresh statement, when there is one, reads the row
// back) or cancel() drops it; moving while editing posts first. Edit is allowed when the
// dataset has any write statement; posting needs the statement of its kind.
//
// Failures raise FbError, the database layer's one exception type. A post or delete
// whose statement fails is undone in the database (rolled back to the point where the
// post began; the whole transaction when the post started it) and leaves the rows in
// memory, and every view of them, as they were; a post stays in edit or insert state
// with the values typed, so nothing is lost. A modify or delete statement that reaches
// no row (the row was deleted or its key changed by another workstation) is a failure
// too, not a silent success. Nothing here commits: screens commit in afterPost.

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class FbDatabase;
class FbTransaction;
class FbQuery;
class FbParam;
class ConjuntoDatos;

// One field of the current row: the buffer while editing, the stored row otherwise
// (null with no current row). Reads convert as the database layer's fields do.
class CampoDatos {
public:
    QString nombre() const;
    QVariant valor() const;
    // The value the row held when it was read (or last posted).
    QVariant valorAnterior() const;
    bool isNull() const;
    QString asString() const;
    int asInteger() const;
    qint64 asInt64() const;
    double asDouble() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;

    // Needs edit or insert state (FbError otherwise).
    void set(const QVariant& v);
    void setString(const QString& s) { set(s); }
    void setInteger(qint64 i) { set(QVariant::fromValue(i)); }
    void setDouble(double d) { set(d); }
    void setDateTime(const QDateTime& t) { set(t); }
    void setNull() { set(QVariant()); }

private:
    CampoDatos(ConjuntoDatos* c, int i) : conjunto_(c), indice_(i) {}
    ConjuntoDatos* conjunto_;
    int indice_;
    friend class ConjuntoDatos;
};

class ConjuntoDatos : public QObject {
    Q_OBJECT
public:
    enum class Estado { Inactivo, Navegando, Editando, Insertando };
    using Evento = std::function<void(ConjuntoDatos&)>;

    // Statements run on the transaction given, or the database's default one.
    explicit ConjuntoDatos(FbDatabase& db, FbTransaction* tr = nullptr, QObject* padre = nullptr);
    ~ConjuntoDatos() override;

    FbDatabase& database() const { return *db_; }
    FbTransaction& transaction() const;
    // Points the dataset at another database and transaction (closes it first).
    void setDatabase(FbDatabase& db, FbTransaction* tr = nullptr);

    void setSelectSQL(const QString& sql);
    void setRefreshSQL(const QString& sql);
    void setInsertSQL(const QString& sql);
    void setModifySQL(const QString& sql);
    void setDeleteSQL(const QString& sql);
    QString selectSQL() const { return sql_[0]; }
    QString refreshSQL() const { return sql_[1]; }
    QString insertSQL() const { return sql_[2]; }
    QString modifySQL() const { return sql_[3]; }
    QString deleteSQL() const { return sql_[4]; }
    // A parameter of the select statement.
    FbParam& paramByName(const QString& nombre);

    // Runs the select and keeps its rows; the first becomes current.
    void open();
    void close();
    bool active() const { return estado_ != Estado::Inactivo; }
    Estado estado() const { return estado_; }
    bool editando() const { return estado_ == Estado::Editando || estado_ == Estado::Insertando; }
    // Re-reads the current row through the refresh statement.
    void refresh();

    // Typing in a bound editor starts an edit only with auto-edit on (the default).
    void setAutoEdit(bool si) { autoEdit_ = si; }
    bool autoEdit() const { return autoEdit_; }
    // Edit is possible: there is an insert, modify or delete statement.
    bool puedeModificar() const;

    // --- navigation (see TablaMemoria for the end flags)
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // 1 for the first row, 0 when there are none.
    int recNo() const { return filas_.empty() ? 0 : actual_ + 1; }
    void setRecNo(int n);
    int recordCount() const { return static_cast<int>(filas_.size()); }
    bool isEmpty() const { return filas_.empty(); }
    // Where the row being inserted will stand once posted (0-based): the end after
    // append(), the current row after insert(); -1 when not inserting.
    int filaNueva() const;
    // The first row whose field holds the value (texts: without regard to case).
    bool locate(const QString& campo, const QVariant& valor);
    // Reorders the rows in memory (stable, nulls first); the current row stays current.
    void ordena(const QString& campo, bool descendente = false);

    // --- changes
    void edit();
    void append();
    void insert();
    void post();
    void cancel();
    // Deletes the current row through the delete statement (a new row is cancelled).
    void remove();

    // --- fields
    int fieldCount() const { return campos_.size(); }
    QString fieldName(int i) const { return campos_.value(i); }
    bool hasField(const QString& nombre) const { return indiceCampo(nombre) >= 0; }
    int indiceCampo(const QString& nombre) const;
    // Throws FbError when the field does not exist.
    CampoDatos fieldByName(const QString& nombre);
    // A value of a row without moving (views); the buffer for the row being edited.
    QVariant valor(int fila, int campo) const;

    // While switched off (nested), moving sends no notices to views and bound editors;
    // switching back on sends one for the row then current.
    void disableControls();
    void enableControls();

    // Events, named as the screens' handlers name them. A before-event that throws
    // stops the action and leaves the dataset as it was.
    Evento beforeInsert, afterInsert, onNewRecord, beforeEdit, afterEdit, beforePost, afterPost,
        beforeCancel, afterCancel, beforeDelete, afterDelete, afterOpen, afterScroll;

signals:
    void estadoCambiado();
    // The current row moved or the whole row changed (a data source's record change).
    void registroCambiado();
    // One field of the current row changed.
    void campoCambiado(int campo);
    // Row notices for views (rows numbered from 0).
    void antesDeInsertar(int fila);
    void insertada(int fila);
    void antesDeEliminar(int fila);
    void eliminada(int fila);
    void filaCambiada(int fila);
    void antesDeReiniciar();
    void reiniciado();

private:
    enum Sentencia { Select, Refresh, Insert, Modify, Delete };

    void exigeActivo() const;
    void asegura();  // posts an edit before moving
    void movido();
    void cambiaEstado(Estado e);
    void aviso(const Evento& e)
    {
        if (e) e(*this);
    }
    FbQuery& consulta(Sentencia s);
    // Binds a write or refresh statement from the row's current and old values.
    void enlaza(FbQuery& q, const QVector<QVariant>& actual, const QVector<QVariant>& anterior);
    // Runs the statement inside a savepoint; undoes it and rethrows on failure.
    void ejecutaProtegido(const std::function<void()>& trabajo);
    bool leeRegistro(const QVector<QVariant>& actual, const QVector<QVariant>& anterior,
                     QVector<QVariant>& destino);
    QVariant leeCampo(int i) const;
    QVariant anteriorCampo(int i) const;
    void escribeCampo(int i, const QVariant& v);

    FbDatabase* db_;
    FbTransaction* tr_;
    QString sql_[5];
    std::unique_ptr<FbQuery> q_[5];
    QStringList campos_;
    std::vector<QVector<QVariant>> filas_;
    QVector<QVariant> buffer_;
    Estado estado_ = Estado::Inactivo;
    int actual_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    int posicionNueva_ = -1;  // where a new row goes on post; -1 at the end
    bool autoEdit_ = true;
    int controlesApagados_ = 0;
    int puntoGuardado_ = 0;
    friend class CampoDatos;
};
