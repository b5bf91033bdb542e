#include "dataobjects/Vlddmcltes.h"

#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

namespace {

sentencias::Fila fila() { return sentencias::de("CLIEN_", tablaActual("CLIEN_")); }

}  // namespace

cDMClientes::cDMClientes(FbQuery& consulta) : cDMGeneral(consulta)
{
    sqlNavegacion = QStringLiteral("select * from %1 order by Codigo").arg(tabla("CLIEN_"));
}

cDMClientes::cDMClientes(FbDatabase& baseDatos) : cDMGeneral(baseDatos)
{
    sqlNavegacion = QStringLiteral("select * from %1 order by Codigo").arg(tabla("CLIEN_"));
}

cDMClientes::cDMClientes(UnidadTrabajo& unidad) : cDMGeneral(unidad)
{
    sqlNavegacion = QStringLiteral("select * from %1 order by Codigo").arg(tabla("CLIEN_"));
}

const QStringList& cDMClientes::columnas()
{
    static const QStringList l =
        QStringLiteral("CODIGO TIPOREG NOMBRE COMERCIAL DOMICILIO COLONIA CODPOS "
                       "POBLACION MUNICIPIO ESTADO PAIS "
                       "TELEFONO FAX RFC CURP IMSS FECALT TIPO CLASE CABECERA "
                       "GIRO DIAREV DIAPAG AGENTEVTAS "
                       "AGENTECOBR LIMITE DIASCRED DIASGRACIA CODPRVCLI OBSERV "
                       "RUTACOB RUTAENT SHCP REPLEGAL "
                       "TBLINTER DARCREDITO ALMCONSIG NIVEL STATUS MARGEN DESCTO "
                       "CXCBONIF CVEWEB DIRWEB USRWEB "
                       "FOLIORFC SUCURSAL METCXCBON PORCANTREQ PORCOMISION "
                       "CUOTAUNIDAD TIPOCTRATO FECVTOCTRATO "
                       "IDFISCAL TIPOTERCERO TIPOOPER TIPOCONTRIBUYENTE "
                       "DEDUCCION SORCODPROV SORTIENDA "
                       "SORENTMERC USAADDENDA NOEXT NOINT ADNOMBRE ADAPEPAT "
                       "ADAPEMAT FECNAC SALUDO "
                       "OXXOGLNRECEPTOR OXXOGLNEMISOR OXXOPLAZA OXXOTIPOPROV "
                       "OXXOLOCTYPE DEDUCCION2 ENGCLASE "
                       "CMGLNRECEPTOR CMGLNEMISOR CMSUCURSAL METODOPAGO "
                       "NUMCTAPAGO CMCODPROV ENGVENTARASTRO "
                       "EMPLEADOS CLEYCODPROV CLEYCODPROVSAP CLEYNOCENTRO "
                       "CLEYNOMPROVSAP CLEYTIPOPRODDEF "
                       "CODIMPORTACION FEMSANOSOCIEDAD FEMSANOPROVEEDOR "
                       "FEMSAEMAILRESP AWMNumeroProveedor "
                       "CFDIRazonSocial")
            .split(QLatin1Char(' '));
    return l;
}

void cDMClientes::preparaGuardado(int tipo, const QString& sql, const char* nombre, int linea)
{
    try {
        prepara(tipo, sql);
    } catch (const FbError& e) {
        // The import goes on; the statement's execution then reports the failure.
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(
                2, QStringLiteral("Error %1: %2").arg(QLatin1String(nombre), e.mensaje()),
                QStringLiteral("VldDMCltes"), linea, QStringLiteral(" "), 0, QStringLiteral(" "),
                0);
    }
}

void cDMClientes::preparaInsert()
{
    preparaGuardado(Insert, sentencias::inserta(fila(), columnas()), "preparaInsert", 253);
}

void cDMClientes::preparaUpdate()
{
    preparaGuardado(Update, sentencias::actualiza(fila(), columnas().mid(1)), "preparaUpdate",
                    388);
}

void cDMClientes::preparaDelete()
{
    prepara(Delete, sentencias::borra(fila()));
}

void cDMClientes::preparaSelect()
{
    prepara(Select,
            QStringLiteral("select c.*, pais.Nombre as NomPais, esta.Nombre as NomEsta, "
                           "muni.Nombre as NomMuni, pobl.Nombre as NomPobl, colo.Nombre as "
                           "NomColo, "
                           "tclt.Nombre as NomTClt, cclt.Nombre as NomCClt, cabe.Nombre as "
                           "NomCabe, "
                           "giro.Nombre as NomGiro, agvt.Nombre as NomAgVt, agco.Nombre as "
                           "NomAgCo, "
                           "rutc.Nombre as NomRutC, repl.Nombre as NomRepL, stat.Nombre as "
                           "NomStat, "
                           "suc.Nombre as NomSucur\n"
                           "from %1 c\n"
                           "left outer join %2 pais on pais.Pais=c.Pais and pais.Estado=0 and "
                           "pais.Municipio=0 and pais.Poblacion=0 and pais.Colonia=0 and "
                           "pais.Pais<>0\n"
                           "left outer join %2 esta on esta.Pais=c.Pais and "
                           "esta.Estado=c.Estado and "
                           "esta.Municipio=0 and esta.Poblacion=0 and esta.Colonia=0 and "
                           "esta.Estado<>0\n"
                           "left outer join %2 muni on muni.Pais=c.Pais and "
                           "muni.Estado=c.Estado and "
                           "muni.Municipio=c.Municipio and muni.Poblacion=0 and muni.Colonia=0 "
                           "and "
                           "muni.Municipio<>0\n"
                           "left outer join %2 pobl on pobl.Pais=c.Pais and "
                           "pobl.Estado=c.Estado and "
                           "pobl.Municipio=c.Municipio and pobl.Poblacion=c.Poblacion and "
                           "pobl.Colonia=0 "
                           "and pobl.Poblacion<>0\n"
                           "left outer join %2 colo on colo.Pais=c.Pais and "
                           "colo.Estado=c.Estado and "
                           "colo.Municipio=c.Municipio and colo.Poblacion=c.Poblacion and "
                           "colo.Colonia=c.Colonia and colo.Colonia<>0\n"
                           "left outer join %3 tclt on tclt.Codigo=c.Tipo\n"
                           "left outer join %4 cclt on cclt.Codigo=c.Clase\n"
                           "left outer join %1 cabe on cabe.Codigo=c.Cabecera\n"
                           "left outer join %5 giro on giro.Codigo=c.Giro\n"
                           "left outer join %6 agvt on agvt.Codigo=c.AgenteVtas\n"
                           "left outer join %6 agco on agco.Codigo=c.AgenteCobr\n"
                           "left outer join %6 rutc on rutc.Codigo=c.RutaCob\n"
                           "left outer join %6 repl on repl.Codigo=c.RepLegal\n"
                           "left outer join %7 stat on stat.Codigo=c.Status\n"
                           "left outer join %8 suc on suc.Codigo=c.Sucursal\n"
                           "where c.Codigo=:codigo")
                .arg(tabla("CLIEN_"), tabla("CNTRY_"), tabla("TIPCL_"), tabla("CLACL_"),
                     tabla("GIROS_"), tabla("DIREC_"), tabla("STATS_"), tabla("SUCUR_")));
}

void cDMClientes::preparaListas()
{
    prepara(Lista, QStringLiteral("select Codigo from %1 order by Codigo").arg(tabla("CLIEN_")));
}

bool cDMClientes::siExiste(int codigo)
{
    preparaSelect();
    ParamByName(QStringLiteral("codigo")).setInteger(codigo);
    Open();
    return GetActive() && !GetEof();
}

void cDMClientes::deleteRecord(int codigo)
{
    preparaDelete();
    ParamByName(QStringLiteral("codigo")).setInteger(codigo);
    ExecSQL();
}
