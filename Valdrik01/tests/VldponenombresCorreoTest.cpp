// A document's files by e-mail, driven without the screen, against a mail server on
// 127.0.0.1 that requires STARTTLS and AUTH (python3-aiosmtpd).
#include "DmDocumentosPrueba.h"

#include "cfdi/dialogs/VldCFDEnvEMail.h"
#include "helpers/Vldponenombres.h"
#include "platform/net/CorreoSmtp.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kUsuario = QStringLiteral("facturas@empresa.mx");
const QString kClave = QStringLiteral("Cl@ve-Secreta 9");

}  // namespace

class Correo : public EmpresaDocumentos {
protected:
    void SetUp() override
    {
        EmpresaDocumentos::SetUp();
        generaTablas({"DIREC_", "CLIEM_"});
        ASSERT_TRUE(dir.isValid());
        // a certificate of the test's own for 127.0.0.1, trusted through VALDRIK_CA
        const QString cert = dir.filePath("cert.pem"), llave = dir.filePath("llave.pem");
        ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", llave,
                                                "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                                                "-addext", "subjectAltName=IP:127.0.0.1"}),
                  0);
        qputenv("VALDRIK_CA", cert.toLocal8Bit());
        buzon = dir.filePath("buzon");
        QDir().mkpath(buzon);
        servidor.setProgram("/usr/bin/python3");
        servidor.setArguments({VALDRIK_SMTP_FALSO, buzon, cert, llave, kUsuario, kClave});
        servidor.setProcessChannelMode(QProcess::ForwardedChannels);
        servidor.start();
        ASSERT_TRUE(servidor.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(buzon + "/puerto"), 20000);
        QFile p(buzon + "/puerto");
        ASSERT_TRUE(p.open(QIODevice::ReadOnly));
        const int puerto = p.readAll().toInt();
        ASSERT_GT(puerto, 0);

        guardados = {instal.FESMTPServidor, instal.FESMTPCuenta, instal.FESMTPClave, instal.FESMTPEMail,
                     instal.FESMTPCc, instal.tituloMail, instal.comentMail};
        guardadosN = {instal.FESMTPPuerto, instal.FESMTPAuthType, instal.FESMTPRequiereSSL};
        instal.FESMTPServidor = QStringLiteral("127.0.0.1");
        instal.FESMTPPuerto = puerto;
        instal.FESMTPCuenta = kUsuario;
        instal.FESMTPClave = kClave;
        instal.FESMTPEMail.clear();
        instal.FESMTPCc.clear();
        instal.FESMTPAuthType = 0;
        instal.FESMTPRequiereSSL = 1;
        instal.tituloMail = QStringLiteral("Factura SerieDoc-NoDocto de NomCte");
        instal.comentMail = QStringLiteral("Estimado NomCte (RFCCte), su factura del FechaDoc.");

        xml = dir.filePath("A15.xml");
        pdf = dir.filePath("A15.pdf");
        for (const auto& [r, t] : {std::pair{xml, QByteArray("<cfdi:Comprobante Folio=\"15\"/>")},
                                   std::pair{pdf, QByteArray("%PDF-1.4 prueba")}}) {
            QFile f(r);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(t);
        }
        inserta(tabla("DIREC_"), {{"CODIGO", 1}, {"NOMBRE", "COMPRAS"}, {"EMPRESA", 5}, {"E_MAIL", " compras@cliente.mx "}});
        inserta(tabla("DIREC_"), {{"CODIGO", 2}, {"NOMBRE", "PAGOS"}, {"EMPRESA", 5}, {"E_MAIL", "pagos@cliente.mx"}});
        inserta(tabla("CLIEM_"), {{"CODIGO", 5}, {"EMAIL", "juan@cliente.mx"}});
        // a supplier's contact under the customer's number is never a recipient
        inserta(tabla("DIREC_"), {{"CODIGO", 3}, {"NOMBRE", "VENTAS PROVEEDOR"}, {"EMPRESA", 5},
                                  {"TIPO", instal.tipoProveedores}, {"E_MAIL", "ventas@proveedor.mx"}});
        h = std::make_unique<cPNombres>(*consulta);
    }
    void TearDown() override
    {
        h.reset();
        servidor.closeWriteChannel();
        if (!servidor.waitForFinished(10000)) servidor.kill();
        instal.FESMTPServidor = guardados[0];
        instal.FESMTPCuenta = guardados[1];
        instal.FESMTPClave = guardados[2];
        instal.FESMTPEMail = guardados[3];
        instal.FESMTPCc = guardados[4];
        instal.tituloMail = guardados[5];
        instal.comentMail = guardados[6];
        instal.FESMTPPuerto = guardadosN[0];
        instal.FESMTPAuthType = guardadosN[1];
        instal.FESMTPRequiereSSL = guardadosN[2];
        if (depura) QFile::remove(TdCFDEnvEMail::archivoDepuracion());
        qunsetenv("VALDRIK_CA");
        EmpresaDocumentos::TearDown();
    }
    void guardaOpcion(const QString& clave, const QString& valor)
    {
        TIniFirebird(kEmpresa, dm->IBBasesD1, SistemaActual).WriteString(UsuarioActual, clave, valor);
    }
    static QByteArray lee(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString automatico(int cliente, const QString& destinatarios = QString())
    {
        return h->EnviaPorCorreo(QString(), 600, QStringLiteral("A"), 15, cliente, xml, pdf, QString(), QString(),
                                 QStringLiteral("Juan Pérez"), QStringLiteral("Calle 1"), QStringLiteral("PEJJ800101AAA"),
                                 20260115, destinatarios, 0, false);
    }

    QTemporaryDir dir;
    QString buzon, xml, pdf;
    QProcess servidor;
    QStringList guardados;
    std::vector<int> guardadosN;
    std::unique_ptr<cPNombres> h;
    bool depura = false;  // the one test that writes the debug file beside the executable
};

TEST_F(Correo, elEnvioAutomaticoLlegaConSusArchivosYSeRegistra)
{
    depura = true;
    guardaOpcion(QStringLiteral("Envio de Correo: Debug"), QStringLiteral("no"));  // only "N" turns it off
    QFile::remove(TdCFDEnvEMail::archivoDepuracion());
    const QString r = automatico(5);
    EXPECT_EQ(r, "*** CFDI \"Factura A15\" enviado a: compras@cliente.mx,pagos@cliente.mx,juan@cliente.mx ***");
    const QByteArray msg = lee(buzon + "/msg0.eml");
    ASSERT_FALSE(msg.isEmpty());
    EXPECT_EQ(lee(buzon + "/msg0.rcpt"), "facturas@empresa.mx\ncompras@cliente.mx,pagos@cliente.mx,juan@cliente.mx");
    EXPECT_TRUE(msg.contains("Subject: Factura A-15 de =?UTF-8?B?" + QStringLiteral("Juan Pérez").toUtf8().toBase64()) ||
                msg.contains("Subject: =?UTF-8?B?" + QStringLiteral("Factura A-15 de Juan Pérez").toUtf8().toBase64()))
        << msg.left(600).toStdString();
    EXPECT_TRUE(msg.contains("filename=\"A15.xml\""));
    EXPECT_TRUE(msg.contains("Content-Type: text/xml"));
    EXPECT_TRUE(msg.contains("filename=\"A15.pdf\""));
    EXPECT_TRUE(msg.contains(QByteArray("<cfdi:Comprobante Folio=\"15\"/>").toBase64()));
    EXPECT_TRUE(msg.contains("PEJJ800101AAA")) << "the body's placeholders filled";
    const auto log = bitacora(QStringLiteral("PANTALLA='VldPoneNombres' and CODLINEA=17201"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].value("ERROR").toString(),
              "Envio automatico de CFDI a los siguientes destinatarios: compras@cliente.mx,pagos@cliente.mx,juan@cliente.mx");

    // the debug file follows the conversation but never the credentials
    const QByteArray depuracion = lee(TdCFDEnvEMail::archivoDepuracion());
    EXPECT_TRUE(depuracion.contains("STARTTLS")) << depuracion.toStdString();
    EXPECT_TRUE(depuracion.contains("AUTH"));
    for (const QByteArray& secreto : {kClave.toUtf8(), kClave.toUtf8().toBase64(),
                                      ("\0" + kUsuario.toUtf8() + "\0" + kClave.toUtf8()).toBase64(),
                                      (kUsuario.toUtf8() + "\0" + kUsuario.toUtf8() + "\0" + kClave.toUtf8()).toBase64(),
                                      kUsuario.toUtf8().toBase64()}) {
        EXPECT_FALSE(depuracion.contains(secreto)) << secreto.toStdString();
        for (const auto& f : bitacora()) EXPECT_FALSE(f.value("DATOS").toString().toUtf8().contains(secreto));
    }
}

TEST_F(Correo, sinDestinatariosNoSeEnviaYLosDadosNoSeReemplazan)
{
    EXPECT_EQ(automatico(9), "*** CFDI \"A15\" SIN CORREO DE DESTINO ***");
    EXPECT_FALSE(QFile::exists(buzon + "/msg0.eml"));
    EXPECT_TRUE(bitacora(QStringLiteral("CODLINEA=17201")).isEmpty());

    EXPECT_EQ(automatico(5, QStringLiteral("otro@x.mx")), "*** CFDI \"Factura A15\" enviado a: otro@x.mx ***");
    EXPECT_EQ(lee(buzon + "/msg0.rcpt"), "facturas@empresa.mx\notro@x.mx");
}

TEST_F(Correo, unaClaveRechazadaLlegaAlLlamadorYNoSeRegistra)
{
    instal.FESMTPClave = QStringLiteral("equivocada");
    EXPECT_THROW(automatico(5), correo::ErrorCorreo);
    EXPECT_FALSE(QFile::exists(buzon + "/msg0.eml"));
    EXPECT_TRUE(bitacora(QStringLiteral("CODLINEA=17201")).isEmpty());
}

// A server that offers nothing above TLS 1.1 gets no message: the client never goes
// below TLS 1.2, on the first attempt or on the retry.
TEST_F(Correo, sinTls12NoSeEnvia)
{
    const QString otroBuzon = dir.filePath("buzon11");
    QDir().mkpath(otroBuzon);
    QProcess viejo;
    viejo.setProgram("/usr/bin/python3");
    viejo.setArguments({VALDRIK_SMTP_FALSO, otroBuzon, dir.filePath("cert.pem"), dir.filePath("llave.pem"), kUsuario,
                        kClave, "tls11"});
    viejo.setProcessChannelMode(QProcess::ForwardedChannels);
    viejo.start();
    ASSERT_TRUE(viejo.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(otroBuzon + "/puerto"), 20000);
    instal.FESMTPPuerto = lee(otroBuzon + "/puerto").toInt();
    ASSERT_GT(instal.FESMTPPuerto, 0);
    try {
        automatico(5);
        ADD_FAILURE() << "sent over a channel below TLS 1.2";
    } catch (const correo::ErrorCorreo& e) {
        EXPECT_EQ(e.tipo(), correo::ErrorCorreo::Tipo::Conexion) << e.mensaje().toStdString();
    }
    EXPECT_FALSE(QFile::exists(otroBuzon + "/msg0.eml"));
    viejo.closeWriteChannel();
    if (!viejo.waitForFinished(10000)) viejo.kill();
}
