// The work of the services tasks: the usage-statistics upload (200), the SAT
// mass-download follow-up (600) and the clean-up of temporary documents (700).
#include "THServicios.h"

#include "platform/db/FbDatabase.h"
#include "platform/net/ClienteHttp.h"
#include "runtime/RegistroClases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// A JSON string literal, escaped by the JSON writer.
QString cadenaJson(const QString& s)
{
    const QByteArray arreglo = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(arreglo.mid(1, arreglo.size() - 2));
}

QString oBlanco(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

// The statistics rows not yet sent, at most 100 at a time.
const QString kSeleccionEstadisticas = QStringLiteral(
    "select first 100 UUID, LINEA, FECHA, extract(year from FECHA) as annio, "
    "extract(month from FECHA) as mes, extract(day from FECHA) as dia, "
    "extract(hour from FECHA) as hora, extract(minute from FECHA) as minuto, "
    "extract(second from FECHA) as segundo, SISTEMA, EMPRESA, CIANOM, RFCCLAVE, USUARIO, IP, "
    "NOMPANTALLA, NOMCONTROL, ENVIADO, FECENVIADO, IDCONEXION, CONEXION from GRSTA_GRSTA "
    "where (ENVIADO = 0 or ENVIADO is null) and LINEA = 1");

}  // namespace

QString THServicios::urlEnvio(const QString& base)
{
    QString b = base.trimmed();
    while (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b + QStringLiteral("/stats");
}

void THServicios::enviarEstadistica()
{
    // Without an endpoint the upload is switched off: the rows wait in the queue.
    if (p_.urlEstadisticas.isEmpty()) return;
    bool error = false;
    bool sigue = true;
    QString ultimoError;
    auto testigo = [this](long n) { publica(QStringLiteral("Testigo %1").arg(n)); };
    auto falla = [this](long n, const QString& m) { publica(QStringLiteral("%1 - %2").arg(n).arg(m)); };

    testigo(480);
    FbTransaction lectura(*baseDatos, FbTransaction::Modo::SoloLectura);
    FbTransaction escritura(*baseDatos);
    escritura.setEsperaBloqueo(1);
    testigo(487);
    FbQuery qLee(*baseDatos, &lectura);
    testigo(497);
    FbQuery qEscribe(*baseDatos, &escritura);
    testigo(505);
    testigo(511);

    int activo = 0;
    bool hayFila = false;
    try {
        qLee.setSQL(QStringLiteral(
            "select g.UUID, g.LINEA, g.IDCONEXION, a.MON$ATTACHMENT_ID as Activo from GRSTA_GRSTA g "
            "left outer join MON$ATTACHMENTS a on a.MON$ATTACHMENT_ID = g.IDCONEXION "
            "where g.UUID = 'VALDRIK' and g.LINEA = -1"));
        qLee.open();
        hayFila = !qLee.eof();
        if (hayFila) activo = qLee.fieldByName(QStringLiteral("Activo")).asInteger();
        qLee.close();
        lectura.commit();
    } catch (const FbError& e) {
        error = true;
        ultimoError = e.mensaje();
        falla(532, ultimoError);
    }
    testigo(535);
    bool tengoCandado = false;
    if (!error) {
        testigo(540);
        if (activo <= 0) {
            testigo(544);
            QString errorCandado;
            tengoCandado = tomaCandado(
                QStringLiteral("insert into GRSTA_GRSTA (UUID, LINEA, IDCONEXION) "
                               "values ('VALDRIK', -1, current_connection)"),
                QStringLiteral("update GRSTA_GRSTA g set g.IDCONEXION = current_connection "
                               "where g.UUID = 'VALDRIK' and g.LINEA = -1 and not exists "
                               "(select 1 from MON$ATTACHMENTS a "
                               "where a.MON$ATTACHMENT_ID = g.IDCONEXION)"),
                &errorCandado);
            if (!errorCandado.isEmpty()) {
                error = true;
                ultimoError = errorCandado;
                falla(574, ultimoError);
            }
            testigo(577);
            sigue = true;
            while (tengoCandado && sigue && !error && !isInterruptionRequested()) {
                testigo(583);
                if (lectura.inTransaction()) lectura.commit();
                struct Fila {
                    QString uuid;
                    QString json;
                };
                std::vector<Fila> filas;
                try {
                    qLee.setSQL(kSeleccionEstadisticas);
                    qLee.open();
                    for (; !qLee.eof(); qLee.next()) {
                        auto campo = [&](const char* n) { return qLee.fieldByName(QLatin1String(n)); };
                        const bool sinFecha = campo("FECHA").isNull();
                        const QString fecha = QString::asprintf(
                            "%04ld-%02ld-%02ldT%02ld:%02ld:%06.03f",
                            sinFecha ? 0L : static_cast<long>(campo("annio").asInteger()),
                            sinFecha ? 0L : static_cast<long>(campo("mes").asInteger()),
                            sinFecha ? 0L : static_cast<long>(campo("dia").asInteger()),
                            sinFecha ? 0L : static_cast<long>(campo("hora").asInteger()),
                            sinFecha ? 0L : static_cast<long>(campo("minuto").asInteger()),
                            sinFecha ? 0.0 : campo("segundo").asDouble());
                        QString conexion = campo("CONEXION").asString();
                        conexion.replace(QLatin1Char('\\'), QLatin1Char('/'));
                        const QStringList miembros = {
                            QStringLiteral("\"Fecha\":") + cadenaJson(fecha),
                            QStringLiteral("\"Empresa\":") + cadenaJson(oBlanco(campo("EMPRESA").asString())),
                            QStringLiteral("\"CiaNom\":") + cadenaJson(oBlanco(campo("CIANOM").asString())),
                            QStringLiteral("\"RFCClave\":") + cadenaJson(oBlanco(campo("RFCCLAVE").asString())),
                            QStringLiteral("\"Sistema\":") + cadenaJson(oBlanco(campo("SISTEMA").asString())),
                            QStringLiteral("\"DBServidor\":") + cadenaJson(QStringLiteral("0")),
                            QStringLiteral("\"DBBaseDatos\":") + cadenaJson(oBlanco(conexion)),
                            QStringLiteral("\"Usuario\":") + cadenaJson(oBlanco(campo("USUARIO").asString())),
                            QStringLiteral("\"NomPantalla\":") + cadenaJson(campo("NOMPANTALLA").asString()),
                            QStringLiteral("\"NomControl\":") + cadenaJson(campo("NOMCONTROL").asString()),
                            QStringLiteral("\"IPCliente\":") + cadenaJson(campo("IP").asString()),
                            QStringLiteral("\"IDConexion\":") +
                                cadenaJson(QString::number(campo("IDCONEXION").asInteger())),
                        };
                        filas.push_back({campo("UUID").asString(),
                                         QLatin1Char('{') + miembros.join(QLatin1Char(',')) + QLatin1Char('}')});
                    }
                    qLee.close();
                } catch (const FbError& e) {
                    error = true;
                    ultimoError = e.mensaje();
                    falla(612, ultimoError);
                }
                testigo(616);
                if (!error && filas.empty()) {
                    testigo(620);
                    sigue = false;
                    continue;
                }
                testigo(626);
                if (error) {
                    testigo(723);
                    continue;
                }
                testigo(630);
                QStringList objetos;
                for (const Fila& f : filas) {
                    testigo(637);
                    objetos << f.json;
                    testigo(664);
                }
                testigo(669);
                const QString cuerpo = QStringLiteral("{\"grupo\":[") + objetos.join(QLatin1Char(',')) +
                                       QStringLiteral("]}");
                testigo(673);
                sigue = enviarGrupo(cuerpo);
                testigo(677);
                if (sigue) {
                    testigo(681);
                    bool todasMarcadas = true;
                    for (const Fila& f : filas) {
                        testigo(686);
                        try {
                            qEscribe.setSQL(QStringLiteral(
                                "update GRSTA_GRSTA set ENVIADO = 1, FECENVIADO = 'now' "
                                "where UUID = :uuid and LINEA = 1"));
                            qEscribe.paramByName(QStringLiteral("uuid")).setString(f.uuid);
                            qEscribe.execute();
                            escritura.commit();
                        } catch (const FbError& e) {
                            if (escritura.inTransaction()) escritura.rollback();
                            ultimoError = e.mensaje();
                            todasMarcadas = false;
                            falla(709, ultimoError);
                        }
                    }
                    testigo(715);
                    // Rows that could not be marked would be selected and sent again and
                    // again; the run ends and a later one sends them.
                    if (!todasMarcadas) sigue = false;
                }
                testigo(719);
                testigo(723);
            }
            if (tengoCandado) {
                testigo(727);
                try {
                    qEscribe.setSQL(QStringLiteral(
                        "delete from GRSTA_GRSTA where UUID = 'VALDRIK' and LINEA = -1 "
                        "and IDCONEXION = current_connection"));
                    qEscribe.execute();
                    escritura.commit();
                } catch (const FbError& e) {
                    if (escritura.inTransaction()) escritura.rollback();
                    error = true;
                    ultimoError = e.mensaje();
                    testigo(746);
                }
                testigo(749);
            }
        }
        testigo(754);
    }
    testigo(758);
    try {
        if (lectura.inTransaction()) lectura.commit();
        if (escritura.inTransaction()) escritura.commit();
    } catch (const FbError& e) {
        ultimoError = e.mensaje();
    }
    testigo(766);
    if (!ultimoError.trimmed().isEmpty())
        registra(2, QStringLiteral("EnviarEstadistica"), 775, ultimoError);
}

bool THServicios::enviarGrupo(const QString& cuerpo)
{
    publica(QStringLiteral("Testigo 782"));
    publica(QStringLiteral("Testigo 788"));
    publica(QStringLiteral("Testigo 797"));
    const http::Respuesta r =
        http::post(urlEnvio(p_.urlEstadisticas), cuerpo.toUtf8(), QStringLiteral("application/json"), 3000);
    bool resultado = false;
    if (!r.enviada) publica(QStringLiteral("%1 - %2").arg(806).arg(r.error));
    publica(QStringLiteral("Testigo 810"));
    if (r.enviada && r.estado == 200) {
        publica(QStringLiteral("Testigo 814"));
        resultado = true;
    }
    publica(QStringLiteral("Testigo 819"));
    publica(QStringLiteral("Testigo 824"));
    return resultado;
}

void THServicios::verificarDescargasMasivas()
{
    // The follow-up drives the mass-download object of the core package; an installation
    // without it has nothing to follow up, and says so.
    const QString titulo = QStringLiteral("Verificación Descarga Masiva");
    if (!RegistroClases::instancia().existeClase(QStringLiteral("TdDescargMasivaCFDI"))) {
        registra(1, titulo, 1049,
                 QStringLiteral("La descarga masiva de CFDI no está disponible en esta instalación; "
                                "no se verificaron solicitudes"));
        return;
    }
    registra(1, titulo, 1049,
             QStringLiteral("La descarga masiva de CFDI aún no puede seguirse en segundo plano; "
                            "use la pantalla de Descargas Masivas CFDI"));
}

void THServicios::verificarDocumentosTCANC()
{
    if (p_.tablaDocto.isEmpty() || p_.tablaMovto.isEmpty()) return;
    const QString titulo = QStringLiteral("Verificacion Documentos TCANC");
    QString errorTexto;
    FbTransaction lectura(*baseDatos, FbTransaction::Modo::SoloLectura);
    FbTransaction escritura(*baseDatos);
    escritura.setEsperaBloqueo(1);
    FbQuery qLee(*baseDatos, &lectura);
    FbQuery qEscribe(*baseDatos, &escritura);
    auto falla = [&](long numero, int linea, const FbError& e) {
        if (escritura.inTransaction()) escritura.rollback();
        errorTexto = e.mensaje();
        const QString texto = QStringLiteral("%1 - %2").arg(numero).arg(errorTexto);
        publica(texto);
        registra(2, titulo, linea, texto);
    };
    bool hayViejo = false;
    try {
        // The table names come from the installation's checked name parts.
        qLee.setSQL(QStringLiteral(
                        "select first 1 d.Tipo, d.Serie, d.NoDocto from %1 d left outer join %2 m "
                        "on m.Tipo = d.Tipo and m.Serie = d.Serie and m.NoDocto = d.NoDocto "
                        "where d.Serie = 'TCANC' and d.MFecha <= dateadd(-30 minute to current_timestamp)")
                        .arg(p_.tablaDocto, p_.tablaMovto));
        qLee.open();
        hayViejo = !qLee.eof();
        qLee.close();
        lectura.commit();
    } catch (const FbError& e) {
        falla(1274, 1275, e);
    }
    if (hayViejo) {
        try {
            qEscribe.setSQL(QStringLiteral("delete from %1 where Serie = 'TCANC' and "
                                           "MFecha <= dateadd(-30 minute to current_timestamp)")
                                .arg(p_.tablaDocto));
            qEscribe.execute();
            escritura.commit();
        } catch (const FbError& e) {
            falla(1301, 1302, e);
        }
        try {
            qEscribe.setSQL(QStringLiteral("delete from %1 where Serie = 'TCANC' and "
                                           "MFecha <= dateadd(-30 minute to current_timestamp)")
                                .arg(p_.tablaMovto));
            qEscribe.execute();
            escritura.commit();
        } catch (const FbError& e) {
            falla(1323, 1324, e);
        }
    }
    if (!errorTexto.trimmed().isEmpty()) registra(2, titulo, 1330, errorTexto);
}
