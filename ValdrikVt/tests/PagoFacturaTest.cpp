// Other taxes of the invoice lines and the check that holds back the stamping of an unpaid
// single-payment credit invoice to a generic tax id.
#include "PruebaSecciones.h"

#include "factura/secciones/PagoFactura.h"
#include "runtime/UnidadTrabajo.h"

#include <ostream>

namespace {

using namespace factura;
using OtrosImpuestos = PruebaSecciones;

TEST_F(OtrosImpuestos, unaFilaPorImpuestoDelClienteEnMonedaDeLaLineaYNacional)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (1, 'ISH', 3)").arg(tabla("CATOI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (2, 'ECO', 0.5)").arg(tabla("CATOI_")));
    ejecuta(QStringLiteral("insert into %1 (CodigoClie, CodigoOImpto) values (7, 1)").arg(tabla("CLIOI_")));
    ejecuta(QStringLiteral("insert into %1 (CodigoClie, CodigoOImpto) values (7, 2)").arg(tabla("CLIOI_")));
    const ClaveFactura clave{QString(), 15};
    OtrosImpuestosFactura oi;
    {
        UnidadTrabajo u(db());
        oi.aplica(u, clave, 3, 7, 2, 17.5, 1000.00);
        // Applying again (a modified line) replaces the rows instead of adding to them.
        oi.aplica(u, clave, 3, 7, 2, 17.5, 1000.00);
        u.commit();
    }
    const QString sql = QStringLiteral("select %2 from %1 where Tipo=600 and Serie=' ' and NoDocto=15 and Linea=3 "
                                       "and Codigo=:p0");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("OTIMP_"))), 2);
    EXPECT_DOUBLE_EQ(valor(sql.arg(tabla("OTIMP_"), "Impto1"), {1}).toDouble(), 30.00);
    EXPECT_DOUBLE_EQ(valor(sql.arg(tabla("OTIMP_"), "MnImpto1"), {1}).toDouble(), 525.00);
    EXPECT_DOUBLE_EQ(valor(sql.arg(tabla("OTIMP_"), "Impto1"), {2}).toDouble(), 5.00);
    EXPECT_DOUBLE_EQ(valor(sql.arg(tabla("OTIMP_"), "MnImpto1"), {2}).toDouble(), 87.50);
    EXPECT_DOUBLE_EQ(valor(sql.arg(tabla("OTIMP_"), "TCambio"), {2}).toDouble(), 17.5);
    EXPECT_EQ(valor(sql.arg(tabla("OTIMP_"), "Divisa"), {2}).toInt(), 2);

    // The invoice changed to a customer without other taxes: the line's old rows go.
    {
        UnidadTrabajo u(db());
        oi.aplica(u, clave, 3, 8, 0, 0, 1000.00);
        u.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1").arg(tabla("OTIMP_"))), 0);
}

TEST_F(OtrosImpuestos, seQuedanOSeVanConLaOperacionDelRenglon)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, ImptoN) values (1, 'ISH', 3)").arg(tabla("CATOI_")));
    ejecuta(QStringLiteral("insert into %1 (CodigoClie, CodigoOImpto) values (7, 1)").arg(tabla("CLIOI_")));
    const ClaveFactura clave{QStringLiteral("A"), 4};
    OtrosImpuestosFactura oi;
    {
        UnidadTrabajo u(db());
        oi.aplica(u, clave, 1, 7, 0, 1, 100);
        oi.aplica(u, clave, 2, 7, 0, 1, 100);
        u.commit();
    }
    {
        UnidadTrabajo u(db());
        oi.borra(u, clave, 1);
        // the line operation failed afterwards: nothing of it is kept
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Serie='A'").arg(tabla("OTIMP_"))), 2);
    {
        UnidadTrabajo u(db());
        oi.borra(u, clave, 1);
        u.commit();
    }
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Serie='A' and Linea=2").arg(tabla("OTIMP_"))), 1);
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Serie='A'").arg(tabla("OTIMP_"))), 1);
}

struct CasoPUE {
    const char* nombre;
    const char* rfc;
    int fPago, fiscCPgo;
    double saldo;  // NAN: no balance row
    int fecha;
    bool timbra;
    int fechaDespues;
};
void PrintTo(const CasoPUE& c, std::ostream* os) { *os << c.nombre; }

class CreditoPUE : public PruebaSecciones, public ::testing::WithParamInterface<CasoPUE> {};

TEST_P(CreditoPUE, decideSiSeTimbraYMueveLaFechaDeLoPagado)
{
    const CasoPUE& c = GetParam();
    factura(QStringLiteral("B"), 21, c.fecha, 5, QString::fromLatin1(c.rfc), c.fPago, c.fiscCPgo);
    if (!std::isnan(c.saldo))
        ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, TipoDoc, Serie, NoDocto, Fecha, MnSaldo) "
                               "values (5, 'B21', 1, 600, 'B', 21, :p0, :p1)")
                    .arg(tabla("CCSDO_")),
                {c.fecha, c.saldo});
    EXPECT_EQ(verificaCreditoPUEPagado(db(), 600, QStringLiteral("B"), 21), c.timbra);
    EXPECT_EQ(cuenta(QStringLiteral("select Fecha from %1 where Tipo=600 and Serie='B' and NoDocto=21")
                         .arg(tabla("DOCTO_"))),
              c.fechaDespues);
    if (!std::isnan(c.saldo))
        EXPECT_EQ(cuenta(QStringLiteral("select Fecha from %1 where Factura='B21'").arg(tabla("CCSDO_"))),
                  c.fechaDespues);
}

// Today is 15 March 2026.
INSTANTIATE_TEST_SUITE_P(
    Casos, CreditoPUE,
    ::testing::Values(
        CasoPUE{"publicoEnGeneralConSaldoAbiertoEspera", "XAXX010101000", 2, 0, 1160.00, 20260301, false, 20260301},
        CasoPUE{"saldoNegativoTambienEspera", "XAXX010101000", 2, 0, -0.01, 20260301, false, 20260301},
        CasoPUE{"pagadaDeHaceTresDiasTomaLaFechaDeHoy", "XAXX010101000", 2, 0, 0.0, 20260312, true, 20260315},
        CasoPUE{"pagadaDeHaceDosDiasTomaLaFechaDeHoy", "XEXX010101000", 2, 0, 0.004, 20260313, true, 20260315},
        CasoPUE{"pagadaDeAyerConservaSuFecha", "XAXX010101000", 2, 0, 0.0, 20260314, true, 20260314},
        CasoPUE{"rfcOrdinarioSeTimbraAunqueDeba", "AAA010101AAA", 2, 0, 1160.00, 20260301, true, 20260301},
        CasoPUE{"enParcialidadesSeTimbraAunqueDeba", "XAXX010101000", 2, 1, 1160.00, 20260301, true, 20260301},
        CasoPUE{"deContadoSeTimbra", "XAXX010101000", 1, 0, 1160.00, 20260301, true, 20260301},
        CasoPUE{"sinRenglonDeSaldoCuentaComoPagada", "XAXX010101000", 2, 0, NAN, 20260301, true, 20260315}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
