// CFDI 3.2 generation for the companies whose version setting still names it. Unlike
// the later versions, 3.2 carries the parties' addresses and its amounts are the
// document's stored sums, written as they are: nothing is recomputed here.
#include "cfdi/CadenaOriginal.h"
#include "cfdi/Comprobante40.h"
#include "cfdi/VldCFD.h"
#include "cfdi/VldOSSLFunc01.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <QFile>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const char* const kNsCfdi3 = "http://www.sat.gob.mx/cfd/3";
const char* const kXsdCfdi32 = "http://www.sat.gob.mx/sitio_internet/cfd/3/cfdv32.xsd";
const char* const kNsTfd = "http://www.sat.gob.mx/TimbreFiscalDigital";
const char* const kXsdTfd = "http://www.sat.gob.mx/sitio_internet/cfd/TimbreFiscalDigital/TimbreFiscalDigital.xsd";
const char* const kNsDonat = "http://www.sat.gob.mx/donat";
const char* const kXsdDonat = "http://www.sat.gob.mx/sitio_internet/cfd/donat/donat11.xsd";
const char* const kNsCce11 = "http://www.sat.gob.mx/ComercioExterior11";
const char* const kXsdCce11 = "http://www.sat.gob.mx/sitio_internet/cfd/ComercioExterior11/ComercioExterior11.xsd";

void atr(xmlNode* n, const char* nombre, const QString& valor)
{
    xmlNewProp(n, BAD_CAST nombre, BAD_CAST valor.toUtf8().constData());
}

void opc(xmlNode* n, const char* nombre, const QString& valor)
{
    if (!valor.trimmed().isEmpty()) atr(n, nombre, valor);
}

QString dos(double v)
{
    return cfdi::Importe::deDouble(v).texto(2);
}

// A postal code as five digits, or nothing for 0.
QString codigoPostal(const QString& texto, bool ceroVacio)
{
    const int n = texto.trimmed().toInt();
    if (ceroVacio && n == 0) return QString();
    return cfdi::cincoDigitos(n);
}

struct LiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

// What the foreign-trade complement 1.1 of a 3.2 invoice carries.
struct Cce32 {
    QString incoterm, numRegIdTrib;
    double tCambio = 0;
    struct Mercancia {
        QString noIdentificacion, fraccionArancelaria;
        double valorDolares = 0;
    };
    std::vector<Mercancia> mercancias;
};

}  // namespace

QByteArray cCFD::generarXMLCFDv32(long tipo, const QString& serie, long noDocto, const QString& formaPago,
                                  bool regenerar, bool, bool addendaEnSello, bool declararTimbre)
{
    using cfdi::tipodoc::Devolucion;
    using cfdi::tipodoc::NotaCredito;
    using cfdi::tipodoc::NotaCreditoMultiple;
    exito = false;
    preparaAddenda(cfdi::FormaCfdi::V32, tipo, serie, noDocto, 0);
    // A cancelled document being printed is never generated again.
    if (imprimiendoCancelado) return QByteArray();
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    const QString etiqueta = dameTipoDocV32(static_cast<int>(tipo));
    const QString serieParam = cfdi::serieGuardada(serie);

    std::unique_ptr<xmlDoc, LiberaDoc> doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* raiz = xmlNewDocNode(doc.get(), nullptr, BAD_CAST "Comprobante", nullptr);
    xmlDocSetRootElement(doc.get(), raiz);
    xmlNs* nsCfdi = xmlNewNs(raiz, BAD_CAST kNsCfdi3, BAD_CAST "cfdi");
    xmlSetNs(raiz, nsCfdi);
    xmlNs* xsi = xmlNewNs(raiz, BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
    const auto hijo = [nsCfdi](xmlNode* padre, const char* nombre) {
        return xmlNewChild(padre, nsCfdi, BAD_CAST nombre, nullptr);
    };

    long fecha = 0;
    QDateTime momento;
    double totalComprobado = 0;
    double subTotalComprobado = 0;
    long cliente = 0;
    // An invoice of a customer who exports: the foreign-trade form of the voucher and, with
    // the module on, its complement.
    bool exportacion = false;
    Cce32 cce;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        const auto lugar = [&](const char* alias, const char* nivel) {
            // A geography row: the customer's codes down to its level, zeros below.
            static const char* const niveles[] = {"Pais", "Estado", "Municipio", "Poblacion", "Colonia"};
            QString cond;
            bool debajo = false;
            for (const char* n : niveles) {
                cond += QStringLiteral("%1%2.%3 = %4").arg(cond.isEmpty() ? QString() : QStringLiteral(" and "),
                                                           QLatin1String(alias), QLatin1String(n),
                                                           debajo ? QStringLiteral("0")
                                                                  : QStringLiteral("c.%1").arg(QLatin1String(n)));
                if (QLatin1String(n) == QLatin1String(nivel)) debajo = true;
            }
            return QStringLiteral("left join %1 %2 on %3 ").arg(tabla("CNTRY_"), QLatin1String(alias), cond);
        };
        q.setSQL(QStringLiteral("select d.Fecha, d.HoraFin, d.CliPro, d.RegFed, d.Nombre, d.Divisa, d.TCambio, "
                                "d.NumCtaPago, d.Retencion, d.Retencion2, d.PRetencion, d.PRetencion2, d.Deduccion, "
                                "d.FEXML, v.Corto as divcorto, p.ClaveSAT as FormaPagoSAT, c.Domicilio, c.CodPos, "
                                "c.NoExt, c.NoInt, c.CCEConComplemento, c.CCERegFiscal, c.CCENumRegIdTribCli, "
                                "x.Convenido, pais.ClaveCCE as PaisClaveCCE, pais.Nombre as NomPais, edo.Nombre as EntFed, "
                                "mun.Nombre as NomMun, pob.Nombre as PobNom, col.Nombre as ColNom, "
                                "de1.Corto as NomDedCorto, de2.Corto as NomDed2Corto "
                                "from %1 d left join %2 c on c.Codigo = d.CliPro "
                                "left join %3 v on v.Codigo = d.Divisa left join %4 p on p.Codigo = d.MetodoPago "
                                "%5%6%7%8%9"
                                "left join %10 de1 on de1.Codigo = c.Deduccion "
                                "left join %10 de2 on de2.Codigo = c.Deduccion2 "
                                "left join %11 x on x.Tipo = d.Tipo and x.Serie = d.Serie and x.NoDocto = d.NoDocto "
                                "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                     .arg(tabla("DOCTO_"), tabla("CLIEN_"), tabla("DIVIS_"), tabla("TPPGO_"), lugar("pais", "Pais"),
                          lugar("edo", "Estado"), lugar("mun", "Municipio"), lugar("pob", "Poblacion"),
                          lugar("col", "Colonia"))
                     .arg(tabla("CLIDE_"))
                     .arg(tabla("DOCEX_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(serieParam);
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        q.open();
        if (q.eof()) {
            mensaje = QStringLiteral("++ Error: El documento no existe o no ha sido grabado.");
            return QByteArray();
        }
        const auto texto = [&q](const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); };
        const auto numero = [&q](const char* campo) { return q.fieldByName(QLatin1String(campo)).asDouble(); };
        fecha = q.fieldByName(QStringLiteral("Fecha")).asInteger();
        cliente = q.fieldByName(QStringLiteral("CliPro")).asInteger();

        if (!regenerar || cliente == cfdi::kClienteCancelado) {
            // Not built again: the stored XML is the document's, written to its file.
            const QByteArray guardado = q.fieldByName(QStringLiteral("FEXML")).asBytes();
            tr.commit();
            if (guardado.isEmpty()) {
                mensaje = QStringLiteral("El documento no tiene un CFDI guardado; genérelo de nuevo.");
                return guardado;
            }
            rutaXML = nombreArchivoXML(tipo, serie, noDocto, fecha, etiqueta);
            QFile f(rutaXML);
            if (f.open(QIODevice::WriteOnly)) f.write(guardado);
            exito = true;
            return guardado;
        }
        exportacion = tipo == cfdi::tipodoc::Factura && cliente != cfdi::kClienteCancelado
                      && q.fieldByName(QStringLiteral("CCEConComplemento")).asInteger() != 0;
        if (exportacion) {
            cce.incoterm = texto("Convenido").trimmed();
            cce.numRegIdTrib = texto("CCENumRegIdTribCli").trimmed();
            cce.tCambio = numero("TCambio");
        }

        const bool pesos = q.fieldByName(QStringLiteral("Divisa")).asInteger() <= 0;
        const QString mn = pesos ? QStringLiteral("MN") : QString();
        const double tCambio = numero("TCambio");
        // The header keeps the withholdings in pesos.
        const double retencion = pesos ? numero("Retencion") : numero("Retencion") / (tCambio + 0.0000000000001);
        const double retencion2 = pesos ? numero("Retencion2") : numero("Retencion2") / (tCambio + 0.0000000000001);
        const double pRetencion = numero("PRetencion");
        const double pRetencion2 = numero("PRetencion2");
        const double deduccion = numero("Deduccion");
        const QTime hora = Hora2Date(q.fieldByName(QStringLiteral("HoraFin")).asInteger());
        momento = QDateTime(Fec2Date(static_cast<int>(fecha)), hora.isValid() ? hora : QTime(0, 0));

        // Declarations and locations, as the root carries them.
        QString ubicaciones = QStringLiteral("%1 %2").arg(QLatin1String(kNsCfdi3), QLatin1String(kXsdCfdi32));
        if (declararTimbre) {
            xmlNewNs(raiz, BAD_CAST kNsTfd, BAD_CAST "tfd");
            ubicaciones += QStringLiteral(" %1 %2").arg(QLatin1String(kNsTfd), QLatin1String(kXsdTfd));
        }
        if (in.cfdiDonatActivar != 0) {
            xmlNewNs(raiz, BAD_CAST kNsDonat, BAD_CAST "donat");
            ubicaciones += QStringLiteral(" %1 %2").arg(QLatin1String(kNsDonat), QLatin1String(kXsdDonat));
        }
        if (exportacion) {
            xmlNewNs(raiz, BAD_CAST kNsCce11, BAD_CAST "cce11");
            ubicaciones += QStringLiteral(" %1 %2").arg(QLatin1String(kNsCce11), QLatin1String(kXsdCce11));
        }
        xmlSetNsProp(raiz, xsi, BAD_CAST "schemaLocation", BAD_CAST ubicaciones.toUtf8().constData());

        // The totals of the lines.
        FbQuery t(db, &tr);
        t.setSQL(QStringLiteral("select sum(Monto) as TSubTotal, sum(IDescto) as TIDescto, sum(Impto1) as TImpto1, "
                                "sum(Impto2) as TImpto2, sum(Monto - IDescto + Impto1 + Impto2) as Total, "
                                "sum(MNMonto) as MNTSubTotal, sum(MNIDescto) as MNTIDescto, sum(MNImpto1) as MNTImpto1, "
                                "sum(MNImpto2) as MNTImpto2, sum(MNMonto - MNIDescto + MNImpto1 + MNImpto2) as MNTotal "
                                "from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                     .arg(tabla("MOVTO_")));
        t.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        t.paramByName(QStringLiteral("serie")).setString(serieParam);
        t.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        t.open();
        const auto total = [&](const char* campo) { return t.fieldByName(mn + QLatin1String(campo)).asDouble(); };
        const double subTotal = total("TSubTotal");
        const double descuento = total("TIDescto");
        const double trasladados = total("TImpto1") + total("TImpto2");
        const double totalCfdi = total("Total") - retencion - retencion2;
        t.close();

        atr(raiz, "version", QStringLiteral("3.2"));
        atr(raiz, "fecha", momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        atr(raiz, "tipoDeComprobante",
            tipo == Devolucion || tipo == NotaCredito || tipo == NotaCreditoMultiple ? QStringLiteral("egreso")
                                                                                      : QStringLiteral("ingreso"));
        atr(raiz, "formaDePago", formaPago.trimmed().isEmpty() ? QStringLiteral("Pago en una sola exhibicion")
                                                               : formaPago.trimmed());
        const QString metodo = texto("FormaPagoSAT").trimmed();
        atr(raiz, "metodoDePago", metodo.isEmpty() ? QStringLiteral("99") : metodo);
        atr(raiz, "subTotal", dos(subTotal));
        if (descuento > 0 || deduccion > 0) atr(raiz, "descuento", dos(descuento + deduccion));
        if (!pesos) {
            atr(raiz, "TipoCambio", cfdi::Importe::deDouble(tCambio).texto(4));
            atr(raiz, "Moneda", texto("divcorto").trimmed());
        } else {
            atr(raiz, "Moneda", QStringLiteral("MXN"));
        }
        atr(raiz, "total", dos(totalCfdi));
        totalComprobado = totalCfdi;
        subTotalComprobado = subTotal;
        if (!serie.trimmed().isEmpty()) atr(raiz, "serie", borraEspaciosExtras(serie));
        atr(raiz, "folio", QString::number(noDocto));

        // Issuer with its fiscal address, place of issue and regimes.
        xmlNode* emisor = hijo(raiz, "Emisor");
        rfcEmisor = borraEspaciosExtras(borraGuiones(RFCFiscal));
        atr(emisor, "rfc", rfcEmisor);
        atr(emisor, "nombre", borraEspaciosExtras(in.FENombreFiscalXML));
        // The foreign-trade form has no addresses of the issuer and the regime the
        // customer's record names.
        const QString paisExpedicion = borraEspaciosExtras(in.FEDEPais);
        if (exportacion) {
            atr(hijo(emisor, "RegimenFiscal"), "Regimen", texto("CCERegFiscal"));
        } else {
            xmlNode* fiscal = hijo(emisor, "DomicilioFiscal");
            atr(fiscal, "calle", borraEspaciosExtras(in.FEDFCalle));
            opc(fiscal, "noExterior", in.FEDFNoExt.trimmed());
            opc(fiscal, "noInterior", borraEspaciosExtras(in.FEDFNoInt));
            opc(fiscal, "colonia", borraEspaciosExtras(in.FEDFCol));
            opc(fiscal, "localidad", borraEspaciosExtras(in.FEDFPoblac));
            atr(fiscal, "municipio", borraEspaciosExtras(in.FEDFMunic));
            atr(fiscal, "estado", in.FEDFEstado.trimmed());
            atr(fiscal, "pais", borraEspaciosExtras(in.FEDFPais));
            atr(fiscal, "codigoPostal", codigoPostal(in.FEDFCodPos, false));
            if (!paisExpedicion.isEmpty()) {
                xmlNode* exp = hijo(emisor, "ExpedidoEn");
                opc(exp, "calle", borraEspaciosExtras(in.FEDECalle));
                opc(exp, "noExterior", in.FEDENoExt != 0 ? QString::number(in.FEDENoExt) : QString());
                opc(exp, "noInterior", borraEspaciosExtras(in.FEDENoInt));
                opc(exp, "colonia", borraEspaciosExtras(in.FEDECol));
                opc(exp, "localidad", borraEspaciosExtras(in.FEDEPoblac));
                opc(exp, "municipio", borraEspaciosExtras(in.FEDEMunic));
                opc(exp, "estado", borraEspaciosExtras(in.FEDEEstado));
                atr(exp, "pais", paisExpedicion);
                opc(exp, "codigoPostal", codigoPostal(in.FEDECodPos, true));
            }
            const QStringList regimenes = in.regimenFiscalNom.split(QLatin1Char('|'), Qt::SkipEmptyParts);
            for (const QString& r : regimenes)
                if (!r.trimmed().isEmpty()) atr(hijo(emisor, "RegimenFiscal"), "Regimen", r);
        }

        // Receiver with its address.
        xmlNode* receptor = hijo(raiz, "Receptor");
        rfcReceptor = borraEspaciosExtras(borraGuiones(texto("RegFed")));
        atr(receptor, "rfc", rfcReceptor);
        opc(receptor, "nombre", borraEspaciosExtras(texto("Nombre")));
        xmlNode* dom = hijo(receptor, "Domicilio");
        opc(dom, "calle", borraEspaciosExtras(texto("Domicilio")));
        opc(dom, "noExterior", q.fieldByName(QStringLiteral("NoExt")).asInteger() != 0
                                   ? QString::number(q.fieldByName(QStringLiteral("NoExt")).asInteger()) : QString());
        opc(dom, "noInterior", borraEspaciosExtras(texto("NoInt")));
        opc(dom, "colonia", borraEspaciosExtras(texto("ColNom")));
        opc(dom, "localidad", borraEspaciosExtras(texto("PobNom")));
        opc(dom, "municipio", borraEspaciosExtras(texto("NomMun")));
        opc(dom, "estado", borraEspaciosExtras(texto("EntFed")));
        atr(dom, "pais", borraEspaciosExtras(texto(exportacion ? "PaisClaveCCE" : "NomPais")));
        opc(dom, "codigoPostal", codigoPostal(texto("CodPos"), true));

        if (!texto("NumCtaPago").trimmed().isEmpty()) atr(raiz, "NumCtaPago", texto("NumCtaPago"));
        // The place of issue: town, state and country of the issuing branch.
        QString lugarExp = QStringLiteral(" ");
        if (!borraEspaciosExtras(in.FEDEPoblac).isEmpty()) lugarExp = borraEspaciosExtras(in.FEDEPoblac);
        const QString estadoExp = borraEspaciosExtras(in.FEDEEstado);
        if (!estadoExp.isEmpty())
            lugarExp = lugarExp.trimmed().isEmpty() ? estadoExp : lugarExp.trimmed() + QLatin1Char(',') + estadoExp;
        lugarExp = lugarExp.trimmed().isEmpty() ? paisExpedicion
                                                : lugarExp.trimmed() + QStringLiteral(", ") + paisExpedicion;
        // An export states its place of issue as the postal code of the issuing branch, or
        // of the fiscal address when the branch has none.
        if (exportacion) {
            const long cpExpedicion = in.FEDECodPos.trimmed().toLong();
            lugarExp = cfdi::cincoDigitos(static_cast<int>(cpExpedicion > 0 ? cpExpedicion : in.FEDFCodPos.trimmed().toLong()));
        }
        atr(raiz, "LugarExpedicion", lugarExp);

        // Concepts, one per line: amounts as stored.
        xmlNode* conceptos = hijo(raiz, "Conceptos");
        FbQuery m(db, &tr);
        m.setSQL(QStringLiteral("select m.CodArt, m.Cant1, m.PUnit, m.MNPUnit, m.Monto, m.MNMonto, "
                                "coalesce(a.Nombre, m.CodArt) as nomart, u.Nombre as nomuni, a.PredialCuenta, "
                                "u.ClaveCCE as uniclavecce, a.CCEFraccionArancelaria "
                                "from %1 m left join %2 a on a.Codigo = m.CodArt left join %3 u on u.Codigo = a.UVta "
                                "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                     .arg(tabla("MOVTO_"), tabla("ARTIC_"), tabla("UNIDA_")));
        m.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        m.paramByName(QStringLiteral("serie")).setString(serieParam);
        m.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        const int decimales = std::clamp(in.FEDecimalesXML, 0, 6);
        bool hayLineas = false;
        const auto concepto = [&](double cantidad, const QString& codigo, const QString& descripcion, double importe,
                                  const QString& unidad, double unitario, const QString& predial) {
            xmlNode* k = hijo(conceptos, "Concepto");
            atr(k, "cantidad", dos(cantidad));
            atr(k, "noIdentificacion", codigo);
            atr(k, "descripcion", borraEspaciosExtras(descripcion));
            atr(k, "importe", dos(importe));
            if (exportacion) atr(k, "unidad", unidad.trimmed());
            else atr(k, "unidad", unidad.trimmed().isEmpty() ? QStringLiteral("No aplica") : borraEspaciosExtras(unidad));
            atr(k, "valorUnitario", cfdi::Importe::deDouble(unitario).texto(decimales));
            if (tipo == cfdi::tipodoc::ReciboArrendamiento) atr(hijo(k, "CuentaPredial"), "numero", predial);
        };
        for (m.open(); !m.eof(); m.next()) {
            hayLineas = true;
            concepto(m.fieldByName(QStringLiteral("Cant1")).asDouble(), m.fieldByName(QStringLiteral("CodArt")).asString(),
                     m.fieldByName(QStringLiteral("nomart")).asString(),
                     m.fieldByName(mn + QStringLiteral("Monto")).asDouble(),
                     m.fieldByName(exportacion ? QStringLiteral("uniclavecce") : QStringLiteral("nomuni")).asString(),
                     m.fieldByName(mn + QStringLiteral("PUnit")).asDouble(),
                     m.fieldByName(QStringLiteral("PredialCuenta")).asString());
            if (exportacion)
                cce.mercancias.push_back({m.fieldByName(QStringLiteral("CodArt")).asString().trimmed(),
                                          m.fieldByName(QStringLiteral("CCEFraccionArancelaria")).asString().trimmed(),
                                          m.fieldByName(QStringLiteral("Monto")).asDouble()});
        }
        m.close();
        // A document without lines still has its one concept, empty.
        if (!hayLineas) concepto(0, QString(), QString(), 0, QString(), 0, QString());

        // Taxes: the withholdings of the header, the transferred taxes grouped by tax and rate.
        xmlNode* impuestos = hijo(raiz, "Impuestos");
        atr(impuestos, "totalImpuestosTrasladados", dos(trasladados));
        atr(impuestos, "totalImpuestosRetenidos", dos(retencion + retencion2));
        if (pRetencion > 0 || pRetencion2 > 0) {
            xmlNode* rets = hijo(impuestos, "Retenciones");
            if (pRetencion != 0) {
                xmlNode* r = hijo(rets, "Retencion");
                const QString nombre = texto("NomDedCorto").trimmed();
                atr(r, "impuesto", nombre.isEmpty() ? QStringLiteral("IVA") : nombre);
                atr(r, "importe", dos(retencion));
            }
            if (pRetencion2 > 0) {
                xmlNode* r = hijo(rets, "Retencion");
                const QString nombre = texto("NomDed2Corto").trimmed();
                atr(r, "impuesto", nombre.isEmpty() ? QStringLiteral("ISR") : nombre);
                atr(r, "importe", dos(retencion2));
            }
        }
        FbQuery x(db, &tr);
        // The tax's own rate: the one its amounts were computed with.
        x.setSQL(QStringLiteral("select t.Codigo, t.Corto, t.Tasa, sum(t.Impto) as Impto1, sum(t.MNImpto) as MNImpto1 "
                                "from (select i.Codigo, i.Corto, coalesce(i.ImptoN, 0) as Tasa, m.Impto1 as Impto, "
                                "m.MNImpto1 as MNImpto from %1 m left join %2 a on a.Codigo = m.CodArt "
                                "left join %3 i on i.Codigo = a.Impto1 "
                                "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto "
                                "union all select i.Codigo, i.Corto, coalesce(i.ImptoN, 0), m.Impto2, m.MNImpto2 "
                                "from %1 m left join %2 a on a.Codigo = m.CodArt "
                                "left join %3 i on i.Codigo = a.Impto2 "
                                "where m.Tipo = :tipo2 and m.Serie = :serie2 and m.NoDocto = :nodocto2) t "
                                "where t.Codigo >= 1 group by t.Codigo, t.Corto, t.Tasa order by t.Codigo, t.Tasa")
                     .arg(tabla("MOVTO_"), tabla("ARTIC_"), tabla("IMPTO_")));
        const QString serieMayus = serie.trimmed().isEmpty() ? QStringLiteral(" ") : serie.trimmed().toUpper();
        for (const char* sufijo : {"", "2"}) {
            x.paramByName(QStringLiteral("tipo") + QLatin1String(sufijo)).setInteger(tipo);
            x.paramByName(QStringLiteral("serie") + QLatin1String(sufijo)).setString(serieMayus);
            x.paramByName(QStringLiteral("nodocto") + QLatin1String(sufijo)).setInteger(noDocto);
        }
        xmlNode* traslados = nullptr;
        for (x.open(); !x.eof(); x.next()) {
            if (!traslados) traslados = hijo(impuestos, "Traslados");
            xmlNode* e = hijo(traslados, "Traslado");
            const QString nombre = x.fieldByName(QStringLiteral("Corto")).asString().trimmed();
            atr(e, "impuesto", nombre.isEmpty() ? QStringLiteral("IVA") : nombre);
            atr(e, "tasa", QString::number(x.fieldByName(QStringLiteral("Tasa")).asInteger()));
            atr(e, "importe", dos(x.fieldByName(mn + QStringLiteral("Impto1")).asDouble()));
        }
        x.close();
        tr.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se pudo leer el documento: %1").arg(e.mensaje());
        return QByteArray();
    }

    if (!exportacion && in.regimenFiscalNom.trimmed().isEmpty())
        mensaje = QStringLiteral("Atención, no ha ingresado Regimen Fiscal en la configuración del sistema, verifique.");
    // One Complemento holds every complement: the 3.2 schema allows one.
    xmlNode* comp = nullptr;
    if (in.cfdiDonatActivar == 1) {
        comp = hijo(raiz, "Complemento");
        xmlNs* donat = xmlSearchNsByHref(doc.get(), raiz, BAD_CAST kNsDonat);
        xmlNode* d = xmlNewChild(comp, donat, BAD_CAST "Donatarias", nullptr);
        atr(d, "version", QStringLiteral("1.1"));
        atr(d, "noAutorizacion", in.cfdiDonatnoAutorizacion);
        atr(d, "fechaAutorizacion",
            Fec2Date(in.cfdiDonatfechaAutorizacion.trimmed().toInt()).toString(QStringLiteral("yyyy-MM-dd")));
        atr(d, "leyenda", in.cfdiDonatleyenda);
    }
    if (exportacion && Instalacion::esCFDICCE()) {
        if (!comp) comp = hijo(raiz, "Complemento");
        xmlNs* ns = xmlSearchNsByHref(doc.get(), raiz, BAD_CAST kNsCce11);
        xmlNode* e = xmlNewChild(comp, ns, BAD_CAST "ComercioExterior", nullptr);
        atr(e, "Version", QStringLiteral("1.1"));
        atr(e, "TipoOperacion", QStringLiteral("2"));
        atr(e, "ClaveDePedimento", QStringLiteral("A1"));
        atr(e, "CertificadoOrigen", QStringLiteral("0"));
        opc(e, "Incoterm", cce.incoterm);
        atr(e, "Subdivision", QStringLiteral("0"));
        atr(e, "TipoCambioUSD", cfdi::Importe::deDouble(cce.tCambio).texto(4) + QStringLiteral("00"));
        atr(e, "TotalUSD", dos(subTotalComprobado));
        opc(xmlNewChild(e, ns, BAD_CAST "Receptor", nullptr), "NumRegIdTrib", cce.numRegIdTrib);
        xmlNode* ms = xmlNewChild(e, ns, BAD_CAST "Mercancias", nullptr);
        for (const Cce32::Mercancia& m : cce.mercancias) {
            xmlNode* x = xmlNewChild(ms, ns, BAD_CAST "Mercancia", nullptr);
            atr(x, "NoIdentificacion", m.noIdentificacion);
            opc(x, "FraccionArancelaria", m.fraccionArancelaria);
            atr(x, "ValorDolares", dos(m.valorDolares));
        }
    }
    // The customer's retail addenda: kept apart for the stamped document, or sealed in.
    if (!preparaAddenda(cfdi::FormaCfdi::V32, tipo, serie, noDocto, cliente)) return QByteArray();
    if (addendaEnSello) agregaAddendaGenerada(doc.get());

    // The certificate valid now (the seal's digest follows the document's date), the
    // original string and the seal.
    const QString noCertificado = dameNoCertificado(reloj::ahora(), rfcEmisor);
    if (noCertificado.isEmpty()) {
        mensaje = QStringLiteral("No hay certificados configurados para la fecha, hora y RFC utilizados, favor de "
                                 "verificar!");
        return QByteArray();
    }
    xmlSetProp(raiz, BAD_CAST "noCertificado", BAD_CAST borraEspaciosExtras(noCertificado).toUtf8().constData());
    const cfdi::ResultadoCadena cadena = cfdi::cadenaOriginal(raiz);
    if (!cadena.ok()) {
        mensaje = QStringLiteral("Error de generación de Cadena Original, informe del siguiente error al "
                                 "admininstrador del sistema:\n%1")
                      .arg(cadena.error);
        return QByteArray();
    }
    const std::unique_ptr<LlavePrivada> llave =
        LlavePrivada::abre(dameArchivoKEY(noCertificado), damePasswordKey(noCertificado));
    const QString sello =
        llave ? llave->firma(cadena.cadena, fecha >= 20110101 ? certFunciones::SHA1 : certFunciones::MD5) : QString();
    if (sello.isEmpty()) {
        mensaje = QStringLiteral("No se pudo sellar el comprobante con la llave del certificado %1.").arg(noCertificado);
        return QByteArray();
    }
    atr(raiz, "certificado", dameBase64Cer(noCertificado));
    atr(raiz, "sello", sello.trimmed());

    cfdi::CfdiSellado sellado;
    sellado.version = QStringLiteral("3.2");
    xmlChar* buf = nullptr;
    int largo = 0;
    xmlDocDumpMemoryEnc(doc.get(), &buf, &largo, "UTF-8");
    sellado.xml = QByteArray(reinterpret_cast<const char*>(buf), largo);
    xmlFree(buf);
    sellado.cadena = cadena.cadena;
    sellado.sello = sello;
    const QByteArray xml = guardaSellado(sellado, noCertificado, tipo, serie, noDocto, fecha, nullptr, etiqueta);
    if (xml.isEmpty()) return xml;
    totalDocto = cfdi::Importe::deDouble(totalComprobado);
    exito = true;
    return xml;
}
