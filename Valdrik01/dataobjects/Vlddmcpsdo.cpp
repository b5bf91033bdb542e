#include "dataobjects/Vlddmcpsdo.h"

namespace {
constexpr char kTabla[] = "CPSDO_";
}

cDMCPSdo::cDMCPSdo(FbQuery& consulta) : cDMSaldos(consulta, {kTabla, false}) {}

cDMCPSdo::cDMCPSdo(UnidadTrabajo& unidad) : cDMSaldos(unidad, {kTabla, false}) {}

bool cDMCPSdo::existeSaldo(int proveedor, const QString& factura, int plazo)
{
    return existe(proveedor, factura, plazo, true);
}

bool cDMCPSdo::existeSaldo(int proveedor, const char* factura, int plazo)
{
    return existe(proveedor, QString::fromLatin1(factura), plazo, false);
}
