// Entry point: the central data module first, then the packages beside the
// executable, then the main window.
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/THModulos.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Valdrik"));
    SistemaActual = QStringLiteral("Valdrik");
    TDMValdrik dm;

    QMainWindow ventana;
    ventana.setObjectName(QStringLiteral("TdMain03"));
    ventana.setWindowTitle(QStringLiteral("Valdrik %1").arg(asRelease));
    ventana.setCentralWidget(new QMdiArea(&ventana));
    ventana.resize(1024, 700);
    ventana.show();

    auto* cargador = new THModulos();
    QStringList faltantes;
    cargador->OnModuloActivado = [&](THModulos*, const QString& modulo, const QString& mensaje, bool cargado) {
        if (!cargado) faltantes << mensaje;
        ventana.statusBar()->showMessage(modulo);
    };
    cargador->OnCargaFinalizada = [&](THModulos*) {
        if (!faltantes.isEmpty())
            mensajes::muestra(faltantes.join('\n'), QStringLiteral("Error de Instalación"),
                              mensajes::Tipo::Error);
        ventana.statusBar()->showMessage(QStringLiteral("Listo"));
    };
    cargador->setFreeOnTerminate(true);
    cargador->start();

    const int r = app.exec();
    dm.descargaModulos();
    return r;
}
