#pragma once
// The record navigator of key-by-key capture screens: first, prior, next, last over
// the table's keys in key order, cancel of the pending row and refresh.

#include <QToolBar>
#include <functional>

class NavegadorClaves : public QToolBar {
    Q_OBJECT
public:
    explicit NavegadorClaves(QWidget* padre = nullptr);

    // How many rows there are now (re-read on every move) and how to show row i.
    std::function<int()> cuenta;
    std::function<void(int)> muestra;
    std::function<void()> cancela;
    std::function<void()> refresca;

    // The row shown, when the screen positioned itself by other means.
    void setActual(int fila) { actual_ = fila; }
    int actual() const { return actual_; }

    void primero();
    void anterior();
    void siguiente();
    void ultimo();

private:
    void ve(int fila);
    int actual_ = -1;
};
