#pragma once
// A table held in memory with the habits of a dataset: named typed columns, a current
// row, changes buffered in edit or insert state until post(), look-up, sorting and a
// filter. Screens keep the lines being captured in one; the central data module keeps
// its menu tables and named texts in others. ModeloTablaMemoria shows one in a view.
//
// Navigation follows the dataset rules: first() leaves bof() true, next() on the last
// row leaves eof() true without moving, so `first(); while (!eof()) { ...; next(); }`
// walks every row. Moving, locating, sorting or starting another edit while a row is
// being edited posts it first, as a dataset does.

#include "platform/grid/ModeloCursor.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <stdexcept>
#include <vector>

class TablaMemoria;

// A misuse of the table (unknown column, a value that does not fit its column, a
// change outside edit state). The message is the Spanish text a screen shows.
class ErrorTablaMemoria : public std::runtime_error {
public:
    explicit ErrorTablaMemoria(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

enum class TipoCampo { Texto, Entero, Doble, FechaHora, Booleano, Memo };

struct ColumnaMemoria {
    QString nombre;
    TipoCampo tipo = TipoCampo::Texto;
    int tamano = 0;   // texts: characters kept (longer values are cut); 0 = no limit
    QString titulo;   // header of a view; the name when empty
};

// Read access to one row, handed to a filter predicate.
class RegistroMemoria {
public:
    QVariant valor(const QString& columna) const;
    QVariant valor(int columna) const { return valores_->value(columna); }

private:
    RegistroMemoria(const TablaMemoria* t, const QVector<QVariant>* v) : tabla_(t), valores_(v) {}
    const TablaMemoria* tabla_;
    const QVector<QVariant>* valores_;
    friend class TablaMemoria;
};

// One column of the current row: reads the row being edited while in edit or insert
// state, the stored row otherwise (all null when there is no current row). Setters
// need edit or insert state and convert the value to the column's type.
class CampoMemoria {
public:
    QString nombre() const;
    TipoCampo tipo() const;
    bool isNull() const;
    QVariant valor() const;
    QString asString() const;
    int asInteger() const;
    double asDouble() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;

    void set(const QVariant& v);
    void setString(const QString& s) { set(s); }
    void setInteger(qint64 i) { set(QVariant::fromValue(i)); }
    void setDouble(double d) { set(d); }
    void setDateTime(const QDateTime& t) { set(t); }
    void setBoolean(bool b) { set(b); }
    void setNull() { set(QVariant()); }

private:
    CampoMemoria(TablaMemoria* t, int c) : tabla_(t), columna_(c) {}
    TablaMemoria* tabla_;
    int columna_;
    friend class TablaMemoria;
};

struct CriterioOrden {
    QString columna;
    bool descendente = false;
};

class TablaMemoria : public QObject {
    Q_OBJECT
public:
    enum class Estado { Inactiva, Navegando, Editando, Insertando };
    enum OpcionLocate { SinMayusculas = 0x1, Parcial = 0x2 };
    Q_DECLARE_FLAGS(OpcionesLocate, OpcionLocate)
    using Predicado = std::function<bool(const RegistroMemoria&)>;

    explicit TablaMemoria(QObject* parent = nullptr);
    ~TablaMemoria() override;

    // Columns are defined while the table is closed.
    void agregaColumna(const QString& nombre, TipoCampo tipo, int tamano = 0,
                       const QString& titulo = QString());
    int columnCount() const { return static_cast<int>(columnas_.size()); }
    const ColumnaMemoria& columna(int i) const { return columnas_.at(i); }
    // Index of a column by name (any case); -1 when there is none.
    int indiceColumna(const QString& nombre) const;
    void setTitulo(const QString& columna, const QString& titulo);

    // Opening starts on the first row; closing discards pending changes and every row.
    void open();
    void close();
    bool active() const { return estado_ != Estado::Inactiva; }
    Estado estado() const { return estado_; }

    // --- navigation over the rows that pass the filter
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // 1 for the first row, 0 when there are no rows.
    int recNo() const { return vista_.empty() ? 0 : actual_ + 1; }
    void setRecNo(int n);
    int recordCount() const { return static_cast<int>(vista_.size()); }
    bool isEmpty() const { return vista_.empty(); }

    // --- changes
    void append();   // a new row, placed at the end on post
    void insert();   // a new row, placed before the current one on post
    void edit();     // the current row
    void post();
    void cancel();
    void remove();   // the current row, edits pending on it dropped (cancels a new row)
    // Every row goes; columns and the open state stay.
    void emptyTable();
    // Closes the table and forgets its columns too, so it can be defined again.
    void clear();

    CampoMemoria fieldByName(const QString& nombre);
    bool existeCampo(const QString& nombre) const { return indiceColumna(nombre) >= 0; }

    // The first row (from the top) whose columns hold the values; becomes the current
    // row. Parcial: a text column matches when it begins with the value.
    bool locate(const QStringList& columnas, const QVariantList& valores,
                OpcionesLocate opciones = {});
    bool locate(const QString& columna, const QVariant& valor, OpcionesLocate opciones = {});

    // Reorders the rows (stable; nulls first when ascending; texts without regard to
    // case). The current row stays current. Rows added later go where append/insert put them.
    void ordena(const std::vector<CriterioOrden>& criterios);
    void ordena(const QString& columna, bool descendente = false);

    // Only rows that pass are seen by navigation, counts, locate and views. Setting or
    // removing a filter moves to the first row.
    void setFiltro(Predicado predicado);
    void setFiltro(const QString& columna, const QVariant& valor);
    void quitaFiltro();
    bool filtrada() const { return static_cast<bool>(filtro_); }

    // A value of a visible row without moving the current one (for views and readers).
    QVariant valor(int fila, int columna) const;

    // The sum of a numeric column over the rows that pass the filter (nulls count as 0;
    // the row being edited counts with its stored values until it is posted).
    double suma(const QString& columna) const;

    // The value converted to the column's type; throws ErrorTablaMemoria when it cannot be.
    QVariant convierte(int columna, const QVariant& valor) const;

signals:
    // Visible rows, numbered from 0 as a view shows them.
    void antesDeInsertar(int fila);
    void insertada(int fila);
    void antesDeEliminar(int fila);
    void eliminada(int fila);
    void filaCambiada(int fila);
    void antesDeReiniciar();
    void reiniciada();

private:
    struct Fila {
        quint64 id;
        QVector<QVariant> valores;
    };

    void exigeActiva() const;
    void exigeColumna(int c) const;
    int columnaPorNombre(const QString& nombre) const;  // throws when absent
    void asegura();              // posts a row being edited (before moving)
    bool pasa(const Fila& f) const;
    void rehaceVista();
    void reinicia(const std::function<void()>& cambio);
    int posicionVisible(int almacen) const;  // -1 when the row is filtered out
    void colocaEn(quint64 id);                // makes that row current, if visible
    void ajustaBandera();
    bool coincide(int columna, const QVariant& guardado, const QVariant& buscado,
                  OpcionesLocate opciones) const;

    QVariant leeCampo(int columna) const;
    void escribeCampo(int columna, const QVariant& v);

    std::vector<ColumnaMemoria> columnas_;
    std::vector<Fila> filas_;     // every row, in table order
    std::vector<int> vista_;      // indices into filas_ of the rows that pass the filter
    Predicado filtro_;
    Estado estado_ = Estado::Inactiva;
    int actual_ = 0;              // index into vista_
    bool bof_ = true;
    bool eof_ = true;
    QVector<QVariant> buffer_;    // the row being edited or inserted
    int posicionInsercion_ = -1;  // index into filas_ for a new row; -1 = at the end
    quint64 siguienteId_ = 1;
    friend class CampoMemoria;
    friend class RegistroMemoria;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TablaMemoria::OpcionesLocate)

// Shows a table in a QTableView or a GridDatos: one row per visible row, headers from
// the column titles, booleans as check marks, and a column's MascaraColumna (display format)
// when one is set. Read-only; follows every change of the table. The grid's focused row
// is the table's current row; sorting by a column header reorders the table itself.
class ModeloTablaMemoria : public ModeloCursor {
    Q_OBJECT
public:
    explicit ModeloTablaMemoria(TablaMemoria* tabla, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The mask of a column by its name.
    void setMascara(const QString& columna, const MascaraColumna& mascara);
    using ModeloCursor::setMascara;

    int filaCursor() const override;
    void posiciona(int fila) override;

    TablaMemoria* tabla() const { return tabla_; }

private:
    QPointer<TablaMemoria> tabla_;
};
