#include "Valdrikcoform.h"

#include "pantallas/TdActivoFijo.h"
#include "pantallas/TdConCambiCuent.h"
#include "pantallas/TdConCopCuent.h"
#include "pantallas/TdConCenCosC.h"
#include "pantallas/TdConCuentasC.h"
#include "pantallas/TdConEjercicios.h"
#include "pantallas/TdConPresupC.h"
#include "pantallas/TdConFlujoEfectivo.h"
#include "pantallas/TdConManttoFlujoEfectivo.h"
#include "pantallas/TdGenContab.h"
#include "pantallas/TdConGenTraspaso.h"
#include "pantallas/TdConPolizas.h"
#include "pantallas/TdConReaplic01.h"
#include "pantallas/TdConTipoPol.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "screens/Pantalla.h"

#include <atomic>

TdValdrikCoForm::TdValdrikCoForm(QObject* owner) : TdBaseModuloForm(owner) {}

const std::vector<std::pair<const char*, const char*>>& TdValdrikCoForm::catalogo()
{
    static const std::vector<std::pair<const char*, const char*>> c = {
    {"TdActivoFijo", "Activos Fijos"},
    {"TdConAgrupaSatCatCu", "Captura de Agrupador del SAT"},
    {"TdConAnalisis", "Analisis de Contabilidad"},
    {"TdConBancos", "Mantenimiento a Catálogo de Bancos"},
    {"TdConCambiCuent", "Recodificación de Cuentas Contables"},
    {"TdConCancelConcilBanc", "Cancelación de Conciliación Bancaria"},
    {"TdConCenCosC", "Catálogo de Centros de Costo"},
    {"TdConCFis", "Creditos Fiscales"},
    {"TdConChePol", "Cheque Póliza"},
    {"TdConConcilBanc", "Conciliación Bancaria"},
    {"TdConConcilPol", "Conciliaciones de Polizas"},
    {"TdConConSaldos", "Consulta de Saldos"},
    {"TdConCopCuent", "Copiado de Cuentas"},
    {"TdConCuentasC", "Mantenimiento a Catálogo de Cuentas Contables"},
    {"TdConDIOTC", "Mantenimiento de Declaración(DIOT)"},
    {"TdConDIOTExp", "Exportacion de DIOT(Declaración con Terceros)"},
    {"TdConDIOTGen", "Generación de DIOT"},
    {"TdConEdoCtaC", "Mantenimiento de Estado de Cuenta"},
    {"TdConEjercicios", "Catálogo de Ejercicios"},
    {"TdConGastosC2", "Captura de Gastos"},
    {"TdGenContab", "Generales de Contabilidad"},
    {"TdGenListaCheques", "Generación de Lista de Cheques"},
    {"TdConGenTraspaso", "Traspaso de Ejercicio"},
    {"TdConIETUGen", "Generador de IETU"},
    {"TdConImpBaseC", "Captura de importes base"},
    {"TdConINPC", "Captura de indice INPC"},
    {"TdConManttoLCheq", "Mantenimiento a Lista de Cheques"},
    {"TdConPolAnt", "Mantenimiento a Polizas Anteriores(Conciliación)"},
    {"TdConPolizas2C", "Captura de Polizas"},
    {"TdConPolizas3C", "Captura de Polizas"},
    {"TdConPresupC", "Captura de Presupuestos"},
    {"TdConReaplic01", "Reaplicación de Contabilidad"},
    {"TdConRng0001", "Relaciones Analíticas"},
    {"TdConRng0002", "Mayor General con Auxiliares"},
    {"TdConRng0003", "Diario General"},
    {"TdConRng0005", "Verificador de Poliza / Diario General"},
    {"TdConRng0007", "Toma del Ejercicio de Presupuestos"},
    {"TdConRng0008", "Verificador de Presupuestos"},
    {"TdConRng0009", "Estado de Resultados de Presupuestos del Ejercicio"},
    {"TdConRng0010", "Estado de Resultados Comparativo de Presupuestos"},
    {"TdConRng0011", "Relaciones Analíticas Comparativas Contra Presupuestos"},
    {"TdConRng0012", "Informe Diario de Bancos"},
    {"TdConRng0013", "Relación de Cuentas en Balanza de Comprobacion"},
    {"TdConRng0015", "Verificador de Declaración"},
    {"TdConRng0016", "Relación de polizas descuadradas"},
    {"TdConRng0017", "Cédula de Depreciación Mensual"},
    {"TdConRng0018", "Cédula de Depreciación Anual"},
    {"TdConRng0019", "Verificador de Conciliacion de Polizas"},
    {"TdConRng0020", "Verificador de Estado de Cuenta"},
    {"TdConRng0021", "Verificador de Conciliación Bancaria"},
    {"TdConRng0022", "Cédula Saldo Por Deducir Anual Bajas"},
    {"TdConRng023", "Relación de Cheques Girados"},
    {"TdConRng024", "Centro de Costos Por Departamento"},
    {"TdConRng025", "Consulta Contable Pivot"},
    {"TdConRng0026", "Verificador de Polizas Anteriores(Conciliación)"},
    {"TdConRng027", "Consulta Contable Pivot (Consolidado)"},
    {"TdConRng028", "Balance General"},
    {"TdConRng029", "Estado de Resultados"},
    {"TdConRng030", "Consulta Contable Pivot Balanza (Consolidado)"},
    {"TdConRng031", "Relación de diferencias DIOT"},
    {"TdConRng032", "Relación CFDI"},
    {"TdConRng033", "Verificador XML"},
    {"TdConRngPolR", "Impresión de Polizas"},
    {"TdConTasaIETU", "Captura de Tasa de Impuesto Anual para IETU"},
    {"TdConTipoPol", "Tipos de Póliza"},
    {"TdConTransferC2", "Transferencia"},
    {"TdConXMLBalanza", "Generación de XML de Balanza de Comprobación"},
    {"TdConXMLBalanzaConsolida", "Generación de XML de Balanza de Comprobación para la Consolidación de Cuentas"},
    {"TdCodConC", "Mantenimiento a Codificaciones Contables"},
    {"TdConEdoCta", "Importación de Estados de Cuenta"},
    {"TdConGastosC", "Captura de Gastos"},
    {"TdGenPolValdrik", "Generación de Pólizas Contables"},
    {"TdRng0072", "Relación de Compras para Contabilidad"},
    {"TdRng0073", "Relación de Ventas para Contabilidad"},
    {"TdRng0074", "Relación de Cobranza (Recibos Emitidos)"},
    {"TdRng0075", "Relación de Existencias de Inventarios"},
    {"TdRng0076", "Relación de Notas de Crédito para Contabilidad"},
    {"TdRng0077", "Relación de Notas de Cargo para Contabilidad"},
    {"TdRng0078", "Relación de Notas de Créditos de Proveedores"},
    {"TdRng0079", "Relación de Notas de Cargo de Proveedores para Contabilidad"},
    {"TdRng0080", "Relación de Pagos para Contabilidad"},
    {"TdRng0121", "Antigüedad de Saldos por Cliente (Contabilidad)"},
    {"TdConRng034", "Verificador de CFDI"},
    {"TdConFlujoEfectivo", "Categorias de Flujo de Efectivo"},
    {"TdConManttoFlujoEfectivo", "Mantenimiento a Flujos de Efectivo"},
    };
    return c;
}

void TdValdrikCoForm::registraPantallas(TDMValdrik& dm)
{
    // A package loaded again while still loaded must not list its screens twice.
    static std::atomic<bool> hecho{false};
    if (hecho.exchange(true)) return;
    for (const auto& [clase, nombre] : catalogo())
        dm.registrarClaseMenu(QStringLiteral("TdValdrikCo"), QString::fromUtf8(clase), QString::fromUtf8(nombre));
    // The ribbon items of the accounting tab that carry their own names in the design;
    // the others still hold placeholder names and answer that their screen is not there.
    static constexpr std::pair<const char*, const char*> botones[] = {
        {"dxBBConCuentasC", "TdConCuentasC"},
        {"dxBBConEjercicios", "TdConEjercicios"},
        {"dxBBActivoFijo", "TdActivoFijo"},
        {"dxBBGenContab", "TdGenContab"},
    };
    for (const auto& [boton, clase] : botones)
        dm.registrarBotonMenu(QLatin1String(boton), QLatin1String(clase));
}

void TdValdrikCoForm::muestraFormaTdConCuentasC() { Pantalla::muestra<TdConCuentasC>(); }
void TdValdrikCoForm::muestraFormaTdConCopCuent() { Pantalla::muestra<TdConCopCuent>(); }
void TdValdrikCoForm::muestraFormaTdConCambiCuent() { Pantalla::muestra<TdConCambiCuent>(); }
void TdValdrikCoForm::muestraFormaTdConEjercicios() { Pantalla::muestra<TdConEjercicios>(); }
void TdValdrikCoForm::muestraFormaTdGenContab() { Pantalla::muestra<TdGenContab>(); }
void TdValdrikCoForm::muestraFormaTdConCenCosC() { Pantalla::muestra<TdConCenCosC>(); }
void TdValdrikCoForm::muestraFormaTdConPresupC() { Pantalla::muestra<TdConPresupC>(); }
void TdValdrikCoForm::muestraFormaTdActivoFijo() { Pantalla::muestra<TdActivoFijo>(); }
void TdValdrikCoForm::muestraFormaTdConFlujoEfectivo() { Pantalla::muestra<TdConFlujoEfectivo>(); }
void TdValdrikCoForm::muestraFormaTdConManttoFlujoEfectivo() { Pantalla::muestra<TdConManttoFlujoEfectivo>(); }
void TdValdrikCoForm::muestraFormaTdConPolizas3C() { Pantalla::muestra<TdConPolizas3C>(); }
void TdValdrikCoForm::muestraFormaTdConPolizas2C() { Pantalla::muestra<TdConPolizas2C>(); }
void TdValdrikCoForm::muestraFormaTdConTipoPol() { Pantalla::muestra<TdConTipoPol>(); }
void TdValdrikCoForm::muestraFormaTdConGenTraspaso() { Pantalla::muestra<TdConGenTraspaso>(); }
void TdValdrikCoForm::muestraFormaTdConReaplic01()
{
    // modal over the main window, freed when it closes
    if (QWidget* abierta = Pantalla::ventanaAbierta(QStringLiteral("dConReaplic01"))) {
        abierta->raise();
        return;
    }
    auto* dlg = new TdConReaplic01();
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
}

VALDRIK_REGISTRA_CLASE(TdValdrikCoForm);

namespace {
const bool pantallasRegistradas = [] {
    if (DMValdrik) TdValdrikCoForm::registraPantallas(*DMValdrik);
    return true;
}();
}  // namespace
