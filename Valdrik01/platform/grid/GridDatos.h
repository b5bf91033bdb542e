#pragma once
// The data grid of the screens: a QTableView over any model of the grid layer (a
// query, an editable dataset, an in-memory table) with what the screens' grids do
// beyond a plain view, as one add-on:
//   - banded headers: captions spanning groups of columns, drawn above the headers;
//   - a footer with sums or counts under chosen columns, formatted like the cells;
//   - incremental search: typing while the grid has the focus moves to the first row
//     whose text in the search column begins with what was typed;
//   - the focused row is the data source's current row (ModeloCursor);
//   - whole-row selection, single or multiple; navigation for the dialogs' keys;
//   - export of every row to a spreadsheet (.xlsx).
// The grid never edits by itself: editable cells are the model's choice.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <vector>

#include <QAbstractItemModel>

class QTableView;
class ModeloCursor;

// A spreadsheet that could not be written; the message is the text the user sees.
class ErrorExportacion : public std::runtime_error {
public:
    explicit ErrorExportacion(const QString& mensaje);
    QString mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

class GridDatos : public QWidget {
    Q_OBJECT
public:
    enum class Resumen { Suma, Cuenta };
    // Incremental search in the focused column instead of a fixed one.
    static constexpr int ColumnaEnfocada = -2;

    explicit GridDatos(QWidget* padre = nullptr);
    ~GridDatos() override;

    QTableView* vista() const { return vista_; }
    void setModelo(QAbstractItemModel* modelo);
    QAbstractItemModel* modelo() const { return modelo_; }

    // --- bands (columns numbered as the model numbers them)
    void agregaBanda(const QString& titulo, const QList<int>& columnas);
    void quitaBandas();
    int bandas() const { return static_cast<int>(bandas_.size()); }

    // --- footer
    // A sum (or a count of non-empty cells) under the column, written with the number
    // format given (the column's own format when empty; counts as whole numbers).
    void agregaResumen(int columna, Resumen tipo, const QString& formato = QString());
    void quitaResumenes();
    // The summary's value and text; reads every row of a lazy model first.
    double valorResumen(int columna) const;
    QString textoResumen(int columna) const;

    // --- incremental search: a model column, ColumnaEnfocada, or -1 (off).
    void setBusquedaIncremental(int columna);
    QString textoBuscado() const { return buscado_; }
    // Moves to the first row whose text begins with the text; false (and no move)
    // when none does.
    bool buscaIncremental(const QString& texto);

    // --- rows
    int filaActual() const;
    void setFilaActual(int fila);
    void primero();
    void ultimo();  // reads every row of a lazy model
    void siguiente();
    void anterior();
    void paginaAbajo();
    void paginaArriba();
    void setSeleccionMultiple(bool si);
    bool seleccionMultiple() const;
    // The selected rows in the order of the grid (the focused one in single selection).
    QList<int> filasSeleccionadas() const;
    void setOrdenable(bool si);
    // Columns share the grid's width (the look-up dialogs' grids).
    void setAjustarColumnas(bool si);
    // The row indicator at the left (hidden unless asked for).
    void setIndicadorFila(bool si);

    // --- spreadsheet
    // Writes every row (a lazy model is read to its end), the visible columns in the
    // order shown, the bands, the titles and the footer. Throws ErrorExportacion.
    void exportaXlsx(const QString& archivo, const QString& hoja = QStringLiteral("Hoja1"));
    // "Export to spreadsheet": asks for the file (".xlsx" added when missing), writes
    // it and reports a failure with a message. False when cancelled or failed.
    bool exportaHojaCalculo(const QString& titulo, const QString& nombreArchivo);
    using SelectorArchivo = std::function<QString(QWidget* padre, const QString& titulo,
                                                  const QString& nombre, const QString& filtro)>;
    // Tests only: replaces the save dialog; an empty function restores it.
    static void setSelectorArchivo(SelectorArchivo selector);

signals:
    void filaActualCambiada(int fila);
    // Double click or Enter on a row.
    void filaActivada(int fila);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class BandasGrid;
    friend class PieGrid;
    struct Banda {
        QString titulo;
        QList<int> columnas;
    };
    struct ResumenColumna {
        int columna;
        Resumen tipo;
        QString formato;
    };

    void conectaModelo();
    void alCambiarFila(int fila);
    void alMoverCursor(int fila);
    void ajustaTrasReinicio();
    void marcaResumenes();
    void calculaResumenes() const;
    // The text of a summary as last counted (the footer paints it without recounting).
    QString textoCalculado(int columna) const;
    void leeTodo() const;
    int columnaBusqueda() const;
    // x of a column's left edge and its width, in this widget's coordinates; width 0
    // when hidden.
    std::pair<int, int> geometriaColumna(int columna) const;
    void mueveA(int fila);
    static SelectorArchivo& selector();

    QTableView* vista_;
    QWidget* bandasW_;
    QWidget* pieW_;
    QPointer<QAbstractItemModel> modelo_;
    QPointer<ModeloCursor> cursor_;
    std::vector<Banda> bandas_;
    std::vector<ResumenColumna> resumenes_;
    mutable std::vector<double> valores_;
    mutable bool sucios_ = true;
    mutable bool calculando_ = false;
    bool programado_ = false;
    int columnaBusqueda_ = -1;
    QString buscado_;
    bool moviendo_ = false;
};
