// The choice of a document series of one type, and the serial numbers of a line.
#include "helpers/Vldponenombres.h"

#include "dialogs/SelDocumentos.h"
#include "platform/db/FbDatabase.h"
#include "helpers/VldponenombresComun.h"
#include "runtime/RegistroClases.h"

#include <QDialog>
#include <cmath>
#include <memory>
#include <stdexcept>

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

int cPNombres::capturaSeries(int tipoDocto, const QString& serieDoc, int numero, const QString& articulo,
                             double cantidadLinea)
{
    // The capture screen belongs to the catalog screens; it is reached by its class name.
    std::unique_ptr<QObject> o(RegistroClases::instancia().creaClase(QStringLiteral("TdSeriesC"), nullptr));
    auto* d = qobject_cast<QDialog*>(o.get());
    if (!d) throw std::invalid_argument("TdSeriesC");
    // Whole serial numbers only, and at least one for a fraction of a unit.
    const double entera = std::trunc(cantidadLinea);
    d->setProperty("tipo", tipoDocto);
    d->setProperty("serie", vldponenombres::claveSerie(serieDoc));
    d->setProperty("noDocto", numero);
    d->setProperty("codArt", articulo);
    d->setProperty("cantidad", entera < 1 ? 1 : static_cast<int>(entera));
    return d->exec();
}
