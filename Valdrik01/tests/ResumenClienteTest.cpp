// The customer's receivables of the month and sales by month, against a fixture worked
// by hand.
#include "EmpresaObjetosDatos.h"
#include "catalogs/ResumenCliente.h"

namespace {

class ResumenClienteTest : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"CCMOV_", "CCCON_", "DOCTO_", "MOVTO_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    }
    void movto(const char* ref, int fecha, int cliente, int concepto, double importe)
    {
        ejecuta(QStringLiteral("insert into %1 (Referencia, Fecha, Renglon, Cliente, Tipo, MNImporte) values ('%2', %3, "
                               "1, %4, %5, %6)")
                    .arg(tabla("CCMOV_"), QLatin1String(ref))
                    .arg(fecha)
                    .arg(cliente)
                    .arg(concepto)
                    .arg(importe));
    }
    void docto(int tipo, const char* serie, int no, int fecha, int cliente)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (%2, '%3', %4, %5, %6)")
                    .arg(tabla("DOCTO_"))
                    .arg(tipo)
                    .arg(QLatin1String(serie))
                    .arg(no)
                    .arg(fecha)
                    .arg(cliente));
    }
    void linea(int tipo, const char* serie, int no, int linea, double monto, double descto)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, MNMonto, MNIDescto) values (%2, '%3', %4, "
                               "%5, %6, %7)")
                    .arg(tabla("MOVTO_"))
                    .arg(tipo)
                    .arg(QLatin1String(serie))
                    .arg(no)
                    .arg(linea)
                    .arg(monto)
                    .arg(descto));
    }
    const QDate hoy{2026, 6, 15};
};

TEST_F(ResumenClienteTest, carteraDelMes)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (1, 'FACTURA', 'C')").arg(tabla("CCCON_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, CargoAbono) values (2, 'PAGO', 'A')").arg(tabla("CCCON_")));
    movto("F1", 20260410, 7, 1, 1000);  // before the month: initial
    movto("N1", 20260520, 7, 2, 200);   // a credit last month lowers the initial
    movto("F2", 20260603, 7, 1, 500);
    movto("F3", 20260610, 7, 1, 250);
    movto("P1", 20260605, 7, 2, 300);
    movto("P2", 20260612, 7, 99, 50);   // no concept: a credit
    movto("F4", 20260620, 7, 1, 999);   // after today
    movto("F5", 20260611, 7, 1, 0);     // no amount
    movto("F6", 20260611, 8, 1, 777);   // another customer
    const auto c = resumencliente::cartera(db(), 7, hoy);
    EXPECT_MONTO(c.inicial, 800);
    EXPECT_MONTO(c.cargos, 750);
    EXPECT_MONTO(c.abonos, 350);
    EXPECT_MONTO(c.actual(), 1200);
    EXPECT_EQ(c.ultimoCargo, 20260610);
    EXPECT_EQ(c.ultimoAbono, 20260612);

    const auto vacia = resumencliente::cartera(db(), 9, hoy);
    EXPECT_MONTO(vacia.actual(), 0);
    EXPECT_EQ(vacia.ultimoCargo, 0);
    EXPECT_EQ(vacia.ultimoAbono, 0);
}

TEST_F(ResumenClienteTest, ventasPorMesTotalYPromedio)
{
    docto(600, "A", 1, 20260305, 7);
    linea(600, "A", 1, 1, 1000, 100);
    linea(600, "A", 1, 2, 500, 0);
    docto(600, "A", 2, 20260520, 7);
    linea(600, "A", 2, 1, 300, 0);
    docto(600, "B", 6, 20260105, 7);     // no lines: a month with sales 0
    docto(600, "A", 3, 20260715, 7);     // next month: shown, not counted
    linea(600, "A", 3, 1, 999, 0);
    docto(600, "A", 4, 20251215, 7);     // last year: not this year's sales
    linea(600, "A", 4, 1, 5000, 0);
    docto(700, "A", 5, 20260410, 7);     // not an invoice
    linea(700, "A", 5, 1, 4000, 0);
    docto(600, "C", 7, 20260410, 8);     // another customer
    linea(600, "C", 7, 1, 4000, 0);
    const auto v = resumencliente::ventas(db(), 7, hoy);
    ASSERT_EQ(v.meses.size(), 12);
    EXPECT_EQ(v.meses[0].annioMes, 202601);
    EXPECT_EQ(v.meses[0].nombre, "Ene");
    EXPECT_EQ(v.meses[11].nombre, "Dic");
    EXPECT_MONTO(v.meses[2].venta, 1400);
    EXPECT_MONTO(v.meses[3].venta, 0);
    EXPECT_MONTO(v.meses[4].venta, 300);
    EXPECT_MONTO(v.meses[6].venta, 999);
    EXPECT_MONTO(v.total, 1700);
    EXPECT_EQ(v.mesesContados, 3);
    EXPECT_MONTO(v.promedio, 1700.0 / 3);
}

}  // namespace
