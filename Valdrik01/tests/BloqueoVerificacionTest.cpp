// Two workstations on one company database through the server: only one verifies at a
// time; the other waits for it or gives up when the wait runs out.
#include "CatalogoBD.h"
#include "PruebaBD.h"
#include "platform/db/FbDatabase.h"
#include "schemaupgrade/BloqueoVerificacion.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <thread>

namespace {

class Bloqueo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString archivo = prueba::archivoEnServidor(QStringLiteral("bloqueo"));
        a = prueba::conectaServidor(archivo, true);
        b = prueba::conectaServidor(archivo);
    }
    std::unique_ptr<FbDatabase> a, b;
};

TEST_F(Bloqueo, LaSegundaEstacionNoVerificaMientrasLaPrimeraLoHace)
{
    BloqueoVerificacion primera(*a), segunda(*b);
    ASSERT_EQ(primera.toma(1, "ANA", "v.2026.05a"), BloqueoVerificacion::Resultado::Tomado);
    EXPECT_FALSE(primera.espero());

    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(segunda.toma(1, "LUIS", "v.2026.05a"), BloqueoVerificacion::Resultado::Ocupado);
    EXPECT_GE(reloj.elapsed(), 900) << "it waited before giving up";
    EXPECT_TRUE(segunda.espero());

    primera.libera();
    EXPECT_EQ(segunda.toma(1, "LUIS", "v.2026.05a"), BloqueoVerificacion::Resultado::Tomado);
    segunda.libera();
    EXPECT_EQ(
        catalogo::cuenta(*a, "select count(*) from GRVER_GRVER where UsuarioSistema = 'LUIS'"), 1);
}

TEST_F(Bloqueo, LaSegundaEsperaAQueLaPrimeraTermine)
{
    BloqueoVerificacion primera(*a), segunda(*b);
    ASSERT_EQ(primera.toma(1, "ANA", "v.2026.05a"), BloqueoVerificacion::Resultado::Tomado);
    std::thread termina([&primera] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        primera.libera();
    });
    QElapsedTimer reloj;
    reloj.start();
    const auto r = segunda.toma(20, "LUIS", "v.2026.05a");
    termina.join();
    EXPECT_EQ(r, BloqueoVerificacion::Resultado::Tomado);
    EXPECT_TRUE(segunda.espero());
    EXPECT_LT(reloj.elapsed(), 10000);
}

TEST_F(Bloqueo, UnaEstacionQueSeCierraSueltaElBloqueo)
{
    {
        BloqueoVerificacion primera(*a);
        ASSERT_EQ(primera.toma(1, "ANA", "v.2026.05a"), BloqueoVerificacion::Resultado::Tomado);
        a->close();  // the workstation goes away in the middle of its verification
    }
    BloqueoVerificacion segunda(*b);
    EXPECT_EQ(segunda.toma(1, "LUIS", "v.2026.05a"), BloqueoVerificacion::Resultado::Tomado);
}

}  // namespace
