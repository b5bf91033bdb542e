#include "dataobjects/Vlddmmovto.h"

#include "settings/Vldinsta.h"

#include <QStringList>

namespace {


// The parameter as a double inside an expression: the engine cannot type "? * ?".
QString real(const char* param)
{
    return QStringLiteral("cast(:%1 as double precision)").arg(QLatin1String(param));
}
QString enMN(const char* param) { return real("TCAMBIO") + QStringLiteral(" * ") + real(param); }

struct Columna {
    const char* nombre;
    QString insert;  // empty: not written
    QString update;  // empty: not written
};

// Every written column with what the insert and the update put in it; an empty text
// means the parameter of the column's own name.
const QList<Columna>& columnas()
{
    static const QList<Columna> lista = [] {
        QList<Columna> c;
        const auto propio = [&c](const char* n) { c.append({n, QString(), QString()}); };
        const auto mn = [&c](const char* n, const char* base) {
            c.append({n, enMN(base), enMN(base)});
        };
        for (const char* n :
             {"CODART", "ALMCEN", "LOTE", "CANT1", "CANT2", "DIVISA", "TCAMBIO", "PUNIT", "MONTO",
              "IDESCTO", "IMPTO1", "IMPTO2", "PDESCTO", "PIMPTO1", "PIMPTO2"})
            propio(n);
        mn("MNPUNIT", "PUNIT");
        mn("MNMONTO", "MONTO");
        mn("MNIDESCTO", "IDESCTO");
        mn("MNIMPTO1", "IMPTO1");
        mn("MNIMPTO2", "IMPTO2");
        for (const char* n :
             {"COSTOP",      "COSTOU",      "FLETE",       "PRCVTA",     "OBSERV",     "EXTIPO",
              "EXSERIE",     "EXNODOCTO",   "CAMPOP",      "CAMPO1",     "CAMPO2",     "CAMPO3",
              "CAMPO4",      "STATUS",      "ACUESTANQUE", "ACUCOSECHA", "ACUPESO",    "ACUCLIENTE",
              "ACUEXPNAC",   "ACUCALIDAD",  "ACUPESOEMP",  "ACUUNIPESO", "ACUTIPOVTA", "ACUPANTIC",
              "ACUANTICIPO", "CTACONTABLE", "MUSUARIO",    "MFECHA",     "CODKIT",     "PDESCTO1",
              "PDESCTO2",    "MTODESC1",    "MTODESC2"})
            propio(n);
        mn("MNMTODESC1", "MTODESC1");
        mn("MNMTODESC2", "MTODESC2");
        for (const char* n :
             {"TIMPTO1", "TIMPTO2", "LOTEPROD", "RVDEPOTIPO", "RVDEPOSERIE", "RVDEPONODOCTO",
              "RPTIPO", "RPSERIE", "RPNODOCTO", "RPSALDOANT", "RPNUMPAGO", "RPSALDONVO", "ORITIPO",
              "ORISERIE", "ORINODOCTO", "FECHAPAGO", "FORMAPAGO"})
            propio(n);
        // A line written without withholdings holds zeros; an update writes what it is given.
        const auto ret = [](const char* p) {
            return QStringLiteral("coalesce(%1, 0.0)").arg(real(p));
        };
        c.append({"RET1", ret("RET1"), QString()});
        c.append({"RET2", ret("RET2"), QString()});
        c.append({"MNRET1", ret("RET1") + " * " + real("TCAMBIO"),
                  real("RET1") + " * " + real("TCAMBIO")});
        c.append({"MNRET2", ret("RET2") + " * " + real("TCAMBIO"),
                  real("RET2") + " * " + real("TCAMBIO")});
        c.append({"PRET1", ret("PRET1"), QString()});
        c.append({"PRET2", ret("PRET2"), QString()});
        c.append({"TRET1", QStringLiteral("coalesce(cast(:TRET1 as integer), 0)"), QString()});
        c.append({"TRET2", QStringLiteral("coalesce(cast(:TRET2 as integer), 0)"), QString()});
        return c;
    }();
    return lista;
}

QString valor(const Columna& c, const QString& expresion)
{
    return expresion.isEmpty() ? QStringLiteral(":") + QLatin1String(c.nombre) : expresion;
}

QString textoInsert()
{
    QStringList nombres{QStringLiteral("TIPO"), QStringLiteral("SERIE"), QStringLiteral("NODOCTO"),
                        QStringLiteral("LINEA")};
    QStringList valores{QStringLiteral(":TIPO"), QStringLiteral(":SERIE"),
                        QStringLiteral(":NODOCTO"), QStringLiteral(":LINEA")};
    for (const Columna& c : columnas()) {
        nombres << QLatin1String(c.nombre);
        valores << valor(c, c.insert);
    }
    return QStringLiteral("INSERT INTO %1\n(%2)\nVALUES (%3)")
        .arg(tablaActual("MOVTO_"), nombres.join(QStringLiteral(", ")),
             valores.join(QStringLiteral(", ")));
}

QString textoUpdate()
{
    QStringList asignaciones;
    for (const Columna& c : columnas())
        asignaciones << QStringLiteral("%1 = %2").arg(QLatin1String(c.nombre), valor(c, c.update));
    return QStringLiteral("update %1\nset %2\n"
                          "where TIPO=:TIPO and SERIE=:SERIE and NODOCTO=:NODOCTO and LINEA=:LINEA")
        .arg(tablaActual("MOVTO_"), asignaciones.join(QStringLiteral(",\n    ")));
}

// The joins and columns shared by the standard select and the copy's select.
QString selectLineas(const QString& totalPagar, const QString& condicion)
{
    return QStringLiteral(
               "select m.*, a.*, d.Fecha, d.CliPro, d.AlmOri, d.FPago,\n"
               "       %1 as TotalPagar,\n"
               "       ua.Nombre as UAdqNom, ua.Corto as UAdqCor, ua.UniEmbar as UAdqEmb,\n"
               "       uv.Nombre as UVtaNom, uv.Corto as UVtaCor, uv.UniEmbar as UVtaEmb,\n"
               "       cl.Nombre as NomCli,\n"
               "       m.Cant1 * ua.UniEmbar / uv.UniEmbar as Cant1UVta\n"
               "from %2 m\n"
               "     left outer join %3 d\n"
               "          on (d.Tipo=m.Tipo and d.Serie=m.Serie and d.NoDocto=m.NoDocto)\n"
               "     left outer join %4 a on (a.Codigo=m.CodArt)\n"
               "     left outer join %5 ua on (ua.Codigo=a.UAdq)\n"
               "     left outer join %5 uv on (uv.Codigo=a.UVta)\n"
               "     left outer join %6 cl on (cl.Codigo=m.AcuCliente)\n"
               "%7")
        .arg(totalPagar, tablaActual("MOVTO_"), tablaActual("DOCTO_"), tablaActual("ARTIC_"), tablaActual("UNIDA_"),
             tablaActual("CLIEN_"), condicion);
}

}  // namespace

cDMMovto::cDMMovto(FbQuery& consulta, int tipoDocto) : cDMGeneral(consulta)
{
    setTipoDocto(tipoDocto);
}

cDMMovto::cDMMovto(UnidadTrabajo& unidad, int tipoDocto) : cDMGeneral(unidad)
{
    setTipoDocto(tipoDocto);
}

cDMMovto::cDMMovto(FbDatabase& baseDatos, int tipoDocto) : cDMGeneral(baseDatos)
{
    setTipoDocto(tipoDocto);
}

QString cDMMovto::textoSelect(int)
{
    return selectLineas(
        QStringLiteral("coalesce(m.MNMONTO, 0.0) - coalesce(m.MNIDESCTO, 0.0) + "
                       "coalesce(m.MNIMPTO1, 0.0) + coalesce(m.MNIMPTO2, 0.0) - "
                       "coalesce(m.MNRET1, 0.0) - coalesce(m.MNRET2, 0.0)"),
        QStringLiteral("where m.Tipo = :TIPO and m.Serie =:SERIE and m.NoDocto =:NODOCTO"));
}

QString cDMMovto::textoSelectCopia()
{
    return selectLineas(
        QStringLiteral("m.MNMONTO - m.MNIDESCTO + m.MNIMPTO1 + m.MNIMPTO2"),
        QStringLiteral("where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO"));
}

void cDMMovto::fijaTipo()
{
    // The copy's select takes the origin's type, which the copy binds itself.
    if (consulta(getTipoActual()).sql() != textoSelectCopia()) ligaTipoDocto();
}

void cDMMovto::limpiaParametros()
{
    consulta(getTipoActual()).clearParams();
    fijaTipo();
}

void cDMMovto::preparaInsert()
{
    prepara(Insert, textoInsert());
    fijaTipo();
}

void cDMMovto::preparaUpdate()
{
    prepara(Update, textoUpdate());
    fijaTipo();
}

void cDMMovto::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\n"
                                   "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO and "
                                   "LINEA=:LINEA")
                        .arg(tabla("MOVTO_")));
    fijaTipo();
}

void cDMMovto::preparaDeleteGeneral()
{
    prepara(Delete, QStringLiteral("delete from %1\n"
                                   "where tipo = :TIPO and serie =:SERIE and NoDocto =:NODOCTO")
                        .arg(tabla("MOVTO_")));
    fijaTipo();
}

void cDMMovto::preparaSelect()
{
    // A prepared select stays as it is (the copy replaces it by unpreparing it first).
    FbQuery& q = consulta(Select);
    if (q.prepared()) {
        prepara(Select, q.sql());
    } else {
        prepara(Select,
                sqlSelectAlterno.isEmpty() ? textoSelect(getTipoDocto()) : sqlSelectAlterno);
    }
    fijaTipo();
}

void cDMMovto::updMovtoCostos(int tipo, const QString& serie, int noDocto, int linea, double costoP,
                              double costoU)
{
    prepara(Update, QStringLiteral("update %1\nset CostoP=:parcostop, CostoU=:parcostou\n"
                                   "where Tipo=:partipo and Serie=:parserie and "
                                   "NoDocto=:parnodocto and Linea=:parlinea")
                        .arg(tabla("MOVTO_")));
    ParamByName(QStringLiteral("parcostop")).setDouble(costoP);
    ParamByName(QStringLiteral("parcostou")).setDouble(costoU);
    ParamByName(QStringLiteral("partipo")).setInteger(tipo);
    ParamByName(QStringLiteral("parserie")).setString(serie);
    ParamByName(QStringLiteral("parnodocto")).setInteger(noDocto);
    ParamByName(QStringLiteral("parlinea")).setInteger(linea);
    ExecSQL();
}

int cDMMovto::dameUltimaLinea(int tipo, const QString& serie, int noDocto)
{
    FbQuery& q = consulta(Auxiliar);
    int ultimo = 0;
    try {
        q.close();
        q.setSQL(QStringLiteral("select Max(Linea) as Ultimo from %1\n"
                                "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(tabla("MOVTO_")));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(serie);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        q.open();
        if (!q.eof()) ultimo = q.fieldByName(QStringLiteral("Ultimo")).asInteger();
    } catch (const FbError&) {
        ultimo = 0;
    }
    q.close();
    return ultimo;
}
