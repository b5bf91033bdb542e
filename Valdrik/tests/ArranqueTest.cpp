// The entry point: the batch switches as they stand in the command line, and a batch
// start that runs its package's process by name without any window.
#include "Arranque.h"
#include "TdEmpresas.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct CasoLinea {
    const char* nombre;
    const char* linea;
    bool inventario;
    bool perfil;
};
void PrintTo(const CasoLinea& c, std::ostream* os) { *os << c.nombre; }

class SwitchesTest : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(SwitchesTest, SeReconocenSoloComoSeEscriben)
{
    const auto s = arranque::buscaSwitches(QString::fromUtf8(GetParam().linea));
    EXPECT_EQ(s.reaplicaInventario, GetParam().inventario);
    EXPECT_EQ(s.actualizaPerfilTransaccional, GetParam().perfil);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SwitchesTest,
    ::testing::Values(CasoLinea{"vacia", "", false, false}, CasoLinea{"blancos", "   ", false, false},
                      CasoLinea{"inventario", "/reaplicainv", true, false},
                      CasoLinea{"mayusculas_no_cuentan", "/REAPLICAINV /ActPerTrans", false, false},
                      CasoLinea{"dentro_de_otra_palabra", "x/reaplicainvy", true, false},
                      CasoLinea{"ambos", "/actpertrans /reaplicainv", true, true},
                      CasoLinea{"otro_argumento", "-platform offscreen", false, false}),
    [](const ::testing::TestParamInfo<CasoLinea>& i) { return std::string(i.param.nombre); });

// The packages of this build do not have the two processes yet: the call reaches the
// module form, which reports that the process does not exist; no window appears.
TEST(ArranqueTest, LoteLlegaAlModuloSinVentanas)
{
    mensajes::CapturaMensajes captura;
    int ventanasVisibles = 0;
    const int r = arranque::ejecutaPrograma(QStringLiteral("/reaplicainv"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) ++ventanasVisibles;
    EXPECT_EQ(r, 0);
    EXPECT_EQ(ventanasVisibles, 0);
    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
    EXPECT_EQ(captura.registros()[0].texto,
              QStringLiteral("El proceso ReaplicaInventario no existe en TdValdrikUtForm"));
    EXPECT_EQ(dEmpresas, nullptr) << "the dialog is freed with the program";
}

TEST(ArranqueTest, LoteDePerfilTransaccionalUsaElPaqueteDeCobranza)
{
    mensajes::CapturaMensajes captura;
    EXPECT_EQ(arranque::ejecutaPrograma(QStringLiteral("/actpertrans")), 0);
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_EQ(captura.registros()[0].texto,
              QStringLiteral("El proceso ActualizaPerfilTransaccional no existe en TdValdrikCCForm"));
}

}  // namespace
