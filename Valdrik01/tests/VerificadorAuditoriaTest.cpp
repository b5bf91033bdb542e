// The reconciliation's result screens: their bands and columns over the result they are
// given, the footer sums and counts, the type's name instead of its number, the payroll
// screen's columns built from its result, and the export of what is shown.
#include "EmpresaObjetosDatos.h"
#include "cfdi/dialogs/Vldauditoriasatprn.h"
#include "helpers/Vldponenombres.h"
#include "platform/grid/GridDatos.h"
#include "platform/grid/MascaraColumna.h"
#include "platform/grid/ModeloConsulta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const char* const kEmitidos =
    "select 600 as DOCTIPO, 'A' as DOCSERIE, 15 as DOCNODOCTO, 7 as DOCCLIPRO, 'Cliente' as DOCNOMBRE, "
    "'AAA010101AAA' as DOCRFC, 'U-1' as DOCUUID, 1160.5 as DOCTOTAL, 160.5 as DOCTIMPTO, 0 as DOCTRETENCION, "
    "'U-1' as XMLUUID, '2026-01-05' as XMLFECHAEMISION, 'A' as XMLSERIE, '15' as XMLFOLIO, 'AAA010101AAA' as "
    "XMLRECEPTORRFC, 'Cliente' as XMLRECEPTORNOMBRE, 1160.5 as XMLTOTAL, 1000 as XMLSUBTOTAL, 160.5 as XMLTIMPTO, "
    "0 as XMLTRETENCION, 'PUE' as XMLMETOPAGO, 'MXN' as XMLMONEDA, 'Sin registro' as VALIDACIONEFOSEDOS, "
    "'Vigente' as VALIDACIONSATSTATUS, '2026-01-31' as VALIDACIONSATFECHA from rdb$database "
    "union all select 300002, 'NC', 3, 7, 'Cliente', 'AAA010101AAA', 'U-2', -100, -16, 0, null, null, null, null, "
    "null, null, null, null, null, null, null, null, null, null, null from rdb$database";

}  // namespace

class VerificadoresSat : public EmpresaObjetosDatos {};

TEST_F(VerificadoresSat, losEmitidosMuestranSusBandasSumasYElNombreDelTipo)
{
    TdVerificadorAuditoriaSAT v;
    v.setWindowTitle(QStringLiteral("Facturas Emitidas"));
    v.IBSQLMovtos->setSQL(QString::fromLatin1(kEmitidos));
    v.IBSQLMovtos->open();
    v.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.grid->bandas(), 3);
    ASSERT_EQ(v.modelo->rowCount(), 2);
    const int tipo = v.modelo->columnaDeCampo(QStringLiteral("DOCTIPO"));
    EXPECT_EQ(v.modelo->index(0, tipo).data().toString(), cPNombres(*consulta, instal).dameTipoDoc(600));
    EXPECT_FALSE(v.modelo->index(0, tipo).data().toString().isEmpty());
    EXPECT_NE(v.modelo->index(0, tipo).data().toString(), QStringLiteral("600"));
    EXPECT_EQ(v.modelo->headerData(tipo, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
    const int total = v.modelo->columnaDeCampo(QStringLiteral("DOCTOTAL"));
    EXPECT_EQ(v.modelo->index(1, total).data().toString(), QStringLiteral("-100.00"))
        << v.modelo->index(1, total).data(rolgrid::Valor).toString().toStdString();
    EXPECT_DOUBLE_EQ(v.grid->valorResumen(total), 1060.5);
    EXPECT_EQ(v.grid->textoResumen(total), QStringLiteral("1,060.50"));
    EXPECT_DOUBLE_EQ(v.grid->valorResumen(v.modelo->columnaDeCampo(QStringLiteral("XMLTOTAL"))), 1160.5);
    // naming the types leaves the result open under the grid
    EXPECT_EQ(v.modelo->index(1, v.modelo->columnaDeCampo(QStringLiteral("DOCSERIE"))).data().toString(),
              QStringLiteral("NC"));

    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("Verificador.xls"));
    GridDatos::setSelectorArchivo([&](QWidget*, const QString&, const QString& nombre, const QString&) {
        EXPECT_EQ(nombre, QStringLiteral("Verificador.xls"));
        return archivo;
    });
    EXPECT_TRUE(v.exporta());
    GridDatos::setSelectorArchivo({});
    EXPECT_TRUE(QFile::exists(archivo + QLatin1Char('x')));
}

TEST_F(VerificadoresSat, sinRenglonesQuedanLasBandasYSumasEnCero)
{
    TdVerificadorAuditoriaSAT003 v;
    v.IBSQLMovtos->setSQL(QStringLiteral("select 'E' as EMPRESA, 1 as POLTIPO, 2 as POLNUM, 3 as POLIMPORTE, "
                                         "'U' as XMLUUID, 4 as XMLTOTAL from rdb$database where 1 = 0"));
    v.IBSQLMovtos->open();
    v.show();
    EXPECT_EQ(v.grid->bandas(), 3);
    EXPECT_EQ(v.modelo->rowCount(), 0);
    EXPECT_EQ(v.grid->valorResumen(v.modelo->columnaDeCampo(QStringLiteral("POLIMPORTE"))), 0);
    EXPECT_EQ(v.grid->valorResumen(v.modelo->columnaDeCampo(QStringLiteral("XMLUUID"))), 0);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Verificador de XML Recibidos vs Polizas"));
}

TEST_F(VerificadoresSat, laNominaArmaSusColumnasDelResultado)
{
    TdVerificadorAuditoriaSAT002 v;
    v.IBSQLMovtos->setSQL(QStringLiteral(
        "select 'N' as FESERIE, 10 as FEFOLIO, 5 as NOEMPLE, 1500 as RECTOTALPERCEPCIONES, 'U-9' as XMLUUID, "
        "1500 as XMLTOTALPERCEPCIONES, 700 as COD001P001, 650 as NOMCOD5, 'Vigente' as VALIDACIONSATSTATUS "
        "from rdb$database union all select 'N', 11, 6, 500, 'U-10', 500, 300, 250, 'Vigente' from rdb$database"));
    v.IBSQLMovtos->open();
    v.configuraColumnas();
    EXPECT_EQ(v.grid->bandas(), 5);
    EXPECT_LT(v.modelo->columnaDeCampo(QStringLiteral("NOMPERIODO")), 0) << "a field the result lacks is left out";
    EXPECT_EQ(v.grid->valorResumen(v.modelo->columnaDeCampo(QStringLiteral("XMLUUID"))), 2);
    EXPECT_EQ(v.grid->valorResumen(v.modelo->columnaDeCampo(QStringLiteral("RECTOTALPERCEPCIONES"))), 2000);
    EXPECT_LT(v.modelo->columnaDeCampo(QStringLiteral("COD001P001")), 0);

    FbQuery conceptos(db());
    conceptos.setSQL(QStringLiteral("select '(P001) Sueldo' as titulo, 'COD001P001' as nomcolumna from rdb$database "
                                    "union all select '(X) Falta', 'NOEXISTE' from rdb$database"));
    conceptos.open();
    v.agregaColumnas(conceptos, 3);
    FbQuery propios(db());
    propios.setSQL(QStringLiteral("select '(5) Sueldo' as titulo, 'NOMCOD5' as nomcolumna from rdb$database"));
    propios.open();
    v.agregaColumnas(propios, 4);
    const int sat = v.modelo->columnaDeCampo(QStringLiteral("COD001P001"));
    ASSERT_GE(sat, 0);
    EXPECT_EQ(v.modelo->headerData(sat, Qt::Horizontal).toString(), QStringLiteral("(P001) Sueldo"));
    EXPECT_EQ(v.grid->valorResumen(sat), 1000);
    EXPECT_EQ(v.grid->valorResumen(v.modelo->columnaDeCampo(QStringLiteral("NOMCOD5"))), 900);
    EXPECT_EQ(v.grid->bandas(), 5);
    if (qEnvironmentVariableIsSet("VALDRIK_CAPTURAS")) {
        v.show();
        v.resize(1366, 768);
        QCoreApplication::processEvents();
        v.grab().save(QDir::temp().filePath(QStringLiteral("TdVerificadorAuditoriaSAT002.png")));
    }
}
