#pragma once
// What becomes of the pages of a run: painted on any QPainter (the preview's screen),
// written to a PDF file, sent to a printer, or exported as a spreadsheet or an RTF text.
// All of them paint the same primitives, so the paper shows what the preview showed.

#include "platform/report/PaginaReporte.h"

class QPainter;
class QPrinter;

// Paints a page with its top-left corner at the painter's origin, at pxPorMm device
// pixels per millimetre.
void pintaPagina(QPainter& p, const Pagina& pagina, double pxPorMm);

// A PDF of the pages (300 dpi). The file is replaced only once it is complete; a
// document without pages gives one blank page. Throws ErrorReporte.
void escribePdf(const Documento& documento, const QString& ruta);

// The pages on a printer already set up (printer, paper source...), the copies collated.
// Throws ErrorReporte when the printer cannot start.
void imprimeDocumento(const Documento& documento, QPrinter& impresora, int copias = 1);
// On the printer of that name (the default printer for an empty name).
void imprimeDocumento(const Documento& documento, const QString& impresora, int copias = 1);

// The rows the report printed as a spreadsheet (.xlsx): cells lined up by the place of
// their items, numbers kept as numbers with their mask. Throws ErrorReporte.
void exportaHoja(const Documento& documento, const QString& ruta);
// The texts of every page, line by line, as an RTF document (a page break per page).
void exportaRtf(const Documento& documento, const QString& ruta);
