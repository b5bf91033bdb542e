#include "platform/db/FbDatabase.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "runtime/THModulos.h"
#include "runtime/TdBaseModuloForm.h"
#include "settings/Vldinsta.h"
#include "PruebaBD.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ModuloDatos : public ::testing::Test {
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDMValdrik>();
        UsuarioActual = "CAJERO";
        EmpresaActual = "EMPRESA1";
        SistemaActual = "Valdrik";
        Administrador = 0;
    }
    void TearDown() override { dm.reset(); }

    int filasRegistro(FbDatabase& db, const QString& condicion = "1=1")
    {
        FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
        FbQuery q(db, &tr);
        q.setSQL("select count(*) as N from GRSIS_GRSIS where " + condicion);
        q.open();
        return q.fieldByName("N").asInteger();
    }

    std::unique_ptr<TDMValdrik> dm;
    mensajes::CapturaMensajes captura;
};

TEST_F(ModuloDatos, elRegistroDeConexionViveMientrasEstaConectado)
{
    const QString archivo = prueba::copiaPlantilla();
    ASSERT_TRUE(dm->AbrirBD(":" + archivo));
    Administrador = 1;
    dm->registraConexionSistema(*dm->IBQuery2);

    auto otra = prueba::abreLocal(archivo);
    EXPECT_EQ(filasRegistro(*otra), 1);
    EXPECT_EQ(filasRegistro(*otra, "UsuarioSistema = 'A-CAJERO' and empresa = 'EMPRESA1' "
                                   "and SisVersion = 2026 and Sistema = 'Valdrik'"), 1);
    dm->desconectaDataBase();
    EXPECT_FALSE(dm->IBBasesD1->connected());
    EXPECT_EQ(filasRegistro(*otra), 0);
}

TEST_F(ModuloDatos, alRegistrarseBorraLasConexionesQueYaNoExisten)
{
    const QString archivo = prueba::copiaPlantilla();
    ASSERT_TRUE(dm->AbrirBD(archivo));
    dm->registraConexionSistema(*dm->IBQuery2);
    dm->IBBasesD1->ejecuta("insert into GRSIS_GRSIS (IdConexion, UsuarioSistema) values (987654, 'FANTASMA')");
    auto otra = prueba::abreLocal(archivo);
    FbTransaction tr(*otra);
    FbQuery q(*otra, &tr);
    dm->registraConexionSistema(q);
    EXPECT_EQ(filasRegistro(*otra, "UsuarioSistema = 'FANTASMA'"), 0);
    EXPECT_EQ(filasRegistro(*otra), 2);  // both live connections
}

TEST_F(ModuloDatos, abrirBDCreaSoloCuandoElArchivoNoExiste)
{
    const QString nueva = prueba::archivoNuevo("creada");
    ASSERT_TRUE(dm->AbrirBD(":" + nueva));
    EXPECT_EQ(dm->IBBasesD1->dialecto(), 1);
    dm->desconectaDataBase();

    // a file that exists but cannot be opened is reported and left as it was
    const QString danada = prueba::archivoNuevo("danada");
    QFile f(danada);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(16384, 'x'));
    f.close();
    EXPECT_FALSE(dm->AbrirBD(danada));
    EXPECT_FALSE(dm->IBBasesD1->connected());
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_TRUE(captura.textos().first().contains("No se pudo conectar")) << captura.textos().first().toStdString();
    QFile g(danada);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray(16384, 'x'));
}

TEST_F(ModuloDatos, unPaqueteCargadoRegistraSuFormaYSusPantallas)
{
    dm->cargaPaquete(QCoreApplication::applicationDirPath(), "ValdrikPrueba.so");
    ASSERT_TRUE(RegistroClases::instancia().existeClase("TdValdrikPruebaForm"));
    ASSERT_TRUE(dm->dxMDOpcionesMenu->locate({"Paquete", "Pantalla"}, {"TdValdrikPrueba", "TdPantallaPrueba"}));
    EXPECT_EQ(dm->dxMDOpcionesMenu->fieldByName("Nombre").asString(), "Pantalla de Prueba");

    std::unique_ptr<QObject> obj(RegistroClases::instancia().creaClase("TdValdrikPruebaForm"));
    auto* forma = qobject_cast<TdBaseModuloForm*>(obj.get());
    ASSERT_NE(forma, nullptr);
    EXPECT_FALSE(dm->ventanaAbierta("TdPantallaPrueba"));
    EXPECT_TRUE(forma->showForma("TdPantallaPrueba"));
    EXPECT_TRUE(dm->ventanaAbierta("TdPantallaPrueba"));
    EXPECT_FALSE(dm->ventanaAbierta("tdpantallaprueba"));  // names are case-sensitive

    forma->folioFinal = 40;
    forma->noDocto = 2;
    EXPECT_TRUE(forma->ejecutaProceso("Suma"));
    EXPECT_EQ(forma->resultadoLista, "42");
    EXPECT_FALSE(forma->ejecutaProceso("suma"));
    EXPECT_FALSE(forma->ejecutaProceso("NoExiste"));
    EXPECT_FALSE(forma->showForma("TdNoExiste"));
    EXPECT_THROW(forma->ejecutaProceso("Falla"), std::runtime_error);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "TdPantallaPrueba") w->close();
}

TEST_F(ModuloDatos, elCargadorInformaCadaPaqueteYLosQueFaltan)
{
    // a folder holding only the sales package: the other eleven are reported missing
    QDir dir(prueba::dirPruebas() + "/paquetes-" + QString::number(QCoreApplication::applicationPid()));
    dir.removeRecursively();
    ASSERT_TRUE(dir.mkpath("."));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/ValdrikVt.so", dir.filePath("ValdrikVt.so")));

    struct Reporte { QString modulo, mensaje; bool cargado; bool hiloPrincipal; };
    std::vector<Reporte> reportes;
    bool fin = false;
    auto* hilo = new THModulos();
    hilo->carpeta = dir.absolutePath();
    hilo->OnModuloActivado = [&](THModulos*, const QString& m, const QString& msg, bool c) {
        reportes.push_back({m, msg, c, QThread::currentThread() == qApp->thread()});
    };
    hilo->OnCargaFinalizada = [&](THModulos*) { fin = true; };
    hilo->setFreeOnTerminate(true);
    hilo->start();
    QTRY_VERIFY_WITH_TIMEOUT(fin, 20000);

    ASSERT_EQ(reportes.size(), 12u);
    EXPECT_EQ(reportes[0].modulo, "ValdrikRa.so");
    EXPECT_EQ(reportes[0].mensaje, "No existe el archivo ValdrikRa.so");
    EXPECT_FALSE(reportes[0].cargado);
    EXPECT_EQ(reportes[1].modulo, "ValdrikVt.so");
    EXPECT_TRUE(reportes[1].cargado) << reportes[1].mensaje.toStdString();
    EXPECT_EQ(reportes[11].mensaje, "No existe el archivo ValdrikSo.so");
    for (const auto& r : reportes) EXPECT_TRUE(r.hiloPrincipal);
    EXPECT_NE(dm->modulos[TDMValdrik::indicePaquete("Vt")], nullptr);
    EXPECT_EQ(dm->modulos[TDMValdrik::indicePaquete("Ra")], nullptr);
    EXPECT_TRUE(RegistroClases::instancia().existeClase("TdValdrikVtForm"));
    dm->descargaModulos();
    dir.removeRecursively();
}

TEST_F(ModuloDatos, unaBaseAdicionalNoTocaLaDeLaEmpresa)
{
    const QString empresa = prueba::copiaPlantilla("empresa");
    const QString otra = prueba::copiaPlantilla("otra");
    ASSERT_TRUE(dm->AbrirBD(empresa));
    EXPECT_FALSE(dm->conectaAdicional("*"));
    EXPECT_FALSE(dm->conectaAdicional("x"));
    EXPECT_TRUE(dm->conectaAdicional(":" + otra));
    EXPECT_TRUE(dm->IBBasesAdicional->connected());
    EXPECT_EQ(FbDatabase::archivo(dm->IBBasesD1->databaseName()), empresa);
    EXPECT_TRUE(dm->IBBasesD1->connected());
}

}  // namespace

namespace {

// Two workstations on one company through the private server: the account comes from
// the environment, a company that does not exist yet is created on the server, and
// each connection sees what the other commits.
TEST_F(ModuloDatos, dosEstacionesPorServidorVenLoConfirmadoPorLaOtra)
{
    qputenv("ISC_USER", "SYSDBA");
    qputenv("ISC_PASSWORD", prueba::claveServidor().toUtf8());
    const QString archivo = prueba::archivoEnServidor("empresa");
    const QString nombre = prueba::servidor() + ":" + archivo;
    ASSERT_TRUE(dm->AbrirBD(nombre)) << captura.textos().join('|').toStdString();
    EXPECT_EQ(dm->IBBasesD1->dialecto(), 1);
    dm->registraConexionSistema(*dm->IBQuery2);

    TDMValdrik otraEstacion;
    ASSERT_TRUE(otraEstacion.AbrirBD(nombre));
    otraEstacion.registraConexionSistema(*otraEstacion.IBQuery2);
    EXPECT_EQ(filasRegistro(*dm->IBBasesD1), 2);

    dm->IBBasesD1->ejecuta("create table NOTAS (ID integer not null primary key, TEXTO varchar(20))");
    dm->IBBasesD1->ejecuta("insert into NOTAS values (1, 'de la primera')");
    otraEstacion.IBBasesD1->ejecuta("insert into NOTAS values (2, 'de la segunda')");
    for (TDMValdrik* estacion : {dm.get(), &otraEstacion}) {
        FbQuery q(*estacion->IBBasesD1);
        q.setSQL("select count(*) as N from NOTAS");
        q.open();
        EXPECT_EQ(q.fieldByName("N").asInteger(), 2);
    }
    otraEstacion.desconectaDataBase();
    EXPECT_EQ(filasRegistro(*dm->IBBasesD1), 1);
    dm->desconectaDataBase();
    qunsetenv("ISC_PASSWORD");
    qunsetenv("ISC_USER");
}

TEST_F(ModuloDatos, unServidorQueRechazaLaCuentaSeInformaSinCrearNada)
{
    qputenv("ISC_PASSWORD", "equivocada");
    const QString archivo = prueba::archivoEnServidor("nunca");
    EXPECT_FALSE(dm->AbrirBD(prueba::servidor() + ":" + archivo));
    EXPECT_FALSE(QFile::exists(archivo));
    ASSERT_FALSE(captura.textos().isEmpty());
    EXPECT_TRUE(captura.textos().first().contains("No se pudo conectar"));
    qunsetenv("ISC_PASSWORD");
}

}  // namespace

namespace {

// Logging out and into a company again reuses the data module and its connection.
TEST_F(ModuloDatos, laEmpresaSeVuelveAAbrirTrasDesconectarla)
{
    EmpDBServidor.clear();
    EmpDBBaseDatos = prueba::copiaPlantilla();
    EmpresaActual = "PLANTILLA";
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(dm->conectaDataBase()) << "vez " << vez << ": " << captura.textos().join('|').toStdString();
        EXPECT_EQ(filasRegistro(*dm->IBBasesD1), 1);
        dm->desconectaDataBase();
    }
}

}  // namespace

namespace {

// A verification that could not bring a table up to its declaration is shown by the
// opening through the message function, and stays asked for at the next opening.
TEST_F(ModuloDatos, unaVerificacionIncompletaSeMuestraYQuedaPendiente)
{
    EmpDBServidor.clear();
    EmpDBBaseDatos = prueba::copiaPlantilla();
    EmpresaActual = "PLANTILLA";
    auto leeVerifica = [](FbDatabase& db) {
        return TIniFirebird(EmpresaActual, &db, QStringLiteral("Valdrik.exe"))
            .ReadString(asCapitulo, QStringLiteral("verificaArchivos"), QStringLiteral("1"));
    };
    {
        auto db = prueba::abreLocal(EmpDBBaseDatos);
        db->ejecuta("drop index PX2GRSTA_GRSTA");
        db->ejecuta("alter table GRSTA_GRSTA drop ENVIADO");
        db->ejecuta("alter table GRSTA_GRSTA add ENVIADO varchar(10)");
        db->ejecuta("insert into GRSTA_GRSTA (UUID, LINEA, ENVIADO) values ('A', 1, 'x')");
        TIniFirebird(EmpresaActual, db.get(), QStringLiteral("Valdrik.exe"))
            .WriteString(asCapitulo, QStringLiteral("verificaArchivos"), QStringLiteral("1"));
    }

    ASSERT_TRUE(dm->conectaDataBase());

    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('|').toStdString();
    EXPECT_EQ(captura.registros().front().tipo, mensajes::Tipo::Error);
    EXPECT_TRUE(captura.textos().first().contains(
        "No se pudo cambiar la columna ENVIADO de la tabla GRSTA_GRSTA"));
    EXPECT_EQ(leeVerifica(*dm->IBBasesD1), QStringLiteral("1")) << "the next opening verifies";
    dm->desconectaDataBase();
}

// What a user reads of an error: the engine's English only as the detail of a Spanish
// sentence.
TEST(TextoDeError, ElTextoDelMotorVaComoDetalleDeUnaFraseEnEspanol)
{
    const FbError motor(QStringLiteral("I/O error during \"read\" operation for file \"x.fdb\""), -902,
                        {fbcodigo::io_error});
    const QString t = textoDeError(motor);
    EXPECT_TRUE(t.startsWith(QStringLiteral("La base de datos no pudo completar la operación.")))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("Detalle: I/O error during \"read\" operation for file \"x.fdb\"")))
        << t.toStdString();
    const ErrorConexion conexion(ErrorConexion::Causa::EnUso, QStringLiteral("Frase."), QStringLiteral("detalle"));
    EXPECT_EQ(textoDeError(conexion), QStringLiteral("Frase.\n\nDetalle: detalle"));
    EXPECT_EQ(textoDeError(std::runtime_error("Texto propio")), QStringLiteral("Texto propio"));
}

}  // namespace
