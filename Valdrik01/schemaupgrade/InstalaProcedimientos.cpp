#include "schemaupgrade/InstalaProcedimientos.h"

#include "platform/db/FbDatabase.h"
#include "runtime/Vldlog.h"
#include "settings/Vldinsta.h"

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

Resultado instala(FbDatabase& baseDatos, const QStringList& nombres,
                  const std::function<QString(const QString&)>& texto, cLog* log)
{
    Resultado r;
    FbTransaction tr(baseDatos);
    for (const QString& nombre : nombres) {
        const QString plantilla = texto(nombre);
        if (plantilla.trimmed().isEmpty()) {
            r.sinTexto << nombre;
            continue;
        }
        const QString sql = sentencia(nombre, plantilla);
        QString error;
        if (sql.isEmpty()) {
            error =
                QStringLiteral("El texto de %1 no es una sentencia de procedimiento").arg(nombre);
        } else {
            try {
                baseDatos.ejecuta(sql, &tr);
                tr.commit();
                r.instalados << nombre;
                continue;
            } catch (const FbError& e) {
                error = e.mensaje();
                tr.deshaceSinFallar();
            }
        }
        r.fallidos << nombre;
        if (log)
            log->guardaRegistro(2, error, QStringLiteral("InstalaProcedimientos"), 1,
                                sql.isEmpty() ? plantilla : sql, 0, QString(), 0);
    }
    return r;
}

}  // namespace procedimientos
