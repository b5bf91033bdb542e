#include "cfdi/Comprobante40.h"

#include "cfdi/CadenaOriginal.h"
#include "cfdi/VldOSSLFunc01.h"

#include <QRegularExpression>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <map>
#include <memory>

namespace cfdi {

int numeroDecimales(const QString& moneda)
{
    static const QStringList cero = QStringLiteral(
        "BIF BYR CLP DJF GNF ISK JPY KMF KRW PYG RWF UGX UYI VND VUV XAF XAG XAU XBA XBB XBC XBD "
        "XDR XOF XPD XPF XPT XSU XTS XUA XXX").split(QLatin1Char(' '));
    static const QStringList tres = QStringLiteral("BHD IQD JOD KWD LYD OMR TND").split(QLatin1Char(' '));
    if (cero.contains(moneda)) return 0;
    if (tres.contains(moneda)) return 3;
    if (moneda == QLatin1String("CLF")) return 4;
    return 2;
}

namespace {

constexpr int kDecimalesValorUnitario = 4;
constexpr int kDecimalesTasa = 6;

bool esMxn(const Comprobante40& c)
{
    return c.moneda == QLatin1String("MXN");
}

bool es33(const Comprobante40& c)
{
    return c.forma == FormaCfdi::V33;
}

QString nombreVersion(const Comprobante40& c)
{
    return es33(c) ? QStringLiteral("3.3") : QStringLiteral("4.0");
}

}  // namespace

void aplicaReglasSat(Comprobante40& c)
{
    if (c.tipoDeComprobante == QLatin1String("P")) {
        // A payment receipt carries no amounts of its own: they are in its complement.
        c.moneda = QStringLiteral("XXX");
        c.tipoCambio = Importe::deEntero(1);
        c.formaPago.clear();
        c.metodoPago.clear();
        c.exportacion = QStringLiteral("01");
        c.receptor.usoCFDI = es33(c) ? QStringLiteral("P01") : QStringLiteral("CP01");
        c.decimalesRedondeo = 0;
        Concepto k;
        k.claveProdServ = QStringLiteral("84111506");
        k.cantidad = Importe::deEntero(1);
        k.claveUnidad = QStringLiteral("ACT");
        k.descripcion = QStringLiteral("Pago");
        k.objetoImp = QStringLiteral("01");
        c.conceptos = {k};
        c.impuestosLocales.clear();
    }
    if (c.tipoDeComprobante == QLatin1String("T")) {
        // Goods that travel without a sale: no currency, no amounts, no taxes.
        c.moneda = QStringLiteral("XXX");
        c.tipoCambio = Importe::deEntero(1);
        c.formaPago.clear();
        c.metodoPago.clear();
        c.impuestosLocales.clear();
        for (Concepto& k : c.conceptos) {
            k.valorUnitario = k.descuento = Importe();
            k.traslados.clear();
            k.retenciones.clear();
            k.objetoImp = QStringLiteral("01");
        }
    }
    // CFDI 3.3 asked nothing of the generic receiver but its tax id.
    if (c.forma == FormaCfdi::V40 && c.receptor.rfc == QLatin1String(kRfcPublicoGeneral)) {
        c.receptor.nombre = QStringLiteral("PUBLICO EN GENERAL");
        c.receptor.domicilioFiscal = c.lugarExpedicion;
        c.receptor.regimenFiscal = QStringLiteral("616");
        c.receptor.usoCFDI = QStringLiteral("S01");
    }
    if (c.metodoPago == QLatin1String("PPD")) c.formaPago = QStringLiteral("99");
    for (Concepto& k : c.conceptos) {
        if (!k.traslados.empty() || !k.retenciones.empty()) k.objetoImp = QStringLiteral("02");
        else if (k.objetoImp.isEmpty()) k.objetoImp = QStringLiteral("01");
    }
    if (c.comercioExterior) c.exportacion = QStringLiteral("02");
}

void calculaTotales(Comprobante40& c)
{
    const int dec = numeroDecimales(c.moneda);
    c.subTotal = c.descuento = c.total = Importe();
    c.traslados.clear();
    c.retenciones.clear();
    c.hayTrasladosNoExentos = false;
    // Groups in the order they first appear, so generating twice gives the same bytes.
    std::vector<TotalTraslado> traslados;
    std::vector<TotalRetencion> retenciones;
    const auto grupoTraslado = [&](const ImpuestoConcepto& i) -> TotalTraslado& {
        for (TotalTraslado& t : traslados)
            if (t.impuesto == i.impuesto && t.tipoFactor == i.tipoFactor && (i.exento() || t.tasa == i.tasa))
                return t;
        traslados.push_back({i.impuesto, i.tipoFactor, i.exento() ? Importe() : i.tasa, {}, {}});
        return traslados.back();
    };
    const auto grupoRetencion = [&](const QString& impuesto) -> TotalRetencion& {
        for (TotalRetencion& r : retenciones)
            if (r.impuesto == impuesto) return r;
        retenciones.push_back({impuesto, {}});
        return retenciones.back();
    };

    for (Concepto& k : c.conceptos) {
        // The amounts come from the values as written, so every bound the SAT computes
        // from them holds.
        k.cantidad = redondea(k.cantidad, std::clamp(c.decimalesRedondeo, 0, 6));
        k.valorUnitario = redondea(k.valorUnitario, kDecimalesValorUnitario);
        k.descuento = redondea(k.descuento, dec);
        k.importe = redondea(k.cantidad.por(k.valorUnitario), dec);
        const Importe base = k.importe - k.descuento;
        for (ImpuestoConcepto& i : k.traslados) {
            i.base = base;
            i.tasa = redondea(i.tasa, kDecimalesTasa);
            i.importe = i.exento() ? Importe() : redondea(base.por(i.tasa), dec);
            TotalTraslado& t = grupoTraslado(i);
            t.base += i.base;
            t.importe += i.importe;
            if (!i.exento()) c.hayTrasladosNoExentos = true;
        }
        for (ImpuestoConcepto& i : k.retenciones) {
            i.base = base;
            i.tasa = redondea(i.tasa, kDecimalesTasa);
            i.importe = redondea(base.por(i.tasa), dec);
            grupoRetencion(i.impuesto).importe += i.importe;
        }
        c.subTotal += k.importe;
        c.descuento += k.descuento;
    }
    c.traslados = std::move(traslados);
    c.retenciones = std::move(retenciones);
    Importe total = c.subTotal - c.descuento;
    for (const TotalTraslado& t : c.traslados) total += t.importe;
    for (const TotalRetencion& r : c.retenciones) total -= r.importe;
    for (ImpuestoLocal& l : c.impuestosLocales) {
        l.importe = redondea(l.importe, 2);
        total += l.retencion ? -l.importe : l.importe;
    }
    c.total = redondea(total, dec);
    if (c.pagos) calculaPagos(*c.pagos);

    if (c.comercioExterior) {
        ComercioExterior20& e = *c.comercioExterior;
        e.totalUSD = Importe();
        e.tipoCambioUSD = redondea(e.tipoCambioUSD, 4);
        // Dollars as they are; any other currency, pesos included, through its peso value
        // over the dollar's rate.
        const auto dolares = [&](Importe v) -> Importe {
            if (c.moneda == QLatin1String("USD")) return v;
            const Importe pesos = esMxn(c) ? v : v.por(c.tipoCambio);
            return pesos.entre(e.tipoCambioUSD).value_or(Importe());
        };
        for (MercanciaCce& m : e.mercancias) {
            m.cantidadAduana = redondea(m.cantidadAduana, 3);
            m.valorDolares = redondea(dolares(m.importe), 2);
            // Version 1.1 (CFDI 3.3) writes the customs unit value with two decimals.
            const int decUnitario = es33(c) ? 2 : 4;
            m.valorUnitarioAduana = m.unitarioPorCantidad
                                        ? redondea(m.valorDolares.entre(m.cantidadAduana).value_or(Importe()), decUnitario)
                                        : redondea(dolares(m.valorUnitario), decUnitario);
            e.totalUSD += m.valorDolares;
        }
    }
}

// --- checks before sealing

namespace {

bool textoSeguro(const QString& t)
{
    for (QChar ch : t)
        if (ch == QLatin1Char('|') || ch.category() == QChar::Other_Control) return false;
    return true;
}

}  // namespace

QStringList verificaPreTimbrado(const Comprobante40& c, const ContextoVerificacion& ctx)
{
    QStringList f;
    const int dec = numeroDecimales(c.moneda);
    static const QStringList tipos{QStringLiteral("I"), QStringLiteral("E"), QStringLiteral("T"),
                                   QStringLiteral("N"), QStringLiteral("P")};
    if (!tipos.contains(c.tipoDeComprobante))
        f << QStringLiteral("El tipo de comprobante \"%1\" no es válido para un CFDI %2.")
                 .arg(c.tipoDeComprobante, nombreVersion(c));
    if ((c.tipoDeComprobante == QLatin1String("I") || c.tipoDeComprobante == QLatin1String("E"))
        && c.metodoPago != QLatin1String("PUE") && c.metodoPago != QLatin1String("PPD"))
        f << QStringLiteral("El método de pago debe ser PUE o PPD.");
    if (c.metodoPago == QLatin1String("PPD") && c.formaPago != QLatin1String("99"))
        f << QStringLiteral("Con método de pago PPD la forma de pago debe ser 99 (Por definir).");
    if (c.formaPago.isEmpty() && c.tipoDeComprobante != QLatin1String("T") && c.tipoDeComprobante != QLatin1String("P"))
        f << QStringLiteral("Falta la forma de pago.");

    // The moment: providers refuse documents older than 72 hours or from the future.
    if (!c.fecha.isValid()) {
        f << QStringLiteral("La fecha del comprobante no es válida.");
    } else {
        if (c.fecha > ctx.ahora)
            f << QStringLiteral("La fecha del comprobante (%1) es posterior a la fecha y hora actual.")
                     .arg(c.fecha.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        else if (c.fecha.secsTo(ctx.ahora) > 72 * 3600)
            f << QStringLiteral("La fecha del comprobante (%1) tiene más de 72 horas; el proveedor no lo timbrará.")
                     .arg(c.fecha.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    }
    if (c.noCertificado.isEmpty() || c.certificado.isEmpty())
        f << QStringLiteral("No hay un certificado de sello digital vigente del RFC %1; registre uno en "
                            "Mantenimiento a Certificados.")
                 .arg(c.emisor.rfc);
    else if (c.fecha.isValid() && ctx.certificadoValidoEn && !ctx.certificadoValidoEn(c.fecha))
        f << QStringLiteral("El certificado %1 no es vigente a la fecha del comprobante.").arg(c.noCertificado);

    // Parties.
    if (c.emisor.rfc.isEmpty()) f << QStringLiteral("Falta el RFC del emisor.");
    if (c.emisor.nombre.trimmed().isEmpty()) f << QStringLiteral("Falta el nombre fiscal del emisor.");
    if (c.emisor.regimenFiscal.trimmed().isEmpty()) f << QStringLiteral("Falta el régimen fiscal del emisor.");
    if (c.receptor.rfc.isEmpty()) f << QStringLiteral("Falta el RFC del receptor.");
    // CFDI 3.3 has no receiver's regime or postal code and its receiver's name is optional.
    if (!es33(c) && c.receptor.nombre.trimmed().isEmpty())
        f << QStringLiteral("El receptor no tiene nombre o razón social; es obligatorio en CFDI 4.0.");
    if (!es33(c) && c.receptor.regimenFiscal.trimmed().isEmpty())
        f << QStringLiteral("Falta el régimen fiscal del receptor.");
    if (c.receptor.usoCFDI.trimmed().isEmpty()) f << QStringLiteral("Falta el uso del CFDI del receptor.");
    if (!es33(c) && c.receptor.rfc == QLatin1String(kRfcPublicoGeneral)
        && (c.receptor.nombre != QLatin1String("PUBLICO EN GENERAL") || c.receptor.regimenFiscal != QLatin1String("616")
            || c.receptor.usoCFDI != QLatin1String("S01") || c.receptor.domicilioFiscal != c.lugarExpedicion))
        f << QStringLiteral("Con el RFC genérico XAXX010101000 el receptor debe ser \"PUBLICO EN GENERAL\", "
                            "régimen 616, uso S01 y el código postal del lugar de expedición.");
    static const QRegularExpression cp(QStringLiteral("^[0-9]{5}$"));
    const auto revisaCp = [&](const QString& valor, const QString& que) {
        if (!cp.match(valor).hasMatch() || valor == QLatin1String("00000"))
            f << QStringLiteral("El código postal %1 (\"%2\") no es válido; revise la configuración.").arg(que, valor);
        else if (ctx.existeCodigoPostal && !ctx.existeCodigoPostal(valor))
            f << QStringLiteral("El código postal %1 (\"%2\") no está en el catálogo del SAT.").arg(que, valor);
    };
    revisaCp(c.lugarExpedicion, QStringLiteral("del lugar de expedición"));
    if (!es33(c)) revisaCp(c.receptor.domicilioFiscal, QStringLiteral("del domicilio fiscal del receptor"));

    // Texts: no "|" and no control characters (they would change the original string),
    // and the SAT's lengths.
    struct Texto {
        QString valor;
        const char* nombre;
        int maximo;
    };
    std::vector<Texto> textos{{c.serie, "la serie", 25},
                              {c.folio, "el folio", 40},
                              {c.emisor.nombre, "el nombre del emisor", 254},
                              {c.receptor.nombre, "el nombre del receptor", 254},
                              {c.receptor.numRegIdTrib, "el número de registro fiscal del receptor", 40}};
    for (size_t i = 0; i < c.conceptos.size(); ++i) {
        const Concepto& k = c.conceptos[i];
        textos.push_back({k.descripcion, "la descripción de un concepto", 1000});
        textos.push_back({k.noIdentificacion, "la clave de un artículo", 100});
        textos.push_back({k.unidad, "la unidad de un concepto", 20});
        textos.push_back({k.cuentaPredial, "la cuenta predial", 150});
    }
    for (const Texto& t : textos) {
        if (!textoSeguro(t.valor))
            f << QStringLiteral("El texto de %1 (\"%2\") contiene \"|\" o caracteres de control.")
                     .arg(QString::fromUtf8(t.nombre), t.valor.left(60));
        if (t.valor.size() > t.maximo)
            f << QStringLiteral("El texto de %1 excede %2 caracteres.").arg(QString::fromUtf8(t.nombre)).arg(t.maximo);
    }

    // Currency and rates: a division by zero would write "inf".
    if (!esMxn(c) && c.tipoCambio <= Importe())
        f << QStringLiteral("El tipo de cambio de la moneda %1 debe ser mayor que cero.").arg(c.moneda);

    // Concepts and their sums.
    if (c.conceptos.empty()) f << QStringLiteral("El documento no tiene conceptos.");
    for (size_t i = 0; i < c.conceptos.size(); ++i) {
        const Concepto& k = c.conceptos[i];
        const QString n = QString::number(i + 1);
        if (k.claveProdServ.isEmpty() || k.claveUnidad.isEmpty())
            f << QStringLiteral("El concepto %1 no tiene clave de producto o de unidad del SAT.").arg(n);
        if (k.descripcion.trimmed().isEmpty()) f << QStringLiteral("El concepto %1 no tiene descripción.").arg(n);
        if (k.cantidad <= Importe()) f << QStringLiteral("La cantidad del concepto %1 debe ser mayor que cero.").arg(n);
        if (k.descuento > k.importe)
            f << QStringLiteral("El descuento del concepto %1 es mayor que su importe.").arg(n);
        const bool conImpuestos = !k.traslados.empty() || !k.retenciones.empty();
        if (!es33(c) && conImpuestos && k.objetoImp != QLatin1String("02"))
            f << QStringLiteral("El concepto %1 lleva impuestos y su objeto de impuesto no es 02.").arg(n);
        // A tax's amount must lie within the bounds the SAT computes from its base: the
        // base less and plus half a unit of the last decimal, times the rate, the lower
        // bound cut and the upper one raised to the currency's decimals.
        std::int64_t paso = 1;
        for (int d = dec; d < 6; ++d) paso *= 10;
        const Importe medio = Importe::deMicros(paso / 2);
        const auto corta = [paso](Importe v) {
            return Importe::deMicros(v.micros() >= 0 ? v.micros() / paso * paso : -((-v.micros() + paso - 1) / paso * paso));
        };
        const auto sube = [paso](Importe v) {
            return Importe::deMicros(v.micros() >= 0 ? (v.micros() + paso - 1) / paso * paso : -(-v.micros() / paso * paso));
        };
        for (const auto* lista : {&k.traslados, &k.retenciones}) {
            for (const ImpuestoConcepto& t : *lista) {
                if (t.base <= Importe())
                    f << QStringLiteral("El concepto %1 lleva un impuesto con base cero o negativa.").arg(n);
                if (t.exento()) continue;
                // The product is taken unrounded (in millionths) before the bounds' own rounding.
                const Importe inferior = corta(Importe::deMicros(
                    static_cast<std::int64_t>(static_cast<__int128>((t.base - medio).micros()) * t.tasa.micros() / Importe::kEscala)));
                const Importe superior = sube(Importe::deMicros(static_cast<std::int64_t>(
                    (static_cast<__int128>((t.base + medio).micros()) * t.tasa.micros() + Importe::kEscala - 1) / Importe::kEscala)));
                if (t.importe < inferior || t.importe > superior)
                    f << QStringLiteral("El impuesto del concepto %1 (%2) no corresponde a su base y tasa.")
                             .arg(n, t.importe.texto(dec));
            }
        }
    }
    // CFDI 3.3 knew the bill of lading up to version 3.0.
    if (es33(c) && c.cartaPorte && c.cartaPorte->version == 31)
        f << QStringLiteral("El complemento Carta Porte 3.1 no existe en CFDI 3.3; configure la versión 2.0 o 3.0.");
    if (c.informacionGlobal && es33(c))
        f << QStringLiteral("El periodo de la factura global no existe en CFDI 3.3.");
    if (c.informacionGlobal && !es33(c)) {
        const InformacionGlobal& g = *c.informacionGlobal;
        static const QStringList periodos{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                          QStringLiteral("04"), QStringLiteral("05")};
        const int mes = g.meses.trimmed().toInt();
        if (!periodos.contains(g.periodicidad.trimmed()))
            f << QStringLiteral("La periodicidad de la factura global (\"%1\") no es válida.").arg(g.periodicidad);
        // An unchosen month ("00" or blank) is no month: the SAT refuses it.
        if (g.meses.trimmed().size() != 2 || mes < 1 || mes > 18)
            f << QStringLiteral("Elija el mes o bimestre de la factura global; \"%1\" no es un mes válido.")
                     .arg(g.meses.trimmed());
        else if ((g.periodicidad.trimmed() == QLatin1String("05")) != (mes >= 13))
            f << QStringLiteral("Con periodicidad bimestral el periodo de la factura global debe ser un bimestre "
                                "(13 a 18), y con cualquier otra un mes (01 a 12).");
        if (c.fecha.isValid() && g.anio != c.fecha.date().year() && g.anio != c.fecha.date().year() - 1)
            f << QStringLiteral("El año de la factura global (%1) debe ser el de su fecha o el anterior.").arg(g.anio);
        if (c.receptor.rfc != QLatin1String(kRfcPublicoGeneral))
            f << QStringLiteral("La factura global sólo se emite al RFC genérico XAXX010101000.");
    }
    for (const CfdiRelacionados& r : c.relacionados) {
        if (r.tipoRelacion.trimmed().isEmpty())
            f << QStringLiteral("Los CFDI relacionados no tienen tipo de relación.");
        if (r.uuids.isEmpty()) f << QStringLiteral("Una relación de CFDI no tiene UUID.");
    }
    if (c.total < Importe()) f << QStringLiteral("El total del comprobante es negativo.");
    if (c.tipoDeComprobante == QLatin1String("P")) {
        if (c.pagos) f << verificaPagos(*c.pagos);
        else f << QStringLiteral("El recibo de pago no tiene el complemento de pagos.");
    } else if (c.pagos) {
        f << QStringLiteral("El complemento de pagos sólo va en un comprobante de tipo P.");
    }
    if (c.cartaPorte) f << verificaCartaPorte(*c.cartaPorte);
    if (c.comercioExterior) {
        const ComercioExterior20& e = *c.comercioExterior;
        if (e.tipoCambioUSD <= Importe())
            f << QStringLiteral("El tipo de cambio del dólar del comercio exterior debe ser mayor que cero.");
        for (const MercanciaCce& m : e.mercancias)
            if (m.cantidadAduana <= Importe())
                f << QStringLiteral("La cantidad en aduana de la mercancía %1 debe ser mayor que cero.").arg(m.noIdentificacion);
    }
    return f;
}

// --- XML

namespace {

const char* const kNsCfdi = "http://www.sat.gob.mx/cfd/4";
const char* const kXsdCfdi = "http://www.sat.gob.mx/sitio_internet/cfd/4/cfdv40.xsd";
const char* const kNsCfdi33 = "http://www.sat.gob.mx/cfd/3";
const char* const kXsdCfdi33 = "http://www.sat.gob.mx/sitio_internet/cfd/3/cfdv33.xsd";

struct LiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

class Escritor {
public:
    explicit Escritor(const Comprobante40& c) : c_(c), dec_(numeroDecimales(c.moneda)), v33_(es33(c))
    {
        doc_.reset(xmlNewDoc(BAD_CAST "1.0"));
        raiz_ = xmlNewDocNode(doc_.get(), nullptr, BAD_CAST "Comprobante", nullptr);
        xmlDocSetRootElement(doc_.get(), raiz_);
        const char* ns = v33_ ? kNsCfdi33 : kNsCfdi;
        cfdi_ = xmlNewNs(raiz_, BAD_CAST ns, BAD_CAST "cfdi");
        xmlSetNs(raiz_, cfdi_);
        xsi_ = xmlNewNs(raiz_, BAD_CAST "http://www.w3.org/2001/XMLSchema-instance", BAD_CAST "xsi");
        ubicaciones_ = QStringLiteral("%1 %2").arg(QLatin1String(ns), QLatin1String(v33_ ? kXsdCfdi33 : kXsdCfdi));
    }

    xmlDoc* doc() const { return doc_.get(); }
    xmlNode* raiz() const { return raiz_; }
    std::unique_ptr<xmlDoc, LiberaDoc> suelta() { return std::move(doc_); }

    void escribe()
    {
        // The order in which the document's stages set them.
        atr(raiz_, "Version", nombreVersion(c_));
        opc(raiz_, "Serie", c_.serie.trimmed());
        opc(raiz_, "Folio", c_.folio);
        atr(raiz_, "Fecha", c_.fecha.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        opc(raiz_, "FormaPago", c_.formaPago);
        atr(raiz_, "NoCertificado", c_.noCertificado);
        // The currency "XXX" (none) of a payment receipt or a transfer takes no rate.
        if (esMxn(c_)) atr(raiz_, "TipoCambio", QStringLiteral("1"));
        else if (c_.moneda != QLatin1String("XXX")) atr(raiz_, "TipoCambio", c_.tipoCambio.texto(4));
        atr(raiz_, "Moneda", c_.moneda);
        atr(raiz_, "TipoDeComprobante", c_.tipoDeComprobante);
        opc(raiz_, "MetodoPago", c_.metodoPago);
        atr(raiz_, "LugarExpedicion", c_.lugarExpedicion);
        if (!v33_) atr(raiz_, "Exportacion", c_.exportacion);
        atr(raiz_, "SubTotal", imp(c_.subTotal));
        atr(raiz_, "Total", imp(c_.total));
        // The 3.3 documents always carried the discount, also 0.00; a payment receipt or a
        // transfer has none.
        if (c_.descuento > Importe() || (v33_ && c_.moneda != QLatin1String("XXX")))
            atr(raiz_, "Descuento", imp(c_.descuento));
        // Written empty now and filled once the seal exists: it is no part of the string.
        atr(raiz_, "Sello", QString());
        atr(raiz_, "Certificado", c_.certificado);

        if (c_.informacionGlobal && !v33_) {
            xmlNode* e = hijo(raiz_, "InformacionGlobal");
            atr(e, "Periodicidad", c_.informacionGlobal->periodicidad.trimmed());
            atr(e, "Meses", c_.informacionGlobal->meses.trimmed());
            atr(e, "Año", QString::number(c_.informacionGlobal->anio));
        }
        if (v33_ && !c_.relacionados.empty()) {
            // CFDI 3.3 has one relation: the last kind named, with every UUID.
            xmlNode* e = hijo(raiz_, "CfdiRelacionados");
            atr(e, "TipoRelacion", c_.relacionados.back().tipoRelacion.trimmed());
            for (const CfdiRelacionados& r : c_.relacionados)
                for (const QString& u : r.uuids) atr(hijo(e, "CfdiRelacionado"), "UUID", u.trimmed());
        }
        for (const CfdiRelacionados& r : c_.relacionados) {
            if (v33_) break;
            xmlNode* e = hijo(raiz_, "CfdiRelacionados");
            atr(e, "TipoRelacion", r.tipoRelacion.trimmed());
            for (const QString& u : r.uuids) atr(hijo(e, "CfdiRelacionado"), "UUID", u.trimmed());
        }
        xmlNode* emisor = hijo(raiz_, "Emisor");
        atr(emisor, "Rfc", c_.emisor.rfc);
        atr(emisor, "Nombre", c_.emisor.nombre);
        atr(emisor, "RegimenFiscal", c_.emisor.regimenFiscal);
        xmlNode* receptor = hijo(raiz_, "Receptor");
        atr(receptor, "Rfc", c_.receptor.rfc);
        if (v33_) {
            opc(receptor, "Nombre", c_.receptor.nombre);
            opc(receptor, "ResidenciaFiscal", c_.receptor.residenciaFiscal.trimmed());
            opc(receptor, "NumRegIdTrib", c_.receptor.numRegIdTrib.trimmed());
            atr(receptor, "UsoCFDI", c_.receptor.usoCFDI);
        } else {
            atr(receptor, "Nombre", c_.receptor.nombre);
            atr(receptor, "DomicilioFiscalReceptor", c_.receptor.domicilioFiscal);
            atr(receptor, "RegimenFiscalReceptor", c_.receptor.regimenFiscal);
            atr(receptor, "UsoCFDI", c_.receptor.usoCFDI);
            opc(receptor, "NumRegIdTrib", c_.receptor.numRegIdTrib.trimmed());
            opc(receptor, "ResidenciaFiscal", c_.receptor.residenciaFiscal.trimmed());
        }

        xmlNode* conceptos = hijo(raiz_, "Conceptos");
        for (const Concepto& k : c_.conceptos) concepto(conceptos, k);
        resumen();
        complementos();
        xmlSetNsProp(raiz_, xsi_, BAD_CAST "schemaLocation", BAD_CAST ubicaciones_.toUtf8().constData());
    }

private:
    QString imp(Importe v) const { return v.texto(dec_); }

    static void atr(xmlNode* n, const char* nombre, const QString& valor)
    {
        xmlNewProp(n, BAD_CAST nombre, BAD_CAST valor.toUtf8().constData());
    }
    // An optional attribute is never written empty: the original string would carry it.
    static void opc(xmlNode* n, const char* nombre, const QString& valor)
    {
        if (!valor.isEmpty()) atr(n, nombre, valor);
    }
    xmlNode* hijo(xmlNode* padre, const char* nombre, xmlNs* ns = nullptr)
    {
        return xmlNewChild(padre, ns ? ns : cfdi_, BAD_CAST nombre, nullptr);
    }

    void impuesto(xmlNode* e, const ImpuestoConcepto& i, bool retencion)
    {
        atr(e, "Base", imp(i.base));
        atr(e, "Impuesto", i.impuesto);
        atr(e, "TipoFactor", i.tipoFactor);
        if (retencion || !i.exento()) {
            atr(e, "TasaOCuota", i.tasa.texto(kDecimalesTasa));
            atr(e, "Importe", imp(i.importe));
        }
    }

    void concepto(xmlNode* padre, const Concepto& k)
    {
        xmlNode* e = hijo(padre, "Concepto");
        atr(e, "ClaveProdServ", k.claveProdServ);
        opc(e, "NoIdentificacion", k.noIdentificacion);
        atr(e, "Cantidad", k.cantidad.texto(c_.decimalesCantidad()));
        atr(e, "ClaveUnidad", k.claveUnidad);
        opc(e, "Unidad", k.unidad.trimmed());
        atr(e, "Descripcion", k.descripcion);
        // Without a currency the concept is valued "0", as the SAT's guides write it.
        atr(e, "ValorUnitario", k.valorUnitario.esCero() && c_.moneda == QLatin1String("XXX")
                                    ? QStringLiteral("0") : k.valorUnitario.texto(kDecimalesValorUnitario));
        atr(e, "Importe", imp(k.importe));
        if (k.descuento > Importe() || (v33_ && c_.moneda != QLatin1String("XXX")))
            atr(e, "Descuento", imp(k.descuento));
        if (!v33_) atr(e, "ObjetoImp", k.objetoImp);
        if (!k.traslados.empty() || !k.retenciones.empty()) {
            xmlNode* imps = hijo(e, "Impuestos");
            if (!k.traslados.empty()) {
                xmlNode* t = hijo(imps, "Traslados");
                for (const ImpuestoConcepto& i : k.traslados) impuesto(hijo(t, "Traslado"), i, false);
            }
            if (!k.retenciones.empty()) {
                xmlNode* r = hijo(imps, "Retenciones");
                for (const ImpuestoConcepto& i : k.retenciones) impuesto(hijo(r, "Retencion"), i, true);
            }
        }
        if (!k.cuentaPredial.trimmed().isEmpty()) atr(hijo(e, "CuentaPredial"), "Numero", k.cuentaPredial);
    }

    void resumen()
    {
        if (c_.traslados.empty() && c_.retenciones.empty()) return;
        // The 3.3 summary has no base and no exempt groups: they carry no rate.
        if (v33_ && !c_.hayTrasladosNoExentos && c_.retenciones.empty()) return;
        xmlNode* imps = hijo(raiz_, "Impuestos");
        if (c_.hayTrasladosNoExentos) {
            Importe total;
            for (const TotalTraslado& t : c_.traslados) total += t.importe;
            atr(imps, "TotalImpuestosTrasladados", imp(total));
        }
        if (!c_.retenciones.empty()) {
            Importe total;
            for (const TotalRetencion& r : c_.retenciones) total += r.importe;
            atr(imps, "TotalImpuestosRetenidos", imp(total));
        }
        if (!c_.retenciones.empty()) {
            xmlNode* r = hijo(imps, "Retenciones");
            for (const TotalRetencion& x : c_.retenciones) {
                xmlNode* e = hijo(r, "Retencion");
                atr(e, "Impuesto", x.impuesto);
                atr(e, "Importe", imp(x.importe));
            }
        }
        if (v33_ && c_.hayTrasladosNoExentos) {
            xmlNode* t = hijo(imps, "Traslados");
            for (const TotalTraslado& x : c_.traslados) {
                if (x.tipoFactor.compare(QLatin1String("Exento"), Qt::CaseInsensitive) == 0) continue;
                xmlNode* e = hijo(t, "Traslado");
                atr(e, "Impuesto", x.impuesto);
                atr(e, "TipoFactor", x.tipoFactor);
                atr(e, "TasaOCuota", x.tasa.texto(kDecimalesTasa));
                atr(e, "Importe", imp(x.importe));
            }
        }
        if (!v33_ && !c_.traslados.empty()) {
            xmlNode* t = hijo(imps, "Traslados");
            for (const TotalTraslado& x : c_.traslados) {
                xmlNode* e = hijo(t, "Traslado");
                atr(e, "Base", imp(x.base));
                atr(e, "Impuesto", x.impuesto);
                atr(e, "TipoFactor", x.tipoFactor);
                if (x.tipoFactor.compare(QLatin1String("Exento"), Qt::CaseInsensitive) != 0) {
                    atr(e, "TasaOCuota", x.tasa.texto(kDecimalesTasa));
                    atr(e, "Importe", imp(x.importe));
                }
            }
        }
    }

    xmlNs* complemento(const char* prefijo, const char* uri, const char* xsd)
    {
        if (!complemento_) complemento_ = hijo(raiz_, "Complemento");
        ubicaciones_ += QStringLiteral(" %1 %2").arg(QLatin1String(uri), QLatin1String(xsd));
        return xmlNewNs(raiz_, BAD_CAST uri, BAD_CAST prefijo);
    }

    void domicilio(xmlNode* padre, xmlNs* ns, const DomicilioCce& d)
    {
        xmlNode* e = hijo(padre, "Domicilio", ns);
        atr(e, "Calle", d.calle.trimmed());
        opc(e, "NumeroExterior", d.numeroExterior.trimmed());
        opc(e, "NumeroInterior", d.numeroInterior.trimmed());
        opc(e, "Colonia", d.colonia.trimmed());
        opc(e, "Localidad", d.localidad.trimmed());
        opc(e, "Municipio", d.municipio.trimmed());
        atr(e, "Estado", d.estado.trimmed());
        atr(e, "Pais", d.pais.trimmed());
        atr(e, "CodigoPostal", d.codigoPostal.trimmed());
    }

    // The payment complement 1.0 of a 3.3 receipt: the same payments and documents,
    // without the taxes that version does not carry.
    void pagos10(const Pagos20& p)
    {
        xmlNs* ns = complemento("pago10", "http://www.sat.gob.mx/Pagos",
                                "http://www.sat.gob.mx/sitio_internet/cfd/Pagos/Pagos10.xsd");
        xmlNode* raiz = hijo(complemento_, "Pagos", ns);
        atr(raiz, "Version", QStringLiteral("1.0"));
        for (const Pago& pago : p.pagos) {
            xmlNode* e = hijo(raiz, "Pago", ns);
            atr(e, "FechaPago", pago.fechaPago.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
            atr(e, "FormaDePagoP", pago.formaDePagoP);
            atr(e, "MonedaP", pago.monedaP);
            if (pago.monedaP != QLatin1String("MXN")) atr(e, "TipoCambioP", pago.tipoCambioP.texto(4));
            atr(e, "Monto", pago.monto.texto(numeroDecimales(pago.monedaP)));
            for (const DoctoRelacionado& d : pago.doctos) {
                xmlNode* x = hijo(e, "DoctoRelacionado", ns);
                atr(x, "IdDocumento", d.idDocumento);
                opc(x, "Serie", d.serie.trimmed());
                opc(x, "Folio", d.folio.trimmed());
                atr(x, "MonedaDR", d.monedaDR);
                // Units of the document's currency per unit of the payment's, to six decimals.
                if (d.monedaDR != pago.monedaP)
                    atr(x, "TipoCambioDR",
                        Importe::deMicros((d.equivalenciaDR.unidades() + 5'000) / 10'000).texto(kDecimalesTasa));
                atr(x, "MetodoDePagoDR", QStringLiteral("PPD"));
                atr(x, "NumParcialidad", QString::number(d.numParcialidad));
                const int decDR = numeroDecimales(d.monedaDR);
                atr(x, "ImpSaldoAnt", d.impSaldoAnt.texto(decDR));
                atr(x, "ImpPagado", d.impPagado.texto(decDR));
                atr(x, "ImpSaldoInsoluto", d.impSaldoInsoluto.texto(decDR));
            }
        }
    }

    void complementos()
    {
        if (c_.pagos && v33_) pagos10(*c_.pagos);
        if (c_.pagos && !v33_) {
            xmlNs* ns = complemento("pago20", kNsPagos20, kXsdPagos20);
            escribePagos20(complemento_, ns, *c_.pagos);
        }
        if (c_.donatarias) {
            xmlNs* ns = complemento("donat", "http://www.sat.gob.mx/donat",
                                    "http://www.sat.gob.mx/sitio_internet/cfd/donat/donat11.xsd");
            xmlNode* e = hijo(complemento_, "Donatarias", ns);
            atr(e, "version", QStringLiteral("1.1"));
            atr(e, "noAutorizacion", c_.donatarias->noAutorizacion);
            atr(e, "fechaAutorizacion", c_.donatarias->fechaAutorizacion.toString(QStringLiteral("yyyy-MM-dd")));
            atr(e, "leyenda", c_.donatarias->leyenda);
        }
        if (c_.comercioExterior) comercioExterior(*c_.comercioExterior);
        // CFDI 3.3 put the local taxes before the bill of lading.
        if (c_.cartaPorte && !v33_) cartaPorte();
        if (!c_.impuestosLocales.empty()) {
            xmlNs* ns = complemento("implocal", "http://www.sat.gob.mx/implocal",
                                    "http://www.sat.gob.mx/sitio_internet/cfd/implocal/implocal.xsd");
            xmlNode* e = hijo(complemento_, "ImpuestosLocales", ns);
            Importe retenidos, trasladados;
            for (const ImpuestoLocal& l : c_.impuestosLocales) (l.retencion ? retenidos : trasladados) += l.importe;
            atr(e, "version", QStringLiteral("1.0"));
            atr(e, "TotaldeRetenciones", retenidos.texto(2));
            atr(e, "TotaldeTraslados", trasladados.texto(2));
            for (const ImpuestoLocal& l : c_.impuestosLocales) {
                xmlNode* x = hijo(e, l.retencion ? "RetencionesLocales" : "TrasladosLocales", ns);
                atr(x, l.retencion ? "ImpLocRetenido" : "ImpLocTrasladado", l.nombre);
                atr(x, l.retencion ? "TasadeRetencion" : "TasadeTraslado", l.tasa.texto(2));
                atr(x, "Importe", l.importe.texto(2));
            }
        }
        if (c_.cartaPorte && v33_) cartaPorte();
    }

    void cartaPorte()
    {
        xmlNs* ns = complemento(prefijoCartaPorte(*c_.cartaPorte), nsCartaPorte(*c_.cartaPorte),
                                xsdCartaPorte(*c_.cartaPorte));
        escribeCartaPorte(complemento_, ns, *c_.cartaPorte);
    }

    // The foreign-trade complement: 2.0 in a CFDI 4.0; 1.1 in a 3.3, an export of goods
    // (operation 2) with its subdivision and the receiver's registration in cfdi:Receptor.
    void comercioExterior(const ComercioExterior20& x)
    {
        xmlNs* ns = v33_ ? complemento("cce11", "http://www.sat.gob.mx/ComercioExterior11",
                                       "http://www.sat.gob.mx/sitio_internet/cfd/ComercioExterior11/ComercioExterior11.xsd")
                         : complemento("cce20", "http://www.sat.gob.mx/ComercioExterior20",
                                       "http://www.sat.gob.mx/sitio_internet/cfd/ComercioExterior20/ComercioExterior20.xsd");
        xmlNode* e = hijo(complemento_, "ComercioExterior", ns);
        atr(e, "Version", v33_ ? QStringLiteral("1.1") : QStringLiteral("2.0"));
        if (v33_) atr(e, "TipoOperacion", QStringLiteral("2"));
        atr(e, "ClaveDePedimento", x.claveDePedimento);
        atr(e, "CertificadoOrigen", x.certificadoOrigen);
        opc(e, "Incoterm", x.incoterm.trimmed());
        if (v33_)
            atr(e, "Subdivision", x.subdivision.trimmed().isEmpty() ? QStringLiteral("0") : x.subdivision.trimmed());
        atr(e, "TipoCambioUSD", x.tipoCambioUSD.texto(6));
        atr(e, "TotalUSD", x.totalUSD.texto(2));
        xmlNode* em = hijo(e, "Emisor", ns);
        opc(em, "Curp", x.emisorCurp.trimmed());
        domicilio(em, ns, x.emisor);
        xmlNode* r = hijo(e, "Receptor", ns);
        if (!v33_) opc(r, "NumRegIdTrib", x.receptorNumRegIdTrib.trimmed());
        domicilio(r, ns, x.receptor);
        if (x.destinatario) {
            xmlNode* d = hijo(e, "Destinatario", ns);
            // In 1.1 the registration goes with a named addressee only.
            if (!v33_ || !x.destinatario->nombre.trimmed().isEmpty())
                opc(d, "NumRegIdTrib", x.destinatario->numRegIdTrib.trimmed());
            opc(d, "Nombre", x.destinatario->nombre.trimmed());
            domicilio(d, ns, x.destinatario->domicilio);
        }
        xmlNode* ms = hijo(e, "Mercancias", ns);
        for (const MercanciaCce& m : x.mercancias) {
            xmlNode* me = hijo(ms, "Mercancia", ns);
            atr(me, "NoIdentificacion", m.noIdentificacion);
            opc(me, "FraccionArancelaria", m.fraccionArancelaria);
            atr(me, "CantidadAduana", m.cantidadAduana.texto(3));
            opc(me, "UnidadAduana", m.unidadAduana.trimmed());
            atr(me, "ValorUnitarioAduana", m.valorUnitarioAduana.texto(v33_ ? 2 : 4));
            atr(me, "ValorDolares", m.valorDolares.texto(2));
        }
    }

    const Comprobante40& c_;
    const int dec_;
    const bool v33_;
    std::unique_ptr<xmlDoc, LiberaDoc> doc_;
    xmlNode* raiz_ = nullptr;
    xmlNode* complemento_ = nullptr;
    xmlNs* cfdi_ = nullptr;
    xmlNs* xsi_ = nullptr;
    QString ubicaciones_;
};

}  // namespace

CfdiSellado sellaComprobante(const Comprobante40& c, const QByteArray& llave, const QString& password)
{
    const std::unique_ptr<LlavePrivada> abierta = LlavePrivada::abre(llave, password);
    return sellaComprobante(c, abierta.get());
}

CfdiSellado sellaComprobante(const Comprobante40& c, const LlavePrivada* llave)
{
    CfdiSellado r;
    if (!llave) {
        r.errores << QStringLiteral("No se pudo sellar el comprobante: la llave del certificado %1 no se "
                                    "abrió con su contraseña.")
                         .arg(c.noCertificado);
        return r;
    }
    Escritor w(c);
    w.escribe();
    const ResultadoCadena cadena = cadenaOriginal(w.raiz());
    if (!cadena.ok()) {
        r.errores << QStringLiteral("Error de generación de Cadena Original: %1").arg(cadena.error);
        return r;
    }
    const QString sello = llave->firma(cadena.cadena, certFunciones::SHA256);
    if (sello.isEmpty()) {
        r.errores << QStringLiteral("No se pudo sellar el comprobante con la llave del certificado %1.")
                         .arg(c.noCertificado);
        return r;
    }
    xmlSetProp(w.raiz(), BAD_CAST "Sello", BAD_CAST sello.toLatin1().constData());
    xmlChar* buf = nullptr;
    int largo = 0;
    xmlDocDumpMemoryEnc(w.doc(), &buf, &largo, "UTF-8");
    r.xml = QByteArray(reinterpret_cast<const char*>(buf), largo);
    xmlFree(buf);
    r.cadena = cadena.cadena;
    r.sello = sello;
    r.version = nombreVersion(c);
    return r;
}

}  // namespace cfdi

namespace cfdi {

CfdiSellado emite(Comprobante40& c, const ContextoVerificacion& ctx, const QByteArray& llave,
                  const QString& password)
{
    aplicaReglasSat(c);
    calculaTotales(c);
    CfdiSellado r;
    r.errores = verificaPreTimbrado(c, ctx);
    if (!r.errores.isEmpty()) return r;
    return sellaComprobante(c, llave, password);
}

CfdiSellado emite(Comprobante40& c, const ContextoVerificacion& ctx, const LlavePrivada* llave)
{
    aplicaReglasSat(c);
    calculaTotales(c);
    CfdiSellado r;
    r.errores = verificaPreTimbrado(c, ctx);
    if (!r.errores.isEmpty()) return r;
    return sellaComprobante(c, llave);
}

}  // namespace cfdi
