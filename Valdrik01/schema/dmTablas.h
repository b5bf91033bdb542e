#pragma once
// The table generator: keeps the tables of a database in step with the declarations of
// schema/tablas/. The caller names a physical table; every definition operation
// "tabla" + code whose code occurs in the name declares its fields and indices into the
// current definition, and the table is created, or its columns and primary key brought
// up to date, and its declared indices made to match.
//
// The comparison is made against a snapshot of the catalogue (Catalogo), not statement
// by statement: a generator serving one table reads what concerns that table; a
// verification run hands one snapshot of the whole catalogue to its generators
// (iniciaLote) and every table it names is compared in memory. Missing tables are
// created together in one transaction and missing indices together in another
// (aplicaLote); when the engine refuses such a batch, each statement is tried on its own
// so that one bad statement costs only itself. Changes to existing tables run at once,
// each in its own transaction, as a failure must cost only that change.
//
// What a pass could not do is recorded in fallas(), in words fit to show the user: a
// table that could not be created, a column the engine would not add or change, an
// index or a primary key that could not be built. The generator never shows anything
// itself; a run with fallas leaves its release unrecorded so that the next opening
// tries again. The old index or key stays in place when its replacement fails;
// nothing is left dropped.

#include "schema/Catalogo.h"
#include "schema/DefTabla.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FbDatabase;

namespace esquema {

// A statement that waits for the batch of its kind.
struct Pendiente {
    QString tabla;
    QString indice;   // the index a build makes, empty for a creation
    QString sql;
    QString prefijo;  // what precedes the engine's text when it is refused
};

// What the generators of one verification run share: the catalogue as it will be once
// the waiting statements run, the statements themselves, and the tables they create.
struct Lote {
    Catalogo catalogo;
    QList<Pendiente> creaciones;
    QList<Pendiente> indices;
    QSet<QString> nuevas;
};

}  // namespace esquema

// A field of the current definition.
using metaTabla = esquema::Campo;

// An index of the current definition; `nombre` is the stored name: the declared name
// followed by the physical table name, upper-cased.
struct metaIndices {
    QString nombre;
    QString campos;
    bool unico = false;
    bool descendente = false;
    bool calculado = false;
};

// The definition being generated.
struct tabla {
    QString nombre;  // physical name, upper-cased
    QList<metaTabla> campos;
    QList<metaIndices> indices;
    int numCampos() const { return static_cast<int>(campos.size()); }
    int numIndices() const { return static_cast<int>(indices.size()); }
};

class dmTablas {
public:
    // The database stays the caller's and must be open.
    dmTablas(FbDatabase& baseDatos, esquema::Conjunto conjunto);
    virtual ~dmTablas();
    dmTablas(const dmTablas&) = delete;
    dmTablas& operator=(const dmTablas&) = delete;

    // --- declaring, while a definition operation runs
    void agregaCampo(const QString& nombre, const QString& tipo, int tamano, bool llave, bool nulo);
    void poneIndices(const QString& nombre, const QString& campos, bool unico, bool descendente,
                     bool calculado);
    void tablaGenerica();

    // --- generating
    // Makes the upper-cased name the only pending table and generates it. A name that
    // is not a plain identifier is refused and recorded as a failure.
    void agregaTablaGenerar(const QString& nombre);
    void verificaArchivos();
    void actualizaTablas();
    bool existeTabla();
    void creaTabla();
    void verificaCampos();
    void verificaLlavePrimaria();
    void actualizaIndices();

    // --- rows, each call in a transaction of its own
    int dameRegistros(const QString& nombreTabla);
    void agregaRegistro(const QString& sentencia);

    // The definition operations of this set in the order they are tried.
    QStringList operaciones() const;
    // Runs one definition operation into the current definition; false when the set
    // has none of that name.
    bool ejecutaOperacion(const QString& operacion);

    const tabla& definicion() const { return *tabla_; }
    QStringList nombresPendientes() const { return nombres_; }
    // What the passes of this generator left short of the definitions (empty when
    // every table, key and index is as declared).
    const QStringList& fallas() const { return fallas_; }
    esquema::Conjunto conjunto() const { return conjunto_; }
    FbDatabase& baseDatos() const { return *db_; }

    // --- batches of a verification run
    // From here on every table named is compared with this snapshot, which the
    // generator keeps up to date with what it does; creations and index builds wait
    // for aplicaLote.
    void iniciaLote(std::shared_ptr<esquema::Lote> lote);
    // Runs the waiting creations (one transaction), then the waiting indices (another).
    void aplicaLote();
    bool enLote() const { return lote_; }

    // Every schema statement that reached the database, with its kind; for measuring
    // what a run costs against the bare statements.
    enum class Fase { Tablas, Cambios, Indices, Procedimientos };
    using Observador = std::function<void(Fase, const QString&)>;
    static void setObservador(Observador observador);
    static void notifica(Fase fase, const QString& sql);

private:
    void declara(const esquema::Definicion& d);
    esquema::Catalogo& catalogo();
    const esquema::TablaBD* tablaBD() const;
    bool indiceIgual(const metaIndices& declarado, const esquema::IndiceBD& actual) const;
    QString textoColumna(const metaTabla& c, const QString& nombre) const;
    QString textoTipo(const metaTabla& c) const;
    QString textoIndice(const metaIndices& i) const;
    // Runs one statement in a transaction of its own; false (rolled back) on failure.
    bool ejecuta(const QString& sql, QString* error = nullptr, Fase fase = Fase::Cambios);
    // Before a statement on an existing table: whatever waits in the batches goes first.
    void aplicaPendientes();
    void ejecutaLote(QList<esquema::Pendiente>& lote, Fase fase);
    void agregaColumna(const metaTabla& c, QString* error);
    bool llenaYExigeColumna(const metaTabla& c, const QString& columna, QString* error);
    void reconstruyeColumna(const metaTabla& c, int esPrimario, QString* error);
    QString valorVacio(const metaTabla& c) const;
    bool columnaAlDia(const esquema::ColumnaBD& actual, const metaTabla& declarada) const;
    int posicionEnLlave(const QString& columna) const;
    bool tieneLlavePrimaria() const;
    void registraFalla(const QString& texto);

    FbDatabase* db_;
    esquema::Conjunto conjunto_;
    std::unique_ptr<tabla> tabla_;
    QStringList nombres_;
    QStringList fallas_;
    std::shared_ptr<esquema::Lote> loteActual_;
    bool lote_ = false;
};
