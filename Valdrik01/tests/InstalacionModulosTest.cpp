// Module switches of the company (program INI), rights of the user (settings store) and
// document types.
#include "InstalacionPrueba.h"

#include "platform/ini/IniFile.h"

#include <QFile>

namespace {

// ------------------------------------------------------------------------------------
// Module switches

struct CasoModulo {
    const char* nombre;
    const char* opcion;  // the INI key, exactly as the configuration dialog writes it
    bool (*metodo)();
};
void PrintTo(const CasoModulo& c, std::ostream* os) { *os << c.nombre; }

const CasoModulo kModulos[] = {
    {"esInventario", "Inventario", &Instalacion::esInventario},
    {"esVentas", "Facturación", &Instalacion::esVentas},
    {"esCxC", "Cuentas por Cobrar", &Instalacion::esCxC},
    {"esCxP", "Cuentas por Pagar", &Instalacion::esCxP},
    {"esContabilidad", "Contabilidad", &Instalacion::esContabilidad},
    {"esComVend", "Comisiones a Vendedores", &Instalacion::esComVend},
    {"esSombrereria", "Sombrererias", &Instalacion::esSombrereria},
    {"esAcuicola", "Acuícolas Camaroneras", &Instalacion::esAcuicola},
    {"esAcuicolaBasico", "Acuícolas Básico", &Instalacion::esAcuicolaBasico},
    {"modGastosTrans", "Maquinaria y Eq. de Transporte", &Instalacion::modGastosTrans},
    {"esRastro", "Rastro / Sacrificio", &Instalacion::esRastro},
    {"esSalaCorte", "Salas de Corte", &Instalacion::esSalaCorte},
    {"esLiqCanales", "Liquidación/Costeo de Animales", &Instalacion::esLiqCanales},
    {"esContenedores", "Contenedores para Recolectores", &Instalacion::esContenedores},
    {"esNotariaEscrituraciones", "Notarias", &Instalacion::esNotariaEscrituraciones},
    {"esPyme", "Versión PYME", &Instalacion::esPyme},
    {"esLigaVqx", "Liga a VQX", &Instalacion::esLigaVqx},
    {"esSolares", "Admon. Solares", &Instalacion::esSolares},
    {"esPorcionados", "Porcionados", &Instalacion::esPorcionados},
    {"esClubesSoc", "Clubes Sociales", &Instalacion::esClubesSoc},
    {"esCFD", "Facturación Electrónica", &Instalacion::esCFD},
    {"esAddendaSoriana", "CFD: Addenda Soriana", &Instalacion::esAddendaSoriana},
    {"esCRM", "CRM", &Instalacion::esCRM},
    {"esAddendaOxxo", "CFD: Addenda Oxxo", &Instalacion::esAddendaOxxo},
    {"esEmbutidos", "Embutidos", &Instalacion::esEmbutidos},
    {"esEngorda", "Engorda de Ganado", &Instalacion::esEngorda},
    {"esRecArrenda", "Recibos de Arrendamiento", &Instalacion::esRecArrenda},
    {"esRecHonorario", "Recibos de Honorarios", &Instalacion::esRecHonorario},
    {"esAddendaComercial", "CFD: Addenda Voruzodiv Arazuvez", &Instalacion::esAddendaComercial},
    {"esCodBidimensional", "CFD: Codigo Bidimensional", &Instalacion::esCodBidimensional},
    {"esVentaEnRuta", "Venta en Ruta", &Instalacion::esVentaEnRuta},
    {"esAddendaCasaLey", "CFD: Addenda Casa Ley", &Instalacion::esAddendaCasaLey},
    {"esProduccion", "Produccion", &Instalacion::esProduccion},
    {"esAbonosCartera", "Abonos a Cartera", &Instalacion::esAbonosCartera},
    {"esNivelInventarios", "Niveles de Inventarios", &Instalacion::esNivelInventarios},
    {"esLigaVelmor", "Liga a VELMOR", &Instalacion::esLigaVelmor},
    {"esMineria", "Inteligencia de Negocios", &Instalacion::esMineria},
    {"esAddendaPepsiCo", "CFD: Addenda PepsiCo", &Instalacion::esAddendaPepsiCo},
    {"esAddendaSahuayo", "CFD: Addenda Sahuayo - Grupo Corvi", &Instalacion::esAddendaSahuayo},
    {"esConsolidaciones", "Consolidaciones", &Instalacion::esConsolidaciones},
    {"esDODIVES", "DODIVES", &Instalacion::esDODIVES},
    {"esAddendaFEMSA", "CFD: Addenda FEMSA", &Instalacion::esAddendaFEMSA},
    {"esRetInfPagos", "Constancia de Retenciones e Información de Pagos",
     &Instalacion::esRetInfPagos},
    {"esCasaEmpeno", "Casa de Empeño", &Instalacion::esCasaEmpeno},
    {"esLogistica", "Logistica", &Instalacion::esLogistica},
    {"esRentaAutos", "Renta de Autos", &Instalacion::esRentaAutos},
    {"esTaxUSA", "Tax U.S.A.", &Instalacion::esTaxUSA},
    {"esCFDICCE", "CFDI: Complemento Comercio Exterior", &Instalacion::esCFDICCE},
    {"esAddendaAutozone", "CFDI: Addenda Autozone", &Instalacion::esAddendaAutozone},
    {"esAddendaWalmart", "CFDI: Addenda Wal-Mart", &Instalacion::esAddendaWalmart},
    {"esAuditoriaSAT", "Auditoria SAT", &Instalacion::esAuditoriaSAT},
    {"esValidacionEfosEdos", "Validaciones EFOS/EDOS", &Instalacion::esValidacionEfosEdos},
    {"esEcommerce", "Integración E-Commerce: Shopify", &Instalacion::esEcommerce},
    {"esCardova", "Integración Cardova", &Instalacion::esCardova},
    {"esCartaPorte", "CFDI: Complemento Carta Porte", &Instalacion::esCartaPorte},
    {"esAddendaNeto", "CFDI: Addenda Neto", &Instalacion::esAddendaNeto},
    {"esSeleccionSucursales", "Seleccion Sucursal", &Instalacion::esSeleccionSucursales},
};

class ModulosDeLaEmpresa : public EmpresaInstalacion,
                           public ::testing::WithParamInterface<CasoModulo> {};

// Each method reads its own key and no other: with only its option on, it alone answers
// yes.
TEST_P(ModulosDeLaEmpresa, cadaMetodoLeeSuOpcion)
{
    IniFile(ini).WriteString(EmpresaActual, QString::fromUtf8(GetParam().opcion), "Si");
    for (const CasoModulo& otro : kModulos)
        EXPECT_EQ(otro.metodo(), otro.metodo == GetParam().metodo) << otro.nombre;
    EXPECT_TRUE(Instalacion::buscaModulo(QString::fromUtf8(GetParam().opcion)));
}

INSTANTIATE_TEST_SUITE_P(Opciones, ModulosDeLaEmpresa, ::testing::ValuesIn(kModulos),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoValor {
    const char* nombre;
    const char* valor;
    bool encendido;
};
void PrintTo(const CasoValor& c, std::ostream* os) { *os << c.nombre; }

const CasoValor kValores[] = {
    {"Si", "Si", true},     {"si", "si", true},         {"SI", "SI", true},
    {"SiAcento", "Sí", true}, {"S", "S", true},         {"s", "s", true},
    {"No", "No", false},    {"N", "N", false},          {"Yes", "Yes", false},
    {"Vacio", "", false},   {"Uno", "1", false},        {"BlancoAntes", " Si", true},
};

class ValorDeOpcion : public EmpresaInstalacion, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValorDeOpcion, encendidaCuandoEmpiezaConS)
{
    IniFile(ini).WriteString(EmpresaActual, "Contabilidad", QString::fromUtf8(GetParam().valor));
    EXPECT_EQ(Instalacion::esContabilidad(), GetParam().encendido);
}

INSTANTIATE_TEST_SUITE_P(Valores, ValorDeOpcion, ::testing::ValuesIn(kValores),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EmpresaInstalacion, sinArchivoIniTodoApagado)
{
    ASSERT_FALSE(QFile::exists(ini));
    for (const CasoModulo& c : kModulos) EXPECT_FALSE(c.metodo()) << c.nombre;
}

TEST_F(EmpresaInstalacion, cadaEmpresaTieneSusOpcionesYSinAcentoEsOtraClave)
{
    IniFile archivo(ini);
    archivo.WriteString("EMP01", "Facturacion", "Si");
    archivo.WriteString("EMP02", "Facturación", "Si");
    EXPECT_FALSE(Instalacion::esVentas());
    EmpresaActual = "EMP02";
    EXPECT_TRUE(Instalacion::esVentas());
    // A switch asked of another company's object still answers for the session.
    Instalacion otra(QStringLiteral("EMP01"), &db(), QString());
    EXPECT_TRUE(otra.esVentas());
    archivo.EraseSection("EMP02");
    EXPECT_FALSE(Instalacion::esVentas());
}

// ------------------------------------------------------------------------------------
// Rights of the session's user

enum class Derecho { SoloHoy, CrearOtrosMeses, ModificarOtrosMeses, CostosEngorda };

struct CasoDerecho {
    const char* nombre;
    Derecho derecho;
    const char* guardado;  // nullptr: the right was never saved
    bool administrador;
    bool esperado;
};
void PrintTo(const CasoDerecho& c, std::ostream* os) { *os << c.nombre; }

const CasoDerecho kDerechos[] = {
    {"HoyNuncaGuardado", Derecho::SoloHoy, nullptr, false, true},
    {"HoyNuncaGuardadoAdmin", Derecho::SoloHoy, nullptr, true, false},
    {"HoySi", Derecho::SoloHoy, "Si", false, true},
    {"HoySiAdmin", Derecho::SoloHoy, "Si", true, false},
    {"HoyNo", Derecho::SoloHoy, "No", false, false},
    {"HoyVacio", Derecho::SoloHoy, "", false, false},
    {"CrearNuncaGuardado", Derecho::CrearOtrosMeses, nullptr, false, false},
    {"CrearNuncaGuardadoAdmin", Derecho::CrearOtrosMeses, nullptr, true, false},
    {"CrearVacio", Derecho::CrearOtrosMeses, "", false, true},
    {"CrearSi", Derecho::CrearOtrosMeses, "Si", false, true},
    {"CrearNo", Derecho::CrearOtrosMeses, "No", false, false},
    {"CrearN", Derecho::CrearOtrosMeses, "n", false, false},
    {"ModificarNuncaGuardado", Derecho::ModificarOtrosMeses, nullptr, false, false},
    {"ModificarVacio", Derecho::ModificarOtrosMeses, "", false, true},
    {"ModificarSi", Derecho::ModificarOtrosMeses, "Si", false, true},
    {"ModificarNo", Derecho::ModificarOtrosMeses, "No", true, false},
    {"CostosNuncaGuardado", Derecho::CostosEngorda, nullptr, false, false},
    {"CostosNuncaGuardadoAdmin", Derecho::CostosEngorda, nullptr, true, true},
    {"CostosNoAdmin", Derecho::CostosEngorda, "No", true, true},
    {"CostosSi", Derecho::CostosEngorda, "si", false, true},
    {"CostosNo", Derecho::CostosEngorda, "No", false, false},
};

const char* claveDerecho(Derecho d)
{
    switch (d) {
    case Derecho::SoloHoy: return "Solo con Fecha de Hoy";
    case Derecho::CrearOtrosMeses: return "Crear Doctos otros meses";
    case Derecho::ModificarOtrosMeses: return "Modificar Doctos otros meses";
    case Derecho::CostosEngorda: return "ENG: Mostrar Costos en Reportes";
    }
    return "";
}

bool consulta(Derecho d)
{
    switch (d) {
    case Derecho::SoloHoy: return Instalacion::soloConFechaDeHoy();
    case Derecho::CrearOtrosMeses: return Instalacion::crearDoctosOtrosMeses();
    case Derecho::ModificarOtrosMeses: return Instalacion::modDoctosOtrosMeses();
    case Derecho::CostosEngorda: return Instalacion::engordaMostrarCostosReportes();
    }
    return false;
}

class DerechosDelUsuario : public EmpresaInstalacion,
                           public ::testing::WithParamInterface<CasoDerecho> {};

TEST_P(DerechosDelUsuario, respondeSegunElValorGuardado)
{
    const CasoDerecho& c = GetParam();
    if (c.guardado) guarda(claveDerecho(c.derecho), QString::fromUtf8(c.guardado), UsuarioActual);
    // Another user's rights do not count.
    guarda(claveDerecho(c.derecho), c.esperado ? "No" : "Si", "PEDRO");
    Administrador = c.administrador ? 1 : 0;
    EXPECT_EQ(consulta(c.derecho), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Derechos, DerechosDelUsuario, ::testing::ValuesIn(kDerechos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EmpresaInstalacion, unErrorAlLeerUnDerechoLlegaAlLlamadorAunSiendoAdministrador)
{
    db().ejecuta("drop table QZINI_QZINI");
    Administrador = 1;
    EXPECT_THROW(Instalacion::soloConFechaDeHoy(), FbError);
    EXPECT_THROW(Instalacion::engordaMostrarCostosReportes(), FbError);
}

// ------------------------------------------------------------------------------------
// Document types

struct CasoTipo {
    int tipo;
    const char* nombre;
    const char* codigo;
};
void PrintTo(const CasoTipo& c, std::ostream* os) { *os << c.tipo; }

const CasoTipo kTipos[] = {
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
    {0, "", ""},
    {601, "", ""},
    {5000, "", ""},
    {300000, "", ""},
    {300006, "", ""},
    {-600, "", ""},
};

class TiposDeDocumento : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(TiposDeDocumento, nombreYCodigo)
{
    EXPECT_EQ(instal.dameTipoDocto(GetParam().tipo), QString::fromUtf8(GetParam().nombre));
    EXPECT_EQ(instal.dameTipoDoctoCorto(GetParam().tipo), QString::fromUtf8(GetParam().codigo));
}

INSTANTIATE_TEST_SUITE_P(Tipos, TiposDeDocumento, ::testing::ValuesIn(kTipos),
                         [](const auto& info) {
                             const int t = info.param.tipo;
                             return t < 0 ? "menos" + std::to_string(-t) : std::to_string(t);
                         });

TEST(TipoDeDocumento, elNombreViveMientrasElPrograma)
{
    const QString* a = &Instalacion::dameTipoDocto(650);
    const QString* b = &Instalacion::dameTipoDocto(650);
    EXPECT_EQ(a, b);
}

TEST(ProveedoresFE, laListaEnSuOrdenConSaltos)
{
    EXPECT_EQ(Instalacion::dameListaFEProveedores(),
              QString::fromUtf8("Facturación En Linea\r\nFacturación En Linea (Timbrado)\r\n"
                                "CONTPAQi\r\nOrbalen Software\r\nOrbalen Software(Timbrado)\r\n"));
}

}  // namespace
