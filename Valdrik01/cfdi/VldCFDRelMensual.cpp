// The monthly report of issued electronic documents in the tax authority's pipe-separated
// layout for self-issued CFD: one record per document and state. A document counts in
// the month it was issued and in the month it was cancelled.
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "settings/Vldinsta.h"

namespace {

QString efecto(int tipo)
{
    using namespace cfdi::tipodoc;
    return tipo == NotaCredito || tipo == NotaCreditoMultiple || tipo == Devolucion ? QStringLiteral("E")
                                                                                    : QStringLiteral("I");
}

}  // namespace

bool cCFD::prnRelMensual(long mes, long anio)
{
    relMensual.clear();
    confirma();
    const long primero = anio * 10000 + mes * 100 + 1;
    const long ultimo = anio * 10000 + mes * 100 + 31;
    const QString crlf = QStringLiteral("\r\n");
    QString texto;
    try {
        FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
        FbQuery q(query->database(), &tr);
        q.setSQL(QStringLiteral("select d.tipo, d.serie, d.nodocto, d.fecha, d.horafin, d.regfed, d.femonto, "
                                "d.feimpto, d.clipro, d.observ, d.fenoaprob, d.FEAnioAprob, d.FEFecCan,\n"
                                "  (select sum(m.mnmonto - m.mnidescto + m.mnimpto1 + m.mnimpto2) from %2 m "
                                "where m.tipo = d.tipo and m.serie = d.serie and m.nodocto = d.nodocto) as Monto,\n"
                                "  (select sum(m.mnimpto1 + m.mnimpto2) from %2 m "
                                "where m.tipo = d.tipo and m.serie = d.serie and m.nodocto = d.nodocto) as Impto\n"
                                "from %1 d\n"
                                "left outer join %3 cli on (d.clipro = cli.CODIGO)\n"
                                "where d.tipo in (600, 650, 300001, 300002, 300005, 800, 300004, 310000, 310001)\n"
                                "  and d.fexml is not null and char_length(trim(d.fexml)) > 0\n"
                                "  and ((d.fecha >= :PRIMERO and d.fecha <= :ULTIMO) or "
                                "(d.fefeccan >= :PRIMERO2 and d.fefeccan <= :ULTIMO2))\n"
                                "order by d.tipo, d.serie, d.nodocto")
                     .arg(tabla("DOCTO_"), tabla("MOVTO_"), tabla("CLIEN_")));
        q.paramByName(QStringLiteral("PRIMERO")).setInteger(primero);
        q.paramByName(QStringLiteral("ULTIMO")).setInteger(ultimo);
        q.paramByName(QStringLiteral("PRIMERO2")).setInteger(primero);
        q.paramByName(QStringLiteral("ULTIMO2")).setInteger(ultimo);
        q.open();
        if (q.eof()) {
            tr.commit();
            return false;
        }
        for (; !q.eof(); q.next()) {
            auto campo = [&q](const char* c) -> const FbField& { return q.fieldByName(QLatin1String(c)); };
            const QString e = efecto(campo("tipo").asInteger());
            const QString observ = campo("observ").asString();
            if (observ.startsWith(QLatin1Char('|'))) {
                // Remarks that already hold a record (documents brought from another
                // system): both states, with the record's own fields.
                const QString prefijo = observ.left(qMax<qsizetype>(0, observ.size() - 2));
                texto += prefijo + QStringLiteral("1|") + e + QStringLiteral("||||") + crlf;
                texto += prefijo + QStringLiteral("0|") + e + QStringLiteral("||||") + crlf;
                continue;
            }
            const long fecha = campo("fecha").asInteger();
            const QString prefijo = QStringLiteral("|%1|%2|%3|%4%5|%6 %7")
                                        .arg(borraGuiones(campo("regfed").asString().trimmed()),
                                             campo("serie").asString().trimmed())
                                        .arg(campo("nodocto").asInteger())
                                        .arg(campo("FEAnioAprob").asInteger())
                                        .arg(campo("fenoaprob").asInteger())
                                        .arg(Fec2Date(static_cast<int>(fecha)).toString(QStringLiteral("dd/MM/yyyy")),
                                             Hora2Date(campo("horafin").asInteger()).toString(QStringLiteral("HH:mm:ss")));
            auto registro = [&](double monto, double impto, int estado) {
                texto += prefijo + QString::asprintf("|%.2f|%.2f|%d|", monto, impto, estado) + e +
                         QStringLiteral("||||") + crlf;
            };
            if (campo("clipro").asInteger() == cfdi::kClienteCancelado) {
                const long cancelado = campo("FEFecCan").asInteger();
                const double monto = campo("femonto").asDouble(), impto = campo("feimpto").asDouble();
                if (cancelado >= primero && cancelado <= ultimo && fecha >= primero && fecha <= ultimo)
                    registro(monto, impto, 1);
                registro(monto, impto, 0);
            } else {
                registro(campo("Monto").asDouble(), campo("Impto").asDouble(), 1);
            }
        }
        tr.commit();
    } catch (const FbError&) {
        // The report is the caller's to save or send; an unreadable month gives none.
        relMensual.clear();
        return false;
    }
    relMensual = texto;
    return true;
}
