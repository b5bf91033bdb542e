#include "VerificaSaldos.h"

#include "runtime/UnidadTrabajo.h"

#include <cmath>

namespace prueba {

namespace {

struct Familia {
    const char* saldos;
    const char* movimientos;
    const char* conceptos;
};

// Differences of one family, one text per row that does not add up.
QStringList diferencias(FbDatabase& db, const Familia& f)
{
    const ContextoDatos c = ContextoDatos::de(db);
    const QString sdo = c.tabla(QLatin1String(f.saldos));
    const QString mov = c.tabla(QLatin1String(f.movimientos));
    const QString con = c.tabla(QLatin1String(f.conceptos));
    if (!db.existeTabla(sdo) || !db.existeTabla(mov) || !db.existeTabla(con)) return {};

    // A movement is a charge when its concept's sign is "C", a credit otherwise (also
    // when the concept is missing).
    const QString suma = QStringLiteral(
        "(select coalesce(sum(m.%1), 0) from %2 m left join %3 k on k.Codigo = m.Tipo "
        "where m.Cliente = s.Cliente and m.Factura = s.Factura and m.Plazo = s.Plazo and %4)");
    const QString cargo = QStringLiteral("upper(trim(coalesce(k.CargoAbono, ''))) = 'C'");
    const QString abono = QStringLiteral("upper(trim(coalesce(k.CargoAbono, ''))) <> 'C'");
    const QString sql =
        QStringLiteral("select s.Cliente, s.Factura, s.Plazo, s.Cargos, s.Abonos, s.Saldo, "
                       "s.MNCargos, s.MNAbonos, s.MNSaldo, %1 as SC, %2 as SA, %3 as SMC, %4 as SMA "
                       "from %5 s")
            .arg(suma.arg(QStringLiteral("Importe"), mov, con, cargo),
                 suma.arg(QStringLiteral("Importe"), mov, con, abono),
                 suma.arg(QStringLiteral("MNImporte"), mov, con, cargo),
                 suma.arg(QStringLiteral("MNImporte"), mov, con, abono), sdo);

    QStringList fallas;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    q.setSQL(sql);
    q.open();
    const auto v = [&](const char* n) { return q.fieldByName(QLatin1String(n)).asDouble(); };
    const auto distinto = [](double a, double b) { return std::fabs(a - b) > 0.005; };
    for (; !q.eof(); q.next()) {
        const double sc = v("SC"), sa = v("SA"), smc = v("SMC"), sma = v("SMA");
        const bool mal = distinto(v("CARGOS"), sc) || distinto(v("ABONOS"), sa) ||
                         distinto(v("SALDO"), sc - sa) || distinto(v("MNCARGOS"), smc) ||
                         distinto(v("MNABONOS"), sma) || distinto(v("MNSALDO"), smc - sma);
        if (!mal) continue;
        fallas << QStringLiteral("%1 %2/%3/%4: cargos %5 abonos %6 saldo %7 mn %8/%9/%10; "
                                 "movimientos cargos %11 abonos %12 mn %13/%14")
                      .arg(QLatin1String(f.saldos))
                      .arg(q.fieldByName(QStringLiteral("CLIENTE")).asInteger())
                      .arg(q.fieldByName(QStringLiteral("FACTURA")).asString())
                      .arg(q.fieldByName(QStringLiteral("PLAZO")).asInteger())
                      .arg(v("CARGOS")).arg(v("ABONOS")).arg(v("SALDO"))
                      .arg(v("MNCARGOS")).arg(v("MNABONOS")).arg(v("MNSALDO"))
                      .arg(sc).arg(sa).arg(smc).arg(sma);
    }
    q.close();
    q.setSQL(QStringLiteral("select m.Referencia, m.Fecha, m.Renglon from %1 m where not exists "
                            "(select 1 from %2 s where s.Cliente = m.Cliente and s.Factura = m.Factura "
                            "and s.Plazo = m.Plazo)")
                 .arg(mov, sdo));
    q.open();
    for (; !q.eof(); q.next())
        fallas << QStringLiteral("%1 %2 %3/%4 sin renglón de saldo")
                      .arg(QLatin1String(f.movimientos))
                      .arg(q.fieldByName(QStringLiteral("REFERENCIA")).asString())
                      .arg(q.fieldByName(QStringLiteral("FECHA")).asInteger())
                      .arg(q.fieldByName(QStringLiteral("RENGLON")).asInteger());
    tr.commit();
    return fallas;
}

}  // namespace

::testing::AssertionResult saldosCuadran(FbDatabase& db)
{
    QStringList fallas = diferencias(db, {"CCSDO_", "CCMOV_", "CCCON_"});
    fallas += diferencias(db, {"CPSDO_", "CPMOV_", "CPCON_"});
    if (fallas.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fallas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace prueba
