// Measures the CFDI road before a stamp on one core: an invoice of ten lines built
// (amounts, SAT values, pre-stamp checks), written as XML, its original string built and
// sealed, per second; beside it, in the same run, the bare RSA signature (SHA-256,
// the same 2048-bit key) of an original string of the same size, per second. Not a test.
//
//     valdrik_bench_cfdi [documents]

#include "PruebaBD.h"
#include "cfdi/Comprobante40.h"
#include "cfdi/VldOSSLFunc01.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

QByteArray lee(const QString& relativo)
{
    QFile f(prueba::dirSat() + QLatin1Char('/') + relativo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

cfdi::Importe imp(const char* t)
{
    return cfdi::Importe::deTexto(QString::fromLatin1(t)).value();
}

cfdi::Comprobante40 factura(int folio, const QString& certificado)
{
    cfdi::Comprobante40 c;
    c.serie = QStringLiteral("A");
    c.folio = QString::number(folio);
    c.fecha = QDateTime(QDate(2025, 2, 19), QTime(8, 32, 29));
    c.formaPago = QStringLiteral("01");
    c.noCertificado = QStringLiteral("30001000000500003416");
    c.certificado = certificado;
    c.tipoDeComprobante = QStringLiteral("I");
    c.metodoPago = QStringLiteral("PUE");
    c.lugarExpedicion = QStringLiteral("86000");
    c.emisor = {QStringLiteral("EKU9003173C9"), QStringLiteral("ESCUELA KEMPER URGATE"), QStringLiteral("601")};
    c.receptor.rfc = QStringLiteral("MCI7306249Y1");
    c.receptor.nombre = QStringLiteral("MUNICIPIO DE CUAUTITLAN IZCALLI");
    c.receptor.domicilioFiscal = QStringLiteral("54700");
    c.receptor.regimenFiscal = QStringLiteral("603");
    c.receptor.usoCFDI = QStringLiteral("G03");
    for (int i = 0; i < 10; ++i) {
        cfdi::Concepto k;
        k.claveProdServ = QStringLiteral("52161557");
        k.noIdentificacion = QStringLiteral("ART%1").arg(i);
        k.cantidad = cfdi::Importe::deEntero(i + 1);
        k.claveUnidad = QStringLiteral("H87");
        k.unidad = QStringLiteral("PIEZA");
        k.descripcion = QStringLiteral("Artículo de prueba número %1").arg(i);
        k.valorUnitario = imp("100.05");
        k.traslados.push_back({QStringLiteral("002"), QStringLiteral("Tasa"), imp("0.16"), {}, {}});
        c.conceptos.push_back(k);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    certFunciones f;
    const QString certificado = f.dameBase64Cert(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.cer")));
    const auto llave = LlavePrivada::abre(lee(QStringLiteral("csd/eku9003173c9_2023/EKU9003173C9.key")),
                                          QStringLiteral("12345678a"));
    if (!llave) {
        std::fprintf(stderr, "no se abrió la llave de prueba\n");
        return 1;
    }
    cfdi::ContextoVerificacion ctx;
    ctx.ahora = QDateTime(QDate(2025, 2, 19), QTime(9, 0));
    ctx.certificadoValidoEn = [](const QDateTime&) { return true; };

    // One document first, for the size of its original string.
    cfdi::Comprobante40 muestra = factura(0, certificado);
    const cfdi::CfdiSellado primero = cfdi::emite(muestra, ctx, llave.get());
    if (!primero.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(primero.errores.join('\n')));
        return 1;
    }

    QElapsedTimer t;
    t.start();
    qint64 bytes = 0;
    for (int i = 0; i < n; ++i) {
        cfdi::Comprobante40 c = factura(i + 1, certificado);
        bytes += cfdi::emite(c, ctx, llave.get()).xml.size();
    }
    const double cfdiPorSeg = n * 1e9 / std::max<qint64>(1, t.nsecsElapsed());

    t.restart();
    QByteArray cadena = primero.cadena;
    for (int i = 0; i < n; ++i) {
        cadena[cadena.size() - 3] = static_cast<char>('0' + i % 10);
        if (llave->firma(cadena, certFunciones::SHA256).isEmpty()) return 1;
    }
    const double firmasPorSeg = n * 1e9 / std::max<qint64>(1, t.nsecsElapsed());

    std::printf("CFDI 4.0 de 10 conceptos construido + cadena original + sellado: %.0f por segundo (un núcleo)\n",
                cfdiPorSeg);
    std::printf("Firma RSA-2048 SHA-256 sola de una cadena de %d bytes:          %.0f por segundo (un núcleo)\n",
                static_cast<int>(primero.cadena.size()), firmasPorSeg);
    std::printf("Razón firma sola / CFDI completo: %.2f (XML promedio %lld bytes)\n", firmasPorSeg / cfdiPorSeg,
                static_cast<long long>(bytes / n));
    return 0;
}
