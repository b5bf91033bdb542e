// The headless global invoice: which delivery notes a filter gathers, the negative
// adjustment, and the save of lines, taxes, origins and header as one unit of work that
// never invoices a note twice.
#include "DmDocumentosPrueba.h"
#include "facturaglobal/FacturaGlobal.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"

#include <array>
#include <functional>

using namespace facturaglobal;

class FacturaGlobalTest : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        reloj_ = std::make_unique<reloj::RelojFijo>(QDateTime(QDate(2026, 3, 15), QTime(10, 30, 5)));
        EmpresaDocumentos::SetUp();
        generaTablas({"MIMRE_"});
        impuesto(1, 16);
        impuesto(2, 8);
        articulo("IVA", {{"IMPTO1", 1}});
        articulo("IEPS", {{"IMPTO1", 1}, {"IMPTO2", 2}});
        articulo("EXENTO", {});
        UsuarioActual = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        EmpresaDocumentos::TearDown();
        reloj_.reset();
    }

    // A delivery note of customer `cliente` with one line of `monto` and 16% tax.
    void nota(const QString& serie, int numero, int fecha, double monto, int cliente = 1,
              const QString& rfc = QStringLiteral("XAXX010101000"))
    {
        documento(700, serie, numero, fecha, {{"CLIPRO", cliente}, {"REGFED", rfc}});
        if (monto != 0) linea(700, serie, numero, 1, {"IVA", 1, monto, 0, monto * 0.16});
    }
    FiltroRemisiones marzo() const
    {
        FiltroRemisiones f;
        f.fecIni = QDate(2026, 3, 1);
        f.fecFin = QDate(2026, 3, 31);
        return f;
    }
    std::vector<FilaGlobal> selecciona(const FiltroRemisiones& f) { return seleccionaRemisiones(db(), instal, f); }
    static QStringList claves(const std::vector<FilaGlobal>& filas)
    {
        QStringList l;
        for (const auto& f : filas) l << QStringLiteral("%1%2").arg(f.serie).arg(f.noDocto);
        return l;
    }
    EncabezadoGlobal encabezado() const
    {
        EncabezadoGlobal e;
        e.fecha = 20260315;
        e.cliPro = 1;
        e.nombre = QStringLiteral("PUBLICO EN GENERAL");
        e.regFed = QStringLiteral("XAXX010101000");
        e.metodoPago = 3;
        e.periodicidad = QStringLiteral("04");
        e.meses = QStringLiteral("03");
        e.annio = 2026;
        return e;
    }
    int cuenta(const char* codigo, const QString& condicion = QStringLiteral("1=1"))
    {
        return fila(QStringLiteral("select count(*) as N from %1 where %2").arg(tabla(codigo), condicion))
            .value(QStringLiteral("N"))
            .toInt();
    }
    std::unique_ptr<reloj::RelojFijo> reloj_;
};

TEST_F(FacturaGlobalTest, FiltroJuntaRemisionesPorRangosYDejaFueraLasFacturadas)
{
    nota(QStringLiteral("R"), 1, 20260301, 100, 1, QStringLiteral("AAA010101AAA"));
    nota(QStringLiteral("R"), 2, 20260310, 200, 2, QStringLiteral("BBB010101BBB"));
    nota(QStringLiteral("R"), 3, 20260331, 300, 3, QStringLiteral("CCC010101CCC"));
    nota(QStringLiteral("S"), 1, 20260315, 0, 1);          // no lines: zero amounts
    nota(QStringLiteral("R"), 4, 20260401, 400, 1);        // outside the dates
    documento(600, QStringLiteral("G"), 1, 20260301);
    origen(600, QStringLiteral("G"), 1, 700, QStringLiteral("R"), 2);  // already invoiced

    struct Caso {
        const char* nombre;
        std::function<void(FiltroRemisiones&)> ajusta;
        QStringList esperadas;
    };
    const std::vector<Caso> casos{
        {"solo vivos", [](FiltroRemisiones&) {}, {"R1", "R3", "S1"}},
        {"con facturadas", [](FiltroRemisiones& f) { f.soloVivos = false; }, {"R1", "R2", "R3", "S1"}},
        {"serie", [](FiltroRemisiones& f) { f.series = QStringLiteral("S"); }, {"S1"}},
        {"numeros con exclusion", [](FiltroRemisiones& f) { f.numeros = QStringLiteral("1-3,!3"); }, {"R1", "S1"}},
        {"clientes", [](FiltroRemisiones& f) { f.clientes = QStringLiteral("3"); }, {"R3"}},
        {"rfc de la remision", [](FiltroRemisiones& f) { f.rfcs = QStringLiteral("CCC010101CCC"); }, {"R3"}},
        {"fechas invertidas", [](FiltroRemisiones& f) { std::swap(f.fecIni, f.fecFin); }, {}},
    };
    for (const Caso& c : casos) {
        FiltroRemisiones f = marzo();
        c.ajusta(f);
        EXPECT_EQ(claves(selecciona(f)), c.esperadas) << c.nombre;
    }

    const auto filas = selecciona(marzo());
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_DOUBLE_EQ(filas[0].subtotal, 100);
    EXPECT_DOUBLE_EQ(filas[0].impto1, 16);
    EXPECT_DOUBLE_EQ(filas[0].total, 116);
    EXPECT_EQ(filas[0].fecha, QDate(2026, 3, 1));
    EXPECT_DOUBLE_EQ(filas[2].total, 0);
}

TEST_F(FacturaGlobalTest, UnRangoConComillasNoCambiaLaSentencia)
{
    nota(QStringLiteral("R"), 1, 20260301, 100);
    FiltroRemisiones f = marzo();
    f.rfcs = QStringLiteral("X' or '1'='1");
    EXPECT_TRUE(selecciona(f).empty());
    f.rfcs.clear();
    f.numeros = QStringLiteral("1 or 1=1");
    EXPECT_THROW(selecciona(f), ErrorRango);
}

TEST_F(FacturaGlobalTest, AjusteDeNegativosRepartePorCiento)
{
    struct Caso {
        const char* nombre;
        std::vector<FilaGlobal> filas;
        std::vector<std::array<double, 5>> esperadas;  // subtotal, descto, impto1, impto2, total
    };
    const auto fila = [](double s, double i1) {
        FilaGlobal f;
        f.subtotal = s;
        f.impto1 = i1;
        f.total = s + i1;
        f.totalOri = f.total;
        return f;
    };
    const std::vector<Caso> casos{
        {"una negativa a la mitad", {fila(100, 16), fila(-50, -8)}, {{100, 50, 8, 0, 58}, {1, 1, 0, 0, 0}}},
        {"solo negativas", {fila(-10, -1.6), fila(0, 0)}, {{1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}}},
        // A third of each positive note cancelled: the two cents lost by rounding go to
        // the last row that has a total.
        {"centavos al ultimo renglon",
         {fila(10, 1.6), fila(10, 1.6), fila(10, 1.6), fila(10, 1.6), fila(10, 1.6), fila(10, 1.6), fila(-20, -3.2)},
         {{10, 3.33, 1.07, 0, 7.73},
          {10, 3.33, 1.07, 0, 7.73},
          {10, 3.33, 1.07, 0, 7.73},
          {10, 3.33, 1.07, 0, 7.73},
          {10, 3.33, 1.07, 0, 7.73},
          {10, 3.32, 1.07, 0, 7.75},
          {1, 1, 0, 0, 0}}},
    };
    for (const Caso& c : casos) {
        auto filas = c.filas;
        double a = 0, p = 0;
        for (const auto& f : filas) {
            a += f.total;
            if (f.total > 0.01) p += f.total;
        }
        ajustaNegativos(filas, a, p);
        ASSERT_EQ(filas.size(), c.esperadas.size()) << c.nombre;
        double suma = 0;
        for (size_t i = 0; i < filas.size(); ++i) {
            const auto& e = c.esperadas[i];
            EXPECT_NEAR(filas[i].subtotal, e[0], 0.001) << c.nombre << " renglon " << i;
            EXPECT_NEAR(filas[i].descto, e[1], 0.001) << c.nombre << " renglon " << i;
            EXPECT_NEAR(filas[i].impto1, e[2], 0.001) << c.nombre << " renglon " << i;
            EXPECT_NEAR(filas[i].impto2, e[3], 0.001) << c.nombre << " renglon " << i;
            EXPECT_NEAR(filas[i].total, e[4], 0.001) << c.nombre << " renglon " << i;
            EXPECT_EQ(filas[i].totalOri, c.filas[i].totalOri) << c.nombre;
            suma += filas[i].total;
        }
        if (p > 0) EXPECT_NEAR(suma, a, 0.011) << c.nombre;
    }
}

TEST_F(FacturaGlobalTest, GrabaRenglonesImpuestosOrigenesYEncabezado)
{
    // Note R1: an article with two taxes and an exempt one; note R2 after the adjustment.
    documento(700, QStringLiteral("R"), 1, 20260302, {{"CLIPRO", 1}});
    linea(700, QStringLiteral("R"), 1, 1, {"IEPS", 1, 100, 0, 16, 8});
    linea(700, QStringLiteral("R"), 1, 2, {"EXENTO", 1, 50});
    nota(QStringLiteral("R"), 2, 20260303, -20);
    FiltroRemisiones f = marzo();
    f.ajusteNegativos = true;
    const auto filas = selecciona(f);
    ASSERT_EQ(filas.size(), 2u);

    FacturaGlobal g(db(), instal);
    const int numero = g.insertaDocumento(QStringLiteral("g"), 1, 20260315, QStringLiteral("obs"));
    EXPECT_EQ(numero, 1);
    const auto resultado = g.graba(QStringLiteral("g"), numero, encabezado(), filas);
    EXPECT_EQ(resultado.lineas, 2);
    EXPECT_TRUE(resultado.excluidas.empty());

    const auto movs = lineas(600, QStringLiteral("G"), 1);
    ASSERT_EQ(movs.size(), 2);
    EXPECT_EQ(movs[0].value("CODART").toString().trimmed(), QStringLiteral("R1"));
    EXPECT_EQ(movs[0].value("ORITIPO").toInt(), 700);
    EXPECT_EQ(movs[0].value("ORINODOCTO").toInt(), 1);
    EXPECT_DOUBLE_EQ(movs[0].value("MNMONTO").toDouble(), filas[0].subtotal);
    EXPECT_DOUBLE_EQ(movs[0].value("MNIDESCTO").toDouble(), filas[0].descto);
    EXPECT_DOUBLE_EQ(movs[1].value("MNMONTO").toDouble(), 1);
    EXPECT_DOUBLE_EQ(movs[1].value("MNIDESCTO").toDouble(), 1);

    // Line 1: the 16% group (100 of the IEPS article), the exempt group (code 0, 50) and
    // the second tax (8%), bases lowered by the row's discount share.
    const double share = 1 - filas[0].descto / filas[0].subtotal;
    const auto imp = this->filas(QStringLiteral("select * from %1 where Tipo=600 and Serie='G' and NoDocto=1 "
                                           "order by Linea, Renglon")
                                .arg(tabla("MIMRE_")));
    ASSERT_EQ(imp.size(), 3);
    QMap<int, QVariantMap> porCodigo;
    QList<int> renglones;
    for (const auto& r : imp) {
        EXPECT_EQ(r.value("LINEA").toInt(), 1);
        porCodigo[r.value("CODIMPRET").toInt()] = r;
        renglones << r.value("RENGLON").toInt();
    }
    EXPECT_EQ(renglones, (QList<int>{1, 2, 3}));
    EXPECT_NEAR(porCodigo[1].value("BASE").toDouble(), Redondea(100 * share, 2), 0.001);
    EXPECT_NEAR(porCodigo[1].value("TASA").toDouble(), 0.16, 1e-9);
    EXPECT_NEAR(porCodigo[1].value("IMPORTE").toDouble(), Redondea(0.16 * Redondea(100 * share, 2), 2), 0.001);
    EXPECT_NEAR(porCodigo[2].value("TASA").toDouble(), 0.08, 1e-9);
    EXPECT_NEAR(porCodigo[0].value("BASE").toDouble(), Redondea(50 * share, 2), 0.001);
    EXPECT_NEAR(porCodigo[0].value("IMPORTE").toDouble(), 0, 1e-9);

    EXPECT_EQ(cuenta("DOCOR_", QStringLiteral("Tipo=600 and Serie='G' and NoDocto=1 and OriTipo=700")), 2);
    const auto h = fila(QStringLiteral("select * from %1 where Tipo=600 and Serie='G' and NoDocto=1").arg(tabla("DOCTO_")));
    EXPECT_EQ(h.value("CLIPRO").toInt(), 1);
    EXPECT_EQ(h.value("METODOPAGO").toInt(), 3);
    EXPECT_EQ(h.value("FACGLOMESES").toString().trimmed(), QStringLiteral("03"));
    EXPECT_EQ(h.value("FACGLOPERIODO").toString().trimmed(), QStringLiteral("04"));
    EXPECT_EQ(h.value("FACGLOANNIO").toInt(), 2026);
    EXPECT_EQ(h.value("CFDI33USOCFDI").toString().trimmed(), QStringLiteral("P01"));
    EXPECT_EQ(h.value("REGFED").toString().trimmed(), QStringLiteral("XAXX010101000"));
    EXPECT_EQ(h.value("HORAINI").toInt(), 103005);

    // The stored invoice shows its lines with their origin notes.
    const auto guardadas = g.renglones(QStringLiteral("G"), 1);
    EXPECT_EQ(claves(guardadas), (QStringList{"R1", "R2"}));
    EXPECT_EQ(guardadas[0].fecha, QDate(2026, 3, 2));
    // A stored global invoice is never written again.
    EXPECT_THROW(g.graba(QStringLiteral("G"), 1, encabezado(), filas), ErrorGlobal);
    EXPECT_EQ(lineas(600, QStringLiteral("G"), 1).size(), 2);
}

TEST_F(FacturaGlobalTest, SinMesesOPeriodicidadNoGrabaNadaEnCfdi40)
{
    guardaAjuste(QStringLiteral("FEVersion"), QStringLiteral("5"));
    leeInstalacion();
    nota(QStringLiteral("R"), 1, 20260302, 100);
    FacturaGlobal g(db(), instal);
    g.insertaDocumento(QString(), 1, 20260315, QString());
    const auto filas = selecciona(marzo());
    for (const auto& [periodo, mes] : std::vector<std::pair<QString, QString>>{
             {"04", "00"}, {"04", ""}, {"04", "19"}, {"", "03"}, {"06", "03"}}) {
        EncabezadoGlobal e = encabezado();
        e.periodicidad = periodo;
        e.meses = mes;
        EXPECT_THROW(g.graba(QString(), 1, e, filas), ErrorGlobal) << periodo.toStdString() << "/" << mes.toStdString();
    }
    EXPECT_EQ(cuenta("MOVTO_", QStringLiteral("Tipo=600")), 0);
    EXPECT_EQ(cuenta("DOCOR_"), 0);
    g.graba(QString(), 1, encabezado(), filas);
    EXPECT_EQ(cuenta("MOVTO_", QStringLiteral("Tipo=600 and Serie=' ' and NoDocto=1")), 1);
}

TEST_F(FacturaGlobalTest, NotaYaFacturadaSeExcluyeYUnaFallaNoDejaNada)
{
    nota(QStringLiteral("R"), 1, 20260302, 100);
    nota(QStringLiteral("R"), 2, 20260303, 200);
    FiltroRemisiones f = marzo();
    const auto filas = selecciona(f);
    ASSERT_EQ(filas.size(), 2u);
    // Meanwhile another global invoice gathers R2.
    documento(600, QStringLiteral("H"), 1, 20260315);
    origen(600, QStringLiteral("H"), 1, 700, QStringLiteral("R"), 2);

    FacturaGlobal g(db(), instal);
    g.insertaDocumento(QStringLiteral("G"), 1, 20260315, QString());
    // A failure in the last step (the header) leaves no line, tax or origin behind.
    rechaza("DOCTO_", QStringLiteral("new.Tipo = 600 and new.Nombre = 'FALLA'"));
    EncabezadoGlobal malo = encabezado();
    malo.nombre = QStringLiteral("FALLA");
    EXPECT_THROW(g.graba(QStringLiteral("G"), 1, malo, filas), FbError);
    EXPECT_EQ(cuenta("MOVTO_", QStringLiteral("Tipo=600")), 0);
    EXPECT_EQ(cuenta("MIMRE_"), 0);
    EXPECT_EQ(cuenta("DOCOR_", QStringLiteral("Serie='G'")), 0);

    const auto r = g.graba(QStringLiteral("G"), 1, encabezado(), filas);
    EXPECT_EQ(r.lineas, 1);
    ASSERT_EQ(r.excluidas.size(), 1u);
    EXPECT_EQ(r.excluidas[0].noDocto, 2);
    EXPECT_EQ(cuenta("DOCOR_", QStringLiteral("OriNoDocto=2")), 1);
    EXPECT_EQ(claves(g.renglones(QStringLiteral("G"), 1)), QStringList{"R1"});
}
