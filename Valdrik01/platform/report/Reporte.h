#pragma once
// A report layout: page set-up, bands, groups and totals over one data source. Each print
// layout of the system is a class derived from Reporte, named as its screen names it
// (TrPrn0004, TrFactCFDI40Gen01), that creates its bands and items in its constructor
// and keeps pointers to the items its handlers touch.
//
// Every output lays the report out again (Prepare), so every handler runs once per
// output: exporting the PDF and then previewing runs the layout twice. A run walks the
// source from its first row; the pages it produces (a Documento) belong to the caller
// and do not refer back to the report, so the preview window may outlive it.
//
//     TrPrn0004 r;                      // bands and items made by the constructor
//     r.setDatos(consulta);             // an open FbQuery (or a TablaMemoria)
//     r.exportaPDF(ruta);               // a run into a PDF file
//     r.PreviewModal();                 // another run, shown until the user closes it
//
// Failures of a run (a field the data lacks, a file that cannot be written, no printer)
// are ErrorReporte with the Spanish text to show.

#include "platform/report/Banda.h"
#include "platform/report/FuenteDatos.h"
#include "platform/report/PaginaReporte.h"

#include <QDateTime>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <memory>
#include <vector>

class FbQuery;
class TablaMemoria;

class Reporte {
public:
    explicit Reporte(const QString& nombre = QString());
    virtual ~Reporte();
    Reporte(const Reporte&) = delete;
    Reporte& operator=(const Reporte&) = delete;

    const QString& nombre() const { return nombre_; }
    // The report's title (the system data "Titulo", the PDF's title, the preview's caption).
    QString titulo() const { return titulo_; }
    void setTitulo(const QString& t) { titulo_ = t; }

    // --- page set-up (millimetres). Letter, portrait, 10 mm margins, one column.
    void setPapel(QPageSize::PageSizeId papel);
    // A custom size: width and length of the paper as it prints in portrait; landscape
    // turns it.
    void setPapel(const QSizeF& mm);
    void setOrientacion(QPageLayout::Orientation o) { orientacion_ = o; }
    void setMargenes(const QMarginsF& mm) { margenes_ = mm; }
    // Columns of the detail: rows fill the first column down, then the next.
    void setColumnas(int columnas, double espacio = 0);
    QSizeF tamanoPagina() const;  // as oriented
    QMarginsF margenes() const { return margenes_; }
    int columnas() const { return columnas_; }
    double anchoColumna() const;

    // The font new items start with (Arial unless set).
    QFont fuente() const { return fuente_; }
    void setFuente(const QFont& f) { fuente_ = fuenteImpresa(f); }
    // A picture printed behind every page, in the given place.
    void setImagenFondo(const QImage& imagen, const QRectF& mm);

    // An empty source prints nothing unless this is set (then title, headers, summary).
    void setImprimeSiVacio(bool si) { imprimeSiVacio_ = si; }
    void setEncabezadoEnPrimeraPagina(bool si) { encabezadoPrimera_ = si; }
    void setPieEnUltimaPagina(bool si) { pieUltima_ = si; }

    // --- bands: one of each kind but groups; asking again returns the same band.
    Banda* agregaBanda(TipoBanda tipo, const QString& nombre, double alto);
    Banda* banda(TipoBanda tipo) const;
    // Groups nest in the order they are added (the first is the outermost).
    Grupo* agregaGrupo(const QString& nombre, double alto, const QStringList& campos = {});
    const std::vector<std::unique_ptr<Grupo>>& grupos() const { return grupos_; }

    // --- totals
    Agregado* agregaAgregado(
        TipoAgregado tipo, Agregado::Funcion funcion, Grupo* reinicio = nullptr);
    Agregado* agregaSuma(const QString& campo, Grupo* reinicio = nullptr);

    // --- data
    void setDatos(FuenteDatos& fuente);  // not owned
    void setDatos(FbQuery& consulta);
    void setDatos(TablaMemoria& tabla);
    FuenteDatos* datos() const { return datos_; }
    // Calculated fields: called once for every row read, before it prints or counts.
    void setCalculaCampos(std::function<void(Registro&)> f) { calcula_ = std::move(f); }
    // The report's before-print handler: once at the start of every run, on the first row.
    void setAntesDeImprimir(std::function<void()> f) { antes_ = std::move(f); }

    // --- for handlers: the row of the band printing now, and the page it prints on.
    QVariant valor(const QString& campo) const;
    const Registro& registro() const;
    int paginaActual() const { return paginaActual_; }

    // --- look-up by name (any case), through every band, group and child band.
    Elemento* elemento(const QString& nombre) const;
    template <class T> T* elemento(const QString& nombre) const
    {
        return dynamic_cast<T*>(elemento(nombre));
    }
    Banda* bandaPorNombre(const QString& nombre) const;

    // --- outputs; each one runs the layout.
    Documento Prepare();
    // Writes the PDF (replacing the file only once it is complete).
    void exportaPDF(const QString& ruta);
    // The preview window: modal returns when the user closes it; Preview returns at once.
    void PreviewModal();
    void Preview();
    // Prints on the default printer, or on the printer of that name, the copies asked.
    void Print();
    void imprime(const QString& impresora, int copias = 1);

private:
    friend class Maquetador;
    void recorreBandas(const std::function<void(Banda&)>& f) const;

    QString nombre_;
    QString titulo_;
    QSizeF papel_{215.9, 279.4};
    QPageLayout::Orientation orientacion_ = QPageLayout::Portrait;
    QMarginsF margenes_{10, 10, 10, 10};
    int columnas_ = 1;
    double espacioColumnas_ = 0;
    QFont fuente_;
    QImage fondo_;
    QRectF rectFondo_;
    bool imprimeSiVacio_ = false;
    bool encabezadoPrimera_ = true;
    bool pieUltima_ = true;

    std::vector<std::unique_ptr<Banda>> bandas_;
    std::vector<std::unique_ptr<Grupo>> grupos_;
    std::vector<std::unique_ptr<Agregado>> agregados_;

    FuenteDatos* datos_ = nullptr;
    std::unique_ptr<FuenteDatos> datosPropios_;
    std::function<void(Registro&)> calcula_;
    std::function<void()> antes_;

    const Registro* registroActual_ = nullptr;
    Registro ultimo_;
    int paginaActual_ = 0;
};

// Several layouts printed as one document, one after the other (the copies of an
// invoice); each keeps its own page numbers. The layouts are not owned.
class ReporteCompuesto {
public:
    ReporteCompuesto() = default;
    void agrega(Reporte* reporte) { reportes_.push_back(reporte); }
    void limpia() { reportes_.clear(); }
    const std::vector<Reporte*>& reportes() const { return reportes_; }
    void setTitulo(const QString& t) { titulo_ = t; }

    Documento Prepare();
    void exportaPDF(const QString& ruta);
    void PreviewModal();
    void Preview();
    void Print();
    void imprime(const QString& impresora, int copias = 1);

private:
    std::vector<Reporte*> reportes_;
    QString titulo_;
};
