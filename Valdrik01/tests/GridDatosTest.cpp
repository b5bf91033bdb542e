#include "platform/grid/GridDatos.h"
#include "platform/grid/ModeloConsulta.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "PruebaGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>

namespace {

// A spreadsheet as a reader sees it.
class HojaLeida {
public:
    explicit HojaLeida(const QString& archivo)
    {
        orcus::spreadsheet::import_factory fabrica{doc_};
        orcus::orcus_xlsx lector(&fabrica);
        lector.read_file(archivo.toStdString());
    }
    QString nombre() const
    {
        const std::string_view n = doc_.get_sheet_name(0);
        return QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    }
    ixion::celltype_t tipo(int fila, int col) const { return celda(fila, col).get_type(); }
    QString texto(int fila, int col) const
    {
        const ixion::cell_access c = celda(fila, col);
        if (c.get_type() != ixion::celltype_t::string) return QString();
        const std::string_view s = c.get_string_value();
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    double numero(int fila, int col) const { return celda(fila, col).get_numeric_value(); }
    QDate fecha(int fila, int col) const
    {
        const orcus::date_time_t d = doc_.get_sheet(0)->get_date_time(fila, col);
        return QDate(d.year, d.month, d.day);
    }
    int filas() const { return doc_.get_sheet(0)->get_data_range().last.row + 1; }
    int columnas() const { return doc_.get_sheet(0)->get_data_range().last.column + 1; }
    std::pair<int, int> combinadas(int fila, int col) const
    {
        const auto r = doc_.get_sheet(0)->get_merge_cell_range(fila, col);
        return {r.first.column, r.last.column};
    }

private:
    ixion::cell_access celda(int fila, int col) const
    {
        return doc_.get_model_context().get_cell_access(ixion::abs_address_t(0, fila, col));
    }
    orcus::spreadsheet::document doc_{orcus::spreadsheet::range_size_t{1048576, 16384}};
};

// The lines of a document being captured.
class Renglones : public ::testing::Test {
protected:
    enum Col { CodArt, Nombre, Cant, PUnit, Importe, Fecha };

    void SetUp() override
    {
        t.agregaColumna("CODART", TipoCampo::Texto, 20, QString::fromUtf8("Código"));
        t.agregaColumna("NOMBRE", TipoCampo::Texto, 40, QString::fromUtf8("Descripción"));
        t.agregaColumna("CANT", TipoCampo::Doble, 0, "Cantidad");
        t.agregaColumna("PUNIT", TipoCampo::Doble, 0, "P. Unitario");
        t.agregaColumna("IMPORTE", TipoCampo::Doble, 0, "Importe");
        t.agregaColumna("FECHA", TipoCampo::Entero, 0, "Fecha");
        t.open();
        agrega("A-1", QString::fromUtf8("CAÑO GALVANIZADO"), 3, 410.5, 20240229);
        agrega("B-7", "TORNILLO", 10, 1.25, 20240301);
        agrega("C-2", QString::fromUtf8("ÁNGULO"), 2, 0, 0);
        modelo.setMascara("CANT", MascaraColumna::numero(",0.00;-,0.00"));
        modelo.setMascara("PUNIT", MascaraColumna::numero(",0.00;-,0.00"));
        modelo.setMascara("IMPORTE", MascaraColumna::numero(",0.00;-,0.00; "));
        modelo.setMascara("FECHA", MascaraColumna::fechaEntera().vaciaHasta(0));
        grid.setModelo(&modelo);
    }

    void agrega(const QString& codigo, const QString& nombre, double cant, double punit, int fecha)
    {
        t.append();
        t.fieldByName("CODART").setString(codigo);
        t.fieldByName("NOMBRE").setString(nombre);
        t.fieldByName("CANT").setDouble(cant);
        t.fieldByName("PUNIT").setDouble(punit);
        t.fieldByName("IMPORTE").setDouble(cant * punit);
        if (fecha) t.fieldByName("FECHA").setInteger(fecha);
        t.post();
    }

    TablaMemoria t;
    ModeloTablaMemoria modelo{&t};
    QAbstractItemModelTester probador{&modelo,
                                      QAbstractItemModelTester::FailureReportingMode::Fatal};
    GridDatos grid;
    mensajes::CapturaMensajes captura;
};

TEST_F(Renglones, laTablaSumaUnaColumnaYElPieDeLaRejillaLaMuestra)
{
    EXPECT_DOUBLE_EQ(t.suma("IMPORTE"), 1231.5 + 12.5);
    EXPECT_THROW(t.suma("NOMBRE"), ErrorTablaMemoria);
    grid.agregaResumen(Importe, GridDatos::Resumen::Suma);
    grid.agregaResumen(CodArt, GridDatos::Resumen::Cuenta);
    grid.agregaResumen(Fecha, GridDatos::Resumen::Cuenta);
    EXPECT_DOUBLE_EQ(grid.valorResumen(Importe), t.suma("IMPORTE"));
    EXPECT_EQ(grid.textoResumen(Importe), "1,244.00");  // the column's own format
    EXPECT_EQ(grid.textoResumen(CodArt), "3");
    EXPECT_EQ(grid.textoResumen(Fecha), "2");  // a count leaves empty cells out

    // the footer follows the lines: a new one, a change, a filter
    agrega("D-9", "ARANDELA", 1, 1000, 0);
    EXPECT_EQ(grid.textoResumen(Importe), "2,244.00");
    t.locate("CODART", "B-7");
    t.edit();
    t.fieldByName("IMPORTE").setDouble(-0.5);
    t.post();
    EXPECT_DOUBLE_EQ(grid.valorResumen(Importe), t.suma("IMPORTE"));
    t.setFiltro([](const RegistroMemoria& r) { return r.valor("CANT").toDouble() < 5; });
    EXPECT_DOUBLE_EQ(grid.valorResumen(Importe), 1231.5 + 1000);
    EXPECT_DOUBLE_EQ(t.suma("IMPORTE"), 1231.5 + 1000);
    QApplication::processEvents();  // the queued recount after the changes leaves it right
    EXPECT_EQ(grid.textoResumen(Importe), "2,231.50");
}

TEST_F(Renglones, laRejillaMuestraLasMascarasYSuFilaEsLaDeLaTabla)
{
    EXPECT_EQ(modelo.data(modelo.index(0, Fecha)).toString(), "29/feb/2024");
    EXPECT_EQ(modelo.data(modelo.index(2, Fecha)).toString(), "");
    EXPECT_EQ(modelo.data(modelo.index(0, Importe)).toString(), "1,231.50");
    EXPECT_EQ(modelo.data(modelo.index(2, Importe)).toString(), " ");
    EXPECT_EQ(modelo.data(modelo.index(0, Importe), rolgrid::Valor).toDouble(), 1231.5);
    EXPECT_EQ(modelo.data(modelo.index(1, Nombre)).toString(), "TORNILLO");

    grid.setFilaActual(1);
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.fieldByName("CODART").asString(), "B-7");

    // sorting from the header reorders the table itself
    grid.setOrdenable(true);
    grid.vista()->sortByColumn(Importe, Qt::DescendingOrder);
    t.first();
    EXPECT_EQ(t.fieldByName("CODART").asString(), "A-1");
    t.last();
    EXPECT_EQ(t.fieldByName("CODART").asString(), "C-2");
    EXPECT_EQ(modelo.data(modelo.index(2, CodArt)).toString(), "C-2");
}

TEST_F(Renglones, laExportacionAbreEnLaHojaDeCalculoConLasMismasCeldas)
{
    grid.agregaBanda(QString::fromUtf8("Artículo"), {CodArt, Nombre});
    grid.agregaBanda("Importes", {Cant, PUnit, Importe});
    grid.agregaResumen(Importe, GridDatos::Resumen::Suma);
    grid.vista()->setColumnHidden(PUnit, true);
    QTemporaryDir dir;
    const QString archivo = dir.filePath("renglones.xlsx");
    grid.exportaXlsx(archivo, QString::fromUtf8("Renglones del año"));

    const HojaLeida hoja(archivo);
    EXPECT_EQ(hoja.nombre(), QString::fromUtf8("Renglones del año"));
    // bands merged over their visible columns, then the titles
    EXPECT_EQ(hoja.texto(0, 0), QString::fromUtf8("Artículo"));
    EXPECT_EQ(hoja.combinadas(0, 0), std::make_pair(0, 1));
    EXPECT_EQ(hoja.texto(0, 2), "Importes");
    EXPECT_EQ(hoja.combinadas(0, 2), std::make_pair(2, 3));
    const QStringList titulos = {QString::fromUtf8("Código"), QString::fromUtf8("Descripción"),
                                 "Cantidad", "Importe", "Fecha"};
    for (int c = 0; c < titulos.size(); ++c) EXPECT_EQ(hoja.texto(1, c), titulos[c]) << c;
    EXPECT_EQ(hoja.columnas(), 5);  // the hidden price is not exported

    // every cell as the grid holds it: texts, numbers as numbers, dates as dates
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(hoja.texto(2 + f, 0), t.valor(f, CodArt).toString());
        EXPECT_EQ(hoja.texto(2 + f, 1), t.valor(f, Nombre).toString());
        EXPECT_EQ(hoja.tipo(2 + f, 2), ixion::celltype_t::numeric);
        EXPECT_DOUBLE_EQ(hoja.numero(2 + f, 2), t.valor(f, Cant).toDouble());
        EXPECT_DOUBLE_EQ(hoja.numero(2 + f, 3), t.valor(f, Importe).toDouble());
    }
    EXPECT_EQ(hoja.fecha(2, 4), QDate(2024, 2, 29));
    EXPECT_EQ(hoja.fecha(3, 4), QDate(2024, 3, 1));
    EXPECT_EQ(hoja.tipo(4, 4), ixion::celltype_t::empty);  // no date: an empty cell
    // the footer under its column
    EXPECT_EQ(hoja.filas(), 6);
    EXPECT_DOUBLE_EQ(hoja.numero(5, 3), 1244.0);
}

TEST_F(Renglones, exportarPideElArchivoYAvisaSiNoSePuedeEscribir)
{
    QTemporaryDir dir;
    QString pedido;
    GridDatos::setSelectorArchivo(
        [&](QWidget*, const QString& titulo, const QString& nombre, const QString&) {
            EXPECT_EQ(titulo, "Exportando a Hoja Electrónica Excel");
            return pedido.isEmpty() ? QString() : pedido + "/" + nombre;
        });
    EXPECT_FALSE(
        grid.exportaHojaCalculo("Exportando a Hoja Electrónica Excel", "Hoja"));  // cancelled
    EXPECT_TRUE(captura.registros().empty());

    pedido = dir.path();
    EXPECT_TRUE(grid.exportaHojaCalculo("Exportando a Hoja Electrónica Excel", "Hoja"));
    EXPECT_TRUE(QFile::exists(dir.filePath("Hoja.xlsx")));
    EXPECT_TRUE(grid.exportaHojaCalculo("Exportando a Hoja Electrónica Excel", "Viejo.xls"));
    EXPECT_TRUE(QFile::exists(dir.filePath("Viejo.xlsx")));
    EXPECT_EQ(HojaLeida(dir.filePath("Viejo.xlsx")).texto(1, 0), "A-1");

    pedido = dir.filePath("no-existe/tampoco");
    EXPECT_FALSE(grid.exportaHojaCalculo("Exportando a Hoja Electrónica Excel", "Hoja"));
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_TRUE(captura.textos().first().contains("No se pudo escribir"))
        << captura.textos().first().toStdString();
    GridDatos::setSelectorArchivo({});
}

class ExportaConsulta : public EmpresaGrid {};

TEST_F(ExportaConsulta, exportarUnaConsultaLeeTodasSusFilas)
{
    creaArticulos(1500);
    FbTransaction tr(*db, FbTransaction::Modo::SoloLectura);
    FbQuery q(*db, &tr);
    q.setSQL("select CODIGO, NOMBRE, FECHA, HORA from PRUEBA_ARTIC order by CODIGO");
    ModeloConsulta modelo(&q);
    modelo.setMascara(2, MascaraColumna::fechaEntera());
    modelo.setMascara(3, MascaraColumna::horaEntera());
    modelo.abre();
    GridDatos grid;
    grid.setModelo(&modelo);
    ASSERT_LT(modelo.rowCount(), 1500);

    QTemporaryDir dir;
    grid.exportaXlsx(dir.filePath("articulos.xlsx"));
    const HojaLeida hoja(dir.filePath("articulos.xlsx"));
    ASSERT_EQ(hoja.filas(), 1501);
    EXPECT_EQ(hoja.texto(0, 1), "NOMBRE");
    EXPECT_DOUBLE_EQ(hoja.numero(1500, 0), 1500);
    EXPECT_EQ(hoja.texto(1500, 1), nombreArticulo(1500));
    const int f = fechaArticulo(1500);
    EXPECT_EQ(hoja.fecha(1500, 2), QDate(f / 10000, f / 100 % 100, f % 100));
    EXPECT_EQ(modelo.rowCount(), 1500);
}

}  // namespace
