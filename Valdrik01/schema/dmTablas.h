#pragma once
// The table generator: keeps the tables of a database in step with the declarations of
// schema/tablas/. The caller names a physical table; every definition operation
// "tabla" + code whose code occurs in the name declares its fields and indices into the
// current definition, and the table is created, or its columns and primary key brought
// up to date, and its declared indices made to match. Each statement is committed on
// its own, so whatever a pass achieved stays when a later statement fails.
//
// What a pass could not do, and what the next pass would not redo by itself, is
// recorded in fallas(): a table that could not be created, an index or a primary key
// that could not be built. The old index or key stays in place when its replacement
// fails; nothing is left dropped.

#include "schema/DefTabla.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class FbDatabase;
class FbTransaction;
class FbQuery;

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
    // is not a plain identifier is refused with a message and recorded as a failure.
    void agregaTablaGenerar(const QString& nombre);
    void verificaArchivos();
    void actualizaTablas();
    bool existeTabla();
    void creaTabla();
    void verificaCampos();
    void verificaLlavePrimaria();
    void actualizaIndices();

    // --- rows, on the third query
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

private:
    struct Columna;
    struct IndiceBD;
    void declara(const esquema::Definicion& d);
    QList<Columna> leeColumnas();
    bool leeIndice(const QString& nombre, IndiceBD& indice);
    bool indiceIgual(const metaIndices& declarado, const IndiceBD& actual) const;
    QString textoColumna(const metaTabla& c, const QString& nombre) const;
    QString textoIndice(const metaIndices& i) const;
    // Commits when active, runs, commits; false (rolled back) on failure.
    bool ejecuta(FbTransaction& tr, const QString& sql, QString* error = nullptr);
    void reconstruyeColumna(const metaTabla& c, int esPrimario);
    bool tieneLlavePrimaria();
    void registraFalla(const QString& texto);

    FbDatabase* db_;
    esquema::Conjunto conjunto_;
    std::unique_ptr<tabla> tabla_;
    QStringList nombres_;
    QStringList fallas_;
    std::unique_ptr<FbTransaction> tr1_, tr2_, tr3_;
    std::unique_ptr<FbQuery> q1_, q2_, q3_;
};
