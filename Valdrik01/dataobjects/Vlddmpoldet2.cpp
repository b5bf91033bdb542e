#include "dataobjects/Vlddmpoldet2.h"

#include "platform/db/FbDatabase.h"
#include "settings/Vldinsta.h"

namespace {
enum { Insert = 1, Delete = 2, Update = 3, Select = 4 };

const char* const kLlave = "where CLASEPOL = :CLASEPOL and TIPOPOL = :TIPOPOL "
                           "and NUMPOL = :NUMPOL and "
                           "FECHAPOL = :FECHAPOL";
}  // namespace

cDMPolDet2::cDMPolDet2(FbQuery& consulta) : qSelect_(&consulta)
{
    FbDatabase& db = consulta.transaction().database();
    trUpdate_ = std::make_unique<FbTransaction>(db);
    trDelete_ = std::make_unique<FbTransaction>(db);
    trInsert_ = std::make_unique<FbTransaction>(db);
    qUpdate_ = std::make_unique<FbQuery>(db, trUpdate_.get());
    qDelete_ = std::make_unique<FbQuery>(db, trDelete_.get());
    qInsert_ = std::make_unique<FbQuery>(db, trInsert_.get());
}

cDMPolDet2::~cDMPolDet2()
{
    // The statements go before their transactions, which roll back what was left.
    qUpdate_.reset();
    qDelete_.reset();
    qInsert_.reset();
}

QString cDMPolDet2::tabla() const { return instal.nombreTabla(QStringLiteral("CONP2_")); }

FbQuery& cDMPolDet2::actual() const
{
    switch (tipoActual_) {
    case Insert: return *qInsert_;
    case Delete: return *qDelete_;
    case Update: return *qUpdate_;
    default: return *qSelect_;
    }
}

FbTransaction& cDMPolDet2::transaccion(int tipo) const
{
    switch (tipo) {
    case Insert: return *trInsert_;
    case Delete: return *trDelete_;
    case Update: return *trUpdate_;
    default: return qSelect_->transaction();
    }
}

void cDMPolDet2::prepara(int tipo, FbQuery& q, const QString& sql)
{
    FbTransaction& tr = transaccion(tipo);
    if (tr.inTransaction()) tr.commit();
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
            QStringLiteral("delete from %1\n%2 and RENGLON = :RENGLON")
                .arg(tabla(), QLatin1String(kLlave)));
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
        q.execute();
    } catch (...) {
        // A refused line leaves nothing behind for a later commit.
        try {
            if (q.transaction().inTransaction()) q.transaction().rollback();
        } catch (...) {
        }
        throw;
    }
    Commit();
}

void cDMPolDet2::Commit()
{
    if (tipoActual_ >= Insert && tipoActual_ <= Select) {
        FbTransaction& tr = transaccion(tipoActual_);
        if (tr.inTransaction()) tr.commit();
    }
    tipoActual_ = Select;
}
