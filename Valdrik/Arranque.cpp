#include "Arranque.h"

#include "TdEmpresas.h"
#include "TdMain03.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"
#include "runtime/RegistroClases.h"
#include "runtime/TDMValdrik.h"
#include "runtime/TdBaseModuloForm.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace arranque {

namespace {

std::runtime_error falla(const QString& texto) { return std::runtime_error(texto.toStdString()); }

void ejecutaLote(const QString& archivo, const QString& clase, const QString& proceso)
{
    if (!DMValdrik) throw falla(QStringLiteral("El módulo de datos no existe"));
    DMValdrik->cargaPaquete(QCoreApplication::applicationDirPath(), archivo);
    std::unique_ptr<QObject> objeto(RegistroClases::instancia().creaClase(clase, nullptr));
    auto* forma = qobject_cast<TdBaseModuloForm*>(objeto.get());
    if (!forma)
        throw falla(QStringLiteral("La clase %1 no está registrada (paquete %2)").arg(clase, archivo));
    if (!forma->ejecutaProceso(proceso))
        throw falla(QStringLiteral("El proceso %1 no existe en %2").arg(proceso, clase));
}

}  // namespace

Switches buscaSwitches(const QString& lineaComandos)
{
    Switches s;
    if (lineaComandos.trimmed().isEmpty()) return s;
    s.reaplicaInventario = lineaComandos.contains(QLatin1String("/reaplicainv"), Qt::CaseSensitive);
    s.actualizaPerfilTransaccional =
        lineaComandos.contains(QLatin1String("/actpertrans"), Qt::CaseSensitive);
    return s;
}

void ejecutaReaplicaInventario()
{
    ejecutaLote(QStringLiteral("ValdrikUt.so"), QStringLiteral("TdValdrikUtForm"),
                QStringLiteral("ReaplicaInventario"));
}

void ejecutaActualizaPerfilTransaccional()
{
    ejecutaLote(QStringLiteral("ValdrikCC.so"), QStringLiteral("TdValdrikCCForm"),
                QStringLiteral("ActualizaPerfilTransaccional"));
}

namespace {

// In batch mode nobody sits at the screen: a message would wait for ever. Every message
// goes to the error log and to standard error, and a question takes its cautious answer.
int mensajeDeLote(const mensajes::Registro& r)
{
    const QString linea = QStringLiteral("%1: %2").arg(r.titulo, r.texto);
    registraErrorArchivo(linea);
    std::fprintf(stderr, "%s\n", linea.toLocal8Bit().constData());
    std::fflush(stderr);
    switch (r.botones) {
    case mensajes::Botones::Ok: return mensajes::Ok;
    case mensajes::Botones::SiNo: return mensajes::No;
    default: return mensajes::Cancelar;
    }
}

int ejecutaLotes(const Switches& s)
{
    mensajes::setPresentador(mensajeDeLote);
    int estado = 0;
    std::unique_ptr<TDMValdrik> datos;
    try {
        datos = std::make_unique<TDMValdrik>();
        SistemaActual = QStringLiteral("Valdrik");
        if (s.reaplicaInventario) ejecutaReaplicaInventario();
        if (s.actualizaPerfilTransaccional) ejecutaActualizaPerfilTransaccional();
    } catch (const std::exception& e) {
        mensajes::error(textoDeError(e), QStringLiteral("Valdrik (proceso por lotes)"));
        estado = 1;
    } catch (...) {
        mensajes::error(QStringLiteral("Error desconocido"), QStringLiteral("Valdrik (proceso por lotes)"));
        estado = 1;
    }
    try {
        if (DMValdrik) DMValdrik->descargaModulos();
    } catch (const std::exception& e) {
        registraErrorArchivo(QString::fromLocal8Bit(e.what()));
    }
    datos.reset();
    mensajes::setPresentador({});
    return estado;
}

}  // namespace

int ejecutaPrograma(const QString& lineaComandos)
{
    IniFile::setAvisoCodificacion([](const QString& texto) { registraErrorArchivo(texto); });
    const Switches s = buscaSwitches(lineaComandos);
    if (s.alguno()) return ejecutaLotes(s);

    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // The login dialog is the only window while the main window waits hidden: closing it
    // must not end the program by itself.
    if (app) app->setQuitOnLastWindowClosed(false);
    std::unique_ptr<TDMValdrik> datos;
    std::unique_ptr<TdMain03> principal;
    std::unique_ptr<TdEmpresas> empresas;
    try {
        datos = std::make_unique<TDMValdrik>();
        principal = std::make_unique<TdMain03>();
        empresas = std::make_unique<TdEmpresas>();
        SistemaActual = QStringLiteral("Valdrik");
        const int resultado = muestraEmpresas(true);
        if (resultado == 1 && app) app->exec();
        if (principal) principal->detieneServicios();
        if (DMValdrik) DMValdrik->descargaModulos();
    } catch (const std::exception& e) {
        registraErrorArchivo(textoDeError(e));
        mensajes::error(textoDeError(e));
    } catch (...) {
        mensajes::error(QString());
    }
    empresas.reset();
    principal.reset();
    datos.reset();
    return 0;
}

}  // namespace arranque
