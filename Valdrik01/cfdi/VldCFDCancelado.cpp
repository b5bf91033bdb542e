// Cancelled-document placeholders: the temporary copy under series "TCANC" through
// which a cancelled CFDI is printed again, with its lines rebuilt from the stored XML.
//
// A copy and its lines carry the server's time of making in MFECHA: the periodic
// clean-up removes copies older than half an hour by that column, so a copy being
// printed is never taken and an abandoned one goes with all its lines. Two workstations
// that number a copy at the same moment meet at the key; the loser numbers again.
#include "cfdi/VldCFD.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <optional>

namespace {

const QString kSerieCopia = QStringLiteral("TCANC");

QString atributo(const xmlNode* n, const char* nombre)
{
    xmlChar* v = xmlGetProp(n, BAD_CAST nombre);
    const QString s = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    if (v) xmlFree(v);
    return s;
}

bool tiene(const xmlNode* n, const char* nombre)
{
    return xmlHasProp(n, BAD_CAST nombre) != nullptr;
}

// The first child element whose qualified name (prefix:local) or local name is `nombre`.
const xmlNode* hijo(const xmlNode* n, const QString& nombre)
{
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        const QString local = QString::fromUtf8(reinterpret_cast<const char*>(c->name));
        const QString prefijo = c->ns && c->ns->prefix ? QString::fromUtf8(reinterpret_cast<const char*>(c->ns->prefix))
                                                       : QString();
        if ((prefijo.isEmpty() ? local : prefijo + QLatin1Char(':') + local) == nombre) return c;
        if (!nombre.contains(QLatin1Char(':')) && local == nombre) return c;
    }
    return nullptr;
}

void registraError(const QString& texto, long tipo, const QString& serie, long noDocto)
{
    if (DMValdrik && DMValdrik->logActividad)
        DMValdrik->logActividad->guardaRegistro(2, texto, QStringLiteral("VldCFD"), 0, QString(),
                                                static_cast<int>(tipo), serie.trimmed(), static_cast<int>(noDocto));
}

}  // namespace

bool cCFD::regeneraCancelado(const QString& serie, long noDocto)
{
    serieCopia = kSerieCopia;
    confirma();
    FbDatabase& db = query->database();
    const QString docto = tabla("DOCTO_");
    const QString movto = tabla("MOVTO_");
    {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        try {
            q.setSQL(QStringLiteral("select CliPro from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                         .arg(docto));
            q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
            q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
            q.open();
            const bool cancelado = !q.eof() && q.fieldByName(QStringLiteral("CliPro")).asInteger() == cfdi::kClienteCancelado;
            tr.commit();
            if (!cancelado) return false;
        } catch (const FbError& e) {
            registraError(e.mensaje(), tipo, serie, noDocto);
            throw cfdi::ErrorCfdi(QStringLiteral("No se pudo leer el documento cancelado: %1").arg(e.mensaje()));
        }
    }

    // The header copy, numbered again when another workstation took the number.
    const QString columnas = QStringLiteral(
        "FECHA, CLIPRO, VENDEDOR, ALMORI, HORAFIN, NOMBRE, DOMICI, POBLAC, REGFED, MUSUARIO, FEXML, FECADORIG, "
        "FESELLO, FENOAPROB, FENOCERT, FEANIOAPROB, FEMONTO, FEIMPTO, FEFECCAN, CODBARRABIDI, CFDISERIE, "
        "CFDINODOCTO, CFDIFECHA, CFDIHORA, CFDIVERSIONTIMBRE, CFDIUUID, CFDIFECHATIMBRADO, CFDIHORATIMBRADO, "
        "CFDINOCERTSAT, CFDISELLOSAT, CFDICADORIGTIMBRE, METODOPAGO, NUMCTAPAGO, FEPROVEEDOR, FEAMBIENTE, FEVERSION");
    QByteArray xml;
    double version = 0;
    // The copy's number is max+1 inside the copy's own unit, and the header insert reserves
    // it; a key taken meanwhile by another workstation runs the step again from its
    // savepoint, which sees the other's number.
    std::optional<UnidadTrabajo> unidad;
    try {
        unidad.emplace(db);
        FbQuery q(db, &unidad->transaccion());
        unidad->ejecuta([&] {
            q.setSQL(QStringLiteral("select coalesce(max(NoDocto), 0) + 1 as Siguiente from %1 where Tipo = :tipo and "
                                    "Serie = :serie").arg(docto));
            q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            q.paramByName(QStringLiteral("serie")).setString(kSerieCopia);
            q.open();
            noDoctoCopia = q.fieldByName(QStringLiteral("Siguiente")).asInteger();
            q.close();
            q.setSQL(QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, MFECHA, %2) select :tipo, :copia, :numero, "
                                    "current_timestamp, %2 from %1 where Tipo = :tipo2 and Serie = :serie and "
                                    "NoDocto = :nodocto").arg(docto, columnas));
            q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            q.paramByName(QStringLiteral("copia")).setString(kSerieCopia);
            q.paramByName(QStringLiteral("numero")).setInteger(noDoctoCopia);
            q.paramByName(QStringLiteral("tipo2")).setInteger(tipo);
            q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
            q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
            q.execute();
            q.setSQL(QStringLiteral("select FEXML, FEVERSION from %1 where Tipo = :tipo and Serie = :serie and "
                                    "NoDocto = :nodocto").arg(docto));
            q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            q.paramByName(QStringLiteral("serie")).setString(kSerieCopia);
            q.paramByName(QStringLiteral("nodocto")).setInteger(noDoctoCopia);
            q.open();
            xml = q.fieldByName(QStringLiteral("FEXML")).asBytes();
            version = q.fieldByName(QStringLiteral("FEVERSION")).asDouble();
            q.close();
        }, true);
    } catch (const FbError& e) {
        registraError(e.mensaje(), tipo, serie, noDocto);
        throw cfdi::ErrorCfdi(QStringLiteral("No se pudo preparar la copia del documento cancelado: %1")
                                  .arg(e.mensaje()));
    }

    FbQuery q(db, &unidad->transaccion());
    const auto inserta = [&](int linea, const QString& codArt, double cant, double punit, double monto, double descto,
                             double impto1, const QVariantList& pago) {
        try {
            q.setSQL(QStringLiteral(
                         "insert into %1 (TIPO, SERIE, NODOCTO, LINEA, CODART, ALMCEN, CANT1, CANT2, DIVISA, TCAMBIO, "
                         "PUNIT, MONTO, IDESCTO, IMPTO1, IMPTO2, MNPUNIT, MNMONTO, MNIDESCTO, MNIMPTO1, MNIMPTO2, "
                         "RPTIPO, RPSERIE, RPNODOCTO, RPSALDOANT, RPNUMPAGO, RPSALDONVO, MUSUARIO, MFECHA) values "
                         "(:tipo, :serie, :nodocto, :linea, :codart, 0, :cant, 0, 0, 1, :punit, :monto, :descto, "
                         ":impto1, 0, :punit2, :monto2, :descto2, :impto12, 0, :rptipo, :rpserie, :rpnodocto, "
                         ":rpsaldoant, :rpnumpago, :rpsaldonvo, :usuario, current_timestamp)")
                         .arg(movto));
            q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
            q.paramByName(QStringLiteral("serie")).setString(kSerieCopia);
            q.paramByName(QStringLiteral("nodocto")).setInteger(noDoctoCopia);
            q.paramByName(QStringLiteral("linea")).setInteger(linea);
            q.paramByName(QStringLiteral("codart")).setString(codArt);
            q.paramByName(QStringLiteral("cant")).setDouble(cant);
            q.paramByName(QStringLiteral("punit")).setDouble(punit);
            q.paramByName(QStringLiteral("monto")).setDouble(monto);
            q.paramByName(QStringLiteral("descto")).setDouble(descto);
            q.paramByName(QStringLiteral("impto1")).setDouble(impto1);
            // The exchange rate of a rebuilt line is 1: national amounts equal the others.
            q.paramByName(QStringLiteral("punit2")).setDouble(punit);
            q.paramByName(QStringLiteral("monto2")).setDouble(monto);
            q.paramByName(QStringLiteral("descto2")).setDouble(descto);
            q.paramByName(QStringLiteral("impto12")).setDouble(impto1);
            for (int i = 0; i < 6; ++i) {
                static const char* const n[] = {"rptipo", "rpserie", "rpnodocto", "rpsaldoant", "rpnumpago", "rpsaldonvo"};
                FbParam& p = q.paramByName(QLatin1String(n[i]));
                if (i < pago.size()) p.set(pago.at(i));
                else p.setNull();
            }
            q.paramByName(QStringLiteral("usuario")).setString(UsuarioActual.left(20));
            q.execute();
            return true;
        } catch (const FbError& e) {
            registraError(e.mensaje(), tipo, serie, noDocto);
            return false;
        }
    };
    const auto impuesto1 = [&](const QString& codArt) {
        try {
            q.setSQL(QStringLiteral("select i.ImptoN from %1 a join %2 i on i.Codigo = a.Impto1 where a.Codigo = :codart")
                         .arg(tabla("ARTIC_"), tabla("IMPTO_")));
            q.paramByName(QStringLiteral("codart")).setString(codArt);
            q.open();
            const double t = q.eof() ? 0 : q.fieldByName(QStringLiteral("ImptoN")).asDouble();
            q.close();
            return t;
        } catch (const FbError&) {
            return 0.0;
        }
    };

    bool rehecho = false;
    cfdi::DocXml doc(xml.isEmpty() ? nullptr
                                   : xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "cancelado.xml",
                                                   nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (raiz && tipo == cfdi::tipodoc::ReciboPago) {
        const QString pre = version < 4 ? QStringLiteral("pago10") : QStringLiteral("pago20");
        const xmlNode* pago = hijo(hijo(hijo(raiz, QStringLiteral("Complemento")), pre + QStringLiteral(":Pagos")),
                                   pre + QStringLiteral(":Pago"));
        if (pago) {
            rehecho = true;
            int linea = 0;
            for (const xmlNode* c = pago->children; c; c = c->next) {
                if (c->type != XML_ELEMENT_NODE) continue;
                const int posicion = linea++;
                const bool relacionado = xmlStrcmp(c->name, BAD_CAST "DoctoRelacionado") == 0 && c->ns && c->ns->prefix
                                         && QString::fromUtf8(reinterpret_cast<const char*>(c->ns->prefix)) == pre;
                if (!relacionado) continue;
                const QString serieRel = tiene(c, "Serie") ? atributo(c, "Serie") : QStringLiteral(" ");
                const long folio = atributo(c, "Folio").toLong();
                const double pagado = atributo(c, "ImpPagado").toDouble();
                inserta(posicion, serieRel.trimmed() + QString::number(folio), 1, pagado, pagado, 0, 0,
                        {600, serieRel, static_cast<qlonglong>(folio), atributo(c, "ImpSaldoAnt").toDouble(),
                         tiene(c, "NumParcialidad") ? atributo(c, "NumParcialidad").toInt() : 1,
                         atributo(c, "ImpSaldoInsoluto").toDouble()});
            }
        }
    } else if (raiz) {
        const bool v32 = tiene(raiz, "version");
        const xmlNode* conceptos = hijo(raiz, QStringLiteral("Conceptos"));
        if (conceptos) {
            rehecho = true;
            int linea = 0;
            for (const xmlNode* c = conceptos->children; c; c = c->next) {
                if (c->type != XML_ELEMENT_NODE) continue;
                const QString codArt = atributo(c, v32 ? "noIdentificacion" : "NoIdentificacion");
                const double monto = atributo(c, v32 ? "importe" : "Importe").toDouble();
                const double descto = v32 ? 0 : atributo(c, "Descuento").toDouble();
                inserta(linea++, codArt, atributo(c, v32 ? "cantidad" : "Cantidad").toDouble(),
                        atributo(c, v32 ? "valorUnitario" : "ValorUnitario").toDouble(), monto, descto,
                        impuesto1(codArt) * 0.01 * (monto - descto), {});
            }
            // The retentions: position 1 fills the second pair, any other the first.
            double monto[2] = {0, 0}, porcentaje[2] = {0, 0};
            const xmlNode* ret = hijo(hijo(raiz, QStringLiteral("Impuestos")), QStringLiteral("Retenciones"));
            if (ret) {
                int i = 0;
                for (const xmlNode* r = ret->children; r; r = r->next) {
                    if (r->type != XML_ELEMENT_NODE) continue;
                    const int par = i++ == 1 ? 1 : 0;
                    monto[par] = atributo(r, v32 ? "importe" : "Importe").toDouble();
                    try {
                        q.setSQL(QStringLiteral("select first 1 ImptoN from %1 where upper(Corto) = :corto")
                                     .arg(tabla("CLIDE_")));
                        q.paramByName(QStringLiteral("corto")).setString(atributo(r, v32 ? "impuesto" : "Impuesto").toUpper());
                        q.open();
                        if (!q.eof()) porcentaje[par] = q.fieldByName(QStringLiteral("ImptoN")).asDouble();
                        q.close();
                    } catch (const FbError&) {
                    }
                }
                try {
                    q.setSQL(QStringLiteral("update %1 set Retencion = :r1, PRetencion = :p1, Retencion2 = :r2, "
                                            "PRetencion2 = :p2 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                                 .arg(docto));
                    q.paramByName(QStringLiteral("r1")).setDouble(monto[0]);
                    q.paramByName(QStringLiteral("p1")).setDouble(porcentaje[0]);
                    q.paramByName(QStringLiteral("r2")).setDouble(monto[1]);
                    q.paramByName(QStringLiteral("p2")).setDouble(porcentaje[1]);
                    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
                    q.paramByName(QStringLiteral("serie")).setString(kSerieCopia);
                    q.paramByName(QStringLiteral("nodocto")).setInteger(noDoctoCopia);
                    q.execute();
                } catch (const FbError&) {
                }
            }
        }
    }
    if (!rehecho) {
        const QTime t = reloj::ahora().time();
        inserta(t.hour() * 10000 + t.minute() * 100 + t.second(), QStringLiteral("CANCELADO"), 0, 0, 0, 0, 0, {});
    }
    try {
        unidad->commit();
    } catch (const FbError& e) {
        registraError(e.mensaje(), tipo, serie, noDocto);
        throw cfdi::ErrorCfdi(QStringLiteral("No se pudo guardar la copia del documento cancelado: %1").arg(e.mensaje()));
    }
    return true;
}

void cCFD::LimpiarCancelado()
{
    // Only ever a copy: the engine's current document is the copy while noDoctoCancelado is set.
    if (noDoctoCancelado > 0 && serieActual.trimmed() == kSerieCopia) {
        if (DMValdrik && DMValdrik->logActividad)
            DMValdrik->logActividad->guardaRegistro(1, QStringLiteral("%1,%2").arg(serieActual).arg(noDoctoActual),
                                                    QStringLiteral("VldCFD"), 0, QStringLiteral("Borrando cancelado"),
                                                    tipo, serieActual, static_cast<int>(noDoctoActual));
        FbDatabase& db = query->database();
        try {
            UnidadTrabajo unidad(db);
            FbQuery q(db, &unidad.transaccion());
            for (const char* t : {"DOCTO_", "MOVTO_"}) {
                q.setSQL(QStringLiteral("delete from %1 where Tipo = :tipo and Serie = :serie and NoDocto = :nodocto")
                             .arg(tabla(t)));
                q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
                q.paramByName(QStringLiteral("serie")).setString(kSerieCopia);
                q.paramByName(QStringLiteral("nodocto")).setInteger(noDoctoActual);
                unidad.ejecuta([&] { q.execute(); });
            }
            unidad.commit();
        } catch (const FbError& e) {
            registraError(e.mensaje(), tipo, serieActual, noDoctoActual);
        }
    }
    imprimiendoCancelado = false;
}

namespace {

// The kept electronic columns: the dataset's name and the DOCTO_ column written.
struct Columna {
    const char* dataset;
    const char* docto;
};
const Columna kRespaldo[] = {
    {"fexml2", "FEXML"}, {"fecadorig", "FECADORIG"}, {"fesello", "FESELLO"}, {"fenoaprob", "FENOAPROB"},
    {"feanioaprob", "FEANIOAPROB"}, {"fenocert", "FENOCERT"}, {"monto", "FEMONTO"}, {"impto", "FEIMPTO"},
    {"horafin", "HORAFIN"}, {"TCambio", "TCAMBIO"}, {"CodBarraBidi2", "CODBARRABIDI"}, {"CFDISerie", "CFDISERIE"},
    {"CFDINoDocto", "CFDINODOCTO"}, {"CFDIFecha", "CFDIFECHA"}, {"CFDIHora", "CFDIHORA"},
    {"CFDIVersionTimbre", "CFDIVERSIONTIMBRE"}, {"CFDIUUID", "CFDIUUID"}, {"CFDIFechaTimbrado", "CFDIFECHATIMBRADO"},
    {"CFDIHoraTimbrado", "CFDIHORATIMBRADO"}, {"CFDINoCertSAT", "CFDINOCERTSAT"}, {"CFDISelloSAT", "CFDISELLOSAT"},
    {"CFDICadOrigTimbre", "CFDICADORIGTIMBRE"}, {"CFDIAcuse", "CFDIACUSE"}, {"FEVersion", "FEVERSION"},
    {"MetodoPago", "METODOPAGO"}, {"NumCtaPago", "NUMCTAPAGO"}, {"FEProveedor", "FEPROVEEDOR"},
    {"FEAmbiente", "FEAMBIENTE"}, {"Deduccion", "DEDUCCION"}};

}  // namespace

void cCFD::DoctoCFDBackUp(const FbQuery& dataset)
{
    respaldoCFD.columnas.clear();
    for (const Columna& c : kRespaldo)
        respaldoCFD.columnas.insert(QLatin1String(c.docto), dataset.fieldByName(QLatin1String(c.dataset)).variant());
    respaldoCFD.columnas.insert(QStringLiteral("fecha"), dataset.fieldByName(QStringLiteral("fecha")).variant());
}

void cCFD::DoctoCFDRestore(long tipo, const QString& serie, long noDocto, FbQuery& q)
{
    QString sets;
    for (const Columna& c : kRespaldo) sets += QStringLiteral("%1 = :%1, ").arg(QLatin1String(c.docto));
    q.setSQL(QStringLiteral("update %1 set %2FEFECCAN = :FEFECCAN where Tipo = :tipo and Serie = :serie and "
                            "NoDocto = :nodocto")
                 .arg(tabla("DOCTO_"), sets));
    for (const Columna& c : kRespaldo) {
        const QVariant v = respaldoCFD.columnas.value(QLatin1String(c.docto));
        FbParam& p = q.paramByName(QLatin1String(c.docto));
        // The stored bytes go back as bytes; an empty two-dimensional code as null.
        if (QByteArray(c.docto) == "FEXML" || QByteArray(c.docto) == "CODBARRABIDI") {
            const QByteArray b = FbValor(v).asBytes();
            if (b.isEmpty() && QByteArray(c.docto) == "CODBARRABIDI") p.setNull();
            else p.setBytes(b);
        } else {
            p.set(v);
        }
    }
    const long fecha = instalacion->restCFDCancelarFechaDocto != 0
                           ? FbValor(respaldoCFD.columnas.value(QStringLiteral("fecha"))).asInteger()
                           : reloj::hoy().toString(QStringLiteral("yyyyMMdd")).toLong();
    q.paramByName(QStringLiteral("FEFECCAN")).setInteger(fecha);
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
    q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
    q.paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
    q.execute();
    if (q.transaction().inTransaction()) q.transaction().commit();
}
