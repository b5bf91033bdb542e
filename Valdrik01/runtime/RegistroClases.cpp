#include "runtime/RegistroClases.h"

#include <QHash>
#include <QMutex>

struct RegistroClases::Datos {
    mutable QMutex mutex;
    QHash<QString, Fabrica> fabricas;
};

RegistroClases& RegistroClases::instancia()
{
    static RegistroClases r;
    return r;
}

RegistroClases::Datos* RegistroClases::d()
{
    static Datos datos;
    return &datos;
}

const RegistroClases::Datos* RegistroClases::d() const
{
    return const_cast<RegistroClases*>(this)->d();
}

bool RegistroClases::registraClase(const QString& nombre, Fabrica fabrica)
{
    QMutexLocker l(&d()->mutex);
    d()->fabricas.insert(nombre, std::move(fabrica));
    return true;
}

bool RegistroClases::existeClase(const QString& nombre) const
{
    QMutexLocker l(&d()->mutex);
    return d()->fabricas.contains(nombre);
}

QObject* RegistroClases::creaClase(const QString& nombre, QObject* padre) const
{
    Fabrica f;
    {
        QMutexLocker l(&d()->mutex);
        auto it = d()->fabricas.constFind(nombre);
        if (it == d()->fabricas.constEnd()) return nullptr;
        f = it.value();
    }
    return f(padre);
}

QStringList RegistroClases::clases() const
{
    QMutexLocker l(&d()->mutex);
    return d()->fabricas.keys();
}
