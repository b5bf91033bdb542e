#include "schemaupgrade/AccionesVerificacion.h"

#include <map>

namespace verificacion {

namespace {
std::map<QString, Accion>& registro()
{
    static std::map<QString, Accion> r;
    return r;
}
}  // namespace

bool registraAccion(const char* nombre, Accion accion)
{
    registro()[QString::fromLatin1(nombre)] = std::move(accion);
    return true;
}

const Accion* buscaAccion(const QString& nombre)
{
    const auto it = registro().find(nombre);
    return it == registro().end() || !it->second ? nullptr : &it->second;
}

const QStringList& accionesCatalogosContables()
{
    static const QStringList l = {
        QStringLiteral("InsertaClasificadorBancos"),
        QStringLiteral("InsertaAgrupadorCuentas"),
        QStringLiteral("insertaCECatalogoMetPago"),
        QStringLiteral("insertCECatalogoMoneda"),
    };
    return l;
}

const std::vector<Refresco>& refrescosCatalogosCFDI()
{
    static const std::vector<Refresco> l = {
        {"actualizaCatSATUC", "SATUC_"}, {"actualizaCatSATRF", "SATRF_"},
        {"actualizaCatSATFP", "SATFP_"}, {"actualizaCatSATMO", "SATMO_"},
        {"actualizaCatSATAR", "SATAR_"}, {"actualizaCatSATUN", "SATUN_"},
        {"actualizaCatSATPA", "SATPA_"}, {"actualizaCatSATTR", "SATTR_"},
        {"actualizaCatSATMP", "SATMP_"}, {"actualizaCatSATRE", "SATRE_"},
    };
    return l;
}

}  // namespace verificacion
