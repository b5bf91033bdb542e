// The signing certificates of the company: which one seals at a moment, and its parts.
//
// Validity is compared in UTC. The table keeps a certificate's start and end as the
// certificate states them (UTC), so a moment is turned to UTC before it is compared; a
// local comparison let a certificate seal hours after its end, or refused it for hours
// before its start, depending on the workstation's zone.
#include "cfdi/VldCFD.h"

#include "platform/crypto/CifradoGcm.h"
#include "platform/db/FbDatabase.h"
#include "platform/reloj/Reloj.h"
#include "runtime/Vldrutinas.h"
#include "settings/Vldinsta.h"

namespace cfdi {

namespace {

QByteArray asociadosPassword(const QString& noSerie)
{
    return QByteArrayLiteral("CFDCE_.PASSWORDKEY:") + noSerie.trimmed().toUtf8();
}

}  // namespace

QString protegePasswordKey(const QString& password, const QString& noSerie)
{
    try {
        return cifrado::cifra(cifrado::claveDeArchivo(archivoClaveInstalacion(), true), password,
                              asociadosPassword(noSerie));
    } catch (const cifrado::ErrorCifrado& e) {
        throw ErrorCfdi(QStringLiteral("No se pudo proteger la contraseña de la llave: %1")
                            .arg(e.mensaje()));
    }
}

QString abrePasswordKey(const QString& almacenado, const QString& noSerie)
{
    // Earlier releases kept the password as typed.
    if (!cifrado::estaCifrado(almacenado)) return almacenado;
    try {
        return cifrado::descifra(cifrado::claveDeArchivo(archivoClaveInstalacion(), false),
                                 almacenado, asociadosPassword(noSerie));
    } catch (const cifrado::ErrorCifrado& e) {
        throw ErrorCfdi(QStringLiteral("No se pudo descifrar la contraseña de la llave del "
                                       "certificado %1: %2 Copie a esta estación el archivo de "
                                       "clave de la instalación (%3).")
                            .arg(noSerie.trimmed(), e.mensaje(), archivoClaveInstalacion()));
    }
}

}  // namespace cfdi

namespace {

// A usable signing certificate of an RFC at a moment (date and time as integers): a
// CSD, not revoked, whose start and end hold the moment, both ends inclusive. Compared
// as numbers, date first, which orders moments as the 15-character keys do.
const char* kCondicionUsable =
    "trim(RFCCERTIFICADO) = :rfc and TIPOCERTIFICADO = 1 "
    "and (FECREVO is null or FECREVO = 0) "
    "and (FECINI < :fecha or (FECINI = :fecha and HORAINI <= :hora)) "
    "and (FECFIN > :fecha or (FECFIN = :fecha and HORAFIN >= :hora))";

// The moment in UTC as the integer date and time the table keeps.
void asignaMomento(FbQuery& q, const QDateTime& momento)
{
    const QDateTime utc = momento.toUTC();
    q.paramByName(QStringLiteral("fecha"))
        .setInteger(utc.date().toString(QStringLiteral("yyyyMMdd")).toLongLong());
    q.paramByName(QStringLiteral("hora"))
        .setInteger(utc.time().toString(QStringLiteral("HHmmss")).toLongLong());
}

}  // namespace

QString cCFD::passwordDeFila(const QString& almacenado, const QString& noSerie)
{
    try {
        return cfdi::abrePasswordKey(almacenado, noSerie);
    } catch (const cfdi::ErrorCfdi& e) {
        // The look-ups answer empty, as for a missing row; the reason stays for the caller.
        mensaje = e.mensaje();
        return QString();
    }
}

QString cCFD::dameNoCertificado(long fecha, long hora, const QString& rfc)
{
    const QDate dia = QDate::fromString(QString::number(fecha), QStringLiteral("yyyyMMdd"));
    const QTime t(static_cast<int>(hora / 10000), static_cast<int>(hora / 100 % 100),
                  static_cast<int>(hora % 100));
    if (!dia.isValid() || !t.isValid()) return QString();
    return dameNoCertificado(QDateTime(dia, t), rfc);
}

QString cCFD::dameNoCertificado(const QDateTime& momento, const QString& rfc)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select NOSERIE from %1 where %2")
                          .arg(tabla("CFDCE_"), QLatin1String(kCondicionUsable)));
        query->paramByName(QStringLiteral("rfc")).setString(rfc.trimmed());
        asignaMomento(*query, momento);
        query->open();
        const QString n = query->eof() ? QString()
                                       : query->fieldByName(QStringLiteral("NOSERIE")).asString();
        confirma();
        return n;
    } catch (const FbError&) {
        return QString();
    }
}

QByteArray cCFD::dameArchivoKEY(const QString& noSerie)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select ARCHIVOKEY from %1 where NOSERIE = :noserie")
                          .arg(tabla("CFDCE_")));
        query->paramByName(QStringLiteral("noserie")).setString(noSerie);
        query->open();
        const QByteArray b = query->eof()
                                 ? QByteArray()
                                 : query->fieldByName(QStringLiteral("ARCHIVOKEY")).asBytes();
        confirma();
        return b;
    } catch (const FbError&) {
        return QByteArray();
    }
}

QString cCFD::damePasswordKey(const QString& noSerie)
{
    confirma();
    QString almacenado;
    try {
        query->setSQL(QStringLiteral("select PASSWORDKEY from %1 where NOSERIE = :noserie")
                          .arg(tabla("CFDCE_")));
        query->paramByName(QStringLiteral("noserie")).setString(noSerie);
        query->open();
        if (query->eof()) return QString();
        almacenado = query->fieldByName(QStringLiteral("PASSWORDKEY")).asString();
        confirma();
    } catch (const FbError&) {
        return QString();
    }
    return passwordDeFila(almacenado, noSerie);
}

QString cCFD::dameBase64Cer(const QString& noSerie)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select BASE64CERT from %1 where NOSERIE = :noserie")
                          .arg(tabla("CFDCE_")));
        query->paramByName(QStringLiteral("noserie")).setString(noSerie);
        query->open();
        const QString b = query->eof() ? QString()
                                       : query->fieldByName(QStringLiteral("BASE64CERT")).asString();
        confirma();
        return b;
    } catch (const FbError&) {
        return QString();
    }
}

QByteArray cCFD::dameArchivoPfx(long, const QString&, long)
{
    passwordKey.clear();
    confirma();
    QByteArray pfx;
    QString noSerie, almacenado;
    try {
        // Named through the global installation object whatever this engine is bound to:
        // the PFX is always the logged-in company's.
        query->setSQL(QStringLiteral("select NOSERIE, PFX, PASSWORDKEY from %1 where %2")
                          .arg(instal.nombreTabla(QStringLiteral("CFDCE_")),
                               QLatin1String(kCondicionUsable)));
        query->paramByName(QStringLiteral("rfc")).setString(RFCFiscal.trimmed());
        asignaMomento(*query, reloj::ahora());
        query->open();
        if (query->eof()) return QByteArray();
        noSerie = query->fieldByName(QStringLiteral("NOSERIE")).asString();
        pfx = query->fieldByName(QStringLiteral("PFX")).asBytes();
        almacenado = query->fieldByName(QStringLiteral("PASSWORDKEY")).asString();
        confirma();
    } catch (const FbError&) {
        return QByteArray();
    }
    passwordKey = passwordDeFila(almacenado, noSerie);
    return pfx;
}

QByteArray cCFD::blobDeDocumento(const char* columna, long tipo, const QString& serie, long noDocto)
{
    confirma();
    try {
        query->setSQL(QStringLiteral("select c.%1 from %2 d join %3 c on c.NOSERIE = d.FENoCert "
                                     "where d.Tipo = :tipo and d.Serie = :serie and "
                                     "d.NoDocto = :nodocto")
                          .arg(QLatin1String(columna), tabla("DOCTO_"), tabla("CFDCE_")));
        query->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
        const QByteArray b =
            query->eof() ? QByteArray() : query->fieldByName(QLatin1String(columna)).asBytes();
        confirma();
        return b;
    } catch (const FbError&) {
        return QByteArray();
    }
}

QByteArray cCFD::dameArchivoCER(long tipo, const QString& serie, long noDocto)
{
    return blobDeDocumento("ARCHIVOCER", tipo, serie, noDocto);
}

QByteArray cCFD::dameArchivoKEY(long tipo, const QString& serie, long noDocto)
{
    return blobDeDocumento("ARCHIVOKEY", tipo, serie, noDocto);
}

QString cCFD::damePasswordKey(long tipo, const QString& serie, long noDocto)
{
    confirma();
    QString noSerie, almacenado;
    try {
        query->setSQL(QStringLiteral("select c.NOSERIE, c.PASSWORDKEY from %1 d join %2 c on "
                                     "c.NOSERIE = d.FENoCert where d.Tipo = :tipo and "
                                     "d.Serie = :serie and d.NoDocto = :nodocto")
                          .arg(tabla("DOCTO_"), tabla("CFDCE_")));
        query->paramByName(QStringLiteral("tipo")).setInteger(tipo);
        query->paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        query->paramByName(QStringLiteral("nodocto")).setInteger(noDocto);
        query->open();
        if (query->eof()) return QString();
        noSerie = query->fieldByName(QStringLiteral("NOSERIE")).asString();
        almacenado = query->fieldByName(QStringLiteral("PASSWORDKEY")).asString();
        confirma();
    } catch (const FbError&) {
        return QString();
    }
    return passwordDeFila(almacenado, noSerie);
}

bool cCFD::VerifiVigenCert(long tipo, const QString& serie)
{
    FbDatabase& db = query->database();
    FbTransaction tr(db, FbTransaction::Modo::SoloLectura);
    FbQuery q(db, &tr);
    long fecIni = 0, fecFin = 0;
    QString noSerie, rfc;
    try {
        q.setSQL(QStringLiteral("select distinct c.FECINI, c.FECFIN, c.NOSERIE, c.RFCCERTIFICADO "
                                "from %1 d join %2 c on c.NOSERIE = d.FENoCert "
                                "where d.Tipo = :tipo and d.Serie = :serie and "
                                "d.FENoCert is not null")
                     .arg(tabla("DOCTO_"), tabla("CFDCE_")));
        q.paramByName(QStringLiteral("tipo")).setInteger(tipo);
        q.paramByName(QStringLiteral("serie")).setString(cfdi::serieGuardada(serie));
        q.open();
        if (!q.eof()) {
            fecIni = q.fieldByName(QStringLiteral("FECINI")).asInteger();
            fecFin = q.fieldByName(QStringLiteral("FECFIN")).asInteger();
            noSerie = q.fieldByName(QStringLiteral("NOSERIE")).asString().trimmed();
            rfc = q.fieldByName(QStringLiteral("RFCCERTIFICADO")).asString().trimmed();
        }
        tr.commit();
    } catch (const FbError&) {
    }
    // The certificate's dates are UTC dates; today is taken in UTC too.
    const QDate hoy = reloj::ahora().toUTC().date();
    const QDate fin = QDate::fromString(QString::number(fecFin), QStringLiteral("yyyyMMdd"));
    const QDate ini = QDate::fromString(QString::number(fecIni), QStringLiteral("yyyyMMdd"));
    const auto dma = [&](const QDate& d) {
        return (d.isValid() ? d : hoy).toString(QStringLiteral("dd/MM/yyyy"));
    };
    if (!fin.isValid() || fin < hoy) {
        mensaje = QStringLiteral("El Certificado Actual utilizado YA NO ES Vigente.\nNo. Serie: %1, "
                                 "RFC: %2\nFecha Ini.: %3, Fecha Fin: %4\nVerifique Certificado en "
                                 "Mantenimiento a Certificados.")
                      .arg(noSerie, rfc, dma(ini), dma(fin));
        return false;
    }
    if (hoy >= fin.addDays(-7)) {
        mensaje = QStringLiteral("El Certificado Actual utilizado ESTA POR VENCER.\nNo. Serie: %1, "
                                 "RFC: %2\nFecha Límite: %3, Le quedan %4 días para seguir "
                                 "facturando.\nVerifique Certificado en Mantenimiento a "
                                 "Certificados.")
                      .arg(noSerie, rfc, dma(fin))
                      .arg(hoy.daysTo(fin));
    }
    return true;
}
