// The customer record: the checks of a save, what reaches the tables under each set of
// rights, one unit of work for the credit row, the status history and the record, and
// the code a new customer is offered.
#include "EmpresaObjetosDatos.h"
#include "catalogs/ClienteMaestro.h"
#include "platform/reloj/Reloj.h"

namespace {

class ClienteMaestroTest : public EmpresaObjetosDatos {
public:
    void opcionUsuario(const QString& clave, const QString& valor)
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, QString()).WriteString(UsuarioActual, clave, valor);
    }

protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        adminAntes = Administrador;
        Administrador = 0;
        generaTablas({"FCLAB_", "CONSC_", "FCENT_"});
        ejecuta(QStringLiteral("delete from %1").arg(tabla("CLIEN_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("CLIAD_")));
        ejecuta(QStringLiteral("delete from %1").arg(tabla("FCLAB_")));
        instal.restValidarRFCClientes = 1;
        instal.restValidarCURPDuplicadas = 0;
        instal.restLimiteCreditoxEmpresa = 0;
        instal.FEUsar = 0;
    }
    void TearDown() override
    {
        Administrador = adminAntes;
        EmpresaObjetosDatos::TearDown();
    }
    void clienteGuardado(int codigo, const QString& nombre, int sucursalFin = 0, const QString& curp = QString())
    {
        ejecuta(QStringLiteral("insert into %1 (Codigo, TipoReg, Nombre, Pais, RFC, CURP, Tipo, Limite, DiasCred, "
                               "FinNoSucursal, Status, FecAlt) values (%2, 2, '%3', 1, 'AAA010101AAA', '%4', 1, 100, 10, "
                               "%5, 0, 20250101)")
                    .arg(tabla("CLIEN_"))
                    .arg(codigo)
                    .arg(nombre, curp)
                    .arg(sucursalFin));
    }
    static DerechosCliente todos()
    {
        DerechosCliente d;
        d.modificar = d.modificarTipo = d.modificarLimite = d.cualquierSucursal = true;
        return d;
    }
    // A valid new customer the cases spoil one way each.
    void llenaNuevo(ClienteMaestro& c)
    {
        c.pon("Nombre", QStringLiteral("JUAN PEREZ"));
        c.pon("Pais", 1);
        c.pon("RFC", QStringLiteral("PEGJ800101AB1"));
        c.pon("CURP", QStringLiteral("PEGJ800101HDFRRN01"));
        c.pon("Status", 3);
        c.pon("FechaBaja", 20260301);
        c.diasCred = 30;
        c.limite = 5000;
        c.limiteCambiado = true;
    }
    int filasDe(const char* t) { return cuenta(QStringLiteral("select count(*) from %1").arg(tabla(t))); }

    int adminAntes = 0;
    reloj::RelojFijo reloj{QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))};
};

struct CasoRechazo {
    const char* nombre;
    std::function<void(ClienteMaestroTest*, ClienteMaestro&)> prepara;
    const char* mensaje;
    const char* campo;
};

TEST_F(ClienteMaestroTest, cadaRechazoMuestraSuMensajeYNoEscribeNada)
{
    enciendeModulo(QStringLiteral("DODIVES"));
    instal.restLimiteCreditoxEmpresa = 1;  // the credit row would be written first
    clienteGuardado(15, "OTRO", 0, "CURPREPETIDA000001");
    const std::vector<CasoRechazo> casos = {
        {"rfc de 11 sin guiones", [](auto*, ClienteMaestro& c) { c.pon("RFC", QStringLiteral("PEG-J8001-01A")); },
         "La Longitud del RFC es incorrecto, Verifique!", "RFC"},
        {"rfc de 14", [](auto*, ClienteMaestro& c) { c.pon("RFC", QStringLiteral("PEGJ800101AB12")); },
         "La Longitud del RFC es incorrecto, Verifique!", "RFC"},
        {"rfc vacio", [](auto*, ClienteMaestro& c) { c.pon("RFC", QStringLiteral("  ")); },
         "No es posible guardar datos, verifique Pais y/o RFC de Cliente.", "PAIS"},
        {"sin pais", [](auto*, ClienteMaestro& c) { c.pon("Pais", 0); },
         "No es posible guardar datos, verifique Pais y/o RFC de Cliente.", "PAIS"},
        {"curp de otro cliente",
         [](auto*, ClienteMaestro& c) {
             instal.restValidarCURPDuplicadas = 1;
             c.pon("CURP", QStringLiteral("CURPREPETIDA000001 "));
         },
         "La CURP ya existe y esta asignado al cliente: 15", "CURP"},
        {"curp vacia exigida",
         [](auto*, ClienteMaestro& c) {
             instal.restValidarCURPDuplicadas = 1;
             c.pon("CURP", QString());
         },
         "Favor de indicar la CURP", "CURP"},
        {"cuenta de tres digitos",
         [](auto*, ClienteMaestro& c) {
             instal.FEUsar = 1;
             c.pon("NumCtaPago", QStringLiteral("1234, 567"));
         },
         "Atención, el no. de cuenta 567 para Metodo de Pago debe ser estrictamente de 4 digitos o vacia, verifique.",
         "NUMCTAPAGO"},
        {"domicilio obligatorio",
         [](ClienteMaestroTest* t, ClienteMaestro&) {
             t->opcionUsuario(QStringLiteral("Mantenimiento a Clientes: Obligatorio Domicilio"), QStringLiteral("Si"));
         },
         "Se requiere indicar la Dirección, favor de verificar", "Domicilio"},
        {"nombre obligatorio de persona fisica",
         [](ClienteMaestroTest* t, ClienteMaestro&) {
             t->opcionUsuario(QStringLiteral("Mantenimiento a Clientes: Obligatorio Nombre"), QStringLiteral("si"));
         },
         "Se requiere indicar el Nombre, favor de verificar", "AdNombre"},
        {"codigo postal obligatorio",
         [](ClienteMaestroTest* t, ClienteMaestro&) {
             t->opcionUsuario(QStringLiteral("Mantenimiento a Clientes: Obligatorio CP"), QStringLiteral("S"));
         },
         "Se requiere indicar el Código Postal, favor de verificar", "CodPos"},
        {"limite obligatorio",
         [](ClienteMaestroTest* t, ClienteMaestro& c) {
             t->opcionUsuario(QStringLiteral("Mantenimiento a Clientes: Obligatorio Limite Credito"), QStringLiteral("Si"));
             c.limite = 0;
         },
         "Se requiere indicar el Límite de Crédito, favor de verificar", "Limite"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        instal.restValidarCURPDuplicadas = 0;
        instal.FEUsar = 0;
        ClienteMaestro c(db(), todos());
        EXPECT_FALSE(c.carga(40));
        llenaNuevo(c);
        caso.prepara(this, c);
        try {
            c.graba();
            ADD_FAILURE() << "saved";
        } catch (const ErrorCliente& e) {
            EXPECT_EQ(e.mensaje, QString::fromUtf8(caso.mensaje));
            EXPECT_EQ(e.campo, QString::fromUtf8(caso.campo));
        }
        EXPECT_EQ(cuenta(QStringLiteral("select count(*) from %1 where Codigo = 40").arg(tabla("CLIEN_"))), 0);
        EXPECT_EQ(filasDe("CLIAD_"), 0);
        EXPECT_EQ(filasDe("FCLAB_"), 0);
        // the options of one case do not carry into the next
        for (const char* o : {"Domicilio", "Nombre", "CP", "Limite Credito"})
            opcionUsuario(QStringLiteral("Mantenimiento a Clientes: Obligatorio %1").arg(QLatin1String(o)),
                          QStringLiteral("No"));
    }
}

TEST_F(ClienteMaestroTest, otraSucursalSinDerechoSeRechazaYLaSucursalCeroSiempreSeGuarda)
{
    clienteGuardado(20, "DE LA CINCO", 5);
    clienteGuardado(21, "SIN SUCURSAL", 0);
    DerechosCliente d = todos();
    d.cualquierSucursal = false;
    d.sucursalUsuario = 2;
    ClienteMaestro c(db(), d);
    ASSERT_TRUE(c.carga(20));
    c.pon("Nombre", QStringLiteral("CAMBIADO"));
    try {
        c.graba();
        ADD_FAILURE();
    } catch (const ErrorCliente& e) {
        EXPECT_EQ(e.mensaje, "No tiene privilegios para modificar clientes de otra sucursal.");
    }
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 20").arg(tabla("CLIEN_")))["NOMBRE"], "DE LA CINCO");
    ASSERT_TRUE(c.carga(21));
    c.pon("Nombre", QStringLiteral("CAMBIADO"));
    c.graba();
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 21").arg(tabla("CLIEN_")))["NOMBRE"], "CAMBIADO");
}

TEST_F(ClienteMaestroTest, unaFallaAlGrabarNoDejaCreditoNiHistorialYConservaLoCapturado)
{
    enciendeModulo(QStringLiteral("DODIVES"));
    instal.restLimiteCreditoxEmpresa = 1;
    clienteGuardado(41, "ANTES");
    ClienteMaestro c(db(), todos());
    ASSERT_TRUE(c.carga(41));
    llenaNuevo(c);  // status 3 from 0: a history line is due
    // longer than the column: the record's insert fails after the credit and history rows
    const QString largo(120, QLatin1Char('X'));
    c.pon("Nombre", largo);
    EXPECT_THROW(c.graba(), FbError);
    EXPECT_EQ(fila(QStringLiteral("select Nombre, Status from %1 where Codigo = 41").arg(tabla("CLIEN_")))["NOMBRE"].toString(),
              "ANTES");
    EXPECT_EQ(filasDe("CLIAD_"), 0);
    EXPECT_EQ(filasDe("FCLAB_"), 0);
    EXPECT_FALSE(c.esNuevo());
    EXPECT_EQ(c.valor("Nombre").toString(), largo);
    EXPECT_EQ(c.valor("Status").toInt(), 3);
    EXPECT_EQ(c.diasCred, 30);
    EXPECT_TRUE(c.limiteCambiado);

    // corrected, the same object saves everything together
    c.pon("Nombre", QStringLiteral("JUAN PEREZ"));
    c.graba();
    EXPECT_EQ(fila(QStringLiteral("select Status from %1 where Codigo = 41").arg(tabla("CLIEN_")))["STATUS"].toInt(), 3);
    const auto credito = fila(QStringLiteral("select * from %1").arg(tabla("CLIAD_")));
    EXPECT_EQ(credito["DIASCRED"].toInt(), 30);
    EXPECT_MONTO(credito["LIMITE"].toDouble(), 5000);
    const auto h = filas(QStringLiteral("select * from %1").arg(tabla("FCLAB_")));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0]["TIPOMOVTO"].toInt(), 3);
    EXPECT_EQ(h[0]["FECHA"].toInt(), 20260301);
    EXPECT_EQ(h[0]["RENGLON"].toInt(), 1);
}

TEST_F(ClienteMaestroTest, elHistorialDeStatusSoloCreceCuandoElStatusCambia)
{
    enciendeModulo(QStringLiteral("DODIVES"));
    clienteGuardado(30, "ACTIVO");
    ClienteMaestro c(db(), todos());
    ASSERT_TRUE(c.carga(30));
    c.graba();  // still 0: a new active customer writes nothing
    EXPECT_EQ(filasDe("FCLAB_"), 0);
    c.pon("Status", 3);
    c.pon("FechaBaja", 20260302);
    c.graba();
    c.graba();  // no change
    EXPECT_EQ(filasDe("FCLAB_"), 1);
    c.pon("Status", 0);
    c.graba();
    const auto h = filas(QStringLiteral("select * from %1 order by Renglon").arg(tabla("FCLAB_")));
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[1]["RENGLON"].toInt(), 2);
    EXPECT_EQ(h[1]["TIPOMOVTO"].toInt(), 0);
    EXPECT_EQ(h[1]["FECHA"].toInt(), 20250101);  // back to active: the registration date
    EXPECT_EQ(h[1]["HORA"].toInt(), 90507);
}

struct CasoDerechos {
    bool modificar, tipo, limite;
    const char* nombre;  // expected after the save
    int tipoCliente;
    double limiteCredito;
    bool refusado;
};

TEST_F(ClienteMaestroTest, losDerechosDecidenQueColumnasLlegan)
{
    const CasoDerechos casos[] = {
        {true, false, false, "NUEVO NOMBRE", 7, 100, false},  // the limit needs its own right
        {true, true, true, "NUEVO NOMBRE", 7, 900, false},
        {false, true, false, "ORIGINAL", 7, 100, false},
        {false, false, true, "ORIGINAL", 1, 900, false},
        {false, true, true, "ORIGINAL", 7, 900, false},
        {false, false, false, "ORIGINAL", 1, 100, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(::testing::Message() << k.modificar << k.tipo << k.limite);
        ejecuta(QStringLiteral("delete from %1").arg(tabla("CLIEN_")));
        clienteGuardado(50, "ORIGINAL");
        DerechosCliente d;
        d.modificar = k.modificar;
        d.modificarTipo = k.tipo;
        d.modificarLimite = k.limite;
        d.cualquierSucursal = true;
        ClienteMaestro c(db(), d);
        ASSERT_TRUE(c.carga(50));
        c.pon("Nombre", QStringLiteral("NUEVO NOMBRE"));
        c.pon("Tipo", 7);
        c.limite = 900;
        c.limiteCambiado = true;
        if (k.refusado) {
            EXPECT_THROW(c.graba(), ErrorCliente);
        } else {
            c.graba();
        }
        const auto r = fila(QStringLiteral("select Nombre, Tipo, Limite from %1 where Codigo = 50").arg(tabla("CLIEN_")));
        EXPECT_EQ(r["NOMBRE"].toString(), QString::fromUtf8(k.nombre));
        EXPECT_EQ(r["TIPO"].toInt(), k.tipoCliente);
        EXPECT_MONTO(r["LIMITE"].toDouble(), k.limiteCredito);
    }
}

TEST_F(ClienteMaestroTest, conCreditoPorEmpresaElDerechoDeLimiteSoloGrabaElCredito)
{
    instal.restLimiteCreditoxEmpresa = 1;
    clienteGuardado(55, "ORIGINAL");
    DerechosCliente d;
    d.modificarLimite = true;
    d.cualquierSucursal = true;
    ClienteMaestro c(db(), d);
    ASSERT_TRUE(c.carga(55));
    EXPECT_EQ(c.diasCred, 0);  // no credit row yet
    c.pon("Nombre", QStringLiteral("OTRO"));
    c.diasCred = 15;
    c.graba();  // the limit was not changed: only the days
    auto r = fila(QStringLiteral("select * from %1 where Codigo = 55").arg(tabla("CLIAD_")));
    EXPECT_EQ(r["DIASCRED"].toInt(), 15);
    EXPECT_TRUE(r["LIMITE"].isNull());
    c.limite = 2500;
    c.limiteCambiado = true;
    c.graba();
    r = fila(QStringLiteral("select * from %1 where Codigo = 55").arg(tabla("CLIAD_")));
    EXPECT_MONTO(r["LIMITE"].toDouble(), 2500);
    EXPECT_EQ(fila(QStringLiteral("select Nombre from %1 where Codigo = 55").arg(tabla("CLIEN_")))["NOMBRE"].toString(),
              "ORIGINAL");
}

TEST_F(ClienteMaestroTest, laActualizacionDejaFueraLoQueLaPantallaNoEscribe)
{
    clienteGuardado(60, "UNO");
    ejecuta(QStringLiteral("update %1 set TblInter = 4, DarCredito = 'S', Saludo = 'HOLA', IDFiscal = 'X1' where Codigo = 60")
                .arg(tabla("CLIEN_")));
    ClienteMaestro c(db(), todos());
    ASSERT_TRUE(c.carga(60));
    c.pon("TblInter", 9);
    c.pon("DarCredito", QStringLiteral("N"));
    c.pon("Saludo", QStringLiteral("ADIOS"));
    c.graba();
    const auto r = fila(QStringLiteral("select * from %1 where Codigo = 60").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["TBLINTER"].toInt(), 4);
    EXPECT_EQ(r["DARCREDITO"].toString(), "S");
    EXPECT_EQ(r["SALUDO"].toString(), "HOLA");
    EXPECT_EQ(r["IDFISCAL"].toString(), "X1");
}

TEST_F(ClienteMaestroTest, cuentasRfcConGuionesYFechaDeAltaAlGrabar)
{
    instal.FEUsar = 1;
    ClienteMaestro c(db(), todos());
    c.carga(70);
    llenaNuevo(c);
    c.pon("RFC", QStringLiteral("PEGJ-800101-AB1"));  // 13 without the dashes
    c.pon("NumCtaPago", QStringLiteral("1234, ,,5678"));
    c.pon("FecAlt", 0);
    c.graba();
    const auto r = fila(QStringLiteral("select * from %1 where Codigo = 70").arg(tabla("CLIEN_")));
    EXPECT_EQ(r["NUMCTAPAGO"].toString(), "1234,5678");
    EXPECT_EQ(r["FECALT"].toInt(), 20260304);
    EXPECT_EQ(r["TIPOREG"].toInt(), 2);
    EXPECT_EQ(r["STATUS"].toInt(), 0);  // a new customer starts active
    // 12 characters pass too, and with the check off an empty one does
    ClienteMaestro d(db(), todos());
    d.carga(71);
    llenaNuevo(d);
    d.pon("RFC", QStringLiteral("PEG800101AB1"));
    EXPECT_NO_THROW(d.graba());
    instal.restValidarRFCClientes = 0;
    ClienteMaestro e(db(), todos());
    e.carga(72);
    llenaNuevo(e);
    e.pon("RFC", QString());
    EXPECT_NO_THROW(e.graba());
}

TEST_F(ClienteMaestroTest, unTextoQueNoEsNumeroNoSeGuardaComoCero)
{
    ClienteMaestro c(db(), todos());
    c.carga(80);
    EXPECT_THROW(c.pon("NoExt", QStringLiteral("12B")), ErrorCliente);
    EXPECT_THROW(c.pon("Limite", QStringLiteral("1,000")), ErrorCliente);
    c.pon("NoExt", QStringLiteral(" 12 "));
    EXPECT_EQ(c.valor("NoExt").toInt(), 12);
    c.pon("Limite", QStringLiteral("1500.50"));
    EXPECT_DOUBLE_EQ(c.valor("Limite").toDouble(), 1500.5);
}

TEST_F(ClienteMaestroTest, borrarRechazaUnClienteConMovimientos)
{
    clienteGuardado(90, "CON MOVIMIENTOS");
    clienteGuardado(91, "SIN MOVIMIENTOS");
    ejecuta(QStringLiteral("insert into %1 (Cliente, Referencia, Fecha, Renglon, Tipo) values (90, 'F1', 20260101, 1, 1)")
                .arg(tabla("CCMOV_")));
    ClienteMaestro c(db(), todos());
    ASSERT_TRUE(c.carga(90));
    try {
        c.borra();
        ADD_FAILURE();
    } catch (const ErrorCliente& e) {
        EXPECT_EQ(e.titulo, "NO SE PUEDE BORRAR");
    }
    ASSERT_TRUE(c.carga(91));
    c.borra();
    EXPECT_EQ(filasDe("CLIEN_"), 1);
}

TEST_F(ClienteMaestroTest, codigoPropuestoSiguienteOEnElRangoDeLaSucursal)
{
    EXPECT_EQ(ClienteMaestro::proponCodigo(db(), false, 0, 2026), 1);
    clienteGuardado(7, "A");
    clienteGuardado(2001, "B");
    EXPECT_EQ(ClienteMaestro::proponCodigo(db(), false, 0, 2026), 2002);
    ejecuta(QStringLiteral("insert into %1 (sucursal, annio, tipo, inicio, final) values (3, 2026, 1, 2000, 2002)")
                .arg(tabla("CONSC_")));
    ejecuta(QStringLiteral("insert into %1 (sucursal, annio, tipo, inicio, final) values (4, 2026, 0, 5000, 5999)")
                .arg(tabla("CONSC_")));
    EXPECT_EQ(ClienteMaestro::proponCodigo(db(), true, 3, 2026), 2002);
    EXPECT_EQ(ClienteMaestro::proponCodigo(db(), true, 4, 2026), 5000);
    EXPECT_EQ(ClienteMaestro::proponCodigo(db(), true, 3, 2025), 0);  // no range that year
    clienteGuardado(2002, "C");
    EXPECT_THROW(ClienteMaestro::proponCodigo(db(), true, 3, 2026), ErrorCliente);
}

}  // namespace
