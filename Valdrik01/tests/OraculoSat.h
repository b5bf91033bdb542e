#pragma once
// The SAT's own files as test oracles: the original-string stylesheets run through
// libxslt, and XSD validation through libxml2 with a catalog that maps the SAT's
// addresses to the copies beside the repository.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace oraculo {

// The original string the official stylesheet gives for the XML (CFDI 4.0 or 3.3 or, with
// timbre, the stamp element found in it); empty text and a failure when it cannot run.
QByteArray cadenaXslt(const QByteArray& xml, bool timbre = false);
// The original string the retentions 2.0 stylesheet gives for a retentions certificate.
QByteArray cadenaXsltRetenciones(const QByteArray& xml);
// The schema errors of the XML against the SAT's schemas (empty: valid).
QStringList erroresXsd(const QByteArray& xml);

}  // namespace oraculo
