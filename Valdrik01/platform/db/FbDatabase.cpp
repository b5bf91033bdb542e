#include "platform/db/FbDatabase.h"

#include "platform/db/FbCuenta.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <QDate>
#include <QHash>
#include <QMutex>
#include <QTimeZone>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace {

IMaster* maestro()
{
    static IMaster* m = fb_get_master_interface();
    return m;
}

IUtil* util() { return maestro()->getUtilInterface(); }

IProvider* proveedor()
{
    static IProvider* p = maestro()->getDispatcher();
    return p;
}

// A status of our own per call: the OO API is used from several threads.
class Estado {
public:
    Estado() : s_(maestro()->getStatus()), w_(s_) {}
    ~Estado() { s_->dispose(); }
    ThrowStatusWrapper* operator&() { return &w_; }

private:
    IStatus* s_;
    ThrowStatusWrapper w_;
};

FbError aError(const FbException& e)
{
    const IStatus* st = e.getStatus();
    char texto[4096];
    util()->formatStatus(texto, sizeof texto, const_cast<IStatus*>(st));
    const ISC_STATUS* v = st->getErrors();
    std::vector<long> codigos;
    int errno_ = 0;
    for (const ISC_STATUS* p = v; *p != isc_arg_end;) {
        const ISC_STATUS tipo = *p++;
        if (tipo == isc_arg_end) break;
        const ISC_STATUS valor = *p++;
        if (tipo == isc_arg_gds) codigos.push_back(static_cast<long>(valor));
        else if (tipo == isc_arg_unix || tipo == isc_arg_win32) errno_ = static_cast<int>(valor);
        else if (tipo == isc_arg_cstring) ++p;  // length, then pointer
    }
    const int sqlcode = isc_sqlcode(v);
    FbError error(QString::fromLatin1(texto), sqlcode, std::move(codigos));
    error.setErrorSistema(errno_);
    return error;
}

template <class F>
auto protegido(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const FbException& e) {
        throw aError(e);
    }
}

QByteArray latin1(const QString& s) { return s.toLatin1(); }

// ISC dates count days from 17 November 1858; times are ten-thousandths of a second.
const QDate kEpocaIsc(1858, 11, 17);

QDateTime desdeIsc(ISC_DATE d, ISC_TIME t)
{
    const QDate fecha = kEpocaIsc.addDays(d);
    const qint64 ms = static_cast<qint64>(t) / 10;
    return QDateTime(fecha, QTime(0, 0).addMSecs(static_cast<int>(ms)));
}

void aIsc(const QDateTime& dt, ISC_DATE& d, ISC_TIME& t)
{
    d = static_cast<ISC_DATE>(kEpocaIsc.daysTo(dt.date()));
    t = static_cast<ISC_TIME>(QTime(0, 0).msecsTo(dt.time())) * 10;
}

}  // namespace

// ---------------------------------------------------------------- FbError

FbError::FbError(const QString& mensaje, int sqlcode, std::vector<long> codigos)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje), sqlcode_(sqlcode),
      codigos_(std::move(codigos))
{
}

bool FbError::contiene(long c) const
{
    return std::find(codigos_.begin(), codigos_.end(), c) != codigos_.end();
}

bool FbError::esArchivoInexistente() const
{
    // A server sends the operating system's error as text, not as its number.
    return contiene(fbcodigo::io_error) &&
           (errorSistema_ == ENOENT || mensaje_.contains(QLatin1String("No such file or directory")));
}

bool FbError::esConflicto() const
{
    return contiene(fbcodigo::update_conflict) || contiene(fbcodigo::deadlock) ||
           contiene(fbcodigo::lock_conflict);
}

// ---------------------------------------------------------------- FbDatabase

FbDatabase::FbDatabase() = default;

FbDatabase::~FbDatabase()
{
    close();
    for (FbTransaction* t : transacciones_) t->db_ = nullptr;
}

bool FbDatabase::esLocal(const QString& nombre)
{
    const int dos = nombre.indexOf(':');
    return dos <= 0;  // no server, or an empty one (":file")
}

QString FbDatabase::archivo(const QString& nombre)
{
    const int dos = nombre.indexOf(':');
    return dos < 0 ? nombre : nombre.mid(dos + 1);
}

void FbDatabase::attach(bool crear)
{
    if (att_) return;
    if (nombre_.trimmed().isEmpty()) throw FbError(QStringLiteral("No se indicó la base de datos"));
    const bool local = esLocal(nombre_);
    const QByteArray destino = latin1(local ? archivo(nombre_) : nombre_);
    QString usuario = usuario_;
    QString clave = clave_;
    if (!local && clave.isEmpty()) {
        // The server needs the administrator's account: never built in, it comes from
        // the environment or the owner-only credentials file.
        const FbCuenta c = FbCuenta::administrador();
        if (usuario.isEmpty() || usuario.compare(c.usuario, Qt::CaseInsensitive) == 0) {
            usuario = c.usuario;
            clave = c.clave;
        }
    }
    protegido([&] {
        Estado st;
        IXpbBuilder* dpb = util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        struct Libera {
            IXpbBuilder* b;
            ~Libera() { b->dispose(); }
        } libera{dpb};
        if (crear) {
            dpb->insertInt(&st, isc_dpb_page_size, 8192);
            dpb->insertInt(&st, isc_dpb_sql_dialect, 1);
            dpb->insertString(&st, isc_dpb_set_db_charset, "ISO8859_1");
        }
        dpb->insertString(&st, isc_dpb_lc_ctype, "ISO8859_1");
        dpb->insertString(&st, isc_dpb_user_name, latin1(usuario.isEmpty() ? "SYSDBA" : usuario).constData());
        if (!clave.isEmpty()) dpb->insertString(&st, isc_dpb_password, clave.toUtf8().constData());
        if (!forcedWrites_) dpb->insertInt(&st, isc_dpb_force_write, 0);
        if (!local && esperaConexion_ > 0) dpb->insertInt(&st, isc_dpb_connect_timeout, esperaConexion_);
        // A plain path must never slip through a server holding the file: the embedded
        // engine opens it or the attach fails.
        if (local) dpb->insertString(&st, isc_dpb_config, "Providers=Engine12");
        if (crear)
            att_ = proveedor()->createDatabase(&st, destino.constData(), dpb->getBufferLength(&st),
                                               dpb->getBuffer(&st));
        else
            att_ = proveedor()->attachDatabase(&st, destino.constData(), dpb->getBufferLength(&st),
                                               dpb->getBuffer(&st));
    });
}

void FbDatabase::open() { attach(false); }

void FbDatabase::create() { attach(true); }

void FbDatabase::close()
{
    if (!att_) return;
    if (antesDesconectar_) {
        try {
            antesDesconectar_();
        } catch (...) {
            // the registry row is housekeeping: never keep a database open for it
        }
    }
    auto lista = transacciones_;
    for (FbTransaction* t : lista) t->soltar();
    default_.reset();
    IAttachment* a = att_;
    att_ = nullptr;
    CheckStatusWrapper st(maestro()->getStatus());
    a->detach(&st);
    if (st.getState() & IStatus::STATE_ERRORS) a->release();
    st.dispose();
}

void FbDatabase::tomaConexion(FbDatabase& origen)
{
    if (att_ || !origen.att_ || !origen.transacciones_.empty() || origen.default_)
        throw FbError(QStringLiteral("La conexión no se puede traspasar"));
    att_ = origen.att_;
    origen.att_ = nullptr;
    nombre_ = origen.nombre_;
    usuario_ = origen.usuario_;
    clave_ = origen.clave_;
}

FbTransaction& FbDatabase::defaultTransaction()
{
    if (!default_) default_ = std::make_unique<FbTransaction>(*this);
    return *default_;
}

void FbDatabase::ejecuta(const QString& sql, FbTransaction* tr)
{
    if (!att_) throw FbError(QStringLiteral("La base de datos no está conectada"));
    std::unique_ptr<FbTransaction> propia;
    if (!tr) {
        propia = std::make_unique<FbTransaction>(*this);
        tr = propia.get();
    }
    tr->asegura();
    const QByteArray texto = latin1(sql);
    protegido([&] {
        Estado st;
        att_->execute(&st, tr->handle(), 0, texto.constData(), 1, nullptr, nullptr, nullptr, nullptr);
    });
    if (propia) propia->commit();
}

bool FbDatabase::existeTabla(const QString& tabla)
{
    FbTransaction tr(*this, FbTransaction::Modo::SoloLectura);
    FbQuery q(*this, &tr);
    q.setSQL(QStringLiteral("select count(*) as N from RDB$RELATIONS where RDB$RELATION_NAME = :nombre"));
    q.paramByName("nombre").setString(tabla.trimmed().toUpper());
    q.open();
    const bool hay = q.fieldByName("N").asInteger() > 0;
    tr.commit();
    return hay;
}

bool FbDatabase::existeProcedimiento(const QString& nombre)
{
    FbTransaction tr(*this, FbTransaction::Modo::SoloLectura);
    FbQuery q(*this, &tr);
    q.setSQL(QStringLiteral(
        "select count(*) as N from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :nombre"));
    q.paramByName("nombre").setString(nombre.trimmed().toUpper());
    q.open();
    const bool hay = q.fieldByName("N").asInteger() > 0;
    tr.commit();
    return hay;
}

int FbDatabase::dialecto()
{
    FbTransaction tr(*this, FbTransaction::Modo::SoloLectura);
    FbQuery q(*this, &tr);
    q.setSQL(QStringLiteral("select MON$SQL_DIALECT as D from MON$DATABASE"));
    q.open();
    const int d = q.fieldByName("D").asInteger();
    tr.commit();
    return d;
}

// ---------------------------------------------------------------- FbTransaction

FbTransaction::FbTransaction(FbDatabase& db, Modo modo) : db_(&db), modo_(modo)
{
    db_->transacciones_.push_back(this);
}

FbTransaction::~FbTransaction()
{
    if (tra_) {
        CheckStatusWrapper st(maestro()->getStatus());
        tra_->rollback(&st);
        if (st.getState() & IStatus::STATE_ERRORS) tra_->release();
        st.dispose();
        tra_ = nullptr;
    }
    for (FbQuery* q : consultas_) q->tr_ = nullptr;
    if (db_) {
        auto& v = db_->transacciones_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void FbTransaction::soltar()
{
    for (FbQuery* q : consultas_) {
        q->close();
        q->unprepare();
    }
    if (tra_) {
        CheckStatusWrapper st(maestro()->getStatus());
        tra_->rollback(&st);
        if (st.getState() & IStatus::STATE_ERRORS) tra_->release();
        st.dispose();
        tra_ = nullptr;
    }
}

void FbTransaction::start()
{
    if (tra_) return;
    if (!db_ || !db_->attachment()) throw FbError(QStringLiteral("La base de datos no está conectada"));
    protegido([&] {
        Estado st;
        IXpbBuilder* tpb = util()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0);
        switch (modo_) {
        case Modo::LecturaEscritura:
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
            tpb->insertTag(&st, isc_tpb_write);
            tpb->insertTag(&st, isc_tpb_wait);
            tpb->insertInt(&st, isc_tpb_lock_timeout, espera_);
            break;
        case Modo::SoloLectura:
            tpb->insertTag(&st, isc_tpb_read_committed);
            tpb->insertTag(&st, isc_tpb_rec_version);
            tpb->insertTag(&st, isc_tpb_read);
            break;
        case Modo::Instantanea:
            tpb->insertTag(&st, isc_tpb_concurrency);
            tpb->insertTag(&st, isc_tpb_write);
            tpb->insertTag(&st, isc_tpb_wait);
            tpb->insertInt(&st, isc_tpb_lock_timeout, espera_);
            break;
        }
        try {
            tra_ = db_->attachment()->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st));
        } catch (...) {
            tpb->dispose();
            throw;
        }
        tpb->dispose();
    });
}

void FbTransaction::commit()
{
    if (!tra_) return;
    for (FbQuery* q : consultas_) q->close();
    protegido([&] {
        Estado st;
        tra_->commit(&st);
    });
    tra_ = nullptr;
}

void FbTransaction::commitRetaining()
{
    if (!tra_) return;
    protegido([&] {
        Estado st;
        tra_->commitRetaining(&st);
    });
}

void FbTransaction::rollback()
{
    if (!tra_) return;
    for (FbQuery* q : consultas_) q->close();
    ITransaction* t = tra_;
    tra_ = nullptr;
    try {
        protegido([&] {
            Estado st;
            t->rollback(&st);
        });
    } catch (...) {
        t->release();
        throw;
    }
}

void FbTransaction::deshaceSinFallar() noexcept
{
    try {
        rollback();
    } catch (...) {
        // the transaction is released either way; the caller's error is the one that counts
    }
}

// ---------------------------------------------------------------- FbValor

QString FbValor::asString() const
{
    if (isNull()) return QString();
    switch (v_.typeId()) {
    case QMetaType::QByteArray: return QString::fromLatin1(v_.toByteArray());
    case QMetaType::Double: return QString::number(v_.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return v_.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    default: return v_.toString();
    }
}

int FbValor::asInteger() const { return static_cast<int>(asInt64()); }

qint64 FbValor::asInt64() const
{
    if (isNull()) return 0;
    if (v_.typeId() == QMetaType::Double) return static_cast<qint64>(std::llround(v_.toDouble()));
    if (v_.typeId() == QMetaType::QString) {
        bool ok = false;
        const QString s = v_.toString().trimmed();
        qint64 n = s.toLongLong(&ok);
        if (ok) return n;
        const double d = s.toDouble(&ok);
        return ok ? static_cast<qint64>(std::llround(d)) : 0;
    }
    return v_.toLongLong();
}

double FbValor::asDouble() const
{
    if (isNull()) return 0.0;
    if (v_.typeId() == QMetaType::QString) return v_.toString().trimmed().toDouble();
    return v_.toDouble();
}

QDateTime FbValor::asDateTime() const
{
    if (isNull()) return QDateTime();
    return v_.toDateTime();
}

QByteArray FbValor::asBytes() const
{
    if (isNull()) return QByteArray();
    if (v_.typeId() == QMetaType::QString) return v_.toString().toLatin1();
    return v_.toByteArray();
}

bool FbValor::asBoolean() const
{
    if (isNull()) return false;
    if (v_.typeId() == QMetaType::QString) {
        const QString s = v_.toString().trimmed().toUpper();
        return s == "1" || s.startsWith('S') || s.startsWith('T') || s.startsWith('Y');
    }
    return v_.toBool();
}

// ---------------------------------------------------------------- FbQuery

struct FbQuery::Cursor {
    IResultSet* rs = nullptr;
    IMessageMetadata* salida = nullptr;
    std::vector<unsigned char> buffer;
    ~Cursor() { libera(); }
    void libera()
    {
        if (rs) {
            CheckStatusWrapper st(maestro()->getStatus());
            rs->close(&st);
            if (st.getState() & IStatus::STATE_ERRORS) rs->release();
            st.dispose();
            rs = nullptr;
        }
        if (salida) {
            salida->release();
            salida = nullptr;
        }
    }
};

FbQuery::FbQuery(FbDatabase& db, FbTransaction* tr) : db_(&db), tr_(nullptr)
{
    setTransaction(tr);
}

FbQuery::~FbQuery()
{
    close();
    unprepare();
    if (tr_) {
        auto& v = tr_->consultas_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

FbTransaction& FbQuery::transaction() const
{
    // The default transaction may have been replaced when the database reconnected.
    if (!tr_) const_cast<FbQuery*>(this)->setTransaction(nullptr);
    return *tr_;
}

void FbQuery::setTransaction(FbTransaction* tr)
{
    if (tr == tr_ && tr) return;
    close();
    if (tr_) {
        auto& v = tr_->consultas_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    tr_ = tr ? tr : &db_->defaultTransaction();
    tr_->consultas_.push_back(this);
}

void FbQuery::setSQL(const QString& sql)
{
    if (sql == sql_ && !sqlMotor_.isEmpty()) return;
    close();
    unprepare();
    sql_ = sql;
    parsea();
}

void FbQuery::setParamCheck(bool on)
{
    if (paramCheck_ == on) return;
    paramCheck_ = on;
    close();
    unprepare();
    parsea();
}

namespace {
bool esCuerpoPsql(const QString& sql)
{
    // Procedure and trigger bodies use ":variable" for their own variables.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(create\\s+or\\s+alter|create|alter|recreate)\\s+(procedure|trigger)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}
}  // namespace

void FbQuery::parsea()
{
    // Keep the values of parameters whose names survive the new text.
    QHash<QString, QVariant> previos;
    for (const FbParam& p : params_) previos.insert(p.nombre_, p.v_);
    params_.clear();
    posiciones_.clear();
    if (!paramCheck_ || esCuerpoPsql(sql_)) {
        sqlMotor_ = sql_;
        return;
    }
    QString salida;
    salida.reserve(sql_.size());
    const int n = sql_.size();
    for (int i = 0; i < n;) {
        const QChar c = sql_[i];
        if (c == '\'' || c == '"') {
            // a quoted literal (or dialect-1 string in double quotes): copied untouched
            const int inicio = i++;
            while (i < n) {
                if (sql_[i] == c) {
                    if (i + 1 < n && sql_[i + 1] == c) { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            salida += sql_.mid(inicio, i - inicio);
        } else if (c == '-' && i + 1 < n && sql_[i + 1] == '-') {
            const int fin = sql_.indexOf('\n', i);
            const int hasta = fin < 0 ? n : fin;
            salida += sql_.mid(i, hasta - i);
            i = hasta;
        } else if (c == '/' && i + 1 < n && sql_[i + 1] == '*') {
            const int fin = sql_.indexOf(QStringLiteral("*/"), i + 2);
            const int hasta = fin < 0 ? n : fin + 2;
            salida += sql_.mid(i, hasta - i);
            i = hasta;
        } else if (c == ':' && i + 1 < n && (sql_[i + 1].isLetter() || sql_[i + 1] == '_')) {
            int j = i + 1;
            while (j < n && (sql_[j].isLetterOrNumber() || sql_[j] == '_' || sql_[j] == '$')) ++j;
            const QString nombre = sql_.mid(i + 1, j - i - 1).toUpper();
            int idx = -1;
            for (int k = 0; k < static_cast<int>(params_.size()); ++k)
                if (params_[k].nombre_ == nombre) { idx = k; break; }
            if (idx < 0) {
                FbParam p;
                p.nombre_ = nombre;
                if (previos.contains(nombre)) p.v_ = previos.value(nombre);
                params_.push_back(p);
                idx = static_cast<int>(params_.size()) - 1;
            }
            posiciones_.push_back(idx);
            salida += '?';
            i = j;
        } else {
            salida += c;
            ++i;
        }
    }
    sqlMotor_ = salida;
}

FbParam& FbQuery::paramByName(const QString& nombre)
{
    const QString n = nombre.toUpper();
    for (FbParam& p : params_)
        if (p.nombre_ == n) return p;
    throw FbError(QStringLiteral("El parámetro %1 no existe en la consulta").arg(nombre));
}

bool FbQuery::hasParam(const QString& nombre) const
{
    const QString n = nombre.toUpper();
    return std::any_of(params_.begin(), params_.end(), [&](const FbParam& p) { return p.nombre_ == n; });
}

void FbQuery::clearParams()
{
    for (FbParam& p : params_) p.setNull();
}

void FbQuery::prepare()
{
    if (stmt_) return;
    if (!db_->attachment()) throw FbError(QStringLiteral("La base de datos no está conectada"));
    FbTransaction& tr = transaction();
    tr.asegura();
    const QByteArray texto = latin1(sqlMotor_);
    protegido([&] {
        Estado st;
        stmt_ = db_->attachment()->prepare(&st, tr.handle(), 0, texto.constData(), 1,
                                           IStatement::PREPARE_PREFETCH_METADATA);
    });
}

void FbQuery::preparaSiHaceFalta()
{
    if (!stmt_) prepare();
}

void FbQuery::unprepare()
{
    if (!stmt_) return;
    CheckStatusWrapper st(maestro()->getStatus());
    stmt_->free(&st);
    if (st.getState() & IStatus::STATE_ERRORS) stmt_->release();
    st.dispose();
    stmt_ = nullptr;
}

// Builds the input message: each parameter's declared type is coerced to the C++ type
// of its value so the engine does the conversion.
std::vector<unsigned char> FbQuery::bindParams(void*& metadataSalida)
{
    metadataSalida = nullptr;
    std::vector<unsigned char> buffer;
    return protegido([&]() -> std::vector<unsigned char> {
        Estado st;
        IMessageMetadata* declarada = stmt_->getInputMetadata(&st);
        const unsigned cuenta = declarada->getCount(&st);
        if (cuenta == 0) {
            declarada->release();
            return {};
        }
        IMetadataBuilder* b = declarada->getBuilder(&st);
        std::vector<QByteArray> textos(cuenta);
        std::vector<bool> esBlob(cuenta, false);
        for (unsigned i = 0; i < cuenta; ++i) {
            const FbParam& p = params_.at(posiciones_.at(i));
            const unsigned tipo = declarada->getType(&st, i);
            const QVariant& v = p.variant();
            if (tipo == SQL_BLOB) {
                esBlob[i] = true;
                continue;
            }
            if (p.isNull()) continue;
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Short:
            case QMetaType::Bool:
                b->setType(&st, i, SQL_INT64);
                b->setScale(&st, i, 0);
                b->setLength(&st, i, sizeof(ISC_INT64));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                b->setType(&st, i, SQL_DOUBLE);
                b->setScale(&st, i, 0);
                b->setLength(&st, i, sizeof(double));
                break;
            case QMetaType::QDateTime:
            case QMetaType::QDate:
                b->setType(&st, i, SQL_TIMESTAMP);
                b->setLength(&st, i, sizeof(ISC_TIMESTAMP));
                break;
            case QMetaType::QByteArray:
                textos[i] = v.toByteArray();
                b->setType(&st, i, SQL_VARYING);
                b->setLength(&st, i, std::max<unsigned>(1, textos[i].size()));
                b->setCharSet(&st, i, 1);  // OCTETS
                break;
            default:
                textos[i] = v.toString().toLatin1();
                b->setType(&st, i, SQL_VARYING);
                b->setLength(&st, i, std::max<unsigned>(1, textos[i].size()));
                break;
            }
        }
        IMessageMetadata* meta = b->getMetadata(&st);
        b->release();
        declarada->release();
        buffer.assign(meta->getMessageLength(&st), 0);
        for (unsigned i = 0; i < cuenta; ++i) {
            const FbParam& p = params_.at(posiciones_.at(i));
            unsigned char* dato = buffer.data() + meta->getOffset(&st, i);
            short* nulo = reinterpret_cast<short*>(buffer.data() + meta->getNullOffset(&st, i));
            if (p.isNull()) {
                *nulo = -1;
                continue;
            }
            *nulo = 0;
            const QVariant& v = p.variant();
            if (esBlob[i]) {
                const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray()
                                                                             : v.toString().toLatin1();
                ISC_QUAD id;
                IBlob* blob = db_->attachment()->createBlob(&st, transaction().handle(), &id, 0, nullptr);
                for (qsizetype pos = 0; pos < bytes.size(); pos += 32768) {
                    const unsigned trozo = static_cast<unsigned>(std::min<qsizetype>(32768, bytes.size() - pos));
                    blob->putSegment(&st, trozo, bytes.constData() + pos);
                }
                blob->close(&st);
                std::memcpy(dato, &id, sizeof id);
                continue;
            }
            switch (meta->getType(&st, i)) {
            case SQL_INT64: {
                const ISC_INT64 n = v.typeId() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toLongLong();
                std::memcpy(dato, &n, sizeof n);
                break;
            }
            case SQL_DOUBLE: {
                const double d = v.toDouble();
                std::memcpy(dato, &d, sizeof d);
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0))
                                                                    : v.toDateTime();
                ISC_TIMESTAMP ts;
                aIsc(dt, ts.timestamp_date, ts.timestamp_time);
                std::memcpy(dato, &ts, sizeof ts);
                break;
            }
            case SQL_VARYING: {
                const unsigned short largo = static_cast<unsigned short>(textos[i].size());
                std::memcpy(dato, &largo, sizeof largo);
                std::memcpy(dato + sizeof largo, textos[i].constData(), largo);
                break;
            }
            default: break;
            }
        }
        metadataSalida = meta;
        return buffer;
    });
}

namespace {

QVariant leeBlob(IAttachment* att, ITransaction* tra, ISC_QUAD id, bool texto)
{
    Estado st;
    IBlob* blob = att->openBlob(&st, tra, &id, 0, nullptr);
    QByteArray datos;
    char trozo[32768];
    for (;;) {
        unsigned leidos = 0;
        const int r = blob->getSegment(&st, sizeof trozo, trozo, &leidos);
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
            datos.append(trozo, leidos);
            continue;
        }
        break;
    }
    blob->close(&st);
    if (texto) return QString::fromLatin1(datos);
    return datos;
}

QVariant leeValor(IMessageMetadata* meta, unsigned i, const unsigned char* buffer, IAttachment* att,
                  ITransaction* tra)
{
    Estado st;
    const short nulo = *reinterpret_cast<const short*>(buffer + meta->getNullOffset(&st, i));
    if (nulo) return QVariant();
    const unsigned char* dato = buffer + meta->getOffset(&st, i);
    const unsigned tipo = meta->getType(&st, i);
    const int escala = meta->getScale(&st, i);
    auto conEscala = [escala](qint64 n) -> QVariant {
        if (escala == 0) return n;
        double d = static_cast<double>(n);
        for (int k = 0; k < -escala; ++k) d /= 10.0;
        return d;
    };
    switch (tipo) {
    case SQL_TEXT: {
        const unsigned largo = meta->getLength(&st, i);
        if (meta->getCharSet(&st, i) == 1) return QByteArray(reinterpret_cast<const char*>(dato), largo);
        return QString::fromLatin1(reinterpret_cast<const char*>(dato), largo);
    }
    case SQL_VARYING: {
        unsigned short largo;
        std::memcpy(&largo, dato, sizeof largo);
        const char* p = reinterpret_cast<const char*>(dato + sizeof largo);
        if (meta->getCharSet(&st, i) == 1) return QByteArray(p, largo);
        return QString::fromLatin1(p, largo);
    }
    case SQL_SHORT: {
        short n;
        std::memcpy(&n, dato, sizeof n);
        return conEscala(n);
    }
    case SQL_LONG: {
        ISC_LONG n;
        std::memcpy(&n, dato, sizeof n);
        return conEscala(n);
    }
    case SQL_INT64: {
        ISC_INT64 n;
        std::memcpy(&n, dato, sizeof n);
        return conEscala(n);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, dato, sizeof f);
        return static_cast<double>(f);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        std::memcpy(&d, dato, sizeof d);
        return d;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, dato, sizeof ts);
        return desdeIsc(ts.timestamp_date, ts.timestamp_time);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, dato, sizeof d);
        return desdeIsc(d, 0);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, dato, sizeof t);
        return QTime(0, 0).addMSecs(static_cast<int>(t / 10));
    }
    case SQL_BOOLEAN: return *dato != 0;
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, dato, sizeof id);
        return leeBlob(att, tra, id, meta->getSubType(&st, i) == 1);
    }
    default: return QVariant();
    }
}

}  // namespace

namespace {
struct LiberaMetadatos {
    void operator()(IMessageMetadata* m) const
    {
        if (m) m->release();
    }
};
using Metadatos = std::unique_ptr<IMessageMetadata, LiberaMetadatos>;
}  // namespace

void FbQuery::execute()
{
    close();
    FbTransaction& tr = transaction();
    tr.asegura();
    preparaSiHaceFalta();
    afectadas_ = 0;
    void* meta = nullptr;
    std::vector<unsigned char> entrada = bindParams(meta);
    const Metadatos metaIn(static_cast<IMessageMetadata*>(meta));
    IMessageMetadata* in = metaIn.get();
    protegido([&] {
        Estado st;
        const unsigned tipo = stmt_->getType(&st);
        if (tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd) {
            // a select run as a statement: open it instead so its rows are readable
            throw FbError(QStringLiteral("execute() recibió una consulta: use open()"));
        }
        const Metadatos metaOut(stmt_->getOutputMetadata(&st));
        IMessageMetadata* out = metaOut.get();
        std::vector<unsigned char> salida(out->getCount(&st) ? out->getMessageLength(&st) : 0);
        stmt_->execute(&st, tr.handle(), in, entrada.empty() ? nullptr : entrada.data(),
                       salida.empty() ? nullptr : out, salida.empty() ? nullptr : salida.data());
        afectadas_ = static_cast<int>(stmt_->getAffectedRecords(&st));
        filas_.clear();
        nombresCampo_.clear();
        if (!salida.empty()) {
            const unsigned n = out->getCount(&st);
            std::vector<FbField> fila(n);
            for (unsigned i = 0; i < n; ++i) {
                nombresCampo_ << QString::fromLatin1(out->getAlias(&st, i)).trimmed().toUpper();
                fila[i].nombre_ = nombresCampo_.last();
                fila[i].v_ = leeValor(out, i, salida.data(), db_->attachment(), tr.handle());
            }
            filas_.push_back(std::move(fila));
            actual_ = 0;
        }
    });
}

void FbQuery::open()
{
    close();
    FbTransaction& tr = transaction();
    tr.asegura();
    preparaSiHaceFalta();
    void* meta = nullptr;
    std::vector<unsigned char> entrada = bindParams(meta);
    const Metadatos metaIn(static_cast<IMessageMetadata*>(meta));
    IMessageMetadata* in = metaIn.get();
    protegido([&] {
        Estado st;
        auto c = std::make_unique<Cursor>();
        c->salida = stmt_->getOutputMetadata(&st);
        c->buffer.assign(c->salida->getMessageLength(&st), 0);
        c->rs = stmt_->openCursor(&st, tr.handle(), in, entrada.empty() ? nullptr : entrada.data(),
                                  c->salida, 0);
        nombresCampo_.clear();
        const unsigned n = c->salida->getCount(&st);
        for (unsigned i = 0; i < n; ++i)
            nombresCampo_ << QString::fromLatin1(c->salida->getAlias(&st, i)).trimmed().toUpper();
        cursor_ = std::move(c);
    });
    filas_.clear();
    actual_ = 0;
    abierta_ = true;
    finCursor_ = false;
    traeFila();
}

bool FbQuery::traeFila()
{
    if (finCursor_ || !cursor_) return false;
    return protegido([&] {
        Estado st;
        if (cursor_->rs->fetchNext(&st, cursor_->buffer.data()) != IStatus::RESULT_OK) {
            finCursor_ = true;
            cursor_->libera();
            return false;
        }
        const unsigned n = cursor_->salida->getCount(&st);
        std::vector<FbField> fila(n);
        for (unsigned i = 0; i < n; ++i) {
            fila[i].nombre_ = nombresCampo_.at(static_cast<int>(i));
            fila[i].v_ = leeValor(cursor_->salida, i, cursor_->buffer.data(), db_->attachment(),
                                  transaction().handle());
        }
        filas_.push_back(std::move(fila));
        return true;
    });
}

void FbQuery::close()
{
    cursor_.reset();
    finCursor_ = true;
    abierta_ = false;
    filas_.clear();
    actual_ = 0;
}

bool FbQuery::eof() const { return actual_ >= static_cast<int>(filas_.size()); }

void FbQuery::next()
{
    if (actual_ >= static_cast<int>(filas_.size())) return;
    ++actual_;
    if (actual_ == static_cast<int>(filas_.size())) traeFila();
}

void FbQuery::prior()
{
    if (actual_ > 0) --actual_;
}

void FbQuery::first() { actual_ = 0; }

void FbQuery::fetchAll()
{
    while (traeFila()) {
    }
}

void FbQuery::last()
{
    fetchAll();
    actual_ = filas_.empty() ? 0 : static_cast<int>(filas_.size()) - 1;
}

int FbQuery::recordCount()
{
    fetchAll();
    return static_cast<int>(filas_.size());
}

void FbQuery::setRecNo(int fila)
{
    while (fila >= static_cast<int>(filas_.size()) && traeFila()) {
    }
    actual_ = std::clamp(fila, 0, static_cast<int>(filas_.size()));
}

bool FbQuery::isEmpty() { return filas_.empty() && !traeFila(); }

bool FbQuery::hasField(const QString& nombre) const
{
    return nombresCampo_.contains(nombre.toUpper());
}

const FbField& FbQuery::fieldByName(const QString& nombre) const
{
    const int i = nombresCampo_.indexOf(nombre.toUpper());
    if (i < 0) throw FbError(QStringLiteral("El campo %1 no existe en la consulta").arg(nombre));
    return field(i);
}

const FbField& FbQuery::field(int i) const
{
    if (actual_ < 0 || actual_ >= static_cast<int>(filas_.size())) {
        // past the end (or nothing fetched): a null value with the field's name
        const_cast<FbField&>(vacio_).nombre_ = nombresCampo_.value(i);
        const_cast<FbField&>(vacio_).v_ = QVariant();
        return vacio_;
    }
    return filas_[actual_].at(i);
}

// ---------------------------------------------------------------- services manager

#include "platform/db/FbServicio.h"

#include <QFile>
#include <QFileInfo>

namespace fbservicio {

namespace {

struct Destino {
    bool local = true;
    QString servidor;  // "host" or "host/port"
    QString archivo;
};

Destino destinoDe(const QString& nombre)
{
    Destino d;
    d.local = FbDatabase::esLocal(nombre);
    d.archivo = FbDatabase::archivo(nombre);
    if (!d.local) d.servidor = nombre.left(nombre.indexOf(QLatin1Char(':')));
    return d;
}

class Servicio {
public:
    explicit Servicio(const Destino& d)
    {
        const FbCuenta cuenta = FbCuenta::administrador();
        const QByteArray nombre =
            latin1(d.local ? QStringLiteral("service_mgr") : d.servidor + QStringLiteral(":service_mgr"));
        protegido([&] {
            Estado st;
            IXpbBuilder* spb = util()->getXpbBuilder(&st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
            struct Libera {
                IXpbBuilder* b;
                ~Libera() { b->dispose(); }
            } libera{spb};
            spb->insertString(&st, isc_spb_user_name, latin1(cuenta.usuario).constData());
            if (!d.local && !cuenta.clave.isEmpty())
                spb->insertString(&st, isc_spb_password, cuenta.clave.toUtf8().constData());
            // A local file goes to the embedded engine, as FbDatabase opens it.
            if (d.local) spb->insertString(&st, isc_spb_config, "Providers=Engine12");
            svc_ = proveedor()->attachServiceManager(&st, nombre.constData(), spb->getBufferLength(&st),
                                                      spb->getBuffer(&st));
        });
    }
    ~Servicio()
    {
        if (!svc_) return;
        CheckStatusWrapper st(maestro()->getStatus());
        svc_->detach(&st);
        if (st.getState() & IStatus::STATE_ERRORS) svc_->release();
        st.dispose();
    }

    void inicia(const std::function<void(IXpbBuilder*, ThrowStatusWrapper*)>& arma)
    {
        protegido([&] {
            Estado st;
            IXpbBuilder* b = util()->getXpbBuilder(&st, IXpbBuilder::SPB_START, nullptr, 0);
            struct Libera {
                IXpbBuilder* b;
                ~Libera() { b->dispose(); }
            } libera{b};
            arma(b, &st);
            svc_->start(&st, b->getBufferLength(&st), b->getBuffer(&st));
        });
    }

    // Reads the engine's report line by line until the service ends.
    void sigue(const Avance& avance)
    {
        const unsigned char pide[] = {isc_info_svc_line};
        std::vector<unsigned char> buffer(32 * 1024);
        for (;;) {
            protegido([&] {
                Estado st;
                svc_->query(&st, 0, nullptr, sizeof pide, pide, static_cast<unsigned>(buffer.size()),
                            buffer.data());
            });
            const unsigned char* p = buffer.data();
            if (*p != isc_info_svc_line) return;
            ++p;
            const int largo = static_cast<int>(isc_portable_integer(p, 2));
            p += 2;
            if (largo == 0) return;  // the service has ended
            const QString linea = QString::fromLatin1(reinterpret_cast<const char*>(p), largo);
            if (avance && !avance(linea)) throw FbError(QStringLiteral("Proceso cancelado por el usuario"));
        }
    }

private:
    IService* svc_ = nullptr;
};

}  // namespace

void respalda(const QString& baseDatos, const QString& archivoRespaldo, const Avance& avance)
{
    const Destino d = destinoDe(baseDatos);
    Servicio s(d);
    s.inicia([&](IXpbBuilder* b, ThrowStatusWrapper* st) {
        b->insertTag(st, isc_action_svc_backup);
        b->insertString(st, isc_spb_dbname, latin1(d.archivo).constData());
        b->insertString(st, isc_spb_bkp_file, latin1(archivoRespaldo).constData());
        b->insertTag(st, isc_spb_verbose);
    });
    s.sigue(avance);
}

void restaura(const QString& archivoRespaldo, const QString& baseDatos, bool reemplaza,
              const Avance& avance)
{
    const Destino d = destinoDe(baseDatos);
    Servicio s(d);
    s.inicia([&](IXpbBuilder* b, ThrowStatusWrapper* st) {
        b->insertTag(st, isc_action_svc_restore);
        b->insertString(st, isc_spb_bkp_file, latin1(archivoRespaldo).constData());
        b->insertString(st, isc_spb_dbname, latin1(d.archivo).constData());
        b->insertInt(st, isc_spb_options, reemplaza ? isc_spb_res_replace : isc_spb_res_create);
        b->insertTag(st, isc_spb_verbose);
    });
    s.sigue(avance);
}

QString respaldaYRestaura(const QString& baseDatos, const Avance& avance)
{
    const Destino d = destinoDe(baseDatos);
    const QString respaldo = d.archivo + QStringLiteral(".respaldo.fbk");
    if (!d.local) {
        respalda(baseDatos, respaldo, avance);
        restaura(respaldo, baseDatos, true, avance);
        return respaldo;
    }
    const QString nuevo = d.archivo + QStringLiteral(".restaurada");
    const QString anterior = d.archivo + QStringLiteral(".anterior");
    QFile::remove(respaldo);
    QFile::remove(nuevo);
    try {
        respalda(baseDatos, respaldo, avance);
        restaura(respaldo, nuevo, false, avance);
    } catch (...) {
        // The database itself was never touched.
        QFile::remove(respaldo);
        QFile::remove(nuevo);
        throw;
    }
    // The same permissions as the file it replaces: other users of this machine may
    // share it.
    QFile::setPermissions(nuevo, QFileInfo(d.archivo).permissions());
    QFile::remove(anterior);
    if (!QFile::rename(d.archivo, anterior)) {
        QFile::remove(respaldo);
        QFile::remove(nuevo);
        throw FbError(QStringLiteral("No se pudo apartar el archivo %1").arg(d.archivo));
    }
    if (!QFile::rename(nuevo, d.archivo)) {
        QFile::rename(anterior, d.archivo);
        QFile::remove(respaldo);
        QFile::remove(nuevo);
        throw FbError(QStringLiteral("No se pudo poner la base restaurada en lugar de %1").arg(d.archivo));
    }
    // What the clean-up is for: the old file, with the old record versions, goes.
    QFile::remove(anterior);
    QFile::remove(respaldo);
    return QString();
}

}  // namespace fbservicio
