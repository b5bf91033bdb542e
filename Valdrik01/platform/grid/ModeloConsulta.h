#pragma once
// A read-only model over a query of the database layer, for the grids of the look-up
// dialogs, inquiries and reports. Rows are fetched from the query as the view needs
// them (a page on opening, more as the user scrolls: canFetchMore/fetchMore), so a
// grid over a large result shows its first rows without reading them all.
//
// The query stays the caller's: it sets the statement and parameters and may read the
// fields of the current row at any time. The grid makes the focused row the query's
// current row; reading cells never moves it. After opening, reopening or closing the
// query itself the caller calls reinicia() (or uses abre()/cierra() of the model).
// A commit or rollback of the query's transaction closes the query: the grid then
// shows empty cells until reinicia().
//
// Sorting reads every remaining row and orders them in memory (stable, nulls first,
// texts without regard to case); the query itself keeps its order.

#include "platform/grid/ModeloCursor.h"

#include <vector>

class FbQuery;

class ModeloConsulta : public ModeloCursor {
    Q_OBJECT
public:
    explicit ModeloConsulta(FbQuery* consulta, QObject* parent = nullptr);
    FbQuery* consulta() const { return q_; }

    // The columns shown: every field of the query, in its order and titled by its name,
    // until columns are defined here. Definitions survive reopening the query; a field
    // the query lacks shows empty cells.
    void agregaColumna(const QString& campo, const QString& titulo = QString(),
                       const MascaraColumna& mascara = MascaraColumna());
    void quitaColumnas();
    void setTitulo(int columna, const QString& titulo);
    // -1 when no column shows the field.
    int columnaDeCampo(const QString& campo) const;
    QString campoDeColumna(int columna) const;

    // Rows read per fetch (and on opening); 100 unless changed.
    void setTamanoPagina(int filas);
    int tamanoPagina() const { return pagina_; }

    // Opens the query as its owner prepared it and shows its first page. Throws FbError.
    void abre();
    void cierra();
    void reinicia();

    // True when the query has no rows left to read.
    bool todasLeidas() const { return fin_; }

    // The query's row behind a row of the view, and a field of it by name.
    int filaConsulta(int fila) const;
    QVariant valor(int fila, const QString& campo) const;

    // First row (from `desde`) whose shown text in the column begins with the text.
    int localiza(int columna, const QString& texto, int desde = 0);

    int columnaOrden() const { return columnaOrden_; }
    Qt::SortOrder sentidoOrden() const { return sentido_; }

    int filaCursor() const override;
    void posiciona(int fila) override;

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion,
                        int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool canFetchMore(const QModelIndex& padre) const override;
    void fetchMore(const QModelIndex& padre) override;
    // A negative column restores the query's own order.
    void sort(int columna, Qt::SortOrder sentido = Qt::AscendingOrder) override;

private:
    struct Columna {
        QString campo;
        QString titulo;
        int indice = -1;  // field of the query
    };

    QVariant valorConsulta(int filaQ, int indiceCampo) const;
    // Reads up to `cuantas` more rows; returns how many the query had.
    int lee(int cuantas);
    void resuelveColumnas();
    void leeTodas();

    FbQuery* q_;
    std::vector<Columna> definidas_;
    std::vector<Columna> columnas_;
    int conocidas_ = 0;  // rows of the query the view knows
    bool fin_ = true;    // the query has nothing more to give
    int pagina_ = 100;
    std::vector<int> orden_;    // view row -> query row; empty when unsorted
    std::vector<int> inverso_;  // query row -> view row
    int columnaOrden_ = -1;
    Qt::SortOrder sentido_ = Qt::AscendingOrder;
};
