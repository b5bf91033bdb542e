#include "cfdi/Certificados.h"

#include "cfdi/VldCFD.h"
#include "platform/db/FbDatabase.h"
#include "runtime/UnidadTrabajo.h"

#include <QFile>
#include <QFileInfo>

namespace cfdi {

namespace {

std::optional<QByteArray> leeArchivo(const QString& ruta)
{
    QFile f(ruta.trimmed());
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

bool existe(const QString& ruta)
{
    const QFileInfo i(ruta.trimmed());
    return !ruta.trimmed().isEmpty() && i.exists() && i.isFile();
}

}  // namespace

Certificados::Certificados(FbDatabase& baseDatos, const QString& nombreTabla)
    : db_(baseDatos), tabla_(nombreTabla)
{
}

ValidacionCertificado Certificados::valida(const QString& archivoCer, const QString& archivoKey,
                                           const QString& password,
                                           const QString& rfcSistema) const
{
    ValidacionCertificado v;
    const bool hayCer = existe(archivoCer);
    const bool hayKey = existe(archivoKey);
    if (!hayCer) v.mensajes << QStringLiteral("Archivo CER no existe, favor de verificar!!");
    if (!hayKey) v.mensajes << QStringLiteral("Archivo KEY no existe, favor de verificar!!");
    v.archivosExisten = hayCer && hayKey;
    if (!v.archivosExisten) return v;

    const QByteArray cer = leeArchivo(archivoCer).value_or(QByteArray());
    const QByteArray key = leeArchivo(archivoKey).value_or(QByteArray());
    certFunciones f;
    v.sonPares = f.validarParCertificado(cer, key, password);
    if (!v.sonPares)
        v.mensajes << QStringLiteral("Los archivos no corresponden, favor de verificar si son "
                                     "correctos y que haya escrito correctamente el password");
    v.base64 = f.dameBase64Cert(cer);
    v.info = f.dameDatosCertificado(cer);
    if (v.info) {
        if (v.info->rfc.trimmed() != rfcSistema.trimmed())
            v.mensajes << QStringLiteral("El RFC del certificado no corresponde con el configurado "
                                         "en el sistema, se puede agregar a la lista, pero el "
                                         "sistema NO LO VA A UTILIZAR");
    } else {
        v.mensajes << QStringLiteral(
            "El archivo CER no se pudo procesar favor de verificar que sea correcto");
    }
    return v;
}

void Certificados::agrega(const ValidacionCertificado& v, const QString& archivoCer,
                          const QString& archivoKey, const QString& password,
                          const QString& observaciones)
{
    if (!v.puedeAgregar())
        throw ErrorCfdi(QStringLiteral("Valide el certificado antes de agregarlo."));
    if (password.toUtf8().size() > kMaxPassword)
        throw ErrorCfdi(QStringLiteral("La contraseña de la llave es demasiado larga para "
                                       "guardarse protegida (máximo %1 caracteres).")
                            .arg(kMaxPassword));
    const std::optional<QByteArray> cer = leeArchivo(archivoCer);
    const std::optional<QByteArray> key = leeArchivo(archivoKey);
    if (!cer || !key)
        throw ErrorCfdi(QStringLiteral("No se pudieron leer los archivos del certificado, "
                                       "favor de verificar."));
    certFunciones f;
    // The files or the password may have changed since "Validar".
    const std::optional<QByteArray> pfx = f.dameArchivoPFX(*cer, *key, password);
    if (!pfx || pfx->isEmpty() || !f.validarParCertificado(*cer, *key, password))
        throw ErrorCfdi(QStringLiteral("No se pudo abrir la llave con el password escrito o no "
                                       "corresponde al certificado; valide de nuevo. No se "
                                       "agregó el certificado."));
    const infoCertificado& info = *v.info;
    const QString protegido = protegePasswordKey(password, info.noSerie);

    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral(
                     "insert into %1 (NoSerie, FecIni, FecFin, HoraIni, HoraFin, Base64Cert, PFX, "
                     "ArchivoCER, ArchivoKEY, PasswordKEY, RFCCertificado, TipoCertificado, "
                     "NombreArchivoKEY, NombreArchivoCER, Observaciones, RazonSocial) values "
                     "(:NoSerie, :FecIni, :FecFin, :HoraIni, :HoraFin, :Base64Cert, :PFX, "
                     ":ArchivoCER, :ArchivoKEY, :PasswordKEY, :RFCCertificado, :TipoCertificado, "
                     ":NombreArchivoKEY, :NombreArchivoCER, :Observaciones, :RazonSocial)")
                     .arg(tabla_));
        const auto fecha = [](const QDateTime& t) {
            return t.date().toString(QStringLiteral("yyyyMMdd")).toLongLong();
        };
        const auto hora = [](const QDateTime& t) {
            return t.time().toString(QStringLiteral("HHmmss")).toLongLong();
        };
        q.paramByName(QStringLiteral("NoSerie")).setString(info.noSerie);
        q.paramByName(QStringLiteral("FecIni")).setInteger(fecha(info.fechaInicio));
        q.paramByName(QStringLiteral("FecFin")).setInteger(fecha(info.fechaFin));
        q.paramByName(QStringLiteral("HoraIni")).setInteger(hora(info.fechaInicio));
        q.paramByName(QStringLiteral("HoraFin")).setInteger(hora(info.fechaFin));
        q.paramByName(QStringLiteral("Base64Cert")).setString(v.base64);
        q.paramByName(QStringLiteral("PFX")).setBytes(*pfx);
        q.paramByName(QStringLiteral("ArchivoCER")).setBytes(*cer);
        q.paramByName(QStringLiteral("ArchivoKEY")).setBytes(*key);
        q.paramByName(QStringLiteral("PasswordKEY")).setString(protegido);
        q.paramByName(QStringLiteral("RFCCertificado")).setString(info.rfc);
        q.paramByName(QStringLiteral("TipoCertificado")).setInteger(info.esCSD ? 1 : 0);
        q.paramByName(QStringLiteral("NombreArchivoKEY"))
            .setString(QFileInfo(archivoKey.trimmed()).fileName());
        q.paramByName(QStringLiteral("NombreArchivoCER"))
            .setString(QFileInfo(archivoCer.trimmed()).fileName());
        q.paramByName(QStringLiteral("Observaciones")).setString(observaciones);
        q.paramByName(QStringLiteral("RazonSocial")).setString(info.nombre);
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        if (e.contiene(fbcodigo::unique_key_violation) || e.contiene(fbcodigo::no_dup))
            throw ErrorCfdi(QStringLiteral("El certificado %1 ya está registrado; no se agregó.")
                                .arg(info.noSerie));
        throw ErrorCfdi(QStringLiteral("No se pudo agregar el certificado: %1").arg(e.mensaje()));
    }
}

void Certificados::borra(const QString& noSerie)
{
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("delete from %1 where NOSERIE = :noserie").arg(tabla_));
        q.paramByName(QStringLiteral("noserie")).setString(noSerie);
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        throw ErrorCfdi(QStringLiteral("No se pudo borrar el certificado: %1").arg(e.mensaje()));
    }
}

void Certificados::revoca(const QString& noSerie, const QDate& fecha, const QTime& hora)
{
    try {
        UnidadTrabajo unidad(db_);
        FbQuery q(db_, &unidad.transaccion());
        q.setSQL(QStringLiteral("update %1 set HORAREVO = :HORAREVO, FECREVO = :FECREVO, "
                                "STATUS = :STATUS where NOSERIE = :NOSERIE")
                     .arg(tabla_));
        q.paramByName(QStringLiteral("HORAREVO"))
            .setInteger(hora.toString(QStringLiteral("HHmmss")).toLongLong());
        q.paramByName(QStringLiteral("FECREVO"))
            .setInteger(fecha.toString(QStringLiteral("yyyyMMdd")).toLongLong());
        q.paramByName(QStringLiteral("STATUS")).setInteger(1);
        q.paramByName(QStringLiteral("NOSERIE")).setString(noSerie);
        unidad.ejecuta([&] { q.execute(); });
        unidad.commit();
    } catch (const FbError& e) {
        throw ErrorCfdi(QStringLiteral("344 - %1").arg(e.mensaje()));
    }
}

std::vector<FilaCertificado> Certificados::lista() const
{
    std::vector<FilaCertificado> filas;
    try {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select NOSERIE, RFCCERTIFICADO, RAZONSOCIAL, OBSERVACIONES, FECINI, "
                                "HORAINI, FECFIN, HORAFIN, FECREVO, HORAREVO, TIPOCERTIFICADO, "
                                "STATUS from %1")
                     .arg(tabla_));
        for (q.open(); !q.eof(); q.next()) {
            FilaCertificado f;
            f.noSerie = q.fieldByName(QStringLiteral("NOSERIE")).asString();
            f.rfc = q.fieldByName(QStringLiteral("RFCCERTIFICADO")).asString();
            f.razonSocial = q.fieldByName(QStringLiteral("RAZONSOCIAL")).asString();
            f.observaciones = q.fieldByName(QStringLiteral("OBSERVACIONES")).asString();
            f.fecIni = q.fieldByName(QStringLiteral("FECINI")).asInteger();
            f.horaIni = q.fieldByName(QStringLiteral("HORAINI")).asInteger();
            f.fecFin = q.fieldByName(QStringLiteral("FECFIN")).asInteger();
            f.horaFin = q.fieldByName(QStringLiteral("HORAFIN")).asInteger();
            f.fecRevo = q.fieldByName(QStringLiteral("FECREVO")).asInteger();
            f.horaRevo = q.fieldByName(QStringLiteral("HORAREVO")).asInteger();
            f.tipoCertificado = q.fieldByName(QStringLiteral("TIPOCERTIFICADO")).asInteger();
            f.status = q.fieldByName(QStringLiteral("STATUS")).asInteger();
            filas.push_back(f);
        }
        tr.commit();
    } catch (const FbError&) {
        filas.clear();
    }
    return filas;
}

QByteArray Certificados::archivo(const QString& noSerie, const QString& columna) const
{
    static const QStringList kColumnas{QStringLiteral("ARCHIVOCER"), QStringLiteral("ARCHIVOKEY"),
                                       QStringLiteral("PFX")};
    if (!kColumnas.contains(columna)) return QByteArray();
    try {
        FbTransaction tr(db_, FbTransaction::Modo::SoloLectura);
        FbQuery q(db_, &tr);
        q.setSQL(QStringLiteral("select %1 from %2 where NOSERIE = :noserie").arg(columna, tabla_));
        q.paramByName(QStringLiteral("noserie")).setString(noSerie);
        q.open();
        const QByteArray b = q.eof() ? QByteArray() : q.fieldByName(columna).asBytes();
        tr.commit();
        return b;
    } catch (const FbError&) {
        return QByteArray();
    }
}

QString Certificados::fechaCorta(long f)
{
    const QDate d = QDate::fromString(QString::number(f), QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(mesCorto(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString Certificados::fechaHora(long f, long h)
{
    const QString dia = fechaCorta(f);
    if (dia.isEmpty()) return QString();
    return QStringLiteral("%1 %2:%3:%4")
        .arg(dia)
        .arg(h / 10000, 2, 10, QLatin1Char('0'))
        .arg(h / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(h % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace cfdi
