#pragma once
// Pieces the look-up declarations share.

#include "dialogs/TdSelFrame.h"

namespace sel {

// The company table of a code, or empty when the settings cannot name it (the list then
// fails to open and says so, instead of the dialog failing to be created).
QString tablaDe(const QString& codigo);

// The shape of the generic catalog look-ups: the whole table listed on show with its
// first row marked, caption "Selección de %1", a search that names the listed columns,
// errors reported ("Error: %1" on the listing, the bare text on a search).
Declaracion especGiros(const QString& busqueda = QStringLiteral(
                    "select codigo, corto, nombre, valblob\nfrom {tabla}\nwhere 1=1 {cond}\n"),
                const QString& lista = QStringLiteral("select *\nfrom {tabla}\norder by codigo\n"));

// An integer date yyyymmdd as "dd/mmm/yyyy" (the grids' dates).
QString fechaCorta(const QVariant& v);

}  // namespace sel
