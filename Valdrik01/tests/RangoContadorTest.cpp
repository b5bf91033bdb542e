#include "ReportePrueba.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/report/ReporteRango.h"

#include <gtest/gtest.h>

namespace {

// The document counter of the range layouts: one per document footer printed, shown in
// the summary, and counted again from 0 by a second run (printing from the preview).
TEST(RangoContador, cuentaLosDocumentosDeCadaCorrida)
{
    TablaMemoria t;
    prueba_reporte::defineLineas(t);
    prueba_reporte::agrega(t, {{"ANA", "A", 1, 10}, {"ANA", "A", 1, 5}, {"LUIS", "A", 2, 7}, {"EVA", "B", 1, 3}});
    ReporteRango r(QStringLiteral("TrPrnCuenta"), QStringLiteral("Cuenta"));
    r.agregaColumna("SERIE", "Serie", "SERIE", 20);
    r.agregaColumna("MONTO", "Importe", "MONTO", 25, "#,0.00");
    Grupo* g = r.agregaGrupo("QRGroup1", 5, {"SERIE", "NODOCTO"});
    r.agregaContadorDocumentos(g->agregaPie("QRBand1", 5), QPointF(0, 1));
    r.setDatos(t);
    for (int corrida = 0; corrida < 2; ++corrida) {
        const QStringList textos = prueba_reporte::textosDe(r.Prepare(), "qrLNoDocs");
        EXPECT_EQ(textos, QStringList{"3"}) << corrida;
    }
}

}  // namespace
