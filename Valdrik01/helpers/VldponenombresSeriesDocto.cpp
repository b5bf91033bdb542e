// The choice of a document series of one type.
#include "helpers/Vldponenombres.h"

#include "dialogs/SelDocumentos.h"
#include "platform/db/FbDatabase.h"

int cPNombres::serieDeDoctos(int tipoDocto, bool multiple)
{
    TdSelSerieDoctos d;
    d.setBaseDatos(query->database());
    d.tipo = tipoDocto;
    d.setSeleccionMultiple(multiple);
    const int r = d.exec();
    if (r == 1) serieDocto = d.seleccion;
    return r;
}

int cPNombres::buscaSerieDocto(int tipoDocto) { return serieDeDoctos(tipoDocto, false); }
int cPNombres::selecSerieDocto(int tipoDocto) { return serieDeDoctos(tipoDocto, true); }
