#pragma once
// The printable items of a band. Positions and sizes are millimetres from the band's
// top-left corner. Every item has the name the layout gives it, so the layout's handlers
// find it (Reporte::elemento) to change its text, enable or disable it.
//
// When a band prints, every enabled item first prepares its text (the value, the mask,
// then the item's on-print handler, which may replace the text); only then are the items
// still enabled composed, so a handler may disable a sibling whatever their order.

#include "platform/report/PaginaReporte.h"

#include <QDateTime>
#include <QFont>
#include <QStringList>
#include <functional>
#include <vector>

// The faces the layouts are drawn for (Arial, Times New Roman, Courier New) print as the
// Liberation faces of the same metrics, named outright: a line breaks at the same word
// on every machine, whatever else it has installed. Any other family is kept.
QFont fuenteImpresa(QFont fuente);

class Banda;
class Registro;
class ElementoSistema;

// What the items see while their band prints.
struct ContextoImpresion {
    const Registro& registro;
    QDateTime inicio;  // when the run started: the date and time items print it
    QString titulo;    // the report's title
};

// A primitive composed in band coordinates. Items that print the page number or the
// page count leave their text to the end of the run, when both are known.
struct Pieza {
    Primitiva primitiva;
    const ElementoSistema* sistema = nullptr;
};

class Elemento {
public:
    Elemento(Banda* banda, const QString& nombre, const QRectF& rect);
    virtual ~Elemento();
    Elemento(const Elemento&) = delete;
    Elemento& operator=(const Elemento&) = delete;

    const QString& nombre() const { return nombre_; }
    Banda* banda() const { return banda_; }
    QRectF rect() const { return rect_; }
    void setRect(const QRectF& rect) { rect_ = rect; }
    bool habilitado() const { return habilitado_; }
    void setHabilitado(bool si) { habilitado_ = si; }

    // Called by the engine for every enabled item before any is composed.
    virtual void preparaImpresion(const ContextoImpresion&) { }
    // Appends the item's pieces in band coordinates; returns the lowest point it reaches.
    virtual double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const = 0;
    // The value the item gives a spreadsheet cell (invalid: none) and its number mask.
    virtual QVariant valorHoja() const { return {}; }
    virtual QString mascaraHoja() const { return {}; }

protected:
    Primitiva base(Primitiva::Tipo tipo) const;

private:
    Banda* banda_;
    QString nombre_;
    QRectF rect_;
    bool habilitado_ = true;
};

// A caption (and the base of every item that prints text). Not stretching, it prints
// the lines that fit its height; stretching (estira), it breaks the text at its width
// and grows, and its band grows with it.
class ElementoTexto : public Elemento {
public:
    using AlImprimir = std::function<void(QString& texto)>;

    ElementoTexto(
        Banda* banda, const QString& nombre, const QRectF& rect, const QString& texto = QString());

    QString texto() const { return texto_; }
    void setTexto(const QString& texto) { texto_ = texto; }
    // Memo items: one text per line.
    QStringList lineas() const { return texto_.split(u'\n'); }
    void setLineas(const QStringList& lineas) { texto_ = lineas.join(u'\n'); }

    const QFont& fuente() const { return fuente_; }
    void setFuente(const QFont& fuente) { fuente_ = fuenteImpresa(fuente); }
    void setNegrita(bool si) { fuente_.setBold(si); }
    void setTamano(double puntos) { fuente_.setPointSizeF(puntos); }
    Qt::Alignment alineacion() const { return alineacion_; }
    void setAlineacion(Qt::Alignment a) { alineacion_ = a; }
    bool estira() const { return estira_; }
    void setEstira(bool si) { estira_ = si; }
    // Breaks the text into lines at the item's width (stretching items always do).
    bool ajusta() const { return ajusta_; }
    void setAjusta(bool si) { ajusta_ = si; }
    void setColor(const QColor& c) { color_ = c; }
    void setFondo(const QColor& c) { fondo_ = c; }
    // A frame around the item (as tall as the item prints).
    void setMarco(bool si, double grosor = 0.2)
    {
        marco_ = si;
        grosorMarco_ = grosor;
    }

    // The on-print handler: receives the text about to print and may change it.
    void setAlImprimir(AlImprimir f) { alImprimir_ = std::move(f); }
    // The text of the last print, after the handler.
    QString textoImpreso() const { return impreso_; }

    void preparaImpresion(const ContextoImpresion& ctx) override;
    double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const override;
    QVariant valorHoja() const override;
    QString mascaraHoja() const override { return mascara_; }

protected:
    // The text before the handler; fields and expressions also leave their value in crudo_.
    virtual QString textoPara(const ContextoImpresion& ctx);
    double componeTexto(
        const QString& texto, std::vector<Pieza>& piezas, const ElementoSistema* sistema) const;

    QString texto_;
    QString mascara_;
    QVariant crudo_;
    QString formateado_;
    QString impreso_;
    AlImprimir alImprimir_;

private:
    QFont fuente_;
    Qt::Alignment alineacion_ = Qt::AlignLeft | Qt::AlignTop;
    bool estira_ = false;
    bool ajusta_ = false;
    QColor color_ = Qt::black;
    QColor fondo_;
    bool marco_ = false;
    double grosorMarco_ = 0.2;
};

// A field of the row, through its display mask ("#,0.00" for amounts; date masks for
// date values).
class ElementoCampo : public ElementoTexto {
public:
    ElementoCampo(Banda* banda, const QString& nombre, const QRectF& rect, const QString& campo,
        const QString& mascara = QString());
    QString campo() const { return campo_; }
    void setCampo(const QString& campo) { campo_ = campo; }
    QString mascara() const { return mascara_; }
    void setMascara(const QString& m) { mascara_ = m; }

protected:
    QString textoPara(const ContextoImpresion& ctx) override;

private:
    QString campo_;
};

// A calculated item: a callback on the row (totals, differences, joined texts).
class ElementoExpresion : public ElementoTexto {
public:
    using Funcion = std::function<QVariant(const Registro&)>;
    ElementoExpresion(Banda* banda, const QString& nombre, const QRectF& rect, Funcion funcion,
        const QString& mascara = QString());
    void setFuncion(Funcion f) { funcion_ = std::move(f); }
    QString mascara() const { return mascara_; }
    void setMascara(const QString& m) { mascara_ = m; }

protected:
    QString textoPara(const ContextoImpresion& ctx) override;

private:
    Funcion funcion_;
};

enum class DatoSistema {
    NumeroPagina,
    TotalPaginas,
    PaginaDeTotal,
    Fecha,
    Hora,
    FechaHora,
    Titulo
};

// System data: the page number, the page count ("n de m"), the run's date and time, the
// report's title, after the item's own text (as "Pág. ").
class ElementoSistema : public ElementoTexto {
public:
    ElementoSistema(Banda* banda, const QString& nombre, const QRectF& rect, DatoSistema dato,
        const QString& prefijo = QString());
    DatoSistema dato() const { return dato_; }
    // Date and time mask ("dd/mm/yyyy", "hh:nn:ss" when empty).
    void setMascara(const QString& m) { mascara_ = m; }
    bool dependeDePagina() const;
    // The final text of a page-dependent item (the on-print handler applied).
    QString textoPagina(int pagina, int total) const;

    double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const override;
    QVariant valorHoja() const override { return {}; }

protected:
    QString textoPara(const ContextoImpresion& ctx) override;

private:
    DatoSistema dato_;
};

// Rich text (a memo in RTF or plain) printed as plain text; it stretches by default.
class ElementoTextoEnriquecido : public ElementoTexto {
public:
    ElementoTextoEnriquecido(Banda* banda, const QString& nombre, const QRectF& rect);
    // Reads the text from a field of the row instead of the item's own.
    void setCampo(const QString& campo) { campo_ = campo; }

protected:
    QString textoPara(const ContextoImpresion& ctx) override;

private:
    QString campo_;
};

enum class TipoForma { Rectangulo, LineaHorizontal, LineaVertical };

// A rectangle, or a line across the middle of the item.
class ElementoForma : public Elemento {
public:
    ElementoForma(Banda* banda, const QString& nombre, const QRectF& rect, TipoForma tipo);
    void setColor(const QColor& c) { color_ = c; }
    void setRelleno(const QColor& c) { relleno_ = c; }
    void setGrosor(double mm) { grosor_ = mm; }
    double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const override;

private:
    TipoForma tipo_;
    QColor color_ = Qt::black;
    QColor relleno_;
    double grosor_ = 0.2;
};

enum class ModoImagen {
    Natural,      // its own size, at the top-left corner
    Centrada,     // its own size, centred
    Estirada,     // fills the item
    Proporcional  // as large as fits, keeping its proportions, centred
};

// A picture from a file, from bytes (a blob), or from a blob field of the row.
class ElementoImagen : public Elemento {
public:
    ElementoImagen(Banda* banda, const QString& nombre, const QRectF& rect);
    // False, leaving the item empty, when the file is missing or is not a picture.
    bool cargaArchivo(const QString& ruta);
    bool setDatos(const QByteArray& datos);
    void setImagen(const QImage& imagen) { imagen_ = imagen; }
    QImage imagen() const { return imagen_; }
    void setCampo(const QString& campo) { campo_ = campo; }
    void setModo(ModoImagen m) { modo_ = m; }
    double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const override;

private:
    QImage imagen_;
    QString campo_;
    ModoImagen modo_ = ModoImagen::Estirada;
};

// A QR code of a text (as UTF-8), of bytes or of a field; square, centred in the item,
// with its quiet zone inside the item.
class ElementoQR : public Elemento {
public:
    ElementoQR(Banda* banda, const QString& nombre, const QRectF& rect);
    void setTexto(const QString& texto) { datos_ = texto.toUtf8(); }
    void setDatos(const QByteArray& datos) { datos_ = datos; }
    void setCampo(const QString& campo) { campo_ = campo; }
    double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const override;

private:
    QByteArray datos_;
    QString campo_;
};

enum class Simbologia { Code128, Ean13 };

// A one-dimensional bar code of a text or a field, with its text under the bars when
// muestraTexto. An EAN-13 of 12 digits gets its check digit; with digitoAutomatico a
// 13th digit is recomputed. A text the symbology cannot carry prints no bars.
class ElementoCodigoBarras : public Elemento {
public:
    ElementoCodigoBarras(Banda* banda, const QString& nombre, const QRectF& rect, Simbologia s);
    void setTexto(const QString& texto) { texto_ = texto; }
    void setCampo(const QString& campo) { campo_ = campo; }
    void setMuestraTexto(bool si) { muestraTexto_ = si; }
    void setDigitoAutomatico(bool si) { digitoAutomatico_ = si; }
    void setFuente(const QFont& f) { fuente_ = fuenteImpresa(f); }
    double compone(const ContextoImpresion& ctx, std::vector<Pieza>& piezas) const override;

private:
    Simbologia simbologia_;
    QString texto_;
    QString campo_;
    bool muestraTexto_ = true;
    bool digitoAutomatico_ = true;
    QFont fuente_;
};

// Text measures at the resolution the PDF is written (300 dpi), in millimetres.
double altoLineaMm(const QFont& fuente);
QStringList parteLineas(const QString& texto, const QFont& fuente, double anchoMm);
