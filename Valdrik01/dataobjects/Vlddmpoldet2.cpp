#include "dataobjects/Vlddmpoldet2.h"

#include "dataobjects/SentenciasFila.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

namespace {
enum { Insert = 1, Delete = 2, Update = 3, Select = 4 };

const char* const kLlave = "where CLASEPOL = :CLASEPOL and TIPOPOL = :TIPOPOL "
                           "and NUMPOL = :NUMPOL and "
                           "FECHAPOL = :FECHAPOL";
}  // namespace

cDMPolDet2::cDMPolDet2(FbQuery& consulta)
    : qSelect_(&consulta), unidad_(std::make_unique<UnidadTrabajo>(consulta.database()))
{
    construye();
}

cDMPolDet2::cDMPolDet2(UnidadTrabajo& unidad, FbQuery& consulta)
    : qSelect_(&consulta), unidad_(std::make_unique<UnidadTrabajo>(unidad))
{
    construye();
}

void cDMPolDet2::construye()
{
    FbDatabase& db = unidad_->baseDatos();
    qUpdate_ = std::make_unique<FbQuery>(db, &unidad_->transaccion());
    qDelete_ = std::make_unique<FbQuery>(db, &unidad_->transaccion());
    qInsert_ = std::make_unique<FbQuery>(db, &unidad_->transaccion());
}

cDMPolDet2::~cDMPolDet2()
{
    // The statements go before the unit, which rolls back what was not kept.
    qUpdate_.reset();
    qDelete_.reset();
    qInsert_.reset();
}

QString cDMPolDet2::tabla() const { return unidad_->contexto().tabla(QStringLiteral("CONP2_")); }

FbQuery& cDMPolDet2::actual() const
{
    switch (tipoActual_) {
    case Insert: return *qInsert_;
    case Delete: return *qDelete_;
    case Update: return *qUpdate_;
    default: return *qSelect_;
    }
}

void cDMPolDet2::prepara(int tipo, FbQuery& q, const QString& sql)
{
    tipoActual_ = tipo;
    if (!q.prepared() || q.sql() != sql) {
        q.setSQL(sql);
        q.prepare();
    }
}

void cDMPolDet2::preparaSelect()
{
    prepara(Select, *qSelect_,
            QStringLiteral("select * from %1\n%2").arg(tabla(), QLatin1String(kLlave)));
}

void cDMPolDet2::preparaUpdate()
{
    prepara(Update, *qUpdate_,
            QStringLiteral("update %1 set CTAMAYOR = :CTAMAYOR, SUBCTA = :SUBCTA, SSUBCTA = "
                           ":SSUBCTA, "
                           "SSSUBCTA = :SSSUBCTA, SUBCTA05 = :SUBCTA05, SUBCTA06 = :SUBCTA06, "
                           "SUBCTA07 = :SUBCTA07, SUBCTA08 = :SUBCTA08, SUBCTA09 = :SUBCTA09, "
                           "SUBCTA10 = :SUBCTA10, CONCEPTO = :CONCEPTO, OBSERV = :OBSERV, "
                           "TMOVTO = :TMOVTO, "
                           "DIVISA = :DIVISA, TCAMBIO = :TCAMBIO, IMPORTE = :IMPORTE, "
                           "DLLIMPORTE = cast(:IMPORTE as double precision) / "
                           "cast(:TCAMBIO as double precision), CXREFER = :CXREFER, CXCLIPRO = "
                           ":CXCLIPRO, "
                           "CXFECHA = :CXFECHA, CXFECVTO = :CXFECVTO, CENCOS = :CENCOS, DEPTO = "
                           ":DEPTO, "
                           "TIPODOCTO = :TIPODOCTO, SERIEDOCTO = :SERIEDOCTO, NODOCTO = "
                           ":NODOCTO, "
                           "MUSUARIO = :MUSUARIO, MFECHA = :MFECHA, BORRADO = :BORRADO, CXTASA "
                           "= :CXTASA, "
                           "CXIMPORTE = :CXIMPORTE, UNIDADES = :UNIDADES\n"
                           "%2 and RENGLON = :RENGLON")
                .arg(tabla(), QLatin1String(kLlave)));
}

void cDMPolDet2::preparaInsert()
{
    prepara(Insert, *qInsert_,
            QStringLiteral("insert into %1 (CLASEPOL, FECHAPOL, TIPOPOL, NUMPOL, "
                           "RENGLON, CTAMAYOR, SUBCTA, "
                           "SSUBCTA, SSSUBCTA, SUBCTA05, SUBCTA06, SUBCTA07, "
                           "SUBCTA08, SUBCTA09, SUBCTA10, "
                           "CONCEPTO, OBSERV, TMOVTO, DIVISA, TCAMBIO, IMPORTE, "
                           "CXREFER, CXCLIPRO, CXFECHA, "
                           "CXFECVTO, CENCOS, DEPTO, TIPODOCTO, SERIEDOCTO, "
                           "NODOCTO, MUSUARIO, MFECHA, "
                           "BORRADO, CXTASA, CXIMPORTE, UNIDADES, DLLIMPORTE)\n"
                           "values (:CLASEPOL, :FECHAPOL, :TIPOPOL, :NUMPOL, "
                           ":RENGLON, :CTAMAYOR, :SUBCTA, "
                           ":SSUBCTA, :SSSUBCTA, :SUBCTA05, :SUBCTA06, "
                           ":SUBCTA07, :SUBCTA08, :SUBCTA09, "
                           ":SUBCTA10, :CONCEPTO, :OBSERV, :TMOVTO, :DIVISA, "
                           ":TCAMBIO, :IMPORTE, :CXREFER, "
                           ":CXCLIPRO, :CXFECHA, :CXFECVTO, :CENCOS, :DEPTO, "
                           ":TIPODOCTO, :SERIEDOCTO, "
                           ":NODOCTO, :MUSUARIO, current_timestamp, :BORRADO, "
                           ":CXTASA, :CXIMPORTE, "
                           ":UNIDADES, cast(:IMPORTE as double precision) / "
                           "cast(:TCAMBIO as double precision))")
                .arg(tabla()));
}

void cDMPolDet2::preparaDelete()
{
    prepara(Delete, *qDelete_,
            sentencias::borra(sentencias::de("CONP2_", tabla())));
}

FbParam& cDMPolDet2::ParamByName(const QString& nombre) { return actual().paramByName(nombre); }

const FbField& cDMPolDet2::FieldByName(const QString& nombre) const
{
    return qSelect_->fieldByName(nombre);
}

void cDMPolDet2::ExecSQL()
{
    if (tipoActual_ < Insert || tipoActual_ > Update) return;
    FbQuery& q = actual();
    try {
        unidad_->ejecuta([&q] { q.execute(); });
    } catch (...) {
        // A refused line leaves nothing of the object's own work for a later commit.
        if (unidad_->propia()) unidad_->deshace();
        throw;
    }
    Commit();
}

void cDMPolDet2::Commit()
{
    if (tipoActual_ >= Insert && tipoActual_ <= Update) unidad_->commit();
    tipoActual_ = Select;
}
