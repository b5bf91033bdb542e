#include "cfdi/Pagos20.h"

#include "cfdi/Comprobante40.h"

#include <QRegularExpression>
#include <libxml/tree.h>

#include <algorithm>

namespace cfdi {

namespace {

using Largo = __int128;

// Quotients by an equivalence are summed in millionths of a millionth and rounded once,
// with the rule of redondea (half away from zero): a per-document rounding would let a
// payment's summary drift from what the SAT recomputes from the documents.
constexpr std::int64_t kPico = 1'000'000'000'000;

Largo aPico(Importe v)
{
    return static_cast<Largo>(v.micros()) * Importe::kEscala;
}

Largo divide(Largo a, Largo b)
{
    const bool negativo = (a < 0) != (b < 0);
    const Largo x = a < 0 ? -a : a;
    const Largo y = b < 0 ? -b : b;
    const Largo q = (2 * x + y) / (2 * y);
    return negativo ? -q : q;
}

// The amount in the payment's currency of an amount in the document's.
Largo entreEquivalencia(Importe v, Equivalencia e)
{
    // A missing rate leaves no amount; the checks refuse the document.
    if (e.unidades() <= 0) return 0;
    return divide(aPico(v) * Equivalencia::kEscala, e.unidades());
}

Importe desdePico(Largo pico, int decimales)
{
    Largo paso = kPico;
    for (int d = 0; d < decimales; ++d) paso /= 10;
    const Largo q = divide(pico, paso);
    Largo micros = q;
    for (int d = decimales; d < 6; ++d) micros *= 10;
    return Importe::deMicros(static_cast<std::int64_t>(micros));
}

constexpr int kDecimalesTasa = 6;
// The payment summary keeps the six decimals the complement allows: the totals in pesos
// are computed from it and must match the SAT's recomputation.
constexpr int kDecimalesP = 6;

// The factor as the SAT's catalog spells it, whatever the letter case of the tax table.
QString factorSat(const QString& f)
{
    for (const char* x : {"Tasa", "Cuota", "Exento"})
        if (f.trimmed().compare(QLatin1String(x), Qt::CaseInsensitive) == 0) return QLatin1String(x);
    return f.trimmed();
}

bool mismoFactor(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

Equivalencia Equivalencia::deTipoCambio(Importe tipoCambio)
{
    return deUnidades(tipoCambio.micros() * (kEscala / Importe::kEscala));
}

std::optional<Equivalencia> Equivalencia::reciprocaDe(Importe tipoCambio)
{
    if (tipoCambio <= Importe()) return std::nullopt;
    const Largo u = divide(static_cast<Largo>(kEscala) * Importe::kEscala, tipoCambio.micros());
    if (u <= 0) return std::nullopt;
    return deUnidades(static_cast<std::int64_t>(u));
}

std::optional<Equivalencia> Equivalencia::deTexto(QStringView texto)
{
    static const QRegularExpression forma(QStringLiteral("^([0-9]{1,8})(\\.([0-9]{1,10}))?$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    std::int64_t u = m.captured(1).toLongLong() * kEscala;
    const QString fraccion = m.captured(3).leftJustified(10, QLatin1Char('0'));
    u += fraccion.toLongLong();
    return deUnidades(u);
}

QString Equivalencia::texto() const
{
    const std::int64_t entero = u_ / kEscala;
    QString fraccion = QString::number(u_ % kEscala).rightJustified(10, QLatin1Char('0'));
    while (fraccion.endsWith(QLatin1Char('0'))) fraccion.chop(1);
    return fraccion.isEmpty() ? QString::number(entero) : QStringLiteral("%1.%2").arg(entero).arg(fraccion);
}

void calculaPagos(Pagos20& p)
{
    Largo montoTotal = 0;
    Largo retIva = 0, retIsr = 0, retIeps = 0;
    bool hayRetIva = false, hayRetIsr = false, hayRetIeps = false;
    struct Iva {
        Largo base = 0, importe = 0;
        bool hay = false;
    } iva16, iva8, iva0, ivaExento;
    const Importe tasa16 = Importe::deMicros(160'000), tasa8 = Importe::deMicros(80'000);

    for (Pago& pago : p.pagos) {
        const int decP = numeroDecimales(pago.monedaP);
        pago.tipoCambioP = pago.monedaP == QLatin1String("MXN") ? Importe::deEntero(1) : redondea(pago.tipoCambioP, 6);
        Largo monto = 0;
        struct Grupo {
            bool retencion;
            QString impuesto, tipoFactor;
            Importe tasa;
            Largo base = 0, importe = 0;
        };
        std::vector<Grupo> grupos;
        for (DoctoRelacionado& d : pago.doctos) {
            const int decDR = numeroDecimales(d.monedaDR);
            d.impSaldoAnt = redondea(d.impSaldoAnt, decDR);
            d.impPagado = redondea(d.impPagado, decDR);
            // The balance left is the one the SAT computes from the two amounts written.
            d.impSaldoInsoluto = d.impSaldoAnt - d.impPagado;
            monto += entreEquivalencia(d.impPagado, d.equivalenciaDR);
            d.escritos.clear();
            for (ImpuestoDR i : d.impuestos) {
                i.base = redondea(i.base, std::clamp(p.decimalesDR, 0, 6));
                if (i.base <= p.umbralBase) continue;
                i.tasa = redondea(i.tasa, kDecimalesTasa);
                i.tipoFactor = factorSat(i.tipoFactor);
                i.importe = !i.retencion && i.exento() ? Importe() : redondea(i.importe, std::clamp(p.decimalesDR, 0, 6));
                d.escritos.push_back(i);
                // Withholdings: one per tax; transfers: one per tax, factor and rate.
                Grupo* g = nullptr;
                for (Grupo& x : grupos)
                    if (x.retencion == i.retencion && x.impuesto == i.impuesto
                        && (i.retencion || (mismoFactor(x.tipoFactor, i.tipoFactor) && (i.exento() || x.tasa == i.tasa))))
                        g = &x;
                if (!g) {
                    grupos.push_back({i.retencion, i.impuesto, i.tipoFactor, i.exento() ? Importe() : i.tasa});
                    g = &grupos.back();
                }
                g->base += entreEquivalencia(i.base, d.equivalenciaDR);
                g->importe += entreEquivalencia(i.importe, d.equivalenciaDR);
            }
            d.objetoImpDR = d.escritos.empty() ? QStringLiteral("01") : QStringLiteral("02");
        }
        pago.monto = desdePico(monto, decP);
        montoTotal += static_cast<Largo>(pago.monto.micros()) * pago.tipoCambioP.micros();
        pago.retenciones.clear();
        pago.traslados.clear();
        for (const Grupo& g : grupos) {
            const Importe importe = desdePico(g.importe, kDecimalesP);
            const Largo pesos = static_cast<Largo>(importe.micros()) * pago.tipoCambioP.micros();
            if (g.retencion) {
                pago.retenciones.push_back({g.impuesto, importe});
                if (g.impuesto == QLatin1String("001")) { retIsr += pesos; hayRetIsr = true; }
                else if (g.impuesto == QLatin1String("002")) { retIva += pesos; hayRetIva = true; }
                else if (g.impuesto == QLatin1String("003")) { retIeps += pesos; hayRetIeps = true; }
                continue;
            }
            TrasladoP t{g.impuesto, g.tipoFactor, g.tasa, desdePico(g.base, kDecimalesP), importe};
            pago.traslados.push_back(t);
            if (t.impuesto != QLatin1String("002")) continue;
            Iva* destino = nullptr;
            if (t.exento()) destino = &ivaExento;
            else if (t.tasa == tasa16) destino = &iva16;
            else if (t.tasa == tasa8) destino = &iva8;
            else if (t.tasa.esCero()) destino = &iva0;
            if (!destino) continue;
            destino->hay = true;
            destino->base += static_cast<Largo>(t.base.micros()) * pago.tipoCambioP.micros();
            destino->importe += pesos;
        }
    }

    TotalesPagos& t = p.totales;
    t = TotalesPagos{};
    const auto pesos = [](Largo v) { return desdePico(v, 2); };
    if (hayRetIva) t.retencionesIVA = pesos(retIva);
    if (hayRetIsr) t.retencionesISR = pesos(retIsr);
    if (hayRetIeps) t.retencionesIEPS = pesos(retIeps);
    if (iva16.hay) { t.baseIVA16 = pesos(iva16.base); t.impuestoIVA16 = pesos(iva16.importe); }
    if (iva8.hay) { t.baseIVA8 = pesos(iva8.base); t.impuestoIVA8 = pesos(iva8.importe); }
    if (iva0.hay) { t.baseIVA0 = pesos(iva0.base); t.impuestoIVA0 = pesos(iva0.importe); }
    if (ivaExento.hay) t.baseIVAExento = pesos(ivaExento.base);
    t.montoTotalPagos = pesos(montoTotal);
}

QStringList verificaPagos(const Pagos20& p)
{
    QStringList f;
    if (p.pagos.empty()) f << QStringLiteral("El recibo de pago no tiene pagos.");
    static const QRegularExpression uuid(
        QStringLiteral("^[a-fA-F0-9]{8}-[a-fA-F0-9]{4}-[a-fA-F0-9]{4}-[a-fA-F0-9]{4}-[a-fA-F0-9]{12}$"));
    for (size_t n = 0; n < p.pagos.size(); ++n) {
        const Pago& pago = p.pagos[n];
        const QString np = QString::number(n + 1);
        if (!pago.fechaPago.isValid()) f << QStringLiteral("La fecha del pago %1 no es válida.").arg(np);
        if (pago.formaDePagoP.trimmed().isEmpty())
            f << QStringLiteral("Falta la forma de pago del pago %1.").arg(np);
        else if (pago.formaDePagoP == QLatin1String("99"))
            f << QStringLiteral("La forma de pago del pago %1 no puede ser 99 (Por definir).").arg(np);
        if (pago.monedaP.trimmed().isEmpty() || pago.monedaP == QLatin1String("XXX"))
            f << QStringLiteral("La moneda del pago %1 no es válida (\"%2\").").arg(np, pago.monedaP);
        if (pago.tipoCambioP <= Importe())
            f << QStringLiteral("El tipo de cambio del pago %1 debe ser mayor que cero.").arg(np);
        if (pago.doctos.empty()) f << QStringLiteral("El pago %1 no tiene documentos relacionados.").arg(np);
        if (pago.monto <= Importe()) f << QStringLiteral("El monto del pago %1 debe ser mayor que cero.").arg(np);
        for (const DoctoRelacionado& d : pago.doctos) {
            const QString doc = (d.serie.trimmed() + QLatin1Char(' ') + d.folio).trimmed();
            const int dec = numeroDecimales(d.monedaDR);
            if (!uuid.match(d.idDocumento.trimmed()).hasMatch())
                f << QStringLiteral("El documento %1 no tiene el UUID de su CFDI (\"%2\").").arg(doc, d.idDocumento);
            if (d.monedaDR.trimmed().isEmpty() || d.monedaDR == QLatin1String("XXX"))
                f << QStringLiteral("La moneda del documento %1 no es válida (\"%2\").").arg(doc, d.monedaDR);
            if (d.equivalenciaDR.unidades() <= 0)
                f << QStringLiteral("No hay equivalencia entre la moneda del documento %1 (%2) y la del pago (%3); "
                                    "revise el tipo de cambio.").arg(doc, d.monedaDR, pago.monedaP);
            else if (d.monedaDR == pago.monedaP && d.equivalenciaDR != Equivalencia::uno())
                f << QStringLiteral("El documento %1 está en la moneda del pago; su equivalencia debe ser 1.").arg(doc);
            if (d.numParcialidad < 1)
                f << QStringLiteral("El número de parcialidad del documento %1 debe ser 1 o mayor.").arg(doc);
            if (d.impSaldoAnt <= Importe())
                f << QStringLiteral("El saldo anterior del documento %1 debe ser mayor que cero.").arg(doc);
            if (d.impPagado <= Importe())
                f << QStringLiteral("El importe pagado al documento %1 debe ser mayor que cero.").arg(doc);
            else if (d.impSaldoInsoluto < Importe())
                f << QStringLiteral("El importe pagado al documento %1 (%2) excede su saldo anterior (%3).")
                         .arg(doc, d.impPagado.texto(dec), d.impSaldoAnt.texto(dec));
            for (const ImpuestoDR& i : d.escritos)
                if (i.impuesto.trimmed().isEmpty() || i.tipoFactor.trimmed().isEmpty())
                    f << QStringLiteral("Un impuesto del documento %1 no tiene clave o tipo de factor del SAT.").arg(doc);
        }
    }
    return f;
}

namespace {

void atr(xmlNode* n, const char* nombre, const QString& valor)
{
    xmlNewProp(n, BAD_CAST nombre, BAD_CAST valor.toUtf8().constData());
}

void opc(xmlNode* n, const char* nombre, const std::optional<Importe>& v)
{
    if (v) atr(n, nombre, v->texto(2));
}

}  // namespace

void escribePagos20(xmlNode* complemento, xmlNs* ns, const Pagos20& p)
{
    const auto hijo = [ns](xmlNode* padre, const char* nombre) {
        return xmlNewChild(padre, ns, BAD_CAST nombre, nullptr);
    };
    xmlNode* pagos = hijo(complemento, "Pagos");
    atr(pagos, "Version", QStringLiteral("2.0"));
    xmlNode* tot = hijo(pagos, "Totales");
    const TotalesPagos& t = p.totales;
    opc(tot, "TotalRetencionesIVA", t.retencionesIVA);
    opc(tot, "TotalRetencionesISR", t.retencionesISR);
    opc(tot, "TotalRetencionesIEPS", t.retencionesIEPS);
    opc(tot, "TotalTrasladosBaseIVA16", t.baseIVA16);
    opc(tot, "TotalTrasladosImpuestoIVA16", t.impuestoIVA16);
    opc(tot, "TotalTrasladosBaseIVA8", t.baseIVA8);
    opc(tot, "TotalTrasladosImpuestoIVA8", t.impuestoIVA8);
    opc(tot, "TotalTrasladosBaseIVA0", t.baseIVA0);
    opc(tot, "TotalTrasladosImpuestoIVA0", t.impuestoIVA0);
    opc(tot, "TotalTrasladosBaseIVAExento", t.baseIVAExento);
    atr(tot, "MontoTotalPagos", t.montoTotalPagos.texto(2));

    for (const Pago& pago : p.pagos) {
        xmlNode* e = hijo(pagos, "Pago");
        atr(e, "FechaPago", pago.fechaPago.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        atr(e, "FormaDePagoP", pago.formaDePagoP);
        atr(e, "MonedaP", pago.monedaP);
        atr(e, "TipoCambioP", pago.monedaP == QLatin1String("MXN") ? QStringLiteral("1") : pago.tipoCambioP.texto(4));
        atr(e, "Monto", pago.monto.texto(numeroDecimales(pago.monedaP)));
        for (const DoctoRelacionado& d : pago.doctos) {
            const int dec = numeroDecimales(d.monedaDR);
            xmlNode* x = hijo(e, "DoctoRelacionado");
            atr(x, "IdDocumento", d.idDocumento.trimmed());
            if (!d.serie.trimmed().isEmpty()) atr(x, "Serie", d.serie.trimmed());
            if (!d.folio.trimmed().isEmpty()) atr(x, "Folio", d.folio.trimmed());
            atr(x, "MonedaDR", d.monedaDR);
            atr(x, "EquivalenciaDR", d.equivalenciaDR.texto());
            atr(x, "NumParcialidad", QString::number(d.numParcialidad));
            atr(x, "ImpSaldoAnt", d.impSaldoAnt.texto(dec));
            atr(x, "ImpPagado", d.impPagado.texto(dec));
            atr(x, "ImpSaldoInsoluto", d.impSaldoInsoluto.texto(dec));
            atr(x, "ObjetoImpDR", d.objetoImpDR);
            if (d.escritos.empty()) continue;
            xmlNode* imps = hijo(x, "ImpuestosDR");
            xmlNode* ret = nullptr;
            xmlNode* tras = nullptr;
            for (const ImpuestoDR& i : d.escritos)
                if (i.retencion && !ret) ret = hijo(imps, "RetencionesDR");
            for (const ImpuestoDR& i : d.escritos)
                if (!i.retencion && !tras) tras = hijo(imps, "TrasladosDR");
            for (const ImpuestoDR& i : d.escritos) {
                xmlNode* r = hijo(i.retencion ? ret : tras, i.retencion ? "RetencionDR" : "TrasladoDR");
                atr(r, "BaseDR", i.base.texto(p.decimalesDR));
                atr(r, "ImpuestoDR", i.impuesto);
                atr(r, "TipoFactorDR", i.tipoFactor);
                if (i.retencion || !i.exento()) {
                    atr(r, "TasaOCuotaDR", i.tasa.texto(kDecimalesTasa));
                    atr(r, "ImporteDR", i.importe.texto(p.decimalesDR));
                }
            }
        }
        if (pago.retenciones.empty() && pago.traslados.empty()) continue;
        xmlNode* imps = hijo(e, "ImpuestosP");
        if (!pago.retenciones.empty()) {
            xmlNode* r = hijo(imps, "RetencionesP");
            for (const RetencionP& x : pago.retenciones) {
                xmlNode* y = hijo(r, "RetencionP");
                atr(y, "ImpuestoP", x.impuesto);
                atr(y, "ImporteP", x.importe.texto(kDecimalesP));
            }
        }
        if (!pago.traslados.empty()) {
            xmlNode* r = hijo(imps, "TrasladosP");
            for (const TrasladoP& x : pago.traslados) {
                xmlNode* y = hijo(r, "TrasladoP");
                atr(y, "BaseP", x.base.texto(kDecimalesP));
                atr(y, "ImpuestoP", x.impuesto);
                atr(y, "TipoFactorP", x.tipoFactor);
                if (!x.exento()) {
                    atr(y, "TasaOCuotaP", x.tasa.texto(kDecimalesTasa));
                    atr(y, "ImporteP", x.importe.texto(kDecimalesP));
                }
            }
        }
    }
}

}  // namespace cfdi
