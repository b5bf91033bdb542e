// The receivables of an invoice: its earlier postings taken out, the payment movements of
// a cash invoice, the posting of its movements to the balances, the extra charge row and
// the payroll deduction. All but the payroll link work in the caller's unit of work.
#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "dataobjects/Vlddmfmapgo.h"
#include "dialogs/TDalven.h"
#include "factura/Factura.h"
#include "factura/FacturaInterna.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "settings/Vldinsta.h"

namespace factura {

using namespace interna;

namespace {

// One movement of the invoice's reference as the posting reads it.
struct Movimiento {
    int fecha = 0, cliente = 0, plazo = 0, fecVto = 0, tipo = 0;
    QString factura, observaciones, cargoAbono;
    double importe = 0, tCambio = 1;
};

std::vector<Movimiento> movimientos(UnidadTrabajo& u, const QString& referencia, int fecha)
{
    cDMCCMov mov(u);
    mov.preparaDocto(referencia, fecha);
    std::vector<Movimiento> lista;
    for (; !mov.GetEof(); mov.Next()) {
        Movimiento m;
        m.fecha = mov.FieldByName(QStringLiteral("FECHA")).asInteger();
        m.cliente = mov.FieldByName(QStringLiteral("CLIENTE")).asInteger();
        m.plazo = mov.FieldByName(QStringLiteral("PLAZO")).asInteger();
        m.fecVto = mov.FieldByName(QStringLiteral("FECVTO")).asInteger();
        m.tipo = mov.FieldByName(QStringLiteral("TIPO")).asInteger();
        m.factura = mov.FieldByName(QStringLiteral("FACTURA")).asString();
        m.observaciones = mov.FieldByName(QStringLiteral("OBSERVACIONES")).asString();
        m.cargoAbono = mov.FieldByName(QStringLiteral("CARGOABONO")).asString();
        m.importe = mov.FieldByName(QStringLiteral("IMPORTE")).asDouble();
        m.tCambio = mov.FieldByName(QStringLiteral("TCAMBIO")).asDouble();
        lista.push_back(m);
    }
    return lista;
}

}  // namespace

void Factura::quitaCartera(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    const auto fecha = fechaFactura(unidad, clave);
    if (!fecha) return;
    cDMCCSdo saldos(unidad);
    for (const Movimiento& m : movimientos(unidad, clave.referencia(), *fecha)) {
        if (!saldos.existeSaldo(m.cliente, m.factura, m.plazo)) continue;
        saldos.updateSaldo(m.cliente, m.factura, m.plazo, -m.importe, m.tCambio, m.cargoAbono, m.fecha);
    }
    cDMCCMov mov(unidad);
    mov.eliminaTipos(clave.referencia(), *fecha, -1);
}

void Factura::aplicaCartera(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    const auto fecha = fechaFactura(unidad, clave);
    if (!fecha) return;
    const QString ref = clave.referencia();
    cDMCCSdo saldos(unidad);
    for (const Movimiento& m : movimientos(unidad, ref, *fecha)) {
        if (saldos.existeSaldo(m.cliente, m.factura, m.plazo)) {
            saldos.updateSaldo(m.cliente, m.factura, m.plazo, m.importe, m.tCambio, m.cargoAbono, m.fecha);
            try {
                // A statement of its own under a savepoint: a failure leaves the balance
                // as the update left it and the posting goes on.
                unidad.ejecuta(
                    [&] {
                        FbQuery q(unidad.baseDatos(), &unidad.transaccion());
                        q.setSQL(QStringLiteral("update %1 set FecVto=:FECVTO where Cliente=:CLIENTE and "
                                                "Factura=:FACTURA and Plazo=:PLAZO")
                                     .arg(unidad.contexto().tabla(QStringLiteral("CCSDO_"))));
                        q.paramByName(QStringLiteral("FECVTO")).setInteger(m.fecVto);
                        q.paramByName(QStringLiteral("CLIENTE")).setInteger(m.cliente);
                        q.paramByName(QStringLiteral("FACTURA")).setString(m.factura);
                        q.paramByName(QStringLiteral("PLAZO")).setInteger(m.plazo);
                        q.execute();
                    },
                    true);
            } catch (const FbError& e) {
                anota(unidad.contexto(), 2, e.mensaje(), __LINE__,
                      QString::number(m.cliente) + QStringLiteral("Aplicando Cartera"), clave);
            }
        } else {
            saldos.insertSaldo(ref, m.fecha, m.cliente, m.factura, m.plazo, m.fecVto, m.tipo, m.importe,
                               m.tCambio, m.observaciones, m.cargoAbono, kTipoFactura, clave.noDocto,
                               clave.serie);
        }
    }
}

void Factura::aplicaPagosContado(UnidadTrabajo& unidad, const ClaveFactura& clave, int fecha, int cliente)
{
    const Instalacion& in = unidad.contexto().settings();
    cDMFmaPgo pagos(unidad);
    const auto pago = [&](int tipoPago) -> bool { return pagos.existePago(kTipoFactura, clave.serieBD(), clave.noDocto, tipoPago); };
    const auto campo = [&](const char* n) { return pagos.FieldByName(QLatin1String(n)); };
    const double cambio = pago(0) ? campo("MONTOPAGO").asDouble() : 0.0;

    cPNombres nombres(unidad);
    nombres.sumaDocumento(kTipoFactura, clave.noDocto, clave.serieBD());
    const double total = nombres.totMNPagar;
    const int divisa = nombres.FieldByName(QStringLiteral("DOCTODIVISA")).asInteger();
    double tasa = nombres.FieldByName(QStringLiteral("DOCTOTCAMBIO")).asDouble();
    // A document stored without a rate is in local currency: dividing by 0 would post
    // infinite amounts.
    if (tasa == 0) tasa = 1;

    cDMCCMov mov(unidad);
    mov.tipoDoc = kTipoFactura;
    mov.noDocto = clave.noDocto;
    mov.serie = clave.serie;
    const auto escribe = [&](int concepto, int fecVto, double importe, double tCambio, const QString& texto) {
        MovimientoCartera m;
        m.referencia = clave.referencia();
        m.fecha = fecha;
        m.cliente = cliente;
        m.factura = clave.textoFactura();
        m.plazo = 0;
        m.fecVto = fecVto;
        m.tipo = concepto;
        m.divisa = divisa;
        m.importe = importe;
        m.tCambio = tCambio;
        m.observaciones = texto;
        mov.insertMovto(m);
    };
    // A pair: the charge (due on the invoice date) and the payment (due date 0).
    const auto par = [&](int cargo, bool conCargo, int abono, bool conAbono, double importe, double tCambio,
                         const QString& texto) {
        if (conCargo) escribe(cargo, fecha, importe, tCambio, texto);
        if (conAbono) escribe(abono, 0, importe, tCambio, texto);
    };

    // cash
    if (pago(1) && campo("MONTOPAGO").asDouble() != 0) {
        const double monto = campo("MONTOPAGO").asDouble();
        const double importe = (monto - cambio) / tasa;
        par(in.concCCFactu, in.concCCPagos != 0, in.concCCPagos, in.concCCPagos != 0, importe, tasa,
            QStringLiteral("Pago en Efectivo %1 de %2, se dió cambio por %3").arg(f2(monto), f2(total), f2(cambio)));
        par(in.concCCEfectivo, in.concCCEfectivo != 0, in.concCCPagos, in.concCCEfectivo != 0 && in.concCCPagos != 0,
            importe, tasa, QStringLiteral("Pago en Efectivo %1 de %2").arg(f2(monto), f2(total)));
    }
    // cheque
    if (pago(2) && campo("MONTOPAGO").asDouble() != 0) {
        const double monto = campo("MONTOPAGO").asDouble();
        par(in.concCCCheque, in.concCCCheque != 0, in.concCCAbonosCheque, in.concCCAbonosCheque != 0,
            (monto - cambio) / tasa, tasa,
            QStringLiteral("Pago con Cheque %1 de %2 por la cantidad de %3 de %4")
                .arg(campo("NOCHEQUE").asString().trimmed(), campo("BANCO").asString().trimmed(), f2(monto), f2(total)));
    }
    // card
    if (pago(3) && campo("MONTOPAGO").asDouble() != 0) {
        const double monto = campo("MONTOPAGO").asDouble();
        par(in.concCCTarjeta, in.concCCTarjeta != 0, in.concCCPagos, in.concCCTarjeta != 0, (monto - cambio) / tasa,
            tasa,
            QStringLiteral("Pago con Tarjeta %1 de %2 por la cantidad de %3 de %4")
                .arg(campo("NOCHEQUE").asString().trimmed(), campo("BANCO").asString().trimmed(), f2(monto), f2(total)));
    }
    // vouchers
    if (pago(4) && campo("MONTOPAGO").asDouble() != 0) {
        const double monto = campo("MONTOPAGO").asDouble();
        par(in.concCCVales, in.concCCVales != 0, in.concCCPagos, in.concCCVales != 0, (monto - cambio) / tasa, tasa,
            QStringLiteral("Pago con %1 vales de %2 por la cantidad de %3 de %4")
                .arg(static_cast<qint64>(campo("TIPOCAMBIO").asDouble()))
                .arg(campo("IDENT").asString().trimmed(), f2(monto), f2(total)));
    }
    // dollars
    if (pago(5) && campo("MONTOPAGO").asDouble() != 0) {
        const double monto = campo("MONTOPAGO").asDouble();
        const double dolares = campo("NOCHEQUE").asString().trimmed().toDouble();
        const double tasaDolar = campo("TIPOCAMBIO").asDouble();
        par(in.concCCDolares, in.concCCDolares != 0, in.concCCPagos, in.concCCDolares != 0, dolares, tasaDolar,
            QStringLiteral("Pago con %1 Dólares a %2 por la cantidad de %3 de %4")
                .arg(f2(dolares), f2(tasaDolar), f2(monto), f2(total)));
    }
}

void Factura::grabaFlujoDocto(UnidadTrabajo& unidad, const ClaveFactura& clave, int cliente)
{
    if (unidad.contexto().settings().restGeneraSeguro40 == 0) return;
    cPNombres nombres(unidad);
    nombres.sumaDocumento(kTipoFactura, clave.noDocto, clave.serieBD());
    const double monto = nombres.totMNPagar * 0.4;
    const QString tabla = unidad.contexto().tabla(QStringLiteral("DOCFL_"));
    // The row of an invoice saved before is rewritten with the new amount.
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    abreConsulta(q,
                 QStringLiteral("select count(*) from %1 where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO "
                                "and TipoCgo=1 and CliPro=1")
                     .arg(tabla),
                 {{"TIPO", kTipoFactura}, {"SERIE", clave.serieBD()}, {"NODOCTO", clave.noDocto}});
    const bool existe = !q.eof() && q.field(0).asInteger() > 0;
    q.close();
    if (existe)
        ejecuta(unidad,
                QStringLiteral("update %1 set Monto=:MONTO, Impto1=0, Impto2=0 where Tipo=:TIPO and Serie=:SERIE "
                               "and NoDocto=:NODOCTO and TipoCgo=1 and CliPro=1")
                    .arg(tabla),
                {{"MONTO", monto}, {"TIPO", kTipoFactura}, {"SERIE", clave.serieBD()}, {"NODOCTO", clave.noDocto}});
    else
        ejecuta(unidad,
                QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, TipoCgo, CliPro, Divisa, TCambio, Monto, "
                               "Impto1, Impto2, Aplica) values (:TIPO, :SERIE, :NODOCTO, 1, 1, 0, 1.0, :MONTO, 0, 0, 1)")
                    .arg(tabla),
                {{"MONTO", monto}, {"TIPO", kTipoFactura}, {"SERIE", clave.serieBD()}, {"NODOCTO", clave.noDocto}});
    (void)cliente;
}

int Factura::generaDescuentoNomina(FbDatabase& baseDatos, const ClaveFactura& clave, int cliente)
{
    const Instalacion& in = instal;
    if (!Instalacion::esLigaVqx() || in.concChePolTEmp == 0) return 0;
    UnidadTrabajo u(ContextoDatos::de(baseDatos));
    long empleado = 0;
    double saldo = 0;
    try {
        FbQuery q(u.baseDatos(), &u.transaccion());
        abreConsulta(q,
                     QStringLiteral("select codprvcli from %1 where Codigo=:CODIGO and Tipo=:TIPO and codprvcli is "
                                    "not null and trim(codprvcli)<>''")
                         .arg(u.contexto().tabla(QStringLiteral("CLIEN_"))),
                     {{"CODIGO", cliente}, {"TIPO", in.concChePolTEmp}});
        if (q.eof()) return 0;
        // The employee number: the leading digits of the code.
        const QString codigo = q.field(0).asString().trimmed();
        int i = 0;
        while (i < codigo.size() && codigo.at(i).isDigit()) ++i;
        empleado = codigo.left(i).toLong();
        q.close();
        cPNombres nombres(u);
        saldo = nombres.sumaDocumento(kTipoFactura, clave.noDocto, clave.serieBD());
    } catch (const FbError& e) {
        anota(u.contexto(), 2, e.mensaje(), __LINE__, QString::number(cliente), clave);
        return 0;
    }
    const QDate hoy = reloj::hoy();
    const long fecha = hoy.year() * 10000L + hoy.month() * 100L + hoy.day();
    const QString formula = QStringLiteral("%1 * DIASP").arg(f2(saldo * 0.0054794460499221));
    TDalven nomina(baseDatos, in.NominaIni);
    return nomina.agregaRepet(empleado, 999, saldo, fecha, 0, 0.0, formula, clave.referencia(), clave.noDocto,
                              clave.serie, kTipoFactura);
}

}  // namespace factura
