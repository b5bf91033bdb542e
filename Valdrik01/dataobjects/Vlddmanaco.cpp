#include "dataobjects/Vlddmanaco.h"

#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

#include <QStringList>

namespace {


// The terms after the key, in table order.
const QStringList& terminos()
{
    static const QStringList l =
        QStringLiteral("CLIPRO PDCTOPP PDCTONO CONDPAG CONDENT ENTREN FECREQ "
                       "FECSOL FECCOT FECVIG "
                       "FECACE FECEMB FECENT FECREC FECRECREAL TRANSP NOMBENTR "
                       "COTIZAFUE SOLICITO "
                       "USOMERC MONEDA TCAMBIO")
            .split(QLatin1Char(' '));
    return l;
}

}  // namespace

cDMAnaCo::cDMAnaCo(FbQuery& consulta, int tipoDocto) : cDMGeneral(consulta)
{
    setTipoDocto(tipoDocto);
}

cDMAnaCo::cDMAnaCo(UnidadTrabajo& unidad, int tipoDocto) : cDMGeneral(unidad)
{
    setTipoDocto(tipoDocto);
}

namespace {
sentencias::Fila fila() { return sentencias::de("DOCAC_", tablaActual("DOCAC_")); }
}  // namespace

void cDMAnaCo::preparaInsert()
{
    const sentencias::Fila f = fila();
    prepara(Insert, sentencias::inserta(f, f.llave + terminos()));
    ligaTipoDocto();
}

void cDMAnaCo::preparaUpdate()
{
    prepara(Update, sentencias::actualiza(fila(), terminos()));
    ligaTipoDocto();
}

void cDMAnaCo::preparaDelete()
{
    prepara(Delete, sentencias::borra(fila()));
    ligaTipoDocto();
}

void cDMAnaCo::preparaSelect()
{
    prepara(Select, sentencias::selecciona(fila()));
    ligaTipoDocto();
}
