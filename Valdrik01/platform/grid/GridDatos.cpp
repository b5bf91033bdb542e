#include "platform/grid/GridDatos.h"

#include "platform/grid/ModeloCursor.h"
#include "platform/report/Mascara.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

ErrorExportacion::ErrorExportacion(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
{
}

// The row of band captions above the column headers.
class BandasGrid : public QWidget {
public:
    explicit BandasGrid(GridDatos* grid) : QWidget(grid), grid_(grid)
    {
        setFixedHeight(fontMetrics().height() + 8);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (const GridDatos::Banda& b : grid_->bandas_) {
            int izquierda = INT_MAX, derecha = INT_MIN;
            for (int c : b.columnas) {
                const auto [x, ancho] = grid_->geometriaColumna(c);
                if (ancho <= 0) continue;
                izquierda = std::min(izquierda, x - this->x());
                derecha = std::max(derecha, x - this->x() + ancho);
            }
            if (izquierda >= derecha) continue;
            QStyleOptionHeader op;
            op.initFrom(this);
            op.rect = QRect(izquierda, 0, derecha - izquierda, height());
            op.text = b.titulo;
            op.textAlignment = Qt::AlignCenter;
            op.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &op, &p, this);
        }
    }

private:
    GridDatos* grid_;
};

// The footer row with the summaries under their columns.
class PieGrid : public QWidget {
public:
    explicit PieGrid(GridDatos* grid) : QWidget(grid), grid_(grid)
    {
        setFixedHeight(fontMetrics().height() + 8);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::WindowText));
        for (const GridDatos::ResumenColumna& r : grid_->resumenes_) {
            const auto [x, ancho] = grid_->geometriaColumna(r.columna);
            if (ancho <= 0) continue;
            const QRect celda(x - this->x() + 3, 0, ancho - 6, height());
            p.drawText(celda, Qt::AlignRight | Qt::AlignVCenter, grid_->textoCalculado(r.columna));
        }
    }

private:
    GridDatos* grid_;
};

GridDatos::SelectorArchivo& GridDatos::selector()
{
    static SelectorArchivo s;
    return s;
}

GridDatos::GridDatos(QWidget* padre) : QWidget(padre)
{
    vista_ = new QTableView(this);
    vista_->setObjectName(QStringLiteral("vista"));
    vista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista_->setSelectionMode(QAbstractItemView::SingleSelection);
    vista_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    vista_->verticalHeader()->setDefaultSectionSize(vista_->fontMetrics().height() + 6);
    vista_->verticalHeader()->hide();
    vista_->setAlternatingRowColors(true);
    vista_->horizontalHeader()->setHighlightSections(false);
    vista_->installEventFilter(this);
    bandasW_ = new BandasGrid(this);
    pieW_ = new PieGrid(this);
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    caja->addWidget(bandasW_);
    caja->addWidget(vista_, 1);
    caja->addWidget(pieW_);
    setFocusProxy(vista_);

    QHeaderView* h = vista_->horizontalHeader();
    auto repinta = [this] {
        bandasW_->update();
        pieW_->update();
    };
    connect(h, &QHeaderView::sectionResized, this, repinta);
    connect(h, &QHeaderView::sectionMoved, this, repinta);
    connect(h, &QHeaderView::geometriesChanged, this, repinta);
    connect(vista_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repinta);
    connect(vista_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { emit filaActivada(i.row()); });
}

GridDatos::~GridDatos() = default;

void GridDatos::setModelo(QAbstractItemModel* modelo)
{
    if (modelo_) disconnect(modelo_, nullptr, this, nullptr);
    if (cursor_) disconnect(cursor_, nullptr, this, nullptr);
    modelo_ = modelo;
    cursor_ = qobject_cast<ModeloCursor*>(modelo);
    vista_->setModel(modelo);
    conectaModelo();
    ajustaTrasReinicio();
    marcaResumenes();
}

void GridDatos::conectaModelo()
{
    if (!modelo_) return;
    connect(vista_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual, const QModelIndex&) { alCambiarFila(actual.row()); });
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        ajustaTrasReinicio();
        marcaResumenes();
    });
    for (auto senal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(modelo_, senal, this, [this] { marcaResumenes(); });
    connect(modelo_, &QAbstractItemModel::dataChanged, this, [this] { marcaResumenes(); });
    connect(modelo_, &QAbstractItemModel::layoutChanged, this, [this] { marcaResumenes(); });
    if (cursor_) connect(cursor_, &ModeloCursor::cursorMovido, this, &GridDatos::alMoverCursor);
}

void GridDatos::ajustaTrasReinicio()
{
    buscado_.clear();
    if (!modelo_ || modelo_->rowCount() == 0) return;
    // the grid starts on the row the source stands on, as a data-aware grid does
    const int fila = cursor_ ? cursor_->filaCursor() : 0;
    mueveA(fila >= 0 ? fila : 0);
}

void GridDatos::alCambiarFila(int fila)
{
    if (!moviendo_) buscado_.clear();
    if (cursor_ && fila >= 0) cursor_->posiciona(fila);
    emit filaActualCambiada(fila);
}

void GridDatos::alMoverCursor(int fila)
{
    if (fila >= 0 && fila != filaActual()) mueveA(fila);
}

// --- bands and footer

void GridDatos::agregaBanda(const QString& titulo, const QList<int>& columnas)
{
    bandas_.push_back({titulo, columnas});
    bandasW_->show();
    bandasW_->update();
}

void GridDatos::quitaBandas()
{
    bandas_.clear();
    bandasW_->hide();
}

void GridDatos::agregaResumen(int columna, Resumen tipo, const QString& formato)
{
    resumenes_.push_back({columna, tipo, formato});
    pieW_->show();
    marcaResumenes();
}

void GridDatos::quitaResumenes()
{
    resumenes_.clear();
    pieW_->hide();
}

void GridDatos::marcaResumenes()
{
    if (calculando_ || resumenes_.empty()) return;
    sucios_ = true;
    if (programado_) return;
    programado_ = true;
    // counted after the event that changed the rows, never inside a paint or a model signal
    QMetaObject::invokeMethod(
        this,
        [this] {
            programado_ = false;
            calculaResumenes();
            pieW_->update();
        },
        Qt::QueuedConnection);
}

void GridDatos::leeTodo() const
{
    if (!modelo_) return;
    while (modelo_->canFetchMore(QModelIndex())) {
        const int antes = modelo_->rowCount();
        modelo_->fetchMore(QModelIndex());
        if (modelo_->rowCount() == antes) break;
    }
}

void GridDatos::calculaResumenes() const
{
    if (!sucios_ && valores_.size() == resumenes_.size()) return;
    calculando_ = true;
    leeTodo();
    valores_.assign(resumenes_.size(), 0.0);
    const int filas = modelo_ ? modelo_->rowCount() : 0;
    for (size_t k = 0; k < resumenes_.size(); ++k) {
        const ResumenColumna& r = resumenes_[k];
        if (!modelo_ || r.columna < 0 || r.columna >= modelo_->columnCount()) continue;
        double total = 0;
        for (int f = 0; f < filas; ++f) {
            const QVariant v = modelo_->data(modelo_->index(f, r.columna), rolgrid::Valor);
            if (!v.isValid() || v.isNull()) continue;
            if (r.tipo == Resumen::Cuenta)
                total += 1;
            else
                total += v.toDouble();
        }
        valores_[k] = total;
    }
    sucios_ = false;
    calculando_ = false;
}

double GridDatos::valorResumen(int columna) const
{
    calculaResumenes();
    for (size_t k = 0; k < resumenes_.size(); ++k)
        if (resumenes_[k].columna == columna) return valores_[k];
    return 0;
}

QString GridDatos::textoResumen(int columna) const
{
    calculaResumenes();
    return textoCalculado(columna);
}

QString GridDatos::textoCalculado(int columna) const
{
    for (size_t k = 0; k < resumenes_.size(); ++k) {
        const ResumenColumna& r = resumenes_[k];
        if (r.columna != columna || k >= valores_.size()) continue;
        if (r.tipo == Resumen::Cuenta)
            return formateaNumero(valores_[k],
                                  r.formato.isEmpty() ? QStringLiteral("0") : r.formato);
        QString formato = r.formato;
        if (formato.isEmpty() && modelo_) {
            const MascaraColumna m = mascaraDeColumna(*modelo_, columna);
            formato =
                m.clase() == MascaraColumna::Clase::Numero ? m.formato() : QStringLiteral("#,0.00");
        }
        return formateaNumero(valores_[k], formato);
    }
    return QString();
}

std::pair<int, int> GridDatos::geometriaColumna(int columna) const
{
    const QHeaderView* h = vista_->horizontalHeader();
    if (!modelo_ || columna < 0 || columna >= modelo_->columnCount() || h->isSectionHidden(columna))
        return {0, 0};
    const int x = vista_->x() + vista_->viewport()->x() + h->sectionViewportPosition(columna);
    return {x, h->sectionSize(columna)};
}

// --- incremental search

void GridDatos::setBusquedaIncremental(int columna)
{
    columnaBusqueda_ = columna;
    buscado_.clear();
}

int GridDatos::columnaBusqueda() const
{
    if (columnaBusqueda_ == ColumnaEnfocada) return std::max(0, vista_->currentIndex().column());
    return columnaBusqueda_;
}

bool GridDatos::buscaIncremental(const QString& texto)
{
    if (!modelo_) return false;
    const int fila = buscaPrefijo(*modelo_, columnaBusqueda(), texto, 0);
    if (fila < 0) return false;
    moviendo_ = true;
    mueveA(fila);
    moviendo_ = false;
    buscado_ = texto;
    return true;
}

bool GridDatos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != vista_) return QWidget::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusOut) buscado_.clear();
    if (evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        emit filaActivada(filaActual());
        return false;
    }
    // keys reach the view itself only while no cell editor has the focus
    if (columnaBusqueda_ == -1) return false;
    if (tecla->key() == Qt::Key_Backspace && !buscado_.isEmpty()) {
        const QString menos = buscado_.chopped(1);
        if (menos.isEmpty() || !buscaIncremental(menos)) buscado_ = menos;
        return true;
    }
    const Qt::KeyboardModifiers mods =
        tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const QString texto = tecla->text();
    if (mods != Qt::NoModifier || texto.isEmpty() || !texto.at(0).isPrint()) return false;
    // a character that leads nowhere is refused and the text typed so far stays
    buscaIncremental(buscado_ + texto);
    return true;
}

// --- rows

int GridDatos::filaActual() const
{
    const QModelIndex i = vista_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void GridDatos::mueveA(int fila)
{
    if (!modelo_) return;
    while (fila >= modelo_->rowCount() && modelo_->canFetchMore(QModelIndex())) {
        const int antes = modelo_->rowCount();
        modelo_->fetchMore(QModelIndex());
        if (modelo_->rowCount() == antes) break;
    }
    if (modelo_->rowCount() == 0) return;
    fila = std::clamp(fila, 0, modelo_->rowCount() - 1);
    const int columna = std::max(0, vista_->currentIndex().column());
    const QModelIndex i = modelo_->index(fila, std::min(columna, modelo_->columnCount() - 1));
    vista_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect
                                                     | QItemSelectionModel::Rows);
    vista_->scrollTo(i);
}

void GridDatos::setFilaActual(int fila) { mueveA(fila); }
void GridDatos::primero() { mueveA(0); }

void GridDatos::ultimo()
{
    leeTodo();
    if (modelo_) mueveA(modelo_->rowCount() - 1);
}

void GridDatos::siguiente() { mueveA(filaActual() + 1); }
void GridDatos::anterior() { mueveA(std::max(0, filaActual() - 1)); }

void GridDatos::paginaAbajo()
{
    const int alto = std::max(1, vista_->verticalHeader()->defaultSectionSize());
    mueveA(filaActual() + std::max(1, vista_->viewport()->height() / alto - 1));
}

void GridDatos::paginaArriba()
{
    const int alto = std::max(1, vista_->verticalHeader()->defaultSectionSize());
    mueveA(std::max(0, filaActual() - std::max(1, vista_->viewport()->height() / alto - 1)));
}

void GridDatos::setSeleccionMultiple(bool si)
{
    vista_->setSelectionMode(si ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
}

bool GridDatos::seleccionMultiple() const
{
    return vista_->selectionMode() != QAbstractItemView::SingleSelection;
}

QList<int> GridDatos::filasSeleccionadas() const
{
    QList<int> filas;
    if (!vista_->selectionModel()) return filas;
    for (const QModelIndex& i : vista_->selectionModel()->selectedRows()) filas << i.row();
    std::sort(filas.begin(), filas.end());
    if (filas.isEmpty() && !seleccionMultiple() && filaActual() >= 0) filas << filaActual();
    return filas;
}

void GridDatos::setOrdenable(bool si)
{
    if (si) vista_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    vista_->setSortingEnabled(si);
}

void GridDatos::setAjustarColumnas(bool si)
{
    vista_->horizontalHeader()->setSectionResizeMode(si ? QHeaderView::Stretch
                                                        : QHeaderView::Interactive);
}

void GridDatos::setIndicadorFila(bool si) { vista_->verticalHeader()->setVisible(si); }

// --- spreadsheet

void GridDatos::setSelectorArchivo(SelectorArchivo s) { selector() = std::move(s); }
