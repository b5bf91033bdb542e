#pragma once
// The rights a company's users can be given, one list per module or group of modules.
// A caption is the key of the right in the user's section of the settings store ("Si" or
// "No"), letter for letter. Each list holds its captions each followed by a comma.

#include <QString>
#include <QStringList>

extern const QString sisDerechos;     // general: inventory, sales, e-invoicing, PYME
extern const QString sisDerRastro;    // slaughterhouse
extern const QString sisDerSalCor;    // cutting room
extern const QString sisDerNotarias;  // notary register
extern const QString sisDerContab;    // accounting
extern const QString sisDerEngorda;   // feedlot

// The captions of a list, in stored order.
QStringList captionsDe(const QString& lista);
