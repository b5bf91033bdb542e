#include "THServicios.h"

#include "platform/db/FbCuenta.h"
#include "platform/db/FbDatabase.h"
#include "runtime/Vldlog.h"

#include <QMetaObject>

namespace {

const QString kFuente = QStringLiteral("..\\srcValdrik\\VldThVerVersion");

}  // namespace

THServicios::THServicios(const QString& tarea_, const ParametrosServicio& parametros)
    : tarea(tarea_), p_(parametros)
{
}

THServicios::~THServicios()
{
    requestInterruption();
    wait();
}

QStringList THServicios::publicados() const
{
    std::lock_guard<std::mutex> l(mutex_);
    return publicados_;
}

void THServicios::publica(const QString& texto)
{
    {
        std::lock_guard<std::mutex> l(mutex_);
        publicados_ << texto;
    }
    mensaje = texto;
    muestraMensaje(texto);
}

void THServicios::muestraMensaje(const QString& texto)
{
    // Posted, not awaited: the main thread may be waiting for this thread to end, and the
    // texts still arrive in order.
    if (OnMensajeTexto) {
        auto aviso = OnMensajeTexto;
        QObject* yo = this;
        if (conReceptor_) {
            if (receptor_)
                QMetaObject::invokeMethod(receptor_.data(), [aviso, yo, texto] { aviso(yo, texto); },
                                          Qt::QueuedConnection);
        } else {
            aviso(yo, texto);
        }
    }
    mensaje.clear();
}

void THServicios::registra(int tipo, const QString& titulo, int linea, const QString& datos)
{
    if (p_.log) p_.log->guardaRegistro(tipo, titulo, kFuente, linea, datos, 0, QStringLiteral(" "), 0);
}

void THServicios::Execute()
{
    if (p_.baseDatos.isEmpty()) return;
    FbDatabase db;
    const FbCuenta cuenta = FbCuenta::administrador();
    db.setDatabaseName(p_.baseDatos);
    db.setUserName(cuenta.usuario);
    db.setPassword(cuenta.clave);
    try {
        db.open();
    } catch (const FbError&) {
        return;  // the company is not reachable: nothing to do, nothing to show
    }
    baseDatos = &db;
    try {
        bool ok = false;
        const long codigo = tarea.trimmed().toLong(&ok);
        const long c = ok ? codigo : 0;
        publica(QStringLiteral("I%1").arg(c));
        switch (c) {
        case 200:
            publica(QStringLiteral("V200"));
            enviarEstadistica();
            break;
        case 600:
            publica(QStringLiteral("V600"));
            verificarDescargasMasivas();
            break;
        case 700:
            publica(QStringLiteral("V700"));
            verificarDocumentosTCANC();
            break;
        default:
            break;
        }
        publica(QStringLiteral("F%1").arg(c));
    } catch (const std::exception&) {
        // a task that lets an error out ends without its closing text
    }
    baseDatos = nullptr;
    db.close();
}

bool THServicios::tomaCandado(const QString& insertaSql, const QString& tomaSql, QString* error)
{
    FbTransaction tr(*baseDatos);
    tr.setEsperaBloqueo(1);
    FbQuery q(*baseDatos, &tr);
    try {
        q.setSQL(insertaSql);
        q.execute();
        tr.commit();
        return true;
    } catch (const FbError& e) {
        if (tr.inTransaction()) tr.rollback();
        const bool existe = e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup);
        if (!existe) {
            if (!e.esConflicto() && error) *error = e.mensaje();
            return false;
        }
    }
    // The row exists: it is taken over only while its holder is gone, in one statement,
    // so of two workstations trying at once one updates and the other finds nothing to
    // update or meets the first one's lock.
    try {
        q.setSQL(tomaSql);
        q.execute();
        const bool tomado = q.rowsAffected() == 1;
        tr.commit();
        return tomado;
    } catch (const FbError& e) {
        if (tr.inTransaction()) tr.rollback();
        if (!e.esConflicto() && error) *error = e.mensaje();
        return false;
    }
}
