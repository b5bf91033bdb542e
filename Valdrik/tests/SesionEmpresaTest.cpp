// The login and the opening of a company as the user meets them when something is wrong:
// a server that accepts and never answers (time-out and cancel button), a company file
// that is not a database, a local company held by another program; and the connecting
// window shown while a new company's schema is made.
#include "PruebaPrograma.h"

#include "PruebaBD.h"
#include "PuertoMudo.h"
#include "SesionEmpresa.h"
#include "TdEmpresas.h"
#include "TdMain03.h"
#include "platform/crypto/ClaveSalada.h"
#include "platform/db/FbDatabase.h"
#include "platform/ini/IniFile.h"
#include "platform/memtable/TablaMemoria.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdConectando.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include <unistd.h>

namespace {

QByteArray huella(const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class SesionTest : public prueba::EntornoPrograma {
protected:
    void SetUp() override
    {
        EntornoPrograma::SetUp();
        agregaEmpresa(QStringLiteral("ACME"), {QStringLiteral("Inventario")});
    }
    void TearDown() override
    {
        dlg_.reset();
        EntornoPrograma::TearDown();
    }
    // The company of the INI file on that server and file.
    void empresaEn(const QString& nombre, const QString& servidor, const QString& base)
    {
        IniFile ini(ini_);
        ini.WriteString(QStringLiteral("Empresas"), nombre, servidor + QLatin1Char(':') + base);
        ini.WriteString(nombre, QStringLiteral("DBServidor"), servidor);
        ini.WriteString(nombre, QStringLiteral("DBBaseDatos"), base);
        ini.WriteString(QStringLiteral("Claves de Administrador"), nombre,
                        claves::hashSalado(QStringLiteral("SECRETO"), 1000));
    }
    TdEmpresas& dialogo(int fila)
    {
        dlg_ = std::make_unique<TdEmpresas>();
        dlg_->LeeEmpresas();
        dlg_->seleccionaFila(fila);
        dlg_->vEntrar->setEnabled(true);
        return *dlg_;
    }
    void entra(const QString& usuario, const QString& clave)
    {
        dlg_->vUsuario->setText(usuario);
        dlg_->vClave->setText(clave);
        dlg_->vEntrarClick();
    }
    std::unique_ptr<TdEmpresas> dlg_;
};

// ---- a server that accepts and never answers ------------------------------------------

TEST_F(SesionTest, ServidorQueNoRespondeDevuelveElDialogoAlVencerLaEspera)
{
    PuertoMudo mudo;
    ASSERT_GT(mudo.puerto(), 0);
    empresaEn(QStringLiteral("REMOTA"), QStringLiteral("127.0.0.1/%1").arg(mudo.puerto()),
              QStringLiteral("/datos/remota.fdb"));
    IniFile(ini_).WriteInteger(QStringLiteral("Valdrik"), QStringLiteral("EsperaConexion"), 2);
    dialogo(1);
    bool vistoConectando = false;
    bool conCancelar = false;
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
        if (dConectando && dConectando->isVisible()) {
            vistoConectando = true;
            conCancelar = conCancelar || dConectando->vCancelar->isVisible();
        }
    });
    mira.start(50);
    mensajes::CapturaMensajes captura;
    QElapsedTimer reloj;
    reloj.start();
    entra(QStringLiteral("ADMIN"), QStringLiteral("SECRETO"));
    const qint64 ms = reloj.elapsed();
    mira.stop();
    EXPECT_LT(ms, 2000 + 3000) << "the wait is bounded by the setting";
    EXPECT_TRUE(vistoConectando);
    EXPECT_TRUE(conCancelar);
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
    EXPECT_TRUE(captura.textos().first().contains(QStringLiteral("no respondió en 2 segundos")))
        << captura.textos().first().toStdString();
    EXPECT_EQ(dConectando, nullptr) << "the connecting window is gone";
    EXPECT_FALSE(DMValdrik->IBBasesD1->connected());
    // the login dialog is usable again: the same company, a fresh try, the same answer
    EXPECT_EQ(dlg_->vClave->selectedText(), QStringLiteral("SECRETO"));
}

TEST_F(SesionTest, CancelarLaConexionDevuelveElDialogoSinMensaje)
{
    PuertoMudo mudo;
    ASSERT_GT(mudo.puerto(), 0);
    empresaEn(QStringLiteral("REMOTA"), QStringLiteral("127.0.0.1/%1").arg(mudo.puerto()),
              QStringLiteral("/datos/remota.fdb"));
    IniFile(ini_).WriteInteger(QStringLiteral("Valdrik"), QStringLiteral("EsperaConexion"), 60);
    dialogo(1);
    QTimer pulsa;
    QObject::connect(&pulsa, &QTimer::timeout, [&] {
        if (dConectando && dConectando->vCancelar->isVisible() && dConectando->vCancelar->isEnabled())
            dConectando->vCancelar->click();
    });
    pulsa.start(100);
    mensajes::CapturaMensajes captura;
    QElapsedTimer reloj;
    reloj.start();
    entra(QStringLiteral("ADMIN"), QStringLiteral("SECRETO"));
    pulsa.stop();
    EXPECT_LT(reloj.elapsed(), 10000) << "cancelled long before the 60 s";
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    EXPECT_TRUE(captura.registros().empty()) << captura.textos().join('\n').toStdString();
    EXPECT_FALSE(DMValdrik->IBBasesD1->connected());
}

// ---- a company file that is not a database --------------------------------------------

TEST_F(SesionTest, ArchivoConBytesAlAzarDaUnMensajeYVuelveALaLista)
{
    const QString danada = prueba::archivoNuevo(QStringLiteral("azar"));
    QByteArray azar(64 * 1024, '\0');
    QRandomGenerator generador(20261217);  // fixed seed: the same bytes on every run
    for (char& c : azar) c = static_cast<char>(generador.bounded(256));
    {
        QFile f(danada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(azar);
    }
    empresaEn(QStringLiteral("DAÑADA"), QString(), danada);
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("JUAN"), claves::hashSalado(QStringLiteral("PERA"), 1000));
    // By the administrator key (which needs no database to be checked) and by a user.
    for (const auto& [usuario, clave] : {std::pair{"ADMIN", "SECRETO"}, std::pair{"JUAN", "PERA"}}) {
        dialogo(1);
        ASSERT_EQ(dlg_->empresaSeleccionada().nombre, QStringLiteral("DAÑADA"));
        mensajes::CapturaMensajes captura;
        entra(QString::fromLatin1(usuario), QString::fromLatin1(clave));
        EXPECT_NE(dlg_->result(), QDialog::Accepted) << usuario;
        ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
        const QString texto = captura.textos().first();
        EXPECT_TRUE(texto.startsWith(QStringLiteral("No se pudo conectar a la base de datos")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Detalle: "))) << "the engine's text as detail";
        EXPECT_EQ(huella(danada), QCryptographicHash::hash(azar, QCryptographicHash::Sha256));
        EXPECT_FALSE(IniFile(ini_).ValueExists(iniprograma::seccionEstacion(), QStringLiteral("Usuario")));
    }
}

// ---- a local company held by another program -------------------------------------------

TEST_F(SesionTest, EmpresaLocalAbiertaPorOtroProgramaDaElMensajeYVuelveAlLogin)
{
    const QString base = baseDe(QStringLiteral("ACME"));
    // Another program on this machine with the company open through the embedded engine.
    QProcess otro;
    otro.start(QStringLiteral("/usr/bin/isql-fb"), {QStringLiteral("-q"), base});
    ASSERT_TRUE(otro.waitForStarted(5000));
    otro.write("select 1 from rdb$database;\n");
    for (int i = 0; i < 100 && !otro.readAllStandardOutput().contains("1"); ++i) otro.waitForReadyRead(100);
    dialogo(0);
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), QStringLiteral("SECRETO"));
    otro.write("quit;\n");
    otro.closeWriteChannel();
    otro.waitForFinished(5000);
    EXPECT_NE(dlg_->result(), QDialog::Accepted);
    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
    EXPECT_TRUE(captura.textos().first().startsWith(QStringLiteral(
        "La empresa ya está abierta en otro programa de este equipo; para trabajar desde varias "
        "sesiones use un servidor Firebird.")))
        << captura.textos().first().toStdString();
    EXPECT_TRUE(captura.textos().first().contains(QStringLiteral("lock"))) << "the engine's text as detail";
}

// ---- a clear-text password of an earlier release ----------------------------------------

bool archivoContiene(const QString& archivo, const QByteArray& texto)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(texto);
}

TEST_F(SesionTest, ClavePlanaMigradaSaleDelArchivoAlRespaldarYRestaurar)
{
    const QString base = baseDe(QStringLiteral("ACME"));
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("PEPE"), QStringLiteral("ZANAHORIA77"));
    ASSERT_TRUE(archivoContiene(base, "ZANAHORIA77"));

    // Declined: the password is stored salted, and its old version is still in the file.
    dialogo(0);
    {
        mensajes::CapturaMensajes captura;
        captura.responde(mensajes::No);
        entra(QStringLiteral("PEPE"), QStringLiteral("zanahoria77"));
        EXPECT_EQ(dlg_->result(), QDialog::Accepted);
        ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
        EXPECT_EQ(captura.registros()[0].botones, mensajes::Botones::SiNo);
        EXPECT_TRUE(captura.textos().first().contains(QStringLiteral("respalde y se restaure")));
    }
    EXPECT_TRUE(claves::esSalado(leeStore(QStringLiteral("ACME"), QStringLiteral("Usuarios"), QStringLiteral("PEPE"))));
    EXPECT_TRUE(archivoContiene(base, "ZANAHORIA77")) << "the fault this offer mends";

    // Accepted: the database is rebuilt and nothing of the clear text is left.
    agregaUsuario(QStringLiteral("ACME"), QStringLiteral("LUIS"), QStringLiteral("BETABEL55"));
    dialogo(0);
    mensajes::CapturaMensajes captura;
    captura.responde(mensajes::Si);
    entra(QStringLiteral("LUIS"), QStringLiteral("BETABEL55"));
    EXPECT_EQ(dlg_->result(), QDialog::Accepted);
    ASSERT_EQ(captura.registros().size(), 2u) << captura.textos().join('\n').toStdString();
    EXPECT_TRUE(captura.textos().last().startsWith(QStringLiteral("La base de datos se respaldó y se restauró")))
        << captura.textos().last().toStdString();
    EXPECT_FALSE(archivoContiene(base, "ZANAHORIA77"));
    EXPECT_FALSE(archivoContiene(base, "BETABEL55"));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".respaldo.fbk")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".anterior")));
    // The rebuilt company is the same company: both users still enter.
    for (const auto& [usuario, clave] : {std::pair{"PEPE", "ZANAHORIA77"}, std::pair{"LUIS", "BETABEL55"}}) {
        dialogo(0);
        mensajes::CapturaMensajes otra;
        entra(QString::fromLatin1(usuario), QString::fromLatin1(clave));
        EXPECT_EQ(dlg_->result(), QDialog::Accepted) << usuario << otra.textos().join('\n').toStdString();
        EXPECT_TRUE(otra.registros().empty()) << "asked once only";
    }
}

// ---- the first login of a new company -------------------------------------------------

TEST_F(SesionTest, EmpresaNuevaSeCreaConLaVentanaDeConexionVisible)
{
    const QString nueva = prueba::archivoNuevo(QStringLiteral("nueva"));
    empresaEn(QStringLiteral("NUEVA"), QString(), nueva);
    dialogo(1);
    mensajes::CapturaMensajes captura;
    entra(QStringLiteral("ADMIN"), QStringLiteral("SECRETO"));
    ASSERT_EQ(dlg_->result(), QDialog::Accepted) << captura.textos().join('\n').toStdString();

    QStringList mensajesVistos;
    qint64 primeraVez = -1;
    QElapsedTimer reloj;
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
        if (!dConectando || !dConectando->isVisible()) return;
        if (primeraVez < 0) primeraVez = reloj.elapsed();
        const QString m = dConectando->vMensaje->text();
        if (mensajesVistos.isEmpty() || mensajesVistos.last() != m) mensajesVistos << m;
    });
    mira.start(0);
    reloj.start();
    const ::sesion::Respuesta r = ::sesion::abreEmpresa();
    mira.stop();
    ASSERT_EQ(r.resultado, ::sesion::Resultado::Aceptado) << r.mensaje.toStdString();
    EXPECT_TRUE(DMValdrik->IBBasesD1->connected());
    EXPECT_TRUE(DMValdrik->IBBasesD1->existeTabla(QStringLiteral("GRSIS_GRSIS")));
    ASSERT_GE(primeraVez, 0) << "the connecting window was never seen";
    EXPECT_LT(primeraVez, 500);
    EXPECT_GE(mensajesVistos.size(), 2) << mensajesVistos.join('|').toStdString();
    EXPECT_TRUE(mensajesVistos.contains(QStringLiteral("Verificando Archivos...")))
        << mensajesVistos.join('|').toStdString();
    // The main window's set-up takes this opening as it is.
    EXPECT_TRUE(DMValdrik->conectaDataBase());
    EXPECT_TRUE(DMValdrik->IBBasesD1->connected());
    DMValdrik->desconectaDataBase();
}

// ---- the whole login as the user goes through it ---------------------------------------

TEST_F(SesionTest, LaVentanaPrincipalApareceSoloConLaEmpresaAbierta)
{
    auto principal = std::make_unique<TdMain03>();
    dialogo(0);
    dlg_->carpetaModulos = dir_;  // no packages: the loader only reports them missing
    mensajes::CapturaMensajes captura;
    bool clic = false;
    bool vioConectando = false;
    bool principalAntes = false;  // the main window seen while the company was not open
    QTimer guia;
    QObject::connect(&guia, &QTimer::timeout, [&] {
        if (dConectando && dConectando->isVisible()) {
            vioConectando = true;
            if (principal->isVisible()) principalAntes = true;
        }
        if (principal->isVisible() && !DMValdrik->IBBasesD1->connected()) principalAntes = true;
        if (!clic && dlg_->isVisible() && dlg_->vEntrar->isEnabled()) {
            clic = true;
            dlg_->vUsuario->setText(QStringLiteral("ADMIN"));
            dlg_->vClave->setText(QStringLiteral("SECRETO"));
            dlg_->vEntrar->click();
        }
    });
    guia.start(10);
    const int r = muestraEmpresas(false);
    guia.stop();
    EXPECT_EQ(r, 1) << captura.textos().join('\n').toStdString();
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(DMValdrik->IBBasesD1->connected());
    EXPECT_TRUE(vioConectando);
    EXPECT_FALSE(principalAntes);
    principal->detieneServicios();
    principal->hide();
    DMValdrik->desconectaDataBase();
}

}  // namespace
