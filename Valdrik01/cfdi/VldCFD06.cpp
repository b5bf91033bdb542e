// Certificates of retentions and payment information 2.0 from a document: the retention
// data kept beside its header and one retained tax per line. The capture screen stores
// the catalog entries as list positions (from 0), so each key is the position plus one.
#include "cfdi/Retenciones20.h"
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

using cfdi::cincoDigitos;

namespace {

cfdi::Importe importe(const FbQuery& q, const char* campo)
{
    return cfdi::Importe::deDouble(q.fieldByName(QLatin1String(campo)).asDouble());
}

QString clave(const FbQuery& q, const char* campo)
{
    return QString::number(q.fieldByName(QLatin1String(campo)).asInteger() + 1).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QByteArray cCFD::generarXMLRetInfPago20(long tipo, const QString& serie, long noDocto)
{
    exito = false;
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::Retenciones20 r;
    long fecha = 0;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral(
                     "select d.Fecha, d.HoraFin, d.RegFed, d.Nombre, c.CodPos, c.CFDIRazonSocial, "
                     "r.Ejercicio, r.MesIni, r.MesFin, r.TipoRet, r.TotOper, r.TotGrav, r.TotExento, r.TotRet, "
                     "r.DivTipoDiv, r.DivTipoSoc, r.DivMontISRAcredRetMexico, r.DivMontISRAcredRetExtranjero, "
                     "r.DivMontRetExtDivExt, r.DivMontISRAcredNal, r.DivMontDivAcumNal, r.DivRemanente "
                     "from %1 d left join %2 r on r.Tipo = d.Tipo and r.Serie = d.Serie and r.NoDocto = d.NoDocto "
                     "left join %3 c on c.Codigo = d.CliPro "
                     "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                     .arg(tabla("DOCTO_"), tabla("DORIP_"), tabla("CLIEN_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (q.eof()) {
            mensaje = QStringLiteral("++ Error: El documento no existe o no ha sido grabado.");
            return QByteArray();
        }
        fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        const QTime hora = Hora2Date(q.fieldByName(QStringLiteral("HoraFin")).asInteger());
        r.fechaExp = QDateTime(Fec2Date(static_cast<int>(fecha)), hora.isValid() ? hora : QTime(0, 0));
        r.folioInt = QString::number(noDocto);
        r.cveRetenc = clave(q, "TipoRet");
        const int dePedido = in.FEDECodPos.trimmed().toInt();
        r.lugarExpRetenc = cincoDigitos(dePedido >= 1 ? dePedido : in.FEDFCodPos.trimmed().toInt());
        r.emisor.rfc = borraGuiones(RFCFiscal);
        r.emisor.nombre = borraEspaciosExtras(in.FENombreFiscalXML);
        r.emisor.regimenFiscal = borraEspaciosExtras(in.FE33RegFiscal);
        r.receptor.rfc = borraGuiones(q.fieldByName(QStringLiteral("RegFed")).asString());
        const QString razon = borraEspaciosExtras(q.fieldByName(QStringLiteral("CFDIRazonSocial")).asString());
        r.receptor.nombre =
            (razon.isEmpty() ? borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString()) : razon).toUpper();
        r.receptor.domicilioFiscal = cincoDigitos(q.fieldByName(QStringLiteral("CodPos")).asInteger());
        r.mesIni = q.fieldByName(QStringLiteral("MesIni")).asInteger();
        r.mesFin = q.fieldByName(QStringLiteral("MesFin")).asInteger();
        r.ejercicio = q.fieldByName(QStringLiteral("Ejercicio")).asInteger();
        r.montoTotOperacion = importe(q, "TotOper");
        r.montoTotGrav = importe(q, "TotGrav");
        r.montoTotExent = importe(q, "TotExento");
        r.montoTotRet = importe(q, "TotRet");
        // Dividends or distributed profits: the key "14".
        if (q.fieldByName(QStringLiteral("TipoRet")).asInteger() == 13) {
            cfdi::Dividendos10 d;
            d.cveTipDivOUtil = clave(q, "DivTipoDiv");
            d.montISRAcredRetMexico = importe(q, "DivMontISRAcredRetMexico");
            d.montISRAcredRetExtranjero = importe(q, "DivMontISRAcredRetExtranjero");
            d.montRetExtDivExt = importe(q, "DivMontRetExtDivExt");
            d.montISRAcredNal = importe(q, "DivMontISRAcredNal");
            d.montDivAcumNal = importe(q, "DivMontDivAcumNal");
            d.sociedadExtranjera = q.fieldByName(QStringLiteral("DivTipoSoc")).asInteger() == 1;
            d.proporcionRem = importe(q, "DivRemanente").por(cfdi::Importe::deMicros(10'000));
            r.dividendos = d;
        }
        q.close();

        q.setSQL(QStringLiteral("select m.MNMonto, m.MNImpto1, m.CampoP, t.ClaveSAT from %1 m "
                                "left join %2 t on t.Codigo = m.TImpto1 "
                                "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                     .arg(tabla("MOVTO_"), tabla("CLIDE_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next())
            r.impRetenidos.push_back({importe(q, "MNMonto"), borraEspaciosExtras(q.fieldByName(QStringLiteral("ClaveSAT")).asString()),
                                      importe(q, "MNImpto1"), clave(q, "CampoP")});
        tr.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se pudo leer el comprobante de retenciones: %1").arg(e.mensaje());
        return QByteArray();
    }

    // The certificate valid at the document's own date and time.
    r.noCertificado = dameNoCertificado(r.fechaExp, r.emisor.rfc);
    if (!r.noCertificado.isEmpty()) r.certificado = dameBase64Cer(r.noCertificado);
    cfdi::ContextoVerificacion ctx;
    ctx.ahora = reloj::ahora();
    const QString noCert = r.noCertificado;
    const QString rfc = r.emisor.rfc;
    ctx.certificadoValidoEn = [this, noCert, rfc](const QDateTime& t) { return dameNoCertificado(t, rfc) == noCert; };
    QByteArray llave;
    QString password;
    if (!r.noCertificado.isEmpty()) {
        llave = dameArchivoKEY(r.noCertificado);
        password = damePasswordKey(r.noCertificado);
    }
    const cfdi::CfdiSellado sellado = cfdi::emiteRetenciones(r, ctx, llave, password);
    if (!sellado.ok()) {
        mensaje = sellado.errores.join(QLatin1Char('\n'));
        return QByteArray();
    }
    const QByteArray xml =
        guardaSellado(sellado, r.noCertificado, tipo, serie, noDocto, fecha, nullptr, QStringLiteral("RIP"));
    if (xml.isEmpty()) return xml;
    rfcEmisor = r.emisor.rfc;
    rfcReceptor = r.receptor.rfc;
    totalDocto = r.montoTotOperacion - r.montoTotRet;
    exito = true;
    return xml;
}
