#include "factura/FacturaCancela.h"

#include "factura/FacturaInterna.h"

#include "cfdi/VldCFD.h"
#include "helpers/Vldponenombres.h"
#include "settings/Vldinsta.h"

namespace factura {

using namespace interna;

CancelacionFactura::CancelacionFactura(FbDatabase& baseDatos, Instalacion& instalacion, cCFD& motor)
    : db_(baseDatos), instal_(instalacion), cfd_(motor)
{
}

QString CancelacionFactura::textoTimbrada()
{
    return QStringLiteral("Este Comprobante ya esta Timbrado ante Hacienda, Verifique Por Favor!!");
}

QString CancelacionFactura::textoCancelarEnSat()
{
    return QStringLiteral(
        "El Proveedor No tiene Cancelación Directa con el SAT, debe hacer la cancelación en el SAT manualmente.\n\n"
        "El CFDI de esta factura sigue vigente en el SAT hasta que usted lo cancele en el portal del SAT.\n"
        "¿Ya lo canceló en el SAT y desea cancelar la factura en el sistema?");
}

// ------------------------------------------------------------------ deleting

void CancelacionFactura::validaBorrado(const ClaveFactura& clave)
{
    bool timbrada = false;
    try {
        timbrada = cfd_.verificaCFDITimbrado(kTipoFactura, clave.serieBD(), clave.noDocto);
    } catch (const cfdi::ErrorCfdi& e) {
        // Not knowing whether it is stamped is no licence to delete it.
        throw ErrorFactura(Rechazo::Timbrada, e.mensaje(), QStringLiteral("BORRADO DE DOCUMENTO"), Foco::Ninguno);
    }
    if (timbrada)
        throw ErrorFactura(Rechazo::Timbrada, textoTimbrada(), QStringLiteral("BORRADO DE DOCUMENTO"), Foco::Ninguno,
                           false);
}

void CancelacionFactura::borra(const ClaveFactura& clave)
{
    UnidadTrabajo u(ContextoDatos::de(db_, &instal_));
    cPNombres nombres(u);
    // Kit documents and the invoice go together: a failed deletion leaves both.
    nombres.eliminaKit(kTipoFactura, clave.serieBD(), clave.noDocto, 0);
    nombres.borraFactura(clave.serieBD(), clave.noDocto);
    u.commit();
}

// ------------------------------------------------------------------ cancelling

bool CancelacionFactura::leeYRespalda(const ClaveFactura& clave, int& fecCan, QString& uuid)
{
    const ContextoDatos c = ContextoDatos::de(db_, &instal_);
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    // The totals the placeholder keeps are those of the lines, before they are deleted.
    q.setSQL(QStringLiteral("select d.*, "
                            "(select sum(m.MNMonto - m.MNIDescto + m.Impto1 + m.Impto2) from %2 m where m.Tipo = d.Tipo "
                            "and m.Serie = d.Serie and m.NoDocto = d.NoDocto) as Monto, "
                            "(select sum(m.MNImpto1 + m.MNImpto2) from %2 m where m.Tipo = d.Tipo and m.Serie = d.Serie "
                            "and m.NoDocto = d.NoDocto) as Impto, "
                            "cast(d.FEXML as blob sub_type 0) as fexml2, "
                            "cast(d.CodBarraBidi as blob sub_type 0) as CodBarraBidi2 "
                            "from %1 d left outer join %3 c on c.Codigo = d.CliPro "
                            "where d.Tipo = :TIPO and d.Serie = :SERIE and d.NoDocto = :NODOCTO")
                 .arg(c.tabla(QStringLiteral("DOCTO_")), c.tabla(QStringLiteral("MOVTO_")),
                      c.tabla(QStringLiteral("CLIEN_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(clave.serieBD());
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    q.open();
    if (q.eof()) {
        tr.commit();
        return false;
    }
    fecCan = q.fieldByName(QStringLiteral("FEFECCAN")).asInteger();
    uuid = q.fieldByName(QStringLiteral("CFDIUUID")).asString().trimmed();
    cfd_.DoctoCFDBackUp(q);
    respaldado_ = true;
    tr.commit();
    return true;
}

ResultadoPasoCancelacion CancelacionFactura::pasoProveedor(const ClaveFactura& clave, const QString& cliente)
{
    respaldado_ = false;
    if (instal_.FEUsar == 0) return {};
    const ContextoDatos c = ContextoDatos::de(db_, &instal_);
    int fecCan = 0;
    QString uuid;
    bool hay = false;
    try {
        hay = leeYRespalda(clave, fecCan, uuid);
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        anota(c, 2, texto, __LINE__, cliente.trimmed() + QStringLiteral(",Cancelar"), clave);
        // Cancelling without knowing whether the CFDI is stamped could leave it valid at
        // the SAT with no trace of it in the system.
        return {PasoCancelacion::ErrorLectura,
                QStringLiteral("No se pudo leer la factura para cancelarla; no se canceló nada:\n%1").arg(texto)};
    }
    // Without a header the local cancellation refuses by itself.
    if (!hay) return {};
    if (fecCan > 0) return {PasoCancelacion::YaCancelada, QStringLiteral("Factura ya cancelada, favor de verificar!!")};
    if (!uuid.isEmpty() && !cfdi::cancelacionDirecta(instal_.FEProveedor))
        return {PasoCancelacion::CancelarEnSat, textoCancelarEnSat()};

    bool cancelada = false;
    try {
        cancelada = cfd_.cancelarCFDI(kTipoFactura, clave.serieBD(), clave.noDocto, QString(), false);
    } catch (const cfdi::ErrorCfdi& e) {
        cfd_.mensaje = e.mensaje();
    }
    if (!cancelada) {
        respaldado_ = false;
        const QString m = cfd_.mensaje.trimmed();
        return {PasoCancelacion::Rechazada,
                m.isEmpty() ? QStringLiteral("No se cancelo el Comprobante con el Proveedor, favor de verificar!") : m};
    }
    anota(c, 1, QStringLiteral("Cancelación de Documento"), __LINE__, QString(), clave);
    // The provider step wrote the acknowledgement (or the unstamped CFDI): keep the columns
    // as they are now.
    try {
        leeYRespalda(clave, fecCan, uuid);
    } catch (const std::exception& e) {
        anota(c, 2, QString::fromUtf8(e.what()), __LINE__, cliente.trimmed() + QStringLiteral(",Cancelar"), clave);
        // The first reading stays kept: the stamp and the XML are not lost.
    }
    ResultadoPasoCancelacion r;
    // A message of the engine that is not a refusal (the acknowledgement not stored) is
    // still for the user.
    r.mensaje = cfd_.mensaje.trimmed();
    return r;
}

void CancelacionFactura::aceptaCancelacionEnSat(const ClaveFactura& clave, const QString& cliente)
{
    anota(ContextoDatos::de(db_, &instal_), 1,
          QStringLiteral("Cancelación local de CFDI timbrado: el usuario indica que lo canceló en el SAT"), __LINE__,
          cliente.trimmed(), clave);
}

void CancelacionFactura::cancelaLocal(const ClaveFactura& clave)
{
    const ContextoDatos c = ContextoDatos::de(db_, &instal_);
    FbTransaction tr(db_);
    tr.start();
    try {
        {
            UnidadTrabajo u(tr, c);
            cPNombres nombres(u);
            if (instal_.restCancelarDoctosPaquetes != 0)
                nombres.eliminaKit(kTipoFactura, clave.serieBD(), clave.noDocto, 0);
            nombres.cancelaFactura(clave.serieBD(), clave.noDocto);
            if (u.fallida()) throw ErrorDocumento(QStringLiteral("No se pudo cancelar la factura."));
        }
        if (instal_.FEUsar != 0 && respaldado_) {
            // Writes the kept columns into the placeholder and commits the whole
            // cancellation with them.
            FbQuery q(db_, &tr);
            cfd_.DoctoCFDRestore(kTipoFactura, clave.serieBD(), clave.noDocto, q);
        }
        if (tr.inTransaction()) tr.commit();
    } catch (...) {
        tr.deshaceSinFallar();
        throw;
    }
    respaldado_ = false;
}

}  // namespace factura
