#include "dataobjects/Vlddmcpmov.h"

#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

namespace {

QString mn(const char* columna)
{
    return QStringLiteral("cast(:%1 as double precision) * cast(:TCAMBIO as "
                          "double precision)")
        .arg(QLatin1String(columna));
}

bool casiCero(double v) { return v >= -0.01 && v <= 0.01; }

}  // namespace

cDMCPMov::cDMCPMov(FbQuery& consulta) : cDMGeneral(consulta) {}

cDMCPMov::cDMCPMov(UnidadTrabajo& unidad) : cDMGeneral(unidad) {}

void cDMCPMov::preparaInsert()
{
    const QString sql =
        QStringLiteral("insert into %1 (REFERENCIA, FECHA, RENGLON, CLIENTE, TIPO, FACTURA, "
                       "TIPODOC, "
                       "NODOCTO, SERIE, PLAZO, FECVTO, OBSERVACIONES, TCAMBIO, IMPORTE, "
                       "MNIMPORTE, "
                       "CVECOBRA, COBRCOMI, DIVISA, BONIFICACION, PINTERES, PINTMORATORIO, "
                       "MONTOINTERES, "
                       "MONTOINTMOR, MNMONTOINTERES, MNMONTOINTMOR, MONTOFONGAR, "
                       "MONTOMANEJOCTA, "
                       "MONTOIVAINT, MONTOIVAMANCTA, MONTOIVAINTMOR, MNMONTOFONGAR, "
                       "MNMONTOMANEJOCTA, "
                       "MNMONTOIVAINT, MNMONTOIVAMANCTA, MNMONTOIVAINTMOR, CAPITAL, "
                       "MNCAPITAL, "
                       "MontoTotComis, MNMontoTotComis, MontoTotComisIVA, "
                       "MNMontoTotComisIVA, "
                       "MontoISRRetInt, MNMontoISRRetInt)\n"
                       "values (:REFERENCIA, :FECHA, :RENGLON, :CLIENTE, :TIPO, :FACTURA, "
                       ":TIPODOC, "
                       ":NODOCTO, :SERIE, :PLAZO, :FECVTO, :OBSERVACIONES, :TCAMBIO, "
                       ":IMPORTE, "
                       ":MNIMPORTE, :CVECOBRA, :COBRCOMI, :DIVISA, :BONIFICACION, "
                       ":PINTERES, "
                       ":PINTMORATORIO, :MONTOINTERES, :MONTOINTMOR, %2, %3, :MONTOFONGAR, "
                       ":MONTOMANEJOCTA, :MONTOIVAINT, :MONTOIVAMANCTA, :MONTOIVAINTMOR, "
                       "%4, %5, %6, %7, "
                       "%8, :CAPITAL, %9, ")
            .arg(tabla("CPMOV_"), mn("MONTOINTERES"), mn("MONTOINTMOR"), mn("MONTOFONGAR"),
                 mn("MONTOMANEJOCTA"), mn("MONTOIVAINT"), mn("MONTOIVAMANCTA"),
                 mn("MONTOIVAINTMOR"), mn("CAPITAL")) +
        QStringLiteral(":MontoTotComis, %1, :MontoTotComisIVA, %2, :MontoISRRetInt, %3)")
            .arg(mn("MontoTotComis"), mn("MontoTotComisIVA"), mn("MontoISRRetInt"));
    prepara(Insert, sql);
}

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

void cDMCPMov::preparaDelete()
{
    prepara(Delete, QStringLiteral("delete from %1\nwhere REFERENCIA = :REFERENCIA and "
                                   "FECHA = :FECHA and RENGLON = :RENGLON")
                        .arg(tabla("CPMOV_")));
}

QString cDMCPMov::textoSelect(bool documento) const
{
    QString sql = QStringLiteral("select m.*, c.CargoAbono from %1 m\n"
                                 "left outer join %2 c on c.Codigo = m.Tipo\n"
                                 "where m.Referencia = :REFERENCIA and m.Fecha = :FECHA")
                      .arg(tabla("CPMOV_"), tabla("CPCON_"));
    if (!documento) sql += QStringLiteral(" and m.Renglon = :RENGLON");
    return sql;
}

void cDMCPMov::preparaSelect() { prepara(Select, textoSelect(false)); }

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
    if (tCambio == 0) tCambio = 1;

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
        q.paramByName(QStringLiteral("REFERENCIA")).setString(referencia);
        q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        q.open();
        if (!q.eof()) ultimo = q.fieldByName(QStringLiteral("ULTIMO")).asInteger();
        q.close();
        renglon_ = ultimo + 1;
    }

    registra(QStringLiteral("Guardando Mov. CXP"), referencia, fecha, renglon_, proveedor, tipo,
             factura, plazo, fecVto, mnImporte, divisa, tCambio, observaciones);

    preparaInsert();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("RENGLON")).setInteger(renglon_);
    ParamByName(QStringLiteral("CLIENTE")).setInteger(proveedor);
    ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ParamByName(QStringLiteral("FACTURA")).setString(factura.left(20));
    ParamByName(QStringLiteral("TIPODOC")).setInteger(tipoDoc);
    ParamByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    ParamByName(QStringLiteral("SERIE")).setString(serie);
    ParamByName(QStringLiteral("PLAZO")).setInteger(plazo);
    ParamByName(QStringLiteral("FECVTO")).setInteger(fecVto);
    ParamByName(QStringLiteral("OBSERVACIONES")).setString(observaciones.left(80));
    ParamByName(QStringLiteral("IMPORTE")).setDouble(importe);
    ParamByName(QStringLiteral("MNIMPORTE")).setDouble(mnImporte);
    ParamByName(QStringLiteral("CVECOBRA")).setInteger(0);
    ParamByName(QStringLiteral("COBRCOMI")).setInteger(0);
    ParamByName(QStringLiteral("DIVISA")).setInteger(divisa);
    ParamByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
    ParamByName(QStringLiteral("BONIFICACION")).setDouble(0);
    ParamByName(QStringLiteral("PINTERES")).setDouble(pInteres);
    ParamByName(QStringLiteral("PINTMORATORIO")).setDouble(pIntMoratorio);
    const bool calcula = casiCero(montoInteres);
    ParamByName(QStringLiteral("MONTOINTERES"))
        .setDouble(calcula ? mnImporte * pInteres * 0.01 : montoInteres);
    ParamByName(QStringLiteral("MONTOINTMOR"))
        .setDouble(calcula ? mnImporte * pIntMoratorio * 0.01 : montoIntMor);
    ParamByName(QStringLiteral("MONTOFONGAR")).setDouble(montoFonGar);
    ParamByName(QStringLiteral("MONTOMANEJOCTA")).setDouble(montoManejoCta);
    ParamByName(QStringLiteral("MONTOIVAINT")).setDouble(montoIvaInt);
    ParamByName(QStringLiteral("MONTOIVAMANCTA")).setDouble(montoIvaManCta);
    ParamByName(QStringLiteral("MONTOIVAINTMOR")).setDouble(montoIvaIntMor);
    ParamByName(QStringLiteral("CAPITAL")).setDouble(capital);
    ParamByName(QStringLiteral("MontoTotComis")).setDouble(montoTotComis);
    ParamByName(QStringLiteral("MontoTotComisIVA")).setDouble(montoTotComisIva);
    ParamByName(QStringLiteral("MontoISRRetInt")).setDouble(montoIsrRetInt);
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

bool cDMCPMov::existeMovto(const QString& referencia, int fecha, int renglon)
{
    preparaSelect();
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    ParamByName(QStringLiteral("RENGLON")).setInteger(renglon);
    Open();
    return GetActive() && !GetEof();
}

void cDMCPMov::eliminaTipos(const QString& referencia, int fecha, int tipo)
{
    QString sql = QStringLiteral("delete from %1 where REFERENCIA = :REFERENCIA and "
                                 "FECHA = :FECHA")
                      .arg(tabla("CPMOV_"));
    if (tipo != -1) sql += QStringLiteral(" and TIPO = :TIPO");
    prepara(Delete, sql);
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    if (tipo != -1) ParamByName(QStringLiteral("TIPO")).setInteger(tipo);
    ExecSQL();
}

void cDMCPMov::preparaDocto(const QString& referencia, int fecha)
{
    prepara(Select, textoSelect(true));
    ParamByName(QStringLiteral("REFERENCIA")).setString(referencia);
    ParamByName(QStringLiteral("FECHA")).setInteger(fecha);
    Open();
}
