// Line amounts, document totals, tax and retention rates, the tax breakdown of payment
// receipts, and the prices, units and kit prices of articles.
#include "helpers/Vldponenombres.h"
#include "helpers/VldponenombresComun.h"

#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "platform/ui/Mensajes.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

#include <cmath>

using vldponenombres::claveSerie;

namespace {

// A quotient that is 0 instead of inf or NaN when the divisor is 0.
double divide(double a, double b) { return b == 0 ? 0 : a / b; }

QString numeroError(long numero, const FbError& e)
{
    return QStringLiteral("%1 - %2").arg(numero).arg(e.mensaje());
}

}  // namespace

// ---------------------------------------------------------------- tax and retention rates

double cPNombres::tasaArticulo(const QString& cod, const char* columna, const char* catalogo,
                               bool sinRetencion)
{
    const QString tasa = sinRetencion
                             ? QStringLiteral("case when a.Retencion=1 then 0.0 else c.ImptoN end")
                             : QStringLiteral("c.ImptoN");
    const QString sql = QStringLiteral("select %1 as Tasa from %2 a\n"
                                       "left outer join %3 c on c.Codigo=a.%4\n"
                                       "where a.Codigo=:CODIGO")
                            .arg(tasa, tabla(QStringLiteral("ARTIC_")),
                                 tabla(QLatin1String(catalogo)), QLatin1String(columna));
    if (!consulta(sql, {{"CODIGO", cod}})) return 0;
    return numero("Tasa");
}

double cPNombres::tasaProveedor(int proveedor, const char* columna)
{
    const QString sql = QStringLiteral("select c.ImptoN as Tasa from %1 p\n"
                                       "left outer join %2 c on c.Codigo=p.%3\n"
                                       "where p.Codigo=:CODIGO")
                            .arg(tabla(QStringLiteral("PROVE_")), tabla(QStringLiteral("CLIDE_")),
                                 QLatin1String(columna));
    if (!consulta(sql, {{"CODIGO", proveedor}})) return 0;
    return numero("Tasa");
}

double cPNombres::dameImpto2(const QString& cod) { return tasaArticulo(cod, "Impto2", "IMPTO_", false); }

double cPNombres::dameRetenArtic1(const QString& cod, int proveedor)
{
    double tasa = tasaArticulo(cod, "RETIMP1", "CLIDE_", true);
    if (tasa == 0 && proveedor != 0) tasa = tasaProveedor(proveedor, "DEDUCCION");
    return tasa;
}

double cPNombres::dameRetenArtic2(const QString& cod, int proveedor)
{
    double tasa = tasaArticulo(cod, "RETIMP2", "CLIDE_", true);
    if (tasa == 0 && proveedor != 0) tasa = tasaProveedor(proveedor, "DEDUCCION2");
    return tasa;
}

double cPNombres::dameRetenClien1(int cliente)
{
    const QString sql = QStringLiteral("select c.ImptoN as Tasa from %1 cl\n"
                                       "left outer join %2 c on c.Codigo=cl.DEDUCCION\n"
                                       "where cl.codigo=:CODIGO")
                            .arg(tabla(QStringLiteral("CLIEN_")), tabla(QStringLiteral("CLIDE_")));
    return consulta(sql, {{"CODIGO", cliente}}) ? numero("Tasa") : 0;
}

double cPNombres::dameRetenClien2(int cliente)
{
    const QString sql = QStringLiteral("select c.ImptoN as Tasa from %1 cl\n"
                                       "left outer join %2 c on c.Codigo=cl.DEDUCCION2\n"
                                       "where cl.codigo=:CODIGO")
                            .arg(tabla(QStringLiteral("CLIEN_")), tabla(QStringLiteral("CLIDE_")));
    return consulta(sql, {{"CODIGO", cliente}}) ? numero("Tasa") : 0;
}

double cPNombres::dameOtroImpto(int cliente, const QString& cod)
{
    const QString sql =
        QStringLiteral("select sum(o.IMPTON) as Tasa from %1 c\n"
                       "left outer join %2 ci on ci.CODIGOCLIE=c.codigo\n"
                       "left outer join %3 o on o.CODIGO=ci.CODIGOOIMPTO\n"
                       "left outer join %4 a on a.OTROSIMPTOS=1 and a.Codigo=:ARTICULO\n"
                       "where c.codigo=:CLIENTE and a.Codigo=:ARTICULO\n"
                       "group by c.codigo, c.Nombre, a.Codigo")
            .arg(tabla(QStringLiteral("CLIEN_")), tabla(QStringLiteral("CLIOI_")),
                 tabla(QStringLiteral("CATOI_")), tabla(QStringLiteral("ARTIC_")));
    return consulta(sql, {{"CLIENTE", cliente}, {"ARTICULO", cod}}) ? numero("Tasa") : 0;
}

QString cPNombres::poneRetencion(int cod)
{
    QString r;
    if (consulta(QStringLiteral("select Nombre from %1 where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("CLIDE_"))),
                 {{"CODIGO", cod}}))
        r = texto("Nombre");
    confirma();
    return r;
}

QString cPNombres::nombreRetencion(const QString& cod, int proveedor, const char* columnaArt,
                                   const char* columnaProv)
{
    QString r;
    if (consulta(QStringLiteral("select c.Nombre from %1 a\n"
                                "left outer join %2 c on c.Codigo=a.%3\n"
                                "where a.Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("ARTIC_")), tabla(QStringLiteral("CLIDE_")),
                          QLatin1String(columnaArt)),
                 {{"CODIGO", cod}}))
        r = texto("Nombre");
    if (r.trimmed().isEmpty() && proveedor != 0 &&
        consulta(QStringLiteral("select c.Nombre from %1 p\n"
                                "left outer join %2 c on c.Codigo=p.%3\n"
                                "where p.Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("PROVE_")), tabla(QStringLiteral("CLIDE_")),
                          QLatin1String(columnaProv)),
                 {{"CODIGO", proveedor}}))
        r = texto("Nombre");
    confirma();
    return r;
}

QString cPNombres::poneReten1Artic(const QString& cod, int proveedor)
{
    return nombreRetencion(cod, proveedor, "RETIMP1", "DEDUCCION");
}

QString cPNombres::poneReten2Artic(const QString& cod, int proveedor)
{
    return nombreRetencion(cod, proveedor, "RETIMP2", "DEDUCCION2");
}

bool cPNombres::taxUSAAplicaImpto(int cliente, const QString& cod)
{
    // The ranges come from the settings; Rango2Where writes only checked numbers and
    // raises ErrorRango, naming the item, for anything else.
    auto condicion = [](const QString& rango, const QString& columna) {
        return rango.trimmed().isEmpty() ? QStringLiteral("1=0") : Rango2Where(rango.trimmed(), columna);
    };
    const QString c1 = condicion(instalacion->taxusaTipoCliGob, QStringLiteral("c1.tipo"));
    const QString c2 = condicion(instalacion->taxusaTipoCliProd, QStringLiteral("c2.tipo"));
    const QString c3 = condicion(instalacion->taxusaTipoCliTipoArtProd, QStringLiteral("a.tipoart"));
    const QString cli = tabla(QStringLiteral("CLIEN_"));
    const QString sql =
        QStringLiteral("select\n"
                       "  (select count(*) from %1 c1 where c1.codigo=:CLIENTE and %2) as cligob,\n"
                       "  (select count(*) from %1 c2 where c2.codigo=:CLIENTE and %3) as clipro,\n"
                       "  (select count(*) from %4 a where a.Codigo=:ARTICULO and %5) as artpro\n"
                       "from rdb$database")
            .arg(cli, c1, c2, tabla(QStringLiteral("ARTIC_")), c3);
    consulta(sql, {{"CLIENTE", cliente}, {"ARTICULO", cod}});
    const int cligob = query->fieldByName(QStringLiteral("cligob")).asInteger();
    const int clipro = query->fieldByName(QStringLiteral("clipro")).asInteger();
    const int artpro = query->fieldByName(QStringLiteral("artpro")).asInteger();
    confirma();
    if (cligob > 0) return false;
    return !(clipro > 0 && artpro > 0);
}

void cPNombres::aplicaRetencionMovtos(int tipo, const QString& serieDocto, int numero, int tRet1,
                                      double pRet1, int tRet2, double pRet2)
{
    const double f1 = RedondeaPar(pRet1 * 0.01, 10);
    const double f2 = RedondeaPar(pRet2 * 0.01, 10);
    confirma();
    const QString art = tabla(QStringLiteral("ARTIC_"));
    auto sinRet = [&art](const char* col) {
        return QStringLiteral("coalesce((select a.%1 from %2 a where a.Codigo=m.codart), 0)=0")
            .arg(QLatin1String(col), art);
    };
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(QStringLiteral("update %1 m set\n"
                                "  ret1=(m.monto-m.idescto)*:F1, ret2=(m.monto-m.idescto)*:F2,\n"
                                "  mnret1=(m.monto-m.idescto)*:F1*m.tcambio,\n"
                                "  mnret2=(m.monto-m.idescto)*:F2*m.tcambio,\n"
                                "  pret1=:P1, pret2=:P2, tret1=:T1, tret2=:T2\n"
                                "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO and\n"
                                "  %2 and %3 and %4")
                     .arg(tabla(QStringLiteral("MOVTO_")), sinRet("Retencion"), sinRet("RETIMP1"),
                          sinRet("RETIMP2")));
        q.paramByName(QStringLiteral("F1")).setDouble(f1);
        q.paramByName(QStringLiteral("F2")).setDouble(f2);
        q.paramByName(QStringLiteral("P1")).setDouble(RedondeaPar(pRet1, 6));
        q.paramByName(QStringLiteral("P2")).setDouble(RedondeaPar(pRet2, 6));
        q.paramByName(QStringLiteral("T1")).setInteger(tRet1);
        q.paramByName(QStringLiteral("T2")).setInteger(tRet2);
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        q.paramByName(QStringLiteral("SERIE")).setString(serieDocto);
        q.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        const QString texto = numeroError(21407, e);
        registraError(texto, __LINE__,
                      QStringLiteral("%1 %2 %3").arg(tipo).arg(serieDocto).arg(numero));
        // The user is told here and the lines stay as they were; the screen goes on.
        mensajes::error(texto);
    }
}

// ---------------------------------------------------------------- line amounts

void cPNombres::inicializaVarsCalculoNormal()
{
    total = importe = cantidad = unitario = impto1 = impto2 = iDescto = pDescto = 0;
    reten1 = reten2 = gastosProrrateo = gastoUnitario = unidadesProrrateo = importeProrrateo = 0;
    otroImpto = -1.0;
    filtroDirectorio = -1;
    muestraBarra = 1;
}

void cPNombres::calculoNormal(const QString& cod, int proveedor)
{
    const double tasa1 = dameImpto1(cod);
    const double tasa2 = dameImpto2(cod);
    const double ret1 = dameRetenArtic1(cod, proveedor);
    const double ret2 = dameRetenArtic2(cod, proveedor);
    importe = cantidad * unitario;
    iDescto = RedondeaPar(importe, instalacion->decimalesRedondeo) * pDescto * 0.01;
    const double base = importe - iDescto;
    impto1 = tasa1 * base * 0.01;
    impto2 = tasa2 * base * 0.01;
    reten1 = ret1 * base * 0.01;
    reten2 = ret2 * base * 0.01;
    if (gastosProrrateo == 0) return;
    if (instalacion->ProrU != 0)
        gastoUnitario = divide(gastosProrrateo, unidadesProrrateo);
    else
        gastoUnitario = importeProrrateo == 0 ? 0 : gastosProrrateo / importeProrrateo * unitario;
    unitarioConGastos = gastoUnitario + unitario;
}

void cPNombres::calculoInverso(const QString& cod)
{
    const double tasa1 = dameImpto1(cod);
    const double tasa2 = dameImpto2(cod);
    const double ret1 = dameRetenArtic1(cod, 0);
    const double ret2 = dameRetenArtic2(cod, 0);
    // Retentions that cancel the taxes, or a 100 % discount, leave nothing to divide by:
    // the line then has no amount rather than an infinite one.
    importe = divide(total, 1 + tasa1 * 0.01 + tasa2 * 0.01 - ret1 * 0.01 - ret2 * 0.01);
    if (iDescto != 0) {
        importe = importe + iDescto;
        pDescto = divide(iDescto, importe) * 100;
    } else if (pDescto != 0) {
        importe = divide(importe, 1 - pDescto * 0.01);
        iDescto = pDescto * 0.01 * importe;
    }
    unitario = divide(importe, cantidad);
    calculoNormal(cod, 0);
}

double cPNombres::calculaImptos(const QString& cod)
{
    const double base = importe - iDescto;
    impto1 = dameImpto1(cod) * base * 0.01;
    impto2 = dameImpto2(cod) * base * 0.01;
    total = importe - iDescto + impto1 + impto2 - reten1 - reten2;
    return impto1 + impto2;
}

double cPNombres::calculaRetenciones(const QString& cod, int proveedor)
{
    const double base = importe - iDescto;
    reten1 = dameRetenArtic1(cod, proveedor) * base * 0.01;
    reten2 = dameRetenArtic2(cod, proveedor) * base * 0.01;
    total = importe - iDescto + impto1 + impto2 - reten1 - reten2;
    return reten1 + reten2;
}

double cPNombres::calculaOtroImpto(int cliente, const QString& cod)
{
    calculoOINormal(cliente, cod);
    total = importe - iDescto + impto1 + impto2 - reten1 - reten2 + otroImpto;
    return impto1 + impto2 + otroImpto;
}

void cPNombres::calculoOINormal(int cliente, const QString& cod)
{
    otroImpto = dameOtroImpto(cliente, cod) * (importe - iDescto) * 0.01;
}

double cPNombres::calculaUVta(const QString& cod, double cantidadCompra)
{
    const double adq = dameUAdqEmb(cod);
    const double vta = dameUVtaEmb(cod);
    return divide(adq * cantidadCompra, vta);
}

// ---------------------------------------------------------------- document totals

double cPNombres::sumaDocumento(int tipo, int numero, const QString& serieDocto)
{
    const QString s = claveSerie(serieDocto);
    const QString docto = tabla(QStringLiteral("DOCTO_"));
    const QString movto = tabla(QStringLiteral("MOVTO_"));
    const Valores clave = {{"TIPO", tipo}, {"SERIE", s}, {"NODOCTO", numero}};
    if (tipo == 300004) {
        deduccion = enganche = 0;
    } else {
        deduccion = enganche = 0;
        if (consulta(QStringLiteral("select Deduccion, Enganche, retencion, retencion2 from %1\n"
                                    "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                         .arg(docto),
                     clave)) {
            deduccion = this->numero("Deduccion");
            enganche = this->numero("Enganche");
        }
    }
    confirma();

    // Each line figure is rounded to cents by the database before it is added (round, not
    // a cast: a dialect 1 database keeps decimal(15,2) as a double and would not round).
    auto c2 = [](const char* col) {
        return QStringLiteral("round(coalesce(m.%1, 0), 2)").arg(QLatin1String(col));
    };
    auto cab = [&docto](const char* col, const char* alias) {
        return QStringLiteral("coalesce((select d.%1 from %2 d where d.Tipo=:TIPO and "
                              "d.Serie=:SERIE and d.NoDocto=:NODOCTO), 0) as %3")
            .arg(QLatin1String(col), docto, QLatin1String(alias));
    };
    QString sql;
    const QString comunes =
        QStringLiteral("sum(%1) as TCant1, sum(%2) as TCant2, sum(%3) as SubTotal, "
                       "sum(%4) as TDesctos, sum(%5) as TImpto1, sum(%6) as TImpto2,\n")
            .arg(c2("Cant1"), c2("Cant2"), c2("MNMonto"), c2("MNIDescto"), c2("MNImpto1"),
                 c2("MNImpto2"));
    if (tipo != 300004) {
        const QString pagar = QStringLiteral("round(sum(%1 - %2 + %3 + %4), 2)")
                                  .arg(c2("Monto"), c2("IDescto"), c2("Impto1"), c2("Impto2"));
        const QString mnPagar = QStringLiteral("round(sum(%1 - %2 + %3 + %4), 2)")
                                    .arg(c2("MNMonto"), c2("MNIDescto"), c2("MNImpto1"),
                                         c2("MNImpto2"));
        sql = QStringLiteral("select %1  %2 as TPagar, %2 as TDllPagar, %3 as TMNPagar,\n"
                             "  coalesce((select sum(m2.MNMonto) from %4 m2 join %5 a on "
                             "a.Codigo=m2.CodArt where m2.Tipo=:TIPO and m2.Serie=:SERIE and "
                             "m2.NoDocto=:NODOCTO and a.Retencion=1), 0) as SinRet,\n"
                             "  %6, %7, %8, %9, %10, %11, %12,\n"
                             "  coalesce(sum(m.mnret1), 0) as movRet1, coalesce(sum(m.mnret2), 0) "
                             "as movRet2,\n"
                             "  coalesce(sum(m.ret1), 0) as movDllRet1, coalesce(sum(m.ret2), 0) "
                             "as movDllRet2,\n"
                             "  coalesce(max(m.pret1), 0) as movpret1, coalesce(max(m.pret2), 0) "
                             "as movpret2,\n"
                             "  max(m.pimpto1) as PImpto1\n"
                             "from %4 m where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO")
                  .arg(comunes, pagar, mnPagar, movto, tabla(QStringLiteral("ARTIC_")),
                       cab("deduccion", "Deduccion"), cab("retencion", "Retencion"),
                       cab("pretencion", "PRetencion"), cab("retencion2", "Retencion2"))
                  .arg(cab("pretencion2", "PRetencion2"), cab("divisa", "DoctoDivisa"),
                       cab("tcambio", "DoctoTcambio"));
    } else {
        const QString pagar = QStringLiteral("round(sum(%1 - %2 + %3), 2)")
                                  .arg(c2("Monto"), c2("Impto1"), c2("Impto2"));
        const QString mnPagar = QStringLiteral("round(sum(%1 - %2 + %3), 2)")
                                    .arg(c2("MNMonto"), c2("MNImpto1"), c2("MNImpto2"));
        sql = QStringLiteral("select %1  %2 as TPagar, %2 as TDllPagar, %3 as TMNPagar,\n"
                             "  0.0 as Deduccion, 0.0 as Retencion, 0.0 as PRetencion, "
                             "0.0 as Retencion2, 0.0 as PRetencion2, %4, %5,\n"
                             "  0.0 as movRet1, 0.0 as movRet2, max(m.pimpto1) as PImpto1\n"
                             "from %6 m where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO")
                  .arg(comunes, pagar, mnPagar, cab("divisa", "DoctoDivisa"),
                       cab("tcambio", "DoctoTcambio"), movto);
    }
    try {
        query->setSQL(sql);
        for (const auto& [param, valor] : clave) query->paramByName(QLatin1String(param)).set(valor);
        query->open();
    } catch (const FbError& e) {
        query->close();
        mensajes::error(e.mensaje());
        throw;
    }
    if (query->eof()) {
        totCant1 = totCant2 = subTotal = totDesctos = totImpto1 = totImpto2 = totMNPagar =
            totDllPagar = retencion = pRetencion = retencion2 = pRetencion2 = movRet1 = movRet2 = 0;
        return -deduccion;
    }
    totCant1 = this->numero("TCant1");
    totCant2 = this->numero("TCant2");
    subTotal = this->numero("SubTotal");
    totDesctos = this->numero("TDesctos");
    totImpto1 = this->numero("TImpto1");
    totImpto2 = this->numero("TImpto2");
    totMNPagar = this->numero("TMNPagar");
    totDllPagar = this->numero("TDllPagar");
    retencion = this->numero("Retencion");
    pRetencion = this->numero("PRetencion");
    retencion2 = this->numero("Retencion2");
    pRetencion2 = this->numero("PRetencion2");
    movRet1 = this->numero("movRet1");
    movRet2 = this->numero("movRet2");
    if (tipo != 300004) baseRetencion = subTotal - this->numero("SinRet");
    return totMNPagar - deduccion;
}

double cPNombres::dameSubTotalDocto(int tipo, const QString& serieDocto, int numero)
{
    if (!consulta(QStringLiteral("select sum(MNMonto - MNIDescto) as SubTotal from %1\n"
                                 "where Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                      .arg(tabla(QStringLiteral("MOVTO_"))),
                  {{"TIPO", tipo}, {"SERIE", claveSerie(serieDocto)}, {"NODOCTO", numero}}))
        return 0;
    return this->numero("SubTotal");
}

double cPNombres::damePorcGlobalImpto(int numImpto, int tipo, const QString& serieDocto, int numero)
{
    if (numImpto != 2) numImpto = 1;
    consulta(QStringLiteral("select sum(MNMonto - MNIDescto) as SubTotal, sum(MNImpto%1) as totImpto "
                            "from %2\nwhere Tipo=:TIPO and Serie=:SERIE and NoDocto=:NODOCTO")
                 .arg(numImpto)
                 .arg(tabla(QStringLiteral("MOVTO_"))),
             {{"TIPO", tipo}, {"SERIE", claveSerie(serieDocto).toUpper()}, {"NODOCTO", numero}});
    const double sub = this->numero("SubTotal");
    const double imp = this->numero("totImpto");
    return sub != 0 && imp != 0 ? imp / sub : 0;
}

// ---------------------------------------------------------------- payment receipt breakdown

void cPNombres::agregarDesgloseImpuestos(int tipo, const QString& serieDocto, int numero)
{
    FbDatabase& db = query->database();
    FbTransaction trLineas(db, FbTransaction::Modo::SoloLectura), trDesglose(db, FbTransaction::Modo::SoloLectura),
        trInserta(db);
    FbQuery qLineas(db, &trLineas), qDesglose(db, &trDesglose), qInserta(db, &trInserta);
    const QString movto = tabla(QStringLiteral("MOVTO_"));
    auto c2 = [](const char* col) {
        return QStringLiteral("round(coalesce(p.%1, 0), 2)").arg(QLatin1String(col));
    };
    try {
        qLineas.setSQL(
            QStringLiteral("select m.linea, m.monto, m.tcambio, m.rptipo, m.rpserie, m.rpnodocto,\n"
                           "  (select round(sum(%1 - %2 + %3 + %4 - %5 - %6), 2)\n"
                           "   from %7 p where p.Tipo=m.rptipo and p.Serie=m.rpserie and "
                           "p.NoDocto=m.rpnodocto) as totalDocto\n"
                           "from %7 m where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO")
                .arg(c2("Monto"), c2("IDescto"), c2("Impto1"), c2("Impto2"), c2("Ret1"), c2("Ret2"),
                     movto));
        qLineas.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
        qLineas.paramByName(QStringLiteral("SERIE")).setString(serieDocto);
        qLineas.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
        qLineas.open();
    } catch (const FbError& e) {
        mensajes::error(numeroError(22371, e));
        return;
    }

    const QString art = tabla(QStringLiteral("ARTIC_"));
    const QString imp = tabla(QStringLiteral("IMPTO_"));
    const QString ret = tabla(QStringLiteral("CLIDE_"));
    const QString dif = QStringLiteral("round(coalesce(m.monto, 0) - coalesce(m.idescto, 0), 2)");
    const QString mnDif =
        QStringLiteral("round(coalesce(m.mnmonto, 0) - coalesce(m.mnidescto, 0), 2)");
    auto grupoImpto = [&](const char* col, bool soloConCodigo) {
        return QStringLiteral("select 0 as timre, i.codigo, i.IMPTON as tasa, sum(%1) as total, "
                              "sum(%2) as mntotal\nfrom %3 m\n"
                              "left outer join %4 a on a.Codigo=m.codart\n"
                              "left outer join %5 i on i.codigo=a.%6\n"
                              "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO%7\n"
                              "group by i.codigo, i.IMPTON")
            .arg(dif, mnDif, movto, art, imp, QLatin1String(col),
                 soloConCodigo ? QStringLiteral(" and i.codigo is not null") : QString());
    };
    auto grupoRet = [&](const char* col) {
        return QStringLiteral("select 1 as timre, r.codigo, r.IMPTON as tasa, sum(%1) as total, "
                              "sum(%2) as mntotal\nfrom %3 m\n"
                              "left outer join %4 r on r.codigo=m.%5\n"
                              "where m.Tipo=:TIPO and m.Serie=:SERIE and m.NoDocto=:NODOCTO and "
                              "r.codigo is not null\n"
                              "group by r.codigo, r.IMPTON")
            .arg(dif, mnDif, movto, ret, QLatin1String(col));
    };
    const QString sqlDesglose = grupoImpto("IMPTO1", false) + QStringLiteral("\nunion all\n") +
                                grupoImpto("IMPTO2", true) + QStringLiteral("\nunion all\n") +
                                grupoRet("TRet1") + QStringLiteral("\nunion all\n") + grupoRet("TRet2");
    const QString serieClave = claveSerie(serieDocto);
    qInserta.setSQL(
        QStringLiteral("insert into %1 (TIPO, SERIE, NODOCTO, LINEA, RENGLON, TIMRE, CODIMPRET, BASE,\n"
                       "  MNBASE, TASA, IMPORTE, MNIMPORTE, TCAMBIO)\n"
                       "select :TIPO, :SERIE, :NODOCTO, :LINEA, coalesce(max(RENGLON), 0) + 1, :TIMRE,\n"
                       "  :CODIMPRET, :BASE, :MNBASE, :TASA, :IMPORTE, :MNIMPORTE, :TCAMBIO\n"
                       "from %1 where TIPO=:TIPO and SERIE=:SERIE and NODOCTO=:NODOCTO and LINEA=:LINEA")
            .arg(tabla(QStringLiteral("MIMRE_"))));

    for (; !qLineas.eof(); qLineas.next()) {
        const double totalDocto = qLineas.fieldByName(QStringLiteral("totalDocto")).asDouble();
        const int linea = qLineas.fieldByName(QStringLiteral("linea")).asInteger();
        if (totalDocto == 0) {
            // A paid document with no total cannot be apportioned; the line gets no rows
            // and the log says why.
            registraError(QStringLiteral("Documento pagado sin total: no se desglosan impuestos"),
                          __LINE__,
                          QStringLiteral("%1 %2 %3 linea %4").arg(tipo).arg(serieClave).arg(numero).arg(linea));
            continue;
        }
        const double proporcion = qLineas.fieldByName(QStringLiteral("monto")).asDouble() / totalDocto;
        const double tCambio = qLineas.fieldByName(QStringLiteral("tcambio")).asDouble();
        try {
            if (trDesglose.inTransaction()) trDesglose.commit();
            qDesglose.setSQL(sqlDesglose);
            qDesglose.paramByName(QStringLiteral("TIPO"))
                .setInteger(qLineas.fieldByName(QStringLiteral("rptipo")).asInteger());
            qDesglose.paramByName(QStringLiteral("SERIE"))
                .setString(qLineas.fieldByName(QStringLiteral("rpserie")).asString());
            qDesglose.paramByName(QStringLiteral("NODOCTO"))
                .setInteger(qLineas.fieldByName(QStringLiteral("rpnodocto")).asInteger());
            qDesglose.open();
        } catch (const FbError& e) {
            mensajes::error(numeroError(22493, e));
            continue;
        }
        for (; !qDesglose.eof(); qDesglose.next()) {
            const int cod = qDesglose.fieldByName(QStringLiteral("codigo")).asInteger();
            if (cod == 0) continue;
            const double tasa = RedondeaPar(qDesglose.fieldByName(QStringLiteral("tasa")).asDouble() * 0.01, 6);
            const double base = RedondeaPar(qDesglose.fieldByName(QStringLiteral("total")).asDouble() * proporcion, 2);
            const double mnBase =
                RedondeaPar(qDesglose.fieldByName(QStringLiteral("mntotal")).asDouble() * proporcion, 2);
            try {
                qInserta.paramByName(QStringLiteral("TIPO")).setInteger(tipo);
                qInserta.paramByName(QStringLiteral("SERIE")).setString(serieClave);
                qInserta.paramByName(QStringLiteral("NODOCTO")).setInteger(numero);
                qInserta.paramByName(QStringLiteral("LINEA")).setInteger(linea);
                qInserta.paramByName(QStringLiteral("TIMRE"))
                    .setInteger(qDesglose.fieldByName(QStringLiteral("timre")).asInteger());
                qInserta.paramByName(QStringLiteral("CODIMPRET")).setInteger(cod);
                qInserta.paramByName(QStringLiteral("BASE")).setDouble(base);
                qInserta.paramByName(QStringLiteral("MNBASE")).setDouble(mnBase);
                qInserta.paramByName(QStringLiteral("TASA")).setDouble(tasa);
                qInserta.paramByName(QStringLiteral("IMPORTE")).setDouble(RedondeaPar(base * tasa, 2));
                qInserta.paramByName(QStringLiteral("MNIMPORTE")).setDouble(RedondeaPar(mnBase * tasa, 2));
                qInserta.paramByName(QStringLiteral("TCAMBIO")).setDouble(tCambio);
                qInserta.execute();
                trInserta.commit();
            } catch (const FbError& e) {
                trInserta.deshaceSinFallar();
                mensajes::error(numeroError(22579, e));
            }
        }
    }
    if (trDesglose.inTransaction()) trDesglose.commit();
    if (trLineas.inTransaction()) trLineas.commit();
}

// ---------------------------------------------------------------- prices, units and kits

double cPNombres::damePPublico(const QString& cod, bool insumos)
{
    if (!consulta(QStringLiteral("select Precio, PrecioMin, CtoPro, CtoUlt, CtoRep, DesctoPub from %1 "
                                 "where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("ARTIC_"), insumos)),
                  {{"CODIGO", cod.trimmed().toUpper()}}))
        return 0;
    return numero("Precio");
}

double cPNombres::damePMinimo(const QString& cod)
{
    damePPublico(cod, false);
    return numero("PrecioMin");
}

double cPNombres::dameMargenArticulo(const QString& cod)
{
    consulta(QStringLiteral("select Margen, Precio from %1 where Codigo=:CODIGO")
                 .arg(tabla(QStringLiteral("ARTIC_"))),
             {{"CODIGO", cod}});
    return numero("Margen");
}

double cPNombres::dameArtPeso(const QString& cod)
{
    consulta(QStringLiteral("select MedPeso from %1 where Codigo=:CODIGO")
                 .arg(tabla(QStringLiteral("ARTIC_"))),
             {{"CODIGO", cod.toUpper()}});
    return numero("MedPeso");
}

double cPNombres::unidadArticulo(const QString& cod, const char* unidad, const char* columna,
                                 double faltante)
{
    const QString sql = QStringLiteral("select u.%1 as Valor from %2 a\n"
                                       "left outer join %3 u on u.Codigo=a.%4\n"
                                       "where a.Codigo=:CODIGO")
                            .arg(QLatin1String(columna), tabla(QStringLiteral("ARTIC_")),
                                 tabla(QStringLiteral("UNIDA_")), QLatin1String(unidad));
    if (!consulta(sql, {{"CODIGO", cod}}) || query->eof()) return faltante;
    return numero("Valor");
}

double cPNombres::dameUniFacConv(const QString& cod) { return unidadArticulo(cod, "UVta", "FacConver", 0); }
double cPNombres::dameUVtaEmb(const QString& cod) { return unidadArticulo(cod, "UVta", "UniEmbar", 1); }
double cPNombres::dameUAdqEmb(const QString& cod) { return unidadArticulo(cod, "UAdq", "UniEmbar", 1); }

QString cPNombres::poneTipoPrecio(int tipoPrecio)
{
    const bool hay = consulta(QStringLiteral("select Nombre, Unidades from %1 where Tipo=:TIPO")
                                  .arg(tabla(QStringLiteral("TPREC_"))),
                              {{"TIPO", tipoPrecio}}) &&
                     !query->eof();
    valorNum = hay ? numero("Unidades") : 0;
    if (valorNum < 1) valorNum = 1;
    nombre = hay ? texto("Nombre") : kNoRegistrado;
    return nombre;
}

double cPNombres::dameUnidadesTipPre(int tipoPrecio)
{
    poneTipoPrecio(tipoPrecio);
    return valorNum;
}

double cPNombres::damePrecioClase(const QString& cod, int tipoPrecio)
{
    const QString clave = cod.trimmed().toUpper();
    const QString artpr = tabla(QStringLiteral("ARTPR_"));
    const QString tprec = tabla(QStringLiteral("TPREC_"));
    consulta(QStringLiteral("select p.Precio, t.Unidades from %1 p\n"
                            "left outer join %2 t on t.Tipo=p.Tipo\n"
                            "where p.CodArt=:CODIGO and p.Tipo=:TIPO")
                 .arg(artpr, tprec),
             {{"CODIGO", clave}, {"TIPO", tipoPrecio}});
    valorNum = std::max(numero("Unidades"), 1.0);
    precioClase = numero("Precio") / valorNum;
    if (precioClase == 0) {
        consulta(QStringLiteral("select p.Precio, a.Precio as PrecArt, t.Unidades from %1 p\n"
                                "left outer join %2 a on a.Codigo=p.CodArt\n"
                                "left outer join %3 t on t.Tipo=p.Tipo\n"
                                "where p.CodArt=:CODIGO order by t.Unidades")
                     .arg(artpr, tabla(QStringLiteral("ARTIC_")), tprec),
                 {{"CODIGO", clave}});
        valorNum = std::max(numero("Unidades"), 1.0);
        const double precArt = numero("PrecArt");
        precioClase = precArt == 0 ? numero("Precio") / valorNum : precArt;
    }
    return precioClase;
}

double cPNombres::damePrecioSegunTipoPrecio(const QString& cod, double cant, double precioOmision)
{
    if (!consulta(QStringLiteral("select p.CodArt, p.Precio, t.Unidades from %1 p\n"
                                 "left outer join %2 t on t.Tipo=p.Tipo\n"
                                 "where p.CodArt=:CODIGO order by p.CodArt, t.Unidades desc")
                      .arg(tabla(QStringLiteral("ARTPR_")), tabla(QStringLiteral("TPREC_"))),
                  {{"CODIGO", cod}}))
        return precioOmision;
    for (; !query->eof(); query->next()) {
        const double u = numero("Unidades");
        if (u != 0 && u <= cant) return numero("Precio") / u;
    }
    return precioOmision;
}

QString cPNombres::dameUnidadesSegunTipoPrecio(const QString& cod, double cant)
{
    FbTransaction tr(query->database(), FbTransaction::Modo::SoloLectura);
    FbQuery q(query->database(), &tr);
    textoExtra.clear();
    auto formato = [](double v, const QString& u) {
        return QString::asprintf("%.0f ", v) + u;
    };
    try {
        q.setSQL(QStringLiteral("select u.Nombre as UniVta, t.Nombre as UniTPr, t.Unidades from %1 p\n"
                                "left outer join %2 a on a.Codigo=p.CodArt\n"
                                "left outer join %3 u on u.Codigo=a.UVta\n"
                                "left outer join %4 t on t.Tipo=p.Tipo\n"
                                "where p.CodArt=:CODIGO order by p.CodArt, t.Unidades desc")
                     .arg(tabla(QStringLiteral("ARTPR_")), tabla(QStringLiteral("ARTIC_")),
                          tabla(QStringLiteral("UNIDA_")), tabla(QStringLiteral("TPREC_"))));
        q.paramByName(QStringLiteral("CODIGO")).setString(cod);
        q.open();
        QString uniVta;
        for (; !q.eof(); q.next()) {
            uniVta = q.fieldByName(QStringLiteral("UniVta")).asString();
            const double u = q.fieldByName(QStringLiteral("Unidades")).asDouble();
            if (u == 0 || u > cant) continue;
            const int entCant = static_cast<int>(cant);
            const int entU = static_cast<int>(u);
            // Units between 0 and 1 have no whole part to divide by: the quantity stays in
            // the sales unit.
            if (entU == 0 || entCant % entU != 0)
                textoExtra = formato(cant, uniVta);
            else
                textoExtra = formato(cant / u, q.fieldByName(QStringLiteral("UniTPr")).asString());
            break;
        }
        if (textoExtra.isEmpty()) textoExtra = formato(cant, uniVta);
        tr.commit();
    } catch (const FbError&) {
        tr.deshaceSinFallar();
        if (textoExtra.isEmpty()) textoExtra = formato(cant, QString());
    }
    return textoExtra;
}

double cPNombres::precioPaquete(const QString& kit)
{
    consulta(QStringLiteral("select p.Codigo, sum(p.Cantidad * coalesce(a.Precio, 0)) as TotPrecio,\n"
                            "  sum(p.Cantidad * coalesce(a.CtoPro, 0)) as TotCtoPro,\n"
                            "  sum(p.Cantidad * coalesce(a.CtoUlt, 0)) as TotCtoUlt,\n"
                            "  sum(p.Cantidad * coalesce(a.CtoRep, 0)) as TotCtoRep\n"
                            "from %1 p left outer join %2 a on a.Codigo=p.CodArt\n"
                            "where p.Codigo=:CODIGO group by p.Codigo")
                 .arg(tabla(QStringLiteral("PAQUE_")), tabla(QStringLiteral("ARTIC_"))),
             {{"CODIGO", kit}});
    return numero("TotPrecio");
}

double cPNombres::ctoProPaquete(const QString& kit)
{
    precioPaquete(kit);
    return numero("TotCtoPro");
}

double cPNombres::utilidPaquete(const QString& kit)
{
    const double precio = precioPaquete(kit);
    return precio - numero("TotCtoPro");
}

double cPNombres::margenPaquete(const QString& kit)
{
    const double precio = precioPaquete(kit);
    if (precio == 0) return 0;
    return (1 - numero("TotCtoPro") / precio) * 100;
}

bool cPNombres::actualizaPrecio(const QString& cod, double precio, int fecha)
{
    if (precio == 0) return true;
    const QString artic = tabla(QStringLiteral("ARTIC_"));
    FbDatabase& db = query->database();
    confirma();
    Escritura tr(*this);
    FbQuery q(db, &tr.transaccion());
    try {
        // Read and write under one transaction, the row locked first, so a change made
        // meanwhile on another workstation is not overwritten with an older date.
        q.setSQL(QStringLiteral("select Codigo, Precio, PrecioMin, PrecAnt1, PrecAntF from %1 "
                                "where Codigo=:CODIGO with lock")
                     .arg(artic));
        q.paramByName(QStringLiteral("CODIGO")).setString(cod);
        q.open();
        if (q.eof() || fecha < q.fieldByName(QStringLiteral("PrecAntF")).asInteger()) {
            q.close();
            tr.commit();
            return false;
        }
        const double anterior = q.fieldByName(QStringLiteral("Precio")).asDouble();
        q.close();
        q.setSQL(QStringLiteral("update %1 set PrecAntF=:FECHA, PrecAnt1=:ANTERIOR, Precio=:PRECIO "
                                "where Codigo=:CODIGO")
                     .arg(artic));
        q.paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        q.paramByName(QStringLiteral("ANTERIOR")).setDouble(anterior);
        q.paramByName(QStringLiteral("PRECIO")).setDouble(RedondeaPar(precio, 6));
        q.paramByName(QStringLiteral("CODIGO")).setString(cod);
        q.execute();
        tr.commit();
        return true;
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al actualizar el precio del artículo: %1").arg(e.mensaje()),
                      __LINE__, cod);
        return false;
    }
}
