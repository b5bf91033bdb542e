// The headless pieces of the configuration screens: conversions, the raw printer port
// with the cut test, the online-store registration against a fake service.
#include "configscreens/logica/Conversiones.h"
#include "configscreens/logica/CorteImpresora.h"
#include "configscreens/logica/RegistroTienda.h"
#include "platform/ini/IniFile.h"
#include "platform/raw/RawPort.h"
#include "ServicioFalso.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CasoEntero {
    const char* texto;
    long valor;
};

TEST(ConversionConfig, enteroTextoLeeLosDigitosIniciales)
{
    const CasoEntero casos[] = {{"12abc", 12}, {"", 0},      {"abc", 0}, {"  -7x", -7},
                                {"+5", 5},     {"x7", 0},    {"7x", 7},  {" 0012 ", 12}};
    for (const auto& c : casos)
        EXPECT_EQ(conversion::enteroTexto(QString::fromLatin1(c.texto)), c.valor) << c.texto;
}

TEST(ConversionConfig, decimalYNotacionGeneral)
{
    EXPECT_DOUBLE_EQ(conversion::decimalTexto(QStringLiteral(" 12.5kg")), 12.5);
    EXPECT_DOUBLE_EQ(conversion::decimalTexto(QStringLiteral("abc")), 0.0);
    EXPECT_DOUBLE_EQ(conversion::decimalTexto(QStringLiteral("-.25")), -0.25);
    EXPECT_EQ(conversion::generalDecimal(2000), QStringLiteral("2000"));
    EXPECT_EQ(conversion::generalDecimal(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(conversion::generalDecimal(14.25), QStringLiteral("14.25"));
}

class PuertoCrudo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ini = dir.filePath(QStringLiteral("Valdrik.INI"));
        salida = dir.filePath(QStringLiteral("lpt1.bin"));
    }
    QByteArray enviado()
    {
        QFile f(salida);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    QString ini, salida;
};

TEST_F(PuertoCrudo, codigosDeCorteLleganComoBytes)
{
    IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("LPT1"), salida);
    QString error;
    ASSERT_TRUE(corteimpresora::envia(QStringLiteral(" 27,105 "), ini, &error)) << error.toStdString();
    const QByteArray b = enviado();
    ASSERT_TRUE(b.startsWith("Texto de prueba\r\n\r")) << b.toStdString();
    EXPECT_TRUE(b.endsWith(QByteArray(" \r\n\r\x1b\x69"))) << b.toHex().toStdString();
    EXPECT_EQ(b.count("\r\n"), 5);  // every line feed became CR LF on the way
}

TEST_F(PuertoCrudo, sinCodigosSoloElTexto)
{
    IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("LPT1"), salida);
    ASSERT_TRUE(corteimpresora::envia(QString(), ini, nullptr));
    EXPECT_TRUE(enviado().endsWith(" \r\n\r")) << enviado().toStdString();
}

TEST_F(PuertoCrudo, puertoSinAsignarNoSeAbre)
{
    QString error;
    EXPECT_FALSE(corteimpresora::envia(QStringLiteral("27"), ini, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("LPT1"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(salida));

    IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("LPT1"),
                             dir.filePath(QStringLiteral("no/existe/lp0")));
    RawPort p;
    EXPECT_FALSE(p.abre(QStringLiteral("LPT1"), ini));
    EXPECT_FALSE(p.error().isEmpty());
}

TEST_F(PuertoCrudo, modoCrudoNoTocaLosBytes)
{
    IniFile(ini).WriteString(QStringLiteral("Puertos"), QStringLiteral("COM2"), salida);
    RawPort p;
    ASSERT_TRUE(p.abre(QStringLiteral("COM2"), ini));
    ASSERT_TRUE(p.escribe(QByteArray("\x1b\x40\n\x00\xff", 5)));
    ASSERT_TRUE(p.cierra());
    EXPECT_EQ(enviado(), QByteArray("\x1b\x40\n\x00\xff", 5));
}

class RegistroTienda : public PuertoCrudo {
protected:
    void empresas()
    {
        IniFile f(ini);
        f.WriteString(QStringLiteral("Empresas"), QStringLiteral("EMP01"), QStringLiteral("Uno"));
        f.WriteString(QStringLiteral("Empresas"), QStringLiteral("EMP02"), QStringLiteral("Dos"));
        f.WriteString(QStringLiteral("Empresas"), QStringLiteral("EMP03"), QStringLiteral("Tres"));
    }
};

TEST_F(RegistroTienda, soloUnaRespuesta2xxRegistra)
{
    empresas();
    const int sucursal = tiendaenlinea::dameNoSucursal(ini, QStringLiteral("EMP03"));
    EXPECT_EQ(sucursal, 3);
    EXPECT_EQ(IniFile(ini).ReadInteger(QStringLiteral("EMP03"), QStringLiteral("ftsIdSucursal"), 0), 3);
    {
        ServicioFalso s(500);
        const auto r = tiendaenlinea::registra(s.url(), QStringLiteral("AAA010101AAA"), sucursal,
                                               QStringLiteral("Mi Tienda"), 5000);
        EXPECT_FALSE(r.registrado);
        EXPECT_TRUE(r.mensaje.contains(QStringLiteral("500"))) << r.mensaje.toStdString();
    }
    {
        ServicioFalso s(201);
        const auto r = tiendaenlinea::registra(s.url(), QStringLiteral("AAA010101AAA"), sucursal,
                                               QStringLiteral("Mi Tienda"), 5000);
        EXPECT_TRUE(r.registrado) << r.mensaje.toStdString();
        const std::string p = s.peticion();
        EXPECT_EQ(p.rfind("POST /s/valdrik/v1/registro ", 0), 0u) << p;
        EXPECT_NE(p.find("application/json"), std::string::npos);
        EXPECT_NE(p.find("{\"rfcempresa\":\"AAA010101AAA\",\"sucursal\":3,\"nombretienda\":\"Mi Tienda\"}"),
                  std::string::npos)
            << p;
    }
    // No answer at all: not registered, and the user is told why.
    const auto r = tiendaenlinea::registra(QStringLiteral("http://127.0.0.1:1"), QString(), 3,
                                           QString(), 2000);
    EXPECT_FALSE(r.registrado);
    EXPECT_FALSE(r.mensaje.isEmpty());
}

TEST_F(RegistroTienda, numeroDeSucursalGuardadoNoCambia)
{
    empresas();
    IniFile(ini).WriteInteger(QStringLiteral("EMP01"), QStringLiteral("ftsIdSucursal"), 7);
    EXPECT_EQ(tiendaenlinea::dameNoSucursal(ini, QStringLiteral("EMP01")), 7);
    EXPECT_EQ(tiendaenlinea::dameNoSucursal(ini, QStringLiteral("emp02")), 0);  // exact codes
    EXPECT_FALSE(IniFile(ini).ValueExists(QStringLiteral("emp02"), QStringLiteral("ftsIdSucursal")));
}

TEST(CuerpoTienda, textosSeEscapanEnElJson)
{
    EXPECT_EQ(tiendaenlinea::cuerpo(QStringLiteral("A\"B"), 1, QString()),
              QByteArray("{\"rfcempresa\":\"A\\\"B\",\"sucursal\":1,\"nombretienda\":\"\"}"));
}

}  // namespace
