// Recurring deductions written into the linked payroll table: numbering per employee and
// concept, the rewrite of a document keeping what payroll already charged, and failures
// that write nothing and are logged.
#include "EmpresaObjetosDatos.h"
#include "dialogs/TDalven.h"
#include "platform/ini/IniFile.h"
#include "platform/reloj/Reloj.h"

namespace {

class NominaLiga : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        nominaIni = prueba::archivoNuevo(QStringLiteral("nomina")).replace(QStringLiteral(".fdb"), QStringLiteral(".ini"));
        IniFile(nominaIni).WriteString(QStringLiteral("Vqx"), QStringLiteral("arRepet"), QStringLiteral("REPNOM"));
        ejecuta(QStringLiteral("create table Vqx_REPET_REPNOM (HISTEMP integer not null, CONCCOD integer not null, "
                               "CODIGO integer not null, BASEOPER integer, FECEMISION integer, FECVIGENTE integer, "
                               "IMPORTE double precision, SALDO double precision, SDOORIG double precision, "
                               "FORMULA varchar(200), CXCREF varchar(40), VLDNODOCTO integer, VLDSERIE varchar(5), "
                               "VLDTIPO integer, MUSUARIO varchar(20), MFECHA timestamp, "
                               "primary key (HISTEMP, CONCCOD, CODIGO))"));
    }
    QList<QVariantMap> repetitivos()
    {
        return filas(QStringLiteral("select * from Vqx_REPET_REPNOM order by HISTEMP, CONCCOD, CODIGO"));
    }
    QString nominaIni;
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 5, 6), QTime(10, 0, 0))};
};

TEST_F(NominaLiga, numeraPorEmpleadoYConceptoYGuardaTodasLasColumnas)
{
    TDalven d(db(), nominaIni);
    EXPECT_EQ(d.tabla(), "Vqx_REPET_REPNOM");
    EXPECT_EQ(d.obtieneRepet(15, 999), 1);
    ASSERT_EQ(d.agregaRepet(15, 999, 1160.0, 20260506, 0, 0.0, "38.67 * DIASP", "FACA12", 12, "A", 600), 1);
    ASSERT_EQ(d.agregaRepet(15, 999, 500.0, 20260506, 20260515, 100.0, "F", "FACA13", 13, "A", 600), 1);
    ASSERT_EQ(d.agregaRepet(16, 999, 70.0, 20260506, 0, 0.0, "F", "FACA14", 14, "A", 600), 1);
    EXPECT_EQ(d.obtieneRepet(15, 999), 3);

    const auto r = repetitivos();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0]["CODIGO"].toInt(), 1);
    EXPECT_EQ(r[0]["BASEOPER"].toInt(), 1);  // no instalment
    EXPECT_MONTO(r[0]["SALDO"].toDouble(), 1160.0);
    EXPECT_MONTO(r[0]["SDOORIG"].toDouble(), 1160.0);
    EXPECT_EQ(r[0]["FORMULA"].toString(), "38.67 * DIASP");
    EXPECT_EQ(r[0]["CXCREF"].toString(), "FACA12");
    EXPECT_EQ(r[0]["VLDNODOCTO"].toInt(), 12);
    EXPECT_EQ(r[0]["VLDSERIE"].toString(), "A");
    EXPECT_EQ(r[0]["VLDTIPO"].toInt(), 600);
    EXPECT_EQ(r[0]["FECEMISION"].toInt(), 20260506);
    EXPECT_EQ(r[0]["MUSUARIO"].toString(), "ANA");
    EXPECT_EQ(r[0]["MFECHA"].toDateTime(), QDateTime(QDate(2026, 5, 6), QTime(10, 0, 0)));
    EXPECT_EQ(r[1]["CODIGO"].toInt(), 2);
    EXPECT_EQ(r[1]["BASEOPER"].toInt(), 3);  // an instalment
    EXPECT_EQ(r[1]["FECVIGENTE"].toInt(), 20260515);
    EXPECT_EQ(r[2]["HISTEMP"].toInt(), 16);
    EXPECT_EQ(r[2]["CODIGO"].toInt(), 1);
}

TEST_F(NominaLiga, elMismoDocumentoActualizaSuRenglonConservandoLoCobrado)
{
    TDalven d(db(), nominaIni);
    ASSERT_EQ(d.agregaRepet(15, 999, 1000.0, 20260506, 0, 0.0, "F1", "FACA12", 12, "A", 600), 1);
    // payroll charged 300 of it
    ejecuta(QStringLiteral("update Vqx_REPET_REPNOM set SALDO = 700"));
    // found by its number, series and type even though the reference changed
    ASSERT_EQ(d.agregaRepet(15, 999, 1500.0, 20260507, 0, 50.0, "F2", "OTRAREF", 12, "A", 600), 1);
    auto r = repetitivos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_MONTO(r[0]["SDOORIG"].toDouble(), 1500.0);
    EXPECT_MONTO(r[0]["SALDO"].toDouble(), 1200.0);
    EXPECT_EQ(r[0]["FORMULA"].toString(), "F2");
    EXPECT_EQ(r[0]["BASEOPER"].toInt(), 3);
    EXPECT_EQ(r[0]["CXCREF"].toString(), "FACA12");  // the update leaves the reference
    // found by the reference alone
    ASSERT_EQ(d.agregaRepet(15, 999, 1100.0, 20260507, 0, 0.0, "F3", "FACA12", 99, "B", 600), 1);
    r = repetitivos();
    ASSERT_EQ(r.size(), 1);
    EXPECT_MONTO(r[0]["SALDO"].toDouble(), 800.0);
    EXPECT_EQ(r[0]["BASEOPER"].toInt(), 1);
}

TEST_F(NominaLiga, sinTablaNoEscribeRegistraYDevuelveCero)
{
    IniFile(nominaIni).WriteString(QStringLiteral("Vqx"), QStringLiteral("arRepet"), QStringLiteral("NOEXISTE"));
    TDalven d(db(), nominaIni);
    EXPECT_EQ(d.obtieneRepet(15, 999), 0);
    EXPECT_FALSE(d.buscaDocto("FACA12", 12, "A", 600));
    EXPECT_EQ(d.agregaRepet(15, 999, 10.0, 20260506, 0, 0.0, "F", "FACA12", 12, "A", 600), 0);
    const auto b = bitacora(QStringLiteral("PANTALLA = 'TDalven'"));
    EXPECT_GE(b.size(), 3);
}

TEST_F(NominaLiga, unNombreDeTablaQueNoEsIdentificadorNoLlegaAlaSentencia)
{
    IniFile(nominaIni).WriteString(QStringLiteral("Vqx"), QStringLiteral("arRepet"),
                                   QStringLiteral("REPNOM where 1=1; --"));
    TDalven d(db(), nominaIni);
    EXPECT_TRUE(d.tabla().isEmpty());
    EXPECT_EQ(d.agregaRepet(15, 999, 10.0, 20260506, 0, 0.0, "F", "FACA12", 12, "A", 600), 0);
    EXPECT_TRUE(repetitivos().isEmpty());
}

}  // namespace
