#pragma once
// The original string of a CFDI 4.0, 3.3 (with payments 1.0) or 3.2 (root cfdi:Comprobante, with the complements the
// system issues: payments 2.0, bill of lading 2.0/3.0/3.1, foreign trade 1.1 and 2.0, local taxes,
// donations), of a retentions 2.0 certificate (with dividends) and of a stamp (tfd:TimbreFiscalDigital 1.1), as UTF-8 bytes: the bytes
// the seal signs.

#include <QByteArray>
#include <QString>
#include <optional>

struct _xmlNode;

namespace cfdi {

struct ResultadoCadena {
    QByteArray cadena;  // UTF-8; empty when it could not be built
    QString error;      // Spanish, empty on success
    bool ok() const { return error.isEmpty(); }
};

// Of the element (a cfdi:Comprobante or a tfd:TimbreFiscalDigital).
ResultadoCadena cadenaOriginal(const _xmlNode* raiz);
// Of a whole document's root element, parsed from its bytes.
ResultadoCadena cadenaOriginalDeXml(const QByteArray& xml);

}  // namespace cfdi
