#include "dataobjects/Vlddmccmov.h"

#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"


cDMCCMov::cDMCCMov(FbQuery& consulta) : cDMCCMov(consulta, &instal, DMValdrik) {}

cDMCCMov::cDMCCMov(FbQuery& consulta, Instalacion* instalacion, TDMValdrik* modulo)
    : cDMMovCartera(consulta, {"CCMOV_", "CCCON_", true}), modulo_(modulo)
{
    setInstalacion(instalacion);
}

cDMCCMov::cDMCCMov(UnidadTrabajo& unidad, Instalacion* instalacion, TDMValdrik* modulo)
    : cDMMovCartera(unidad, {"CCMOV_", "CCCON_", true}), modulo_(modulo ? modulo : DMValdrik)
{
    setInstalacion(instalacion);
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
    MovimientoCartera m = MovimientoCartera::de(
        referencia, fecha, cliente, factura, plazo, fecVto, tipo, divisa, importe, tCambio,
        observaciones,
        {pInteres, pIntMoratorio, capital, montoInteres, montoIvaInt, montoManejoCta,
         montoIvaManCta, montoFonGar, montoIntMor, montoIvaIntMor, montoTotComis,
         montoTotComisIva, montoIsrRetInt});
    m.formaPago = formaPago;
    m.repDivisaPrincipal = repDivisaPrincipal;
    m.fechaPago = fechaPago;
    m.agrupador = agrupador;
    insertMovto(m);
}

void cDMCCMov::insertMovto(MovimientoCartera m)
{
    if (m.tCambio == 0) m.tCambio = 1;
    // The notice goes first: it stays even when the insert fails.
    if (modulo_ && modulo_->logActividad) {
        const QString datos = QString::asprintf(
            "%s - %ld - %ld - %ld - %ld - %s - %ld - %ld - %s - %ld - %ld - %0.06f "
            "- %ld - %ld - "
            "%ld - %0.06f, %s",
            m.referencia.toUtf8().constData(), long(m.fecha), 0L, long(m.cliente), long(m.tipo),
            m.factura.toUtf8().constData(), long(tipoDoc), long(noDocto), serie.toUtf8().constData(),
            long(m.plazo), long(m.fecVto), m.importe, 0L, 0L, long(m.divisa), m.tCambio,
            m.observaciones.left(20).toUtf8().constData());
        modulo_->logActividad->guardaRegistro(1, QStringLiteral("Guardando Credito InsertMovto"),
                                              QStringLiteral("VldDMCCMov"), 514, datos, tipoDoc,
                                              serie, noDocto);
    }

    // Each interest amount within a cent of zero comes from the amount and its own rate.
    if (casiCero(m.montoInteres)) m.montoInteres = m.importe * m.pInteres * 0.01;
    if (casiCero(m.montoIntMor)) m.montoIntMor = m.importe * m.pIntMoratorio * 0.01;
    asignaInsert(m, 0);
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
