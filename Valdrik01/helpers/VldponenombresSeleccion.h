#pragma once
// What the helper's selection files share: reading a take back from a look-up dialog.

#include "dialogs/TdSelFrame.h"
#include "platform/db/FbDatabase.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"

#include <QString>
#include <algorithm>
#include <climits>
#include <functional>

namespace vldponenombres {

// The code at the start of a result text as the C library reads a long: blanks skipped,
// an optional sign, the digits up to the first other character; 0 when no number starts
// it (a multiple selection "2,4,7" gives its first code).
inline int numeroInicial(const QString& texto)
{
    int i = 0;
    const int n = texto.size();
    while (i < n && texto.at(i).isSpace()) ++i;
    bool negativo = false;
    if (i < n && (texto.at(i) == u'+' || texto.at(i) == u'-')) negativo = texto.at(i++) == u'-';
    long long v = 0;
    bool hubo = false;
    while (i < n && texto.at(i) >= u'0' && texto.at(i) <= u'9') {
        hubo = true;
        if (v <= INT_MAX) v = v * 10 + (texto.at(i).unicode() - u'0');
        ++i;
    }
    if (!hubo) return 0;
    if (negativo) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// A column of the row the list stands on (the focused one, also after a multiple take).
inline QString textoActual(const TdSelFrame& d, const QString& campo)
{
    const QVariant v = d.modelo()->valor(d.grid()->filaActual(), campo);
    return v.isNull() ? QString() : v.toString();
}

// The selection contract for a look-up of its own: database of the helper's query
// (enBaseDelQuery) or the company's it was built on, single or multiple, the caller's
// inputs, and what a take leaves in the members.
template <class D>
int propia(FbQuery& q, bool enBaseDelQuery, bool multiple, const std::function<void(D&)>& prepara,
           const std::function<void(D&)>& toma)
{
    D d;
    if (enBaseDelQuery) d.setBaseDatos(q.database());
    if (prepara) prepara(d);
    d.setSeleccionMultiple(multiple);
    const int r = d.exec();
    if (r == 1) toma(d);
    return r;
}

}  // namespace vldponenombres
