// Entry point of the main program.
#include "Arranque.h"
#include "platform/net/ClienteHttp.h"
#include "runtime/TDMValdrik.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>

int main(int argc, char** argv)
{
    // A batch start may run where there is no display (a scheduled task): it never opens a
    // window, so it needs none.
    QStringList crudos;
    for (int i = 1; i < argc; ++i) crudos << QString::fromLocal8Bit(argv[i]);
    if (arranque::buscaSwitches(crudos.join(QLatin1Char(' '))).alguno())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Valdrik"));
    // Before any thread: the HTTP library's global set-up is not thread-safe.
    http::inicializa();
    // Asked to end (SIGTERM, Ctrl+C): every dialog is left as with Esc and the loops end,
    // so the program shuts down by its ordinary path.
    TDMValdrik::instalaTerminacion([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        QCoreApplication::quit();
    });
    const QStringList argumentos = app.arguments().mid(1);
    return TDMValdrik::fin(arranque::ejecutaPrograma(argumentos.join(QLatin1Char(' '))));
}
