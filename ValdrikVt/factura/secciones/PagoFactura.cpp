#include "factura/secciones/PagoFactura.h"

#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/UnidadTrabajo.h"

namespace factura {

void OtrosImpuestosFactura::borra(UnidadTrabajo& unidad, const ClaveFactura& clave, int linea)
{
    secciones::ejecuta(unidad,
                       QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                      "NoDocto=:NODOCTO and Linea=:LINEA")
                           .arg(unidad.contexto().tabla(QStringLiteral("OTIMP_"))),
                       {{"TIPO", kTipoFactura},
                        {"SERIE", secciones::serieBD(clave)},
                        {"NODOCTO", clave.noDocto},
                        {"LINEA", linea}});
}

void OtrosImpuestosFactura::aplica(UnidadTrabajo& unidad, const ClaveFactura& clave, int linea, int cliente,
                                   int divisa, double tCambio, double subtotal)
{
    borra(unidad, clave, linea);
    if (tCambio == 0) tCambio = 1;

    struct Impuesto {
        int codigo;
        double tasa;
    };
    std::vector<Impuesto> impuestos;
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select ci.CodigoOImpto, coalesce(oi.ImptoN, 0) as ImptoN from %1 ci\n"
                            "left outer join %2 oi on oi.Codigo = ci.CodigoOImpto\n"
                            "where ci.CodigoClie = :CLIENTE order by ci.CodigoOImpto")
                 .arg(unidad.contexto().tabla(QStringLiteral("CLIOI_")),
                      unidad.contexto().tabla(QStringLiteral("CATOI_"))));
    q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
    unidad.ejecuta([&] {
        impuestos.clear();
        for (q.open(); !q.eof(); q.next()) impuestos.push_back({q.field(0).asInteger(), q.field(1).asDouble()});
        q.close();
    });

    const QString sql =
        QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, Codigo, PImpto1, Divisa, TCambio, "
                       "Impto1, MnImpto1)\nvalues (:TIPO, :SERIE, :NODOCTO, :LINEA, :CODIGO, :PIMPTO1, "
                       ":DIVISA, :TCAMBIO, :IMPTO1, :MNIMPTO1)")
            .arg(unidad.contexto().tabla(QStringLiteral("OTIMP_")));
    for (const Impuesto& i : impuestos)
        secciones::ejecuta(unidad, sql,
                           {{"TIPO", kTipoFactura},
                            {"SERIE", secciones::serieBD(clave)},
                            {"NODOCTO", clave.noDocto},
                            {"LINEA", linea},
                            {"CODIGO", i.codigo},
                            {"PIMPTO1", Redondea(i.tasa, 2)},
                            {"DIVISA", divisa},
                            {"TCAMBIO", Redondea(tCambio, 4)},
                            {"IMPTO1", Redondea(i.tasa * subtotal * 0.01, 2)},
                            {"MNIMPTO1", Redondea(i.tasa * subtotal * tCambio * 0.01, 2)}});
}

CapturaContado capturaContadoSinDetalle()
{
    return [](UnidadTrabajo& unidad, const ClaveFactura& clave, int, double) -> std::optional<MetodoPago> {
        cPNombres nombres(unidad);
        const double total = nombres.sumaDocumento(kTipoFactura, clave.noDocto, secciones::serieBD(clave));
        nombres.grabaFmaPgoContado(kTipoFactura, secciones::serieBD(clave), clave.noDocto, total);
        return MetodoPago{0, QStringLiteral(" ")};
    };
}

bool verificaCreditoPUEPagado(FbDatabase& baseDatos, int tipo, const QString& serie, int noDocto)
{
    const QString s = secciones::serieBD(serie);
    UnidadTrabajo unidad(baseDatos);
    try {
        int fecha = 0, fPago = 0, fiscCPgo = 0;
        QString regFed;
        double saldo = 0;
        bool hay = false;
        FbQuery q(unidad.baseDatos(), &unidad.transaccion());
        q.setSQL(QStringLiteral("select d.Fecha, d.RegFed, d.FiscCPgo, d.FPago, s.MnSaldo from %1 d\n"
                                "left outer join %2 s on s.TipoDoc = d.Tipo and s.Serie = d.Serie and "
                                "s.NoDocto = d.NoDocto\n"
                                "where d.Tipo=:TIPO and d.Serie=:SERIE and d.NoDocto=:NODOCTO")
                     .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_")),
                          unidad.contexto().tabla(QStringLiteral("CCSDO_"))));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(s);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        unidad.ejecuta([&] {
            q.open();
            hay = !q.eof();
            if (hay) {
                // With several balance rows the first one read decides.
                fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
                regFed = q.fieldByName(QStringLiteral("RegFed")).asString();
                fiscCPgo = q.fieldByName(QStringLiteral("FiscCPgo")).asInteger();
                fPago = q.fieldByName(QStringLiteral("FPago")).asInteger();
                saldo = q.fieldByName(QStringLiteral("MnSaldo")).asDouble();
            }
            q.close();
        });
        const bool generico =
            regFed == QLatin1String("XAXX010101000") || regFed == QLatin1String("XEXX010101000");
        if (!hay || !generico || fPago != 2 || fiscCPgo != 0) {
            unidad.commit();
            return true;
        }
        if (saldo <= -0.01 || saldo >= 0.01) {
            unidad.commit();
            return false;
        }
        const QDate hoy = ContextoDatos::hoy();
        const int limite = hoy.addDays(-2).toString(QStringLiteral("yyyyMMdd")).toInt();
        if (fecha <= limite) {
            cPNombres nombres(unidad);
            nombres.ajustarFechaFactura(tipo, s, noDocto, fecha, hoy.toString(QStringLiteral("yyyyMMdd")).toInt());
        }
        unidad.commit();
        return true;
    } catch (const std::exception& e) {
        unidad.contexto().registra(secciones::textoError(e), QLatin1String(kFuente), __LINE__,
                                   QStringLiteral(" "), tipo, s, noDocto);
        return false;
    }
}

}  // namespace factura
