#include "dataobjects/Vlddmexist.h"

#include "dataobjects/SentenciasFila.h"
#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"


namespace {

// Summary amounts beyond what a stock amount can hold go to the procedures as 0.
constexpr double kMontoMaximo = 999999999999.99;

QString codigoProcedimiento(const QString& codigo) { return codigo.trimmed().toUpper(); }

}  // namespace

cDMExist::cDMExist(FbQuery& dataSet, const QString& etiqueta)
    : cDMExist(dataSet.database(), etiqueta)
{
}

cDMExist::cDMExist(FbDatabase& baseDatos, const QString&) : db_(&baseDatos)
{
    propiaUnidad_ = std::make_unique<UnidadTrabajo>(baseDatos);
    unidad_ = propiaUnidad_.get();
    construye();
}

cDMExist::cDMExist(UnidadTrabajo& unidad) : db_(&unidad.baseDatos())
{
    propiaUnidad_ = std::make_unique<UnidadTrabajo>(unidad);
    unidad_ = propiaUnidad_.get();
    construye();
}

void cDMExist::construye()
{
    FbTransaction* tr = &unidad_->transaccion();
    qRenglon_ = std::make_unique<FbQuery>(*db_, tr);
    qProc_ = std::make_unique<FbQuery>(*db_, tr);
    qDocto_ = std::make_unique<FbQuery>(*db_, tr);
    qMovto_ = std::make_unique<FbQuery>(*db_, tr);
    qMovtoSdo_ = std::make_unique<FbQuery>(*db_, tr);
    nombres_ = std::make_unique<cPNombres>(*unidad_);
    procedimientos_ = {
        QStringLiteral("invSumaInv"),       QStringLiteral("invRestaInv"),
        QStringLiteral("invSumaVta"),       QStringLiteral("invSumaRem"),
        QStringLiteral("invSumaApa"),       QStringLiteral("invSumaSdo"),
        QStringLiteral("invRestaSdo"),      QStringLiteral("invSumaVtaInv"),
        QStringLiteral("invSumaRemInv"),    QStringLiteral("invAplicMovto"),
        QStringLiteral("invAplicMovtoSdo"),
    };
}

cDMExist::~cDMExist()
{
    // The queries go before the unit, which rolls back whatever was not kept.
    nombres_.reset();
    qRenglon_.reset();
    qProc_.reset();
    qDocto_.reset();
    qMovto_.reset();
    qMovtoSdo_.reset();
}

bool cDMExist::propia() const { return unidad_->propia(); }

// Keeps the work of a unit of its own; in the caller's unit the caller keeps it.
void cDMExist::conserva()
{
    if (propia()) unidad_->commit();
}

QString cDMExist::tabla(const char* codigo) const
{
    return unidad_->contexto().tabla(QString::fromLatin1(codigo));
}

void cDMExist::registra(const FbError& e, int linea, const QString& datos, int tipo,
                        const QString& serie, int noDocto)
{
    unidad_->contexto().registra(e.mensaje(), QStringLiteral("VldDMExist"), linea, datos, tipo,
                                 serie, noDocto);
}

void cDMExist::falla(const QString& mensaje, int linea, const QString& datos, int tipo,
                     const QString& serie, int noDocto)
{
    const FbError e(mensaje);
    registra(e, linea, datos, tipo, serie, noDocto);
    ++fallas_;
    if (!propia()) throw e;
}

bool cDMExist::ejecutaPaso(FbQuery& q, int linea, int tipo, const QString& serie, int noDocto)
{
    try {
        unidad_->ejecuta([&q] { q.execute(); });
    } catch (const FbError& e) {
        registra(e, linea, q.sql(), tipo, serie, noDocto);
        ++fallas_;
        if (!propia()) throw;
        // The engine undid the failed statement; inside a document the other lines go on.
        if (!enDocumento_) unidad_->deshace();
        return false;
    }
    if (!enDocumento_) conserva();
    return true;
}

// --------------------------------------------------------------- summary procedures

void cDMExist::resumen(int orden, Forma forma, const QString& codigo, int almacen, int lote,
                       double cant1, double cant2, double monto, double venta, int fecha, int linea)
{
    if (monto > kMontoMaximo || monto < -kMontoMaximo) monto = 0;
    const QString nombre = procedimientos_.at(orden - 1);
    QString sql;
    switch (forma) {
    case Forma::A:
        sql = QStringLiteral("execute procedure %1 (:CODIGO, :ALMACEN, :LOTE, :CANT1, :CANT2, "
                             ":MONTO, :FECHA, :FILE_DOLAR, :FILE_EXIST)");
        break;
    case Forma::B:
        sql = QStringLiteral("execute procedure %1 (:CODIGO, :ALMACEN, :LOTE, :CANT1, :CANT2, "
                             ":MONTO, :VENTA, :FILE_EXIST)");
        break;
    case Forma::C:
        sql = QStringLiteral("execute procedure %1 (:CODIGO, :ALMACEN, :LOTE, :CANT1, :CANT2, "
                             ":MONTO, :VENTA, :FECHA, :FILE_DOLAR, :FILE_EXIST)");
        break;
    }
    sql = sql.arg(nombre);
    try {
        qProc_->setSQL(sql);
        qProc_->paramByName(QStringLiteral("CODIGO")).setString(codigoProcedimiento(codigo));
        qProc_->paramByName(QStringLiteral("ALMACEN")).setInteger(almacen);
        qProc_->paramByName(QStringLiteral("LOTE")).setInteger(lote);
        qProc_->paramByName(QStringLiteral("CANT1")).setDouble(cant1);
        qProc_->paramByName(QStringLiteral("CANT2")).setDouble(cant2);
        qProc_->paramByName(QStringLiteral("MONTO")).setDouble(monto);
        if (forma != Forma::A) qProc_->paramByName(QStringLiteral("VENTA")).setDouble(venta);
        if (forma != Forma::B) {
            qProc_->paramByName(QStringLiteral("FECHA")).setInteger(fecha);
            qProc_->paramByName(QStringLiteral("FILE_DOLAR")).setString(tabla("DOLAR_"));
        }
        qProc_->paramByName(QStringLiteral("FILE_EXIST")).setString(tabla("EXIST_"));
    } catch (const ErrorInstalacion& e) {
        falla(e.mensaje(), linea, sql);
        return;
    }
    ejecutaPaso(*qProc_, linea, 0, QString(), 0);
}

void cDMExist::aplicaSumas(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                           double monto, int fecha)
{
    resumen(1, Forma::A, codigo, almacen, lote, cant1, cant2, monto, 0, fecha, 101);
}

void cDMExist::aplicaResta(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                           double monto, int fecha)
{
    resumen(2, Forma::A, codigo, almacen, lote, cant1, cant2, monto, 0, fecha, 102);
}

void cDMExist::sumaVentas(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                          double monto, double venta)
{
    resumen(3, Forma::B, codigo, almacen, lote, cant1, cant2, monto, venta, 0, 103);
}

void cDMExist::sumaRemision(const QString& codigo, int almacen, int lote, double cant1,
                            double cant2, double monto, double venta)
{
    resumen(4, Forma::B, codigo, almacen, lote, cant1, cant2, monto, venta, 0, 104);
}

void cDMExist::sumaApartados(const QString& codigo, int almacen, int lote, double cant1,
                             double cant2, double monto, double venta)
{
    resumen(5, Forma::B, codigo, almacen, lote, cant1, cant2, monto, venta, 0, 105);
}

void cDMExist::sumasSaldo(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                          double monto, int fecha)
{
    resumen(6, Forma::A, codigo, almacen, lote, cant1, cant2, monto, 0, fecha, 106);
}

void cDMExist::restaSaldo(const QString& codigo, int almacen, int lote, double cant1, double cant2,
                          double monto, int fecha)
{
    resumen(7, Forma::A, codigo, almacen, lote, cant1, cant2, monto, 0, fecha, 107);
}

void cDMExist::sumaVentasInv(const QString& codigo, int almacen, int lote, double cant1,
                             double cant2, double monto, double venta, int fecha)
{
    resumen(8, Forma::C, codigo, almacen, lote, cant1, cant2, monto, venta, fecha, 108);
}

void cDMExist::sumaRemisionInv(const QString& codigo, int almacen, int lote, double cant1,
                               double cant2, double monto, double venta, int fecha)
{
    resumen(9, Forma::C, codigo, almacen, lote, cant1, cant2, monto, venta, fecha, 109);
}

// --------------------------------------------------------------- one stock row

namespace {
// The stock row of an article, warehouse and lot, by its declared key.
sentencias::Fila renglon(const QString& tabla) { return sentencias::de("EXIST_", tabla); }
}

bool cDMExist::existeSaldo(const QString& codigo, int almacen, int lote)
{
    QString sql;
    try {
        qRenglon_->close();
        sql = QStringLiteral("select Codigo, Almacen, Lote, SaldoUni1, SaldoImp from %1 where %2")
                  .arg(tabla("EXIST_"), sentencias::condicionLlave(renglon(tabla("EXIST_"))));
        qRenglon_->setSQL(sql);
        qRenglon_->paramByName(QStringLiteral("codigo")).setString(codigo);
        qRenglon_->paramByName(QStringLiteral("almacen")).setInteger(almacen);
        qRenglon_->paramByName(QStringLiteral("lote")).setInteger(lote);
        qRenglon_->open();
        return !qRenglon_->eof();
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), 201, sql);
    } catch (const FbError& e) {
        registra(e, 201, sql);
    }
    return false;
}

void cDMExist::Delete(const QString& codigo, int almacen, int lote)
{
    try {
        Commit();
        qRenglon_->setSQL(sentencias::borra(renglon(tabla("EXIST_"))));
        ParamByName(QStringLiteral("codigo")).setString(codigo);
        ParamByName(QStringLiteral("almacen")).setInteger(almacen);
        ParamByName(QStringLiteral("lote")).setInteger(lote);
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), 202, qRenglon_->sql());
        return;
    } catch (const FbError& e) {
        registra(e, 202, qRenglon_->sql());
        return;
    }
    ExecSQL();
    Commit();
}

void cDMExist::Select(const QString& codigo, int almacen, int lote)
{
    try {
        Commit();
        qRenglon_->setSQL(sentencias::selecciona(renglon(tabla("EXIST_"))));
        ParamByName(QStringLiteral("codigo")).setString(codigo);
        ParamByName(QStringLiteral("almacen")).setInteger(almacen);
        ParamByName(QStringLiteral("lote")).setInteger(lote);
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), 203, qRenglon_->sql());
        return;
    } catch (const FbError& e) {
        registra(e, 203, qRenglon_->sql());
        return;
    }
    Open();
}

FbParam& cDMExist::ParamByName(const QString& nombre) { return qRenglon_->paramByName(nombre); }

const FbField& cDMExist::FieldByName(const QString& nombre) const
{
    return qRenglon_->fieldByName(nombre);
}

bool cDMExist::GetEof() const { return !qRenglon_->active() || qRenglon_->eof(); }

void cDMExist::ExecSQL()
{
    try {
        unidad_->ejecuta([this] { qRenglon_->execute(); });
    } catch (const FbError& e) {
        registra(e, 204, qRenglon_->sql());
        ++fallas_;
        if (!propia()) throw;
    }
}

void cDMExist::Open()
{
    try {
        qRenglon_->open();
    } catch (const FbError& e) {
        registra(e, 205, qRenglon_->sql());
    }
}

void cDMExist::Commit()
{
    if (manualCommit_ == 0) conserva();
}

void cDMExist::forzaCommit() { conserva(); }

void cDMExist::StartTransaction() { unidad_->transaccion().asegura(); }

void cDMExist::manualCommit() { manualCommit_ = manualCommit_ ? 0 : 1; }

// --------------------------------------------------------------- exchange rate

double cDMExist::dameTCambioV(int fecha)
{
    QString sql;
    double tasa = 0;
    try {
        sql = QStringLiteral("select TCambioV from %1 where Fecha = :FECHA").arg(tabla("DOLAR_"));
        qProc_->setSQL(sql);
        qProc_->paramByName(QStringLiteral("FECHA")).setInteger(fecha);
        qProc_->open();
        if (!qProc_->eof()) tasa = qProc_->fieldByName(QStringLiteral("TCambioV")).asDouble();
        qProc_->close();
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), 301, sql);
    } catch (const FbError& e) {
        qProc_->close();
        registra(e, 301, sql);
    }
    return tasa == 0 ? 1.0 : tasa;
}
