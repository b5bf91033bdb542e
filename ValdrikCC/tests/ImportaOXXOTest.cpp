// The convenience-store payment file: its fixed positions, the rows it gives, the lines it
// reports, and a file imported again adding nothing.
#include "PruebaCartera.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace abonos;

// One line of the file; the amount in cents, `segundo` the text from position 97.
QString lineaOXXO(const char* tipo, int fecha, int hora, int minuto, const QString& referencia,
                  qint64 centavos, const QString& segundo)
{
    QString l(96, QLatin1Char(' '));
    const auto pon = [&](int posicion, const QString& t) { l.replace(posicion - 1, t.size(), t); };
    const auto dos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    pon(1, QLatin1String(tipo));
    pon(30, QString::number(fecha));
    pon(39, dos(hora));
    pon(42, dos(minuto));
    pon(45, referencia);
    const QString enteros = QStringLiteral("%1").arg(centavos / 100, 9, 10, QLatin1Char('0'));
    pon(63, enteros.left(7));
    pon(70, QStringLiteral("X"));  // not part of the amount
    pon(71, enteros.mid(7));
    pon(73, dos(static_cast<int>(centavos % 100)));
    return l + segundo;
}

struct CasoLinea {
    const char* nombre;
    QString linea;
    bool esPago;
    bool conSucursal;
    int sucursal, cliente, documento;
    qint64 centavos;
    QString referencia;
};
[[maybe_unused]] void PrintTo(const CasoLinea& c, std::ostream* os) { *os << c.nombre; }

class LecturaLinea : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LecturaLinea, leeLasPosicionesDelArchivo)
{
    const CasoLinea& c = GetParam();
    const LineaOXXO l = leeLineaOXXO(c.linea);
    EXPECT_EQ(l.esPago, c.esPago);
    if (!c.esPago) return;
    EXPECT_EQ(l.conSucursal, c.conSucursal);
    EXPECT_EQ(l.sucursal, c.sucursal);
    EXPECT_EQ(l.cliente, c.cliente);
    EXPECT_EQ(l.documento, c.documento);
    EXPECT_EQ(l.centavos, c.centavos);
    EXPECT_EQ(l.referencia(), c.referencia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaLinea,
    ::testing::Values(
        CasoLinea{"importesIgualesSinSucursal",
                  lineaOXXO("01", 20241015, 14, 30, QStringLiteral("0000700100"), 123456789, QStringLiteral("1234567.89")),
                  true, false, 0, 7, 100, 123456789, QStringLiteral("OXXO20241015143000")},
        CasoLinea{"importesDistintosConSucursal",
                  lineaOXXO("01", 20241015, 9, 5, QStringLiteral("0120000900200"), 15050, QStringLiteral("0")),
                  true, true, 12, 9, 200, 15050, QStringLiteral("OXXO2024101590500")},
        // A line that ends before position 97 has a second amount of 0.
        CasoLinea{"lineaCortaLeeSucursal",
                  lineaOXXO("01", 20241015, 0, 0, QStringLiteral("0030004400055"), 100, QString()).trimmed(),
                  true, true, 3, 44, 55, 100, QStringLiteral("OXXO202410150")},
        CasoLinea{"encabezadoNoEsPago",
                  lineaOXXO("00", 20241015, 0, 0, QStringLiteral("0000700100"), 100, QStringLiteral("1.00")),
                  false, false, 0, 0, 0, 0, QString()},
        CasoLinea{"totalesNoEsPago", QStringLiteral("99 TOTAL 0000300"), false, false, 0, 0, 0, 0, QString()}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(LeeNumero, comoLoLeeElArchivo)
{
    EXPECT_EQ(leeNumero(QStringLiteral("  0042x7")), 42);
    EXPECT_EQ(leeNumero(QStringLiteral("x42")), 0);
    EXPECT_EQ(leeNumero(QString()), 0);
}

class ImportaOXXO : public PruebaCartera {
protected:
    // Five payments: three match an open instalment, one has no balance and one carries
    // another branch; a header and a total line around them.
    QString escribeArchivo()
    {
        const QStringList lineas = {
            QStringLiteral("00 ENCABEZADO OXXO"),
            lineaOXXO("01", 20241015, 14, 30, QStringLiteral("0000700100"), 30000, QStringLiteral("300.00")),
            lineaOXXO("01", 20241015, 9, 5, QStringLiteral("0000000900200"), 15050, QStringLiteral("0")),
            lineaOXXO("01", 20241015, 9, 5, QStringLiteral("0000700100"), 20000, QStringLiteral("200")),
            lineaOXXO("01", 20241015, 10, 0, QStringLiteral("0000700555"), 5000, QStringLiteral("50.00")),
            lineaOXXO("01", 20241015, 11, 0, QStringLiteral("0120000900200"), 7000, QStringLiteral("0")),
            QStringLiteral("99 TOTALES Pagó 5"),
        };
        const QString ruta = dir.filePath(QStringLiteral("pagos.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The chain writes ANSI text with Windows line ends.
        f.write(lineas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return ruta;
    }
    QTemporaryDir dir;
};

TEST_F(ImportaOXXO, tresLineasCoincidenDosSeReportanYOtraImportacionNoDaNada)
{
    instalmento(7, QStringLiteral("FAC100"), 1, 20241031, 1000);
    instalmento(7, QStringLiteral("FAC100"), 2, 20241130, 1000);
    instalmento(9, QStringLiteral("FAC200"), 1, 20241010, 400);  // already due: not this one
    instalmento(9, QStringLiteral("FAC200"), 2, 20241110, 400);
    const QString archivo = escribeArchivo();

    const auto r = importaArchivoOXXO(db(), archivo, QStringLiteral(" FAC "), kAbono, 0);
    ASSERT_EQ(r.renglones.size(), 3u);
    const RenglonAbono& a = r.renglones[0];
    EXPECT_EQ(a.referencia, QStringLiteral("OXXO20241015143000"));
    EXPECT_EQ(a.cliente, 7);
    EXPECT_EQ(a.factura, QStringLiteral("FAC100"));
    EXPECT_EQ(a.plazo, 1);
    EXPECT_EQ(a.fecha, 20241015);
    EXPECT_EQ(a.fecVto, 20241015);
    EXPECT_EQ(a.concepto, kAbono);
    EXPECT_MONTO(a.cargo, 1000);
    EXPECT_MONTO(a.abono, 300);
    EXPECT_TRUE(a.observ.startsWith(QStringLiteral("Archivo %1 de OXXO:\n").arg(archivo))) << a.observ.toStdString();
    EXPECT_TRUE(a.observ.endsWith(QStringLiteral("300.00")));
    const RenglonAbono& b = r.renglones[1];
    EXPECT_EQ(b.referencia, QStringLiteral("OXXO2024101590500"));
    EXPECT_EQ(b.cliente, 9);
    EXPECT_EQ(b.factura, QStringLiteral("FAC200"));
    EXPECT_EQ(b.plazo, 2);
    EXPECT_MONTO(b.abono, 150.50);
    EXPECT_EQ(r.renglones[2].referencia, b.referencia);
    ASSERT_EQ(r.mensajes.size(), 2) << r.mensajes.join('\n').toStdString();
    EXPECT_EQ(r.mensajes[0], QStringLiteral("El documento (FAC555 Plz. 0) para el cliente (7) ubicado en el "
                                            "renglón (5) del archivo a importar NO TIENE SALDO, verifique."));
    EXPECT_EQ(r.mensajes[1], QStringLiteral("El archivo de importación contiene el dato de Sucursal (12) pero es "
                                            "diferente a la configurada en el sistema (0), verifique."));

    aplicaAbonos(db(), r.renglones);
    ASSERT_TRUE(prueba::saldosCuadran(db()));
    EXPECT_EQ(movimientos(), 4 + 3);
    EXPECT_MONTO(saldo(7, QStringLiteral("FAC100"), 1)["MNSALDO"].toDouble(), 500);
    EXPECT_MONTO(saldo(9, QStringLiteral("FAC200"), 2)["MNSALDO"].toDouble(), 249.50);
    // Two payments of one minute share a reference and take consecutive lines.
    EXPECT_EQ(cuenta(QStringLiteral("select max(Renglon) from %1 where Referencia='OXXO2024101590500'")
                         .arg(tabla("CCMOV_"))),
              2);

    const auto otra = importaArchivoOXXO(db(), archivo, QStringLiteral("FAC"), kAbono, 0);
    EXPECT_TRUE(otra.renglones.empty());
    EXPECT_EQ(otra.mensajes.filter(QStringLiteral("YA FUE APLICADO")).size(), 3) << otra.mensajes.join('\n').toStdString();
    EXPECT_TRUE(otra.mensajes.contains(QStringLiteral(
        "El pago del documento (FAC100) para el cliente (7) ubicado en el renglón (2) del archivo a importar YA "
        "FUE APLICADO con la referencia (OXXO20241015143000), verifique.")));
    aplicaAbonos(db(), otra.renglones);
    EXPECT_EQ(movimientos(), 7);
    EXPECT_TRUE(prueba::saldosCuadran(db()));
}

TEST_F(ImportaOXXO, laSucursalConfiguradaAceptaSusLineasYUnArchivoSinPagosNoDaNada)
{
    instalmento(9, QStringLiteral("FAC200"), 2, 20241110, 400);
    const QStringList lineas = {lineaOXXO("01", 20241015, 11, 0, QStringLiteral("0120000900200"), 7000, QString())};
    const auto r = importaLineasOXXO(db(), lineas, QStringLiteral("a.txt"), QStringLiteral("FAC"), kAbono, 12);
    ASSERT_EQ(r.renglones.size(), 1u);
    EXPECT_TRUE(r.mensajes.isEmpty());
    EXPECT_EQ(r.renglones[0].plazo, 2);

    const auto vacio = importaLineasOXXO(db(), {QStringLiteral("00 ENCABEZADO"), QStringLiteral("99 TOTAL")},
                                         QStringLiteral("a.txt"), QStringLiteral("FAC"), kAbono, 12);
    EXPECT_TRUE(vacio.renglones.empty());
    EXPECT_TRUE(vacio.mensajes.isEmpty());
    EXPECT_THROW(importaArchivoOXXO(db(), dir.filePath(QStringLiteral("no-existe.txt")), QStringLiteral("FAC"), 2, 0),
                 ErrorAbonos);
}

}  // namespace
