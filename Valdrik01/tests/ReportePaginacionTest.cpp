// The layout run checked on its page model: where pages break, the order of group
// headers and footers, totals, stretching bands, print conditions, page numbers.
#include "ReportePrueba.h"

#include "platform/report/ErrorReporte.h"
#include "platform/report/ReporteRango.h"

#include <gtest/gtest.h>

using namespace prueba_reporte;

namespace {

// A 100 x 100 mm page with 10 mm margins, a 10 mm page header and footer: the rows run
// from 20 to 80 mm, so six 10 mm detail bands fill a page.
class Hoja : public ::testing::Test {
protected:
    void SetUp() override
    {
        defineLineas(tabla);
        r.setPapel(QSizeF(100, 100));
        r.setMargenes(QMarginsF(10, 10, 10, 10));
        r.setDatos(tabla);
        encabezado = r.agregaBanda(TipoBanda::EncabezadoPagina, "Encabezado", 10);
        encabezado->agregaSistema(
            "sPagina", QRectF(0, 0, 80, 5), DatoSistema::NumeroPagina, "Pág. ");
        detalle = r.agregaBanda(TipoBanda::Detalle, "Detalle", 10);
        detalle->agregaCampo("fDocto", QRectF(0, 0, 20, 5), "NODOCTO");
        pie = r.agregaBanda(TipoBanda::PiePagina, "Pie", 10);
        pie->agregaSistema("sDeTotal", QRectF(0, 0, 80, 5), DatoSistema::PaginaDeTotal, "Página ");
    }
    void documentos(int n, const QString& cliente = "A")
    {
        for (int i = 1; i <= n; ++i) agrega(tabla, Linea{cliente, "A", i, 10.0 * i});
    }
    TablaMemoria tabla;
    Reporte r{"Prueba"};
    Banda* encabezado;
    Banda* detalle;
    Banda* pie;
};

QStringList del(int desde, int hasta)
{
    QStringList r;
    for (int i = desde; i <= hasta; ++i) r << QString::number(i);
    return r;
}

TEST_F(Hoja, elDetalleQueYaNoCabePasaALaPaginaSiguiente)
{
    documentos(14);
    const Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 3);
    EXPECT_EQ(d.paginas[0].textos().mid(1, 6), del(1, 6));
    // The sixth band ends exactly at the body's bottom: it still fits.
    EXPECT_EQ(alturasDe(d.paginas[0], "fDocto"), (std::vector<double>{20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(alturasDe(d.paginas[1], "fDocto").front(), 20);
    EXPECT_EQ(textosDe(d, "fDocto"), del(1, 14));
    EXPECT_EQ(alturasDe(d.paginas[2], "fDocto").size(), 2u);
    for (const Pagina& p : d.paginas) EXPECT_EQ(alturasDe(p, "sDeTotal"), std::vector<double>{80});
}

TEST_F(Hoja, numeroDePaginaYPaginaNDeM)
{
    documentos(14);
    const Documento d = r.Prepare();
    EXPECT_EQ(textosDe(d, "sPagina"), QStringList({"Pág. 1", "Pág. 2", "Pág. 3"}));
    EXPECT_EQ(
        textosDe(d, "sDeTotal"), QStringList({"Página 1 de 3", "Página 2 de 3", "Página 3 de 3"}));
    // The on-print handler of a page item sees the final text.
    static_cast<ElementoSistema*>(r.elemento("sDeTotal"))->setAlImprimir([](QString& t) {
        t = t.toUpper();
    });
    EXPECT_EQ(textosDe(r.Prepare(), "sDeTotal").last(), "PÁGINA 3 DE 3");
}

TEST_F(Hoja, sinPieEnLaUltimaPaginaNiEncabezadoEnLaPrimera)
{
    documentos(8);
    r.setPieEnUltimaPagina(false);
    r.setEncabezadoEnPrimeraPagina(false);
    const Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 2);
    EXPECT_EQ(textosDe(d, "sDeTotal"), QStringList({"Página 1 de 2"}));
    EXPECT_EQ(textosDe(d, "sPagina"), QStringList({"Pág. 2"}));
    // Without a page header the rows start at the top margin.
    EXPECT_EQ(alturasDe(d.paginas[0], "fDocto").front(), 10);
}

TEST_F(Hoja, unTextoQueSeEstiraAgrandaSuBandaYDecideElSaltoDePagina)
{
    auto* nota = detalle->agregaCampo("fNota", QRectF(25, 0, 30, 5), "NOTA");
    nota->setEstira(true);
    const QString larga = QString::fromUtf8(
        "Entrega en el almacén norte antes de las once; revisar el empaque y la factura");
    for (int i = 1; i <= 5; ++i) agrega(tabla, Linea{"A", "A", i, 1, 1, i % 2 ? larga : QString()});
    const Documento d = r.Prepare();
    ASSERT_GE(d.numeroPaginas(), 2);
    const Pagina& p = d.paginas[0];
    const auto notas = p.delElemento("fNota");
    ASSERT_FALSE(notas.empty());
    const Primitiva& primera = *notas.front();
    const int lineas = static_cast<int>(primera.texto.split('\n').size());
    EXPECT_GT(lineas, 2);
    EXPECT_NEAR(primera.rect.height(), lineas * primera.altoLinea, 1e-9);
    // Each band is as tall as its note plus the 5 mm under the note; rows go to the next
    // page as soon as the stretched band no longer fits above the footer (80 mm).
    const double alto = primera.rect.height() + 5;
    ASSERT_GT(alto, 10);
    std::vector<double> esperadas;
    double y = 20;
    for (int i = 1; i <= 5; ++i) {
        const double h = i % 2 ? alto : 10;
        if (y + h > 80 + 1e-9) break;
        esperadas.push_back(y);
        y += h;
    }
    const auto tops = alturasDe(p, "fDocto");
    ASSERT_EQ(tops.size(), esperadas.size());
    for (size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], esperadas[i], 1e-9);
    EXPECT_LT(tops.size(), 5u);
    EXPECT_EQ(alturasDe(d.paginas[1], "fDocto").front(), 20);
}

TEST_F(Hoja, unaBandaMasAltaQueLaPaginaSeColocaUnaVezSinCiclar)
{
    auto* nota =
        detalle->agregaTexto("lNota", QRectF(25, 0, 20, 5), QString("xxxxxxxxx ").repeated(40));
    nota->setEstira(true);
    documentos(3);
    const Documento d = r.Prepare();
    EXPECT_EQ(textosDe(d, "fDocto"), del(1, 3));
    EXPECT_EQ(d.numeroPaginas(), 3);
}

TEST_F(Hoja, condicionesDeImpresionDeBandasYElementos)
{
    auto* monto = detalle->agregaCampo("fMonto", QRectF(20, 0, 20, 5), "MONTO", "#,0.00");
    auto* marca = detalle->agregaTexto("lNegativo", QRectF(40, 0, 20, 5), "NEGATIVO");
    detalle->setAntesDeImprimir(
        [this](bool& imprime) { imprime = r.valor("MONTO").toDouble() != 0; });
    // The amount's handler decides the sibling printed before it.
    monto->setAlImprimir(
        [this, marca](QString&) { marca->setHabilitado(r.valor("MONTO").toDouble() < 0); });
    static_cast<ElementoCampo*>(r.elemento("fDocto"))->setAlImprimir([](QString& t) {
        t = "No. " + t;
    });
    auto* hija = detalle->agregaHija("Nota", 6);
    hija->agregaCampo("fNota", QRectF(0, 0, 80, 5), "NOTA");
    hija->setAntesDeImprimir(
        [this](bool& imprime) { imprime = !r.valor("NOTA").toString().trimmed().isEmpty(); });
    marca->setHabilitado(false);
    agrega(tabla,
        {Linea{"A", "A", 1, 5, 1, "con nota"}, Linea{"A", "A", 2, 0, 1, "no sale"},
            Linea{"A", "A", 3, -2, 1, "  "}, Linea{"A", "A", 4, 7}});
    const Documento d = r.Prepare();
    EXPECT_EQ(recorrido(d, {"Detalle", "Nota"}),
        QStringList({"Detalle:No. 1", "Detalle:5.00", "Nota:con nota", "Detalle:No. 3",
            "Detalle:-2.00", "Detalle:NEGATIVO", "Detalle:No. 4", "Detalle:7.00"}));
    // A disabled band does not print, nor does its child.
    detalle->setHabilitada(false);
    EXPECT_TRUE(recorrido(r.Prepare(), {"Detalle", "Nota"}).isEmpty());
}

TEST_F(Hoja, unaFuenteVaciaNoImprimeSalvoQueSeLePida)
{
    auto* resumen = r.agregaBanda(TipoBanda::Resumen, "Resumen", 10);
    Agregado* total = r.agregaSuma("MONTO");
    resumen->agregaExpresion(
        "eTotal", QRectF(0, 0, 40, 5), [total](const Registro&) { return total->valor(); },
        "#,0.00");
    EXPECT_EQ(r.Prepare().numeroPaginas(), 0);
    r.setImprimeSiVacio(true);
    const Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 1);
    EXPECT_EQ(textosDe(d, "eTotal"), QStringList({"0.00"}));
    EXPECT_EQ(textosDe(d, "sDeTotal"), QStringList({"Página 1 de 1"}));
    EXPECT_TRUE(textosDe(d, "fDocto").isEmpty());
}

TEST_F(Hoja, elResumenAlineadoAbajoYElQueNoCabeEnLaUltimaPagina)
{
    auto* resumen = r.agregaBanda(TipoBanda::Resumen, "Resumen", 10);
    resumen->agregaTexto("lFin", QRectF(0, 0, 40, 5), "FIN");
    resumen->setAlineaAbajo(true);
    documentos(2);
    Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 1);
    EXPECT_EQ(alturasDe(d.paginas[0], "lFin"), std::vector<double>{70});
    // Six rows fill the page: the summary goes to a page of its own.
    tabla.emptyTable();
    documentos(6);
    resumen->setAlineaAbajo(false);
    d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 2);
    EXPECT_EQ(alturasDe(d.paginas[1], "lFin"), std::vector<double>{20});
}

TEST_F(Hoja, dosColumnasSeLlenanHaciaAbajoYLuegoALaDerecha)
{
    r.setColumnas(2, 4);
    documentos(14);
    const Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 2);
    const auto xs = [&](int pagina) {
        std::vector<double> x;
        for (const Primitiva* p : d.paginas[pagina].delElemento("fDocto")) x.push_back(p->rect.x());
        return x;
    };
    EXPECT_EQ(xs(0), (std::vector<double>{10, 10, 10, 10, 10, 10, 52, 52, 52, 52, 52, 52}));
    EXPECT_EQ(textosDe(d, "fDocto"), del(1, 14));
    EXPECT_EQ(xs(1), (std::vector<double>{10, 10}));
}

TEST_F(Hoja, laBandaQueFuerzaPaginaNuevaNoDejaUnaPaginaEnBlanco)
{
    detalle->setNuevaPagina(true);
    documentos(3);
    const Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 3);
    for (const Pagina& p : d.paginas) EXPECT_EQ(alturasDe(p, "fDocto"), std::vector<double>{20});
}

TEST_F(Hoja, unaImagenDeFondoDetrasDeCadaPagina)
{
    QImage fondo(10, 10, QImage::Format_RGB32);
    fondo.fill(Qt::gray);
    r.setImagenFondo(fondo, QRectF(20, 30, 60, 40));
    documentos(7);
    const Documento d = r.Prepare();
    for (const Pagina& p : d.paginas) {
        ASSERT_FALSE(p.primitivas.empty());
        EXPECT_EQ(p.primitivas.front().tipo, Primitiva::Tipo::Imagen);
        EXPECT_EQ(p.primitivas.front().rect, QRectF(20, 30, 60, 40));
    }
}

// Customers, documents and lines: the customer group holds the document group.
class Grupos : public ::testing::Test {
protected:
    void SetUp() override
    {
        defineLineas(tabla);
        r.setPapel(QSizeF(200, 400));
        r.setDatos(tabla);
        cliente = r.agregaGrupo("GCliente", 6, {"CLIENTE"});
        cliente->encabezado()->agregaCampo("fCliente", QRectF(0, 0, 40, 5), "CLIENTE");
        docto = r.agregaGrupo("GDocto", 6, {"SERIE", "NODOCTO"});
        docto->encabezado()->agregaCampo("fDocto", QRectF(0, 0, 40, 5), "NODOCTO");
        auto* det = r.agregaBanda(TipoBanda::Detalle, "Detalle", 5);
        det->agregaCampo("fMonto", QRectF(0, 0, 40, 5), "MONTO", "#,0.00");
        sumaDocto = r.agregaSuma("MONTO", docto);
        sumaCliente = r.agregaSuma("MONTO", cliente);
        total = r.agregaSuma("MONTO");
        auto* pieDocto = docto->agregaPie("PieDocto", 6);
        pieDocto->agregaCampo("fDoctoPie", QRectF(0, 0, 20, 5), "NODOCTO");
        pieDocto->agregaExpresion("eSumaDocto", QRectF(20, 0, 40, 5), suma(sumaDocto), "#,0.00");
        auto* pieCliente = cliente->agregaPie("PieCliente", 6);
        pieCliente->agregaExpresion(
            "eSumaCliente", QRectF(0, 0, 40, 5), suma(sumaCliente), "#,0.00");
        auto* resumen = r.agregaBanda(TipoBanda::Resumen, "Resumen", 6);
        resumen->agregaExpresion("eTotal", QRectF(0, 0, 40, 5), suma(total), "#,0.00");
        Agregado* cuenta = r.agregaAgregado(
            TipoAgregado::Cuenta, [](const Registro& x) { return x.valor("MONTO"); });
        Agregado* promedio = r.agregaAgregado(
            TipoAgregado::Promedio, [](const Registro& x) { return x.valor("MONTO"); });
        Agregado* maximo = r.agregaAgregado(
            TipoAgregado::Maximo, [](const Registro& x) { return x.valor("MONTO"); });
        resumen->agregaExpresion("eCuenta", QRectF(40, 0, 20, 5), suma(cuenta));
        resumen->agregaExpresion("ePromedio", QRectF(60, 0, 20, 5), suma(promedio), "#,0.00");
        resumen->agregaExpresion("eMaximo", QRectF(80, 0, 20, 5), suma(maximo), "#,0.00");
        // Customer B's first document has the key of customer A's last one: the
        // customer's break must break the document group as well.
        agrega(tabla,
            {Linea{"A", "A", 1, 10}, Linea{"A", "A", 1, 20}, Linea{"A", "A", 2, 5},
                Linea{"B", "A", 2, 7}, Linea{"B", "A", 2, 3}});
    }
    static ElementoExpresion::Funcion suma(Agregado* a)
    {
        return [a](const Registro&) { return QVariant(a->valor()); };
    }
    TablaMemoria tabla;
    Reporte r{"Grupos"};
    Grupo* cliente;
    Grupo* docto;
    Agregado* sumaDocto;
    Agregado* sumaCliente;
    Agregado* total;
};

TEST_F(Grupos, encabezadosYPiesAlrededorDeCadaCambioDeClave)
{
    const QStringList esperado = {"GCliente:A", "GDocto:1", "Detalle:10.00", "Detalle:20.00",
        "PieDocto:1", "PieDocto:30.00", "GDocto:2", "Detalle:5.00", "PieDocto:2", "PieDocto:5.00",
        "PieCliente:35.00", "GCliente:B", "GDocto:2", "Detalle:7.00", "Detalle:3.00", "PieDocto:2",
        "PieDocto:10.00", "PieCliente:10.00", "Resumen:45.00", "Resumen:5", "Resumen:9.00",
        "Resumen:20.00"};
    EXPECT_EQ(recorrido(r.Prepare()), esperado);
    // A second run (the preview after the PDF) starts its totals again.
    EXPECT_EQ(recorrido(r.Prepare()), esperado);
}

TEST_F(Grupos, elPieLeeLaUltimaFilaDeSuGrupo)
{
    QStringList vistos;
    docto->pie()->setAntesDeImprimir(
        [&](bool&) { vistos << r.valor("CLIENTE").toString() + r.valor("NODOCTO").toString(); });
    QStringList encabezados;
    docto->encabezado()->setAntesDeImprimir([&](bool&) {
        encabezados << r.valor("CLIENTE").toString() + r.valor("NODOCTO").toString();
    });
    r.Prepare();
    EXPECT_EQ(vistos, QStringList({"A1", "A2", "B2"}));
    EXPECT_EQ(encabezados, QStringList({"A1", "A2", "B2"}));
    // After the run the handlers read the last row.
    EXPECT_EQ(r.valor("MONTO").toDouble(), 3);
}

TEST_F(Grupos, soloTotalesSinDetalleLosTotalesSiguenContando)
{
    r.banda(TipoBanda::Detalle)->setHabilitada(false);
    docto->encabezado()->setHabilitada(false);
    EXPECT_EQ(recorrido(r.Prepare(), {"PieDocto", "Resumen"}),
        QStringList({"PieDocto:1", "PieDocto:30.00", "PieDocto:2", "PieDocto:5.00", "PieDocto:2",
            "PieDocto:10.00", "Resumen:45.00", "Resumen:5", "Resumen:9.00", "Resumen:20.00"}));
}

TEST_F(Grupos, unTotalCorridoEnElDetalle)
{
    r.banda(TipoBanda::Detalle)
        ->agregaExpresion("eCorrido", QRectF(40, 0, 40, 5), suma(total), "#,0.00");
    EXPECT_EQ(textosDe(r.Prepare(), "eCorrido"),
        QStringList({"10.00", "30.00", "35.00", "42.00", "45.00"}));
}

TEST_F(Grupos, camposCalculadosPorRenglonEntranEnLosTotales)
{
    tabla.emptyTable();
    agrega(tabla,
        {Linea{"A", "A", 1, 10, 1}, Linea{"A", "A", 1, 20, 2}, Linea{"A", "A", 2, 5, -1},
            Linea{"B", "A", 3, 7, 3}});
    r.setCalculaCampos([](Registro& x) {
        const bool credito = x.valor("FPAGO").toInt() > 1;
        x.fija("conTMonto", credito ? 0.0 : x.valor("MONTO").toDouble());
        x.fija("creTMonto", credito ? x.valor("MONTO").toDouble() : 0.0);
    });
    Agregado* contado = r.agregaSuma("CONTMONTO");
    Agregado* credito = r.agregaSuma("cretmonto");
    auto* resumen = r.banda(TipoBanda::Resumen);
    resumen->agregaExpresion("eContado", QRectF(100, 0, 30, 5), suma(contado), "#,0.00");
    resumen->agregaExpresion("eCredito", QRectF(130, 0, 30, 5), suma(credito), "#,0.00");
    r.banda(TipoBanda::Detalle)
        ->agregaCampo("fCredito", QRectF(40, 0, 30, 5), "creTMonto", "#,0.00");
    const Documento d = r.Prepare();
    EXPECT_EQ(textosDe(d, "eContado"), QStringList({"15.00"}));
    EXPECT_EQ(textosDe(d, "eCredito"), QStringList({"27.00"}));
    EXPECT_EQ(textosDe(d, "fCredito"), QStringList({"0.00", "20.00", "0.00", "7.00"}));
}

TEST_F(Grupos, elEncabezadoSeReimprimeEnLaPaginaNuevaSiSeLePide)
{
    r.setPapel(QSizeF(100, 40));
    r.setMargenes(QMarginsF(5, 5, 5, 5));
    // 30 mm of body: the customer header (6), its first document header (6) and three
    // lines (15) fill the first page.
    cliente->setReimprimeEnNuevaPagina(true);
    Documento d = r.Prepare();
    ASSERT_GE(d.numeroPaginas(), 2);
    const QStringList p2 = d.paginas[1].textos();
    ASSERT_FALSE(p2.isEmpty());
    EXPECT_EQ(p2.front(), "A");
    EXPECT_EQ(d.paginas[1].primitivas.front().banda, "GCliente");
    cliente->setReimprimeEnNuevaPagina(false);
    d = r.Prepare();
    EXPECT_NE(d.paginas[1].primitivas.front().banda, "GCliente");
}

TEST_F(Grupos, cadaClienteEnPaginaNueva)
{
    cliente->encabezado()->setNuevaPagina(true);
    const Documento d = r.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 2);
    EXPECT_EQ(d.paginas[0].textos().front(), "A");
    EXPECT_EQ(d.paginas[1].textos().front(), "B");
}

TEST(ReporteElementos, nombresUnicosYBusquedaPorNombre)
{
    Reporte r("Nombres");
    auto* det = r.agregaBanda(TipoBanda::Detalle, "Detalle", 5);
    det->agregaTexto("QRLabel1", QRectF(0, 0, 10, 5), "x");
    auto* g = r.agregaGrupo("QRGroup1", 5);
    g->agregaPie("QRBand1", 5)->agregaTexto("QRExpr66", QRectF(0, 0, 10, 5), "y");
    EXPECT_NE(r.elemento<ElementoTexto>("qrexpr66"), nullptr);
    EXPECT_EQ(r.bandaPorNombre("QRBand1"), g->pie());
    EXPECT_THROW(det->agregaTexto("QRExpr66", QRectF(0, 0, 10, 5), "z"), ErrorReporte);
    // A field the data does not have fails the run with its name.
    TablaMemoria t;
    defineLineas(t);
    agrega(t, Linea{"A", "A", 1, 1});
    r.setDatos(t);
    det->agregaCampo("fFalta", QRectF(0, 0, 10, 5), "NOEXISTE");
    try {
        r.Prepare();
        FAIL() << "debió fallar";
    } catch (const ErrorReporte& e) {
        EXPECT_TRUE(e.mensaje().contains("NOEXISTE"));
    }
}

TEST(ReporteCompuestoTest, variosReportesEnUnDocumentoConSuPropiaNumeracion)
{
    TablaMemoria t;
    defineLineas(t);
    for (int i = 1; i <= 5; ++i) agrega(t, Linea{"A", "A", i, 1});
    auto hazCopia = [&t](const QString& etiqueta) {
        auto r = std::make_unique<Reporte>(etiqueta);
        r->setPapel(QSizeF(100, 60));
        r->setMargenes(QMarginsF(5, 5, 5, 5));
        r->setDatos(t);
        r->agregaBanda(TipoBanda::EncabezadoPagina, "Enc", 6)
            ->agregaTexto("lCopia", QRectF(0, 0, 50, 5), etiqueta);
        r->agregaBanda(TipoBanda::Detalle, "Det", 10)
            ->agregaCampo("fDocto", QRectF(0, 0, 20, 5), "NODOCTO");
        r->agregaBanda(TipoBanda::PiePagina, "Pie", 6)
            ->agregaSistema("sPag", QRectF(0, 0, 50, 5), DatoSistema::PaginaDeTotal);
        return r;
    };
    auto original = hazCopia("ORIGINAL");
    auto cliente = hazCopia("COPIA CLIENTE");
    ReporteCompuesto c;
    c.agrega(original.get());
    c.agrega(cliente.get());
    const Documento d = c.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 4);
    EXPECT_EQ(textosDe(d, "lCopia"),
        QStringList({"ORIGINAL", "ORIGINAL", "COPIA CLIENTE", "COPIA CLIENTE"}));
    EXPECT_EQ(textosDe(d, "sPag"), QStringList({"1 de 2", "2 de 2", "1 de 2", "2 de 2"}));
    EXPECT_EQ(d.paginas[2].reporte, "COPIA CLIENTE");
}

// A range report declares columns, a group and totals; the frame gives the header.
class ListaFacturas : public ReporteRango {
public:
    ListaFacturas() : ReporteRango("TrPrnPrueba", QString::fromUtf8("Relación de Facturas"))
    {
        agregaColumna("QRDBText1", QString::fromUtf8("Código"), "CLIENTE", 30);
        agregaColumna("QRDBText2", "Docto.", "NODOCTO", 20, "#,0");
        agregaColumna("QRDBText3", "Importe", "MONTO", 25, "#,0.00");
        QRGroup1 = agregaGrupo("QRGroup1", 5, {"SERIE", "NODOCTO"});
        QRBand1 = QRGroup1->agregaPie("QRBand1", 6);
        QRBand1->agregaTexto(
            "QRLabelTotDoc", espacioColumnas("QRDBText1", "QRDBText3", 1, 4.5), "Total documento:");
        agregaTotal(QRBand1, "QRExprDocto", "QRDBText3", agregaSuma("MONTO", QRGroup1));
        agregaTotal(SummaryBand1, "QRExprTotal", "QRDBText3", agregaSuma("MONTO"));
    }
    Grupo* QRGroup1;
    Banda* QRBand1;
};

TEST(ReporteRangoTest, marcoComunColumnasYTotalesBajoSuColumna)
{
    TablaMemoria t;
    defineLineas(t);
    for (int i = 1; i <= 60; ++i) agrega(t, Linea{"C1", "A", (i + 1) / 2, 100.25});
    ListaFacturas r;
    r.setDatos(t);
    r.setCompania(QString::fromUtf8("Compañía de Prueba"));
    r.setSubtitulo("Sucursal Centro");
    r.setRangos(QString::fromUtf8("Fecha: 01/enero/2024->31/enero/2024, Almacén(es): 1"));
    EXPECT_FALSE(r.cargaLogo("/no/existe/logo.png"));
    const Documento d = r.Prepare();
    ASSERT_GE(d.numeroPaginas(), 2);
    EXPECT_EQ(d.paginas[0].tamano, QSizeF(279.4, 215.9));
    for (const Pagina& p : d.paginas) {
        const QStringList t = p.textos();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Compañía de Prueba")));
        EXPECT_TRUE(t.contains(QString::fromUtf8("Relación de Facturas")));
        EXPECT_TRUE(t.contains(QString::fromUtf8("Pág. %1").arg(p.numero)));
        EXPECT_TRUE(t.contains("Importe"));
        EXPECT_TRUE(p.delElemento("QRImage1").empty());
    }
    const auto x = [&](const QString& e) { return d.paginas[0].delElemento(e).front()->rect.x(); };
    EXPECT_EQ(x("QRDBText3Tit"), x("QRDBText3"));
    EXPECT_EQ(x("QRExprDocto"), x("QRDBText3"));
    EXPECT_EQ(textosDe(d, "QRExprDocto").size(), 30);
    EXPECT_EQ(textosDe(d, "QRExprDocto").front(), "200.50");
    EXPECT_EQ(textosDe(d, "QRExprTotal"), QStringList({"6,015.00"}));
}

}  // namespace
