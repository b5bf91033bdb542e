// The list of balances to compensate: which balances a range lists, their days past due,
// the customer without a name, and the totals, also of an empty list.
#include "PruebaBD.h"
#include "eliminacion/TrPrnElimSalComp.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/PaginaReporte.h"
#include "platform/report/Reporte.h"
#include "platform/ui/Mensajes.h"
#include "platform/widgets/EditBusqueda.h"
#include "platform/widgets/EditNumerico.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "screens/TdRngElimSalComp.h"
#include "settings/Vldinsta.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(RelacionCompensacion, losDiasSonNegativosAntesDelVencimiento)
{
    const QDate hoy(2026, 3, 15);
    const struct {
        int fecVto, dias;
    } casos[] = {{20260320, -5}, {20260315, 0}, {20260310, 5}, {20260415, -31}, {20251231, 74}};
    for (const auto& c : casos) EXPECT_EQ(TrPrnElimSalComp::dias(hoy, c.fecVto), c.dias) << c.fecVto;
}

class Relacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        reloj::fija(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        dm = std::make_unique<TDMValdrik>();
        dm->IBBasesD1->setDatabaseName(prueba::copiaPlantilla());
        dm->IBBasesD1->setForcedWrites(false);
        dm->IBBasesD1->open();
        DMValdrik = dm.get();
        EmpresaActual = QStringLiteral("EMP01");
        TIniFirebird(EmpresaActual, dm->IBBasesD1, QString()).verificarTabla();
        instal.asigarConexion(EmpresaActual, dm->IBBasesD1, QString());
        instal.Lee();
        TdRng0131::setPresentador([this](Reporte& r) { textos = r.Prepare().textos(); });
    }
    void TearDown() override
    {
        TdRng0131::setPresentador({});
        DMValdrik = nullptr;
        dm->IBBasesD1->close();
        reloj::libera();
    }
    void ejecuta(const QString& sql)
    {
        FbTransaction tr(*dm->IBBasesD1);
        FbQuery q(*dm->IBBasesD1, &tr);
        q.setSQL(sql);
        q.execute();
        tr.commit();
    }
    void saldo(const char* tabla, int cliente, const char* ref, double mn, int fecVto)
    {
        ejecuta(QStringLiteral("insert into %1 (Cliente, Factura, Plazo, Referencia, Fecha, FecVto, Saldo, MnSaldo, "
                               "TCambio) values (%2, '%3', 0, '%3', 20260101, %4, %5, %5, 1)")
                    .arg(instal.nombreTabla(QLatin1String(tabla)))
                    .arg(cliente)
                    .arg(QLatin1String(ref))
                    .arg(fecVto)
                    .arg(mn, 0, 'f', 2));
    }
    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes captura;
    QStringList textos;
};

TEST_F(Relacion, listaLosSaldosDelRangoPorClienteConSusTotales)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre) values (1, 1, 'ANA LOPEZ')").arg(instal.nombreTabla("CLIEN_")));
    saldo("CCSDO_", 1, "F-1", 0.01, 20260320);
    saldo("CCSDO_", 1, "F-2", 0.03, 20260315);
    saldo("CCSDO_", 2, "F-3", 0.02, 20260310);  // no customer row
    saldo("CCSDO_", 3, "F-4", 0, 20260301);
    saldo("CCSDO_", 4, "F-5", 0.06, 20260301);
    auto* d = new TdRngCCElimSalComp();
    d->show();
    d->vSDesde->setValor(0);
    d->vSHasta->setValor(0.05);
    d->bMostrar->click();
    const QString todo = textos.join('|');
    for (const char* t : {"Relación de Compensación de Saldos(CxC) al: 15/mar/2026", "1 - ANA LOPEZ", "2 - ", "3 - ",
                          "F-1", "F-2", "F-3", "F-4", "01/ene/2026", "20/mar/2026", "-5", "0.0100", "0.0400",
                          "Saldo total de Cliente:", "Saldo General:", "0.0600"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(t))) << t << "\n" << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("F-5")));
    EXPECT_FALSE(todo.contains(QStringLiteral("4 - ")));

    // Only customer 2, and a lower bound above the upper one pulls it along.
    textos.clear();
    d->vClientes->setText(QStringLiteral("2"));
    d->vSDesde->setValor(0.02);
    EXPECT_EQ(d->vSHasta->valor(), 0.05);
    d->vSDesde->setValor(0.07);
    EXPECT_EQ(d->vSHasta->valor(), 0.07);
    d->vSDesde->setValor(0.02);
    d->vSHasta->setValor(0.02);
    d->bMostrar->click();
    const QString uno = textos.join('|');
    EXPECT_TRUE(uno.contains(QStringLiteral("F-3")));
    EXPECT_FALSE(uno.contains(QStringLiteral("F-1")));
    EXPECT_TRUE(uno.contains(QStringLiteral("Cliente(s): 2")));
    d->close();
}

TEST_F(Relacion, unaListaVaciaImprimeTitulosYSaldoGeneralEnCero)
{
    saldo("CPSDO_", 1, "P-1", 0.5, 20260301);
    auto* d = new TdRngCPElimSalComp();
    d->show();
    d->bMostrar->click();  // 0.01 to 0.01 takes nothing here
    const QString todo = textos.join('|');
    for (const char* t : {"Relación de Compensación de Saldos(CxP) al:", "No. Docto", "Fecha de Emisión",
                          "Fecha de Vencimiento", "Dias", "Importe", "Saldo General:", "0.0000"})
        EXPECT_TRUE(todo.contains(QString::fromUtf8(t))) << t << "\n" << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("P-1")));

    textos.clear();
    d->vClientes->setText(QStringLiteral("1-;x"));
    d->bMostrar->click();
    EXPECT_TRUE(textos.isEmpty()) << "a range that is not one previews nothing";
    EXPECT_FALSE(captura.registros().empty());
    d->close();
}

}  // namespace
