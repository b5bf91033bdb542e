#include "eliminacion/EliminaSaldos.h"

#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "dataobjects/Vlddmcpmov.h"
#include "dataobjects/Vlddmcpsdo.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <memory>
#include <vector>

namespace {

// The bounds compare at six decimals: a balance left at 0.0100000000001 by the sums of
// its movements is the 0.01 the user sees.
const QString kDentro = QStringLiteral(
    "cast(c.MnSaldo as numeric(18,6)) between cast(:DESDE as numeric(18,6)) and cast(:HASTA as numeric(18,6))");

struct Llave {
    int cliente;
    QString factura;
    int plazo;
};

QString mensaje(int paso, const QString& texto) { return QStringLiteral("%1 - %2").arg(paso).arg(texto); }

}  // namespace

QString OpcionesEliminacion::condicionRango() const
{
    const QString r = clientes.trimmed();
    return r.isEmpty() ? QString() : QStringLiteral(" AND ") + Rango2Where(r, QStringLiteral("c.Cliente"));
}

OpcionesEliminacion OpcionesEliminacion::de(const FbDatabase& db)
{
    OpcionesEliminacion op;
    op.baseDatos = db.databaseName();
    op.usuario = db.userName();
    op.clave = db.password();
    return op;
}

ResultadoEliminacion EliminaSaldos::ejecuta(FbDatabase& db, const OpcionesEliminacion& op, const Avance& avance,
                                            const Aviso& aviso)
{
    ResultadoEliminacion r;
    const bool cobrar = op.lado == OpcionesEliminacion::Lado::Cobrar;
    const QString tablaSaldos = instal.nombreTabla(cobrar ? QStringLiteral("CCSDO_") : QStringLiteral("CPSDO_"));
    const auto falla = [&](int paso, const QString& texto) {
        r.estado = ResultadoEliminacion::Estado::Fallido;
        r.error = mensaje(paso, texto);
        r.errores << r.error;
        if (aviso) aviso(r.error);
        return r;
    };
    QString condicion;
    try {
        condicion = kDentro + (cobrar ? QStringLiteral(" and c.MnSaldo <> 0") : QString()) + op.condicionRango();
    } catch (const ErrorRango& e) {
        return falla(262, e.mensaje());
    }

    // The balances in the range when the run begins, read at once so that the credits
    // below never move under an open selection.
    std::vector<Llave> llaves;
    try {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL(QStringLiteral("select c.Cliente, c.Factura, c.Plazo from %1 c where %2 "
                                "order by c.Cliente, c.Factura, c.Plazo")
                     .arg(tablaSaldos, condicion));
        q.paramByName(QStringLiteral("DESDE")).setDouble(op.desde);
        q.paramByName(QStringLiteral("HASTA")).setDouble(op.hasta);
        for (q.open(); !q.eof(); q.next())
            llaves.push_back({q.field(0).asInteger(), q.field(1).asString(), q.field(2).asInteger()});
        q.close();
        tr.commit();
    } catch (const FbError& e) {
        return falla(288, e.mensaje());
    }
    r.total = static_cast<int>(llaves.size());

    ContextoDatos ctx = ContextoDatos::de(db, &instal);
    UnidadTrabajo u(ctx);
    std::unique_ptr<cDMCCSdo> ccSdo;
    std::unique_ptr<cDMCPSdo> cpSdo;
    std::unique_ptr<cDMCCMov> ccMov;
    std::unique_ptr<cDMCPMov> cpMov;
    if (cobrar) {
        ccSdo = std::make_unique<cDMCCSdo>(u, &instal);
        ccMov = std::make_unique<cDMCCMov>(u, &instal);
    } else {
        cpSdo = std::make_unique<cDMCPSdo>(u);
        cpMov = std::make_unique<cDMCPMov>(u);
    }
    cDMSaldos& sdo = cobrar ? static_cast<cDMSaldos&>(*ccSdo) : *cpSdo;
    FbQuery lee(db, &u.transaccion());
    lee.setSQL(QStringLiteral("select c.Saldo, c.MnSaldo, c.TCambio, c.Divisa, "
                              "case when %2 then 1 else 0 end from %1 c "
                              "where c.Cliente = :CLIENTE and c.Factura = :FACTURA and c.Plazo = :PLAZO with lock")
                   .arg(tablaSaldos, condicion));

    for (const Llave& l : llaves) {
        if (avance && !avance(r.procesados, r.total)) {
            r.estado = ResultadoEliminacion::Estado::Cancelado;
            break;
        }
        ++r.procesados;
        bool acreditado = false;
        try {
            u.ejecuta(
                [&] {
                    acreditado = false;
                    lee.close();
                    lee.paramByName(QStringLiteral("DESDE")).setDouble(op.desde);
                    lee.paramByName(QStringLiteral("HASTA")).setDouble(op.hasta);
                    lee.paramByName(QStringLiteral("CLIENTE")).setInteger(l.cliente);
                    lee.paramByName(QStringLiteral("FACTURA")).setString(l.factura);
                    lee.paramByName(QStringLiteral("PLAZO")).setInteger(l.plazo);
                    lee.open();
                    // Gone, or moved out of the range by another run since it was listed.
                    if (lee.eof() || lee.field(4).asInteger() != 1) {
                        lee.close();
                        return;
                    }
                    const double saldo = lee.field(0).asDouble();
                    const double mnSaldo = lee.field(1).asDouble();
                    const double tCambio = lee.field(2).asDouble();
                    const int divisa = lee.field(3).asInteger();
                    lee.close();
                    // The row's last charge and credit carry over.
                    if (cobrar)
                        ccSdo->existeSaldo(l.cliente, l.factura, l.plazo);
                    else
                        cpSdo->existeSaldo(l.cliente, l.factura, l.plazo);
                    sdo.abonaSaldo(l.cliente, l.factura, l.plazo, saldo, mnSaldo, op.fecha);
                    MovimientoCartera m;
                    m.referencia = op.docControl;
                    m.fecha = op.fecha;
                    m.cliente = l.cliente;
                    m.factura = l.factura;
                    m.plazo = l.plazo;
                    m.fecVto = cobrar ? op.fecha : 0;
                    m.tipo = op.concepto;
                    m.divisa = divisa;
                    m.importe = saldo;
                    m.mnImporte = mnSaldo;
                    m.mnImporteDado = true;
                    m.tCambio = tCambio == 0 ? 1.0 : tCambio;
                    m.observaciones = op.observaciones.left(80);
                    if (cobrar)
                        ccMov->insertMovto(m);
                    else
                        cpMov->insertMovto(m);
                    acreditado = true;
                },
                true);
            u.commit();
            if (acreditado) ++r.eliminados;
        } catch (const FbError& e) {
            u.deshace();
            const QString texto = mensaje(333, e.mensaje());
            r.errores << texto;
            if (aviso) aviso(texto);
            if (!cobrar) {
                r.estado = ResultadoEliminacion::Estado::Fallido;
                r.error = texto;
                break;
            }
        }
    }
    if (avance && r.estado == ResultadoEliminacion::Estado::Terminado) avance(r.procesados, r.total);
    return r;
}

ResultadoEliminacion EliminaSaldos::ejecutaPropia(const OpcionesEliminacion& op, const Avance& avance,
                                                  const Aviso& aviso)
{
    FbDatabase db;
    db.setDatabaseName(op.baseDatos);
    if (!op.usuario.isEmpty()) db.setUserName(op.usuario);
    db.setPassword(op.clave);
    try {
        db.open();
    } catch (const FbError& e) {
        ResultadoEliminacion r;
        r.estado = ResultadoEliminacion::Estado::Fallido;
        r.error = e.mensaje();
        if (aviso) aviso(r.error);
        return r;
    }
    ResultadoEliminacion r = ejecuta(db, op, avance, aviso);
    db.close();
    return r;
}
