#include "dataobjects/Vlddmcpsdo.h"

#include "settings/Vldinsta.h"

#include <algorithm>

namespace {

QString d(const char* parametro)
{
    return QStringLiteral("cast(:%1 as double precision)").arg(QLatin1String(parametro));
}

}  // namespace

cDMCPSdo::cDMCPSdo(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMCPSdo::cDMCPSdo(UnidadTrabajo& unidad) : cDMGeneral(unidad) {}

void cDMCPSdo::preparaInsert()
{
    prepara(Insert, QStringLiteral("insert into %1 (CLIENTE, FACTURA, PLAZO, "
                                   "TIPO, FECHA, FECVTO, TIPODOC, NODOCTO, "
                                   "SERIE, REFERENCIA, OBSERVACIONES, IMPORTE, "
                                   "CARGOS, ABONOS, SALDO, DIVISA, "
                                   "TCAMBIO, MNIMPORTE, MNCARGOS, MNABONOS, "
                                   "MNSALDO, FECULTC, MULTCGO, FECULTA, "
                                   "MULTABO)\n"
                                   "values (:CLIENTE, :FACTURA, :PLAZO, :TIPO, "
                                   ":FECHA, :FECVTO, :TIPODOC, :NODOCTO, "
                                   ":SERIE, :REFERENCIA, :OBSERVACIONES, "
                                   ":IMPORTE, :CARGOS, :ABONOS, %2 - %3, "
                                   ":DIVISA, :TCAMBIO, %4 * %5, %4 * %2, %4 * "
                                   "%3, %4 * %2 - %4 * %3, :FECULTC, "
                                   ":MULTCGO, :FECULTA, :MULTABO)")
                        .arg(tabla("CPSDO_"), d("CARGOS"), d("ABONOS"), d("TCAMBIO"), d("IMPORTE")));
}

void cDMCPSdo::preparaUpdate()
{
    prepara(Update,
            QStringLiteral("update %1 set CARGOS = coalesce(CARGOS, 0) + %2, "
                           "ABONOS = coalesce(ABONOS, 0) + %3, SALDO = coalesce(SALDO, 0) + %2 "
                           "- %3, "
                           "TCAMBIO = :TCAMBIO, MNCARGOS = coalesce(MNCARGOS, 0) + %4 * %2, "
                           "MNABONOS = coalesce(MNABONOS, 0) + %4 * %3, "
                           "MNSALDO = coalesce(MNSALDO, 0) + %4 * %2 - %4 * %3, FECULTC = "
                           ":FECULTC, "
                           "MULTCGO = :MULTCGO, FECULTA = :FECULTA, MULTABO = :MULTABO\n"
                           "where CLIENTE = :CLIENTE and FACTURA = :FACTURA and PLAZO = :PLAZO")
                .arg(tabla("CPSDO_"), d("CARGOS"), d("ABONOS"), d("TCAMBIO")));
}

void cDMCPSdo::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\nwhere CLIENTE = :CLIENTE and "
                                   "FACTURA = :FACTURA and PLAZO = :PLAZO")
                        .arg(tabla("CPSDO_")));
}

void cDMCPSdo::preparaSelect()
{
    prepara(Select, QStringLiteral("select * from %1\nwhere CLIENTE = :CLIENTE and "
                                   "FACTURA = :FACTURA and PLAZO = :PLAZO")
                        .arg(tabla("CPSDO_")));
}

bool cDMCPSdo::existe(int proveedor, const QString& factura, int plazo, bool carga)
{
    preparaSelect();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(proveedor);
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

bool cDMCPSdo::existeSaldo(int proveedor, const QString& factura, int plazo)
{
    return existe(proveedor, factura, plazo, true);
}

bool cDMCPSdo::existeSaldo(int proveedor, const char* factura, int plazo)
{
    return existe(proveedor, QString::fromLatin1(factura), plazo, false);
}

void cDMCPSdo::ultimos(bool cargo, double importe, int fecha)
{
    if (cargo) {
        ParamByName(QStringLiteral("FECULTC")).setInteger(std::max(fecUltC, fecha));
        ParamByName(QStringLiteral("MULTCGO")).setDouble(fecha > fecUltC ? importe : mUltCgo);
        ParamByName(QStringLiteral("FECULTA")).setInteger(fecUltA);
        ParamByName(QStringLiteral("MULTABO")).setDouble(mUltAbo);
    } else {
        ParamByName(QStringLiteral("FECULTC")).setInteger(fecUltC);
        ParamByName(QStringLiteral("MULTCGO")).setDouble(mUltCgo);
        ParamByName(QStringLiteral("FECULTA")).setInteger(std::max(fecUltA, fecha));
        ParamByName(QStringLiteral("MULTABO")).setDouble(fecha > fecUltA ? importe : mUltAbo);
    }
}

void cDMCPSdo::updateSaldo(int proveedor, const QString& factura, int plazo, double importe,
                           double tCambio, const QString& cargoAbono, int fecha)
{
    if (tCambio == 0) tCambio = 1;
    const bool cargo = cargoAbono.toUpper() == QLatin1String("C");
    preparaUpdate();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(proveedor);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("CARGOS")).setDouble(cargo ? importe : 0);
    ParamByName(QStringLiteral("ABONOS")).setDouble(cargo ? 0 : importe);
    ultimos(cargo, importe, fecha);
    ExecSQL();
}

void cDMCPSdo::insertSaldo(const QString& referencia, int fecha, int proveedor,
                           const QString& factura, int plazo, int fecVto, int tipo, double importe,
                           double tCambio, const QString& observaciones, const QString& cargoAbono,
                           int tipoDoc, int noDocto, const QString& serie)
{
    if (tCambio == 0) tCambio = 1;
    const bool cargo = cargoAbono.toUpper() == QLatin1String("C");
    preparaInsert();
    ParamByName(QStringLiteral("CLIENTE")).setInteger(proveedor);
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
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("CARGOS")).setDouble(cargo ? importe : 0);
    ParamByName(QStringLiteral("ABONOS")).setDouble(cargo ? 0 : importe);
    ParamByName(QStringLiteral("DIVISA")).setInteger(0);
    ultimos(cargo, importe, fecha);
    ExecSQL();
}
