#include "dataobjects/Vlddmartic.h"

#include "runtime/Vldrutinas.h"
#include "dataobjects/SentenciasFila.h"
#include "settings/Vldinsta.h"

#include <QRegularExpression>
#include <algorithm>

namespace {


QString clave(const QString& codigo) { return codigo.trimmed().toUpper(); }

}  // namespace

// --- articles
// --------------------------------------------------------------------------

cDMArtic::cDMArtic(FbQuery& consulta) : cDMGeneral(consulta) { construye(); }

cDMArtic::cDMArtic(FbDatabase& baseDatos) : cDMGeneral(baseDatos) { construye(); }

cDMArtic::cDMArtic(UnidadTrabajo& unidad) : cDMGeneral(unidad) { construye(); }

void cDMArtic::construye()
{
    sqlNavegacion =
        QStringLiteral("select Codigo, Nombre from %1 order by Codigo").arg(tabla("ARTIC_"));
}

namespace {
sentencias::Fila fila() { return sentencias::de("ARTIC_", tablaActual("ARTIC_")); }
}  // namespace

const QStringList& cDMArtic::columnas()
{
    static const QStringList l =
        QStringLiteral("CODIGO NOMBRE CORTO RECOD UADQ UVTA LINEA SUBLINEA SERIE "
                       "IMPTO1 IMPTO2 LIMIMPTOA "
                       "IMPTOA1 IMPTOA2 RETIMP1 RETIMP2 STOCKMIN STOCKMAX "
                       "STOCKREO DIVISA PRECIO PRECIOMIN "
                       "DESCTOPUB DESCTOPRV DSTOGRAL CTOPRO CTOULT CTOREP "
                       "CTOSERVICIO MARGEN CODPROV CODCENTRA "
                       "TIPOART OPERANENTR CTLPESO UCTLPESO PAQUETE TBLDESCTO "
                       "TBLDESCTOPP CLASIF1 CLASIF2 "
                       "CLASIF3 CLASIF4 CLASIF5 CARACTER1 CARACTER2 CARACTER3 "
                       "CARACTER4 CARACTER5 CARACTER6 "
                       "DESCR PRECANT1 PRECANTF LOTES USUARIOS AUTUSRS AUTALMAC "
                       "MEDALTO MEDANCHO MEDFONDO "
                       "MEDPESO ALMACENES CODBARRA GARDIAS DIASCADUC DIASSURTIDO "
                       "NIVELAUT STATUS NOMEX "
                       "CTRLCADUCIDAD USABASCULA UBICACION ENGCANTIDAD ENGKILOS "
                       "PREDIALCUENTA PREDIALUBI "
                       "ENGFINALIZADOR ENGIMPTIEMPO ENGPORCHUMEDAD ENGTIPOGANADO "
                       "RETENCION CICLOCREDITO "
                       "MONTOCREDITO TBLINTERESDEF TIPOPLAZODEF NOPAGOSDEF "
                       "PORCFONGAR FINPONDERACION "
                       "IEPSTIPOPROD IEPSCLAVEGEN RAUNIDADP CLAVESAT "
                       "CCEFraccionArancelaria OTROSIMPTOS "
                       "FinTipoCalculo FinPorcAvaluoIni FinPorcAvaluoFin "
                       "CCEEnviarCantS CCEUnidadUtilizar "
                       "CaPoBienesTransp CaPoUnidadUtilizar CaPoPesoEnKgCantS "
                       "CFDIDESCRIPCION ENGImplanteUnico "
                       "CaPoMatPel CaPoCodMatPel")
            .split(QLatin1Char(' '));
    return l;
}

void cDMArtic::preparaInsert()
{
    prepara(Insert, sentencias::inserta(fila(), columnas()));
}

void cDMArtic::preparaUpdate()
{
    prepara(Update, sentencias::actualiza(fila(), columnas().mid(1)));
}

void cDMArtic::preparaDelete()
{
    prepara(Delete, sentencias::borra(fila()));
}

void cDMArtic::preparaSelect()
{
    QString sql =
        QStringLiteral("select a.*,\n"
                       "  ua.Nombre as UAdqNom, ua.Corto as UAdqCor, ua.UniEmbar as UAdqEmb,\n"
                       "  uv.Nombre as UVtaNom, uv.Corto as UVtaCor, uv.UniEmbar as UVtaEmb,\n"
                       "  li.Nombre as LineaNom, sl.Nombre as SLineaNom,\n"
                       "  i1.Nombre as Imp1Nom, i1.Corto as Imp1Cor, i1.ImptoN as Imp1Tasa,\n"
                       "  i2.Nombre as Imp2Nom, i2.Corto as Imp2Cor, i2.ImptoN as Imp2Tasa,\n"
                       "  ded1.Nombre as RetImp1Nom, ded1.Corto as RetImp1NomCor, ded1.ImptoN "
                       "as RetImp1Tasa,\n"
                       "  ded2.Nombre as RetImp2Nom, ded2.Corto as RetImp2NomCor, ded2.ImptoN "
                       "as RetImp2Tasa,\n"
                       "  mn.Nombre as DivNom, mn.Corto as DivCor, ta.Nombre as TipArtNom, "
                       "ta.Corto as TipArtCor,\n");
    for (int i = 1; i <= 5; ++i)
        sql += QStringLiteral("  cl%1.Nombre as Clas%1Nom, cl%1.Corto as Clas%1Cor,\n").arg(i);
    for (int i = 1; i <= 6; ++i)
        sql += QStringLiteral("  ca%1.Nombre as Cara%1Nom, ca%1.Corto as Cara%1Cor,\n").arg(i);
    sql += QStringLiteral("  td.Nombre as TblDNom, td.Corto as TblDCor\n"
                          "from %1 a\n"
                          "left outer join %2 ua on ua.Codigo=a.UAdq\n"
                          "left outer join %2 uv on uv.Codigo=a.UVta\n"
                          "left outer join %3 li on li.CenCos=a.Linea and li.Depto=0\n"
                          "left outer join %3 sl on sl.CenCos=a.Linea and sl.Depto=a.SubLinea "
                          "and sl.Depto<>0\n"
                          "left outer join %4 i1 on i1.Codigo=a.Impto1\n"
                          "left outer join %4 i2 on i2.Codigo=a.Impto2\n"
                          "left outer join %5 ded1 on ded1.Codigo=a.RetImp1\n"
                          "left outer join %5 ded2 on ded2.Codigo=a.RetImp2\n"
                          "left outer join %6 mn on mn.Codigo=a.Divisa\n"
                          "left outer join %7 ta on ta.Codigo=a.TipoArt\n")
               .arg(tabla("ARTIC_"), tabla("UNIDA_"), tabla("FAMIL_"), tabla("IMPTO_"),
                    tabla("CLIDE_"), tabla("DIVIS_"), tabla("TIPAR_"));
    const char* const clasificaciones[5] = {"CLASI_", "CLAS2_", "CLAS3_", "CLAS4_", "CLAS5_"};
    for (int i = 1; i <= 5; ++i)
        sql += QStringLiteral("left outer join %1 cl%2 on cl%2.Codigo=a.Clasif%2\n")
                   .arg(tabla(clasificaciones[i - 1]))
                   .arg(i);
    const char* const caracteristicas[6] = {"CARAC_", "CARA2_", "CARA3_",
                                            "CARA4_", "CARA5_", "CARA6_"};
    for (int i = 1; i <= 6; ++i)
        sql += QStringLiteral("left outer join %1 ca%2 on ca%2.Codigo=a.Caracter%2\n")
                   .arg(tabla(caracteristicas[i - 1]))
                   .arg(i);
    sql += QStringLiteral("left outer join %1 td on td.NoTabla=a.DesctoPub and td.Codigo=0\n"
                          "where a.CODIGO=:CODIGO")
               .arg(tabla("DSCTO_"));
    prepara(Select, sql);
}

void cDMArtic::preparaListas()
{
    FbQuery& lista = consulta(Lista);
    // The order is fixed when the list is first prepared.
    if (lista.prepared()) {
        prepara(Lista, lista.sql());
        return;
    }
    static const QRegularExpression columna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!columna.match(ordenLista.trimmed()).hasMatch())
        throw FbError(QStringLiteral("Columna de orden no válida: '%1'").arg(ordenLista));
    prepara(Lista, QStringLiteral("select Codigo, Nombre from %1 order by %2")
                       .arg(tabla("ARTIC_"), ordenLista.trimmed()));
}

bool cDMArtic::siExiste(const QString& codigo)
{
    preparaSelect();
    ParamByName(QStringLiteral("codigo")).setString(codigo);
    Open();
    return GetActive() && !GetEof();
}

bool cDMArtic::existe(const char* columna, const QString& valor)
{
    prepara(Auxiliar, QStringLiteral("select Codigo, CodBarra, CodProv from %1 where %2 = :VALOR")
                          .arg(tabla("ARTIC_"), QLatin1String(columna)));
    ParamByName(QStringLiteral("VALOR")).setString(valor);
    Open();
    const FbQuery& q = consulta(Auxiliar);
    return q.active() && !q.eof();
}

bool cDMArtic::existeCodArtic(const QString& codigo)
{
    const QString c = clave(codigo);
    return existe("Codigo", c.isEmpty() ? QStringLiteral(" ") : c);
}

bool cDMArtic::existeCodBarra(const QString& codBarra)
{
    return existe("CodBarra", clave(codBarra));
}

bool cDMArtic::existeCodModelo(const QString& codModelo)
{
    return existe("CodProv", clave(codModelo));
}

void cDMArtic::deleteRecord(const QString& codigo)
{
    preparaDelete();
    ParamByName(QStringLiteral("codigo")).setString(codigo);
    ExecSQL();
}

void cDMArtic::actualizaPrecioPub(const QString& codigo, double precio)
{
    prepara(Auxiliar, QStringLiteral("update %1 set Precio = :PRECIO where Codigo = :CODIGO")
                          .arg(tabla("ARTIC_")));
    ParamByName(QStringLiteral("PRECIO")).setDouble(Redondea(precio, 6));
    ParamByName(QStringLiteral("CODIGO")).setString(clave(codigo));
    ExecSQL();
}

void cDMArtic::actualizaLinea(const QString& codigo, int linea)
{
    prepara(
        Auxiliar,
        QStringLiteral("update %1 set Linea = :LINEA where Codigo = :CODIGO").arg(tabla("ARTIC_")));
    ParamByName(QStringLiteral("LINEA")).setInteger(linea);
    ParamByName(QStringLiteral("CODIGO")).setString(clave(codigo));
    ExecSQL();
}

void cDMArtic::actualizaCostos(const QString& codigo, double ctoPro, double ctoUlt, double ctoRep)
{
    prepara(Auxiliar, QStringLiteral("select CtoPro, CtoUlt, CtoRep from %1 where Codigo = :CODIGO")
                          .arg(tabla("ARTIC_")));
    ParamByName(QStringLiteral("CODIGO")).setString(clave(codigo));
    Open();
    double pro = 0, ult = 0, rep = 0;
    const FbQuery& q = consulta(Auxiliar);
    if (q.active() && !q.eof()) {
        pro = getFieldByName(QStringLiteral("CTOPRO")).asDouble();
        ult = getFieldByName(QStringLiteral("CTOULT")).asDouble();
        rep = getFieldByName(QStringLiteral("CTOREP")).asDouble();
    }
    prepara(Auxiliar, QStringLiteral("update %1 set CTOPRO = :CTOPRO, CTOULT = :CTOULT, "
                                     "CTOREP = :CTOREP where Codigo = :CODIGO")
                          .arg(tabla("ARTIC_")));
    ParamByName(QStringLiteral("CTOPRO")).setDouble(Redondea(std::max(ctoPro, pro), 6));
    ParamByName(QStringLiteral("CTOULT")).setDouble(Redondea(std::max(ctoUlt, ult), 6));
    ParamByName(QStringLiteral("CTOREP")).setDouble(Redondea(std::max(ctoRep, rep), 6));
    ParamByName(QStringLiteral("CODIGO")).setString(clave(codigo));
    ExecSQL();
}
