#include "runtime/cDMGeneral.h"

#include "settings/Vldinsta.h"


#include <QRegularExpression>
#include <algorithm>

namespace {

enum Navegacion { Primero, Anterior, Siguiente, Ultimo };

// Names that go into a statement as they are: a column or table, "alias." allowed.
void exigeNombre(const QString& nombre)
{
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!re.match(nombre.trimmed()).hasMatch())
        throw FbError(QStringLiteral("Nombre no válido para una consulta: '%1'").arg(nombre));
}

// True for statements that return rows (opened); the rest are executed.
bool devuelveFilas(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:\\s+|--[^\\n]*(?:\\n|$)|/\\*.*?\\*/)*(select|with)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(sql).hasMatch();
}

}  // namespace

cDMGeneral::cDMGeneral(FbQuery& consulta) : cDMGeneral(consulta.database()) {}

cDMGeneral::cDMGeneral(FbDatabase& baseDatos) : db_(&baseDatos)
{
    propiaUnidad_ = std::make_unique<UnidadTrabajo>(baseDatos);
    unidad_ = propiaUnidad_.get();
    construye();
}

cDMGeneral::cDMGeneral(UnidadTrabajo& unidad) : db_(&unidad.baseDatos())
{
    // A joined unit of the object's own: the caller's unit stays the caller's to end.
    propiaUnidad_ = std::make_unique<UnidadTrabajo>(unidad);
    unidad_ = propiaUnidad_.get();
    construye();
}

void cDMGeneral::construye()
{
    for (auto& q : propias_) q = std::make_unique<FbQuery>(*db_, &transaccion());
    propiaSelect_ = std::make_unique<FbQuery>(*db_, &transaccion());
    propioProc_ = std::make_unique<FbQuery>(*db_, &transaccion());
    qUpdate_ = propias_[0].get();
    qInsert_ = propias_[1].get();
    qDelete_ = propias_[2].get();
    qAux_ = propias_[3].get();
    qLista_ = propias_[4].get();
    qSelect_ = propiaSelect_.get();
    spProc_ = propioProc_.get();
}

QString cDMGeneral::tabla(const char* codigo) const
{
    return instalacion().nombreTabla(QLatin1String(codigo));
}

void cDMGeneral::ligaTipoDocto()
{
    FbQuery& q = consulta(tipoActual_);
    if (q.hasParam(QStringLiteral("TIPO")))
        q.paramByName(QStringLiteral("TIPO")).setInteger(tipoDocto_);
}

void cDMGeneral::enlaza()
{
    for (FbQuery* q : {qUpdate_, qInsert_, qDelete_, qSelect_, qAux_, qLista_, spProc_})
        q->setTransaction(&transaccion());
}

cDMGeneral::~cDMGeneral()
{
    // A caller's select must not keep a cursor on a transaction that goes away with us.
    if (selectExterno_ && propiaUnidad_ && &qSelect_->transaction() == &transaccion())
        qSelect_->setTransaction(nullptr);
    // The owned queries go before the own unit, which rolls back what was left
    // uncommitted (members are destroyed in reverse order of declaration).
    propioProc_.reset();
    propiaSelect_.reset();
    for (auto& q : propias_) q.reset();
}

FbQuery& cDMGeneral::consulta(int tipo) const
{
    switch (tipo) {
    case Insert: return *qInsert_;
    case Delete: return *qDelete_;
    case Update: return *qUpdate_;
    case Auxiliar: return *qAux_;
    case Lista: return *qLista_;
    default: return *qSelect_;
    }
}

void cDMGeneral::putTipoDocto(int tipo)
{
    tipoDocto_ = tipo;
    for (FbQuery* q : {qUpdate_, qInsert_, qDelete_, qSelect_, qAux_, qLista_}) {
        q->close();
        q->unprepare();
    }
}

void cDMGeneral::asignaSelect(FbQuery& consulta)
{
    if (&consulta.database() != db_)
        throw FbError(QStringLiteral("La consulta asignada pertenece a otra base de datos"));
    if (&consulta != qSelect_) {
        if (!selectExterno_) propiaSelect_.reset();
        qSelect_ = &consulta;
        selectExterno_ = true;
    }
    qSelect_->setTransaction(&transaccion());
}

void cDMGeneral::asignaTransaccion(FbTransaction& transaccion)
{
    if (&transaccion.database() != db_)
        throw FbError(QStringLiteral("La transacción asignada pertenece a otra base de datos"));
    auto externa = std::make_unique<UnidadTrabajo>(transaccion, contexto());
    UnidadTrabajo* u = externa.get();
    enlazaUnidad(std::move(externa), u);
}

void cDMGeneral::unirA(UnidadTrabajo& unidad)
{
    if (&unidad.baseDatos() != db_)
        throw FbError(QStringLiteral("La unidad de trabajo pertenece a otra base de datos"));
    auto unida = std::make_unique<UnidadTrabajo>(unidad);
    UnidadTrabajo* u = unida.get();
    enlazaUnidad(std::move(unida), u);
}

void cDMGeneral::enlazaUnidad(std::unique_ptr<UnidadTrabajo> propia, UnidadTrabajo* unidad)
{
    for (FbQuery* q : {qUpdate_, qInsert_, qDelete_, qSelect_, qAux_, qLista_, spProc_})
        q->close();
    unidad_ = unidad;
    enlaza();
    // What the object had pending in a unit of its own was never kept: it goes now.
    propiaUnidad_ = std::move(propia);
}

void cDMGeneral::commitManual() { modoCommit_ = 1; }

void cDMGeneral::commitAutomatico() { modoCommit_ = 0; }

FbParam& cDMGeneral::ParamByName(const QString& nombre)
{
    return consulta(tipoActual_).paramByName(nombre);
}

const FbField& cDMGeneral::FieldByName(const QString& nombre) const
{
    return qSelect_->fieldByName(nombre);
}

const FbField& cDMGeneral::getFieldByName(const QString& nombre) const
{
    return qAux_->fieldByName(nombre);
}

void cDMGeneral::Next() { qSelect_->next(); }
void cDMGeneral::Last() { qSelect_->last(); }
void cDMGeneral::FetchAll() { qSelect_->fetchAll(); }
bool cDMGeneral::GetEof() const { return qSelect_->eof(); }
bool cDMGeneral::GetActive() const { return qSelect_->active(); }
int cDMGeneral::GetRecordCount() { return qSelect_->recordCount(); }
bool cDMGeneral::IsEmpty() { return qSelect_->isEmpty(); }
int cDMGeneral::GetBookmark() const { return qSelect_->recNo(); }
void cDMGeneral::GotoBookmark(int marca) { qSelect_->setRecNo(marca); }
void cDMGeneral::FreeBookmark(int) {}

void cDMGeneral::ExecSQL()
{
    if (tipoActual_ != Insert && tipoActual_ != Delete && tipoActual_ != Update &&
        tipoActual_ != Auxiliar)
        return;
    FbQuery& q = consulta(tipoActual_);
    try {
        unidad_->ejecuta([&q] { q.execute(); });
    } catch (...) {
        // Nothing of the object's own pending work may reach a later commit; a caller's
        // unit is the caller's to keep or drop.
        if (propia()) unidad_->deshace();
        throw;
    }
    Commit();
}

QString cDMGeneral::textosSql() const
{
    return QStringList{qInsert_->sql(), qUpdate_->sql(), qDelete_->sql(), qAux_->sql(),
                       qSelect_->sql()}
        .join(QStringLiteral("-----"));
}

void cDMGeneral::Open()
{
    if (tipoActual_ >= Insert && tipoActual_ <= Update) return;
    FbQuery& q = consulta(tipoActual_);
    try {
        q.open();
    } catch (const std::exception& e) {
        q.close();  // a failure while fetching the first row leaves no half-open cursor
        const auto* fb = dynamic_cast<const FbError*>(&e);
        registra(fb ? fb->mensaje() : QString::fromLocal8Bit(e.what()),
                 QStringLiteral("DMGeneral"), 623, textosSql(), tipoDocto_);
        throw;
    }
}

void cDMGeneral::Commit()
{
    FbQuery& q = consulta(tipoActual_);
    if (modoCommit_ == 1 || !propia()) {
        if (q.active()) q.close();
        return;
    }
    FbTransaction& t = transaccion();
    if (!t.inTransaction()) return;
    // A select the caller is still walking keeps its cursor: the work is kept and the
    // same transaction goes on.
    for (FbQuery* otra : {qSelect_, qLista_, qAux_})
        if (otra != &q && otra->active()) {
            t.commitRetaining();
            return;
        }
    unidad_->commit();
}

void cDMGeneral::Rollback() { unidad_->deshace(); }

void cDMGeneral::RollbackAll() { unidad_->deshace(); }

void cDMGeneral::StartTransaction()
{
    if (modoCommit_ == 0) transaccion().asegura();
}

void cDMGeneral::forzaCommit()
{
    if (propia()) unidad_->commit();
}

void cDMGeneral::prepara(int tipo, const QString& sql)
{
    tipoActual_ = tipo;
    Commit();
    StartTransaction();
    FbQuery& q = consulta(tipo);
    q.setSQL(sql);  // the same text keeps the statement prepared
    if (!q.prepared()) q.prepare();
}

int cDMGeneral::Max(const QString& campo, const QString& tabla, const QString& condicion)
{
    exigeNombre(campo);
    exigeNombre(tabla);
    QString sql = QStringLiteral("select max(%1) as Ultimo from %2")
                      .arg(campo.trimmed(), tabla.trimmed());
    if (!condicion.trimmed().isEmpty()) sql += QStringLiteral(" where %1").arg(condicion);
    FbQuery& q = *qAux_;
    int ultimo = 0;
    // A maximum that could not be read is no maximum of 0: the caller would number its
    // next row over rows that exist.
    q.close();
    q.setSQL(sql);
    q.open();
    if (!q.eof()) ultimo = q.fieldByName(QStringLiteral("ULTIMO")).asInteger();
    q.close();
    return ultimo;
}

void cDMGeneral::navega(int como)
{
    FbQuery& q = *qAux_;
    try {
        q.close();
        q.setSQL(sqlNavegacion);
        q.open();
        switch (como) {
        case Primero:
            q.first();
            break;
        case Ultimo:
            q.last();
            break;
        case Anterior:
            q.setRecNo(std::max(0, qSelect_->recNo() - 1));
            break;
        case Siguiente:
            q.setRecNo(qSelect_->recNo() + 1);
            if (q.eof()) q.last();  // past the end it stays on the last row
            break;
        }
    } catch (const std::exception&) {
        q.close();
    }
}

void cDMGeneral::getFirst() { navega(Primero); }
void cDMGeneral::getPrior() { navega(Anterior); }
void cDMGeneral::getNext() { navega(Siguiente); }
void cDMGeneral::getLast() { navega(Ultimo); }

void cDMGeneral::DropTable(const QString& tabla)
{
    exigeNombre(tabla);
    forzaCommit();
    // The engine refuses to drop a table that a prepared statement of ours still uses;
    // each statement is prepared again by its next prepare.
    for (FbQuery* q : {qUpdate_, qInsert_, qDelete_, qSelect_, qAux_, qLista_, spProc_}) {
        q->close();
        q->unprepare();
    }
    tipoActual_ = Delete;
    qDelete_->setSQL(QStringLiteral("drop table %1").arg(tabla.trimmed()));
    ExecSQL();
}

void cDMGeneral::DeleteTable(const QString& tabla)
{
    exigeNombre(tabla);
    forzaCommit();
    tipoActual_ = Delete;
    qDelete_->setSQL(QStringLiteral("delete from %1").arg(tabla.trimmed()));
    ExecSQL();
}

QString tablaActual(const char* codigo) { return instal.nombreTabla(QLatin1String(codigo)); }

void openQuery(FbQuery& consulta, const QString& sql)
{
    if (sql.trimmed().isEmpty()) throw FbError(QStringLiteral("No query provided"));
    FbTransaction& t = consulta.transaction();
    if (t.inTransaction()) t.commit();
    consulta.setSQL(sql);
    if (devuelveFilas(sql))
        consulta.open();
    else
        consulta.execute();
}
