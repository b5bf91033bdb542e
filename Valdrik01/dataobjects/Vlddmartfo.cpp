#include "dataobjects/Vlddmartfo.h"

#include "settings/Vldinsta.h"

namespace {
}  // namespace

cDMArtFotos::cDMArtFotos(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMArtFotos::cDMArtFotos(FbDatabase& baseDatos) : cDMGeneral(baseDatos) {}

cDMArtFotos::cDMArtFotos(UnidadTrabajo& unidad) : cDMGeneral(unidad) {}

void cDMArtFotos::preparaInsert()
{
    prepara(Insert, QStringLiteral("insert into %1 (CODART, FOTO, FNFOTO) values (:CODART, "
                                   ":FOTO, :FNFOTO)")
                        .arg(tabla("ARTFO_")));
}

void cDMArtFotos::preparaUpdate()
{
    prepara(Update, QStringLiteral("update %1 set FOTO = :FOTO, FNFOTO = :FNFOTO "
                                   "where CODART=:CODART")
                        .arg(tabla("ARTFO_")));
}

void cDMArtFotos::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1 where CODART=:CODART").arg(tabla("ARTFO_")));
}

void cDMArtFotos::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1 where CODART=:CODART").arg(tabla("ARTFO_")));
}

bool cDMArtFotos::siExiste(const QString& codArt)
{
    preparaSelect();
    ParamByName(QStringLiteral("codart")).setString(codArt);
    Open();
    return GetActive() && !GetEof();
}
