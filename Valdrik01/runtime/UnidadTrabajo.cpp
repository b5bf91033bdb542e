#include "runtime/UnidadTrabajo.h"

#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QRandomGenerator>
#include <QThread>

ContextoDatos ContextoDatos::de(FbDatabase& baseDatos, Instalacion* instalacion)
{
    ContextoDatos c;
    c.baseDatos = &baseDatos;
    c.instalacion = instalacion ? instalacion : &instal;
    c.bitacora = DMValdrik ? DMValdrik->logActividad : nullptr;
    return c;
}

Instalacion& ContextoDatos::settings() const { return instalacion ? *instalacion : instal; }

QString ContextoDatos::tabla(const QString& codigo) const
{
    return settings().nombreTabla(codigo);
}

void ContextoDatos::registra(const QString& mensaje, const QString& fuente, int linea,
                             const QString& datos, int tipoDocto, const QString& serie,
                             int noDocto) const
{
    cLog* log = bitacora ? bitacora : (DMValdrik ? DMValdrik->logActividad : nullptr);
    if (!log) return;
    try {
        log->guardaRegistro(2, mensaje, fuente, linea, datos, tipoDocto, serie, noDocto);
    } catch (...) {
        // the log swallows its own failures; nothing of it may hide the caller's error
    }
}

QDateTime ContextoDatos::ahora() { return reloj::ahora(); }
QDate ContextoDatos::hoy() { return reloj::hoy(); }

// ---------------------------------------------------------------- UnidadTrabajo

UnidadTrabajo::UnidadTrabajo(FbDatabase& baseDatos) : UnidadTrabajo(ContextoDatos::de(baseDatos)) {}

UnidadTrabajo::UnidadTrabajo(const ContextoDatos& contexto) : contexto_(contexto), raiz_(this)
{
    if (!contexto_.baseDatos) throw FbError(QStringLiteral("Unidad de trabajo sin base de datos"));
    propiaTr_ = std::make_unique<FbTransaction>(*contexto_.baseDatos);
    propiaTr_->setEsperaBloqueo(contexto_.esperaBloqueo);
    tr_ = propiaTr_.get();
    tr_->start();
}

UnidadTrabajo::UnidadTrabajo(UnidadTrabajo& exterior)
    : contexto_(exterior.contexto_), raiz_(exterior.raiz_)
{
}

UnidadTrabajo::UnidadTrabajo(FbTransaction& externa, const ContextoDatos& contexto)
    : contexto_(contexto), raiz_(this), tr_(&externa), externa_(true)
{
    contexto_.baseDatos = &externa.database();
}

UnidadTrabajo::~UnidadTrabajo()
{
    qPunto_.reset();
    // Only the unit that began the transaction ends it; what it did not commit goes.
    if (propiaTr_) propiaTr_->deshaceSinFallar();
}

void UnidadTrabajo::commit()
{
    if (raiz_ != this || externa_) return;
    if (fallida_) {
        fallida_ = false;
        tr_->deshaceSinFallar();
        throw FbError(QStringLiteral(
            "La operación no se completó: una de sus partes falló y se deshizo todo"));
    }
    tr_->commit();
}

void UnidadTrabajo::deshace()
{
    if (raiz_ == this && !externa_) {
        fallida_ = false;
        tr_->deshaceSinFallar();
        return;
    }
    raiz_->fallida_ = true;
}

bool UnidadTrabajo::reintentable(const FbError& e)
{
    return e.esConflicto() || e.contiene(fbcodigo::deadlock) ||
           e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup);
}

void UnidadTrabajo::puntoGuardado(const QString& sql)
{
    UnidadTrabajo& r = *raiz_;
    if (!r.qPunto_) r.qPunto_ = std::make_unique<FbQuery>(baseDatos(), r.tr_);
    r.qPunto_->setTransaction(r.tr_);
    r.qPunto_->setSQL(sql);
    r.qPunto_->execute();
}

void UnidadTrabajo::ejecuta(const std::function<void()>& paso, bool conPuntoGuardado)
{
    transaccion().asegura();
    // A statement inside a step that is already being run: the outer step is the one
    // that is run again, from its savepoint, so attempts never multiply.
    if (raiz_->enPaso_ > 0) {
        paso();
        return;
    }
    struct EnPaso {
        int& n;
        explicit EnPaso(int& c) : n(c) { ++n; }
        ~EnPaso() { --n; }
    } enPaso(raiz_->enPaso_);
    const QString nombre = QStringLiteral("VLD_PASO_%1").arg(raiz_->puntos_);
    int esperas = 0;
    for (int intento = 1;; ++intento) {
        if (conPuntoGuardado) {
            puntoGuardado(QStringLiteral("savepoint ") + nombre);
            ++raiz_->puntos_;
        }
        try {
            paso();
            if (conPuntoGuardado) {
                --raiz_->puntos_;
                puntoGuardado(QStringLiteral("release savepoint ") + nombre + QStringLiteral(" only"));
            }
            return;
        } catch (const FbError& e) {
            if (conPuntoGuardado) {
                --raiz_->puntos_;
                try {
                    puntoGuardado(QStringLiteral("rollback to savepoint ") + nombre);
                    puntoGuardado(QStringLiteral("release savepoint ") + nombre + QStringLiteral(" only"));
                } catch (const FbError&) {
                    // the transaction itself is gone; the step's error is the one to report
                    throw e;
                }
            }
            if (!reintentable(e) || intento >= kIntentos) throw;
            // A row changed and committed by another workstation is worth many attempts; a
            // duplicate key is seen again at once when it is a real one (the other's insert
            // is already committed when it is reported), as is a row still held.
            if (!e.contiene(fbcodigo::update_conflict) && ++esperas >= kEsperas) throw;
            // A short random pause keeps two workstations from colliding in step again.
            QThread::msleep(QRandomGenerator::global()->bounded(1, 2 + 2 * intento));
        } catch (...) {
            if (conPuntoGuardado) {
                --raiz_->puntos_;
                try {
                    puntoGuardado(QStringLiteral("rollback to savepoint ") + nombre);
                } catch (const FbError&) {
                }
            }
            throw;
        }
    }
}
