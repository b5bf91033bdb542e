// Module switches of the company (program INI) and the rights of the user (settings
// store), and the names and codes of the document types.
#include "settings/VldinstaAjustes.h"

#include "platform/ini/IniFile.h"
#include "runtime/TIniFirebird.h"

#include <array>

bool Instalacion::buscaModulo(const QString& opcion)
{
    // Read at every call: the company configuration dialog may rewrite the file at any
    // time, and the answer follows the session's company.
    const IniFile ini(archivoIniPrograma());
    const QString valor = ini.ReadString(EmpresaActual, opcion, QStringLiteral("No"));
    return !valor.isEmpty() && valor.at(0).toUpper() == QLatin1Char('S');
}

bool Instalacion::esInventario() { return buscaModulo(QStringLiteral("Inventario")); }
bool Instalacion::esVentas() { return buscaModulo(QStringLiteral("Facturación")); }
bool Instalacion::esCxC() { return buscaModulo(QStringLiteral("Cuentas por Cobrar")); }
bool Instalacion::esCxP() { return buscaModulo(QStringLiteral("Cuentas por Pagar")); }
bool Instalacion::esContabilidad() { return buscaModulo(QStringLiteral("Contabilidad")); }
bool Instalacion::esComVend() { return buscaModulo(QStringLiteral("Comisiones a Vendedores")); }
bool Instalacion::esSombrereria() { return buscaModulo(QStringLiteral("Sombrererias")); }
bool Instalacion::esAcuicola() { return buscaModulo(QStringLiteral("Acuícolas Camaroneras")); }
bool Instalacion::esAcuicolaBasico() { return buscaModulo(QStringLiteral("Acuícolas Básico")); }
bool Instalacion::modGastosTrans()
{
    return buscaModulo(QStringLiteral("Maquinaria y Eq. de Transporte"));
}
bool Instalacion::esRastro() { return buscaModulo(QStringLiteral("Rastro / Sacrificio")); }
bool Instalacion::esSalaCorte() { return buscaModulo(QStringLiteral("Salas de Corte")); }
bool Instalacion::esLiqCanales()
{
    return buscaModulo(QStringLiteral("Liquidación/Costeo de Animales"));
}
bool Instalacion::esContenedores()
{
    return buscaModulo(QStringLiteral("Contenedores para Recolectores"));
}
bool Instalacion::esNotariaEscrituraciones() { return buscaModulo(QStringLiteral("Notarias")); }
bool Instalacion::esPyme() { return buscaModulo(QStringLiteral("Versión PYME")); }
bool Instalacion::esLigaVqx() { return buscaModulo(QStringLiteral("Liga a VQX")); }
bool Instalacion::esSolares() { return buscaModulo(QStringLiteral("Admon. Solares")); }
bool Instalacion::esPorcionados() { return buscaModulo(QStringLiteral("Porcionados")); }
bool Instalacion::esClubesSoc() { return buscaModulo(QStringLiteral("Clubes Sociales")); }
bool Instalacion::esCFD() { return buscaModulo(QStringLiteral("Facturación Electrónica")); }
bool Instalacion::esAddendaSoriana() { return buscaModulo(QStringLiteral("CFD: Addenda Soriana")); }
bool Instalacion::esCRM() { return buscaModulo(QStringLiteral("CRM")); }
bool Instalacion::esAddendaOxxo() { return buscaModulo(QStringLiteral("CFD: Addenda Oxxo")); }
bool Instalacion::esEmbutidos() { return buscaModulo(QStringLiteral("Embutidos")); }
bool Instalacion::esEngorda() { return buscaModulo(QStringLiteral("Engorda de Ganado")); }
bool Instalacion::esRecArrenda() { return buscaModulo(QStringLiteral("Recibos de Arrendamiento")); }
bool Instalacion::esRecHonorario() { return buscaModulo(QStringLiteral("Recibos de Honorarios")); }
bool Instalacion::esAddendaComercial()
{
    return buscaModulo(QStringLiteral("CFD: Addenda Voruzodiv Arazuvez"));
}
bool Instalacion::esCodBidimensional()
{
    return buscaModulo(QStringLiteral("CFD: Codigo Bidimensional"));
}
bool Instalacion::esVentaEnRuta() { return buscaModulo(QStringLiteral("Venta en Ruta")); }
bool Instalacion::esAddendaCasaLey()
{
    return buscaModulo(QStringLiteral("CFD: Addenda Casa Ley"));
}
bool Instalacion::esProduccion() { return buscaModulo(QStringLiteral("Produccion")); }
bool Instalacion::esAbonosCartera() { return buscaModulo(QStringLiteral("Abonos a Cartera")); }
bool Instalacion::esNivelInventarios()
{
    return buscaModulo(QStringLiteral("Niveles de Inventarios"));
}
bool Instalacion::esLigaVelmor() { return buscaModulo(QStringLiteral("Liga a VELMOR")); }
bool Instalacion::esMineria() { return buscaModulo(QStringLiteral("Inteligencia de Negocios")); }
bool Instalacion::esAddendaPepsiCo() { return buscaModulo(QStringLiteral("CFD: Addenda PepsiCo")); }
bool Instalacion::esAddendaSahuayo()
{
    return buscaModulo(QStringLiteral("CFD: Addenda Sahuayo - Grupo Corvi"));
}
bool Instalacion::esConsolidaciones() { return buscaModulo(QStringLiteral("Consolidaciones")); }
bool Instalacion::esDODIVES() { return buscaModulo(QStringLiteral("DODIVES")); }
bool Instalacion::esAddendaFEMSA() { return buscaModulo(QStringLiteral("CFD: Addenda FEMSA")); }
bool Instalacion::esRetInfPagos()
{
    return buscaModulo(QStringLiteral("Constancia de Retenciones e Información de Pagos"));
}
bool Instalacion::esCasaEmpeno() { return buscaModulo(QStringLiteral("Casa de Empeño")); }
bool Instalacion::esLogistica() { return buscaModulo(QStringLiteral("Logistica")); }
bool Instalacion::esRentaAutos() { return buscaModulo(QStringLiteral("Renta de Autos")); }
bool Instalacion::esTaxUSA() { return buscaModulo(QStringLiteral("Tax U.S.A.")); }
bool Instalacion::esCFDICCE()
{
    return buscaModulo(QStringLiteral("CFDI: Complemento Comercio Exterior"));
}
bool Instalacion::esAddendaAutozone()
{
    return buscaModulo(QStringLiteral("CFDI: Addenda Autozone"));
}
bool Instalacion::esAddendaWalmart()
{
    return buscaModulo(QStringLiteral("CFDI: Addenda Wal-Mart"));
}
bool Instalacion::esAuditoriaSAT() { return buscaModulo(QStringLiteral("Auditoria SAT")); }
bool Instalacion::esValidacionEfosEdos()
{
    return buscaModulo(QStringLiteral("Validaciones EFOS/EDOS"));
}
bool Instalacion::esEcommerce()
{
    return buscaModulo(QStringLiteral("Integración E-Commerce: Shopify"));
}
bool Instalacion::esCardova() { return buscaModulo(QStringLiteral("Integración Cardova")); }
bool Instalacion::esCartaPorte()
{
    return buscaModulo(QStringLiteral("CFDI: Complemento Carta Porte"));
}
bool Instalacion::esAddendaNeto() { return buscaModulo(QStringLiteral("CFDI: Addenda Neto")); }
bool Instalacion::esSeleccionSucursales()
{
    return buscaModulo(QStringLiteral("Seleccion Sucursal"));
}

namespace {

QString leeDerecho(const QString& clave, const QString& omision)
{
    TIniFirebird ini(EmpresaActual, ajustes::baseDatosCentral(), QString());
    return ini.ReadString(UsuarioActual, clave, omision);
}

bool empiezaCon(const QString& valor, QChar letra)
{
    return !valor.isEmpty() && valor.at(0).toUpper() == letra;
}

}  // namespace

bool Instalacion::soloConFechaDeHoy()
{
    // A restriction: held unless the administrator or a saved "No" frees the user.
    const QString valor = leeDerecho(QStringLiteral("Solo con Fecha de Hoy"), QStringLiteral("Si"));
    if (Administrador != 0) return false;
    return empiezaCon(valor, QLatin1Char('S'));
}

bool Instalacion::crearDoctosOtrosMeses()
{
    // The callers exempt administrators themselves.
    const QString valor =
        leeDerecho(QStringLiteral("Crear Doctos otros meses"), QStringLiteral("No"));
    return !empiezaCon(valor, QLatin1Char('N'));
}

bool Instalacion::modDoctosOtrosMeses()
{
    const QString valor =
        leeDerecho(QStringLiteral("Modificar Doctos otros meses"), QStringLiteral("No"));
    return !empiezaCon(valor, QLatin1Char('N'));
}

bool Instalacion::engordaMostrarCostosReportes()
{
    const QString valor =
        leeDerecho(QStringLiteral("ENG: Mostrar Costos en Reportes"), QStringLiteral("No"));
    if (Administrador != 0) return true;
    return empiezaCon(valor, QLatin1Char('S'));
}

namespace {

struct TipoDocto {
    int tipo;
    const char* nombre;
    const char* codigo;
};

const std::array<TipoDocto, 27> kTiposDocto = {{
    {100, "Entradas por Concepto", "ENTR"},
    {200, "Recepción de Mercancia", "RECE"},
    {300, "Devoluciones a Proveedores", "DEVP"},
    {400, "Traspasos", "TRAS"},
    {500, "Salidas por Concepto", "SALI"},
    {550, "Salidas a Obras/Proyectos", "SALO"},
    {600, "Facturas", "FACT"},
    {610, "Cancelación de Facturas", "CANF"},
    {650, "Factura Global", "FACG"},
    {700, "Remisiones", "REMI"},
    {800, "Devoluciones de Clientes", "DEVC"},
    {1000, "Ordenes de Compra", "ORDC"},
    {2000, "Pedidos de Clientes", "PEDI"},
    {3000, "Cotizaciones a Clientes", "COTC"},
    {4000, "Apartados de Clientes", "APAC"},
    {6000, "Traslados", "TRSL"},
    {100000, "Explosión de Materiales", "EXPL"},
    {200000, "Requisiciones", "REQU"},
    {300001, "Notas de Cargo", "NOCA"},
    {300002, "Notas de Crédito", "NOCR"},
    {300003, "Notas de Pago", "NOPA"},
    {300004, "Recibo de pago", "RECP"},
    {300005, "Nota de Credito Multiple", "NOCM"},
    {300007, "Recibos de Pago MDB", "REPM"},
    {400000, "Reservaciones de Autos", "RESA"},
    {400001, "Contrato de Renta de Autos", "CORA"},
    {900000, "Inventario Físico", "INF"},
}};

// The display names, made once and kept for the life of the program, so callers may
// hold a reference to the text they are given.
const std::array<QString, 27>& nombresTipoDocto()
{
    static const std::array<QString, 27> nombres = [] {
        std::array<QString, 27> n;
        for (std::size_t i = 0; i < kTiposDocto.size(); ++i)
            n[i] = QString::fromUtf8(kTiposDocto[i].nombre);
        return n;
    }();
    return nombres;
}

int indiceTipoDocto(int tipo)
{
    for (std::size_t i = 0; i < kTiposDocto.size(); ++i)
        if (kTiposDocto[i].tipo == tipo) return static_cast<int>(i);
    return -1;
}

}  // namespace

const QString& Instalacion::dameTipoDocto(int tipo)
{
    static const QString vacio;
    const int i = indiceTipoDocto(tipo);
    return i < 0 ? vacio : nombresTipoDocto()[static_cast<std::size_t>(i)];
}

QString Instalacion::dameTipoDoctoCorto(int tipo)
{
    const int i = indiceTipoDocto(tipo);
    return i < 0 ? QString() : QString::fromLatin1(kTiposDocto[static_cast<std::size_t>(i)].codigo);
}
