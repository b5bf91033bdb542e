#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <iterator>

namespace {

// Every column that holds an article code; the article's own row last, so that a refused
// change anywhere leaves the article under its old code.
struct Columna {
    const char* tabla;
    const char* columna;
};
constexpr Columna kColumnas[] = {
    {"CONCF_", "CodigoAlf"}, {"INVFI_", "CodArt"},  {"ARTFO_", "CodArt"},   {"NVOPR_", "Codigo"},
    {"PAQUE_", "CodArt"},    {"PAQUE_", "Codigo"},  {"ARTIE_", "CodArt"},   {"ARTIP_", "CodArt"},
    {"ARTPR_", "CodArt"},    {"ALMAR_", "CodArt"},  {"USRAR_", "CodArt"},   {"MOVPL_", "CodArt"},
    {"MOVDE_", "CodArt"},    {"EXIST_", "Codigo"},  {"MOVOR_", "CodArt"},   {"SERIE_", "CodArt"},
    {"MOVTO_", "CodArt"},    {"EPRSE_", "CodArt01"}, {"EPRSE_", "CodArt02"}, {"ESER2_", "CodArt01"},
    {"ESER2_", "CodArt02"},  {"EREMV_", "CodArt"},  {"EPRRL_", "Medicamento"}, {"EEQEF_", "Formula"},
    {"EDTRA_", "Medicamento"},
};

bool hayFila(FbQuery& q, const QString& sql, const QString& valor)
{
    q.close();
    q.setSQL(sql);
    q.paramByName(QStringLiteral("v")).set(valor);
    q.open();
    const bool hay = !q.eof();
    q.close();
    return hay;
}

}  // namespace

bool cPNombres::recodificaCodArt(const QString& anterior, const QString& nuevo, QString* motivo)
{
    const QString viejo = anterior.trimmed().toUpper();
    const QString nuevoCod = nuevo.trimmed().toUpper();
    auto rehusa = [&](const QString& m) {
        if (motivo) *motivo = m;
        return false;
    };
    if (nuevoCod.isEmpty()) return rehusa(QStringLiteral("Falta el código nuevo del artículo."));
    if (nuevoCod == viejo) return rehusa(QStringLiteral("El código nuevo es igual al actual."));

    // The article and every column naming it change in one unit: all of them or none.
    FbDatabase& db = query->database();
    UnidadTrabajo unidad(db);
    FbQuery q(db, &unidad.transaccion());
    try {
        const QString artic = tabla(QStringLiteral("ARTIC_"));
        const QString porCodigo = QStringLiteral("select Codigo from %1 where Codigo = :v").arg(artic);
        if (!hayFila(q, porCodigo, viejo))
            return rehusa(QStringLiteral("El artículo %1 no existe.").arg(viejo));
        if (hayFila(q, porCodigo, nuevoCod))
            return rehusa(QStringLiteral("El código %1 ya pertenece a otro artículo; no se recodificó.").arg(nuevoCod));

        const QString hayTabla =
            QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = cast(:v as varchar(63))");
        for (const Columna& c : kColumnas) {
            QString nombre;
            try {
                nombre = tabla(QLatin1String(c.tabla));
            } catch (const ErrorInstalacion&) {
                continue;  // a table this installation does not name
            }
            if (!hayFila(q, hayTabla, nombre.toUpper())) continue;
            q.setSQL(QStringLiteral("update %1 set %2 = :nuevo where %2 = :anterior")
                         .arg(nombre, QLatin1String(c.columna)));
            q.paramByName(QStringLiteral("nuevo")).set(nuevoCod);
            q.paramByName(QStringLiteral("anterior")).set(viejo);
            q.execute();
        }
        q.setSQL(QStringLiteral("update %1 set Codigo = :nuevo, ReCod = '' where Codigo = :anterior").arg(artic));
        q.paramByName(QStringLiteral("nuevo")).set(nuevoCod);
        q.paramByName(QStringLiteral("anterior")).set(viejo);
        q.execute();
        unidad.commit();
    } catch (const FbError& e) {
        return rehusa(QStringLiteral("No se pudo recodificar el artículo %1: %2").arg(viejo, e.mensaje()));
    } catch (const ErrorInstalacion& e) {
        return rehusa(QStringLiteral("No se pudo recodificar el artículo %1: %2").arg(viejo, e.mensaje()));
    }
    if (motivo) motivo->clear();
    return true;
}
