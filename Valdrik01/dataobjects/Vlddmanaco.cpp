#include "dataobjects/Vlddmanaco.h"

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

void cDMAnaCo::preparaInsert()
{
    prepara(Insert, QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, %2)\n"
                                   "values (%3, :SERIE, :NODOCTO, :%4)")
                        .arg(tabla("DOCAC_"), terminos().join(QStringLiteral(", ")))
                        .arg(getTipoDocto())
                        .arg(terminos().join(QStringLiteral(", :"))));
}

void cDMAnaCo::preparaUpdate()
{
    QStringList asignaciones;
    for (const QString& c : terminos()) asignaciones << QStringLiteral("%1 = :%1").arg(c);
    prepara(Update, QStringLiteral("update %1 set %2\nwhere TIPO=%3 and SERIE=:SERIE and "
                                   "NODOCTO=:NODOCTO")
                        .arg(tabla("DOCAC_"), asignaciones.join(QStringLiteral(", ")))
                        .arg(getTipoDocto()));
}

void cDMAnaCo::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1 where Tipo=%2 and Serie=:SERIE and "
                                   "NoDocto=:NODOCTO")
                        .arg(tabla("DOCAC_"))
                        .arg(getTipoDocto()));
}

void cDMAnaCo::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1 where Tipo=%2 and Serie=:SERIE and "
                                   "NoDocto=:NODOCTO")
                        .arg(tabla("DOCAC_"))
                        .arg(getTipoDocto()));
}
