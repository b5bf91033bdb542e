#pragma once
// A fresh company with the receivables tables, three concepts and builders of open
// instalments, for the payment tests of the receivables package.

#include "EmpresaObjetosDatos.h"
#include "VerificaSaldos.h"
#include "abonos/AbonosCartera.h"
#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "runtime/UnidadTrabajo.h"

class PruebaCartera : public EmpresaObjetosDatos {
public:
    // Concepts: 1 invoice (charge), 2 payment (credit), 3 extra charge written "c".
    static constexpr int kFactura = 1, kAbono = 2, kCargoExtra = 3;
    static constexpr int kFechaFactura = 20241001;

protected:

    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        generaTablas({"CCMOV_", "CCSDO_", "CCCON_", "DOLAR_", "CLIEN_", "CPMOV_", "CPSDO_", "CPCON_"});
        const QString con = tabla("CCCON_");
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'Factura', 'C')").arg(con));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (2, 'Abono', 'A')").arg(con));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (3, 'Cargo extra', 'c')").arg(con));
    }

    // An instalment charged by its invoice: the movement and its balance row, as a sale
    // writes them.
    void instalmento(int cliente, const QString& factura, int plazo, int fecVto, double importe)
    {
        UnidadTrabajo u(db());
        MovimientoCartera m;
        m.referencia = QStringLiteral("FAC") + factura;
        m.fecha = kFechaFactura;
        m.cliente = cliente;
        m.factura = factura;
        m.plazo = plazo;
        m.fecVto = fecVto;
        m.tipo = kFactura;
        m.importe = importe;
        m.observaciones = QStringLiteral("Venta");
        cDMCCMov(u).insertMovto(m);
        cDMCCSdo(u).insertSaldo(m.referencia, m.fecha, cliente, factura, plazo, fecVto, kFactura, importe, 1,
                                m.observaciones, QStringLiteral("C"), 600, 1, QString());
        u.commit();
    }

    QVariantMap saldo(int cliente, const QString& factura, int plazo)
    {
        return fila(QStringLiteral("select * from %1 where Cliente=%2 and Factura='%3' and Plazo=%4")
                        .arg(tabla("CCSDO_"))
                        .arg(cliente)
                        .arg(factura)
                        .arg(plazo));
    }
    int movimientos() { return cuenta(QStringLiteral("select count(*) from %1").arg(tabla("CCMOV_"))); }
};
