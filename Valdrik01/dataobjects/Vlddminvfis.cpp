#include "dataobjects/Vlddminvfis.h"

#include "settings/Vldinsta.h"

namespace {


}  // namespace

cDMInvFis::cDMInvFis(FbQuery& consulta) : cDMGeneral(consulta) { setTipoDocto(0); }

cDMInvFis::cDMInvFis(UnidadTrabajo& unidad) : cDMGeneral(unidad) { setTipoDocto(0); }

void cDMInvFis::preparaInsert()
{
    prepara(Insert, QStringLiteral("INSERT INTO %1\n(FECHA, HOJA, LINEA, CODART, ALMACEN, LOTE, "
                                   "UBICACION, CANT1, CANT2, STATUS)\n"
                                   "VALUES (:FECHA, :HOJA, :LINEA, :CODART, :ALMACEN, :LOTE, "
                                   ":UBICACION, :CANT1, :CANT2, :STATUS)")
                        .arg(tabla("INVFI_")));
}

void cDMInvFis::preparaUpdate()
{
    prepara(Update, QStringLiteral("update %1\nset CODART=:CODART, ALMACEN=:ALMACEN, LOTE=:LOTE, "
                                   "UBICACION=:UBICACION, CANT1=:CANT1, CANT2=:CANT2, "
                                   "STATUS=:STATUS\n"
                                   "where FECHA=:FECHA and HOJA=:HOJA and LINEA=:LINEA")
                        .arg(tabla("INVFI_")));
}

void cDMInvFis::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\nwhere FECHA=:FECHA and HOJA=:HOJA and "
                                   "LINEA=:LINEA")
                        .arg(tabla("INVFI_")));
}

void cDMInvFis::preparaSelect()
{
    if (!sqlSelectAlterno.isEmpty()) {
        prepara(Select, sqlSelectAlterno);
        return;
    }
    prepara(Select,
            QStringLiteral("select infi.*, a.Nombre as NomArt, al.Nombre as NomAlm,\n"
                           "       uv.Nombre as NomUni, a.UCtlPeso\n"
                           "from %1 infi\n"
                           "     left outer join %2 a on (a.Codigo=infi.CodArt)\n"
                           "     left outer join %3 al on (al.Codigo=infi.Almacen)\n"
                           "     left outer join %4 uv on (uv.Codigo=a.UVta)\n"
                           "where infi.FECHA=:FECHA and infi.HOJA=:HOJA and infi.LINEA=:LINEA")
                .arg(tabla("INVFI_"), tabla("ARTIC_"), tabla("ALMAC_"), tabla("UNIDA_")));
}

int cDMInvFis::dameUltimaLinea(int fecha, int hoja)
{
    FbQuery& q = consulta(Auxiliar);
    int ultimo = 0;
    try {
        q.close();
        q.setSQL(QStringLiteral("select Max(Linea) as Ultimo from %1\n"
                                "where Fecha=:Fecha and Hoja=:Hoja")
                     .arg(tabla("INVFI_")));
        q.paramByName(QStringLiteral("Fecha")).setInteger(fecha);
        q.paramByName(QStringLiteral("Hoja")).setInteger(hoja);
        q.open();
        if (!q.eof()) ultimo = q.fieldByName(QStringLiteral("Ultimo")).asInteger();
    } catch (const FbError&) {
        ultimo = 0;
    }
    q.close();
    return ultimo;
}
