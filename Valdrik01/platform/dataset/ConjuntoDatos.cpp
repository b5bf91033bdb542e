#include "platform/dataset/ConjuntoDatos.h"

#include "platform/db/FbDatabase.h"
#include "platform/grid/MascaraColumna.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace {

// Update and delete statements report the rows they reached; other statements
// (procedures, "update or insert", merges) are taken at their word.
bool cuentaFilas(const QString& sql)
{
    static const QRegularExpression inicio(
        QStringLiteral(R"(^(?:\s|/\*.*?\*/|--[^\n]*\n)*(update|delete)\b(?!\s+or\s+insert))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return inicio.match(sql).hasMatch();
}

}  // namespace

// ---------------------------------------------------------------- CampoDatos

QString CampoDatos::nombre() const { return conjunto_->fieldName(indice_); }
QVariant CampoDatos::valor() const { return conjunto_->leeCampo(indice_); }
QVariant CampoDatos::valorAnterior() const { return conjunto_->anteriorCampo(indice_); }
bool CampoDatos::isNull() const { return FbValor(valor()).isNull(); }
QString CampoDatos::asString() const { return FbValor(valor()).asString(); }
int CampoDatos::asInteger() const { return FbValor(valor()).asInteger(); }
qint64 CampoDatos::asInt64() const { return FbValor(valor()).asInt64(); }
double CampoDatos::asDouble() const { return FbValor(valor()).asDouble(); }
QDateTime CampoDatos::asDateTime() const { return FbValor(valor()).asDateTime(); }
bool CampoDatos::asBoolean() const { return FbValor(valor()).asBoolean(); }
void CampoDatos::set(const QVariant& v) { conjunto_->escribeCampo(indice_, v); }

// ---------------------------------------------------------------- ConjuntoDatos

ConjuntoDatos::ConjuntoDatos(FbDatabase& db, FbTransaction* tr, QObject* padre)
    : QObject(padre), db_(&db), tr_(tr)
{
}

ConjuntoDatos::~ConjuntoDatos() = default;

FbTransaction& ConjuntoDatos::transaction() const { return tr_ ? *tr_ : db_->defaultTransaction(); }

void ConjuntoDatos::setDatabase(FbDatabase& db, FbTransaction* tr)
{
    close();
    for (auto& q : q_) q.reset();
    db_ = &db;
    tr_ = tr;
}

void ConjuntoDatos::setSelectSQL(const QString& sql)
{
    sql_[Select] = sql;
    if (q_[Select]) q_[Select]->setSQL(sql);
}
void ConjuntoDatos::setRefreshSQL(const QString& sql)
{
    sql_[Refresh] = sql;
    if (q_[Refresh]) q_[Refresh]->setSQL(sql);
}
void ConjuntoDatos::setInsertSQL(const QString& sql)
{
    sql_[Insert] = sql;
    if (q_[Insert]) q_[Insert]->setSQL(sql);
}
void ConjuntoDatos::setModifySQL(const QString& sql)
{
    sql_[Modify] = sql;
    if (q_[Modify]) q_[Modify]->setSQL(sql);
}
void ConjuntoDatos::setDeleteSQL(const QString& sql)
{
    sql_[Delete] = sql;
    if (q_[Delete]) q_[Delete]->setSQL(sql);
}

FbQuery& ConjuntoDatos::consulta(Sentencia s)
{
    if (!q_[s]) {
        q_[s] = std::make_unique<FbQuery>(*db_, tr_);
        q_[s]->setSQL(sql_[s]);
    }
    return *q_[s];
}

FbParam& ConjuntoDatos::paramByName(const QString& nombre)
{
    return consulta(Select).paramByName(nombre);
}

bool ConjuntoDatos::puedeModificar() const
{
    return !sql_[Insert].trimmed().isEmpty() || !sql_[Modify].trimmed().isEmpty()
           || !sql_[Delete].trimmed().isEmpty();
}

void ConjuntoDatos::exigeActivo() const
{
    if (!active()) throw FbError(QStringLiteral("El conjunto de datos no está abierto"));
}

int ConjuntoDatos::indiceCampo(const QString& nombre) const
{
    const QString buscado = nombre.trimmed().toUpper();
    return campos_.indexOf(buscado);
}

CampoDatos ConjuntoDatos::fieldByName(const QString& nombre)
{
    const int i = indiceCampo(nombre);
    if (i < 0)
        throw FbError(QStringLiteral("El campo %1 no existe en el conjunto de datos").arg(nombre));
    return CampoDatos(this, i);
}

void ConjuntoDatos::cambiaEstado(Estado e)
{
    if (estado_ == e) return;
    estado_ = e;
    emit estadoCambiado();
}

void ConjuntoDatos::movido()
{
    if (controlesApagados_ == 0) emit registroCambiado();
    aviso(afterScroll);
}

void ConjuntoDatos::disableControls() { ++controlesApagados_; }

void ConjuntoDatos::enableControls()
{
    if (controlesApagados_ > 0 && --controlesApagados_ == 0) emit registroCambiado();
}

// --- open and close

void ConjuntoDatos::open()
{
    if (active()) return;
    FbQuery& q = consulta(Select);
    q.open();
    QStringList campos;
    for (int i = 0; i < q.fieldCount(); ++i) campos << q.fieldName(i);
    std::vector<QVector<QVariant>> filas;
    for (; !q.eof(); q.next()) {
        QVector<QVariant> fila(campos.size());
        for (int i = 0; i < campos.size(); ++i) fila[i] = q.field(i).variant();
        filas.push_back(std::move(fila));
    }
    q.close();
    emit antesDeReiniciar();
    campos_ = campos;
    filas_ = std::move(filas);
    buffer_.clear();
    actual_ = 0;
    bof_ = true;
    eof_ = filas_.empty();
    estado_ = Estado::Navegando;
    emit reiniciado();
    emit estadoCambiado();
    aviso(afterOpen);
    movido();
}

void ConjuntoDatos::close()
{
    if (!active()) return;
    emit antesDeReiniciar();
    filas_.clear();
    buffer_.clear();
    estado_ = Estado::Inactivo;
    actual_ = 0;
    bof_ = eof_ = true;
    emit reiniciado();
    emit estadoCambiado();
    if (controlesApagados_ == 0) emit registroCambiado();
}

// --- navigation

void ConjuntoDatos::asegura()
{
    if (editando()) post();
}

void ConjuntoDatos::first()
{
    exigeActivo();
    asegura();
    actual_ = 0;
    bof_ = true;
    eof_ = filas_.empty();
    movido();
}

void ConjuntoDatos::last()
{
    exigeActivo();
    asegura();
    actual_ = std::max(0, recordCount() - 1);
    eof_ = true;
    bof_ = filas_.empty();
    movido();
}

void ConjuntoDatos::next()
{
    exigeActivo();
    asegura();
    if (actual_ + 1 < recordCount()) {
        ++actual_;
        bof_ = eof_ = false;
        movido();
    } else {
        eof_ = true;
        bof_ = filas_.empty();
    }
}

void ConjuntoDatos::prior()
{
    exigeActivo();
    asegura();
    if (actual_ > 0) {
        --actual_;
        bof_ = eof_ = false;
        movido();
    } else {
        bof_ = true;
        eof_ = filas_.empty();
    }
}

void ConjuntoDatos::setRecNo(int n)
{
    exigeActivo();
    if (filas_.empty()) return;
    const int destino = std::clamp(n - 1, 0, recordCount() - 1);
    if (destino == actual_ && !editando()) {
        bof_ = eof_ = false;
        return;
    }
    asegura();
    actual_ = destino;
    bof_ = eof_ = false;
    movido();
}

int ConjuntoDatos::filaNueva() const
{
    if (estado_ != Estado::Insertando) return -1;
    return posicionNueva_ < 0 ? recordCount() : posicionNueva_;
}

bool ConjuntoDatos::locate(const QString& campo, const QVariant& valor)
{
    exigeActivo();
    const int i = indiceCampo(campo);
    if (i < 0)
        throw FbError(QStringLiteral("El campo %1 no existe en el conjunto de datos").arg(campo));
    asegura();
    const bool nulo = !valor.isValid() || valor.isNull();
    for (int f = 0; f < recordCount(); ++f) {
        const QVariant& v = filas_[f][i];
        const bool vNulo = !v.isValid() || v.isNull();
        if (nulo ? vNulo : (!vNulo && comparaValores(v, valor) == 0)) {
            actual_ = f;
            bof_ = eof_ = false;
            movido();
            return true;
        }
    }
    return false;
}

void ConjuntoDatos::ordena(const QString& campo, bool descendente)
{
    exigeActivo();
    const int i = indiceCampo(campo);
    if (i < 0)
        throw FbError(QStringLiteral("El campo %1 no existe en el conjunto de datos").arg(campo));
    asegura();
    std::vector<int> orden(filas_.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        const int r = comparaValores(filas_[a][i], filas_[b][i]);
        return descendente ? r > 0 : r < 0;
    });
    emit antesDeReiniciar();
    std::vector<QVector<QVariant>> nuevas;
    nuevas.reserve(filas_.size());
    int nuevoActual = 0;
    for (int k = 0; k < static_cast<int>(orden.size()); ++k) {
        if (orden[k] == actual_) nuevoActual = k;
        nuevas.push_back(std::move(filas_[orden[k]]));
    }
    filas_ = std::move(nuevas);
    actual_ = nuevoActual;
    emit reiniciado();
}

// --- fields

QVariant ConjuntoDatos::leeCampo(int i) const
{
    if (editando()) return buffer_.value(i);
    if (!active() || filas_.empty()) return QVariant();
    return filas_[actual_].value(i);
}

QVariant ConjuntoDatos::anteriorCampo(int i) const
{
    if (estado_ == Estado::Insertando || !active() || filas_.empty()) return QVariant();
    return filas_[actual_].value(i);
}

void ConjuntoDatos::escribeCampo(int i, const QVariant& v)
{
    if (!editando())
        throw FbError(
            QStringLiteral("No se puede asignar %1: el conjunto de datos no está en edición")
                .arg(fieldName(i)));
    buffer_[i] = v;
    emit campoCambiado(i);
    if (estado_ == Estado::Editando) emit filaCambiada(actual_);
}

QVariant ConjuntoDatos::valor(int fila, int campo) const
{
    if (fila < 0 || fila >= recordCount() || campo < 0 || campo >= fieldCount()) return QVariant();
    if (estado_ == Estado::Editando && fila == actual_) return buffer_.value(campo);
    return filas_[fila].value(campo);
}

// --- changes

void ConjuntoDatos::edit()
{
    exigeActivo();
    if (editando()) return;
    if (filas_.empty()) {
        append();
        return;
    }
    if (!puedeModificar())
        throw FbError(
            QStringLiteral("No se puede modificar: el conjunto de datos es de sólo lectura"));
    aviso(beforeEdit);
    buffer_ = filas_[actual_];
    cambiaEstado(Estado::Editando);
    aviso(afterEdit);
}

void ConjuntoDatos::append()
{
    exigeActivo();
    asegura();
    if (!puedeModificar())
        throw FbError(
            QStringLiteral("No se puede agregar: el conjunto de datos es de sólo lectura"));
    aviso(beforeInsert);
    buffer_ = QVector<QVariant>(fieldCount());
    posicionNueva_ = -1;
    cambiaEstado(Estado::Insertando);
    aviso(onNewRecord);
    if (controlesApagados_ == 0) emit registroCambiado();
    aviso(afterInsert);
}

void ConjuntoDatos::insert()
{
    exigeActivo();
    asegura();
    if (!puedeModificar())
        throw FbError(
            QStringLiteral("No se puede agregar: el conjunto de datos es de sólo lectura"));
    aviso(beforeInsert);
    buffer_ = QVector<QVariant>(fieldCount());
    posicionNueva_ = filas_.empty() ? -1 : actual_;
    cambiaEstado(Estado::Insertando);
    aviso(onNewRecord);
    if (controlesApagados_ == 0) emit registroCambiado();
    aviso(afterInsert);
}

void ConjuntoDatos::enlaza(FbQuery& q, const QVector<QVariant>& actual,
                           const QVector<QVariant>& anterior)
{
    for (int k = 0; k < q.paramCount(); ++k) {
        FbParam& p = q.param(k);
        const QString nombre = p.nombre().toUpper();
        bool viejo = nombre.startsWith(QLatin1String("OLD_"));
        int i = indiceCampo(viejo ? nombre.mid(4) : nombre);
        if (i < 0 && viejo) {  // a field that is itself called OLD_...
            i = indiceCampo(nombre);
            viejo = false;
        }
        if (i < 0)
            throw FbError(
                QStringLiteral(
                    "El parámetro :%1 no corresponde a ningún campo del conjunto de datos")
                    .arg(p.nombre()));
        p.set(viejo ? anterior.value(i) : actual.value(i));
    }
}

bool ConjuntoDatos::leeRegistro(const QVector<QVariant>& actual, const QVector<QVariant>& anterior,
                                QVector<QVariant>& destino)
{
    FbQuery& q = consulta(Refresh);
    enlaza(q, actual, anterior);
    q.open();
    if (q.eof()) {
        q.close();
        return false;
    }
    for (int k = 0; k < q.fieldCount(); ++k) {
        const int i = indiceCampo(q.fieldName(k));
        if (i >= 0) destino[i] = q.field(k).variant();
    }
    q.close();
    return true;
}

void ConjuntoDatos::ejecutaProtegido(const std::function<void()>& trabajo)
{
    FbTransaction& tr = transaction();
    const bool propia = !tr.inTransaction();
    tr.asegura();
    QString punto;
    if (!propia) {
        punto = QStringLiteral("VLD_CONJUNTO_%1").arg(++puntoGuardado_);
        db_->ejecuta(QStringLiteral("SAVEPOINT ") + punto, &tr);
    }
    try {
        trabajo();
    } catch (...) {
        // whatever the transaction held before this post stays; this post leaves nothing
        try {
            if (propia)
                tr.rollback();
            else
                db_->ejecuta(QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto, &tr);
        } catch (const FbError&) {
        }
        throw;
    }
    if (!propia) {
        try {
            db_->ejecuta(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(punto), &tr);
        } catch (const FbError&) {
        }
    }
}

void ConjuntoDatos::post()
{
    exigeActivo();
    if (!editando()) return;
    aviso(beforePost);
    const bool nuevo = estado_ == Estado::Insertando;
    const Sentencia s = nuevo ? Insert : Modify;
    if (sql_[s].trimmed().isEmpty())
        throw FbError(
            nuevo ? QStringLiteral(
                "No se puede agregar: el conjunto de datos no tiene sentencia de inserción")
                  : QStringLiteral("No se puede modificar: el conjunto de datos no tiene sentencia "
                                   "de modificación"));
    const QVector<QVariant> anterior = nuevo ? QVector<QVariant>(fieldCount()) : filas_[actual_];
    QVector<QVariant> fila = buffer_;
    ejecutaProtegido([&] {
        FbQuery& q = consulta(s);
        enlaza(q, fila, anterior);
        q.execute();
        if (!nuevo && cuentaFilas(sql_[s]) && q.rowsAffected() == 0)
            throw FbError(
                QStringLiteral("El registro ya no existe o fue cambiado por otro usuario: "
                               "no se grabaron los cambios"));
        if (!sql_[Refresh].trimmed().isEmpty()) leeRegistro(fila, anterior, fila);
    });
    buffer_.clear();
    if (nuevo) {
        const int pos = posicionNueva_ < 0 ? recordCount() : posicionNueva_;
        emit antesDeInsertar(pos);
        filas_.insert(filas_.begin() + pos, fila);
        actual_ = pos;
        emit insertada(pos);
    } else {
        filas_[actual_] = fila;
        emit filaCambiada(actual_);
    }
    bof_ = eof_ = false;
    cambiaEstado(Estado::Navegando);
    if (controlesApagados_ == 0) emit registroCambiado();
    aviso(afterPost);
}

void ConjuntoDatos::cancel()
{
    if (!editando()) return;
    aviso(beforeCancel);
    const bool estaba = estado_ == Estado::Editando;
    buffer_.clear();
    cambiaEstado(Estado::Navegando);
    if (estaba) emit filaCambiada(actual_);
    if (controlesApagados_ == 0) emit registroCambiado();
    aviso(afterCancel);
}

void ConjuntoDatos::refresh()
{
    exigeActivo();
    asegura();
    if (filas_.empty()) return;
    if (sql_[Refresh].trimmed().isEmpty())
        throw FbError(
            QStringLiteral("El conjunto de datos no tiene sentencia para releer el registro"));
    QVector<QVariant> fila = filas_[actual_];
    if (!leeRegistro(fila, fila, fila)) return;
    filas_[actual_] = fila;
    emit filaCambiada(actual_);
    if (controlesApagados_ == 0) emit registroCambiado();
}

void ConjuntoDatos::remove()
{
    exigeActivo();
    if (estado_ == Estado::Insertando) {
        cancel();
        return;
    }
    if (filas_.empty())
        throw FbError(
            QStringLiteral("El conjunto de datos está vacío: no hay registro que eliminar"));
    if (sql_[Delete].trimmed().isEmpty())
        throw FbError(QStringLiteral(
            "No se puede eliminar: el conjunto de datos no tiene sentencia de borrado"));
    aviso(beforeDelete);
    const QVector<QVariant> fila = filas_[actual_];
    ejecutaProtegido([&] {
        FbQuery& q = consulta(Delete);
        enlaza(q, fila, fila);
        q.execute();
        if (cuentaFilas(sql_[Delete]) && q.rowsAffected() == 0)
            throw FbError(
                QStringLiteral("El registro ya no existe o fue cambiado por otro usuario: "
                               "no se eliminó"));
    });
    buffer_.clear();
    const int f = actual_;
    emit antesDeEliminar(f);
    filas_.erase(filas_.begin() + f);
    emit eliminada(f);
    actual_ = std::clamp(f, 0, std::max(0, recordCount() - 1));
    bof_ = eof_ = filas_.empty();
    cambiaEstado(Estado::Navegando);
    movido();
    aviso(afterDelete);
}
