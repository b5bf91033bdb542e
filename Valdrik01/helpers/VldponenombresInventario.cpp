// Stock of an article (lots, series, balances now and at a date) and its average and last
// cost, on the company's tables or on the supplies copies.
#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "platform/rutinas/RutinasBase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

namespace {

// Integer keys, bound: only the placeholders go into the text.
QString condicionAlmacenLoteLigada(int almacen, int lote, const char* colAlmacen,
                                   const char* colLote)
{
    QString c;
    if (almacen != -1) c += QStringLiteral(" and %1=:ALMACEN").arg(QLatin1String(colAlmacen));
    if (lote != -1) c += QStringLiteral(" and %1=:LOTE").arg(QLatin1String(colLote));
    return c;
}

}  // namespace

bool cPNombres::operaLote(const QString& cod)
{
    if (!consulta(QStringLiteral("select Lotes, Serie from %1 where Codigo=:CODIGO")
                      .arg(tabla(QStringLiteral("ARTIC_"))),
                  {{"CODIGO", cod}}) ||
        query->eof())
        return false;
    return texto("Lotes") == QLatin1String("1");
}

bool cPNombres::operaSeries(const QString& cod)
{
    operaLote(cod);
    if (!query->active() || query->eof()) return false;
    return texto("Serie") == QLatin1String("1");
}

double cPNombres::dameExistenciaInsumos(const QString& cod, int almacen, int lote)
{
    if (!DMValdrik || !DMValdrik->IBBasesInsumos || !DMValdrik->IBBasesInsumos->connected()) return 0;
    FbDatabase& db = *DMValdrik->IBBasesInsumos;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    double r = 0;
    try {
        q.setSQL(QStringLiteral("select sum(SaldoUni1) as SaldoU1, sum(SaldoUni2) as SaldoU2,\n"
                                "       sum(SaldoImp) as SaldoImp\nfrom %1\nwhere Codigo=:CODIGO%2")
                     .arg(tabla(QStringLiteral("EXIST_"), true),
                          condicionAlmacenLoteLigada(almacen, lote, "Almacen", "Lote")));
        q.paramByName(QStringLiteral("CODIGO")).setString(cod);
        if (almacen != -1) q.paramByName(QStringLiteral("ALMACEN")).setInteger(almacen);
        if (lote != -1) q.paramByName(QStringLiteral("LOTE")).setInteger(lote);
        q.open();
        if (!q.eof() && !q.fieldByName(QStringLiteral("SaldoU1")).isNull())
            r = q.fieldByName(QStringLiteral("SaldoU1")).asDouble();
        tr.commit();
    } catch (const FbError&) {
        tr.deshaceSinFallar();
    }
    return r;
}

namespace {

// The procedure builds its statement from text. The article reaches it as a context
// variable of this transaction, set from a bound parameter: the procedure reads only that
// article's lines, and no typed text ever becomes part of the statement it builds.
const QString kArticuloContexto =
    QStringLiteral(" and m.CodArt=rdb$get_context('USER_TRANSACTION', 'VLD_CODART')");

}  // namespace

void cPNombres::fijaArticuloALaFecha(const QString& cod)
{
    query->setSQL(QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'VLD_CODART', :CODART) "
                                 "as Hecho from rdb$database"));
    query->paramByName(QStringLiteral("CODART")).setString(cod);
    query->open();
    query->close();
}

QString cPNombres::sqlExistenciaALaFecha(const QString& condicion) const
{
    // The article (again) and the warehouse and lot filter the procedure's rows as bound
    // values.
    return QStringLiteral("select CODART, ALMACEN, LOTE, CANT1, CANT2, COSTO from "
                          "INVEXISTALAFECHA(:FECHA, :TDOCTO, :TMOVTO, :TARTIC, :TUNIDA, :TDOCOR, "
                          ":RANGOS, :APLICFAC, :APLICREM)\nwhere CODART=:CODART%1")
        .arg(condicion);
}

void cPNombres::ligaExistenciaALaFecha(int fecha, const QString& cod, const QString& rangos,
                                       bool insumos)
{
    const BaseTablas base = insumos ? BaseTablas::Insumos : BaseTablas::Empresa;
    const QString docto = instalacion->nombreTabla(QStringLiteral("DOCTO_"), base);
    query->paramByName(QStringLiteral("TDOCTO")).setString(docto);
    query->paramByName(QStringLiteral("TMOVTO")).setString(instalacion->nombreTabla(QStringLiteral("MOVTO_"), base));
    query->paramByName(QStringLiteral("TARTIC")).setString(instalacion->nombreTabla(QStringLiteral("ARTIC_"), base));
    query->paramByName(QStringLiteral("TUNIDA")).setString(instalacion->nombreTabla(QStringLiteral("UNIDA_"), base));
    // The origins keep the documents' name part.
    query->paramByName(QStringLiteral("TDOCOR")).setString(QStringLiteral("DOCOR_") + docto.mid(6));
    query->paramByName(QStringLiteral("FECHA")).setInteger(fecha);
    query->paramByName(QStringLiteral("RANGOS")).setString(kArticuloContexto + rangos);
    query->paramByName(QStringLiteral("APLICFAC")).setInteger(instalacion->restAplicaFact);
    query->paramByName(QStringLiteral("APLICREM")).setInteger(instalacion->restAplicaRemis);
    query->paramByName(QStringLiteral("CODART")).setString(cod);
}

double cPNombres::dameSaldoInventario(const QString& cod, int fecha, const QString& rangoAlmacenes)
{
    confirma();
    // The range follows the system's rule: an item that is not a warehouse number raises
    // ErrorRango naming it, before anything runs.
    const QString rangos = rangoAlmacenes.trimmed().isEmpty()
                               ? QString()
                               : QStringLiteral(" and ") + Rango2Where(rangoAlmacenes.trimmed(),
                                                                       QStringLiteral("m.ALMCEN"));
    const int diaAnterior = Fec2Date(fecha).addDays(-1).toString(QStringLiteral("yyyyMMdd")).toInt();
    fijaArticuloALaFecha(cod);
    query->setSQL(QStringLiteral("select CodArt, sum(CANT1) as TCant1, sum(CANT2) as TCant2, "
                                 "sum(COSTO) as TCosto from (%1) group by CodArt")
                      .arg(sqlExistenciaALaFecha(QString())));
    ligaExistenciaALaFecha(diaAnterior, cod, rangos, false);
    query->open();
    saldoInvCant1 = numero("TCant1");
    saldoInvCant2 = numero("TCant2");
    saldoInvCosto = numero("TCosto");
    return saldoInvCosto;
}

double cPNombres::costoALaFecha(const QString& cod, int almacen, int lote, int fecha, bool insumos,
                                bool& hubo)
{
    confirma();
    double cantidad = 0, valor = 0;
    hubo = false;
    try {
        fijaArticuloALaFecha(cod);
        query->setSQL(sqlExistenciaALaFecha(condicionAlmacenLoteLigada(almacen, lote, "ALMACEN", "LOTE")));
        ligaExistenciaALaFecha(fecha, cod, QString(), insumos);
        if (almacen != -1) query->paramByName(QStringLiteral("ALMACEN")).setInteger(almacen);
        if (lote != -1) query->paramByName(QStringLiteral("LOTE")).setInteger(lote);
        query->open();
        for (; !query->eof(); query->next()) {
            hubo = true;
            cantidad += query->fieldByName(QStringLiteral("CANT1")).asDouble();
            valor += query->fieldByName(QStringLiteral("COSTO")).asDouble();
        }
    } catch (const FbError&) {
        query->close();
        return 0;
    }
    return cantidad != 0 ? valor / cantidad : 0;
}

double cPNombres::dameCostoP(const QString& cod, int fecha, bool insumos)
{
    bool hubo = false;
    double costo = costoALaFecha(cod, -1, -1, fecha, insumos, hubo);
    if (costo == 0) {
        damePPublico(cod, insumos);
        costo = numero("CtoPro");
        if (costo == 0) costo = numero("CtoUlt");
    }
    confirma();
    return costo;
}

double cPNombres::dameCostoP(const QString& cod, int almacen, int lote, int fecha, bool insumos)
{
    if (instalacion->restCostoGlobal != 0) return dameCostoP(cod, fecha, insumos);
    bool hubo = false;
    const double costo = costoALaFecha(cod, almacen, lote, fecha, insumos, hubo);
    if (!hubo || costo == 0) return dameCostoP(cod, fecha, insumos);
    confirma();
    return costo;
}

namespace {

// Runs a cost look-up of the supplies tables on a query of its own over the supplies
// database: the caller's query keeps its database and transaction.
template <typename F>
double enInsumos(Instalacion* instalacion, F&& f)
{
    if (!DMValdrik || !DMValdrik->IBBasesInsumos || !DMValdrik->IBBasesInsumos->connected()) return 0;
    FbDatabase& db = *DMValdrik->IBBasesInsumos;
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    try {
        cPNombres h(q, *instalacion);
        const double r = f(h);
        return r;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

double cPNombres::dameICostoP(const QString& cod)
{
    confirma();
    return enInsumos(instalacion, [&](cPNombres& h) { return h.dameCostoP(cod, true); });
}

double cPNombres::dameICostoP(const QString& cod, int almacen, int lote)
{
    confirma();
    return enInsumos(instalacion, [&](cPNombres& h) { return h.dameCostoP(cod, almacen, lote, true); });
}

double cPNombres::dameICostoU(const QString& cod)
{
    confirma();
    return enInsumos(instalacion, [&](cPNombres& h) { return h.dameCostoU(cod, true); });
}

bool cPNombres::actualizaCostoP(const QString& cod, double costo)
{
    confirma();
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(QStringLiteral("update %1 set CtoPro=:COSTO where Codigo=:CODIGO")
                     .arg(tabla(QStringLiteral("ARTIC_"))));
        q.paramByName(QStringLiteral("COSTO")).setDouble(RedondeaPar(costo, 6));
        q.paramByName(QStringLiteral("CODIGO")).setString(cod);
        q.execute();
        tr.commit();
        return true;
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al actualizar el costo promedio: %1").arg(e.mensaje()),
                      __LINE__, cod);
        return false;
    }
}
