#pragma once
// The invoice (600) print layouts: the generic CFDI 4.0 invoice, the labelled-copy
// invoice that prints as four copies of one composite report, and the blank-sheet
// invoice. The print object (cPrnFormas) hands each its document query and the public
// fields below; the layouts read every other value from the query's row.

#include "platform/report/Reporte.h"

// The generic CFDI 4.0 invoice, letter size: issuer and receiver, the lines, the totals
// with the amount in words, and the stamp (folio fiscal, seals, certificate numbers and
// the QR image stored with the stamp). A cancelled document prints the cancellation
// block; a placeholder of the cancelled-document customer prints the series and number
// under which the document was issued.
class TrFactCFDI40Gen01 : public Reporte {
public:
    TrFactCFDI40Gen01() : TrFactCFDI40Gen01(QStringLiteral("TrFactCFDI40Gen01")) {}

    // Set by the print routine before the report runs.
    QString serieCancelado;
    int noDoctoCancelado = 0;
    int esCancelado = 0;

    ElementoImagen* QRImage1;  // logo
    ElementoImagen* QRImage2;  // the stamp's QR image (header column CODBARRABIDI)
    ElementoTexto* QRLabel57;  // cancellation date
    ElementoTexto* QRLabel56;  // cancellation time
    ElementoTexto* QRLabel59;  // cancelling user

    // The folio the layout prints: "%s %ld" with the original series and number for the
    // placeholder of customer 9998, the row's own series and number otherwise.
    QString folio(const Registro& r) const;

protected:
    explicit TrFactCFDI40Gen01(const QString& nombre);
    Banda* titulo_ = nullptr;

private:
    std::vector<Elemento*> bloqueCancelado_;
};

// The invoice printed in labelled copies; the copy with cuentaImpresion set is the one
// that counts a print of the document.
class TrFactCFDDrasken01 : public TrFactCFDI40Gen01 {
public:
    TrFactCFDDrasken01();
    QString tipoCopia;
    int cuentaImpresion = 0;
    ElementoTexto* QRLCopia;
};

// The invoice on plain paper. The amounts are those of the query (the print routine
// converts a foreign-currency document in its statement); with soloTotalesSerie the
// routine swaps the lines for one total per origin series.
class TrFactBastrel01 : public Reporte {
public:
    TrFactBastrel01();
    int unidadesSegunTipoPrecio = 0;
    int soloTotalesSerie = 0;
    int divisaDoc = 0;
    float tipoCambioDoc = 0;
    QString descDivisa;

    Banda* QRSubDetail1;  // the lines
    Banda* ChildBand1;    // the line's remarks
    Banda* ChildBand2;    // one total per origin series (disabled unless asked)
};
