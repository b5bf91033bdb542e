// The two data sources of the report engine: a query of the database layer and an
// in-memory table.
#include "ReportePrueba.h"

#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "platform/report/ErrorReporte.h"

#include <gtest/gtest.h>

using namespace prueba_reporte;

namespace {

class FuenteDeConsulta : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.setDatabaseName(prueba::archivoNuevo("fuente"));
        db.setForcedWrites(false);
        db.create();
        db.ejecuta(
            "create table ARTICULOS (CODIGO varchar(10), NOMBRE varchar(40), LINEA integer)");
        db.ejecuta("create table LINEAS (CODIGO integer, NOMBRE varchar(40))");
        FbQuery ins(db);
        ins.setSQL("insert into ARTICULOS values (:c, :n, :l)");
        const struct {
            const char* codigo;
            const char* nombre;
            int linea;
        } filas[] = {{"A1", "Tornillo", 1}, {"A2", "Tuerca", 1}, {"B1", "Martillo", 2}};
        for (const auto& f : filas) {
            ins.paramByName("c").setString(f.codigo);
            ins.paramByName("n").setString(f.nombre);
            ins.paramByName("l").setInteger(f.linea);
            ins.execute();
        }
        ins.setSQL("insert into LINEAS values (:c, :n)");
        ins.paramByName("c").setInteger(1);
        ins.paramByName("n").setString(QString::fromUtf8("Ferretería"));
        ins.execute();
        ins.paramByName("c").setInteger(2);
        ins.paramByName("n").setString("Herramienta");
        ins.execute();
        db.defaultTransaction().commit();
    }
    FbDatabase db;
};

TEST_F(FuenteDeConsulta, nombresRepetidosLlevanSufijoComoLosLeenLasFormas)
{
    FbQuery q(db);
    q.setSQL("select a.*, l.*, l.NOMBRE from ARTICULOS a join LINEAS l on l.CODIGO = a.LINEA "
             "order by a.CODIGO");
    q.open();
    FuenteConsulta f(q);
    EXPECT_EQ(f.nombresCampo(),
        QStringList({"CODIGO", "NOMBRE", "LINEA", "CODIGO1", "NOMBRE1", "NOMBRE2"}));
    f.primero();
    EXPECT_EQ(f.valor("nombre1").toString(), QString::fromUtf8("Ferretería"));
    EXPECT_THROW(f.valor("NOMBRE3"), ErrorReporte);
    // Another statement on the same query, as a dialog sets before each preview.
    q.setSQL("select CODIGO as CLAVE, NOMBRE as DESCRIPCION, LINEA as GRUPO, 1 as A, 2 as B, "
             "3 as C from ARTICULOS");
    q.open();
    f.primero();
    EXPECT_EQ(f.nombresCampo(), QStringList({"CLAVE", "DESCRIPCION", "GRUPO", "A", "B", "C"}));
}

TEST_F(FuenteDeConsulta, unReporteSobreLaConsultaYUnaSegundaCorridaDesdeElPrincipio)
{
    FbQuery q(db);
    q.setSQL(
        "select a.CODIGO, a.NOMBRE, l.NOMBRE from ARTICULOS a join LINEAS l on l.CODIGO = a.LINEA "
        "order by l.CODIGO, a.CODIGO");
    q.open();
    Reporte r("Articulos");
    r.setDatos(q);
    auto* g = r.agregaGrupo("QRGroup1", 5, {"NOMBRE1"});
    g->encabezado()->agregaCampo("fLinea", QRectF(0, 0, 50, 5), "NOMBRE1");
    r.agregaBanda(TipoBanda::Detalle, "DetailBand1", 5)
        ->agregaCampo("fArticulo", QRectF(0, 0, 50, 5), "NOMBRE");
    const QStringList esperado = {"QRGroup1:" + QString::fromUtf8("Ferretería"),
        "DetailBand1:Tornillo", "DetailBand1:Tuerca", "QRGroup1:Herramienta",
        "DetailBand1:Martillo"};
    EXPECT_EQ(recorrido(r.Prepare()), esperado);
    EXPECT_EQ(recorrido(r.Prepare()), esperado);
}

TEST_F(FuenteDeConsulta, unaConsultaQueNoAbrioNoTieneRenglones)
{
    FbQuery q(db);
    q.setSQL("select CODIGO from ARTICULOS");
    Reporte r("SinAbrir");
    r.setDatos(q);
    r.agregaBanda(TipoBanda::Detalle, "DetailBand1", 5)
        ->agregaCampo("fCodigo", QRectF(0, 0, 50, 5), "CODIGO");
    EXPECT_EQ(r.Prepare().numeroPaginas(), 0);
    r.setImprimeSiVacio(true);
    EXPECT_EQ(r.Prepare().numeroPaginas(), 1);
}

TEST(FuenteDeTabla, recorreLasFilasVisiblesSinMoverLaFilaActual)
{
    TablaMemoria t;
    defineLineas(t);
    agrega(t, {Linea{"A", "A", 1, 1}, Linea{"B", "A", 2, 2}, Linea{"A", "A", 3, 3}});
    t.setFiltro("CLIENTE", "A");
    t.last();
    Reporte r("Tabla");
    r.setDatos(t);
    r.agregaBanda(TipoBanda::Detalle, "DetailBand1", 5)
        ->agregaCampo("fDocto", QRectF(0, 0, 50, 5), "nodocto");
    EXPECT_EQ(textosDe(r.Prepare(), "fDocto"), QStringList({"1", "3"}));
    EXPECT_EQ(t.fieldByName("NODOCTO").asInteger(), 3);
    EXPECT_EQ(t.recNo(), 2);
}

TEST(FuenteDeTabla, sinFuenteLasBandasSeImprimenUnaVez)
{
    Reporte r("SinDatos");
    r.agregaBanda(TipoBanda::Detalle, "DetailBand1", 5)
        ->agregaTexto("lHola", QRectF(0, 0, 50, 5), "Hola");
    r.agregaBanda(TipoBanda::Resumen, "SummaryBand1", 5)
        ->agregaTexto("lFin", QRectF(0, 0, 50, 5), "Fin");
    EXPECT_EQ(recorrido(r.Prepare()), QStringList({"DetailBand1:Hola", "SummaryBand1:Fin"}));
}

}  // namespace
