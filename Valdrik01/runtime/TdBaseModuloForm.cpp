#include "runtime/TdBaseModuloForm.h"

#include <QMetaMethod>

TdBaseModuloForm::TdBaseModuloForm(QObject* owner) : QObject(owner) {}

TdBaseModuloForm::~TdBaseModuloForm() = default;

bool TdBaseModuloForm::showForma(const QString& nombre)
{
    return invocaConPrefijo("muestraForma", nombre);
}

bool TdBaseModuloForm::ejecutaProceso(const QString& nombre)
{
    return invocaConPrefijo("proceso", nombre);
}

bool TdBaseModuloForm::invocaConPrefijo(const char* prefijo, const QString& nombre)
{
    // Exact, case-sensitive match of the whole name, inherited methods included; a
    // method with arguments is not a candidate.
    const QByteArray buscado = QByteArray(prefijo) + nombre.toLatin1();
    const QMetaObject* mo = metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Method || m.parameterCount() != 0) continue;
        if (m.name() != buscado) continue;
        m.invoke(this, Qt::DirectConnection);
        return true;
    }
    return false;
}
