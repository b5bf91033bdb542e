#include "cuentas/ClaveCuenta.h"

ClaveCuenta::ClaveCuenta(std::initializer_list<int> niveles)
{
    int i = 0;
    for (int n : niveles) {
        if (i >= kNiveles) break;
        nivel[i++] = n;
    }
}

const QStringList& ClaveCuenta::columnas()
{
    static const QStringList c = {"CtaMayor", "SubCta",   "SSubCta",  "SSSubCta", "SubCta05",
                                  "SubCta06", "SubCta07", "SubCta08", "SubCta09", "SubCta10"};
    return c;
}

int ClaveCuenta::profundidad() const
{
    int d = 0;
    while (d < kNiveles && nivel[d] != 0) ++d;
    return d;
}

ClaveCuenta ClaveCuenta::padre() const
{
    ClaveCuenta p = *this;
    const int d = profundidad();
    if (d > 0) p.nivel[d - 1] = 0;
    return p;
}

QString ClaveCuenta::texto() const
{
    QStringList partes;
    for (int i = 0; i < kNiveles && nivel[i] != 0; ++i) partes << QString::number(nivel[i]);
    return partes.join(QLatin1Char('-'));
}

ClaveCuenta ClaveCuenta::deTexto(const QString& texto)
{
    ClaveCuenta c;
    const QStringList partes = texto.trimmed().split(QLatin1Char('-'));
    for (int i = 0; i < partes.size() && i < 5; ++i) {
        bool ok = false;
        const int v = partes[i].trimmed().toInt(&ok);
        c.nivel[i] = ok ? v : 0;
    }
    return c;
}

ClaveCuenta ClaveCuenta::recorta(int n) const
{
    ClaveCuenta c;
    for (int i = 0; i < n && i < kNiveles; ++i) c.nivel[i] = nivel[i];
    return c;
}
