// Signing functions against the SAT's test certificates and the samples whose seals were
// verified independently: the seal must come out byte for byte.
#include "PruebaBD.h"
#include "cfdi/VldOSSLFunc01.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace {

QByteArray lee(const QString& relativo)
{
    QFile f(prueba::dirSat() + QLatin1Char('/') + relativo);
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "falta " << relativo.toStdString();
    return f.readAll();
}

const QString kPassword = QStringLiteral("12345678a");

// The issuer's seal of a sample: the Sello attribute of its root element.
QString selloDe(const QByteArray& xml)
{
    static const QRegularExpression re(QStringLiteral("[\\s]Sello=\"([^\"]*)\""));
    const auto m = re.match(QString::fromUtf8(xml));
    return m.hasMatch() ? m.captured(1) : QString();
}

struct Muestra {
    const char* xml;
    const char* cadena;
    const char* llave;
};

class SelloMuestras : public ::testing::TestWithParam<Muestra> {};

TEST_P(SelloMuestras, laCadenaEsperadaDaElSelloDeLaMuestra)
{
    const Muestra& m = GetParam();
    const QByteArray cadena = lee(QStringLiteral("samples/expected/") + QLatin1String(m.cadena));
    const QString esperado = selloDe(lee(QStringLiteral("samples/") + QLatin1String(m.xml)));
    ASSERT_FALSE(esperado.isEmpty());
    certFunciones f;
    EXPECT_EQ(f.sellarBytes(lee(QLatin1String(m.llave)), kPassword, cadena, certFunciones::SHA256),
              esperado);
    // The text form signs the UTF-8 bytes of the same text.
    EXPECT_EQ(f.sellar(lee(QLatin1String(m.llave)), kPassword, QString::fromUtf8(cadena), 2),
              esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Cfdi, SelloMuestras,
    ::testing::Values(
        Muestra{"cfdi40/cfdiutils-cfdi40-valid.xml", "cfdi40__cfdiutils-cfdi40-valid.cadena.txt",
                "csd/eku9003173c9_2023/EKU9003173C9.key"},
        Muestra{"cfdi40/cfdiutils-created-with-discounts-40.xml",
                "cfdi40__cfdiutils-created-with-discounts-40.cadena.txt",
                "csd/eku9003173c9_2023/EKU9003173C9.key"},
        Muestra{"pagos20/cfdiutils-created-cfdi40-pago20-valid.xml",
                "pagos20__cfdiutils-created-cfdi40-pago20-valid.cadena.txt",
                "csd/eku9003173c9_2023/EKU9003173C9.key"},
        Muestra{"retenciones/cfdiutils-retenciones20.xml",
                "retenciones__cfdiutils-retenciones20.cadena.txt",
                "csd/eku9003173c9_2023/EKU9003173C9.key"},
        Muestra{"cfdi33/cfdiutils-cfdi33-valid.xml", "cfdi33__cfdiutils-cfdi33-valid.cadena.txt",
                "csd/sat_2019_set/eku9003173c9_csd.key"}),
    [](const ::testing::TestParamInfo<Muestra>& i) { return "muestra" + std::to_string(i.index); });

TEST(Firma, unPasswordEquivocadoDaSelloVacioSinDejarErroresEnLaCola)
{
    ERR_clear_error();
    certFunciones f;
    const QByteArray llave = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key"));
    EXPECT_TRUE(f.sellar(llave, QStringLiteral("12345678b"), QStringLiteral("||a|b||"), 2).isEmpty());
    EXPECT_EQ(ERR_peek_error(), 0UL);
    EXPECT_TRUE(f.sellar(QByteArray("no es una llave"), kPassword, QStringLiteral("x"), 2).isEmpty());
    EXPECT_EQ(ERR_peek_error(), 0UL);
    EXPECT_FALSE(f.dameArchivoPFX(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer")),
                                  llave, QStringLiteral("otra"))
                     .has_value());
    EXPECT_EQ(ERR_peek_error(), 0UL);
}

TEST(Firma, cadaNumeroDeAlgoritmoFirmaConSuDigesto)
{
    certFunciones f;
    const QByteArray llave = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key"));
    const QByteArray cer = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    const QString texto = QStringLiteral("||4.0|Año|Niño|ü||");
    const struct {
        int algoritmo;
        int digesto;  // the algorithm the seal must verify with
    } casos[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {-1, 1}};
    for (const auto& c : casos) {
        const QString sello = f.sellar(llave, kPassword, texto, c.algoritmo);
        ASSERT_FALSE(sello.isEmpty()) << c.algoritmo;
        EXPECT_TRUE(f.verificarSello(cer, texto.toUtf8(), sello, c.digesto)) << c.algoritmo;
        for (int otro : {0, 1, 2}) {
            if (otro != c.digesto) {
                EXPECT_FALSE(f.verificarSello(cer, texto.toUtf8(), sello, otro)) << c.algoritmo;
            }
        }
    }
}

TEST(Firma, losDatosDelJuego2019SeLeenPorAtributoEnUtf8)
{
    certFunciones f;
    const struct {
        const char* archivo;
        const char* noSerie;
        const char* rfc;
        bool csd;
    } casos[] = {
        {"csd/sat_2019_set/h&e951128469_csd.cer", "30001000000400002463", "H&E951128469 ", true},
        {"csd/sat_2019_set/hañ930228sm9_csd.cer", "30001000000400002439", "HAÑ930228SM9 ", true},
        {"csd/sat_2019_set/eku9003173c9.cer", "30001000000400002417", "EKU9003173C9 ", false},
        {"csd/fiel_eku9003173c9/EKU9003173C9.cer", "30001000000500003415", "EKU9003173C9 ", false},
        {"csd/eku9003173c9_2023/EKU9003173C9.cer", "30001000000500003416", "EKU9003173C9 ", true},
    };
    for (const auto& c : casos) {
        const auto info = f.dameDatosCertificado(lee(QString::fromUtf8(c.archivo)));
        ASSERT_TRUE(info) << c.archivo;
        EXPECT_EQ(info->noSerie, QLatin1String(c.noSerie)) << c.archivo;
        EXPECT_EQ(info->noSerie.size(), 20);
        EXPECT_EQ(info->rfc, QString::fromUtf8(c.rfc)) << c.archivo;
        EXPECT_EQ(info->esCSD, c.csd) << c.archivo;
        EXPECT_EQ(info->tipo, c.csd ? QStringLiteral("CSD") : QStringLiteral("FIEL"));
    }
    const auto hAn = f.dameDatosCertificado(lee(QStringLiteral("csd/sat_2019_set/hañ930228sm9_csd.cer")));
    EXPECT_EQ(hAn->nombre, QStringLiteral("HERMANOS ANZURES ÑARVAEZ SA"));
    EXPECT_EQ(hAn->fechaInicio, QDateTime(QDate(2019, 6, 17), QTime(20, 12, 44), Qt::UTC));
    EXPECT_EQ(hAn->fechaFin, QDateTime(QDate(2023, 6, 17), QTime(20, 12, 44), Qt::UTC));
    EXPECT_EQ(f.dameDatosCertificado(QByteArray("basura")), nullptr);
    EXPECT_TRUE(f.dameBase64Cert(QByteArray("basura")).isEmpty());
}

TEST(Firma, elCertificadoEnUnaLineaEsSuDerEnBase64)
{
    certFunciones f;
    const QByteArray cer = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    const QString b64 = f.dameBase64Cert(cer);
    EXPECT_FALSE(b64.contains(QLatin1Char('\n')));
    EXPECT_EQ(QByteArray::fromBase64(b64.toLatin1()), cer);
}

TEST(Firma, elParSeReconoceSoloConSuPasswordYSuLlave)
{
    certFunciones f;
    const QByteArray cer = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    const QByteArray key = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key"));
    const QByteArray otraKey = lee(QStringLiteral("csd/sat_2019_set/eku9003173c9_csd.key"));
    EXPECT_TRUE(f.validarParCertificado(cer, key, kPassword));
    EXPECT_FALSE(f.validarParCertificado(cer, key, QStringLiteral("12345678A")));
    EXPECT_FALSE(f.validarParCertificado(cer, otraKey, kPassword));
    EXPECT_FALSE(f.validarParCertificado(QByteArray(), key, kPassword));
}

TEST(Firma, elPfxAbreConElPasswordSinBlancosYGuardaElMismoPar)
{
    certFunciones f;
    const QByteArray cer = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer"));
    const QByteArray key = lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key"));
    // The key opens with the password as typed; the PFX is made under the trimmed one.
    const auto pfx = f.dameArchivoPFX(cer, key, kPassword);
    ASSERT_TRUE(pfx.has_value());
    ASSERT_FALSE(pfx->isEmpty());
    const auto* p = reinterpret_cast<const unsigned char*>(pfx->constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, pfx->size());
    ASSERT_NE(p12, nullptr);
    EXPECT_EQ(PKCS12_verify_mac(p12, "12345678a", 9), 1);
    EXPECT_EQ(PKCS12_verify_mac(p12, " 12345678a ", 11), 0);
    PKCS12_free(p12);
    // Same pair: the key in the PFX belongs to the certificate.
    const auto otraPfx = f.dameArchivoPFX(cer, lee(QStringLiteral("csd/sat_2019_set/eku9003173c9_csd.key")),
                                          kPassword);
    ASSERT_TRUE(otraPfx.has_value());
    EXPECT_TRUE(otraPfx->isEmpty());
}

TEST(Firma, fechasUtcTime)
{
    const struct {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"491231235959Z", QDateTime(QDate(2049, 12, 31), QTime(23, 59, 59), Qt::UTC)},
        {"500101000000Z", QDateTime(QDate(1950, 1, 1), QTime(0, 0), Qt::UTC)},
        {"2306172012Z", QDateTime(QDate(2023, 6, 17), QTime(20, 12, 0), Qt::UTC)},
        {"231317201244Z", QDateTime()},
        {"23061720", QDateTime()},
        {"23a6172012Z", QDateTime()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(certFunciones::lASN1_UTCTIME2TDateTime(QByteArray(c.texto)), c.esperado) << c.texto;
    EXPECT_EQ(certFunciones::dameTextoTipoCertificado(0), QStringLiteral("FIEL"));
    EXPECT_EQ(certFunciones::dameTextoTipoCertificado(1), QStringLiteral("CSD"));
    EXPECT_TRUE(certFunciones::dameTextoTipoCertificado(2).isEmpty());
    EXPECT_TRUE(certFunciones::dameVersionOpenSSL().startsWith(QStringLiteral("OpenSSL 3")));
}

// The QR image of every expression of the samples decodes to the same bytes.
TEST(Firma, elQrDeCadaExpresionSeLeeIgual)
{
    const QList<QByteArray> lineas = lee(QStringLiteral("samples/expected/qr-expressions.txt")).split('\n');
    QList<QByteArray> expresiones;
    for (const QByteArray& l : lineas)
        if (l.startsWith("http")) expresiones << l.trimmed();
    ASSERT_GE(expresiones.size(), 2);
    QTemporaryDir dir;
    certFunciones f;
    for (const QByteArray& e : expresiones) {
        const QByteArray png = f.dameQRCode(e);
        ASSERT_FALSE(png.isEmpty());
        const QString archivo = dir.filePath(QStringLiteral("qr.png"));
        QFile out(archivo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(png);
        out.close();
        QProcess z;
        z.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                            QStringLiteral("-Sbinary"), archivo});
        ASSERT_TRUE(z.waitForFinished(30000));
        QByteArray leido = z.readAllStandardOutput();
        if (leido.endsWith('\n')) leido.chop(1);
        EXPECT_EQ(leido, e);
    }
    // A short text needs a version-1 symbol: 21 modules, (21 + 4) * 3 pixels.
    const QImage imagen = QImage::fromData(f.dameQRCode("A"), "PNG");
    EXPECT_EQ(imagen.width(), 75);
    EXPECT_EQ(imagen.height(), 75);
    EXPECT_TRUE(f.dameQRCode(QByteArray()).isEmpty());
}

}  // namespace
