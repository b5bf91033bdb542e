#include "schemaupgrade/BloqueoVerificacion.h"

#include "platform/db/FbDatabase.h"
#include "schema/dmTablas.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {
const QString kTabla = QStringLiteral("GRVER_GRVER");
}

BloqueoVerificacion::BloqueoVerificacion(FbDatabase& baseDatos) : db_(&baseDatos) {}

BloqueoVerificacion::~BloqueoVerificacion()
{
    // Leaving without libera() (an exception in the run) gives the lock back as it was.
    tr_.reset();
}

bool BloqueoVerificacion::tomado() const
{
    return tr_ && tr_->inTransaction();
}

BloqueoVerificacion::Resultado BloqueoVerificacion::toma(int esperaSegundos, const QString& usuario,
                                                         const QString& release)
{
    espero_ = false;
    {
        dmTablas generador(*db_, esquema::Conjunto::Servicio);
        generador.agregaTablaGenerar(kTabla);
    }
    {
        // The one row; two workstations may both find it missing, and the second
        // insert then fails harmlessly.
        FbTransaction tr(*db_);
        FbQuery q(*db_, &tr);
        q.setSQL(QStringLiteral("select count(*) as cuantos from GRVER_GRVER where Id = 1"));
        q.open();
        const bool hay = q.fieldByName(QStringLiteral("cuantos")).asInteger() > 0;
        q.close();
        tr.commit();
        if (!hay) {
            try {
                db_->ejecuta(QStringLiteral("insert into GRVER_GRVER (Id) values (1)"), &tr);
                tr.commit();
            } catch (const FbError&) {
                tr.rollback();
            }
        }
    }

    const int espera = std::max(1, esperaSegundos);
    QElapsedTimer reloj;
    reloj.start();
    tr_ = std::make_unique<FbTransaction>(*db_);
    for (;;) {
        const qint64 restante = espera * 1000LL - reloj.elapsed();
        tr_->setEsperaBloqueo(static_cast<int>(std::max<qint64>(1, (restante + 999) / 1000)));
        try {
            FbQuery q(*db_, tr_.get());
            q.setSQL(
                QStringLiteral("update GRVER_GRVER set IdConexion = current_connection,\n"
                               "\tFechaHora = current_timestamp, UsuarioSistema = :USUARIO, "
                               "SisRelease = :RELEASE\n"
                               "where Id = 1"));
            q.paramByName(QStringLiteral("USUARIO")).setString(usuario.left(20));
            q.paramByName(QStringLiteral("RELEASE")).setString(release.left(20));
            q.execute();
            return Resultado::Tomado;
        } catch (const FbError& e) {
            tr_->deshaceSinFallar();
            if (!e.esConflicto()) {
                tr_.reset();
                throw;
            }
            espero_ = true;
            // The other workstation finished while this one waited: its commit is a
            // conflict for the waiting update, which is simply tried again.
            if (e.contiene(fbcodigo::update_conflict) && reloj.elapsed() < espera * 1000LL)
                continue;
            tr_.reset();
            return Resultado::Ocupado;
        }
    }
}

void BloqueoVerificacion::libera()
{
    if (!tr_) return;
    if (tr_->inTransaction()) tr_->commit();
    tr_.reset();
}
