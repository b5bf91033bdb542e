// A program that opens one company database the way the login does and then ends, for
// the tests that must see the whole process end while an attach is still stuck on a
// server that never answers: valdrik_conexion <server:file> <seconds>.
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    TDMValdrik datos;
    TDMValdrik::instalaTerminacion([] { QCoreApplication::quit(); });
    datos.esperaConexion = QString::fromLocal8Bit(argv[2]).toInt();
    std::printf("INICIO\n");
    std::fflush(stdout);
    try {
        datos.abreBaseEmpresa(QString::fromLocal8Bit(argv[1]), false);
        std::printf("ABIERTA\n");
    } catch (const ErrorConexion& e) {
        std::printf("%s\n", e.causa() == ErrorConexion::Causa::SinRespuesta ? "SIN_RESPUESTA" : "OTRA");
    }
    std::fflush(stdout);
    return TDMValdrik::fin(0);
}
