#pragma once
// The accounting codifications (CONCF_): for a kind of item (Fuente) and its
// code, the account texts of up to twenty concepts on the debit side
// (CodConC01..20) and twenty on the credit side (CodConA01..20), which the
// posting threads hand to cDMPolDet. An item without an alphanumeric code is
// kept under the code " ".

#include "dataobjects/SentenciasFila.h"
#include "runtime/cDMGeneral.h"

#include <QString>

class cDMCodCon : public cDMGeneral {
public:
    explicit cDMCodCon(FbDatabase& baseDatos);
    explicit cDMCodCon(FbQuery& consulta);
    // In the caller's unit of work.
    explicit cDMCodCon(UnidadTrabajo& unidad);

    void preparaInsert();
    // The forty account texts of the row keyed by FUENTE, CODIGONUM, CODIGOALF,
    // CODAUX, SUBLINEA and TIPO.
    void preparaUpdate();
    void preparaDelete();
    void preparaSelect();

    // Whether the codification exists; the alphanumeric code is looked up trimmed
    // and upper-cased (" " when blank). The row stays open on the select query.
    bool siExiste(int fuente, int codigoNum, const QString& codigoAlf, int codAux, int subLinea,
                  int tipo);

private:
    void construye();
    // CONCF_ by its declaration.
    sentencias::Fila fila() const;
};
