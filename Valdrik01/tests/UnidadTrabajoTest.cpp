// One business operation is one unit of work: an invoice with its lines, its stock, its
// receivable and its journal line is kept whole or not at all, whatever part of it fails.
#include "DmDocumentosPrueba.h"

#include "dataobjects/Vlddmccmov.h"
#include "dataobjects/Vlddmccsdo.h"
#include "dataobjects/Vlddmdocto.h"
#include "dataobjects/Vlddmexist.h"
#include "dataobjects/Vlddmmovto.h"
#include "dataobjects/Vlddmpoldet.h"
#include "runtime/UnidadTrabajo.h"

#include <QElapsedTimer>
#include <QThread>
#include <thread>

namespace {

using Volcado = QList<QVariantMap>;

class UnidadDocumento : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"CCMOV_", "CCSDO_", "CONPD_"});
        articulo("A1", 10);
        articulo("B2", 4);
        // Stock the invoice takes from, and a receivable it adds to.
        inserta(tabla("EXIST_"), {{"CODIGO", "A1"}, {"ALMACEN", 1}, {"LOTE", 0},
                                  {"SALDOUNI1", 50.0}, {"SALDOIMP", 500.0}});
    }

    void articulo(const QString& codigo, double ctoPro)
    {
        inserta(tabla("ARTIC_"), {{"CODIGO", codigo}, {"NOMBRE", codigo}, {"CTOPRO", ctoPro}});
    }

    // Every row of every table the invoice touches, in a stable order.
    QMap<QString, Volcado> volcado()
    {
        QMap<QString, Volcado> v;
        for (const char* c : {"DOCTO_", "MOVTO_", "EXIST_", "ARTIC_", "CCMOV_", "CCSDO_", "CONPD_"}) {
            FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
            FbQuery q(db(), &tr);
            q.setSQL(QStringLiteral("select * from %1 order by 1, 2, 3").arg(tabla(c)));
            q.open();
            Volcado filas;
            for (; !q.eof(); q.next()) {
                QVariantMap f;
                for (int i = 0; i < q.fieldCount(); ++i) f[q.fieldName(i)] = q.field(i).variant();
                filas << f;
            }
            tr.commit();
            v[QLatin1String(c)] = filas;
        }
        return v;
    }

    // An invoice as a capture screen saves it, every object in the caller's unit.
    static void guardaFactura(UnidadTrabajo& unidad)
    {
        cDMDocto docto(unidad, 600);
        docto.preparaInsert();
        docto.ParamByName("SERIE").setString("F");
        docto.ParamByName("NODOCTO").setInteger(1);
        docto.ParamByName("FECHA").setInteger(20260115);
        docto.ParamByName("CLIPRO").setInteger(7);
        docto.ExecSQL();

        cDMMovto movto(unidad, 600);
        const struct {
            const char* art;
            double cant, monto;
        } lineas[] = {{"A1", 3, 450}, {"B2", 2, 80}};
        int n = 1;
        for (const auto& l : lineas) {
            movto.preparaInsert();
            movto.limpiaParametros();
            movto.ParamByName("SERIE").setString("F");
            movto.ParamByName("NODOCTO").setInteger(1);
            movto.ParamByName("LINEA").setInteger(n++);
            movto.ParamByName("CODART").setString(l.art);
            movto.ParamByName("ALMCEN").setInteger(1);
            movto.ParamByName("LOTE").setInteger(0);
            movto.ParamByName("CANT1").setDouble(l.cant);
            movto.ParamByName("CANT2").setDouble(0);
            movto.ParamByName("MONTO").setDouble(l.monto);
            movto.ParamByName("TCAMBIO").setDouble(1);
            movto.ParamByName("COSTOP").setDouble(10);
            movto.ExecSQL();
        }

        cDMExist exist(unidad);
        exist.aplicaDocto(600, "F", 1, 0);

        cDMCCMov mov(unidad);
        mov.tipoDoc = 600;
        mov.noDocto = 1;
        mov.serie = "F";
        mov.insertMovto("FACF1", 20260115, 7, "F1", 1, 20260215, 1, 0, 530, 1, "Factura F1", 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        cDMCCSdo saldo(unidad);
        if (saldo.existeSaldo(7, QStringLiteral("F1"), 1))
            saldo.updateSaldo(7, "F1", 1, 530, 1, "C", 20260115);
        else
            saldo.insertSaldo("FACF1", 20260115, 7, "F1", 1, 20260215, 1, 530, 1, "Factura F1",
                              "C", 600, 1, "F");

        cDMPolDet poliza(unidad);
        poliza.tipoDoc = 600;
        poliza.noDocto = 1;
        poliza.serie = "F";
        poliza.aplicaCuenta("D", 1, 20260115, "1105-1", 0, "Factura F1", 530, 0, "", "", "", 0,
                            0, 0);
        unidad.commit();
    }

    // The journal line is the invoice's last statement: a trigger refuses it.
    void fallaLaPoliza()
    {
        db().ejecuta("create exception PRUEBA_FALLA 'falla inyectada en la póliza'");
        db().ejecuta(QStringLiteral("create trigger PRUEBA_POLIZA for %1 before insert as\n"
                                    "begin\n  exception PRUEBA_FALLA;\nend")
                         .arg(tabla("CONPD_")));
    }
};

TEST_F(UnidadDocumento, laFacturaCompletaSeGuardaEnUnaSolaUnidad)
{
    const auto antes = volcado();
    {
        UnidadTrabajo unidad(db());
        guardaFactura(unidad);
    }
    const auto despues = volcado();
    // every table of the operation changed, and only once
    for (const QString& t : antes.keys()) {
        if (t != QLatin1String("ARTIC_")) {
            EXPECT_NE(antes[t], despues[t]) << t.toStdString();
        }
    }
    EXPECT_EQ(despues["MOVTO_"].size(), 2);
    EXPECT_EQ(despues["CCSDO_"].size(), 1);
    EXPECT_EQ(despues["CONPD_"].size(), 1);
    EXPECT_NEAR(despues["EXIST_"].value(0).value("SALDOUNI1").toDouble(), 47, 1e-9);
}

TEST_F(UnidadDocumento, unaFallaEnLaUltimaSentenciaDejaCadaTablaComoEstaba)
{
    fallaLaPoliza();
    const auto antes = volcado();
    try {
        UnidadTrabajo unidad(db());
        guardaFactura(unidad);
        ADD_FAILURE() << "la falla de la póliza no llegó al llamador";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("falla inyectada"))) << e.mensaje().toStdString();
    }
    EXPECT_EQ(volcado(), antes);
}

TEST_F(UnidadDocumento, unRenglonBloqueadoPorOtraEstacionDejaCadaTablaComoEstaba)
{
    // A second workstation holds the article's stock row and does not let it go.
    FbDatabase otra;
    otra.setDatabaseName(db().databaseName());
    otra.open();
    FbTransaction trOtra(otra);
    otra.ejecuta(QStringLiteral("update %1 set SaldoUni1 = SaldoUni1 where Codigo = 'A1'")
                     .arg(tabla("EXIST_")),
                 &trOtra);

    const auto antes = volcado();
    ContextoDatos contexto = ContextoDatos::de(db());
    contexto.esperaBloqueo = 1;
    QElapsedTimer reloj;
    reloj.start();
    try {
        UnidadTrabajo unidad(contexto);
        guardaFactura(unidad);
        ADD_FAILURE() << "el renglón bloqueado no llegó al llamador";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.esConflicto()) << e.mensaje().toStdString();
    }
    // The retry policy waited for the other workstation a bounded number of times.
    EXPECT_GE(reloj.elapsed(), 1000 * UnidadTrabajo::kEsperas);
    trOtra.rollback();
    otra.close();
    EXPECT_EQ(volcado(), antes);
}

TEST_F(UnidadDocumento, unaEstacionQueSueltaElRenglonATiempoNoImpideGuardar)
{
    FbDatabase otra;
    otra.setDatabaseName(db().databaseName());
    otra.open();
    auto trOtra = std::make_unique<FbTransaction>(otra);
    otra.ejecuta(QStringLiteral("update %1 set SaldoUni1 = SaldoUni1 + 1 where Codigo = 'A1'")
                     .arg(tabla("EXIST_")),
                 trOtra.get());
    ContextoDatos contexto = ContextoDatos::de(db());
    contexto.esperaBloqueo = 1;
    UnidadTrabajo unidad(contexto);
    // The other workstation commits while the invoice waits on its row: the statement is
    // run again in the same transaction on the committed figures.
    std::thread suelta([&] {
        QThread::msleep(1500);
        trOtra->commit();
    });
    EXPECT_NO_THROW(guardaFactura(unidad));
    suelta.join();
    trOtra.reset();
    otra.close();
    EXPECT_NEAR(volcado()["EXIST_"].value(0).value("SALDOUNI1").toDouble(), 48, 1e-9);
}

}  // namespace
