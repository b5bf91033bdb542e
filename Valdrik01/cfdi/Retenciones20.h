#pragma once
// The certificate of retentions and payment information 2.0 (a document of its own, not a
// CFDI 4.0), with the dividends complement 1.0 when the retention is of dividends or
// distributed profits (key "14"). Checked, written and sealed like a CFDI.

#include "cfdi/Comprobante40.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace cfdi {

struct ImpRetenido {
    Importe baseRet;
    QString impuestoRet;  // "001" ISR, "002" IVA, "003" IEPS; left out when unknown
    Importe montoRet;
    QString tipoPagoRet;  // "01".."04"
};

struct Dividendos10 {
    QString cveTipDivOUtil;
    Importe montISRAcredRetMexico, montISRAcredRetExtranjero, montRetExtDivExt, montISRAcredNal, montDivAcumNal;
    bool sociedadExtranjera = false;
    Importe proporcionRem;  // a fraction (0.5 for half)
};

struct Retenciones20 {
    QString folioInt;
    QDateTime fechaExp;
    QString noCertificado, certificado;
    QString cveRetenc;
    QString lugarExpRetenc;
    struct {
        QString rfc, nombre, regimenFiscal;
    } emisor;
    struct {
        QString rfc, nombre, domicilioFiscal;
    } receptor;
    int mesIni = 0, mesFin = 0, ejercicio = 0;
    Importe montoTotOperacion, montoTotGrav, montoTotExent, montoTotRet;
    std::vector<ImpRetenido> impRetenidos;
    std::optional<Dividendos10> dividendos;
};

// What the SAT would refuse, in Spanish, all at once (empty: it may be sealed).
QStringList verificaRetenciones(const Retenciones20& r, const ContextoVerificacion& ctx);
// Checks, writes once, builds the original string and seals; nothing is set but the
// errors when a check fails.
CfdiSellado emiteRetenciones(const Retenciones20& r, const ContextoVerificacion& ctx, const QByteArray& llave,
                             const QString& password);

}  // namespace cfdi
