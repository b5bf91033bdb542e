#include "Valdrikvtform.h"

#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "screens/Pantalla.h"
#include "screens/TdFactur2C.h"
#include "screens/TdFacturGlobalCFDI33.h"

#include <atomic>

TdValdrikVtForm::TdValdrikVtForm(QObject* owner) : TdBaseModuloForm(owner) {}

const std::vector<std::pair<const char*, const char*>>& TdValdrikVtForm::catalogo()
{
    static const std::vector<std::pair<const char*, const char*>> c = {
    {"TdCluRng0002", "Impresión Multiple de Facturas"},
    {"TdConsN60", "Cosulta de Datos N60"},
    {"TdAjusImpGenNCgo", "Generación de Notas de Cargo"},
    {"TdApartadosC2", "Apartados de Clientes"},
    {"TdAplBasc01", "Actualizar Precios en Bascula"},
    {"TdResConsolidado", "Verificador Resumen Consolidado"},
    {"TdClienSATClasif", "Captura de Clasificadores del SAT para Artículos"},
    {"TdComDistProdCnf", "Configuración de Comisiones"},
    {"TdComDistProdGen", "Generación de Comisiones (Impresión de Comisiones)"},
    {"TdComDistProdImpG", "Impresión Global de Comisiones"},
    {"TdLineasComVendC", "Mantenimiento a Comisiones por Línea"},
    {"TdConsignadosC2", "Mantenimiento/Impresión a Consignaciones a Clientes"},
    {"TdConTikMSSQL", "Consulta de Tickets MS-SQL"},
    {"TdCorteCaja", "Corte de Caja"},
    {"TdCorteCaja02", "Corte de Caja (remisiones, anticipos y pagos)"},
    {"TdCotizaC2", "Mantenimient/Impresión de Cotizaciones a Clientes"},
    {"TdCrmCons01", "Consulta de Clientes con Datos Completos"},
    {"TdDevClteC2", "Devolución de Cliente"},
    {"TdEventosC", "Catalogo de Eventos"},
    {"TdFactur2C", "Facturación"},
    {"TdFacturGlobalCFDI33", "Factura Global CFDI 3.3"},
    {"TdFESeries", "Facturación Electrónica: Series"},
    {"TdImpFolNoCert", "Importación de datos de verificación para CFD"},
    {"TdImpRemYelbrin01", "Incorporación de Remisiones de Licitaciones a Pedidos"},
    {"TdModPrecios2", "Mantenimiento a Precios por Artículos"},
    {"TdModPreciosxCo2", "Modificaciones de Precios por Compra"},
    {"TdModPreciosxLinea2", "Modificación de Precios por Línea"},
    {"TdNotasCgoC2", "Notas de Cargo a Clientes"},
    {"TdNotasCreC2", "Notas de Crédito a Clientes"},
    {"TdCapNvoPrec2", "Mantenimiento a Nuevos Precios a Aplicar"},
    {"TdGenNvoPrec", "Generación de Nuevos Precios"},
    {"TdPedidosC2", "Mantenimiento a Pedidos de Clientes"},
    {"TdPesajeBasc", "Mantenimiento a Pesaje en Bascula"},
    {"TdPgosConsigC2", "Pagos de Productos en Consignación"},
    {"TdKv4LogGenFac", "Generar Factura de Cargos x Almacenaje"},
    {"TdRelFactElec", "Relación mensual de Facturas Electrónicas"},
    {"TdVldRemiEtiq", "Consulta de Remisiones con Etiquetas"},
    {"TdRemisionC", "Mantenimiento a Remisiones"},
    {"TdRetInfPagosC", "Retenciones e Información de Pagos"},
    {"TdRng0004", "Relación de Facturas"},
    {"TdRng0005", "Relación de Remisiones"},
    {"TdRng0008", "Relación de Catálogo de Clientes"},
    {"TdRng0010", "Resumen de Ventas y Existencias del Mes"},
    {"TdRng0012", "Resumen de Movimientos del Periodo"},
    {"TdRng0014", "Diario de Ventas por Documento"},
    {"TdRng0015", "Diario de Ventas por Producto"},
    {"TdRng0016", "Diario de Venta por Cliente-Producto"},
    {"TdRng0017", "Diario de Ventas por Cliente con Porcentaje de Participación"},
    {"TdRng0018", "Relación de Pedidos de Clientes"},
    {"TdRng0020", "Resumen por Productos"},
    {"TdRng0023", "Relación de Apartados con Detalle"},
    {"TdRng0024", "Relación de Ventas por Artículo/Producto"},
    {"TdRng0026", "Relación de Ventas por Linea con Utilidad"},
    {"TdRng0027", "Catálogo de Clientes por Tipo"},
    {"TdRng0028", "Relación de Facturas por Cliente"},
    {"TdRng0029", "Totales Remisiones por Cliente-Documento"},
    {"TdRng0030", "Relación de Nuevos Precios a Aplicar"},
    {"TdRng0031", "Relación de Ventas del Día"},
    {"TdRng0032", "Ventas por Fecha-Documento con Utilidad"},
    {"TdRng0037", "Relación de Remisiones por Fecha-Documento"},
    {"TdRng0038", "Relación de Remisiones por Caracteristicas"},
    {"TdRng0039", "Relación de Remisiones por Caracteristicas"},
    {"TdRng0047", "Relación de Notas de Crédito"},
    {"TdRng0049", "Relación de Devoluciones de Clientes"},
    {"TdRng0050", "Relación de Notas de Cargo"},
    {"TdRng0051", "Relación de Cotizaciones"},
    {"TdRng0057", "Relación de Estado de los Clientes"},
    {"TdRng0066", "Relación de Ventas por Vendedor"},
    {"TdRng0067", "Relación de Ventas por Almacen"},
    {"TdRng0069", "Relación de Ventas por Producto-Cliente"},
    {"TdRng0093", "Relación de Ventas por Cliente-Linea"},
    {"TdRng0108", "Resumen de Ventas por Tipo de Impuesto"},
    {"TdRng0109", "Reporte de Ventas Anualizado"},
    {"TdRng0115", "Relación de Ventas totales por cliente"},
    {"TdRng0116", "Relación de Comisiones por Vendedor-Cliente-Línea"},
    {"TdRng0117", "Relación de Comisiones por Vendedor-Línea"},
    {"TdRng0119", "Relación de Ventas por Cliente con Utilidad (Incluye Notas de Crédito)"},
    {"TdRng0122", "Relación de Conformación de Saldos por Periodo a Indicar"},
    {"TdRng0123", "Relación de Ventas por Fecha (Incluye Devoluciones y Notas de Crédito)"},
    {"TdRng0124", "Relación Comparativa de Facturado vs. Remisionado"},
    {"TdRng0126", "Resumen de Ventas por Cliente con Participación"},
    {"TdRng0127", "Relación de Remisiones Costeadas"},
    {"TdRng0128", "Relación de Ventas por Cliente (Incluye Devoluciones y Notas de Crédito)"},
    {"TdRng0129", "Relación de Ventas por Producto (Incluye Devoluciones y Notas de Crédito)"},
    {"TdRng0130", "Relación de Remisiones por Vendedor (Totales)"},
    {"TdRng0132", "Resumen Global de Ventas del Día"},
    {"TdRng0140", "Lista de Clientes con Observaciones"},
    {"TdRng0151", "Relación de Pedidos de Clientes"},
    {"TdRng0152", "Relación de Facturas"},
    {"TdRng0159", "Relación de pedidos pendientes de surtir"},
    {"TdRngFEConsecutivos", "Relación consecutivos para documentos generados en CFD"},
    {"TdRng0161", "Relación de Facturas Totalizadas"},
    {"TdRng0162", "Relación de Remisiones con Fechas de Entrega-Recepción"},
    {"TdRng0164", "Resumen por Productos con Analisis de Costos"},
    {"TdRng0166", "Consulta de Apartados"},
    {"TdRng0169", "Diario de Ventas con Devoluciones"},
    {"TdRng0169c", "Relación de Ventas del Día por Fecha-Docto (Corte del día)"},
    {"TdRng0174", "Relación de Monitoreo de Temperaturas"},
    {"TdRng0175", "Relación de Expediente de Trazabilidad"},
    {"TdRng0176", "Relación de Costos por Compra"},
    {"TdRng0181", "Relación de Paquetes por Documento"},
    {"TdRng0186", "Resumen por Producto con Analisis de Costos con Tipo de Precio"},
    {"TdRng0187", "Verificador de CFDI"},
    {"TdRng0188", "Verificador de Facturas Pendientes por Surtir"},
    {"TdRng0192", "Relación de Ventas por Producto (Incluye Devoluciones y Notas de Crédito) II"},
    {"TdRng0193", "Resumen de Comisiones"},
    {"TdRng0195", "Relación de Facturas en No. de Reparto"},
    {"TdRng0196", "Relación de Ventas por Vendedor Anualizado"},
    {"TdRng201", "Antigüedad de Saldos por Cliente con Sumatoria"},
    {"TdRng0202", "Resumen de Comisiones por Ruta Cobranza - Vendedor"},
    {"TdVtaPpto", "Presupuesto de Ventas"},
    {"TdVtasRapidasC", "Ventas Rápidas"},
    {"TdEfosEdos", "Validacion de EFOS Y EDOS"},
    {"TdRng0205", "Resumen por Linea-Sublinea-Productos con Analisis de Costos"},
    {"TdRng0206", "Relación de Ventas por Cliente-Línea-Sublinea con Utilidad"},
    {"TdPrnVeriSatConcil", "Reporte de Verificacion de Auditoria"},
    {"TdCFDReprocesaXML", "Regeneración de CFD"},
    {"TdEcomIntegracion", "Integración con ECommerce"},
    {"TdCardova", "Envio productos Cardova"},
    {"TdTrasladosC", "Traslados"},
    {"TdRng0210", "Relación de Traslados"},
    {"TdClienSATVerificaCliente", "SAT Verificación de Clientes"},
    {"TdPreciosGlobales", "Precios Globales"},
    {"TdFactuZr", "Facturacion Zr Quenbrax"},
    {"TdRelacionPagoCorteZr", "Relación de Pagos Recibidos de Corte Diario"},
    };
    return c;
}

const std::vector<std::pair<const char*, const char*>>& TdValdrikVtForm::botones()
{
    // Only the items whose design name says which screen they open; the rest of the
    // sales tab keeps placeholder names and answers that its screen is not there.
    static const std::vector<std::pair<const char*, const char*>> b = {
        {"Facturacin1", "TdFactur2C"},
        {"dxNBIManttoFactur", "TdFactur2C"},
        {"dxBBDer341", "TdFactur2C"},
        {"dxBBVtasRapidasC", "TdVtasRapidasC"},
        {"dxBBCorteCaja", "TdCorteCaja"},
        {"dxBBdCorteCaja02", "TdCorteCaja02"},
        {"dxBBdCrmCons01", "TdCrmCons01"},
        {"dxBBdRng0162", "TdRng0162"},
        {"dxBBdTrasladosC", "TdTrasladosC"},
    };
    return b;
}

void TdValdrikVtForm::registraPantallas(TDMValdrik& dm)
{
    // A package loaded again while still loaded must not list its screens twice.
    static std::atomic<bool> hecho{false};
    if (hecho.exchange(true)) return;
    for (const auto& [clase, nombre] : catalogo())
        dm.registrarClaseMenu(QStringLiteral("TdValdrikVt"), QString::fromUtf8(clase), QString::fromUtf8(nombre));
    for (const auto& [boton, clase] : botones())
        dm.registrarBotonMenu(QLatin1String(boton), QLatin1String(clase));
}

void TdValdrikVtForm::muestraFormaTdFactur2C() { Pantalla::muestra<TdFactur2C>(); }
void TdValdrikVtForm::muestraFormaTdFacturGlobalCFDI33() { Pantalla::muestra<TdFacturGlobalCFDI33>(); }

VALDRIK_REGISTRA_CLASE(TdValdrikVtForm);

namespace {
const bool pantallasRegistradas = [] {
    if (DMValdrik) TdValdrikVtForm::registraPantallas(*DMValdrik);
    return true;
}();
}  // namespace
