// Renders a grouped range report of about 100 pages to PDF and prints how many pages per
// second the layout run and the PDF writer reach. Not a test: it measures and prints.
//
//     valdrik_bench_reporte [file.pdf]

#include "platform/memtable/TablaMemoria.h"
#include "platform/report/RenderReporte.h"
#include "platform/report/ReporteRango.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace {

class RelacionFacturas : public ReporteRango {
public:
    RelacionFacturas() : ReporteRango("TrPrnBench", QString::fromUtf8("Relación de Facturas"))
    {
        agregaColumna("QRDBText1", QString::fromUtf8("Código"), "CODART", 25);
        agregaColumna("QRDBText2", QString::fromUtf8("Descripción"), "NOMART", 80);
        agregaColumna("QRDBText3", "Cant.", "CANT1", 20, "#,0.000");
        agregaColumna("QRDBText4", "P.Unit.", "PUNIT", 25, "#,0.00");
        agregaColumna("QRDBText5", "Importe", "MONTO", 30, "#,0.00");
        agregaColumnaCalculada(
            "QRExpr1", "Total",
            [](const Registro& r) { return r.valor("MONTO").toDouble() * 1.16; }, 30, "#,0.00");
        auto* cliente = agregaGrupo("QRGroupCliente", 6, {"CLIENTE"});
        cliente->encabezado()
            ->agregaCampo(
                "QRDBTextCliente", espacioColumnas("QRDBText1", "QRDBText3", 0, 5), "CLIENTE")
            ->setNegrita(true);
        auto* docto = agregaGrupo("QRGroup1", 5, {"NODOCTO"});
        docto->encabezado()->agregaCampo(
            "QRDBTextDocto", espacioColumna("QRDBText1", 0, 4.5), "NODOCTO");
        auto* pie = docto->agregaPie("QRBand1", 6);
        agregaTotal(pie, "QRExprDocto", "QRDBText5", agregaSuma("MONTO", docto));
        auto* pieCliente = cliente->agregaPie("QRBandCliente", 6);
        agregaTotal(pieCliente, "QRExprCliente", "QRDBText5", agregaSuma("MONTO", cliente));
        agregaTotal(SummaryBand1, "QRExprTotal", "QRDBText5", agregaSuma("MONTO"));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ruta = argc > 1
        ? QString::fromLocal8Bit(argv[1])
        : QDir::temp().filePath(QStringLiteral("valdrik_bench_reporte.pdf"));

    TablaMemoria t;
    t.agregaColumna("CLIENTE", TipoCampo::Texto, 60);
    t.agregaColumna("NODOCTO", TipoCampo::Entero);
    t.agregaColumna("CODART", TipoCampo::Texto, 20);
    t.agregaColumna("NOMART", TipoCampo::Texto, 80);
    t.agregaColumna("CANT1", TipoCampo::Doble);
    t.agregaColumna("PUNIT", TipoCampo::Doble);
    t.agregaColumna("MONTO", TipoCampo::Doble);
    t.open();
    int docto = 0;
    for (int c = 1; c <= 40; ++c) {
        for (int d = 0; d < 8; ++d) {
            ++docto;
            for (int l = 1; l <= 10; ++l) {
                t.append();
                t.fieldByName("CLIENTE").setString(
                    QString::fromUtf8("Cliente Núñez y Asociados %1").arg(c));
                t.fieldByName("NODOCTO").setInteger(docto);
                t.fieldByName("CODART").setString(
                    QStringLiteral("ART-%1").arg(l, 4, 10, QLatin1Char('0')));
                t.fieldByName("NOMART").setString(
                    QString::fromUtf8("Artículo de ferretería número %1").arg(l));
                t.fieldByName("CANT1").setDouble(l);
                t.fieldByName("PUNIT").setDouble(12.5 * l);
                t.fieldByName("MONTO").setDouble(12.5 * l * l);
                t.post();
            }
        }
    }
    RelacionFacturas r;
    r.setDatos(t);
    r.setCompania(QString::fromUtf8("Compañía de Prueba, S.A. de C.V."));
    r.setRangos(QString::fromUtf8("Fecha: 01/enero/2024->31/diciembre/2024"));

    double mejorTotal = 1e18;
    double mejorMaqueta = 1e18;
    int paginas = 0;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        QElapsedTimer reloj;
        reloj.start();
        const Documento d = r.Prepare();
        const double maqueta = reloj.nsecsElapsed() / 1e9;
        escribePdf(d, ruta);
        const double total = reloj.nsecsElapsed() / 1e9;
        paginas = d.numeroPaginas();
        mejorMaqueta = std::min(mejorMaqueta, maqueta);
        mejorTotal = std::min(mejorTotal, total);
    }
    std::printf("reporte agrupado: %d renglones, %d paginas -> %s\n", t.recordCount(), paginas,
        ruta.toLocal8Bit().constData());
    std::printf("paginado (modelo de paginas): %.3f s, %.0f paginas/s\n", mejorMaqueta,
        paginas / mejorMaqueta);
    std::printf("paginado + PDF: %.3f s, %.0f paginas/s\n", mejorTotal, paginas / mejorTotal);
    return 0;
}
