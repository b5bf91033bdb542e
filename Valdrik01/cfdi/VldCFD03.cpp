// CFDI 4.0 payment receipts: the receivables side saved, for each line of a receipt, the
// invoice it pays, the balances and that payment's share of the invoice's taxes; here
// they become the payment complement. The lines are grouped into payments by date, form,
// currency and rate, in the order the receipt lists them.
#include "cfdi/Comprobante40.h"
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QSaveFile>
#include <libxml/tree.h>
#include <map>
#include <tuple>

using cfdi::cincoDigitos;

QString cfdi::cincoDigitos(int n)
{
    return QString::number(n > 0 ? n : 0).rightJustified(5, QLatin1Char('0'));
}

void cfdi::llenaEmisor(Comprobante40& c, const Instalacion& in, const QString& serie, long noDocto)
{
    c.serie = serie.trimmed();
    c.folio = QString::number(noDocto);
    const int dePedido = in.FEDECodPos.trimmed().toInt();
    c.lugarExpedicion = cincoDigitos(dePedido >= 1 ? dePedido : in.FEDFCodPos.trimmed().toInt());
    c.emisor.rfc = cCFD::borraEspaciosExtras(cCFD::borraGuiones(RFCFiscal));
    c.emisor.nombre = cCFD::borraEspaciosExtras(in.FENombreFiscalXML);
    c.emisor.regimenFiscal = cCFD::borraEspaciosExtras(in.FE33RegFiscal);
}

namespace {

cfdi::Importe importe(const FbQuery& q, const char* campo)
{
    return cfdi::Importe::deDouble(q.fieldByName(QLatin1String(campo)).asDouble());
}

QString texto(const FbQuery& q, const char* campo)
{
    return q.fieldByName(QLatin1String(campo)).asString().trimmed();
}

}  // namespace

QByteArray cCFD::sellaYGuarda(cfdi::Comprobante40& c, long tipo, const QString& serie, long noDocto, long fecha,
                              const QString* idCCP, bool enRecibosVarias, const std::optional<QString>& etiqueta,
                              long clienteAddenda, bool incluirAddenda)
{
    exito = false;
    // Nothing of an earlier document stays in the addenda of this one.
    preparaAddenda(c.forma, tipo, serie, noDocto, 0);
    // The certificate valid at the document's moment, not at the moment of generating.
    c.noCertificado = dameNoCertificado(c.fecha, c.emisor.rfc);
    if (!c.noCertificado.isEmpty()) c.certificado = dameBase64Cer(c.noCertificado);
    cfdi::ContextoVerificacion ctx;
    ctx.ahora = reloj::ahora();
    const QString noCert = c.noCertificado;
    const QString rfc = c.emisor.rfc;
    ctx.certificadoValidoEn = [this, noCert, rfc](const QDateTime& t) { return dameNoCertificado(t, rfc) == noCert; };
    QByteArray llave;
    QString password;
    if (!c.noCertificado.isEmpty()) {
        llave = dameArchivoKEY(c.noCertificado);
        password = damePasswordKey(c.noCertificado);
    }
    const cfdi::CfdiSellado sellado = cfdi::emite(c, ctx, llave, password);
    if (!sellado.ok()) {
        mensaje = sellado.errores.join(QLatin1Char('\n'));
        return QByteArray();
    }

    // The retail addenda stand apart from the sealed part; a builder that fails stops the
    // generation before anything is written.
    cfdi::CfdiSellado final = sellado;
    if (!preparaAddenda(c.forma, tipo, serie, noDocto, clienteAddenda)) return QByteArray();
    if (incluirAddenda) final.xml = agregaAddendaGenerada(sellado.xml);
    const QByteArray xml = guardaSellado(final, c.noCertificado, tipo, serie, noDocto, fecha, idCCP, etiqueta, enRecibosVarias);
    if (xml.isEmpty()) return xml;
    rfcEmisor = c.emisor.rfc;
    rfcReceptor = c.receptor.rfc;
    totalDocto = c.total;
    exito = true;
    return xml;
}

QByteArray cCFD::guardaSellado(const cfdi::CfdiSellado& sellado, const QString& noCertificado, long tipo,
                               const QString& serie, long noDocto, long fecha, const QString* idCCP,
                               const std::optional<QString>& etiqueta, bool enRecibosVarias)
{
    FbDatabase& db = query->database();
    // The file, then the row: the same bytes in both and in the result.
    QString ruta;
    try {
        ruta = nombreArchivoXML(tipo, serie, noDocto, fecha);
        if (etiqueta) {
            const QString nombre = QStringLiteral("%1-%2%3%4%5.xml")
                                       .arg(RFCFiscal, *etiqueta, serie.trimmed(), QString::number(noDocto),
                                            tipo == cfdi::tipodoc::Devolucion ? QStringLiteral("-D") : QString());
            ruta = ruta.left(ruta.lastIndexOf(QLatin1Char('/')) + 1) + nombre;
        }
    } catch (const cfdi::ErrorCfdi& e) {
        mensaje = e.mensaje();
        return QByteArray();
    }
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(sellado.xml) != sellado.xml.size() || !archivo.commit()) {
        mensaje = QStringLiteral("No se pudo escribir el archivo %1: %2").arg(ruta, archivo.errorString());
        return QByteArray();
    }
    try {
        UnidadTrabajo unidad(db);
        FbQuery u(db, &unidad.transaccion());
        // The receipt of several databases keeps its CFDI on its own header, without approval.
        u.setSQL(QStringLiteral("update %1 set FEXml = :FEXml, FECadOrig = :FECadOrig, FESello = :FESello, "
                                "FENoCert = :FENoCert, FEVersion = :FEVersion%2 "
                                "where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                     .arg(tabla(enRecibosVarias ? "REPDO_" : "DOCTO_"),
                          (enRecibosVarias ? QString()
                                           : QStringLiteral(", FENoAprob = :FENoAprob, FEAnioAprob = :FEAnioAprob"))
                              + (idCCP ? QStringLiteral(", CAPOIdCCP = :idccp") : QString())));
        if (idCCP) u.paramByName(QStringLiteral("idccp")).setString(*idCCP);
        if (!enRecibosVarias) {
            u.paramByName(QStringLiteral("FENoAprob")).setInteger(noAprobacion);
            u.paramByName(QStringLiteral("FEAnioAprob")).setInteger(anioAprobacion);
        }
        u.paramByName(QStringLiteral("FEXml")).setBytes(sellado.xml);
        u.paramByName(QStringLiteral("FECadOrig")).setBytes(sellado.cadena);
        u.paramByName(QStringLiteral("FESello")).setString(sellado.sello);
        u.paramByName(QStringLiteral("FENoCert")).setString(noCertificado);
        bool conVersion = false;
        const double version = sellado.version.toDouble(&conVersion);
        u.paramByName(QStringLiteral("FEVersion")).setDouble(conVersion ? version : 4.0);
        u.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        u.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        u.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        unidad.ejecuta([&] { u.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se guardó el CFDI en el documento: %1").arg(e.mensaje());
        return QByteArray();
    }
    rutaXML = ruta;
    return sellado.xml;
}

QByteArray cCFD::generarXMLCFDv40RecPgo(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                        bool)
{
    return generaRecPgo(tipo, serie, noDocto, cfdi::FormaCfdi::V40);
}

QByteArray cCFD::generarXMLCFDv33RecPgo(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                        bool)
{
    return generaRecPgo(tipo, serie, noDocto, cfdi::FormaCfdi::V33);
}

QByteArray cCFD::generaRecPgo(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi formaCfdi)
{
    exito = false;
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::Comprobante40 c;
    c.forma = formaCfdi;
    c.tipoDeComprobante = QStringLiteral("P");
    cfdi::Pagos20 pagos;
    pagos.decimalesDR = 2;
    long fecha = 0;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        // The tax shares of every line, withholdings first.
        std::map<int, std::vector<cfdi::ImpuestoDR>> impuestos;
        q.setSQL(QStringLiteral(
                     "select r.Linea, r.TImRe, r.Base, r.Importe, r.Tasa, "
                     "case when r.TImRe = 1 then w.ClaveSAT else i.ClaveSAT end as clavesat, "
                     "case when r.TImRe = 1 then w.FactorSAT else i.FactorSAT end as factorsat "
                     "from %1 r left join %2 i on r.TImRe = 0 and i.Codigo = r.CodImpRet "
                     "left join %3 w on r.TImRe = 1 and w.Codigo = r.CodImpRet "
                     "where r.Tipo = :tipo and r.Serie = :serie and r.NoDocto = :nodocto "
                     "order by r.Linea, r.TImRe desc, r.Renglon")
                     .arg(tabla("MIMRE_"), tabla("IMPTO_"), tabla("CLIDE_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next()) {
            cfdi::ImpuestoDR i;
            i.retencion = q.fieldByName(QStringLiteral("TImRe")).asInteger() == 1;
            i.impuesto = texto(q, "clavesat");
            i.tipoFactor = texto(q, "factorsat");
            i.tasa = importe(q, "Tasa");
            i.base = importe(q, "Base");
            i.importe = importe(q, "Importe");
            impuestos[q.fieldByName(QStringLiteral("Linea")).asInteger()].push_back(i);
        }
        q.close();

        // The header with its customer and the lines with the invoices they pay, in the
        // order that puts the lines of one payment together.
        q.setSQL(QStringLiteral(
                     "select d.Fecha, d.CFDIFecha, d.CFDIHora, d.RegFed, d.Nombre, d.CFDITipoRelacion, "
                     "d.REPDivisaPrincipal, c.CodPos, c.CFDIRegFiscal, c.CFDIRazonSocial, "
                     "m.Linea, coalesce(m.FechaPago, d.Fecha) as fechapago, "
                     "coalesce(m.FormaPago, d.MetodoPago) as formapago, p.ClaveSAT as formapagosat, "
                     "m.Divisa as divisa, m.TCambio, v.MonedaSAT as monedasat, m.Monto, "
                     "m.RPSerie, m.RPNoDocto, m.RPNumPago, m.RPSaldoAnt, "
                     "o.CFDIUUID, o.Divisa as divisadr, ov.MonedaSAT as monedasatdr "
                     "from %1 d left join %2 c on c.Codigo = d.CliPro "
                     "left join %3 m on m.Tipo = d.Tipo and m.Serie = d.Serie and m.NoDocto = d.NoDocto "
                     "left join %4 p on p.Codigo = coalesce(m.FormaPago, d.MetodoPago) "
                     "left join %5 v on v.Codigo = m.Divisa "
                     "left join %1 o on o.Tipo = m.RPTipo and o.Serie = m.RPSerie and o.NoDocto = m.RPNoDocto "
                     "left join %5 ov on ov.Codigo = o.Divisa "
                     "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto "
                     "order by m.Divisa, m.TCambio, 12, 13, m.Linea")
                     .arg(tabla("DOCTO_"), tabla("CLIEN_"), tabla("MOVTO_"), tabla("TPPGO_"), tabla("DIVIS_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (q.eof()) {
            mensaje = QStringLiteral("++ Error: El documento no existe o no ha sido grabado.");
            return QByteArray();
        }
        fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        // A regenerated receipt keeps the moment of its first CFDI.
        const int cfdiFecha = q.fieldByName(QStringLiteral("CFDIFecha")).asInteger();
        const int cfdiHora = q.fieldByName(QStringLiteral("CFDIHora")).asInteger();
        if (cfdiFecha >= 1 && cfdiHora >= 1) {
            c.fecha = QDateTime(Fec2Date(cfdiFecha), Hora2Date(cfdiHora));
        } else {
            const QDateTime ahora = reloj::ahora();
            c.fecha = QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
        }
        cfdi::llenaEmisor(c, in, serie, noDocto);
        c.receptor.rfc = borraEspaciosExtras(borraGuiones(q.fieldByName(QStringLiteral("RegFed")).asString()));
        const QString razon = borraEspaciosExtras(q.fieldByName(QStringLiteral("CFDIRazonSocial")).asString());
        // CFDI 3.3 took the receiver's name as the document writes it.
        if (formaCfdi == cfdi::FormaCfdi::V33)
            c.receptor.nombre = borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString());
        else
            c.receptor.nombre =
                (razon.isEmpty() ? borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString()) : razon)
                    .toUpper();
        c.receptor.domicilioFiscal = cincoDigitos(q.fieldByName(QStringLiteral("CodPos")).asInteger());
        c.receptor.regimenFiscal = texto(q, "CFDIRegFiscal");
        const QString tipoRelacion = texto(q, "CFDITipoRelacion");
        const bool enPesos = q.fieldByName(QStringLiteral("REPDivisaPrincipal")).asInteger() != 0;

        struct Llave {
            int fecha = 0, forma = 0, divisa = 0;
            cfdi::Importe tasa;
            bool operator==(const Llave&) const = default;
        };
        std::optional<Llave> actual;
        for (; !q.eof(); q.next()) {
            // A receipt without lines yields one row without a line: no payment.
            if (q.fieldByName(QStringLiteral("Linea")).isNull()) continue;
            const int divisa = q.fieldByName(QStringLiteral("divisa")).asInteger();
            const cfdi::Importe tc = cfdi::redondea(importe(q, "TCambio"), 4);
            // The rate is part of the key: two rates are two payments.
            const Llave llave{q.fieldByName(QStringLiteral("fechapago")).asInteger(),
                              q.fieldByName(QStringLiteral("formapago")).asInteger(), divisa < 1 ? 0 : divisa, tc};
            if (!actual || !(*actual == llave)) {
                actual = llave;
                cfdi::Pago p;
                p.fechaPago = QDateTime(Fec2Date(llave.fecha), QTime(12, 0));
                const QString forma = texto(q, "formapagosat");
                p.formaDePagoP = forma.isEmpty() ? QStringLiteral("99") : forma;
                if (!enPesos && divisa >= 1) {
                    p.monedaP = texto(q, "monedasat");
                    p.tipoCambioP = tc;
                }
                pagos.pagos.push_back(p);
            }
            cfdi::Pago& p = pagos.pagos.back();
            cfdi::DoctoRelacionado d;
            d.idDocumento = texto(q, "CFDIUUID");
            d.serie = texto(q, "RPSerie");
            d.folio = QString::number(q.fieldByName(QStringLiteral("RPNoDocto")).asInteger());
            d.monedaDR = q.fieldByName(QStringLiteral("divisadr")).asInteger() < 1 ? QStringLiteral("MXN")
                                                                                     : texto(q, "monedasatdr");
            if (d.monedaDR == p.monedaP) d.equivalenciaDR = cfdi::Equivalencia::uno();
            else if (d.monedaDR == QLatin1String("MXN")) d.equivalenciaDR = cfdi::Equivalencia::deTipoCambio(tc);
            // The line's rate is the payment currency's in pesos: it gives the equivalence of a
            // foreign document paid in pesos, never between two foreign currencies (the checks
            // refuse an equivalence of zero).
            else if (p.monedaP == QLatin1String("MXN"))
                d.equivalenciaDR = cfdi::Equivalencia::reciprocaDe(tc).value_or(cfdi::Equivalencia::deUnidades(0));
            else d.equivalenciaDR = cfdi::Equivalencia::deUnidades(0);
            d.numParcialidad = static_cast<int>(q.fieldByName(QStringLiteral("RPNumPago")).asDouble());
            d.impSaldoAnt = importe(q, "RPSaldoAnt");
            d.impPagado = importe(q, "Monto");
            const auto it = impuestos.find(q.fieldByName(QStringLiteral("Linea")).asInteger());
            if (it != impuestos.end()) d.impuestos = it->second;
            p.doctos.push_back(d);
        }
        q.close();

        q.setSQL(QStringLiteral("select UUID from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                     .arg(tabla("DOCDR_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        cfdi::CfdiRelacionados lista{tipoRelacion, {}};
        for (q.open(); !q.eof(); q.next()) lista.uuids << texto(q, "UUID");
        if (!lista.uuids.isEmpty()) c.relacionados.push_back(lista);
        tr.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se pudo leer el recibo de pago: %1").arg(e.mensaje());
        return QByteArray();
    }
    c.pagos = pagos;
    if (in.cfdiDonatActivar == 1)
        c.donatarias = cfdi::Donatarias{in.cfdiDonatnoAutorizacion.trimmed(),
                                        Fec2Date(in.cfdiDonatfechaAutorizacion.trimmed().toInt()),
                                        in.cfdiDonatleyenda};
    return sellaYGuarda(c, tipo, serie, noDocto, fecha);
}

QByteArray cCFD::generarXMLCFDv40RecPgoMulDB(long tipo, const QString& serie, long noDocto, const QString&, bool,
                                             bool, bool)
{
    return generaRecPgoMulDB(tipo, serie, noDocto, cfdi::FormaCfdi::V40);
}

QByteArray cCFD::generarXMLCFDv33RecPgoMulDB(long tipo, const QString& serie, long noDocto, const QString&, bool,
                                             bool, bool)
{
    return generaRecPgoMulDB(tipo, serie, noDocto, cfdi::FormaCfdi::V33);
}

QByteArray cCFD::generaRecPgoMulDB(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi formaCfdi)
{
    exito = false;
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::Comprobante40 c;
    c.forma = formaCfdi;
    c.tipoDeComprobante = QStringLiteral("P");
    cfdi::Pagos20 pagos;
    pagos.decimalesDR = 2;
    // The shares copied from the other databases are in cents: below one there is no tax.
    pagos.umbralBase = cfdi::Importe::deMicros(10'000);
    long fecha = 0;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        // The tax shares of every movement, withholdings first, by movement key.
        std::map<std::tuple<QString, int, int>, std::vector<cfdi::ImpuestoDR>> impuestos;
        q.setSQL(QStringLiteral(
                     "select r.Referencia, r.Fecha, r.Renglon, r.TImRe, r.Base, r.Importe, r.Tasa, "
                     "case when r.TImRe = 1 then w.ClaveSAT else i.ClaveSAT end as clavesat, "
                     "case when r.TImRe = 1 then w.FactorSAT else i.FactorSAT end as factorsat "
                     "from %1 r join %2 m on m.Referencia = r.Referencia and m.Fecha = r.Fecha and m.Renglon = r.Renglon "
                     "left join %3 i on r.TImRe = 0 and i.Codigo = r.CodImpRet "
                     "left join %4 w on r.TImRe = 1 and w.Codigo = r.CodImpRet "
                     "where m.RecTipo = :tipo and m.RecSerie = :serie and m.RecNoDocto = :nodocto "
                     "order by r.Referencia, r.Fecha, r.Renglon, r.TImRe desc, r.Linea")
                     .arg(tabla("REPMR_"), tabla("REPMV_"), tabla("IMPTO_"), tabla("CLIDE_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next()) {
            cfdi::ImpuestoDR i;
            i.retencion = q.fieldByName(QStringLiteral("TImRe")).asInteger() == 1;
            i.impuesto = texto(q, "clavesat");
            i.tipoFactor = texto(q, "factorsat");
            i.tasa = importe(q, "Tasa");
            i.base = importe(q, "Base");
            i.importe = importe(q, "Importe");
            impuestos[{texto(q, "Referencia"), q.fieldByName(QStringLiteral("Fecha")).asInteger(),
                       q.fieldByName(QStringLiteral("Renglon")).asInteger()}]
                .push_back(i);
        }
        q.close();

        q.setSQL(QStringLiteral(
                     "select m.*, h.CFDIFecha as hcfdifecha, h.CFDIHora as hcfdihora, h.Receptor as hreceptor, "
                     "c.RFC as crfc, c.Nombre as cnombre, c.CFDIRazonSocial as crazon, c.CFDIRegFiscal as cregimen, "
                     "c.CodPos as ccodpos "
                     "from %1 m left join %2 h on h.Tipo = m.RecTipo and h.Serie = m.RecSerie and h.NoDocto = m.RecNoDocto "
                     "left join %3 c on c.Codigo = h.Receptor "
                     "where m.RecTipo = :tipo and m.RecSerie = :serie and m.RecNoDocto = :nodocto "
                     "order by m.RecRenglon")
                     .arg(tabla("REPMV_"), tabla("REPDO_"), tabla("CLIEN_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (q.eof()) {
            mensaje = QStringLiteral("++ Error: El recibo de pago no existe o no tiene pagos.");
            return QByteArray();
        }
        fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        const int cfdiFecha = q.fieldByName(QStringLiteral("hcfdifecha")).asInteger();
        const int cfdiHora = q.fieldByName(QStringLiteral("hcfdihora")).asInteger();
        const QDateTime ahora = reloj::ahora();
        c.fecha = QDateTime(cfdiFecha > 19000101 ? Fec2Date(cfdiFecha) : ahora.date(),
                            cfdiHora > 0 ? Hora2Date(cfdiHora)
                                         : QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
        cfdi::llenaEmisor(c, in, serie, noDocto);
        // The header's customer when it names one, else the customer copied on the movement.
        const bool delCliente = q.fieldByName(QStringLiteral("hreceptor")).asInteger() > 0;
        const auto receptor = [&](const char* cliente, const char* movimiento) {
            return q.fieldByName(QLatin1String(delCliente ? cliente : movimiento)).asString();
        };
        c.receptor.rfc = borraEspaciosExtras(borraGuiones(receptor("crfc", "ClienteRfc")));
        const QString razon = borraEspaciosExtras(receptor("crazon", "ClienteCfdiNom"));
        c.receptor.nombre = razon.isEmpty() ? borraEspaciosExtras(receptor("cnombre", "ClienteNom")) : razon;
        c.receptor.regimenFiscal = receptor("cregimen", "ClienteCfdiRegFiscal").trimmed();
        // A postal code that is not a number is no postal code; the checks refuse it.
        c.receptor.domicilioFiscal = cincoDigitos(receptor("ccodpos", "ClienteCodPos").trimmed().toInt());

        struct Llave {
            int fecha = 0;
            QString forma;
            int divisa = 0;
            cfdi::Importe tasa;
            bool operator==(const Llave&) const = default;
        };
        std::optional<Llave> actual;
        for (; !q.eof(); q.next()) {
            const int divisa = q.fieldByName(QStringLiteral("Divisa")).asInteger();
            const cfdi::Importe tc = cfdi::redondea(importe(q, "TCambio"), 4);
            const bool enPesos = q.fieldByName(QStringLiteral("REPDivisaPrincipal")).asInteger() != 0 || divisa <= 0;
            // The rate is part of the key: a payment has one rate.
            const Llave llave{q.fieldByName(QStringLiteral("FechaPago")).asInteger(), texto(q, "ClaveSATFmaPago"),
                              divisa, tc};
            if (!actual || !(*actual == llave)) {
                actual = llave;
                cfdi::Pago p;
                p.fechaPago = QDateTime(Fec2Date(llave.fecha), QTime(12, 0));
                p.formaDePagoP = llave.forma;
                if (!enPesos) {
                    p.monedaP = texto(q, "ClaveSatDiv");
                    p.tipoCambioP = tc;
                }
                pagos.pagos.push_back(p);
            }
            cfdi::Pago& p = pagos.pagos.back();
            cfdi::DoctoRelacionado d;
            d.idDocumento = texto(q, "CFDIUUID");
            d.serie = texto(q, "Serie");
            d.folio = QString::number(q.fieldByName(QStringLiteral("NoDocto")).asInteger());
            d.monedaDR = q.fieldByName(QStringLiteral("DivisaDR")).asInteger() > 0 ? texto(q, "ClaveSatDivDR")
                                                                                    : QStringLiteral("MXN");
            if (d.monedaDR == p.monedaP) d.equivalenciaDR = cfdi::Equivalencia::uno();
            else if (d.monedaDR == QLatin1String("MXN")) d.equivalenciaDR = cfdi::Equivalencia::deTipoCambio(tc);
            // The line's rate is the payment currency's in pesos: it gives the equivalence of a
            // foreign document paid in pesos, never between two foreign currencies (the checks
            // refuse an equivalence of zero).
            else if (p.monedaP == QLatin1String("MXN"))
                d.equivalenciaDR = cfdi::Equivalencia::reciprocaDe(tc).value_or(cfdi::Equivalencia::deUnidades(0));
            else d.equivalenciaDR = cfdi::Equivalencia::deUnidades(0);
            d.numParcialidad = q.fieldByName(QStringLiteral("NumParcialidad")).asInteger();
            d.impSaldoAnt = importe(q, "ImporteSaldoAnt");
            d.impPagado = importe(q, "Importe");
            const auto it = impuestos.find({texto(q, "Referencia"), q.fieldByName(QStringLiteral("Fecha")).asInteger(),
                                            q.fieldByName(QStringLiteral("Renglon")).asInteger()});
            if (it != impuestos.end()) d.impuestos = it->second;
            p.doctos.push_back(d);
        }
        tr.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se pudo leer el recibo de pago: %1").arg(e.mensaje());
        return QByteArray();
    }
    c.pagos = pagos;
    if (in.cfdiDonatActivar == 1)
        c.donatarias = cfdi::Donatarias{in.cfdiDonatnoAutorizacion.trimmed(),
                                        Fec2Date(in.cfdiDonatfechaAutorizacion.trimmed().toInt()),
                                        in.cfdiDonatleyenda};
    return sellaYGuarda(c, tipo, serie, noDocto, fecha, nullptr, true);
}
