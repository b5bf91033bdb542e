// A server that accepts the connection and never answers: the attach gives up after the
// time-out, and the process that tried it still ends normally, on its own or when told
// to, although the engine's thread is still waiting on that server.
#include "PuertoMudo.h"
#include "runtime/TDMValdrik.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QString>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

namespace {

void arranca(QProcess& p, const PuertoMudo& s, int segundos)
{
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(VALDRIK_CONEXION_EXE),
            {QStringLiteral("127.0.0.1/%1:/datos/muda.fdb").arg(s.puerto()), QString::number(segundos), QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForReadyRead(10000));
    ASSERT_TRUE(p.readLine().startsWith("INICIO"));
}

TEST(ConexionMuda, ElProgramaTerminaTrasVencerLaEsperaConElHiloAunAtorado)
{
    PuertoMudo mudo;
    ASSERT_GT(mudo.puerto(), 0);
    QProcess p;
    arranca(p, mudo, 1);
    // The server stays silent all along: the end of the process does not wait for it.
    ASSERT_TRUE(p.waitForFinished(30000)) << "the process hung on the silent server";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("SIN_RESPUESTA"));
}

TEST(ConexionMuda, TerminarLoMientrasEsperaLoTermina)
{
    PuertoMudo mudo;
    ASSERT_GT(mudo.puerto(), 0);
    QProcess p;
    arranca(p, mudo, 120);
    ASSERT_FALSE(p.waitForFinished(1000)) << "it should still be waiting";
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(30000)) << "SIGTERM did not end the process";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by its own path, not by the signal";
    EXPECT_EQ(p.exitCode(), 0);
}

// In this process: the attach given up after its time-out does not leave its thread
// waiting on the silent server for minutes.
TEST(ConexionMuda, ElHiloDelIntentoTerminaPocoDespuesDeLaEspera)
{
    PuertoMudo mudo;
    ASSERT_GT(mudo.puerto(), 0);
    TDMValdrik datos;
    datos.esperaConexion = 1;
    try {
        datos.abreBaseEmpresa(QStringLiteral("127.0.0.1/%1:/datos/muda.fdb").arg(mudo.puerto()), false);
        FAIL() << "a silent server cannot open";
    } catch (const ErrorConexion& e) {
        EXPECT_EQ(e.causa(), ErrorConexion::Causa::SinRespuesta);
    }
    EXPECT_TRUE(TDMValdrik::hayConexionesPendientes());
    QElapsedTimer espera;
    espera.start();
    while (TDMValdrik::hayConexionesPendientes() && espera.elapsed() < 30000) QThread::msleep(50);
    EXPECT_FALSE(TDMValdrik::hayConexionesPendientes()) << "the thread still waits on the server";
}

}  // namespace
