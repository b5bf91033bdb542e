#pragma once
// The lines of generated journal entries (CONPD_), written by the posting
// threads from an amount of a source document and the account text of its
// codification; the CFDI of the source document are attached to the lines in
// CPTE3_.
//
// Account text: parts separated by ";", each one writing a line. A part is an
// account of up to ten levels separated by "-" ("1105-1-3"; missing levels are
// 0, each level read as its leading whole number), optionally followed by "/"
// and a share: "%60" takes 60 % of the amount. A part without a share takes the
// whole amount; a part whose share is not a percentage repeats the amount of
// the part before it (the whole amount for the first). The first level may
// begin with "&" or "*", which the number skips; when the whole text begins
// with one of them the lines take the alternative remarks.

#include "dataobjects/SentenciasFila.h"
#include "runtime/cDMGeneral.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

// A CFDI waiting for the next line written without a folio of its own.
struct listaCFDI {
    QString folio;
    QString rfc;
    int moneda = 0;
    double total = 0;
    double tipoCambio = 0;
};

class cDMPolDet : public cDMGeneral {
public:
    explicit cDMPolDet(FbDatabase& baseDatos);
    explicit cDMPolDet(FbQuery& consulta);
    // In the caller's unit of work: the lines go with the caller's document.
    explicit cDMPolDet(UnidadTrabajo& unidad);
    ~cDMPolDet() override;

    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();

    // Writes the lines of one amount (nothing for amount 0 or an empty account
    // text): entry type and number (the entry is the type upper-cased followed by
    // the number), date, account text, an unused integer, remarks, amount, side
    // (0 debit, 1 credit), the alternative remarks, and the CFDI of the amount
    // (folio, tax id, currency, total, rate; an empty folio takes the pending
    // ones). With the accounting module on, lines on recoverable-VAT and
    // withholding accounts carry the invoice, customer or supplier, rate code and
    // national-currency amount held in the fields below.
    void aplicaCuenta(const QString& tipoPol, int numPol, int fecha, const QString& cuentas,
                      int noUsado, const QString& observ, double importe, int cgoAbo,
                      const QString& observAlt, const QString& folio, const QString& rfc,
                      int moneda, double total, double tipoCambio);

    // The major account's header row (all lower levels 0) has OperAdic 2 / 5.
    bool IsRecIVA(int ctaMayor);
    bool IsRetencion(int ctaMayor);
    // The code of the first tax / withholding with that rate; 0 when none.
    int dameCodTasa(double tasa);
    int dameCodTasaRet(double tasa);

    // Attaches one CFDI to a journal line (the same folio again rewrites its row
    // with the next sequence number). A failure raises FbError "931 - ..." for the
    // caller to show.
    void agregaCFDI(int clasePol, int fechaPol, const QString& tipoPol, int numPol, int linea,
                    const QString& folio, const QString& rfc, int moneda, double total,
                    double tipoCambio);
    // Keeps a CFDI for the next line written without a folio; an empty folio is
    // ignored.
    void agregarListaCFDI(const QString& folio, const QString& rfc, int moneda, double total,
                          double tipoCambio);
    const std::vector<listaCFDI>& pendientes() const { return lista_; }

    // The next line number; each line written takes it and moves it on by one.
    int linea = 0;
    // The source document and, for VAT and withholding lines, its invoice data.
    int tipoDoc = 0;
    int noDocto = 0;
    int cliPro = 0;
    QString serie;
    QString factura;
    double tasaIVA = 0;
    double mnMonto = 0;
    double tasaRet = 0;

private:
    void construye();
    sentencias::Fila fila() const;
    int operAdic(int ctaMayor);
    int codigoTasa(const char* codigoTabla, double tasa);

    std::vector<listaCFDI> lista_;
    std::unique_ptr<FbQuery> qCfdi_;
};
