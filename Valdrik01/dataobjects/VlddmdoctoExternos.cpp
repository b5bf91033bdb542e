// Lines of origins kept outside the company database: in the secondary installation's
// database (DOCOR_ with IAdic 1) and in another company's database (IAdic 2). Those
// databases are only read; lines and stock are written in the current company.
#include "dataobjects/VlddmdoctoCorrida.h"

#include "platform/ini/IniFile.h"
#include "runtime/TDMValdrik.h"
#include "settings/Vldinsta.h"

using namespace generacion;

namespace {


QString claveSerie(const QString& serie)
{
    const QString s = serie.trimmed();
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

}  // namespace

int cDMDocto::copiaOrigenesExternos(FbDatabase& origen, const QString& tablaLineas,
                                    const std::vector<std::array<QVariant, 3>>& origenes,
                                    const QString& serie, int noDocto, int fecha, int almacen,
                                    int lineaLog)
{
    const int tipo = getTipoDocto();
    const QString s = claveSerie(serie);
    Corrida corrida(unidad(), tipo);
    FbTransaction trOrigen(origen, FbTransaction::Modo::SoloLectura);
    FbQuery qOrigen(origen, &trOrigen);

    QString sql = QStringLiteral("select m.CodArt, m.Almcen, m.Lote, %1,\n       %2,\n"
                                 "       m.Observ as ObsDet, m.CtaContable\n"
                                 "from %3 m\n"
                                 "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO")
                      .arg(columnasAcu(QStringLiteral("m")), columnasPlanas(QStringLiteral("m")),
                           tablaLineas);
    QStringList orden{QStringLiteral("r.CodArt"), QStringLiteral("r.Almcen"),
                      QStringLiteral("r.Lote")};
    for (const QString& c : columnasAcu().split(QStringLiteral(", ")))
        orden << QStringLiteral("r.") + c;
    sql = QStringLiteral("select r.* from (\n%1) r\n%2order by %3")
              .arg(sql,
                   instal.restSoloOrigenDiferenteCero != 0
                       ? QStringLiteral("where r.TCant1 <> 0.0 and r.MNSubTot <> 0.0\n")
                       : QString(),
                   orden.join(QStringLiteral(", ")));

    int linea = corrida.nombres.dameUltimoRenglon(tipo, s, noDocto) + 1;
    int escritas = 0;
    for (const auto& o : origenes) {
        std::vector<FilaOrigen> filas;
        try {
            if (!origen.connected())
                throw FbError(
                    QStringLiteral("La base de datos de los documentos origen no está conectada"));
            qOrigen.setSQL(sql);
            qOrigen.paramByName(QStringLiteral("TIPO")).setInteger(o[0].toInt());
            qOrigen.paramByName(QStringLiteral("SERIE")).setString(o[1].toString());
            qOrigen.paramByName(QStringLiteral("NODOCTO")).setInteger(o[2].toInt());
            qOrigen.open();
            filas = leeFilas(qOrigen);
        } catch (const FbError& e) {
            qOrigen.close();
            registraError(e.mensaje(), lineaLog, QString::number(fecha), serie, noDocto);
            continue;
        }
        for (const FilaOrigen& f : filas) {
            const int alm = almacenLinea(tipo, f.almcen, almacen);
            const double costoP = corrida.nombres.dameCostoP(f.codArt, alm, f.lote, false);
            escribeLinea(corrida.movto, f, Forma::Plana, 0, s, noDocto, linea, alm, costoP,
                         corrida.nombres.dameCostoU(f.codArt, false), true, lineaLog, fecha);
            ++linea;
            ++escritas;
        }
    }
    qOrigen.close();
    // Reading the other database is over: its read-only transaction ends here.
    trOrigen.commit();
    return escritas;
}

int cDMDocto::copiaSecundaria(const QString& serie, int noDocto, int fecha, int almacen)
{
    std::vector<std::array<QVariant, 3>> origenes;
    if (abreAuxiliar(QStringLiteral("select OriTipo, OriSerie, OriNoDocto from %1\n"
                                    "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO and IAdic=1")
                         .arg(tabla("DOCOR_")),
                     claveSerie(serie), 855, fecha, serie, noDocto)) {
        FbQuery& q = consulta(Auxiliar);
        for (; !q.eof(); q.next())
            origenes.push_back({q.field(0).variant(), q.field(1).variant(), q.field(2).variant()});
        q.close();
    }
    if (origenes.empty() || !DMValdrik) return 0;
    FbDatabase& secundaria = *DMValdrik->IBBasesSecundaria;
    if (!secundaria.connected()) DMValdrik->conectaSecundaria(instal.DBSecundaria.trimmed());
    return copiaOrigenesExternos(
        secundaria, instal.nombreTabla(QStringLiteral("MOVTO_"), BaseTablas::Secundaria), origenes,
        serie, noDocto, fecha, almacen, 896);
}

int cDMDocto::copiaAdicional(const QString& serie, int noDocto, int fecha, int almacen)
{
    std::vector<std::array<QVariant, 3>> origenes;
    QString empresa;
    if (abreAuxiliar(QStringLiteral("select oritipo, oriserie, orinodocto, empresa\nfrom %1\n"
                                    "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO and IAdic = 2")
                         .arg(tabla("DOCOR_")),
                     claveSerie(serie), 2662, fecha, serie, noDocto)) {
        FbQuery& q = consulta(Auxiliar);
        if (!q.eof()) empresa = q.fieldByName(QStringLiteral("empresa")).asString();
        for (; !q.eof(); q.next())
            origenes.push_back({q.field(0).variant(), q.field(1).variant(), q.field(2).variant()});
        q.close();
    }
    if (origenes.empty() || !DMValdrik) return 0;

    // The first origin's company names the database of all of them.
    const IniFile ini(archivoIniPrograma());
    const QString servidor =
        ini.ReadString(empresa, QStringLiteral("DBServidor"), QStringLiteral("*"));
    const QString archivo =
        ini.ReadString(empresa, QStringLiteral("DBBaseDatos"), QStringLiteral("*"));
    Instalacion otra(empresa, servidor, archivo, QStringLiteral("Valdrik.exe"));
    const QString designacion = otra.dameBaseDatos();
    FbDatabase& adicional = *DMValdrik->IBBasesAdicional;
    QString tablaLineas;
    try {
        tablaLineas = otra.nombreTabla(QStringLiteral("MOVTO_"));
    } catch (const ErrorInstalacion& e) {
        registraError(e.mensaje(), 2728, QString::number(fecha), serie, noDocto);
        return 0;
    }
    // Without its own connection the run must not read whatever company the additional
    // database was left on.
    if (!DMValdrik->conectaAdicional(designacion)) {
        for (std::size_t i = 0; i < origenes.size(); ++i)
            registraError(QStringLiteral("No se pudo abrir la base de datos de la empresa %1 (%2)")
                              .arg(empresa, designacion),
                          2728, QString::number(fecha), serie, noDocto);
        return 0;
    }
    return copiaOrigenesExternos(adicional, tablaLineas, origenes, serie, noDocto, fecha, almacen,
                                 2728);
}

void cDMDocto::generaMovtosDBAdicional(const QString& serie, int noDocto, int fecha, int almacen)
{
    copiaAdicional(serie, noDocto, fecha, almacen);
    cDMExist exist(unidad());
    exist.aplicaDocto(getTipoDocto(), serie, noDocto, 0);
    Commit();
}
