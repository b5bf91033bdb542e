// Writing off residual balances: both currencies reach zero, the movement carries what
// was written off, out-of-range balances stay, and two runs at once never credit one
// balance twice.
#include "PruebaBD.h"
#include "eliminacion/EliminaSaldos.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "platform/widgets/EditTexto.h"
#include "platform/widgets/FechaNula.h"
#include "screens/TdElimSalComp.h"
#include "settings/Vldinsta.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Lado = OpcionesEliminacion::Lado;

struct Fila {
    int cliente;
    const char* factura;
    double saldo, mnSaldo, tCambio;
    int divisa;
    bool seElimina;
};

// MXN and USD residues, positive and negative; a USD balance whose cents came from
// the rate (document balance 0, national balance not); balances outside the range, at
// zero, and of an excluded customer.
const Fila kFilas[] = {
    {1, "A1", 0.03, 0.03, 1, 0, true},
    {1, "A2", -0.04, -0.04, 1, 0, true},
    {2, "B1", 0.0021, 0.04, 18.9, 1, true},
    {3, "C1", 0, -0.03, 17.5, 1, true},
    {3, "C2", 0.06, 0.06, 1, 0, false},
    {4, "D1", 1, 18.2, 18.2, 1, false},
    {5, "E1", 0.02, 0.02, 1, 0, false},  // customer 5 is excluded by the range
};

class Elimina : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDMValdrik>();
        dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->open();
        DMValdrik = dm.get();
        EmpresaActual = QStringLiteral("EMP01");
        TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
        instal.asigarConexion(EmpresaActual, dm->IBBasesD1, QString());
        instal.Lee();
    }
    void TearDown() override
    {
        DMValdrik = nullptr;
        dm->IBBasesD1->close();
    }
    FbDatabase& db() { return *dm->IBBasesD1; }
    QString t(Lado l, bool saldos) const
    {
        return instal.nombreTabla(l == Lado::Cobrar ? (saldos ? "CCSDO_" : "CCMOV_") : (saldos ? "CPSDO_" : "CPMOV_"));
    }
    static void saldo(FbDatabase& d, const QString& tabla, const Fila& f)
    {
        FbTransaction tr(d);
        FbQuery q(d, &tr);
        q.setSQL(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Tipo, Fecha, FecVto, TipoDoc, NoDocto, "
                                "Serie, Referencia, Importe, Cargos, Abonos, Saldo, Divisa, TCambio, MnImporte, "
                                "MnCargos, MnAbonos, MnSaldo, FecUltC, MUltCgo, FecUltA, MUltAbo) values (:c, :f, 0, 1, "
                                "20260101, 20260201, 600, 1, 'A', 'R', 100, 100, :a, :s, :d, :tc, 0, 0, 0, :mn, "
                                "20260101, 100, 20260110, 5)")
                     .arg(tabla));
        q.paramByName("c").setInteger(f.cliente);
        q.paramByName("f").setString(QString::fromLatin1(f.factura));
        q.paramByName("a").setDouble(100 - f.saldo);
        q.paramByName("s").setDouble(f.saldo);
        q.paramByName("d").setInteger(f.divisa);
        q.paramByName("tc").setDouble(f.tCambio);
        q.paramByName("mn").setDouble(f.mnSaldo);
        q.execute();
        tr.commit();
    }
    OpcionesEliminacion opciones(Lado l) const
    {
        OpcionesEliminacion op = OpcionesEliminacion::de(*dm->IBBasesD1);
        op.lado = l;
        op.fecha = 20260315;
        op.docControl = QStringLiteral("ELIM01");
        op.concepto = 150;
        op.observaciones = QStringLiteral("Saldos compensados");
        op.desde = -0.05;
        op.hasta = 0.05;
        op.clientes = QStringLiteral("1-10,!5");
        return op;
    }
    std::unique_ptr<TDMValdrik> dm;
};

TEST_F(Elimina, ambosSaldosLleganACeroYElMovimientoLlevaLoEliminado)
{
    for (Lado lado : {Lado::Cobrar, Lado::Pagar}) {
        SCOPED_TRACE(lado == Lado::Cobrar ? "cobrar" : "pagar");
        for (const Fila& f : kFilas) saldo(db(), t(lado, true), f);
        saldo(db(), t(lado, true), {6, "F1", 0, 0, 1, 0, false});  // already at zero
        const auto r = EliminaSaldos::ejecuta(db(), opciones(lado), {});
        EXPECT_EQ(r.estado, ResultadoEliminacion::Estado::Terminado) << r.error.toStdString();
        EXPECT_TRUE(r.errores.isEmpty());

        FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
        FbQuery s(db(), &tr), m(db(), &tr);
        s.setSQL(QStringLiteral("select Saldo, MnSaldo, Abonos, MnAbonos, FecUltA, MUltAbo, TCambio from %1 "
                                "where Cliente = :c and Factura = :f")
                     .arg(t(lado, true)));
        m.setSQL(QStringLiteral("select Importe, MnImporte, TCambio, Divisa, FecVto, Tipo, Observaciones, Renglon "
                                "from %1 where Referencia = 'ELIM01' and Fecha = 20260315 and Cliente = :c and "
                                "Factura = :f")
                     .arg(t(lado, false)));
        for (const Fila& f : kFilas) {
            SCOPED_TRACE(f.factura);
            s.close();
            s.paramByName("c").setInteger(f.cliente);
            s.paramByName("f").setString(QString::fromLatin1(f.factura));
            s.open();
            ASSERT_FALSE(s.eof());
            m.close();
            m.paramByName("c").setInteger(f.cliente);
            m.paramByName("f").setString(QString::fromLatin1(f.factura));
            m.open();
            if (!f.seElimina) {
                EXPECT_EQ(s.field(0).asDouble(), f.saldo);
                EXPECT_EQ(s.field(1).asDouble(), f.mnSaldo);
                EXPECT_TRUE(m.eof());
                continue;
            }
            EXPECT_EQ(s.field(0).asDouble(), 0.0);
            EXPECT_EQ(s.field(1).asDouble(), 0.0);
            EXPECT_DOUBLE_EQ(s.field(2).asDouble(), 100.0);  // credits grew by the balance
            EXPECT_DOUBLE_EQ(s.field(3).asDouble(), f.mnSaldo);
            EXPECT_EQ(s.field(4).asInteger(), 20260315);
            EXPECT_DOUBLE_EQ(s.field(5).asDouble(), f.saldo);
            EXPECT_EQ(s.field(6).asDouble(), f.tCambio) << "the balance keeps its rate";
            ASSERT_FALSE(m.eof());
            EXPECT_EQ(m.field(0).asDouble(), f.saldo);
            EXPECT_EQ(m.field(1).asDouble(), f.mnSaldo);
            EXPECT_EQ(m.field(2).asDouble(), f.tCambio);
            EXPECT_EQ(m.field(3).asInteger(), f.divisa);
            EXPECT_EQ(m.field(4).asInteger(), lado == Lado::Cobrar ? 20260315 : 0);
            EXPECT_EQ(m.field(5).asInteger(), 150);
            EXPECT_EQ(m.field(6).asString(), QStringLiteral("Saldos compensados"));
        }
        // One line each under the control document, numbered from 1; a zero balance
        // gets a zero movement on payables only.
        FbQuery n(db(), &tr);
        n.setSQL(QStringLiteral("select count(*), min(Renglon), max(Renglon) from %1").arg(t(lado, false)));
        n.open();
        const int esperados = lado == Lado::Cobrar ? 4 : 5;
        EXPECT_EQ(n.field(0).asInteger(), esperados);
        EXPECT_EQ(n.field(1).asInteger(), 1);
        EXPECT_EQ(n.field(2).asInteger(), esperados);
        EXPECT_EQ(r.eliminados, esperados);
    }
}

TEST_F(Elimina, unRangoQueNoEsRangoNoTocaNada)
{
    saldo(db(), t(Lado::Cobrar, true), kFilas[0]);
    auto op = opciones(Lado::Cobrar);
    op.clientes = QStringLiteral("1; delete from CCSDO_");
    const auto r = EliminaSaldos::ejecuta(db(), op, {});
    EXPECT_EQ(r.estado, ResultadoEliminacion::Estado::Fallido);
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("262 - ")));
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(QStringLiteral("select MnSaldo from %1").arg(t(Lado::Cobrar, true)));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(0).asDouble(), 0.03);
}

TEST_F(Elimina, cancelarDejaCompletosLosSaldosHechosYLosDemasIntactos)
{
    // six terms of one invoice
    FbDatabase& d = db();
    for (int p = 1; p <= 6; ++p) {
        FbTransaction tr(d);
        FbQuery q(d, &tr);
        q.setSQL(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Saldo, MnSaldo, TCambio, Divisa) "
                                "values (1, 'X', :p, 0.01, 0.01, 1, 0)")
                     .arg(t(Lado::Cobrar, true)));
        q.paramByName("p").setInteger(p);
        q.execute();
        tr.commit();
    }
    auto op = opciones(Lado::Cobrar);
    op.desde = op.hasta = 0.01;
    const auto r = EliminaSaldos::ejecuta(db(), op, [](int actual, int) { return actual < 2; });
    EXPECT_EQ(r.estado, ResultadoEliminacion::Estado::Cancelado);
    EXPECT_EQ(r.eliminados, 2);
    FbTransaction tr(db(), FbTransaction::Modo::SoloLectura);
    FbQuery q(db(), &tr);
    q.setSQL(QStringLiteral("select (select count(*) from %1 where MnSaldo = 0), (select count(*) from %2) from rdb$database")
                 .arg(t(Lado::Cobrar, true), t(Lado::Cobrar, false)));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 2);
    EXPECT_EQ(q.field(1).asInteger(), 2);
}

double mnSaldo(FbDatabase& d, const QString& tabla)
{
    FbTransaction tr(d, FbTransaction::Modo::SoloLectura);
    FbQuery q(d, &tr);
    q.setSQL(QStringLiteral("select sum(abs(MnSaldo)) from %1").arg(tabla));
    q.open();
    return q.field(0).asDouble();
}

TEST_F(Elimina, laPantallaDeCobrarCorreEnSegundoPlanyAvisaAlTerminar)
{
    saldo(db(), t(Lado::Cobrar, true), kFilas[2]);
    mensajes::CapturaMensajes captura;
    auto* p = new TdCCElimSalComp();
    p->show();
    p->vDocControl->setText(QStringLiteral("ELIM"));
    p->vConcepto->setText(QStringLiteral("150"));
    p->vSHasta->setValor(0.05);
    p->vSDesde->setValor(-0.05);
    EXPECT_EQ(p->vSHasta->valor(), 0.05);
    p->vSDesde->setValor(0.07);  // the upper bound follows
    EXPECT_EQ(p->vSHasta->valor(), 0.07);
    p->vSDesde->setValor(-0.05);
    p->vSHasta->setValor(0.05);

    captura.responde(mensajes::No);
    p->bAplicar->click();
    EXPECT_FALSE(p->procesando());
    EXPECT_NE(mnSaldo(db(), t(Lado::Cobrar, true)), 0.0) << "answering no runs nothing";

    p->bAplicar->click();
    EXPECT_TRUE(p->procesando());
    EXPECT_EQ(p->bAplicar->text(), QStringLiteral("Cancelar"));
    p->esperaFin();
    EXPECT_FALSE(p->procesando());
    EXPECT_EQ(p->bAplicar->text(), QStringLiteral("Aplicar Proceso"));
    EXPECT_EQ(p->panel0->text(), QStringLiteral("Proceso Terminado, Gracias!"));
    EXPECT_EQ(p->resultado().eliminados, 1);
    EXPECT_EQ(mnSaldo(db(), t(Lado::Cobrar, true)), 0.0);
    const auto r = captura.registros();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().titulo, QStringLiteral("Aplicación terminada"));
    p->close();
}

TEST_F(Elimina, laPantallaDePagarExigeElDocumentoControlYUnRangoValido)
{
    saldo(db(), t(Lado::Pagar, true), kFilas[0]);
    mensajes::CapturaMensajes captura;
    auto* p = new TdCPElimSalComp();
    p->show();
    p->vSDesde->setValor(-0.05);
    p->vSHasta->setValor(0.05);
    p->bAplicar->click();
    EXPECT_TRUE(captura.contiene(QStringLiteral("Es necesario que especifique un Documento Control.")));
    EXPECT_NE(mnSaldo(db(), t(Lado::Pagar, true)), 0.0);

    p->vDocControl->setText(QStringLiteral("ELIM"));
    p->vClientes->setText(QStringLiteral("1-x"));
    captura.limpia();
    p->bAplicar->click();
    EXPECT_NE(mnSaldo(db(), t(Lado::Pagar, true)), 0.0) << "a range that is not one runs nothing";
    EXPECT_FALSE(captura.contiene(QStringLiteral("Proceso Terminado")));

    p->vClientes->setText(QStringLiteral("1"));
    p->bAplicar->click();
    EXPECT_EQ(mnSaldo(db(), t(Lado::Pagar, true)), 0.0);
    EXPECT_TRUE(captura.contiene(QStringLiteral("Proceso Terminado")));
    EXPECT_EQ(p->panel1->text(), QStringLiteral("Proceso finalizado..."));
    p->close();
}

TEST(EliminaServidor, dosCorridasALaVezNoDejanSaldosBajoCero)
{
    const QString archivo = prueba::copiaPlantillaEnServidor(QStringLiteral("elimina"));
    auto a = prueba::conectaServidor(archivo);
    auto b = prueba::conectaServidor(archivo);
    DMValdrik = nullptr;
    EmpresaActual = QStringLiteral("EMP01");
    TIniFirebird(EmpresaActual, a.get(), QString()).verificarTabla();
    instal.asigarConexion(EmpresaActual, a.get(), QString());
    instal.Lee();
    const QString saldos = instal.nombreTabla("CCSDO_");
    constexpr int kSaldos = 120;
    {
        FbTransaction tr(*a);
        FbQuery q(*a, &tr);
        q.setSQL(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Saldo, MnSaldo, TCambio, Divisa) "
                                "values (:c, 'F', 0, 0.03, 0.03, 1, 0)")
                     .arg(saldos));
        for (int c = 1; c <= kSaldos; ++c) {
            q.paramByName("c").setInteger(c);
            q.execute();
        }
        tr.commit();
    }
    auto op = OpcionesEliminacion::de(*a);
    op.fecha = 20260315;
    op.docControl = QStringLiteral("ELIM");
    op.concepto = 150;
    op.desde = -0.05;
    op.hasta = 0.05;
    ResultadoEliminacion ra, rb;
    std::thread ha([&] { ra = EliminaSaldos::ejecuta(*a, op, {}); });
    std::thread hb([&] { rb = EliminaSaldos::ejecuta(*b, op, {}); });
    ha.join();
    hb.join();
    EXPECT_TRUE(ra.errores.isEmpty()) << ra.errores.join('\n').toStdString();
    EXPECT_TRUE(rb.errores.isEmpty()) << rb.errores.join('\n').toStdString();
    EXPECT_EQ(ra.eliminados + rb.eliminados, kSaldos) << "each balance credited once";
    FbTransaction tr(*a, FbTransaction::Modo::SoloLectura);
    FbQuery q(*a, &tr);
    q.setSQL(QStringLiteral("select (select count(*) from %1 where MnSaldo < 0 or Saldo < 0), "
                            "(select count(*) from %1 where MnSaldo <> 0), (select count(*) from %2), "
                            "(select count(distinct Renglon) from %2) from rdb$database")
                 .arg(saldos, instal.nombreTabla("CCMOV_")));
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 0);
    EXPECT_EQ(q.field(1).asInteger(), 0);
    EXPECT_EQ(q.field(2).asInteger(), kSaldos);
    EXPECT_EQ(q.field(3).asInteger(), kSaldos);
}

}  // namespace
