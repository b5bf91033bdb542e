// The helper's entry points to the document-capture dialogs: each creates its dialog,
// sets what the caller gives, shows it modally and copies the results back.
#include "dialogs/TdOrigenes.h"
#include "dialogs/TdPagos.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/Vldlog.h"

#include <exception>

int cPNombres::capturaFmaPgo(int tipoDocto, const QString& serieDoc, int folio, int cliente, double montoPagar)
{
    TdFmaPgoC2 d;
    d.tipoDocto = tipoDocto;
    d.serie = serieDoc.trimmed().isEmpty() ? QStringLiteral(" ") : serieDoc;
    d.noDocto = folio;
    d.codCliente = cliente;
    d.montoPagar = montoPagar;
    const int r = d.exec();
    metodoPago = d.metodoPago;
    numCtaPago = d.numCtaPago;
    return r;
}

int cPNombres::capturaTipoCredito(int tipoDocto, const QString& serieDoc, int folio, int cliente, int fechaDocto,
                                  const QString& prefijoRef, float anticipo)
{
    TdPgoCredC2 d;
    d.tipoDocto = tipoDocto;
    d.serie = serieDoc.trimmed().isEmpty() ? QStringLiteral(" ") : serieDoc;
    d.noDocto = folio;
    d.codCliente = cliente;
    d.fechaDocto = fechaDocto;
    d.prefijoRef = prefijoRef;
    d.anticipo = anticipo;
    const int r = d.exec();
    metodoPago = d.metodoPago;
    numCtaPago = d.numCtaPago;
    condPago = d.condPago;
    diasCredito = d.diasCredito;
    return r;
}

int cPNombres::capturaOrigen(int tipoDocto, const QString& serieDoc, int folio, int fechaDia)
{
    try {
        TdOrigenC d;
        d.Tipo = tipoDocto;
        d.Serie = serieDoc.trimmed().isEmpty() ? QStringLiteral(" ") : serieDoc.trimmed();
        d.NoDocto = folio;
        d.FechaDia = fechaDia;
        return d.exec();
    } catch (const std::exception& e) {
        // the capture screen goes on without its origins; the failure is kept
        registraError(QString::fromUtf8(e.what()), __LINE__, QString());
        return 0;
    }
}

int cPNombres::capturaPolizaOrigen(int clasePol, int fechaPol, const QString& tipoPol, int numPol,
                                   const std::function<void(UnidadTrabajo&, int)>& aplicaSaldos)
{
    try {
        TdConOrigenC d;
        d.aplicaSaldos = aplicaSaldos;
        d.ClasePol = clasePol;
        d.FechaPol = fechaPol;
        d.TipoPol = tipoPol.trimmed();
        d.NumPol = numPol;
        return d.exec();
    } catch (const std::exception& e) {
        // the journal entry goes on without its origins; the failure is kept
        registraError(QString::fromUtf8(e.what()), __LINE__, QString());
        return 0;
    }
}

