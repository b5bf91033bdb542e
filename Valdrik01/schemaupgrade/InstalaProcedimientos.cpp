#include "schemaupgrade/InstalaProcedimientos.h"

#include "platform/db/FbDatabase.h"
#include "runtime/Vldlog.h"
#include "schema/dmTablas.h"
#include "settings/Vldinsta.h"

#include <QCryptographicHash>
#include <QHash>

#include <QRegularExpression>

namespace procedimientos {

const QStringList& inventarios()
{
    static const QStringList l = {
        QStringLiteral("invSumaInv"),          QStringLiteral("invRestaInv"),
        QStringLiteral("invSumaApa"),          QStringLiteral("invSumaVta"),
        QStringLiteral("invSumaRem"),          QStringLiteral("invSumaSdo"),
        QStringLiteral("invRestaSdo"),         QStringLiteral("invSumaVtaInv"),
        QStringLiteral("invSumaRemInv"),       QStringLiteral("invAplicMovto"),
        QStringLiteral("invAplicMovtoSdo"),    QStringLiteral("VtasTotXClte01"),
        QStringLiteral("ComprasTotXProv01"),   QStringLiteral("InvExistALaFecha"),
        QStringLiteral("Kv3EtiquetasVivas"),   QStringLiteral("aplicaPol"),
        QStringLiteral("aplicaPoliza"),        QStringLiteral("desaplicaPoliza"),
        QStringLiteral("reaplicaPolizas"),     QStringLiteral("r0009ResumenMovtos"),
        QStringLiteral("pr0009ResumenMovtos"), QStringLiteral("Kv4EntraVSProd"),
        QStringLiteral("AplExplMateriales"),   QStringLiteral("adicionaEtiqueta"),
        QStringLiteral("conPolAnalisis"),      QStringLiteral("reaplicaInv02"),
        QStringLiteral("genexist02"),          QStringLiteral("SATDevolProve01"),
    };
    return l;
}

const QStringList& cartera()
{
    static const QStringList l = {
        QStringLiteral("cxcAplMov"),      QStringLiteral("CCAplicaMovtos"),
        QStringLiteral("ccEdoCtaPerMov"), QStringLiteral("ccAntSdoFecCierre"),
        QStringLiteral("CCInsertMovto"),
    };
    return l;
}

QString sentencia(const QString& nombre, const QString& plantilla)
{
    static const QRegularExpression inicio(
        QStringLiteral(R"(^\s*(?:create\s+or\s+alter|recreate|create)\s+procedure\s+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString texto = plantilla;
    const int marca = texto.indexOf(QLatin1String("%s"));
    if (marca >= 0) texto.replace(marca, 2, nombre);
    // Table names come only from the settings' checked naming.
    static const QRegularExpression tabla(QStringLiteral(R"(\{([A-Z0-9]{5}_)\})"));
    for (auto m = tabla.match(texto); m.hasMatch(); m = tabla.match(texto, m.capturedStart())) {
        try {
            texto.replace(m.capturedStart(), m.capturedLength(), instal.nombreTabla(m.captured(1)));
        } catch (const ErrorInstalacion&) {
            return QString();
        }
    }
    const auto m = inicio.match(texto);
    if (!m.hasMatch()) return QString();
    return QStringLiteral("CREATE OR ALTER PROCEDURE ") + texto.mid(m.capturedEnd());
}

namespace {

QString huella(const QString& sql)
{
    return QStringLiteral("valdrik-sha1:") +
           QString::fromLatin1(
               QCryptographicHash::hash(sql.toUtf8(), QCryptographicHash::Sha1).toHex());
}

struct Instalacion {
    QString nombre;
    QString sql;
    QString comentario;
};

// The procedure's name as the catalogue keeps it: the name the statement creates.
QString nombreCreado(const QString& sql)
{
    static const QRegularExpression nombre(
        QStringLiteral(R"(^CREATE OR ALTER PROCEDURE\s+([A-Za-z0-9_$]+))"));
    const auto m = nombre.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

}  // namespace

Resultado instala(FbDatabase& baseDatos, const QStringList& nombres,
                  const std::function<QString(const QString&)>& texto, cLog* log)
{
    Resultado r;
    QHash<QString, QString> huellas;
    {
        FbTransaction tr(baseDatos, FbTransaction::Modo::SoloLectura);
        FbQuery q(baseDatos, &tr);
        q.setSQL(QStringLiteral("select trim(RDB$PROCEDURE_NAME), RDB$DESCRIPTION from "
                                "RDB$PROCEDURES where RDB$DESCRIPTION starting with "
                                "'valdrik-sha1:'"));
        for (q.open(); !q.eof(); q.next())
            huellas.insert(q.field(0).asString(), q.field(1).asString().trimmed());
        q.close();
        tr.commit();
    }

    auto registra = [&](const QString& nombre, const QString& error, const QString& datos) {
        r.fallidos << nombre;
        if (log)
            log->guardaRegistro(2, error, QStringLiteral("InstalaProcedimientos"), 1, datos, 0,
                                QString(), 0);
    };

    QList<Instalacion> pendientes;
    for (const QString& nombre : nombres) {
        const QString plantilla = texto(nombre);
        if (plantilla.trimmed().isEmpty()) {
            r.sinTexto << nombre;
            continue;
        }
        const QString sql = sentencia(nombre, plantilla);
        const QString creado = nombreCreado(sql);
        if (sql.isEmpty()) {
            registra(nombre,
                     QStringLiteral("El texto de %1 no es una sentencia de procedimiento")
                         .arg(nombre),
                     plantilla);
            continue;
        }
        const QString h = huella(sql);
        if (!creado.isEmpty() && huellas.value(creado) == h) {
            r.alDia << nombre;
            continue;
        }
        // A name the pattern does not read (quoted) is installed every time, unmarked.
        pendientes << Instalacion{
            nombre, sql,
            creado.isEmpty() ? QString()
                             : QStringLiteral("comment on procedure %1 is '%2'").arg(creado, h)};
    }
    if (pendientes.isEmpty()) return r;

    {
        FbTransaction tr(baseDatos);
        try {
            for (const Instalacion& p : pendientes) {
                baseDatos.ejecuta(p.sql, &tr);
                if (!p.comentario.isEmpty()) baseDatos.ejecuta(p.comentario, &tr);
            }
            tr.commit();
            for (const Instalacion& p : pendientes) {
                dmTablas::notifica(dmTablas::Fase::Procedimientos, p.sql);
                r.instalados << p.nombre;
            }
            return r;
        } catch (const FbError&) {
            tr.deshaceSinFallar();
        }
    }
    // Something was refused: each one on its own, so the others are installed and the
    // refused one keeps its previous text.
    for (const Instalacion& p : pendientes) {
        FbTransaction tr(baseDatos);
        try {
            baseDatos.ejecuta(p.sql, &tr);
            if (!p.comentario.isEmpty()) baseDatos.ejecuta(p.comentario, &tr);
            tr.commit();
            dmTablas::notifica(dmTablas::Fase::Procedimientos, p.sql);
            r.instalados << p.nombre;
        } catch (const FbError& e) {
            tr.deshaceSinFallar();
            registra(p.nombre, e.mensaje(), p.sql);
        }
    }
    return r;
}

}  // namespace procedimientos
