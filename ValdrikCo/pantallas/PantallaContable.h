#pragma once
// The start every MDI screen of the package shares: its global reference, which names it
// only while it lives (the module form finds an open screen through it), its caption and
// first size, and the one column its groups are laid out in.

#include <QObject>
#include <QSize>
#include <QString>
#include <QVBoxLayout>
#include <exception>

class QLineEdit;

template <class T>
QVBoxLayout* preparaPantalla(T* pantalla, T*& global, const QString& titulo, QSize tamano)
{
    global = pantalla;
    QObject::connect(pantalla, &QObject::destroyed, [yo = pantalla, &global] {
        if (global == yo) global = nullptr;
    });
    pantalla->setWindowTitle(titulo);
    pantalla->resize(tamano);
    return new QVBoxLayout(pantalla);
}

// Shows why an operation of a screen failed: a refusal of the accounting rules as a
// warning, anything else (the database above all) as an error.
void reportaFallo(const std::exception& e);

// The whole number typed in a field; 0 when it holds none.
int enteroDe(const QLineEdit* campo);
