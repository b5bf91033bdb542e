#include "Valdrikinform.h"

#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"

#include <atomic>

TdValdrikInForm::TdValdrikInForm(QObject* owner) : TdBaseModuloForm(owner) {}

const std::vector<std::pair<const char*, const char*>>& TdValdrikInForm::catalogo()
{
    // Three report rows have never had a caption; the menus show them by screen name.
    static const std::vector<std::pair<const char*, const char*>> c = {
    {"TdAplicaDctoGral", "Aplicar Descuento General"},
    {"TdArticSATClasif", "Captura de Clasificadores del SAT para Artículos"},
    {"TdArtsAplMargUtil", "Aplicación de Margen de Utilidad"},
    {"TdAutorizaReq", "Autorización de Requisiciones"},
    {"TdComprasC2", "Mantenimiento/Impresión de Recepción de Mercancía"},
    {"TdConsAutor", "Consulta de Autorizaciones"},
    {"TdDevCompC2", "Devolución de Mercancía a Proveedores"},
    {"TdEntradasC2", "Entradas por Concepto"},
    {"TdGenDifInvFis", "Genera Ajuste de Inventario Según Físico"},
    {"TdInvFisC2", "Inventario Fisico"},
    {"TdManttoNivInv", "Mantenimiento a Niveles de Inventario"},
    {"TdMCBMovtosC", "Mantenimiento a Movimientos de Recolección"},
    {"TdNvosPrecA", "Aplicación de Nuevos Precios"},
    {"TdOrdCompraC", "Mantenimiento a Ordenes de Compra a Proveedores"},
    {"TdProdSinMov", "Artículos sin Movimientos"},
    {"TdProveC", "Mantenimiento a Catálogo de Proveedores"},
    {"TdKv3InvFisEtiCons01", "Consulta de Etiquetas/Cajas en Inventario Físico"},
    {"TdRepProduccion", "Reporte de Producción"},
    {"TdReprocNivInv", "Reproceso de Niveles de Inventario"},
    {"TdReprocProvDias", "Reproceso de Proveedores y Dias de Surtido"},
    {"TdRequiC", "Mantenimiento/Impresión de Requisiciones"},
    {"TdRng0001", "Relación de Compras por Documento"},
    {"TdRng0002", "Relación de Entradas por Concepto"},
    {"TdRng0003", "Relación de Salidas por Concepto"},
    {"TdRng0006", "Catálogo Básico de Artículos"},
    {"TdRng0007", "Catálogo de Proveedores"},
    {"TdRng0009", "Resumen de Materia Prima del Mes"},
    {"TdRng0011", "Resumen de General en Costos"},
    {"TdRng0013", "Resumen de Movimientos por Producto-Lote"},
    {"TdRng0019", "Relación de Artículos con Precios"},
    {"TdRng0025", "Relación de Compras por Artículo/Producto"},
    {"TdRng0040", "Relación de Devoluciones a Proveedores"},
    {"TdRng0042", "Resumen de Movimientos (Unidades)"},
    {"TdRng0043", "Resumen de General(Unidades y Costos)"},
    {"TdRng0044", "Relación de Artículos con Características"},
    {"TdRng0048", "Relación de Ordenes de Compra"},
    {"TdRng0052", "Relación de Compras por Proveedor-Documento"},
    {"TdRng0054", "Relación de Compras por Fecha"},
    {"TdRng0059", "Relación de Requisiciones"},
    {"TdRng0060", "Kardex"},
    {"TdRng0061", "Resumen de Movimientos por Periodo a Indicar"},
    {"TdRng0070", "Relación de Existencia Actual con Análisis de Costos (por Linea)"},
    {"TdRng0071", ""},
    {"TdRng0081", "Relación de Inventario Físico"},
    {"TdRng0082", "Relación de Entradas de Productos"},
    {"TdRng0084", "Resumen de Movimientos por Característica"},
    {"TdRng0090a", ""},
    {"TdRng0099", "Relación de Toma de Inventario Físico"},
    {"TdRng0100", "Relación de Teórico vs. Físico"},
    {"TdRng0107", "Relación por Concepto-Artículo de Salidas"},
    {"TdRng0110", "Relación de Inventario Físico Costeado"},
    {"TdRng0118", ""},
    {"TdRng0120", "Relación por Concepto-Artículo de Entradas"},
    {"TdRng0133", "Resumen de Movimientos con Costos Unitarios (por rango de Fecha)"},
    {"TdRng0134", "Análisis de Costos Aplicados al Inventario en Compras"},
    {"TdRng0135", "Auditoría de Cargos Prorrateables en Compras"},
    {"TdRng0137", "Resumen de Compras por Proveedor con Participación"},
    {"TdRng0143", "Relación de Marbetes"},
    {"TdRng0144", "Resumen de Movimientos con Unidades Primaria y Secundaria"},
    {"TdRng0145", "Kardex con Unidades Secundarias"},
    {"TdRng0147", "Niveles de Inventario"},
    {"TdRng0148Entra", "Relación de Movimientos por Línea-Código"},
    {"TdRng0148Sali", "Relación de Movimientos por Línea-Código"},
    {"TdRng0153", "Relación de Existencia Actual con Análisis de Costos (por Linea)"},
    {"TdRng0154", "Análisis de Artículos Obsoletos"},
    {"TdRng0155", "Verificador de Ordenes de Compras"},
    {"TdRng0157", "Catálogo Básico de Artículos por Línea-SubLínea"},
    {"TdRng0167", "Comparativo de Existencias"},
    {"TdRng0168", "Comparativo entre Almacenes"},
    {"TdRng0172", "Relación de Productos y Equivalencias"},
    {"TdRng0177", "Relación de Expediente de Trazabilidad"},
    {"TdRng0179", "Relación de Resurtido por Fecha"},
    {"TdRng0184", "Niveles de Inventario"},
    {"TdRng0185", "Verificador de Niveles de Inventario"},
    {"TdRng199", "Reporte Verificador de Ordenes de Producción"},
    {"TdRngMCB01", "Reportes de Módulo de Contenedores para Recolectores"},
    {"TdRngPorcRecep", "Porcentajes para artículos"},
    {"TdSalidasC2", "Salidas por Concepto"},
    {"TdTraspasoAlmacC", "Captura de Traspasos entre Almacenes"},
    {"TdConfigLineaForC", "Mantenimiento a Linea-Formato"},
    {"TdRngRotInv001", "Relación de Inventario con Dias de Inventario"},
    {"TdResSuc", "Analisis de resurtido de sucursales"},
    {"TdResurtidoProv01", "Analisis de Resurtido de Proveedores"},
    };
    return c;
}

const std::vector<std::pair<const char*, const char*>>& TdValdrikInForm::botones()
{
    // The inventory items whose caption names one screen of this package; the others
    // belong to other packages or keep placeholder names and answer that their screen
    // is not there.
    static const std::vector<std::pair<const char*, const char*>> b = {
        {"dxBBDer002", "TdComprasC2"},
        {"dxNBIManttoCompras", "TdComprasC2"},
        {"dxBBDer332", "TdComprasC2"},
        {"dxBBDer003", "TdDevCompC2"},
        {"dxNBIManttoDevProvs", "TdDevCompC2"},
        {"dxBBDer005", "TdEntradasC2"},
        {"dxNBIManttoEntrConc", "TdEntradasC2"},
        {"dxBBDer333", "TdEntradasC2"},
        {"dxBBDer006", "TdSalidasC2"},
        {"dxNBIManttoSalConc", "TdSalidasC2"},
        {"dxBBDer334", "TdSalidasC2"},
        {"dxBBDer009", "TdProveC"},
        {"dxNBICatProvs", "TdProveC"},
        {"dxNBIManttOrdComp", "TdOrdCompraC"},
        {"dxBBDer091", "TdTraspasoAlmacC"},
        {"dxBBVldPrn060", "TdRng0060"},
        {"dxBBKardexSec", "TdRng0145"},
        {"dxBBRepProduccion", "TdRepProduccion"},
        {"dxBBRng0177", "TdRng0177"},
        {"dxBBDer329", "TdRng199"},
        {"dxBBDer396", "TdRng0179"},
        {"dxBBDer397", "TdRng0168"},
        {"dxBBDer417", "TdRngRotInv001"},
        {"dxBBDer310", "TdRng0099"},
        {"dxBBDer312", "TdInvFisC2"},
        {"dxBBDer313", "TdRng0081"},
        {"dxBBDer314", "TdRng0110"},
        {"dxBBDer316", "TdGenDifInvFis"},
        {"dxBBGEnDifInvFis", "TdGenDifInvFis"},
    };
    return b;
}

void TdValdrikInForm::registraPantallas(TDMValdrik& dm)
{
    // A package loaded again while still loaded must not list its screens twice.
    static std::atomic<bool> hecho{false};
    if (hecho.exchange(true)) return;
    for (const auto& [clase, nombre] : catalogo())
        dm.registrarClaseMenu(QStringLiteral("TdValdrikIn"), QString::fromUtf8(clase), QString::fromUtf8(nombre));
    for (const auto& [boton, clase] : botones())
        dm.registrarBotonMenu(QLatin1String(boton), QLatin1String(clase));
}

VALDRIK_REGISTRA_CLASE(TdValdrikInForm);

namespace {
const bool pantallasRegistradas = [] {
    if (DMValdrik) TdValdrikInForm::registraPantallas(*DMValdrik);
    return true;
}();
}  // namespace
