// Exchange rates of the dollar and the accounting look-ups: account and cost-centre levels,
// fiscal-year dates, empty balances and the periods of active SAT trial balances.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "settings/Vldinsta.h"

namespace {

const char* const kNivelesCuenta[] = {"SubCta",   "SSubCta",  "SSSubCta", "SubCta05", "SubCta06",
                                      "SubCta07", "SubCta08", "SubCta09", "SubCta10"};
const char* const kNivelesCenCos[] = {"Depto01", "Depto02", "Depto03", "Depto04", "Depto05",
                                      "Depto06", "Depto07", "Depto08", "Depto09"};

}  // namespace

// ---------------------------------------------------------------- exchange rates

double cPNombres::dameTCambioV(int fecha)
{
    consulta(QStringLiteral("select TCambioC, TCambioV, TCambioE from %1 where Fecha=:FECHA")
                 .arg(tabla(QStringLiteral("DOLAR_"))),
             {{"FECHA", fecha}});
    const double v = numero("TCambioV");
    return v == 0 ? 1.0 : v;
}

bool cPNombres::existeTCambioDll(int fecha)
{
    return consulta(QStringLiteral("select TCambioC, TCambioV, TCambioE from %1 where Fecha=:FECHA")
                        .arg(tabla(QStringLiteral("DOLAR_"))),
                    {{"FECHA", fecha}}) &&
           !query->eof();
}

bool cPNombres::hayTCambioHoyDll()
{
    return existeTCambioDll(reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toInt());
}

bool cPNombres::actualizaTCambiosDll(int fecha, double compra, double venta, double empresa)
{
    const bool hay = existeTCambioDll(fecha);
    confirma();
    const QString dolar = tabla(QStringLiteral("DOLAR_"));
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(hay ? QStringLiteral("update %1 set TCambioC=:C, TCambioV=:V, TCambioE=:E "
                                      "where Fecha=:FECHA")
                           .arg(dolar)
                     : QStringLiteral("insert into %1 (Fecha, TCambioC, TCambioV, TCambioE) "
                                      "values (:FECHA, :C, :V, :E)")
                           .arg(dolar));
        q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        q.paramByName(QStringLiteral("C")).setDouble(RedondeaPar(compra, 6));
        q.paramByName(QStringLiteral("V")).setDouble(RedondeaPar(venta, 6));
        q.paramByName(QStringLiteral("E")).setDouble(RedondeaPar(empresa, 6));
        q.execute();
        tr.commit();
        return true;
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al grabar los tipos de cambio: %1").arg(e.mensaje()),
                      __LINE__, QString::number(fecha));
        return false;
    }
}

void cPNombres::cambiaTCambio(int tipo, const QString& serieDocto, int numero, int divisa,
                              double tCambio)
{
    confirma();
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(QStringLiteral("update %1 set Divisa=:DIVISA, TCambio=:TC,\n"
                                "  MNPUnit=PUnit*:TC, MNMonto=Monto*:TC, MNIDescto=IDescto*:TC,\n"
                                "  MNImpto1=Impto1*:TC, MNImpto2=Impto2*:TC, MNMTODESC1=MTODESC1*:TC,\n"
                                "  MNMTODESC2=MTODESC2*:TC, MNRET1=RET1*:TC, MNRET2=RET2*:TC\n"
                                "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(tabla(QStringLiteral("MOVTO_"))));
        q.paramByName(QStringLiteral("DIVISA")).setInteger(divisa);
        q.paramByName(QStringLiteral("TC")).setDouble(RedondeaPar(tCambio, 6));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(vldponenombres::claveSerie(serieDocto).toUpper());
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al cambiar el tipo de cambio del documento: %1").arg(e.mensaje()),
                      __LINE__, QStringLiteral("%1 %2 %3").arg(tipo).arg(serieDocto).arg(numero));
        throw;
    }
}

// ---------------------------------------------------------------- accounts and cost centres

int cPNombres::cuentaNiveles(const char* tablaCodigo, const char* mayor, int valorMayor,
                             const std::vector<int>& niveles, const char* const* columnas)
{
    QString sql = QStringLiteral("select count(*) as Cuantos from %1 where %2=:MAYOR")
                      .arg(tabla(QLatin1String(tablaCodigo)), QLatin1String(mayor));
    for (size_t i = 0; i < niveles.size(); ++i)
        if (niveles[i] != 0) sql += QStringLiteral(" and %1=:N%2").arg(QLatin1String(columnas[i])).arg(i);
    confirma();
    query->setSQL(sql);
    query->paramByName(QStringLiteral("MAYOR")).setInteger(valorMayor);
    for (size_t i = 0; i < niveles.size(); ++i)
        if (niveles[i] != 0) query->paramByName(QStringLiteral("N%1").arg(i)).setInteger(niveles[i]);
    // A failing count is the caller's error to see: a wrong answer here would let an entry
    // post to an account that has sub-accounts.
    query->open();
    return query->fieldByName(QStringLiteral("Cuantos")).asInteger();
}

bool cPNombres::esUltimoNivel(int mayor, int n2, int n3, int n4, int n5, int n6, int n7, int n8,
                              int n9, int n10)
{
    return cuentaNiveles("CONCU_", "CtaMayor", mayor, {n2, n3, n4, n5, n6, n7, n8, n9, n10},
                         kNivelesCuenta) == 1;
}

bool cPNombres::esTieneSubNivel(int mayor, int n2, int n3, int n4, int n5, int n6, int n7, int n8,
                                int n9, int n10)
{
    return cuentaNiveles("CONCU_", "CtaMayor", mayor, {n2, n3, n4, n5, n6, n7, n8, n9, n10},
                         kNivelesCuenta) >= 2;
}

bool cPNombres::esTieneSubNivelCenCos(int cenCos, int d1, int d2, int d3, int d4, int d5, int d6,
                                      int d7, int d8, int d9)
{
    FbTransaction& tr = query->transaction();
    confirma();
    // Inside a unit the transaction is the unit's and must stay writable.
    const FbTransaction::Modo antes = tr.modo();
    if (!enUnidad_) tr.setModo(FbTransaction::Modo::SoloLectura);
    int n = 0;
    try {
        n = cuentaNiveles("CONCC_", "CenCos", cenCos, {d1, d2, d3, d4, d5, d6, d7, d8, d9},
                          kNivelesCenCos);
    } catch (...) {
        tr.setModo(antes);
        throw;
    }
    tr.setModo(antes);
    return n >= 2;
}

bool cPNombres::ConTieneCenCos(int mayor, int subCta, int sSubCta, int ssSubCta, int subCta05)
{
    const bool ok = consultaLectura(
        QStringLiteral("select CenCos from %1 where CtaMayor=:M and SubCta=:N2 and SSubCta=:N3 "
                       "and SSSubCta=:N4 and SubCta05=:N5")
            .arg(tabla(QStringLiteral("CONCU_"))),
        {{"M", mayor}, {"N2", subCta}, {"N3", sSubCta}, {"N4", ssSubCta}, {"N5", subCta05}});
    if (!ok) throw FbError(QStringLiteral("No se pudo leer la cuenta %1").arg(mayor));
    const bool r = numero("CenCos") != 0;
    confirma();
    return r;
}

bool cPNombres::BuscaCenCos(int cenCos, int d1, int d2, int d3, int d4, int, int, int, int, int)
{
    const bool r =
        consultaLectura(QStringLiteral("select CenCos from %1 where CenCos=:C and Depto01=:D1 and "
                                       "Depto02=:D2 and Depto03=:D3 and Depto04=:D4")
                            .arg(tabla(QStringLiteral("CONCC_"))),
                        {{"C", cenCos}, {"D1", d1}, {"D2", d2}, {"D3", d3}, {"D4", d4}}) &&
        !query->eof();
    confirma();
    return r;
}

QString cPNombres::poneFechasEjercicio(int ejercicio)
{
    fecIniEjercicio = fecFinEjercicio = 0;
    nombre = kNoRegistrado;
    if (consulta(QStringLiteral("select FecIni, FecFin, Nombre from %1 where Codigo=:EJ and Periodo=0")
                     .arg(tabla(QStringLiteral("CONCE_"))),
                 {{"EJ", ejercicio}}) &&
        !query->eof()) {
        fecIniEjercicio = static_cast<int>(numero("FecIni"));
        fecFinEjercicio = static_cast<int>(numero("FecFin"));
        nombre = texto("Nombre");
    }
    return nombre;
}

QString cPNombres::poneFechasEjerPeriodo(int ejercicio, int periodo)
{
    fecIniPeriodo = fecFinPeriodo = 0;
    nombre = kNoRegistrado;
    if (consulta(QStringLiteral("select FecIni, FecFin, Nombre from %1 where Codigo=:EJ and "
                                "Periodo=:PER")
                     .arg(tabla(QStringLiteral("CONCE_"))),
                 {{"EJ", ejercicio}, {"PER", periodo}}) &&
        !query->eof()) {
        fecIniPeriodo = static_cast<int>(numero("FecIni"));
        fecFinPeriodo = static_cast<int>(numero("FecFin"));
        nombre = texto("Nombre");
    }
    confirma();
    return nombre;
}

void cPNombres::ConRellenaSaldosConCeros()
{
    confirma();
    QStringList columnas;
    for (const char* s : {"C", "A"}) columnas << QStringLiteral("PolAp%1").arg(QLatin1String(s));
    for (const char* s : {"C", "A"})
        for (int p = 1; p <= 12; ++p)
            columnas << QStringLiteral("Per%1%2").arg(p, 2, 10, QLatin1Char('0')).arg(QLatin1String(s));
    for (const char* s : {"C", "A"}) columnas << QStringLiteral("Trasp%1").arg(QLatin1String(s));
    for (const char* s : {"C", "A"}) columnas << QStringLiteral("Cierr%1").arg(QLatin1String(s));
    const QString saldos = tabla(QStringLiteral("CONSD_"));
    // Each column on its own: a company whose balance table lacks a column still gets the
    // others filled.
    for (const QString& c : columnas) {
        FbTransaction tr(query->database());
        FbQuery q(query->database(), &tr);
        try {
            q.setSQL(QStringLiteral("update %1 set %2=0 where %2 is null").arg(saldos, c));
            q.execute();
            tr.commit();
        } catch (const FbError& e) {
            tr.deshaceSinFallar();
            registraError(QStringLiteral("Error al rellenar saldos con ceros: %1").arg(e.mensaje()),
                          __LINE__, c);
        }
    }
}

bool cPNombres::balanzaActiva(int fecha)
{
    if (instalacion->restIgnorarBalanzasActivas != 0) return false;
    return consulta(QStringLiteral("select b.CEANNIO, b.CEMES from %1 b\n"
                                   "left outer join %2 p on p.CODIGO=b.CEANNIO and p.PERIODO=b.CEMES\n"
                                   "where p.FecIni<=:FECHA and p.FecFin>=:FECHA and b.STATUS=0")
                        .arg(tabla(QStringLiteral("CEXEN_")), tabla(QStringLiteral("CONCE_"))),
                    {{"FECHA", fecha}}) &&
           !query->eof();
}
