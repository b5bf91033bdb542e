#include "platform/widgets/NavegadorClaves.h"

#include <QAction>
#include <algorithm>
#include <QStyle>

NavegadorClaves::NavegadorClaves(QWidget* padre) : QToolBar(padre)
{
    auto boton = [this](QStyle::StandardPixmap icono, const QString& texto, auto f) {
        QAction* a = addAction(style()->standardIcon(icono), texto);
        connect(a, &QAction::triggered, this, f);
    };
    boton(QStyle::SP_MediaSkipBackward, QStringLiteral("Primero"), [this] { primero(); });
    boton(QStyle::SP_MediaSeekBackward, QStringLiteral("Anterior"), [this] { anterior(); });
    boton(QStyle::SP_MediaSeekForward, QStringLiteral("Siguiente"), [this] { siguiente(); });
    boton(QStyle::SP_MediaSkipForward, QStringLiteral("Último"), [this] { ultimo(); });
    boton(QStyle::SP_DialogCancelButton, QStringLiteral("Cancelar"), [this] {
        if (cancela) cancela();
    });
    boton(QStyle::SP_BrowserReload, QStringLiteral("Refrescar"), [this] {
        if (refresca) refresca();
    });
}

void NavegadorClaves::ve(int fila)
{
    const int n = cuenta ? cuenta() : 0;
    if (n <= 0 || !muestra) return;
    actual_ = std::clamp(fila, 0, n - 1);
    muestra(actual_);
}

void NavegadorClaves::primero() { ve(0); }
void NavegadorClaves::anterior() { ve(actual_ - 1); }
void NavegadorClaves::siguiente() { ve(actual_ + 1); }
void NavegadorClaves::ultimo() { ve(cuenta ? cuenta() - 1 : 0); }
