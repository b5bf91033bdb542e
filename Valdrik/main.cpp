// Entry point of the main program.
#include "Arranque.h"
#include "platform/net/ClienteHttp.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Valdrik"));
    // Before any thread: the HTTP library's global set-up is not thread-safe.
    http::inicializa();
    const QStringList argumentos = app.arguments().mid(1);
    return arranque::ejecutaPrograma(argumentos.join(QLatin1Char(' ')));
}
