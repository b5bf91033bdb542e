// The pages and controls of the general personalisation screen, in the order of its
// navigation bar and, within a page, top to bottom.
#include "configscreens/logica/PaginasInstalG.h"

#include <climits>

namespace instalg {

namespace {

using T = Tipo;

struct Constructor {
    std::vector<Control> v;
    QString pagina, grupo;
    void pag(const char* p) { pagina = QString::fromUtf8(p); }
    void grp(const char* g) { grupo = QString::fromUtf8(g); }
    void add(const char* nombre, const char* titulo, const char* clave, Tipo tipo,
             bool recortado = false, const char* opciones = nullptr)
    {
        Control c;
        c.pagina = pagina;
        c.grupo = grupo;
        c.nombre = QString::fromUtf8(nombre);
        c.titulo = QString::fromUtf8(titulo);
        c.clave = QString::fromUtf8(clave);
        c.tipo = tipo;
        c.recortado = recortado;
        if (opciones) c.opciones = QString::fromUtf8(opciones).split(QLatin1Char('|'));
        v.push_back(c);
    }
    // A control named v + key.
    void v_(const char* clave, const char* titulo, Tipo tipo, bool recortado = false)
    {
        add(("v" + std::string(clave)).c_str(), titulo, clave, tipo, recortado);
    }
};


// The look-up column of the table: the fields that hold catalogue codes, by kind.
void marcaBusquedas(std::vector<Control>& v)
{
    using B = Busqueda;
    static const std::pair<B, const char*> tipos[] = {
        {B::ConceptoCC,
         "vconcCCFactu vconcCCApart vconcCCPagos vconcCCEfectivo vconcCCCheque vconcCCAbonosCheque "
         "vconcCCTarjeta vconcCCDolares vconcCCCgosAnticipos vconcCCAbonAnticipos vconcCCDevClientes "
         "vconcCCNCgos vconcCCNCred vconcCCNPgos vconcCCNCrMu vconcCCConsi vconcCCCgosRemision "
         "vconcCCAboAntRemision vconcCCCgosAntSolares vconcCCAboAntSolares vconcCCPagoSolares "
         "vconcCCCgosRecArrenda vconcCCAboRecArrenda vconcCCCgosRecHonorario vconcCCAboRecHonorario"},
        {B::ConceptoCCSignos, "vconcChePolCgoEmp vconcChePolCgoSoc"},
        {B::ConceptoCP, "vconcCPFactu vconcCPPagos vconcCPDevol vconcCPNCgos"},
        {B::ConceptoCPSignos,
         "vconcChePolAboProv vconcChePolAboAntProv vgastosCxPCargo vgastosCxPAbono "
         "vgastosCxPCargoCredito vTransfCxPAbono"},
        {B::TipoDirectorio, "vTipoProv vTipoClte"},
        {B::TipoCliente, "vconcChePolTEmp vconcChePolTSocio"},
        {B::TipoProveedor, "vgastosTipoProvAlta"},
        {B::Divisa, "vdivisaDolar"},
        {B::EngConcEntrada, "cxEngConcEntReciba cxEngConcEntReimplante cxEngConcEntCierre cxEngConcEntTratamiento"},
        {B::EngConcSalida,
         "cxEngConcSalVenta cxEngConcSalRastro cxEngConcSalCierre cxEngConcSalReimplante "
         "cxEngConcSalMuerte cxEngConcSalTratamiento"},
        {B::ConcEntrada,
         "cxKitsConcEnt cxEngConcEntInvMuerte cxEngConcEntInvAlimento cxEngConcEntInvEnvioVR cxConcEntCultivo"},
        {B::ConcSalida,
         "cxKitsConcSal cxEngConcSalInvMedicamento cxEngConcSalInvImplante cxEngConcSalInvMuerte "
         "cxEngConcSalInvInsumo cxEngConcSalInvAlimento cxEngConcSalInvReciba"},
        {B::Linea, "cxEngLineaVacuna cxEngLineaDesparacitante cxEngLineaAntibiotico cxEngLineaImplante cxEngLineaFormula"},
        {B::ClaseDirectorio, "cxEngClaseContactoGranja cxEngClaseMaquila"},
        {B::ClaseProveedor, "cxEngClaseProcedencia"},
        {B::ClaseCliente, "cxEngClaseCliente"},
        {B::Almacen, "cxAlmRemCultivo"},
        {B::Articulo, "cxEngArticArete cxEngArticTapon cxEngArticAnimal"},
        {B::ArticuloSinNombre, "vComicBancArtic vgastosArticulo"},
        {B::Impuesto, "vgastosTIVA16 vgastosTIVA0"},
        {B::Retencion, "vgastosTRETISR vgastosTRETIVA"},
        {B::TipoPrecio, "vtablaPreciosPredeterminada vtablaPreciosMaximoDescuentoTope vtablaPreciosOferta"},
        {B::Cliente, "vclienteParaKits"},
        {B::Lineas,
         "cxEngLineasVacuna cxEngLineasDesparacitante cxEngLineasAntibiotico cxEngLineasImplante "
         "cxEngLineasInsumos cxRngLineasCultivo vLineasDescuento"},
        {B::SeriesRemision, "vSeriesOrigen"},
        {B::SerieEntrada, "cxEngSerieEntMuerte cxEngSerieEntAlimento cxEngSerieEntEnvioVR"},
        {B::SerieSalida,
         "cxEngSerieSalMedicamento cxEngSerieSalImplante cxEngSerieSalMuerte cxEngSerieSalInsumo "
         "cxEngSerieSalAlimento cxEngSerieSalReciba"},
        {B::SerieRemision, "cxEngSerieRemEnvioVR"}};
    // These keep the editor's own shortcut instead of F9.
    static const QStringList sinF9 = QStringLiteral(
        "cxEngLineaVacuna cxEngLineaDesparacitante cxEngLineaAntibiotico cxEngLineaImplante "
        "cxEngLineasVacuna cxEngLineasDesparacitante cxEngLineasAntibiotico cxEngLineasImplante "
        "cxEngLineasInsumos vSeriesOrigen vTransfCxPAbono vconcCCCgosRemision vconcCCAboAntRemision "
        "vconcCCCgosAntSolares vconcCCAboAntSolares vconcCCPagoSolares vconcCCCgosRecArrenda "
        "vconcCCAboRecArrenda vconcCCCgosRecHonorario vconcCCAboRecHonorario vconcChePolAboProv "
        "vconcChePolAboAntProv vconcChePolCgoEmp vconcChePolCgoSoc vconcChePolTEmp vconcChePolTSocio "
        "vgastosCxPCargo vgastosCxPAbono vgastosCxPCargoCredito vgastosTipoProvAlta vgastosArticulo "
        "vgastosTIVA16 vgastosTIVA0 vgastosTRETISR vgastosTRETIVA vtablaPreciosPredeterminada "
        "vtablaPreciosMaximoDescuentoTope vtablaPreciosOferta vclienteParaKits vLineasDescuento")
                                      .split(QLatin1Char(' '));
    for (const auto& [tipo, nombres] : tipos)
        for (const QString& n : QString::fromLatin1(nombres).split(QLatin1Char(' ')))
            for (Control& c : v)
                if (c.nombre == n) {
                    c.busqueda = tipo;
                    c.f9 = !sinF9.contains(n);
                }
}

std::vector<Control> construye()
{
    Constructor b;
    b.pag("dxNBIGenerales");
    b.grp("Generales");
    b.add("vLogoRep", "Ruta y Nombre de Imagen Logotipo para Reportes:", "LogoRepo", T::Texto);
    b.grp("Generales de la Empresa");
    b.add("vDirecc", "Dirección:", "direcc", T::Texto);
    b.add("vdirSucursal", "Dirección Sucursal:", "dirSucursal", T::Texto);
    b.add("vRegistros", "Registros:", "regist", T::Texto);
    b.add("vTels", "Teléfonos:", "telefonos", T::Texto);
    b.add("vExpedicion", "Lugar de Exp.:", "lugarExpedicion", T::Texto);

    b.pag("dxNBIRestricciones");
    auto R = [&](const char* g, const char* ctl, const char* titulo, const char* clave) {
        b.grp(g);
        b.add(ctl, titulo, clave, T::Casilla);
    };
#include "PaginasInstalGRestricciones.inc"

    b.pag("dxNBIAdicional");
    b.grp("Varios");
    b.add("vMargenBajoCosto", "Margen de aceptación bajo costo:", "margenBajoCosto", T::Importe);
    b.add("vDecRed", "Decimales para Redondeo:", "decimalesRedondeo", T::Codigo);
    b.add("vdoctoModificarMeses", "Máximo Meses Modificar:", "doctoModificarMeses", T::Codigo);
    b.grp("Códigos para Abrir el Cajón del Dinero");
    b.add("vCodCajon", "Códigos:", "codCajon", T::Texto);
    b.add("vAbrirCjonFact", "Abrir Cajón de Facturación", "abrirCjonFact", T::Casilla);
    b.add("vAbrirCjonRemis", "Abrir Cajón en Remisiones", "abrirCjonRemis", T::Casilla);
    b.grp("Configuración para Directorio de Contactos");
    b.add("vTipoProv", "Tipo para Proveedor:", "tipoProveedores", T::Codigo);
    b.add("vTipoClte", "Tipo para Cliente:", "tipoClientes", T::Codigo);
    b.grp("Codigos para corte de impresora");
    b.add("vCodImpresora", "Códigos:", "codCorteImpresora", T::Texto);
    b.grp("Configuración para Generación de Factura del Dia");
    b.add("vSeriesOrigen", "Series de Remisiones:", "confSeriesOrigen", T::Texto, true);
    b.grp("Logotipos");
    b.add("vLogoTick", "Logotipo para Tickets:", "LogoTick", T::Texto);
    b.grp("Pesaje en Báscula");
    b.add("cxRngLineasCultivo", "Lineas de Articulo Cultivo:", "lineasArticCultivo", T::Texto, true);
    b.add("cxSerieRemCultivo", "Serie de Remisión:", "serRemCultivo", T::Texto, true);
    b.add("cxAlmRemCultivo", "Almacén:", "almRemCultivo", T::Codigo, true);
    b.add("cxSerieEntCultivo", "Serie de Entrada:", "serEntCultivo", T::Texto, true);
    b.add("cxConcEntCultivo", "Concepto Entrada:", "concEntCultivo", T::Codigo, true);
    b.grp("Configuración para Codigo de Barra");
    b.add("cxOxxoPrefijo", "Prefijo Identificador:", "PrefijoID", T::TextoEntero);
    b.add("cxCodSucursal", "Código de Sucursal:", "codSucursal", T::Numero);
    b.add("vrestUsarCodigoSucursal", "Usar Código de Sucursal", "restUsarCodigoSucursal", T::Casilla);
    b.grp("Conceptos para Orden de Producción");
    b.add("cxConEntrada", "Conceptos de Entrada:", "concEntrada", T::Texto, true);
    b.add("cxConSalida", "Conceptos de Salida:", "concSalida", T::Texto, true);

    b.pag("dxNBIConcCxC");
    b.grp("Conceptos de Cuentas x Cobrar");
    const char* cxc[][2] = {
        {"concCCFactu", "Cargos por Factura:"}, {"concCCApart", "Cargos por Apartados:"},
        {"concCCPagos", "Abono Contados:"}, {"concCCEfectivo", "Cargo Contado Efectivo:"},
        {"concCCCheque", "Cargo Contado Cheque:"}, {"concCCAbonosCheque", "Abono Contado Cheque:"},
        {"concCCTarjeta", "Cargo Contado Tarjeta:"}, {"concCCDolares", "Cargo Contado Dólares:"},
        {"concCCCgosAnticipos", "Cargo Anticipos:"}, {"concCCAbonAnticipos", "Abono Anticipos:"},
        {"concCCDevClientes", "Devoluciones de Clientes:"}, {"concCCNCgos", "Notas de Cargo:"},
        {"concCCNCred", "Notas de Crédito:"}, {"concCCNPgos", "Notas de Pago:"},
        {"concCCNCrMu", "Notas de Crédito Múltiple:"}, {"concCCConsi", "Consignaciones a Clientes:"},
        {"concCCCgosRemision", "Cargo Remisión:"}, {"concCCAboAntRemision", "Abono Anticipo Remisión:"},
        {"concCCCgosAntSolares", "Cargo Anticipo Solares:"},
        {"concCCAboAntSolares", "Abono Anticipo Solares:"},
        {"concCCPagoSolares", "Plazos de Pago Solares:"},
        {"concCCCgosRecArrenda", "Cargo Recibo de Arrendamiento:"},
        {"concCCAboRecArrenda", "Abono Recibo de Arrendamiento:"},
        {"concCCCgosRecHonorario", "Cargo Recibo de Honorario:"},
        {"concCCAboRecHonorario", "Abono Recibo de Honorario:"}};
    for (auto& r : cxc) b.v_(r[0], r[1], T::Codigo);

    b.pag("dxNBIConcCxP");
    b.grp("Conceptos de Cuentas por Pagar");
    b.v_("concCPFactu", "Cargos por Factura:", T::Codigo);
    b.v_("concCPPagos", "Abono/Pagos:", T::Codigo);
    b.v_("concCPDevol", "Devoluciones:", T::Codigo);
    b.v_("concCPNCgos", "Notas de Cargo:", T::Codigo);

    b.pag("dxNBIFotografias");
    b.grp("Fotografias");
    b.v_("DirFotosArticulos", "Directorio de Fotos de Artículos:", T::Texto);
    b.v_("DirFotosProveedores", "Directorio de Fotos de Proveedores:", T::Texto);
    b.v_("DirFotosClientes", "Directorio de Fotos de Clientes:", T::Texto);
    b.v_("DirFotosDirectorio", "Directorio de Fotos de Directorio:", T::Texto);

    b.pag("dxNBIClasCar");
    static const char* num[] = {"1)", "2)", "3)", "4)", "5)", "6)", "7)", "8)", "9)", "10)"};
    b.grp("Articulos - Clasificaciones");
    for (int k = 1; k <= 5; ++k)
        b.add(QStringLiteral("vClasif%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData(),
              num[k - 1],
              QStringLiteral("Clasific%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData(),
              T::Texto);
    b.grp("Articulos - Características");
    for (int k = 1; k <= 6; ++k)
        b.add(QStringLiteral("vCaract%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData(),
              num[k - 1],
              QStringLiteral("Caracter%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData(),
              T::Texto);
    b.grp("Clientes - Clasificaciones");
    for (int k = 1; k <= 10; ++k)
        b.add(QStringLiteral("vClienteClasific%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData(),
              num[k - 1],
              QStringLiteral("ClienteClasific%1").arg(k, 2, 10, QLatin1Char('0')).toUtf8().constData(),
              T::Texto);
    b.grp("Lineas sin Descuento");
    b.add("vLineasDescuento", "Lineas sin Descuentos", "lineasNoDescuento", T::Texto);

    b.pag("dxNBIRastros");
    b.grp("Lotes según Animal");
    b.add("cxLotesRes", "Reses:", "kv3LotesReses", T::Texto);
    b.add("cxLotesCerdo", "Cerdos:", "kv3LotesCerdos", T::Texto);
    const char* reses[][3] = {{"SCl", "S/Clasificar:", "kv3ResTablasSinCla"},
                              {"Cla", "Clasificado:", "kv3ResTablasClasif"},
                              {"Est", "Estandar:", "kv3ResTablasEstand"},
                              {"Exp", "Exportación:", "kv3ResTablasExport"},
                              {"VTo", "Vacas/Toros:", "kv3ResTablasVacTor"}};
    b.grp("Tablas p/Reses");
    for (auto& r : reses) b.add((std::string("Res") + r[0]).c_str(), r[1], r[2], T::Terna);
    const char* cerdos[][3] = {{"SCl", "1)", "kv3CerTablasSinCla"},
                               {"Cla", "2)", "kv3CerTablasClasif"},
                               {"Est", "3)", "kv3CerTablasEstand"},
                               {"Exp", "4)", "kv3CerTablasExport"}};
    b.grp("Tablas p/Cerdos");
    for (auto& r : cerdos) b.add((std::string("Cer") + r[0]).c_str(), r[1], r[2], T::Terna);

    b.pag("dxNBIWEB");
    b.grp("WEB");
    b.add("vDirWEB", "Directorios WEB:", "webDirectorios", T::ListaComas);
    b.add("vDerWEB", "Derechos WEB:", "webDerechos", T::ListaComas);

    b.pag("dxNBIMsg01");
    b.grp("Mensajes");
    b.add("cxeMail", "e-Mail de la Empresa:", "eMail", T::Texto);
    b.add("cxwebPage", "Pagina Web:", "webPage", T::Texto);
    b.add("cxOCNomS", "Nombre Segmento 1:", "asOCNomS", T::Texto);
    b.add("cxOCNomM", "Nombre Segmento 2:", "asOCNomM", T::Texto);
    b.add("cxOCNomP", "Nombre Segmento 3:", "asOCNomP", T::Texto);
    b.add("cxNomTck", "Nombre para Ticket:", "asNomTck", T::Texto);
    b.add("cxMsgT01", "Mensaje Totales:", "asMsgT01", T::Texto);
    b.add("cxMsg001", "Texto Adicional Factura:", "asMsg001", T::Texto);
    b.add("cxMision", "Misión:", "asMision", T::Multilinea);
    b.add("cxVision", "Visión:", "asVision", T::Multilinea);

    b.pag("dxNBIChePol");
    b.grp("Conceptos de Cheques Polizas");
    b.v_("concChePolAboProv", "Abono Proveedores:", T::Codigo);
    b.v_("concChePolAboAntProv", "Abono Anticipo Prov.:", T::Codigo);
    b.v_("concChePolCgoEmp", "Cargo Empleado:", T::Codigo);
    b.v_("concChePolCgoSoc", "Cargo Socio:", T::Codigo);
    b.v_("concChePolTEmp", "Tipo Empleado:", T::Codigo);
    b.v_("concChePolTSocio", "Tipo Socio:", T::Codigo);
    const char* chepol[][2] = {{"Tot", "Total"}, {"TotSImpto", "Total s/Impto 16%"},
                               {"Impto", "Impuesto 16%"}, {"Retencion", "Retención"},
                               {"Impto0", "Impuesto 0%"}, {"TotSImpto0", "Total s/Impto 0%"}};
    for (auto& r : chepol) {
        b.grp((std::string("Codificación contable - ") + r[1]).c_str());
        const std::string k = std::string("codconChePol") + r[0];
        b.v_((k + "Cgo").c_str(), "Cargo:", T::Texto);
        b.v_((k + "Abo").c_str(), "Abono:", T::Texto);
    }

    b.pag("dxNBIDivisas");
    b.grp("Divisas");
    b.v_("divisaDolar", "Dólar:", T::Codigo);

    b.pag("dxNBIPresupuestos");
    b.grp("Indicaciones de Presupuestos");
    b.add("vpresupImportePesos", "Importes En:", "presupImportePesos", T::Radio, false,
          "Miles de Pesos|Pesos con Centavos|Pesos sin Centavos");
    b.add("vpresupFecUltMes", "Fecha del Último Día del Mes:", "presupFecUltMes", T::Fecha);

    b.pag("dxNBIContabilidad");
    b.grp("IETU");
    b.add("vIETUCtaBan", "Cuenta de Banco:", "ConIETUCtaBan", T::Texto);
    b.add("vIETUTPol", "Tipo Poliza:", "ConIETUTPol", T::Texto);
    b.grp("Rango permitido para Poliza de Apertura");
    b.add("vRngPolAperIni", "Fecha Inicial:", "rngPolAperIni", T::Fecha);
    b.add("vRngPolAperFin", "Fecha Final:", "rngPolAperFin", T::Fecha);
    b.grp("Rango permitido para Poliza de Cierre");
    b.add("vRngPolCierreIni", "Fecha Inicial:", "rngPolCierreIni", T::Fecha);
    b.add("vRngPolCierreFin", "Fecha Final:", "rngPolCierreFin", T::Fecha);
    b.grp("Centro de Costos");
    b.add("vCenCos", "1)", "CenCos", T::Texto);
    b.add("vDepto01", "2)", "Depto01", T::Texto);
    b.add("vDepto02", "3)", "Depto02", T::Texto);
    b.add("vDepto03", "4)", "Depto03", T::Texto);
    b.add("vDepto04", "5)", "Depto04", T::Texto);

    b.pag("dxNBIFactElectronica");
    b.grp("");
    b.add("cxModoCFD", "Modo Facturación Electrónica:", "FEVersion", T::ModoFE, false,
          "Desactivado|Codigo de Barras Bidimensional|CFD v2.0/v2.2|CFDI v3.0/v3.2|CFDI v3.3|"
          "CFDI v4.0");
    b.grp("Datos de proveedores de CFD");
    b.add("vFEProveedor", "Proveedor de servicios:", "FEProveedor", T::ListaTexto);
    b.add("vFERFCAcceso", "RFC  de acceso a servicios:", "FERFCAcceso", T::Texto, true);
    b.add("vFEUserAcceso", "Cuenta  de acceso a servicios:", "FEUserAcceso", T::Texto, true);
    b.add("vFEClaveAcceso", "Clave de acceso a servicios:", "FEClaveAcceso", T::Clave, true);
    b.add("vFEZonaHoraria", "Zona horaria:", "FEZonaHoraria", T::Lista, false,
          "Zona Centro (GMT-06:00)|Zona Pacífico (GMT-07:00)|Zona Noroeste (GMT-08:00)");
    b.grp("Datos Fiscales");
    b.add("vRFMoral", "Regimen Fiscal:", "regimenFiscal", T::PersonaFiscal, false,
          "Persona Moral|Persona Fisica");
    b.add("vRepLegalRFC", "RFC de Representante Legal:", "repLegalRFC", T::Texto);
    b.add("vRepLegalCURP", "CURP de Representante Legal:", "repLegalCURP", T::Texto);
    b.add("vContribRFC", "RFC Fiscal:", "", T::SoloMuestra);
    b.add("vFENombreFiscal", "Razon Social Presentación:", "FENombreFiscal", T::Texto);
    b.add("vFENombreFiscalXML", "Nombre del Contribuyente:", "FENombreFiscalXML", T::Texto);
    b.add("vFERegimen", "Regimen(es):", "regimenFiscalNom", T::ListaBarras);
    b.add("cxRegFiscal33", "Regimen Fiscal:", "FE33RegFiscal", T::ListaClave);
    b.add("cxCPLugarExp33", "C.P. Lugar Expedición:", "FEDECodPos", T::Texto);
    b.grp("Domicilio Fiscal");
    b.v_("FEDFCalle", "Calle:", T::Texto);
    b.v_("FEDFNoExt", "No. Exterior:", T::Texto);
    b.v_("FEDFNoInt", "No. Interior:", T::Texto);
    b.v_("FEDFCol", "Colonia:", T::Texto);
    b.v_("FEDFPoblac", "Población:", T::Texto);
    b.v_("FEDFMunic", "Municipio:", T::Texto);
    b.v_("FEDFEstado", "Estado:", T::Texto);
    b.v_("FEDFPais", "Pais:", T::Texto);
    b.v_("FEDFCodPos", "Codigo Postal:", T::Texto);
    b.grp("Domicilio de Expedición");
    b.v_("FEDECalle", "Calle:", T::Texto);
    b.v_("FEDENoExt", "No. Exterior:", T::Codigo);
    b.v_("FEDENoInt", "No. Interior:", T::Texto);
    b.v_("FEDECol", "Colonia:", T::Texto);
    b.v_("FEDEPoblac", "Población:", T::Texto);
    b.v_("FEDEMunic", "Municipio:", T::Texto);
    b.v_("FEDEEstado", "Estado:", T::Texto);
    b.v_("FEDEPais", "Pais:", T::Texto);
    b.v_("FEDETel", "Telefono:", T::Texto);
    b.v_("FEDECodPos", "Codigo Postal:", T::Texto);
    b.grp("Directorios");
    b.v_("FERutaXML", "Directorio para XML's:", T::Texto);
    b.v_("FERutaPDF", "Directorio para PDF's:", T::Texto);
    b.grp("Datos Generales");
    b.v_("FECantFoliosAviso", "Folios Restantes para avisar:", T::Numero);
    b.v_("FEMontoCBB", "Monto límite para facturas CBB:", T::Numero);
    b.v_("FEDecimalesXML", "Decimales para XML:", T::Decimales);
    b.grp("Configuración de Forma de Pago en Automático");
    b.add("cxFmaPgoCred", "Crédito:", "fmaPgoCred", T::ListaClave);
    b.add("cxFmaPgoCont", "Contado:", "fmaPgoCont", T::ListaClave);
    b.grp("Factura Global");
    b.add("cxPeriodicidad", "Periodicidad:", "facGlobalPeriodicidadDefault", T::ListaClave, false,
          "01=Diario|02=Semanal|03=Quincenal|04=Mensual|05=Bimestral");

    b.pag("dxNBIKitsPaquetes");
    b.grp("");
    b.v_("KitsUsar", "Utilizar proceso de Kits/Paquetes", T::Casilla);
    b.grp("Kits/Paquetes");
    b.add("cxKitsSerieES", "Serie para Entrada/Salida:", "KitsSerieES", T::Texto, true);
    b.grp("Entradas por Concepto");
    b.add("cxKitsConcEnt", "Concepto:", "KitsConcEnt", T::Codigo, true);
    b.grp("Salidas por Concepto");
    b.add("cxKitsConcSal", "Concepto:", "KitsConcSal", T::Codigo, true);
    b.grp("Restricciones");
    b.v_("restDejarCeroSalidasPaquetes", "Poner Salidas en Cero", T::Casilla);
    b.v_("restCancelarDoctosPaquetes", "Cancelar Documentos en vez de Borrar", T::Casilla);
    b.v_("restGenerarPaquetesEntradas", "Permitir Generar Paquetes en Entradas por Concepto", T::Casilla);
    b.v_("restNoGenerarPaquetesRemFactur", "No Generar Paquetes en Remisiones y Facturas", T::Casilla);

    b.pag("dxNBIEngorda");
    b.grp("Rangos de Lineas para Tratamiento");
    b.add("cxEngLineasVacuna", "Lineas de Vacunas:", "engLineasVacuna", T::Texto);
    b.add("cxEngLineasDesparacitante", "Lineas de Desparacitantes:", "engLineasDesparacitante", T::Texto);
    b.add("cxEngLineasAntibiotico", "Lineas de Antibioticos:", "engLineasAntibiotico", T::Texto);
    b.add("cxEngLineasImplante", "Lineas de Implantes:", "engLineasImplante", T::Texto);
    b.grp("Otros Restricciones/Rangos");
    b.add("cxEngLineasInsumos", "Lineas de Insumos:", "engLineasInsumos", T::Texto);
    b.v_("restEngPrecioCompraPorAnimal", "Precio Compra por Animal:", T::Casilla);
    b.v_("restEngRecSoloNumeros", "No. Recepción Solo Números:", T::Casilla);
    b.v_("restEngTransicionesAutomaticas", "Transiciones Automaticas:", T::Casilla);
    b.v_("restEngQuitarDigitosIniciales", "Quitar digitos iniciales Siniiga:", T::Casilla);
    b.grp("Linea por Medicamento");
    b.add("cxEngLineaVacuna", "Linea de Vacunas:", "engLineaVacuna", T::Codigo, true);
    b.add("cxEngLineaDesparacitante", "Linea de Desparasitantes:", "engLineaDesparacitante", T::Codigo, true);
    b.add("cxEngLineaAntibiotico", "Linea de Antibioticos:", "engLineaAntibiotico", T::Codigo, true);
    b.add("cxEngLineaImplante", "Linea de Implantes:", "engLineaImplante", T::Codigo, true);
    b.grp("Configuración");
    b.add("cxEngTempLimiteAntib", "Temperatura minima p/Antibioticos:", "engTempLimiteAntib", T::Numero);
    b.add("cxEngUnidadTemp", "Unidad:", "engUnidadTemp", T::Unidad);
    b.add("cxEngClaseContactoGranja", "Clase de Contacto para Granja/Rancho:", "engClaseContactoGranja", T::Codigo, true);
    b.add("cxEngClaseMaquila", "Clase de Contacto para Maquila:", "engClaseMaquila", T::Codigo, true);
    b.add("cxEngClaseProcedencia", "Clase para Proveedores normales:", "engClaseProcedencia", T::Codigo, true);
    b.add("cxEngClaseCliente", "Clase para Clientes:", "engClaseCliente", T::Codigo, true);
    b.add("cxEngArticArete", "Artículo para Arete:", "engArticArete", T::Texto, true);
    b.add("cxEngArticTapon", "Artículo para Tapon:", "engArticTapon", T::Texto, true);
    b.grp("Conceptos de Entrada a Lote");
    b.add("cxEngConcEntReciba", "Reciba:", "engConcEntReciba", T::Codigo, true);
    b.add("cxEngConcEntReimplante", "Reimplante:", "engConcEntReimplante", T::Codigo, true);
    b.add("cxEngConcEntCierre", "Cierre de Lote:", "engConcEntCierre", T::Codigo, true);
    b.add("cxEngConcEntTratamiento", "Tratamiento:", "engConcEntTratamiento", T::Codigo, true);
    b.grp("Conceptos de Salida de Lote");
    b.add("cxEngConcSalVenta", "Venta", "engConcSalVenta", T::Codigo, true);
    b.add("cxEngConcSalRastro", "Rastro:", "engConcSalRastro", T::Codigo, true);
    b.add("cxEngConcSalCierre", "Cierre de Lote", "engConcSalCierre", T::Codigo, true);
    b.add("cxEngConcSalReimplante", "Reimplante:", "engConcSalReimplante", T::Codigo, true);
    b.add("cxEngConcSalMuerte", "Muerte:", "engConcSalMuerte", T::Codigo, true);
    b.add("cxEngConcSalTratamiento", "Tratamiento:", "engConcSalTratamiento", T::Codigo, true);
    b.grp("Conceptos de Entrada a Inventario");
    b.add("cxEngConcEntInvMuerte", "Muerte:", "engConcEntInvMuerte", T::Codigo, true);
    b.add("cxEngSerieEntMuerte", "Serie:", "engSerieEntMuerte", T::Texto, true);
    b.add("cxEngConcEntInvAlimento", "Alimento:", "engConcEntInvAlimento", T::Codigo, true);
    b.add("cxEngSerieEntAlimento", "Serie:", "engSerieEntAlimento", T::Texto, true);
    b.add("cxEngConcEntInvEnvioVR", "Envio Vta/Rtro:", "engConcEntInvEnvioVR", T::Codigo, true);
    b.add("cxEngSerieEntEnvioVR", "Serie:", "engSerieEntEnvioVR", T::Texto, true);
    b.grp("Conceptos de Salida de Inventario");
    const char* salinv[][2] = {{"Medicamento", "Medicamentos:"}, {"Implante", "Implante:"},
                               {"Muerte", "Muerte:"}, {"Insumo", "Insumo:"},
                               {"Alimento", "Alimento:"}, {"Reciba", "Reciba:"}};
    for (auto& r : salinv) {
        b.add(("cxEngConcSalInv" + std::string(r[0])).c_str(), r[1],
              ("engConcSalInv" + std::string(r[0])).c_str(), T::Codigo, true);
        b.add(("cxEngSerieSal" + std::string(r[0])).c_str(), "Serie:",
              ("engSerieSal" + std::string(r[0])).c_str(), T::Texto, true);
    }
    b.grp("Inventario");
    b.add("cxEngArticAnimal", "Artículo para Animal/Kilos:", "engArticAnimal", T::Texto, true);
    b.grp("Envio a Rastro/Venta");
    b.add("cxEngSerieRemEnvioVR", "Serie Remision:", "engSerieRemEnvioVR", T::Texto, true);
    b.grp("Servidas");
    b.add("cxEngLineaFormula", "Linea de Formulas para Servidas:", "engLineaFormula", T::Codigo, true);
    b.add("cxEngServPorc1", "Porcentaje 1er. Servida:", "engServPorc1", T::Numero);
    b.add("cxEngServPorc2", "Porcentaje 2da. Servida:", "engServPorc2", T::Numero);
    b.add("cxEngServDiv", "Divisiones Servidas:", "engServDiv", T::Numero);
    b.add("DBGrid1", "Etapa 1er. Servida", "engCfgTrans", T::Etapas, false,
          "Etapa anterior|Etapa nueva");
    b.add("cxengVerificarUltLecturaActivo", "Verificar Ult. Lectura:", "engVerificarUltLecturaActivo", T::Casilla);
    b.add("cxengDiasDesdeUltVerificacion", "Dias Para Verificar:", "engDiasDesdeUltVerificacion", T::Codigo);
    b.add("cxengCodigoLecturaSinCambio", "Código Lectura sin Movimiento:", "engCodigoLecturaSinCambio", T::Codigo);
    b.v_("restKGTotales", "Sumar KG. Totales", T::Casilla);
    b.v_("restKGAct", "Mostrar KG. Actualizados", T::Casilla);

    b.pag("dxNBIEMailCfg");
    b.grp("Confriguración de Servicio de Correo Electrónico");
    b.add("vrestFESMTPServidor", "Servidor SMTP:", "FESMTPServidor", T::Texto, true);
    b.add("vrestFESMTPPuerto", "Puerto SMTP:", "FESMTPPuerto", T::Codigo, true);
    b.add("vrestFESMTPCuenta", "Usuario:", "FESMTPCuenta", T::Texto, true);
    b.add("vrestFESMTPClave", "Contraseña:", "FESMTPClave", T::Clave, true);
    b.add("vrestFESMTPAuthType", "Requiere Usuario/Contraseña:", "FESMTPAuthType", T::Lista, false, "Si|No");
    b.add("vFESMTPRequiereSSL", "Requiere Seguridad(TLS):", "FESMTPRequiereSSL", T::Casilla);
    b.add("vFESMTPTipoSSL", "Tipo Seguridad:", "FESMTPTipoSSL", T::Lista, false,
          "SSL v2|SSL v2/v3|SSL v3|TLS v1|TLS v1.1|TLS v1.2");
    b.add("vrestFESMTPEMail", "Correo Electrónico:", "FESMTPEMail", T::Texto, true);
    b.add("vrestFESMTPCc", "Correos Generales:", "FESMTPCc", T::Texto, true);
    b.add("vMailSendPath", "Ubicación MailSend (mailsend.exe):", "MailSendPath", T::Texto, true);
    b.grp("Mensaje");
    b.add("cxTituloMail", "Título:", "tituloMail", T::Texto, true);
    b.add("cxComentariosMail", "Comentarios:", "comentMail", T::Multilinea);

    b.pag("dxNBIGastos");
    b.grp("Conceptos de Gastos");
    b.v_("gastosCxPCargo", "Cargo Gastos Contado:", T::Codigo);
    b.v_("gastosCxPAbono", "Abono Gastos Contado:", T::Codigo);
    b.v_("gastosCxPCargoCredito", "Cargo Gastos Crédito:", T::Codigo);
    b.v_("gastosTIVA16", "Tipo IVA 16%:", T::Codigo);
    b.v_("gastosTIVA0", "Tipo IVA 0%:", T::Codigo);
    b.v_("gastosTRETISR", "Tipo Retención ISR:", T::Codigo);
    b.add("vgastosTRETIVA", "Tipo Retención IVA:", "gastosTRETIVA+", T::Codigo);
    b.v_("gastosTipoProvAlta", "Tipo Proveedor en Alta:", T::Codigo);
    b.v_("gastosArticulo", "Art. Gastos:", T::Texto);
    b.v_("gastosTipoPoliza", "Tipo Poliza Gastos:", T::Texto);
    b.v_("gastosSerie", "Serie Docto. Gastos:", T::Texto);
    const char* gas[][2] = {{"Total", "Total"}, {"SubTotal", "Sub Total IVA 16%"},
                            {"Impto1", "IVA 16%"}, {"SubTotal0", "Sub Total IVA 0%"},
                            {"Impto2", "IVA 0%"}, {"Retencion", "Retención ISR"},
                            {"Retencion2", "Retención IVA"}};
    for (const char* juego : {"", "2"})
        for (auto& r : gas) {
            b.grp((std::string(*juego ? "Codificación contable Contado - "
                                      : "Codificación contable Credito - ")
                   + r[1]).c_str());
            const std::string k = std::string("gastosCodCon") + r[0];
            b.v_((k + "Cargo" + juego).c_str(), "Cargo:", T::Texto);
            b.v_((k + "Abono" + juego).c_str(), "Abono:", T::Texto);
        }

    b.pag("dxNBIComicBanc");
    b.grp("");
    b.add("vComicBancActivar", "Activar Cobro de Comisiones Bancarias", "ComBancAvtivar", T::Casilla);
    b.grp("Confriguración");
    b.add("vComicBancPorcent", "Porcentaje:", "ComBancPorcent", T::Importe);
    b.add("vComicBancMontoMin", "Monto Mínimo Para Cobro", "ComBancMontoMin", T::Importe);
    b.add("vComicBancArtic", "Artículo:", "ComBancCodArt", T::Texto);
    b.add("vComicBancIncluIVA", "Incluye I.V.A.", "ComBancIncluyeIVA", T::Casilla);

    b.pag("dxNBIComplementos");
    b.grp("Donatario");
    b.v_("cfdiDonatActivar", "Activar Complemento Donatario", T::Casilla);
    b.v_("cfdiDonatnoAutorizacion", "No. Autorización:", T::Texto);
    b.v_("cfdiDonatfechaAutorizacion", "Fecha Autorización:", T::FechaTexto);
    b.v_("cfdiDonatleyenda", "Leyenda:", T::Multilinea);
    b.grp("Comercio Exterior");
    b.v_("cfdiCCEEstado", "Estado:", T::Texto);
    b.v_("cfdiCCEMunicipio", "Municipio:", T::Texto);
    b.v_("cfdiCCEPoblacion", "Población:", T::Texto);
    b.v_("cfdiCCEColonia", "Colonia:", T::Texto);
    b.v_("cfdiCCECodPostal", "Cod. Postal:", T::Texto);
    b.grp("Carta Porte");
    b.v_("cfdiCartaPorteEstado", "Estado:", T::Texto);
    b.v_("cfdiCartaPorteMunicipio", "Municipio:", T::Texto);
    b.v_("cfdiCartaPortePoblacion", "Población:", T::Texto);
    b.v_("cfdiCartaPorteColonia", "Colonia:", T::Texto);
    b.v_("cfdiCartaPorteCodPostal", "Cod. Postal:", T::Texto);
    b.add("vcfdiCartaPorte30", "Version:", "cfdiCartaPorte30", T::Lista, false,
          "Version 2.0|Version 3.0|Version 3.1");

    b.pag("dxNBITransferencia");
    b.grp("Conceptos de Gastos");
    b.v_("TransfCxPAbono", "Abono Gastos Contado:", T::Codigo);
    const char* tr[][2] = {{"Total", "Total"}, {"SubTotal16", "Sub Total IVA 16%"},
                           {"Impto1", "IVA 16%"}, {"SubTotal0", "Sub Total IVA 0%"},
                           {"Impto2", "IVA 0%"}, {"Retencion", "Retención ISR"},
                           {"Retencion2", "Retención IVA"}};
    for (auto& r : tr) {
        b.grp((std::string("Codificación contable Contado - ") + r[1]).c_str());
        const std::string k = std::string("TransfCodCon") + r[0];
        b.v_((k + "Cargo").c_str(), "Cargo:", T::Texto);
        b.v_((k + "Abono").c_str(), "Abono:", T::Texto);
    }

    b.pag("dxNBITaxUSA");
    b.grp("Configuración Tax U.S.A.");
    b.v_("taxusaTipoCliGob", "Tipo Cliente Gubernamental:", T::Texto);
    b.v_("taxusaTipoCliProd", "Tipo Cliente Productivo:", T::Texto);
    b.v_("taxusaTipoCliTipoArtProd", "Tipo Articulos Productivos:", T::Texto);

    b.pag("dxNBIFinanciera");
    b.grp("Alertas Generadas de PLD");
    b.add("cxCEFinCantDlls", "Cantidad de Dólares", "finCantDlls", T::Numero);

    b.pag("dxNBIEcommerce");
    b.grp("Shopify");
    b.v_("ecomShopifyTienda", "Nombre de la Tienda:", T::Texto);
    b.v_("ecomShopifyRegistrado", "Status:", T::Lista);
    b.v.back().opciones = QStringList{QStringLiteral("No Registrado"), QStringLiteral("Registrado")};

    b.pag("dxNBICardova");
    b.grp("Cardova");
    b.v_("cardovaActivo", "Activo:", T::Casilla);
    b.v_("cardovaUrl", "URL Cardova", T::Texto);
    b.v_("cardovaUsuario", "Usuario:", T::Texto);
    b.v_("cardovaPassword", "Password:", T::Clave);

    b.pag("dxNBIVentas");
    b.grp("Tablas de Precios");
    b.v_("tablaPreciosPredeterminada", "Tabla Predeterminada:", T::Codigo);
    b.v_("tablaPreciosMaximoDescuentoTope", "Tabla Maximo Descuento:", T::Codigo);
    b.v_("tablaPreciosOferta", "Tabla para Ofertas:", T::Codigo);
    b.grp("Descuento de Vendedores");
    b.v_("vendMaximoDesctoContado", "Máximo para Contado:", T::Importe);
    b.v_("vendMaximoDesctoCredito", "Máximo para Credito:", T::Importe);
    b.grp("Kits con desglose de articulos");
    b.v_("clienteParaKits", "Cliente:", T::Codigo);
    marcaBusquedas(b.v);
    return b.v;
}

}  // namespace

const std::vector<Pagina>& paginas()
{
    static const std::vector<Pagina> p = [] {
        const char* t[][3] = {
            {"dxNBIGenerales", "Generales", "dxLCGenerales"},
            {"dxNBIRestricciones", "Restricciones", "dxLCRestricciones"},
            {"dxNBIAdicional", "Configuración Adicional", "dxLCAdicionales"},
            {"dxNBIConcCxC", "Conceptos de Ctas. x Cobrar", "dxLCConCxC"},
            {"dxNBIConcCxP", "Conceptos de Ctas. x Pagar", "dxLCCxP"},
            {"dxNBIFotografias", "Fotografias", "dxLCFotografias"},
            {"dxNBIClasCar", "Clasificaciones y Características", "dxLCClasCar"},
            {"dxNBIRastros", "Rastros y Salas de Corte", "dxLCRastros"},
            {"dxNBIWEB", "WEB", "dxLCWEB"},
            {"dxNBIMsg01", "Mensajes", "dxLCMensajes01"},
            {"dxNBIChePol", "Cheque Polizas", "dxLCChequePoliza"},
            {"dxNBIDivisas", "Divisas", "dxLCDivisas"},
            {"dxNBIPresupuestos", "Presupuestos", "dxLCPresupuestos"},
            {"dxNBIContabilidad", "Contabilidad", "dxLCContabilidad"},
            {"dxNBIFactElectronica", "Comprobantes Fiscales Digitales", "dxLCFactElectronica"},
            {"dxNBIKitsPaquetes", "Kits/Paquetes", "dxLCKits"},
            {"dxNBIEngorda", "Engorda de Ganado", "dxLCEngorda"},
            {"dxNBIEMailCfg", "Envio de datos por Correo Electrónico", "dxLCMailCfg"},
            {"dxNBIGastos", "Gastos", "dxLCGastos"},
            {"dxNBIComicBanc", "Comisiones Bancaria", "dxLCComicBanc"},
            {"dxNBIComplementos", "Complementos", "dxLCComplementos"},
            {"dxNBITransferencia", "Transferencia", "dxLCTransferencia"},
            {"dxNBITaxUSA", "Tax U.S.A.", "dxLCTaxUSA"},
            {"dxNBIFinanciera", "Financiera", "dxLCFinanciera"},
            {"dxNBIEcommerce", "E-Commerce", "dxLCEcommerce"},
            {"dxNBICardova", "Cardova", "dxLCCardova"},
            {"dxNBIVentas", "Ventas", "dxLCVentas"}};
        std::vector<Pagina> v;
        for (auto& r : t)
            v.push_back({QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])});
        return v;
    }();
    return p;
}

QString etiquetaNombre(const Control& c)
{
    const QString& n = c.nombre;
    if (n == QLatin1String("vComicBancArtic")) return QStringLiteral("vComicBancArtictxt");
    if (!revisaNombre(c.busqueda)) return {};
    if (n.startsWith(QLatin1String("cx"))) return QStringLiteral("cxL") + n.mid(2);
    if (n.startsWith(QLatin1Char('v'))) return QStringLiteral("txt") + n.mid(1);
    return {};
}

bool revisaNombre(Busqueda b)
{
    switch (b) {
    case Busqueda::Ninguna:
    case Busqueda::ArticuloSinNombre:
    case Busqueda::TipoPrecio:
    case Busqueda::Cliente:
    case Busqueda::Lineas:
    case Busqueda::SeriesRemision:
    case Busqueda::SerieEntrada:
    case Busqueda::SerieSalida:
    case Busqueda::SerieRemision: return false;
    default: return true;
    }
}

int codigoTecleado(const QString& texto)
{
    int k = 0;
    while (k < texto.size() && texto.at(k).isSpace()) ++k;
    const int inicio = k;
    if (k < texto.size() && (texto.at(k) == QLatin1Char('-') || texto.at(k) == QLatin1Char('+'))) ++k;
    while (k < texto.size() && texto.at(k).isDigit() && texto.at(k).unicode() < 128) ++k;
    bool ok = false;
    const long long n = texto.mid(inicio, k - inicio).toLongLong(&ok);
    if (!ok) return 0;
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

const std::vector<Control>& controles()
{
    static const std::vector<Control> c = construye();
    return c;
}

}  // namespace instalg
