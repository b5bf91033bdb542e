#include "cfdi/Retenciones20.h"

#include "cfdi/CadenaOriginal.h"

#include <QRegularExpression>
#include <libxml/tree.h>

#include <memory>

namespace cfdi {

namespace {

const char* const kNsRet = "http://www.sat.gob.mx/esquemas/retencionpago/2";
const char* const kXsdRet = "http://www.sat.gob.mx/esquemas/retencionpago/2/retencionpagov2.xsd";
const char* const kNsDiv = "http://www.sat.gob.mx/esquemas/retencionpago/1/dividendos";
const char* const kXsdDiv = "http://www.sat.gob.mx/esquemas/retencionpago/1/dividendos/dividendos.xsd";

void atr(xmlNode* n, const char* nombre, const QString& valor)
{
    xmlNewProp(n, BAD_CAST nombre, BAD_CAST valor.toUtf8().constData());
}

bool textoSeguro(const QString& t)
{
    for (QChar ch : t)
        if (ch == QLatin1Char('|') || ch.category() == QChar::Other_Control) return false;
    return true;
}

struct LiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

std::unique_ptr<xmlDoc, LiberaDoc> escribe(const Retenciones20& r)
{
    std::unique_ptr<xmlDoc, LiberaDoc> doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* raiz = xmlNewDocNode(doc.get(), nullptr, BAD_CAST "Retenciones", nullptr);
    xmlDocSetRootElement(doc.get(), raiz);
    xmlNs* ret = xmlNewNs(raiz, BAD_CAST kNsRet, BAD_CAST "retenciones");
    xmlSetNs(raiz, ret);
    xmlNs* xsi = xmlNewNs(raiz, BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    QString ubicaciones = QStringLiteral("%1 %2").arg(QLatin1String(kNsRet), QLatin1String(kXsdRet));
    const auto hijo = [ret](xmlNode* padre, const char* nombre, xmlNs* ns = nullptr) {
        return xmlNewChild(padre, ns ? ns : ret, BAD_CAST nombre, nullptr);
    };
    atr(raiz, "Version", QStringLiteral("2.0"));
    if (!r.folioInt.trimmed().isEmpty()) atr(raiz, "FolioInt", r.folioInt.trimmed());
    atr(raiz, "NoCertificado", r.noCertificado);
    atr(raiz, "Certificado", r.certificado);
    atr(raiz, "FechaExp", r.fechaExp.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    atr(raiz, "CveRetenc", r.cveRetenc);
    atr(raiz, "LugarExpRetenc", r.lugarExpRetenc);
    atr(raiz, "Sello", QString());

    xmlNode* emisor = hijo(raiz, "Emisor");
    atr(emisor, "RfcE", r.emisor.rfc);
    atr(emisor, "NomDenRazSocE", r.emisor.nombre);
    atr(emisor, "RegimenFiscalE", r.emisor.regimenFiscal);
    xmlNode* receptor = hijo(raiz, "Receptor");
    atr(receptor, "NacionalidadR", QStringLiteral("Nacional"));
    xmlNode* nacional = hijo(receptor, "Nacional");
    atr(nacional, "RfcR", r.receptor.rfc);
    atr(nacional, "NomDenRazSocR", r.receptor.nombre);
    atr(nacional, "DomicilioFiscalR", r.receptor.domicilioFiscal);
    xmlNode* periodo = hijo(raiz, "Periodo");
    atr(periodo, "MesIni", QString::number(r.mesIni).rightJustified(2, QLatin1Char('0')));
    atr(periodo, "MesFin", QString::number(r.mesFin).rightJustified(2, QLatin1Char('0')));
    atr(periodo, "Ejercicio", QString::number(r.ejercicio));
    xmlNode* totales = hijo(raiz, "Totales");
    atr(totales, "MontoTotOperacion", r.montoTotOperacion.texto(2));
    atr(totales, "MontoTotGrav", r.montoTotGrav.texto(2));
    atr(totales, "MontoTotExent", r.montoTotExent.texto(2));
    atr(totales, "MontoTotRet", r.montoTotRet.texto(2));
    for (const ImpRetenido& i : r.impRetenidos) {
        xmlNode* e = hijo(totales, "ImpRetenidos");
        atr(e, "BaseRet", i.baseRet.texto(2));
        // Optional in the standard: never written empty.
        if (!i.impuestoRet.trimmed().isEmpty()) atr(e, "ImpuestoRet", i.impuestoRet.trimmed());
        atr(e, "MontoRet", i.montoRet.texto(2));
        atr(e, "TipoPagoRet", i.tipoPagoRet);
    }
    if (r.dividendos) {
        const Dividendos10& d = *r.dividendos;
        xmlNs* div = xmlNewNs(raiz, BAD_CAST kNsDiv, BAD_CAST "dividendos");
        ubicaciones += QStringLiteral(" %1 %2").arg(QLatin1String(kNsDiv), QLatin1String(kXsdDiv));
        xmlNode* dv = hijo(hijo(raiz, "Complemento"), "Dividendos", div);
        atr(dv, "Version", QStringLiteral("1.0"));
        xmlNode* u = hijo(dv, "DividOUtil", div);
        atr(u, "CveTipDivOUtil", d.cveTipDivOUtil);
        atr(u, "MontISRAcredRetMexico", d.montISRAcredRetMexico.texto(2));
        atr(u, "MontISRAcredRetExtranjero", d.montISRAcredRetExtranjero.texto(2));
        atr(u, "MontRetExtDivExt", d.montRetExtDivExt.texto(2));
        atr(u, "TipoSocDistrDiv", d.sociedadExtranjera ? QStringLiteral("Sociedad Extranjera")
                                                       : QStringLiteral("Sociedad Nacional"));
        atr(u, "MontISRAcredNal", d.montISRAcredNal.texto(2));
        atr(u, "MontDivAcumNal", d.montDivAcumNal.texto(2));
        atr(hijo(dv, "Remanente", div), "ProporcionRem", d.proporcionRem.texto(4));
    }
    xmlSetNsProp(raiz, xsi, BAD_CAST "schemaLocation", BAD_CAST ubicaciones.toUtf8().constData());
    return doc;
}

}  // namespace

QStringList verificaRetenciones(const Retenciones20& r, const ContextoVerificacion& ctx)
{
    QStringList f;
    if (!r.fechaExp.isValid()) f << QStringLiteral("La fecha del comprobante no es válida.");
    else if (r.fechaExp > ctx.ahora)
        f << QStringLiteral("La fecha del comprobante (%1) es posterior a la fecha y hora actual.")
                 .arg(r.fechaExp.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    if (r.noCertificado.isEmpty() || r.certificado.isEmpty())
        f << QStringLiteral("No hay certificados configurados para la fecha, hora y RFC utilizados, favor de verificar!");
    else if (r.fechaExp.isValid() && ctx.certificadoValidoEn && !ctx.certificadoValidoEn(r.fechaExp))
        f << QStringLiteral("El certificado %1 no es vigente a la fecha del comprobante.").arg(r.noCertificado);
    static const QRegularExpression dos(QStringLiteral("^[0-9]{2}$"));
    if (!dos.match(r.cveRetenc).hasMatch() || r.cveRetenc == QLatin1String("00"))
        f << QStringLiteral("La clave de retención (\"%1\") no es válida.").arg(r.cveRetenc);
    static const QRegularExpression cp(QStringLiteral("^[0-9]{5}$"));
    if (!cp.match(r.lugarExpRetenc).hasMatch() || r.lugarExpRetenc == QLatin1String("00000"))
        f << QStringLiteral("El código postal del lugar de expedición (\"%1\") no es válido; revise la configuración.")
                 .arg(r.lugarExpRetenc);
    if (!cp.match(r.receptor.domicilioFiscal).hasMatch() || r.receptor.domicilioFiscal == QLatin1String("00000"))
        f << QStringLiteral("El código postal del domicilio fiscal del receptor (\"%1\") no es válido.")
                 .arg(r.receptor.domicilioFiscal);
    if (r.emisor.rfc.isEmpty()) f << QStringLiteral("Falta el RFC del emisor.");
    if (r.emisor.nombre.trimmed().isEmpty()) f << QStringLiteral("Falta el nombre fiscal del emisor.");
    if (r.emisor.regimenFiscal.trimmed().isEmpty()) f << QStringLiteral("Falta el régimen fiscal del emisor.");
    if (r.receptor.rfc.isEmpty()) f << QStringLiteral("Falta el RFC del receptor.");
    // Required by the standard: a certificate without it is refused.
    if (r.receptor.nombre.trimmed().isEmpty())
        f << QStringLiteral("El receptor no tiene nombre o razón social; es obligatorio en el comprobante de "
                            "retenciones.");
    for (const QString& t : {r.emisor.nombre, r.receptor.nombre, r.folioInt})
        if (!textoSeguro(t)) f << QStringLiteral("El texto \"%1\" contiene \"|\" o caracteres de control.").arg(t.left(60));
    if (r.mesIni < 1 || r.mesIni > 12 || r.mesFin < 1 || r.mesFin > 12 || r.mesFin < r.mesIni)
        f << QStringLiteral("El periodo de la retención (meses %1 a %2) no es válido.").arg(r.mesIni).arg(r.mesFin);
    if (r.ejercicio < 2019 || (r.fechaExp.isValid() && r.ejercicio > r.fechaExp.date().year()))
        f << QStringLiteral("El ejercicio de la retención (%1) no es válido.").arg(r.ejercicio);
    Importe retenido;
    for (const ImpRetenido& i : r.impRetenidos) {
        retenido += redondea(i.montoRet, 2);
        if (i.montoRet < Importe() || i.baseRet < Importe())
            f << QStringLiteral("Un impuesto retenido tiene un importe negativo.");
        if (!dos.match(i.tipoPagoRet).hasMatch() || i.tipoPagoRet == QLatin1String("00"))
            f << QStringLiteral("El tipo de pago de un impuesto retenido (\"%1\") no es válido.").arg(i.tipoPagoRet);
    }
    if (r.montoTotOperacion < Importe() || r.montoTotGrav < Importe() || r.montoTotExent < Importe()
        || r.montoTotRet < Importe())
        f << QStringLiteral("Los totales de la retención no pueden ser negativos.");
    if (!r.impRetenidos.empty() && redondea(r.montoTotRet, 2) != retenido)
        f << QStringLiteral("El total retenido (%1) no es la suma de los impuestos retenidos (%2).")
                 .arg(r.montoTotRet.texto(2), retenido.texto(2));
    if (r.dividendos && !dos.match(r.dividendos->cveTipDivOUtil).hasMatch())
        f << QStringLiteral("El tipo de dividendo o utilidad (\"%1\") no es válido.").arg(r.dividendos->cveTipDivOUtil);
    return f;
}

CfdiSellado emiteRetenciones(const Retenciones20& r, const ContextoVerificacion& ctx, const QByteArray& llave,
                             const QString& password)
{
    CfdiSellado s;
    s.errores = verificaRetenciones(r, ctx);
    if (!s.errores.isEmpty()) return s;
    const std::unique_ptr<LlavePrivada> abierta = LlavePrivada::abre(llave, password);
    if (!abierta) {
        s.errores << QStringLiteral("No se pudo sellar el comprobante: la llave del certificado %1 no se "
                                    "abrió con su contraseña.")
                         .arg(r.noCertificado);
        return s;
    }
    auto doc = escribe(r);
    xmlNode* raiz = xmlDocGetRootElement(doc.get());
    const ResultadoCadena cadena = cadenaOriginal(raiz);
    if (!cadena.ok()) {
        s.errores << QStringLiteral("Error de generación de Cadena Original: %1").arg(cadena.error);
        return s;
    }
    const QString sello = abierta->firma(cadena.cadena, certFunciones::SHA256);
    if (sello.isEmpty()) {
        s.errores << QStringLiteral("No se pudo sellar el comprobante con la llave del certificado %1.").arg(r.noCertificado);
        return s;
    }
    xmlSetProp(raiz, BAD_CAST "Sello", BAD_CAST sello.toLatin1().constData());
    xmlChar* buf = nullptr;
    int largo = 0;
    xmlDocDumpMemoryEnc(doc.get(), &buf, &largo, "UTF-8");
    s.xml = QByteArray(reinterpret_cast<const char*>(buf), largo);
    xmlFree(buf);
    s.cadena = cadena.cadena;
    s.sello = sello;
    return s;
}

}  // namespace cfdi
