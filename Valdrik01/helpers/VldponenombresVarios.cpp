// The helper's small methods that belong to no family: a statement run for a caller, the
// text log of unattended processes and the file search.
#include "helpers/Vldponenombres.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "platform/report/Mascara.h"
#include "runtime/RegistroClases.h"
#include "runtime/TdBaseModuloForm.h"
#include "settings/Vldinsta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

void cPNombres::execSQL(const QString& sql)
{
    confirma();
    // A transaction of its own, read-write whatever the caller's transaction is.
    Escritura tr(*this);
    FbQuery q(query->database(), &tr.transaccion());
    try {
        q.setSQL(sql);
        q.execute();
        tr.commit();
    } catch (const FbError& e) {
        tr.deshaceSinFallar();
        registraError(QStringLiteral("Error al ejecutar instrucción: %1").arg(e.mensaje()), __LINE__,
                      sql.left(2000));
        throw;
    }
}

namespace {

bool agregaLinea(const QString& archivo, const QString& texto, QString& error)
{
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        error = f.errorString();
        return false;
    }
    const QByteArray datos = texto.toUtf8() + '\n';
    if (f.write(datos) != datos.size()) {
        error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace

void cPNombres::guardaLogenTxt(const QString& archivo, const QString& linea)
{
    QString error;
    const QFileInfo info(archivo);
    const QDir carpeta = info.absoluteDir();
    // The line goes at the end of the file: the run log of a long process is never
    // rewritten whole for each step.
    bool ok = carpeta.exists() || QDir().mkdir(carpeta.absolutePath());
    if (!ok) error = QStringLiteral("No se pudo crear la carpeta %1").arg(carpeta.absolutePath());
    if (ok) ok = agregaLinea(archivo, linea, error);
    if (ok) return;
    const QString respaldo =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logError.txt"));
    const QString texto = QStringLiteral("Empresa: %1\nUlt. Dato: %2\nFecha-Hora: %3\n%4 - %5\n\r")
                              .arg(EmpresaActual, linea,
                                   formateaFechaHora(reloj::ahora(), QStringLiteral("dd/mmm/yyyy hh:nn:ss")))
                              .arg(18752)
                              .arg(error);
    QString ignorado;
    agregaLinea(respaldo, texto, ignorado);
}

QString cPNombres::dameValdrikFile(const QString&) const { return {}; }

namespace {

QString busca(const QString& buscado, const QString& carpeta, const QString& mascara)
{
    const QDir dir(carpeta);
    const auto entradas =
        dir.entryInfoList(QStringList{mascara}, QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& e : entradas) {
        if (e.fileName().toUpper() == buscado.toUpper()) return e.fileName();
        if (e.isDir()) {
            const QString r = busca(buscado, e.filePath(), QStringLiteral("*"));
            if (!r.isEmpty()) return r;
        }
    }
    return {};
}

}  // namespace

QString cPNombres::buscaArchivo(const QString& archivo, const QString& rutaMascara)
{
    archivoBuscado.clear();
    QString ruta = rutaMascara;
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(ruta);
    QString mascara = info.fileName();
    if (mascara.isEmpty() || mascara == QLatin1String("*.*")) mascara = QStringLiteral("*");
    const QString r = busca(archivo, info.path(), mascara);
    if (!r.isEmpty()) archivoBuscado = r;
    return archivoBuscado;
}

QObject* cPNombres::verificaFormaCreada(const QString& clase)
{
    TdBaseModuloForm* encontrada = nullptr;
    if (QCoreApplication::instance())
        for (QObject* o : QCoreApplication::instance()->children())
            if (auto* f = qobject_cast<TdBaseModuloForm*>(o);
                f && QLatin1String(f->metaObject()->className()) == clase)
                encontrada = f;  // the last one, as the application lists them
    if (encontrada) return encontrada;
    QObject* nueva = RegistroClases::instancia().creaClase(clase, QCoreApplication::instance());
    if (!nueva) throw std::invalid_argument(QStringLiteral("La clase %1 no está registrada.").arg(clase).toStdString());
    return nueva;
}
