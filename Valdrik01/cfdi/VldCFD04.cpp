// CFDI 4.0 global invoice to the public in general: each line of the document stands for
// one delivery note, with the note's tax shares saved beside it; the period comes from the
// document. A note with a negative amount (goods brought back) cannot be a concept of its
// own: the SAT takes no negative amounts, so it is taken off the notes with the same taxes
// as a discount.
#include "cfdi/Comprobante40.h"
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <algorithm>
#include <map>

namespace {

cfdi::Importe importe(const FbQuery& q, const char* campo)
{
    return cfdi::Importe::deDouble(q.fieldByName(QLatin1String(campo)).asDouble());
}

QString texto(const FbQuery& q, const char* campo)
{
    return q.fieldByName(QLatin1String(campo)).asString().trimmed();
}

bool mismosImpuestos(const cfdi::Concepto& a, const cfdi::Concepto& b)
{
    const auto igual = [](const std::vector<cfdi::ImpuestoConcepto>& x, const std::vector<cfdi::ImpuestoConcepto>& y) {
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i].impuesto != y[i].impuesto || x[i].tipoFactor.compare(y[i].tipoFactor, Qt::CaseInsensitive) != 0
                || cfdi::redondea(x[i].tasa, 6) != cfdi::redondea(y[i].tasa, 6))
                return false;
        return true;
    };
    return igual(a.traslados, b.traslados) && igual(a.retenciones, b.retenciones);
}

// Takes each negative note off the positive notes with the same taxes, the largest first.
// The message when some of it is left over (empty when all of it was taken).
QString descuentaNegativas(std::vector<cfdi::Concepto>& conceptos)
{
    std::vector<cfdi::Concepto> positivos, negativos;
    for (cfdi::Concepto& k : conceptos) {
        cfdi::Concepto copia = k;
        copia.valorUnitario = cfdi::redondea(k.valorUnitario, 2);
        copia.descuento = cfdi::redondea(k.descuento, 2);
        (copia.valorUnitario - copia.descuento < cfdi::Importe() ? negativos : positivos).push_back(copia);
    }
    for (const cfdi::Concepto& n : negativos) {
        cfdi::Importe resta = -(n.valorUnitario - n.descuento);
        std::vector<cfdi::Concepto*> candidatos;
        for (cfdi::Concepto& p : positivos)
            if (mismosImpuestos(p, n)) candidatos.push_back(&p);
        std::stable_sort(candidatos.begin(), candidatos.end(), [](const cfdi::Concepto* a, const cfdi::Concepto* b) {
            return a->valorUnitario - a->descuento > b->valorUnitario - b->descuento;
        });
        for (cfdi::Concepto* p : candidatos) {
            const cfdi::Importe cabe = p->valorUnitario - p->descuento;
            const cfdi::Importe toma = std::min(cabe, resta);
            p->descuento += toma;
            resta -= toma;
            if (resta.esCero()) break;
        }
        if (!resta.esCero())
            return QStringLiteral("La nota %1 tiene un importe negativo que excede las notas con sus mismos impuestos "
                                  "(faltan %2); emita un CFDI de egreso por ella.")
                .arg(n.noIdentificacion, resta.texto(2));
    }
    // A note wholly taken off by a return adds nothing, and a tax over a base of zero
    // would be refused.
    std::erase_if(positivos, [](const cfdi::Concepto& k) { return (k.valorUnitario - k.descuento).esCero(); });
    conceptos = positivos;
    return QString();
}

}  // namespace

QByteArray cCFD::generarXMLCFDv40FacGlobal(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                           bool)
{
    return generaGlobal(tipo, serie, noDocto, cfdi::FormaCfdi::V40);
}

QByteArray cCFD::generarXMLCFDv33FacGlobal(long tipo, const QString& serie, long noDocto, const QString&, bool, bool,
                                           bool)
{
    return generaGlobal(tipo, serie, noDocto, cfdi::FormaCfdi::V33);
}

QByteArray cCFD::generaGlobal(long tipo, const QString& serie, long noDocto, cfdi::FormaCfdi formaCfdi)
{
    exito = false;
    const bool v33 = formaCfdi == cfdi::FormaCfdi::V33;
    const Instalacion& in = *instalacion;
    FbDatabase& db = query->database();
    cfdi::Comprobante40 c;
    c.forma = formaCfdi;
    long fecha = 0;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select d.Fecha, d.HoraFin, d.RegFed, d.Nombre, d.FACGLOAnnio, d.FACGLOPeriodo, d.FACGLOMeses, "
                                "p.ClaveSAT as formapagosat from %1 d left join %2 p on p.Codigo = d.MetodoPago "
                                "where d.Tipo = :tipo and d.Serie = :serie and d.NoDocto = :nodocto")
                     .arg(tabla("DOCTO_"), tabla("TPPGO_")));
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
        c.fecha = QDateTime(Fec2Date(static_cast<int>(fecha)), hora.isValid() ? hora : QTime(0, 0));
        c.serie = serie.trimmed();
        c.folio = QString::number(noDocto);
        c.tipoDeComprobante = QStringLiteral("I");
        c.metodoPago = QStringLiteral("PUE");
        const QString forma = texto(q, "formapagosat");
        c.formaPago = forma.isEmpty() ? QStringLiteral("99") : forma;
        // CFDI 3.3 has no period: grouping the sales is the capture's business.
        if (!v33)
            c.informacionGlobal = cfdi::InformacionGlobal{texto(q, "FACGLOPeriodo"), texto(q, "FACGLOMeses"),
                                                          q.fieldByName(QStringLiteral("FACGLOAnnio")).asInteger()};
        const int dePedido = in.FEDECodPos.trimmed().toInt();
        c.lugarExpedicion = QString::number(std::max(0, dePedido >= 1 ? dePedido : in.FEDFCodPos.trimmed().toInt()))
                                .rightJustified(5, QLatin1Char('0'));
        c.emisor.rfc = borraEspaciosExtras(borraGuiones(RFCFiscal));
        c.emisor.nombre = borraEspaciosExtras(in.FENombreFiscalXML);
        c.emisor.regimenFiscal = borraEspaciosExtras(in.FE33RegFiscal);
        // The public in general: the generic RFC's fixed name, regime, use and postal code.
        c.receptor.rfc = borraEspaciosExtras(borraGuiones(q.fieldByName(QStringLiteral("RegFed")).asString()));
        if (v33) {
            // 3.3: the receiver as the document names it, its use to be defined.
            c.receptor.nombre = borraEspaciosExtras(q.fieldByName(QStringLiteral("Nombre")).asString());
            c.receptor.usoCFDI = QStringLiteral("P01");
        } else {
            c.receptor.usoCFDI = QStringLiteral("S01");
            c.receptor.regimenFiscal = QStringLiteral("616");
            c.receptor.domicilioFiscal = c.lugarExpedicion;
        }
        q.close();

        // The tax shares of each note; a share without a tax code is no tax.
        std::map<int, std::vector<std::pair<bool, cfdi::ImpuestoConcepto>>> impuestos;
        q.setSQL(QStringLiteral(
                     "select r.Linea, r.TImRe, r.Tasa, r.Base, "
                     "case when r.TImRe = 1 then w.ClaveSAT else i.ClaveSAT end as clavesat, "
                     "case when r.TImRe = 1 then w.FactorSAT else i.FactorSAT end as factorsat "
                     "from %1 r left join %2 i on r.TImRe = 0 and i.Codigo = r.CodImpRet "
                     "left join %3 w on r.TImRe = 1 and w.Codigo = r.CodImpRet "
                     "where r.Tipo = :tipo and r.Serie = :serie and r.NoDocto = :nodocto and r.CodImpRet > 0 "
                     "order by r.Linea, r.TImRe desc, r.Renglon")
                     .arg(tabla("MIMRE_"), tabla("IMPTO_"), tabla("CLIDE_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie).toUpper());
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next()) {
            const bool retencion = q.fieldByName(QStringLiteral("TImRe")).asInteger() == 1;
            cfdi::ImpuestoConcepto i{texto(q, "clavesat"), texto(q, "factorsat"), importe(q, "Tasa"), {}, {}};
            impuestos[q.fieldByName(QStringLiteral("Linea")).asInteger()].push_back({retencion, i});
        }
        q.close();

        q.setSQL(QStringLiteral("select m.Linea, m.CodArt, m.MNMonto, m.MNIDescto from %1 m "
                                "where m.Tipo = :tipo and m.Serie = :serie and m.NoDocto = :nodocto order by m.Linea")
                     .arg(tabla("MOVTO_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        for (q.open(); !q.eof(); q.next()) {
            cfdi::Concepto k;
            k.claveProdServ = QStringLiteral("01010101");
            k.noIdentificacion = texto(q, "CodArt");
            k.cantidad = cfdi::Importe::deEntero(1);
            k.claveUnidad = QStringLiteral("ACT");
            k.descripcion = QStringLiteral("Venta");
            k.valorUnitario = importe(q, "MNMonto");
            k.descuento = importe(q, "MNIDescto");
            for (const auto& [retencion, i] : impuestos[q.fieldByName(QStringLiteral("Linea")).asInteger()])
                (retencion ? k.retenciones : k.traslados).push_back(i);
            c.conceptos.push_back(k);
        }
        tr.commit();
    } catch (const FbError& e) {
        mensaje = QStringLiteral("++ Error: No se pudo leer la factura global: %1").arg(e.mensaje());
        return QByteArray();
    }
    c.decimalesRedondeo = 0;
    const QString sobrante = descuentaNegativas(c.conceptos);
    if (!sobrante.isEmpty()) {
        mensaje = sobrante;
        return QByteArray();
    }
    if (in.cfdiDonatActivar == 1)
        c.donatarias = cfdi::Donatarias{in.cfdiDonatnoAutorizacion.trimmed(),
                                        Fec2Date(in.cfdiDonatfechaAutorizacion.trimmed().toInt()),
                                        in.cfdiDonatleyenda};
    // Any other kind issued as a global invoice has no tag of its own in the file name.
    const bool factura = tipo == cfdi::tipodoc::Factura || tipo == cfdi::tipodoc::FacturaGlobal;
    return sellaYGuarda(c, tipo, serie, noDocto, fecha, nullptr, false,
                        factura ? std::nullopt : std::optional<QString>(QString()));
}
