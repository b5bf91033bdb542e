// The satellites of a customer: special prices, other taxes, income history and the
// name composed from its parts.
#include "EmpresaObjetosDatos.h"
#include "catalogs/ClienteMaestro.h"
#include "catalogs/PreciosEspeciales.h"
#include "catalogs/SatelitesCliente.h"
#include "platform/reloj/Reloj.h"

namespace {

class SatelitesClienteTest : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        for (const char* t : {"DSCAS_", "CLIOI_", "CATOI_"}) ejecuta(QStringLiteral("delete from %1").arg(tabla(t)));
    }
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

TEST_F(SatelitesClienteTest, preciosEspecialesPideArticuloYDerechoYReemplazaSuRenglon)
{
    ejecuta(QStringLiteral("delete from %1 where Codigo = 'TORN-1'").arg(tabla("ARTIC_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre) values ('TORN-1', 'TORNILLO')").arg(tabla("ARTIC_")));
    preciosespeciales::Precio p;
    p.articulo = QStringLiteral(" TORN-1 ");
    p.fecAlta = 20260304;
    p.fecVtoIni = 20260301;
    p.fecVtoFin = 20261231;
    p.precio = 100;
    p.descto1 = 10;
    p.descto2 = 5;
    p.texto1 = QStringLiteral("PRONTO PAGO");
    p.activo = false;

    EXPECT_THROW(preciosespeciales::graba(db(), 3, p, false), ErrorCliente);
    preciosespeciales::Precio vacio = p;
    vacio.articulo = QString();
    EXPECT_THROW(preciosespeciales::graba(db(), 3, vacio, true), ErrorCliente);
    preciosespeciales::Precio otro = p;
    otro.articulo = QStringLiteral("NOEXISTE");
    EXPECT_THROW(preciosespeciales::graba(db(), 3, otro, true), ErrorCliente);
    EXPECT_TRUE(preciosespeciales::lista(db(), 3).isEmpty());

    ejecuta(QStringLiteral("insert into %1 (Cliente, Articulo, Descto03, txtDescto03) values (3, 'TORN-1', 7, 'X')")
                .arg(tabla("DSCAS_")));
    preciosespeciales::graba(db(), 3, p, true);
    const auto l = preciosespeciales::lista(db(), 3);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].articulo, "TORN-1");
    EXPECT_EQ(l[0].nombreArticulo, "TORNILLO");
    EXPECT_FALSE(l[0].activo);
    EXPECT_EQ(l[0].texto1, "PRONTO PAGO");
    const auto r = fila(QStringLiteral("select * from %1").arg(tabla("DSCAS_")));
    EXPECT_TRUE(r["DESCTO03"].isNull());
    EXPECT_EQ(r["TXTDESCTO03"].toString(), "X");  // not the panel's
    EXPECT_EQ(r["MUSUARIO"].toString(), "ANA");

    EXPECT_THROW(preciosespeciales::borra(db(), 3, "TORN-1", false), ErrorCliente);
    preciosespeciales::borra(db(), 3, "TORN-1", true);
    EXPECT_TRUE(preciosespeciales::lista(db(), 3).isEmpty());

    EXPECT_NEAR(preciosespeciales::precioCalculado(100, 10, 5, true), 85.0, 1e-9);
    EXPECT_NEAR(preciosespeciales::precioCalculado(100, 10, 5, false), 85.5, 1e-9);
}

TEST_F(SatelitesClienteTest, otrosImpuestosSoloLosDelClienteYCambiosConDerecho)
{
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, TIPO) values (4, 'ISH', 0)").arg(tabla("CATOI_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, TIPO) values (5, 'RET ISR', 1)").arg(tabla("CATOI_")));
    EXPECT_TRUE(otrosimpuestos::lista(db(), 3).isEmpty());  // no placeholder row to type into
    otrosimpuestos::agrega(db(), 3, 4);
    EXPECT_THROW(otrosimpuestos::cambia(db(), 3, 4, 5, false), ErrorCliente);
    otrosimpuestos::cambia(db(), 3, 4, 5, true);
    auto l = otrosimpuestos::lista(db(), 3);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].codigo, 5);
    EXPECT_EQ(otrosimpuestos::nombreTipo(l[0].tipo), "Retención");
    EXPECT_THROW(otrosimpuestos::borra(db(), 3, 5, false), ErrorCliente);
    otrosimpuestos::borra(db(), 3, 5, true);
    EXPECT_TRUE(otrosimpuestos::lista(db(), 3).isEmpty());
}

TEST_F(SatelitesClienteTest, dosIngresosDelMismoDiaTomanRenglonesDistintos)
{
    generaTablas({"FCLHI_"});
    EXPECT_EQ(ingresoscliente::agrega(db(), 3, 20260301, 1000), 1);
    EXPECT_EQ(ingresoscliente::agrega(db(), 3, 20260301, 500), 2);
    EXPECT_EQ(ingresoscliente::agrega(db(), 3, 20260302, 700), 1);
    EXPECT_EQ(ingresoscliente::agrega(db(), 4, 20260301, 10), 1);
    EXPECT_THROW(ingresoscliente::cambia(db(), 3, 20260301, 2, 20260301, 1, false), ErrorCliente);
    ingresoscliente::cambia(db(), 3, 20260301, 2, 20260301, 550, true);
    const auto l = ingresoscliente::lista(db(), 3);
    ASSERT_EQ(l.size(), 3);
    EXPECT_MONTO(l[1].ingreso, 550);
    EXPECT_THROW(ingresoscliente::borra(db(), 3, 20260301, 1, false), ErrorCliente);
}

TEST(NombreCompuesto, soloLasPartesConTextoConUnBlanco)
{
    struct Caso {
        const char *n, *p, *m, *esperado;
    };
    const Caso casos[] = {{"JUAN", "PEREZ", "LOPEZ", "JUAN PEREZ LOPEZ"},
                          {"", "PEREZ", "", "PEREZ"},
                          {" JUAN ", "", " LOPEZ", "JUAN LOPEZ"},
                          {"", "", "", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(ClienteMaestro::nombreCompuesto(QString::fromUtf8(c.n), QString::fromUtf8(c.p), QString::fromUtf8(c.m)),
                  QString::fromUtf8(c.esperado));
}

}  // namespace

namespace {

TEST(RfcCaracteres, unMensajePorCadaCaracterNoPermitidoEnSuOrden)
{
    EXPECT_TRUE(ClienteMaestro::erroresRfc(QStringLiteral("PEGJ800101AB1")).isEmpty());
    EXPECT_EQ(ClienteMaestro::erroresRfc(QStringLiteral("PE-GJ 8001.01@")),
              (QStringList{QStringLiteral("El RFC No Puede Contener @"), QStringLiteral("El RFC No Puede Contener ."),
                           QStringLiteral("El RFC No Puede Contener -"),
                           QStringLiteral("El RFC No Puede Contener Espacios")}));
    EXPECT_EQ(ClienteMaestro::erroresRfc(QStringLiteral("¿AB?¡!$%")).size(), 6);
}

}  // namespace

namespace {

class SatelitesCuentas : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        ejecuta(QStringLiteral("delete from %1").arg(tabla("CONCF_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("CLIEM_")));
    }
};

TEST_F(SatelitesCuentas, cuentasPorTipoDeDocumentoYCambiosConDerecho)
{
    cuentascliente::graba(db(), 12, 600, QStringLiteral("1105-01"), QStringLiteral("4101"), false);  // first row: allowed
    cuentascliente::graba(db(), 12, 800, QStringLiteral("4102"), QStringLiteral("1105-01"), true);
    EXPECT_EQ(cuentascliente::lee(db(), 12, 600).cargo, "1105-01");
    EXPECT_EQ(cuentascliente::lee(db(), 12, 800).cargo, "4102");  // returns kept apart from invoices
    EXPECT_FALSE(cuentascliente::lee(db(), 13, 600).existe);
    EXPECT_THROW(cuentascliente::graba(db(), 12, 600, QStringLiteral("X"), QStringLiteral("Y"), false), ErrorCliente);
    cuentascliente::graba(db(), 12, 600, QStringLiteral("1105-02"), QStringLiteral("4101"), true);
    EXPECT_EQ(cuentascliente::lee(db(), 12, 600).cargo, "1105-02");
    EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Fuente = 3 and CodAux = 12").arg(tabla("CONCF_"))), 2);
}

TEST_F(SatelitesCuentas, correosAltaLibreCambiosConDerechoYFallaConSuMensaje)
{
    correoscliente::graba(db(), 12, QString(), {QStringLiteral("a@x.mx"), QStringLiteral("www.x.mx"), QString()}, false);
    EXPECT_THROW(correoscliente::graba(db(), 12, QStringLiteral("a@x.mx"), {QStringLiteral("b@x.mx"), {}, {}}, false),
                 ErrorCliente);
    correoscliente::graba(db(), 12, QStringLiteral("a@x.mx"), {QStringLiteral("b@x.mx"), {}, {}}, true);
    auto l = correoscliente::lista(db(), 12);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].email, "b@x.mx");
    try {
        correoscliente::graba(db(), 12, QString(), {QStringLiteral("b@x.mx"), {}, {}}, true);  // the same key again
        ADD_FAILURE();
    } catch (const ErrorCliente& e) {
        EXPECT_TRUE(e.mensaje.startsWith(QStringLiteral("Error al intentar guardar el correo electronico o la pagina")));
    }
    EXPECT_THROW(correoscliente::borra(db(), 12, QStringLiteral("b@x.mx"), false), ErrorCliente);
    correoscliente::borra(db(), 12, QStringLiteral("b@x.mx"), true);
    EXPECT_TRUE(correoscliente::lista(db(), 12).isEmpty());
}

}  // namespace

namespace {

class CuentasBancarias : public EmpresaObjetosDatos {};

TEST_F(CuentasBancarias, unaCuentaSinNumeroSeRechazaYCambiarElNumeroMueveElRenglon)
{
    ejecuta(QStringLiteral("delete from %1").arg(tabla("CLIBC_")));
    EXPECT_THROW(cuentasbancarias::graba(db(), 4, QString(), {QStringLiteral("  "), QStringLiteral("BANCO")}), ErrorCliente);
    cuentasbancarias::Cuenta c{QStringLiteral("0123"), QStringLiteral("BANCO NORTE")};
    c.principal = true;
    c.fechaApertura = 20250110;
    cuentasbancarias::graba(db(), 4, QString(), c);
    cuentasbancarias::Cuenta otra{QStringLiteral("0999"), QStringLiteral("BANCO SUR")};
    otra.principal = true;  // nothing keeps a single main account
    cuentasbancarias::graba(db(), 4, QString(), otra);
    c.cuenta = QStringLiteral("0124");
    cuentasbancarias::graba(db(), 4, QStringLiteral("0123"), c);
    auto l = cuentasbancarias::lista(db(), 4);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].cuenta, "0124");
    EXPECT_EQ(l[0].fechaApertura, 20250110);
    EXPECT_TRUE(l[0].principal && l[1].principal);
    EXPECT_THROW(cuentasbancarias::graba(db(), 4, QString(), otra), FbError);  // the same account twice
    cuentasbancarias::borra(db(), 4, QStringLiteral("0999"));
    EXPECT_EQ(cuentasbancarias::lista(db(), 4).size(), 1);
}

}  // namespace
