// The stock effect of whole documents and of single lines through the line procedures.
#include "dataobjects/Vlddmexist.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

namespace {

// The series key of a document: a document without series is kept with one blank.
QString serieOBlanco(const QString& serie) { return serie.isEmpty() ? QStringLiteral(" ") : serie; }

// What one line of the document query carries for its stock effect.
struct Renglon {
    QString codArt, serie;
    int almacen = 0, lote = 0, noDocto = 0, fecha = 0;
    double q1 = 0, q2 = 0, qv = 0, costo = 0, neto = 0, flete = 0, valor = 0;
};

Renglon leeRenglon(const FbQuery& q)
{
    auto num = [&q](const char* campo) { return q.fieldByName(QLatin1String(campo)).asDouble(); };
    Renglon r;
    r.codArt = q.fieldByName(QStringLiteral("CODART")).asString();
    r.almacen = q.fieldByName(QStringLiteral("ALMCEN")).asInteger();
    r.lote = q.fieldByName(QStringLiteral("LOTE")).asInteger();
    r.serie = q.fieldByName(QStringLiteral("SERIE")).asString();
    r.noDocto = q.fieldByName(QStringLiteral("NODOCTO")).asInteger();
    r.fecha = q.fieldByName(QStringLiteral("FECHA")).asInteger();
    r.q1 = num("CANT1");
    r.q2 = num("CANT2");
    r.qv = num("CANT1UVTA");
    r.costo = r.q1 * num("COSTOP");
    r.neto = num("MNMONTO") - num("MNIDESCTO");
    r.flete = r.q1 * num("FLETE");
    r.valor = r.neto == 0 ? r.costo : r.neto;
    return r;
}

}  // namespace

void cDMExist::aplicaDocto(int tipo, const QString& serie, int noDocto, int forza)
{
    documento(true, tipo, serie, noDocto, forza);
}

void cDMExist::desaplicaDocto(int tipo, const QString& serie, int noDocto, int forza)
{
    documento(false, tipo, serie, noDocto, forza);
}

void cDMExist::documento(bool aplica, int tipo, const QString& serie, int noDocto, int forza)
{
    const int linea = aplica ? 401 : 402;
    // Reversal finds the lines of a series typed in any case or with blanks around it;
    // application takes the series exactly as the caller stored it.
    const QString clave = aplica ? serieOBlanco(serie) : serieOBlanco(serie.trimmed().toUpper());
    QString sql;
    try {
        const QString unida = tabla("UNIDA_");
        sql = QStringLiteral(
                  "select m.*, d.Fecha as FECHA,\n"
                  "  m.MNMonto - m.MNIDescto + m.MNImpto1 + m.MNImpto2 as TotalPagar,\n"
                  "  ua.Nombre as UAdqNom, ua.Corto as UAdqCor, ua.UniEmbar as UAdqEmb,\n"
                  "  uv.Nombre as UVtaNom, uv.Corto as UVtaCor, uv.UniEmbar as UVtaEmb,\n"
                  "  m.Cant1 * (case when ua.UniEmbar > 0 then ua.UniEmbar else 1 end)\n"
                  "    / (case when uv.UniEmbar > 0 then uv.UniEmbar else 1 end) as Cant1UVta\n"
                  "from %1 m\n"
                  "left outer join %2 d on d.Tipo = m.Tipo and d.Serie = m.Serie "
                  "and d.NoDocto = m.NoDocto\n"
                  "left outer join %3 a on a.Codigo = m.CodArt\n"
                  "left outer join %4 ua on ua.Codigo = a.UAdq\n"
                  "left outer join %4 uv on uv.Codigo = a.UVta\n"
                  "where m.Tipo = :TIPO and m.Serie = :SERIE and m.NoDocto = :NODOCTO")
                  .arg(tabla("MOVTO_"), tabla("DOCTO_"), tabla("ARTIC_"), unida);
        qDocto_->setSQL(sql);
        qDocto_->paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        qDocto_->paramByName(QStringLiteral("SERIE")).setString(clave);
        qDocto_->paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
        qDocto_->open();
        qDocto_->fetchAll();
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), linea, sql, tipo, serie, noDocto);
        if (!propia()) throw FbError(e.mensaje());
        return;
    } catch (const FbError& e) {
        qDocto_->close();
        registra(e, linea, sql, tipo, serie, noDocto);
        if (!propia()) throw;
        return;
    }

    // The document's lines are kept together when the last one was applied (in a unit of
    // its own, a line that fails alone leaves the others applied).
    struct EnDocumento {
        bool& marca;
        bool antes;
        explicit EnDocumento(bool& m) : marca(m), antes(m) { marca = true; }
        ~EnDocumento() { marca = antes; }
    } enDocumento(enDocumento_);
    const bool facturasMueven = instal.restAplicaFactCopia != 0;
    for (qDocto_->first(); !qDocto_->eof(); qDocto_->next()) {
        const Renglon r = leeRenglon(*qDocto_);
        const int s = aplica ? 1 : -1;  // reversal is application with every figure negated
        switch (tipo) {
        case 100:
            aplicaSumas(r.codArt, r.almacen, r.lote, s * r.q1, s * r.q2, s * r.valor, r.fecha);
            break;
        case 200:
            aplicaSumas(r.codArt, r.almacen, r.lote, s * r.qv, s * r.q2, s * (r.flete + r.neto),
                        r.fecha);
            break;
        case 300:
            aplicaSumas(r.codArt, r.almacen, r.lote, -s * r.q1, -s * r.q2, -s * r.neto, r.fecha);
            break;
        case 500:
        case 550:
            aplicaResta(r.codArt, r.almacen, r.lote, s * r.q1, s * r.q2, s * r.valor, r.fecha);
            break;
        case 600:
            if (facturasMueven)
                aplicaResta(r.codArt, r.almacen, r.lote, s * r.q1, s * r.q2, s * r.costo, r.fecha);
            sumaVentas(r.codArt, r.almacen, r.lote, s * r.q1, s * r.q2, s * r.costo, s * r.neto);
            break;
        case 610:
        case 800:
            aplicaResta(r.codArt, r.almacen, r.lote, -s * r.q1, -s * r.q2, -s * r.costo, r.fecha);
            sumaVentas(r.codArt, r.almacen, r.lote, -s * r.q1, -s * r.q2, -s * r.costo,
                       -s * r.neto);
            break;
        case 700: {
            const bool remisionesMueven =
                aplica ? instal.restAplicaRemis != 0 : instal.restAplicaRemis == 1;
            if (remisionesMueven) {
                const bool lleva = instal.restAplicaFact != 0 && forza == 0 &&
                                   nombres_->remisionFacturada(r.serie, r.noDocto);
                // An invoiced delivery note leaves its stock to the invoice.
                if (!lleva)
                    aplicaResta(r.codArt, r.almacen, r.lote, s * r.q1, s * r.q2, s * r.costo,
                                r.fecha);
            }
            if (!aplica) sumaRemision(r.codArt, r.almacen, r.lote, -r.q1, -r.q2, -r.costo, -r.neto);
            break;
        }
        case 4000:
            sumaApartados(r.codArt, r.almacen, r.lote, s * r.q1, s * r.q2, s * r.costo, s * r.neto);
            break;
        default:
            break;
        }
    }
    qDocto_->close();
    if (!enDocumento.antes) conserva();
}

// --------------------------------------------------------------- single lines

void cDMExist::aplicaMovto(int tipo, const QString& serie, int noDocto, int linea,
                           const QString& codArt, int almacen, int lote, double cant1, double cant2,
                           double monto, double flete, int fecha)
{
    movimiento(false, tipo, serie, noDocto, linea, codArt, almacen, lote, cant1, cant2, monto,
               flete, fecha);
}

void cDMExist::aplicaMovtoSdo(int tipo, const QString& serie, int noDocto, int linea,
                              const QString& codArt, int almacen, int lote, double cant1,
                              double cant2, double monto, double flete, int fecha)
{
    movimiento(true, tipo, serie, noDocto, linea, codArt, almacen, lote, cant1, cant2, monto, flete,
               fecha);
}

void cDMExist::movimiento(bool saldo, int tipo, const QString& serie, int noDocto, int linea,
                          const QString& codArt, int almacen, int lote, double cant1, double cant2,
                          double monto, double flete, int fecha)
{
    FbQuery& q = saldo ? *qMovtoSdo_ : *qMovto_;
    const int lineaLog = saldo ? 502 : 501;
    if (q.sql().isEmpty()) {
        // Built once: the switches stay those of the first line for the object's life.
        QString sql;
        try {
            sql = QStringLiteral(
                      "execute procedure %1 (%2, %3, %4, :tdoc, :ser, :ndoc, :linea, :codart, "
                      ":alm, :lote, :cant1, :cant2, :mon, :flete, :fec, "
                      "'%5', '%6', '%7', '%8', '%9', '%10')")
                      .arg(procedimientos_.at(saldo ? 10 : 9))
                      .arg(instal.restCostoGlobal)
                      .arg(instal.restAplicaFact)
                      .arg(instal.restAplicaRemis)
                      .arg(tabla("EXIST_"), tabla("ARTIC_"), tabla("UNIDA_"), tabla("DOCOR_"),
                           tabla("MOVTO_"), tabla("DOLAR_"));
        } catch (const ErrorInstalacion& e) {
            falla(e.mensaje(), lineaLog, sql, tipo, serie, noDocto);
            return;
        }
        q.setSQL(sql);
        // A procedure that is not installed shows here, and reaches the caller.
        if (!saldo) q.prepare();
    }
    q.paramByName(QStringLiteral("tdoc")).setInteger(tipo);
    q.paramByName(QStringLiteral("ser")).setString(serieOBlanco(serie.trimmed().toUpper()));
    q.paramByName(QStringLiteral("ndoc")).setInteger(noDocto);
    q.paramByName(QStringLiteral("linea")).setInteger(linea);
    q.paramByName(QStringLiteral("codart")).setString(codArt.trimmed().toUpper());
    q.paramByName(QStringLiteral("alm")).setInteger(almacen);
    q.paramByName(QStringLiteral("lote")).setInteger(lote);
    q.paramByName(QStringLiteral("cant1")).setDouble(cant1);
    q.paramByName(QStringLiteral("cant2")).setDouble(cant2);
    q.paramByName(QStringLiteral("mon")).setDouble(monto);
    q.paramByName(QStringLiteral("flete")).setDouble(flete);
    q.paramByName(QStringLiteral("fec")).setInteger(fecha);
    ejecutaPaso(q, lineaLog, tipo, serie, noDocto);
}
