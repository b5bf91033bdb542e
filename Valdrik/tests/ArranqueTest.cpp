// The entry point: the batch switches as they stand in the command line, and a batch
// start that runs its package's process by name without any window.
#include "Arranque.h"
#include "TdEmpresas.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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
    EXPECT_EQ(r, 1) << "a failed process is a failed batch";
    EXPECT_EQ(ventanasVisibles, 0);
    ASSERT_EQ(captura.registros().size(), 1u) << captura.textos().join('\n').toStdString();
    EXPECT_EQ(captura.registros()[0].texto,
              QStringLiteral("El proceso ReaplicaInventario no existe en TdValdrikUtForm"));
    EXPECT_EQ(dEmpresas, nullptr) << "the dialog is freed with the program";
}

TEST(ArranqueTest, LoteDePerfilTransaccionalUsaElPaqueteDeCobranza)
{
    mensajes::CapturaMensajes captura;
    EXPECT_EQ(arranque::ejecutaPrograma(QStringLiteral("/actpertrans")), 1);
    ASSERT_EQ(captura.registros().size(), 1u);
    EXPECT_EQ(captura.registros()[0].texto,
              QStringLiteral("El proceso ActualizaPerfilTransaccional no existe en TdValdrikCCForm"));
}

// A scheduled task on a machine with no display: the program opens no window, waits for
// nobody, and leaves its failure in the error log, on standard error and in its status.
TEST(ArranqueTest, LoteSinPantallaTerminaConEstadoYRegistro)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("errores.log"));
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DISPLAY"));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.remove(QStringLiteral("QT_QPA_PLATFORM"));
    entorno.insert(QStringLiteral("VALDRIK_ERRORES"), log);
    entorno.insert(QStringLiteral("VALDRIK_INI"), dir.filePath(QStringLiteral("Valdrik.INI")));
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(VALDRIK_EXE), {QStringLiteral("/reaplicainv")});
    ASSERT_TRUE(programa.waitForStarted(10000));
    // A modal box would wait for ever; the bound only tells a hang from an answer.
    ASSERT_TRUE(programa.waitForFinished(60000)) << "the batch start waited for someone";
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(programa.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("El proceso ReaplicaInventario no existe en TdValdrikUtForm")))
        << error.toStdString();
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll())
                    .contains(QStringLiteral("El proceso ReaplicaInventario no existe en TdValdrikUtForm")));
}

}  // namespace
