// The pages of a run written as PDF, on a printer, as a spreadsheet and as RTF, read back
// with the tools a user's viewer would use: pdftotext, pdfinfo, zbarimg, a spreadsheet
// reader.
#include "ReportePrueba.h"

#include "PruebaBD.h"
#include "platform/report/ErrorReporte.h"
#include "platform/report/RenderReporte.h"
#include "platform/report/ReporteRango.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>

using namespace prueba_reporte;

namespace {

// A grouped range report over several pages: one group per document, its total under
// the amount column, and the report's total in the summary.
class RelacionFacturas : public ReporteRango {
public:
    RelacionFacturas() : ReporteRango("TrPrnPdf", QString::fromUtf8("Relación de Facturas"))
    {
        agregaColumna("QRDBText1", "Cliente", "CLIENTE", 60);
        agregaColumna("QRDBText2", "Documento", "NODOCTO", 25, "#,0");
        agregaColumna("QRDBText3", "Importe", "MONTO", 30, "#,0.00");
        QRGroup1 = agregaGrupo("QRGroup1", 5, {"SERIE", "NODOCTO"});
        QRGroup1->encabezado()->agregaCampo(
            "QRDBTextGrupo", espacioColumna("QRDBText1", 0, 4.5), "CLIENTE");
        QRBand1 = QRGroup1->agregaPie("QRBand1", 6);
        QRBand1->agregaTexto(
            "QRLabelDocto", espacioColumnas("QRDBText1", "QRDBText3", 1, 4.5), "Total documento:");
        agregaTotal(QRBand1, "QRExprDocto", "QRDBText3", agregaSuma("MONTO", QRGroup1));
        SummaryBand1->agregaTexto(
            "QRLabelTotal", espacioColumnas("QRDBText1", "QRDBText3", 1, 4.5), "Total General:");
        agregaTotal(SummaryBand1, "QRExprTotal", "QRDBText3", agregaSuma("MONTO"));
    }
    Grupo* QRGroup1;
    Banda* QRBand1;
};

class Salidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        defineLineas(tabla);
        // 40 documents of three lines: well over two landscape pages.
        for (int d = 1; d <= 40; ++d)
            for (int l = 1; l <= 3; ++l)
                agrega(tabla,
                    Linea{QString::fromUtf8("Ferretería Núñez %1").arg(d), "A", d, 100.5 * l});
        relacion.setDatos(tabla);
        relacion.setCompania(QString::fromUtf8("Compañía Añil de México"));
        relacion.setRangos(
            QString::fromUtf8("Fecha: 01/enero/2024->31/enero/2024, Almacén(es): 1"));
    }
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir{prueba::dirPruebas() + "/reporte-XXXXXX"};
    TablaMemoria tabla;
    RelacionFacturas relacion;
};

TEST_F(Salidas, reporteAgrupadoDeVariasPaginasEnPdf)
{
    const QString pdf = ruta("relacion.pdf");
    relacion.exportaPDF(pdf);
    const Documento d = relacion.Prepare();
    ASSERT_GE(d.numeroPaginas(), 3);
    EXPECT_EQ(paginasPdf(pdf), d.numeroPaginas());
    const QString texto = textoPdf(pdf);
    for (const char* s : {"Compañía Añil de México", "Relación de Facturas", "Almacén(es): 1",
             "Ferretería Núñez 40", "Total documento:", "603.00", "Total General:", "24,120.00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(texto.contains(QStringLiteral("Pág. %1").arg(d.numeroPaginas())));
}

// A one-page invoice: header, lines, totals, the amount in words and the QR code of the
// stamp's verification address.
class FacturaPrueba : public Reporte {
public:
    explicit FacturaPrueba(const QString& copia = QString()) : Reporte("TrFactPrueba")
    {
        setTitulo("Factura A 123");
        auto* enc = agregaBanda(TipoBanda::EncabezadoPagina, "PageHeaderBand1", 40);
        auto* cia = enc->agregaTexto(
            "qrCiaNom", QRectF(0, 0, 120, 7), QString::fromUtf8("Compañía Añil de México"));
        cia->setTamano(14);
        cia->setNegrita(true);
        enc->agregaTexto("QRLabelFactura", QRectF(130, 0, 60, 6), "FACTURA No: A 123");
        enc->agregaTexto("QRLabelCopia", QRectF(130, 7, 60, 6), copia);
        enc->agregaTexto("QRLabelCliente", QRectF(0, 14, 120, 5),
            QString::fromUtf8("CLIENTE: José Pérez Núñez"));
        auto* nota = enc->agregaTexto("QRLabelRegimen", QRectF(0, 20, 120, 5),
            QString::fromUtf8("Régimen: 601 - General de Ley Personas Morales"));
        nota->setEstira(true);
        enc->agregaForma("QRShape1", QRectF(0, 34, 196, 1), TipoForma::LineaHorizontal);
        auto* col = agregaBanda(TipoBanda::EncabezadoColumna, "ColumnHeaderBand1", 6);
        col->agregaTexto("lCant", QRectF(0, 0, 20, 5), "CANT.");
        col->agregaTexto("lDesc", QRectF(22, 0, 120, 5), QString::fromUtf8("DESCRIPCIÓN"));
        col->agregaTexto("lImporte", QRectF(150, 0, 46, 5), "IMPORTE")
            ->setAlineacion(Qt::AlignRight);
        auto* det = agregaBanda(TipoBanda::Detalle, "DetailBand1", 5);
        det->agregaCampo("QRDBText2", QRectF(0, 0, 20, 5), "NODOCTO", "#,0.000");
        det->agregaCampo("QRDBText3", QRectF(22, 0, 120, 5), "NOTA")->setEstira(true);
        det->agregaCampo("QRDBText4", QRectF(150, 0, 46, 5), "MONTO", "#,0.00")
            ->setAlineacion(Qt::AlignRight);
        Agregado* subtotal = agregaSuma("MONTO");
        auto* res = agregaBanda(TipoBanda::Resumen, "PageFooterBand1", 70);
        res->setAlineaAbajo(true);
        res->agregaTexto("lSub", QRectF(120, 0, 30, 5), "SUB-TOTAL:");
        res->agregaExpresion(
               "QRExprSub", QRectF(150, 0, 46, 5),
               [subtotal](const Registro&) { return subtotal->valor(); }, "#,0.00")
            ->setAlineacion(Qt::AlignRight);
        res->agregaTexto("lTotal", QRectF(120, 6, 30, 5), "TOTAL:");
        res->agregaExpresion(
               "QRExpr4", QRectF(150, 6, 46, 5),
               [subtotal](const Registro&) { return subtotal->valor() * 1.16; }, "#,0.00")
            ->setAlineacion(Qt::AlignRight);
        res->agregaTexto("lLetra", QRectF(0, 0, 110, 5), "CANTIDAD EN LETRA");
        res->agregaTexto("QRLabel39", QRectF(0, 6, 110, 5),
               QString::fromUtf8("(MIL CUATROCIENTOS TREINTA Y UN PESOS CON 46/100 M.N.)"))
            ->setEstira(true);
        res->agregaTexto("qrMetPgo", QRectF(0, 14, 110, 5),
            QString::fromUtf8("Método de Pago: PUE - Pago en una sola exhibición"));
        QRImage2 = res->agregaQR("QRImage2", QRectF(0, 22, 40, 40));
        res->agregaTexto("QRLabel8", QRectF(45, 22, 150, 5),
            QString::fromUtf8("\"Este documento es una representación impresa de un CFDI\""));
    }
    ElementoQR* QRImage2;
};

const char* const kVerificacion = "https://verificacfdi.facturaelectronica.sat.gob.mx/default.aspx?"
                                  "id=5FB2822E-396D-4725-8521-CDC4BDD20CCF&re=AAA010101AAA&rr="
                                  "PENJ800101AB1&tt=1431.46&fe=A1b2C3==";

TEST_F(Salidas, facturaDeUnaPaginaConSuCodigoQr)
{
    TablaMemoria lineas;
    defineLineas(lineas);
    agrega(lineas,
        {Linea{"", "A", 2, 500.00, 1, QString::fromUtf8("Martillo de uña con mango de fibra")},
            Linea{"", "A", 5, 734.00, 1, QString::fromUtf8("Llave española 3/4\"")}});
    FacturaPrueba f;
    f.setDatos(lineas);
    f.QRImage2->setTexto(kVerificacion);

    // What is printed, and where each text breaks, read from the page model: the same
    // page the PDF, the printer and the preview paint.
    const Documento d = f.Prepare();
    ASSERT_EQ(d.numeroPaginas(), 1);
    const QStringList textos = d.paginas.at(0).textos();
    for (const char* s : {"FACTURA No: A 123", "CLIENTE: José Pérez Núñez", "DESCRIPCIÓN",
             "Martillo de uña con mango de fibra", "Llave española 3/4\"", "1,234.00",
             "1,431.44", "(MIL CUATROCIENTOS TREINTA Y UN PESOS CON 46/100 M.N.)",
             "Régimen: 601 - General de Ley Personas Morales",
             "Método de Pago: PUE - Pago en una sola exhibición",
             "\"Este documento es una representación impresa de un CFDI\""})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(s))) << s << " en " << textos.join('|').toStdString();
    // Each description is one line of its band: nothing wrapped, so the lines below
    // stay where the layout puts them.
    const Pagina& pagina = d.paginas.at(0);
    const std::vector<double> alturas = alturasDe(pagina, "QRDBText3");
    ASSERT_EQ(alturas.size(), 2u);
    EXPECT_NEAR(alturas.at(1) - alturas.at(0), 5.0, 1e-6);

    // The PDF of the same page: one page, its QR code readable by a reader.
    const QString pdf = ruta("factura.pdf");
    f.exportaPDF(pdf);
    EXPECT_EQ(paginasPdf(pdf), 1);
    EXPECT_TRUE(textoPdf(pdf).contains("FACTURA No: A 123"));
    const QStringList codigos = codigosPdf(pdf);
    EXPECT_EQ(
        codigos, QStringList({QStringLiteral("QR-Code:") + QString::fromLatin1(kVerificacion)}));
}

// The layouts are drawn for Arial and its kin. What prints is the Liberation face of the
// same metrics, really found on this machine, not whatever face the machine would fall
// back to (a wider one breaks descriptions into two lines and pushes the page down).
TEST(FuentesDelReporte, arialDeUnReporteEsLiberationSans)
{
    Reporte r("TrFuente");
    EXPECT_EQ(QFontInfo(r.fuente()).family(), "Liberation Sans");
    auto* b = r.agregaBanda(TipoBanda::Titulo, "TitleBand1", 10);
    b->agregaTexto("QRLabel1", QRectF(0, 0, 100, 5), "Arial");
    const Documento d = r.Prepare();
    const auto impresos = d.paginas.at(0).delElemento("QRLabel1");
    ASSERT_EQ(impresos.size(), 1u);
    EXPECT_EQ(QFontInfo(impresos.at(0)->fuente).family(), "Liberation Sans");
}

struct CasoFuente {
    const char* diseno;
    const char* impresa;
};

void PrintTo(const CasoFuente& c, std::ostream* os) { *os << c.diseno; }

class FuentesEquivalentes : public ::testing::TestWithParam<CasoFuente> {};

TEST_P(FuentesEquivalentes, elElementoImprimeConLaEquivalente)
{
    const CasoFuente& c = GetParam();
    Reporte r("TrFuente");
    auto* b = r.agregaBanda(TipoBanda::Titulo, "TitleBand1", 10);
    auto* t = b->agregaTexto("QRLabel1", QRectF(0, 0, 100, 5), "Texto");
    QFont f(QString::fromLatin1(c.diseno));
    f.setPointSizeF(9);
    f.setBold(true);
    t->setFuente(f);
    const Documento d = r.Prepare();
    const auto impresos = d.paginas.at(0).delElemento("QRLabel1");
    ASSERT_EQ(impresos.size(), 1u);
    const QFontInfo info(impresos.at(0)->fuente);
    EXPECT_EQ(info.family(), QString::fromLatin1(c.impresa));
    EXPECT_TRUE(info.bold());
    EXPECT_DOUBLE_EQ(info.pointSizeF(), 9);
}

INSTANTIATE_TEST_SUITE_P(Reporte, FuentesEquivalentes,
    ::testing::Values(CasoFuente{"Arial", "Liberation Sans"},
        CasoFuente{"Times New Roman", "Liberation Serif"},
        CasoFuente{"Courier New", "Liberation Mono"}, CasoFuente{"arial", "Liberation Sans"}));

// Labels in three columns with a Code 128 and an EAN-13 symbol each.
TEST_F(Salidas, codigosDeBarrasQueUnLectorLee)
{
    TablaMemoria t;
    t.agregaColumna("CODIGO", TipoCampo::Texto, 20);
    t.agregaColumna("EAN", TipoCampo::Texto, 13);
    t.open();
    const QStringList codigos = {"VLD-000123", "ART-45"};
    const QStringList eans = {"750123456789", "4006381333931"};
    for (int i = 0; i < codigos.size(); ++i) {
        t.append();
        t.fieldByName("CODIGO").setString(codigos.at(i));
        t.fieldByName("EAN").setString(eans.at(i));
        t.post();
    }
    Reporte etiquetas("TrEti005");
    etiquetas.setMargenes(QMarginsF(4.8, 12.9, 4.8, 0));
    etiquetas.setColumnas(3);
    etiquetas.setDatos(t);
    auto* det = etiquetas.agregaBanda(TipoBanda::Detalle, "DetailBand1", 60);
    det->agregaCodigoBarras("QrDBBarra", QRectF(4, 2, 60, 20), Simbologia::Code128)
        ->setCampo("CODIGO");
    det->agregaCodigoBarras("QrDBEan1", QRectF(4, 30, 60, 25), Simbologia::Ean13)->setCampo("EAN");
    const QString pdf = ruta("etiquetas.pdf");
    etiquetas.exportaPDF(pdf);
    QStringList leidos = codigosPdf(pdf);
    leidos.sort();
    EXPECT_EQ(leidos,
        QStringList({"CODE-128:ART-45", "CODE-128:VLD-000123", "EAN-13:4006381333931",
            "EAN-13:7501234567893"}));
    // The EAN's digits print under the bars, grouped as on the packages.
    EXPECT_TRUE(textoPdf(pdf).contains("7 501234 567893"));
}

TEST_F(Salidas, unDocumentoCompuestoDeCopiasEnUnPdf)
{
    TablaMemoria lineas;
    defineLineas(lineas);
    agrega(lineas, Linea{"", "A", 1, 100, 1, "Tornillo"});
    FacturaPrueba original("ORIGINAL");
    FacturaPrueba cliente("COPIA CLIENTE");
    original.setDatos(lineas);
    cliente.setDatos(lineas);
    ReporteCompuesto c;
    c.agrega(&original);
    c.agrega(&cliente);
    const QString pdf = ruta("copias.pdf");
    c.exportaPDF(pdf);
    EXPECT_EQ(paginasPdf(pdf), 2);
    const QString texto = textoPdf(pdf);
    const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas.at(0).contains("ORIGINAL"));
    EXPECT_TRUE(paginas.at(1).contains("COPIA CLIENTE"));
}

TEST_F(Salidas, laImpresoraRecibeLasPaginasPorCadaCopia)
{
    const Documento d = relacion.Prepare();
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(ruta("impresora.pdf"));
    imprimeDocumento(d, impresora, 2);
    EXPECT_EQ(paginasPdf(ruta("impresora.pdf")), 2 * d.numeroPaginas());
    const QString texto = textoPdf(ruta("impresora.pdf"));
    EXPECT_EQ(texto.count(QString::fromUtf8("Relación de Facturas")), 2 * d.numeroPaginas());
}

TEST_F(Salidas, unaImpresoraQueNoExisteSeNombraEnElError)
{
    try {
        relacion.imprime("Impresora de Bodega 9", 1);
        FAIL() << "debió fallar";
    } catch (const ErrorReporte& e) {
        EXPECT_TRUE(e.mensaje().contains("Impresora de Bodega 9"));
    }
}

TEST_F(Salidas, unPdfQueNoSePuedeEscribirNoDejaArchivo)
{
    const QString pdf = ruta("no-existe/relacion.pdf");
    EXPECT_THROW(relacion.exportaPDF(pdf), ErrorReporte);
    EXPECT_FALSE(QFile::exists(pdf));
    // An earlier file of the same name is replaced by the new run.
    const QString otro = ruta("repetido.pdf");
    QFile viejo(otro);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("no es un pdf");
    viejo.close();
    relacion.exportaPDF(otro);
    EXPECT_GE(paginasPdf(otro), 3);
}

// A spreadsheet as a reader sees it.
class HojaLeida {
public:
    explicit HojaLeida(const QString& archivo)
    {
        orcus::spreadsheet::import_factory fabrica{doc_};
        orcus::orcus_xlsx lector(&fabrica);
        lector.read_file(archivo.toStdString());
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

private:
    ixion::cell_access celda(int fila, int col) const
    {
        return doc_.get_model_context().get_cell_access(ixion::abs_address_t(0, fila, col));
    }
    orcus::spreadsheet::document doc_{orcus::spreadsheet::range_size_t{1048576, 16384}};
};

TEST_F(Salidas, losRenglonesDelReporteComoHojaDeCalculo)
{
    const Documento d = relacion.Prepare();
    ASSERT_TRUE(d.exportableAHoja());
    exportaHoja(d, ruta("relacion.xlsx"));
    HojaLeida h(ruta("relacion.xlsx"));
    // The column captions once, then the group header, its lines and its footer.
    EXPECT_EQ(h.texto(0, 0), "Cliente");
    EXPECT_EQ(h.texto(0, 1), "Documento");
    EXPECT_EQ(h.texto(0, 2), "Importe");
    EXPECT_EQ(h.texto(1, 0), QString::fromUtf8("Ferretería Núñez 1"));
    EXPECT_EQ(h.tipo(2, 1), ixion::celltype_t::numeric);
    EXPECT_EQ(h.numero(2, 1), 1);
    EXPECT_EQ(h.numero(3, 2), 201);
    EXPECT_EQ(h.texto(5, 0), "Total documento:");
    EXPECT_EQ(h.numero(5, 2), 603);
    EXPECT_EQ(h.texto(6, 0), QString::fromUtf8("Ferretería Núñez 2"));
}

TEST_F(Salidas, elTextoDeLasPaginasComoRtf)
{
    exportaRtf(relacion.Prepare(), ruta("relacion.rtf"));
    QFile f(ruta("relacion.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Relaci\\u243?n de Facturas"));
    EXPECT_TRUE(rtf.contains("\\page"));
    EXPECT_TRUE(rtf.contains("Total documento:\\tab 603.00"));
}

}  // namespace
