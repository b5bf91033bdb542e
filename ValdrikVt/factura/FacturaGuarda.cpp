// Saving an invoice as cash or credit: every rule is checked before anything is written,
// then the header, the payments, the receivables, the extra charge row and the sections
// are written as one unit of work.
#include "cfdi/VldCFD.h"
#include "factura/Factura.h"
#include "factura/FacturaInterna.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "settings/Vldinsta.h"

namespace factura {

using namespace interna;

namespace {

const QString kFacturacion = QStringLiteral("Facturación");
const QString kElectronica = QStringLiteral("Facturación Electrónica");
constexpr double kLimiteMonto = 100000.00;

}  // namespace

void Factura::validaGuardar(bool contado)
{
    const auto ctx = d_->contexto();
    const Instalacion& in = *d_->instal;
    const EncabezadoFactura& e = encabezado_;
    const QString datos = QString::number(e.cliPro);
    UnidadTrabajo u(ctx);
    cPNombres nombres(u);

    // The SAT list of article 69-B: the check shows its own findings.
    if (nombres.consultaListaNegra(e.regFed, true, false))
        throw ErrorFactura(Rechazo::ListaNegra, QString(), QString(), Foco::Ninguno, true, true);

    if (!nombres.esFechaPermitidaModificar(e.fecha))
        throw ErrorFactura(Rechazo::FechaModificar,
                           QStringLiteral("NO TIENE AUTORIZACION para modificar\nDocumentos con fechas anteriores"),
                           QStringLiteral("NO TIENE AUTORIZACION"), Foco::Fecha);

    if (estado_.soloMesActual) {
        const QDate hoy = reloj::hoy();
        if (hoy.year() * 100 + hoy.month() != e.fecha / 100)
            throw ErrorFactura(Rechazo::MesActual,
                               QStringLiteral("NO TIENE AUTORIZACION para crear\nDocumentos de otros meses, Gracias!"),
                               QStringLiteral("NO TIENE AUTORIZACION"), Foco::Fecha);
    }

    if (!estado_.vencidoAutorizado)
        throw ErrorFactura(Rechazo::SaldoVencido, QStringLiteral("No puede facturar al cliente"),
                           QStringLiteral("Saldo Vencido"), Foco::NoDocto);

    if (!nombres.existeCliente(e.cliPro))
        throw ErrorFactura(Rechazo::ClienteNoExiste, QStringLiteral("EL CLIENTE NO EXISTE, VERIFIQUE!!"),
                           QStringLiteral(" "), Foco::Cliente, false);

    const QString rfc = e.regFed.trimmed();
    if (in.FEUsar != 0) {
        if (cCFD::borraGuiones(rfc).trimmed().isEmpty()) {
            anota(ctx, 1, QStringLiteral("Error de RFC"), __LINE__, datos, clave_);
            throw ErrorFactura(Rechazo::SinRFC, QStringLiteral("No puede facturar al cliente, indique RFC."),
                               kElectronica, contado ? Foco::Renglones : Foco::RFC);
        }
        nombres.poneCliente(e.cliPro);
        if (nombres.FieldByName(QStringLiteral("NomPais")).asString().trimmed().isEmpty()) {
            anota(ctx, 1, QStringLiteral("Error de Pais"), __LINE__, datos, clave_);
            throw ErrorFactura(Rechazo::SinPais,
                               QStringLiteral("No puede facturar al cliente, no tiene asignado pais."), kElectronica,
                               contado ? Foco::Renglones : Foco::Cliente);
        }
    }

    // The lines: a zero amount or a zero price ends the walk (only for users bound to
    // non-zero prices); an invoice without lines is never saved.
    const Foco focoRenglones = contado ? Foco::Renglones : Foco::Almacen;
    const auto lineas = renglones();
    if (estado_.soloPrecioDistintoCero) {
        for (const RenglonFactura& r : lineas) {
            if (r.totalPagar() == 0)
                throw ErrorFactura(Rechazo::MontoCero,
                                   QStringLiteral("No se puede facturar, articulos con monto en cero."),
                                   kFacturacion, focoRenglones);
            if (r.pUnit == 0)
                throw ErrorFactura(Rechazo::PrecioCero,
                                   QStringLiteral("No se puede facturar, articulos con precio unitario en cero."),
                                   kFacturacion, focoRenglones);
        }
    }
    if (lineas.empty())
        throw ErrorFactura(Rechazo::SinRenglones,
                           QStringLiteral("El documento no se puede guardar en blanco, verifique!!"), kFacturacion,
                           focoRenglones);

    if (rfc.isEmpty() || rfc.toUpper() == QLatin1String("XAXX010101000")) {
        const double total = nombres.sumaDocumento(kTipoFactura, clave_.noDocto, clave_.serieBD());
        // Compared in cents, so that exactly 100,000.00 passes whatever the binary sum.
        if (qRound64(total * 100) > qRound64(kLimiteMonto * 100) && in.restPermitirFacMas100k == 0)
            throw ErrorFactura(Rechazo::LimiteMonto,
                               contado ? QStringLiteral("Un documento de contado no debe ser mayor de 100,000.00, verifique")
                                       : QStringLiteral("La factura no debe ser mayor de 100,000.00, verifique"),
                               kFacturacion, Foco::Ninguno);
    }
}

void Factura::guardaContado(const CapturaContado& captura)
{
    validaGuardar(true);
    for (SeccionFactura* s : secciones_) s->valida(clave_);
    const auto ctx = d_->contexto();
    const Instalacion& in = *d_->instal;
    const int cliente = encabezado_.cliPro;
    anota(ctx, 1, QStringLiteral("Guardando de contado"), __LINE__, QString::number(cliente), clave_);
    UnidadTrabajo u(ctx);
    quitaCartera(u, clave_);
    grabaDocto(u, 1, 0);
    {
        cPNombres nombres(u);
        const double total = nombres.sumaDocumento(kTipoFactura, clave_.noDocto, clave_.serieBD());
        if (in.restNoDetContadoenFac != 0) {
            nombres.grabaFmaPgoContado(kTipoFactura, clave_.serieBD(), clave_.noDocto, total);
            grabaMetodoPago(u, clave_, 0, QStringLiteral(" "), std::nullopt);
        } else if (captura) {
            // Not accepted: the save goes on with the payment rows as they are.
            if (const auto metodo = captura(u, clave_, cliente, total))
                grabaMetodoPago(u, clave_, metodo->metodoPago, metodo->numCtaPago, std::nullopt);
        }
    }
    aplicaPagosContado(u, clave_, encabezado_.fecha, cliente);
    aplicaCartera(u, clave_);
    grabaFlujoDocto(u, clave_, cliente);
    for (SeccionFactura* s : secciones_) s->guarda(u, clave_);
    u.commit();
    const EstadoCaptura estado = estado_;
    abre(clave_.serie, clave_.noDocto);
    estado_ = estado;
}

void Factura::guardaCredito(const CapturaCredito& captura)
{
    validaGuardar(false);
    for (SeccionFactura* s : secciones_) s->valida(clave_);
    const auto ctx = d_->contexto();
    const int cliente = encabezado_.cliPro;
    anota(ctx, 1, QStringLiteral("Guardando de Credito"), __LINE__, QString::number(cliente), clave_);
    {
        UnidadTrabajo u(ctx);
        quitaCartera(u, clave_);
        grabaDocto(u, 2, 1);
        const auto terminos = captura ? captura(u, clave_, cliente, encabezado_.fecha) : std::nullopt;
        // Terms not accepted: the unit is dropped, the invoice stays as it was before.
        if (!terminos)
            throw ErrorFactura(Rechazo::CreditoNoAceptado, QString(), QString(), Foco::GrabarCredito, true, true);
        grabaMetodoPago(u, clave_, terminos->metodoPago, terminos->numCtaPago, terminos->condPago);
        ejecuta(u,
                QStringLiteral("update %1 set RefDias=:DIAS where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                    .arg(u.contexto().tabla(QStringLiteral("DOCTO_"))),
                {{"DIAS", terminos->diasCredito},
                 {"TIPO", kTipoFactura},
                 {"SERIE", clave_.serieBD()},
                 {"NODOCTO", clave_.noDocto}});
        aplicaCartera(u, clave_);
        grabaFlujoDocto(u, clave_, cliente);
        for (SeccionFactura* s : secciones_) s->guarda(u, clave_);
        u.commit();
    }
    // The payroll link keeps its own table: it is told once the invoice is kept.
    generaDescuentoNomina(*d_->db, clave_, cliente);
    const EstadoCaptura estado = estado_;
    abre(clave_.serie, clave_.noDocto);
    estado_ = estado;
}

}  // namespace factura
