#include "catalogs/ArchivosContacto.h"

#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/UnidadTrabajo.h"
#include "settings/Vldinsta.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {
constexpr int kIntentos = 20;

int fechaEntera(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
int horaEntera(const QTime& t) { return t.hour() * 10000 + t.minute() * 100 + t.second(); }
}  // namespace

ArchivosContacto::ArchivosContacto(FbDatabase& db, int tipoDueno)
    : db_(db), archi_(instal.nombreTabla(QStringLiteral("ARCHI_"))), ardo_(instal.nombreTabla(QStringLiteral("ARDO2_"))),
      tipo_(tipoDueno)
{
}

QList<ArchivosContacto::Archivo> ArchivosContacto::lista(int contacto)
{
    QList<Archivo> l;
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select ad.Codigo, ad.Fecha, ad.Hora, ad.Usuario, ar.NomArch, ar.Extension, ar.Observ\n"
                            "from %1 ad left outer join %2 ar on ar.Codigo = ad.Codigo\n"
                            "where ad.Tipo = :tipo and ad.NoDocto = :contacto order by ad.Codigo")
                 .arg(ardo_, archi_));
    q.paramByName(QStringLiteral("tipo")).setInteger(tipo_);
    q.paramByName(QStringLiteral("contacto")).setInteger(contacto);
    q.open();
    for (; !q.eof(); q.next()) {
        Archivo a;
        a.codigo = q.field(0).asInteger();
        a.fecha = q.field(1).asInteger();
        a.hora = q.field(2).asInteger();
        a.usuario = q.field(3).asString();
        a.nombre = q.field(4).asString();
        a.extension = q.field(5).asString();
        a.descripcion = q.field(6).asString();
        l << a;
    }
    return l;
}

int ArchivosContacto::agrega(int contacto, const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw FbError(QStringLiteral("No se pudo leer el archivo %1: %2").arg(QDir::toNativeSeparators(ruta), f.errorString()));
    const QByteArray bytes = f.readAll();
    return agrega(contacto, QFileInfo(ruta).fileName(), bytes);
}

int ArchivosContacto::agrega(int contacto, const QString& nombre, const QByteArray& contenido)
{
    const QString base = nombreBase(nombre);
    const qsizetype punto = base.lastIndexOf(u'.');
    const QString extension = punto > 0 ? base.mid(punto) : QString();
    const QDateTime momento = reloj::ahora();
    for (int intento = 1;; ++intento) {
        UnidadTrabajo unidad(db_);
        FbTransaction& tr = unidad.transaccion();
        try {
            // The insert is the reservation of the code: a code another workstation
            // took meanwhile fails on the key and the save runs again.
            FbQuery n(db_, &tr);
            n.setSQL(QStringLiteral("select coalesce(max(Codigo), 0) + 1 from %1").arg(archi_));
            n.open();
            const int codigo = n.field(0).asInteger();
            FbQuery q(db_, &tr);
            q.setSQL(QStringLiteral("insert into %1 (Codigo, Fecha, Hora, NomArch, Extension, Observ, Archivo, "
                                    "MUsuario, MFecha)\nvalues (:codigo, :fecha, :hora, :nombre, :extension, "
                                    ":observ, :archivo, :usuario, :momento)")
                         .arg(archi_));
            q.paramByName(QStringLiteral("codigo")).setInteger(codigo);
            q.paramByName(QStringLiteral("fecha")).setInteger(fechaEntera(momento.date()));
            q.paramByName(QStringLiteral("hora")).setInteger(horaEntera(momento.time()));
            q.paramByName(QStringLiteral("nombre")).setString(base);
            q.paramByName(QStringLiteral("extension")).setString(extension);
            q.paramByName(QStringLiteral("observ")).setString(QStringLiteral(" "));
            q.paramByName(QStringLiteral("archivo")).setBytes(contenido);
            q.paramByName(QStringLiteral("usuario")).setString(UsuarioActual.left(20));
            q.paramByName(QStringLiteral("momento")).setDateTime(momento);
            q.execute();
            FbQuery v(db_, &tr);
            v.setSQL(QStringLiteral("insert into %1 (Tipo, Serie, NoDocto, CodArt, Codigo, Fecha, Hora, Usuario)\n"
                                    "values (:tipo, ' ', :contacto, ' ', :codigo, :fecha, :hora, :usuario)")
                         .arg(ardo_));
            v.paramByName(QStringLiteral("tipo")).setInteger(tipo_);
            v.paramByName(QStringLiteral("contacto")).setInteger(contacto);
            v.paramByName(QStringLiteral("codigo")).setInteger(codigo);
            v.paramByName(QStringLiteral("fecha")).setInteger(fechaEntera(momento.date()));
            v.paramByName(QStringLiteral("hora")).setInteger(horaEntera(momento.time()));
            v.paramByName(QStringLiteral("usuario")).setString(UsuarioActual.left(20));
            v.execute();
            unidad.commit();
            return codigo;
        } catch (const FbError& e) {
            // a key taken by another workstation (unique violation) or a write conflict
            const bool repetible = e.esConflicto() || e.sqlcode() == -803;
            if (repetible && intento < kIntentos) continue;
            throw;
        }
    }
}

void ArchivosContacto::cambiaDescripcion(int archivo, const QString& descripcion)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    try {
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("update %1 set Observ = :observ, MUsuario = :usuario, MFecha = :momento "
                                "where Codigo = :codigo")
                     .arg(archi_));
        q.paramByName(QStringLiteral("observ")).setString(descripcion.toUpper());
        q.paramByName(QStringLiteral("usuario")).setString(UsuarioActual.left(20));
        q.paramByName(QStringLiteral("momento")).setDateTime(reloj::ahora());
        q.paramByName(QStringLiteral("codigo")).setInteger(archivo);
        q.execute();
        unidad.commit();
    } catch (const FbError&) {
        throw;
    }
}

void ArchivosContacto::borra(int contacto, int archivo)
{
    UnidadTrabajo unidad(db_);
    FbTransaction& tr = unidad.transaccion();
    try {
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("delete from %1 where Tipo = :tipo and NoDocto = :contacto and Codigo = :codigo")
                     .arg(ardo_));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo_);
        q.paramByName(QStringLiteral("contacto")).setInteger(contacto);
        q.paramByName(QStringLiteral("codigo")).setInteger(archivo);
        q.execute();
        FbQuery c(db_, &tr);
        c.setSQL(QStringLiteral("select count(*) as Cuantos from %1 where Codigo = :codigo").arg(ardo_));
        c.paramByName(QStringLiteral("codigo")).setInteger(archivo);
        c.open();
        if (c.field(0).asInteger() == 0) {
            FbQuery b(db_, &tr);
            b.setSQL(QStringLiteral("delete from %1 where Codigo = :codigo").arg(archi_));
            b.paramByName(QStringLiteral("codigo")).setInteger(archivo);
            b.execute();
        }
        unidad.commit();
    } catch (const FbError&) {
        throw;
    }
}

QByteArray ArchivosContacto::contenido(int archivo)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select Archivo from %1 where Codigo = :codigo").arg(archi_));
    q.paramByName(QStringLiteral("codigo")).setInteger(archivo);
    q.open();
    return q.eof() ? QByteArray() : q.field(0).asBytes();
}

QString ArchivosContacto::nombreBase(const QString& nombre)
{
    QString n = nombre;
    n.replace(u'\\', u'/');
    n = n.mid(n.lastIndexOf(u'/') + 1).trimmed();
    // names made only of dots would climb out of the folder
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) n = QStringLiteral("archivo");
    return n;
}

QString ArchivosContacto::carpetaPrivada()
{
    // Made once per process with a random name, readable by this user only.
    static QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/valdrik-archivos-XXXXXX"));
    if (!carpeta.isValid()) throw FbError(QStringLiteral("No se pudo crear la carpeta temporal: %1").arg(carpeta.errorString()));
    return carpeta.path();
}

QString ArchivosContacto::escribeCopia(int archivo)
{
    FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
    FbQuery q(db_, &tr);
    q.setSQL(QStringLiteral("select NomArch, Extension, Archivo from %1 where Codigo = :codigo").arg(archi_));
    q.paramByName(QStringLiteral("codigo")).setInteger(archivo);
    q.open();
    if (q.eof()) throw FbError(QStringLiteral("El archivo %1 ya no está registrado.").arg(archivo));
    QString base = nombreBase(q.field(0).asString());
    const QString extension = nombreBase(q.field(1).asString());
    const qsizetype punto = base.lastIndexOf(u'.');
    if (punto > 0) base.truncate(punto);
    if (extension.startsWith(u'.') && extension.size() > 1) base += extension;
    const QString ruta = carpetaPrivada() + u'/' + base;
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(q.field(2).asBytes()) < 0 || !f.commit())
        throw FbError(QStringLiteral("No se pudo escribir %1: %2").arg(QDir::toNativeSeparators(ruta), f.errorString()));
    return ruta;
}

std::function<bool(const QString&)>& ArchivosContacto::abridor()
{
    static std::function<bool(const QString&)> f = [](const QString& ruta) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    };
    return f;
}

QString ArchivosContacto::ver(int archivo)
{
    const QString ruta = escribeCopia(archivo);
    if (!abridor()(ruta))
        throw FbError(QStringLiteral("No hay un programa para abrir %1.").arg(QFileInfo(ruta).fileName()));
    return ruta;
}
