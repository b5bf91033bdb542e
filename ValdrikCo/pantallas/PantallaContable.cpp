#include "pantallas/PantallaContable.h"

#include "comun/ErrorContable.h"
#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"

#include <QLineEdit>

void reportaFallo(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const ErrorContable*>(&e))
        mensajes::advierte(r->mensaje());
    else if (const auto* f = dynamic_cast<const FbError*>(&e))
        mensajes::error(f->mensaje());
    else
        mensajes::error(QString::fromUtf8(e.what()));
}

int enteroDe(const QLineEdit* campo)
{
    bool ok = false;
    const int v = campo->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}
