#include "dataobjects/Vlddmccmov.h"

#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

namespace {

// A national-currency column: its amount parameter times the exchange rate.
// Both are cast so that the engine can type the product of two parameters.
QString mn(const char* columna)
{
    return QStringLiteral("cast(:%1 as double precision) * cast(:TCAMBIO as "
                          "double precision)")
        .arg(QLatin1String(columna));
}

bool casiCero(double v) { return v >= -0.01 && v <= 0.01; }

}  // namespace

cDMCCMov::cDMCCMov(FbQuery& consulta) : cDMCCMov(consulta, &instal, DMValdrik) {}

cDMCCMov::cDMCCMov(FbQuery& consulta, Instalacion* instalacion, TDMValdrik* modulo)
    : cDMGeneral(consulta), modulo_(modulo)
{
    setInstalacion(instalacion);
}

cDMCCMov::cDMCCMov(UnidadTrabajo& unidad, Instalacion* instalacion, TDMValdrik* modulo)
    : cDMGeneral(unidad), modulo_(modulo ? modulo : DMValdrik)
{
    setInstalacion(instalacion);
}

void cDMCCMov::preparaInsert()
{
    const QString t = tabla("CCMOV_");
    const QString sql =
        QStringLiteral("insert into %1 (REFERENCIA, FECHA, RENGLON, CLIENTE, "
                       "TIPO, FACTURA, TIPODOC, "
                       "NODOCTO, SERIE, PLAZO, FECVTO, OBSERVACIONES, TCAMBIO, "
                       "IMPORTE, MNIMPORTE, "
                       "CVECOBRA, COBRCOMI, DIVISA, BONIFICACION, PINTERES, "
                       "PINTMORATORIO, MONTOINTERES, "
                       "MONTOINTMOR, MNMONTOINTERES, MNMONTOINTMOR, MONTOFONGAR, "
                       "MONTOMANEJOCTA, "
                       "MONTOIVAINT, MONTOIVAMANCTA, MONTOIVAINTMOR, "
                       "MNMONTOFONGAR, MNMONTOMANEJOCTA, "
                       "MNMONTOIVAINT, MNMONTOIVAMANCTA, MNMONTOIVAINTMOR, "
                       "CAPITAL, MNCAPITAL, "
                       "MontoTotComis, MNMontoTotComis, MontoTotComisIVA, "
                       "MNMontoTotComisIVA, "
                       "MontoISRRetInt, MNMontoISRRetInt, FormaPago, "
                       "REPDivisaPrincipal, FechaPago, "
                       "AGRUPADOR)\n"
                       "values (:REFERENCIA, :FECHA,\n"
                       "  (select coalesce(max(Renglon), 0) + 1 from %1\n"
                       "   where Referencia = :REFERENCIA and Fecha = :FECHA),\n"
                       "  :CLIENTE, :TIPO, :FACTURA, :TIPODOC, :NODOCTO, :SERIE, "
                       ":PLAZO, :FECVTO, "
                       ":OBSERVACIONES, :TCAMBIO, :IMPORTE, %2, :CVECOBRA, "
                       ":COBRCOMI, :DIVISA, "
                       ":BONIFICACION, :PINTERES, :PINTMORATORIO, :MONTOINTERES, "
                       ":MONTOINTMOR, %3, %4, "
                       ":MONTOFONGAR, :MONTOMANEJOCTA, :MONTOIVAINT, "
                       ":MONTOIVAMANCTA, :MONTOIVAINTMOR, "
                       "%5, %6, %7, %8, %9, ")
            .arg(t, mn("IMPORTE"), mn("MONTOINTERES"), mn("MONTOINTMOR"), mn("MONTOFONGAR"),
                 mn("MONTOMANEJOCTA"), mn("MONTOIVAINT"), mn("MONTOIVAMANCTA"),
                 mn("MONTOIVAINTMOR")) +
        QStringLiteral(":CAPITAL, %1, :MontoTotComis, %2, :MontoTotComisIVA, %3, "
                       ":MontoISRRetInt, %4, :FormaPago, :REPDivisaPrincipal, :FechaPago, "
                       ":AGRUPADOR)")
            .arg(mn("CAPITAL"), mn("MontoTotComis"), mn("MontoTotComisIVA"), mn("MontoISRRetInt"));
    prepara(Insert, sql);
}

void cDMCCMov::preparaUpdate()
{
    const QString sql =
        QStringLiteral("update %1 set CLIENTE = :CLIENTE, TIPO = :TIPO, FACTURA = :FACTURA, "
                       "TIPODOC = :TIPODOC, NODOCTO = :NODOCTO, SERIE = :SERIE, PLAZO = "
                       ":PLAZO, "
                       "FECVTO = :FECVTO, OBSERVACIONES = :OBSERVACIONES, IMPORTE = "
                       ":IMPORTE, "
                       "MNIMPORTE = %2, CVECOBRA = :CVECOBRA, COBRCOMI = :COBRCOMI, DIVISA "
                       "= :DIVISA, "
                       "TCAMBIO = :TCAMBIO, PINTERES = :PINTERES, PINTMORATORIO = "
                       ":PINTMORATORIO, "
                       "MONTOINTERES = :MONTOINTERES, MONTOINTMOR = :MONTOINTMOR, "
                       "MNMONTOINTERES = %3, "
                       "MNMONTOINTMOR = %4, MONTOFONGAR = :MONTOFONGAR, MONTOMANEJOCTA = "
                       ":MONTOMANEJOCTA, "
                       "MONTOIVAINT = :MONTOIVAINT, MONTOIVAMANCTA = :MONTOIVAMANCTA, "
                       "MONTOIVAINTMOR = :MONTOIVAINTMOR, MNMONTOFONGAR = %5, "
                       "MNMONTOMANEJOCTA = %6, "
                       "MNMONTOIVAINT = %7, MNMONTOIVAMANCTA = %8, MNMONTOIVAINTMOR = %9, ")
            .arg(tabla("CCMOV_"), mn("IMPORTE"), mn("MONTOINTERES"), mn("MONTOINTMOR"),
                 mn("MONTOFONGAR"), mn("MONTOMANEJOCTA"), mn("MONTOIVAINT"), mn("MONTOIVAMANCTA"),
                 mn("MONTOIVAINTMOR")) +
        QStringLiteral("CAPITAL = :CAPITAL, MNCAPITAL = %1, MontoTotComis = :MontoTotComis, "
                       "MNMontoTotComis = %2, MontoTotComisIVA = :MontoTotComisIVA, "
                       "MNMontoTotComisIVA = %3, MontoISRRetInt = :MontoISRRetInt, "
                       "MNMontoISRRetInt = %4, FormaPago = :FormaPago\n"
                       "where REFERENCIA = :REFERENCIA and FECHA = :FECHA and "
                       "RENGLON = :RENGLON")
            .arg(mn("CAPITAL"), mn("MontoTotComis"), mn("MontoTotComisIVA"), mn("MontoISRRetInt"));
    prepara(Update, sql);
}

void cDMCCMov::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\nwhere REFERENCIA = :REFERENCIA and "
                                   "FECHA = :FECHA and RENGLON = :RENGLON")
                        .arg(tabla("CCMOV_")));
}

QString cDMCCMov::textoSelect(bool documento) const
{
    QString sql = QStringLiteral("select m.*, c.CargoAbono from %1 m\n"
                                 "left outer join %2 c on c.Codigo = m.Tipo\n"
                                 "where m.Referencia = :REFERENCIA and m.Fecha = :FECHA")
                      .arg(tabla("CCMOV_"), tabla("CCCON_"));
    if (!documento) sql += QStringLiteral(" and m.Renglon = :RENGLON");
    return sql;
}

void cDMCCMov::preparaSelect() { prepara(Select, textoSelect(false)); }

bool cDMCCMov::existeMovto(const QString& referencia, int fecha, int renglon)
{
    preparaSelect();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
    Open();
    return GetActive() && !GetEof();
}

void cDMCCMov::insertMovto(const QString& referencia, int fecha, int cliente,
                           const QString& factura, int plazo, int fecVto, int tipo, int divisa,
                           double importe, double tCambio, const QString& observaciones,
                           double pInteres, double pIntMoratorio, double capital,
                           double montoInteres, double montoIvaInt, double montoManejoCta,
                           double montoIvaManCta, double montoFonGar, double montoIntMor,
                           double montoIvaIntMor, double montoTotComis, double montoTotComisIva,
                           double montoIsrRetInt, int formaPago, int repDivisaPrincipal,
                           int fechaPago, int agrupador)
{
    if (tCambio == 0) tCambio = 1;

    // The notice goes first: it stays even when the insert fails.
    if (modulo_ && modulo_->logActividad) {
        const QString datos = QString::asprintf(
            "%s - %ld - %ld - %ld - %ld - %s - %ld - %ld - %s - %ld - %ld - %0.06f "
            "- %ld - %ld - "
            "%ld - %0.06f, %s",
            referencia.toUtf8().constData(), long(fecha), 0L, long(cliente), long(tipo),
            factura.toUtf8().constData(), long(tipoDoc), long(noDocto), serie.toUtf8().constData(),
            long(plazo), long(fecVto), importe, 0L, 0L, long(divisa), tCambio,
            observaciones.left(20).toUtf8().constData());
        modulo_->logActividad->guardaRegistro(1, QStringLiteral("Guardando Credito InsertMovto"),
                                              QStringLiteral("VldDMCCMov"), 514, datos, tipoDoc,
                                              serie, noDocto);
    }

    preparaInsert();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    ParamByName(QStringLiteral("SERIE")).setString(serie);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("FECVTO")).setInteger(fecVto);
    ParamByName(QStringLiteral("OBSERVACIONES")).setString(observaciones.left(80));
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("CVECOBRA")).setInteger(0);
    ParamByName(QStringLiteral("COBRCOMI")).setInteger(0);
    ParamByName(QStringLiteral("DIVISA")).setInteger(divisa);
    ParamByName(QStringLiteral("BONIFICACION")).setDouble(0);
    ParamByName(QStringLiteral("PINTERES")).setDouble(pInteres);
    ParamByName(QStringLiteral("PINTMORATORIO")).setDouble(pIntMoratorio);
    ParamByName(QStringLiteral("MONTOINTERES"))
        .setDouble(casiCero(montoInteres) ? importe * pInteres * 0.01 : montoInteres);
    ParamByName(QStringLiteral("MONTOINTMOR"))
        .setDouble(casiCero(montoIntMor) ? importe * pIntMoratorio * 0.01 : montoIntMor);
    ParamByName(QStringLiteral("MONTOFONGAR")).setDouble(montoFonGar);
    ParamByName(QStringLiteral("MONTOMANEJOCTA")).setDouble(montoManejoCta);
    ParamByName(QStringLiteral("MONTOIVAINT")).setDouble(montoIvaInt);
    ParamByName(QStringLiteral("MONTOIVAMANCTA")).setDouble(montoIvaManCta);
    ParamByName(QStringLiteral("MONTOIVAINTMOR")).setDouble(montoIvaIntMor);
    ParamByName(QStringLiteral("CAPITAL")).setDouble(capital);
    ParamByName(QStringLiteral("MontoTotComis")).setDouble(montoTotComis);
    ParamByName(QStringLiteral("MontoTotComisIVA")).setDouble(montoTotComisIva);
    ParamByName(QStringLiteral("MontoISRRetInt")).setDouble(montoIsrRetInt);
    ParamByName(QStringLiteral("FormaPago")).setInteger(formaPago);
    ParamByName(QStringLiteral("REPDivisaPrincipal")).setInteger(repDivisaPrincipal);
    ParamByName(QStringLiteral("FechaPago")).setInteger(fechaPago);
    ParamByName(QStringLiteral("AGRUPADOR")).setInteger(agrupador);
    ExecSQL();
}

void cDMCCMov::updateMovto(const QString& referencia, int fecha, int renglon, int cliente,
                           const QString& factura, int plazo, int fecVto, int tipo, int divisa,
                           double importe, double tCambio, const QString& observaciones,
                           const QString& cargoAbono, double pInteres, double pIntMoratorio,
                           double capital, double montoInteres, double montoIvaInt,
                           double montoManejoCta, double montoIvaManCta, double montoFonGar,
                           double montoIntMor, double montoIvaIntMor, double montoTotComis,
                           double montoTotComisIva, double montoIsrRetInt, int formaPago)
{
    if (tCambio == 0) tCambio = 1;
    const bool cargo = cargoAbono.toUpper() == QLatin1String("C");

    preparaUpdate();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
    ParamByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    ParamByName(QStringLiteral("SERIE")).setString(serie);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("FECVTO")).setInteger(cargo ? fecVto : 0);
    ParamByName(QStringLiteral("OBSERVACIONES")).setString(observaciones.left(80));
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("CVECOBRA")).setInteger(0);
    ParamByName(QStringLiteral("COBRCOMI")).setInteger(0);
    ParamByName(QStringLiteral("DIVISA")).setInteger(divisa);
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("PINTERES")).setDouble(pInteres);
    ParamByName(QStringLiteral("PINTMORATORIO")).setDouble(pIntMoratorio);
    // Here one test decides both interest amounts.
    const bool calcula = casiCero(montoInteres);
    ParamByName(QStringLiteral("MONTOINTERES"))
        .setDouble(calcula ? importe * pInteres * 0.01 : montoInteres);
    ParamByName(QStringLiteral("MONTOINTMOR"))
        .setDouble(calcula ? importe * pIntMoratorio * 0.01 : montoIntMor);
    ParamByName(QStringLiteral("MONTOFONGAR")).setDouble(montoFonGar);
    ParamByName(QStringLiteral("MONTOMANEJOCTA")).setDouble(montoManejoCta);
    ParamByName(QStringLiteral("MONTOIVAINT")).setDouble(montoIvaInt);
    ParamByName(QStringLiteral("MONTOIVAMANCTA")).setDouble(montoIvaManCta);
    ParamByName(QStringLiteral("MONTOIVAINTMOR")).setDouble(montoIvaIntMor);
    ParamByName(QStringLiteral("CAPITAL")).setDouble(capital);
    ParamByName(QStringLiteral("MontoTotComis")).setDouble(montoTotComis);
    ParamByName(QStringLiteral("MontoTotComisIVA")).setDouble(montoTotComisIva);
    ParamByName(QStringLiteral("MontoISRRetInt")).setDouble(montoIsrRetInt);
    ParamByName(QStringLiteral("FormaPago")).setInteger(formaPago);
    ExecSQL();
}

void cDMCCMov::preparaDocto(const QString& referencia, int fecha)
{
    prepara(Select, textoSelect(true));
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    Open();
}

void cDMCCMov::eliminaTipos(const QString& referencia, int fecha, int tipo)
{
    QString sql = QStringLiteral("delete from %1 where REFERENCIA = :REFERENCIA and "
                                 "FECHA = :FECHA")
                      .arg(tabla("CCMOV_"));
    if (tipo != -1) sql += QStringLiteral(" and TIPO = :TIPO");
    prepara(Delete, sql);
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    if (tipo != -1) ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ExecSQL();
}
