// The lines of the invoice: one unit of work per line operation (the MOVTO_ row, its kit
// documents, its other taxes, its stock, its sold totals and the customer's retentions),
// lines numbered max+1 within the document.
#include "dataobjects/NumeroDocto.h"
#include "dataobjects/Vlddmdocto.h"
#include "dataobjects/Vlddmexist.h"
#include "dataobjects/Vlddmmovto.h"
#include "factura/Factura.h"
#include "factura/FacturaInterna.h"
#include "helpers/Vldponenombres.h"
#include "platform/reloj/Reloj.h"
#include "settings/Vldinsta.h"

namespace factura {

using namespace interna;

namespace {

// The article, quantities and amounts of a MOVTO_ row, as every reading of a line takes them.
void leeImportes(FbQuery& q, RenglonFactura& r)
{
    const auto txt = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asString(); };
    const auto ent = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asInteger(); };
    const auto dbl = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asDouble(); };
    r.codArt = txt("CODART");
    r.almacen = ent("ALMCEN");
    r.lote = ent("LOTE");
    r.cant1 = dbl("CANT1");
    r.cant2 = dbl("CANT2");
    r.divisa = ent("DIVISA");
    r.tCambio = dbl("TCAMBIO");
    r.pUnit = dbl("PUNIT");
    r.monto = dbl("MONTO");
    r.iDescto = dbl("IDESCTO");
    r.pDescto = dbl("PDESCTO");
    r.impto1 = dbl("IMPTO1");
    r.impto2 = dbl("IMPTO2");
    r.ret1 = dbl("RET1");
    r.ret2 = dbl("RET2");
}

// What the line operation needs of the line already stored (with its joined article).
struct Anterior {
    RenglonFactura r;
    double ctoPro = 0, ctoUlt = 0;
};

std::optional<Anterior> leeRenglon(UnidadTrabajo& u, const ClaveFactura& clave, int linea)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    const auto& c = u.contexto();
    abreConsulta(q,
                 QStringLiteral("select m.*, a.Impto1 as ArtImpto1, a.Impto2 as ArtImpto2, a.RetImp1 as "
                                "ArtRetImp1, a.RetImp2 as ArtRetImp2, a.CtoPro as ArtCtoPro, a.CtoUlt as "
                                "ArtCtoUlt\n"
                                "from %1 m left outer join %2 a on a.Codigo=m.CodArt\n"
                                "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO and "
                                "m.Linea=:LINEA")
                     .arg(c.tabla(QStringLiteral("MOVTO_")), c.tabla(QStringLiteral("ARTIC_"))),
                 {{"TIPO", kTipoFactura}, {"SERIE", clave.serieBD()}, {"NODOCTO", clave.noDocto}, {"LINEA", linea}});
    if (q.eof()) return std::nullopt;
    Anterior a;
    const auto ent = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asInteger(); };
    const auto dbl = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asDouble(); };
    RenglonFactura& r = a.r;
    r.linea = linea;
    leeImportes(q, r);
    r.costoP = dbl("COSTOP");
    r.costoU = dbl("COSTOU");
    r.tImpto1 = ent("ARTIMPTO1");
    r.tImpto2 = ent("ARTIMPTO2");
    r.tRet1 = ent("ARTRETIMP1");
    r.tRet2 = ent("ARTRETIMP2");
    a.ctoPro = dbl("ARTCTOPRO");
    a.ctoUlt = dbl("ARTCTOULT");
    return a;
}

// Tax and withholding codes of an article.
struct CodigosArticulo {
    int impto1 = 0, impto2 = 0, retImp1 = 0, retImp2 = 0;
};
CodigosArticulo codigosArticulo(UnidadTrabajo& u, const QString& codArt)
{
    FbQuery q(u.baseDatos(), &u.transaccion());
    abreConsulta(q,
                 QStringLiteral("select Impto1, Impto2, RetImp1, RetImp2 from %1 where Codigo=:CODIGO")
                     .arg(u.contexto().tabla(QStringLiteral("ARTIC_"))),
                 {{"CODIGO", codArt}});
    if (q.eof()) return {};
    return {q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asInteger(), q.field(3).asInteger()};
}

QString detalle(const QString& titulo, const RenglonFactura& r, bool conTotal = true)
{
    const auto f = [](double v) { return QString::number(v, 'f', 6); };
    QString s = titulo + QStringLiteral("\n\rArticulo: %1\n\rCant 1  : %2\n\rCant 2  : %3\n\rP. Unit.: %4\n\r"
                                        "SubTotal: %5\n\rP.Descto: %6\n\rDescto  : %7\n\rImpto 1 : %8\n\r"
                                        "Impto 2 : %9\n\r")
                             .arg(r.codArt, f(r.cant1), f(r.cant2), f(r.pUnit), f(r.monto), f(r.pDescto),
                                  f(r.iDescto), f(r.impto1), f(r.impto2));
    if (conTotal) s += QStringLiteral("Total   : %1\n\r").arg(f(r.monto - r.iDescto + r.impto1 + r.impto2));
    return s;
}

}  // namespace

// The written columns of a line (the key is bound by the caller).
struct ColumnasRenglon {
    RenglonFactura r;
    double costoP = 0, costoU = 0, pImpto1 = 0, pImpto2 = 0, pRet1 = 0, pRet2 = 0;
    CodigosArticulo codigos;
    bool general = true;  // user, time and cascade discounts are written only by the general form

    void liga(cDMMovto& m) const
    {
        const auto p = [&m](const char* n) -> FbParam& { return m.ParamByName(QLatin1String(n)); };
        p("CODART").setString(r.codArt);
        p("ALMCEN").setInteger(r.almacen);
        p("LOTE").setInteger(r.lote);
        p("CANT1").setDouble(r.cant1);
        p("CANT2").setDouble(r.cant2);
        p("DIVISA").setInteger(r.divisa);
        p("TCAMBIO").setDouble(r.tCambio == 0 ? 1.0 : r.tCambio);
        p("PUNIT").setDouble(r.pUnit);
        p("MONTO").setDouble(r.monto);
        p("IDESCTO").setDouble(r.iDescto);
        p("PDESCTO").setDouble(r.pDescto);
        p("IMPTO1").setDouble(r.impto1);
        p("IMPTO2").setDouble(r.impto2);
        p("PIMPTO1").setDouble(pImpto1);
        p("PIMPTO2").setDouble(pImpto2);
        p("TIMPTO1").setInteger(codigos.impto1);
        p("TIMPTO2").setInteger(codigos.impto2);
        p("RET1").setDouble(r.ret1);
        p("RET2").setDouble(r.ret2);
        p("PRET1").setDouble(pRet1);
        p("PRET2").setDouble(pRet2);
        p("TRET1").setInteger(codigos.retImp1);
        p("TRET2").setInteger(codigos.retImp2);
        p("COSTOP").setDouble(costoP);
        p("COSTOU").setDouble(costoU);
        p("OBSERV").setString(r.observ);
        if (general) {
            p("MUSUARIO").setString(UsuarioActual);
            p("MFECHA").setDateTime(reloj::ahora());
            p("PDESCTO1").setDouble(r.pDescto1);
            p("PDESCTO2").setDouble(r.pDescto2);
            p("MTODESC1").setDouble(r.mtoDesc1);
            p("MTODESC2").setDouble(r.mtoDesc2);
        } else {
            p("ACUCLIENTE").setInteger(r.acuCliente);
            p("ACUESTANQUE").setInteger(r.acuEstanque);
            p("ACUCOSECHA").setInteger(r.acuCosecha);
            p("ACUPESO").setDouble(r.acuPeso);
        }
    }
};

namespace {

struct Contexto {
    UnidadTrabajo& u;
    cPNombres nombres;
    cDMExist exist;
    const Instalacion& instal;
    Contexto(UnidadTrabajo& unidad)
        : u(unidad), nombres(unidad), exist(unidad), instal(unidad.contexto().settings())
    {
    }
};

// A line's stock and sold totals, taken out (signo -1, date 0) or applied (signo 1, the
// invoice date).
void aplicaExistencia(Contexto& c, const RenglonFactura& r, double costoP, int signo, int fecha)
{
    const double s = signo;
    if (c.instal.restAplicaFact != 0)
        c.exist.aplicaResta(r.codArt, r.almacen, r.lote, s * r.cant1, s * r.cant2, s * r.cant1 * costoP, fecha);
    c.exist.sumaVentas(r.codArt, r.almacen, r.lote, s * r.cant1, s * r.cant2, s * r.cant1 * costoP,
                       s * (r.monto - r.iDescto));
}

}  // namespace

namespace {

// The customer's withholdings over the lines without their own (every line operation
// ends with it).
void retencionesCliente(cPNombres& n, const ClaveFactura& clave, int cliente)
{
    n.poneCliente(cliente);
    const int t1 = n.FieldByName(QStringLiteral("DEDUCCION")).asInteger();
    const int t2 = n.FieldByName(QStringLiteral("DEDUCCION2")).asInteger();
    const double p1 = n.dameRetenClien1(cliente);
    const double p2 = n.dameRetenClien2(cliente);
    n.aplicaRetencionMovtos(kTipoFactura, clave.serieBD(), clave.noDocto, t1, p1, t2, p2);
}

}  // namespace

void Factura::aplicaRetencionesCliente()
{
    UnidadTrabajo u(d_->contexto());
    {
        cPNombres n(u);
        retencionesCliente(n, clave_, encabezado_.cliPro);
    }
    u.commit();
}

int Factura::insertaRenglon(const RenglonFactura& renglon)
{
    const bool acui = acuicola();
    if (!estado_.puedeModificar && !estado_.esDoctoNuevo) return 0;
    if (acui && renglon.codArt.isEmpty()) return 0;
    const int fecha = encabezado_.fecha;
    const auto ctx = d_->contexto();
    if (!acui) anota(ctx, 2, QStringLiteral("Entrando funcion de Detalle"), __LINE__, QStringLiteral(" "), clave_);

    ColumnasRenglon col;
    col.r = renglon;
    col.general = !acui;
    if (!acui) col.r.codArt = renglon.codArt.trimmed().toUpper();
    col.r.tCambio = renglon.tCambio == 0 ? 1.0 : renglon.tCambio;
    const QString& cod = col.r.codArt;

    UnidadTrabajo u(ctx);
    int linea = 0;
    {
        Contexto c(u);
        col.pImpto1 = c.nombres.dameImpto1(cod);
        col.pImpto2 = c.nombres.dameImpto2(cod);
        col.pRet1 = c.nombres.dameRetenArtic1(cod, 0);
        col.pRet2 = c.nombres.dameRetenArtic2(cod, 0);
        col.costoP = acui ? c.nombres.dameCostoP(cod, false) : c.nombres.dameCostoP(cod, col.r.almacen, col.r.lote, false);
        col.costoU = c.nombres.dameCostoU(cod, false);
        col.codigos = codigosArticulo(u, cod);

        cDMMovto movto(u, kTipoFactura);
        linea = numeracion::reservaLinea(u, kTipoFactura, clave_.serieBD(), clave_.noDocto, [&](int l) {
            movto.preparaInsert();
            movto.ParamByName(QStringLiteral("SERIE")).setString(clave_.serieBD());
            movto.ParamByName(QStringLiteral("NODOCTO")).setInteger(clave_.noDocto);
            movto.ParamByName(QStringLiteral("LINEA")).setInteger(l);
            col.liga(movto);
            movto.ExecSQL();
        });
        if (!acui) {
            if (c.instal.KitsUsar != 0 && c.instal.restNoGenerarPaquetesRemFactur == 0 && c.nombres.esKit(cod))
                c.nombres.agregaKitDocto(&movto, kTipoFactura, clave_.serieBD(), clave_.noDocto, encabezado_.cliPro,
                                         cod, linea, col.r.almacen, col.r.lote, col.r.pUnit, col.r.cant1,
                                         col.r.cant2, col.r.divisa, col.r.tCambio, col.r.monto, col.r.pDescto,
                                         col.r.iDescto, col.r.impto1, col.r.impto2,
                                         (col.r.observ + QStringLiteral("\nArticulo en Paquete %1").arg(cod)).trimmed());
            if (otrosImpuestos_)
                otrosImpuestos_->aplica(u, clave_, linea, encabezado_.cliPro, col.r.divisa, col.r.tCambio, col.r.monto);
        }
        aplicaExistencia(c, col.r, col.costoP, 1, fecha);
        retencionesCliente(c.nombres, clave_, encabezado_.cliPro);
    }
    u.commit();
    if (!acui) anota(ctx, 2, QStringLiteral("Registro de Detalle Insertado"), __LINE__,
                     detalle(QStringLiteral("Registro de Detalle Insertado"), col.r), clave_);
    return linea;
}

bool Factura::modificaRenglon(int linea, const RenglonFactura& renglon)
{
    const bool acui = acuicola();
    if (!estado_.puedeModificar && !estado_.esDoctoNuevo) return false;
    if (acui && renglon.codArt.isEmpty()) return false;
    const auto ctx = d_->contexto();
    UnidadTrabajo u(ctx);
    ColumnasRenglon col;
    {
        Contexto c(u);
        const auto anterior = leeRenglon(u, clave_, linea);
        if (!anterior) throw ErrorFactura(Rechazo::NoExiste, QStringLiteral("No existe el renglón %1 del documento").arg(linea),
                                          QStringLiteral("Facturación"), Foco::Renglones);
        const RenglonFactura& viejo = anterior->r;
        if (!acui) {
            anota(ctx, 2, QStringLiteral("Modificando Registro de Detalle"), __LINE__,
                  detalle(QStringLiteral("Modificando Registro de Detalle"), viejo), clave_);
            if (c.instal.KitsUsar != 0 && c.nombres.esKit(viejo.codArt))
                c.nombres.eliminaKit(kTipoFactura, clave_.serieBD(), clave_.noDocto, linea);
        }
        aplicaExistencia(c, viejo, viejo.costoP, -1, 0);

        col.r = renglon;
        col.general = !acui;
        if (!acui) col.r.codArt = renglon.codArt.trimmed().toUpper();
        col.r.tCambio = renglon.tCambio == 0 ? 1.0 : renglon.tCambio;
        const QString& cod = col.r.codArt;
        col.pImpto1 = c.nombres.dameImpto1(cod);
        col.pImpto2 = c.nombres.dameImpto2(cod);
        col.pRet1 = c.nombres.dameRetenArtic1(cod, 0);
        col.pRet2 = c.nombres.dameRetenArtic2(cod, 0);
        if (acui) {
            col.costoP = anterior->ctoPro;
            col.costoU = anterior->ctoUlt;
        } else {
            col.costoP = c.nombres.dameCostoP(cod, col.r.almacen, col.r.lote, false);
            col.costoU = c.nombres.dameCostoU(cod, false);
        }
        // The codes of the article the line now holds (a line changed to another article
        // takes that article's taxes).
        col.codigos = codigosArticulo(u, cod);

        cDMMovto movto(u, kTipoFactura);
        if (!acui && c.instal.KitsUsar != 0 && c.nombres.esKit(cod))
            c.nombres.agregaKitDocto(&movto, kTipoFactura, clave_.serieBD(), clave_.noDocto, encabezado_.cliPro, cod,
                                     linea, col.r.almacen, col.r.lote, col.r.pUnit, col.r.cant1, col.r.cant2,
                                     col.r.divisa, col.r.tCambio, col.r.monto, col.r.pDescto, col.r.iDescto,
                                     col.r.impto1, col.r.impto2,
                                     (col.r.observ + QStringLiteral("\nArticulo en Paquete %1").arg(cod)).trimmed());
        movto.preparaUpdate();
        movto.limpiaParametros();
        movto.ParamByName(QStringLiteral("SERIE")).setString(clave_.serieBD());
        movto.ParamByName(QStringLiteral("NODOCTO")).setInteger(clave_.noDocto);
        movto.ParamByName(QStringLiteral("LINEA")).setInteger(linea);
        col.liga(movto);
        movto.ExecSQL();
        if (!acui && otrosImpuestos_)
            otrosImpuestos_->aplica(u, clave_, linea, encabezado_.cliPro, col.r.divisa, col.r.tCambio, col.r.monto);
        aplicaExistencia(c, col.r, col.costoP, 1, encabezado_.fecha);
        retencionesCliente(c.nombres, clave_, encabezado_.cliPro);
    }
    u.commit();
    if (!acui) anota(ctx, 2, QStringLiteral("Registro de Detalle Modificado"), __LINE__,
                     detalle(QStringLiteral("Registro de Detalle Modificado"), col.r), clave_);
    return true;
}

bool Factura::eliminaRenglon(int linea)
{
    const bool acui = acuicola();
    if (!estado_.puedeModificar && !estado_.esDoctoNuevo) return false;
    const auto ctx = d_->contexto();
    UnidadTrabajo u(ctx);
    {
        Contexto c(u);
        const auto anterior = leeRenglon(u, clave_, linea);
        if (!anterior) return false;
        const RenglonFactura& viejo = anterior->r;
        if (!acui && c.instal.KitsUsar != 0 && c.nombres.esKit(viejo.codArt))
            c.nombres.eliminaKit(kTipoFactura, clave_.serieBD(), clave_.noDocto, linea);
        aplicaExistencia(c, viejo, viejo.costoP, -1, 0);
        if (!acui && otrosImpuestos_) otrosImpuestos_->borra(u, clave_, linea);
        cDMMovto movto(u, kTipoFactura);
        movto.preparaDelete();
        movto.ParamByName(QStringLiteral("SERIE")).setString(clave_.serieBD());
        movto.ParamByName(QStringLiteral("NODOCTO")).setInteger(clave_.noDocto);
        movto.ParamByName(QStringLiteral("LINEA")).setInteger(linea);
        movto.ExecSQL();
        retencionesCliente(c.nombres, clave_, encabezado_.cliPro);
    }
    u.commit();
    if (!acui) anota(ctx, 2, QStringLiteral("Registro de Detalle Eliminado"), __LINE__,
                     QStringLiteral("Registro de Detalle Eliminado\n"), clave_);
    return true;
}

int Factura::generaDesdeOrigenes(int almacen)
{
    UnidadTrabajo u(d_->contexto());
    int origenes = 0;
    {
        cDMDocto docto(u, kTipoFactura);
        origenes = docto.generaMovtos(clave_.serieBD(), clave_.noDocto, encabezado_.fecha, almacen);
    }
    u.commit();
    if (origenes != 0) estado_.esDoctoNuevo = true;
    return origenes;
}

std::vector<RenglonFactura> Factura::renglones() const
{
    UnidadTrabajo u(d_->contexto());
    FbQuery q(u.baseDatos(), &u.transaccion());
    const auto& c = u.contexto();
    abreConsulta(q,
                 QStringLiteral("select m.*, a.Nombre as ArtNombre, a.Impto1 as ArtImpto1, a.Impto2 as "
                                "ArtImpto2, un.Nombre as UniNom, cl.Nombre as NomCli\n"
                                "from %1 m left outer join %2 a on a.Codigo=m.CodArt\n"
                                "left outer join %3 un on un.Codigo=a.UVta\n"
                                "left outer join %4 cl on cl.Codigo=m.AcuCliente\n"
                                "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO\n"
                                "order by m.Linea")
                     .arg(c.tabla(QStringLiteral("MOVTO_")), c.tabla(QStringLiteral("ARTIC_")),
                          c.tabla(QStringLiteral("UNIDA_")), c.tabla(QStringLiteral("CLIEN_"))),
                 {{"TIPO", kTipoFactura}, {"SERIE", clave_.serieBD()}, {"NODOCTO", clave_.noDocto}});
    std::vector<RenglonFactura> lista;
    for (; !q.eof(); q.next()) {
        const auto txt = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asString(); };
        const auto ent = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asInteger(); };
        const auto dbl = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asDouble(); };
        RenglonFactura r;
        r.linea = ent("LINEA");
        leeImportes(q, r);
        r.pDescto1 = dbl("PDESCTO1");
        r.pDescto2 = dbl("PDESCTO2");
        r.mtoDesc1 = dbl("MTODESC1");
        r.mtoDesc2 = dbl("MTODESC2");
        r.observ = txt("OBSERV");
        r.acuCliente = ent("ACUCLIENTE");
        r.acuEstanque = ent("ACUESTANQUE");
        r.acuCosecha = ent("ACUCOSECHA");
        r.acuPeso = dbl("ACUPESO");
        r.nombre = txt("ARTNOMBRE").trimmed();
        r.uniNom = txt("UNINOM").trimmed();
        r.nomCli = txt("NOMCLI").trimmed();
        r.costoP = dbl("COSTOP");
        r.costoU = dbl("COSTOU");
        r.pImpto1 = dbl("PIMPTO1");
        r.pImpto2 = dbl("PIMPTO2");
        r.pRet1 = dbl("PRET1");
        r.pRet2 = dbl("PRET2");
        r.tImpto1 = ent("TIMPTO1");
        r.tImpto2 = ent("TIMPTO2");
        r.tRet1 = ent("TRET1");
        r.tRet2 = ent("TRET2");
        lista.push_back(r);
    }
    return lista;
}

}  // namespace factura
