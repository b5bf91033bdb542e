#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "PruebaGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTableView>
#include <QTest>

namespace {

class Consulta : public EmpresaGrid {
protected:
    void SetUp() override
    {
        EmpresaGrid::SetUp();
        creaArticulos(kFilas);
        tr = std::make_unique<FbTransaction>(*db, FbTransaction::Modo::SoloLectura);
        q = std::make_unique<FbQuery>(*db, tr.get());
        q->setSQL("select CODIGO, NOMBRE, PRECIO, FECHA, HORA from PRUEBA_ARTIC order by CODIGO");
        modelo = std::make_unique<ModeloConsulta>(q.get());
        modelo->agregaColumna("CODIGO", QString::fromUtf8("Código"));
        modelo->agregaColumna("NOMBRE", QString::fromUtf8("Descripción"));
        modelo->agregaColumna("PRECIO", "Precio", MascaraColumna::numero(",0.00;-,0.00; "));
        modelo->agregaColumna("FECHA", "Fecha", MascaraColumna::fechaEntera());
        modelo->agregaColumna("HORA", "Hora", MascaraColumna::horaEntera());
        modelo->abre();
    }
    void TearDown() override
    {
        modelo.reset();
        q.reset();
        tr.reset();
        EmpresaGrid::TearDown();
    }
    QString texto(int fila, int columna) const
    {
        return modelo->data(modelo->index(fila, columna)).toString();
    }

    static constexpr int kFilas = 10000;
    std::unique_ptr<FbTransaction> tr;
    std::unique_ptr<FbQuery> q;
    std::unique_ptr<ModeloConsulta> modelo;
};

TEST_F(Consulta, laRejillaMuestraSuPrimeraPaginaSinLeerTodasLasFilas)
{
    // (no model tester here: its own checks call fetchMore from inside rowsInserted)
    GridDatos grid;
    grid.setModelo(modelo.get());
    grid.resize(700, 400);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QApplication::processEvents();

    EXPECT_GT(modelo->rowCount(), 0);
    EXPECT_LT(modelo->rowCount(), kFilas / 10);
    EXPECT_TRUE(modelo->canFetchMore(QModelIndex()));
    EXPECT_FALSE(modelo->todasLeidas());
    // the cells read as the screens show them
    EXPECT_EQ(texto(0, 0), "1");
    EXPECT_EQ(texto(1, 1), nombreArticulo(2));
    EXPECT_EQ(texto(3, 2), "5.00");
    EXPECT_EQ(texto(0, 2), "1.25");
    EXPECT_EQ(texto(96, 2), " ");  // a zero price shows blank
    EXPECT_EQ(texto(0, 3), "02/ene/2024");
    EXPECT_EQ(texto(0, 4), "01:01");
    EXPECT_EQ(modelo->data(modelo->index(0, 2), rolgrid::Valor).toDouble(), 1.25);
    EXPECT_EQ(modelo->data(modelo->index(0, 2), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Descripción"));

    // scrolling to the end of what is known reads the next page, not the rest
    const int antes = modelo->rowCount();
    grid.vista()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(modelo->rowCount(), antes);
    EXPECT_LT(modelo->rowCount(), kFilas);
}

TEST_F(Consulta, ordenarLeeTodoYConservaLaFilaEnfocada)
{
    QAbstractItemModelTester probador(modelo.get(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
    GridDatos grid;
    grid.setModelo(modelo.get());
    grid.setOrdenable(true);
    grid.setFilaActual(9);  // article 10
    ASSERT_EQ(q->fieldByName("CODIGO").asInteger(), 10);

    grid.vista()->sortByColumn(1, Qt::DescendingOrder);
    ASSERT_EQ(modelo->rowCount(), kFilas);
    EXPECT_TRUE(modelo->todasLeidas());
    EXPECT_EQ(texto(0, 1), nombreArticulo(kUnico));  // "ÚNICO" sorts after every other word
    for (int f = 1; f < 200; ++f)
        EXPECT_GE(QString::compare(texto(f - 1, 1), texto(f, 1), Qt::CaseInsensitive), 0) << f;
    // the focused row is still article 10, wherever it went, and so is the query's row
    EXPECT_EQ(modelo->data(modelo->index(grid.filaActual(), 0)).toInt(), 10);
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), 10);

    modelo->sort(2, Qt::AscendingOrder);  // numbers by value, stable among equal prices
    for (int f = 1; f < kFilas; f += 97) {
        const double a = modelo->data(modelo->index(f - 1, 2), rolgrid::Valor).toDouble();
        const double b = modelo->data(modelo->index(f, 2), rolgrid::Valor).toDouble();
        ASSERT_LE(a, b) << f;
        if (a == b)
            ASSERT_LT(modelo->data(modelo->index(f - 1, 0)).toInt(),
                      modelo->data(modelo->index(f, 0)).toInt());
    }
    modelo->sort(-1);
    EXPECT_EQ(texto(0, 0), "1");
    EXPECT_EQ(texto(kFilas - 1, 0), QString::number(kFilas));
}

TEST_F(Consulta, laBusquedaIncrementalLeeSoloHastaLaFilaQueEncuentra)
{
    const int fila = modelo->localiza(1, QString::fromUtf8("úni"));
    EXPECT_EQ(fila, kUnico - 1);
    EXPECT_LT(modelo->rowCount(), kFilas);
    EXPECT_EQ(modelo->localiza(1, "cañ"), 1);          // article 2, case ignored, accents kept
    EXPECT_EQ(modelo->localiza(1, "TUERCA", 10), 11);  // from row 10 on: article 12
    EXPECT_EQ(modelo->localiza(1, "NADA ASI"), -1);
    EXPECT_EQ(modelo->rowCount(), kFilas);
}

TEST_F(Consulta, escribirEnLaRejillaBuscaYUnaLetraSinSalidaSeRechaza)
{
    GridDatos grid;
    grid.setModelo(modelo.get());
    grid.setBusquedaIncremental(1);
    grid.resize(600, 300);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.vista()->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));

    QTest::keyClicks(grid.vista(), "bis");
    EXPECT_EQ(grid.textoBuscado(), "bis");
    EXPECT_EQ(grid.filaActual(), 2);  // article 3, the first BISAGRA
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), 3);
    QTest::keyClick(grid.vista(), 'q');  // no name begins with "bisq"
    EXPECT_EQ(grid.textoBuscado(), "bis");
    EXPECT_EQ(grid.filaActual(), 2);
    QTest::keyClick(grid.vista(), Qt::Key_Backspace);
    EXPECT_EQ(grid.textoBuscado(), "bi");
    grid.siguiente();  // moving by other means starts a new search
    EXPECT_EQ(grid.textoBuscado(), "");
    EXPECT_EQ(grid.filaActual(), 3);
}

TEST_F(Consulta, leerCeldasNoMueveLaFilaDeLaConsultaYLaRejillaLaSigue)
{
    GridDatos grid;
    grid.setModelo(modelo.get());
    EXPECT_EQ(grid.filaActual(), 0);  // on the query's row after opening
    grid.setFilaActual(41);
    EXPECT_EQ(q->fieldByName("NOMBRE").asString(), nombreArticulo(42));
    (void)texto(80, 1);
    (void)modelo->valor(90, "PRECIO");
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), 42);
    EXPECT_EQ(modelo->valor(90, "codigo").toInt(), 91);
    grid.ultimo();
    EXPECT_EQ(modelo->rowCount(), kFilas);
    EXPECT_EQ(q->fieldByName("CODIGO").asInteger(), kFilas);

    // the transaction's commit closes the query; reopening starts the grid again
    tr->commit();
    EXPECT_EQ(texto(0, 0), "");
    q->setSQL("select CODIGO, NOMBRE from PRUEBA_ARTIC where CODIGO > 9990 order by CODIGO desc");
    modelo->abre();
    EXPECT_EQ(modelo->rowCount(), 10);
    EXPECT_TRUE(modelo->todasLeidas());
    EXPECT_EQ(texto(0, 0), "10000");
    EXPECT_EQ(texto(0, 2), "");  // the query has no PRECIO now
    EXPECT_EQ(grid.filaActual(), 0);
}

TEST_F(Consulta, sinColumnasDefinidasMuestraCadaCampoDeLaConsulta)
{
    ModeloConsulta todas(q.get());
    EXPECT_EQ(todas.columnCount(), 5);
    EXPECT_EQ(todas.headerData(4, Qt::Horizontal).toString(), "HORA");
    EXPECT_EQ(todas.columnaDeCampo("precio"), 2);
    EXPECT_EQ(todas.data(todas.index(2, 0)).toInt(), 3);
}

}  // namespace
