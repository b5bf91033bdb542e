#include "dataobjects/Vlddmcpmov.h"

#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"


cDMCPMov::cDMCPMov(FbQuery& consulta) : cDMMovCartera(consulta, {"CPMOV_", "CPCON_", false}) {}

cDMCPMov::cDMCPMov(UnidadTrabajo& unidad) : cDMMovCartera(unidad, {"CPMOV_", "CPCON_", false}) {}

void cDMCPMov::preparaUpdate()
{
    prepara(Update,
            QStringLiteral("update %1 set CLIENTE = :CLIENTE, TIPO = :TIPO, FACTURA = :FACTURA, "
                           "PLAZO = :PLAZO, FECVTO = :FECVTO, OBSERVACIONES = :OBSERVACIONES, "
                           "IMPORTE = :IMPORTE, MNIMPORTE = :MNIMPORTE, CVECOBRA = :CVECOBRA, "
                           "COBRCOMI = :COBRCOMI, DIVISA = :DIVISA, TCAMBIO = :TCAMBIO\n"
                           "where REFERENCIA = :REFERENCIA and FECHA = :FECHA and "
                           "RENGLON = :RENGLON")
                .arg(tabla("CPMOV_")));
}

void cDMCPMov::registra(const QString& mensaje, const QString& referencia, int fecha, int renglon,
                        int proveedor, int tipo, const QString& factura, int plazo, int fecVto,
                        double mnImporte, int divisa, double tCambio, const QString& observaciones)
{
    if (!DMValdrik || !DMValdrik->logActividad) return;
    const QString datos = QString::asprintf(
        "%s - %ld - %ld - %ld - %ld - %s - %ld - %ld - %s - %ld - %ld - %0.06f - "
        "%ld - %ld - "
        "%ld - %0.06f, %s",
        referencia.toUtf8().constData(), long(fecha), long(renglon), long(proveedor), long(tipo),
        factura.toUtf8().constData(), long(tipoDoc), long(noDocto), serie.toUtf8().constData(),
        long(plazo), long(fecVto), mnImporte, 0L, 0L, long(divisa), tCambio,
        observaciones.left(20).toUtf8().constData());
    DMValdrik->logActividad->guardaRegistro(1, mensaje, QStringLiteral("VldDMCPMov"), 1, datos,
                                            tipoDoc, serie, noDocto);
}

void cDMCPMov::insertMovto(const QString& referencia, int fecha, int proveedor,
                           const QString& factura, int plazo, int fecVto, int tipo, int divisa,
                           double importe, double mnImporte, double tCambio,
                           const QString& observaciones, double pInteres, double pIntMoratorio,
                           double capital, double montoInteres, double montoIvaInt,
                           double montoManejoCta, double montoIvaManCta, double montoFonGar,
                           double montoIntMor, double montoIvaIntMor, double montoTotComis,
                           double montoTotComisIva, double montoIsrRetInt)
{
    MovimientoCartera m = MovimientoCartera::de(
        referencia, fecha, proveedor, factura, plazo, fecVto, tipo, divisa, importe, tCambio,
        observaciones,
        {pInteres, pIntMoratorio, capital, montoInteres, montoIvaInt, montoManejoCta,
         montoIvaManCta, montoFonGar, montoIntMor, montoIvaIntMor, montoTotComis,
         montoTotComisIva, montoIsrRetInt});
    m.mnImporte = mnImporte;
    insertMovto(m);
}

void cDMCPMov::insertMovto(MovimientoCartera m)
{
    if (m.tCambio == 0) m.tCambio = 1;

    // The highest line read with the reference bound as a parameter (a reference
    // may hold any character of a series). A failed read raises: as "line 0" the
    // movement would take the number of one that exists.
    {
        FbQuery& q = consulta(Auxiliar);
        int ultimo = 0;
        q.close();
        q.setSQL(QStringLiteral("select max(Renglon) as Ultimo from %1\n"
                                "where Referencia = :REFERENCIA and Fecha = :FECHA")
                     .arg(tabla("CPMOV_")));
        q.paramByName(QStringLiteral("REFERENCIA")).setString(m.referencia);
        q.paramByName(QStringLiteral("FECHA")).setInteger(m.fecha);
        q.open();
        if (!q.eof()) ultimo = q.fieldByName(QStringLiteral("ULTIMO")).asInteger();
        q.close();
        renglon_ = ultimo + 1;
    }

    registra(QStringLiteral("Guardando Mov. CXP"), m.referencia, m.fecha, renglon_, m.cliente,
             m.tipo, m.factura, m.plazo, m.fecVto, m.mnImporte, m.divisa, m.tCambio,
             m.observaciones);

    // One test decides both interest amounts, on the national-currency amount.
    if (casiCero(m.montoInteres)) {
        m.montoInteres = m.mnImporte * m.pInteres * 0.01;
        m.montoIntMor = m.mnImporte * m.pIntMoratorio * 0.01;
    }
    asignaInsert(m, renglon_);
    ExecSQL();
}

void cDMCPMov::updateMovto(const QString& referencia, int fecha, int renglon, int proveedor,
                           const QString& factura, int plazo, int fecVto, int tipo, int divisa,
                           double importe, double mnImporte, double tCambio,
                           const QString& observaciones, const QString& cargoAbono)
{
    if (tCambio == 0) tCambio = 1;
    registra(QStringLiteral("Modificando Mov. CXP"), referencia, fecha, renglon, proveedor, tipo,
             factura, plazo, fecVto, mnImporte, divisa, tCambio, observaciones);
    const bool cargo = cargoAbono.toUpper() == QLatin1String("C");

    preparaUpdate();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
    ParamByName(QStringLiteral("CLIENTE")).setInteger(proveedor);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("FACTURA")).setString(factura);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("FECVTO")).setInteger(cargo ? fecVto : 0);
    ParamByName(QStringLiteral("OBSERVACIONES")).setString(observaciones.left(80));
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("MNIMPORTE")).setDouble(mnImporte);
    ParamByName(QStringLiteral("CVECOBRA")).setInteger(0);
    ParamByName(QStringLiteral("COBRCOMI")).setInteger(0);
    ParamByName(QStringLiteral("DIVISA")).setInteger(divisa);
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ExecSQL();
}
