#pragma once
// Classes created by name: module forms and screens that the packages register while
// they load, found later by the name the caller holds (a ribbon item, another package).

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class RegistroClases {
public:
    using Fabrica = std::function<QObject*(QObject* padre)>;

    // The one registry of the process (defined in the core library, never inline).
    static RegistroClases& instancia();

    bool registraClase(const QString& nombre, Fabrica fabrica);
    bool existeClase(const QString& nombre) const;
    // A new instance of the class, or nullptr when no package registered it.
    QObject* creaClase(const QString& nombre, QObject* padre = nullptr) const;
    QStringList clases() const;

private:
    RegistroClases() = default;
    struct Datos;
    Datos* d();
    const Datos* d() const;
};

// In a package's source: registers the class when the package is loaded.
#define VALDRIK_REGISTRA_CLASE(Clase)                                                          \
    static const bool valdrik_registrada_##Clase = RegistroClases::instancia().registraClase( \
        QStringLiteral(#Clase), [](QObject* padre) -> QObject* { return new Clase(padre); })
