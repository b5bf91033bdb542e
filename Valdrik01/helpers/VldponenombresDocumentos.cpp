// The effects of a document: receivables, payables and stock applied and reversed,
// documents and journal entries deleted, documents cancelled. Each public call is one
// unit of work: a header is never gone while its lines, its stock or its receivables
// remain, and a cancelled number is never free between the deletion and its placeholder.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"

#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "dataobjects/Vlddmcpmov.h"
#include "dataobjects/Vlddmcpsdo.h"
#include "dataobjects/Vlddmexist.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QDate>
#include <QTime>
#include <tuple>

using vldponenombres::claveSerie;
using vldponenombres::CursorEspera;

namespace {

const QString kFuente = QStringLiteral("VldPoneNombres");
constexpr int kCancelado = 9998;

// Kind 2 is an error, any other a notice. The log writes on a transaction of its own, so
// an entry stays when the operation it tells of is rolled back.
void anota(const UnidadTrabajo& u, int clase, const QString& mensaje, int linea,
           const QString& datos, int tipo, const QString& serie, int noDocto)
{
    cLog* log = u.contexto().bitacora ? u.contexto().bitacora
                                      : (DMValdrik ? DMValdrik->logActividad : nullptr);
    if (!log) return;
    try {
        log->guardaRegistro(clase, mensaje, kFuente, linea, datos, tipo, serie, noDocto);
    } catch (...) {
        // nothing of the log may hide the operation's own outcome
    }
}

QString textoError(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const FbError*>(&e)) return f->mensaje();
    if (const auto* d = dynamic_cast<const ErrorDocumento*>(&e)) return d->mensaje();
    return QString::fromStdString(e.what());
}

// One statement in the unit, its values bound by name; the unit's retry policy runs it
// again on a write conflict.
void ejecuta(UnidadTrabajo& u, const QString& sql,
             const std::initializer_list<std::pair<QString, QVariant>>& valores)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(sql);
    for (const auto& [n, v] : valores) q.paramByName(n).set(v);
    u.ejecuta([&] { q.execute(); });
}

// The document's reference on its ledger: prefix, series without blanks, number.
QString referencia(const QString& prefijo, const QString& serie, int noDocto)
{
    return prefijo + serie.trimmed() + QString::number(noDocto);
}

}  // namespace

void cPNombres::operacion(const QString& mensaje, int linea, int tipo, const QString& serieDocto,
                          int numero, const std::function<void(UnidadTrabajo&)>& trabajo,
                          bool confirmaAntes)
{
    if (enUnidad_) {
        UnidadTrabajo u(*unidad_);
        try {
            trabajo(u);
        } catch (const std::exception& e) {
            anota(u, 2, mensaje, linea, textoError(e), tipo, serieDocto, numero);
            // A joined unit cannot undo part of the caller's work: the caller's commit
            // now refuses to keep half an operation.
            u.deshace();
            throw;
        }
        return;
    }
    // What the caller left on the helper's query is the caller's, kept before the
    // operation starts so that a failure of the operation cannot take it away.
    if (confirmaAntes) confirma();
    UnidadTrabajo u(ContextoDatos::de(query->database(), instalacion));
    try {
        trabajo(u);
        u.commit();
    } catch (const std::exception& e) {
        // The unit rolls back when it goes out of scope; the entry is written on the
        // log's own transaction.
        anota(u, 2, mensaje, linea, textoError(e), tipo, serieDocto, numero);
        throw;
    }
}

// ------------------------------------------------------------ receivables and payables

void cPNombres::aplicaCxCEn(UnidadTrabajo& u, const QString& ref, int fecha)
{
    cDMCCSdo saldos(u, instalacion);
    cDMCCMov movtos(u, instalacion);
    movtos.preparaDocto(ref, fecha);
    movtos.FetchAll();
    for (; !movtos.GetEof(); movtos.Next()) {
        auto c = [&](const char* n) -> const FbField& {
            return movtos.FieldByName(QLatin1String(n));
        };
        saldos.procAplMovtos(c("REFERENCIA").asString(), c("FECHA").asInteger(),
                             c("CLIENTE").asInteger(), c("FACTURA").asString(),
                             c("PLAZO").asInteger(), c("FECVTO").asInteger(), c("TIPO").asInteger(),
                             c("IMPORTE").asDouble(), c("TCAMBIO").asDouble(),
                             c("OBSERVACIONES").asString(), c("CARGOABONO").asString(),
                             c("TIPODOC").asInteger(), c("NODOCTO").asInteger(),
                             c("SERIE").asString());
    }
}

void cPNombres::desaplicaCxCEn(UnidadTrabajo& u, const QString& ref, int fecha)
{
    cDMCCSdo saldos(u, instalacion);
    cDMCCMov movtos(u, instalacion);
    // A selection that fails raises here, before anything is reversed or deleted.
    movtos.preparaDocto(ref, fecha);
    movtos.FetchAll();
    for (; !movtos.GetEof(); movtos.Next()) {
        auto c = [&](const char* n) -> const FbField& {
            return movtos.FieldByName(QLatin1String(n));
        };
        saldos.procAplMovtos(c("REFERENCIA").asString(), c("FECHA").asInteger(),
                             c("CLIENTE").asInteger(), c("FACTURA").asString(),
                             c("PLAZO").asInteger(), c("FECVTO").asInteger(), c("TIPO").asInteger(),
                             -c("IMPORTE").asDouble(), c("TCAMBIO").asDouble(),
                             c("OBSERVACIONES").asString(), c("CARGOABONO").asString(),
                             c("TIPODOC").asInteger(), c("NODOCTO").asInteger(),
                             c("SERIE").asString());
    }
    movtos.eliminaTipos(ref, fecha, -1);
}

void cPNombres::aplicaCxPEn(UnidadTrabajo& u, const QString& ref, int fecha)
{
    cDMCPSdo saldos(u);
    cDMCPMov movtos(u);
    movtos.preparaDocto(ref, fecha);
    movtos.FetchAll();
    for (; !movtos.GetEof(); movtos.Next()) {
        auto c = [&](const char* n) -> const FbField& {
            return movtos.FieldByName(QLatin1String(n));
        };
        const int proveedor = c("CLIENTE").asInteger();
        const QString factura = c("FACTURA").asString();
        const int plazo = c("PLAZO").asInteger();
        if (saldos.existeSaldo(proveedor, factura, plazo))
            saldos.updateSaldo(proveedor, factura, plazo, c("IMPORTE").asDouble(),
                               c("TCAMBIO").asDouble(), c("CARGOABONO").asString(),
                               c("FECHA").asInteger());
        else
            saldos.insertSaldo(c("REFERENCIA").asString(), c("FECHA").asInteger(), proveedor,
                               factura, plazo, c("FECVTO").asInteger(), c("TIPO").asInteger(),
                               c("IMPORTE").asDouble(), c("TCAMBIO").asDouble(),
                               c("OBSERVACIONES").asString(), c("CARGOABONO").asString(),
                               c("TIPODOC").asInteger(), c("NODOCTO").asInteger(),
                               c("SERIE").asString());
    }
}

void cPNombres::desaplicaCxPEn(UnidadTrabajo& u, const QString& ref, int fecha)
{
    cDMCPSdo saldos(u);
    cDMCPMov movtos(u);
    movtos.preparaDocto(ref, fecha);
    movtos.FetchAll();
    for (; !movtos.GetEof(); movtos.Next()) {
        auto c = [&](const char* n) -> const FbField& {
            return movtos.FieldByName(QLatin1String(n));
        };
        const int proveedor = c("CLIENTE").asInteger();
        const QString factura = c("FACTURA").asString();
        const int plazo = c("PLAZO").asInteger();
        if (saldos.existeSaldo(proveedor, factura, plazo))
            saldos.updateSaldo(proveedor, factura, plazo, -c("IMPORTE").asDouble(),
                               c("TCAMBIO").asDouble(), c("CARGOABONO").asString(),
                               c("FECHA").asInteger());
    }
    movtos.eliminaTipos(ref, fecha, -1);
}

void cPNombres::aplicaCxC(const QString& ref, int fecha)
{
    operacion(QStringLiteral("Aplicando Cuentas por Cobrar"), __LINE__, 0, ref, fecha,
              [&](UnidadTrabajo& u) { aplicaCxCEn(u, ref, fecha); });
}

void cPNombres::desaplicaCxC(const QString& ref, int fecha)
{
    CursorEspera espera;
    operacion(QStringLiteral("Desaplicando Cuentas por Cobrar"), __LINE__, 0, ref, fecha,
              [&](UnidadTrabajo& u) { desaplicaCxCEn(u, ref, fecha); });
}

void cPNombres::aplicaCxP(const QString& ref, int fecha)
{
    operacion(QStringLiteral("Aplicando Cuentas por Pagar"), __LINE__, 0, ref, fecha,
              [&](UnidadTrabajo& u) { aplicaCxPEn(u, ref, fecha); });
}

void cPNombres::desaplicaCxP(const QString& ref, int fecha)
{
    operacion(QStringLiteral("Desaplicando Cuentas por Pagar"), __LINE__, 0, ref, fecha,
              [&](UnidadTrabajo& u) { desaplicaCxPEn(u, ref, fecha); });
}

void cPNombres::aplicaDocto(int tipo, const QString& serieDocto, int numero, int forza)
{
    operacion(QStringLiteral("Aplicando Documento"), __LINE__, tipo, serieDocto, numero,
              [&](UnidadTrabajo& u) { cDMExist(u).aplicaDocto(tipo, serieDocto, numero, forza); });
}

void cPNombres::desaplicaDocto(int tipo, const QString& serieDocto, int numero)
{
    operacion(QStringLiteral("Desaplicando Documento"), __LINE__, tipo, serieDocto, numero,
              [&](UnidadTrabajo& u) { cDMExist(u).desaplicaDocto(tipo, serieDocto, numero, 0); });
}

// ------------------------------------------------------------------------ deletion

void cPNombres::borraDocumentoEn(UnidadTrabajo& u, int tipo, const QString& serieDocto,
                                 int numero)
{
    anota(u, 1, QStringLiteral("Borrando Documento"), __LINE__, QStringLiteral(" "), tipo,
          serieDocto, numero);
    // The reversal reads the lines: it comes before they are deleted.
    cDMExist(u).desaplicaDocto(tipo, serieDocto, numero, 0);

    const QString s = claveSerie(serieDocto);
    FbDatabase& db = u.baseDatos();
    for (const char* codigo : {"DOCTO_", "DOCOR_", "CAJON_", "MOVTO_", "MIMRE_", "OTIMP_",
                               "DOCFL_", "DOCEX_", "DOCAC_", "DORIP_"}) {
        const QString t = tabla(QLatin1String(codigo));
        // A company without one of the satellite tables has no rows in it to delete.
        if (!db.existeTabla(t)) continue;
        ejecuta(u,
                QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and "
                               "NoDocto=:NODOCTO")
                    .arg(t),
                {{QStringLiteral("TIPO"), tipo},
                 {QStringLiteral("SERIE"), s},
                 {QStringLiteral("NODOCTO"), numero}});
    }

    if (!Instalacion::esSalaCorte()) return;
    const char* enlace = nullptr;
    switch (tipo) {
    case 100: case 200: case 610: enlace = "Ent"; break;
    case 300: case 500: case 550: case 700: enlace = "Sal"; break;
    case 600: enlace = "Fac"; break;
    default: break;
    }
    const QString lecturas = tabla(QStringLiteral("RLECT_"));
    if (enlace && db.existeTabla(lecturas)) {
        const QString e = QLatin1String(enlace);
        ejecuta(u,
                QStringLiteral("update %1 set %2Tipo=0, %2Serie='', %3=0\n"
                               "where %2Tipo=:TIPO and %2Serie=:SERIE and %3=:NODOCTO")
                    .arg(lecturas, e, e + QStringLiteral("Docto")),
                {{QStringLiteral("TIPO"), tipo},
                 {QStringLiteral("SERIE"), s},
                 {QStringLiteral("NODOCTO"), numero}});
    }
    // The sold marks of the labels the document read, while its readings still exist.
    actualizaMarcaEtiquetaEn(u, tipo, s, numero, 0, QString(), 0);
    const QString leidas = tabla(QStringLiteral("RLECM_"));
    if (db.existeTabla(leidas))
        ejecuta(u,
                QStringLiteral("delete from %1 where Tipo=:TIPO and Serie=:SERIE and "
                               "NoDocto=:NODOCTO")
                    .arg(leidas),
                {{QStringLiteral("TIPO"), tipo},
                 {QStringLiteral("SERIE"), s},
                 {QStringLiteral("NODOCTO"), numero}});
}

void cPNombres::borraDocumento(int tipo, const QString& serieDocto, int numero)
{
    operacion(QStringLiteral("Eliminando documento"), __LINE__, tipo, serieDocto, numero,
              [&](UnidadTrabajo& u) { borraDocumentoEn(u, tipo, serieDocto, numero); });
}

namespace {

// The date of a document's header, 0 without header (its movements are then not found).
int fechaDocumento(UnidadTrabajo& u, const QString& tablaDoctos, int tipo, const QString& serie,
                   int noDocto)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("select Fecha from %1 where Tipo=:TIPO and Serie=:SERIE and "
                            "NoDocto=:NODOCTO")
                 .arg(tablaDoctos));
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
    q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serie));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDocto);
    q.open();
    return q.eof() ? 0 : q.fieldByName(QStringLiteral("Fecha")).asInteger();
}

}  // namespace

void cPNombres::borraPorTipoEn(UnidadTrabajo& u, int tipo, const QString& serieDocto, int numero,
                               const QStringList& prefijos, bool cxc)
{
    const int fecha = fechaDocumento(u, tabla(QStringLiteral("DOCTO_")), tipo, serieDocto, numero);
    for (const QString& p : prefijos) {
        const QString ref = ::referencia(p, serieDocto, numero);
        if (cxc)
            desaplicaCxCEn(u, ref, fecha);
        else
            desaplicaCxPEn(u, ref, fecha);
    }
    borraDocumentoEn(u, tipo, serieDocto, numero);
}

#define VLD_BORRA(metodo, tipo, cxc, ...)                                                    \
    void cPNombres::metodo(const QString& serieDocto, int numero)                            \
    {                                                                                        \
        operacion(QStringLiteral("Eliminando documento"), __LINE__, tipo, serieDocto, numero, \
                  [&](UnidadTrabajo& u) {                                                    \
                      borraPorTipoEn(u, tipo, serieDocto, numero, QStringList{__VA_ARGS__},  \
                                     cxc);                                                   \
                  });                                                                        \
    }

VLD_BORRA(borraRemision, 700, true, QStringLiteral("REM"), QStringLiteral("REMANT"))
VLD_BORRA(borraNotaCred, 300002, true, QStringLiteral("NCRE"))
VLD_BORRA(borraNtaCred, 300002, true, QStringLiteral("NCRE"))
VLD_BORRA(borraNotaCredMul, 300005, true, QStringLiteral("NCRM"))
VLD_BORRA(borraNotaCargo, 300001, true, QStringLiteral("NCGO"))
VLD_BORRA(borraApartado, 4000, true, QStringLiteral("APA"))
VLD_BORRA(borraDevClte, 800, true, QStringLiteral("DCL"))
VLD_BORRA(borraRecHono, 310001, true, QStringLiteral("RH"))
VLD_BORRA(borraRecArre, 310000, true, QStringLiteral("RA"))
VLD_BORRA(borraCompra, 200, false, QStringLiteral("COMP"))
VLD_BORRA(borraDevCompra, 300, false, QStringLiteral("DEVCO"))
VLD_BORRA(borraEntrada, 100, true)
VLD_BORRA(borraSalida, 500, true)

#undef VLD_BORRA

void cPNombres::borraRecPgoEn(UnidadTrabajo& u, const QString& serieDocto, int numero)
{
    const QString compania = QStringLiteral("RP") + serieDocto.trimmed();
    borraPorTipoEn(u, 300004, serieDocto, numero,
                   {QStringLiteral("RECIBO"), QStringLiteral("NCRM") + compania}, true);
    // The receipt's companion credit note is filed under "RP" + the receipt's series.
    borraDocumentoEn(u, 300005, compania, numero);
}

void cPNombres::borraRecPgo(const QString& serieDocto, int numero)
{
    operacion(QStringLiteral("Eliminando documento"), __LINE__, 300004, serieDocto, numero,
              [&](UnidadTrabajo& u) { borraRecPgoEn(u, serieDocto, numero); });
}

void cPNombres::borraGastoEn(UnidadTrabajo& u, const QString& serieDocto, int numero)
{
    constexpr int kGasto = 320001;
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral("select Fecha, PolClase, PolTipoPol, PolNoPoliza, PolFecha from %1\n"
                            "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                 .arg(tabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kGasto);
    q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDocto));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
    q.open();
    const bool hay = !q.eof();
    const int fecha = hay ? q.fieldByName(QStringLiteral("Fecha")).asInteger() : 0;
    const int clase = hay ? q.fieldByName(QStringLiteral("PolClase")).asInteger() : 0;
    const QString tipoPol = hay ? q.fieldByName(QStringLiteral("PolTipoPol")).asString() : QString();
    const int noPol = hay ? q.fieldByName(QStringLiteral("PolNoPoliza")).asInteger() : 0;
    const int fecPol = hay ? q.fieldByName(QStringLiteral("PolFecha")).asInteger() : 0;
    q.close();

    for (const QString& p : {QStringLiteral("GTO"), QStringLiteral("GTOA")})
        desaplicaCxPEn(u, ::referencia(p, serieDocto, numero), fecha);

    if (hay) {
        // The journal entry goes with its last expense only.
        q.setSQL(QStringLiteral("select count(*) as Total from %1\n"
                                "where PolClase=:CLASE and PolTipoPol=:TIPOPOL and "
                                "PolNoPoliza=:NUMPOL and PolFecha=:FECHAPOL and\n"
                                "      not (Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO)")
                     .arg(tabla(QStringLiteral("DOCTO_"))));
        q.paramByName(QStringLiteral("CLASE")).setInteger(clase);
        q.paramByName(QStringLiteral("TIPOPOL")).setString(tipoPol);
        q.paramByName(QStringLiteral("NUMPOL")).setInteger(noPol);
        q.paramByName(QStringLiteral("FECHAPOL")).setInteger(fecPol);
        q.paramByName(QStringLiteral("TIPO")).setInteger(kGasto);
        q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDocto));
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        q.open();
        const int otros = q.fieldByName(QStringLiteral("Total")).asInteger();
        q.close();
        if (otros == 0)
            for (const char* codigo : {"CONP2_", "CONPE_"}) {
                const QString t = tabla(QLatin1String(codigo));
                if (!u.baseDatos().existeTabla(t)) continue;
                ejecuta(u,
                        QStringLiteral("delete from %1 where ClasePol=:CLASE and FechaPol=:FECHAPOL "
                                       "and TipoPol=:TIPOPOL and NumPol=:NUMPOL")
                            .arg(t),
                        {{QStringLiteral("CLASE"), clase},
                         {QStringLiteral("FECHAPOL"), fecPol},
                         {QStringLiteral("TIPOPOL"), tipoPol},
                         {QStringLiteral("NUMPOL"), noPol}});
            }
    }
    borraDocumentoEn(u, kGasto, serieDocto, numero);
}

void cPNombres::borraGasto(const QString& serieDocto, int numero)
{
    operacion(QStringLiteral("Eliminando documento"), __LINE__, 320001, serieDocto, numero,
              [&](UnidadTrabajo& u) { borraGastoEn(u, serieDocto, numero); });
}

void cPNombres::borraFacturaEn(UnidadTrabajo& u, const QString& serieDocto, int numero)
{
    constexpr int kFactura = 600;
    const QString s = claveSerie(serieDocto);
    const int fecha = fechaDocumento(u, tabla(QStringLiteral("DOCTO_")), kFactura, serieDocto, numero);
    desaplicaCxCEn(u, ::referencia(QStringLiteral("FAC"), serieDocto, numero), fecha);

    // The delivery notes the invoice was made from, read before its origin links go.
    struct Remision {
        QString serie;
        int noDocto = 0;
        int fecha = 0;
        int cliPro = 0;
        int refDias = 0;
    };
    QList<Remision> remisiones;
    {
        FbQuery q(u.baseDatos(), &u.transaccion());
        q.setSQL(QStringLiteral("select ori.OriSerie, ori.OriNoDocto, doc.Fecha, doc.CliPro, "
                                "doc.RefDias\n"
                                "from %1 ori\n"
                                "left outer join %2 doc on doc.Tipo=ori.OriTipo and "
                                "doc.Serie=ori.OriSerie and doc.NoDocto=ori.OriNoDocto\n"
                                "where ori.Tipo=:TIPO and ori.Serie=:SERIE and "
                                "ori.NoDocto=:NODOCTO and ori.OriTipo=700")
                     .arg(tabla(QStringLiteral("DOCOR_")), tabla(QStringLiteral("DOCTO_"))));
        q.paramByName(QStringLiteral("TIPO")).setInteger(kFactura);
        q.paramByName(QStringLiteral("SERIE")).setString(s);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        for (q.open(); !q.eof(); q.next())
            remisiones << Remision{q.fieldByName(QStringLiteral("OriSerie")).asString(),
                                   q.fieldByName(QStringLiteral("OriNoDocto")).asInteger(),
                                   q.fieldByName(QStringLiteral("Fecha")).asInteger(),
                                   q.fieldByName(QStringLiteral("CliPro")).asInteger(),
                                   q.fieldByName(QStringLiteral("RefDias")).asInteger()};
    }

    if (instalacion->restAplicRemCxC != 0 && instalacion->concCCCgosRemision != 0) {
        cDMCCMov movtos(u, instalacion);
        for (const Remision& r : remisiones) {
            const QDate f = QDate::fromString(QString::number(r.fecha), QStringLiteral("yyyyMMdd"));
            const int vence = f.isValid() ? f.addDays(r.refDias).toString(QStringLiteral("yyyyMMdd")).toInt()
                                          : 0;
            // The delivery note's total, read in the unit (a failed read raises).
            cPNombres totales(u);
            totales.asignarInstalacion(*instalacion);
            const double total = totales.sumaDocumento(700, r.noDocto, r.serie);
            MovimientoCartera m;
            m.referencia = ::referencia(QStringLiteral("REM"), r.serie, r.noDocto);
            m.fecha = r.fecha;
            m.cliente = r.cliPro;
            m.factura = r.serie.trimmed() + QString::number(r.noDocto);
            m.plazo = 0;
            m.fecVto = vence;
            m.tipo = instalacion->concCCCgosRemision;
            m.importe = total;
            m.tCambio = 1.0;
            m.observaciones = QStringLiteral("Crédito normal por %1 dias").arg(r.refDias);
            movtos.insertMovto(m);
            aplicaCxCEn(u, m.referencia, r.fecha);
        }
    }
    if (instalacion->restAplicaFact != 0) {
        cDMExist existencias(u);
        for (const Remision& r : remisiones) existencias.aplicaDocto(700, r.serie, r.noDocto, 1);
    }
    borraDocumentoEn(u, kFactura, serieDocto, numero);
}

void cPNombres::borraFactura(const QString& serieDocto, int numero)
{
    operacion(QStringLiteral("Eliminando documento"), __LINE__, 600, serieDocto, numero,
              [&](UnidadTrabajo& u) { borraFacturaEn(u, serieDocto, numero); });
}

// ------------------------------------------------------------------ journal entries

void cPNombres::borraConPoliza(int clase, int fechaPol, const QString& tipoPolizaDado, int numPol,
                               int ejercicio, int periodo)
{
    const QString tipoPol = claveSerie(tipoPolizaDado);
    // Each step names itself in the log; the first failure ends the whole deletion.
    QString mensaje = QStringLiteral("Desaplicando Poliza");
    int claseLog = 2;
    auto paso = [&](const char* m, int k) {
        mensaje = QLatin1String(m);
        claseLog = k;
    };
    std::function<void(UnidadTrabajo&)> trabajo = [&](UnidadTrabajo& u) {
        const std::initializer_list<std::pair<QString, QVariant>> llave = {
            {QStringLiteral("CLASEPOL"), clase},
            {QStringLiteral("TIPOPOL"), tipoPol},
            {QStringLiteral("NUMPOL"), numPol},
            {QStringLiteral("FECHAPOL"), fechaPol}};
        paso("Desaplicando Poliza", 2);
        ejecuta(u,
                QStringLiteral("execute procedure desaplicaPoliza(:CLASEPOL, :TIPOPOL, :NUMPOL, "
                               ":FECHAPOL, :EJERCICIO, :PERIODO, :TBLSALDOS, :TBLDETALLE)"),
                {{QStringLiteral("CLASEPOL"), clase},
                 {QStringLiteral("TIPOPOL"), tipoPol},
                 {QStringLiteral("NUMPOL"), numPol},
                 {QStringLiteral("FECHAPOL"), fechaPol},
                 {QStringLiteral("EJERCICIO"), ejercicio},
                 {QStringLiteral("PERIODO"), QStringLiteral("%1").arg(periodo, 2, 10, QLatin1Char('0'))},
                 {QStringLiteral("TBLSALDOS"), tabla(QStringLiteral("CONSD_"))},
                 {QStringLiteral("TBLDETALLE"), tabla(QStringLiteral("CONP2_"))}});

        const QString encabezados = tabla(QStringLiteral("CONPE_"));
        const QString condicion = QStringLiteral(
            " where ClasePol=:CLASEPOL and TipoPol=:TIPOPOL and NumPol=:NUMPOL and "
            "FechaPol=:FECHAPOL");
        int tipoBenef = 0;
        QString refFacturas;
        {
            FbQuery q(u.baseDatos(), &u.transaccion());
            q.setSQL(QStringLiteral("select TipoBenef, RefFacturas from %1").arg(encabezados) +
                     condicion);
            for (const auto& [n, v] : llave) q.paramByName(n).set(v);
            q.open();
            if (!q.eof()) {
                tipoBenef = q.fieldByName(QStringLiteral("TipoBenef")).asInteger();
                refFacturas = q.fieldByName(QStringLiteral("RefFacturas")).asString();
            }
        }
        // Empty or blank items between the commas name no invoice.
        for (const QString& item : refFacturas.split(QLatin1Char(','))) {
            const QString ref = item.trimmed().left(254);
            if (ref.isEmpty()) continue;
            if (tipoBenef != 0)
                desaplicaCxCEn(u, ref, fechaPol);
            else
                desaplicaCxPEn(u, ref, fechaPol);
        }

        paso("Eliminando movimientos de la Poliza", 1);
        ejecuta(u, QStringLiteral("delete from %1").arg(tabla(QStringLiteral("CONP2_"))) + condicion,
                llave);
        paso("Eliminando origen de la Poliza", 1);
        const QString origenes = tabla(QStringLiteral("POLOR_"));
        if (u.baseDatos().existeTabla(origenes))
            ejecuta(u, QStringLiteral("delete from %1").arg(origenes) + condicion, llave);
        paso("Eliminando encabezado de Poliza", 2);
        ejecuta(u, QStringLiteral("delete from %1").arg(encabezados) + condicion, llave);
    };

    auto registra = [&](const UnidadTrabajo& u, const std::exception& e) {
        anota(u, claseLog, mensaje, __LINE__,
              QStringLiteral("Clase:%1  Tipo:'%2'  Numero:%3  Fecha:%4  Error: %5")
                  .arg(clase)
                  .arg(tipoPol.trimmed())
                  .arg(numPol)
                  .arg(fechaPol)
                  .arg(textoError(e)),
              0, QStringLiteral(" "), 0);
    };
    if (enUnidad_) {
        UnidadTrabajo u(*unidad_);
        try {
            trabajo(u);
        } catch (const std::exception& e) {
            registra(u, e);
            u.deshace();
            throw;
        }
        return;
    }
    confirma();
    UnidadTrabajo u(ContextoDatos::de(query->database(), instalacion));
    try {
        trabajo(u);
        u.commit();
    } catch (const std::exception& e) {
        registra(u, e);
        throw;
    }
}

// --------------------------------------------------------------------- cancellation

void cPNombres::poneCanceladoEn(UnidadTrabajo& u, int tipo, int numero, int almacen, int vendedor,
                                int fecha, const QString& serieDocto, const QString& nombreParte,
                                const QString& domici, const QString& poblac,
                                const QString& regFed)
{
    const QString s = claveSerie(serieDocto);
    const QString usuario = UsuarioActual.left(20);
    ejecuta(u,
            QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, AlmOri, Vendedor, "
                           "Nombre, Domici, Poblac, REGFED, MUsuario, MFecha)\n"
                           "values (:TIPO, :SERIE, :NODOCTO, :FECHA, :CLIPRO, :ALMORI, :VENDEDOR, "
                           ":NOMBRE, :DOMICI, :POBLAC, :REGFED, :MUSUARIO, current_timestamp)")
                .arg(tabla(QStringLiteral("DOCTO_"))),
            {{QStringLiteral("TIPO"), tipo},
             {QStringLiteral("SERIE"), s},
             {QStringLiteral("NODOCTO"), numero},
             {QStringLiteral("FECHA"), fecha},
             {QStringLiteral("CLIPRO"), kCancelado},
             {QStringLiteral("ALMORI"), almacen},
             {QStringLiteral("VENDEDOR"), vendedor},
             {QStringLiteral("NOMBRE"), nombreParte},
             {QStringLiteral("DOMICI"), domici},
             {QStringLiteral("POBLAC"), poblac},
             {QStringLiteral("REGFED"), regFed},
             {QStringLiteral("MUSUARIO"), usuario}});
    // The line is numbered by the time it is written, "hhnnss" read as a number.
    const int linea = reloj::ahora().time().toString(QStringLiteral("HHmmss")).toInt();
    ejecuta(u,
            QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Almcen, TCambio, "
                           "PUnit, Monto, IDescto, Impto1, Impto2, MNPUnit, MNMonto, MNIDescto, "
                           "MNImpto1, MNImpto2, Cant1, MUsuario, MFecha)\n"
                           "values (:TIPO, :SERIE, :NODOCTO, :LINEA, 'CANCELADO', :ALMCEN, 0, 0, "
                           "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, :MUSUARIO, current_timestamp)")
                .arg(tabla(QStringLiteral("MOVTO_"))),
            {{QStringLiteral("TIPO"), tipo},
             {QStringLiteral("SERIE"), s},
             {QStringLiteral("NODOCTO"), numero},
             {QStringLiteral("LINEA"), linea},
             {QStringLiteral("ALMCEN"), almacen},
             {QStringLiteral("MUSUARIO"), usuario}});
}

void cPNombres::poneCancelado(int tipo, int numero, int /*cliPro*/, int almacen, int vendedor,
                              int fecha, const QString& serieDocto, const QString& nombreParte,
                              const QString& domici, const QString& poblac, const QString& regFed)
{
    operacion(QStringLiteral("Cancelando documento"), __LINE__, tipo, serieDocto, numero,
              [&](UnidadTrabajo& u) {
                  poneCanceladoEn(u, tipo, numero, almacen, vendedor, fecha, serieDocto,
                                  nombreParte, domici, poblac, regFed);
              });
}

void cPNombres::cancela(int tipo, const QString& serieDocto, int numero,
                        const std::function<void(UnidadTrabajo&)>& borra)
{
    operacion(QStringLiteral("Cancelando documento"), __LINE__, tipo, serieDocto, numero,
              [&](UnidadTrabajo& u) {
                  FbQuery q(u.baseDatos(), &u.transaccion());
                  q.setSQL(QStringLiteral("select Fecha, CliPro, AlmOri, Vendedor, Nombre, Domici, "
                                          "Poblac, REGFED from %1\n"
                                          "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                               .arg(tabla(QStringLiteral("DOCTO_"))));
                  q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
                  q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDocto));
                  q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
                  q.open();
                  // Copying a header that is not there would write a placeholder of nothing.
                  if (q.eof())
                      throw ErrorDocumento(
                          QStringLiteral("No existe el documento %1 %2-%3 que se quiere cancelar")
                              .arg(tipo)
                              .arg(claveSerie(serieDocto).trimmed())
                              .arg(numero));
                  auto c = [&](const char* n) -> const FbField& {
                      return q.fieldByName(QLatin1String(n));
                  };
                  const int fecha = c("FECHA").asInteger();
                  const int almacen = c("ALMORI").asInteger();
                  const int vendedor = c("VENDEDOR").asInteger();
                  const QString nombreParte = c("NOMBRE").asString();
                  const QString domici = c("DOMICI").asString();
                  const QString poblac = c("POBLAC").asString();
                  const QString regFed = c("REGFED").asString();
                  q.close();
                  borra(u);
                  poneCanceladoEn(u, tipo, numero, almacen, vendedor, fecha, serieDocto,
                                  nombreParte, domici, poblac, regFed);
              });
}

#define VLD_CANCELA(metodo, tipo, ...)                                                     \
    void cPNombres::metodo(const QString& serieDocto, int numero)                          \
    {                                                                                      \
        cancela(tipo, serieDocto, numero, [&](UnidadTrabajo& u) { __VA_ARGS__; });         \
    }

VLD_CANCELA(cancelaFactura, 600, borraFacturaEn(u, serieDocto, numero))
VLD_CANCELA(cancelaRemision, 700,
            borraPorTipoEn(u, 700, serieDocto, numero,
                           {QStringLiteral("REM"), QStringLiteral("REMANT")}, true))
VLD_CANCELA(cancelaCompra, 200,
            borraPorTipoEn(u, 200, serieDocto, numero, {QStringLiteral("COMP")}, false))
VLD_CANCELA(cancelaDevCltes, 800,
            borraPorTipoEn(u, 800, serieDocto, numero, {QStringLiteral("DCL")}, true))
VLD_CANCELA(cancelaNtaCgo, 300001,
            borraPorTipoEn(u, 300001, serieDocto, numero, {QStringLiteral("NCGO")}, true))
VLD_CANCELA(cancelaNtaCred, 300002,
            borraPorTipoEn(u, 300002, serieDocto, numero, {QStringLiteral("NCRE")}, true))
VLD_CANCELA(cancelaNtaCredMul, 300005,
            borraPorTipoEn(u, 300005, serieDocto, numero, {QStringLiteral("NCRM")}, true))
VLD_CANCELA(cancelaRecPgo, 300004, borraRecPgoEn(u, serieDocto, numero))
VLD_CANCELA(cancelaRecHono, 310001,
            borraPorTipoEn(u, 310001, serieDocto, numero, {QStringLiteral("RH")}, true))
VLD_CANCELA(cancelaRecArre, 310000,
            borraPorTipoEn(u, 310000, serieDocto, numero, {QStringLiteral("RA")}, true))
VLD_CANCELA(cancelaGasto, 320001, borraGastoEn(u, serieDocto, numero))
VLD_CANCELA(cancelaRetInfPago, 330001, borraDocumentoEn(u, 330001, serieDocto, numero))
VLD_CANCELA(cancelaTraslado, 6000, borraDocumentoEn(u, 6000, serieDocto, numero))
VLD_CANCELA(cancelaOrdenCompra, 1000, borraDocumentoEn(u, 1000, serieDocto, numero))

#undef VLD_CANCELA

// ------------------------------------------------------------------------ payments

bool cPNombres::existeFmaDePago(int tipoDocto, const QString& serieDada, int numero, int tipoPago)
{
    return consulta(QStringLiteral("select * from %1 where Tipo=:TIPO and Serie=:SERIE and "
                                   "NoDocto=:NODOCTO and TipoPago=:TIPOPAGO")
                        .arg(tabla(QStringLiteral("CAJON_"))),
                    {{"TIPO", tipoDocto},
                     {"SERIE", claveSerie(serieDada)},
                     {"NODOCTO", numero},
                     {"TIPOPAGO", tipoPago}}) &&
           !query->eof();
}

void cPNombres::grabaFmaPgoContado(int tipoDocto, const QString& serieDada, int numero,
                                   double monto)
{
    operacion(QStringLiteral("Grabando forma de pago de contado"), __LINE__, tipoDocto, serieDada,
              numero, [&](UnidadTrabajo& u) {
                  const QString cajon = tabla(QStringLiteral("CAJON_"));
                  const std::initializer_list<std::pair<QString, QVariant>> valores = {
                      {QStringLiteral("TIPO"), tipoDocto},
                      {QStringLiteral("SERIE"), claveSerie(serieDada)},
                      {QStringLiteral("NODOCTO"), numero},
                      {QStringLiteral("MONTO"), monto}};
                  // The check reads in the unit, so a payment written meanwhile by it counts.
                  FbQuery q(u.baseDatos(), &u.transaccion());
                  q.setSQL(QStringLiteral("select count(*) as N from %1 where Tipo=:TIPO and "
                                          "Serie=:SERIE and NoDocto=:NODOCTO and TipoPago=1")
                               .arg(cajon));
                  q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
                  q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDada));
                  q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
                  q.open();
                  const bool existe = q.fieldByName(QStringLiteral("N")).asInteger() != 0;
                  q.close();
                  if (existe)
                      ejecuta(u,
                              QStringLiteral("update %1 set MontoPago=:MONTO, TipoCambio=1.0, "
                                             "Status=1\nwhere Tipo=:TIPO and Serie=:SERIE and "
                                             "NoDocto=:NODOCTO and TipoPago=1")
                                  .arg(cajon),
                              valores);
                  else
                      ejecuta(u,
                              QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, TipoPago, "
                                             "MontoPago, TipoCambio, Status)\n"
                                             "values (:TIPO, :SERIE, :NODOCTO, 1, :MONTO, 1.0, 0)")
                                  .arg(cajon),
                              valores);
              });
}

int cPNombres::actualizaRefDias(int tipoDocto, const QString& serieDada, int numero, int dias)
{
    try {
        operacion(QStringLiteral("Actualizando días de crédito"), __LINE__, tipoDocto, serieDada,
                  numero, [&](UnidadTrabajo& u) {
                      ejecuta(u,
                              QStringLiteral("update %1 set RefDias=:DIAS where Tipo=:TIPO and "
                                             "Serie=:SERIE and NoDocto=:NODOCTO")
                                  .arg(tabla(QStringLiteral("DOCTO_"))),
                              {{QStringLiteral("DIAS"), dias},
                               {QStringLiteral("TIPO"), tipoDocto},
                               {QStringLiteral("SERIE"), claveSerie(serieDada).toUpper()},
                               {QStringLiteral("NODOCTO"), numero}});
                  });
    } catch (const FbError&) {
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- date permissions

bool cPNombres::esFechaPermitidaModificar(int fecha)
{
    QString opcion;
    {
        TIniFirebird ini(EmpresaActual, &query->database(), QString());
        opcion = ini.ReadString(UsuarioActual,
                                QStringLiteral("Modificar documentos con fechas de meses maximos"),
                                QStringLiteral("No"));
    }
    if (Administrador != 0) return true;
    if (opcion.toUpper().startsWith(QLatin1Char('S'))) return true;
    if (instal.restDocumentosModificarMaximoMeses == 0) return true;
    const QDate limite = reloj::hoy().addMonths(-instal.doctoModificarMeses);
    const int desde = QDate(limite.year(), limite.month(), 1).toString(QStringLiteral("yyyyMMdd")).toInt();
    return fecha >= desde;
}

void cPNombres::ajustarFechaFactura(int tipoDocto, const QString& serieDada, int numero,
                                    int fechaAnterior, int fechaNueva)
{
    operacion(QStringLiteral("Ajustando Fecha de Factura"), __LINE__, tipoDocto, serieDada, numero,
              [&](UnidadTrabajo& u) {
                  anota(u, 1,
                        QStringLiteral("Ajustando Fecha de Factura por Saldo Pagado, Fecha "
                                       "Anterior: %1, Fecha Nueva: %2")
                            .arg(fechaAnterior)
                            .arg(fechaNueva),
                        __LINE__, QStringLiteral(" "), tipoDocto, serieDada, numero);
                  ejecuta(u,
                          QStringLiteral("update %1 set Fecha=:FECHA where Tipo=:TIPO and "
                                         "Serie=:SERIE and NoDocto=:NODOCTO")
                              .arg(instal.nombreTabla(QStringLiteral("DOCTO_"))),
                          {{QStringLiteral("FECHA"), fechaNueva},
                           {QStringLiteral("TIPO"), tipoDocto},
                           {QStringLiteral("SERIE"), claveSerie(serieDada)},
                           {QStringLiteral("NODOCTO"), numero}});
                  for (const char* codigo : {"CCMOV_", "CCSDO_"})
                      ejecuta(u,
                              QStringLiteral("update %1 set Fecha=:FECHA where TipoDoc=:TIPO and "
                                             "Serie=:SERIE and NoDocto=:NODOCTO")
                                  .arg(instal.nombreTabla(QLatin1String(codigo))),
                              {{QStringLiteral("FECHA"), fechaNueva},
                               {QStringLiteral("TIPO"), tipoDocto},
                               {QStringLiteral("SERIE"), serieDada.trimmed()},
                               {QStringLiteral("NODOCTO"), numero}});
              });
}

// --------------------------------------------------------------- unusual operations

bool cPNombres::tieneAvisoPLD(int cliente, const QString& noContrato, int mensual, int capital,
                              int interes, int manejo)
{
    const QDate hoy = reloj::hoy();
    const QDate desde = mensual ? QDate(hoy.year(), hoy.month(), 1) : hoy;
    const QDate hasta = mensual ? QDate(hoy.year(), hoy.month(), hoy.daysInMonth()) : hoy;
    auto aEntero = [](const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")).toInt(); };
    const QString periodo = mensual ? QStringLiteral("Mes") : QStringLiteral("Dia");

    FbTransaction propia(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), &propia);
    double limites[3] = {0, 0, 0};
    int cuentas[3] = {0, 0, 0};
    try {
        q.setSQL(QStringLiteral(
                     "select p.Trans%1Cap as LimCap, p.Trans%1Int as LimInt, p.Trans%1Man as LimMan,\n"
                     "  (select count(*) from %4 m join %5 k on k.Codigo=m.Tipo where m.Cliente=c.Cliente "
                     "and m.Factura=c.NoContrato and k.CargoAbono='A' and m.Fecha between :DESDE and "
                     ":HASTA and m.MNCapital>0.01) as NCap,\n"
                     "  (select count(*) from %4 m join %5 k on k.Codigo=m.Tipo where m.Cliente=c.Cliente "
                     "and m.Factura=c.NoContrato and k.CargoAbono='A' and m.Fecha between :DESDE and "
                     ":HASTA and m.MNMontoInteres>0.01) as NInt,\n"
                     "  (select count(*) from %4 m join %5 k on k.Codigo=m.Tipo where m.Cliente=c.Cliente "
                     "and m.Factura=c.NoContrato and k.CargoAbono='A' and m.Fecha between :DESDE and "
                     ":HASTA and m.MNMontoManejoCta>0.01) as NMan\n"
                     "from %2 c left outer join %3 p on p.TipoPlazo=c.TipoPlazo\n"
                     "where c.Cliente=:CLIENTE and c.NoContrato=:CONTRATO")
                     .arg(periodo, tabla(QStringLiteral("FSOCR_")), tabla(QStringLiteral("FPLDP_")),
                          tabla(QStringLiteral("CCMOV_")), tabla(QStringLiteral("CCCON_"))));
        q.paramByName(QStringLiteral("DESDE")).setInteger(aEntero(desde));
        q.paramByName(QStringLiteral("HASTA")).setInteger(aEntero(hasta));
        q.paramByName(QStringLiteral("CLIENTE")).setInteger(cliente);
        q.paramByName(QStringLiteral("CONTRATO")).setString(noContrato);
        q.open();
        if (!q.eof()) {
            const char* lim[] = {"LimCap", "LimInt", "LimMan"};
            const char* cnt[] = {"NCap", "NInt", "NMan"};
            for (int i = 0; i < 3; ++i) {
                const FbField& l = q.fieldByName(QLatin1String(lim[i]));
                limites[i] = l.isNull() ? 0 : l.asDouble();
                cuentas[i] = q.fieldByName(QLatin1String(cnt[i])).asInteger();
            }
        }
        q.close();
        propia.commit();
    } catch (const FbError& e) {
        propia.deshaceSinFallar();
        const QString texto = QStringLiteral("%1 - %2").arg(21759).arg(e.mensaje());
        ContextoDatos::de(query->database(), instalacion)
            .registra(QStringLiteral("Validando operación inusual"), kFuente, __LINE__, texto);
        throw FbError(texto);
    }
    // An alert only when all three parts go beyond their limits.
    return cuentas[0] + capital > limites[0] && cuentas[1] + interes > limites[1] &&
           cuentas[2] + manejo > limites[2];
}

// ------------------------------------------------------------------ freight charges

double cPNombres::dameTotalFletes(int tipoDocto, const QString& serieDada, int noDoc)
{
    totFletes = totFletesImpto1 = totFletesImpto2 = totExFletes = totExImpto1 = totExImpto2 = 0;
    if (consulta(QStringLiteral("select sum(TCambio*Monto) as TFletes, sum(TCambio*Impto1) as "
                                "TImpto1, sum(TCambio*Impto2) as TImpto2, sum(Monto) as TExFletes, "
                                "sum(Impto1) as TExImpto1, sum(Impto2) as TExImpto2 from %1\n"
                                "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                     .arg(tabla(QStringLiteral("DOCFL_"))),
                 {{"TIPO", tipoDocto}, {"SERIE", claveSerie(serieDada)}, {"NODOCTO", noDoc}}) &&
        !query->eof()) {
        totFletes = this->numero("TFletes");
        totFletesImpto1 = this->numero("TImpto1");
        totFletesImpto2 = this->numero("TImpto2");
        totExFletes = this->numero("TExFletes");
        totExImpto1 = this->numero("TExImpto1");
        totExImpto2 = this->numero("TExImpto2");
    }
    return totFletes;
}

void cPNombres::reprorrateaFletes(int tipoDocto, const QString& serieDada, int numero)
{
    operacion(QStringLiteral("Reprorrateando fletes"), __LINE__, tipoDocto, serieDada, numero,
              [&](UnidadTrabajo& u) {
                  // Totals read in the unit (a document total that cannot be read raises).
                  cPNombres cifras(u);
                  cifras.asignarInstalacion(*instalacion);
                  cifras.sumaDocumento(tipoDocto, numero, serieDada);
                  if (cifras.subTotal == 0) return;
                  cifras.dameTotalFletes(tipoDocto, serieDada, numero);
                  if (cifras.totFletes == 0) return;
                  const double factor =
                      QString::number(cifras.totFletes / cifras.subTotal, 'f', 6).toDouble();
                  cDMExist existencias(u);
                  existencias.desaplicaDocto(tipoDocto, serieDada, numero, 0);
                  ejecuta(u,
                          QStringLiteral("update %1 set Flete=:FACTOR*MNPUnit where Tipo=:TIPO "
                                         "and Serie=:SERIE and NoDocto=:NODOCTO")
                              .arg(tabla(QStringLiteral("MOVTO_"))),
                          {{QStringLiteral("FACTOR"), factor},
                           {QStringLiteral("TIPO"), tipoDocto},
                           {QStringLiteral("SERIE"), claveSerie(serieDada)},
                           {QStringLiteral("NODOCTO"), numero}});
                  existencias.aplicaDocto(tipoDocto, serieDada, numero, 0);
              });
}

// ----------------------------------------------------------------------------- kits

void cPNombres::agregaKitDocto(cDMMovto*, int tipoDocto, const QString& serieDada, int noDoc,
                               int cliPro, const QString& codKit, int linea, int almacen, int lote,
                               double, double cant1, double cant2, int divisa, double tCambio,
                               double, double pDescto, double, double, double, const QString&)
{
    if (tipoDocto != 700 && tipoDocto != 600 && tipoDocto != 100) return;
    bool mueve = true;
    bool facturada = false;
    if (tipoDocto == 700) {
        if (instalacion->restAplicaRemis == 0)
            mueve = false;
        else
            facturada = remisionFacturada(serieDada, noDoc);
    } else if (tipoDocto == 600) {
        mueve = instalacion->restAplicaFact != 0;
    } else {
        mueve = instalacion->restGenerarPaquetesEntradas != 0;
    }
    if (!mueve || facturada) {
        cLog* log = DMValdrik ? DMValdrik->logActividad : nullptr;
        if (log)
            log->guardaRegistro(1,
                                QStringLiteral("Generando documentos de Kit/Paquete: No se generaron "
                                               "doctos de E/S porque el docto de venta no aplica "
                                               "inventario o es origen."),
                                kFuente, __LINE__,
                                QStringLiteral("%1|agregarKit:%2|remFact:%3")
                                    .arg(cliPro)
                                    .arg(mueve ? 1 : 0)
                                    .arg(facturada ? 1 : 0),
                                tipoDocto, serieDada, noDoc);
        return;
    }
    const double pImpto1 = dameImpto1(codKit);
    const double pImpto2 = dameImpto2(codKit);
    const int fecha = dameFechaDocto(tipoDocto, serieDada, noDoc);
    const int hora = reloj::ahora().time().toString(QStringLiteral("HHmmss")).toInt();
    operacion(QStringLiteral("Generando documentos de Kit/Paquete"), __LINE__, tipoDocto, serieDada,
              noDoc, [&](UnidadTrabajo& u) {
                  FbQuery q(u.baseDatos(), &u.transaccion());
                  q.setSQL(QStringLiteral(
                      "execute procedure AplExplMateriales(:FPAQUE, :FARTIC, :FDOCTO, :FMOVTO, "
                      ":FIMPTO, :FDOLAR, :FEXIST, :TIPO, :SERIE, :NODOCTO, :CLIPRO, :FECHA, :HORA, "
                      ":CODART, :LINEA, :ALMACEN, :LOTE, :CANT1, :CANT2, :DIVISA, :TCAMBIO, "
                      ":PDESCTO, :PIMPTO1, :PIMPTO2, 100, 500, :SERIEES, :CONCSAL, :CONCENT, "
                      ":CTOGLOBAL, :SALIDACERO)"));
                  const std::pair<const char*, QVariant> valores[] = {
                      {"FPAQUE", tabla(QStringLiteral("PAQUE_"))},
                      {"FARTIC", tabla(QStringLiteral("ARTIC_"))},
                      {"FDOCTO", tabla(QStringLiteral("DOCTO_"))},
                      {"FMOVTO", tabla(QStringLiteral("MOVTO_"))},
                      {"FIMPTO", tabla(QStringLiteral("IMPTO_"))},
                      {"FDOLAR", tabla(QStringLiteral("DOLAR_"))},
                      {"FEXIST", tabla(QStringLiteral("EXIST_"))},
                      {"TIPO", tipoDocto},
                      {"SERIE", claveSerie(serieDada)},
                      {"NODOCTO", noDoc},
                      {"CLIPRO", cliPro},
                      {"FECHA", fecha},
                      {"HORA", hora},
                      {"CODART", codKit.trimmed()},
                      {"LINEA", linea},
                      {"ALMACEN", almacen},
                      {"LOTE", lote},
                      {"CANT1", cant1},
                      {"CANT2", cant2},
                      {"DIVISA", divisa},
                      {"TCAMBIO", tCambio},
                      {"PDESCTO", pDescto},
                      {"PIMPTO1", pImpto1},
                      {"PIMPTO2", pImpto2},
                      {"SERIEES", claveSerie(instalacion->KitsSerieES)},
                      {"CONCSAL", instalacion->KitsConcSal},
                      {"CONCENT", instalacion->KitsConcEnt},
                      {"CTOGLOBAL", instalacion->restCostoGlobal},
                      {"SALIDACERO", instalacion->restDejarCeroSalidasPaquetes}};
                  for (const auto& [n, v] : valores) q.paramByName(QLatin1String(n)).set(v);
                  u.ejecuta([&] { q.execute(); });
              });
}

void cPNombres::eliminaKit(int tipoDocto, const QString& serieDada, int noDoc, int linea)
{
    operacion(QStringLiteral("Eliminando documentos de Kit/Paquete"), __LINE__, tipoDocto,
              serieDada, noDoc, [&](UnidadTrabajo& u) {
                  QList<std::tuple<int, QString, int>> generados;
                  {
                      FbQuery q(u.baseDatos(), &u.transaccion());
                      q.setSQL(QStringLiteral("select distinct Tipo, Serie, NoDocto from %1\n"
                                              "where KitTipoDocES=:TIPO and KitSerieES=:SERIE and "
                                              "KitNoDoctoES=:NODOCTO%2")
                                   .arg(tabla(QStringLiteral("MOVTO_")),
                                        linea != 0 ? QStringLiteral(" and CodKit=:LINEA") : QString()));
                      q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
                      q.paramByName(QStringLiteral("SERIE")).setString(claveSerie(serieDada));
                      q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDoc);
                      if (linea != 0) q.paramByName(QStringLiteral("LINEA")).setInteger(linea);
                      for (q.open(); !q.eof(); q.next())
                          generados << std::tuple{q.fieldByName(QStringLiteral("Tipo")).asInteger(),
                                                  q.fieldByName(QStringLiteral("Serie")).asString(),
                                                  q.fieldByName(QStringLiteral("NoDocto")).asInteger()};
                  }
                  for (const auto& [t, s, n] : generados) borraDocumentoEn(u, t, s, n);
              });
}

// ---------------------------------------------------------------------- label marks

bool cPNombres::tieneSalidaEtiqueta(int fecha, int folio)
{
    consultaOLanza(QStringLiteral("select count(*) as Movs from %1 where Tipo in (500, 550, 600, 700) "
                                  "and Fecha=:FECHA and NumFolio=:FOLIO")
                       .arg(tabla(QStringLiteral("RLECM_"))),
                   {{"FECHA", fecha}, {"FOLIO", folio}});
    return query->fieldByName(QStringLiteral("Movs")).asInteger() > 0;
}

bool cPNombres::etiquetaVendida(int fecha, int folio, const QString& codArtDado)
{
    return consulta(QStringLiteral("select Vendido from %1 where Tipo=1 and Fecha=:FECHA and "
                                   "NumFolio=:FOLIO and CodArt=:CODART")
                        .arg(tabla(QStringLiteral("RCORR_"))),
                    {{"FECHA", fecha}, {"FOLIO", folio}, {"CODART", codArtDado.trimmed().toUpper()}}) &&
           !query->eof() && query->fieldByName(QStringLiteral("Vendido")).asInteger() > 0;
}

void cPNombres::marca(int fecha, int folio, const QString& codArtDado, int valor)
{
    operacion(QStringLiteral("Marcando etiqueta"), __LINE__, 0, QStringLiteral(" "), 0,
              [&](UnidadTrabajo& u) {
                  ejecuta(u,
                          QStringLiteral("update %1 set Vendido=:VENDIDO where Tipo=1 and "
                                         "Fecha=:FECHA and CodArt=:CODART and NumFolio=:FOLIO")
                              .arg(tabla(QStringLiteral("RCORR_"))),
                          {{QStringLiteral("VENDIDO"), valor},
                           {QStringLiteral("FECHA"), fecha},
                           {QStringLiteral("CODART"), codArtDado.trimmed().toUpper()},
                           {QStringLiteral("FOLIO"), folio}});
              });
}

void cPNombres::marcaEtiqueta(int fecha, int folio, const QString& codArtDado)
{
    marca(fecha, folio, codArtDado, 1);
}

void cPNombres::desmarcaEtiqueta(int fecha, int folio, const QString& codArtDado)
{
    marca(fecha, folio, codArtDado, 0);
}

void cPNombres::actualizaMarcaEtiquetaEn(UnidadTrabajo& u, int tipoDocto, const QString& serieDada,
                                         int noDoc, int fecha, const QString& codArtDado, int folio)
{
    static const QList<int> kTipos = {100, 200, 500, 600, 700, 800};
    if (!kTipos.contains(tipoDocto)) return;
    const QString lecturas = tabla(QStringLiteral("RLECM_"));
    if (!u.baseDatos().existeTabla(lecturas)) return;
    // One label only when a date is given; every value bound.
    const QString una = fecha > 0 ? QStringLiteral(" and r.Fecha=:FECHA and r.CodArt=:CODART and "
                                                   "r.NumFolio=:FOLIO")
                                  : QString();
    FbQuery q(u.baseDatos(), &u.transaccion());
    q.setSQL(QStringLiteral(
                 "select r.Fecha, r.NumFolio, r.CodArt,\n"
                 "  (select first 1 lm.Tipo from %1 lm join %2 d on d.Tipo=lm.Tipo and "
                 "d.Serie=lm.Serie and d.NoDocto=lm.NoDocto\n"
                 "   where lm.Fecha=r.Fecha and lm.CodArt=r.CodArt and lm.NumFolio=r.NumFolio and "
                 "lm.Tipo in (100, 200, 500, 600, 700, 800) and\n"
                 "     not (lm.Tipo=r.Tipo and lm.Serie=r.Serie and lm.NoDocto=r.NoDocto)\n"
                 "   order by d.Fecha desc, lm.Tipo desc) as UltimoDoc\n"
                 "from %1 r where r.Tipo=:TIPO and r.Serie=:SERIE and r.NoDocto=:NODOCTO%3")
                 .arg(lecturas, tabla(QStringLiteral("DOCTO_")), una));
    q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto);
    q.paramByName(QStringLiteral("SERIE")).setString(serieDada);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(noDoc);
    if (fecha > 0) {
        q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        q.paramByName(QStringLiteral("CODART")).setString(codArtDado);
        q.paramByName(QStringLiteral("FOLIO")).setInteger(folio);
    }
    struct Marca {
        int fecha, folio;
        QString codArt;
        int vendido;
    };
    QList<Marca> marcas;
    for (q.open(); !q.eof(); q.next()) {
        const FbField& u2 = q.fieldByName(QStringLiteral("UltimoDoc"));
        const int ultimo = u2.isNull() ? 0 : u2.asInteger();
        int vendido = 0;
        if (ultimo == 500) vendido = 1;
        if (ultimo == 600) vendido = instalacion->restAplicaFact != 0 ? 1 : 0;
        if (ultimo == 700) vendido = instalacion->restAplicaRemis != 0 ? 1 : 0;
        marcas << Marca{q.fieldByName(QStringLiteral("Fecha")).asInteger(),
                        q.fieldByName(QStringLiteral("NumFolio")).asInteger(),
                        q.fieldByName(QStringLiteral("CodArt")).asString().trimmed().toUpper(),
                        vendido};
    }
    q.close();
    for (const Marca& m : marcas)
        ejecuta(u,
                QStringLiteral("update %1 set Vendido=:VENDIDO where Tipo=1 and Fecha=:FECHA and "
                               "CodArt=:CODART and NumFolio=:FOLIO")
                    .arg(tabla(QStringLiteral("RCORR_"))),
                {{QStringLiteral("VENDIDO"), m.vendido},
                 {QStringLiteral("FECHA"), m.fecha},
                 {QStringLiteral("CODART"), m.codArt},
                 {QStringLiteral("FOLIO"), m.folio}});
}

void cPNombres::actualizaMarcaEtiqueta(int tipoDocto, const QString& serieDada, int noDoc, int fecha,
                                       const QString& codArtDado, int folio)
{
    operacion(QStringLiteral("Actualizando marcas de etiquetas"), __LINE__, tipoDocto, serieDada,
              noDoc, [&](UnidadTrabajo& u) {
                  actualizaMarcaEtiquetaEn(u, tipoDocto, serieDada, noDoc, fecha, codArtDado, folio);
              });
}
