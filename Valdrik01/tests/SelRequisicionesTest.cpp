// The requisition origin look-up over a copy of the template company: only authorised
// requisitions no document took as origin, newest first, their lines as the current row
// moves, and ticks that reach the caller.
#include "EmpresaObjetosDatos.h"
#include "dialogs/SelRequisiciones.h"
#include "platform/grid/ModeloConsulta.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

TEST_F(EmpresaObjetosDatos, requisicionesAutorizadasSinOrigenYSusLineas)
{
    for (const char* t : {"DOCTO_", "DOCAU_", "DOCOR_", "MOVTO_", "ARTIC_"})
        ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    const struct {
        int no, fecha;
        bool autorizada;
        bool tomada;
    } reqs[] = {{1, 20260301, true, false}, {2, 20260305, true, false}, {3, 20260306, false, false},
                {4, 20260307, true, true}};
    for (const auto& r : reqs) {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha, CliPro) values (200000, 'RQ', %2, %3, 0)")
                    .arg(tabla("DOCTO_"))
                    .arg(r.no)
                    .arg(r.fecha));
        if (r.autorizada)
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Autorizo, Fecha) values (200000, 'RQ', %2, "
                                   "'GERENTE', %3)")
                        .arg(tabla("DOCAU_"))
                        .arg(r.no)
                        .arg(r.fecha));
        if (r.tomada)
            ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, OriTipo, OriSerie, OriNoDocto) values (1000, "
                                   "'OC', 1, 200000, 'RQ', %2)")
                        .arg(tabla("DOCOR_"))
                        .arg(r.no));
    }
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('TORNILLO', 'TORNILLO 1/4')").arg(tabla("ARTIC_")));
    for (int l = 1; l <= 2; ++l)
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt, Cant1, MNMonto) values (200000, "
                               "'RQ', 1, %2, 'TORNILLO', %2, 10)")
                    .arg(tabla("MOVTO_"))
                    .arg(l));

    TdSOriRequis d;
    d.mostrarReqs();
    d.show();
    ASSERT_EQ(d.requisiciones().size(), 2u);
    EXPECT_EQ(d.requisiciones()[0].noDocto, 2) << "newest first";
    EXPECT_EQ(d.requisiciones()[1].noDocto, 1);
    EXPECT_EQ(d.modeloDetalle()->rowCount(), 0) << "requisition 2 has no lines";
    d.dxMDMovtos->setCurrentCell(1, 1);
    EXPECT_EQ(d.modeloDetalle()->rowCount(), 2);
    d.marca(1, true);
    EXPECT_EQ(d.modeloDetalle()->rowCount(), 2) << "a tick does not reload the lines";
    d.cxButton1->click();
    EXPECT_EQ(d.result(), 1);
    ASSERT_EQ(d.seleccionadas().size(), 1u);
    EXPECT_EQ(d.seleccionadas()[0].serie, "RQ");
    EXPECT_EQ(d.seleccionadas()[0].noDocto, 1);
}
