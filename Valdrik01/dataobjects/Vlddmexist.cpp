#include "dataobjects/Vlddmexist.h"

#include "helpers/Vldponenombres.h"
#include "platform/db/FbDatabase.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QRandomGenerator>
#include <QThread>

namespace {

// A write conflict is run again this many times before it is given up and logged. Each
// attempt already waits for the other transaction to end (the lock timeout), so the
// attempts only have to outlast a burst of workstations on one row.
constexpr int kIntentos = 25;

// Summary amounts beyond what a stock amount can hold go to the procedures as 0.
constexpr double kMontoMaximo = 999999999999.99;

QString codigoProcedimiento(const QString& codigo) { return codigo.trimmed().toUpper(); }

// Deadlocks, update and lock conflicts, and the duplicate key of two workstations that
// both found a stock row missing and both inserted it: running the statement again sees
// the other one's committed work.
bool esReintentable(const FbError& e)
{
    return e.esConflicto() || e.contiene(fbcodigo::unique_key_violation) ||
           e.contiene(fbcodigo::no_dup);
}

void deshaz(FbTransaction& tr)
{
    if (!tr.inTransaction()) return;
    try {
        tr.rollback();
    } catch (const FbError&) {
        // the attachment is gone; the next statement reports it
    }
}

}  // namespace

cDMExist::cDMExist(FbQuery& dataSet, const QString& etiqueta)
    : cDMExist(dataSet.database(), etiqueta)
{
}

cDMExist::cDMExist(FbDatabase& baseDatos, const QString&) : db_(&baseDatos)
{
    auto transaccion = [this] { return std::make_unique<FbTransaction>(*db_); };
    trRenglon_ = transaccion();
    trProc_ = transaccion();
    trDocto_ = transaccion();
    trMovto_ = transaccion();
    trMovtoSdo_ = transaccion();
    qRenglon_ = std::make_unique<FbQuery>(*db_, trRenglon_.get());
    qProc_ = std::make_unique<FbQuery>(*db_, trProc_.get());
    qDocto_ = std::make_unique<FbQuery>(*db_, trDocto_.get());
    qMovto_ = std::make_unique<FbQuery>(*db_, trMovto_.get());
    qMovtoSdo_ = std::make_unique<FbQuery>(*db_, trMovtoSdo_.get());
    nombres_ = std::make_unique<cPNombres>(*qProc_);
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
    // The helper commits on its way out; the queries go before their transactions, which
    // roll back whatever a failed statement left open.
    nombres_.reset();
    qRenglon_.reset();
    qProc_.reset();
    qDocto_.reset();
    qMovto_.reset();
    qMovtoSdo_.reset();
}

QString cDMExist::tabla(const char* codigo) const
{
    return instal.nombreTabla(QString::fromLatin1(codigo));
}

void cDMExist::registra(const FbError& e, int linea, const QString& datos, int tipo,
                        const QString& serie, int noDocto)
{
    if (!DMValdrik || !DMValdrik->logActividad) return;
    DMValdrik->logActividad->guardaRegistro(2, e.mensaje(), QStringLiteral("VldDMExist"), linea,
                                            datos, tipo, serie, noDocto);
}

bool cDMExist::ejecutaConReintento(FbQuery& q, FbTransaction& tr, int linea, int tipo,
                                   const QString& serie, int noDocto)
{
    for (int intento = 1;; ++intento) {
        try {
            q.execute();
            tr.commit();
            return true;
        } catch (const FbError& e) {
            deshaz(tr);
            if (esReintentable(e) && intento < kIntentos) {
                // A short random pause keeps two workstations from colliding in step.
                QThread::msleep(QRandomGenerator::global()->bounded(1, 2 + 2 * intento));
                continue;
            }
            registra(e, linea, q.sql(), tipo, serie, noDocto);
            ++fallas_;
            return false;
        }
    }
}

// --------------------------------------------------------------- summary procedures

void cDMExist::resumen(int orden, Forma forma, const QString& codigo, int almacen, int lote,
                       double cant1, double cant2, double monto, double venta, int fecha, int linea)
{
    if (monto > kMontoMaximo || monto < -kMontoMaximo) monto = 0;
    if (trProc_->inTransaction()) trProc_->commit();
    QString sql;
    try {
        const QString nombre = procedimientos_.at(orden - 1);
        switch (forma) {
        case Forma::A:
            sql = QStringLiteral(
                      "execute procedure %1 (:CODIGO, :ALMACEN, :LOTE, :CANT1, :CANT2, "
                      ":MONTO, :FECHA, '%2', '%3')")
                      .arg(nombre, tabla("DOLAR_"), tabla("EXIST_"));
            break;
        case Forma::B:
            sql = QStringLiteral(
                      "execute procedure %1 (:CODIGO, :ALMACEN, :LOTE, :CANT1, :CANT2, "
                      ":MONTO, :VENTA, '%2')")
                      .arg(nombre, tabla("EXIST_"));
            break;
        case Forma::C:
            sql = QStringLiteral(
                      "execute procedure %1 (:CODIGO, :ALMACEN, :LOTE, :CANT1, :CANT2, "
                      ":MONTO, :VENTA, :FECHA, '%2', '%3')")
                      .arg(nombre, tabla("DOLAR_"), tabla("EXIST_"));
            break;
        }
        qProc_->setSQL(sql);
        qProc_->paramByName(QStringLiteral("CODIGO")).setString(codigoProcedimiento(codigo));
        qProc_->paramByName(QStringLiteral("ALMACEN")).setInteger(almacen);
        qProc_->paramByName(QStringLiteral("LOTE")).setInteger(lote);
        qProc_->paramByName(QStringLiteral("CANT1")).setDouble(cant1);
        qProc_->paramByName(QStringLiteral("CANT2")).setDouble(cant2);
        qProc_->paramByName(QStringLiteral("MONTO")).setDouble(monto);
        if (forma != Forma::A) qProc_->paramByName(QStringLiteral("VENTA")).setDouble(venta);
        if (forma != Forma::B) qProc_->paramByName(QStringLiteral("FECHA")).setInteger(fecha);
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), linea, sql);
        ++fallas_;
        return;
    } catch (const FbError& e) {
        registra(e, linea, sql);
        ++fallas_;
        return;
    }
    ejecutaConReintento(*qProc_, *trProc_, linea, 0, QString(), 0);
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
const QString kCondicionRenglon =
    QStringLiteral(" where Codigo = :codigo and Almacen = :almacen and Lote = :lote");
}

bool cDMExist::existeSaldo(const QString& codigo, int almacen, int lote)
{
    QString sql;
    try {
        if (trRenglon_->inTransaction()) trRenglon_->commit();
        sql = QStringLiteral("select Codigo, Almacen, Lote, SaldoUni1, SaldoImp from ") +
              tabla("EXIST_") + kCondicionRenglon;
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
        qRenglon_->setSQL(QStringLiteral("delete from ") + tabla("EXIST_") + kCondicionRenglon);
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
        qRenglon_->setSQL(QStringLiteral("select * from ") + tabla("EXIST_") + kCondicionRenglon);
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
        qRenglon_->execute();
    } catch (const FbError& e) {
        registra(e, 204, qRenglon_->sql());
        ++fallas_;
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
    if (manualCommit_ == 0 && trRenglon_->inTransaction()) trRenglon_->commit();
}

void cDMExist::forzaCommit()
{
    if (trRenglon_->inTransaction()) trRenglon_->commit();
}

void cDMExist::StartTransaction() { trRenglon_->asegura(); }

void cDMExist::manualCommit() { manualCommit_ = manualCommit_ ? 0 : 1; }

// --------------------------------------------------------------- exchange rate

double cDMExist::dameTCambioV(int fecha)
{
    QString sql;
    double tasa = 0;
    try {
        if (trProc_->inTransaction()) trProc_->commit();
        sql = QStringLiteral("select TCambioV from %1 where Fecha = %2")
                  .arg(tabla("DOLAR_"))
                  .arg(fecha);
        qProc_->setSQL(sql);
        qProc_->open();
        if (!qProc_->eof()) tasa = qProc_->fieldByName(QStringLiteral("TCambioV")).asDouble();
        trProc_->commit();
    } catch (const ErrorInstalacion& e) {
        registra(FbError(e.mensaje()), 301, sql);
    } catch (const FbError& e) {
        deshaz(*trProc_);
        registra(e, 301, sql);
    }
    return tasa == 0 ? 1.0 : tasa;
}
