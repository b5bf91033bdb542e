#include "platform/memtable/TablaMemoria.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Lines of a capture: a code, a quantity, a price, a date, a flag and notes.
class Tabla : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.agregaColumna("CODIGO", TipoCampo::Texto, 5, QString::fromUtf8("Código"));
        t.agregaColumna("CANT", TipoCampo::Entero, 0, "Cantidad");
        t.agregaColumna("PRECIO", TipoCampo::Doble);
        t.agregaColumna("FECHA", TipoCampo::FechaHora);
        t.agregaColumna("ACTIVO", TipoCampo::Booleano);
        t.agregaColumna("NOTAS", TipoCampo::Memo);
        t.open();
    }
    void agrega(const QString& codigo, QVariant cant = {}, QVariant precio = {})
    {
        t.append();
        t.fieldByName("CODIGO").setString(codigo);
        t.fieldByName("CANT").set(cant);
        t.fieldByName("PRECIO").set(precio);
        t.post();
    }
    // The codes of the visible rows, walking from the first as callers do.
    QStringList codigos()
    {
        QStringList r;
        t.first();
        while (!t.eof()) {
            r << t.fieldByName("codigo").asString();
            t.next();
        }
        return r;
    }
    QString actual() { return t.fieldByName("CODIGO").asString(); }
    TablaMemoria t;
};

TEST_F(Tabla, recorridoDePrincipioAFinConBanderasDeExtremo)
{
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 0);
    EXPECT_TRUE(t.fieldByName("CANT").isNull());
    agrega("A", 1);
    agrega("B", 2);
    agrega("C", 3);
    EXPECT_EQ(codigos(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(t.recordCount(), 3);

    t.first();
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recNo(), 1);
    t.prior();  // already on the first row
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(actual(), "A");

    t.last();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 3);
    t.next();  // past the end stays on the last row
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(actual(), "C");
    t.prior();
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(actual(), "B");

    t.setRecNo(99);
    EXPECT_EQ(actual(), "C");
}

TEST_F(Tabla, losCambiosEsperanAlPostYCancelLosDescarta)
{
    agrega("A", 1, 10.5);
    t.edit();
    t.fieldByName("CANT").setInteger(7);
    EXPECT_EQ(t.fieldByName("CANT").asInteger(), 7);  // the row being edited
    t.cancel();
    EXPECT_EQ(t.fieldByName("CANT").asInteger(), 1);
    EXPECT_EQ(t.estado(), TablaMemoria::Estado::Navegando);

    t.edit();
    t.fieldByName("cant").setInteger(8);
    t.post();
    EXPECT_EQ(t.fieldByName("CANT").asInteger(), 8);

    // a new row that is cancelled never existed
    t.append();
    t.fieldByName("CODIGO").setString("X");
    t.cancel();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(actual(), "A");
}

TEST_F(Tabla, moverseOAgregarDuranteUnaEdicionLaGuarda)
{
    agrega("A", 1);
    agrega("B", 2);
    t.first();
    t.edit();
    t.fieldByName("CANT").setInteger(50);
    t.next();
    EXPECT_EQ(actual(), "B");
    t.first();
    EXPECT_EQ(t.fieldByName("CANT").asInteger(), 50);

    t.append();
    t.fieldByName("CODIGO").setString("C");
    t.append();  // the pending row is posted before the next one starts
    t.cancel();
    EXPECT_EQ(codigos(), QStringList({"A", "B", "C"}));
}

TEST_F(Tabla, asignarFueraDeEdicionSeRechaza)
{
    agrega("A", 1);
    EXPECT_THROW(t.fieldByName("CANT").setInteger(3), ErrorTablaMemoria);
    EXPECT_EQ(t.fieldByName("CANT").asInteger(), 1);
    EXPECT_THROW(t.fieldByName("NOEXISTE"), ErrorTablaMemoria);
}

TEST_F(Tabla, editarUnaTablaVaciaAgregaUnaFila)
{
    t.edit();
    EXPECT_EQ(t.estado(), TablaMemoria::Estado::Insertando);
    t.fieldByName("CODIGO").setString("N");
    t.post();
    EXPECT_EQ(codigos(), QStringList({"N"}));
}

TEST_F(Tabla, insertQuedaAntesDeLaFilaActualYRemoveDejaLaSiguiente)
{
    agrega("A");
    agrega("C");
    t.locate("CODIGO", "C");
    t.insert();
    t.fieldByName("CODIGO").setString("B");
    t.post();
    EXPECT_EQ(actual(), "B");
    EXPECT_EQ(codigos(), QStringList({"A", "B", "C"}));

    t.locate("CODIGO", "B");
    t.remove();
    EXPECT_EQ(actual(), "C");
    t.remove();  // the last row: the new last becomes current
    EXPECT_EQ(actual(), "A");
    t.remove();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof());
    EXPECT_THROW(t.remove(), ErrorTablaMemoria);
}

TEST_F(Tabla, cerrarDescartaLasFilasYLasColumnasSoloSeDefinenCerrada)
{
    agrega("A");
    EXPECT_THROW(t.agregaColumna("OTRA", TipoCampo::Entero), ErrorTablaMemoria);
    t.close();
    EXPECT_FALSE(t.active());
    EXPECT_THROW(t.first(), ErrorTablaMemoria);
    EXPECT_THROW(t.agregaColumna("cant", TipoCampo::Entero), ErrorTablaMemoria);  // duplicate
    t.agregaColumna("OTRA", TipoCampo::Entero);
    t.open();
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_EQ(t.columnCount(), 7);

    agrega("B");
    t.emptyTable();
    EXPECT_TRUE(t.active());
    EXPECT_EQ(t.recordCount(), 0);

    t.clear();
    EXPECT_FALSE(t.active());
    EXPECT_EQ(t.columnCount(), 0);
}

// --- values written into typed columns

struct CasoValor {
    const char* nombre;
    const char* columna;
    QVariant entrada;
    QVariant guardado;  // invalid: null; ignored when falla
    bool falla;
};
void PrintTo(const CasoValor& c, std::ostream* os) { *os << c.nombre; }

class ValorColumna : public Tabla, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValorColumna, seConvierteAlTipoDeLaColumnaOSeRechaza)
{
    const CasoValor& c = GetParam();
    t.append();
    if (c.falla) {
        EXPECT_THROW(t.fieldByName(c.columna).set(c.entrada), ErrorTablaMemoria);
        EXPECT_TRUE(t.fieldByName(c.columna).isNull());
        return;
    }
    t.fieldByName(c.columna).set(c.entrada);
    t.post();
    EXPECT_EQ(t.fieldByName(c.columna).valor(), c.guardado);
    EXPECT_EQ(t.fieldByName(c.columna).isNull(), !c.guardado.isValid());
}

const QDateTime kFecha(QDate(2025, 12, 31), QTime(0, 0));

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorColumna,
    ::testing::Values(
        CasoValor{"textoSeCortaAlTamano", "CODIGO", "ABCDEFG", "ABCDE", false},
        CasoValor{"enteroDeTexto", "CANT", " 12 ", QVariant::fromValue<qint64>(12), false},
        CasoValor{"enteroDeTextoVacioEsNulo", "CANT", " ", QVariant(), false},
        CasoValor{"enteroDeDobleRedondea", "CANT", 2.6, QVariant::fromValue<qint64>(3), false},
        CasoValor{"enteroConDecimalesEnTexto", "CANT", "1.5", QVariant(), true},
        CasoValor{"enteroDeLetras", "CANT", "doce", QVariant(), true},
        CasoValor{"dobleDeTexto", "PRECIO", "3.25", 3.25, false},
        CasoValor{"dobleDeLetras", "PRECIO", "abc", QVariant(), true},
        CasoValor{"fechaIso", "FECHA", "2025-12-31", kFecha, false},
        CasoValor{"fechaDiaMesAno", "FECHA", "31/12/2025", kFecha, false},
        CasoValor{"fechaDeQDate", "FECHA", QDate(2025, 12, 31), kFecha, false},
        CasoValor{"fechaImposible", "FECHA", "32/13/2025", QVariant(), true},
        CasoValor{"logicoSi", "ACTIVO", QString::fromUtf8("Sí"), true, false},
        CasoValor{"logicoCero", "ACTIVO", 0, false, false},
        CasoValor{"logicoDudoso", "ACTIVO", "quizá", QVariant(), true},
        CasoValor{"memoSinLimite", "NOTAS", QString(300, 'x'), QString(300, 'x'), false},
        CasoValor{"nuloEnCualquiera", "PRECIO", QVariant(), QVariant(), false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Tabla, lecturaConvierteSegunLoPedido)
{
    agrega("7", 2, 1234.5);
    t.edit();
    t.fieldByName("FECHA").setDateTime(QDateTime(QDate(2026, 5, 1), QTime(13, 5, 0)));
    t.fieldByName("ACTIVO").setBoolean(true);
    t.post();
    EXPECT_EQ(t.fieldByName("CODIGO").asInteger(), 7);
    EXPECT_EQ(t.fieldByName("CANT").asString(), "2");
    EXPECT_DOUBLE_EQ(t.fieldByName("CANT").asDouble(), 2.0);
    EXPECT_EQ(t.fieldByName("PRECIO").asString(), "1234.5");
    EXPECT_EQ(t.fieldByName("PRECIO").asInteger(), 1235);
    EXPECT_EQ(t.fieldByName("FECHA").asString(), "01/05/2026 13:05:00");
    EXPECT_TRUE(t.fieldByName("ACTIVO").asBoolean());
    EXPECT_EQ(t.fieldByName("NOTAS").asString(), "");
    EXPECT_EQ(t.fieldByName("NOTAS").asInteger(), 0);  // null reads as zero
    EXPECT_THROW(t.fieldByName("FECHA").asDouble(), ErrorTablaMemoria);
}

// --- locate

struct CasoLocate {
    const char* nombre;
    QStringList columnas;
    QVariantList valores;
    TablaMemoria::OpcionesLocate opciones;
    const char* esperado;  // the code found, nullptr when none
};
void PrintTo(const CasoLocate& c, std::ostream* os) { *os << c.nombre; }

class Locate : public Tabla, public ::testing::WithParamInterface<CasoLocate> {
protected:
    void SetUp() override
    {
        Tabla::SetUp();
        agrega("Pera", 1, 10.0);
        agrega("pan", 2, 0.1 + 0.2);
        agrega("Papa", 3, QVariant());
        agrega("PAN", 4, 20.0);
        t.first();
    }
};

TEST_P(Locate, encuentraLaPrimeraFilaQueCoincide)
{
    const CasoLocate& c = GetParam();
    t.last();
    const bool hallado = t.locate(c.columnas, c.valores, c.opciones);
    EXPECT_EQ(hallado, c.esperado != nullptr);
    // not found: the current row stays where it was
    EXPECT_EQ(actual(), c.esperado ? QString(c.esperado) : QString("PAN"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Locate,
    ::testing::Values(
        CasoLocate{"exacto", {"CODIGO"}, {"PAN"}, {}, "PAN"},
        CasoLocate{"distingueMayusculas", {"CODIGO"}, {"Pan"}, {}, nullptr},
        CasoLocate{"sinMayusculas", {"codigo"}, {"Pan"}, TablaMemoria::SinMayusculas, "pan"},
        CasoLocate{"parcial", {"CODIGO"}, {"Pa"}, TablaMemoria::Parcial, "Papa"},
        CasoLocate{"parcialSinMayusculas", {"CODIGO"}, {"PA"},
                   TablaMemoria::Parcial | TablaMemoria::SinMayusculas, "pan"},
        CasoLocate{"parcialNoEsContiene", {"CODIGO"}, {"an"}, TablaMemoria::Parcial, nullptr},
        CasoLocate{"dosColumnas", {"CODIGO", "CANT"}, {"pan", 4}, TablaMemoria::SinMayusculas,
                   "PAN"},
        CasoLocate{"enteroDadoComoTexto", {"CANT"}, {"3"}, {}, "Papa"},
        CasoLocate{"dobleSinErrorDeRedondeo", {"PRECIO"}, {0.3}, {}, "pan"},
        CasoLocate{"nuloBuscaNulo", {"PRECIO"}, {QVariant()}, {}, "Papa"},
        CasoLocate{"valorQueLaColumnaNoAdmite", {"CANT"}, {"uno"}, {}, nullptr}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Tabla, locateConColumnaDesconocidaOValoresDesparejosSeRechaza)
{
    agrega("A");
    EXPECT_THROW(t.locate("NADA", "A"), ErrorTablaMemoria);
    EXPECT_THROW(t.locate(QStringList{"CODIGO", "CANT"}, QVariantList{"A"}), ErrorTablaMemoria);
}

// --- sort

struct CasoOrden {
    const char* nombre;
    std::vector<CriterioOrden> criterios;
    QStringList esperado;
};
void PrintTo(const CasoOrden& c, std::ostream* os) { *os << c.nombre; }

class Orden : public Tabla, public ::testing::WithParamInterface<CasoOrden> {
protected:
    void SetUp() override
    {
        Tabla::SetUp();
        agrega("b1", 2, 5.0);
        agrega("A2", 1, QVariant());
        agrega("c3", 2, 1.0);
        agrega("a4", 1, 5.0);
        agrega("B5", 3, 2.5);
    }
};

TEST_P(Orden, ordenaEstableYConservaLaFilaActual)
{
    t.locate("CODIGO", "c3");
    t.ordena(GetParam().criterios);
    EXPECT_EQ(actual(), "c3");
    EXPECT_EQ(codigos(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Orden,
    ::testing::Values(
        CasoOrden{"textoSinMayusculas", {{"CODIGO", false}}, {"A2", "a4", "b1", "B5", "c3"}},
        CasoOrden{"textoDescendente", {{"CODIGO", true}}, {"c3", "B5", "b1", "a4", "A2"}},
        CasoOrden{"enteroEstable", {{"CANT", false}}, {"A2", "a4", "b1", "c3", "B5"}},
        CasoOrden{"nulosPrimero", {{"PRECIO", false}}, {"A2", "c3", "B5", "b1", "a4"}},
        CasoOrden{"nulosAlFinalDescendente", {{"PRECIO", true}}, {"b1", "a4", "B5", "c3", "A2"}},
        CasoOrden{"dosColumnas", {{"CANT", true}, {"PRECIO", false}},
                  {"B5", "c3", "b1", "A2", "a4"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Tabla, ordenarPorColumnaDesconocidaNoTocaLasFilas)
{
    agrega("B");
    agrega("A");
    EXPECT_THROW(t.ordena({{"CODIGO", false}, {"NADA", false}}), ErrorTablaMemoria);
    EXPECT_EQ(codigos(), QStringList({"B", "A"}));
}

// --- filter

TEST_F(Tabla, elFiltroLimitaNavegacionConteoYBusqueda)
{
    agrega("A", 1);
    agrega("B", 2);
    agrega("C", 1);
    agrega("D", 3);
    t.setFiltro("CANT", 1);
    EXPECT_TRUE(t.filtrada());
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(codigos(), QStringList({"A", "C"}));
    EXPECT_FALSE(t.locate("CODIGO", "B"));

    t.setFiltro([](const RegistroMemoria& r) { return r.valor("cant").toLongLong() >= 2; });
    EXPECT_EQ(codigos(), QStringList({"B", "D"}));

    t.quitaFiltro();
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(actual(), "A");
}

TEST_F(Tabla, unaFilaQueDejaDePasarElFiltroDesapareceYUnaNuevaQueNoPasaNoSeVe)
{
    agrega("A", 1);
    agrega("B", 1);
    agrega("C", 1);
    t.setFiltro("CANT", 1);
    t.locate("CODIGO", "B");
    t.edit();
    t.fieldByName("CANT").setInteger(9);
    t.post();
    EXPECT_EQ(actual(), "C");  // the next visible row
    EXPECT_EQ(codigos(), QStringList({"A", "C"}));

    agrega("X", 5);
    EXPECT_EQ(t.recordCount(), 2);
    t.quitaFiltro();
    EXPECT_EQ(codigos(), QStringList({"A", "B", "C", "X"}));
}

TEST_F(Tabla, unFiltroQueFallaDejaLaTablaComoEstaba)
{
    agrega("A", 1);
    agrega("B", 2);
    EXPECT_THROW(t.setFiltro([](const RegistroMemoria& r) { return r.valor("NADA").isNull(); }),
                 ErrorTablaMemoria);
    EXPECT_FALSE(t.filtrada());
    EXPECT_EQ(codigos(), QStringList({"A", "B"}));
}

// --- the model a view shows

class Modelo : public Tabla {
protected:
    ModeloTablaMemoria modelo{&t};
    // Aborts the test on any inconsistency between the signals and the counts.
    QAbstractItemModelTester probador{&modelo,
                                      QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Modelo, encabezadosSonLosTitulosYLosDatosLosDeLaTabla)
{
    agrega("A", 5, 1.5);
    t.edit();
    t.fieldByName("ACTIVO").setBoolean(true);
    t.fieldByName("FECHA").setDateTime(QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
    t.post();
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Código"));
    EXPECT_EQ(modelo.headerData(2, Qt::Horizontal).toString(), "PRECIO");  // no title: the name
    EXPECT_EQ(modelo.rowCount(), 1);
    EXPECT_EQ(modelo.columnCount(), 6);
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toInt(), 5);
    EXPECT_EQ(modelo.data(modelo.index(0, 3)).toString(), "02/01/2026");
    EXPECT_EQ(modelo.data(modelo.index(0, 4), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(Modelo, agregarEliminarYEditarAvisanALaVistaEnLaFilaCorrecta)
{
    QSignalSpy insertadas(&modelo, &QAbstractItemModel::rowsInserted);
    QSignalSpy eliminadas(&modelo, &QAbstractItemModel::rowsRemoved);
    QSignalSpy cambiadas(&modelo, &QAbstractItemModel::dataChanged);
    agrega("A");
    agrega("C");
    t.locate("CODIGO", "C");
    t.insert();
    t.fieldByName("CODIGO").setString("B");
    EXPECT_EQ(insertadas.count(), 2);  // nothing until post
    t.post();
    ASSERT_EQ(insertadas.count(), 3);
    EXPECT_EQ(insertadas.at(2).at(1).toInt(), 1);
    EXPECT_EQ(modelo.data(modelo.index(1, 0)).toString(), "B");

    t.edit();
    t.fieldByName("CANT").setInteger(4);
    EXPECT_EQ(cambiadas.count(), 0);
    t.post();
    ASSERT_EQ(cambiadas.count(), 1);
    EXPECT_EQ(cambiadas.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(modelo.data(modelo.index(1, 1)).toInt(), 4);

    t.remove();
    ASSERT_EQ(eliminadas.count(), 1);
    EXPECT_EQ(eliminadas.at(0).at(1).toInt(), 1);
    EXPECT_EQ(modelo.rowCount(), 2);
    EXPECT_EQ(modelo.data(modelo.index(1, 0)).toString(), "C");
}

TEST_F(Modelo, filtroOrdenYCierreReinicianLaVista)
{
    QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
    agrega("B", 1);
    agrega("A", 2);
    t.ordena("CODIGO");
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), "A");
    t.setFiltro("CANT", 1);
    EXPECT_EQ(modelo.rowCount(), 1);
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), "B");
    t.close();
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(reinicios.count(), 3);
}

}  // namespace
