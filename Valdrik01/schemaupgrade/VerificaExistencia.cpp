// The schema verification of a company database: every table of the fixed order named
// to the generators, the SAT catalogs refreshed, the stored procedures installed, the
// release recorded and the time of every step logged.
//
// The whole catalogue is read once, in one read-only transaction, and every table is
// compared with it in memory; the tables and indices a new company lacks are created
// together (one transaction for the tables, one for their indices), and the routines
// that fill tables run once every table exists. An up-to-date company costs one
// catalogue read and nothing else.
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdConectando.h"
#include "runtime/Vldlog.h"
#include "schema/GralTablas.h"
#include "schema/VldTablas01.h"
#include "schemaupgrade/AccionesVerificacion.h"
#include "schemaupgrade/BloqueoVerificacion.h"
#include "schemaupgrade/InstalaProcedimientos.h"
#include "schemaupgrade/OrdenVerificacion.h"
#include "settings/Vldinsta.h"

#include <QElapsedTimer>
#include <QTime>
#include <memory>
#include <vector>

namespace {

void muestraProgreso(const QString& texto)
{
    if (dConectando) dConectando->muestraMensaje(texto);
}

// A company whose recorded release sorts before the running one (code unit by code
// unit: "*", never verified, sorts first), or whose verify setting is on; never at a
// remote branch.
bool debeVerificar()
{
    if (SucursalRemota != 0) return false;
    return instal.verificaArchivos != 0 ||
           QString::compare(instal.lastRelease, instal.currentRelease, Qt::CaseSensitive) < 0;
}

QString duracion(qint64 ms)
{
    return QTime(0, 0).addMSecs(static_cast<int>(ms)).toString(QStringLiteral("hh:mm:ss.zzz"));
}

// The timing log of one run: each step's time is what passed since the previous one.
class Tiempos {
public:
    void inicia()
    {
        reloj_.start();
        lineas_ << QStringLiteral("Verifica Archivos - INI - %1 - %2 - LR: %3 - CR: %4")
                       .arg(QStringLiteral("Inicio"),
                            reloj::hora().toString(QStringLiteral("hh:mm:ss.zzz")),
                            instal.lastRelease, instal.currentRelease);
    }
    void tabla(const QString& nombre) { linea(QStringLiteral("TBL"), nombre.left(6)); }
    void catalogo(const QString& codigo) { linea(QStringLiteral("CAT"), codigo.left(6)); }
    QString texto() const
    {
        QString t;
        for (const QString& l : lineas_) t += l + QLatin1Char('\n');
        return t;
    }

private:
    void linea(const QString& tipo, const QString& nombre)
    {
        const qint64 ahora = reloj_.elapsed();
        lineas_ << QStringLiteral("Verifica Archivos - %1 - %2 - %3")
                       .arg(tipo, nombre, duracion(ahora - previo_));
        previo_ = ahora;
    }
    QElapsedTimer reloj_;
    qint64 previo_ = 0;
    QStringList lineas_;
};

// The generators live for the whole call and are freed whatever way it ends: the
// company generator first, then the system generator.
class Generadores {
public:
    explicit Generadores(TDMValdrik& dm) : dm_(dm)
    {
        dm_.VldTablas01 = new VldTablas01(*dm_.IBBasesD1);
        dm_.GralTablas = new GralTablas(*dm_.IBBasesD1);
    }
    ~Generadores()
    {
        delete dm_.VldTablas01;
        dm_.VldTablas01 = nullptr;
        delete dm_.GralTablas;
        dm_.GralTablas = nullptr;
    }

private:
    TDMValdrik& dm_;
};

}  // namespace

ResultadoVerificacion TDMValdrik::verificaExistencia()
{
    ResultadoVerificacion resultado;
    Generadores generadores(*this);
    if (!debeVerificar()) return resultado;

    // One workstation at a time: the second one waits, and when the wait runs out it
    // leaves the verification to the one that is doing it.
    BloqueoVerificacion bloqueo(*IBBasesD1);
    const QString usuario = Administrador ? QStringLiteral("A-") + UsuarioActual : UsuarioActual;
    bool espero = false;
    if (bloqueo.toma(1, usuario, instal.currentRelease) ==
        BloqueoVerificacion::Resultado::Ocupado) {
        espero = true;
        muestraProgreso(
            QStringLiteral("Esperando a que otra estación termine de verificar los archivos..."));
        if (bloqueo.toma(std::max(1, esperaVerificacion - 1), usuario, instal.currentRelease) ==
            BloqueoVerificacion::Resultado::Ocupado) {
            resultado.terminada = false;
            resultado.aviso = QStringLiteral(
                "Otra estación de trabajo está verificando los archivos de esta empresa. La "
                "verificación se hará al abrir la empresa nuevamente si aún hace falta.");
            return resultado;
        }
    }
    if (espero || bloqueo.espero()) {
        // What the other workstation did may leave nothing to do here.
        instal.Lee();
        if (!debeVerificar()) {
            bloqueo.libera();
            return resultado;
        }
    }

    // The logs are bound to the company connection before the run writes into them.
    if (logActividad && logActividad->baseDatos() != IBBasesD1)
        logActividad->configura(IBBasesD1, Administrador, UsuarioActual, EmpresaActual,
                                SistemaActual);
    if (logDocUsr && logDocUsr->baseDatos() != IBBasesD1)
        logDocUsr->configura(IBBasesD1, Administrador, UsuarioActual, EmpresaActual, SistemaActual);

    Tiempos tiempos;
    tiempos.inicia();
    if (logActividad) logActividad->Abrir();
    tiempos.tabla(QStringLiteral("LOGG3_"));
    if (logDocUsr) {
        logDocUsr->Abrir();
        logDocUsr->modificaTabla();
    }
    tiempos.tabla(QStringLiteral("LOUSR_"));

    QStringList noDisponibles;
    QStringList fallas;

    // One snapshot of the catalogue for both generators; what they create waits for the
    // batches that follow the last table.
    auto lote = std::make_shared<esquema::Lote>();
    lote->catalogo.lee(*IBBasesD1);
    VldTablas01->iniciaLote(lote);
    GralTablas->iniciaLote(lote);
    std::vector<verificacion::Despues> despues;
    auto ejecutaAccion = [&](const QString& nombre) {
        if (const verificacion::Accion* a = verificacion::buscaAccion(nombre)) {
            try {
                (*a)(*this);
            } catch (const verificacion::ErrorAccion& e) {
                fallas << e.mensaje();
            }
        } else
            noDisponibles << QStringLiteral("TDMValdrik::%1 no disponible").arg(nombre);
    };

    for (const verificacion::Grupo& grupo : verificacion::orden()) {
        if (!verificacion::grupoActivo(grupo, verificacion::interruptor)) continue;
        for (const verificacion::Paso& paso : grupo.pasos) {
            const QString codigo = QString::fromLatin1(paso.codigo);
            QString nombre;
            try {
                nombre = paso.clave ? instal.nombreTabla(codigo) : codigo;
            } catch (const ErrorInstalacion& e) {
                // A name part that cannot be a table name never reaches a statement.
                fallas << e.mensaje();
                nombre = codigo;
                tiempos.tabla(nombre);
                continue;
            }
            muestraProgreso(nombre);
            if (paso.sistema)
                GralTablas->agregaTablaGenerar(nombre);
            else
                verificaTabla(nombre);
            tiempos.tabla(nombre);

            if (paso.despues != verificacion::Despues::nada) despues.push_back(paso.despues);
        }
    }

    // The batches: every table the company lacked, then their indices.
    muestraProgreso(QStringLiteral("Creando tablas e índices..."));
    GralTablas->aplicaLote();
    VldTablas01->aplicaLote();
    VldTablas01->iniciaLote(nullptr);
    GralTablas->iniciaLote(nullptr);

    // What fills or adjusts tables runs once they all exist, in the order of the steps
    // that call for it.
    for (const verificacion::Despues d : despues) {
        switch (d) {
            case verificacion::Despues::catalogosContables:
                muestraProgreso(QStringLiteral("Actualizando Catalogos del SAT"));
                for (const QString& a : verificacion::accionesCatalogosContables())
                    ejecutaAccion(a);
                break;
            case verificacion::Despues::ajustaFBCEn:
                ajustaTablaFBCEn();
                break;
            case verificacion::Despues::nada:
                break;
        }
    }

    muestraProgreso(QStringLiteral("Actualizando Catalogos para CFDI...."));
    for (const verificacion::Refresco& r : verificacion::refrescosCatalogosCFDI()) {
        ejecutaAccion(QString::fromLatin1(r.accion));
        tiempos.catalogo(QString::fromLatin1(r.codigo));
    }

    if (IBTransaction1 && IBTransaction1->inTransaction()) IBTransaction1->commit();

    auto textos = [this](const QString& n) { return textoNombrado(n); };
    muestraProgreso(QStringLiteral("Cargando Procedimientos Inventarios..."));
    const auto inventarios =
        procedimientos::instala(*IBBasesD1, procedimientos::inventarios(), textos, logActividad);
    muestraProgreso(QStringLiteral("Cargando Procedimientos Cartera..."));
    const auto cartera =
        procedimientos::instala(*IBBasesD1, procedimientos::cartera(), textos, logActividad);
    for (const QString& p : inventarios.sinTexto + cartera.sinTexto)
        noDisponibles << QStringLiteral("Procedimiento %1 no disponible").arg(p);

    fallas << VldTablas01->fallas() << GralTablas->fallas();
    const bool terminada = fallas.isEmpty();
    if (terminada) {
        muestraProgreso(QStringLiteral("Actualizando Release..."));
        instal.actualizaRelease();
    }
    if (DMValdrik && DMValdrik->logActividad) {
        cLog* log = DMValdrik->logActividad;
        log->guardaRegistro(1, QStringLiteral("Tiempos Verificación Archivos"),
                            QStringLiteral("..\\srcValdrik\\Valdrik01\\VldDataModulo"), 1144,
                            tiempos.texto(), 0, QStringLiteral("TVF"), 0);
        if (!noDisponibles.isEmpty())
            log->guardaRegistro(1, QStringLiteral("Verificación de archivos: pasos no disponibles"),
                                QStringLiteral("VerificaExistencia"), 1,
                                noDisponibles.join(QLatin1Char('\n')), 0, QStringLiteral("TVF"), 0);
        // Without the release recorded the next opening verifies again.
        if (!terminada)
            log->guardaRegistro(2, QStringLiteral("Verificación de archivos incompleta"),
                                QStringLiteral("VerificaExistencia"), 1,
                                fallas.join(QLatin1Char('\n')), 0, QStringLiteral("TVF"), 0);
    }
    bloqueo.libera();
    resultado.terminada = terminada;
    resultado.fallas = fallas;
    return resultado;
}
