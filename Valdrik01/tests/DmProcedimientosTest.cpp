// The stored procedures that the stock object installs, exercised as their callers run
// them: the installer itself, the journal balances (apply, take out, rebuild a year), the
// re-application of stock costs and the generation of the stock rows, the explosion of a
// kit line and the labels of the cutting room.
#include "DmExistPrueba.h"

#include "schemaupgrade/InstalaProcedimientos.h"

namespace {

using dmprueba::Linea;

// --------------------------------------------------------------- installer

class Instalador : public EmpresaExist {
protected:
    static QStringList instalados(FbDatabase& base)
    {
        FbTransaction tr(base, FbTransaction::Modo::SoloLectura);
        FbQuery q(base, &tr);
        q.setSQL(
            QStringLiteral("select trim(RDB$PROCEDURE_NAME) as N from RDB$PROCEDURES "
                           "where RDB$SYSTEM_FLAG = 0"));
        QStringList l;
        for (q.open(); !q.eof(); q.next()) l << q.fieldByName(QStringLiteral("N")).asString();
        tr.commit();
        return l;
    }
    QStringList instalados() { return instalados(db()); }
};

// A company database just created (the stock procedures are static SQL over the
// company's stock, rate, article, unit, origin and line tables, so those come first):
// nothing to replace, every procedure created.
TEST_F(Instalador, InstalaLosVeintiochoEnUnaBaseNuevaYOtraVezSinErrores)
{
    FbDatabase nueva;
    nueva.setDatabaseName(prueba::archivoNuevo(QStringLiteral("nueva")));
    nueva.setForcedWrites(false);
    nueva.create();
    {
        VldTablas01 g(nueva);
        for (const char* c : {"EXIST_", "DOLAR_", "ARTIC_", "UNIDA_", "DOCOR_", "MOVTO_"})
            g.agregaTablaGenerar(t(QLatin1String(c)));
        ASSERT_TRUE(g.fallas().isEmpty());
    }
    cDMExist(nueva).cargaProcedures();
    QStringList esperados;
    for (const QString& p : procedimientos::inventarios()) esperados << p.toUpper();
    ASSERT_EQ(esperados.size(), 28);
    QStringList hay = instalados(nueva);
    hay.sort();
    esperados.sort();
    EXPECT_EQ(hay, esperados);
    cDMExist(nueva).cargaProcedures();
    EXPECT_EQ(instalados(nueva).size(), 28);
    EXPECT_TRUE(errores().isEmpty()) << errores().value(0)["ERROR"].toString().toStdString();
    nueva.close();
    QFile::remove(nueva.databaseName());
}

TEST_F(Instalador, ElTextoSeBuscaSinImportarMayusculasYConservaLasReferencias)
{
    cDMExist ex(db());
    ex.borraSATDevolProve01();
    ex.borraProcContabilidad();
    EXPECT_FALSE(instalados().contains(QStringLiteral("SATDEVOLPROVE01")));
    ex.cargaSATDevolProve01();   // looks for "satdevolprove01"
    ex.cargaProcContabilidad();  // looks for "AplicaPol" ...
    for (const char* p :
         {"SATDEVOLPROVE01", "APLICAPOL", "APLICAPOLIZA", "DESAPLICAPOLIZA", "REAPLICAPOLIZAS"})
        EXPECT_TRUE(instalados().contains(QLatin1String(p))) << p;
    // The stock procedures are compiled once over this company's tables.
    const QString fuente =
        fila(QStringLiteral("select RDB$PROCEDURE_SOURCE as F from RDB$PROCEDURES "
                            "where RDB$PROCEDURE_NAME = 'INVSUMAINV'"))["F"]
            .toString();
    EXPECT_TRUE(fuente.contains(QStringLiteral("update ") + t("EXIST_"))) << fuente.toStdString();
    EXPECT_TRUE(fuente.contains(QStringLiteral("from ") + t("DOLAR_"))) << fuente.toStdString();
    EXPECT_FALSE(fuente.contains(QStringLiteral("execute statement"), Qt::CaseInsensitive));
    EXPECT_TRUE(errores().isEmpty());
}

TEST_F(Instalador, UnBorradoQueElServidorRechazaSeAnotaYElProcedimientoSigue)
{
    cDMExist ex(db());
    ex.borraSumaInv();  // invAplicMovto and AplExplMateriales call it
    EXPECT_TRUE(instalados().contains(QStringLiteral("INVSUMAINV")));
    const auto e = errores();
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0]["PANTALLA"].toString(), QStringLiteral("VldDMExist"));
    EXPECT_EQ(e[0]["CODLINEA"].toInt(), 701);
    EXPECT_TRUE(e[0]["DATOS"].toString().startsWith(QStringLiteral("drop procedure invSumaInv")));
}

// --------------------------------------------------------------- journal balances

class PolizasSaldos : public EmpresaExist {
protected:
    QStringList tablas() const override { return {"CONSD_", "CONP2_", "CONCE_"}; }

    // One journal line; empty sides or amounts as null.
    void renglon(int clase, int fecha, int numero, int renglon, int mayor, int sub, QVariant tMovto,
                 QVariant importe, const QString& tipo = QStringLiteral("D"))
    {
        ejecuta(QStringLiteral("insert into %1 (ClasePol, FechaPol, TipoPol, NumPol, Renglon, "
                               "CtaMayor, SubCta, TMovto, Importe) values (:p1, :p2, :p3, :p4, "
                               ":p5, :p6, :p7, :p8, :p9)")
                    .arg(t("CONP2_")),
                {clase, fecha, tipo, numero, renglon, mayor, sub, tMovto, importe});
    }
    // What the journal screens and cPNombres::borraConPoliza execute.
    void poliza(const char* procedimiento, int clase, int numero, int fecha, const QString& periodo,
                const QString& tipo = QStringLiteral("D"))
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral("execute procedure %1(:CLASEPOL, :TIPOPOL, :NUMPOL, :FECHAPOL, "
                                ":EJERCICIO, :PERIODO, :TBLSALDOS, :TBLDETALLE)")
                     .arg(QLatin1String(procedimiento)));
        q.paramByName(QStringLiteral("CLASEPOL")).setInteger(clase);
        q.paramByName(QStringLiteral("TIPOPOL")).setString(tipo);
        q.paramByName(QStringLiteral("NUMPOL")).setInteger(numero);
        q.paramByName(QStringLiteral("FECHAPOL")).setInteger(fecha);
        q.paramByName(QStringLiteral("EJERCICIO")).setInteger(2024);
        q.paramByName(QStringLiteral("PERIODO")).setString(periodo);
        q.paramByName(QStringLiteral("TBLSALDOS")).setString(t("CONSD_"));
        q.paramByName(QStringLiteral("TBLDETALLE")).setString(t("CONP2_"));
        q.execute();
        tr.commit();
    }
    QMap<QString, QVariant> saldo(int mayor, int sub)
    {
        return fila(QStringLiteral("select * from %1 where Ejercicio = 2024 and CtaMayor = :p1 and "
                                   "SubCta = :p2 and SSubCta = 0 and SSSubCta = 0 and SubCta05 = 0 "
                                   "and SubCta06 = 0 and SubCta07 = 0 and SubCta08 = 0 and "
                                   "SubCta09 = 0 and SubCta10 = 0")
                        .arg(t("CONSD_")),
                    {mayor, sub});
    }
    // The amount columns of a balance row that hold a value.
    static QStringList llenas(const QMap<QString, QVariant>& r)
    {
        QStringList l;
        for (auto it = r.begin(); it != r.end(); ++it)
            if (it.key() != QLatin1String("EJERCICIO") &&
                !it.key().startsWith(QLatin1String("CTA")) &&
                !it.key().startsWith(QLatin1String("SUBCTA")) &&
                !it.key().startsWith(QLatin1String("SSUBCTA")) &&
                !it.key().startsWith(QLatin1String("SSSUBCTA")) && !it.value().isNull())
                l << it.key();
        return l;
    }
    void ejercicio2024()
    {
        const QString sql = QStringLiteral(
                                "insert into %1 (Codigo, Periodo, Nombre, FecIni, "
                                "FecFin) values (2024, :p1, :p2, :p3, :p4)")
                                .arg(t("CONCE_"));
        ejecuta(sql, {0, QStringLiteral("Ejercicio 2024"), 20240101, 20241231});
        for (int m = 1; m <= 12; ++m)
            ejecuta(sql, {m, QStringLiteral("Periodo %1").arg(m), 20240000 + m * 100 + 1,
                          20240000 + m * 100 + 28});
    }
};

TEST_F(PolizasSaldos, PolizaDelPeriodoTresCreaUnRenglonPorCuenta)
{
    renglon(1, 20240315, 7, 1, 1101, 1, 0, 100.004);
    renglon(1, 20240315, 7, 2, 4101, 0, 1, 100);
    poliza("aplicaPoliza", 1, 7, 20240315, QStringLiteral("03"));
    const auto cargo = saldo(1101, 1);
    const auto abono = saldo(4101, 0);
    EXPECT_EQ(llenas(cargo), QStringList{QStringLiteral("PER03C")});
    EXPECT_EQ(llenas(abono), QStringList{QStringLiteral("PER03A")});
    EXPECT_DOUBLE_EQ(cargo["PER03C"].toDouble(), 100.0) << "read with two decimals";
    EXPECT_DOUBLE_EQ(abono["PER03A"].toDouble(), 100.0);

    poliza("aplicaPoliza", 1, 7, 20240315, QStringLiteral("03"));
    EXPECT_DOUBLE_EQ(saldo(1101, 1)["PER03C"].toDouble(), 200.0) << "applied twice counts twice";
    poliza("desaplicaPoliza", 1, 7, 20240315, QStringLiteral("03"));
    poliza("desaplicaPoliza", 1, 7, 20240315, QStringLiteral("03"));
    EXPECT_NEAR(saldo(1101, 1)["PER03C"].toDouble(), 0, 1e-9);
    EXPECT_NEAR(saldo(4101, 0)["PER03A"].toDouble(), 0, 1e-9);
    EXPECT_FALSE(saldo(1101, 1).isEmpty()) << "the rows stay";
}

struct CasoClase {
    const char* nombre;
    int clase;
    QVariant tMovto;
    const char* columna;
};
void PrintTo(const CasoClase& c, std::ostream* os) { *os << c.nombre; }

class ColumnaPorClase : public PolizasSaldos, public ::testing::WithParamInterface<CasoClase> {};

TEST_P(ColumnaPorClase, CadaClaseYLadoTieneSuColumna)
{
    const auto& c = GetParam();
    renglon(c.clase, 20240510, 1, 1, 1101, 0, c.tMovto, 50);
    poliza("aplicaPoliza", c.clase, 1, 20240510, QStringLiteral("05"));
    EXPECT_EQ(llenas(saldo(1101, 0)), QStringList{QString::fromLatin1(c.columna)});
}

INSTANTIATE_TEST_SUITE_P(
    PolizasSaldos, ColumnaPorClase,
    ::testing::Values(CasoClase{"aperturaCargo", 0, 0, "POLAPC"},
                      CasoClase{"aperturaAbono", 0, 1, "POLAPA"},
                      CasoClase{"ordinariaSinLadoEsCargo", 1, QVariant(), "PER05C"},
                      CasoClase{"traspaso", 2, 1, "TRASPA"}, CasoClase{"cierre", 3, 0, "CIERRC"},
                      CasoClase{"otraClaseComoCierre", 7, 1, "CIERRA"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(PolizasSaldos, ImporteVacioSumaCeroPeroCreaElRenglon)
{
    renglon(1, 20240510, 1, 1, 1101, 0, 0, QVariant());
    poliza("aplicaPoliza", 1, 1, 20240510, QStringLiteral("05"));
    const auto r = saldo(1101, 0);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_NEAR(r["PER05C"].toDouble(), 0, 1e-9);
}

TEST_F(PolizasSaldos, ElPeriodoSoloPuedeSerUnNumero)
{
    renglon(1, 20240510, 1, 1, 1101, 0, 0, 10);
    EXPECT_THROW(poliza("aplicaPoliza", 1, 1, 20240510, QStringLiteral("1C=0,P")), FbError);
    EXPECT_THROW(poliza("aplicaPoliza", 1, 1, 20240510, QStringLiteral("13")), FbError);
    EXPECT_TRUE(saldo(1101, 0).isEmpty());
    poliza("aplicaPoliza", 1, 1, 20240510, QStringLiteral("9"));
    EXPECT_EQ(llenas(saldo(1101, 0)), QStringList{QStringLiteral("PER09C")});
}

TEST_F(PolizasSaldos, ReaplicacionReconstruyeElEjercicioPeriodoPorPeriodo)
{
    ejercicio2024();
    // a stale row of the year that the rebuild must not keep
    ejecuta(QStringLiteral("insert into %1 (Ejercicio, CtaMayor, SubCta, SSubCta, SSSubCta, "
                           "SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, Per01C) "
                           "values (2024, 9999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5)")
                .arg(t("CONSD_")));
    renglon(1, 20240110, 1, 1, 1101, 0, 0, 10);
    renglon(1, 20240110, 1, 2, 4101, 0, 1, 10);
    renglon(0, 20240905, 2, 1, 1101, 0, 0, 7);   // an opening entry in period 9
    renglon(1, 20241230, 3, 1, 1101, 0, 0, 99);  // after the last period's end
    const auto progreso =
        filas(QStringLiteral("select TOTREGS, REGACTUAL from reaplicaPolizas(2024, :p1, :p2, :p3)"),
              {t("CONSD_"), t("CONP2_"), t("CONCE_")});
    ASSERT_EQ(progreso.size(), 2);
    EXPECT_EQ(progreso[0]["TOTREGS"].toInt(), 4);
    EXPECT_EQ(progreso[1]["TOTREGS"].toInt(), 4);
    EXPECT_EQ(progreso[0]["REGACTUAL"].toInt(), 2);
    EXPECT_EQ(progreso[1]["REGACTUAL"].toInt(), 3);
    const auto r = saldo(1101, 0);
    EXPECT_DOUBLE_EQ(r["PER01C"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(r["POLAPC"].toDouble(), 7);
    EXPECT_TRUE(r["PER12C"].isNull());
    EXPECT_TRUE(saldo(9999, 0).isEmpty());
}

TEST_F(PolizasSaldos, ReaplicacionDeUnEjercicioQueNoExisteNoHaceNada)
{
    ejecuta(QStringLiteral("insert into %1 (Ejercicio, CtaMayor, SubCta, SSubCta, SSSubCta, "
                           "SubCta05, SubCta06, SubCta07, SubCta08, SubCta09, SubCta10, Per01C) "
                           "values (2024, 9999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5)")
                .arg(t("CONSD_")));
    EXPECT_TRUE(filas(QStringLiteral("select * from reaplicaPolizas(2024, :p1, :p2, :p3)"),
                      {t("CONSD_"), t("CONP2_"), t("CONCE_")})
                    .isEmpty());
    EXPECT_FALSE(saldo(9999, 0).isEmpty());
}

// --------------------------------------------------------------- stock re-application

class Reaplicacion : public EmpresaExist {
protected:
    void SetUp() override
    {
        EmpresaExist::SetUp();
        unidad(1, 12);
        unidad(2, 1);
    }
    void mov(int tipo, int noDocto, int fecha, double cant1, double neto, int almacen = 1,
             double costoP = 0, const QString& art = QStringLiteral("ART1"))
    {
        documento(tipo, QStringLiteral(" "), noDocto, fecha);
        Linea l;
        l.tipo = tipo;
        l.noDocto = noDocto;
        l.codArt = art;
        l.almacen = almacen;
        l.cant1 = cant1;
        l.cant2 = cant1;
        l.mnMonto = neto;
        l.costoP = costoP;
        linea(l);
    }
    QList<QMap<QString, QVariant>> reaplica(int global, int aplicaFac = 1, int aplicaRem = 1)
    {
        return filas(QStringLiteral("select * from reaplicaInv02(' ', 0, 20991231, :p1, :p2, :p3, "
                                    ":p4, :p5, :p6, :p7, :p8, :p9, :p10)"),
                     {t("DOCTO_"), t("MOVTO_"), t("ARTIC_"), t("UNIDA_"), t("EXIST_"), t("DOCOR_"),
                      t("DOLAR_"), global, aplicaFac, aplicaRem});
    }
    bool genera(int fecIni, int aplicaFac = 1, int aplicaRem = 1)
    {
        return fila(QStringLiteral("select realizado from genexist02(' ', :p1, 20991231, :p2, :p3, "
                                   ":p4, :p5, :p6, :p7, :p8, :p9, :p10)"),
                    {fecIni, t("DOCTO_"), t("MOVTO_"), t("ARTIC_"), t("UNIDA_"), t("EXIST_"),
                     t("DOCOR_"), t("DOLAR_"), aplicaFac, aplicaRem})["REALIZADO"]
                   .toInt() == 1;
    }
    QMap<QString, QVariant> costosArt(const QString& art = QStringLiteral("ART1"))
    {
        return fila(
            QStringLiteral("select CtoPro, CtoUlt from %1 where Codigo = :p1").arg(t("ARTIC_")),
            {art});
    }
};

TEST_F(Reaplicacion, PromedioCorridoDeUnaRecepcionYUnaSalidaSinImporte)
{
    articulo(QStringLiteral("ART1"));
    mov(200, 1, 20240102, 10, 100);
    mov(500, 2, 20240103, 4, 0);
    const auto r = reaplica(1);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["TOTALREGS"].toInt(), 2);
    EXPECT_CERCA(r[0]["NVOCOSTOP"], 10);
    EXPECT_CERCA(r[0]["NVOCOSTOU"], 10);
    EXPECT_CERCA(r[1]["NVOCOSTOP"], 10);
    EXPECT_CERCA(r[1]["RETSDOIMP"], 60);
    EXPECT_CERCA(r[1]["RETSDOCANT1"], 6);
    const auto lineas =
        filas(QStringLiteral("select CostoP, CostoU from %1 order by Tipo").arg(t("MOVTO_")));
    EXPECT_CERCA(lineas[0]["COSTOP"], 10);
    EXPECT_CERCA(lineas[0]["COSTOU"], 10);
    EXPECT_CERCA(lineas[1]["COSTOP"], 10);
    const auto a = costosArt();
    EXPECT_CERCA(a["CTOPRO"], 10);
    EXPECT_CERCA(a["CTOULT"], 10);
}

TEST_F(Reaplicacion, LaPrimeraLineaSalidaSinImporteNoSacaNada)
{
    articulo(QStringLiteral("ART1"), 8, 8, 8);
    mov(500, 1, 20240102, 3, 0);
    mov(200, 2, 20240103, 2, 0);
    const auto r = reaplica(1);
    ASSERT_EQ(r.size(), 2);
    EXPECT_CERCA(r[0]["NVOCOSTOP"], 0);
    EXPECT_CERCA(r[0]["RETSDOIMP"], 0);
    EXPECT_CERCA(r[0]["RETSDOCANT1"], -3);
}

TEST_F(Reaplicacion, RecepcionEnCajasSumaPiezasAlCorrido)
{
    articulo(QStringLiteral("ART1"), 0, 0, 0, 1, 2);
    mov(200, 1, 20240102, 2, 240);
    const auto r = reaplica(1);
    ASSERT_EQ(r.size(), 1);
    EXPECT_CERCA(r[0]["RETSDOCANT1"], 24);
    EXPECT_CERCA(r[0]["NVOCOSTOP"], 10);
    EXPECT_CERCA(r[0]["RETUADQEMB"], 12);
}

TEST_F(Reaplicacion, RemisionFacturadaSoloSacaCuandoLasFacturasNoMueven)
{
    articulo(QStringLiteral("ART1"));
    mov(200, 1, 20240102, 10, 100);
    mov(700, 2, 20240103, 4, 80);
    origen(600, QStringLiteral(" "), 3, 700, QStringLiteral(" "), 2);
    auto r = reaplica(1, 1, 1);
    EXPECT_EQ(r[1]["RETTIENEFACTURA"].toInt(), 1);
    EXPECT_CERCA(r[1]["RETSDOCANT1"], 10);
    r = reaplica(1, 0, 1);
    EXPECT_CERCA(r[1]["RETSDOCANT1"], 6);
    EXPECT_CERCA(r[1]["RETSDOIMP"], 60);
}

TEST_F(Reaplicacion, CostoPorAlmacenLlevaUnPromedioPorAlmacen)
{
    articulo(QStringLiteral("ART1"));
    mov(200, 1, 20240102, 10, 100, 1);  // 10 a unit
    mov(200, 2, 20240102, 10, 300, 2);  // 30 a unit
    mov(500, 3, 20240104, 1, 0, 1);
    mov(500, 4, 20240104, 1, 0, 2);
    const auto r = reaplica(0);
    ASSERT_EQ(r.size(), 4);
    EXPECT_CERCA(r[1]["NVOCOSTOP"], 10);
    EXPECT_EQ(r[1]["RETALMCEN"].toInt(), 1);
    EXPECT_CERCA(r[3]["NVOCOSTOP"], 30);
    EXPECT_CERCA(costosArt()["CTOPRO"], 30) << "the last warehouse group writes last";

    const auto g = reaplica(1);
    // one running average over both warehouses: (100 + 300 - 20) / 19
    EXPECT_CERCA(reaplica(1)[3]["NVOCOSTOP"], 20);
}

TEST_F(Reaplicacion, GeneraLasExistenciasConSaldoInicialYMovimientosDelPeriodo)
{
    articulo(QStringLiteral("ART1"));
    tipoCambio(20240105, 20);
    mov(200, 1, 20231215, 10, 100, 1, 10);   // before the period
    mov(100, 2, 20240105, 5, 0.005, 1, 10);  // almost no amount: valued at its cost
    mov(500, 3, 20240105, 2, 0, 1, 10);
    mov(610, 4, 20240106, 1, 0, 2, 10);  // warehouse 2: neither entry nor exit
    ASSERT_TRUE(genera(20240101));
    const auto r = existencia(QStringLiteral("ART1"));
    EXPECT_CERCA(r["SALINIUNI1"], 10);
    EXPECT_CERCA(r["SALINIIMP"], 100);
    EXPECT_CERCA(r["SALINIFEC"], 20231231);
    EXPECT_CERCA(r["TOTENTUNI1"], 5);
    EXPECT_CERCA(r["TOTENTIMP"], 50);
    EXPECT_CERCA(r["DLLTOTENT"], 2.5);
    EXPECT_CERCA(r["TOTENTFEC"], 20240105);
    EXPECT_CERCA(r["TOTSALUNI1"], 2);
    EXPECT_CERCA(r["TOTSALIMP"], 20);
    EXPECT_CERCA(r["SALDOUNI1"], 13);
    EXPECT_CERCA(r["SALDOIMP"], 130);
    EXPECT_CERCA(r["SALDOFEC"], 20240105);
    const auto a2 = existencia(QStringLiteral("ART1"), 2);
    EXPECT_CERCA(a2["SALDOUNI1"], 1);
    EXPECT_CERCA(a2["TOTSALFEC"], 0);
    EXPECT_CERCA(a2["TOTENTFEC"], 0);
    EXPECT_TRUE(a2["APARTADOS1"].isNull());

    EXPECT_THROW(genera(20240101), FbError) << "an existing row stops the whole insert";
}

// What applying the documents leaves in stock, regenerating from the same lines gives again.
TEST_F(Reaplicacion, GenerarDaLosSaldosQueDejoAplicarLosDocumentos)
{
    articulo(QStringLiteral("ART1"));
    mov(200, 1, 20240102, 10, 100, 1, 10);
    mov(600, 2, 20240103, 3, 45, 1, 10);
    mov(800, 3, 20240104, 1, 15, 1, 10);
    mov(700, 4, 20240105, 2, 30, 1, 10);
    cDMExist ex(db());
    for (int i = 1; i <= 4; ++i) {
        const int tipo = QList<int>{200, 600, 800, 700}[i - 1];
        ex.aplicaDocto(tipo, QStringLiteral(" "), i, 0);
    }
    const auto aplicado = existencia(QStringLiteral("ART1"));
    ejecuta(QStringLiteral("delete from %1").arg(t("EXIST_")));
    ASSERT_TRUE(genera(20240101));
    const auto generado = existencia(QStringLiteral("ART1"));
    for (const char* c : {"SALDOUNI1", "SALDOUNI2", "SALDOIMP", "VENTAS1", "VENTASC", "VENTASV"})
        EXPECT_NEAR(generado[c].toDouble(), aplicado[c].toDouble(), 0.005) << c;
    EXPECT_CERCA(generado["SALDOUNI1"], 6);
}

// --------------------------------------------------------------- kits and labels

class Explosion : public EmpresaExist {
protected:
    QStringList tablas() const override
    {
        return dmprueba::tablasExistencias() << "PAQUE_"
                                             << "IMPTO_";
    }
    void SetUp() override
    {
        EmpresaExist::SetUp();
        articulo(QStringLiteral("KIT"));
        articulo(QStringLiteral("A"));
        articulo(QStringLiteral("B"));
        cDMExist ex(db());
        ex.aplicaSumas(QStringLiteral("A"), 1, 0, 100, 0, 1000, 20240101);  // 10 a unit
        ex.aplicaSumas(QStringLiteral("B"), 2, 0, 100, 0, 500, 20240101);   // 5 a unit
        componente(QStringLiteral("A"), 1, 3);
        componente(QStringLiteral("B"), 2, 1);
    }
    void componente(const QString& art, int almacen, double cantidad)
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, CodArt, Almacen, Cantidad) values "
                               "('KIT', :p1, :p2, :p3)")
                    .arg(t("PAQUE_")),
                {art, almacen, cantidad});
    }
    // What cPNombres::agregaKitDocto executes for a kit line of invoice F-10, line 2.
    void explota(double cant1, double cant2, double pDescto = 0, int salidaCero = 0, int global = 0)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(QStringLiteral(
            "execute procedure AplExplMateriales(:PAQUE, :ARTIC, :DOCTO, :MOVTO, :IMPTO, :DOLAR, "
            ":EXIST, 600, 'F', 10, 1, 20240105, 101500, 'KIT', 2, 3, 0, :CANT1, :CANT2, 1, 1, "
            ":PDESCTO, 16, 0, 100, 500, 'K', 7, 8, :GLOBAL, :CERO)"));
        for (const char* c : {"PAQUE_", "ARTIC_", "DOCTO_", "MOVTO_", "IMPTO_", "DOLAR_", "EXIST_"})
            q.paramByName(QString::fromLatin1(c).chopped(1)).setString(t(QString::fromLatin1(c)));
        q.paramByName(QStringLiteral("CANT1")).setDouble(cant1);
        q.paramByName(QStringLiteral("CANT2")).setDouble(cant2);
        q.paramByName(QStringLiteral("PDESCTO")).setDouble(pDescto);
        q.paramByName(QStringLiteral("GLOBAL")).setInteger(global);
        q.paramByName(QStringLiteral("CERO")).setInteger(salidaCero);
        q.execute();
        tr.commit();
    }
    QList<QMap<QString, QVariant>> lineas(int tipo)
    {
        return filas(
            QStringLiteral("select * from %1 where Tipo = :p1 and Serie = 'K' order by Linea")
                .arg(t("MOVTO_")),
            {tipo});
    }
    // The exit line of a component (the components come in no particular order).
    QMap<QString, QVariant> salidaDe(const QString& art)
    {
        for (const auto& l : lineas(500))
            if (l["CODART"].toString() == art) return l;
        ADD_FAILURE() << "no exit line for " << art.toStdString();
        return {};
    }
    double saldo(const QString& art, int almacen, const char* c = "SALDOIMP")
    {
        return existencia(art, almacen)[c].toDouble();
    }
};

TEST_F(Explosion, SalidaDeComponentesAlCostoYEntradaDelKitPorSuSuma)
{
    explota(2, 1);
    ASSERT_EQ(lineas(500).size(), 2);
    const auto a = salidaDe(QStringLiteral("A"));
    const auto b = salidaDe(QStringLiteral("B"));
    EXPECT_CERCA(a["CANT1"], 6);
    EXPECT_CERCA(a["PUNIT"], 10);
    EXPECT_CERCA(a["MONTO"], 60);
    EXPECT_CERCA(a["IMPTO1"], 0);
    EXPECT_CERCA(b["CANT1"], 2);
    EXPECT_CERCA(b["MONTO"], 10);
    EXPECT_EQ(b["ALMCEN"].toInt(), 2);
    EXPECT_EQ(a["KITTIPODOCES"].toInt(), 600);
    EXPECT_EQ(a["KITSERIEES"].toString(), QStringLiteral("F"));
    EXPECT_EQ(a["KITNODOCTOES"].toInt(), 10);
    EXPECT_EQ(a["CODKIT"].toString(), QStringLiteral("2"));
    EXPECT_EQ(a["MUSUARIO"].toString(), QStringLiteral("EXPMATERIALES"));
    const auto entrada = lineas(100);
    ASSERT_EQ(entrada.size(), 1);
    EXPECT_CERCA(entrada[0]["CANT1"], 2);
    EXPECT_CERCA(entrada[0]["MONTO"], 70);
    EXPECT_CERCA(entrada[0]["PUNIT"], 35);
    EXPECT_CERCA(entrada[0]["COSTOP"], 35);
    EXPECT_CERCA(entrada[0]["IMPTO1"], 11.2);
    EXPECT_NEAR(saldo(QStringLiteral("A"), 1), 1000 - 60, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("A"), 1, "SALDOUNI1"), 94, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("B"), 2), 500 - 10, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("KIT"), 3), 70, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("KIT"), 3, "SALDOUNI1"), 2, 0.005);
    const auto encabezados = filas(QStringLiteral("select Tipo, NoDocto, CliPro, AlmOri from %1 "
                                                  "where Serie = 'K' order by Tipo")
                                       .arg(t("DOCTO_")));
    ASSERT_EQ(encabezados.size(), 2);
    EXPECT_EQ(encabezados[0]["CLIPRO"].toInt(), 8);  // entry concept
    EXPECT_EQ(encabezados[1]["CLIPRO"].toInt(), 7);  // exit concept
    EXPECT_EQ(encabezados[1]["ALMORI"].toInt(), 3);

    explota(1, 1);  // the next explosion takes the next numbers of the series
    EXPECT_EQ(filas(QStringLiteral("select * from %1 where Serie = 'K'").arg(t("DOCTO_"))).size(),
              4);
}

TEST_F(Explosion, SalidaEnCeroMuestraPreciosCeroPeroSacaAlCosto)
{
    explota(2, 1, 0, 1);
    const auto a = salidaDe(QStringLiteral("A"));
    EXPECT_CERCA(a["PUNIT"], 0);
    EXPECT_CERCA(a["MONTO"], 0);
    EXPECT_CERCA(a["COSTOP"], 10);
    EXPECT_CERCA(lineas(100)[0]["MONTO"], 70);
    EXPECT_NEAR(saldo(QStringLiteral("A"), 1), 940, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("KIT"), 3), 70, 0.005);
}

TEST_F(Explosion, ConDescuentoLosComponentesSalenYElKitEntraAlNoventa)
{
    explota(2, 1, 10);
    EXPECT_NEAR(saldo(QStringLiteral("A"), 1), 1000 - 54, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("B"), 2), 500 - 9, 0.005);
    EXPECT_NEAR(saldo(QStringLiteral("KIT"), 3), 63, 0.005);
    const auto entrada = lineas(100)[0];
    EXPECT_CERCA(entrada["MONTO"], 70);
    EXPECT_CERCA(entrada["IDESCTO"], 7);
    EXPECT_CERCA(entrada["IMPTO1"], 11.2) << "the entry's tax is on the amount before discount";
}

TEST_F(Explosion, ComponenteSinExistenciaNiCostosNoSumaAlKit)
{
    articulo(QStringLiteral("C"));
    componente(QStringLiteral("C"), 1, 5);
    explota(2, 3);
    ASSERT_EQ(lineas(500).size(), 3);
    const auto c = salidaDe(QStringLiteral("C"));
    EXPECT_CERCA(c["COSTOP"], 0);
    EXPECT_CERCA(c["CANT1"], 10);
    EXPECT_CERCA(c["CANT2"], 30) << "quantity 2 follows quantity 1";
    EXPECT_CERCA(salidaDe(QStringLiteral("A"))["CANT2"], 18);
    EXPECT_CERCA(lineas(100)[0]["MONTO"], 70);
}

TEST_F(Explosion, SinCantidadProducidaNadaQuedaEscrito)
{
    EXPECT_THROW(explota(0, 0), FbError);
    EXPECT_TRUE(lineas(500).isEmpty());
    EXPECT_TRUE(lineas(100).isEmpty());
    EXPECT_NEAR(saldo(QStringLiteral("A"), 1), 1000, 0.005);
}

class Etiquetas : public EmpresaExist {
protected:
    QStringList tablas() const override { return {"RCORR_", "ARTIC_"}; }
    QMap<QString, QVariant> adiciona(int tipo, const QString& art, const QString& usuario)
    {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(
            QStringLiteral("select NUMFOLIO, LINEAC from adicionaEtiqueta(:TIPO, 20240105, "
                           ":ART, 1, 2, 101500, 3, 25.5, 0.5, 25, 1, :USR, 20240101, 4, "
                           "'NOM', 5, 6, 20240101, :TABLA)"));
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        q.paramByName(QStringLiteral("ART")).setString(art);
        q.paramByName(QStringLiteral("USR")).setString(usuario);
        q.paramByName(QStringLiteral("TABLA")).setString(t("RCORR_"));
        q.open();
        QMap<QString, QVariant> r{{"NUMFOLIO", q.fieldByName("NUMFOLIO").variant()},
                                  {"LINEAC", q.fieldByName("LINEAC").variant()}};
        q.close();
        tr.commit();
        return r;
    }
};

TEST_F(Etiquetas, FolioSiguienteDeLaFechaYApostrofesDoblados)
{
    auto r = adiciona(1, QStringLiteral("RES"), QStringLiteral("ANA"));
    EXPECT_EQ(r["NUMFOLIO"].toInt(), 1);
    r = adiciona(2, QStringLiteral("OTRO"), QStringLiteral("O'Neil"));
    EXPECT_EQ(r["NUMFOLIO"].toInt(), 2);
    EXPECT_TRUE(r["LINEAC"].toString().contains(QStringLiteral("'O''Neil'")));
    const auto e = fila(QStringLiteral("select * from %1 where NumFolio = 2").arg(t("RCORR_")));
    EXPECT_EQ(e["MUSUARIO"].toString(), QStringLiteral("O'Neil"));
    EXPECT_EQ(e["CODART"].toString(), QStringLiteral("OTRO"));
    EXPECT_CERCA(e["PESOREAL"], 25);
    EXPECT_EQ(e["STATUS"].toInt(), 0);
    EXPECT_EQ(e["NOPIEZAS"].toInt(), 6);
    EXPECT_FALSE(e["MFECHA"].isNull());
}

}  // namespace
