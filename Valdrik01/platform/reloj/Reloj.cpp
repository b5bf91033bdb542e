#include "platform/reloj/Reloj.h"

#include <QElapsedTimer>
#include <mutex>

namespace reloj {
namespace {
struct Estado {
    std::mutex m;
    QDateTime fijado;  // invalid: the system clock
    bool corre = false;
    QElapsedTimer desde;
};
Estado& estado()
{
    static Estado e;
    return e;
}
}  // namespace

QDateTime ahora()
{
    Estado& e = estado();
    std::lock_guard<std::mutex> g(e.m);
    if (!e.fijado.isValid())
        return QDateTime::currentDateTime();
    if (e.corre)
        return e.fijado.addMSecs(e.desde.elapsed());
    return e.fijado;
}

QDate hoy() { return ahora().date(); }
QTime hora() { return ahora().time(); }

void fija(const QDateTime& momento, bool corre)
{
    Estado& e = estado();
    std::lock_guard<std::mutex> g(e.m);
    e.fijado = momento;
    e.corre = corre && momento.isValid();
    if (e.corre)
        e.desde.start();
}

void libera() { fija(QDateTime()); }

bool fijo()
{
    Estado& e = estado();
    std::lock_guard<std::mutex> g(e.m);
    return e.fijado.isValid();
}

RelojFijo::RelojFijo(const QDateTime& momento, bool corre)
{
    {
        Estado& e = estado();
        std::lock_guard<std::mutex> g(e.m);
        anterior_ = e.fijado.isValid() && e.corre ? e.fijado.addMSecs(e.desde.elapsed())
                                                  : e.fijado;
        anteriorCorre_ = e.corre;
    }
    fija(momento, corre);
}

RelojFijo::~RelojFijo() { fija(anterior_, anteriorCorre_); }

}  // namespace reloj
