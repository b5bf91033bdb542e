#include "factura/secciones/SeccionAddenda.h"

#include "factura/secciones/SeccionesComun.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <algorithm>

namespace factura {

OpcionesAddenda OpcionesAddenda::deLaEmpresa()
{
    OpcionesAddenda o;
    o.soriana = Instalacion::esAddendaSoriana();
    o.oxxo = Instalacion::esAddendaOxxo();
    o.comercial = Instalacion::esAddendaComercial();
    o.casaLey = Instalacion::esAddendaCasaLey();
    o.pepsiCo = Instalacion::esAddendaPepsiCo();
    o.sahuayo = Instalacion::esAddendaSahuayo();
    o.femsa = Instalacion::esAddendaFEMSA();
    o.autozone = Instalacion::esAddendaAutozone();
    o.walmart = Instalacion::esAddendaWalmart();
    o.neto = Instalacion::esAddendaNeto();
    return o;
}

bool OpcionesAddenda::algunaActiva() const
{
    return soriana || oxxo || comercial || casaLey || pepsiCo || sahuayo || femsa || autozone || walmart || neto;
}

int grupoAddenda(int usaAddenda, const OpcionesAddenda& o)
{
    bool activo = false;
    switch (usaAddenda) {
    case 1: activo = o.soriana; break;
    case 2: activo = o.oxxo; break;
    case 3: activo = o.comercial; break;
    case 4: activo = o.casaLey; break;
    case 5: activo = o.pepsiCo; break;
    case 6: activo = o.sahuayo; break;
    case 7: activo = o.femsa; break;
    case 9: activo = o.walmart; break;
    case 10: activo = o.neto; break;
    default: break;
    }
    return activo ? usaAddenda : 0;
}

VistaCasaLey vistaCasaLey(int tipoProductos, int clasifMercaderias, int clasifAFyS)
{
    VistaCasaLey v;
    const bool activosOServicios = tipoProductos == 1 || tipoProductos == 2;
    v.clasifMercaderias = !activosOServicios;
    v.clasifAFyS = activosOServicios;
    if (v.clasifMercaderias) {
        v.noRemision = v.noEntrada = v.fecEntrada = true;
        v.noPedido = clasifMercaderias == 4;
    } else {
        v.noRemision = v.noEntrada = v.fecEntrada = false;
        v.noPedido = clasifAFyS == 0;
    }
    return v;
}

const QStringList& puntosEntregaSoriana()
{
    // The position is what is stored and what the addenda writer turns back into the
    // chain's codes, so this order never changes.
    static const QStringList l = [] {
        static const char* const kPuntos[] = {
            "2 - 509",   "3 - 598",   "5 - 578",   "11 - 583",  "12 - 530",  "13 - 521",  "14 - 561",
            "15 - 562",  "16 - 568",  "17 - 526",  "18 - 560",  "19 - 531",  "20 - 532",  "21 - 533",
            "22 - 527",  "23 - 528",  "24 - 5513", "05 - 5578", "21 - 5533", "20 - 5532", "24 - 5531",
            "12 - 5530", "13 - 5521", "03 - 5520", "05 - 5523", "18 - 5560", "23 - 5528", "22 - 5527",
            "23 - 5528", "24 - 5513", "25 - 5514", "26 - 5516", "27 - 5517", "28 - 5519", "29 - 5539",
            "30 - 5540", "31 - 5525", "32 - 5559", "33 - 5534", "34 - 5549", "35 - 5548", "36 - 5556",
            "37 - 5557", "38 - 5554", "39 - 5582", "40 - 5558", "41 - 5542", "42 - 5545", "43 - 5612",
            "44 - 5613", "45 - 5614", "46 - 5670", "47 - 5680", "48 - 5681", "49 - 1598", "50 - 5682",
            "51 - 5504", "52 - 5687", "54 - 5508", "55 - 5506", "56 - 5510", "57 - 5522", "58 - 5537"};
        QStringList r{QStringLiteral("1 - DIRECTO TIENDA ")};
        for (const char* p : kPuntos) r << QString::fromLatin1(p);
        return r;
    }();
    return l;
}

const QStringList& tiposLocalizacionOxxo()
{
    static const QStringList l = {QStringLiteral("T - Tienda"), QStringLiteral("C - CEDIS"),
                                  QStringLiteral("P - Plaza")};
    return l;
}

const QStringList& tiposProductoCasaLey()
{
    static const QStringList l = {QStringLiteral("Mercaderias"), QStringLiteral("Activos Fijos"),
                                  QStringLiteral("Servicios")};
    return l;
}

const QStringList& clasifMercaderiasCasaLey()
{
    static const QStringList l = {QStringLiteral("Pedido Directo a Tienda"), QStringLiteral("Pedido Centralizado"),
                                  QStringLiteral("Pedido Abierto (a Pie de Camion)"),
                                  QStringLiteral("Recepción Manual de Perecederos"),
                                  QStringLiteral("Centro de Distribución")};
    return l;
}

const QStringList& clasifAFySCasaLey()
{
    static const QStringList l = {QStringLiteral("Pedido de Sistema"), QStringLiteral("Pedido Manual")};
    return l;
}

const std::vector<SucursalSahuayo>& sucursalesSahuayo()
{
    // The retail group's branches are installation data: each row is GLN, name, postal
    // address and branch key, and the list is kept in ascending key whatever the order
    // the rows are written in.
    static const std::vector<SucursalSahuayo> lista = [] {
        std::vector<SucursalSahuayo> l = {};
        std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.claveSuc < b.claveSuc; });
        return l;
    }();
    return lista;
}

namespace {

QVariant plazaOxxo(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok)
        throw ErrorDocumento(
            QStringLiteral("LA PLAZA OXXO DEBE SER UN NUMERO, Verifique por Favor, Gracias!"));
    return n;
}

}  // namespace

void SeccionAddenda::valida(const ClaveFactura&) { plazaOxxo(datos.oxxoPlaza); }

void SeccionAddenda::actualiza(UnidadTrabajo& unidad, const ClaveFactura& clave, bool conOxxoSinCampo)
{
    const DatosAddenda& a = datos;
    const QVariant plaza = plazaOxxo(a.oxxoPlaza);
    const QString gln = a.glnSahuayo.trimmed().isEmpty() ? QStringLiteral(" ") : a.glnSahuayo.trimmed();
    using secciones::fechaEntera;
    QString sql = QStringLiteral(
        "update %1 set SORENTMERC=:SORENTMERC, SORCITA=:SORCITA, SORFECENTMERC=:SORFECENTMERC, "
        "SORTIENDA=:SORTIENDA, SORFOLIONOTAENT=:SORFOLIONOTAENT, SORFOLIOPED=:SORFOLIOPED, "
        "OXXOPLAZA=:OXXOPLAZA, OXXOLOCTYPE=:OXXOLOCTYPE, OXXOFOLIOPAGO=:OXXOFOLIOPAGO, "
        "OXXOORDCOMPRA=:OXXOORDCOMPRA, CMORDCOMPRA=:CMORDCOMPRA, CMORDCOMPRAFEC=:CMORDCOMPRAFEC, "
        "CMRECIBO=:CMRECIBO, CMRECIBOFEC=:CMRECIBOFEC, CMSUCURSAL=:CMSUCURSAL, "
        "CLEYTIPOPEDIDO=:CLEYTIPOPEDIDO, CLEYTIPOPEDIDOMER=:CLEYTIPOPEDIDOMER, "
        "CLEYTIPOPEDIDOAFYS=:CLEYTIPOPEDIDOAFYS, CLEYEMAILCONTACTO=:CLEYEMAILCONTACTO, "
        "CLEYNOREMISION=:CLEYNOREMISION, CLEYNOENTRADA=:CLEYNOENTRADA, CLEYNOCENTRO=:CLEYNOCENTRO, "
        "CLEYNOPEDIDO=:CLEYNOPEDIDO, CLEYFECENTRADA=:CLEYFECENTRADA, PCOIdPedido=:PCOIDPEDIDO, "
        "PCOIdRecepcion=:PCOIDRECEPCION, PCOIdProveedor=:PCOIDPROVEEDOR, PCOIdSolPago=:PCOIDSOLPAGO, "
        "SAHGltTienda=:SAHGLTTIENDA, SAHRemision=:SAHREMISION, SAHOrdenCompra=:SAHORDENCOMPRA, "
        "FEMSANOPEDIDO=:FEMSANOPEDIDO, FEMSANOENTRADA=:FEMSANOENTRADA, FEMSANOREMISION=:FEMSANOREMISION, "
        "AWMAnio=:AWMANIO, AWMFolioRecibo=:AWMFOLIORECIBO, AWMOrdenCompra=:AWMORDENCOMPRA, "
        "AWMNumeroProveedor=:AWMNUMEROPROVEEDOR, AWMUnidadCEDIS=:AWMUNIDADCEDIS, "
        "ANetoOrdenCompra=:ANETOORDENCOMPRA%2\nwhere Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                      .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_")),
                           conOxxoSinCampo ? QStringLiteral(", OXXOCRTIENDA=null, OXXOPEDIDOADIC=null, "
                                                            "OXXOREMISION=null")
                                           : QString());
    secciones::ejecuta(unidad, sql,
                       {{"SORENTMERC", a.sorTienda},
                        {"SORCITA", a.sorCita.trimmed()},
                        {"SORFECENTMERC", fechaEntera(a.sorFecEntMer)},
                        {"SORTIENDA", a.sorNoTienda.trimmed().toInt()},
                        {"SORFOLIONOTAENT", a.folNotaEnt.trimmed()},
                        {"SORFOLIOPED", a.folPed.trimmed()},
                        {"OXXOPLAZA", plaza},
                        {"OXXOLOCTYPE", a.oxxoLocType},
                        {"OXXOFOLIOPAGO", a.oxxoFolioPago},
                        {"OXXOORDCOMPRA", a.oxxoOrdCompra},
                        {"CMORDCOMPRA", a.cmOrdCompra},
                        {"CMORDCOMPRAFEC", fechaEntera(a.cmOrdCompraFec)},
                        {"CMRECIBO", a.cmNoRecibo},
                        {"CMRECIBOFEC", fechaEntera(a.cmNoReciboFec)},
                        {"CMSUCURSAL", a.cmSucursal.trimmed().toInt()},
                        {"CLEYTIPOPEDIDO", a.cleyTipoProductos},
                        {"CLEYTIPOPEDIDOMER", a.cleyClasifMercaderias},
                        {"CLEYTIPOPEDIDOAFYS", a.cleyClasifAFyS},
                        {"CLEYEMAILCONTACTO", a.cleyContacto},
                        {"CLEYNOREMISION", a.cleyNoRemision},
                        {"CLEYNOENTRADA", a.cleyNoEntrada},
                        {"CLEYNOCENTRO", a.cleyNoCentro},
                        {"CLEYNOPEDIDO", a.cleyNoPedido},
                        {"CLEYFECENTRADA", fechaEntera(a.cleyFecEntrada)},
                        {"PCOIDPEDIDO", a.pcoIdPedido},
                        {"PCOIDRECEPCION", a.pcoIdRecepcion},
                        {"PCOIDPROVEEDOR", a.pcoIdProveedor},
                        {"PCOIDSOLPAGO", a.pcoIdSolPago},
                        {"SAHGLTTIENDA", gln},
                        {"SAHREMISION", a.sahRemision},
                        {"SAHORDENCOMPRA", a.sahOrdenCompra},
                        {"FEMSANOPEDIDO", a.femsaNoPedido},
                        {"FEMSANOENTRADA", a.femsaNoEntrada},
                        {"FEMSANOREMISION", a.femsaNoRemision},
                        {"AWMANIO", a.awmAnio},
                        {"AWMFOLIORECIBO", a.awmFolioRecibo},
                        {"AWMORDENCOMPRA", a.awmOrdenCompra},
                        {"AWMNUMEROPROVEEDOR", a.awmNumeroProveedor},
                        {"AWMUNIDADCEDIS", a.awmUnidadCEDIS},
                        {"ANETOORDENCOMPRA", a.netoOrdenCompra},
                        {"TIPO", kTipoFactura},
                        {"SERIE", secciones::serieBD(clave)},
                        {"NODOCTO", clave.noDocto}});
}

void SeccionAddenda::guarda(UnidadTrabajo& unidad, const ClaveFactura& clave) { actualiza(unidad, clave, false); }

void SeccionAddenda::grabaAddenda(FbDatabase& baseDatos, const ClaveFactura& clave)
{
    UnidadTrabajo unidad(baseDatos);
    actualiza(unidad, clave, true);
    unidad.commit();
}

void SeccionAddenda::carga(UnidadTrabajo& unidad, const ClaveFactura& clave)
{
    datos = DatosAddenda{};
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral(
                 "select SORENTMERC, SORCITA, SORFECENTMERC, SORTIENDA, SORFOLIONOTAENT, SORFOLIOPED, OXXOPLAZA, "
                 "OXXOLOCTYPE, OXXOFOLIOPAGO, OXXOORDCOMPRA, CMORDCOMPRA, CMORDCOMPRAFEC, CMRECIBO, CMRECIBOFEC, "
                 "CMSUCURSAL, CLEYTIPOPEDIDO, CLEYTIPOPEDIDOMER, CLEYTIPOPEDIDOAFYS, CLEYEMAILCONTACTO, "
                 "CLEYNOREMISION, CLEYNOENTRADA, CLEYNOCENTRO, CLEYNOPEDIDO, CLEYFECENTRADA, PCOIdPedido, "
                 "PCOIdRecepcion, PCOIdProveedor, PCOIdSolPago, SAHGltTienda, SAHRemision, SAHOrdenCompra, "
                 "FEMSANOPEDIDO, FEMSANOENTRADA, FEMSANOREMISION, AWMAnio, AWMFolioRecibo, AWMOrdenCompra, "
                 "AWMNumeroProveedor, AWMUnidadCEDIS, ANetoOrdenCompra\nfrom %1 where Tipo=:TIPO and "
                 "Serie=:SERIE and NoDocto=:NODOCTO")
                 .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(secciones::serieBD(clave));
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    unidad.ejecuta([&] {
        q.open();
        if (!q.eof()) {
            auto t = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
            auto n = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
            auto pos = [&](const char* c) {
                return q.fieldByName(QLatin1String(c)).isNull() ? -1 : q.fieldByName(QLatin1String(c)).asInteger();
            };
            auto f = [&](const char* c) { return secciones::deFechaEntera(n(c)); };
            auto codigo = [&](const char* c) {
                return q.fieldByName(QLatin1String(c)).isNull() ? QString() : QString::number(n(c));
            };
            DatosAddenda& a = datos;
            a.sorTienda = std::max(0, n("SORENTMERC"));
            a.sorCita = t("SORCITA");
            a.sorFecEntMer = f("SORFECENTMERC");
            a.sorNoTienda = codigo("SORTIENDA");
            a.folNotaEnt = t("SORFOLIONOTAENT");
            a.folPed = t("SORFOLIOPED");
            a.oxxoPlaza = codigo("OXXOPLAZA");
            a.oxxoLocType = pos("OXXOLOCTYPE");
            a.oxxoFolioPago = t("OXXOFOLIOPAGO");
            a.oxxoOrdCompra = t("OXXOORDCOMPRA");
            a.cmOrdCompra = t("CMORDCOMPRA");
            a.cmOrdCompraFec = f("CMORDCOMPRAFEC");
            a.cmNoRecibo = t("CMRECIBO");
            a.cmNoReciboFec = f("CMRECIBOFEC");
            a.cmSucursal = codigo("CMSUCURSAL");
            a.cleyTipoProductos = pos("CLEYTIPOPEDIDO");
            a.cleyClasifMercaderias = pos("CLEYTIPOPEDIDOMER");
            a.cleyClasifAFyS = pos("CLEYTIPOPEDIDOAFYS");
            a.cleyContacto = t("CLEYEMAILCONTACTO");
            a.cleyNoRemision = t("CLEYNOREMISION");
            a.cleyNoEntrada = t("CLEYNOENTRADA");
            a.cleyNoCentro = t("CLEYNOCENTRO");
            a.cleyNoPedido = t("CLEYNOPEDIDO");
            a.cleyFecEntrada = f("CLEYFECENTRADA");
            a.pcoIdPedido = t("PCOIdPedido");
            a.pcoIdRecepcion = t("PCOIdRecepcion");
            a.pcoIdProveedor = t("PCOIdProveedor");
            a.pcoIdSolPago = t("PCOIdSolPago");
            a.glnSahuayo = t("SAHGltTienda").trimmed();
            a.sahRemision = t("SAHRemision");
            a.sahOrdenCompra = t("SAHOrdenCompra");
            a.femsaNoPedido = t("FEMSANOPEDIDO");
            a.femsaNoEntrada = t("FEMSANOENTRADA");
            a.femsaNoRemision = t("FEMSANOREMISION");
            a.awmAnio = t("AWMAnio");
            a.awmFolioRecibo = t("AWMFolioRecibo");
            a.awmOrdenCompra = t("AWMOrdenCompra");
            a.awmNumeroProveedor = t("AWMNumeroProveedor");
            a.awmUnidadCEDIS = t("AWMUnidadCEDIS");
            a.netoOrdenCompra = t("ANetoOrdenCompra");
        }
        q.close();
    });
}

QDate guardaFechaArribo(FbDatabase& baseDatos, const ClaveFactura& clave, const QDate& arribo)
{
    UnidadTrabajo unidad(baseDatos);
    const QString serie = secciones::serieBD(clave);
    secciones::ejecuta(unidad,
                       QStringLiteral("update %1 set FecArribo=:ARRIBO where Tipo=:TIPO and Serie=:SERIE and "
                                      "NoDocto=:NODOCTO")
                           .arg(unidad.contexto().tabla(QStringLiteral("DOCEX_"))),
                       {{"ARRIBO", secciones::fechaEntera(arribo)},
                        {"TIPO", kTipoFactura},
                        {"SERIE", serie},
                        {"NODOCTO", clave.noDocto}});
    int fecha = 0, cliente = 0, dias = 0;
    FbQuery q(unidad.baseDatos(), &unidad.transaccion());
    q.setSQL(QStringLiteral("select Fecha, CliPro, RefDias from %1 where Tipo=:TIPO and Serie=:SERIE and "
                            "NoDocto=:NODOCTO")
                 .arg(unidad.contexto().tabla(QStringLiteral("DOCTO_"))));
    q.paramByName(QStringLiteral("TIPO")).setInteger(kTipoFactura);
    q.paramByName(QStringLiteral("SERIE")).setString(serie);
    q.paramByName(QStringLiteral("NODOCTO")).setInteger(clave.noDocto);
    unidad.ejecuta([&] {
        q.open();
        if (!q.eof()) {
            fecha = q.field(0).asInteger();
            cliente = q.field(1).asInteger();
            dias = q.field(2).asInteger();
        }
        q.close();
    });
    const QDate vence = arribo.addDays(dias);
    const QString referencia = clave.referencia();
    for (const char* tabla : {"CCMOV_", "CCSDO_"})
        secciones::ejecuta(unidad,
                           QStringLiteral("update %1 set FecVto=:VENCE where Referencia=:REFERENCIA and "
                                          "Fecha=:FECHA and Cliente=:CLIENTE")
                               .arg(unidad.contexto().tabla(QLatin1String(tabla))),
                           {{"VENCE", secciones::fechaEntera(vence)},
                            {"REFERENCIA", referencia},
                            {"FECHA", fecha},
                            {"CLIENTE", cliente}});
    unidad.commit();
    return vence;
}

}  // namespace factura
