// Entry point of the main program.
#include "Arranque.h"
#include "platform/net/ClienteHttp.h"

#include <QApplication>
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
    const QStringList argumentos = app.arguments().mid(1);
    return arranque::ejecutaPrograma(argumentos.join(QLatin1Char(' ')));
}
