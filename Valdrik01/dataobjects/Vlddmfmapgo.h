#pragma once
// The payments received for a document, one row per document and payment form
// (CAJON_): how much of a sale was paid in cash, by cheque, card or another
// form, with the bank data of the payment. A document without series is kept
// under the series " ".

#include "dataobjects/SentenciasFila.h"
#include "runtime/cDMGeneral.h"

#include <QString>

class Instalacion;

class cDMFmaPgo : public cDMGeneral {
public:
    // On a query or on a database (the data-set form), with the current company's
    // settings or with the given ones (not owned).
    explicit cDMFmaPgo(FbQuery& consulta, Instalacion* instalacion = nullptr);
    explicit cDMFmaPgo(FbDatabase& baseDatos, Instalacion* instalacion = nullptr);
    // In the caller's unit of work.
    explicit cDMFmaPgo(UnidadTrabajo& unidad, Instalacion* instalacion = nullptr);

    // Every column but STATUS, which a new row takes as 0.
    void preparaInsert();
    void preparaUpdate();
    void preparaDelete();
    // The row of TIPO, SERIE, NODOCTO and TIPOPAGO.
    void preparaSelect();

    // Whether the document has a payment of that form; the row then stays current
    // on the select query for FieldByName.
    bool existePago(int tipo, const QString& serie, int noDocto, int tipoPago);

private:
    sentencias::Fila fila() const;
};
