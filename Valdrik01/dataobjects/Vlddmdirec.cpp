#include "dataobjects/Vlddmdirec.h"

#include "settings/Vldinsta.h"

namespace {


}  // namespace

cDMDirectorio::cDMDirectorio(FbQuery& consulta) : cDMGeneral(consulta)
{
    sqlNavegacion = QStringLiteral("select * from %1 order by Codigo").arg(tabla("DIREC_"));
}

cDMDirectorio::cDMDirectorio(FbDatabase& baseDatos) : cDMGeneral(baseDatos)
{
    sqlNavegacion = QStringLiteral("select * from %1 order by Codigo").arg(tabla("DIREC_"));
}

cDMDirectorio::cDMDirectorio(UnidadTrabajo& unidad) : cDMGeneral(unidad)
{
    sqlNavegacion = QStringLiteral("select * from %1 order by Codigo").arg(tabla("DIREC_"));
}

const QStringList& cDMDirectorio::columnas()
{
    static const QStringList l =
        QStringLiteral("CODIGO NOMBRE NICKNAME DOMICILIO COLONIA CODPOS "
                       "POBLACION MUNICIPIO ESTADO PAIS TELEFONO "
                       "E_MAIL SITIOHTTP RFC CURP IMSS FECALT TIPO CLASE GRUPO "
                       "GRUPOREL PROFESION EMPRESA "
                       "TRABDEPTO TRABPUESTO TRABJEFE TRABASIST OBSERV STATUS "
                       "SEXO TAMZAPATO PANTALONW "
                       "PANTALONH CAMISAW CAMISAH SOMBRERO COLORPIEL TIPOPELO "
                       "ALTO PESO ALERGIAS TIPOSANGRE "
                       "MESSENGERUSR MESSENGERTYPE SALUDO CVEWEB DIRWEB USRWEB "
                       "DERWEB CMGLNSUCURSAL "
                       "CMNOSUCURSAL ContactoPrincipal NOLICCOND FECVTOLICCOND "
                       "ENGALMACEN CCENumRegIdTrib "
                       "RVSeriePed RVSerieRecPgo RVSerieDepo RVSerieRemision "
                       "RVEmpresa RVLineaArt RVAlmacen "
                       "RVVtaContado CODPOSEX NOEXT NOINT NUMID TIPOID "
                       "NACIONALIDAD TRABAJAPARA")
            .split(QLatin1Char(' '));
    return l;
}

void cDMDirectorio::preparaInsert()
{
    prepara(Insert, QStringLiteral("insert into %1 (%2)\nvalues (:%3)")
                        .arg(tabla("DIREC_"), columnas().join(QStringLiteral(", ")),
                             columnas().join(QStringLiteral(", :"))));
}

void cDMDirectorio::preparaUpdate()
{
    QStringList asignaciones;
    for (const QString& c : columnas().mid(1)) asignaciones << QStringLiteral("%1 = :%1").arg(c);
    prepara(Update, QStringLiteral("update %1 set %2\nwhere CODIGO=:CODIGO")
                        .arg(tabla("DIREC_"), asignaciones.join(QStringLiteral(", "))));
}

void cDMDirectorio::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1 where CODIGO=:CODIGO").arg(tabla("DIREC_")));
}

void cDMDirectorio::preparaSelect()
{
    prepara(Select,
            QStringLiteral("select d.*, pais.Nombre as NomPais, esta.Nombre as NomEst, "
                           "muni.Nombre as NomMuni, pobl.Nombre as NomPobl, colo.Nombre as "
                           "NomColo, "
                           "pobl.Nombre || ', ' || esta.Nombre as sPoblacion, "
                           "tcl.Nombre as NomTipClt, ccl.Nombre as NomClaClt, grp.Nombre as "
                           "NomGrupo, "
                           "pro.Nombre as NomProf, dpt.Nombre as NomDepto, pto.Nombre as "
                           "NomPuesto, "
                           "jef.Nombre as NomJefe, asi.Nombre as NomAsistente, clt.Nombre as "
                           "NomClte, "
                           "prv.Nombre as NomProv, nacion.Nombre as NomNacion, "
                           "empr.Nombre as trabajonombre\n"
                           "from %1 d\n"
                           "left outer join %2 pais on pais.Pais=d.Pais and pais.Estado=0 and "
                           "pais.Municipio=0 and pais.Poblacion=0 and pais.Colonia=0\n"
                           "left outer join %2 esta on esta.Pais=d.Pais and "
                           "esta.Estado=d.Estado and "
                           "esta.Municipio=0 and esta.Poblacion=0 and esta.Colonia=0\n"
                           "left outer join %2 muni on muni.Pais=d.Pais and "
                           "muni.Estado=d.Estado and "
                           "muni.Municipio=d.Municipio and muni.Poblacion=0 and muni.Colonia=0\n"
                           "left outer join %2 pobl on pobl.Pais=d.Pais and "
                           "pobl.Estado=d.Estado and "
                           "pobl.Municipio=d.Municipio and pobl.Poblacion=d.Poblacion and "
                           "pobl.Colonia=0\n"
                           "left outer join %2 colo on colo.Pais=d.Pais and "
                           "colo.Estado=d.Estado and "
                           "colo.Municipio=d.Municipio and colo.Poblacion=d.Poblacion and "
                           "colo.Colonia=d.Colonia\n"
                           "left outer join %3 tcl on tcl.Codigo=d.Tipo\n"
                           "left outer join %4 ccl on ccl.Codigo=d.Clase\n"
                           "left outer join %1 grp on grp.Codigo=d.Grupo\n"
                           "left outer join %5 pro on pro.Codigo=d.Profesion\n"
                           "left outer join %6 dpt on dpt.Codigo=d.TrabDepto\n"
                           "left outer join %7 pto on pto.Codigo=d.TrabPuesto\n"
                           "left outer join %1 jef on jef.Codigo=d.TrabJefe\n"
                           "left outer join %1 asi on asi.Codigo=d.TrabAsist\n"
                           "left outer join %8 clt on clt.Codigo=d.Empresa\n"
                           "left outer join %9 prv on prv.Codigo=d.Empresa\n")
                    .arg(tabla("DIREC_"), tabla("CNTRY_"), tabla("TIPDI_"), tabla("CLADI_"),
                         tabla("PROFE_"), tabla("DEPEM_"), tabla("PUEEM_"), tabla("CLIEN_"),
                         tabla("PROVE_")) +
                QStringLiteral("left outer join %1 nacion on nacion.CODIGO = d.NACIONALIDAD\n"
                               "left outer join %2 empr on empr.CODIGO = d.TRABAJAPARA\n"
                               "where d.Codigo=:codigo")
                    .arg(tabla("NACIO_"), tabla("PROVE_")));
}

void cDMDirectorio::preparaListas()
{
    prepara(Lista, QStringLiteral("select Codigo from %1 order by Codigo").arg(tabla("DIREC_")));
}

bool cDMDirectorio::siExiste(int codigo)
{
    preparaSelect();
    ParamByName(QStringLiteral("codigo")).setInteger(codigo);
    Open();
    return GetActive() && !GetEof();
}

void cDMDirectorio::deleteRecord(int codigo)
{
    preparaDelete();
    ParamByName(QStringLiteral("codigo")).setInteger(codigo);
    ExecSQL();
}
