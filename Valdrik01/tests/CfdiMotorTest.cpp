// The CFDI engine on the template company: shared numbering of electronic series, the
// signing certificate of a moment (compared in UTC whatever the process's zone), the
// certificate table written through the add dialog, and the dated file folders.
#include "EmpresaObjetosDatos.h"
#include "cfdi/Certificados.h"
#include "cfdi/VldCFD.h"
#include "cfdi/dialogs/Vldadicionarcert01.h"
#include "cfdi/dialogs/Vldmanttocerts01.h"
#include "platform/reloj/Reloj.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

namespace {

const QString kPassword = QStringLiteral("12345678a");

QString sat(const char* relativo)
{
    return prueba::dirSat() + QLatin1Char('/') + QString::fromUtf8(relativo);
}

class MotorCfdi : public EmpresaObjetosDatos {
protected:
    void SetUp() override
    {
        EmpresaObjetosDatos::SetUp();
        rfcAntes = RFCFiscal;
        motor = std::make_unique<cCFD>(consulta.get());
    }
    void TearDown() override
    {
        motor.reset();
        RFCFiscal = rfcAntes;
        EmpresaObjetosDatos::TearDown();
    }
    void documento(int tipo, const QString& serie, int noDocto)
    {
        ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Fecha) values (%2, '%3', %4, 20240315)")
                    .arg(tabla("DOCTO_"))
                    .arg(tipo)
                    .arg(serie)
                    .arg(noDocto));
    }
    // A certificate row as the add dialog's work leaves it.
    void agregaCertificado(const char* cer, const char* key)
    {
        cfdi::Certificados c(db(), tabla("CFDCE_"));
        const auto v = c.valida(sat(cer), sat(key), kPassword, RFCFiscal);
        ASSERT_TRUE(v.puedeAgregar()) << v.mensajes.join('\n').toStdString();
        c.agrega(v, sat(cer), sat(key), kPassword, QString());
    }

    std::unique_ptr<cCFD> motor;
    QString rfcAntes;
};

TEST_F(MotorCfdi, laNumeracionEsUnaPorSerieParaTodosLosTiposElectronicos)
{
    for (int n = 1; n <= 5; ++n) documento(600, QStringLiteral("A"), n);
    documento(300002, QStringLiteral("A"), 6);
    documento(700, QStringLiteral("A"), 50);  // a delivery note is not electronic
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("A")), 7);
    EXPECT_EQ(motor->existeFolio(QStringLiteral("A"), 6), 300002);
    EXPECT_EQ(motor->existeFolio(QStringLiteral("A"), 50), 0);
    EXPECT_FALSE(motor->hayFolioSiguiente(QStringLiteral("A"), 6));
    EXPECT_TRUE(motor->hayFolioSiguiente(QStringLiteral("A"), 5));

    documento(300004, QStringLiteral("A"), 20);
    instal.restCFDAplicarRecPgo = 0;
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("A")), 7);
    EXPECT_EQ(motor->existeFolio(QStringLiteral("A"), 20), 0);
    instal.restCFDAplicarRecPgo = 1;
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("A")), 21);
    EXPECT_EQ(motor->existeFolio(QStringLiteral("A"), 20), 300004);
    instal.restCFDAplicarRecPgo = 0;

    documento(6000, QStringLiteral("A"), 9);
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("A")), 10);
    // Neither a transfer nor a payment receipt is a later number that forbids a gap.
    EXPECT_FALSE(motor->hayFolioSiguiente(QStringLiteral("A"), 6));

    documento(600, QStringLiteral("B"), 3);
    documento(600, QStringLiteral(" "), 8);
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("  B ")), 4);
    EXPECT_EQ(motor->dameFolioNuevo(QString()), 9);
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("Z")), 1);
    // A series typed with a quote is a value, never part of the statement; one longer
    // than the column cannot be read, and a failed read never answers with a number
    // (a guessed one would be one that exists).
    EXPECT_EQ(motor->dameFolioNuevo(QStringLiteral("A'")), 1);
    EXPECT_THROW(motor->dameFolioNuevo(QStringLiteral("A' or 1=1 --")), cfdi::ErrorCfdi);
    EXPECT_THROW(motor->existeFolio(QStringLiteral("A' or 1=1 --"), 1), cfdi::ErrorCfdi);
    EXPECT_THROW(motor->dameTipoCFD(QStringLiteral("A' or 1=1 --"), 1), cfdi::ErrorCfdi);
    // Nor "no later number", which would let an empty document be discarded and leave
    // a gap in the series.
    EXPECT_THROW(motor->hayFolioSiguiente(QStringLiteral("A' or 1=1 --"), 1), cfdi::ErrorCfdi);
}

TEST_F(MotorCfdi, unTimbreQueNoSePuedeLeerNoSeTomaPorAusente)
{
    documento(600, QStringLiteral("A"), 15);
    documento(600, QStringLiteral("A"), 16);
    ejecuta(QStringLiteral("update %1 set CFDIUUID = '6F9B2C1A-4D3E-4F5A-8B7C-9D0E1F2A3B4C' "
                           "where Tipo = 600 and Serie = 'A' and NoDocto = 15")
                .arg(tabla("DOCTO_")));
    EXPECT_TRUE(motor->verificaCFDITimbrado(600, QStringLiteral("A"), 15));
    EXPECT_FALSE(motor->verificaCFDITimbrado(600, QStringLiteral("A"), 16));
    EXPECT_FALSE(motor->verificaCFDITimbrado(600, QStringLiteral("A"), 99));
    // "Not stamped" after a failed read would let a stamped document be cancelled as an
    // unstamped one, overwriting its stored stamp.
    try {
        motor->verificaCFDITimbrado(600, QStringLiteral("A' or 1=1 --"), 15);
        ADD_FAILURE() << "se esperaba ErrorCfdi";
    } catch (const cfdi::ErrorCfdi& e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("está timbrado"))) << e.mensaje().toStdString();
    }
}

TEST_F(MotorCfdi, seriesElectronicasRangosYListasDelSat)
{
    ejecuta(QStringLiteral("insert into %1 (AnoAprob, NoAprob, Serie, FolioIni, FolioFin, Tipo) "
                           "values (2024, 7, 'A', 1, 100, 2)")
                .arg(tabla("FESER_")));
    instal.FEVersion = 0;
    EXPECT_FALSE(motor->esSerieElectronica(QStringLiteral("A")));
    instal.FEVersion = 5;
    EXPECT_TRUE(motor->esSerieElectronica(QStringLiteral(" A ")));
    EXPECT_FALSE(motor->esSerieElectronica(QStringLiteral("B")));
    EXPECT_EQ(motor->dameTipoCFD(QStringLiteral("A"), 100), 2);
    EXPECT_EQ(motor->dameTipoCFD(QStringLiteral("A"), 101), 0);

    for (int n = 1; n <= 30; ++n) documento(600, QStringLiteral("A"), n);
    motor->VerifiFolDisp(QStringLiteral("A"));
    EXPECT_EQ(motor->foliosDisponibles, 70);
    EXPECT_EQ(motor->foliosRestantesCFD, 70);
    motor->VerifiFolDisp(QStringLiteral("Q"));
    EXPECT_EQ(motor->foliosDisponibles, 0);

    ejecuta(QStringLiteral("insert into %1 (RFC, FENoCert, EdoCert) values ('AAA010101AAA', '111', 'A')")
                .arg(tabla("FENCE_")));
    ejecuta(QStringLiteral("insert into %1 (RFC, FENoCert, EdoCert) values ('AAA010101AAA', '222', 'R')")
                .arg(tabla("FENCE_")));
    EXPECT_TRUE(motor->validaRFCNoCert(QStringLiteral(" AAA010101AAA "), QStringLiteral("111")));
    EXPECT_FALSE(motor->validaRFCNoCert(QStringLiteral("AAA010101AAA"), QStringLiteral("222")));
    ejecuta(QStringLiteral("insert into %1 (RFC, NoAprob, AnoAprob, Serie, FolioIni, FolioFin) "
                           "values ('AAA010101AAA', 7, 2024, 'A', 1, 100)")
                .arg(tabla("FEFOL_")));
    EXPECT_TRUE(motor->validaRFCFolios(QStringLiteral("AAA010101AAA"), QStringLiteral("A"), 100, 2024, 7));
    EXPECT_FALSE(motor->validaRFCFolios(QStringLiteral("AAA010101AAA"), QStringLiteral("A"), 101, 2024, 7));
    EXPECT_FALSE(motor->validaRFCFolios(QStringLiteral("AAA010101AAA"), QStringLiteral("A"), 5, 2023, 7));
}

TEST_F(MotorCfdi, tiposDeDocumentoYSentenciaDelTimbre)
{
    const struct {
        int tipo;
        const char* etiqueta;
    } casos[] = {{600, "FAC"}, {650, "FAC"}, {800, "NCRE"}, {300002, "NCRE"}, {6000, "TRASLADO"},
                 {300001, "NCGO"}, {300004, "RECIBO"}, {300005, "NCRM"}, {300007, "RECIBOMDB"},
                 {310000, "RECARRE"}, {310001, "RECHON"}, {330001, ""}, {700, ""}};
    for (const auto& c : casos) EXPECT_EQ(cCFD::dameTipoDoc(c.tipo), QLatin1String(c.etiqueta)) << c.tipo;
    const QString mdb = motor->dameQueryGuardarTimbrado(300007);
    EXPECT_TRUE(mdb.contains(tabla("REPDO_")));
    EXPECT_FALSE(mdb.contains(QStringLiteral("CCPCodBarra")));
    const QString docto = motor->dameQueryGuardarTimbrado(600);
    EXPECT_TRUE(docto.contains(tabla("DOCTO_")));
    EXPECT_TRUE(docto.contains(QStringLiteral("CCPCodBarra = :CCPCodBarra where")));
    // Both statements prepare against the real tables.
    for (const QString& sql : {mdb, docto}) {
        FbTransaction tr(db());
        FbQuery q(db(), &tr);
        q.setSQL(sql);
        EXPECT_NO_THROW(q.prepare()) << sql.toStdString();
    }
}

TEST_F(MotorCfdi, unCertificadoSirveHastaElSegundoDeSuFinEnCualquierZonaHoraria)
{
    RFCFiscal = QStringLiteral("EKU9003173C9");
    agregaCertificado("csd/eku9003173c9_2023/EKU9003173C9.cer", "csd/eku9003173c9_2023/EKU9003173C9.key");
    agregaCertificado("csd/fiel_eku9003173c9/EKU9003173C9.cer", "csd/fiel_eku9003173c9/EKU9003173C9.key");
    const QDateTime inicio(QDate(2023, 5, 18), QTime(11, 43, 51), Qt::UTC);
    const QDateTime fin(QDate(2027, 5, 18), QTime(11, 43, 51), Qt::UTC);
    const QByteArray tzAntes = qgetenv("TZ");
    for (const char* zona : {"America/Mexico_City", "Asia/Tokyo", "UTC", "America/Tijuana"}) {
        qputenv("TZ", zona);
        tzset();
        const auto usable = [&](const QDateTime& utc) {
            reloj::RelojFijo reloj(utc.toLocalTime());
            const QByteArray pfx = motor->dameArchivoPfx(600, QStringLiteral("A"), 1);
            return !pfx.isEmpty();
        };
        EXPECT_TRUE(usable(fin)) << zona;
        EXPECT_FALSE(usable(fin.addSecs(1))) << zona;
        EXPECT_TRUE(usable(inicio)) << zona;
        EXPECT_FALSE(usable(inicio.addSecs(-1))) << zona;
        // The integer date and time of a caller are local time.
        const QDateTime local = fin.toLocalTime();
        EXPECT_EQ(motor->dameNoCertificado(local.date().toString("yyyyMMdd").toLong(),
                                           local.time().toString("HHmmss").toLong(),
                                           QStringLiteral("EKU9003173C9")),
                  QStringLiteral("30001000000500003416"))
            << zona;
    }
    if (tzAntes.isEmpty()) qunsetenv("TZ"); else qputenv("TZ", tzAntes);
    tzset();
    {
        reloj::RelojFijo reloj(QDateTime(QDate(2025, 1, 2), QTime(0, 5)));
        EXPECT_FALSE(motor->dameArchivoPfx(600, QStringLiteral("A"), 1).isEmpty());
        EXPECT_EQ(motor->passwordKey, kPassword) << motor->mensaje.toStdString();
    }
    // The FIEL of the same RFC and dates is never chosen; an RFC with a trailing blank
    // matches the same RFC.
    EXPECT_EQ(motor->dameNoCertificado(QDateTime(QDate(2025, 1, 2), QTime(0, 5), Qt::UTC),
                                       QStringLiteral("EKU9003173C9 ")),
              QStringLiteral("30001000000500003416"));
    ejecuta(QStringLiteral("update %1 set FECREVO = 20240101 where NOSERIE = '30001000000500003416'")
                .arg(tabla("CFDCE_")));
    EXPECT_TRUE(motor->dameNoCertificado(QDateTime(QDate(2025, 1, 2), QTime(0, 5), Qt::UTC),
                                         QStringLiteral("EKU9003173C9"))
                    .isEmpty());
    // The parts of the certificate by its number.
    EXPECT_EQ(motor->damePasswordKey(QStringLiteral("30001000000500003416")), kPassword);
    QFile key(sat("csd/eku9003173c9_2023/EKU9003173C9.key"));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    EXPECT_EQ(motor->dameArchivoKEY(QStringLiteral("30001000000500003416")), key.readAll());
    EXPECT_FALSE(motor->dameBase64Cer(QStringLiteral("30001000000500003416")).isEmpty());
    EXPECT_TRUE(motor->dameBase64Cer(QStringLiteral("nada")).isEmpty());
}

TEST_F(MotorCfdi, elPasswordGuardadoEnClaroPorVersionesAnterioresSeLeeIgual)
{
    ejecuta(QStringLiteral("insert into %1 (NOSERIE, PASSWORDKEY) values ('123', 'claro')").arg(tabla("CFDCE_")));
    EXPECT_EQ(motor->damePasswordKey(QStringLiteral("123")), QStringLiteral("claro"));
    // A protected value copied to another certificate's row does not open there.
    const QString protegido = cfdi::protegePasswordKey(QStringLiteral("secreto"), QStringLiteral("124"));
    ejecuta(QStringLiteral("insert into %1 (NOSERIE, PASSWORDKEY) values ('125', '%2')")
                .arg(tabla("CFDCE_"), protegido));
    EXPECT_TRUE(motor->damePasswordKey(QStringLiteral("125")).isEmpty());
    EXPECT_FALSE(motor->mensaje.isEmpty());
    EXPECT_EQ(cfdi::abrePasswordKey(protegido, QStringLiteral("124")), QStringLiteral("secreto"));
    // The longest password the add dialog accepts fits the column once protected.
    const int maximo = cfdi::Certificados::kMaxPassword;
    EXPECT_LE(cfdi::protegePasswordKey(QString(maximo, QLatin1Char('a')), QStringLiteral("1")).size(), 80);
    EXPECT_GT(cfdi::protegePasswordKey(QString(maximo + 1, QLatin1Char('a')), QStringLiteral("1")).size(), 80);
}

TEST_F(MotorCfdi, elCertificadoAgregadoPorElDialogoGuardaElPasswordProtegidoYUnPfxDelPar)
{
    RFCFiscal = QStringLiteral("EKU9003173C9");
    mensajes::CapturaMensajes captura;
    TdAdicionarCert01 d;
    d.nombreTabla = tabla("CFDCE_");
    d.rfcSistema = RFCFiscal;
    d.baseDatos = &db();
    d.cxArchivoCer->setText(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    d.cxArchivoKey->setText(QStringLiteral("  ") + sat("csd/eku9003173c9_2023/EKU9003173C9.key"));
    // The key opens with the password as typed; the PFX takes it without its blanks.
    d.cxPassword->setText(kPassword);
    d.cxObservaciones->setPlainText(QStringLiteral("línea 1\nlínea 2"));
    d.validar();
    EXPECT_TRUE(d.cxErrores->isHidden());
    EXPECT_EQ(d.cxSonPares->text(), QStringLiteral("Son Pares"));
    EXPECT_EQ(d.cxFechaFin->text(), QStringLiteral("18/may/2027 11:43:51"));
    ASSERT_TRUE(d.btnAceptar->isEnabled());
    d.aceptar();
    EXPECT_EQ(d.result(), PantallaModal::Ok);
    EXPECT_TRUE(captura.textos().isEmpty());

    const QVariantMap fila = this->fila(QStringLiteral("select * from %1").arg(tabla("CFDCE_")));
    EXPECT_EQ(fila.value("NOSERIE").toString(), QStringLiteral("30001000000500003416"));
    EXPECT_EQ(fila.value("RFCCERTIFICADO").toString(), QStringLiteral("EKU9003173C9 "));
    EXPECT_EQ(fila.value("FECFIN").toInt(), 20270518);
    EXPECT_EQ(fila.value("HORAFIN").toInt(), 114351);
    EXPECT_EQ(fila.value("TIPOCERTIFICADO").toInt(), 1);
    EXPECT_EQ(fila.value("NOMBREARCHIVOKEY").toString(), QStringLiteral("EKU9003173C9.key"));
    EXPECT_EQ(fila.value("OBSERVACIONES").toString(), QStringLiteral("línea 1\r\nlínea 2"));
    EXPECT_TRUE(fila.value("STATUS").isNull());
    const QString guardado = fila.value("PASSWORDKEY").toString();
    EXPECT_NE(guardado, kPassword);
    EXPECT_FALSE(guardado.contains(kPassword));
    EXPECT_EQ(cfdi::abrePasswordKey(guardado, QStringLiteral("30001000000500003416")), kPassword);

    // The PFX opens with the trimmed password and holds the certificate's key pair. Its
    // certificate bag is RC2, which OpenSSL 3 keeps in the legacy provider.
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_load(nullptr, "legacy");
    const QByteArray pfx = fila.value("PFX").toByteArray();
    const auto* p = reinterpret_cast<const unsigned char*>(pfx.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, pfx.size());
    ASSERT_NE(p12, nullptr);
    EVP_PKEY* llave = nullptr;
    X509* cert = nullptr;
    ASSERT_EQ(PKCS12_parse(p12, "12345678a", &llave, &cert, nullptr), 1);
    EXPECT_EQ(X509_check_private_key(cert, llave), 1);
    QFile cer(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    ASSERT_TRUE(cer.open(QIODevice::ReadOnly));
    const QByteArray der = cer.readAll();
    const auto* pc = reinterpret_cast<const unsigned char*>(der.constData());
    X509* original = d2i_X509(nullptr, &pc, der.size());
    EXPECT_EQ(X509_cmp(original, cert), 0);
    X509_free(original);
    X509_free(cert);
    EVP_PKEY_free(llave);
    PKCS12_free(p12);

    // The same certificate again: an error shown, the dialog stays, one row.
    TdAdicionarCert01 otra;
    otra.nombreTabla = tabla("CFDCE_");
    otra.rfcSistema = RFCFiscal;
    otra.baseDatos = &db();
    otra.cxArchivoCer->setText(sat("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    otra.cxArchivoKey->setText(sat("csd/eku9003173c9_2023/EKU9003173C9.key"));
    otra.cxPassword->setText(kPassword);
    otra.validar();
    otra.aceptar();
    ASSERT_EQ(captura.textos().size(), 1);
    EXPECT_TRUE(captura.textos().first().contains(QStringLiteral("ya está registrado")));
    EXPECT_NE(otra.result(), PantallaModal::Ok);
    EXPECT_EQ(filas(QStringLiteral("select NOSERIE from %1").arg(tabla("CFDCE_"))).size(), 1);
}

TEST_F(MotorCfdi, laValidacionDelDialogoDiceCadaFalla)
{
    TdAdicionarCert01 d;
    d.nombreTabla = tabla("CFDCE_");
    d.rfcSistema = QStringLiteral("AAA010101AAA");
    d.baseDatos = &db();
    d.cxArchivoCer->setText(QStringLiteral("/no/existe.cer"));
    d.cxArchivoKey->setText(QStringLiteral("/no/existe.key"));
    d.validar();
    EXPECT_FALSE(d.btnAceptar->isEnabled());
    EXPECT_EQ(d.cxErrores->toPlainText(),
              QStringLiteral("Archivo CER no existe, favor de verificar!!\nArchivo KEY no existe, favor de verificar!!\n"));

    d.cxArchivoCer->setText(sat("csd/sat_2019_set/hañ930228sm9_csd.cer"));
    d.cxArchivoKey->setText(sat("csd/sat_2019_set/hañ930228sm9_csd.key"));
    d.cxPassword->setText(QStringLiteral("equivocado"));
    d.validar();
    EXPECT_EQ(d.cxSonPares->text(), QStringLiteral("NO SON PARES"));
    EXPECT_FALSE(d.btnAceptar->isEnabled());
    EXPECT_EQ(d.cxRFC->text(), QStringLiteral("HAÑ930228SM9 "));
    EXPECT_TRUE(d.cxErrores->toPlainText().contains(QStringLiteral("Los archivos no corresponden")));
    EXPECT_TRUE(d.cxErrores->toPlainText().contains(QStringLiteral("NO LO VA A UTILIZAR")));

    // Another company's certificate may be listed after the warning.
    d.cxPassword->setText(kPassword);
    d.validar();
    EXPECT_TRUE(d.btnAceptar->isEnabled());
    EXPECT_TRUE(d.cxErrores->toPlainText().contains(QStringLiteral("NO LO VA A UTILIZAR")));
}

TEST_F(MotorCfdi, laPantallaDeMantenimientoRevocaYBorra)
{
    RFCFiscal = QStringLiteral("EKU9003173C9");
    agregaCertificado("csd/eku9003173c9_2023/EKU9003173C9.cer", "csd/eku9003173c9_2023/EKU9003173C9.key");
    mensajes::CapturaMensajes captura;
    TdManttoCerts01 p;
    p.nombreTabla = tabla("CFDCE_");
    p.rfcSistema = RFCFiscal;
    p.baseDatos = &db();
    p.preparaQuery();
    ASSERT_EQ(p.modelo->rowCount(), 1);
    EXPECT_EQ(p.modelo->item(0, 5)->text(), QStringLiteral("ACTIVO"));
    EXPECT_EQ(p.modelo->item(0, 2)->text(), QStringLiteral("18/may/2027"));
    EXPECT_TRUE(p.cxFechaRevo->text().isEmpty());
    EXPECT_TRUE(p.btnBorrar->isEnabled());

    p.cxFechaRevocacion->setDate(QDate(2025, 3, 4));
    p.cxHoraRevocacion->setTime(QTime(9, 8, 7));
    captura.responde(mensajes::Si);
    p.revocar();
    EXPECT_EQ(captura.textos().last(), QStringLiteral("Revocación realizada correctamente"));
    EXPECT_EQ(p.modelo->item(0, 5)->text(), QStringLiteral("INACTIVO"));
    EXPECT_EQ(p.modelo->item(0, 6)->text(), QStringLiteral("04/mar/2025"));
    EXPECT_EQ(p.modelo->item(0, 7)->text(), QStringLiteral("09:08:07"));
    EXPECT_EQ(p.cxFechaRevo->text(), QStringLiteral("04/mar/2025 09:08:07"));

    QTemporaryDir dir;
    p.bajaArchivo(QStringLiteral("PFX"), dir.filePath(QStringLiteral("c.pfx")));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("c.pfx"))).size(), 1000);

    captura.responde(mensajes::Si);
    p.borrar();
    EXPECT_EQ(p.modelo->rowCount(), 0);
    EXPECT_FALSE(p.btnBorrar->isEnabled());
    EXPECT_TRUE(p.btnAdicionar->isEnabled());
}

class CarpetasCfdi : public MotorCfdi {
protected:
    void SetUp() override
    {
        MotorCfdi::SetUp();
        ASSERT_TRUE(dir.isValid());
        instal.FERutaXML = dir.filePath(QStringLiteral("xml"));
        instal.FERutaPDF = dir.filePath(QStringLiteral("pdf"));
        QDir().mkpath(instal.FERutaXML);
        QDir().mkpath(instal.FERutaPDF);
        instal.restCFDAgruparPorDia = 0;
    }
    QTemporaryDir dir;
};

TEST_F(CarpetasCfdi, lasCarpetasUsanBarraYMesesFijosEnEspanol)
{
    // The workstation's locale no longer names the month.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        long fecha;
        const char* mes;
    } casos[] = {{20240115, "01-ene"}, {20240315, "03-mar"}, {20240805, "08-ago"}, {20241231, "12-dic"}};
    for (const auto& c : casos) {
        const QString ruta = motor->dameRutaCompletaXML(c.fecha, true);
        EXPECT_EQ(ruta, instal.FERutaXML + QStringLiteral("/2024/") + QLatin1String(c.mes));
        EXPECT_TRUE(QFileInfo(ruta).isDir());
    }
    QLocale::setDefault(QLocale::c());
    // A base that already ends in "/" gets no second one; asking twice makes nothing new.
    instal.FERutaXML += QLatin1Char('/');
    EXPECT_EQ(motor->dameRutaCompletaXML(20240315, true), instal.FERutaXML + QStringLiteral("2024/03-mar"));
    EXPECT_EQ(motor->dameRutaCompletaXML(20240315, true), instal.FERutaXML + QStringLiteral("2024/03-mar"));

    instal.restCFDAgruparPorDia = 1;
    EXPECT_EQ(motor->dameRutaCompletaPDF(20240305, true), instal.FERutaPDF + QStringLiteral("/2024/03-mar/05"));
    EXPECT_TRUE(QFileInfo(instal.FERutaPDF + QStringLiteral("/2024/03-mar/05")).isDir());
    // The XML and PDF trees are apart.
    EXPECT_FALSE(QFileInfo(instal.FERutaXML + QStringLiteral("2024/03-mar/05")).exists());
}

TEST_F(CarpetasCfdi, sinBaseLasCarpetasVanALaCarpetaActualYUnaFallaSeInforma)
{
    const QString antes = QDir::currentPath();
    QDir::setCurrent(dir.path());
    instal.FERutaXML = QStringLiteral("   ");
    EXPECT_EQ(motor->dameRutaCompletaXML(20240315, true), QStringLiteral("2024/03-mar"));
    EXPECT_EQ(motor->dameRutaCompletaXML(20240315, false), QStringLiteral("2024/03-mar"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("2024/03-mar"))).isDir());
    QDir::setCurrent(antes);

    // A base that does not exist is never invented, and the caller hears of it.
    instal.FERutaXML = dir.filePath(QStringLiteral("no-existe"));
    try {
        motor->dameRutaCompletaXML(20240315, true);
        ADD_FAILURE() << "se esperaba ErrorCfdi";
    } catch (const cfdi::ErrorCfdi& e) {
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("No se pudo crear la carpeta")));
    }
    EXPECT_FALSE(QFileInfo(instal.FERutaXML).exists());
}

}  // namespace

namespace {

TEST(ValidaDatoCfd, conjuntoDeCaracteresPermitidos)
{
    const struct {
        const char* texto;
        bool valido;
    } casos[] = {{"Av. Juárez #12-B", true}, {"Av. Juárez | 12", false}, {"Calle\t5", false},
                 {"Ñandú pingüino", true}, {"PINGÜINO", false}, {"  ", true}, {"", true},
                 {"comilla `invertida", false}, {"¡Año! ° ¬", true}, {"Linea\n2", false},
                 {"São", false}};
    for (const auto& c : casos)
        EXPECT_EQ(cCFD::validaDato(QString::fromUtf8(c.texto)), c.valido) << c.texto;
    EXPECT_TRUE(cCFD::validaRegimen(QStringLiteral("601|612")));
    EXPECT_FALSE(cCFD::validaRegimen(QStringLiteral("601|6`12")));
    EXPECT_TRUE(cCFD::validaRegimen(QString()));
}

}  // namespace

TEST_F(MotorCfdi, laValidacionDelEncabezadoYDeLasLineas)
{
    EXPECT_FALSE(motor->validaEncabezado(600, QStringLiteral("A"), 1));
    EXPECT_EQ(motor->mensaje, QStringLiteral("++ Error: El documento no existe o no ha sido grabado."));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CliPro, Nombre, RegFed) values "
                           "(600, 'A', 2, 9998, 'Nombre | malo', 'XAXX010101000')")
                .arg(tabla("DOCTO_")));
    motor->mensaje.clear();
    EXPECT_TRUE(motor->validaEncabezado(600, QStringLiteral("A"), 2));
    motor->imprimiendoCancelado = true;
    EXPECT_FALSE(motor->validaEncabezado(600, QStringLiteral("A"), 2));
    EXPECT_EQ(motor->mensaje, QStringLiteral("++ Error: El nombre del Cliente contiene caracteres no válidos."));

    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CliPro) values (310000, 'A', 3, 1)")
                .arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, Linea, CodArt) values (310000, 'A', 3, 1, 'ART1')")
                .arg(tabla("MOVTO_")));
    ejecuta(QStringLiteral("insert into %1 (Codigo, Nombre, PredialCuenta) values ('ART1', 'Local', '12|34')")
                .arg(tabla("ARTIC_")));
    EXPECT_FALSE(motor->validaArticulos(310000, QStringLiteral("A"), 3));
    EXPECT_EQ(motor->mensaje, QStringLiteral("++ Error: La cuenta predial del artículo ART1 contiene caracteres no válidos."));
    ejecuta(QStringLiteral("update %1 set Tipo = 600 where Tipo = 310000").arg(tabla("DOCTO_")));
    ejecuta(QStringLiteral("update %1 set Tipo = 600 where Tipo = 310000").arg(tabla("MOVTO_")));
    EXPECT_TRUE(motor->validaArticulos(600, QStringLiteral("A"), 3));
    EXPECT_EQ(motor->dameCantArticulos(600, QStringLiteral("A"), 3), 1);
    EXPECT_EQ(motor->dameCantArticulos(600, QStringLiteral("A"), 99), 0);
}

TEST_F(MotorCfdi, elAvisoDeVigenciaDelCertificadoDeUnaSerie)
{
    RFCFiscal = QStringLiteral("EKU9003173C9");
    agregaCertificado("csd/eku9003173c9_2023/EKU9003173C9.cer", "csd/eku9003173c9_2023/EKU9003173C9.key");
    ejecuta(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, FENoCert) values (600, 'A', 1, '30001000000500003416')")
                .arg(tabla("DOCTO_")));
    const struct {
        QDate hoy;
        bool vigente;
        const char* texto;  // empty: silent
    } casos[] = {{QDate(2027, 5, 10), true, ""},
                 {QDate(2027, 5, 11), true, "Le quedan 7 días"},
                 {QDate(2027, 5, 18), true, "Le quedan 0 días"},
                 {QDate(2027, 5, 19), false, "YA NO ES Vigente"}};
    for (const auto& c : casos) {
        reloj::RelojFijo reloj(QDateTime(c.hoy, QTime(12, 0), Qt::UTC));
        motor->mensaje.clear();
        EXPECT_EQ(motor->VerifiVigenCert(600, QStringLiteral("A")), c.vigente) << c.hoy.toString().toStdString();
        if (*c.texto) EXPECT_TRUE(motor->mensaje.contains(QString::fromUtf8(c.texto))) << motor->mensaje.toStdString();
        else EXPECT_TRUE(motor->mensaje.isEmpty()) << motor->mensaje.toStdString();
    }
    // A series whose documents name no certificate counts as expired.
    EXPECT_FALSE(motor->VerifiVigenCert(600, QStringLiteral("Z")));
}
