// The shared helper's look-ups, checks and figures on copies of the template company.
#include "DmDocumentosPrueba.h"

#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "platform/rutinas/RutinasBase.h"
#include "schema/VldTablas01.h"
#include "runtime/RegistroClases.h"
#include "runtime/TdBaseModuloForm.h"
#include "runtime/UnidadTrabajo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

const QString kNoReg = QStringLiteral("*** NO REGISTRADO ***");

}  // namespace

class Nombres : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"STATS_", "CNTRY_", "CLIDE_", "PROVE_", "DIVIS_", "CCCON_", "CCMOV_",
                      "CPMOV_", "PRVEM_", "PRVBC_", "DIREC_", "TPREC_", "ARTPR_", "MIMRE_",
                      "SUCUR_"});
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        EmpresaDocumentos::TearDown();
    }
    void unidad(int codigo, const QString& nombre, const QString& corto, double embalaje = 1)
    {
        inserta(tabla("UNIDA_"), {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("NOMBRE"), nombre},
                                  {QStringLiteral("CORTO"), corto}, {QStringLiteral("UNIEMBAR"), embalaje}});
    }
    void geo(int pais, int estado, int municipio, int poblacion, int colonia, const QString& nombre)
    {
        inserta(tabla("CNTRY_"), {{QStringLiteral("PAIS"), pais}, {QStringLiteral("ESTADO"), estado},
                                  {QStringLiteral("MUNICIPIO"), municipio}, {QStringLiteral("POBLACION"), poblacion},
                                  {QStringLiteral("COLONIA"), colonia}, {QStringLiteral("NOMBRE"), nombre}});
    }
    int filasDe(const char* codigo) { return cuenta(QStringLiteral("select count(*) from %1").arg(tabla(codigo))); }

    std::unique_ptr<cPNombres> h;
};

// ------------------------------------------------------------- generic catalog wrappers

TEST_F(Nombres, CadaEnvolturaDeCatalogoLeeSuTablaYDejaLaFilaComoDice)
{
    // The wrappers exactly as listed for the generic look-ups: method, table, generic.
    const QStringList esperado = QStringLiteral(
        "poneProfesion PROFE_ Tipos,poneDeptoEmp DEPEM_ Tipos,poneCenCos CENCO_ Tipos,"
        "ponePuesto PUEEM_ Tipos,poneFabricante FABRI_ Tipos,poneTipoEq TRNTP_ Tipos,"
        "poneGastos LVTGA_ Tipos,poneGranja ACUGR_ Tipos,poneOrigenLarva AORIL_ Tipos,"
        "poneAcuTipoProd ACUTP_ Tipos,poneEspecie ACUEP_ Tipos,poneAcuSistProd ACUSP_ Tipos,"
        "poneAcuAnalisis ACUAN_ Tipos,poneRaceWay ARWAY_ Tipos,poneActividad CLIAC_ Tipos,"
        "poneFinMotivCanc FMOCA_ Tipos,poneFinMotivRechazo FMORE_ Tipos,"
        "poneNacionalidad NACIO_ Tipos,poneFinTipoPlazo FTPPL_ Tipos,"
        "poneFinIntereses FCINT_ Tipos,poneTipoProveedor TIPPR_ Tipos,"
        "poneTipoCliente TIPCL_ Tipos,poneTipoDirectorio TIPDI_ Tipos,"
        "poneTipoArticulo TIPAR_ Tipos,poneTipoManttos TMANT_ Tipos,poneConcGastos CGTOS_ Tipos,"
        "poneSucursal SUCUR_ Tipos,poneCarcamo ACUCA_ Tipos,poneTipoLarva ACUTL_ Tipos,"
        "poneMarca MARCA_ Tipos,poneTipoProd TIPOP_ Tipos,poneTejido TEJID_ Tipos,"
        "poneColor COLOR_ Tipos,poneFalda FALDA_ Tipos,poneEstilo ESTIL_ Tipos,"
        "poneToquilla TOQUI_ Tipos,poneForro FORRO_ Tipos,poneEngTipoLote ETIPL_ Tipos,"
        "poneEngRazas ERAZA_ Tipos,poneEngTiposEnfermedad ETIPE_ Tipos,"
        "poneEngCausaMuerte ECOMU_ Tipos,poneTipoEvento EVTIP_ Tipos,"
        "poneEngConcEntrada ECONE_ Tipos,poneEngConcSalida ECONS_ Tipos,"
        "poneMetodoPago TPPGO_ Tipos,poneTrnTipoEquipo TRNTE_ Tipos,"
        "poneTrnStatusEquipo TRNSE_ Tipos,poneTrnFabricanteEquipo TRNFA_ Tipos,"
        "poneTrnMarcaEquipo TRNMA_ Tipos,poneTrnColorEquipo TRNCL_ Tipos,"
        "poneTrnTarifas TRNTA_ Tipos,poneTrnTiposFmaPagos TRNTF_ Tipos,"
        "poneTrnTipoTarjeta TRNTJ_ Tipos,poneTrnTipoCategoria TRNCE_ Tipos,"
        "poneTrnTipoTarifa TRNTT_ Tipos,poneClaseProveedor CLAPR_ Clases,"
        "poneClaseCliente CLACL_ Clases,poneClaseDirectorio CLADI_ Clases,"
        "poneClasi1 CLASI_ Clasif,poneClasi2 CLAS2_ Clasif,poneClasi3 CLAS3_ Clasif,"
        "poneClasi4 CLAS4_ Clasif,poneClasi5 CLAS5_ Clasif,poneCarac1 CARAC_ Clasif,"
        "poneCarac2 CARA2_ Clasif,poneCarac3 CARA3_ Clasif,poneCarac4 CARA4_ Clasif,"
        "poneCarac5 CARA5_ Clasif,poneCarac6 CARA6_ Clasif,poneCgoProrrateable CPROR_ Clasif")
                                     .split(QLatin1Char(','));
    QStringList tabla_;
    for (const auto& c : cPNombres::catalogosNombre())
        tabla_ << QStringLiteral("%1 %2 %3").arg(QLatin1String(c.metodo), QLatin1String(c.tabla),
                                                 QLatin1String(c.generico));
    ASSERT_EQ(tabla_, esperado);

    VldTablas01 g(db());
    for (const auto& c : cPNombres::catalogosNombre()) g.agregaTablaGenerar(tabla(c.tabla));
    ASSERT_TRUE(g.fallas().isEmpty()) << g.fallas().join('\n').toStdString();
    // Catalogs of industry modules without a declaration here get the catalog shape.
    for (const auto& c : cPNombres::catalogosNombre())
        if (!db().existeTabla(tabla(c.tabla)))
            ejecuta(QStringLiteral("create table %1 (Codigo integer not null primary key, "
                                   "Nombre varchar(100), Corto varchar(10))")
                        .arg(tabla(c.tabla)));
    int n = 0;
    for (const auto& c : cPNombres::catalogosNombre()) {
        SCOPED_TRACE(c.metodo);
        const QString nombre = QStringLiteral("N%1 %2").arg(++n).arg(QLatin1String(c.metodo)).left(20);
        inserta(tabla(c.tabla), {{QStringLiteral("CODIGO"), 40 + n}, {QStringLiteral("NOMBRE"), nombre}});
        EXPECT_EQ((h.get()->*c.llamada)(40 + n), nombre);
        EXPECT_EQ(h->nombre, nombre);
        const bool abierta = QLatin1String(c.generico) == QLatin1String("Clasif");
        EXPECT_EQ(consulta->active() && !consulta->eof(), abierta);
        if (abierta) EXPECT_EQ(h->FieldByName(QStringLiteral("Nombre")).asString(), nombre);
        EXPECT_EQ((h.get()->*c.llamada)(9999), kNoReg);
    }
}

// ------------------------------------------------------------- look-ups with own statements

TEST_F(Nombres, TablaDeBusquedas)
{
    inserta(tabla("STATS_"), {{QStringLiteral("CODIGO"), 3}, {QStringLiteral("NOMBRE"), QStringLiteral("Suspendido")}});
    unidad(5, QStringLiteral("PIEZA"), QStringLiteral("PZA"));
    articulo(QStringLiteral("A1"), {{QStringLiteral("CODBARRA"), QStringLiteral("75001")}, {QStringLiteral("UVTA"), 5}, {QStringLiteral("UADQ"), 77}});
    articulo(QStringLiteral("VIEJO"), {{QStringLiteral("CODCENTRA"), QStringLiteral("a1")}});
    articulo(QStringLiteral("C1"), {{QStringLiteral("CODCENTRA"), QStringLiteral("C2")}});
    articulo(QStringLiteral("C2"), {{QStringLiteral("CODCENTRA"), QStringLiteral("C1")}});
    geo(1, 0, 0, 0, 0, QStringLiteral("MEXICO"));
    geo(1, 25, 0, 0, 0, QStringLiteral("SINALOA"));
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 10}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Cliente Diez")},
                              {QStringLiteral("PAIS"), 1}, {QStringLiteral("ESTADO"), 25},
                              {QStringLiteral("MUNICIPIO"), 6}, {QStringLiteral("POBLACION"), 9},
                              {QStringLiteral("COLONIA"), 0}});
    inserta(tabla("CCCON_"), {{QStringLiteral("CODIGO"), 2}, {QStringLiteral("NOMBRE"), QStringLiteral("Abono")}, {QStringLiteral("CARGOABONO"), QStringLiteral("A")}});
    inserta(tabla("ALMAC_"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Matriz")}});

    struct Caso {
        const char* que;
        std::function<QString(cPNombres&)> llama;
        QString esperado;
        bool filaAbierta;
        std::function<void(cPNombres&)> ademas = {};
    };
    const std::vector<Caso> casos = {
        {"status existente", [](cPNombres& n) { return n.poneStatus(3); }, QStringLiteral("Suspendido"), false},
        {"status 0", [](cPNombres& n) { return n.poneStatus(0); }, QStringLiteral("*** ACTIVO ***"), false},
        {"status negativo", [](cPNombres& n) { return n.poneStatus(-2); }, QStringLiteral("*** ACTIVO ***"), false},
        {"status 7 faltante", [](cPNombres& n) { return n.poneStatus(7); }, kNoReg, false},
        {"articulo por codigo de barras", [](cPNombres& n) { return n.poneArticulo(QStringLiteral("  75001 ")); },
         QStringLiteral("Artículo A1"), true, [](cPNombres& n) { EXPECT_EQ(n.codArt, QStringLiteral("A1")); }},
        {"articulo por codigo central", [](cPNombres& n) { return n.poneArticulo(QStringLiteral("viejo")); },
         QStringLiteral("Artículo A1"), true, [](cPNombres& n) { EXPECT_EQ(n.codArt, QStringLiteral("A1")); }},
        {"ciclo de codigos centrales", [](cPNombres& n) { return n.poneArticulo(QStringLiteral("C1")); },
         QStringLiteral("Artículo C2"), true, [](cPNombres& n) { EXPECT_EQ(n.codArt, QStringLiteral("C2")); }},
        {"articulo faltante", [](cPNombres& n) { return n.poneArticulo(QStringLiteral("NADA")); }, kNoReg, false,
         [](cPNombres& n) { EXPECT_TRUE(n.codArt.isEmpty()); }},
        {"unidad de articulo faltante", [](cPNombres& n) { return n.poneUnidad(QStringLiteral("NADA")); }, kNoReg, false,
         [](cPNombres& n) { EXPECT_EQ(n.codigo, 0); }},
        {"unidad de venta", [](cPNombres& n) { return n.poneUnidad(QStringLiteral("A1")); }, QStringLiteral("PIEZA"), true,
         [](cPNombres& n) { EXPECT_EQ(n.codigo, 5); }},
        {"unidad de compra que no existe", [](cPNombres& n) { return n.poneUnidadAdq(QStringLiteral("A1")); }, QString(), true,
         [](cPNombres& n) { EXPECT_EQ(n.codigo, 77); }},
        {"unidad corta faltante", [](cPNombres& n) { return n.poneUnidadCorto(99); }, QStringLiteral("***"), false},
        {"nodo de pais", [](cPNombres& n) { return n.poneEPolitica(1, 0, 0, 0, 0); }, QStringLiteral("MEXICO"), true},
        {"nodo de estado", [](cPNombres& n) { return n.poneEPolitica(1, 25, 0, 0, 0); }, QStringLiteral("SINALOA"), true},
        {"cliente sin poblacion en el catalogo", [](cPNombres& n) { return n.poneCliente(10); }, QStringLiteral("Cliente Diez"), true,
         [](cPNombres& n) {
             EXPECT_EQ(n.FieldByName(QStringLiteral("EntFed")).asString(), QStringLiteral("SINALOA"));
             EXPECT_TRUE(n.FieldByName(QStringLiteral("Poblac")).isNull());
             EXPECT_EQ(n.FieldByName(QStringLiteral("NomPais")).asString(), QStringLiteral("MEXICO"));
         }},
        {"cliente faltante", [](cPNombres& n) { return n.poneCliente(11); }, kNoReg, false},
        {"concepto de cartera", [](cPNombres& n) { return n.poneCCTipoMov(2); }, QStringLiteral("Abono"), true,
         [](cPNombres& n) { EXPECT_EQ(n.FieldByName(QStringLiteral("CargoAbono")).asString(), QStringLiteral("A")); }},
        {"almacen", [](cPNombres& n) { return n.poneAlmacen(1); }, QStringLiteral("Matriz"), false},
        {"divisa faltante", [](cPNombres& n) { n.simbolo = QStringLiteral("$"); n.corto = QStringLiteral("MXN"); return n.poneDivisa(4); }, kNoReg, false,
         [](cPNombres& n) { EXPECT_TRUE(n.simbolo.isEmpty()); EXPECT_TRUE(n.corto.isEmpty()); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(c.llama(*h), c.esperado);
        EXPECT_EQ(consulta->active() && !consulta->eof(), c.filaAbierta);
        if (c.ademas) c.ademas(*h);
    }
}

TEST_F(Nombres, ProveedorFaltanteConservaDiasDeCredito)
{
    inserta(tabla("PROVE_"), {{QStringLiteral("CODIGO"), 25}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Proveedor")}, {QStringLiteral("DIASCRED"), 30}});
    EXPECT_EQ(h->poneCliPro(25), QStringLiteral("Proveedor"));
    EXPECT_EQ(h->diasCredito, 30);
    EXPECT_EQ(h->poneProveedor(26), kNoReg);
    EXPECT_EQ(h->diasCredito, 30);
}

TEST_F(Nombres, BusquedaDeSoloLecturaNoDejaLaTransaccionDelLlamadorEnLectura)
{
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 10}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Cliente Diez")}});
    h->poneCliente(10);
    consulta->transaction().commit();
    // The caller's next statement on its own query writes.
    consulta->setSQL(QStringLiteral("update %1 set Nombre='Otro' where Codigo=10").arg(tabla("CLIEN_")));
    EXPECT_NO_THROW(consulta->execute());
    consulta->transaction().commit();
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo=10").arg(tabla("CLIEN_"))).value("NOMBRE").toString(),
              QStringLiteral("Otro"));
}

TEST_F(Nombres, BusquedaDeSoloLecturaDentroDeUnaUnidadNoLaDejaEnLecturaNiLaConfirma)
{
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 10}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Cliente Diez")}});
    {
        UnidadTrabajo unidad(db());
        cPNombres enUnidad(unidad);
        // After a commit the unit goes on working: the look-up is the statement that
        // starts its next transaction.
        unidad.commit();
        EXPECT_EQ(enUnidad.poneCliente(10), QStringLiteral("Cliente Diez"));
        EXPECT_EQ(enUnidad.poneUso(1), kNoReg);
        FbQuery q(db(), &unidad.transaccion());
        q.setSQL(QStringLiteral("update %1 set Nombre='Otro' where Codigo=10").arg(tabla("CLIEN_")));
        EXPECT_NO_THROW(q.execute()) << "the unit's transaction must stay writable";
        EXPECT_EQ(enUnidad.poneCliente(10), QStringLiteral("Otro")) << "the look-up sees the unit";
        // No commit: the unit rolls back, so nothing the look-ups did kept the update.
    }
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo=10").arg(tabla("CLIEN_"))).value("NOMBRE").toString(),
              QStringLiteral("Cliente Diez"));
}

TEST_F(Nombres, ClavesHostilesEncuentranOFallanSinCambiarNada)
{
    articulo(QStringLiteral("O'HARA"));
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Ana O'Brien")}});
    const int articulos = filasDe("ARTIC_");
    EXPECT_EQ(h->poneArticulo(QStringLiteral("o'hara")), QStringLiteral("Artículo O'HARA"));
    for (const QString& k : {QStringLiteral("';delete from ARTIC_"), QStringLiteral("1 or 1=1"),
                             QStringLiteral("' or '1'='1")}) {
        SCOPED_TRACE(k.toStdString());
        EXPECT_EQ(h->poneArticulo(k), kNoReg);
        EXPECT_EQ(h->damePPublico(k, false), 0.0);
        EXPECT_FALSE(h->artiTieneMovtos(k));
        EXPECT_FALSE(h->existeCliente(k));
    }
    // A hostile series the size of a series is just a series that has no document.
    EXPECT_EQ(h->sumaDocumento(600, 1, QStringLiteral("';--")), 0.0);
    EXPECT_TRUE(h->existeCliente(QStringLiteral("ANA o'brien")));
    EXPECT_EQ(filasDe("ARTIC_"), articulos);
    // A table name that is not a plain name is never pasted into a statement.
    EXPECT_EQ(h->poneTipos(QStringLiteral("ALMAC_X; delete from ARTIC_"), 1), kNoReg);
}

TEST_F(Nombres, ExistenciaYUsoDeClientesYProveedores)
{
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("TIPOREG"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Uno")}});
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 2}, {QStringLiteral("TIPOREG"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Dos")}});
    documento(310000, QStringLiteral(" "), 1, 20260115, {{QStringLiteral("CLIPRO"), 2}});
    inserta(tabla("CCMOV_"), {{QStringLiteral("CLIENTE"), 1}, {QStringLiteral("REFERENCIA"), QStringLiteral("FAC1")},
                              {QStringLiteral("FECHA"), 20260110}, {QStringLiteral("RENGLON"), 1}});
    EXPECT_TRUE(h->existeCliente(1));
    EXPECT_EQ(h->FieldByName(QStringLiteral("Nombre")).asString(), QStringLiteral("Uno"));
    EXPECT_TRUE(h->clteTieneMovtos(1));
    EXPECT_FALSE(h->clteTieneMovtos(2));
    inserta(tabla("PROVE_"), {{QStringLiteral("CODIGO"), 7}, {QStringLiteral("TIPOREG"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Prov")}});
    EXPECT_FALSE(h->provTieneMovtos(7));
    inserta(tabla("PRVEM_"), {{QStringLiteral("CODIGO"), 7}, {QStringLiteral("EMAIL"), QStringLiteral("a@b.mx")}});
    EXPECT_TRUE(h->provTieneMovtos(7));
    existencia(QStringLiteral("A9"), 1, 0, 0, 0);
    EXPECT_TRUE(h->artiTieneMovtos(QStringLiteral(" a9 ")));
    EXPECT_FALSE(h->existeDirectorio(3));
    EXPECT_FALSE(consulta->active());
}

// ------------------------------------------------------------- line amounts

TEST_F(Nombres, CalculoNormalDeLaLinea)
{
    instal.decimalesRedondeo = 2;
    impuesto(1, 16);
    inserta(tabla("CLIDE_"), {{QStringLiteral("CODIGO"), 3}, {QStringLiteral("NOMBRE"), QStringLiteral("Ret 10")}, {QStringLiteral("IMPTON"), 10.0}});
    inserta(tabla("CLIDE_"), {{QStringLiteral("CODIGO"), 4}, {QStringLiteral("NOMBRE"), QStringLiteral("Ded 4")}, {QStringLiteral("IMPTON"), 4.0}});
    articulo(QStringLiteral("A"), {{QStringLiteral("IMPTO1"), 1}});
    articulo(QStringLiteral("R"), {{QStringLiteral("IMPTO1"), 1}, {QStringLiteral("RETIMP1"), 3}});
    inserta(tabla("PROVE_"), {{QStringLiteral("CODIGO"), 25}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("P")}, {QStringLiteral("DEDUCCION"), 4}});
    h->cantidad = 3;
    h->unitario = 10;
    h->pDescto = 10;
    h->calculoNormal(QStringLiteral("A"), 0);
    EXPECT_MONTO(h->importe, 30);
    EXPECT_MONTO(h->iDescto, 3);
    EXPECT_MONTO(h->impto1, 4.32);
    EXPECT_MONTO(h->impto2, 0);

    h->unitario = 0.3333333;
    h->calculoNormal(QStringLiteral("A"), 0);
    EXPECT_MONTO(h->importe, 0.9999999);
    EXPECT_MONTO(h->iDescto, 0.1);

    h->unitario = 10;
    h->calculoNormal(QStringLiteral("R"), 0);
    EXPECT_MONTO(h->reten1, 2.70);
    h->calculaImptos(QStringLiteral("R"));
    EXPECT_MONTO(h->total, 28.62);

    h->calculoNormal(QStringLiteral("A"), 25);
    EXPECT_MONTO(h->reten1, 27 * 0.04);
    h->calculoNormal(QStringLiteral("A"), 0);
    EXPECT_MONTO(h->reten1, 0);
}

TEST_F(Nombres, CalculoInversoYDivisoresCero)
{
    impuesto(1, 16);
    articulo(QStringLiteral("A"), {{QStringLiteral("IMPTO1"), 1}});
    h->total = 116;
    h->cantidad = 2;
    h->calculoInverso(QStringLiteral("A"));
    EXPECT_MONTO(h->importe, 100);
    EXPECT_MONTO(h->unitario, 50);
    EXPECT_MONTO(h->impto1, 16);

    h->inicializaVarsCalculoNormal();
    h->total = 116;
    h->iDescto = 10;
    h->pDescto = 50;  // ignored: the amount wins
    h->cantidad = 1;
    h->calculoInverso(QStringLiteral("A"));
    EXPECT_MONTO(h->unitario, 110);
    EXPECT_NEAR(h->pDescto, 9.090909, 1e-5);
    EXPECT_MONTO(h->iDescto, 10);
    EXPECT_MONTO(h->impto1, 16);

    // A 100 % discount and taxes cancelled by withholdings give 0, never inf or NaN.
    inserta(tabla("CLIDE_"), {{QStringLiteral("CODIGO"), 9}, {QStringLiteral("NOMBRE"), QStringLiteral("R")}, {QStringLiteral("IMPTON"), 116.0}});
    articulo(QStringLiteral("X"), {{QStringLiteral("IMPTO1"), 1}, {QStringLiteral("RETIMP1"), 9}});
    h->inicializaVarsCalculoNormal();
    h->total = 50;
    h->cantidad = 1;
    h->calculoInverso(QStringLiteral("X"));
    EXPECT_EQ(h->importe, 0);
    EXPECT_EQ(h->unitario, 0);
    h->inicializaVarsCalculoNormal();
    h->total = 50;
    h->cantidad = 1;
    h->pDescto = 100;
    h->calculoInverso(QStringLiteral("A"));
    EXPECT_TRUE(std::isfinite(h->unitario));
    EXPECT_EQ(h->unitario, 0);

    unidad(1, QStringLiteral("CAJA"), QStringLiteral("CJ"), 12);
    unidad(2, QStringLiteral("PAQ"), QStringLiteral("PQ"), 6);
    unidad(3, QStringLiteral("CERO"), QStringLiteral("C0"), 0);
    articulo(QStringLiteral("U"), {{QStringLiteral("UADQ"), 1}, {QStringLiteral("UVTA"), 2}});
    articulo(QStringLiteral("Z"), {{QStringLiteral("UADQ"), 1}, {QStringLiteral("UVTA"), 3}});
    EXPECT_MONTO(h->calculaUVta(QStringLiteral("U"), 2), 4);
    EXPECT_EQ(h->calculaUVta(QStringLiteral("Z"), 2), 0);

    h->inicializaVarsCalculoNormal();
    EXPECT_EQ(h->otroImpto, -1);
    EXPECT_EQ(h->filtroDirectorio, -1);
    EXPECT_EQ(h->muestraBarra, 1);
}

TEST_F(Nombres, ProrrateoDeGastos)
{
    articulo(QStringLiteral("A"));
    h->cantidad = 1;
    h->unitario = 8;
    h->gastosProrrateo = 50;
    h->unidadesProrrateo = 100;
    h->importeProrrateo = 1000;
    instal.ProrU = 1;
    h->calculoNormal(QStringLiteral("A"), 0);
    EXPECT_MONTO(h->gastoUnitario, 0.5);
    EXPECT_MONTO(h->unitarioConGastos, 8.5);
    instal.ProrU = 0;
    h->calculoNormal(QStringLiteral("A"), 0);
    EXPECT_MONTO(h->gastoUnitario, 0.4);
    EXPECT_MONTO(h->unitarioConGastos, 8.4);
    h->importeProrrateo = 0;
    h->calculoNormal(QStringLiteral("A"), 0);
    EXPECT_EQ(h->gastoUnitario, 0);
}

// ------------------------------------------------------------- document totals

TEST_F(Nombres, TotalesDelDocumento)
{
    articulo(QStringLiteral("A"));
    documento(600, QStringLiteral(" "), 1);
    linea(600, QStringLiteral(" "), 1, 1, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 10.006});
    linea(600, QStringLiteral(" "), 1, 2, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 10.006});
    h->sumaDocumento(600, 1, QString());
    EXPECT_MONTO(h->subTotal, 20.02);
    EXPECT_MONTO(h->baseRetencion, 20.02);

    documento(600, QStringLiteral("B"), 2, 20260115, {{QStringLiteral("DEDUCCION"), 4.0}});
    linea(600, QStringLiteral("B"), 2, 1, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 10, .impto1 = 1.6,
                                            .extra = {{QStringLiteral("PRET1"), 4.0}}});
    linea(600, QStringLiteral("B"), 2, 2, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 20, .impto1 = 3.2,
                                            .extra = {{QStringLiteral("PRET1"), 10.0}}});
    EXPECT_MONTO(h->sumaDocumento(600, 2, QStringLiteral(" B ")), 30.8);
    EXPECT_MONTO(h->totImpto1, 4.8);
    EXPECT_MONTO(h->totMNPagar, 34.8);
    EXPECT_MONTO(h->deduccion, 4);
    EXPECT_MONTO(consulta->fieldByName(QStringLiteral("movpret1")).asDouble(), 10);

    documento(300004, QStringLiteral(" "), 3, 20260115, {{QStringLiteral("DEDUCCION"), 9.0}});
    linea(300004, QStringLiteral(" "), 3, 1, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 100, .impto1 = 16});
    EXPECT_MONTO(h->sumaDocumento(300004, 3, QString()), 84);
    EXPECT_MONTO(h->totMNPagar, 84);
    EXPECT_EQ(h->deduccion, 0);

    EXPECT_EQ(h->dameSubTotalDocto(600, QStringLiteral("X"), 99), 0);
    EXPECT_MONTO(h->damePorcGlobalImpto(7, 600, QStringLiteral("b"), 2), 4.8 / 30);
}

TEST_F(Nombres, DesgloseDeImpuestosDelRecibo)
{
    impuesto(1, 16);
    articulo(QStringLiteral("A"), {{QStringLiteral("IMPTO1"), 1}});
    documento(600, QStringLiteral("F"), 1);
    linea(600, QStringLiteral("F"), 1, 1, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 100, .impto1 = 16});
    documento(600, QStringLiteral("F"), 2);  // a paid document whose total is 0
    documento(300004, QStringLiteral(" "), 5);
    auto pago = [&](int linea_, int noDocto, double monto) {
        linea(300004, QStringLiteral(" "), 5, linea_, {.codArt = QString(), .monto = monto,
               .extra = {{QStringLiteral("RPTIPO"), 600}, {QStringLiteral("RPSERIE"), QStringLiteral("F")},
                         {QStringLiteral("RPNODOCTO"), noDocto}}});
    };
    pago(1, 1, 58);
    pago(2, 2, 10);
    h->agregarDesgloseImpuestos(300004, QStringLiteral(" "), 5);
    h->agregarDesgloseImpuestos(300004, QStringLiteral(" "), 5);
    const auto r = filas(QStringLiteral("select * from %1 order by Linea, Renglon").arg(tabla("MIMRE_")));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].value("TIMRE").toInt(), 0);
    EXPECT_MONTO(r[0].value("BASE").toDouble(), 50);
    EXPECT_MONTO(r[0].value("TASA").toDouble(), 0.16);
    EXPECT_MONTO(r[0].value("IMPORTE").toDouble(), 8);
    EXPECT_EQ(r[0].value("RENGLON").toInt(), 1);
    EXPECT_EQ(r[1].value("RENGLON").toInt(), 2);
    EXPECT_EQ(r[0].value("SERIE").toString(), QStringLiteral(" "));
    EXPECT_TRUE(mensajes.registros().empty());
    // The paid document without a total gets no rows, and the log says so.
    EXPECT_EQ(bitacora(QStringLiteral("PANTALLA='VldPoneNombres'")).size(), 2);
}

TEST_F(Nombres, DesgloseConRetencionPagadaCompleta)
{
    impuesto(1, 16);
    inserta(tabla("CLIDE_"), {{QStringLiteral("CODIGO"), 3}, {QStringLiteral("NOMBRE"), QStringLiteral("Ret 10")}, {QStringLiteral("IMPTON"), 10.0}});
    articulo(QStringLiteral("A"), {{QStringLiteral("IMPTO1"), 1}});
    documento(600, QStringLiteral("F"), 1);
    linea(600, QStringLiteral("F"), 1, 1, {.codArt = QStringLiteral("A"), .cant1 = 1, .monto = 100, .impto1 = 16,
                                            .extra = {{QStringLiteral("RET1"), 10.0}, {QStringLiteral("TRET1"), 3}}});
    documento(300004, QString(QStringLiteral(" ")), 6);
    linea(300004, QStringLiteral(" "), 6, 1, {.codArt = QString(), .monto = 106, .tCambio = 1,
           .extra = {{QStringLiteral("RPTIPO"), 600}, {QStringLiteral("RPSERIE"), QStringLiteral("F")},
                     {QStringLiteral("RPNODOCTO"), 1}}});
    h->agregarDesgloseImpuestos(300004, QStringLiteral(" "), 6);
    const auto r = filas(QStringLiteral("select * from %1 order by TImRe").arg(tabla("MIMRE_")));
    ASSERT_EQ(r.size(), 2);
    EXPECT_MONTO(r[0].value("BASE").toDouble(), 100);
    EXPECT_MONTO(r[0].value("IMPORTE").toDouble(), 16);
    EXPECT_EQ(r[1].value("TIMRE").toInt(), 1);
    EXPECT_MONTO(r[1].value("BASE").toDouble(), 100);
    EXPECT_MONTO(r[1].value("TASA").toDouble(), 0.1);
    EXPECT_MONTO(r[1].value("IMPORTE").toDouble(), 10);
}

// ------------------------------------------------------------- prices and writers

TEST_F(Nombres, PreciosPorTipoYUnidades)
{
    unidad(1, QStringLiteral("PIEZA"), QStringLiteral("PZ"));
    articulo(QStringLiteral("A"), {{QStringLiteral("UVTA"), 1}});
    inserta(tabla("TPREC_"), {{QStringLiteral("TIPO"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("CAJA")}, {QStringLiteral("UNIDADES"), 12.0}});
    inserta(tabla("TPREC_"), {{QStringLiteral("TIPO"), 2}, {QStringLiteral("NOMBRE"), QStringLiteral("PIEZA")}, {QStringLiteral("UNIDADES"), 1.0}});
    inserta(tabla("TPREC_"), {{QStringLiteral("TIPO"), 3}, {QStringLiteral("NOMBRE"), QStringLiteral("MEDIA")}, {QStringLiteral("UNIDADES"), 0.5}});
    inserta(tabla("ARTPR_"), {{QStringLiteral("CODART"), QStringLiteral("A")}, {QStringLiteral("TIPO"), 1}, {QStringLiteral("PRECIO"), 120.0}});
    inserta(tabla("ARTPR_"), {{QStringLiteral("CODART"), QStringLiteral("A")}, {QStringLiteral("TIPO"), 2}, {QStringLiteral("PRECIO"), 12.0}});
    EXPECT_MONTO(h->damePrecioClase(QStringLiteral("A"), 1), 10);
    EXPECT_MONTO(h->damePrecioSegunTipoPrecio(QStringLiteral("A"), 24, 15), 10);
    EXPECT_MONTO(h->damePrecioSegunTipoPrecio(QStringLiteral("A"), 5, 15), 12);
    EXPECT_MONTO(h->damePrecioSegunTipoPrecio(QStringLiteral("B"), 5, 15), 15);
    EXPECT_EQ(h->dameUnidadesSegunTipoPrecio(QStringLiteral("A"), 24), QStringLiteral("2 CAJA"));
    EXPECT_EQ(h->dameUnidadesSegunTipoPrecio(QStringLiteral("A"), 30), QStringLiteral("30 PIEZA"));
    h->poneTipoPrecio(3);
    EXPECT_EQ(h->valorNum, 1);
    // A price type of half a unit leaves the quantity in the sales unit.
    articulo(QStringLiteral("M"), {{QStringLiteral("UVTA"), 1}});
    inserta(tabla("ARTPR_"), {{QStringLiteral("CODART"), QStringLiteral("M")}, {QStringLiteral("TIPO"), 3}, {QStringLiteral("PRECIO"), 6.0}});
    EXPECT_EQ(h->dameUnidadesSegunTipoPrecio(QStringLiteral("M"), 3), QStringLiteral("3 PIEZA"));
    EXPECT_EQ(h->dameUAdqEmb(QStringLiteral("NADA")), 1);
}

TEST_F(Nombres, ActualizaPrecioRespetaFechasYFallaAnteUnaFilaBloqueada)
{
    articulo(QStringLiteral("A"), {{QStringLiteral("PRECIO"), 10.0}, {QStringLiteral("PRECANTF"), 20260110}});
    EXPECT_TRUE(h->actualizaPrecio(QStringLiteral("A"), 0, 20260101));
    EXPECT_FALSE(h->actualizaPrecio(QStringLiteral("A"), 12, 20260109));
    EXPECT_TRUE(h->actualizaPrecio(QStringLiteral("A"), 12, 20260110));
    auto a = fila(QStringLiteral("select Precio, PrecAnt1 from %1 where Codigo='A'").arg(tabla("ARTIC_")));
    EXPECT_MONTO(a.value("PRECIO").toDouble(), 12);
    EXPECT_MONTO(a.value("PRECANT1").toDouble(), 10);

    // A second attachment holds the row.
    auto otra = prueba::abreLocal(db().databaseName());
    FbTransaction trOtra(*otra);
    FbQuery qOtra(*otra, &trOtra);
    qOtra.setSQL(QStringLiteral("update %1 set Nombre='Bloqueo' where Codigo='A'").arg(tabla("ARTIC_")));
    qOtra.execute();
    const int errores = bitacora().size();
    EXPECT_FALSE(h->actualizaPrecio(QStringLiteral("A"), 15, 20260120));
    trOtra.rollback();
    a = fila(QStringLiteral("select Precio from %1 where Codigo='A'").arg(tabla("ARTIC_")));
    EXPECT_MONTO(a.value("PRECIO").toDouble(), 12);
    EXPECT_EQ(bitacora().size(), errores + 1);
}

TEST_F(Nombres, ExecSQLQueFallaNoEscribeYAvisa)
{
    articulo(QStringLiteral("A"));
    const auto antes = bitacora().size();
    EXPECT_THROW(h->execSQL(QStringLiteral("update %1 set NoHay=1").arg(tabla("ARTIC_"))), FbError);
    EXPECT_EQ(bitacora().size(), antes + 1);
    h->execSQL(QStringLiteral("update %1 set Nombre='Nuevo'").arg(tabla("ARTIC_")));
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1").arg(tabla("ARTIC_"))).value("NOMBRE").toString(),
              QStringLiteral("Nuevo"));
}

TEST_F(Nombres, GuardaLogAgregaLineas)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("nueva/run.log"));
    h->guardaLogenTxt(archivo, QStringLiteral("uno"));
    h->guardaLogenTxt(archivo, QStringLiteral("dos"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("uno\ndos\n"));
    EXPECT_TRUE(h->dameValdrikFile(QStringLiteral("DOCTO_")).isEmpty());

    QDir(dir.path()).mkpath(QStringLiteral("a/b"));
    QFile g(dir.filePath(QStringLiteral("a/b/factura.xml")));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    EXPECT_EQ(h->buscaArchivo(QStringLiteral("FACTURA.XML"), dir.path() + QStringLiteral("/*.*")),
              QStringLiteral("factura.xml"));
    EXPECT_TRUE(h->buscaArchivo(QStringLiteral("otra.xml"), dir.path() + QStringLiteral("/*.*")).isEmpty());
    EXPECT_TRUE(h->archivoBuscado.isEmpty());
}

TEST(RedondeaParTest, EmpatesAlPar)
{
    EXPECT_EQ(RedondeaPar(2.5, 0), 2);
    EXPECT_EQ(RedondeaPar(3.5, 0), 4);
    EXPECT_EQ(RedondeaPar(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(RedondeaPar(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RedondeaPar(1.2345678, 4), 1.2346);
    EXPECT_EQ(RedondeaPar(std::nan(""), 2), 0);
}

TEST_F(Nombres, OtraEmpresaConSusPropiosNombresDeTabla)
{
    auto otraBase = prueba::abreLocal(prueba::copiaPlantilla(QStringLiteral("otra")));
    {
        FbTransaction tr(*otraBase);
        FbQuery q(*otraBase, &tr);
        q.setSQL(QStringLiteral("create table ALMAC_BODEGAS (Codigo integer not null primary key, Nombre varchar(40))"));
        q.execute();
        tr.commit();
        q.setSQL(QStringLiteral("insert into ALMAC_BODEGAS values (1, 'Bodega de la otra')"));
        q.execute();
        tr.commit();
    }
    inserta(tabla("ALMAC_"), {{QStringLiteral("CODIGO"), 1}, {QStringLiteral("NOMBRE"), QStringLiteral("Matriz")}});
    Instalacion otra;
    otra.fAlmac = QStringLiteral("BODEGAS");
    FbTransaction tr(*otraBase);
    FbQuery q(*otraBase, &tr);
    {
        cPNombres ajeno(q, otra);
        EXPECT_EQ(ajeno.poneAlmacen(1), QStringLiteral("Bodega de la otra"));
    }
    EXPECT_EQ(h->poneAlmacen(1), QStringLiteral("Matriz"));
    h->asignarInstalacion(otra);
    EXPECT_EQ(h->poneAlmacen(1), kNoReg);  // this company has no such table
    h->asignarInstalacion(instal);
    q.close();
    tr.deshaceSinFallar();
    otraBase->close();
}

class FormaModuloPrueba : public TdBaseModuloForm {
    Q_OBJECT
public:
    using TdBaseModuloForm::TdBaseModuloForm;
};

TEST_F(Nombres, FormaDeModuloSeCreaUnaVez)
{
    RegistroClases::instancia().registraClase(QStringLiteral("FormaModuloPrueba"),
                                              [](QObject* p) -> QObject* { return new FormaModuloPrueba(p); });
    QObject* f = h->verificaFormaCreada(QStringLiteral("FormaModuloPrueba"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(h->verificaFormaCreada(QStringLiteral("FormaModuloPrueba")), f);
    EXPECT_THROW(h->verificaFormaCreada(QStringLiteral("NoExiste")), std::invalid_argument);
    delete f;
}

#include "VldponenombresTest.moc"

TEST_F(Nombres, ClienteQueNoSePuedeLeerQuedaEnLaBitacora)
{
    inserta(tabla("CLIEN_"), {{QStringLiteral("CODIGO"), 10}, {QStringLiteral("TIPOREG"), 1},
                              {QStringLiteral("NOMBRE"), QStringLiteral("Cliente Diez")}});
    ejecuta(QStringLiteral("drop table %1").arg(tabla("CLIDE_")));
    const auto antes = bitacora().size();
    EXPECT_EQ(h->poneCliente(10), kNoReg);
    const auto despues = bitacora();
    ASSERT_EQ(despues.size(), antes + 1);
    const auto e = bitacora(QStringLiteral("PANTALLA='VldPoneNombres'"));
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].value("ERROR").toString(), QStringLiteral("Error al consultar datos de Cliente"));
    EXPECT_EQ(e[0].value("DATOS").toString(), QStringLiteral("10"));
}

TEST_F(Nombres, GuardaLogSinCarpetaPosibleEscribeElRespaldo)
{
    reloj::RelojFijo fijo(QDateTime(QDate(2026, 1, 31), QTime(8, 5, 9)));
    QTemporaryDir dir;
    QFile estorbo(dir.filePath(QStringLiteral("archivo")));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    const QString respaldo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logError.txt"));
    QFile r(respaldo);
    const qint64 antes = r.exists() ? r.size() : 0;
    // A file stands where the folder should be: neither the folder nor the log can be made.
    h->guardaLogenTxt(dir.filePath(QStringLiteral("archivo/sub/run.log")), QStringLiteral("paso 3"));
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    r.seek(antes);
    const QString agregado = QString::fromUtf8(r.readAll());
    r.close();
    if (antes == 0) QFile::remove(respaldo);
    EXPECT_TRUE(agregado.contains(QStringLiteral("Empresa: ") + EmpresaActual)) << agregado.toStdString();
    EXPECT_TRUE(agregado.contains(QStringLiteral("Ult. Dato: paso 3")));
    EXPECT_TRUE(agregado.contains(QStringLiteral("Fecha-Hora: 31/ene/2026 08:05:09")));
    EXPECT_TRUE(agregado.contains(QStringLiteral("18752 - ")));
}

TEST_F(Nombres, LineaYConceptoDeSalidaDeInsumos)
{
    // The supplies copies live under their own name parts; the statement still runs on
    // the helper's query.
    instal.fIFami = QStringLiteral("LINEASINS");
    instal.fICSal = QStringLiteral("CSALIDASINS");
    ejecuta(QStringLiteral("create table %1 (CenCos integer, Depto integer, Nombre varchar(40))")
                .arg(instal.nombreTabla(QStringLiteral("FAMIL_"), BaseTablas::Insumos)));
    ejecuta(QStringLiteral("insert into %1 values (4, 0, 'Carnes')")
                .arg(instal.nombreTabla(QStringLiteral("FAMIL_"), BaseTablas::Insumos)));
    ejecuta(QStringLiteral("create table %1 (Codigo integer, Nombre varchar(40))")
                .arg(instal.nombreTabla(QStringLiteral("CSALI_"), BaseTablas::Insumos)));
    ejecuta(QStringLiteral("insert into %1 values (2, 'Merma')")
                .arg(instal.nombreTabla(QStringLiteral("CSALI_"), BaseTablas::Insumos)));
    EXPECT_EQ(h->poneFamilia(4, 0), kNoReg);
    h->usaInsumos = true;
    EXPECT_EQ(h->poneFamilia(4, 0), QStringLiteral("Carnes"));
    EXPECT_EQ(h->poneConcSalida(2), QStringLiteral("Merma"));
}
