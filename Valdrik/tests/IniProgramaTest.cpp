// The program INI file: names with accents and blanks come back unchanged, files of
// earlier releases (Windows-1252) stay readable and keep their encoding, the company list
// keeps file order and positions, and names that would break the file are refused.
#include "PruebaPrograma.h"

#include "IniPrograma.h"
#include "platform/ini/IniFile.h"

#include <QFile>

namespace {

using IniProgramaTest = prueba::EntornoPrograma;

TEST_F(IniProgramaTest, AcentosYClavesConEspaciosVuelvenIguales)
{
    {
        IniFile ini(ini_);
        ini.WriteString(QStringLiteral("Panadería Ñuñoa"), QStringLiteral("Acuícolas Camaroneras"), QStringLiteral("Si"));
        ini.WriteString(QStringLiteral("Panadería Ñuñoa"), QStringLiteral("Constancia de Retenciones e Información de Pagos"),
                        QStringLiteral("No"));
        ini.WriteString(QStringLiteral("Cianom"), QStringLiteral("Panadería Ñuñoa"), QStringLiteral("Panadería Ñuñoa, S.A."));
    }
    const IniFile ini(ini_);
    EXPECT_EQ(ini.ReadString(QStringLiteral("panadería ñuñoa"), QStringLiteral("acuícolas camaroneras"), QString()),
              QStringLiteral("Si"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Panadería Ñuñoa"),
                             QStringLiteral("Constancia de Retenciones e Información de Pagos"), QString()),
              QStringLiteral("No"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Cianom"), QStringLiteral("Panadería Ñuñoa"), QString()),
              QStringLiteral("Panadería Ñuñoa, S.A."));
}

TEST_F(IniProgramaTest, ArchivoDeVersionAnteriorEnWindows1252SeLeeYSeConserva)
{
    // As the profile functions of earlier releases wrote it: ANSI bytes, CR LF.
    const QByteArray ansi = "[Empresas]\r\nFerreter\xed" "a L\xf3" "pez=srv:C:\\Datos\\FERRE.FDB\r\n"
                            "[Ferreter\xed" "a L\xf3" "pez]\r\nFacturaci\xf3" "n=Si\r\nRFCFiscal=FLO010101AAA\r\n";
    {
        QFile f(ini_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ansi);
    }
    int seleccion = -1;
    const auto lista = iniprograma::leeEmpresas(&seleccion);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].nombre, QStringLiteral("Ferretería López"));
    EXPECT_EQ(lista[0].rfc, QStringLiteral("FLO010101AAA"));
    EXPECT_EQ(IniFile(ini_).ReadString(QStringLiteral("Ferretería López"), QStringLiteral("Facturación"), QString()),
              QStringLiteral("Si"));
    IniFile(ini_).WriteString(QStringLiteral("Ferretería López"), QStringLiteral("Inventario"), QStringLiteral("Sí"));
    QFile f(ini_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray despues = f.readAll();
    EXPECT_TRUE(despues.startsWith(ansi)) << "the lines already there stay byte for byte";
    EXPECT_TRUE(despues.contains("Inventario=S\xed\r\n"));
}

TEST_F(IniProgramaTest, ListaEnOrdenDelArchivoConValoresPorOmision)
{
    IniFile ini(ini_);
    ini.WriteString(QStringLiteral("Empresas"), QStringLiteral("Zeta"), QStringLiteral("a:b"));
    ini.WriteString(QStringLiteral("Empresas"), QStringLiteral("Alfa"), QStringLiteral("a:b"));
    ini.WriteString(QStringLiteral("Alfa"), QStringLiteral("DBBaseDatos"), QStringLiteral("/datos/alfa.fdb"));
    int seleccion = -1;
    const auto lista = iniprograma::leeEmpresas(&seleccion);
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nombre, QStringLiteral("Zeta"));
    EXPECT_EQ(lista[0].indice, 0);
    EXPECT_EQ(lista[0].rfc, QStringLiteral("XAXX010101000"));
    EXPECT_EQ(lista[0].servidor, QStringLiteral("localhost"));
    EXPECT_EQ(lista[0].baseDatos, QStringLiteral("ORBAL.FDB"));
    EXPECT_EQ(lista[0].razonSocial, iniprograma::razonSocialPorOmision());
    EXPECT_EQ(lista[1].baseDatos, QStringLiteral("/datos/alfa.fdb"));
    EXPECT_EQ(seleccion, 0);
}

struct CasoNombre {
    const char* nombre;
    const char* texto;
    bool valido;
};
void PrintTo(const CasoNombre& c, std::ostream* os) { *os << c.nombre; }

class NombreEmpresaTest : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombreEmpresaTest, SoloNombresQueNoRompenElArchivo)
{
    const QString motivo = iniprograma::motivoNombreInvalido(QString::fromUtf8(GetParam().texto));
    EXPECT_EQ(motivo.isEmpty(), GetParam().valido) << motivo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreEmpresaTest,
    ::testing::Values(CasoNombre{"acentos_y_espacios", "Panadería La Ñ", true},
                      CasoNombre{"igual", "A=B", false}, CasoNombre{"corchete_abre", "[Empresa", false},
                      CasoNombre{"corchete_cierra", "Empresa]", false},
                      CasoNombre{"salto_de_linea", "Uno\nDos", false},
                      CasoNombre{"retorno", "Uno\rDos", false}, CasoNombre{"reservado_empresas", "empresas", false},
                      CasoNombre{"reservado_claves", "Claves de Administrador", false},
                      CasoNombre{"reservado_cianom", "CIANOM", false}, CasoNombre{"vacio", "  ", false},
                      CasoNombre{"espacio_final", "ACME ", false}, CasoNombre{"comentario", ";ACME", false}),
    [](const ::testing::TestParamInfo<CasoNombre>& i) { return std::string(i.param.nombre); });

TEST_F(IniProgramaTest, LaSeccionDeLaEstacionNoPuedeSerNombreDeEmpresa)
{
    EXPECT_FALSE(iniprograma::motivoNombreInvalido(iniprograma::seccionEstacion()).isEmpty());
}

}  // namespace
