#include "runtime/TextosNombrados.h"

#include <QMutex>

namespace textosNombrados {

namespace {
struct Registro {
    QMutex mutex;
    std::vector<std::pair<QString, QString>> textos;
};
Registro& registro()
{
    static Registro r;
    return r;
}
}  // namespace

bool registra(const char* nombre, const char* texto)
{
    Registro& r = registro();
    QMutexLocker l(&r.mutex);
    r.textos.emplace_back(QString::fromLatin1(nombre), QString::fromUtf8(texto));
    return true;
}

std::vector<std::pair<QString, QString>> todos()
{
    Registro& r = registro();
    QMutexLocker l(&r.mutex);
    return r.textos;
}

}  // namespace textosNombrados
