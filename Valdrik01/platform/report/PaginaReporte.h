#pragma once
// The device-free result of a layout run: pages of positioned primitives in millimetres
// from the page's top-left corner. Pagination, group order and totals are decided once,
// here; the PDF writer, the printer and the preview only paint these pages, so what was
// previewed is what prints.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct Primitiva {
    enum class Tipo { Texto, Linea, Rectangulo, Imagen, Figura };
    Tipo tipo = Tipo::Texto;
    QRectF rect;    // Texto, Rectangulo, Imagen
    QLineF linea;   // Linea
    QString texto;  // Texto: its lines, already broken, joined by '\n'
    QFont fuente;   // point size as printed
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop;
    double altoLinea = 0;      // Texto: distance between lines
    QColor color = Qt::black;  // text, line, border, figure; invalid: no border
    QColor relleno;            // Rectangulo: fill; invalid: none
    double grosor = 0.2;       // Linea and border width
    QImage imagen;
    bool suavizada = true;  // Imagen: smooth scaling (off for codes)
    QPainterPath figura;    // Figura: filled with color (QR and bar codes)
    QString elemento;       // name of the item that printed it
    QString banda;          // name of the band that printed it
};

struct Pagina {
    QSizeF tamano;    // mm, as oriented
    int numero = 0;   // page number within its report
    QString reporte;  // the report's name (composite documents hold several)
    std::vector<Primitiva> primitivas;

    // The texts of the page in the order they were printed.
    QStringList textos() const;
    // The primitives an item printed on this page.
    std::vector<const Primitiva*> delElemento(const QString& elemento) const;
};

// What the spreadsheet export takes from a run: one row per line of a printed band
// (column headers once, group headers and footers, detail, summary), each cell with the
// horizontal place of its item so that cells line up in columns.
struct CeldaHoja {
    double x = 0;     // mm from the left of the band's column
    QVariant valor;   // numbers stay numbers
    QString mascara;  // the item's number mask
};
struct FilaHoja {
    bool encabezado = false;  // a column-header row
    std::vector<CeldaHoja> celdas;
};

struct Documento {
    QString titulo;
    std::vector<Pagina> paginas;
    std::vector<FilaHoja> filasHoja;

    int numeroPaginas() const { return static_cast<int>(paginas.size()); }
    QStringList textos() const;
    // The report printed rows of data (a detail band with printed values).
    bool exportableAHoja() const;
    // Appends another document's pages and rows (composite reports).
    void agrega(Documento&& otro);
};
