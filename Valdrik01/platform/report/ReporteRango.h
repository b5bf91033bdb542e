#pragma once
// The frame the range reports share: Letter paper (landscape unless told), a page header
// band `TitleBand1` with the company's name `QRLCiaNom`, the report's title `QRLTitulo`,
// the subtitle `QRLSubTit`, the text of the ranges `QRLRangos` (it grows to more lines
// when long), the page number ("Pág. n") and the logo `QRImage1`; a column header band
// `ColumnHeaderBand1`, the detail band `DetailBand1` and the summary band `SummaryBand1`.
//
// A range report then declares only its columns (left to right), its groups and its
// totals; a total is placed under the column it sums:
//
//     TrPrn0004() : ReporteRango("TrPrn0004", "Relación de Facturas") {
//         agregaColumna("CODART", "Codigo", "CODART", 20);
//         agregaColumna("MONTO", "Importe", "MONTO", 22, "#,0.00");
//         auto* g = agregaGrupo("QRGroup1", 5, {"SERIE", "NODOCTO"});
//         auto* pie = g->agregaPie("QRBand1", 5);
//         agregaTotal(pie, "QRExpr1", "MONTO", agregaSuma("MONTO", g));
//         agregaTotal(SummaryBand1, "QRExpr2", "MONTO", agregaSuma("MONTO"));
//     }

#include "platform/report/Reporte.h"

class ReporteRango : public Reporte {
public:
    ReporteRango(const QString& nombre, const QString& titulo,
        QPageLayout::Orientation orientacion = QPageLayout::Landscape);

    void setCompania(const QString& nombre) { QRLCiaNom->setTexto(nombre); }
    void setSubtitulo(const QString& s) { QRLSubTit->setTexto(s); }
    void setRangos(const QString& s) { QRLRangos->setTexto(s); }
    QString rangos() const { return QRLRangos->texto(); }
    // The company's logo; a file that does not exist leaves the report without one.
    bool cargaLogo(const QString& ruta) { return QRImage1->cargaArchivo(ruta); }

    // A column: its caption in the column header (named nombre + "Tit") and its item in
    // the detail band. Masked columns align right.
    ElementoCampo* agregaColumna(const QString& nombre, const QString& titulo, const QString& campo,
        double ancho, const QString& mascara = QString());
    ElementoExpresion* agregaColumnaCalculada(const QString& nombre, const QString& titulo,
        ElementoExpresion::Funcion funcion, double ancho, const QString& mascara = QString());
    // A total under a column in a footer or the summary (bold, "#,0.00" unless told).
    ElementoExpresion* agregaTotal(Banda* banda, const QString& nombre, const QString& columna,
        Agregado* agregado, const QString& mascara = QStringLiteral("#,0.00"));
    // A caption or field placed from a column's left edge to the start of another column
    // (to label totals or print a group's key over several columns).
    QRectF espacioColumnas(const QString& desde, const QString& hasta, double y, double alto) const;
    QRectF espacioColumna(const QString& columna, double y, double alto) const;

    // The document counter of the reports that count documents: every print of the
    // document's band (a group footer) adds one, and the summary prints the count beside
    // "Documentos:" in the label `qrLNoDocs` and sets it back to 0, so printing again from
    // the preview counts from 0. Call it after the bands' own BeforePrint handlers are set.
    ElementoTexto* agregaContadorDocumentos(Banda* documento, const QPointF& lugar);
    int noDocs = 0;
    ElementoTexto* qrLNoDocs = nullptr;

    Banda* TitleBand1;
    Banda* ColumnHeaderBand1;
    Banda* DetailBand1;
    Banda* SummaryBand1;
    ElementoImagen* QRImage1;
    ElementoTexto* QRLCiaNom;
    ElementoTexto* QRLTitulo;
    ElementoTexto* QRLSubTit;
    ElementoTexto* QRLRangos;
    ElementoSistema* QRSysPagina;

private:
    struct Columna {
        QString nombre;
        double x;
        double ancho;
    };
    const Columna& columna(const QString& nombre) const;
    QRectF siguiente(const QString& nombre, double ancho);

    std::vector<Columna> columnas_;
    double x_ = 0;
};
