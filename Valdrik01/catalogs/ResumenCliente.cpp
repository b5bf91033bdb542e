#include "catalogs/ResumenCliente.h"

#include "platform/db/FbDatabase.h"
#include "settings/Vldinsta.h"

namespace resumencliente {

namespace {
int aEntero(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QString tabla(const char* c) { return instal.nombreTabla(QLatin1String(c)); }
}  // namespace

Cartera cartera(FbDatabase& db, int cliente, const QDate& hoy)
{
    const int t = aEntero(hoy);
    const int m = aEntero(QDate(hoy.year(), hoy.month(), 1));
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select m.Fecha, m.MNImporte, c.CargoAbono from %1 m left outer join %2 c on c.Codigo = "
                            "m.Tipo where m.Cliente = :cliente and m.Fecha <= :hoy and m.MNImporte <> 0")
                 .arg(tabla("CCMOV_"), tabla("CCCON_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.paramByName(QStringLiteral("hoy")).set(t);
    q.open();
    Cartera r;
    for (; !q.eof(); q.next()) {
        const int fecha = q.field(0).asInteger();
        const double importe = q.field(1).asDouble();
        const bool cargo = q.field(2).asString() == QLatin1String("C");
        if (m <= fecha && fecha <= t) {
            int& ultimo = cargo ? r.ultimoCargo : r.ultimoAbono;
            if (fecha > ultimo) ultimo = fecha;
        }
        if (fecha < m)
            r.inicial += cargo ? importe : -importe;
        else if (cargo)
            r.cargos += importe;
        else
            r.abonos += importe;
    }
    q.close();
    tr.commit();
    return r;
}

Ventas ventas(FbDatabase& db, int cliente, const QDate& hoy)
{
    static const char* const nombres[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                          "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    Ventas r;
    for (int i = 0; i < 12; ++i) r.meses << Mes{hoy.year() * 100 + i + 1, QString::fromLatin1(nombres[i]), 0.0};
    const int actual = hoy.year() * 100 + hoy.month();
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(QStringLiteral("select substring(cast(d.Fecha as varchar(8)) from 1 for 6) as AnnioMes, "
                            "sum(coalesce(m.MNMonto, 0) - coalesce(m.MNIDescto, 0)) from %1 d left outer join %2 m on "
                            "m.Tipo = d.Tipo and m.Serie = d.Serie and m.NoDocto = d.NoDocto where d.Tipo = 600 and "
                            "d.CliPro = :cliente and d.Fecha >= :inicio group by 1")
                 .arg(tabla("DOCTO_"), tabla("MOVTO_")));
    q.paramByName(QStringLiteral("cliente")).set(cliente);
    q.paramByName(QStringLiteral("inicio")).set(hoy.year() * 10000 + 101);
    q.open();
    for (; !q.eof(); q.next()) {
        const int mes = q.field(0).asString().toInt();
        const double venta = q.field(1).asDouble();
        if (mes <= actual) {
            ++r.mesesContados;
            r.total += venta;
        }
        for (Mes& x : r.meses)
            if (x.annioMes == mes) x.venta = venta;
    }
    q.close();
    tr.commit();
    r.promedio = r.mesesContados > 0 ? r.total / r.mesesContados : 0.0;
    return r;
}

}  // namespace resumencliente
