#include "factura/secciones/SeccionesComun.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

namespace factura::secciones {

int ejecuta(UnidadTrabajo& unidad, const QString& sql, Valores valores)
{
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(sql);
    for (const auto& [nombre, valor] : valores) q.paramByName(QLatin1String(nombre)).set(valor);
    unidad.ejecuta([&] { q.execute(); });
    return q.rowsAffected();
}

QString textoError(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const FbError*>(&e)) return fb->mensaje();
    if (const auto* doc = dynamic_cast<const ErrorDocumento*>(&e)) return doc->mensaje();
    if (const auto* fac = dynamic_cast<const ErrorFactura*>(&e)) return fac->texto();
    return QString::fromUtf8(e.what());
}

int fechaEntera(const QDate& fecha)
{
    return fecha.isValid() ? fecha.year() * 10000 + fecha.month() * 100 + fecha.day() : 0;
}

QDate deFechaEntera(int fecha)
{
    if (fecha <= 0) return {};
    return QDate(fecha / 10000, (fecha / 100) % 100, fecha % 100);
}

}  // namespace factura::secciones
