#include "screens/Derechos.h"

#include "platform/db/FbDatabase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TIniFirebird.h"
#include "settings/Vldinsta.h"

#include <memory>

namespace {

const QString kOmision = QStringLiteral("No");

std::unique_ptr<TIniFirebird> lector()
{
    if (!DMValdrik || !DMValdrik->IBBasesD1 || !DMValdrik->IBBasesD1->connected()) return nullptr;
    return std::make_unique<TIniFirebird>(EmpresaActual, DMValdrik->IBBasesD1, QString());
}

}  // namespace

void Derechos::declara(const QString& clave, bool* destino, Regla regla)
{
    declarados_.push_back({clave, destino, regla});
}

bool Derechos::cumple(const QString& valor, Regla regla)
{
    if (Administrador) return true;
    return cumpleRegla(valor, regla);
}

bool Derechos::cumpleRegla(const QString& valor, Regla regla)
{
    const QString v = valor.trimmed();
    switch (regla) {
    case Regla::NoEmpiezaConN: return !v.toUpper().startsWith(u'N');
    case Regla::EmpiezaConS: return v.toUpper().startsWith(u'S');
    case Regla::EsSi: return valor == QLatin1String("Si");
    case Regla::NoEsNo: return valor != QLatin1String("No");
    }
    return false;
}

bool Derechos::derecho(const QString& clave, Regla regla, bool adminPasa)
{
    if (adminPasa && Administrador) return true;
    try {
        return cumpleRegla(valor(clave), regla);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
}

QString Derechos::valor(const QString& clave)
{
    const std::unique_ptr<TIniFirebird> ini = lector();
    return ini ? ini->ReadString(UsuarioActual, clave, kOmision) : kOmision;
}

bool Derechos::permitido(const QString& clave, Regla regla)
{
    if (Administrador) return true;
    try {
        return cumple(valor(clave), regla);
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        return false;
    }
}

void Derechos::leeTodos()
{
    if (declarados_.empty()) return;
    std::unique_ptr<TIniFirebird> ini;
    bool fallo = false;
    try {
        ini = lector();
    } catch (const FbError& e) {
        mensajes::error(e.mensaje());
        fallo = true;
    }
    for (const Declarado& d : declarados_) {
        QString v = kOmision;
        if (ini && !fallo) {
            try {
                v = ini->ReadString(UsuarioActual, d.clave, kOmision);
            } catch (const FbError& e) {
                mensajes::error(e.mensaje());
                fallo = true;
            }
        }
        *d.destino = cumple(v, d.regla);
    }
}
