#pragma once
// A company with one complete sale, shared by the tests of the helper's document effects:
// invoice A-15 of customer 120 with lines, its stock applied, its receivables FACA15
// applied, and a kit line (a package article with its components). Rows are written as
// the capture screens and the data objects leave them; dumps of the tables it touches
// let a test compare the whole state before and after an operation.

#include "DmExistPrueba.h"

#include "dataobjects/Vlddmccmov.h"
#include "helpers/Vldponenombres.h"

#include <QStringList>

class EmpresaDocumentoCompleto : public EmpresaExist {
protected:
    QStringList tablas() const override
    {
        return dmprueba::tablasExistencias() +
               QStringList{"CCMOV_", "CCSDO_", "CCCON_", "CPMOV_", "CPSDO_", "CPCON_", "CAJON_",
                           "MIMRE_", "OTIMP_", "DOCFL_", "DOCEX_", "DOCAC_", "DORIP_", "PAQUE_",
                           "CONPE_", "CONP2_", "POLOR_", "CONSD_"};
    }

    // What a sale touches: every row of these tables is compared by the failure tests.
    static QStringList tablasDeLaVenta()
    {
        return {"DOCTO_", "DOCOR_", "MOVTO_", "EXIST_", "CCMOV_", "CCSDO_", "CPMOV_", "CPSDO_",
                "PAQUE_", "CONPE_", "CONP2_", "POLOR_"};
    }

    static constexpr int kCliente = 120;
    static constexpr int kFecha = 20260110;

    void SetUp() override
    {
        EmpresaExist::SetUp();
        // Concepts: 1 a charge, 2 a credit.
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'Cargo', 'C')")
                    .arg(t("CCCON_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (2, 'Abono', 'A')")
                    .arg(t("CCCON_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (12, 'Remisión', 'C')")
                    .arg(t("CCCON_")));
        for (const char* a : {"ART1", "ART2", "COMP1"}) articulo(QLatin1String(a), 50);
        articulo(QStringLiteral("KIT1"), 80);
        ejecuta(QStringLiteral("update %1 set Paquete=1 where Codigo='KIT1'").arg(t("ARTIC_")));
        ejecuta(QStringLiteral("insert into %1 (Codigo, CodArt, Almacen, Cantidad) values ('KIT1', 'COMP1', 1, 2)")
                    .arg(t("PAQUE_")));
        // Opening stock: an entry by concept of every article.
        documento(100, QStringLiteral(" "), 1, 20260101);
        int n = 0;
        for (const char* a : {"ART1", "ART2", "COMP1", "KIT1"})
            linea({100, QStringLiteral(" "), 1, ++n, QLatin1String(a), 1, 0, 20, 0, 1000, 0, 50, 0});
        cDMExist(db()).aplicaDocto(100, QStringLiteral(" "), 1, 0);
    }

    // A charge movement of a reference, applied to the balances.
    void cargo(const QString& referencia, int fecha, const QString& factura, double importe,
               int concepto = 1, int tipoDoc = 0, const QString& serie = QString(), int noDocto = 0)
    {
        {
            FbTransaction tr(db());
            FbQuery q(db(), &tr);
            cDMCCMov m(q);
            m.tipoDoc = tipoDoc;
            m.serie = serie;
            m.noDocto = noDocto;
            MovimientoCartera mov;
            mov.referencia = referencia;
            mov.fecha = fecha;
            mov.cliente = kCliente;
            mov.factura = factura;
            mov.fecVto = fecha;
            mov.tipo = concepto;
            mov.importe = importe;
            mov.tCambio = 1;
            m.insertMovto(mov);
        }
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        cPNombres(q).aplicaCxC(referencia, fecha);
    }

    // Invoice A-15: three lines (one of them the kit), its stock and its receivables.
    void facturaCompleta()
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro, AlmOri, "
                               "Vendedor, Nombre, Domici, Poblac, REGFED, RefDias) values (600, "
                               "'A', 15, :p1, :p2, 1, 7, 'Comercial del Norte', 'Juárez 10', "
                               "'Monterrey', 'CNO010101AB1', 30)")
                    .arg(t("DOCTO_")),
                {kFecha, kCliente});
        linea({600, QStringLiteral("A"), 15, 1, QStringLiteral("ART1"), 1, 0, 3, 0, 300, 0, 50, 0});
        linea({600, QStringLiteral("A"), 15, 2, QStringLiteral("ART2"), 1, 0, 1, 0, 200, 0, 50, 0});
        linea({600, QStringLiteral("A"), 15, 3, QStringLiteral("KIT1"), 1, 0, 2, 0, 400, 0, 80, 0});
        cDMExist(db()).aplicaDocto(600, QStringLiteral("A"), 15, 0);
        cargo(QStringLiteral("FACA15"), kFecha, QStringLiteral("A15"), 1044, 1, 600,
              QStringLiteral("A"), 15);
    }

    // Every row of a table as text, sorted: two dumps are equal when the rows are. Without
    // dates leaves out the stock's last-movement dates (columns ending in FEC).
    QStringList volcado(const QString& codigo, bool sinFechas = false)
    {
        QStringList r;
        for (const auto& f : filas(QStringLiteral("select * from %1").arg(t(codigo)))) {
            QStringList c;
            for (auto it = f.begin(); it != f.end(); ++it)
                if (!sinFechas || !it.key().endsWith(QLatin1String("FEC")))
                    c << it.key() + QLatin1Char('=') + it.value().toString();
            r << c.join(QLatin1Char('|'));
        }
        r.sort();
        return r;
    }
    QMap<QString, QStringList> volcados()
    {
        QMap<QString, QStringList> r;
        for (const QString& c : tablasDeLaVenta()) r[c] = volcado(c);
        return r;
    }

    // A trigger that refuses every delete from the table.
    void rechazaBorrado(const QString& codigo)
    {
        db().ejecuta(QStringLiteral("create exception BORRADO_RECHAZADO 'borrado rechazado'"));
        db().ejecuta(QStringLiteral("create trigger RECHAZA_BORRADO for %1 before delete as "
                                    "begin exception BORRADO_RECHAZADO; end")
                         .arg(t(codigo)));
    }
};
