#include "runtime/THModulos.h"

#include "runtime/TDMValdrik.h"

#include <QCoreApplication>
#include <QFileInfo>

THModulos::THModulos() : carpeta(QCoreApplication::applicationDirPath()) {}

QStringList THModulos::archivos()
{
    // The slaughterhouse package first, then the others in slot order.
    QStringList l{QStringLiteral("ValdrikRa.so")};
    for (const char* clave : TDMValdrik::kOrdenPaquetes)
        if (qstrcmp(clave, "Ra") != 0) l << QStringLiteral("Valdrik%1.so").arg(QLatin1String(clave));
    return l;
}

void THModulos::setFreeOnTerminate(bool si)
{
    if (si) connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void THModulos::run()
{
    for (const QString& archivo : archivos()) {
        // each package on its own: one that fails never stops the others
        try {
            if (QFileInfo::exists(carpeta + "/" + archivo)) {
                cargado = false;
                mensaje.clear();
                modulo = archivo;
                if (DMValdrik) DMValdrik->cargaPaquete(carpeta, archivo);
                cargado = true;
                sincroniza([this] { DoModuloActivado(); });
            } else {
                modulo = archivo;
                cargado = false;
                mensaje = QStringLiteral("No existe el archivo %1").arg(archivo);
                sincroniza([this] { DoModuloActivado(); });
            }
        } catch (const std::exception& e) {
            cargado = false;
            mensaje = QString::fromLocal8Bit(e.what());
            sincroniza([this] { DoModuloActivado(); });
        }
    }
    sincroniza([this] { DoCargaFinalizada(); });
}

void THModulos::DoModuloActivado()
{
    if (OnModuloActivado) OnModuloActivado(this, modulo, mensaje, cargado);
}

void THModulos::DoCargaFinalizada()
{
    if (OnCargaFinalizada) OnCargaFinalizada(this);
}

void THModulos::sincroniza(const std::function<void()>& f)
{
    // The reports run on the main thread while this thread waits for them.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
}
