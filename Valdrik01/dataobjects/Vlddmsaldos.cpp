#include "dataobjects/Vlddmsaldos.h"

#include "dataobjects/SentenciasFila.h"

#include <algorithm>

namespace {

// A parameter inside arithmetic: typed, so that the engine can describe it.
QString d(const char* parametro)
{
    return QStringLiteral("cast(:%1 as double precision)").arg(QLatin1String(parametro));
}

bool esCargo(const QString& cargoAbono) { return cargoAbono.toUpper() == QLatin1String("C"); }

}  // namespace

void cDMSaldos::preparaInsert()
{
    QString columnas = QStringLiteral(
        "CLIENTE, FACTURA, PLAZO, TIPO, FECHA, FECVTO, TIPODOC, NODOCTO, SERIE, REFERENCIA, "
        "OBSERVACIONES, IMPORTE, CARGOS, ABONOS, SALDO, DIVISA, TCAMBIO, MNIMPORTE, MNCARGOS, "
        "MNABONOS, MNSALDO, FECULTC, MULTCGO, FECULTA, MULTABO");
    QString valores =
        QStringLiteral(":CLIENTE, :FACTURA, :PLAZO, :TIPO, :FECHA, :FECVTO, :TIPODOC, :NODOCTO, "
                       ":SERIE, :REFERENCIA, :OBSERVACIONES, :IMPORTE, :CARGOS, :ABONOS, %1 - %2, "
                       ":DIVISA, :TCAMBIO, %3 * %4, %3 * %1, %3 * %2, %3 * %1 - %3 * %2, "
                       ":FECULTC, :MULTCGO, :FECULTA, :MULTABO")
            .arg(d("CARGOS"), d("ABONOS"), d("TCAMBIO"), d("IMPORTE"));
    if (def_.dolares) {
        columnas += QStringLiteral(", DLLIMPORTE, DLLCARGOS, DLLABONOS, DLLSALDO");
        valores += QStringLiteral(", :DLLIMPORTE, :DLLCARGOS, :DLLABONOS, :DLLSALDO");
    }
    prepara(Insert, QStringLiteral("insert into %1 (%2)\nvalues (%3)")
                        .arg(tabla(def_.tabla), columnas, valores));
}

void cDMSaldos::preparaUpdate()
{
    QString sumas =
        QStringLiteral("CARGOS = coalesce(CARGOS, 0) + %1, ABONOS = coalesce(ABONOS, 0) + %2, "
                       "SALDO = coalesce(SALDO, 0) + %1 - %2, TCAMBIO = :TCAMBIO, "
                       "MNCARGOS = coalesce(MNCARGOS, 0) + %3 * %1, "
                       "MNABONOS = coalesce(MNABONOS, 0) + %3 * %2, "
                       "MNSALDO = coalesce(MNSALDO, 0) + %3 * %1 - %3 * %2, FECULTC = :FECULTC, "
                       "MULTCGO = :MULTCGO, FECULTA = :FECULTA, MULTABO = :MULTABO")
            .arg(d("CARGOS"), d("ABONOS"), d("TCAMBIO"));
    if (def_.dolares)
        sumas += QStringLiteral(", DLLCARGOS = coalesce(DLLCARGOS, 0) + %1, "
                                "DLLABONOS = coalesce(DLLABONOS, 0) + %2, "
                                "DLLSALDO = coalesce(DLLSALDO, 0) + %1 - %2")
                     .arg(d("DLLCARGOS"), d("DLLABONOS"));
    const sentencias::Fila f = sentencias::de(def_.tabla, tabla(def_.tabla));
    prepara(Update, QStringLiteral("update %1 set %2\nwhere %3")
                        .arg(f.tabla, sumas, sentencias::condicionLlave(f)));
}

void cDMSaldos::preparaDelete()
{
    prepara(Delete, sentencias::borra(sentencias::de(def_.tabla, tabla(def_.tabla))));
}

void cDMSaldos::preparaSelect()
{
    prepara(Select, sentencias::selecciona(sentencias::de(def_.tabla, tabla(def_.tabla))));
}

bool cDMSaldos::existe(int cliente, const QString& factura, int plazo, bool carga)
{
    preparaSelect();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    Open();
    const bool hay = GetActive() && !GetEof();
    if (carga) {
        fecUltC = hay ? FieldByName(QStringLiteral("FECULTC")).asInteger() : 0;
        mUltCgo = hay ? FieldByName(QStringLiteral("MULTCGO")).asDouble() : 0;
        fecUltA = hay ? FieldByName(QStringLiteral("FECULTA")).asInteger() : 0;
        mUltAbo = hay ? FieldByName(QStringLiteral("MULTABO")).asDouble() : 0;
    }
    return hay;
}

double cDMSaldos::dameTCambioV(int fecha)
{
    // A rate that could not be read raises: 1 stands only for a day without a rate.
    FbQuery& q = consulta(Auxiliar);
    double tc = 0;
    q.close();
    q.setSQL(QStringLiteral("select TCambioV from %1 where Fecha = :FECHA").arg(tabla("DOLAR_")));
    q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
    q.open();
    if (!q.eof()) tc = q.fieldByName(QStringLiteral("TCAMBIOV")).asDouble();
    q.close();
    return tc == 0 ? 1.0 : tc;
}

void cDMSaldos::ultimos(bool cargo, double importe, int fecha)
{
    if (cargo) {
        ParamByName(QStringLiteral("FECULTC")).setInteger(std::max(fecUltC, fecha));
        ParamByName(QStringLiteral("MULTCGO")).setDouble(fecUltC < fecha ? importe : mUltCgo);
        ParamByName(QStringLiteral("FECULTA")).setInteger(fecUltA);
        ParamByName(QStringLiteral("MULTABO")).setDouble(mUltAbo);
    } else {
        ParamByName(QStringLiteral("FECULTC")).setInteger(fecUltC);
        ParamByName(QStringLiteral("MULTCGO")).setDouble(mUltCgo);
        ParamByName(QStringLiteral("FECULTA")).setInteger(std::max(fecUltA, fecha));
        ParamByName(QStringLiteral("MULTABO")).setDouble(fecUltA < fecha ? importe : mUltAbo);
    }
}

void cDMSaldos::importes(bool cargo, double importe, double tCambio, int fecha)
{
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("CARGOS")).setDouble(cargo ? importe : 0);
    ParamByName(QStringLiteral("ABONOS")).setDouble(cargo ? 0 : importe);
    ultimos(cargo, importe, fecha);
    if (!def_.dolares) return;
    const double dll = importe * tCambio / dameTCambioV(fecha);
    ParamByName(QStringLiteral("DLLCARGOS")).setDouble(cargo ? dll : 0);
    ParamByName(QStringLiteral("DLLABONOS")).setDouble(cargo ? 0 : dll);
    if (getTipoActual() == Insert) {
        ParamByName(QStringLiteral("DLLIMPORTE")).setDouble(dll);
        ParamByName(QStringLiteral("DLLSALDO")).setDouble(cargo ? dll : -dll);
    }
}

void cDMSaldos::updateSaldo(int cliente, const QString& factura, int plazo, double importe,
                            double tCambio, const QString& cargoAbono, int fecha)
{
    if (tCambio == 0) tCambio = 1;
    preparaUpdate();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    importes(esCargo(cargoAbono), importe, tCambio, fecha);
    ExecSQL();
}

void cDMSaldos::abonaSaldo(int cliente, const QString& factura, int plazo, double importe,
                           double mnImporte, int fecha)
{
    QString sumas = QStringLiteral(
        "ABONOS = coalesce(ABONOS, 0) + %1, SALDO = coalesce(SALDO, 0) - %1, "
        "MNABONOS = coalesce(MNABONOS, 0) + %2, MNSALDO = coalesce(MNSALDO, 0) - %2, "
        "FECULTC = :FECULTC, MULTCGO = :MULTCGO, FECULTA = :FECULTA, MULTABO = :MULTABO")
                        .arg(d("ABONOS"), d("MNABONOS"));
    if (def_.dolares)
        sumas += QStringLiteral(", DLLABONOS = coalesce(DLLABONOS, 0) + %1, "
                                "DLLSALDO = coalesce(DLLSALDO, 0) - %1")
                     .arg(d("DLLABONOS"));
    const sentencias::Fila f = sentencias::de(def_.tabla, tabla(def_.tabla));
    prepara(Update, QStringLiteral("update %1 set %2\nwhere %3")
                        .arg(f.tabla, sumas, sentencias::condicionLlave(f)));
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("ABONOS")).setDouble(importe);
    ParamByName(QStringLiteral("MNABONOS")).setDouble(mnImporte);
    ultimos(false, importe, fecha);
    if (def_.dolares)
        ParamByName(QStringLiteral("DLLABONOS")).setDouble(mnImporte / dameTCambioV(fecha));
    ExecSQL();
}

void cDMSaldos::insertSaldo(const QString& referencia, int fecha, int cliente,
                            const QString& factura, int plazo, int fecVto, int tipo,
                            double importe, double tCambio, const QString& observaciones,
                            const QString& cargoAbono, int tipoDoc, int noDocto,
                            const QString& serie)
{
    if (tCambio == 0) tCambio = 1;
    preparaInsert();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("FECVTO")).setInteger(fecVto);
    ParamByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    ParamByName(QStringLiteral("SERIE")).setString(serie);
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("OBSERVACIONES")).setString(observaciones.left(80));
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("DIVISA")).setInteger(0);
    importes(esCargo(cargoAbono), importe, tCambio, fecha);
    ExecSQL();
}
