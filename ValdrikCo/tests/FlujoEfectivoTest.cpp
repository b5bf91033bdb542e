// The cash-flow statement of a bank account, against a table worked by hand.
#include "PruebaContab.h"

#include "flujo/FlujoEfectivo.h"

namespace {

struct LineaEsperada {
    int categoria;
    int tipo;
    double importe;
    int numPol;
    int renglon;
    int fuenteNumPol;
    int fuenteRenglon;
    bool operator==(const LineaEsperada& o) const
    {
        return categoria == o.categoria && tipo == o.tipo && qFuzzyCompare(importe + 1, o.importe + 1) &&
               numPol == o.numPol && renglon == o.renglon && fuenteNumPol == o.fuenteNumPol &&
               fuenteRenglon == o.fuenteRenglon;
    }
};

void PrintTo(const LineaEsperada& l, std::ostream* os)
{
    *os << "{cat " << l.categoria << ", tipo " << l.tipo << ", " << l.importe << ", pol " << l.numPol << " r"
        << l.renglon << ", fuente " << l.fuenteNumPol << " r" << l.fuenteRenglon << "}";
}

class Flujo : public PruebaContab {
protected:
    void SetUp() override
    {
        PruebaContab::SetUp();
        cuenta({1102}, "Bancos");
        cuenta({1102, 1}, "Banco Uno");
        cuenta({1105}, "Clientes");
        cuenta({1105, 1}, "Cliente A");
        cuenta({1106}, "Deudores");
        cuenta({1106, 1}, "Deudor B");
        cuenta({1108}, "IVA acreditable");
        cuenta({2101}, "Proveedores");
        cuenta({2101, 1}, "Proveedor X");
        cuenta({2105}, "Retenciones");
        cuenta({6101}, "Gastos");
        cuenta({6101, 2}, "Papelería");
        const QString cu = tabla("CONCU_");
        // categories: customers 3 on the major account, debtor B 4 on itself (its major
        // has a negative code, which counts as none), suppliers 5, stationery 7
        for (const auto& [m, s, cat] : std::vector<std::tuple<int, int, int>>{
                 {1105, 0, 3}, {1106, 0, -1}, {1106, 1, 4}, {2101, 0, 5}, {6101, 2, 7}, {1108, 0, 9}, {2105, 0, 9}})
            ejecuta(QStringLiteral("UPDATE %1 SET ConFlujo = :p2 WHERE CtaMayor = :p0 AND SubCta = :p1 AND SSubCta = 0").arg(cu),
                    {m, s, cat});
        ejecuta(QStringLiteral("UPDATE %1 SET OperAdic = 1 WHERE CtaMayor = 1102 AND SubCta = 0").arg(cu));
        ejecuta(QStringLiteral("UPDATE %1 SET OperAdic = 2 WHERE CtaMayor = 1108").arg(cu));
        ejecuta(QStringLiteral("UPDATE %1 SET OperAdic = 5 WHERE CtaMayor = 2105").arg(cu));
        ejecuta(QStringLiteral("UPDATE %1 SET OperAdic = 3 WHERE CtaMayor = 2101 AND SubCta = 0").arg(cu));

        // class, date, type, number, line, account, debit(0)/credit(1), amount, document, reference
        linea(1, 20260110, "IN", 1, 1, {1102, 1}, 0, 1000.50);
        linea(1, 20260110, "IN", 1, 2, {1105, 1}, 1, 1000.50);
        // one bank debit, two credit lines: the second gets an income of 0
        linea(1, 20260111, "IN", 2, 1, {1102, 1}, 0, 500);
        linea(1, 20260111, "IN", 2, 2, {1105, 1}, 1, 300);
        linea(1, 20260111, "IN", 2, 3, {1106, 1}, 1, 200);
        // two bank debits, one credit: the second amount has nobody to pair with
        linea(1, 20260112, "IN", 3, 1, {1102, 1}, 0, 70);
        linea(1, 20260112, "IN", 3, 2, {1102, 1}, 0, 30);
        linea(1, 20260112, "IN", 3, 3, {1106, 1}, 1, 100);
        linea(1, 20260112, "IN", 3, 4, {1105, 1}, 1, 0.01);  // too small for the income pass
        // a payment: supplier, VAT and withholding against the bank
        linea(1, 20260115, "EG", 4, 1, {2101, 1}, 0, 1000);
        linea(1, 20260115, "EG", 4, 2, {1108}, 0, 160);
        linea(1, 20260115, "EG", 4, 3, {2105}, 1, 100);
        linea(1, 20260115, "EG", 4, 4, {1102, 1}, 1, 1060);
        // the invoice of a provision and its payment, linked by document and reference
        linea(1, 20260105, "DI", 6, 1, {6101, 2}, 0, 800, 0, "F-100", 9);
        linea(1, 20260105, "DI", 6, 2, {2101, 1}, 1, 800, 0, "F-100", 9);
        linea(1, 20260120, "EG", 7, 1, {2101, 1}, 0, 800, 5);
        linea(1, 20260120, "EG", 7, 2, {1102, 1}, 1, 800, 5, "F-100", 9);
        // outside the statement: another class, another month
        linea(2, 20260116, "TR", 8, 1, {1102, 1}, 0, 999);
        linea(2, 20260116, "TR", 8, 2, {1105, 1}, 1, 999);
        linea(1, 20260301, "IN", 9, 1, {1102, 1}, 0, 50);
        linea(1, 20260301, "IN", 9, 2, {1105, 1}, 1, 50);
    }

    void linea(int clase, int fecha, const char* tipo, int num, int renglon, const ClaveCuenta& c, int tmovto,
               double importe, int tipoDocto = 0, const char* refer = "", int cliPro = 0)
    {
        ejecuta(QStringLiteral("INSERT INTO %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, CtaMayor, SubCta, SSubCta, "
                               "SSSubCta, SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, TMovto, Importe, "
                               "TipoDocto, SerieDocto, NoDocto, CxRefer, CxCliPro) VALUES (:p0, :p1, :p2, :p3, :p4, :p5, "
                               ":p6, :p7, :p8, :p9, 0, 0, 0, 0, 0, :p10, :p11, :p12, 'A', 10, :p13, :p14)")
                    .arg(tabla("CONP2_")),
                {clase, fecha, tipo, num, renglon, c.nivel[0], c.nivel[1], c.nivel[2], c.nivel[3], c.nivel[4], tmovto,
                 importe, tipoDocto, refer, cliPro});
    }

    std::vector<LineaEsperada> lineas(int id)
    {
        std::vector<LineaEsperada> r;
        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("SELECT CategoriaAplicada, TipoImporteAplicada, Importe, NumPol, Renglon, CategoriaNumPol, "
                                "CategoriaRenglon, FlujoLinea, CategoriaOriginal FROM %1 WHERE FlujoId = :id "
                                "ORDER BY DetalleLinea")
                     .arg(tabla("COFDF_")));
        q.paramByName("id").setInteger(id);
        for (q.open(); !q.eof(); q.next()) {
            EXPECT_EQ(q.field(7).asInteger(), q.field(0).asInteger());
            EXPECT_EQ(q.field(8).asInteger(), q.field(0).asInteger());
            r.push_back({q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asDouble(), q.field(3).asInteger(),
                         q.field(4).asInteger(), q.field(5).asInteger(), q.field(6).asInteger()});
        }
        return r;
    }
};

TEST_F(Flujo, categoriaEfectivaHeredadaDelAncestroMasCercano)
{
    FlujoEfectivo f(db(), instal);
    EXPECT_EQ(f.categoriaEfectiva({1105, 1}), 3);
    EXPECT_EQ(f.categoriaEfectiva({1106, 1}), 4);
    EXPECT_EQ(f.categoriaEfectiva({1106}), 0);
    EXPECT_EQ(f.categoriaEfectiva({6101}), 0);
    EXPECT_EQ(f.categoriaEfectiva({1105, 1, 8}), 3);  // an ancestor missing in between gives nothing
}

TEST_F(Flujo, elFlujoDeUnaCuentaDeBancosIgualALaTablaHechaAMano)
{
    ejecuta(QStringLiteral("INSERT INTO %1 (FlujoId, FlujoLinea, DetalleLinea, Importe) VALUES (1, 99, 1, 5)").arg(tabla("COFDF_")));
    const auto r = FlujoEfectivo(db(), instal).genera(1, 20260101, 20260131, {1102, 1}, false);
    EXPECT_EQ(r.ingresos, 4);
    EXPECT_EQ(r.egresos, 2);
    const std::vector<LineaEsperada> esperadas = {
        {3, 1, 1000.50, 1, 2, 0, 0},
        {3, 1, 500, 2, 2, 0, 0},
        {4, 1, 0, 2, 3, 0, 0},
        {4, 1, 70, 3, 3, 0, 0},
        {5, 2, 1000, 4, 1, 4, 1},
        {5, 2, 800, 7, 1, 7, 1},
    };
    EXPECT_EQ(lineas(1), esperadas);
}

TEST_F(Flujo, conProvisionesElPagoTomaLaCategoriaDelGastoQueLiquida)
{
    FlujoEfectivo(db(), instal).genera(2, 20260101, 20260131, {1102, 1}, true);
    const auto l = lineas(2);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[5], (LineaEsperada{7, 2, 800, 7, 1, 6, 1}));
    EXPECT_EQ(l[4], (LineaEsperada{5, 2, 1000, 4, 1, 4, 1}));  // no document: its own category
}

TEST_F(Flujo, unaCuentaVaciaOUnRangoSinPolizasNoDaLineas)
{
    FlujoEfectivo f(db(), instal);
    EXPECT_EQ(f.genera(3, 20260101, 20260131, ClaveCuenta{}, false).ingresos, 0);
    const auto r = f.genera(3, 20250101, 20250131, {1102, 1}, true);
    EXPECT_EQ(r.ingresos + r.egresos, 0);
    EXPECT_TRUE(lineas(3).empty());
}

}  // namespace

namespace {

TEST_F(Flujo, generarDosVecesReemplazaLasLineasYActualizaElEncabezado)
{
    FlujoEfectivo f(db(), instal);
    ejecuta(QStringLiteral("INSERT INTO %1 (Codigo, Nombre) VALUES (3, 'Cobranza')").arg(tabla("COCFL_")));
    f.generaEstado({10, "Enero", "1102-1", 20260101, 20260131}, false);
    f.generaEstado({10, "Enero 2026", "1102-1", 20260101, 20260131}, false);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FlujoId = 10").arg(tabla("COFFE_"))), 1);
    EXPECT_EQ(f.leeEncabezado(10)->nombre, "Enero 2026");
    EXPECT_EQ(lineas(10).size(), 6u);

    const auto r = f.resumen(10);
    ASSERT_EQ(r.size(), 3u);  // income of 3 and of 4, expense of 5
    EXPECT_EQ(r[0].categoria, 3);
    EXPECT_EQ(r[0].nombre, "Cobranza");
    EXPECT_DOUBLE_EQ(r[0].ingreso, 1500.50);
    EXPECT_DOUBLE_EQ(r[0].egreso, 0);
    EXPECT_EQ(r[1].categoria, 4);
    EXPECT_DOUBLE_EQ(r[1].ingreso, 70);
    const auto d = f.detalle(10, 3);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].cuenta, "1105-0001");
    EXPECT_EQ(d[0].tipoPol, "IN");
}

TEST_F(Flujo, asignarCategoriaAUnaCuentaDejaDeHeredarLaDeSuMayor)
{
    FlujoEfectivo f(db(), instal);
    f.asignaCategoria({1105, 1}, 8);
    EXPECT_EQ(f.categoriaEfectiva({1105, 1}), 8);
    f.asignaCategoria({1105, 1}, 0);
    EXPECT_EQ(f.categoriaEfectiva({1105, 1}), 3);
    const auto filas = f.categoriasPorCuenta();
    const auto it = std::find_if(filas.begin(), filas.end(), [](const auto& r) { return r.cuenta == ClaveCuenta{1106, 1}; });
    ASSERT_NE(it, filas.end());
    EXPECT_EQ(it->categoria, 4);
}

}  // namespace
