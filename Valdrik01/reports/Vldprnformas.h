#pragma once
// The invoice print object: every sales screen prints an invoice (600) in one of the
// numbered invoice formats through it. A screen creates one (sharing its CFDI object or
// letting the object make its own), sets the two output flags, asks the dispatcher to
// print one document and destroys it.
//
// Output of every format: the PDF files are written first; then the modal preview when
// sinVistaPrevia is false, the printer when it is true and soloPDF is false, nothing else
// when both are set. A failure to export, preview or print is written to the activity
// log and reaches the caller as ErrorReporte (the screen shows it): a document that did
// not print never counts as printed.

#include "reports/TrFactCFD.h"

#include <QString>
#include <array>
#include <memory>

class cCFD;
class cPNombres;
class FbQuery;
class FbTransaction;

class cPrnFormas {
public:
    // Works on the database of `consulta` with its own queries, transactions, look-up
    // helper and CFDI object (all freed with it).
    explicit cPrnFormas(FbQuery* consulta);
    // The same, sharing the caller's CFDI object (not freed here); prints go without
    // preview while the engine runs in regeneration mode.
    cPrnFormas(FbQuery* consulta, cCFD* cfdCompartido);
    // Commits the transactions still open (never rolls them back) and frees what it owns.
    ~cPrnFormas();
    cPrnFormas(const cPrnFormas&) = delete;
    cPrnFormas& operator=(const cPrnFormas&) = delete;

    // Prints invoice 600 of that series and number in the format. When the CFDI object
    // holds no document to print it takes these; the format's routine prints the CFDI
    // object's document with its cancelled flag. A format without a routine of its own
    // prints the blank sheet.
    void prnFactura(int formato, const QString& serie, long noDocto);

    // The routines (called by the dispatcher).
    void prnFormato088(const QString& serie, long noDocto, int cancelado);
    // The blank-sheet invoice: options handed to the layout (quantities in the units of
    // the price type; totals by origin series instead of the lines). No PDF.
    void prnHojaBlanca(const QString& serie, long noDocto, int unidadesSegunTipoPrecio, int soloTotalesSerie);

    // The invoice's PDF paths: folder, company tax id, series and number; the cancelled
    // forms end in "-CANCELADO".
    static QString nombrePDF(const QString& carpeta, const QString& rfc, const QString& serie, long noDocto,
                             bool cancelado, bool copiaCliente);

    // --- members the screens and routines use
    std::unique_ptr<ReporteCompuesto> qrCompuesto;
    std::unique_ptr<FbTransaction> IBTFormas;
    std::unique_ptr<FbQuery> IBQFormas;
    std::unique_ptr<FbTransaction> IBTFormasCFD;
    std::unique_ptr<FbQuery> IBQFormasCFD;
    cPNombres* pNombres = nullptr;
    cCFD* cfd = nullptr;
    // The copies of the labelled-copy layout, in copy order.
    std::array<std::unique_ptr<TrFactCFDDrasken01>, 4> copiasDrasken01;

    bool sinVistaPrevia = false;
    bool soloPDF = false;
    QString rutaPDF;
    QString rutaPDFCliente;
    QString rutaPDFCartaPorte;
    bool propioCFD = false;

private:
    void creaConsultas(FbQuery* consulta);
    // The copies callback of the labelled-copy layout: the composite report's copies.
    void agregaCopiasDrasken01();
    // Logs a failed output and passes it on.
    [[noreturn]] void fallaSalida(int formato, const QString& serie, long noDocto, const QString& ruta,
                                  const QString& error);
    void cuentaImpresion(const QString& serieBD, long noDocto);
};
